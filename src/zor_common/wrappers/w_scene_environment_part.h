// The wrapper level of ISceneEnvironmentPart: each operation of its list forwards to the inner object with the
// same arguments and returns its result unchanged, checking nothing. WSceneEnvironmentPartT<I, B> is that level
// for a class handed out as I that wraps a B; WSceneEnvironmentPart wraps and is handed out as ISceneEnvironmentPart itself.
// The inner object is the project module's SceneEnvironmentPart, created from its slot in the project table.
//
// Its level services run on the inner object's companion for SceneEnvironmentPart: init_This and release_This
// act on that level only, the copy, read and write forms on every level of the inner object up
// to it, base level first.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_scene_environment_part.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WSceneEnvironmentPartT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_SCENE_ENVIRONMENT_PART_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WSceneEnvironmentPartT, getSceneEnvironmentPartReserved)
};

typedef WSceneEnvironmentPartT<ISceneEnvironmentPart> WSceneEnvironmentPart;

}  // namespace zor
