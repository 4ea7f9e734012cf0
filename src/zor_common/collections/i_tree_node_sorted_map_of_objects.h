// ITreeNodeSortedMapOfObjects<K>: a node of a tree whose children, nodes of the same family, are
// filed under unique keys in a sorted map of objects that the node makes at its first insertion.
// A node knows its parent through a link that holds no reference, so a tree is owned from its
// root down. Children are reached by key only; the node writes and reads its GUID alone. It
// exists for the eleven key types other than GUID_t. Its own operations follow IObject's in this
// frozen order.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/collection_reserved.h"
#include "zor_common/collections/collection_type_name.h"
#include "zor_common/collections/i_sorted_map_of_objects.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/class_guids_core.h"

namespace zor {

#define ZOR_TREE_NODE_SORTED_MAP_OF_OBJECTS_OPERATIONS(X)                                                              \
  /* Clears the node and copies p_src's level and children into it: clones with p_clone, else the */                   \
  /* same children, whose parent links then name this node. The node itself as the source changes */                   \
  /* nothing. */                                                                                                       \
  X(PLAIN, void, setItems, (const ITreeNodeSortedMapOfObjects<K>* p_src, bool_t p_clone), (p_src, p_clone), )          \
  /* Files p_node (not null) under the key and makes this node's top-level object its parent. A */                     \
  /* child that the key held is released, and its parent link cleared when it named this node. */                      \
  X(CHECKED, bool_t, insert, (const K& p_key, ITreeNodeSortedMapOfObjects<K>* p_node), (p_key, p_node), )              \
  /* Without an added reference; null when absent or before the first insertion. */                                    \
  X(PLAIN, ITreeNodeSortedMapOfObjects<K>*, findNode, (const K& p_key), (p_key), const)                                \
  /* The ancestor p_level generations up with a reference added; null for level 0 or past the root. */                 \
  X(PLAIN, ITreeNodeSortedMapOfObjects<K>*, getParent, (uint32_t p_level), (p_level), const)                           \
  /* Takes no reference. */                                                                                            \
  X(PLAIN, void, setParent, (ITreeNodeSortedMapOfObjects<K>* p_parent), (p_parent), )                                  \
  /* The child map without an added reference; null before the first insertion and after */                            \
  /* clearNodes. */                                                                                                    \
  X(PLAIN, ISortedMapOfObjects<K>*, getNodes, (), (), const)                                                           \
  /* Detaches every child that names this node as its parent and drops the child map. */                               \
  X(PLAIN, void, clearNodes, (), (), )                                                                                 \
  X(PLAIN, TreeNodeSortedMapOfObjectsReserved<K>*, getTreeNodeSortedMapOfObjectsReserved, (), (), const)

ZOR_DECLARE_KEYED_INTERFACE(ITreeNodeSortedMapOfObjects, IObject, ZOR_TREE_NODE_SORTED_MAP_OF_OBJECTS_OPERATIONS,
    typedef K KeyType;
    // The family's class GUID, the same for every key type.
    static const GUID_t& getClassGUIDStatic() { return ZOR_TREE_NODE_SORTED_MAP_OF_OBJECTS_CLASS_GUID; })

}  // namespace zor

ZOR_COLLECTION_TRAITS(ITreeNodeSortedMapOfObjects, "TreeNodeSortedMapOfObjects", TREE_NODE_SORTED_MAP_OF_OBJECTS, KEYS_BUT_GUID)
