// What one device made from a texture resource or an image. A device sets the owner to its own
// top-level object right after creating the texture and works only on textures it owns.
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

#define ZOR_DEVICE_TEXTURE_OPERATIONS(X)                                              \
  X(PLAIN, IGraphicsDevice*, getGraphicsDevice, (bool_t p_addRef), (p_addRef), const) \
  X(PLAIN, void, setGraphicsDevice, (IGraphicsDevice* p_device), (p_device), )        \
  X(PLAIN, ITexture*, getTexture, (bool_t p_addRef), (p_addRef), const)               \
  /* Takes a reference to the new texture before it releases the old one. */          \
  X(PLAIN, void, setTexture, (ITexture* p_texture), (p_texture), )                    \
  X(PLAIN, DeviceTextureReserved*, getDeviceTextureReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDeviceTexture, IObject, ZOR_DEVICE_TEXTURE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDeviceTexture, "DeviceTexture", Graphics, DEVICE_TEXTURE)
