// The framework's ordered map: unique keys, one value each, kept in ascending order in a
// height-balanced (AVL) binary search tree. Log rotation orders files by time with it, the display
// menu its refresh rates, the graphics layer its vertex attributes, and the sorted object
// collections their members.
//
// Each node records the height of its right subtree minus that of its left (-1, 0 or +1 between
// operations); insertions and removals restore that on the way back from the recursion with at
// most one single or double rotation per level. Nodes have no parent link: an iterator carries
// the path from the root down to its current node in a List instead.
//
// Every key comparison of insert, find, containsKey and remove goes through the virtual
// compareKeys (searched key first), so a derived map can change the order by overriding it alone.
// The default order is the key type's own less-than, through the map's comparator object.
//
// Nodes come one by one from m_allocator and never move, so the address of a value stays valid
// until its key is removed or the map cleared. Iterators are not updated when the map changes:
// an insertion of a new key, a removal or a clear makes existing ones unusable. A NaN key is
// refused, as the hash maps refuse it: it orders neither before nor after anything, so it would
// match whatever node it met first.
//
// The map owns its nodes, their key and value copies and its comparator, never what a pointer key
// or value points to. It takes no lock: owners guard a map that several threads reach.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/allocator.h"
#include "zor_common/containers/hash.h"
#include "zor_common/containers/list.h"

namespace zor {

template <typename K, typename V>
class SortedMap : public RefCountedData {
 public:
  // One allocation per key.
  struct BSTNode {
    K m_key;
    V m_value;
    BSTNode* m_left;
    BSTNode* m_right;
    int32_t m_balance;
  };
  static_assert(alignof(BSTNode) <= alignof(std::max_align_t), "nodes come from plain heap blocks");

  // The ordering of the keys. Every map owns a distinct comparator, made by clone().
  class Comparator {
   public:
    virtual bool_t lessThan(const K& p_a, const K& p_b) const = 0;
    virtual Comparator* clone() const = 0;
    // The map gives its comparator back through this pointer type, whatever kind it is.
    virtual ~Comparator() {}
  };

  // The key type's own less-than: arithmetic order for numbers, address order for pointers (a
  // total order even for unrelated objects), the types' operators for texts and GUIDs.
  class ClassVariableTypeComparator : public Comparator {
   public:
    bool_t lessThan(const K& p_a, const K& p_b) const override { return std::less<K>()(p_a, p_b) ? TRUE : FALSE; }
    Comparator* clone() const override { return new ClassVariableTypeComparator(); }
  };

  // A walk position: the map, the number of steps taken from begin() (the map's size at the end)
  // and the path from the root to the current node, whose top (the list's back) is the current
  // node. Two positions are equal when their maps and step counts are; the paths are not
  // compared. The end position has an empty path: it is neither dereferenced nor advanced.
  template <bool IS_CONST>
  class PathPosition {
   public:
    typedef std::conditional_t<IS_CONST, const SortedMap*, SortedMap*> MapPointer;
    typedef std::conditional_t<IS_CONST, const BSTNode, BSTNode> NodeType;

    // m_visited 0: the node's own key is still ahead (the current node, or an ancestor whose left
    // subtree holds it); 1: its key has been passed and the walk is in its right subtree.
    struct NodeMarker {
      NodeType* m_bstNode;
      uint8_t m_visited;
    };

    PathPosition() : m_map(nullptr), m_position(0) {}

    // The current node, with m_key and m_value.
    NodeType& operator*() const {
      ZOR_ASSERT(!m_path.isEmpty());
      return *m_path.backConst().m_bstNode;
    }
    NodeType* operator->() const { return &**this; }

    // The in-order step. At the end nothing changes.
    PathPosition& operator++() {
      if (m_path.isEmpty()) {
        return *this;
      }
      NodeType* current = m_path.backConst().m_bstNode;
      m_path.popBack();
      if (current->m_right != nullptr) {
        m_path.pushBack(NodeMarker{current, 1});
        descendLeft(current->m_right);
      } else {
        while (!m_path.isEmpty() && m_path.backConst().m_visited == 1) {
          m_path.popBack();
        }
      }
      ++m_position;
      return *this;
    }
    PathPosition operator++(int) {
      PathPosition before = *this;
      ++*this;
      return before;
    }

    bool operator==(const PathPosition& p_other) const {
      return m_map == p_other.m_map && m_position == p_other.m_position;
    }
    bool operator!=(const PathPosition& p_other) const { return !(*this == p_other); }

    MapPointer m_map;
    uint32_t m_position;
    List<NodeMarker> m_path;

   private:
    friend class SortedMap;

    PathPosition(MapPointer p_map, uint32_t p_position) : m_map(p_map), m_position(p_position) {}

    // Pushes p_node and its chain of left children: the last one pushed holds the smallest key
    // of p_node's subtree.
    void descendLeft(NodeType* p_node) {
      for (; p_node != nullptr; p_node = p_node->m_left) {
        m_path.pushBack(NodeMarker{p_node, 0});
      }
    }
  };

  typedef PathPosition<false> iterator;
  typedef PathPosition<true> const_iterator;

  SortedMap() : m_root(nullptr), m_size(0), m_comparator(nullptr), m_allocator(getAllocator()) {
    const ClassVariableTypeComparator model;
    replaceComparator(&model);
  }
  // A copy gets its own count and the default allocator, not the source's.
  SortedMap(const SortedMap& p_source) : SortedMap() { *this = p_source; }
  // Duplicates the source's tree node for node (same shape, keys, values and balances) into nodes
  // from this map's allocator, and takes a clone of the source's comparator in place of its own.
  SortedMap& operator=(const SortedMap& p_source) {
    if (&p_source == this) {
      return *this;
    }
    clear();
    m_root = duplicateTree(p_source.m_root);
    m_size = p_source.m_size;
    replaceComparator(p_source.m_comparator);
    return *this;
  }
  ~SortedMap() override {
    replaceComparator(nullptr);
    freeAll();
  }

  virtual uint32_t getSize() const { return m_size; }
  virtual bool_t isEmpty() const { return m_size == 0 ? TRUE : FALSE; }

  // Adds the key with the value, or gives a present key the value; a present key keeps its node,
  // so its place in the tree and the balances stay.
  virtual void insert(const K& p_key, const V& p_value) {
    if (!HashKeyCheck<K>::isUsable(p_key)) {
      ZOR_LOG_WARN("Unable to insert a NaN key into the sorted map, it could never be found again");
      return;
    }
    unsigned char grew = 0;
    V* value = addNode(m_root, p_key, grew);
    *value = p_value;
  }

  // A copy of the key's value, or V's default value when the key is absent.
  virtual V find(const K& p_key) const {
    const BSTNode* node = lookUp(p_key);
    return node != nullptr ? node->m_value : V();
  }

  virtual bool_t containsKey(const K& p_key) const { return lookUp(p_key) != nullptr ? TRUE : FALSE; }

  // TRUE exactly when the key was present and is gone, whether or not the tree became lower.
  // p_key may be a key stored in this map.
  virtual bool_t remove(const K& p_key) {
    if (!HashKeyCheck<K>::isUsable(p_key)) {
      return FALSE;
    }
    const uint32_t sizeBefore = m_size;
    removeNode(m_root, p_key);
    return m_size < sizeBefore ? TRUE : FALSE;
  }

  // The comparator and the allocator stay.
  virtual void clear() { freeAll(); }

  // Calls p_function once per entry in ascending key order with the key and a copy of the value,
  // so the function cannot change what is stored.
  virtual void mapAll(void (*p_function)(K, V)) const { mapAll(m_root, p_function); }

  // -1 when p_a orders before p_b, +1 when after, 0 when neither (a match).
  virtual int32_t compareKeys(const K& p_a, const K& p_b) const {
    if (m_comparator->lessThan(p_a, p_b)) {
      return -1;
    }
    if (m_comparator->lessThan(p_b, p_a)) {
      return 1;
    }
    return 0;
  }

  // Only replaces the pointer: nodes already in the map go back to the new allocator, so this is
  // called on empty maps. Null means the framework heap.
  virtual void setAllocatorUnsafe(Allocator* p_allocator) { m_allocator = p_allocator; }

  virtual iterator begin() {
    iterator position(this, 0);
    position.descendLeft(m_root);
    return position;
  }
  virtual iterator end() { return iterator(this, m_size); }
  virtual const_iterator beginConst() const {
    const_iterator position(this, 0);
    position.descendLeft(m_root);
    return position;
  }
  virtual const_iterator endConst() const { return const_iterator(this, m_size); }

 protected:
  // The insertion step: finds or makes the key's node in the subtree held by p_node, rebalances
  // that subtree and returns the address of the node's value (V's default for a new node).
  // p_grew is set to 1 exactly when the subtree became higher.
  V* addNode(BSTNode*& p_node, const K& p_key, unsigned char& p_grew) {
    p_grew = 0;
    if (p_node == nullptr) {
      p_node = makeNode(p_key);
      p_grew = 1;
      ++m_size;
      return &p_node->m_value;
    }
    const int32_t order = compareKeys(p_key, p_node->m_key);
    if (order == 0) {
      return &p_node->m_value;
    }
    unsigned char childGrew = 0;
    int32_t change = 0;
    V* value = nullptr;
    if (order < 0) {
      value = addNode(p_node->m_left, p_key, childGrew);
      change = childGrew != 0 ? -1 : 0;
    } else {
      value = addNode(p_node->m_right, p_key, childGrew);
      change = childGrew != 0 ? 1 : 0;
    }
    p_node->m_balance += change;
    if (p_node->m_balance < -1 || p_node->m_balance > 1) {
      rebalance(p_node);
    }
    p_grew = (change != 0 && p_node->m_balance != 0) ? 1 : 0;
    return value;
  }

  // The removal step: removes the key from the subtree held by p_node and rebalances it; TRUE
  // when that subtree became lower. A node with two children takes over its in-order
  // predecessor's key and value, and the predecessor's node is removed instead.
  bool_t removeNode(BSTNode*& p_node, const K& p_key) {
    if (p_node == nullptr) {
      return FALSE;
    }
    const int32_t order = compareKeys(p_key, p_node->m_key);
    int32_t change = 0;
    if (order < 0) {
      change = removeNode(p_node->m_left, p_key) ? 1 : 0;
    } else if (order > 0) {
      change = removeNode(p_node->m_right, p_key) ? -1 : 0;
    } else if (p_node->m_left == nullptr || p_node->m_right == nullptr) {
      BSTNode* removed = p_node;
      p_node = removed->m_left != nullptr ? removed->m_left : removed->m_right;
      dropNode(removed);
      --m_size;
      return TRUE;
    } else {
      const BSTNode* predecessor = p_node->m_left;
      while (predecessor->m_right != nullptr) {
        predecessor = predecessor->m_right;
      }
      p_node->m_key = predecessor->m_key;
      p_node->m_value = predecessor->m_value;
      // Searched by the node's own copy: p_key may be the key just overwritten, and the
      // predecessor's key is destroyed during the call.
      if (!removeNode(p_node->m_left, p_node->m_key)) {
        return FALSE;
      }
      change = 1;
    }
    p_node->m_balance += change;
    if (p_node->m_balance < -1 || p_node->m_balance > 1) {
      rebalance(p_node);
    }
    return (change != 0 && p_node->m_balance == 0) ? TRUE : FALSE;
  }

  void mapAll(const BSTNode* p_node, void (*p_function)(K, V)) const {
    if (p_node == nullptr) {
      return;
    }
    mapAll(p_node->m_left, p_function);
    const V value(p_node->m_value);
    p_function(p_node->m_key, value);
    mapAll(p_node->m_right, p_function);
  }

  // Post-order: both subtrees, then the node.
  void freeNodeTree(BSTNode* p_node) {
    if (p_node->m_left != nullptr) {
      freeNodeTree(p_node->m_left);
    }
    if (p_node->m_right != nullptr) {
      freeNodeTree(p_node->m_right);
    }
    dropNode(p_node);
  }

  BSTNode* m_root;
  uint32_t m_size;
  Comparator* m_comparator;
  Allocator* m_allocator;

 private:
  const BSTNode* lookUp(const K& p_key) const {
    if (!HashKeyCheck<K>::isUsable(p_key)) {
      return nullptr;
    }
    const BSTNode* node = m_root;
    while (node != nullptr) {
      const int32_t order = compareKeys(p_key, node->m_key);
      if (order == 0) {
        return node;
      }
      node = order < 0 ? node->m_left : node->m_right;
    }
    return nullptr;
  }

  // Restores a node whose balance has reached -2 or +2; p_link (the parent's child field or
  // m_root) then holds the new root of the subtree. Insertion and removal share the rules: a
  // child leaning the other way needs a double rotation, one leaning the same way or level a
  // single one, and a level child (only possible on removal) leaves the subtree as high as it was.
  static void rebalance(BSTNode*& p_link) {
    BSTNode* node = p_link;
    if (node->m_balance < 0) {
      BSTNode* left = node->m_left;
      if (left->m_balance > 0) {
        BSTNode* pivot = left->m_right;
        const int32_t pivotBalance = pivot->m_balance;
        left->m_right = pivot->m_left;
        pivot->m_left = left;
        node->m_left = pivot->m_right;
        pivot->m_right = node;
        pivot->m_balance = 0;
        left->m_balance = pivotBalance > 0 ? -1 : 0;
        node->m_balance = pivotBalance < 0 ? 1 : 0;
        p_link = pivot;
      } else {
        node->m_left = left->m_right;
        left->m_right = node;
        if (left->m_balance < 0) {
          left->m_balance = 0;
          node->m_balance = 0;
        } else {
          left->m_balance = 1;
          node->m_balance = -1;
        }
        p_link = left;
      }
    } else {
      BSTNode* right = node->m_right;
      if (right->m_balance < 0) {
        BSTNode* pivot = right->m_left;
        const int32_t pivotBalance = pivot->m_balance;
        right->m_left = pivot->m_right;
        pivot->m_right = right;
        node->m_right = pivot->m_left;
        pivot->m_left = node;
        pivot->m_balance = 0;
        node->m_balance = pivotBalance > 0 ? -1 : 0;
        right->m_balance = pivotBalance < 0 ? 1 : 0;
        p_link = pivot;
      } else {
        node->m_right = right->m_left;
        right->m_left = node;
        if (right->m_balance > 0) {
          right->m_balance = 0;
          node->m_balance = 0;
        } else {
          right->m_balance = -1;
          node->m_balance = 1;
        }
        p_link = right;
      }
    }
  }

  // A leaf holding a copy of the key and a value built from p_value (V's default without one).
  template <typename... A>
  BSTNode* makeNode(const K& p_key, const A&... p_value) {
    void* block = allocArray(m_allocator, sizeof(BSTNode));
    // The insertions have no failure result: an allocator that gives no memory ends the process,
    // as the framework heap does when it runs out.
    ZOR_ASSERT(block != nullptr);
    BSTNode* node = static_cast<BSTNode*>(block);
    try {
      new (&node->m_key) K(p_key);
      try {
        new (&node->m_value) V(p_value...);
      } catch (...) {
        node->m_key.~K();
        throw;
      }
    } catch (...) {
      freeArray(m_allocator, block);
      throw;
    }
    node->m_left = nullptr;
    node->m_right = nullptr;
    node->m_balance = 0;
    return node;
  }

  void dropNode(BSTNode* p_node) {
    p_node->m_value.~V();
    p_node->m_key.~K();
    freeArray(m_allocator, p_node);
  }

  // Children are attached as they are made, so a copy that fails half way frees what it built.
  BSTNode* duplicateTree(const BSTNode* p_source) {
    if (p_source == nullptr) {
      return nullptr;
    }
    BSTNode* node = makeNode(p_source->m_key, p_source->m_value);
    node->m_balance = p_source->m_balance;
    try {
      node->m_left = duplicateTree(p_source->m_left);
      node->m_right = duplicateTree(p_source->m_right);
    } catch (...) {
      freeNodeTree(node);
      throw;
    }
    return node;
  }

  void freeAll() {
    if (m_root != nullptr) {
      freeNodeTree(m_root);
    }
    m_root = nullptr;
    m_size = 0;
  }

  // The one place where the map comes by a comparator and gives one back: a clone of p_model
  // (none for null) replaces the current one, which is deleted. Comparators come from the global
  // allocation operator, never from m_allocator, so setAllocatorUnsafe cannot send one back to an
  // allocator that did not give it.
  void replaceComparator(const Comparator* p_model) {
    Comparator* made = p_model != nullptr ? p_model->clone() : nullptr;
    delete m_comparator;
    m_comparator = made;
  }
};

}  // namespace zor
