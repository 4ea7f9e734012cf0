// The forwarding wrapper of the tree node over a list of objects, and the base of the classes of
// other modules that are tree nodes themselves (the elements of scenes and widgets): such a class
// derives from WTreeNodeListOfObjectsT<its interface, ITreeNodeListOfObjects> and calls
// initObjectInterface from its constructor, so it becomes the top-level object of its inner node.
// Children pushed into it then name the derived object as their parent, and calls that start
// from a child reach the derived class's overrides.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_tree_node_list_of_objects.h"
#include "zor_common/runtime/object_factory_slots_core.h"
#include "zor_common/wrappers/w_collection_t.h"

namespace zor {

template <typename I, typename B = I>
class WTreeNodeListOfObjectsT
    : public WSequenceCollectionT<I, B, &ITreeNodeListOfObjects::getTreeNodeListOfObjectsReserved, bool_t> {
 public:
  void setItems(const ITreeNodeListOfObjects* p_src, bool_t p_clone) override {
    this->m_interfaceObject->setItems(p_src, p_clone);
  }
  bool_t pushFront(ITreeNodeListOfObjects* p_node) override { return this->m_interfaceObject->pushFront(p_node); }
  bool_t pushBack(ITreeNodeListOfObjects* p_node) override { return this->m_interfaceObject->pushBack(p_node); }
  bool_t remove(ITreeNodeListOfObjects* p_node) override { return this->m_interfaceObject->remove(p_node); }
  ITreeNodeListOfObjects* getParent(uint32_t p_levels) const override {
    return this->m_interfaceObject->getParent(p_levels);
  }
  void setParent(ITreeNodeListOfObjects* p_parent) override { this->m_interfaceObject->setParent(p_parent); }
  ITreeNodeListOfObjects* findParentByGUID(const GUID_t& p_guid) const override {
    return this->m_interfaceObject->findParentByGUID(p_guid);
  }
  ITreeNodeListOfObjects* findNodeByGUID(const GUID_t& p_guid, bool_t p_recursive) const override {
    return this->m_interfaceObject->findNodeByGUID(p_guid, p_recursive);
  }
  IListOfObjects* getNodes() const override { return this->m_interfaceObject->getNodes(); }
  void clearNodes() override { this->m_interfaceObject->clearNodes(); }
  ITreeNodeListOfObjects* getRoot() const override { return this->m_interfaceObject->getRoot(); }
  TreeNodeListOfObjectsReserved* getTreeNodeListOfObjectsReserved() const override {
    return this->m_interfaceObject->getTreeNodeListOfObjectsReserved();
  }
};

typedef WTreeNodeListOfObjectsT<ITreeNodeListOfObjects> WTreeNodeListOfObjects;

}  // namespace zor
