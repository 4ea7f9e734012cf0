#include "zor_common/runtime/data_file.h"

#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/crypto/xxhash.h"
#include "zor_common/object/i_object.h"
#include "zor_common/os/process_info.h"
#include "zor_common/records/file_format_header.h"
#include "zor_common/runtime/application_data.h"
#include "zor_common/runtime/class_guids.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/zor_threading/rw_lock_guard.h"

namespace {

using zor::Array;
using zor::bool_t;
using zor::GUID_t;
using zor::IDeserializer;
using zor::IObject;
using zor::ISerializer;
using zor::String;

constexpr size_t CONTAINER_HEADER_SIZE = 32;
// The checksum seeds of the two binary formats, fixed once: changing one makes every file of that
// format unreadable.
constexpr uint64_t ZBF_CHECKSUM_SEED = 0x7a62661dc0de5eedull;
constexpr uint64_t RAW_CHECKSUM_SEED = 0x72617721c0de5eedull;

const char* const FORMAT_NAMES[] = {"raw", "zbf", "xml", "json"};
const char* const SERIALIZER_CLASSES[] = {"RawSerializer", "ZbfSerializer", "XmlSerializer", "JsonSerializer"};
const char* const DESERIALIZER_CLASSES[] = {"RawDeserializer", "ZbfDeserializer", "XmlDeserializer",
                                            "JsonDeserializer"};

// The base directory, or the current working directory when it is empty.
String getBaseDirectory(const String& p_directory) {
  if (p_directory.getLength() != 0) {
    return p_directory;
  }
  String current;
  zor_getCurrentWorkingDirectory(current);
  return current;
}

String resolvePath(const String& p_path, const String& p_directory) {
  String resolved = p_path;
  if (!p_path.isAbsolutePath()) {
    const String base = getBaseDirectory(p_directory);
    const size_t length = base.getLength();
    const bool_t separated = length == 0 || base.getData()[length - 1] == '/' || base.getData()[length - 1] == '\\';
    resolved = separated ? base + p_path : base + "/" + p_path;
  }
  resolved.setCoherentPathSlashes();
  return resolved;
}

// The text after the last "." of the path's file name; empty without one.
String getExtension(const String& p_path) {
  const String name = p_path.getFileName(nullptr);
  const char* dot = strrchr(name.getData(), '.');
  return dot != nullptr ? String(dot + 1) : String();
}

// The index of the serializer format a file-format key names: a key registered for a format, or
// the format's own name. -1 when it names none.
int getFormatIndex(zor::ApplicationData* p_appData, const String& p_key) {
  String format = p_key;
  {
    zor::RWLockReadGuard guard(p_appData->m_callbacksLock);
    auto found = p_appData->m_serializerFileFormats.findConst(p_key);
    if (found != p_appData->m_serializerFileFormats.endConst()) {
      format = found->m_second;
    }
  }
  for (int i = 0; i < 4; ++i) {
    if (format == FORMAT_NAMES[i]) {
      return i;
    }
  }
  return -1;
}

template <typename I>
I* createByClassName(const char* p_className) {
  IObject* object = zor_createObjectFromName(String(p_className));
  I* typed = object != nullptr ? dynamic_cast<I*>(object) : nullptr;
  if (object != nullptr && typed == nullptr) {
    object->release();
  }
  return typed;
}

bool_t isZbf(int p_formatIndex) { return p_formatIndex == 1; }

// Writes the document of p_object into p_out after its existing bytes: the container header for
// the binary formats, then the serializer's output.
bool_t serializeDocument(ISerializer* p_serializer, IObject* p_object, const String& p_key, bool_t p_saveDeferredFiles,
                         const String& p_directory, int p_formatIndex, Array<unsigned char>& p_out) {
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
    const GUID_t& identifier = isZbf(p_formatIndex) ? ZOR_ZBF_FORMAT_GUID : ZOR_RAW_FORMAT_GUID;
    const uint64_t checksum =
        zor_xxHash64(output, static_cast<size_t>(size), isZbf(p_formatIndex) ? ZBF_CHECKSUM_SEED : RAW_CHECKSUM_SEED);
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
    ZOR_LOG_WARN("Unable to deserialize %s. Not enough data", p_source.getData());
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
    ZOR_LOG_WARN("Unable to deserialize %s. Corrupted header identifier", p_source.getData());
    return FALSE;
  }
  if (p_size < CONTAINER_HEADER_SIZE) {
    ZOR_LOG_WARN("Unable to deserialize %s. Not enough data", p_source.getData());
    return FALSE;
  }
  uint64_t checksum = 0;
  uint64_t length = 0;
  for (int i = 7; i >= 0; --i) {
    checksum = (checksum << 8) | p_bytes[16 + i];
    length = (length << 8) | p_bytes[24 + i];
  }
  const uint64_t available = p_size - CONTAINER_HEADER_SIZE;
  p_payloadSize = static_cast<size_t>(length < available ? length : available);
  if (p_payloadSize == 0) {
    ZOR_LOG_WARN("Unable to deserialize %s. Not enough data", p_source.getData());
    return FALSE;
  }
  if (zor_xxHash64(p_bytes + CONTAINER_HEADER_SIZE, p_payloadSize, zbf ? ZBF_CHECKSUM_SEED : RAW_CHECKSUM_SEED) !=
      checksum) {
    ZOR_LOG_WARN("Unable to deserialize %s. Corrupted data", p_source.getData());
    return FALSE;
  }
  return TRUE;
}

// Reads the object of a document held in p_bytes with a trusted deserializer at p_depth; p_path
// is the file it was read from, empty for data held in memory.
IObject* deserializeDocument(IDeserializer* p_deserializer, const uint8_t* p_bytes, size_t p_size, const String& p_key,
                             bool_t p_checkFormat, const String& p_directory, uint32_t p_depth, const String& p_path) {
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
  zor_setDeserializerTrusted(p_deserializer, TRUE);
  zor_setDeserializerPlaceholderDepth(p_deserializer, p_depth);
  zor::FileFormatHeader header;
  bool_t found = FALSE;
  IObject* object = nullptr;
  if (!p_deserializer->readHeaderFromFile(found, header) || !found) {
    ZOR_LOG_WARN("The file header cannot be deserialized from data: bad data format");
  } else if (p_checkFormat && !(header.m_format == p_key)) {
    ZOR_LOG_WARN("The file format: %s doesn't match the requested format: %s", header.m_format.getData(),
                 p_key.getData());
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

// Writes p_bytes to a temporary file beside p_path and renames it over p_path only when every
// write and the close succeeded, so a failed save leaves the old file as it was.
bool_t writeFileAtomically(const String& p_path, const Array<unsigned char>& p_bytes) {
  const String temporary = p_path + String::newFormatted(".%u.tmp", static_cast<unsigned>(getpid()));
  FILE* file = fopen(temporary.getData(), "wb");
  if (file == nullptr) {
    ZOR_LOG_WARN("Unable to open file: %s for writing", p_path.getData());
    return FALSE;
  }
  const size_t size = p_bytes.getSize();
  const bool_t written = size == 0 || fwrite(p_bytes.getData(), 1, size, file) == size;
  const bool_t closed = fclose(file) == 0;
  if (!written || !closed || rename(temporary.getData(), p_path.getData()) != 0) {
    ZOR_LOG_WARN("Unable to write file: %s", p_path.getData());
    remove(temporary.getData());
    return FALSE;
  }
  return TRUE;
}

bool_t readWholeFile(const String& p_path, Array<unsigned char>& p_bytes) {
  FILE* file = fopen(p_path.getData(), "rb");
  if (file == nullptr) {
    ZOR_LOG_WARN("Unable to open file: %s for reading", p_path.getData());
    return FALSE;
  }
  bool_t read = fseek(file, 0, SEEK_END) == 0;
  const long size = read ? ftell(file) : -1;
  read = read && size >= 0 && fseek(file, 0, SEEK_SET) == 0 && p_bytes.resize(static_cast<size_t>(size)) &&
         (size == 0 || fread(p_bytes.getData(), 1, static_cast<size_t>(size), file) == static_cast<size_t>(size));
  fclose(file);
  if (!read) {
    ZOR_LOG_WARN("Unable to read file: %s", p_path.getData());
  }
  return read;
}

}  // namespace

bool_t zor_saveToData(IObject* p_object, Array<unsigned char>& p_out, const String& p_fileFormat,
                      bool_t p_saveDeferredFiles, const String& p_directory) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot save file format %s to data", p_fileFormat.getData());
    return FALSE;
  }
  const int index = getFormatIndex(appData, p_fileFormat);
  ISerializer* serializer = index >= 0 ? createByClassName<ISerializer>(SERIALIZER_CLASSES[index]) : nullptr;
  if (serializer == nullptr) {
    ZOR_LOG_WARN("Unable to find serializer for format: %s", p_fileFormat.getData());
    return FALSE;
  }
  const bool_t saved = serializeDocument(serializer, p_object, p_fileFormat, p_saveDeferredFiles,
                                         getBaseDirectory(p_directory), index, p_out);
  serializer->release();
  return saved;
}

bool_t zor_saveToFile(IObject* p_object, const String& p_path, const String& p_fileFormat, bool_t p_saveDeferredFiles,
                      const String& p_directory) {
  const String path = resolvePath(p_path, p_directory);
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot export file format %s to file %s", p_fileFormat.getData(),
                 path.getData());
    return FALSE;
  }
  const String key = p_fileFormat.getLength() != 0 ? p_fileFormat : getExtension(path);
  const int index = getFormatIndex(appData, key);
  ISerializer* serializer = index >= 0 ? createByClassName<ISerializer>(SERIALIZER_CLASSES[index]) : nullptr;
  if (serializer == nullptr) {
    ZOR_LOG_WARN("Unable to find serializer for format: %s", key.getData());
    return FALSE;
  }
  Array<unsigned char> bytes;
  bool_t saved =
      serializeDocument(serializer, p_object, key, p_saveDeferredFiles, getBaseDirectory(p_directory), index, bytes);
  serializer->release();
  return saved && writeFileAtomically(path, bytes);
}

IObject* zor_loadFromFileAtDepth(const String& p_path, const String& p_fileFormat, const String& p_directory,
                                 uint32_t p_depth) {
  const String path = resolvePath(p_path, p_directory);
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot import file format %s from file %s", p_fileFormat.getData(),
                 path.getData());
    return nullptr;
  }
  String key = p_fileFormat.getLength() != 0 ? p_fileFormat : getExtension(path);
  const bool_t checkFormat = key.getLength() != 0;
  if (!checkFormat) {
    key = "zbf";
  }
  const int index = getFormatIndex(appData, key);
  IDeserializer* deserializer = index >= 0 ? createByClassName<IDeserializer>(DESERIALIZER_CLASSES[index]) : nullptr;
  if (deserializer == nullptr) {
    ZOR_LOG_WARN("Unable to find deserializer for format: %s", key.getData());
    return nullptr;
  }
  Array<unsigned char> bytes;
  IObject* object = nullptr;
  if (readWholeFile(path, bytes)) {
    object = deserializeDocument(deserializer, bytes.getData(), bytes.getSize(), key, checkFormat,
                                 getBaseDirectory(p_directory), p_depth, path);
  }
  deserializer->release();
  return object;
}

IObject* zor_loadFromDataAtDepth(const Array<unsigned char>& p_data, const String& p_fileFormat,
                                 const String& p_directory, uint32_t p_depth) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot load file format %s from data", p_fileFormat.getData());
    return nullptr;
  }
  const int index = getFormatIndex(appData, p_fileFormat);
  IDeserializer* deserializer = index >= 0 ? createByClassName<IDeserializer>(DESERIALIZER_CLASSES[index]) : nullptr;
  if (deserializer == nullptr) {
    ZOR_LOG_WARN("Unable to find deserializer for format: %s", p_fileFormat.getData());
    return nullptr;
  }
  IObject* object = deserializeDocument(deserializer, p_data.getData(), p_data.getSize(), p_fileFormat, TRUE,
                                        getBaseDirectory(p_directory), p_depth, String());
  deserializer->release();
  return object;
}

IObject* zor_loadFromFile(const String& p_path, const String& p_fileFormat, const String& p_directory) {
  return zor_loadFromFileAtDepth(p_path, p_fileFormat, p_directory, 0);
}

IObject* zor_loadFromData(const Array<unsigned char>& p_data, const String& p_fileFormat, const String& p_directory) {
  return zor_loadFromDataAtDepth(p_data, p_fileFormat, p_directory, 0);
}
