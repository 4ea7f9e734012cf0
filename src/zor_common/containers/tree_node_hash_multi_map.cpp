#include "zor_common/containers/tree_node_hash_multi_map.h"

namespace zor {

template class TreeNodeHashMultiMap<WrappedString>;

}  // namespace zor
