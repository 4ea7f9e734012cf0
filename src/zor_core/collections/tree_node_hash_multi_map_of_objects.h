// TreeNodeHashMultiMapOfObjects<K>: the core module's implementation of
// ITreeNodeHashMultiMapOfObjects<K>. A node files its direct children in a HashMultiMapOfObjects<K>
// of its own and indexes them by object GUID (TreeNodeGUIDIndex), both made on the first
// insertion, each holding a reference on every child; the parent link names the parent's
// top-level object and holds none (TreeNodeParentLink).
//
// Invariants of the node's own operations: every non-null child is indexed under the GUID it had
// when it was indexed, and names this node's top-level object as its parent, and no two children
// share a GUID. A child that leaves the node forgets it as parent when its link still names it.
// Children removed through getNodes() stay indexed (the index still holds them), so they are
// detached by the next index rebuild, which walks the index as well, or by clearNodes, which
// unlinks every child linked to the node.
//
// The children are not serialised, so reading resets the object root alone. The class is
// instantiated once for each non-GUID key of the key table, in its .cpp.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_tree_node_hash_multi_map_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/collections/collection_reserved_t.h"
#include "zor_core/collections/hash_multi_map_of_objects.h"
#include "zor_core/collections/tree_node_links.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

template <typename K>
struct TreeNodeHashMultiMapOfObjectsLevel : TransientLevelSteps {
  typedef ITreeNodeHashMultiMapOfObjects<K> Node;

  ZOR_COLLECTION_IDENTITY(ITreeNodeHashMultiMapOfObjects<K>, ZOR_TREE_NODE_HASH_MULTI_MAP_OF_OBJECTS_CLASS_GUID, K)

  // The child map and the index forgotten without being released. The parent link stays, as for
  // every tree node: a clear or a copy empties the node, not its place under its parent.
  void init_This() {
    m_nodes = nullptr;
    m_guidNodes.forget();
  }
  void release_This() { clearNodes(); }
  // The source's children pushed in its order through this node's top-level object, cloned with
  // p_clone, else shared; a child the insertion refuses is left out. A null child stays null.
  void copy_This(const TreeNodeHashMultiMapOfObjectsLevel& p_src, bool_t p_clone = TRUE);

  // p_function names the operation in the assertion of a missing index.
  Array<IObject*>* insert(const K& p_key, Node* p_child, bool_t p_front, const char* p_function);
  Node* findNodeByGUID(const GUID_t& p_guid, bool_t p_recursive) const;
  void clearNodes();
  // A new index, p_do run on each non-null child before it is indexed under its current GUID;
  // children that only the old index held leave the node. Nothing without a child map.
  template <typename F>
  void rebuildIndex(const char* p_function, F p_do);

  // The object this level belongs to, whose top-level object is its children's parent; set by
  // the constructor and kept by clearing and copying.
  IObject* m_owner = nullptr;
  TreeNodeLinkedChildren<Node> m_linkedChildren;
  TreeNodeParentLink<Node> m_parent;
  HashMultiMapOfObjects<K>* m_nodes = nullptr;
  TreeNodeGUIDIndex m_guidNodes;
};

template <typename K>
class TreeNodeHashMultiMapOfObjects
    : public ObjectLevelT<TreeNodeHashMultiMapOfObjects<K>, ObjectT<ITreeNodeHashMultiMapOfObjects<K>>,
                          TreeNodeHashMultiMapOfObjectsLevel<K>, MapOfObjectsReservedT> {
  typedef ObjectT<ITreeNodeHashMultiMapOfObjects<K>> Root;
  typedef ITreeNodeHashMultiMapOfObjects<K> Node;

 public:
  TreeNodeHashMultiMapOfObjects() { this->getLevel().m_owner = this; }

  IObject* clone() const override;
  // A member of the family with another key type shares the class GUID, but its entries cannot be
  // read as this one's: it is refused with a warning and nothing changes.
  void copyUnsafe(const IObject* p_src) override;
  void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const override;
  void collectGUIDsWhereAvailable(bool_t p_recursive, List<GUID_t>& p_out) const override;
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override;
  void clearGUID(bool_t p_recursive) override;
  // The object root's: the children are neither read nor dropped.
  bool_t readSerialized(IDeserializer* p_deserializer) override {
    Root::clear();
    return this->readSerialized_Backwards(p_deserializer);
  }

  void setItems(const Node* p_src, bool_t p_clone) override { this->setLevels(p_src, p_clone); }
  // Spelled out, not as Node: the assertion of a missing index names the operation's signature.
  Array<IObject*>* pushFront(const K& p_key, ITreeNodeHashMultiMapOfObjects<K>* p_child) override;
  Array<IObject*>* pushBack(const K& p_key, ITreeNodeHashMultiMapOfObjects<K>* p_child) override;
  const Array<IObject*>* findVectorOfNodes(const K& p_key) const override;
  Node* findNode(const K& p_key, uint64_t p_index) const override;
  Node* getParent(uint32_t p_levels) const override { return this->getLevel().m_parent.getParent(p_levels); }
  void setParent(Node* p_parent) override {
    this->getLevel().m_parent.set(p_parent,
                                  zor_findTreeNodeLinkedChildren<TreeNodeHashMultiMapOfObjectsLevel<K>>(p_parent));
  }
  Node* findNodeByGUID(const GUID_t& p_guid, bool_t p_recursive) const override {
    return this->getLevel().findNodeByGUID(p_guid, p_recursive);
  }
  IHashMultiMapOfObjects<K>* getNodes() const override { return this->getLevel().m_nodes; }
  void clearNodes() override { this->getLevel().clearNodes(); }
  TreeNodeHashMultiMapOfObjectsReserved<K>* getTreeNodeHashMultiMapOfObjectsReserved() const override {
    return this->getLevelReserved();
  }
};

#define ZOR_DECLARE_TREE_NODE_HASH_MULTI_MAP_OF_OBJECTS(p_unused, p_key) \
  extern template class TreeNodeHashMultiMapOfObjects<p_key>;
ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_DECLARE_TREE_NODE_HASH_MULTI_MAP_OF_OBJECTS, )
#undef ZOR_DECLARE_TREE_NODE_HASH_MULTI_MAP_OF_OBJECTS

}  // namespace zor
