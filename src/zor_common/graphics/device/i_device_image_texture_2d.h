// A 2D device image texture: its size in texels, against which devices check update rectangles,
// the pixel format its texels are uploaded in, and its texture atlas.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/device/i_device_texture_2d.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

class IArrayOfObjects;

#define ZOR_DEVICE_IMAGE_TEXTURE_2D_OPERATIONS(X)                                         \
  X(PLAIN, uint32_t, getWidth, (), (), const)                                             \
  X(PLAIN, void, setWidth, (uint32_t p_width), (p_width), )                               \
  X(PLAIN, uint32_t, getHeight, (), (), const)                                            \
  X(PLAIN, void, setHeight, (uint32_t p_height), (p_height), )                            \
  X(PLAIN, PixelFormatEnum, getFormat, (), (), const)                                     \
  X(PLAIN, void, setFormat, (PixelFormatEnum p_format), (p_format), )                     \
  X(PLAIN, IArrayOfObjects*, getTextureAtlas, (), (), const)                              \
  /* Creates the atlas on first use. */                                                   \
  X(PLAIN, IArrayOfObjects*, getMutableTextureAtlas, (bool_t p_addRef), (p_addRef), )     \
  X(PLAIN, void, deleteTextureAtlas, (), (), )                                            \
  X(PLAIN, DeviceImageTexture2DReserved*, getDeviceImageTexture2DReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDeviceImageTexture2D, IDeviceTexture2D, ZOR_DEVICE_IMAGE_TEXTURE_2D_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDeviceImageTexture2D, "DeviceImageTexture2D", Graphics, DEVICE_IMAGE_TEXTURE_2D)
