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
#include "zor_common/runtime/class_guids_core.h"

namespace zor {

template <typename K>
class ITreeNodeSortedMapOfObjects : public IObject {
 public:
  typedef K KeyType;

  ~ITreeNodeSortedMapOfObjects() override = 0;

  // The family's class GUID, the same for every key type.
  static const GUID_t& getClassGUIDStatic() { return ZOR_TREE_NODE_SORTED_MAP_OF_OBJECTS_CLASS_GUID; }

  // Clears the node and copies p_src's level and children into it: clones with p_clone, else the
  // same children, whose parent links then name this node. The node itself as the source changes
  // nothing.
  virtual void setItems(const ITreeNodeSortedMapOfObjects* p_src, bool_t p_clone) = 0;
  // Files p_node (not null) under the key and makes this node's top-level object its parent. A
  // child that the key held is released, and its parent link cleared when it named this node.
  virtual bool_t insert(const K& p_key, ITreeNodeSortedMapOfObjects* p_node) = 0;
  // Without an added reference; null when absent or before the first insertion.
  virtual ITreeNodeSortedMapOfObjects* findNode(const K& p_key) const = 0;
  // The ancestor p_level generations up with a reference added; null for level 0 or past the root.
  virtual ITreeNodeSortedMapOfObjects* getParent(uint32_t p_level) const = 0;
  // Takes no reference.
  virtual void setParent(ITreeNodeSortedMapOfObjects* p_parent) = 0;
  // The child map without an added reference; null before the first insertion and after
  // clearNodes.
  virtual ISortedMapOfObjects<K>* getNodes() const = 0;
  // Detaches every child that names this node as its parent and drops the child map.
  virtual void clearNodes() = 0;
  virtual TreeNodeSortedMapOfObjectsReserved<K>* getTreeNodeSortedMapOfObjectsReserved() const = 0;
};

template <typename K>
inline ITreeNodeSortedMapOfObjects<K>::~ITreeNodeSortedMapOfObjects() {}

}  // namespace zor

ZOR_COLLECTION_TRAITS(ITreeNodeSortedMapOfObjects, "TreeNodeSortedMapOfObjects", TREE_NODE_SORTED_MAP_OF_OBJECTS, KEYS_BUT_GUID)
