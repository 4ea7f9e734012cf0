// A 2D path on a device.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_DEVICE_PATH_BUFFER_OPERATIONS(X)                                          \
  X(PLAIN, IGraphicsDevice*, getGraphicsDevice, (bool_t p_addRef), (p_addRef), const) \
  X(PLAIN, void, setGraphicsDevice, (IGraphicsDevice* p_device), (p_device), )        \
  X(PLAIN, DevicePathBufferReserved*, getDevicePathBufferReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDevicePathBuffer, IObject, ZOR_DEVICE_PATH_BUFFER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDevicePathBuffer, "DevicePathBuffer", Graphics, DEVICE_PATH_BUFFER)
