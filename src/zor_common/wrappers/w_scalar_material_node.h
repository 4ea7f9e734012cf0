// The wrapper level of IScalarMaterialNode: each operation of its list forwards to the inner
// object with the same arguments and returns its result unchanged, checking nothing.
// WScalarMaterialNodeT<I, B> is that level for a class handed out as I that wraps a B;
// WScalarMaterialNode wraps and is handed out as IScalarMaterialNode itself. The inner object is
// the graphics module's ScalarMaterialNode, created from its slot in the graphics table.
//
// Its level services run on the inner object's companion for ScalarMaterialNode: init_This and
// release_This act on that level only, the copy, read and write forms on every level of the inner
// object up to it, base level first.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/materials/i_scalar_material_node.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_material_node.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WScalarMaterialNodeT : public WMaterialNodeT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_SCALAR_MATERIAL_NODE_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WScalarMaterialNodeT, getScalarMaterialNodeReserved)
};

typedef WScalarMaterialNodeT<IScalarMaterialNode> WScalarMaterialNode;

}  // namespace zor
