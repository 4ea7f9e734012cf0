/*
 * Files a tree node's children under keys in a sorted map and keeps their parent links in step
 * with it. Insertion refuses cycles, makes the map on first use, files the child and then links
 * it. A child leaving the map comes back through the departure hook to detachChild, which leaves a
 * link to a newer parent alone. Copies go through the link target's insertion and so get their
 * links the same way. The hook carries a bare pointer to the node, so it must come off before the
 * node lets go of the map.
 */
#include "zor_core/collections/tree_node_sorted_map_of_objects.h"

#include "zor_common/base/log.h"
#include "zor_common/text/string.h"
#include "zor_common/text/wrapped_string.h"

namespace zor {

template <typename K>
void TreeNodeSortedMapOfObjectsLevel<K>::init_This() {
  // The pointer is null on a new node and after clearNodes. If a map is still set, its hook comes
  // off first, or a later removal would call into a node that no longer knows the map.
  if (m_nodes != nullptr) {
    m_nodes->setDepartureHook(nullptr, nullptr);
  }
  m_nodes = nullptr;
}

template <typename K>
void TreeNodeSortedMapOfObjectsLevel<K>::release_This() {
  // After the destructor's own clearNodes the map is null, so the owner is not called a second
  // time.
  if (m_nodes != nullptr) {
    m_owner->clearNodes();
  }
  // Children may be linked here without a child map, through their own setParent.
  m_linkedChildren.unlinkAll();
}

template <typename K>
void TreeNodeSortedMapOfObjectsLevel<K>::copy_This(const TreeNodeSortedMapOfObjectsLevel& p_src, bool_t p_clone) {
  if (p_src.m_nodes == nullptr) {
    return;
  }
  ITreeNodeSortedMapOfObjects<K>* target = m_owner->getLinkTarget();
  for (typename ISortedMapOfObjects<K>::const_iterator it = p_src.m_nodes->beginConst();
       it != p_src.m_nodes->endConst(); ++it) {
    IObject* child = it->m_value;
    if (child == nullptr) {
      continue;
    }
    // Either branch leaves this loop with one reference to the copy, given back at the end of the
    // pass even when the cast fails. A shared child stays in the source's map, but its link then
    // names the node that received it last.
    IObject* copy = p_clone ? child->clone() : child->addRef();
    ITreeNodeSortedMapOfObjects<K>* node = dynamic_cast<ITreeNodeSortedMapOfObjects<K>*>(copy);
    if (node == nullptr) {
      ZOR_LOG_WARN("Unable to copy a child that is not a tree node of this family, it is left out");
    } else {
      // A non-null node under a key always files: a key that held a child replaces it.
      (void)target->insert(it->m_key, node);
    }
    copy->release();
  }
}

template <typename K>
IObject* TreeNodeSortedMapOfObjects<K>::clone() const {
  TreeNodeSortedMapOfObjects* copy = new TreeNodeSortedMapOfObjects();
  copy->copyUnsafe(this);
  return copy;
}

template <typename K>
bool_t TreeNodeSortedMapOfObjects<K>::readSerialized(IDeserializer* p_deserializer) {
  // The qualified call is not dispatched virtually: it stops at the object root, so the children
  // stay.
  ObjectT<Node>::clear();
  return this->readSerialized_Backwards(p_deserializer);
}

template <typename K>
void TreeNodeSortedMapOfObjects<K>::collectResourceGUIDReferences(bool_t p_recursive,
                                                                  HashMultiSet<String, GUID_t>& p_out) const {
  Helper::collectResourceGUIDReferences(p_recursive, p_out);
  const SortedMapOfObjects<K>* nodes = this->getLevel().m_nodes;
  if (!p_recursive || nodes == nullptr) {
    return;
  }
  for (typename ISortedMapOfObjects<K>::const_iterator it = nodes->beginConst(); it != nodes->endConst(); ++it) {
    if (it->m_value != nullptr) {
      it->m_value->collectResourceGUIDReferences(p_recursive, p_out);
    }
  }
}

template <typename K>
void TreeNodeSortedMapOfObjects<K>::collectGUIDsWhereAvailable(bool_t p_recursive, List<GUID_t>& p_out) const {
  Helper::collectGUIDsWhereAvailable(p_recursive, p_out);
  const SortedMapOfObjects<K>* nodes = this->getLevel().m_nodes;
  if (!p_recursive || nodes == nullptr) {
    return;
  }
  for (typename ISortedMapOfObjects<K>::const_iterator it = nodes->beginConst(); it != nodes->endConst(); ++it) {
    if (it->m_value != nullptr) {
      it->m_value->collectGUIDsWhereAvailable(p_recursive, p_out);
    }
  }
}

template <typename K>
void TreeNodeSortedMapOfObjects<K>::replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_recursive, p_map);
  SortedMapOfObjects<K>* nodes = this->getLevel().m_nodes;
  if (!p_recursive || nodes == nullptr) {
    return;
  }
  // Children are filed under K and not under their GUIDs, so new GUIDs leave the map's order
  // valid. No index has to be rebuilt, unlike in the sequence nodes.
  for (typename ISortedMapOfObjects<K>::iterator it = nodes->begin(); it != nodes->end(); ++it) {
    if (it->m_value != nullptr) {
      it->m_value->replaceGUIDsWhereAvailable(p_recursive, p_map);
    }
  }
}

template <typename K>
void TreeNodeSortedMapOfObjects<K>::clearGUID(bool_t p_recursive) {
  Helper::clearGUID(p_recursive);
  SortedMapOfObjects<K>* nodes = this->getLevel().m_nodes;
  if (!p_recursive || nodes == nullptr) {
    return;
  }
  for (typename ISortedMapOfObjects<K>::iterator it = nodes->begin(); it != nodes->end(); ++it) {
    if (it->m_value != nullptr) {
      it->m_value->clearGUID(p_recursive);
    }
  }
}

template <typename K>
void TreeNodeSortedMapOfObjects<K>::setItems(const Node* p_src, bool_t p_clone) {
  if (p_src == nullptr) {
    // Cleared first, as by every copy; the copy then refuses the source.
    this->clear();
    copy_Backwards(p_src, p_clone);
  }
  this->setLevels(p_src, p_clone);
}

template <typename K>
bool_t TreeNodeSortedMapOfObjects<K>::insert(const K& p_key, Node* p_node) {
  if (p_node == nullptr) {
    ZOR_LOG_WARN("Unable to insert a NULL node, it would have no parent link to set");
    return FALSE;
  }
  TreeNodeSortedMapOfObjectsLevel<K>& level = this->getLevel();
  // Checked before anything changes, so a refused node keeps its parent and no map is made. If A
  // holds B and B holds C, inserting A into C is refused, because A is found on the way up from C.
  if (level.m_parent.isSelfOrAncestor(getLinkTarget(), p_node)) {
    ZOR_LOG_WARN("Unable to add a tree node under itself or under one of its descendants");
    return FALSE;
  }
  if (level.m_nodes == nullptr) {
    level.m_nodes = new SortedMapOfObjects<K>();
    // Set before the first child is filed, so that no departure goes unnoticed.
    level.m_nodes->setDepartureHook(&onChildLeaving, this);
  }
  // A child displaced from the key is detached by the departure hook before the map releases it.
  if (!level.m_nodes->insert(p_key, p_node, nullptr)) {
    return FALSE;
  }
  // Linked only after filing: a refused node keeps its old link. The order also matters when a
  // node replaces itself under its key, since a departure reported for it would clear the link
  // that this line then sets.
  p_node->setParent(getLinkTarget());
  return TRUE;
}

template <typename K>
typename TreeNodeSortedMapOfObjects<K>::Node* TreeNodeSortedMapOfObjects<K>::findNode(const K& p_key) const {
  const SortedMapOfObjects<K>* nodes = this->getLevel().m_nodes;
  // A missing map, and an entry that is not a node of this key type, both give null. No reference
  // is added here for the caller.
  return nodes != nullptr ? dynamic_cast<Node*>(nodes->find(p_key)) : nullptr;
}

template <typename K>
void TreeNodeSortedMapOfObjects<K>::clearNodes() {
  TreeNodeSortedMapOfObjectsLevel<K>& level = this->getLevel();
  // Done before the null check, since children can be linked here with no map. The loop below then
  // handles the map's children that this set does not reach.
  level.m_linkedChildren.unlinkAll();
  SortedMapOfObjects<K>* nodes = level.m_nodes;
  if (nodes == nullptr) {
    return;
  }
  // The children are detached here; the map, which may outlive this node when someone else holds
  // it, no longer calls back.
  nodes->setDepartureHook(nullptr, nullptr);
  for (typename ISortedMapOfObjects<K>::iterator it = nodes->begin(); it != nodes->end(); ++it) {
    if (it->m_value == nullptr) {
      continue;
    }
    if (!it->m_value->findClassGUID(ITreeNodeSortedMapOfObjects<K>::getClassGUIDStatic())) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION,
                        "it->m_second->findClassGUID(ITreeNodeSortedMapOfObjects<K>::getClassGUIDStatic())");
    }
    detachChild(it->m_value);
  }
  // The field is emptied before the release, which may destroy children: code that comes back to
  // this node meanwhile finds no map, not one being taken apart.
  level.m_nodes = nullptr;
  nodes->release();
}

template <typename K>
void TreeNodeSortedMapOfObjects<K>::copy_Backwards(const ITreeNodeSortedMapOfObjects<K>* p_src, bool_t p_clone) {
  // The null source of setItems ends here, before the cast.
  ZOR_ASSERT(p_src != NULL);
  Helper::copy_Backwards(static_cast<const IObject*>(p_src), p_clone);
}

template <typename K>
typename TreeNodeSortedMapOfObjects<K>::Node* TreeNodeSortedMapOfObjects<K>::getLinkTarget() const {
  Node* target = dynamic_cast<Node*>(this->getTLIObject());
  return target != nullptr ? target : const_cast<TreeNodeSortedMapOfObjects*>(this);
}

template <typename K>
void TreeNodeSortedMapOfObjects<K>::detachChild(IObject* p_child) const {
  Node* child = dynamic_cast<Node*>(p_child);
  if (child == nullptr) {
    // A node of another key type cannot link to a node of this one.
    return;
  }
  typedef ObjectLevelStateT<TreeNodeSortedMapOfObjectsLevel<K>> NodeState;
  // The child may be wrapped, so its link is looked up in the part that implements the interface.
  // The state stays null for a foreign implementation, and the comparison is then skipped.
  const IObject* part = p_child->findInterfaceObjectByClassGUID(ITreeNodeSortedMapOfObjects<K>::getClassGUIDStatic());
  const NodeState* state = part != nullptr ? dynamic_cast<const NodeState*>(part) : nullptr;
  if (state != nullptr) {
    // Compared as addresses only: while a wrapped node is destroyed, its wrapper is half gone.
    const IObject* link = state->getLevelState().m_parent.peek();
    // Both addresses count, because getLinkTarget can give either. A child shared from node A into
    // node B names B, so when A drops it neither address matches and the link to B survives.
    if (link != this->getTLIObject() && link != static_cast<const IObject*>(this)) {
      return;
    }
  }
  child->setParent(nullptr);
}

template <typename K>
void TreeNodeSortedMapOfObjects<K>::onChildLeaving(void* p_node, IObject* p_child) {
  // The cast is valid because insert registers the hook with a pointer of exactly this type.
  static_cast<TreeNodeSortedMapOfObjects*>(p_node)->detachChild(p_child);
}

// The template bodies exist only in this source, and the header declares these instantiations
// extern. A key type outside the table would therefore fail to link.
#define ZOR_DEFINE_TREE_NODE_SORTED_MAP_OF_OBJECTS(p_unused, p_key) \
  template struct TreeNodeSortedMapOfObjectsLevel<p_key>;           \
  template class TreeNodeSortedMapOfObjects<p_key>;
ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_DEFINE_TREE_NODE_SORTED_MAP_OF_OBJECTS, _)
#undef ZOR_DEFINE_TREE_NODE_SORTED_MAP_OF_OBJECTS

}  // namespace zor
