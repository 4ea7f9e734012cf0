// TreeNodeHashMapOfObjects<K>: the core's node of a keyed tree of framework objects, handed out as
// ITreeNodeHashMapOfObjects<K>. Its direct children live in a HashMapOfObjects<K> of its own (the
// child map, in the child map's entry order) and in the index of direct children by GUID; both
// maps come into being on the first insertion and go again with clearNodes, so a leaf costs no
// maps. Each map holds its own reference on a child, so an indexed child is referenced twice by
// its parent; the child's link to the parent holds none.
//
// Invariant kept by the node's own operations: every child it inserted has its parent link set to
// this node's top-level object (its wrapper when wrapped). Whenever a child leaves (clearNodes,
// clear, destruction, and a child the caller took out of the child map through getNodes, seen at
// the next clearNodes or index rebuild) its link is cleared if it still names this node, so no
// child keeps a link to a parent that may be gone; a link that names another node stays. The set
// of linked children reaches a child that no container holds any more, one whose GUID was a
// sibling's when it was inserted included.
//
// The index keeps each child under the GUID it had when it was indexed: changing a child's GUID on
// the child itself leaves the index as it was until this node's clearGUID(true) or
// replaceGUIDsWhereAvailable(true, ...) rebuilds it. Only the GUID is serialised; reading keeps
// the children.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_tree_node_hash_map_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/collections/collection_reserved_t.h"
#include "zor_core/collections/tree_node_links.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

// The tree is not serialised.
template <typename K>
class TreeNodeHashMapOfObjectsLevel : public TransientLevelSteps {
 public:
  typedef ITreeNodeHashMapOfObjects<K> Node;

  ZOR_COLLECTION_IDENTITY(ITreeNodeHashMapOfObjects<K>, ZOR_TREE_NODE_HASH_MAP_OF_OBJECTS_CLASS_GUID, K)

  TreeNodeHashMapOfObjectsLevel() = default;
  TreeNodeHashMapOfObjectsLevel(const TreeNodeHashMapOfObjectsLevel&) = delete;
  TreeNodeHashMapOfObjectsLevel& operator=(const TreeNodeHashMapOfObjectsLevel&) = delete;

  // Both maps forgotten without being released (they were given back, or never made). The parent
  // link stays: a clear or a copy empties the node, not its place under its parent.
  void init_This();
  void release_This() { clearNodes(); }
  // Appends the source's children in their order through the top-level object's pushBack, so a
  // derived class's insertion runs: clones with p_clone, else the same nodes with a reference.
  void copy_This(const TreeNodeHashMapOfObjectsLevel& p_src, bool_t p_clone = TRUE);

  bool_t push(const K& p_key, Node* p_node, bool_t p_front);
  Node* findNode(const K& p_key) const;
  Node* findNodeByGUID(const GUID_t& p_guid, bool_t p_recursive) const;
  void clearNodes();
  // The index built anew from the child map: each non-null child first runs its GUID step, then
  // is indexed under its GUID at the back, the first child of a GUID winning.
  void rebuildGUIDIndexClearing(bool_t p_recursive);
  void rebuildGUIDIndexReplacing(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map);

  // Every non-null child in child-map order.
  template <typename Visit>
  void forEachChild(Visit p_visit) const {
    if (m_nodes == nullptr) {
      return;
    }
    for (typename IHashMapOfObjects<K>::const_iterator it = m_nodes->beginConst(); it != m_nodes->endConst(); ++it) {
      if (it->m_second != nullptr) {
        p_visit(it->m_second);
      }
    }
  }

  TreeNodeLinkedChildren<Node> m_linkedChildren;
  TreeNodeParentLink<Node> m_parent;
  IHashMapOfObjects<K>* m_nodes = nullptr;
  TreeNodeGUIDIndex m_guidNodes;
  // The node whose level this is: set once by its constructor and kept by clear and copies.
  IObject* m_owner = nullptr;

 private:
  // The node as its children know it: its top-level object.
  Node* getSelf() const;
  bool_t isSelfOrAncestor(const Node* p_node) const;
  // Clears p_child's parent link when it names p_self.
  static void detach(IObject* p_child, const IObject* p_self);
  template <typename Step>
  void rebuildGUIDIndex(Step p_step);
};

template <typename K>
class TreeNodeHashMapOfObjects
    : public ObjectLevelT<TreeNodeHashMapOfObjects<K>, ObjectT<ITreeNodeHashMapOfObjects<K>>,
                          TreeNodeHashMapOfObjectsLevel<K>, MapOfObjectsReservedT> {
  typedef ITreeNodeHashMapOfObjects<K> Node;
  typedef ObjectT<Node> Root;

 public:
  TreeNodeHashMapOfObjects() { this->getLevel().m_owner = this; }

  // A deep copy of the whole subtree.
  IObject* clone() const override;
  // The object root's reading: the GUID alone, without dropping the children.
  bool_t readSerialized(IDeserializer* p_deserializer) override;
  // The recursive forms reach the whole subtree; clearGUID and replaceGUIDsWhereAvailable rebuild
  // every GUID index on the way.
  void clearGUID(bool_t p_recursive) override;
  void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const override;
  void collectGUIDsWhereAvailable(bool_t p_recursive, List<GUID_t>& p_out) const override;
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override;

  void setItems(const Node* p_src, bool_t p_clone) override { this->setLevels(p_src, p_clone); }
  bool_t pushFront(const K& p_key, Node* p_node) override { return this->getLevel().push(p_key, p_node, TRUE); }
  bool_t pushBack(const K& p_key, Node* p_node) override { return this->getLevel().push(p_key, p_node, FALSE); }
  Node* findNode(const K& p_key) const override { return this->getLevel().findNode(p_key); }
  Node* findNodeByGUID(const GUID_t& p_guid, bool_t p_recursive) const override {
    return this->getLevel().findNodeByGUID(p_guid, p_recursive);
  }
  Node* getParent(uint32_t p_levels) const override { return this->getLevel().m_parent.getParent(p_levels); }
  void setParent(Node* p_parent) override {
    this->getLevel().m_parent.set(p_parent,
                                  zor_findTreeNodeLinkedChildren<TreeNodeHashMapOfObjectsLevel<K>>(p_parent));
  }
  IHashMapOfObjects<K>* getNodes() const override { return this->getLevel().m_nodes; }
  void clearNodes() override { this->getLevel().clearNodes(); }
  TreeNodeHashMapOfObjectsReserved<K>* getTreeNodeHashMapOfObjectsReserved() const override {
    return this->getLevelReserved();
  }
};

// Compiled once per key type, in tree_node_hash_map_of_objects.cpp.
#define ZOR_DECLARE_TREE_NODE_HASH_MAP_OF_OBJECTS(p_unused, p_key) \
  extern template class TreeNodeHashMapOfObjectsLevel<p_key>;      \
  extern template class TreeNodeHashMapOfObjects<p_key>;
ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_DECLARE_TREE_NODE_HASH_MAP_OF_OBJECTS, _)
#undef ZOR_DECLARE_TREE_NODE_HASH_MAP_OF_OBJECTS

}  // namespace zor
