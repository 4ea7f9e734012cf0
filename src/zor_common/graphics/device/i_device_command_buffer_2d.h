// The draw commands that a device recorded for one 2D pass, in recording order, with the transform
// the device applies to them; each entry holds one reference to its command.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/containers_fwd.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_DEVICE_COMMAND_BUFFER_2D_OPERATIONS(X) \
  X(PLAIN, const Matrix3x3<float>&, getTransform, (), (), const) \
  X(PLAIN, Matrix3x3<float>&, getMutableTransform, (), (), ) \
  X(PLAIN, void, setTransform, (const Matrix3x3<float>& p_transform), (p_transform), ) \
  X(PLAIN, const List<DeviceDraw2DCommand*>&, getDrawCommands, (), (), const) \
  /* The device appends each new command at the end. */ \
  X(PLAIN, List<DeviceDraw2DCommand*>&, getMutableDrawCommands, (), (), ) \
  /* Releases every command once, in list order. */ \
  X(PLAIN, void, clearDrawCommands, (), (), ) \
  X(PLAIN, IGraphicsDevice*, getGraphicsDevice, (bool_t p_addRef), (p_addRef), const) \
  X(PLAIN, void, setGraphicsDevice, (IGraphicsDevice* p_device), (p_device), ) \
  X(PLAIN, DeviceCommandBuffer2DReserved*, getDeviceCommandBuffer2DReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDeviceCommandBuffer2D, IObject, ZOR_DEVICE_COMMAND_BUFFER_2D_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDeviceCommandBuffer2D, "DeviceCommandBuffer2D", Graphics, DEVICE_COMMAND_BUFFER_2D)
