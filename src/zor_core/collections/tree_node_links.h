// What every tree-node collection keeps besides its child container: the link to its parent,
// the set of the children linked to it, and the index of its direct children by object GUID.
// Shared by the tree nodes over lists, arrays, hash maps, hash multi-maps and sorted maps, which
// differ only in their child containers.
//
// The parent link names the parent's top-level object (its wrapper, or the class derived from
// one) and holds no reference, so a tree is owned from its root downwards. A link that names a
// node of the core's implementation is entered in that node's set of linked children, and leaves
// it when the link changes or its child is destroyed; clearing or destroying the node unlinks
// every child in the set, whichever container it has left meanwhile, so no link outlives the
// node it names. Links are locked one at a time: a walk towards the root takes each node's read
// lock in turn, from the node upwards, and never downwards, so two walks cannot wait on each
// other; a set takes its own lock before a link's, and a link gives its lock back before it
// enters or leaves a set.
//
// A link changes only from the parent's side (an insertion, a removal, clearNodes, the parent's
// clear or destruction) or through setParent. The node's own clear, copies and reads leave it, so
// a node emptied or refilled in place is still the child its parent lists, and walks towards the
// root go on past it.
//
// A child of another implementation keeps its link where its own setParent puts it: a node
// clears it through that setParent as the child leaves through the node's own operations, and
// through its containers and its index when it is cleared.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/rw_lock.h"
#include "zor_core/object/object_level.h"

namespace zor {

template <typename Node>
class TreeNodeLinkedChildren;

// Node is the tree-node interface, whose getParent(levels) the walk asks of each ancestor.
template <typename Node>
class TreeNodeParentLink {
 public:
  TreeNodeParentLink() : m_parent(nullptr), m_children(nullptr) {}
  // The child is going: its parent's set forgets it.
  ~TreeNodeParentLink() { set(nullptr, nullptr); }
  TreeNodeParentLink(const TreeNodeParentLink&) = delete;
  TreeNodeParentLink& operator=(const TreeNodeParentLink&) = delete;

  // Names p_parent and enters the link in p_children, the parent's set of linked children (null
  // for a parent of another implementation), after leaving the set of the parent named before.
  void set(Node* p_parent, TreeNodeLinkedChildren<Node>* p_children) {
    TreeNodeLinkedChildren<Node>* left = nullptr;
    {
      LockGuard<RWLock> guard(m_parentLock);
      m_parent = p_parent;
      if (m_children == p_children) {
        return;
      }
      left = m_children;
      m_children = p_children;
    }
    if (left != nullptr) {
      left->leave(this);
    }
    if (p_children != nullptr) {
      p_children->enter(this);
    }
  }
  // Clears the link when it names p_parent, and tells whether it did. The parent is compared as
  // an address only: it may be in its destructor, where no call may reach it.
  bool_t clearIf(const IObject* p_parent) {
    TreeNodeLinkedChildren<Node>* left = nullptr;
    {
      LockGuard<RWLock> guard(m_parentLock);
      if (m_parent == nullptr || static_cast<IObject*>(m_parent) != p_parent) {
        return FALSE;
      }
      m_parent = nullptr;
      left = m_children;
      m_children = nullptr;
    }
    if (left != nullptr) {
      left->leave(this);
    }
    return TRUE;
  }
  // The link itself, without a reference: for a node's own checks only.
  Node* peek() const {
    LockGuard<RWLock> guard(m_parentLock, SHARED_LOCK);
    return m_parent;
  }
  // The ancestor p_levels up, with a reference added; null for 0 levels or past the root.
  Node* getParent(uint32_t p_levels) const {
    if (p_levels == 0) {
      return nullptr;
    }
    LockGuard<RWLock> guard(m_parentLock, SHARED_LOCK);
    if (m_parent == nullptr) {
      return nullptr;
    }
    if (p_levels == 1) {
      m_parent->addRef();
      return m_parent;
    }
    return m_parent->getParent(p_levels - 1);
  }
  // Whether p_candidate is p_self or one of its ancestors. Put under p_self it would close a loop,
  // which every downward walk (lookups, clones, serialization) would follow without end and whose
  // nodes would hold each other alive.
  bool_t isSelfOrAncestor(const Node* p_self, const Node* p_candidate) const {
    if (p_candidate == p_self) {
      return TRUE;
    }
    RefPtr<Node> ancestor = RefPtr<Node>::adopt(getParent(1));
    while (ancestor != nullptr) {
      if (ancestor.get() == p_candidate) {
        return TRUE;
      }
      ancestor = RefPtr<Node>::adopt(ancestor->getParent(1));
    }
    return FALSE;
  }
  // The top of the tree with a reference added: the parent's getRoot, or p_self at a node without
  // a parent.
  Node* getRoot(Node* p_self) const {
    LockGuard<RWLock> guard(m_parentLock, SHARED_LOCK);
    if (m_parent == nullptr) {
      p_self->addRef();
      return p_self;
    }
    return m_parent->getRoot();
  }
  // The nearest ancestor whose GUID is p_guid, with a reference added; the node itself is not
  // considered.
  Node* findParentByGUID(const GUID_t& p_guid) const {
    LockGuard<RWLock> guard(m_parentLock, SHARED_LOCK);
    if (m_parent == nullptr) {
      return nullptr;
    }
    if (m_parent->getGUID() == p_guid) {
      m_parent->addRef();
      return m_parent;
    }
    return m_parent->findParentByGUID(p_guid);
  }

 private:
  friend class TreeNodeLinkedChildren<Node>;

  // The set's side of unlinking: the link is cleared when it is still entered in p_children,
  // which forgets it by itself.
  void dropFrom(const TreeNodeLinkedChildren<Node>* p_children) {
    LockGuard<RWLock> guard(m_parentLock);
    if (m_children == p_children) {
      m_parent = nullptr;
      m_children = nullptr;
    }
  }

  mutable RWLock m_parentLock;
  Node* m_parent;
  TreeNodeLinkedChildren<Node>* m_children;
};

// The links that name one node, without a reference on their children: beside the child
// container and the GUID index, it reaches every child still linked to the node, a child taken
// out of the container through getNodes() included.
template <typename Node>
class TreeNodeLinkedChildren {
 public:
  TreeNodeLinkedChildren() = default;
  ~TreeNodeLinkedChildren() { unlinkAll(); }
  TreeNodeLinkedChildren(const TreeNodeLinkedChildren&) = delete;
  TreeNodeLinkedChildren& operator=(const TreeNodeLinkedChildren&) = delete;

  // Clears every link entered here. The lock is held throughout, so a child destroyed meanwhile
  // on another thread waits to leave until its link is no longer met.
  void unlinkAll() {
    LockGuard<Mutex> guard(m_lock);
    for (typename HashSet<TreeNodeParentLink<Node>*>::iterator it = m_links.begin(); it != m_links.end(); ++it) {
      (*it)->dropFrom(this);
    }
    m_links.clear();
  }

 private:
  friend class TreeNodeParentLink<Node>;

  void enter(TreeNodeParentLink<Node>* p_link) {
    LockGuard<Mutex> guard(m_lock);
    m_links.pushBack(p_link, nullptr);
  }
  void leave(TreeNodeParentLink<Node>* p_link) {
    LockGuard<Mutex> guard(m_lock);
    m_links.remove(p_link);
  }

  Mutex m_lock;
  HashSet<TreeNodeParentLink<Node>*> m_links;
};

// The set of linked children of p_parent when it is a node of the core's implementation of
// Level (reached through its level state, wrapped or not), else null.
template <typename Level, typename Node>
TreeNodeLinkedChildren<Node>* zor_findTreeNodeLinkedChildren(Node* p_parent) {
  if (p_parent == nullptr) {
    return nullptr;
  }
  const IObject* part = p_parent->findInterfaceObjectByClassGUID(Level::getLevelClassGUID());
  const ObjectLevelStateT<Level>* state =
      part != nullptr ? dynamic_cast<const ObjectLevelStateT<Level>*>(part) : nullptr;
  // The set belongs to a live node that a caller is linking to; it is const here only because
  // the level helper hands level states out for reading.
  return state != nullptr ? &const_cast<Level&>(state->getLevelState()).m_linkedChildren : nullptr;
}

// The index of a node's direct children by the GUID each had when it was indexed; it holds a
// reference on each child, beside the child container's. Created on first use from the factory.
class TreeNodeGUIDIndex {
 public:
  TreeNodeGUIDIndex() : m_guidNodes(nullptr) {}
  ~TreeNodeGUIDIndex() { reset(); }
  TreeNodeGUIDIndex(const TreeNodeGUIDIndex&) = delete;
  TreeNodeGUIDIndex& operator=(const TreeNodeGUIDIndex&) = delete;

  IHashMapOfObjects<GUID_t>* get() const { return m_guidNodes; }
  // The index, obtained from the factory when there is none; none from the factory is fatal
  // ("m_guidNodes != NULL").
  IHashMapOfObjects<GUID_t>* ensure() {
    if (!tryEnsure()) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_guidNodes != NULL");
    }
    return m_guidNodes;
  }
  // As ensure, for a node that reports a missing index from its own operation: false when the
  // factory gives none.
  bool_t tryEnsure() {
    if (m_guidNodes == nullptr) {
      m_guidNodes = zor_createObject<IHashMapOfObjects<GUID_t>>();
    }
    return m_guidNodes != nullptr;
  }
  // Enters a non-null child under its getGUID (which gives it one when it has none), at the front
  // or the back; false when a child of that GUID is indexed already.
  bool_t add(IObject* p_child, bool_t p_front) {
    IHashMapOfObjects<GUID_t>* index = ensure();
    return p_front ? index->pushFront(p_child->getGUID(), p_child, nullptr)
                   : index->pushBack(p_child->getGUID(), p_child, nullptr);
  }
  // Removes the entry under the child's current GUID; false when there is none.
  bool_t remove(IObject* p_child) { return m_guidNodes != nullptr && m_guidNodes->remove(p_child->getGUID()); }
  // Removes the entry that holds p_child itself: the one under its current GUID when that entry
  // is the child, else the one it was indexed under before its GUID changed. An entry of another
  // child under the same GUID stays. False when the child is not indexed.
  bool_t removeChild(IObject* p_child) {
    if (m_guidNodes == nullptr) {
      return FALSE;
    }
    typename IHashMapOfObjects<GUID_t>::iterator it = m_guidNodes->find(p_child->getGUID());
    if (it == m_guidNodes->end() || it->m_second != p_child) {
      for (it = m_guidNodes->begin(); it != m_guidNodes->end(); ++it) {
        if (it->m_second == p_child) {
          break;
        }
      }
      if (it == m_guidNodes->end()) {
        return FALSE;
      }
    }
    return m_guidNodes->remove(it);
  }
  // The child indexed under p_guid, without a reference; null when none or no index.
  IObject* find(const GUID_t& p_guid) const {
    if (m_guidNodes == nullptr) {
      return nullptr;
    }
    typename IHashMapOfObjects<GUID_t>::iterator it = m_guidNodes->find(p_guid);
    return it != m_guidNodes->end() ? it->m_second : nullptr;
  }
  // Releases the index (and its references on the children) and forgets it.
  void reset() {
    if (m_guidNodes != nullptr) {
      m_guidNodes->release();
      m_guidNodes = nullptr;
    }
  }
  // Forgets the index without releasing it: for a node whose index was already given back.
  void forget() { m_guidNodes = nullptr; }
  // A new, empty index in place of the old one, which is released.
  void renew() {
    reset();
    ensure();
  }

 private:
  IHashMapOfObjects<GUID_t>* m_guidNodes;
};

// Clears p_child's parent link when it names p_parent (the leaving node's top-level object). A
// child of the core's implementation of Level is reached through its level state, so no call
// counts a reference on a parent that may be in its destructor; a node of another implementation
// has its link cleared through its own setParent.
template <typename Level, typename Node>
void zor_unlinkTreeNodeChild(IObject* p_child, const IObject* p_parent) {
  const IObject* part = p_child->findInterfaceObjectByClassGUID(Level::getLevelClassGUID());
  const ObjectLevelStateT<Level>* state =
      part != nullptr ? dynamic_cast<const ObjectLevelStateT<Level>*>(part) : nullptr;
  if (state != nullptr) {
    // The state belongs to a live child that this node holds; it is const here only because
    // the level helper hands level states out for reading.
    const_cast<Level&>(state->getLevelState()).m_parent.clearIf(p_parent);
    return;
  }
  Node* node = dynamic_cast<Node*>(p_child);
  if (node != nullptr) {
    node->setParent(nullptr);
  }
}

}  // namespace zor
