// The wrapper level of IVector3MaterialNode: each operation of its list forwards to the inner
// object with the same arguments and returns its result unchanged, checking nothing.
// WVector3MaterialNodeT<I, B> is that level for a class handed out as I that wraps a B;
// WVector3MaterialNode wraps and is handed out as IVector3MaterialNode itself. The inner object is
// the graphics module's Vector3MaterialNode, created from its slot in the graphics table.
//
// Its level services run on the inner object's companion for Vector3MaterialNode: init_This and
// release_This act on that level only, the copy, read and write forms on every level of the inner
// object up to it, base level first.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/materials/i_vector3_material_node.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_material_node.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WVector3MaterialNodeT : public WMaterialNodeT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_VECTOR_3_MATERIAL_NODE_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WVector3MaterialNodeT, getVector3MaterialNodeReserved)
};

typedef WVector3MaterialNodeT<IVector3MaterialNode> WVector3MaterialNode;

}  // namespace zor
