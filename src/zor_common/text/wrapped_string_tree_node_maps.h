// The tree-node maps keyed by text views, the system's one instance of each, compiled once in
// the common module. Code that keys a tree-node map by WrappedString includes this header so that
// it links to that instance instead of compiling its own.
#pragma once

#include "zor_common/containers/tree_node_hash_map.h"
#include "zor_common/containers/tree_node_hash_multi_map.h"
#include "zor_common/text/wrapped_string.h"

namespace zor {

extern template class TreeNodeHashMap<WrappedString>;
extern template class TreeNodeHashMultiMap<WrappedString>;

}  // namespace zor
