// The forwarding wrapper of the keyed tree nodes, for a class of another module that extends a
// node: the wrapper is the inner node's top-level object, so the children's parent links, copies
// and lookups that start in the inner node go through the wrapper (or the class derived from it).
// Every own operation of the interface reaches the same operation of the inner node unchanged.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_tree_node_hash_map_of_objects.h"
#include "zor_common/runtime/object_factory_slots_core.h"
#include "zor_common/wrappers/w_collection_t.h"

namespace zor {

template <typename K, typename I = ITreeNodeHashMapOfObjects<K>, typename B = I>
class WTreeNodeHashMapOfObjectsT
    : public WCollectionT<I, B, &ITreeNodeHashMapOfObjects<K>::getTreeNodeHashMapOfObjectsReserved> {
  typedef ITreeNodeHashMapOfObjects<K> Node;

 public:
  void setItems(const Node* p_src, bool_t p_clone) override { this->m_interfaceObject->setItems(p_src, p_clone); }
  bool_t pushFront(const K& p_key, Node* p_node) override { return this->m_interfaceObject->pushFront(p_key, p_node); }
  bool_t pushBack(const K& p_key, Node* p_node) override { return this->m_interfaceObject->pushBack(p_key, p_node); }
  Node* findNode(const K& p_key) const override { return this->m_interfaceObject->findNode(p_key); }
  Node* findNodeByGUID(const GUID_t& p_guid, bool_t p_recursive) const override {
    return this->m_interfaceObject->findNodeByGUID(p_guid, p_recursive);
  }
  Node* getParent(uint32_t p_levels) const override { return this->m_interfaceObject->getParent(p_levels); }
  void setParent(Node* p_parent) override { this->m_interfaceObject->setParent(p_parent); }
  IHashMapOfObjects<K>* getNodes() const override { return this->m_interfaceObject->getNodes(); }
  void clearNodes() override { this->m_interfaceObject->clearNodes(); }
  TreeNodeHashMapOfObjectsReserved<K>* getTreeNodeHashMapOfObjectsReserved() const override {
    return this->m_interfaceObject->getTreeNodeHashMapOfObjectsReserved();
  }
};

template <typename K>
using WTreeNodeHashMapOfObjects = WTreeNodeHashMapOfObjectsT<K>;

}  // namespace zor
