// The wrapper level of IScene2D<T>: each operation forwards to the inner object unchanged.
// WScene2DT<T, I, B> is that level for a class handed out as I that wraps a B;
// WScene2D<T> wraps and is handed out as IScene2D<T> itself. The inner object is the
// project module's Scene2D<T>, created from the slot of its instance in the project table.
//
// Its level services run on the inner object's companion for Scene2D<T>, as WScene's do.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_scene_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_scene.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IScene2D<T>, typename B = I>
class WScene2DT : public WSceneT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_SCENE_2D_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WScene2DT, getScene2DReserved)
};

template <typename T>
using WScene2D = WScene2DT<T>;

}  // namespace zor
