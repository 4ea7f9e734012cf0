// The forwarding wrapper of the tree node over a list of objects, and the base of the classes of
// other modules that are tree nodes themselves (the elements of scenes and widgets): such a class
// derives from WTreeNodeListOfObjectsT<its interface, ITreeNodeListOfObjects> and calls
// initObjectInterface from its constructor, so it becomes the top-level object of its inner node.
// Children pushed into it then name the derived object as their parent, and calls that start
// from a child reach the derived class's overrides.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_tree_node_list_of_objects.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/wrappers/w_collection_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WTreeNodeListOfObjectsT
    : public WSequenceCollectionT<I, B, &ITreeNodeListOfObjects::getTreeNodeListOfObjectsReserved, bool_t> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_TREE_NODE_LIST_OF_OBJECTS_OPERATIONS)
};

typedef WTreeNodeListOfObjectsT<ITreeNodeListOfObjects> WTreeNodeListOfObjects;

}  // namespace zor
