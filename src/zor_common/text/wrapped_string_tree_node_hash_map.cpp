#include "zor_common/text/wrapped_string_tree_node_maps.h"

namespace zor {

template class TreeNodeHashMap<WrappedString>;

}  // namespace zor
