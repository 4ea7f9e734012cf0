// The engine that draws a canvas, in place of a 2D scene, into a 2D rendering layer.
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

#define ZOR_ILLUSTRATOR_ENGINE_OPERATIONS(X) \
  /* A current scene that is no canvas is refused. */ \
  X(PLAIN, IDraw2DRenderingLayer*, renderCanvasIntoLayer, (int64_t p_time), (p_time), ) \
  X(CHECKED, bool_t, drawCanvas, (), (), ) \
  /* Replaces the held query with one made of the arguments. */ \
  X(PLAIN, bool_t, setPointerFeedbackQuery, (const Vector2<float>& p_position, int32_t p_value, bool_t p_flag), (p_position, p_value, p_flag), ) \
  /* Hands the held query to the caller, who frees it. */ \
  X(PLAIN, PointerFeedbackQuery*, takePointerFeedbackQuery, (), (), ) \
  X(PLAIN, PointerFeedbackQuery*, getPointerFeedbackQuery, (), (), const) \
  /* Passed to the graphics context; false without one. */ \
  X(PLAIN, bool_t, pushBackEndFrameCallback, (EndFrameCallback_FUNC p_callback, RefCountedData* p_data), (p_callback, p_data), ) \
  X(PLAIN, IllustratorEngineReserved*, getIllustratorEngineReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IIllustratorEngine, IGraphicsEngine, ZOR_ILLUSTRATOR_ENGINE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IIllustratorEngine, "IllustratorEngine", Graphics, ILLUSTRATOR_ENGINE)
