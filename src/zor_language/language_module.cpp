#include "zor_language/language_module.h"

#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/reflection/class_guids_language.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/module_registration.h"
#include "zor_core/runtime/core_module.h"
// Every header of the module: the class rows name the classes registered here.
#include "zor_language_headers.h"

namespace zor {

bool_t languageInitialize(ApplicationData* p_appData) {
  if (!ZOR_START_COMPONENT_MODULE(p_appData, "language")) {
    return FALSE;
  }
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, core)) {
    return FALSE;
  }
  // The language classes are created by name or class GUID: the module has no table.
  ModuleClassRows rows;
  ZOR_REGISTER_MODULE_CLASSES(rows, ZOR_CLASS_GUID_ROWS_LANGUAGE);
  p_appData->m_deinitializeFunctions.pushFront(&languageDeinitialize);
  return TRUE;
}

void languageDeinitialize() {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: language");
  }
}

}  // namespace zor
