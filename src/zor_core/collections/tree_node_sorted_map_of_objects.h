// TreeNodeSortedMapOfObjects<K>, the core's tree node over a sorted map of objects: its children
// are filed under keys in a SortedMapOfObjects<K> that the node makes at its first insertion and
// holds with the one reference of its creation; the node links to its parent without a
// reference. Compiled once per key type of the collection key table but GUID_t.
//
// A child that leaves the node has its parent link cleared when that link names this node (its
// top-level object): on clearNodes, and through the child map's departure hook when it is
// displaced by an insertion or removed, replaced or cleared through the map that getNodes()
// hands out. A link that names another node, the child's newer parent, is left alone. The set of
// linked children reaches any other child still linked here when the node is cleared.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/collections/i_sorted_map_of_objects.h"
#include "zor_common/collections/i_tree_node_sorted_map_of_objects.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/collections/collection_reserved_t.h"
#include "zor_core/collections/sorted_map_of_objects.h"
#include "zor_core/collections/tree_node_links.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

template <typename K>
class TreeNodeSortedMapOfObjects;

// Children are not serialised.
template <typename K>
struct TreeNodeSortedMapOfObjectsLevel : TransientLevelSteps {
  ZOR_COLLECTION_IDENTITY(ITreeNodeSortedMapOfObjects<K>, ZOR_TREE_NODE_SORTED_MAP_OF_OBJECTS_CLASS_GUID, K)

  // The child map forgotten, no longer telling this node about departures. The parent link stays:
  // a clear or a copy empties the node, not its place under its parent.
  void init_This();
  // The owner's clearNodes.
  void release_This();
  // The source's children in key order, cloned with p_clone, else shared, inserted through this
  // node's top-level object so that their parent links name it. Null entries, which only a
  // change through getNodes() puts there, are skipped.
  void copy_This(const TreeNodeSortedMapOfObjectsLevel& p_src, bool_t p_clone = TRUE);

  TreeNodeLinkedChildren<ITreeNodeSortedMapOfObjects<K>> m_linkedChildren;
  TreeNodeParentLink<ITreeNodeSortedMapOfObjects<K>> m_parent;
  SortedMapOfObjects<K>* m_nodes = nullptr;
  // Set once by the node's constructor.
  TreeNodeSortedMapOfObjects<K>* m_owner = nullptr;
};

template <typename K>
class TreeNodeSortedMapOfObjects
    : public ObjectLevelT<TreeNodeSortedMapOfObjects<K>, ObjectT<ITreeNodeSortedMapOfObjects<K>>,
                          TreeNodeSortedMapOfObjectsLevel<K>, TreeNodeSortedMapOfObjectsReservedT> {
  typedef ObjectLevelT<TreeNodeSortedMapOfObjects<K>, ObjectT<ITreeNodeSortedMapOfObjects<K>>,
                       TreeNodeSortedMapOfObjectsLevel<K>, TreeNodeSortedMapOfObjectsReservedT>
      Helper;
  typedef ITreeNodeSortedMapOfObjects<K> Node;

 public:
  TreeNodeSortedMapOfObjects() { this->getLevel().m_owner = this; }
  // The children are detached here, while this is still a whole node.
  ~TreeNodeSortedMapOfObjects() override { clearNodes(); }

  IObject* clone() const override;
  // The root's read: the GUID alone; children and parent link kept.
  bool_t readSerialized(IDeserializer* p_deserializer) override;
  // The root's step, then, with p_recursive, every non-null child in key order.
  void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const override;
  void collectGUIDsWhereAvailable(bool_t p_recursive, List<GUID_t>& p_out) const override;
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override;
  void clearGUID(bool_t p_recursive) override;

  void setItems(const Node* p_src, bool_t p_clone) override;
  bool_t insert(const K& p_key, Node* p_node) override;
  Node* findNode(const K& p_key) const override;
  Node* getParent(uint32_t p_level) const override { return this->getLevel().m_parent.getParent(p_level); }
  void setParent(Node* p_parent) override {
    this->getLevel().m_parent.set(p_parent,
                                  zor_findTreeNodeLinkedChildren<TreeNodeSortedMapOfObjectsLevel<K>>(p_parent));
  }
  ISortedMapOfObjects<K>* getNodes() const override { return this->getLevel().m_nodes; }
  void clearNodes() override;
  TreeNodeSortedMapOfObjectsReserved<K>* getTreeNodeSortedMapOfObjectsReserved() const override {
    return this->getLevelReserved();
  }

  // Every level from the object root up, from a node of this instance (or a wrapper over one);
  // nothing is cleared first.
  void copy_Backwards(const ITreeNodeSortedMapOfObjects<K>* p_src, bool_t p_clone);

  // What children link to: the top-level object as a node, or this node.
  Node* getLinkTarget() const;

 private:
  // Clears p_child's parent link when it names this node. A child of another implementation of
  // the interface, whose link cannot be read without a reference, is detached as it is.
  void detachChild(IObject* p_child) const;
  static void onChildLeaving(void* p_node, IObject* p_child);
};

#define ZOR_DECLARE_TREE_NODE_SORTED_MAP_OF_OBJECTS(p_unused, p_key) \
  extern template struct TreeNodeSortedMapOfObjectsLevel<p_key>;     \
  extern template class TreeNodeSortedMapOfObjects<p_key>;
ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_DECLARE_TREE_NODE_SORTED_MAP_OF_OBJECTS, _)
#undef ZOR_DECLARE_TREE_NODE_SORTED_MAP_OF_OBJECTS

}  // namespace zor
