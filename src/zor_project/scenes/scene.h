// The root class of every scene: the 2D and 3D scenes and the canvas, of which every GUI page isn// one, derive from it. Here it holds only the name and the embedded pack.
#pragma once

#include "zor_common/project/i_scene.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/scenes/named_pack_operations.h"
#include "zor_project/scenes/scene_fields.h"

namespace zor {

// Named apart from the SceneLevel class.
struct SceneRootLevel : NamedPackLevelFields {
  ZOR_CLASS_IDENTITY("Scene", ZOR_SCENE_CLASS_GUID)
};

class Scene : public NamedPackOperationsT<WrapperLevelT<Scene, WObjectT<IScene, IObject>, SceneRootLevel>> {
 public:
  SceneReserved* getSceneReserved() const override { return this->getLevelReserved(); }
};

}  // namespace zor
