// The wrapper level of IScene3D<T>: each operation forwards to the inner object unchanged.
// WScene3DT<T, I, B> is that level for a class handed out as I that wraps a B;
// WScene3D<T> wraps and is handed out as IScene3D<T> itself. The inner object is the
// project module's Scene3D<T>, created from the slot of its instance in the project table.
//
// Its level services run on the inner object's companion for Scene3D<T>, as WScene's do.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_scene_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_scene.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IScene3D<T>, typename B = I>
class WScene3DT : public WSceneT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_SCENE_3D_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WScene3DT, getScene3DReserved)
};

template <typename T>
using WScene3D = WScene3DT<T>;

}  // namespace zor
