#include "zor_common/runtime/import_export_registry.h"

#include "zor_common/base/log.h"
#include "zor_common/base/pair.h"
#include "zor_common/runtime/callback_lists.h"
#include "zor_common/runtime/data_path.h"

namespace {

using zor::bool_t;
using zor::GUID_t;
using zor::Pair;
using zor::String;

typedef Pair<GUID_t, String> CallbackKey;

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

}  // namespace

void zor_addImportFromDataCallback(const GUID_t& p_classGUID, const String& p_names,
                                   zor::importFromData_FUNC p_callback) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot add loadFromData callback for formats: %s", p_names.getData());
    return;
  }
  zor::addCallbackUnderNames(appData, appData->m_importFromDataCallbacks, p_names, p_callback,
                             KeyForClass{p_classGUID});
}

void zor_addExportToDataCallback(const GUID_t& p_classGUID, const String& p_names, zor::exportToData_FUNC p_callback) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot add saveToData callback for formats: %s", p_names.getData());
    return;
  }
  zor::addCallbackUnderNames(appData, appData->m_exportToDataCallbacks, p_names, p_callback,
                             KeyForClass{p_classGUID});
}

void zor_addImportFromFileCallback(const GUID_t& p_classGUID, const String& p_names,
                                   zor::importFromFile_FUNC p_callback) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot add loadFromFile callback for formats: %s", p_names.getData());
    return;
  }
  zor::addCallbackUnderNames(appData, appData->m_importFromFileCallbacks, p_names, p_callback,
                             KeyForClass{p_classGUID});
}

void zor_addExportToFileCallback(const GUID_t& p_classGUID, const String& p_names, zor::exportToFile_FUNC p_callback) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot add SaveToFile callback for formats: %s", p_names.getData());
    return;
  }
  zor::addCallbackUnderNames(appData, appData->m_exportToFileCallbacks, p_names, p_callback,
                             KeyForClass{p_classGUID});
}

zor::IObject* zor_importFromData(const GUID_t& p_classGUID, zor::VariableTypeEnum p_type,
                                 const zor::Array<unsigned char>& p_data, const String& p_format,
                                 zor::IDataFormatInfo* p_info) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot import file format %s from data", p_format.getData());
    return nullptr;
  }
  bool_t found = FALSE;
  zor::importFromData_FUNC importFromDataCallback =
      zor::findNewestCallback(appData, appData->m_importFromDataCallbacks, CallbackKey(p_classGUID, p_format), found);
  if (!found) {
    return nullptr;
  }
  ZOR_ASSERT(importFromDataCallback != NULL);
  return importFromDataCallback(p_type, p_data, p_format, p_info);
}

bool_t zor_exportToData(const GUID_t& p_classGUID, zor::IObject* p_object, zor::Array<unsigned char>& p_output,
                        const String& p_format, const zor::IDataFormatInfo* p_info) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot export file format %s to data", p_format.getData());
    return FALSE;
  }
  bool_t found = FALSE;
  zor::exportToData_FUNC exportToDataCallback =
      zor::findNewestCallback(appData, appData->m_exportToDataCallbacks, CallbackKey(p_classGUID, p_format), found);
  if (!found) {
    return FALSE;
  }
  ZOR_ASSERT(exportToDataCallback != NULL);
  return exportToDataCallback(p_object, p_output, p_format, p_info);
}

zor::exportToData_FUNC zor_findExportToDataCallback(const GUID_t& p_classGUID, const String& p_format) {
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot export file format %s to data", p_format.getData());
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
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot import file format %s from file %s", p_format.getData(),
                 target.m_path.getData());
    return nullptr;
  }
  bool_t found = FALSE;
  zor::importFromFile_FUNC importFromFileCallback = zor::findNewestCallback(
      appData, appData->m_importFromFileCallbacks, CallbackKey(p_classGUID, target.m_format), found);
  if (!found) {
    return nullptr;
  }
  ZOR_ASSERT(importFromFileCallback != NULL);
  return importFromFileCallback(p_type, target.m_path, target.m_format, p_info);
}

bool_t zor_exportToFile(const GUID_t& p_classGUID, zor::IObject* p_object, const String& p_path,
                        const String& p_format, const zor::IDataFormatInfo* p_info) {
  const FileTarget target(p_path, p_format);
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot export file format %s to file %s", p_format.getData(),
                 target.m_path.getData());
    return FALSE;
  }
  bool_t found = FALSE;
  zor::exportToFile_FUNC exportToFileCallback = zor::findNewestCallback(
      appData, appData->m_exportToFileCallbacks, CallbackKey(p_classGUID, target.m_format), found);
  if (!found) {
    return FALSE;
  }
  ZOR_ASSERT(exportToFileCallback != NULL);
  return exportToFileCallback(p_object, target.m_path, target.m_format, p_info);
}
