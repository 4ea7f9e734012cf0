// The wrapper level of IMatrix4x4MaterialNode: each operation of its list forwards to the inner
// object with the same arguments and returns its result unchanged, checking nothing.
// WMatrix4x4MaterialNodeT<I, B> is that level for a class handed out as I that wraps a B;
// WMatrix4x4MaterialNode wraps and is handed out as IMatrix4x4MaterialNode itself. The inner
// object is the graphics module's Matrix4x4MaterialNode, created from its slot in the graphics
// table.
//
// Its level services run on the inner object's companion for Matrix4x4MaterialNode: init_This and
// release_This act on that level only, the copy, read and write forms on every level of the inner
// object up to it, base level first.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/materials/i_matrix4x4_material_node.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_material_node.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WMatrix4x4MaterialNodeT : public WMaterialNodeT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_MATRIX_4X4_MATERIAL_NODE_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WMatrix4x4MaterialNodeT, getMatrix4x4MaterialNodeReserved)
};

typedef WMatrix4x4MaterialNodeT<IMatrix4x4MaterialNode> WMatrix4x4MaterialNode;

}  // namespace zor
