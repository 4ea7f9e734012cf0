// The forwarding wrapper of the tree node over an array of objects, for a class of another module
// that is such a node: it derives from the wrapper and calls initObjectInterface from its
// constructor, so children pushed into it name the derived object as their parent.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_tree_node_array_of_objects.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/wrappers/w_collection_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WTreeNodeArrayOfObjectsT
    : public WSequenceCollectionT<I, B, &ITreeNodeArrayOfObjects::getTreeNodeArrayOfObjectsReserved, bool_t> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_TREE_NODE_ARRAY_OF_OBJECTS_OPERATIONS)
};

typedef WTreeNodeArrayOfObjectsT<ITreeNodeArrayOfObjects> WTreeNodeArrayOfObjects;

}  // namespace zor
