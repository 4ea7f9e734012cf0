/*
 * Brings the module up in a fixed order: its dependencies, then its class rows, then its
 * deinitialise function. The deinitialise function releases nothing and only warns when there is
 * no application data.
 */
#include "lib_modules/zor_lib_cairo/cairo_module.h"

#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/reflection/class_guids_lib_cairo.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/module_registration.h"
#include "zor_core/runtime/core_module.h"
#include "zor_graphics/graphics_module.h"
#include "zor_picture/picture_module.h"
// Every header of the module: the class rows name the classes registered here.
#include "zor_lib_cairo_headers.h"

namespace zor {

bool_t libCairoInitialize(ApplicationData* p_appData) {
  if (!ZOR_START_COMPONENT_MODULE(p_appData, "libCairo")) {
    return FALSE;
  }
  // The checks stop at the first failure, so no class is registered and no deinitialise function
  // is added unless core, picture and graphics, in that order, have all succeeded.
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, core) || !ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, picture) ||
      !ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, graphics)) {
    return FALSE;
  }
  ModuleClassRows rows;
  ZOR_REGISTER_MODULE_CLASSES(rows, ZOR_CLASS_GUID_ROWS_LIB_CAIRO);
  p_appData->m_deinitializeFunctions.pushFront(&cairoDeinitialize);
  return TRUE;
}

void cairoDeinitialize() {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: libCairo");
  }
}

}  // namespace zor
