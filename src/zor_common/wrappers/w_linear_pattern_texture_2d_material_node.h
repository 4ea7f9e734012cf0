// The wrapper level of ILinearPatternTexture2DMaterialNode: each operation of its list forwards to
// the inner object with the same arguments and returns its result unchanged, checking nothing.
// WLinearPatternTexture2DMaterialNodeT<I, B> is that level for a class handed out as I that wraps
// a B; WLinearPatternTexture2DMaterialNode wraps and is handed out as
// ILinearPatternTexture2DMaterialNode itself. The inner object is the graphics module's
// LinearPatternTexture2DMaterialNode, created from its slot in the graphics table.
//
// Its level services run on the inner object's companion for LinearPatternTexture2DMaterialNode:
// init_This and release_This act on that level only, the copy, read and write forms on every level
// of the inner object up to it, base level first.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/materials/i_linear_pattern_texture_2d_material_node.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_pattern_texture_2d_material_node.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WLinearPatternTexture2DMaterialNodeT : public WPatternTexture2DMaterialNodeT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_LINEAR_PATTERN_TEXTURE_2D_MATERIAL_NODE_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WLinearPatternTexture2DMaterialNodeT, getLinearPatternTexture2DMaterialNodeReserved)
};

typedef WLinearPatternTexture2DMaterialNodeT<ILinearPatternTexture2DMaterialNode> WLinearPatternTexture2DMaterialNode;

}  // namespace zor
