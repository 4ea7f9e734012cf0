// A 3D texture resource.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/materials/i_texture.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_TEXTURE_3D_OPERATIONS(X)                                \
  X(PLAIN, Texture3DReserved*, getTexture3DReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ITexture3D, ITexture, ZOR_TEXTURE_3D_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(ITexture3D, "Texture3D", Graphics, TEXTURE_3D)
