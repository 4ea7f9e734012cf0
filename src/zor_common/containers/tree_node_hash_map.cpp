/*
 * Explicitly instantiates the keyed tree node's members for WrappedString keys.
 */
#include "zor_common/containers/tree_node_hash_map.h"

namespace zor {

template class TreeNodeHashMap<WrappedString>;

}  // namespace zor
