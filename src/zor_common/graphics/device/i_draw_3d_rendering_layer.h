// The context-level unit of 3D drawing: its transforms, materials and lights, the device command
// buffer that holds its recorded commands and the composed commands that produced it.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

class IListOfObjects;

#define ZOR_DRAW_3D_RENDERING_LAYER_OPERATIONS(X) \
  X(PLAIN, const Matrix4x4<float>&, getTransform, (), (), const) \
  X(PLAIN, Matrix4x4<float>&, getMutableTransform, (), (), ) \
  X(PLAIN, void, setTransform, (const Matrix4x4<float>& p_transform), (p_transform), ) \
  X(PLAIN, const Matrix4x4<float>&, getSecondaryTransform, (), (), const) \
  X(PLAIN, Matrix4x4<float>&, getMutableSecondaryTransform, (), (), ) \
  X(PLAIN, void, setSecondaryTransform, (const Matrix4x4<float>& p_transform), (p_transform), ) \
  /* The device materials the commands use, or null. */ \
  X(PLAIN, IListOfObjects*, getMaterials, (), (), const) \
  /* Creates the list when there is none yet. */ \
  X(PLAIN, IListOfObjects*, getMutableMaterials, (bool_t p_addRef), (p_addRef), ) \
  X(PLAIN, void, deleteMaterials, (), (), ) \
  /* The device lights the commands use, or null. */ \
  X(PLAIN, IListOfObjects*, getLights, (), (), const) \
  /* Creates the list when there is none yet. */ \
  X(PLAIN, IListOfObjects*, getMutableLights, (bool_t p_addRef), (p_addRef), ) \
  X(PLAIN, void, deleteLights, (), (), ) \
  X(PLAIN, IDeviceCommandBuffer3D*, getDeviceCommandBuffer3D, (bool_t p_addRef), (p_addRef), const) \
  X(PLAIN, void, setDeviceCommandBuffer3D, (IDeviceCommandBuffer3D* p_buffer), (p_buffer), ) \
  /* The context's composed commands for this layer, or null. */ \
  X(PLAIN, IListOfObjects*, getComposedDrawCommands, (), (), const) \
  /* Creates the list when there is none yet. */ \
  X(PLAIN, IListOfObjects*, getMutableComposedDrawCommands, (bool_t p_addRef), (p_addRef), ) \
  X(PLAIN, void, deleteComposedDrawCommands, (), (), ) \
  X(PLAIN, Draw3DRenderingLayerReserved*, getDraw3DRenderingLayerReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDraw3DRenderingLayer, IObject, ZOR_DRAW_3D_RENDERING_LAYER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDraw3DRenderingLayer, "Draw3DRenderingLayer", Graphics, DRAW_3D_RENDERING_LAYER)
