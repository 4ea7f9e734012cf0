// The wrapper level of IMaterialNode: each operation of its list forwards to the inner object with
// the same arguments and returns its result unchanged, checking nothing. WMaterialNodeT<I, B> is
// that level for a class handed out as I that wraps a B; WMaterialNode wraps and is handed out as
// IMaterialNode itself. The inner object is the graphics module's MaterialNode, created from its
// slot in the graphics table.
//
// Its level services run on the inner object's companion for MaterialNode: init_This and
// release_This act on that level only, the copy, read and write forms on every level of the inner
// object up to it, base level first.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/materials/i_material_node.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WMaterialNodeT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_MATERIAL_NODE_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WMaterialNodeT, getMaterialNodeReserved)
};

typedef WMaterialNodeT<IMaterialNode> WMaterialNode;

}  // namespace zor
