// The arrays of collision and rigid-body attributes that the 2D and 3D stages hold alike, keys
// "collisionAttributes" then "rigidBodyAttributes", each a nested object read back as the plain
// array when its stored class is unknown: the fields and steps, compiled once, and the stage
// operations over a level helper whose level derives from them.
#pragma once

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_project/scenes/scene_fields.h"

namespace zor {

struct StageAttributeFields {
  StageAttributeFields() = default;
  StageAttributeFields(const StageAttributeFields&) = delete;
  StageAttributeFields& operator=(const StageAttributeFields&) = delete;

  void init_This();
  void release_This();
  void copy_This(const StageAttributeFields& p_src);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  // One reference held by each.
  IArrayOfObjects* m_collisionAttributes = nullptr;
  IArrayOfObjects* m_rigidBodyAttributes = nullptr;
};

template <typename Base>
class StageAttributeOperationsT : public Base {
 public:
  IArrayOfObjects* getCollisionAttributes() const override { return this->getLevel().m_collisionAttributes; }
  IArrayOfObjects* getMutableCollisionAttributes(bool_t p_addRef) override {
    return SceneFields::createdOnFirstUse(this->getLevel().m_collisionAttributes, p_addRef, ZOR_FUNCTION,
                                          "m_collisionAttributes != NULL");
  }
  void clearCollisionAttributes() override { SceneFields::release(this->getLevel().m_collisionAttributes); }
  IArrayOfObjects* getRigidBodyAttributes() const override { return this->getLevel().m_rigidBodyAttributes; }
  IArrayOfObjects* getMutableRigidBodyAttributes(bool_t p_addRef) override {
    return SceneFields::createdOnFirstUse(this->getLevel().m_rigidBodyAttributes, p_addRef, ZOR_FUNCTION,
                                          "m_rigidBodyAttributes != NULL");
  }
  void clearRigidBodyAttributes() override { SceneFields::release(this->getLevel().m_rigidBodyAttributes); }
};

}  // namespace zor
