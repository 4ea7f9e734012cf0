// The forwarding wrapper of the keyed tree nodes, for a class of another module that extends a
// node: the wrapper is the inner node's top-level object, so the children's parent links, copies
// and lookups that start in the inner node go through the wrapper (or the class derived from it).
// Every own operation of the interface reaches the same operation of the inner node unchanged.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_tree_node_hash_map_of_objects.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/wrappers/w_collection_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename K, typename I = ITreeNodeHashMapOfObjects<K>, typename B = I>
class WTreeNodeHashMapOfObjectsT
    : public WCollectionT<I, B, &ITreeNodeHashMapOfObjects<K>::getTreeNodeHashMapOfObjectsReserved> {
  typedef ITreeNodeHashMapOfObjects<K> Node;

 public:
  ZOR_FORWARD_OPERATIONS(ZOR_TREE_NODE_HASH_MAP_OF_OBJECTS_OPERATIONS)
};

template <typename K>
using WTreeNodeHashMapOfObjects = WTreeNodeHashMapOfObjectsT<K>;

}  // namespace zor
