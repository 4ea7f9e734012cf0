// A node of a keyed tree with one child per key (the JSON element tree derives from it): each
// node knows its parent and holds one reference on each child, kept in a hash map under the
// child's key, so releasing a root releases every node that only the tree held. Children may be
// shared with other holders; a node does not own its parent.
//
// The children map is made on the first push and given back with the children (clearNodes,
// clear, copy before refilling, the destructor). A child's parent pointer is set when it is
// stored and never cleared by the parent. Keys are stored by value: a WrappedString key copies
// the view, not the characters, so the text the keys point into must outlive the tree.
//
// A push under a key that is already present stores nothing and leaves the new child untouched:
// no parent is set and no reference taken, so the caller's reference stays its only one.
// No operation locks: only the reference counts are atomic.
#pragma once

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/tree_node_base.h"

namespace zor {

template <typename K>
class TreeNodeHashMap : public TreeNodeBase<TreeNodeHashMap<K>> {
 public:
  typedef HashMap<K, TreeNodeHashMap<K>*> NodeMap;

  TreeNodeHashMap() : m_parent(nullptr), m_nodes(nullptr) {}
  // A member-wise copy would share the children map; copy() is the deep copy.
  TreeNodeHashMap(const TreeNodeHashMap&) = delete;
  TreeNodeHashMap& operator=(const TreeNodeHashMap&) = delete;
  ~TreeNodeHashMap() override { release_This(); }

  // Gives back every child's reference and the children map; the fields keep their values.
  void release_This() { releaseChildren(ZOR_FUNCTION); }

  // Adds deep copies of the source's children in the source's order, each new node held by this
  // node alone and naming it as its parent. Children already here stay: a source key that is
  // already present here adds nothing.
  void copy_This(const TreeNodeHashMap& p_source) {
    if (p_source.m_nodes == nullptr) {
      return;
    }
    for (typename NodeMap::const_iterator it = p_source.m_nodes->beginConst(); it != p_source.m_nodes->endConst();
         ++it) {
      if (it->m_second == NULL) {
        zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "it->m_second != NULL");
      }
      TreeNodeHashMap* node = new TreeNodeHashMap();
      node->copy_This(*it->m_second);
      pushBack(it->m_first, node);
      node->release();
    }
  }

  // Clears this node (so it also forgets its parent), then adds deep copies of the source's
  // children; the source is not changed. This node itself or a node below it may be the source.
  virtual void copy(const TreeNodeHashMap* p_source) {
    if (p_source == nullptr) {
      ZOR_LOG_WARN("Unable to copy from a NULL tree node, the node is left unchanged");
      return;
    }
    TreeNodeBase<TreeNodeHashMap<K>>::copyNode(this, p_source);
  }

  // Releases the children and the map and forgets the parent (the parent's map, if any, still
  // holds this node).
  virtual void clear() {
    release_This();
    m_parent = nullptr;
    m_nodes = nullptr;
  }

  // Store the child under the key, a new key first (pushFront) or last (pushBack) in the
  // children's order. A key already present stores nothing, and the child gets neither this node
  // as parent nor a reference from it (findNode tells which child the key holds). A null child is
  // a broken invariant and ends the process (after the map has been made).
  virtual void pushFront(const K& p_key, TreeNodeHashMap* p_node) {
    prepareChild(p_node, ZOR_FUNCTION);
    adoptChild(m_nodes->pushFront(p_key, p_node, nullptr), p_node);
  }
  virtual void pushBack(const K& p_key, TreeNodeHashMap* p_node) {
    prepareChild(p_node, ZOR_FUNCTION);
    adoptChild(m_nodes->pushBack(p_key, p_node, nullptr), p_node);
  }

  // The child stored under the key, or null.
  virtual TreeNodeHashMap* findNode(const K& p_key) const {
    if (m_nodes == nullptr) {
      return nullptr;
    }
    typename NodeMap::iterator found = m_nodes->find(p_key);
    return found != m_nodes->end() ? found->m_second : nullptr;
  }

  virtual TreeNodeHashMap* getParent() const { return m_parent; }
  // Only stores the pointer: no reference is taken and the new parent's children do not change.
  virtual void setParent(TreeNodeHashMap* p_parent) { m_parent = p_parent; }
  // Null while the node has no children map.
  virtual NodeMap* getNodes() const { return m_nodes; }

  // Releases the children and the map; the parent stays.
  virtual void clearNodes() {
    releaseChildren(ZOR_FUNCTION);
    m_nodes = nullptr;
  }

 protected:
  friend class TreeNodeBase<TreeNodeHashMap<K>>;

  template <typename F>
  bool_t anyChild(F p_test) const {
    if (m_nodes == nullptr) {
      return FALSE;
    }
    for (typename NodeMap::const_iterator it = m_nodes->beginConst(); it != m_nodes->endConst(); ++it) {
      if (it->m_second != nullptr && p_test(static_cast<const TreeNodeHashMap*>(it->m_second))) {
        return TRUE;
      }
    }
    return FALSE;
  }

  TreeNodeHashMap* m_parent;
  NodeMap* m_nodes;

 private:
  void prepareChild(TreeNodeHashMap* p_node, const char* p_function) {
    if (m_nodes == nullptr) {
      m_nodes = new NodeMap();
    }
    if (p_node == NULL) {
      zor_failAssertion(ZOR_MODULE_NAME, p_function, "p_node != NULL");
    }
  }

  // Only a stored child gets its parent and this node's reference.
  void adoptChild(bool_t p_stored, TreeNodeHashMap* p_node) {
    if (!p_stored) {
      return;
    }
    p_node->m_parent = this;
    p_node->addRef();
  }

  // A null child is a broken invariant; the failed assertion names p_function.
  void releaseChildren(const char* p_function) {
    if (m_nodes == nullptr) {
      return;
    }
    for (typename NodeMap::iterator it = m_nodes->begin(); it != m_nodes->end(); ++it) {
      if (it->m_second == NULL) {
        zor_failAssertion(ZOR_MODULE_NAME, p_function, "it->m_second != NULL");
      }
      it->m_second->release();
    }
    m_nodes->release();
  }
};

}  // namespace zor
