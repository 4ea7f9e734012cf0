// The wrapper of IShapeGenerator<T>, for classes of other modules that extend the collision
// detector: each own operation forwards to the inner object with the same arguments and returns
// its result unchanged. The inner object is the geometry module's ShapeGenerator<T>, created
// by its class GUID and the template type name "float" or "double"; its level services are
// init_This and release_This, run on that object's companion.
#pragma once

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/geometry/i_shape_generator.h"
#include "zor_common/reflection/class_guids_geometry.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T>
class WShapeGenerator : public WObjectT<IShapeGenerator<T>> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_SHAPE_GENERATOR_OPERATIONS)

  // Creates the inner object once; without the geometry module it fails the assertion
  // "interfaceShapeGenerator != NULL" and the process ends.
  void initObjectInterface() {
    if (this->m_interfaceObject != nullptr) {
      return;
    }
    IObject* created = zor_createObjectFromGUIDAndTypeName(ZOR_SHAPE_GENERATOR_CLASS_GUID, zor_getNameAssociatedToType<T>());
    IShapeGenerator<T>* typed = created != nullptr ? dynamic_cast<IShapeGenerator<T>*>(created) : nullptr;
    if (typed == nullptr) {
      if (created != nullptr) {
        created->release();
      }
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "interfaceShapeGenerator != NULL");
    }
    typed->setTLIObject(this);
    this->m_interfaceObject = typed;
  }

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getShapeGeneratorReserved)
};

}  // namespace zor
