// The wrapper level of ITexture3D: each operation of its list forwards to the inner object with
// the same arguments and returns its result unchanged, checking nothing. WTexture3DT<I, B> is that
// level for a class handed out as I that wraps a B; WTexture3D wraps and is handed out as
// ITexture3D itself. The inner object is the graphics module's Texture3D, created from its slot in
// the graphics table.
//
// Its level services run on the inner object's companion for Texture3D: init_This and release_This
// act on that level only, the copy, read and write forms on every level of the inner object up to
// it, base level first.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/materials/i_texture_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_texture.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WTexture3DT : public WTextureT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_TEXTURE_3D_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WTexture3DT, getTexture3DReserved)
};

typedef WTexture3DT<ITexture3D> WTexture3D;

}  // namespace zor
