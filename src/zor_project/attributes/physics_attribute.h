// The plain physics attribute: the inner object of every physics attribute wrapper, which
// the physics module's hit-test, collision and rigid-body attributes stand on. It keeps no state: its document is the root object's, and it passes no GUID
// walk on.
#pragma once

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/project/i_physics_attribute.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

struct PhysicsAttributeLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("PhysicsAttribute", ZOR_PHYSICS_ATTRIBUTE_CLASS_GUID)
};

class PhysicsAttribute
    : public WrapperLevelT<PhysicsAttribute, WObjectT<IPhysicsAttribute, IObject>, PhysicsAttributeLevel> {
 public:
  PhysicsAttributeReserved* getPhysicsAttributeReserved() const override { return this->getLevelReserved(); }
};

}  // namespace zor
