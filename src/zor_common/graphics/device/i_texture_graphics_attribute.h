// A graphics attribute that shows one texture resource, with the device texture an engine made
// for it. It keeps the base behaviour of the slot operations: no slots, and setting one answers
// FALSE.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/layout/rect.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/i_graphics_attribute.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/variant/object_guid_reference.h"

namespace zor {

#define ZOR_TEXTURE_GRAPHICS_ATTRIBUTE_OPERATIONS(X)                                              \
  X(PLAIN, const ObjectGUIDReference&, getTexture, (), (), const)                                 \
  X(PLAIN, ObjectGUIDReference&, getMutableTexture, (), (), )                                     \
  X(PLAIN, void, setTexture, (const ObjectGUIDReference& p_texture), (p_texture), )               \
  X(PLAIN, IDeviceTexture*, getDeviceTexture, (bool_t p_addRef), (p_addRef), const)               \
  /* Takes a reference to the new texture before it releases the old one. */                      \
  X(PLAIN, void, setDeviceTexture, (IDeviceTexture* p_deviceTexture), (p_deviceTexture), )        \
  X(PLAIN, TextureGraphicsAttributeReserved*, getTextureGraphicsAttributeReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ITextureGraphicsAttribute, IGraphicsAttribute, ZOR_TEXTURE_GRAPHICS_ATTRIBUTE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(ITextureGraphicsAttribute, "TextureGraphicsAttribute", Graphics, TEXTURE_GRAPHICS_ATTRIBUTE)
