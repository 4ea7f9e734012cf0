/*
 * Supplies the keys and the non-template read and write steps that scene document levels share,
 * and the life cycle of a level made of a name and an embedded pack. The string and double helpers
 * pass both pass flags on to RecordFields and choose only the role of the field. The level's read
 * and write steps chain these helpers, name first, and stop at the first failure.
 */
#include "zor_project/scenes/scene_fields.h"

#include "zor_common/object/object_clone.h"
#include "zor_common/project/element_classes.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_project/scenes/space_scene_fields.h"

namespace zor {

namespace {

struct SceneKeys {
  String m_name{"name"};
  String m_embeddedResourcesPack{"embeddedResourcesPack"};
  String m_listClass{"ListOfObjects"};
  // Passed as the default class where a stored object has no fallback.
  String m_none;
  String m_space{"space"};
  String m_stages{"stages"};
  String m_gravityForce{"gravityForce"};
};

// The keys are built on the first call and never deleted, so references handed out by the
// accessors below stay valid until the process ends.
const SceneKeys& keys() {
  static const SceneKeys* const s_keys = new SceneKeys();
  return *s_keys;
}

}  // namespace

namespace SceneFields {

bool_t writeName(ISerializer* p_serializer, const String& p_name, bool_t p_attributePass, bool_t p_structurePass,
                 bool_t& p_flag) {
  return RecordFields::writeString(p_serializer, keys().m_name, p_name, RecordFieldRoleEnum::ATTRIBUTE,
                                   p_attributePass, p_structurePass, p_flag);
}

bool_t readName(IDeserializer* p_deserializer, String& p_name) {
  return RecordFields::readString(p_deserializer, keys().m_name, p_name);
}

bool_t writeDouble(ISerializer* p_serializer, const String& p_key, double p_value, bool_t p_attributePass,
                   bool_t p_structurePass, bool_t& p_flag) {
  return RecordFields::writeDouble(p_serializer, p_key, p_value, RecordFieldRoleEnum::ELEMENT, p_attributePass,
                                   p_structurePass, p_flag);
}

const String& embeddedResourcesPackKey() { return keys().m_embeddedResourcesPack; }

bool_t readEmbeddedPack(IDeserializer* p_deserializer, IResourcesPack*& p_member) {
  // The pack is read under its own set of classes. The result is kept in a local so that the
  // earlier set is put back after a failed read too; returning early would leave the pack's set in
  // force for the keys that follow.
  const AllowedClasses* level = zor_getDeserializerHeldClasses(p_deserializer);
  zor_setDeserializerHeldClasses(p_deserializer, &zor_getEmbeddedPackClasses());
  const bool_t read = readObject<IResourcesPack>(p_deserializer, keys().m_embeddedResourcesPack, keys().m_none,
                                                 p_member);
  zor_setDeserializerHeldClasses(p_deserializer, level);
  return read;
}
const String& listClassName() { return keys().m_listClass; }
const String& noClassName() { return keys().m_none; }
const String& spaceKey() { return keys().m_space; }
const String& stagesKey() { return keys().m_stages; }
const String& gravityForceKey() { return keys().m_gravityForce; }
// The same string as spaceKey(), so changing the key changes this name as well.
const String& spaceName() { return keys().m_space; }

}  // namespace SceneFields

// Clears the name along with the pack, leaving both fields as in a new level.
void NamedPackLevelFields::release_This() {
  SceneFields::release(m_embeddedResourcesPack);
  m_name = String();
}

// Overwrites the pack pointer without releasing it, so the target must hold no pack, or its
// reference is lost.
void NamedPackLevelFields::copy_This(const NamedPackLevelFields& p_src) {
  m_name = p_src.m_name;
  m_embeddedResourcesPack = zor_cloneAs(p_src.m_embeddedResourcesPack);
}

// When the pack fails to read, the name has already been replaced.
bool_t NamedPackLevelFields::readSerialized_This(IDeserializer* p_deserializer) {
  return SceneFields::readName(p_deserializer, m_name) &&
         SceneFields::readEmbeddedPack(p_deserializer, m_embeddedResourcesPack);
}

bool_t NamedPackLevelFields::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                  bool_t p_structurePass, bool_t& p_flag) const {
  return SceneFields::writeName(p_serializer, m_name, p_attributePass, p_structurePass, p_flag) &&
         SceneFields::writeObject<IResourcesPack>(p_serializer, keys().m_embeddedResourcesPack,
                                                  m_embeddedResourcesPack, p_attributePass, p_structurePass, p_flag);
}

}  // namespace zor
