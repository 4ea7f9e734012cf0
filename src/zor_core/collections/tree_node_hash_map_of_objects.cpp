#include "zor_core/collections/tree_node_hash_map_of_objects.h"

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_core/collections/hash_map_of_objects.h"

namespace zor {

template <typename K>
void TreeNodeHashMapOfObjectsLevel<K>::init_This() {
  m_nodes = nullptr;
  m_guidNodes.forget();
}

template <typename K>
void TreeNodeHashMapOfObjectsLevel<K>::copy_This(const TreeNodeHashMapOfObjectsLevel& p_src, bool_t p_clone) {
  if (p_src.m_nodes == nullptr) {
    return;
  }
  Node* self = getSelf();
  for (typename IHashMapOfObjects<K>::const_iterator it = p_src.m_nodes->beginConst(); it != p_src.m_nodes->endConst();
       ++it) {
    IObject* taken = nullptr;
    if (it->m_second != nullptr) {
      taken = p_clone ? it->m_second->clone() : it->m_second->addRef();
    }
    // A value that is no node of this key type (put there through getNodes) is refused as null.
    // The source's keys are unique and this map was cleared, so no key is refused.
    (void)self->pushBack(it->m_first, dynamic_cast<Node*>(taken));
    if (taken != nullptr) {
      taken->release();
    }
  }
}

template <typename K>
bool_t TreeNodeHashMapOfObjectsLevel<K>::push(const K& p_key, Node* p_node, bool_t p_front) {
  if (p_node == nullptr) {
    ZOR_LOG_WARN("Unable to add a NULL child to the tree node");
    return FALSE;
  }
  // The recursive lookups, GUID services and clones walk the tree downwards: a cycle would never
  // end them, and its nodes would hold each other alive.
  if (isSelfOrAncestor(p_node)) {
    ZOR_LOG_WARN("Unable to add a tree node under itself or under one of its descendants");
    return FALSE;
  }
  if (m_nodes == nullptr) {
    m_nodes = new HashMapOfObjects<K>();
  }
  const bool_t added =
      p_front ? m_nodes->pushFront(p_key, p_node, nullptr) : m_nodes->pushBack(p_key, p_node, nullptr);
  if (!added) {
    return FALSE;
  }
  p_node->setParent(getSelf());
  // A GUID indexed already (a clone of a sibling) keeps its first child; the new one is still a
  // child, found by key only.
  m_guidNodes.add(p_node, p_front);
  return TRUE;
}

template <typename K>
typename TreeNodeHashMapOfObjectsLevel<K>::Node* TreeNodeHashMapOfObjectsLevel<K>::findNode(const K& p_key) const {
  if (m_nodes == nullptr) {
    return nullptr;
  }
  typename IHashMapOfObjects<K>::const_iterator it = m_nodes->findConst(p_key);
  return it != m_nodes->endConst() ? dynamic_cast<Node*>(it->m_second) : nullptr;
}

template <typename K>
typename TreeNodeHashMapOfObjectsLevel<K>::Node* TreeNodeHashMapOfObjectsLevel<K>::findNodeByGUID(
    const GUID_t& p_guid, bool_t p_recursive) const {
  if (m_guidNodes.get() == nullptr) {
    return nullptr;
  }
  IObject* indexed = m_guidNodes.find(p_guid);
  if (indexed != nullptr) {
    return dynamic_cast<Node*>(indexed);
  }
  if (!p_recursive || m_nodes == nullptr) {
    return nullptr;
  }
  // Every direct child's index is asked before its subtree, depth first in child-map order.
  for (typename IHashMapOfObjects<K>::const_iterator it = m_nodes->beginConst(); it != m_nodes->endConst(); ++it) {
    Node* child = dynamic_cast<Node*>(it->m_second);
    if (child != nullptr) {
      Node* found = child->findNodeByGUID(p_guid, TRUE);
      if (found != nullptr) {
        return found;
      }
    }
  }
  return nullptr;
}

template <typename K>
void TreeNodeHashMapOfObjectsLevel<K>::clearNodes() {
  // Compared by address only: this runs in the destructor too, where nothing may count a
  // reference on the node.
  const IObject* self = m_owner->getTLIObject();
  m_linkedChildren.unlinkAll();
  if (m_nodes != nullptr) {
    for (typename IHashMapOfObjects<K>::const_iterator it = m_nodes->beginConst(); it != m_nodes->endConst(); ++it) {
      if (it->m_second == nullptr) {
        continue;
      }
      ZOR_ASSERT(it->m_second->findClassGUID(ITreeNodeHashMapOfObjects<K>::getClassGUIDStatic()));
      detach(it->m_second, self);
    }
    IHashMapOfObjects<K>* nodes = m_nodes;
    m_nodes = nullptr;
    nodes->release();
  }
  IHashMapOfObjects<GUID_t>* index = m_guidNodes.get();
  if (index != nullptr) {
    // A child that the caller took out of the child map through getNodes is still indexed, and
    // still linked to this node.
    for (typename IHashMapOfObjects<GUID_t>::const_iterator it = index->beginConst(); it != index->endConst(); ++it) {
      detach(it->m_second, self);
    }
    m_guidNodes.reset();
  }
}

template <typename K>
void TreeNodeHashMapOfObjectsLevel<K>::rebuildGUIDIndexClearing(bool_t p_recursive) {
  rebuildGUIDIndex([p_recursive](IObject* p_child) { p_child->clearGUID(p_recursive); });
}

template <typename K>
void TreeNodeHashMapOfObjectsLevel<K>::rebuildGUIDIndexReplacing(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
  rebuildGUIDIndex([p_recursive, &p_map](IObject* p_child) { p_child->replaceGUIDsWhereAvailable(p_recursive, p_map); });
}

template <typename K>
template <typename Step>
void TreeNodeHashMapOfObjectsLevel<K>::rebuildGUIDIndex(Step p_step) {
  IHashMapOfObjects<GUID_t>* oldIndex = m_guidNodes.get();
  m_guidNodes.forget();
  m_guidNodes.ensure();
  HashSet<IObject*> children;
  forEachChild([this, &p_step, &children](IObject* p_child) {
    p_step(p_child);
    m_guidNodes.add(p_child, FALSE);
    children.pushBack(p_child, nullptr);
  });
  if (oldIndex != nullptr) {
    // The old index outlives the new one's filling, so a child that only it still holds (taken
    // out of the child map through getNodes) is detached before it may go.
    const IObject* self = m_owner->getTLIObject();
    for (typename IHashMapOfObjects<GUID_t>::const_iterator it = oldIndex->beginConst(); it != oldIndex->endConst();
         ++it) {
      if (!children.check(it->m_second)) {
        detach(it->m_second, self);
      }
    }
    oldIndex->release();
  }
}

template <typename K>
typename TreeNodeHashMapOfObjectsLevel<K>::Node* TreeNodeHashMapOfObjectsLevel<K>::getSelf() const {
  Node* self = dynamic_cast<Node*>(m_owner->getTLIObject());
  ZOR_ASSERT(self != NULL);
  return self;
}

template <typename K>
bool_t TreeNodeHashMapOfObjectsLevel<K>::isSelfOrAncestor(const Node* p_node) const {
  if (static_cast<const IObject*>(p_node) == m_owner || p_node == getSelf()) {
    return TRUE;
  }
  return m_parent.isSelfOrAncestor(getSelf(), p_node);
}

template <typename K>
void TreeNodeHashMapOfObjectsLevel<K>::detach(IObject* p_child, const IObject* p_self) {
  // A node of another key type cannot name this one as its parent.
  Node* node = dynamic_cast<Node*>(p_child);
  if (node == nullptr) {
    return;
  }
  // The link is read in place, without the reference that getParent would count. A node of
  // another implementation is detached unconditionally.
  const IObject* part = p_child->findInterfaceObjectByClassGUID(getLevelClassGUID());
  const ObjectLevelStateT<TreeNodeHashMapOfObjectsLevel>* state =
      part != nullptr ? dynamic_cast<const ObjectLevelStateT<TreeNodeHashMapOfObjectsLevel>*>(part) : nullptr;
  if (state != nullptr && static_cast<const IObject*>(state->getLevelState().m_parent.peek()) != p_self) {
    return;
  }
  node->setParent(nullptr);
}

template <typename K>
IObject* TreeNodeHashMapOfObjects<K>::clone() const {
  TreeNodeHashMapOfObjects* copy = new TreeNodeHashMapOfObjects();
  copy->copyUnsafe(this);
  return copy;
}

template <typename K>
bool_t TreeNodeHashMapOfObjects<K>::readSerialized(IDeserializer* p_deserializer) {
  Root::clear();
  return this->readSerialized_Backwards(p_deserializer);
}

template <typename K>
void TreeNodeHashMapOfObjects<K>::clearGUID(bool_t p_recursive) {
  Root::clearGUID(p_recursive);
  if (p_recursive && this->getLevel().m_nodes != nullptr) {
    this->getLevel().rebuildGUIDIndexClearing(p_recursive);
  }
}

template <typename K>
void TreeNodeHashMapOfObjects<K>::collectResourceGUIDReferences(bool_t p_recursive,
                                                                 HashMultiSet<String, GUID_t>& p_out) const {
  Root::collectResourceGUIDReferences(p_recursive, p_out);
  if (p_recursive) {
    this->getLevel().forEachChild([p_recursive, &p_out](IObject* p_child) {
      p_child->collectResourceGUIDReferences(p_recursive, p_out);
    });
  }
}

template <typename K>
void TreeNodeHashMapOfObjects<K>::collectGUIDsWhereAvailable(bool_t p_recursive, List<GUID_t>& p_out) const {
  Root::collectGUIDsWhereAvailable(p_recursive, p_out);
  if (p_recursive) {
    this->getLevel().forEachChild(
        [p_recursive, &p_out](IObject* p_child) { p_child->collectGUIDsWhereAvailable(p_recursive, p_out); });
  }
}

template <typename K>
void TreeNodeHashMapOfObjects<K>::replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
  Root::replaceGUIDsWhereAvailable(p_recursive, p_map);
  if (p_recursive && this->getLevel().m_nodes != nullptr) {
    this->getLevel().rebuildGUIDIndexReplacing(p_recursive, p_map);
  }
}

#define ZOR_INSTANTIATE_TREE_NODE_HASH_MAP_OF_OBJECTS(p_unused, p_key) \
  template class TreeNodeHashMapOfObjectsLevel<p_key>;                 \
  template class TreeNodeHashMapOfObjects<p_key>;
ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_INSTANTIATE_TREE_NODE_HASH_MAP_OF_OBJECTS, _)

}  // namespace zor
