// A stage of a scene, the base of the 2D and 3D stages: here only the name and the embedded pack.
#pragma once

#include "zor_common/project/i_scene_stage.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/scenes/named_pack_operations.h"
#include "zor_project/scenes/scene_fields.h"

namespace zor {

struct SceneStageLevel : NamedPackLevelFields {
  ZOR_CLASS_IDENTITY("SceneStage", ZOR_SCENE_STAGE_CLASS_GUID)
};

class SceneStage : public NamedPackOperationsT<WrapperLevelT<SceneStage, WObjectT<ISceneStage, IObject>, SceneStageLevel>> {
 public:
  SceneStageReserved* getSceneStageReserved() const override { return this->getLevelReserved(); }
};

}  // namespace zor
