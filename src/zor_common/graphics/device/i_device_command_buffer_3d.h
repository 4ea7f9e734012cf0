// The draw commands that a device recorded for one 3D pass, with the two transforms and the
// device materials and lights the commands use.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/containers_fwd.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

class IListOfObjects;

#define ZOR_DEVICE_COMMAND_BUFFER_3D_OPERATIONS(X) \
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
  X(PLAIN, const List<DeviceDraw3DCommand*>&, getDrawCommands, (), (), const) \
  X(PLAIN, List<DeviceDraw3DCommand*>&, getMutableDrawCommands, (), (), ) \
  X(PLAIN, void, clearDrawCommands, (), (), ) \
  X(PLAIN, IGraphicsDevice*, getGraphicsDevice, (bool_t p_addRef), (p_addRef), const) \
  X(PLAIN, void, setGraphicsDevice, (IGraphicsDevice* p_device), (p_device), ) \
  X(PLAIN, DeviceCommandBuffer3DReserved*, getDeviceCommandBuffer3DReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDeviceCommandBuffer3D, IObject, ZOR_DEVICE_COMMAND_BUFFER_3D_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDeviceCommandBuffer3D, "DeviceCommandBuffer3D", Graphics, DEVICE_COMMAND_BUFFER_3D)
