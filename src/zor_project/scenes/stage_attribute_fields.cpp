/*
 * Carries a stage's two attribute arrays through the level steps: start empty, release, clone,
 * read and write. Both arrays are nested objects, and a null pointer stands for an absent one.
 * Reading and writing take their keys from one shared table and go in the same order, collision
 * first, stopping at the first failure.
 */
#include "zor_project/scenes/stage_attribute_fields.h"

#include "zor_common/object/object_clone.h"

namespace zor {

namespace {

struct StageKeys {
  String m_collisionAttributes{"collisionAttributes"};
  String m_rigidBodyAttributes{"rigidBodyAttributes"};
  String m_arrayClass{"ArrayOfObjects"};
};

// Built on the first call and never deleted, so the strings stay usable while other statics are
// destroyed at exit.
const StageKeys& keys() {
  static const StageKeys* const s_keys = new StageKeys();
  return *s_keys;
}

}  // namespace

void StageAttributeFields::init_This() {
  m_collisionAttributes = nullptr;
  m_rigidBodyAttributes = nullptr;
}

void StageAttributeFields::release_This() {
  SceneFields::release(m_collisionAttributes);
  SceneFields::release(m_rigidBodyAttributes);
}

// Overwrites both pointers without releasing them, so the level must hold no arrays when this
// runs.
void StageAttributeFields::copy_This(const StageAttributeFields& p_src) {
  m_collisionAttributes = zor_cloneAs(p_src.m_collisionAttributes);
  m_rigidBodyAttributes = zor_cloneAs(p_src.m_rigidBodyAttributes);
}

bool_t StageAttributeFields::readSerialized_This(IDeserializer* p_deserializer) {
  const StageKeys& k = keys();
  return SceneFields::readObject<IArrayOfObjects>(p_deserializer, k.m_collisionAttributes, k.m_arrayClass,
                                                  m_collisionAttributes) &&
         SceneFields::readObject<IArrayOfObjects>(p_deserializer, k.m_rigidBodyAttributes, k.m_arrayClass,
                                                  m_rigidBodyAttributes);
}

bool_t StageAttributeFields::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                  bool_t p_structurePass, bool_t& p_flag) const {
  const StageKeys& k = keys();
  return SceneFields::writeObject<IArrayOfObjects>(p_serializer, k.m_collisionAttributes, m_collisionAttributes,
                                                   p_attributePass, p_structurePass, p_flag) &&
         SceneFields::writeObject<IArrayOfObjects>(p_serializer, k.m_rigidBodyAttributes, m_rigidBodyAttributes,
                                                   p_attributePass, p_structurePass, p_flag);
}

}  // namespace zor
