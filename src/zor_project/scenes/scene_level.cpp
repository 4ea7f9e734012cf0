/*
 * Carries out the steps of a level that adds a list of scenes to the inherited name and embedded
 * pack. Init, release and copy call the base step and treat the list beside it. Reading and
 * writing bypass the base steps, because the scenes key stands between the two base keys.
 */
#include "zor_project/scenes/scene_level.h"

#include "zor_common/object/object_clone.h"
#include "zor_common/project/i_scene.h"

namespace zor {

namespace {

const String& scenesKey() {
  static const String* const s_key = new String("scenes");
  return *s_key;
}

}  // namespace

void SceneLevelLevel::init_This() {
  NamedPackLevelFields::init_This();
  m_scenes = nullptr;
}

void SceneLevelLevel::release_This() {
  SceneFields::release(m_scenes);
  NamedPackLevelFields::release_This();
}

void SceneLevelLevel::copy_This(const SceneLevelLevel& p_src) {
  NamedPackLevelFields::copy_This(p_src);
  // Assigned without a release, so the target must hold no list yet.
  m_scenes = zor_cloneAs(p_src.m_scenes);
}

// An entry that is no IScene drops the list and ends the read before the pack, with the name
// already set.
bool_t SceneLevelLevel::readSerialized_This(IDeserializer* p_deserializer) {
  return SceneFields::readName(p_deserializer, m_name) &&
         SceneFields::readListOf<IScene>(p_deserializer, scenesKey(), "scene", m_scenes) &&
         SceneFields::readEmbeddedPack(p_deserializer, m_embeddedResourcesPack);
}

bool_t SceneLevelLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                             bool_t& p_flag) const {
  return SceneFields::writeName(p_serializer, m_name, p_attributePass, p_structurePass, p_flag) &&
         SceneFields::writeObject<IListOfObjects>(p_serializer, scenesKey(), m_scenes, p_attributePass,
                                                  p_structurePass, p_flag) &&
         SceneFields::writeObject<IResourcesPack>(p_serializer, SceneFields::embeddedResourcesPackKey(),
                                                  m_embeddedResourcesPack, p_attributePass, p_structurePass, p_flag);
}

}  // namespace zor
