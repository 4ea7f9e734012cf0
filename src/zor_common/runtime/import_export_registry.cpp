#include "zor_common/runtime/import_export_registry.h"

#include "zor_common/base/log.h"
#include "zor_common/base/pair.h"
#include "zor_common/runtime/callback_lists.h"
#include "zor_common/runtime/data_path.h"
#include "zor_common/text/text_escaping.h"

namespace {

using zor::ApplicationData;
using zor::bool_t;
using zor::GUID_t;
using zor::HashMap;
using zor::List;
using zor::Pair;
using zor::String;

typedef Pair<GUID_t, String> CallbackKey;

template <typename F>
using CallbackMap = HashMap<CallbackKey, List<F>*> ApplicationData::*;

// The key maker of one registration: the class GUID with each name in turn.
struct KeyForClass {
  const GUID_t& m_classGUID;
  CallbackKey operator()(const String& p_name) const { return CallbackKey(m_classGUID, p_name); }
};

// A file dispatcher's arguments: the resolved path, and the format argument or else the path's
// extension.
struct FileTarget {
  FileTarget(const String& p_path, const String& p_format)
      : m_path(zor_resolveDataPath(p_path, String())),
        m_format(p_format.getLength() != 0 ? p_format : zor_getPathExtension(m_path)) {}
  String m_path;
  String m_format;
};

// What a dispatcher says in the name of p_function: "cannot <verb> file format <format> <place>",
// the path after the place for the file forms, and the assertion text of a null callback.
struct DispatchText {
  const char* m_function;
  const char* m_verb;
  const char* m_place;
  const char* m_path;
  const char* m_nullCallback;
};

// Every registration goes through here; p_kind names the callback in the line logged without
// application data.
template <typename F>
void addCallback(const char* p_function, const char* p_kind, CallbackMap<F> p_map, const GUID_t& p_classGUID,
                 const String& p_names, F p_callback) {
  ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, zor::LogLevelEnum::WARN, p_function,
                 "Application data is NULL, cannot add %s callback for formats: %s", p_kind, p_names.getData());
    return;
  }
  zor::addCallbackUnderNames(appData, appData->*p_map, p_names, p_callback, KeyForClass{p_classGUID});
}

// The newest callback of (p_classGUID, p_format), or null (found FALSE) when there is none or no
// application data. p_format is what the caller was given, for the line logged without one.
template <typename F>
F findCallback(const DispatchText& p_text, CallbackMap<F> p_map, const GUID_t& p_classGUID, const String& p_key,
               const String& p_format) {
  ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, zor::LogLevelEnum::WARN, p_text.m_function,
                 "Application data is NULL, cannot %s file format %s %s%s%s", p_text.m_verb,
                 zor_escapeLogText(p_format).getData(), p_text.m_place, p_text.m_path != nullptr ? " " : "",
                 zor_escapeLogText(p_text.m_path != nullptr ? p_text.m_path : "").getData());
    return nullptr;
  }
  bool_t found = FALSE;
  F callback = zor::findNewestCallback(appData, appData->*p_map, CallbackKey(p_classGUID, p_key), found);
  if (found && callback == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, p_text.m_function, p_text.m_nullCallback);
  }
  return callback;
}

}  // namespace

void zor_addImportFromDataCallback(const GUID_t& p_classGUID, const String& p_names,
                                   zor::importFromData_FUNC p_callback) {
  addCallback(ZOR_FUNCTION, "loadFromData", &ApplicationData::m_importFromDataCallbacks, p_classGUID, p_names,
              p_callback);
}

void zor_addExportToDataCallback(const GUID_t& p_classGUID, const String& p_names, zor::exportToData_FUNC p_callback) {
  addCallback(ZOR_FUNCTION, "saveToData", &ApplicationData::m_exportToDataCallbacks, p_classGUID, p_names,
              p_callback);
}

void zor_addImportFromFileCallback(const GUID_t& p_classGUID, const String& p_names,
                                   zor::importFromFile_FUNC p_callback) {
  addCallback(ZOR_FUNCTION, "loadFromFile", &ApplicationData::m_importFromFileCallbacks, p_classGUID, p_names,
              p_callback);
}

void zor_addExportToFileCallback(const GUID_t& p_classGUID, const String& p_names, zor::exportToFile_FUNC p_callback) {
  addCallback(ZOR_FUNCTION, "SaveToFile", &ApplicationData::m_exportToFileCallbacks, p_classGUID, p_names,
              p_callback);
}

zor::IObject* zor_importFromData(const GUID_t& p_classGUID, zor::VariableTypeEnum p_type,
                                 const zor::Array<unsigned char>& p_data, const String& p_format,
                                 zor::IDataFormatInfo* p_info) {
  const DispatchText text = {ZOR_FUNCTION, "import", "from data", nullptr, "importFromDataCallback != NULL"};
  zor::importFromData_FUNC callback =
      findCallback(text, &ApplicationData::m_importFromDataCallbacks, p_classGUID, p_format, p_format);
  return callback != nullptr ? callback(p_type, p_data, p_format, p_info) : nullptr;
}

bool_t zor_exportToData(const GUID_t& p_classGUID, zor::IObject* p_object, zor::Array<unsigned char>& p_output,
                        const String& p_format, const zor::IDataFormatInfo* p_info) {
  const DispatchText text = {ZOR_FUNCTION, "export", "to data", nullptr, "exportToDataCallback != NULL"};
  zor::exportToData_FUNC callback =
      findCallback(text, &ApplicationData::m_exportToDataCallbacks, p_classGUID, p_format, p_format);
  return callback != nullptr ? callback(p_object, p_output, p_format, p_info) : FALSE;
}

zor::exportToData_FUNC zor_findExportToDataCallback(const GUID_t& p_classGUID, const String& p_format) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot export file format %s to data",
                 zor_escapeLogText(p_format).getData());
    return nullptr;
  }
  bool_t found = FALSE;
  zor::exportToData_FUNC exportToDataCallback =
      zor::findNewestCallback(appData, appData->m_exportToDataCallbacks, CallbackKey(p_classGUID, p_format), found);
  return found ? exportToDataCallback : nullptr;
}

zor::IObject* zor_importFromFile(const GUID_t& p_classGUID, zor::VariableTypeEnum p_type, const String& p_path,
                                 const String& p_format, zor::IDataFormatInfo* p_info) {
  const FileTarget target(p_path, p_format);
  const DispatchText text = {ZOR_FUNCTION, "import", "from file", target.m_path.getData(),
                             "importFromFileCallback != NULL"};
  zor::importFromFile_FUNC callback =
      findCallback(text, &ApplicationData::m_importFromFileCallbacks, p_classGUID, target.m_format, p_format);
  return callback != nullptr ? callback(p_type, target.m_path, target.m_format, p_info) : nullptr;
}

bool_t zor_exportToFile(const GUID_t& p_classGUID, zor::IObject* p_object, const String& p_path,
                        const String& p_format, const zor::IDataFormatInfo* p_info) {
  const FileTarget target(p_path, p_format);
  const DispatchText text = {ZOR_FUNCTION, "export", "to file", target.m_path.getData(),
                             "exportToFileCallback != NULL"};
  zor::exportToFile_FUNC callback =
      findCallback(text, &ApplicationData::m_exportToFileCallbacks, p_classGUID, target.m_format, p_format);
  return callback != nullptr ? callback(p_object, target.m_path, target.m_format, p_info) : FALSE;
}
