// A node of a keyed tree with any number of children per key (the XML element tree derives from
// it, as several child elements may share a name): each node knows its parent and holds one
// reference on each child, kept in a hash multi-map whose entries list, per key, the children in
// the order they were added. Releasing a root releases every node that only the tree held;
// children may be shared with other holders, and a node does not own its parent.
//
// The children map is made on the first push and given back with the children (clearNodes,
// clear, copy before refilling, the destructor). A child's parent pointer is set when it is
// stored and never cleared by the parent. Keys are stored by value: a WrappedString key copies
// the view, not the characters, so the text the keys point into must outlive the tree.
// No operation locks: only the reference counts are atomic.
#pragma once

#include <cstddef>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_multi_map.h"
#include "zor_common/containers/tree_node_base.h"

namespace zor {

template <typename K>
class TreeNodeHashMultiMap : public TreeNodeBase<TreeNodeHashMultiMap<K>> {
 public:
  typedef HashMultiMap<K, TreeNodeHashMultiMap<K>*> NodeMap;
  typedef Array<TreeNodeHashMultiMap<K>*> NodeArray;

  TreeNodeHashMultiMap() : m_parent(nullptr), m_nodes(nullptr) {}
  // A member-wise copy would share the children map; copy() is the deep copy.
  TreeNodeHashMultiMap(const TreeNodeHashMultiMap&) = delete;
  TreeNodeHashMultiMap& operator=(const TreeNodeHashMultiMap&) = delete;
  ~TreeNodeHashMultiMap() override { release_This(); }

  // Gives back every child's reference and the children map; the fields keep their values.
  void release_This() { releaseChildren(ZOR_FUNCTION); }

  // Adds deep copies of the source's children: the source's keys in its order, each child at the
  // end of its key's children here, each new node held by this node alone and naming it as its
  // parent. The number of children of a key is taken before its copies are added, so copying a
  // node's children into itself adds each of them once.
  void copy_This(const TreeNodeHashMultiMap& p_source) {
    const NodeMap* nodes = p_source.getNodes();
    if (nodes == nullptr) {
      return;
    }
    for (typename NodeMap::const_iterator it = nodes->beginConst(); it != nodes->endConst(); ++it) {
      const NodeArray& children = it->m_second;
      const size_t count = children.getSize();
      for (size_t i = 0; i < count; ++i) {
        const TreeNodeHashMultiMap* srcNode = children[i];
        if (srcNode == NULL) {
          zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "srcNode != NULL");
        }
        TreeNodeHashMultiMap* node = new TreeNodeHashMultiMap();
        node->copy_This(*srcNode);
        pushBack(it->m_first, node);
        node->release();
      }
    }
  }

  // Clears this node (so it also forgets its parent), then adds deep copies of the source's
  // children; the source is not changed. This node itself or a node below it may be the source.
  virtual void copy(const TreeNodeHashMultiMap* p_source) {
    if (p_source == nullptr) {
      ZOR_LOG_WARN("Unable to copy from a NULL tree node, the node is left unchanged");
      return;
    }
    TreeNodeBase<TreeNodeHashMultiMap<K>>::copyNode(this, p_source);
  }

  // Releases the children and the map and forgets the parent (the parent's map, if any, still
  // holds this node).
  virtual void clear() {
    release_This();
    m_parent = nullptr;
    m_nodes = nullptr;
  }

  // Store the child at the end of the key's children and return them all. A new key goes first
  // (pushFront) or last (pushBack) in the order of the keys. A null child is a broken invariant
  // and ends the process (after the map has been made).
  // The result type is written out: function texts then name it as it is, not as an alias.
  virtual Array<TreeNodeHashMultiMap<K>*>* pushFront(const K& p_key, TreeNodeHashMultiMap* p_node) {
    prepareChild(p_node, ZOR_FUNCTION);
    return adoptChild(m_nodes->pushFront(p_key, p_node, nullptr), p_node);
  }
  virtual Array<TreeNodeHashMultiMap<K>*>* pushBack(const K& p_key, TreeNodeHashMultiMap* p_node) {
    prepareChild(p_node, ZOR_FUNCTION);
    return adoptChild(m_nodes->pushBack(p_key, p_node, nullptr), p_node);
  }

  // The children stored under the key, or null.
  virtual NodeArray* findVectorOfNodes(const K& p_key) const {
    if (m_nodes == nullptr) {
      return nullptr;
    }
    typename NodeMap::iterator found = m_nodes->find(p_key);
    return found != m_nodes->end() ? &found->m_second : nullptr;
  }

  // The p_index-th child added under the key (0 the first), or null.
  virtual TreeNodeHashMultiMap* findNode(const K& p_key, unsigned long p_index) const {
    NodeArray* children = findVectorOfNodes(p_key);
    if (children == nullptr || p_index >= children->getSize()) {
      return nullptr;
    }
    return (*children)[p_index];
  }

  virtual TreeNodeHashMultiMap* getParent() const { return m_parent; }
  // Only stores the pointer: no reference is taken and the new parent's children do not change.
  virtual void setParent(TreeNodeHashMultiMap* p_parent) { m_parent = p_parent; }
  // Null while the node has no children map. The walks over another node's children (copy_This,
  // the subtree test) go through it, so a node class that keeps its children elsewhere until
  // they are asked for can hand them out here.
  virtual NodeMap* getNodes() const { return m_nodes; }

  // Releases the children and the map; the parent stays.
  virtual void clearNodes() {
    releaseChildren(ZOR_FUNCTION);
    m_nodes = nullptr;
  }

 protected:
  friend class TreeNodeBase<TreeNodeHashMultiMap<K>>;

  template <typename F>
  bool_t anyChild(F p_test) const {
    const NodeMap* nodes = getNodes();
    if (nodes == nullptr) {
      return FALSE;
    }
    for (typename NodeMap::const_iterator it = nodes->beginConst(); it != nodes->endConst(); ++it) {
      const NodeArray& children = it->m_second;
      for (size_t i = 0; i < children.getSize(); ++i) {
        if (children[i] != nullptr && p_test(static_cast<const TreeNodeHashMultiMap*>(children[i]))) {
          return TRUE;
        }
      }
    }
    return FALSE;
  }

  // Makes p_node a child of this node outside the map: its parent is set and the caller's
  // reference becomes this node's. For a node class that keeps its children itself.
  void adoptTakenChild(TreeNodeHashMultiMap* p_node) { p_node->m_parent = this; }

  TreeNodeHashMultiMap* m_parent;
  NodeMap* m_nodes;

 private:
  void prepareChild(TreeNodeHashMultiMap* p_node, const char* p_function) {
    if (m_nodes == nullptr) {
      m_nodes = new NodeMap();
    }
    if (p_node == NULL) {
      zor_failAssertion(ZOR_MODULE_NAME, p_function, "p_node != NULL");
    }
  }

  // Only a stored child gets its parent and this node's reference.
  NodeArray* adoptChild(NodeArray* p_stored, TreeNodeHashMultiMap* p_node) {
    if (p_stored != nullptr) {
      p_node->m_parent = this;
      p_node->addRef();
    }
    return p_stored;
  }

  // A null child is a broken invariant; the failed assertion names p_function.
  void releaseChildren(const char* p_function) {
    if (m_nodes == nullptr) {
      return;
    }
    for (typename NodeMap::iterator it = m_nodes->begin(); it != m_nodes->end(); ++it) {
      NodeArray& children = it->m_second;
      for (size_t i = 0; i < children.getSize(); ++i) {
        TreeNodeHashMultiMap* curNode = children[i];
        if (curNode == NULL) {
          zor_failAssertion(ZOR_MODULE_NAME, p_function, "curNode != NULL");
        }
        curNode->release();
      }
    }
    m_nodes->release();
  }
};

}  // namespace zor
