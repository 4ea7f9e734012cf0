// The wrapper level of ITextureGraphicsAttribute: each operation of its list forwards to the inner
// object with the same arguments and returns its result unchanged, checking nothing.
// WTextureGraphicsAttributeT<I, B> is that level for a class handed out as I that wraps a B;
// WTextureGraphicsAttribute wraps and is handed out as ITextureGraphicsAttribute itself. The inner
// object is the graphics module's TextureGraphicsAttribute, created from its slot in the graphics
// table.
//
// Its level services run on the inner object's companion for TextureGraphicsAttribute: init_This
// and release_This act on that level only, the copy, read and write forms on every level of the
// inner object up to it, base level first.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/device/i_texture_graphics_attribute.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_graphics_attribute.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WTextureGraphicsAttributeT : public WGraphicsAttributeT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_TEXTURE_GRAPHICS_ATTRIBUTE_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WTextureGraphicsAttributeT, getTextureGraphicsAttributeReserved)
};

typedef WTextureGraphicsAttributeT<ITextureGraphicsAttribute> WTextureGraphicsAttribute;

}  // namespace zor
