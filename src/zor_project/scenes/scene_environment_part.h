// A part of a scene's environment, the base of the 2D and 3D environment parts: here only then// name and the embedded pack.
#pragma once

#include "zor_common/project/i_scene_environment_part.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/scenes/named_pack_operations.h"
#include "zor_project/scenes/scene_fields.h"

namespace zor {

struct SceneEnvironmentPartLevel : NamedPackLevelFields {
  ZOR_CLASS_IDENTITY("SceneEnvironmentPart", ZOR_SCENE_ENVIRONMENT_PART_CLASS_GUID)
};

class SceneEnvironmentPart : public NamedPackOperationsT<WrapperLevelT<SceneEnvironmentPart, WObjectT<ISceneEnvironmentPart, IObject>, SceneEnvironmentPartLevel>> {
 public:
  SceneEnvironmentPartReserved* getSceneEnvironmentPartReserved() const override { return this->getLevelReserved(); }
};

}  // namespace zor
