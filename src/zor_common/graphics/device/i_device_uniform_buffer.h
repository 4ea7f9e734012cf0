// A uniform buffer on a device: the values of a uniform buffer laid out as a device material's
// shaders read them. A draw command holds one reference to the buffer it is executed with.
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

#define ZOR_DEVICE_UNIFORM_BUFFER_OPERATIONS(X)                                            \
  X(PLAIN, IGraphicsDevice*, getGraphicsDevice, (bool_t p_addRef), (p_addRef), const)      \
  X(PLAIN, void, setGraphicsDevice, (IGraphicsDevice* p_device), (p_device), )             \
  X(PLAIN, IUniformBuffer*, getUniformBuffer, (bool_t p_addRef), (p_addRef), const)        \
  X(PLAIN, void, setUniformBuffer, (IUniformBuffer* p_uniformBuffer), (p_uniformBuffer), ) \
  X(PLAIN, DeviceUniformBufferReserved*, getDeviceUniformBufferReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDeviceUniformBuffer, IObject, ZOR_DEVICE_UNIFORM_BUFFER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDeviceUniformBuffer, "DeviceUniformBuffer", Graphics, DEVICE_UNIFORM_BUFFER)
