// The wrapper level of ITreeNodeHashMultiMapOfObjects<K>, for classes of other modules that
// extend the tree node: each own operation forwards to the inner node with the same arguments and
// returns its result unchanged. The inner node names the wrapper (its top-level object) as its
// children's parent, so a class derived from the wrapper is what getParent returns.
// WTreeNodeHashMultiMapOfObjectsT<K, I, B> is that level for a class handed out as I that wraps a
// B; WTreeNodeHashMultiMapOfObjects<K> wraps and is handed out as ITreeNodeHashMultiMapOfObjects<K>.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_tree_node_hash_multi_map_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/wrappers/w_collection_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename K, typename I = ITreeNodeHashMultiMapOfObjects<K>, typename B = I>
class WTreeNodeHashMultiMapOfObjectsT : public WCollectionT<I, B, &B::getTreeNodeHashMultiMapOfObjectsReserved> {
  typedef ITreeNodeHashMultiMapOfObjects<K> Node;

 public:
  ZOR_FORWARD_OPERATIONS(ZOR_TREE_NODE_HASH_MULTI_MAP_OF_OBJECTS_OPERATIONS)
};

template <typename K>
using WTreeNodeHashMultiMapOfObjects = WTreeNodeHashMultiMapOfObjectsT<K>;

}  // namespace zor
