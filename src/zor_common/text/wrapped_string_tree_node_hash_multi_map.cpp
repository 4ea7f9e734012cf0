#include "zor_common/text/wrapped_string_tree_node_maps.h"

namespace zor {

template class TreeNodeHashMultiMap<WrappedString>;

}  // namespace zor
