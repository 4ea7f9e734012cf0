// Device-independent texture data that a project stores and material nodes refer to by GUID.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/resources/i_resource.h"

namespace zor {

#define ZOR_TEXTURE_OPERATIONS(X)                               \
  X(PLAIN, TextureReserved*, getTextureReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ITexture, IResource, ZOR_TEXTURE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(ITexture, "Texture", Graphics, TEXTURE)
