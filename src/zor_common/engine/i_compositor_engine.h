// The compositor engine: once a frame it lays out the current scene of a screen, a 2D canvas,
// into the canvas's unfolded list of draw and clip records with pixel rectangles and transforms,
// binding instance elements to the templates of its resources handler's "Templates" categories.
// A frame is beginIteration, updateTransforms, drawing from the list, endIteration. Its own
// operations follow IObject's; later ones are only appended.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/engine/scene_engine_operations.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

// Handed out as the root companion.
typedef ObjectReserved CompositorEngineReserved;

// The settings, the frame and the scene as the other scene engines have them
// (scene_engine_operations.h). The three scalings divide the scene rectangle (display) and the
// layout's scale factor (logical to pixel, pixel to oversized).
#define ZOR_COMPOSITOR_ENGINE_OPERATIONS(X)                                      \
  ZOR_SCENE_ENGINE_SETTINGS_OPERATIONS(X)                                        \
  X(CHECKED, bool_t, updateTransforms, (), (), )                                 \
  ZOR_SCENE_ENGINE_SCENE_OPERATIONS(X)                                           \
  ZOR_SCENE_ENGINE_TRANSFORM_OPERATIONS(X, Matrix3x3<double>, SceneTransform)    \
  X(PLAIN, double, getDisplayScaling, (), (), const)                             \
  X(PLAIN, void, setDisplayScaling, (double p_scaling), (p_scaling), )           \
  X(PLAIN, double, getLogicalToPixelScaling, (), (), const)                      \
  X(PLAIN, void, setLogicalToPixelScaling, (double p_scaling), (p_scaling), )    \
  X(PLAIN, double, getPixelToOversizedScaling, (), (), const)                    \
  X(PLAIN, void, setPixelToOversizedScaling, (double p_scaling), (p_scaling), )  \
  X(PLAIN, CompositorEngineReserved*, getCompositorEngineReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ICompositorEngine, IObject, ZOR_COMPOSITOR_ENGINE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(ICompositorEngine, "CompositorEngine", Engine, COMPOSITOR_ENGINE)
