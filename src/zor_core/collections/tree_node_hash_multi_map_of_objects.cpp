/*
 * Keeps a tree node's children in two containers: a map that files several children under one key,
 * and an index that finds a direct child by its GUID. Insertions and level copies end in insert,
 * which refuses a bad key, a cycle or a GUID already indexed before it links and files the child.
 * Lookups by GUID ask the node's own index first and then descend through the child map.
 * Operations that change the children's GUIDs go through rebuildIndex, since the index would
 * otherwise keep the former ones. Clearing and rebuilding both cut parent links before they
 * release what they held.
 */
#include "zor_core/collections/tree_node_hash_multi_map_of_objects.h"

#include <cstddef>

#include "zor_common/base/log.h"
#include "zor_common/containers/hash.h"
#include "zor_common/containers/hash_set.h"

namespace zor {

namespace {

// Each child of the map, null ones included, with its key: entries in order, children in array
// order. End and the array's size are read again after each call, since a call on a child may
// reach back into the tree.
template <typename K, typename F>
void forEachEntry(const IHashMultiMapOfObjects<K>& p_nodes, F p_do) {
  for (auto entry = p_nodes.beginConst(); entry != p_nodes.endConst(); ++entry) {
    for (size_t i = 0; i < entry->m_second.getSize(); ++i) {
      p_do(entry->m_first, entry->m_second[i]);
    }
  }
}

template <typename K, typename F>
void forEachChild(const IHashMultiMapOfObjects<K>& p_nodes, F p_do) {
  forEachEntry(p_nodes, [&](const K&, IObject* p_child) {
    if (p_child != nullptr) {
      p_do(p_child);
    }
  });
}

// Gives null for an object that is no node of this key type, so callers test the result before
// using it.
template <typename K>
ITreeNodeHashMultiMapOfObjects<K>* asNode(IObject* p_object) {
  return dynamic_cast<ITreeNodeHashMultiMapOfObjects<K>*>(p_object);
}

// The child forgets p_parent as its parent, unless it names another node by now. A child of
// another implementation of the interface cannot be asked: its link is cleared.
template <typename K>
void detach(IObject* p_child, const IObject* p_parent) {
  zor_unlinkTreeNodeChild<TreeNodeHashMultiMapOfObjectsLevel<K>, ITreeNodeHashMultiMapOfObjects<K>>(p_child, p_parent);
}

}  // namespace

template <typename K>
void TreeNodeHashMultiMapOfObjectsLevel<K>::copy_This(const TreeNodeHashMultiMapOfObjectsLevel& p_src,
                                                      bool_t p_clone) {
  // Every child of the node itself would be refused as a duplicate: nothing to add.
  if (&p_src == this || p_src.m_nodes == nullptr) {
    return;
  }
  // The top-level object is used so that an outer object's own pushBack runs, with the checks of
  // insert behind it.
  Node* target = asNode<K>(m_owner->getTLIObject());
  forEachEntry<K>(*p_src.m_nodes, [&](const K& p_key, IObject* p_child) {
    if (p_child == nullptr) {
      // Null children are copied as null, so they keep their place among the key's children.
      target->pushBack(p_key, nullptr);
      return;
    }
    // Either branch yields one reference owned by this function, which is why a single release at
    // the end serves both. A shared child is linked to this node by the insertion.
    IObject* copy = p_clone ? p_child->clone() : p_child->addRef();
    Node* child = asNode<K>(copy);
    if (child != nullptr) {
      target->pushBack(p_key, child);
    }
    // The node's maps took their own references; a refused child goes again.
    copy->release();
  });
}

// Returns the key's array of children, or null when the child is refused. The checks come before
// the link and the child map, so a refused child keeps the parent it had.
template <typename K>
Array<IObject*>* TreeNodeHashMultiMapOfObjectsLevel<K>::insert(const K& p_key, Node* p_child, bool_t p_front,
                                                               const char* p_function) {
  // Checked before the child is indexed: the child map would refuse the key after it.
  if (!HashKeyCheck<K>::isUsable(p_key)) {
    ZOR_LOG_WARN("Unable to file a child under a NaN key, it could never be found again");
    return nullptr;
  }
  // The recursive calls descend without remembering visited nodes, so a cycle would never end. A
  // null child has no descendants and skips the test.
  if (p_child != nullptr && m_parent.isSelfOrAncestor(asNode<K>(m_owner->getTLIObject()), p_child)) {
    ZOR_LOG_WARN("Unable to add a tree node under itself or under one of its descendants");
    return nullptr;
  }
  if (!m_guidNodes.tryEnsure()) {
    zor_failAssertion(ZOR_MODULE_NAME, p_function, "m_guidNodes != NULL");
  }
  // The index takes one child per GUID. If a child with GUID A is present, a second one with GUID
  // A is refused here, even under another key.
  if (p_child != nullptr && !m_guidNodes.add(p_child, p_front)) {
    return nullptr;
  }
  if (m_nodes == nullptr) {
    m_nodes = new HashMultiMapOfObjects<K>();
  }
  if (p_child != nullptr) {
    // The link names the top-level object, the same one that clearNodes and rebuildIndex compare
    // against when they detach.
    Node* self = asNode<K>(m_owner->getTLIObject());
    p_child->setParent(self);
  }
  return p_front ? m_nodes->pushFront(p_key, p_child, nullptr) : m_nodes->pushBack(p_key, p_child, nullptr);
}

template <typename K>
typename TreeNodeHashMultiMapOfObjectsLevel<K>::Node* TreeNodeHashMultiMapOfObjectsLevel<K>::findNodeByGUID(
    const GUID_t& p_guid, bool_t p_recursive) const {
  if (m_guidNodes.get() == nullptr) {
    return nullptr;
  }
  // A direct child wins over a deeper node with the same GUID, because the subtrees are searched
  // only when this index has no match.
  IObject* direct = m_guidNodes.find(p_guid);
  if (direct != nullptr) {
    return asNode<K>(direct);
  }
  if (!p_recursive || m_nodes == nullptr) {
    return nullptr;
  }
  Node* found = nullptr;
  forEachChild<K>(*m_nodes, [&](IObject* p_child) {
    // The visitor cannot stop the walk, so once found is set the remaining children are merely
    // passed over. With children A, B and C and the wanted node under B, A's subtree is searched
    // in full, B's yields the node and C's is not entered.
    Node* child = found == nullptr ? asNode<K>(p_child) : nullptr;
    if (child != nullptr) {
      found = child->findNodeByGUID(p_guid, TRUE);
    }
  });
  return found;
}

template <typename K>
void TreeNodeHashMultiMapOfObjectsLevel<K>::clearNodes() {
  // Through IObject: this also runs while the object is being destroyed.
  const IObject* self = m_owner->getTLIObject();
  HashMultiMapOfObjects<K>* nodes = m_nodes;
  IHashMapOfObjects<GUID_t>* index = m_guidNodes.get();
  // The members are emptied before any child is touched, so a call that reaches back into this
  // node during the releases finds no maps, not half-cleared ones.
  m_nodes = nullptr;
  m_guidNodes.forget();
  // Every child is detached before any is released, so none that is destroyed meanwhile is met.
  // The index also holds the children taken out through getNodes().
  m_linkedChildren.unlinkAll();
  if (nodes != nullptr) {
    forEachChild<K>(*nodes, [&](IObject* p_child) { detach<K>(p_child, self); });
  }
  if (index != nullptr) {
    for (auto entry = index->beginConst(); entry != index->endConst(); ++entry) {
      if (entry->m_second != nullptr) {
        detach<K>(entry->m_second, self);
      }
    }
  }
  if (nodes != nullptr) {
    nodes->release();
  }
  // A child held by both containers loses one reference above and the other here. One taken out
  // through getNodes() may live on this reference alone, so it can be destroyed only at this
  // point, already detached.
  if (index != nullptr) {
    index->release();
  }
}

// p_do is the step that changes a child's GUID. Without a child map nothing is done, and the index
// stays as it is.
template <typename K>
template <typename F>
void TreeNodeHashMultiMapOfObjectsLevel<K>::rebuildIndex(const char* p_function, F p_do) {
  if (m_nodes == nullptr) {
    return;
  }
  IHashMapOfObjects<GUID_t>* old = m_guidNodes.get();
  // Forgotten, not released: the old index must keep its children alive until the comparison below
  // is finished.
  m_guidNodes.forget();
  if (!m_guidNodes.tryEnsure()) {
    zor_failAssertion(ZOR_MODULE_NAME, p_function, "m_guidNodes != NULL");
  }
  HashSet<IObject*> children;
  forEachChild<K>(*m_nodes, [&](IObject* p_child) {
    // The step runs before the child is indexed, so that the index files it under its new GUID.
    p_do(p_child);
    children.pushBack(p_child, nullptr);
    // Of two children with one GUID the first stays indexed.
    m_guidNodes.add(p_child, FALSE);
  });
  if (old != nullptr) {
    const IObject* self = m_owner->getTLIObject();
    for (auto entry = old->beginConst(); entry != old->endConst(); ++entry) {
      // Compared with the set of children, not with the new index: if a replacement gives A and B
      // the same GUID, only A is indexed, yet B is still a child and must keep its link. A child
      // missing from the set was taken out through getNodes() and is detached.
      if (entry->m_second != nullptr && !children.check(entry->m_second)) {
        detach<K>(entry->m_second, self);
      }
    }
    old->release();
  }
}

template <typename K>
void TreeNodeHashMultiMapOfObjects<K>::copyUnsafe(const IObject* p_src) {
  const GUID_t& classGUID = this->getClassGUID();
  // Catches a source that answers to this class GUID but is implemented by another C++ class,
  // whose level state could not be read as this one's. The object found by the GUID is tested, not
  // p_src itself, which may be a wrapper. A null or unrelated source goes on to the base copy.
  if (p_src != nullptr && p_src->findClassGUID(classGUID) &&
      dynamic_cast<const TreeNodeHashMultiMapOfObjects*>(p_src->findInterfaceObjectByClassGUID(classGUID)) == nullptr) {
    ZOR_LOG_WARN("Unable to copy a %s from a %s, nothing is copied", this->getClassName().getData(),
                 p_src->getClassName().getData());
    return;
  }
  TreeNodeHashMultiMapOfObjects::ObjectLevelT::copyUnsafe(p_src);
}

template <typename K>
IObject* TreeNodeHashMultiMapOfObjects<K>::clone() const {
  TreeNodeHashMultiMapOfObjects* copy = new TreeNodeHashMultiMapOfObjects();
  copy->copyUnsafe(this);
  return copy;
}

template <typename K>
void TreeNodeHashMultiMapOfObjects<K>::collectResourceGUIDReferences(bool_t p_recursive,
                                                                     HashMultiSet<String, GUID_t>& p_out) const {
  Root::collectResourceGUIDReferences(p_recursive, p_out);
  // Without p_recursive only the node's own part is collected. With it, each child receives the
  // flag too and carries the walk down its own subtree.
  if (p_recursive && this->getLevel().m_nodes != nullptr) {
    forEachChild<K>(*this->getLevel().m_nodes,
                    [&](IObject* p_child) { p_child->collectResourceGUIDReferences(p_recursive, p_out); });
  }
}

template <typename K>
void TreeNodeHashMultiMapOfObjects<K>::collectGUIDsWhereAvailable(bool_t p_recursive, List<GUID_t>& p_out) const {
  Root::collectGUIDsWhereAvailable(p_recursive, p_out);
  if (p_recursive && this->getLevel().m_nodes != nullptr) {
    forEachChild<K>(*this->getLevel().m_nodes,
                    [&](IObject* p_child) { p_child->collectGUIDsWhereAvailable(p_recursive, p_out); });
  }
}

template <typename K>
void TreeNodeHashMultiMapOfObjects<K>::replaceGUIDsWhereAvailable(bool_t p_recursive,
                                                                  HashMap<GUID_t, GUID_t>& p_map) {
  Root::replaceGUIDsWhereAvailable(p_recursive, p_map);
  // A plain loop over the children would change their GUIDs but leave them indexed under the old
  // ones, so the change is made inside the rebuild.
  if (p_recursive) {
    this->getLevel().rebuildIndex(ZOR_FUNCTION,
                                  [&](IObject* p_child) { p_child->replaceGUIDsWhereAvailable(p_recursive, p_map); });
  }
}

// The node's own GUID stays zero; each child asked for its GUID while it is indexed again gets a
// new one.
template <typename K>
void TreeNodeHashMultiMapOfObjects<K>::clearGUID(bool_t p_recursive) {
  Root::clearGUID(p_recursive);
  if (p_recursive) {
    this->getLevel().rebuildIndex(ZOR_FUNCTION, [&](IObject* p_child) { p_child->clearGUID(p_recursive); });
  }
}

template <typename K>
Array<IObject*>* TreeNodeHashMultiMapOfObjects<K>::pushFront(const K& p_key,
                                                                   ITreeNodeHashMultiMapOfObjects<K>* p_child) {
  // ZOR_FUNCTION is passed along so that a failed assertion in insert names this method, not the
  // shared helper.
  return this->getLevel().insert(p_key, p_child, TRUE, ZOR_FUNCTION);
}

template <typename K>
Array<IObject*>* TreeNodeHashMultiMapOfObjects<K>::pushBack(const K& p_key,
                                                                  ITreeNodeHashMultiMapOfObjects<K>* p_child) {
  return this->getLevel().insert(p_key, p_child, FALSE, ZOR_FUNCTION);
}

template <typename K>
const Array<IObject*>* TreeNodeHashMultiMapOfObjects<K>::findVectorOfNodes(const K& p_key) const {
  const HashMultiMapOfObjects<K>* nodes = this->getLevel().m_nodes;
  if (nodes == nullptr) {
    return nullptr;
  }
  typename IHashMultiMapOfObjects<K>::const_iterator found = nodes->findConst(p_key);
  // The result points into the map's own entry, so it must not be used once that entry is gone.
  return found != nodes->endConst() ? &found->m_second : nullptr;
}

template <typename K>
typename TreeNodeHashMultiMapOfObjects<K>::Node* TreeNodeHashMultiMapOfObjects<K>::findNode(const K& p_key,
                                                                                            uint64_t p_index) const {
  const Array<IObject*>* children = findVectorOfNodes(p_key);
  // Null stands for an unknown key, an index past the end and a stored null child alike. With two
  // children under a key, indexes 0 and 1 are valid and 2 gives null.
  if (children == nullptr || p_index >= children->getSize()) {
    return nullptr;
  }
  IObject* child = (*children)[p_index];
  return child != nullptr ? asNode<K>(child) : nullptr;
}

#define ZOR_DEFINE_TREE_NODE_HASH_MULTI_MAP_OF_OBJECTS(p_unused, p_key) \
  template struct TreeNodeHashMultiMapOfObjectsLevel<p_key>;            \
  template class TreeNodeHashMultiMapOfObjects<p_key>;
// The template bodies live in this source file, so each supported key type has to be instantiated
// here for other sources to link against it.
ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_DEFINE_TREE_NODE_HASH_MULTI_MAP_OF_OBJECTS, )
#undef ZOR_DEFINE_TREE_NODE_HASH_MULTI_MAP_OF_OBJECTS

}  // namespace zor
