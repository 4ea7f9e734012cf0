// A 3D device image texture: its size in texels and pixel format.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/device/i_device_texture_3d.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_DEVICE_IMAGE_TEXTURE_3D_OPERATIONS(X)                                         \
  X(PLAIN, uint32_t, getWidth, (), (), const)                                             \
  X(PLAIN, void, setWidth, (uint32_t p_width), (p_width), )                               \
  X(PLAIN, uint32_t, getHeight, (), (), const)                                            \
  X(PLAIN, void, setHeight, (uint32_t p_height), (p_height), )                            \
  X(PLAIN, uint32_t, getDepth, (), (), const)                                             \
  X(PLAIN, void, setDepth, (uint32_t p_depth), (p_depth), )                               \
  X(PLAIN, PixelFormatEnum, getFormat, (), (), const)                                     \
  X(PLAIN, void, setFormat, (PixelFormatEnum p_format), (p_format), )                     \
  X(PLAIN, DeviceImageTexture3DReserved*, getDeviceImageTexture3DReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDeviceImageTexture3D, IDeviceTexture3D, ZOR_DEVICE_IMAGE_TEXTURE_3D_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDeviceImageTexture3D, "DeviceImageTexture3D", Graphics, DEVICE_IMAGE_TEXTURE_3D)
