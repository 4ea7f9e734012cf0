// ITreeNodeArrayOfObjects: a node of a tree of framework objects whose direct children live in an
// array of objects, addressed by position, with a link to its parent and an index of its children
// by object GUID. A parent is its top-level object and is held without a reference, so a tree is
// owned from its root downwards. Its own operations follow IObject's in this frozen order.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/collection_reserved.h"
#include "zor_common/collections/collection_type_name.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"

namespace zor {

#define ZOR_TREE_NODE_ARRAY_OF_OBJECTS_OPERATIONS(X)                                                                   \
  /* Clears the node and appends copies of the source's children (clones with p_clone, else the */                     \
  /* same nodes with a reference added), each linked to this node. The node itself as the source */                    \
  /* changes nothing. */                                                                                               \
  X(PLAIN, void, setItems, (const ITreeNodeArrayOfObjects* p_src, bool_t p_clone), (p_src, p_clone), )                 \
  /* A non-null child is linked to this node's top-level object and indexed under its GUID; a null */                  \
  /* child is stored as a null slot. */                                                                                \
  X(CHECKED, bool_t, pushBack, (ITreeNodeArrayOfObjects* p_node), (p_node), )                                          \
  /* The ancestor that many levels up, with a reference added; null for 0 levels or past the root. */                  \
  X(PLAIN, ITreeNodeArrayOfObjects*, getParent, (uint32_t p_levels), (p_levels), const)                                \
  /* Stores the link; no reference is counted. */                                                                      \
  X(PLAIN, void, setParent, (ITreeNodeArrayOfObjects* p_parent), (p_parent), )                                         \
  /* A direct child by the index, else with p_recursive the first match below the children in */                       \
  /* index order; no reference added. */                                                                               \
  X(PLAIN, ITreeNodeArrayOfObjects*, findNodeByGUID,                                                                   \
    (const GUID_t& p_guid, bool_t p_recursive), (p_guid, p_recursive), const)                                          \
  /* The child array without a reference added; null before the first insertion and after */                           \
  /* clearNodes. */                                                                                                    \
  X(PLAIN, IArrayOfObjects*, getNodes, (), (), const)                                                                  \
  /* Clears every child's link to this node and drops the children and the index. */                                   \
  X(PLAIN, void, clearNodes, (), (), )                                                                                 \
  X(PLAIN, TreeNodeArrayOfObjectsReserved*, getTreeNodeArrayOfObjectsReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ITreeNodeArrayOfObjects, IObject, ZOR_TREE_NODE_ARRAY_OF_OBJECTS_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(ITreeNodeArrayOfObjects, "TreeNodeArrayOfObjects", Core, TREE_NODE_ARRAY_OF_OBJECTS)
