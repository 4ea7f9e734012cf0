#include "apps/vyxviewer/state/viewer_state.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "zor_common/application/application_data.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/crypto/guid_generator.h"
#include "zor_common/object/i_object.h"
#include "zor_common/records/file_format_header.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/data_path.h"
#include "zor_common/runtime/module_registration.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/runtime/serializer_format_registry.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace vyx {

namespace {

using zor::Array;
using zor::bool_t;
using zor::GUID_t;
using zor::IDeserializer;
using zor::IObject;
using zor::LockGuard;
using zor::RecursiveMutex;
using zor::RefPtr;
using zor::String;

const char* const kStateFileName = "state.xml";
const char* const kStateFileFormat = "xml";
const char* const kKeptStateFileName = "state.xml.bad";

const char* describeError(int p_error) {
  const char* text = strerrordesc_np(p_error);
  return text != nullptr ? text : "Unknown error";
}

String userDataDirectory() {
  String directory;
  static_cast<void>(zor_getUserDataDirectory(directory));
  return directory;
}

// What reading the state file found.
enum class StateFileEnum {
  // No file: the first start in this user-data directory.
  MISSING,
  // A file that is not the state: too large, unreadable, not a document, or not a state.
  REFUSED,
  LOADED,
};

// The file's bytes when it is a plain file of at most kMaxStateFileSize bytes; MISSING or REFUSED,
// the reason logged, otherwise.
StateFileEnum readStateFile(const String& p_path, Array<unsigned char>& p_bytes) {
  const int file = open(p_path.getData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) {
    if (errno == ENOENT) {
      return StateFileEnum::MISSING;
    }
    ZOR_LOG_WARN("Unable to open file: %s for reading (%s)", zor_escapeLogText(p_path).getData(), describeError(errno));
    return StateFileEnum::REFUSED;
  }
  struct stat status;
  const char* refusal = nullptr;
  if (fstat(file, &status) != 0) {
    refusal = describeError(errno);
  } else if (!S_ISREG(status.st_mode)) {
    refusal = "Not a regular file";
  } else if (static_cast<uint64_t>(status.st_size) > kMaxStateFileSize) {
    ZOR_LOG_WARN("Unable to read file: %s (%llu bytes, at most %llu are accepted)", zor_escapeLogText(p_path).getData(),
                 static_cast<unsigned long long>(status.st_size), static_cast<unsigned long long>(kMaxStateFileSize));
    close(file);
    return StateFileEnum::REFUSED;
  }
  if (refusal != nullptr) {
    close(file);
    ZOR_LOG_WARN("Unable to open file: %s for reading (%s)", zor_escapeLogText(p_path).getData(), refusal);
    return StateFileEnum::REFUSED;
  }
  // Read up to one byte past the bound, so a file grown since fstat is refused too.
  const size_t capacity = static_cast<size_t>(kMaxStateFileSize) + 1;
  if (!p_bytes.resize(capacity)) {
    close(file);
    ZOR_LOG_WARN("Unable to read file: %s (out of memory)", zor_escapeLogText(p_path).getData());
    return StateFileEnum::REFUSED;
  }
  size_t done = 0;
  int error = 0;
  while (done < capacity) {
    const ssize_t count = read(file, p_bytes.getData() + done, capacity - done);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      error = errno;
      break;
    }
    if (count == 0) {
      break;
    }
    done += static_cast<size_t>(count);
  }
  close(file);
  if (error != 0) {
    ZOR_LOG_WARN("Unable to read file: %s (%s)", zor_escapeLogText(p_path).getData(), describeError(error));
    return StateFileEnum::REFUSED;
  }
  if (done > kMaxStateFileSize) {
    ZOR_LOG_WARN("Unable to read file: %s (more than %llu bytes)", zor_escapeLogText(p_path).getData(),
                 static_cast<unsigned long long>(kMaxStateFileSize));
    return StateFileEnum::REFUSED;
  }
  static_cast<void>(p_bytes.resize(done));
  return StateFileEnum::LOADED;
}

// Keeps a file that did not load beside the state as "state.xml.bad", so the next save does not
// destroy what the user may still want; a directory in the file's place is left alone.
void keepRefusedStateFile(const String& p_path, const String& p_directory) {
  struct stat status;
  if (lstat(p_path.getData(), &status) != 0 || S_ISDIR(status.st_mode)) {
    return;
  }
  const String kept = zor_resolveDataPath(String(kKeptStateFileName), p_directory);
  if (rename(p_path.getData(), kept.getData()) != 0) {
    ZOR_LOG_WARN("Unable to keep file %s as %s (%s); it is replaced by the new application state", kStateFileName,
                 kKeptStateFileName, describeError(errno));
    return;
  }
  ZOR_LOG_WARN("File %s did not load and is kept as %s; a new application state replaces it", kStateFileName,
               kKeptStateFileName);
}

// Makes the file that the save renames its temporary over a private one: a new file is created
// with mode 0600 and an existing one is given that mode, which the save keeps. True when this
// call created the file, which a failed save then removes again.
bool_t makeStateFilePrivate(const String& p_path) {
  struct stat status;
  if (lstat(p_path.getData(), &status) == 0) {
    if (S_ISREG(status.st_mode) && (status.st_mode & 07777) != 0600 && chmod(p_path.getData(), 0600) != 0) {
      ZOR_LOG_WARN("Unable to make file: %s private (%s)", zor_escapeLogText(p_path).getData(), describeError(errno));
    }
    return FALSE;
  }
  const int file = open(p_path.getData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (file < 0) {
    // The save meets the same reason and reports it.
    return FALSE;
  }
  const bool_t secured = fchmod(file, 0600) == 0 ? TRUE : FALSE;
  close(file);
  if (!secured) {
    unlink(p_path.getData());
    return FALSE;
  }
  return TRUE;
}

}  // namespace

VyxViewerState* readViewerStateDocument(const Array<unsigned char>& p_bytes, bool_t& p_foreign) {
  p_foreign = FALSE;
  const RefPtr<IDeserializer> deserializer =
      RefPtr<IDeserializer>::adopt(zor_getDeserializerFromFileFormat(String(kStateFileFormat)));
  if (deserializer == nullptr) {
    return nullptr;
  }
  if (!deserializer->begin(p_bytes.getData(), p_bytes.getSize())) {
    ZOR_LOG_WARN("The deserializer cannot be initialized from loaded data: bad data content");
    return nullptr;
  }
  // The state holds no object of its own: its class is the one class the document may make.
  static const GUID_t s_stateClass[] = {ZOR_VYX_VIEWER_STATE_CLASS_GUID};
  static const zor::AllowedClasses s_allowed = {s_stateClass, 1};
  IObject* object = nullptr;
  if (zor_setDeserializerTrusted(deserializer.get(), FALSE) &&
      zor_setDeserializerAllowedClasses(deserializer.get(), &s_allowed)) {
    zor::FileFormatHeader header;
    bool_t found = FALSE;
    if (!deserializer->readHeaderFromFile(found, header) || !found) {
      ZOR_LOG_WARN("The file header cannot be deserialized from data: bad data format");
    } else if (!(header.m_format == String(kStateFileFormat))) {
      ZOR_LOG_WARN("The file format: %s doesn't match the requested format: %s",
                   zor_escapeLogText(header.m_format).getData(), kStateFileFormat);
    } else if (!deserializer->readSingleObject<IObject>(String("fileObject"), found, &object, String()) || !found) {
      ZOR_LOG_WARN("The object cannot be deserialized from loaded data: bad data format");
      if (object != nullptr) {
        object->release();
        object = nullptr;
      }
    }
    GUID_t refused;
    if (zor_getDeserializerRefusedClass(deserializer.get(), refused)) {
      p_foreign = TRUE;
    }
  }
  deserializer->end();
  if (object == nullptr) {
    return nullptr;
  }
  VyxViewerState* state =
      object->findClassGUID(ZOR_VYX_VIEWER_STATE_CLASS_GUID) ? dynamic_cast<VyxViewerState*>(object) : nullptr;
  if (state == nullptr) {
    p_foreign = TRUE;
    object->release();
  }
  return state;
}

void registerViewerStateClass() {
  // The registration makes an instance to learn the class's keys, and an instance needs the
  // framework's root object: without application data there is neither.
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot create object from name %s",
                 VyxViewerStateLevel::getLevelClassName().getData());
    return;
  }
  zor::ModuleClassRows rows;
  ZOR_REGISTER_MODULE_CLASSES(rows, VYX_CLASS_GUID_ROWS_VIEWER);
}

void loadApplicationState(RecursiveMutex& p_stateMutex, VyxViewerState*& p_state) {
  {
    LockGuard<RecursiveMutex> lock(p_stateMutex);
    IObject* created = zor_createObjectFromGUIDAndTypeName(ZOR_VYX_VIEWER_STATE_CLASS_GUID, String());
    VyxViewerState* vyxViewerState = dynamic_cast<VyxViewerState*>(created);
    ZOR_ASSERT(vyxViewerState != NULL);
    if (p_state != nullptr) {
      p_state->release();
    }
    p_state = vyxViewerState;
  }

  const String directory = userDataDirectory();
  const String path = zor_resolveDataPath(String(kStateFileName), directory);
  Array<unsigned char> bytes;
  const StateFileEnum file = readStateFile(path, bytes);
  VyxViewerState* loaded = nullptr;
  bool_t foreign = FALSE;
  if (file == StateFileEnum::LOADED) {
    loaded = readViewerStateDocument(bytes, foreign);
  }
  if (loaded == nullptr) {
    if (foreign) {
      ZOR_LOG_WARN("File state.xml is not valid application state. Unable to load");
    } else {
      ZOR_LOG_WARN("Unable to load application state from state.xml: file doesn't exist or corrupted");
    }
    if (file != StateFileEnum::MISSING) {
      keepRefusedStateFile(path, directory);
    }
  }

  LockGuard<RecursiveMutex> lock(p_stateMutex);
  if (loaded != nullptr) {
    p_state->release();
    p_state = loaded;
  }
  VyxViewerStateLevel& state = p_state->getLevel();
  if (state.m_machineGUID.isNull()) {
    zor_generateGUID(state.m_machineGUID);
  }
}

void saveApplicationState(RecursiveMutex& p_stateMutex, VyxViewerState* p_state) {
  LockGuard<RecursiveMutex> lock(p_stateMutex);
  if (p_state == nullptr) {
    return;
  }
  const String directory = userDataDirectory();
  const String path = zor_resolveDataPath(String(kStateFileName), directory);
  const bool_t created = makeStateFilePrivate(path);
  if (!zor_saveToFile(p_state, String(kStateFileName), String(kStateFileFormat), TRUE, directory)) {
    if (created) {
      unlink(path.getData());
    }
    ZOR_LOG_WARN("Unable to save application state to %s", zor_escapeLogText(path).getData());
  }
}

}  // namespace vyx
