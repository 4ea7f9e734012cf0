// The wrapper level of ITreeNodeHashMultiMapOfObjects<K>, for classes of other modules that
// extend the tree node: each own operation forwards to the inner node with the same arguments and
// returns its result unchanged. The inner node names the wrapper (its top-level object) as its
// children's parent, so a class derived from the wrapper is what getParent returns.
// WTreeNodeHashMultiMapOfObjectsT<K, I, B> is that level for a class handed out as I that wraps a
// B; WTreeNodeHashMultiMapOfObjects<K> wraps and is handed out as ITreeNodeHashMultiMapOfObjects<K>.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_tree_node_hash_multi_map_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/runtime/object_factory_slots_core.h"
#include "zor_common/wrappers/w_collection_t.h"

namespace zor {

template <typename K, typename I = ITreeNodeHashMultiMapOfObjects<K>, typename B = I>
class WTreeNodeHashMultiMapOfObjectsT : public WCollectionT<I, B, &B::getTreeNodeHashMultiMapOfObjectsReserved> {
  typedef ITreeNodeHashMultiMapOfObjects<K> Node;

 public:
  void setItems(const Node* p_src, bool_t p_clone) override { this->m_interfaceObject->setItems(p_src, p_clone); }
  Array<IObject*>* pushFront(const K& p_key, Node* p_child) override {
    return this->m_interfaceObject->pushFront(p_key, p_child);
  }
  Array<IObject*>* pushBack(const K& p_key, Node* p_child) override {
    return this->m_interfaceObject->pushBack(p_key, p_child);
  }
  const Array<IObject*>* findVectorOfNodes(const K& p_key) const override {
    return this->m_interfaceObject->findVectorOfNodes(p_key);
  }
  Node* findNode(const K& p_key, uint64_t p_index) const override {
    return this->m_interfaceObject->findNode(p_key, p_index);
  }
  Node* getParent(uint32_t p_levels) const override { return this->m_interfaceObject->getParent(p_levels); }
  void setParent(Node* p_parent) override { this->m_interfaceObject->setParent(p_parent); }
  Node* findNodeByGUID(const GUID_t& p_guid, bool_t p_recursive) const override {
    return this->m_interfaceObject->findNodeByGUID(p_guid, p_recursive);
  }
  IHashMultiMapOfObjects<K>* getNodes() const override { return this->m_interfaceObject->getNodes(); }
  void clearNodes() override { this->m_interfaceObject->clearNodes(); }
  TreeNodeHashMultiMapOfObjectsReserved<K>* getTreeNodeHashMultiMapOfObjectsReserved() const override {
    return this->m_interfaceObject->getTreeNodeHashMultiMapOfObjectsReserved();
  }
};

template <typename K>
using WTreeNodeHashMultiMapOfObjects = WTreeNodeHashMultiMapOfObjectsT<K>;

}  // namespace zor
