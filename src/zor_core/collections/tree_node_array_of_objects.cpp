/*
 * Appends children to a tree node backed by an array, and rebuilds the GUID index after the
 * children are read.
 */
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_core/collections/tree_node_array_of_objects.h"

namespace zor {

bool_t TreeNodeArrayOfObjectsLevel::pushBack(ITreeNodeArrayOfObjects* p_node) {
  // Tested before ensureNodes, so a refused child changes nothing in this node.
  if (p_node != nullptr && m_parent.isSelfOrAncestor(getTLINode(), p_node)) {
    ZOR_LOG_WARN("Unable to add a tree node under itself or under one of its descendants");
    return FALSE;
  }
  IArrayOfObjects* nodes = ensureNodes();
  if (p_node != nullptr) {
    p_node->setParent(getTLINode());
  }
  // A null child takes a place in the array but gets neither a parent link nor an index entry.
  nodes->pushBack(p_node);
  m_guidNodes.ensure();
  if (p_node != nullptr) {
    m_guidNodes.add(p_node, FALSE);
  }
  return TRUE;
}

bool_t TreeNodeArrayOfObjectsLevel::readSerialized_This(IDeserializer* p_deserializer) {
  static const String s_defaultClassName("ArrayOfObjects");
  if (!readChildren(p_deserializer, s_defaultClassName)) {
    return FALSE;
  }
  // The index the insertions built is replaced by one built from the array as read.
  if (m_nodes != nullptr) {
    // The step is empty because reading, unlike clearing or replacing, has no GUIDs to change.
    rebuildIndex([](IObject*) {});
  }
  return TRUE;
}

IObject* TreeNodeArrayOfObjects::clone() const {
  TreeNodeArrayOfObjects* copy = new TreeNodeArrayOfObjects();
  copy->copyUnsafe(this);
  return copy;
}

}  // namespace zor
