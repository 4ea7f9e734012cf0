#include "zor_common/runtime/data_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/crypto/guid_generator.h"
#include "zor_common/crypto/xxhash.h"
#include "zor_common/object/i_object.h"
#include "zor_common/records/file_format_header.h"
#include "zor_common/application/application_data.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/runtime/data_path.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/runtime/serializer_format_registry.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/object_entries.h"
#include "zor_common/text/text_escaping.h"

namespace {

using zor::Array;
using zor::bool_t;
using zor::GUID_t;
using zor::IDeserializer;
using zor::IObject;
using zor::ISerializer;
using zor::String;

constexpr size_t CONTAINER_HEADER_SIZE = 32;
constexpr uint64_t ZBF_CHECKSUM_SEED = zor::ZOR_ZBF_CHECKSUM_SEED;
constexpr uint64_t RAW_CHECKSUM_SEED = zor::ZOR_RAW_CHECKSUM_SEED;

// The binary formats are told apart by their class, as a wrapper keeps the class name.
bool_t isZbf(const IObject* p_serializer) { return zor_getObjectFormatName(p_serializer->getClassName()) == "zbf"; }

// Writes the document of p_object into p_out after its existing bytes: the container header for
// the binary formats, then the serializer's output.
bool_t serializeDocument(ISerializer* p_serializer, IObject* p_object, const String& p_key, bool_t p_saveDeferredFiles,
                         const String& p_directory, Array<unsigned char>& p_out) {
  if (!p_serializer->begin()) {
    ZOR_LOG_WARN("The serializer cannot be initialized: bad internal state");
    return FALSE;
  }
  p_serializer->setWorkingDirectory(p_directory);
  p_serializer->setSaveDeferredFiles(p_saveDeferredFiles);
  zor::FileFormatHeader header;
  header.m_format = p_key;
  if (!p_serializer->writeHeaderAndObjectToFile(header, p_object)) {
    ZOR_LOG_WARN("The object cannot be serialized into data: bad object content");
    p_serializer->end();
    return FALSE;
  }
  const uint8_t* output = p_serializer->getOutputData();
  const uint64_t size = p_serializer->getOutputDataSize();
  if (p_serializer->isBinary()) {
    const bool_t zbf = isZbf(p_serializer);
    const GUID_t& identifier = zbf ? ZOR_ZBF_FORMAT_GUID : ZOR_RAW_FORMAT_GUID;
    const uint64_t checksum = zor_xxHash64(output, static_cast<size_t>(size), zbf ? ZBF_CHECKSUM_SEED : RAW_CHECKSUM_SEED);
    uint8_t container[CONTAINER_HEADER_SIZE];
    memcpy(container, identifier.m_bytes, 16);
    for (int i = 0; i < 8; ++i) {
      container[16 + i] = static_cast<uint8_t>(checksum >> (8 * i));
      container[24 + i] = static_cast<uint8_t>(size >> (8 * i));
    }
    p_out.pushBackRange(container, CONTAINER_HEADER_SIZE);
  }
  p_out.pushBackRange(output, static_cast<size_t>(size));
  p_serializer->end();
  return TRUE;
}

// Where the payload of a binary document starts and how long it is, after its container header
// is checked. p_source names the document in the messages ("file: <path>" or "data").
bool_t checkContainer(const uint8_t* p_bytes, size_t p_size, IDeserializer* p_deserializer, const String& p_source,
                      size_t& p_payloadSize) {
  if (p_size < 16) {
    ZOR_LOG_WARN("Unable to deserialize %s. Not enough data", zor_escapeLogText(p_source).getData());
    return FALSE;
  }
  const bool_t zbf = memcmp(p_bytes, ZOR_ZBF_FORMAT_GUID.m_bytes, 16) == 0;
  const bool_t raw = memcmp(p_bytes, ZOR_RAW_FORMAT_GUID.m_bytes, 16) == 0;
  if (zbf && p_deserializer->getClassName() == "RawDeserializer") {
    ZOR_LOG_WARN("Unable to deserialize raw format because file format is zbf");
    return FALSE;
  }
  if (raw && p_deserializer->getClassName() == "ZbfDeserializer") {
    ZOR_LOG_WARN("Unable to deserialize zbf format because file format is raw");
    return FALSE;
  }
  if (!zbf && !raw) {
    ZOR_LOG_WARN("Unable to deserialize %s. Corrupted header identifier", zor_escapeLogText(p_source).getData());
    return FALSE;
  }
  if (p_size < CONTAINER_HEADER_SIZE) {
    ZOR_LOG_WARN("Unable to deserialize %s. Not enough data", zor_escapeLogText(p_source).getData());
    return FALSE;
  }
  uint64_t checksum = 0;
  uint64_t length = 0;
  for (int i = 7; i >= 0; --i) {
    checksum = (checksum << 8) | p_bytes[16 + i];
    length = (length << 8) | p_bytes[24 + i];
  }
  // A stored length beyond the bytes there is cut to them; the checksum then decides.
  const uint64_t available = p_size - CONTAINER_HEADER_SIZE;
  p_payloadSize = static_cast<size_t>(length < available ? length : available);
  if (p_payloadSize == 0) {
    ZOR_LOG_WARN("Unable to deserialize %s. Not enough data", zor_escapeLogText(p_source).getData());
    return FALSE;
  }
  if (zor_xxHash64(p_bytes + CONTAINER_HEADER_SIZE, p_payloadSize, zbf ? ZBF_CHECKSUM_SEED : RAW_CHECKSUM_SEED) !=
      checksum) {
    ZOR_LOG_WARN("Unable to deserialize %s. Corrupted data", zor_escapeLogText(p_source).getData());
    return FALSE;
  }
  return TRUE;
}

// Reads the object of a document held in p_bytes with a trusted deserializer at p_depth; the
// deserializer resolves deferred files against p_directory. p_path is the file the bytes were
// read from, empty for data held in memory.
IObject* deserializeDocument(IDeserializer* p_deserializer, const uint8_t* p_bytes, size_t p_size, const String& p_key,
                             bool_t p_checkFormat, const String& p_directory, uint32_t p_depth, const String& p_path,
                             const zor::AllowedClasses* p_peerClasses = nullptr) {
  const bool_t fromFile = p_path.getLength() != 0;
  const uint8_t* payload = p_bytes;
  size_t payloadSize = p_size;
  const String source = fromFile ? String("file: ") + p_path : String("data");
  if (p_deserializer->isBinary()) {
    if (!checkContainer(p_bytes, p_size, p_deserializer, source, payloadSize)) {
      return nullptr;
    }
    payload += CONTAINER_HEADER_SIZE;
  }
  if (!p_deserializer->begin(payload, payloadSize)) {
    ZOR_LOG_WARN(fromFile ? "The deserializer cannot be initialized from loaded data: bad data content"
                          : "The deserializer cannot be initialized from data: bad data content");
    return nullptr;
  }
  p_deserializer->setWorkingDirectory(p_directory);
  if (p_peerClasses != nullptr) {
    // A peer's document follows no placeholder and makes only the classes its receiver allows.
    if (!zor_setDeserializerTrusted(p_deserializer, FALSE) ||
        !zor_setDeserializerAllowedClasses(p_deserializer, p_peerClasses)) {
      p_deserializer->end();
      return nullptr;
    }
  } else {
    // A data file is the application's own: its placeholders are followed, within their limits. A
    // deserializer without a companion says so and stays untrusted, which refuses the placeholders.
    static_cast<void>(zor_setDeserializerTrusted(p_deserializer, TRUE));
    static_cast<void>(zor_setDeserializerPlaceholderDepth(p_deserializer, p_depth));
  }
  zor::FileFormatHeader header;
  bool_t found = FALSE;
  IObject* object = nullptr;
  if (!p_deserializer->readHeaderFromFile(found, header) || !found) {
    ZOR_LOG_WARN("The file header cannot be deserialized from data: bad data format");
  } else if (p_checkFormat && !(header.m_format == p_key)) {
    ZOR_LOG_WARN("The file format: %s doesn't match the requested format: %s",
                 zor_escapeLogText(header.m_format).getData(), p_key.getData());
  } else if (!p_deserializer->readSingleObject<IObject>(String("fileObject"), found, &object, String()) || !found ||
             object == nullptr) {
    ZOR_LOG_WARN(fromFile ? "The object cannot be deserialized from loaded data: bad data format"
                          : "The object cannot be deserialized from data: bad data format");
    if (object != nullptr) {
      object->release();
      object = nullptr;
    }
  }
  p_deserializer->end();
  return object;
}

// The system's reason for a failed call, for the refusals' log lines.
const char* describeError(int p_error) {
  const char* text = strerrordesc_np(p_error);
  return text != nullptr ? text : "Unknown error";
}

// Writes all of p_size bytes, through short writes and interruptions; 0, or the reason it
// stopped.
int writeAll(int p_file, const unsigned char* p_bytes, size_t p_size) {
  while (p_size != 0) {
    const ssize_t written = write(p_file, p_bytes, p_size);
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written < 0) {
      return errno;
    }
    if (written == 0) {
      return EIO;
    }
    p_bytes += written;
    p_size -= static_cast<size_t>(written);
  }
  return 0;
}

// A save writes "<name>.<process id>.<GUID>.tmp" beside the file <name> and holds an exclusive
// lock on it until it is renamed or removed.
const char* const TEMPORARY_SUFFIX = ".tmp";
constexpr size_t GUID_TEXT_LENGTH = 36;

// The process id in p_entry when it is the name of a temporary of a save of the file p_name; 0
// otherwise. The pattern is matched whole, so a temporary of "doc.zbf.1" is never taken for one
// of "doc.zbf".
pid_t getTemporaryOwner(const char* p_entry, const String& p_name) {
  const size_t nameLength = p_name.getLength();
  const size_t suffixLength = strlen(TEMPORARY_SUFFIX);
  const size_t length = strlen(p_entry);
  if (length < nameLength + 3 + GUID_TEXT_LENGTH + suffixLength || memcmp(p_entry, p_name.getData(), nameLength) != 0 ||
      p_entry[nameLength] != '.' || strcmp(p_entry + length - suffixLength, TEMPORARY_SUFFIX) != 0) {
    return 0;
  }
  const char* guid = p_entry + length - suffixLength - GUID_TEXT_LENGTH;
  if (guid[-1] != '.') {
    return 0;
  }
  for (size_t i = 0; i < GUID_TEXT_LENGTH; ++i) {
    const char c = guid[i];
    const bool_t dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
      return 0;
    }
  }
  // The process id: decimal digits between the name's dot and the GUID's.
  const char* digit = p_entry + nameLength + 1;
  if (digit == guid - 1) {
    return 0;
  }
  long long owner = 0;
  for (; digit != guid - 1; ++digit) {
    if (*digit < '0' || *digit > '9' || owner > 0x7fffffffLL) {
      return 0;
    }
    owner = owner * 10 + (*digit - '0');
  }
  return owner > 0 && owner <= 0x7fffffffLL ? static_cast<pid_t>(owner) : 0;
}

bool_t isProcessAlive(pid_t p_process) { return kill(p_process, 0) == 0 || errno != ESRCH; }

// Removes the temporaries that killed saves of p_path left beside it. One is stale only when the
// process named in it is gone and its lock can be taken. Each test covers what the other cannot:
// the lock a save of another process-id namespace, the process id the moment between a save's
// creation of its file and its lock, and file systems whose locks do not tell two descriptors of
// one process apart. Names are never reused, so the file locked is the file removed.
void removeStaleTemporaries(const String& p_path) {
  String directoryPath;
  const String name = p_path.getFileName(&directoryPath);
  DIR* directory = opendir(directoryPath.getLength() != 0 ? directoryPath.getData() : ".");
  if (directory == nullptr) {
    // The save's own creation of its temporary reports why.
    return;
  }
  const int directoryDescriptor = dirfd(directory);
  for (dirent* entry = readdir(directory); entry != nullptr; entry = readdir(directory)) {
    const pid_t owner = getTemporaryOwner(entry->d_name, name);
    if (owner == 0 || isProcessAlive(owner)) {
      continue;
    }
    const int file = openat(directoryDescriptor, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
      continue;
    }
    struct stat status;
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && flock(file, LOCK_EX | LOCK_NB) == 0) {
      unlinkat(directoryDescriptor, entry->d_name, 0);
    }
    close(file);
  }
  closedir(directory);
}

// Holds the temporary's lock for the rest of the save. A stale-file sweep may hold it for a moment;
// a file system without locks leaves the process id in the name to protect the file.
void lockTemporary(int p_file) {
  while (flock(p_file, LOCK_EX) != 0 && errno == EINTR) {
  }
}

// A device, a pipe or a socket is written in place: it cannot be replaced by a file, and a rename
// over it would put a plain file where the node was.
bool_t writeInPlace(const String& p_path, const Array<unsigned char>& p_bytes) {
  const int file = open(p_path.getData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (file < 0) {
    ZOR_LOG_WARN("Unable to open file: %s for writing (%s)", zor_escapeLogText(p_path).getData(), describeError(errno));
    return FALSE;
  }
  int error = writeAll(file, p_bytes.getData(), p_bytes.getSize());
  if (close(file) != 0 && error == 0) {
    error = errno;
  }
  if (error != 0) {
    ZOR_LOG_WARN("Unable to write file: %s (%s)", zor_escapeLogText(p_path).getData(), describeError(error));
    return FALSE;
  }
  return TRUE;
}

// Writes p_bytes to a new temporary file beside p_path and renames it over p_path only when every
// write, the sync and the close succeeded, so a failed save leaves the old file as it was. The
// temporary name is unique and created exclusively, so two saves never share it and no existing
// file or link is written through; a file that is replaced keeps its permissions. Each save first
// sweeps away the temporaries of killed saves of the same file, so a crash leaves at most one.
bool_t writeFileAtomically(const String& p_path, const Array<unsigned char>& p_bytes) {
  struct stat existing;
  const bool_t exists = stat(p_path.getData(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode) && !S_ISDIR(existing.st_mode)) {
    return writeInPlace(p_path, p_bytes);
  }
  removeStaleTemporaries(p_path);
  GUID_t unique;
  zor_generateGUID(unique);
  const String temporary = String::newFormatted("%s.%d.%s%s", p_path.getData(), static_cast<int>(getpid()),
                                                String::newFromGUID(unique).getData(), TEMPORARY_SUFFIX);
  const int file = open(temporary.getData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (file < 0) {
    ZOR_LOG_WARN("Unable to open file: %s for writing (%s)", zor_escapeLogText(p_path).getData(), describeError(errno));
    return FALSE;
  }
  lockTemporary(file);
  int error = 0;
  if (exists && S_ISREG(existing.st_mode) && fchmod(file, existing.st_mode & 07777) != 0) {
    error = errno;
  }
  if (error == 0) {
    error = writeAll(file, p_bytes.getData(), p_bytes.getSize());
  }
  if (error == 0 && fsync(file) != 0) {
    error = errno;
  }
  if (close(file) != 0 && error == 0) {
    error = errno;
  }
  if (error == 0 && rename(temporary.getData(), p_path.getData()) != 0) {
    error = errno;
  }
  if (error != 0) {
    ZOR_LOG_WARN("Unable to write file: %s (%s)", zor_escapeLogText(p_path).getData(), describeError(error));
    unlink(temporary.getData());
    return FALSE;
  }
  return TRUE;
}

}  // namespace

bool_t zor_readWholeFile(const String& p_path, Array<unsigned char>& p_bytes, uint64_t p_maxSize) {
  const int file = open(p_path.getData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) {
    ZOR_LOG_WARN("Unable to open file: %s for reading (%s)", zor_escapeLogText(p_path).getData(), describeError(errno));
    return FALSE;
  }
  struct stat status;
  const char* refusal = nullptr;
  if (fstat(file, &status) != 0) {
    refusal = describeError(errno);
  } else if (S_ISDIR(status.st_mode)) {
    refusal = describeError(EISDIR);
  } else if (!S_ISREG(status.st_mode)) {
    refusal = "Not a regular file";
  } else if (static_cast<uint64_t>(status.st_size) > p_maxSize) {
    refusal = "Larger than the size allowed";
  }
  if (refusal != nullptr) {
    close(file);
    ZOR_LOG_WARN("Unable to open file: %s for reading (%s)", zor_escapeLogText(p_path).getData(), refusal);
    return FALSE;
  }
  const size_t size = static_cast<size_t>(status.st_size);
  int error = p_bytes.resize(size) ? 0 : ENOMEM;
  size_t done = 0;
  while (error == 0 && done < size) {
    const ssize_t count = ::read(file, p_bytes.getData() + done, size - done);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      error = errno;
    } else if (count == 0) {
      // The file was cut while it was read.
      error = EIO;
    } else {
      done += static_cast<size_t>(count);
    }
  }
  close(file);
  if (error != 0) {
    ZOR_LOG_WARN("Unable to read file: %s (%s)", zor_escapeLogText(p_path).getData(), describeError(error));
    return FALSE;
  }
  return TRUE;
}

bool_t zor_saveToData(IObject* p_object, Array<unsigned char>& p_out, const String& p_fileFormat,
                      bool_t p_saveDeferredFiles, const String& p_directory) {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot save file format %s to data",
                 zor_escapeLogText(p_fileFormat).getData());
    return FALSE;
  }
  ISerializer* serializer = zor_getSerializerFromFileFormat(p_fileFormat);
  if (serializer == nullptr) {
    ZOR_LOG_WARN("Unable to find serializer for format: %s", zor_escapeLogText(p_fileFormat).getData());
    return FALSE;
  }
  const bool_t saved = serializeDocument(serializer, p_object, p_fileFormat, p_saveDeferredFiles,
                                         zor_getDataBaseDirectory(p_directory), p_out);
  serializer->release();
  return saved;
}

bool_t zor_saveToFile(IObject* p_object, const String& p_path, const String& p_fileFormat, bool_t p_saveDeferredFiles,
                      const String& p_directory) {
  const String path = zor_resolveDataPath(p_path, p_directory);
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot export file format %s to file %s",
                 zor_escapeLogText(p_fileFormat).getData(), zor_escapeLogText(path).getData());
    return FALSE;
  }
  const String key = p_fileFormat.getLength() != 0 ? p_fileFormat : zor_getPathExtension(path);
  ISerializer* serializer = zor_getSerializerFromFileFormat(key);
  if (serializer == nullptr) {
    ZOR_LOG_WARN("Unable to find serializer for format: %s", zor_escapeLogText(key).getData());
    return FALSE;
  }
  // Deferred files are written relative to the file's own directory, where its loader looks for
  // them.
  Array<unsigned char> bytes;
  const bool_t saved =
      serializeDocument(serializer, p_object, key, p_saveDeferredFiles, path.getDirectoryPath(), bytes);
  serializer->release();
  return saved && writeFileAtomically(path, bytes);
}

IObject* zor_loadFromFileAtDepth(const String& p_path, const String& p_fileFormat, const String& p_directory,
                                 uint32_t p_depth) {
  const String path = zor_resolveDataPath(p_path, p_directory);
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot import file format %s from file %s",
                 zor_escapeLogText(p_fileFormat).getData(), zor_escapeLogText(path).getData());
    return nullptr;
  }
  String key = p_fileFormat.getLength() != 0 ? p_fileFormat : zor_getPathExtension(path);
  // Without a key of its own the file is taken for zbf, and its header's format is not compared.
  const bool_t checkFormat = key.getLength() != 0;
  if (!checkFormat) {
    key = "zbf";
  }
  IDeserializer* deserializer = zor_getDeserializerFromFileFormat(key);
  if (deserializer == nullptr) {
    ZOR_LOG_WARN("Unable to find deserializer for format: %s", zor_escapeLogText(key).getData());
    return nullptr;
  }
  Array<unsigned char> bytes;
  IObject* object = nullptr;
  if (zor_readWholeFile(path, bytes)) {
    object = deserializeDocument(deserializer, bytes.getData(), bytes.getSize(), key, checkFormat,
                                 path.getDirectoryPath(), p_depth, path);
  }
  deserializer->release();
  return object;
}

IObject* zor_loadFromDataAtDepth(const Array<unsigned char>& p_data, const String& p_fileFormat,
                                 const String& p_directory, uint32_t p_depth) {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot load file format %s from data",
                 zor_escapeLogText(p_fileFormat).getData());
    return nullptr;
  }
  IDeserializer* deserializer = zor_getDeserializerFromFileFormat(p_fileFormat);
  if (deserializer == nullptr) {
    ZOR_LOG_WARN("Unable to find deserializer for format: %s", zor_escapeLogText(p_fileFormat).getData());
    return nullptr;
  }
  IObject* object = deserializeDocument(deserializer, p_data.getData(), p_data.getSize(), p_fileFormat, TRUE,
                                        zor_getDataBaseDirectory(p_directory), p_depth, String());
  deserializer->release();
  return object;
}

IObject* zor_loadFromPeerData(const Array<unsigned char>& p_data, const String& p_fileFormat,
                              const zor::AllowedClasses& p_allowed) {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot load file format %s from data",
                 zor_escapeLogText(p_fileFormat).getData());
    return nullptr;
  }
  IDeserializer* deserializer = zor_getDeserializerFromFileFormat(p_fileFormat);
  if (deserializer == nullptr) {
    ZOR_LOG_WARN("Unable to find deserializer for format: %s", zor_escapeLogText(p_fileFormat).getData());
    return nullptr;
  }
  IObject* object = deserializeDocument(deserializer, p_data.getData(), p_data.getSize(), p_fileFormat, TRUE,
                                        String(), 0, String(), &p_allowed);
  deserializer->release();
  return object;
}

IObject* zor_loadFromFile(const String& p_path, const String& p_fileFormat, const String& p_directory) {
  return zor_loadFromFileAtDepth(p_path, p_fileFormat, p_directory, 0);
}

IObject* zor_loadFromData(const Array<unsigned char>& p_data, const String& p_fileFormat, const String& p_directory) {
  return zor_loadFromDataAtDepth(p_data, p_fileFormat, p_directory, 0);
}
