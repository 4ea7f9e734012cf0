// The forwarding wrapper of the tree node over a sorted map of objects, the base of classes of
// other modules whose objects form such trees: it owns one node created through the core
// module's table and forwards every operation to it unchanged. The inner node links its children
// to this wrapper (its top-level object), so the parents that a tree hands out are the wrappers,
// or the classes derived from them. WTreeNodeSortedMapOfObjectsT<K, I, B> is the level over any
// interface I derived from ITreeNodeSortedMapOfObjects<K>.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/collections/i_sorted_map_of_objects.h"
#include "zor_common/collections/i_tree_node_sorted_map_of_objects.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/wrappers/w_collection_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename K, typename I = ITreeNodeSortedMapOfObjects<K>, typename B = I>
class WTreeNodeSortedMapOfObjectsT
    : public WCollectionT<I, B, &ITreeNodeSortedMapOfObjects<K>::getTreeNodeSortedMapOfObjectsReserved> {
  static_assert(std::is_base_of_v<ITreeNodeSortedMapOfObjects<K>, B>,
                "the tree-node sorted-map wrapper holds a tree node over a sorted map");
  typedef ITreeNodeSortedMapOfObjects<K> Node;

 public:
  WTreeNodeSortedMapOfObjectsT() {}
  ~WTreeNodeSortedMapOfObjectsT() override {}

  ZOR_FORWARD_OPERATIONS(ZOR_TREE_NODE_SORTED_MAP_OF_OBJECTS_OPERATIONS)

  // Files p_node, the child wrapper itself, through the inner node's companion.
  void insert_This(const K& p_key, WTreeNodeSortedMapOfObjectsT* p_node) {
    this->getReserved()->insert_This(p_key, p_node);
  }
};

template <typename K>
using WTreeNodeSortedMapOfObjects = WTreeNodeSortedMapOfObjectsT<K>;

}  // namespace zor
