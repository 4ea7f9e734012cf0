// A 1D device image texture: its width in texels and pixel format.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/device/i_device_texture_1d.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_DEVICE_IMAGE_TEXTURE_1D_OPERATIONS(X)                                         \
  X(PLAIN, uint32_t, getWidth, (), (), const)                                             \
  X(PLAIN, void, setWidth, (uint32_t p_width), (p_width), )                               \
  X(PLAIN, PixelFormatEnum, getFormat, (), (), const)                                     \
  X(PLAIN, void, setFormat, (PixelFormatEnum p_format), (p_format), )                     \
  X(PLAIN, DeviceImageTexture1DReserved*, getDeviceImageTexture1DReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDeviceImageTexture1D, IDeviceTexture1D, ZOR_DEVICE_IMAGE_TEXTURE_1D_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDeviceImageTexture1D, "DeviceImageTexture1D", Graphics, DEVICE_IMAGE_TEXTURE_1D)
