// ITreeNodeListOfObjects: a node of a tree of framework objects whose direct children live in a
// list of objects, with a link to its parent and an index of its children by object GUID. It is
// the base of the framework's larger trees (scene and widget elements derive from it). A parent
// is its top-level object (its wrapper, or the class derived from one) and is held without a
// reference, so a tree is owned from its root downwards. Its own operations follow IObject's in
// this frozen order.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/collection_reserved.h"
#include "zor_common/collections/collection_type_name.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"

namespace zor {

#define ZOR_TREE_NODE_LIST_OF_OBJECTS_OPERATIONS(X)                                                                    \
  /* Clears the node and appends copies of the source's children (clones with p_clone, else the */                     \
  /* same nodes with a reference added), each linked to this node. The node itself as the source */                    \
  /* changes nothing. */                                                                                               \
  X(PLAIN, void, setItems, (const ITreeNodeListOfObjects* p_src, bool_t p_clone), (p_src, p_clone), )                  \
  /* A non-null child is linked to this node's top-level object and indexed under its GUID; a null */                  \
  /* child is stored as a null entry. */                                                                               \
  X(CHECKED, bool_t, pushFront, (ITreeNodeListOfObjects* p_node), (p_node), )                                          \
  X(CHECKED, bool_t, pushBack, (ITreeNodeListOfObjects* p_node), (p_node), )                                           \
  /* Takes the child out of the children and the index and clears its link to this node; false */                      \
  /* when it is not a child. */                                                                                        \
  X(CHECKED, bool_t, remove, (ITreeNodeListOfObjects* p_node), (p_node), )                                             \
  /* The ancestor that many levels up, with a reference added; null for 0 levels or past the root. */                  \
  X(PLAIN, ITreeNodeListOfObjects*, getParent, (uint32_t p_levels), (p_levels), const)                                 \
  /* Stores the link; no reference is counted. */                                                                      \
  X(PLAIN, void, setParent, (ITreeNodeListOfObjects* p_parent), (p_parent), )                                          \
  /* The nearest ancestor (not the node itself) of that GUID, with a reference added, or null. */                      \
  X(PLAIN, ITreeNodeListOfObjects*, findParentByGUID, (const GUID_t& p_guid), (p_guid), const)                         \
  /* A direct child by the index, else with p_recursive the first match below the children in */                       \
  /* their order; no reference added. */                                                                               \
  X(PLAIN, ITreeNodeListOfObjects*, findNodeByGUID,                                                                    \
    (const GUID_t& p_guid, bool_t p_recursive), (p_guid, p_recursive), const)                                          \
  /* The child list without a reference added; null before the first insertion and after */                            \
  /* clearNodes. */                                                                                                    \
  X(PLAIN, IListOfObjects*, getNodes, (), (), const)                                                                   \
  /* Clears every child's link to this node and drops the children and the index. */                                   \
  X(PLAIN, void, clearNodes, (), (), )                                                                                 \
  /* The top of the tree with a reference added: this node's top-level object when it has no */                        \
  /* parent. */                                                                                                        \
  X(PLAIN, ITreeNodeListOfObjects*, getRoot, (), (), const)                                                            \
  X(PLAIN, TreeNodeListOfObjectsReserved*, getTreeNodeListOfObjectsReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ITreeNodeListOfObjects, IObject, ZOR_TREE_NODE_LIST_OF_OBJECTS_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(ITreeNodeListOfObjects, "TreeNodeListOfObjects", Core, TREE_NODE_LIST_OF_OBJECTS)
