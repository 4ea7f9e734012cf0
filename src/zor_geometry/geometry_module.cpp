#include "zor_geometry/geometry_module.h"

#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/base/pair.h"
#include "zor_common/reflection/class_guids_geometry.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/module_registration.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_core/runtime/core_module.h"
// Every header of the module: the class rows name the classes registered here.
#include "zor_geometry_headers.h"

namespace zor {

namespace {

// The keys under which zor_addObjectAllocator filed T: its class name and its (class GUID,
// template type name).
template <template <typename> class C, typename T>
void removeAllocators(ApplicationData* p_appData) {
  const String name = String(C<T>::LevelState::getLevelClassName());
  const Pair<GUID_t, String> key(C<T>::LevelState::getLevelClassGUID(), C<T>::LevelState::getLevelTemplateTypeName());
  LockGuard<RWLock> guard(p_appData->m_objectsLock);
  p_appData->m_objectAllocatorsByName.remove(name);
  p_appData->m_objectAllocatorsByGUID.remove(key);
}

}  // namespace

bool_t geometryInitialize(ApplicationData* p_appData) {
  if (!ZOR_START_COMPONENT_MODULE(p_appData, "geometry")) {
    return FALSE;
  }
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, core)) {
    return FALSE;
  }
  // Created by class name, or by class GUID and template type name: the module has no table.
  ModuleClassRows rows;
  ZOR_REGISTER_MODULE_CLASSES(rows, ZOR_CLASS_GUID_ROWS_GEOMETRY);
  p_appData->m_deinitializeFunctions.pushFront(&geometryDeinitialize);
  return TRUE;
}

void geometryDeinitialize() {
  ApplicationData* appData = zor_getApplicationData();
  if (appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: geometry");
    return;
  }
  removeAllocators<CollisionDetector, float>(appData);
  removeAllocators<CollisionDetector, double>(appData);
  removeAllocators<ShapeGenerator, float>(appData);
  removeAllocators<ShapeGenerator, double>(appData);
}

}  // namespace zor
