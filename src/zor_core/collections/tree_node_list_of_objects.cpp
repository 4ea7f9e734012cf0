#include "zor_common/application/object_factory_slots_core.h"
#include "zor_core/collections/tree_node_list_of_objects.h"

namespace zor {

const String& zor_getTreeNodesFieldName() {
  static const String s_name("nodes");
  return s_name;
}

bool_t TreeNodeListOfObjectsLevel::insert(ITreeNodeListOfObjects* p_node, bool_t p_front) {
  if (p_node != nullptr && m_parent.isSelfOrAncestor(getTLINode(), p_node)) {
    ZOR_LOG_WARN("Unable to add a tree node under itself or under one of its descendants");
    return FALSE;
  }
  IListOfObjects* nodes = ensureNodes();
  if (!(p_front ? nodes->pushFront(p_node) : nodes->pushBack(p_node))) {
    return FALSE;
  }
  if (p_node != nullptr) {
    p_node->setParent(getTLINode());
  }
  m_guidNodes.ensure();
  if (p_node != nullptr) {
    m_guidNodes.add(p_node, p_front);
  }
  return TRUE;
}

bool_t TreeNodeListOfObjectsLevel::remove(ITreeNodeListOfObjects* p_node) {
  if (m_nodes == nullptr) {
    return FALSE;
  }
  IObject* child = p_node;
  IListOfObjects::iterator it = m_nodes->find(child);
  if (it == m_nodes->end()) {
    return FALSE;
  }
  // Unlinked and taken out of the index while the list still holds it, so the child is alive for
  // both whatever the releases leave.
  if (child != nullptr) {
    unlink(child);
  }
  const bool_t removed = m_guidNodes.get() != nullptr && (child == nullptr || m_guidNodes.removeChild(child));
  m_nodes->remove(it);
  return removed;
}

bool_t TreeNodeListOfObjectsLevel::readSerialized_This(IDeserializer* p_deserializer) {
  static const String s_defaultClassName("ListOfObjects");
  return readChildren(p_deserializer, s_defaultClassName);
}

IObject* TreeNodeListOfObjects::clone() const {
  TreeNodeListOfObjects* copy = new TreeNodeListOfObjects();
  copy->copyUnsafe(this);
  return copy;
}

}  // namespace zor
