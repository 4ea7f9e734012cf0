#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/serialization/object_entries.h"

#include <cstdarg>
#include <cstddef>

#include "zor_common/base/log.h"
#include "zor_common/compression/decompress_bound.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/object/i_compressed_object.h"
#include "zor_common/object/i_compression_info.h"
#include "zor_common/object/i_deferred_file_object.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_reserved.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/serializer_reserved.h"
#include "zor_common/text/text_escaping.h"

namespace {

using zor::bool_t;
using zor::GUID_t;
using zor::ICompressedObject;
using zor::ICompressionInfo;
using zor::IDeferredFileObject;
using zor::IDeserializer;
using zor::IObject;
using zor::ISerializer;
using zor::ObjectEntryContext;
using zor::String;

// No decompressed document is larger, whatever its compressor could expand to.
constexpr uint64_t MAX_DECOMPRESS_SIZE = 512ull * 1024 * 1024;

void logWarn(const ObjectEntryContext& p_context, const char* p_format, ...) __attribute__((format(printf, 2, 3)));

void logWarn(const ObjectEntryContext& p_context, const char* p_format, ...) {
  va_list arguments;
  va_start(arguments, p_format);
  const String text = String::newArgList(p_format, arguments);
  va_end(arguments);
  zor_printLog(p_context.m_module, FALSE, zor::LogLevelEnum::WARN, p_context.m_function, "%s", text.getData());
}

[[noreturn]] void failAssertion(const ObjectEntryContext& p_context, const char* p_condition) {
  zor_failAssertion(p_context.m_module, p_context.m_function, p_condition);
}

// The begin and end operations go to the instance's TLI object, which a wrapper may have made
// itself; the nested objects' own writes and reads receive the instance. An instance that is its
// own TLI object, as every unwrapped one is, is taken as it is: the cast would find the instance
// again, and it runs for every object of a document.
ISerializer* getTLISerializer(ISerializer* p_serializer) {
  IObject* object = p_serializer->getTLIObject();
  if (object == static_cast<IObject*>(p_serializer)) {
    return p_serializer;
  }
  ISerializer* tli = dynamic_cast<ISerializer*>(object);
  return tli != nullptr ? tli : p_serializer;
}

IDeserializer* getTLIDeserializer(IDeserializer* p_deserializer) {
  IObject* object = p_deserializer->getTLIObject();
  if (object == static_cast<IObject*>(p_deserializer)) {
    return p_deserializer;
  }
  IDeserializer* tli = dynamic_cast<IDeserializer*>(object);
  return tli != nullptr ? tli : p_deserializer;
}

bool_t isDeferredFileObject(const IObject* p_object) {
  return p_object->getClassGUID() == ZOR_DEFERRED_FILE_OBJECT_CLASS_GUID;
}

bool_t isCompressedObject(const IObject* p_object) {
  return p_object->getClassGUID() == ZOR_COMPRESSED_OBJECT_CLASS_GUID;
}

bool_t isSeparator(char p_character) { return p_character == '/' || p_character == '\\'; }

// p_relative below p_directory, with one "/" between them.
String joinPath(const String& p_directory, const String& p_relative) {
  const size_t length = p_directory.getLength();
  if (length == 0 || isSeparator(p_directory.getData()[length - 1])) {
    return p_directory + p_relative;
  }
  return p_directory + "/" + p_relative;
}

// A path a document may name: relative, and never climbing out of the directory it is resolved
// against.
bool_t isContainedRelativePath(const String& p_path) {
  const char* text = p_path.getData();
  const size_t length = p_path.getLength();
  if (length == 0 || p_path.isAbsolutePath() || isSeparator(text[0]) || (length >= 2 && text[1] == ':')) {
    return FALSE;
  }
  size_t start = 0;
  for (size_t i = 0; i <= length; ++i) {
    if (i == length || isSeparator(text[i])) {
      if (i - start == 2 && text[start] == '.' && text[start + 1] == '.') {
        return FALSE;
      }
      start = i + 1;
    }
  }
  return TRUE;
}

// The compressor's own bound, and for a compressor this code does not know only the general cap.
uint64_t getDecompressBound(const String& p_compressor, uint64_t p_compressedSize) {
  const uint64_t bound = zor_getDecompressBound(p_compressor, p_compressedSize);
  return bound < MAX_DECOMPRESS_SIZE ? bound : MAX_DECOMPRESS_SIZE;
}

// ---- Writing ----

IDeferredFileObject* makeDeferredFilePlaceholder(IObject* p_object, const String& p_path,
                                                 const ObjectEntryContext& p_context) {
  IDeferredFileObject* deferredFileObject = zor_createObject<IDeferredFileObject>();
  if (deferredFileObject == nullptr) {
    failAssertion(p_context, "deferredFileObject != NULL");
  }
  deferredFileObject->setFilePath(p_path);
  deferredFileObject->setReadOnly(p_object->isDeferredFileReadOnly());
  return deferredFileObject;
}

ICompressedObject* createCompressedObject(const ObjectEntryContext& p_context) {
  ICompressedObject* compressedObject = zor_createObject<ICompressedObject>();
  if (compressedObject == nullptr) {
    failAssertion(p_context, "compressedObject != NULL");
  }
  return compressedObject;
}

// Saves the object in full into the file its deferred-file path names, unless the serializer
// does not save deferred files or the file is only read.
bool_t saveDeferredFile(ISerializer* p_tli, IObject* p_object, const String& p_path) {
  if (!p_tli->getSaveDeferredFiles() || p_object->isDeferredFileReadOnly()) {
    return TRUE;
  }
  // The path is copied before the object gives its own up, so that it is saved in full.
  const String path = p_path;
  p_object->setDeferredFile(String());
  const String full = path.isAbsolutePath() ? path : joinPath(p_tli->getWorkingDirectory(), path);
  const bool_t saved = zor_saveToFile(p_object, full, String(), TRUE, full.getDirectoryPath());
  p_object->setDeferredFile(path);
  return saved;
}

// A compressed object holding a nested document of p_object in the serializer's own format,
// written without its compression settings; null when saving or compressing fails. The settings
// are back on the object on every path; p_settings is the caller's reference, which it keeps.
ICompressedObject* makeCompressedPlaceholder(ISerializer* p_tli, IObject* p_object, ICompressionInfo* p_settings,
                                             const ObjectEntryContext& p_context) {
  ICompressedObject* compressedObject = createCompressedObject(p_context);
  p_object->setCompressionInfo(nullptr);
  const String& format = zor_getObjectFormatName(p_tli->getClassName());
  zor::Array<unsigned char> plain;
  const bool_t compressed =
      zor_saveToData(p_object, plain, format, p_tli->getSaveDeferredFiles(), p_tli->getWorkingDirectory()) &&
      zor_compressData(p_settings->getFormatName(), plain.getData(), plain.getSize(),
                       compressedObject->getMutableCompressedData(), TRUE) != 0;
  if (compressed) {
    p_settings->setDecompressSize(plain.getSize());
    compressedObject->setCompressionInfo(p_settings);
  }
  p_object->setCompressionInfo(p_settings);
  if (!compressed) {
    compressedObject->release();
    return nullptr;
  }
  return compressedObject;
}

// Whether one more object fits inside the objects being written; the refusal is logged. A
// serializer without a companion is not counted.
bool_t canNestWrittenObject(ISerializer* p_serializer, const IObject* p_object, const ObjectEntryContext& p_context) {
  const zor::SerializerReserved* reserved = p_serializer->getSerializerReserved();
  if (reserved != nullptr && reserved->getObjectDepth() >= zor::ZOR_MAX_OBJECT_NESTING_DEPTH) {
    logWarn(p_context, "Objects are nested deeper than %u levels. Unable to serialize object %s",
            zor::ZOR_MAX_OBJECT_NESTING_DEPTH, p_object->getClassName().getData());
    return FALSE;
  }
  return TRUE;
}

// p_step runs one level deeper in the objects of p_serializer.
template <typename S>
bool_t runOneObjectDeeper(ISerializer* p_serializer, S p_step) {
  zor::SerializerReserved* reserved = p_serializer->getSerializerReserved();
  if (reserved == nullptr) {
    return p_step();
  }
  const uint32_t depth = reserved->getObjectDepth();
  reserved->setObjectDepth(depth + 1);
  const bool_t result = p_step();
  reserved->setObjectDepth(depth);
  return result;
}

bool_t writeObjectBody(ISerializer* p_serializer, IObject* p_object) {
  return runOneObjectDeeper(p_serializer, [&]() {
    bool_t flag = FALSE;
    return p_object->writeSerialized(p_serializer, FALSE, flag);
  });
}

// Reads p_object's fields one level deeper in the objects of p_deserializer, or refuses, logged,
// when that level is beyond the bound. A deserializer without a companion is not counted.
bool_t readObjectBody(IDeserializer* p_deserializer, IObject* p_object, const ObjectEntryContext& p_context) {
  zor::DeserializerReserved* reserved = p_deserializer->getDeserializerReserved();
  if (reserved == nullptr) {
    return p_object->readSerialized(p_deserializer);
  }
  const uint32_t depth = reserved->getObjectDepth();
  if (depth >= zor::ZOR_MAX_OBJECT_NESTING_DEPTH) {
    logWarn(p_context, "Objects are nested deeper than %u levels. Unable to deserialize object %s",
            zor::ZOR_MAX_OBJECT_NESTING_DEPTH, p_object->getClassName().getData());
    return FALSE;
  }
  // What the object's reader names for the objects it holds ends with its read, so the objects
  // beside it are held to the set they were read under.
  const zor::AllowedClasses* allowed = reserved->getAllowedClassesRaw();
  const uint32_t allowedDepth = reserved->getAllowedClassesDepth();
  reserved->setObjectDepth(depth + 1);
  const bool_t read = p_object->readSerialized(p_deserializer);
  reserved->setObjectDepth(depth);
  if (reserved->isClassRestricted()) {
    reserved->setAllowedClasses(allowed, allowedDepth);
  }
  return read;
}

bool_t writePlainEntry(ISerializer* p_serializer, ISerializer* p_tli, const String& p_name, IObject* p_object,
                       const ObjectEntryContext& p_context) {
  if (!canNestWrittenObject(p_serializer, p_object, p_context) ||
      !p_tli->beginWriteSingleObject(p_name, p_object->getClassName(), String::newFromGUID(p_object->getClassGUID()))) {
    return FALSE;
  }
  const bool_t written = writeObjectBody(p_serializer, p_object);
  p_tli->endWriteSingleObject();
  return written;
}

bool_t writePlainItem(ISerializer* p_serializer, ISerializer* p_tli, uint32_t p_index, IObject* p_object,
                      const ObjectEntryContext& p_context) {
  if (!canNestWrittenObject(p_serializer, p_object, p_context) ||
      !p_tli->beginWriteSingleObjectItem(p_index, p_object->getClassName(),
                                         String::newFromGUID(p_object->getClassGUID()))) {
    return FALSE;
  }
  const bool_t written = writeObjectBody(p_serializer, p_object);
  p_tli->endWriteSingleObjectItem();
  return written;
}

// What stands for an object in a document: the object itself, or the placeholder written in its
// place, which the holder releases.
struct WrittenForm {
  IObject* m_object = nullptr;
  IObject* m_placeholder = nullptr;
  // The deferred-file path to save the object to once the placeholder is written.
  const String* m_deferredFile = nullptr;
  bool_t m_failed = FALSE;
};

WrittenForm chooseWrittenForm(ISerializer* p_tli, IObject* p_object, const ObjectEntryContext& p_context) {
  WrittenForm form;
  form.m_object = p_object;
  const String* path = p_object->getDeferredFile();
  if (path != nullptr && !isDeferredFileObject(p_object)) {
    form.m_placeholder = makeDeferredFilePlaceholder(p_object, *path, p_context);
    form.m_object = form.m_placeholder;
    form.m_deferredFile = path;
    return form;
  }
  ICompressionInfo* settings = p_object->getCompressionInfo(TRUE);
  if (settings == nullptr) {
    return form;
  }
  if (!isCompressedObject(p_object)) {
    form.m_placeholder = makeCompressedPlaceholder(p_tli, p_object, settings, p_context);
    form.m_object = form.m_placeholder;
    form.m_failed = form.m_placeholder == nullptr;
  }
  settings->release();
  return form;
}

// ---- Reading ----

// An object that may stand in a field of T: a placeholder, or an object that is a T. Anything
// else is released.
IObject* acceptCreated(IObject* p_object, const ObjectEntryContext& p_context) {
  if (p_object == nullptr || isDeferredFileObject(p_object) || isCompressedObject(p_object) ||
      p_object->findClassGUID(*p_context.m_interfaceGUID)) {
    return p_object;
  }
  p_object->release();
  return nullptr;
}

// Whether this deserializer may follow another placeholder.
bool_t mayFollowPlaceholder(IDeserializer* p_deserializer, const char* p_placeholderClassName,
                            const ObjectEntryContext& p_context) {
  if (!zor_isDeserializerTrusted(p_deserializer)) {
    logWarn(p_context, "The object cannot be deserialized: %s is only accepted from trusted data",
            p_placeholderClassName);
    return FALSE;
  }
  const zor::DeserializerReserved* reserved = p_deserializer->getDeserializerReserved();
  if (reserved != nullptr && reserved->isClassRestricted()) {
    logWarn(p_context, "The object cannot be deserialized: %s is not followed by a reader restricted to some classes",
            p_placeholderClassName);
    return FALSE;
  }
  if (zor_getDeserializerPlaceholderDepth(p_deserializer) >= zor::ZOR_MAX_PLACEHOLDER_DEPTH) {
    logWarn(p_context, "The object cannot be deserialized: %s nested deeper than %u placeholders",
            p_placeholderClassName, zor::ZOR_MAX_PLACEHOLDER_DEPTH);
    return FALSE;
  }
  return TRUE;
}

bool_t isPlaceholderClass(const GUID_t& p_classGUID) {
  return p_classGUID == ZOR_DEFERRED_FILE_OBJECT_CLASS_GUID || p_classGUID == ZOR_COMPRESSED_OBJECT_CLASS_GUID;
}

// The class a placeholder GUID names, for the line that refuses one before it is made.
const char* getPlaceholderClassName(const GUID_t& p_classGUID) {
  return p_classGUID == ZOR_DEFERRED_FILE_OBJECT_CLASS_GUID ? "DeferredFileObject" : "CompressedObject";
}

// Under a restriction the document's class GUID decides: a class outside the set named for this
// level is refused before anything is made, and a level named no set makes nothing. The
// placeholders are held to the same sets. Where a level allows some classes, though, a placeholder
// is what a sender writes in place of such an object (compressed, or kept in a file of its own),
// and a restricted reader follows none: it fails the read with p_placeholderRefused, as one that
// was read and could not be followed does, without being made. The class name is tried only for a
// class registered under that GUID too (a template instance whose braces hold the key's form, not
// its label), since a name may stand for another class here than the GUID the set was checked
// against. A set that makes a refusal fail the read sets p_classRefused for any class it refuses;
// a null object (no class at all) is no refusal there.
IObject* createAllowedEntryObject(IDeserializer* p_deserializer, IDeserializer* p_tli,
                                  zor::DeserializerReserved* p_reserved, bool_t& p_placeholderRefused,
                                  bool_t& p_classRefused, const ObjectEntryContext& p_context) {
  const String& guidText = p_tli->getCurrentClassGUID();
  const String& className = p_tli->getCurrentClassName();
  GUID_t guid = GUID_t();
  if (guidText.getLength() != 0) {
    guid.fromString(guidText.getData());
  }
  const zor::AllowedClasses* allowed = p_reserved->getAllowedClasses(p_reserved->getObjectDepth());
  if (guidText.getLength() == 0 || allowed == nullptr || !allowed->contains(guid)) {
    if (allowed != nullptr && isPlaceholderClass(guid)) {
      // A restricted reader may follow none: this only logs why.
      static_cast<void>(mayFollowPlaceholder(p_deserializer, getPlaceholderClassName(guid), p_context));
      p_placeholderRefused = TRUE;
      return nullptr;
    }
    p_reserved->noteRefusedClass(guid);
    if (allowed != nullptr && allowed->m_refusalFails && (guidText.getLength() != 0 || className.getLength() != 0)) {
      logWarn(p_context,
              "The object cannot be deserialized: class GUID %s is not allowed here, refused before it is made",
              String::newFromGUID(guid).getData());
      p_classRefused = TRUE;
    }
    return nullptr;
  }
  const String typeName = className.parseBracketsString('{', '}', nullptr);
  IObject* object = acceptCreated(zor_createObjectFromGUIDAndTypeName(guid, typeName), p_context);
  if (object == nullptr && className.getLength() != 0) {
    object = acceptCreated(zor_createObjectFromNameOfGUID(className, guid), p_context);
  }
  return object;
}

// The object for the entry just entered, or null when there is none to create. By class GUID and
// the template type in braces (again with the default's type), then by class name, then by the
// default class name. p_placeholderRefused tells a placeholder refused before it was made,
// p_classRefused a class refused where its set makes that fail the read.
IObject* createEntryObject(IDeserializer* p_deserializer, IDeserializer* p_tli, const String& p_defaultClassName,
                           bool_t& p_placeholderRefused, bool_t& p_classRefused, const ObjectEntryContext& p_context) {
  p_placeholderRefused = FALSE;
  p_classRefused = FALSE;
  zor::DeserializerReserved* reserved = p_deserializer->getDeserializerReserved();
  if (reserved != nullptr && reserved->isClassRestricted()) {
    return createAllowedEntryObject(p_deserializer, p_tli, reserved, p_placeholderRefused, p_classRefused,
                                    p_context);
  }
  const String& className = p_tli->getCurrentClassName();
  const String& guidText = p_tli->getCurrentClassGUID();
  IObject* object = nullptr;
  if (guidText.getLength() != 0) {
    GUID_t guid = GUID_t();
    guid.fromString(guidText.getData());
    const String typeName = className.parseBracketsString('{', '}', nullptr);
    object = acceptCreated(zor_createObjectFromGUIDAndTypeName(guid, typeName), p_context);
    // An empty default has an empty type: a stored template instance that is no longer
    // registered is then tried as the plain class of the same GUID.
    if (object == nullptr) {
      const String defaultType = p_defaultClassName.parseBracketsString('{', '}', nullptr);
      if (!(defaultType == typeName)) {
        object = acceptCreated(zor_createObjectFromGUIDAndTypeName(guid, defaultType), p_context);
      }
    }
  }
  if (object == nullptr && className.getLength() != 0) {
    object = acceptCreated(zor_createObjectFromName(className), p_context);
  }
  if (object == nullptr && p_defaultClassName.getLength() != 0) {
    object = zor_createObjectFromName(p_defaultClassName);
    if (object == nullptr) {
      failAssertion(p_context, className.getLength() != 0 ? "object != NULL" : "*p_element != NULL");
    }
    object = acceptCreated(object, p_context);
  }
  return object;
}

// The object that a loaded nested document holds, when it is a T; else released.
IObject* acceptLoaded(IObject* p_object, const ObjectEntryContext& p_context) {
  if (p_object != nullptr && !p_object->findClassGUID(*p_context.m_interfaceGUID)) {
    p_object->release();
    return nullptr;
  }
  return p_object;
}

IObject* loadDeferredFile(IDeserializer* p_deserializer, IDeferredFileObject* p_placeholder,
                          const ObjectEntryContext& p_context) {
  if (!mayFollowPlaceholder(p_deserializer, p_placeholder->getClassName().getData(), p_context)) {
    return nullptr;
  }
  const String& path = p_placeholder->getFilePath();
  if (!isContainedRelativePath(path)) {
    logWarn(p_context,
            "The object cannot be deserialized from file %s: only relative paths below the document are accepted",
            zor_escapeLogText(path).getData());
    return nullptr;
  }
  const String full = joinPath(p_deserializer->getWorkingDirectory(), path);
  IObject* loaded =
      acceptLoaded(zor_loadFromFileAtDepth(full, String(), full.getDirectoryPath(),
                                           zor_getDeserializerPlaceholderDepth(p_deserializer) + 1),
                   p_context);
  if (loaded != nullptr) {
    loaded->setDeferredFile(path);
    loaded->setDeferredFileReadOnly(p_placeholder->isReadOnly());
  }
  return loaded;
}

IObject* loadCompressedObject(IDeserializer* p_deserializer, ICompressedObject* p_placeholder,
                              const ObjectEntryContext& p_context) {
  if (!mayFollowPlaceholder(p_deserializer, p_placeholder->getClassName().getData(), p_context)) {
    return nullptr;
  }
  ICompressionInfo* settings = p_placeholder->getCompressionInfo(FALSE);
  if (settings == nullptr) {
    return nullptr;
  }
  const String& compressor = settings->getFormatName();
  const zor::Array<unsigned char>& compressed = p_placeholder->getCompressedData();
  const uint64_t size = settings->getDecompressSize();
  if (size > getDecompressBound(compressor, compressed.getSize())) {
    logWarn(p_context, "The object cannot be deserialized from data in %s: decompress size %llu is out of bounds",
            zor_escapeLogText(compressor).getData(), static_cast<unsigned long long>(size));
    return nullptr;
  }
  zor::Array<unsigned char> plain;
  if (!plain.resize(static_cast<size_t>(size)) ||
      zor_decompressData(compressor, compressed.getData(), compressed.getSize(), plain.getData(), plain.getSize()) !=
          plain.getSize()) {
    logWarn(p_context, "The object cannot be deserialized from data in %s: unable to decompress data",
            zor_escapeLogText(compressor).getData());
    return nullptr;
  }
  const String& format = zor_getObjectFormatName(p_deserializer->getClassName());
  IObject* loaded = acceptLoaded(zor_loadFromDataAtDepth(plain, format, p_deserializer->getWorkingDirectory(),
                                                         zor_getDeserializerPlaceholderDepth(p_deserializer) + 1),
                                 p_context);
  if (loaded == nullptr) {
    logWarn(p_context, "The object cannot be deserialized from data in %s: file object is null",
            zor_escapeLogText(compressor).getData());
    return nullptr;
  }
  loaded->setCompressionInfo(settings);
  p_placeholder->setCompressionInfo(nullptr);
  return loaded;
}

// Replaces a placeholder that was read by the object it stands for; p_object itself when it is
// none. A placeholder that cannot be followed is released and gives null with p_followed FALSE.
IObject* resolvePlaceholder(IDeserializer* p_deserializer, IObject* p_object, bool_t& p_followed,
                            const ObjectEntryContext& p_context) {
  p_followed = TRUE;
  IObject* loaded = nullptr;
  if (isDeferredFileObject(p_object)) {
    loaded = loadDeferredFile(p_deserializer, static_cast<IDeferredFileObject*>(p_object), p_context);
  } else if (isCompressedObject(p_object)) {
    loaded = loadCompressedObject(p_deserializer, static_cast<ICompressedObject*>(p_object), p_context);
  } else {
    return p_object;
  }
  p_object->release();
  p_followed = loaded != nullptr;
  return loaded;
}

// Whether the read may go on past an object entered and not made: a format that keeps no
// object's size (raw) cannot find where its fields end, and reading on would take them for the
// fields after it, so there the read fails; the refusal is logged.
bool_t passesOverUnmadeObject(IDeserializer* p_deserializer, IDeserializer* p_tli, const ObjectEntryContext& p_context) {
  const zor::DeserializerReserved* reserved = p_deserializer->getDeserializerReserved();
  if (reserved == nullptr || reserved->passesOverUnmadeObjects()) {
    return TRUE;
  }
  logWarn(p_context,
          "The object of class %s is not made, and the format keeps no size to pass over its fields: read refused",
          zor_escapeLogText(p_tli->getCurrentClassName()).getData());
  return FALSE;
}

}  // namespace

void zor_describeObjectEntry(ISerializer* p_serializer, IObject* p_object, bool_t& p_flag,
                             const ObjectEntryContext& p_context) {
  if (p_object == nullptr) {
    return;
  }
  ISerializer* tli = getTLISerializer(p_serializer);
  IObject* described = p_object;
  IObject* placeholder = nullptr;
  ICompressionInfo* settings = nullptr;
  if (p_object->getDeferredFile() != nullptr) {
    if (isDeferredFileObject(p_object)) {
      return;
    }
    placeholder = makeDeferredFilePlaceholder(p_object, *p_object->getDeferredFile(), p_context);
    described = placeholder;
  } else {
    settings = p_object->getCompressionInfo(TRUE);
    if (settings != nullptr) {
      if (isCompressedObject(p_object)) {
        settings->release();
        return;
      }
      ICompressedObject* compressedObject = createCompressedObject(p_context);
      compressedObject->setCompressionInfo(settings);
      placeholder = compressedObject;
      described = placeholder;
    }
  }
  // Beyond the bound the value pass refuses the object, so describing it would only recurse.
  const zor::SerializerReserved* reserved = p_serializer->getSerializerReserved();
  const bool_t nests = reserved == nullptr || reserved->getObjectDepth() < zor::ZOR_MAX_OBJECT_NESTING_DEPTH;
  if (nests && tli->beginWriteHeaderStructure(described->getClassName())) {
    runOneObjectDeeper(p_serializer, [&]() { return described->writeSerialized(p_serializer, TRUE, p_flag); });
    tli->endWriteHeaderStructure();
  }
  if (placeholder != nullptr) {
    placeholder->setCompressionInfo(nullptr);
    placeholder->release();
  }
  if (settings != nullptr) {
    settings->release();
  }
}

bool_t zor_writeObjectEntry(ISerializer* p_serializer, const String& p_name, IObject* p_object,
                            const ObjectEntryContext& p_context) {
  ISerializer* tli = getTLISerializer(p_serializer);
  if (p_object == nullptr) {
    return tli->writeNullObject();
  }
  const WrittenForm form = chooseWrittenForm(tli, p_object, p_context);
  if (form.m_failed) {
    return FALSE;
  }
  bool_t written = writePlainEntry(p_serializer, tli, p_name, form.m_object, p_context);
  if (form.m_placeholder != nullptr) {
    form.m_placeholder->release();
  }
  if (written && form.m_deferredFile != nullptr) {
    written = saveDeferredFile(tli, p_object, *form.m_deferredFile);
  }
  return written;
}

bool_t zor_writeObjectItem(ISerializer* p_serializer, uint32_t p_index, IObject* p_object,
                           const ObjectEntryContext& p_context) {
  ISerializer* tli = getTLISerializer(p_serializer);
  if (p_object == nullptr) {
    const bool_t text = !tli->isBinary();
    if (text && !tli->beginWriteSingleObjectItem(p_index, String(), String())) {
      return FALSE;
    }
    const bool_t written = tli->writeNullObject();
    if (text) {
      tli->endWriteSingleObjectItem();
    }
    return written;
  }
  const WrittenForm form = chooseWrittenForm(tli, p_object, p_context);
  if (form.m_failed) {
    return FALSE;
  }
  bool_t written = writePlainItem(p_serializer, tli, p_index, form.m_object, p_context);
  if (form.m_placeholder != nullptr) {
    form.m_placeholder->release();
  }
  if (written && form.m_deferredFile != nullptr) {
    written = saveDeferredFile(tli, p_object, *form.m_deferredFile);
  }
  return written;
}

bool_t zor_readObjectEntry(IDeserializer* p_deserializer, const String& p_name, bool_t& p_present, bool_t& p_found,
                           IObject** p_object, const String& p_defaultClassName, const ObjectEntryContext& p_context) {
  IDeserializer* tli = getTLIDeserializer(p_deserializer);
  bool_t present = FALSE;
  p_present = FALSE;
  if (!tli->beginReadSingleObject(p_name, present)) {
    return FALSE;
  }
  p_present = present;
  if (!present) {
    p_found = FALSE;
    return TRUE;
  }
  *p_object = nullptr;
  bool_t placeholderRefused = FALSE;
  bool_t classRefused = FALSE;
  IObject* object =
      createEntryObject(p_deserializer, tli, p_defaultClassName, placeholderRefused, classRefused, p_context);
  if (object == nullptr) {
    tli->endReadSingleObject();
    p_found = FALSE;
    return !placeholderRefused && !classRefused && passesOverUnmadeObject(p_deserializer, tli, p_context);
  }
  *p_object = object;
  if (!readObjectBody(p_deserializer, object, p_context)) {
    tli->endReadSingleObject();
    return FALSE;
  }
  tli->endReadSingleObject();
  bool_t followed = TRUE;
  *p_object = resolvePlaceholder(p_deserializer, object, followed, p_context);
  p_found = followed;
  return followed;
}

bool_t zor_readObjectItem(IDeserializer* p_deserializer, uint32_t p_index, IObject** p_object,
                          const String& p_defaultClassName, const ObjectEntryContext& p_context) {
  IDeserializer* tli = getTLIDeserializer(p_deserializer);
  *p_object = nullptr;
  bool_t present = FALSE;
  if (!tli->beginReadSingleObjectItem(p_index, present)) {
    return FALSE;
  }
  if (!present) {
    return TRUE;
  }
  // A placeholder refused before it was made is a null entry, as one that cannot be followed is;
  // a class refused where its set says so fails the read, as any object not made does in a
  // format that cannot pass over it.
  bool_t placeholderRefused = FALSE;
  bool_t classRefused = FALSE;
  IObject* object = tli->getCurrentClassName().getLength() != 0
                        ? createEntryObject(p_deserializer, tli, p_defaultClassName, placeholderRefused,
                                            classRefused, p_context)
                        : nullptr;
  if (object == nullptr) {
    tli->endReadSingleObjectItem();
    return !classRefused && passesOverUnmadeObject(p_deserializer, tli, p_context);
  }
  if (!readObjectBody(p_deserializer, object, p_context)) {
    tli->endReadSingleObjectItem();
    object->release();
    return FALSE;
  }
  tli->endReadSingleObjectItem();
  bool_t followed = TRUE;
  *p_object = resolvePlaceholder(p_deserializer, object, followed, p_context);
  return TRUE;
}

const GUID_t& zor_getObjectInterfaceClassGUID() { return ZOR_OBJECT_CLASS_GUID; }

ISerializer* zor_getEntrySerializer(ISerializer* p_serializer) { return getTLISerializer(p_serializer); }

IDeserializer* zor_getEntryDeserializer(IDeserializer* p_deserializer) { return getTLIDeserializer(p_deserializer); }

const String& zor_getObjectFormatName(const String& p_className) {
  static const char* s_classNames[] = {"RawSerializer",   "ZbfSerializer",   "XmlSerializer",   "JsonSerializer",
                                       "RawDeserializer", "ZbfDeserializer", "XmlDeserializer", "JsonDeserializer"};
  static const String s_formatNames[] = {String("raw"), String("zbf"), String("xml"), String("json")};
  static const String s_none;
  static const zor::HashMap<String, unsigned int>* s_cases = String::createMapOfStringCases(8, s_classNames);
  String root;
  String rest;
  String::getStringPathRoot(p_className, root, rest);
  unsigned int index = 0;
  const unsigned int found = String::getCaseFromString(root, index, *s_cases);
  return found < 8 ? s_formatNames[found % 4] : s_none;
}
