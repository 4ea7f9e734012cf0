/*
 * Turns a file-format key into a new serializer or deserializer in two steps: the key leads to a
 * format name in the application data's map, and the format name leads to a class name in a fixed
 * table, from which the object factory creates the object. Registration fills the map and both
 * getters read it through one shared look-up, differing only in the class table they pass and the
 * interface they ask for. The map lives in the application data, so that must exist before a key
 * is registered or looked up. The callbacks lock covers the map access but not the creation of the
 * object.
 */
#include "zor_common/runtime/serializer_format_registry.h"

#include "zor_common/base/log.h"
#include "zor_common/object/i_object.h"
#include "zor_common/application/application_data.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace {

using zor::String;

// The position in this array is the link to the two class arrays below: "xml" is at index 2, and
// so are XmlSerializer and XmlDeserializer. A new format needs an entry at the same index in all
// three arrays and a higher loop bound in findClassName.
const char* const FORMAT_NAMES[] = {"raw", "zbf", "xml", "json"};
// These names are handed to the object factory as text, so a class has to be registered under
// exactly this spelling to be created.
const char* const SERIALIZER_CLASSES[] = {"RawSerializer", "ZbfSerializer", "XmlSerializer", "JsonSerializer"};
const char* const DESERIALIZER_CLASSES[] = {"RawDeserializer", "ZbfDeserializer", "XmlDeserializer",
                                            "JsonDeserializer"};

// The class of p_format's serializer or deserializer, or null when it names no serializer
// format. The comparison is exact: "ZBF" is no format.
const char* findClassName(const String& p_format, const char* const* p_classes) {
  // The bound is a literal that has to equal the length of the three arrays: a larger one would
  // read past their ends, a smaller one would hide the last formats.
  for (int i = 0; i < 4; ++i) {
    if (p_format == FORMAT_NAMES[i]) {
      return p_classes[i];
    }
  }
  return nullptr;
}

// Keeps the two ways to fail apart, so that the getters can log whether the key is unmapped or is
// mapped to a name outside FORMAT_NAMES.
enum class LookUpEnum { FOUND, NO_KEY, NO_FORMAT };

// The class that the serializer format mapped to p_fileFormat names in p_classes; p_format
// receives the format name. Only the look-up holds the lock: the key's mapping never changes once
// made, so the object is created after it is released.
LookUpEnum lookUpClassName(zor::ApplicationData* p_appData, const String& p_fileFormat, const char* const* p_classes,
                           String& p_format, const char*& p_className) {
  // Shared mode is enough because the look-up only reads the map. The guard lasts until the
  // function returns, so the iterator is used only while the lock is held.
  zor::LockGuard<zor::RWLock> guard(p_appData->m_callbacksLock, zor::SHARED_LOCK);
  auto found = p_appData->m_serializerFileFormats.findConst(p_fileFormat);
  if (found == p_appData->m_serializerFileFormats.endConst()) {
    // Both output parameters are left untouched here, so a caller has no format name to log in
    // this case.
    return LookUpEnum::NO_KEY;
  }
  // Stored before the class is searched, so that the caller can name the unknown format in its
  // warning when the result is NO_FORMAT.
  p_format = found->m_second;
  // The result points to a string literal in one of the class arrays, not into the map, so it
  // stays valid after the lock is released.
  p_className = findClassName(p_format, p_classes);
  return p_className != nullptr ? LookUpEnum::FOUND : LookUpEnum::NO_FORMAT;
}

}  // namespace

// The format name is stored without being compared with FORMAT_NAMES. A key registered with "ZBF"
// is accepted here and fails only when a getter looks it up, and a second call with "zbf" does not
// replace it.
void zor_addSerializerFileFormat(const String& p_fileFormat, const String& p_format) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot add serializer %s for file format: %s", p_format.getData(),
                 p_fileFormat.getData());
    // The registration is dropped, not kept for later, so a module has to call again once the
    // application data exists.
    return;
  }
  // Taken without SHARED_LOCK because this path may insert. One guard spans the search and the
  // insertion; with a gap between them, two threads could both find the key absent and both add
  // it.
  zor::LockGuard<zor::RWLock> guard(appData->m_callbacksLock);
  if (appData->m_serializerFileFormats.findConst(p_fileFormat) == appData->m_serializerFileFormats.endConst()) {
    appData->m_serializerFileFormats.pushBack(p_fileFormat, p_format, nullptr);
  }
}

// Runs the look-up with the serializer class table and creates the object from the class name
// found. With "zgp" mapped to "zbf", the look-up gives index 1 and the factory is asked for
// "ZbfSerializer".
zor::ISerializer* zor_getSerializerFromFileFormat(const String& p_fileFormat) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot get serializer from file format: %s",
                 zor_escapeLogText(p_fileFormat).getData());
    return nullptr;
  }
  String format;
  const char* className = nullptr;
  // Both failing cases return from inside the switch, so the code after it runs only for FOUND,
  // where className is not null.
  switch (lookUpClassName(appData, p_fileFormat, SERIALIZER_CLASSES, format, className)) {
    case LookUpEnum::NO_KEY:
      ZOR_LOG_WARN("Serializer not found for file format: %s", zor_escapeLogText(p_fileFormat).getData());
      return nullptr;
    case LookUpEnum::NO_FORMAT:
      ZOR_LOG_WARN("Unable to find serializer (%s) for format: %s", format.getData(),
                   zor_escapeLogText(p_fileFormat).getData());
      return nullptr;
    case LookUpEnum::FOUND:
      break;
  }
  // The callbacks lock is already released here, so creating the object does not hold up threads
  // that register or look up formats.
  return zor_createObjectAs<zor::ISerializer>(String(className));
}

// Follows the same path as the serializer getter, but with the deserializer class table: a key
// mapped to "json" asks the factory for "JsonDeserializer". The two getters share the mapping, so
// one registration serves both reading and writing; a change to the handling of failures in one
// belongs in the other too.
zor::IDeserializer* zor_getDeserializerFromFileFormat(const String& p_fileFormat) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot get deserializer from file format: %s",
                 zor_escapeLogText(p_fileFormat).getData());
    return nullptr;
  }
  String format;
  const char* className = nullptr;
  switch (lookUpClassName(appData, p_fileFormat, DESERIALIZER_CLASSES, format, className)) {
    case LookUpEnum::NO_KEY:
      ZOR_LOG_WARN("Deserializer not found for file format: %s", zor_escapeLogText(p_fileFormat).getData());
      return nullptr;
    // The key is known but its format name matched none of the four, so the line shows the stored
    // name first and then the key that led to it.
    case LookUpEnum::NO_FORMAT:
      ZOR_LOG_WARN("Unable to find deserializer (%s) for format: %s", format.getData(),
                   zor_escapeLogText(p_fileFormat).getData());
      return nullptr;
    case LookUpEnum::FOUND:
      break;
  }
  // A class name from the table does not guarantee an object: the result is also null when no
  // class is registered under that name, and no warning is logged here for that case.
  return zor_createObjectAs<zor::IDeserializer>(String(className));
}
