// The class level of the two tree nodes whose children live in a sequence (a list or an array of
// objects), over the level state and steps of TreeNodeSequenceLevelT: the GUID services, each the
// object root's first and then, with the flag, the children's; and the operations both
// interfaces have, answered by the level. Derived is the family's class, Node its interface,
// Container its child container's interface and Level its level. The family's class adds its
// insertions, the operations only its interface has, its companion getter and its clone.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/text/string.h"
#include "zor_core/collections/collection_reserved_t.h"
#include "zor_core/collections/tree_node_sequence_level.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_level.h"

namespace zor {

template <typename Derived, typename Node, typename Container, typename Level>
class TreeNodeSequenceT : public ObjectLevelT<Derived, ObjectT<Node>, Level, TreeNodeSequenceReservedT> {
  typedef ObjectT<Node> Root;

 public:
  TreeNodeSequenceT() { this->getLevel().m_self = this; }

  void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const override {
    Root::collectResourceGUIDReferences(p_recursive, p_out);
    this->getLevel().collectResourceGUIDs(p_recursive, p_out);
  }
  void collectGUIDsWhereAvailable(bool_t p_recursive, List<GUID_t>& p_out) const override {
    Root::collectGUIDsWhereAvailable(p_recursive, p_out);
    this->getLevel().collectGUIDs(p_recursive, p_out);
  }
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override {
    Root::replaceGUIDsWhereAvailable(p_recursive, p_map);
    this->getLevel().replaceGUIDs(p_recursive, p_map);
  }
  void clearGUID(bool_t p_recursive) override {
    Root::clearGUID(p_recursive);
    this->getLevel().clearGUIDs(p_recursive);
  }

  void setItems(const Node* p_src, bool_t p_clone) override { this->setLevels(p_src, p_clone); }
  Node* getParent(uint32_t p_levels) const override { return this->getLevel().m_parent.getParent(p_levels); }
  void setParent(Node* p_parent) override { this->getLevel().linkTo(p_parent); }
  Node* findNodeByGUID(const GUID_t& p_guid, bool_t p_recursive) const override {
    return this->getLevel().findNodeByGUID(p_guid, p_recursive);
  }
  Container* getNodes() const override { return this->getLevel().m_nodes; }
  void clearNodes() override { this->getLevel().clearNodes(); }
};

}  // namespace zor
