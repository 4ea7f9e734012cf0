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

namespace zor {

template <typename K>
class ITreeNodeHashMultiMapOfObjects : public IObject {
 public:
  ~ITreeNodeHashMultiMapOfObjects() override = 0;

  // Clears the node and copies the source's children into it, cloned with p_clone, else shared.
  // The node itself as the source changes nothing.
  virtual void setItems(const ITreeNodeHashMultiMapOfObjects* p_src, bool_t p_clone) = 0;
  // Files the child at the end of the key's array and makes this node its parent; a new key goes
  // first (pushFront) or last (pushBack). Null, with nothing changed, when a child of the same GUID
  // stands in the node already or the key is NaN. A null child is stored without link or index.
  virtual Array<IObject*>* pushFront(const K& p_key, ITreeNodeHashMultiMapOfObjects* p_child) = 0;
  virtual Array<IObject*>* pushBack(const K& p_key, ITreeNodeHashMultiMapOfObjects* p_child) = 0;
  // The children under the key; null for an absent key or before the first child.
  virtual const Array<IObject*>* findVectorOfNodes(const K& p_key) const = 0;
  // The child at p_index under the key, without a reference; null when there is none.
  virtual ITreeNodeHashMultiMapOfObjects* findNode(const K& p_key, uint64_t p_index) const = 0;
  // The ancestor p_levels up, with a reference added; null for 0 levels or past the root.
  virtual ITreeNodeHashMultiMapOfObjects* getParent(uint32_t p_levels) const = 0;
  // Takes no reference.
  virtual void setParent(ITreeNodeHashMultiMapOfObjects* p_parent) = 0;
  // A direct child by GUID, else with p_recursive the first match below, children before their
  // own children; no reference is added.
  virtual ITreeNodeHashMultiMapOfObjects* findNodeByGUID(const GUID_t& p_guid, bool_t p_recursive) const = 0;
  // The child multi-map; null before the first child and after clearNodes. Removing children
  // through it detaches them only at the next clearNodes or index rebuild.
  virtual IHashMultiMapOfObjects<K>* getNodes() const = 0;
  // Detaches and drops every child.
  virtual void clearNodes() = 0;
  virtual TreeNodeHashMultiMapOfObjectsReserved<K>* getTreeNodeHashMultiMapOfObjectsReserved() const = 0;
};

template <typename K>
inline ITreeNodeHashMultiMapOfObjects<K>::~ITreeNodeHashMultiMapOfObjects() {}

}  // namespace zor

ZOR_COLLECTION_TRAITS(ITreeNodeHashMultiMapOfObjects, "TreeNodeHashMultiMapOfObjects", TREE_NODE_HASH_MULTI_MAP_OF_OBJECTS, KEYS_BUT_GUID)
