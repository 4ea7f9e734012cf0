#include "lib_modules/zor_lib_shaderc/shaderc_module.h"

#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/reflection/class_guids_lib_shaderc.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/module_registration.h"
#include "zor_core/runtime/core_module.h"
#include "zor_language/language_module.h"
// Every header of the module: the class rows name the classes registered here.
#include "zor_lib_shaderc_headers.h"

namespace zor {

bool_t libShadercInitialize(ApplicationData* p_appData) {
  if (!ZOR_START_COMPONENT_MODULE(p_appData, "libShaderc")) {
    return FALSE;
  }
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, core) || !ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, language)) {
    return FALSE;
  }
  ModuleClassRows rows;
  ZOR_REGISTER_MODULE_CLASSES(rows, ZOR_CLASS_GUID_ROWS_LIB_SHADERC);
  p_appData->m_deinitializeFunctions.pushFront(&shadercDeinitialize);
  return TRUE;
}

// The module holds no process-wide state: every compiler owns its shaderc handles.
void shadercDeinitialize() {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: libShaderc");
  }
}

}  // namespace zor
