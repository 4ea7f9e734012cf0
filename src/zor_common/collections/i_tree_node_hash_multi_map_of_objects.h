// ITreeNodeHashMultiMapOfObjects<K>: a node of a keyed tree in which any number of children
// stand under one key, for the eleven non-GUID key types of the collection key table. The node
// files its direct children in a hash multi-map of objects (made on the first insertion), indexes
// them by object GUID, so a child object stands at most once in a node, and links each to its
// parent without a reference: a tree is owned from its root downwards. Children are expected to
// be nodes of this family. The children are not serialised: a node writes and reads its GUID
// alone. Its own operations follow IObject's in this frozen order.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/collection_reserved.h"
#include "zor_common/collections/collection_type_name.h"
#include "zor_common/collections/i_hash_multi_map_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"

namespace zor {

#define ZOR_TREE_NODE_HASH_MULTI_MAP_OF_OBJECTS_OPERATIONS(X)                                                          \
  /* Clears the node and copies the source's children into it, cloned with p_clone, else shared. */                    \
  /* The node itself as the source changes nothing. */                                                                 \
  X(PLAIN, void, setItems, (const ITreeNodeHashMultiMapOfObjects<K>* p_src, bool_t p_clone), (p_src, p_clone), )       \
  /* Files the child at the end of the key's array and makes this node its parent; a new key goes */                   \
  /* first (pushFront) or last (pushBack). Null, with nothing changed, when a child of the same GUID */                \
  /* stands in the node already or the key is NaN. A null child is stored without link or index. */                    \
  X(PLAIN, Array<IObject*>*, pushFront,                                                                                \
    (const K& p_key, ITreeNodeHashMultiMapOfObjects<K>* p_child), (p_key, p_child), )                                  \
  X(PLAIN, Array<IObject*>*, pushBack,                                                                                 \
    (const K& p_key, ITreeNodeHashMultiMapOfObjects<K>* p_child), (p_key, p_child), )                                  \
  /* The children under the key; null for an absent key or before the first child. */                                  \
  X(PLAIN, const Array<IObject*>*, findVectorOfNodes, (const K& p_key), (p_key), const)                                \
  /* The child at p_index under the key, without a reference; null when there is none. */                              \
  X(PLAIN, ITreeNodeHashMultiMapOfObjects<K>*, findNode, (const K& p_key, uint64_t p_index), (p_key, p_index), const)  \
  /* The ancestor p_levels up, with a reference added; null for 0 levels or past the root. */                          \
  X(PLAIN, ITreeNodeHashMultiMapOfObjects<K>*, getParent, (uint32_t p_levels), (p_levels), const)                      \
  /* Takes no reference. */                                                                                            \
  X(PLAIN, void, setParent, (ITreeNodeHashMultiMapOfObjects<K>* p_parent), (p_parent), )                               \
  /* A direct child by GUID, else with p_recursive the first match below, children before their */                     \
  /* own children; no reference is added. */                                                                           \
  X(PLAIN, ITreeNodeHashMultiMapOfObjects<K>*, findNodeByGUID,                                                         \
    (const GUID_t& p_guid, bool_t p_recursive), (p_guid, p_recursive), const)                                          \
  /* The child multi-map; null before the first child and after clearNodes. Removing children */                       \
  /* through it detaches them only at the next clearNodes or index rebuild. */                                         \
  X(PLAIN, IHashMultiMapOfObjects<K>*, getNodes, (), (), const)                                                        \
  /* Detaches and drops every child. */                                                                                \
  X(PLAIN, void, clearNodes, (), (), )                                                                                 \
  X(PLAIN, TreeNodeHashMultiMapOfObjectsReserved<K>*, getTreeNodeHashMultiMapOfObjectsReserved, (), (), const)

ZOR_DECLARE_KEYED_INTERFACE(ITreeNodeHashMultiMapOfObjects, IObject, ZOR_TREE_NODE_HASH_MULTI_MAP_OF_OBJECTS_OPERATIONS)

}  // namespace zor

ZOR_COLLECTION_TRAITS(ITreeNodeHashMultiMapOfObjects, "TreeNodeHashMultiMapOfObjects", TREE_NODE_HASH_MULTI_MAP_OF_OBJECTS, KEYS_BUT_GUID)
