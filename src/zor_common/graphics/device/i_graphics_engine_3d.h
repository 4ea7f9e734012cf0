// The engine that draws a 3D scene into a 3D rendering layer.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/device/i_graphics_engine.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_GRAPHICS_ENGINE_3D_OPERATIONS(X) \
  X(PLAIN, IDraw3DRenderingLayer*, renderSceneIntoLayer, (int64_t p_time), (p_time), ) \
  X(CHECKED, bool_t, drawScene, (), (), ) \
  X(PLAIN, GraphicsEngine3DReserved*, getGraphicsEngine3DReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IGraphicsEngine3D, IGraphicsEngine, ZOR_GRAPHICS_ENGINE_3D_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IGraphicsEngine3D, "GraphicsEngine3D", Graphics, GRAPHICS_ENGINE_3D)
