// The context-level unit of 2D drawing: the device command buffer that holds the layer's recorded
// commands, kept from one recording to the next, and the composed commands that produced it.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

class IListOfObjects;

#define ZOR_DRAW_2D_RENDERING_LAYER_OPERATIONS(X) \
  X(PLAIN, const Matrix3x3<float>&, getTransform, (), (), const) \
  X(PLAIN, Matrix3x3<float>&, getMutableTransform, (), (), ) \
  X(PLAIN, void, setTransform, (const Matrix3x3<float>& p_transform), (p_transform), ) \
  X(PLAIN, IDeviceCommandBuffer2D*, getDeviceCommandBuffer2D, (bool_t p_addRef), (p_addRef), const) \
  X(PLAIN, void, setDeviceCommandBuffer2D, (IDeviceCommandBuffer2D* p_buffer), (p_buffer), ) \
  /* The context's composed commands for this layer, or null. */ \
  X(PLAIN, IListOfObjects*, getComposedDrawCommands, (), (), const) \
  /* Creates the list when there is none yet. */ \
  X(PLAIN, IListOfObjects*, getMutableComposedDrawCommands, (bool_t p_addRef), (p_addRef), ) \
  X(PLAIN, void, deleteComposedDrawCommands, (), (), ) \
  X(PLAIN, Draw2DRenderingLayerReserved*, getDraw2DRenderingLayerReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDraw2DRenderingLayer, IObject, ZOR_DRAW_2D_RENDERING_LAYER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDraw2DRenderingLayer, "Draw2DRenderingLayer", Graphics, DRAW_2D_RENDERING_LAYER)
