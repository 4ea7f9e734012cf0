// The wrapper of ICollisionDetector<T>, for classes of other modules that extend the collision
// detector: each own operation forwards to the inner object with the same arguments and returns
// its result unchanged. The inner object is the geometry module's CollisionDetector<T>, created
// by its class GUID and the template type name "float" or "double"; its level services are
// init_This and release_This, run on that object's companion.
#pragma once

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/geometry/i_collision_detector.h"
#include "zor_common/reflection/class_guids_geometry.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T>
class WCollisionDetector : public WObjectT<ICollisionDetector<T>> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_COLLISION_DETECTOR_OPERATIONS)

  // Creates the inner object once; without the geometry module it fails the assertion
  // "interfaceCollisionDetector != NULL" and the process ends.
  void initObjectInterface() {
    if (this->m_interfaceObject != nullptr) {
      return;
    }
    IObject* created = zor_createObjectFromGUIDAndTypeName(ZOR_COLLISION_DETECTOR_CLASS_GUID, zor_getNameAssociatedToType<T>());
    ICollisionDetector<T>* typed = created != nullptr ? dynamic_cast<ICollisionDetector<T>*>(created) : nullptr;
    if (typed == nullptr) {
      if (created != nullptr) {
        created->release();
      }
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "interfaceCollisionDetector != NULL");
    }
    typed->setTLIObject(this);
    this->m_interfaceObject = typed;
  }

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getCollisionDetectorReserved)
};

}  // namespace zor
