// A 3D device texture.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/device/i_device_texture.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_DEVICE_TEXTURE_3D_OPERATIONS(X)                                     \
  X(PLAIN, DeviceTexture3DReserved*, getDeviceTexture3DReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDeviceTexture3D, IDeviceTexture, ZOR_DEVICE_TEXTURE_3D_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDeviceTexture3D, "DeviceTexture3D", Graphics, DEVICE_TEXTURE_3D)
