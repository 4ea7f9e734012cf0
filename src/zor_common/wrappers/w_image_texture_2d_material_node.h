// The wrapper level of IImageTexture2DMaterialNode: each operation of its list forwards to the
// inner object with the same arguments and returns its result unchanged, checking nothing.
// WImageTexture2DMaterialNodeT<I, B> is that level for a class handed out as I that wraps a B;
// WImageTexture2DMaterialNode wraps and is handed out as IImageTexture2DMaterialNode itself. The
// inner object is the graphics module's ImageTexture2DMaterialNode, created from its slot in the
// graphics table.
//
// Its level services run on the inner object's companion for ImageTexture2DMaterialNode: init_This
// and release_This act on that level only, the copy, read and write forms on every level of the
// inner object up to it, base level first.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_material_node.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WImageTexture2DMaterialNodeT : public WMaterialNodeT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_IMAGE_TEXTURE_2D_MATERIAL_NODE_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WImageTexture2DMaterialNodeT, getImageTexture2DMaterialNodeReserved)
};

typedef WImageTexture2DMaterialNodeT<IImageTexture2DMaterialNode> WImageTexture2DMaterialNode;

}  // namespace zor
