// A 3D image texture of a width, a height and a depth.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/materials/i_texture_3d.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_IMAGE_TEXTURE_3D_OPERATIONS(X)                                    \
  X(PLAIN, uint32_t, getWidth, (), (), const)                                 \
  X(PLAIN, void, setWidth, (uint32_t p_width), (p_width), )                   \
  X(PLAIN, uint32_t, getHeight, (), (), const)                                \
  X(PLAIN, void, setHeight, (uint32_t p_height), (p_height), )                \
  X(PLAIN, uint32_t, getDepth, (), (), const)                                 \
  X(PLAIN, void, setDepth, (uint32_t p_depth), (p_depth), )                   \
  X(PLAIN, ImageTexture3DReserved*, getImageTexture3DReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IImageTexture3D, ITexture3D, ZOR_IMAGE_TEXTURE_3D_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IImageTexture3D, "ImageTexture3D", Graphics, IMAGE_TEXTURE_3D)
