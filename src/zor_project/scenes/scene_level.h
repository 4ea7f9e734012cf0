// A named level of a project: the ordered list of its scenes and a pack of resources embedded in
// the level. The list is the level's own; copies hold clones of its scenes.
#pragma once

#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/project/i_scene_level.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/scenes/named_pack_operations.h"
#include "zor_project/scenes/scene_fields.h"

namespace zor {

// Keys "name", "scenes", "embeddedResourcesPack".
struct SceneLevelLevel : NamedPackLevelFields {
  ZOR_CLASS_IDENTITY("SceneLevel", ZOR_SCENE_LEVEL_CLASS_GUID)

  void init_This();
  void release_This();
  void copy_This(const SceneLevelLevel& p_src);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  // One reference held.
  IListOfObjects* m_scenes = nullptr;
};

class SceneLevel
    : public NamedPackOperationsT<WrapperLevelT<SceneLevel, WObjectT<ISceneLevel, IObject>, SceneLevelLevel>> {
 public:
  IListOfObjects* getScenes() const override { return this->getLevel().m_scenes; }
  IListOfObjects* getMutableScenes(bool_t p_addRef) override {
    return SceneFields::createdOnFirstUse(this->getLevel().m_scenes, p_addRef, ZOR_FUNCTION, "m_scenes != NULL");
  }
  void clearScenes() override { SceneFields::release(this->getLevel().m_scenes); }
  SceneLevelReserved* getSceneLevelReserved() const override { return this->getLevelReserved(); }
};

}  // namespace zor
