// The import and export registries: modules plug loaders and savers of outside formats (images,
// sounds, ...) into the application data under a class GUID (the kind of object produced or
// taken) and a format name ("bmp", "png", ...), and callers anywhere import and export by name
// without knowing which module does the work.
//
// As with the compression registry, each key keeps every callback registered for it, the newest
// first, and dispatch calls the newest one after the callbacks lock is released.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/application/application_data.h"
#include "zor_common/text/string.h"

namespace zor {

class IDataFormatInfo;
class IObject;

}  // namespace zor

// Register p_callback for p_classGUID under every name of the comma-separated list p_names
// (empty pieces skipped, one blank after a comma dropped). A callback registered twice is kept
// twice; nothing is ever removed. Without application data they log a WARN line and register
// nothing.
void zor_addImportFromDataCallback(const zor::GUID_t& p_classGUID, const zor::String& p_names,
                                   zor::importFromData_FUNC p_callback);
void zor_addExportToDataCallback(const zor::GUID_t& p_classGUID, const zor::String& p_names,
                                 zor::exportToData_FUNC p_callback);
void zor_addImportFromFileCallback(const zor::GUID_t& p_classGUID, const zor::String& p_names,
                                   zor::importFromFile_FUNC p_callback);
void zor_addExportToFileCallback(const zor::GUID_t& p_classGUID, const zor::String& p_names,
                                 zor::exportToFile_FUNC p_callback);

// Call the newest callback of (p_classGUID, p_format) with the remaining arguments and return its
// result. An unknown key gives null or false without a log line (the caller reports it); without
// application data they log a WARN line. The file forms first resolve a relative p_path against
// the current working directory and, with an empty p_format, take the format from the path's
// extension; the callback receives the resolved path and that format.
zor::IObject* zor_importFromData(const zor::GUID_t& p_classGUID, zor::VariableTypeEnum p_type,
                                 const zor::Array<unsigned char>& p_data, const zor::String& p_format,
                                 zor::IDataFormatInfo* p_info);
zor::bool_t zor_exportToData(const zor::GUID_t& p_classGUID, zor::IObject* p_object,
                             zor::Array<unsigned char>& p_output, const zor::String& p_format,
                             const zor::IDataFormatInfo* p_info);
// The callback zor_exportToData would call now, for a caller that exports object after object the
// same way and looks it up once; null for an unknown key, with a WARN line without application data.
zor::exportToData_FUNC zor_findExportToDataCallback(const zor::GUID_t& p_classGUID, const zor::String& p_format);
zor::IObject* zor_importFromFile(const zor::GUID_t& p_classGUID, zor::VariableTypeEnum p_type,
                                 const zor::String& p_path, const zor::String& p_format, zor::IDataFormatInfo* p_info);
zor::bool_t zor_exportToFile(const zor::GUID_t& p_classGUID, zor::IObject* p_object, const zor::String& p_path,
                             const zor::String& p_format, const zor::IDataFormatInfo* p_info);
