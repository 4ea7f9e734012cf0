// The engine that draws a 2D scene into a 2D rendering layer.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/device/i_graphics_context.h"
#include "zor_common/graphics/device/i_graphics_engine.h"
#include "zor_common/math/vector2.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_GRAPHICS_ENGINE_2D_OPERATIONS(X) \
  /* p_time in nanoseconds; null without a resources handler or a 2D scene, or when drawing fails. */ \
  X(PLAIN, IDraw2DRenderingLayer*, renderSceneIntoLayer, (int64_t p_time), (p_time), ) \
  X(CHECKED, bool_t, drawScene, (), (), ) \
  /* Replaces the held query with one made of the arguments. */ \
  X(PLAIN, bool_t, setPointerFeedbackQuery, (const Vector2<float>& p_position, int32_t p_value, bool_t p_flag), (p_position, p_value, p_flag), ) \
  /* Hands the held query to the caller, who frees it. */ \
  X(PLAIN, PointerFeedbackQuery*, takePointerFeedbackQuery, (), (), ) \
  X(PLAIN, PointerFeedbackQuery*, getPointerFeedbackQuery, (), (), const) \
  /* Passed to the graphics context; false without one. */ \
  X(PLAIN, bool_t, pushBackEndFrameCallback, (EndFrameCallback_FUNC p_callback, RefCountedData* p_data), (p_callback, p_data), ) \
  X(PLAIN, GraphicsEngine2DReserved*, getGraphicsEngine2DReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IGraphicsEngine2D, IGraphicsEngine, ZOR_GRAPHICS_ENGINE_2D_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IGraphicsEngine2D, "GraphicsEngine2D", Graphics, GRAPHICS_ENGINE_2D)
