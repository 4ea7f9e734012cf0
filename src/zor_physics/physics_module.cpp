#include "zor_physics/physics_module.h"

#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/module_registration.h"
#include "zor_core/runtime/core_module.h"
#include "zor_geometry/geometry_module.h"
#include "zor_project/project_module.h"
// Every header of the module: the class rows name the classes registered here.
#include "zor_physics_headers.h"

namespace zor {

bool_t physicsInitialize(ApplicationData* p_appData) {
  if (!ZOR_START_COMPONENT_MODULE(p_appData, "physics")) {
    return FALSE;
  }
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, core) || !ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, project) ||
      !ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, geometry)) {
    return FALSE;
  }
  // Created by class name, or by class GUID and template type name: the module has no table.
  ModuleClassRows rows;
  ZOR_REGISTER_MODULE_CLASSES(rows, ZOR_CLASS_GUID_ROWS_PHYSICS);
  p_appData->m_deinitializeFunctions.pushFront(&physicsDeinitialize);
  return TRUE;
}

void physicsDeinitialize() {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: physics");
  }
}

}  // namespace zor
