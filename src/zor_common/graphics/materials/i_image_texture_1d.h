// A 1D image texture of a width.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/materials/i_texture_1d.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_IMAGE_TEXTURE_1D_OPERATIONS(X)                                    \
  X(PLAIN, uint32_t, getWidth, (), (), const)                                 \
  X(PLAIN, void, setWidth, (uint32_t p_width), (p_width), )                   \
  X(PLAIN, ImageTexture1DReserved*, getImageTexture1DReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IImageTexture1D, ITexture1D, ZOR_IMAGE_TEXTURE_1D_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IImageTexture1D, "ImageTexture1D", Graphics, IMAGE_TEXTURE_1D)
