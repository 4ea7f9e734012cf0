// ITreeNodeHashMapOfObjects<K>: one node of a keyed tree of framework objects. A node keeps its
// direct children under unique keys in a hash map of objects of its own key type, links each child
// to its top-level object, and indexes its direct children by object GUID, so a child is found by
// key and any node of a subtree by GUID. Every child is a node of this family. It exists for the
// eleven key types of the collection key table without GUID_t.
//
// The parent link holds no reference, so a tree is owned from its root downwards; getParent is the
// only operation that hands out an added reference. The tree is not serialised: a node writes and
// reads its GUID alone, and reading keeps its children. Its own operations follow IObject's in
// this frozen order.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/collection_reserved.h"
#include "zor_common/collections/collection_type_name.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/class_guids_core.h"

namespace zor {

#define ZOR_TREE_NODE_HASH_MAP_OF_OBJECTS_OPERATIONS(X)                                                                \
  /* Clears the node and appends the source's children in their order, each parented to this node: */                  \
  /* clones with p_clone, else the same nodes with a reference added. The node itself as the */                        \
  /* source changes nothing. */                                                                                        \
  X(PLAIN, void, setItems, (const ITreeNodeHashMapOfObjects<K>* p_src, bool_t p_clone), (p_src, p_clone), )            \
  /* Adds a child under the key, first in the order; it gets this node's top-level object as its */                    \
  /* parent and is indexed by its GUID (one is generated when it has none). False, with nothing */                     \
  /* changed, when the key is present, when the child is null, or when it is this node or one of */                    \
  /* its ancestors. A child whose GUID is indexed already is added but stays out of the index. */                      \
  X(CHECKED, bool_t, pushFront, (const K& p_key, ITreeNodeHashMapOfObjects<K>* p_node), (p_key, p_node), )             \
  X(CHECKED, bool_t, pushBack, (const K& p_key, ITreeNodeHashMapOfObjects<K>* p_node), (p_key, p_node), )              \
  /* The child under the key without a reference; null when there is none. */                                          \
  X(PLAIN, ITreeNodeHashMapOfObjects<K>*, findNode, (const K& p_key), (p_key), const)                                  \
  /* A direct child under the GUID it was indexed with, else with p_recursive the first match in */                    \
  /* the children's subtrees, children in order; without a reference. The node never finds itself. */                  \
  X(PLAIN, ITreeNodeHashMapOfObjects<K>*, findNodeByGUID,                                                              \
    (const GUID_t& p_guid, bool_t p_recursive), (p_guid, p_recursive), const)                                          \
  /* The ancestor p_levels up with a reference added; null for 0 levels or past the root. */                           \
  X(PLAIN, ITreeNodeHashMapOfObjects<K>*, getParent, (uint32_t p_levels), (p_levels), const)                           \
  /* Stores the link without counting a reference. */                                                                  \
  X(PLAIN, void, setParent, (ITreeNodeHashMapOfObjects<K>* p_parent), (p_parent), )                                    \
  /* The child map without a reference; null until the first child and after clearNodes. */                            \
  X(PLAIN, IHashMapOfObjects<K>*, getNodes, (), (), const)                                                             \
  /* Detaches every child whose link names this node and drops both maps. */                                           \
  X(PLAIN, void, clearNodes, (), (), )                                                                                 \
  X(PLAIN, TreeNodeHashMapOfObjectsReserved<K>*, getTreeNodeHashMapOfObjectsReserved, (), (), const)

ZOR_DECLARE_KEYED_INTERFACE(ITreeNodeHashMapOfObjects, IObject, ZOR_TREE_NODE_HASH_MAP_OF_OBJECTS_OPERATIONS,
    // The class GUID that every key type of the family shares.
    static const GUID_t& getClassGUIDStatic() { return ZOR_TREE_NODE_HASH_MAP_OF_OBJECTS_CLASS_GUID; })

}  // namespace zor

ZOR_COLLECTION_TRAITS(ITreeNodeHashMapOfObjects, "TreeNodeHashMapOfObjects", TREE_NODE_HASH_MAP_OF_OBJECTS, KEYS_BUT_GUID)
