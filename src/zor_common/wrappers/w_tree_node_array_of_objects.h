// The forwarding wrapper of the tree node over an array of objects, for a class of another module
// that is such a node: it derives from the wrapper and calls initObjectInterface from its
// constructor, so children pushed into it name the derived object as their parent.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_tree_node_array_of_objects.h"
#include "zor_common/runtime/object_factory_slots_core.h"
#include "zor_common/wrappers/w_collection_t.h"

namespace zor {

template <typename I, typename B = I>
class WTreeNodeArrayOfObjectsT
    : public WSequenceCollectionT<I, B, &ITreeNodeArrayOfObjects::getTreeNodeArrayOfObjectsReserved, bool_t> {
 public:
  void setItems(const ITreeNodeArrayOfObjects* p_src, bool_t p_clone) override {
    this->m_interfaceObject->setItems(p_src, p_clone);
  }
  bool_t pushBack(ITreeNodeArrayOfObjects* p_node) override { return this->m_interfaceObject->pushBack(p_node); }
  ITreeNodeArrayOfObjects* getParent(uint32_t p_levels) const override {
    return this->m_interfaceObject->getParent(p_levels);
  }
  void setParent(ITreeNodeArrayOfObjects* p_parent) override { this->m_interfaceObject->setParent(p_parent); }
  ITreeNodeArrayOfObjects* findNodeByGUID(const GUID_t& p_guid, bool_t p_recursive) const override {
    return this->m_interfaceObject->findNodeByGUID(p_guid, p_recursive);
  }
  IArrayOfObjects* getNodes() const override { return this->m_interfaceObject->getNodes(); }
  void clearNodes() override { this->m_interfaceObject->clearNodes(); }
  TreeNodeArrayOfObjectsReserved* getTreeNodeArrayOfObjectsReserved() const override {
    return this->m_interfaceObject->getTreeNodeArrayOfObjectsReserved();
  }
};

typedef WTreeNodeArrayOfObjectsT<ITreeNodeArrayOfObjects> WTreeNodeArrayOfObjects;

}  // namespace zor
