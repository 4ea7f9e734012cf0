// The framework's doubly linked list of values: a container of its own (callback lists, directory
// listings, string lists) and the building block of the sorted map's iterator paths.
//
// Representation, which every operation relies on (the one-element rule):
//   empty         m_head null,       m_tail null
//   one element   m_head the node,   m_tail null
//   two or more   m_head the first,  m_tail the last (different from m_head)
// The last node is therefore m_tail when set, else m_head.
//
// Every operation is virtual, and the composite ones (getSize, copy, insert, removeRange,
// popFront, popBack) reach the primitive ones through the table of operations, so a derived list
// that replaces a primitive changes the composites with it. The destructor and clear free the
// nodes themselves.
//
// Positions are plain triples (list, node, node before it; see LinkedPosition). The end position
// is (list, null, last node), so an end position taken before the last node changed no longer
// equals end(). No operation updates a position passed to it.
//
// The list owns its nodes and the copies of its elements, never what a pointer element points to.
// It takes no lock: owners guard a list that several threads reach.
#pragma once

#include <cstdint>
#include <new>

#include "zor_common/base/log.h"
#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/allocator.h"
#include "zor_common/containers/linked_position.h"

namespace zor {

template <typename T>
class List : public RefCountedData {
 public:
  // One allocation per element: the value comes first, so a node's address is its element's.
  struct ListNode {
    T m_value;
    ListNode* m_prev;
    ListNode* m_next;
  };

  typedef LinkedMemberAccess<ListNode, T, &ListNode::m_value> NodeAccess;

  class iterator : public NamedLinkedPosition<iterator, LinkedPosition<List<T>, NodeAccess, false>> {
   public:
    using NamedLinkedPosition<iterator, LinkedPosition<List<T>, NodeAccess, false>>::NamedLinkedPosition;
  };
  class const_iterator : public NamedLinkedPosition<const_iterator, LinkedPosition<List<T>, NodeAccess, true>> {
   public:
    using NamedLinkedPosition<const_iterator, LinkedPosition<List<T>, NodeAccess, true>>::NamedLinkedPosition;
  };

  List() : m_head(nullptr), m_tail(nullptr), m_allocator(getAllocator()) {}
  // A copy gets its own count and the default allocator, not the source's.
  List(const List& p_source) : List() { copy(p_source); }
  // Same as copy(): the target keeps its allocator.
  List& operator=(const List& p_source) {
    copy(p_source);
    return *this;
  }
  ~List() override { freeNodes(); }

  // Only replaces the pointer: nodes already in the list go back to the new allocator, so this is
  // called on empty lists. Null means the framework heap.
  virtual void setAllocatorUnsafe(Allocator* p_allocator) { m_allocator = p_allocator; }

  virtual iterator begin() { return iterator(this, m_head, m_head != nullptr ? m_head->m_prev : nullptr); }
  virtual const_iterator beginConst() const {
    return const_iterator(this, m_head, m_head != nullptr ? m_head->m_prev : nullptr);
  }
  virtual iterator end() { return iterator(this, nullptr, lastNode()); }
  virtual const_iterator endConst() const { return const_iterator(this, nullptr, lastNode()); }

  virtual bool_t isEmpty() const { return m_head == nullptr ? TRUE : FALSE; }

  // No count is stored: this walks the list, taking the end anew before every step.
  virtual uint64_t getSize() const {
    uint64_t count = 0;
    for (const_iterator position = beginConst(); position != endConst(); ++position) {
      ++count;
    }
    return count;
  }

  // On an empty list the accessors return a default value instead of failing. The writable forms
  // hand out a value reset to the default on every such call, one per thread, so nothing a caller
  // wrote through an earlier reference shows up later or in another thread; the read-only forms
  // share one default that nobody can write.
  virtual T& front() {
    if (m_head != nullptr) {
      return m_head->m_value;
    }
    thread_local T dummyT{};
    dummyT = T{};
    return dummyT;
  }
  virtual const T& frontConst() const {
    if (m_head != nullptr) {
      return m_head->m_value;
    }
    static const T dummyT{};
    return dummyT;
  }
  virtual T& back() {
    if (m_head != nullptr) {
      return lastNode()->m_value;
    }
    thread_local T dummyT{};
    dummyT = T{};
    return dummyT;
  }
  virtual const T& backConst() const {
    if (m_head != nullptr) {
      return lastNode()->m_value;
    }
    static const T dummyT{};
    return dummyT;
  }

  virtual void pushFront(const T& p_value) {
    ListNode* node = makeNode(p_value);
    if (m_head == nullptr) {
      m_head = node;
      return;
    }
    node->m_next = m_head;
    m_head->m_prev = node;
    if (m_tail == nullptr) {
      m_tail = m_head;
    }
    m_head = node;
  }

  virtual void popFront() {
    if (m_head == nullptr && m_tail == nullptr) {
      ZOR_LOG_WARN("Cannot pop further, the list is empty");
      return;
    }
    iterator first = begin();
    remove(first);
  }

  virtual void pushBack(const T& p_value) { linkBack(makeNode(p_value)); }

  virtual void popBack() {
    iterator last = end();
    --last;
    if (m_head == nullptr && m_tail == nullptr) {
      ZOR_LOG_WARN("Cannot pop further, the list is empty");
      return;
    }
    remove(last);
  }

  // Puts the value before the position's element (p_after zero) or after it (non-zero); at the end
  // position, and after the last element, it appends.
  virtual void insert(iterator& p_position, unsigned char p_after, const T& p_value) {
    if (p_after != 0) {
      iterator next = p_position;
      ++next;
      insert(next, 0, p_value);
      return;
    }
    if (p_position == end()) {
      pushBack(p_value);
      return;
    }
    ListNode* successor = p_position.m_current;
    if (successor == nullptr) {
      // A position without an element that is not this list's end (a stale end, another list's
      // end) names no place to insert at.
      ZOR_LOG_WARN("Unable to insert at NULL entry of the list");
      return;
    }
    ListNode* node = makeNode(p_value);
    // Linked through the successor's own links, never through the position's m_previous.
    if (successor == m_head) {
      if (m_tail == nullptr) {
        m_tail = successor;
      }
      m_head = node;
    } else {
      node->m_prev = successor->m_prev;
      successor->m_prev->m_next = node;
    }
    node->m_next = successor;
    successor->m_prev = node;
  }

  // The position is left as it was and names a freed node afterwards: it may only be overwritten.
  virtual void remove(iterator& p_position) {
    if (m_head == nullptr && m_tail == nullptr) {
      return;
    }
    ListNode* node = p_position.m_current;
    if (node == nullptr) {
      ZOR_LOG_WARN("Unable to remove NULL entry from the list");
      return;
    }
    if (node == m_head) {
      m_head = node->m_next;
    }
    if (node == m_tail) {
      m_tail = node->m_prev;
    }
    // Restores the one-element rule when two elements become one.
    if (m_head == m_tail) {
      m_tail = nullptr;
    }
    if (node->m_prev != nullptr) {
      node->m_prev->m_next = node->m_next;
    }
    if (node->m_next != nullptr) {
      node->m_next->m_prev = node->m_prev;
    }
    dropNode(node);
  }

  // Removes from p_first to p_last, both included, front to back. The walk also stops at the end
  // position when p_last is never met (a p_last before p_first or in another list), and then
  // removes that end position like a p_last at the end: on a list that still holds elements this
  // logs the NULL-entry warning.
  virtual void removeRange(iterator& p_first, iterator& p_last) {
    iterator current = p_first;
    while (current != p_last && current.m_current != nullptr) {
      iterator next = current;
      ++next;
      remove(current);
      current = next;
    }
    remove(current);
  }

  // The nodes change owner together with the allocator that made them; reference counts stay.
  virtual void swap(List& p_other) {
    ListNode* head = m_head;
    m_head = p_other.m_head;
    p_other.m_head = head;
    ListNode* tail = m_tail;
    m_tail = p_other.m_tail;
    p_other.m_tail = tail;
    Allocator* allocator = m_allocator;
    m_allocator = p_other.m_allocator;
    p_other.m_allocator = allocator;
  }

  // Frees every old node first, then appends copies of the source's elements in order from this
  // list's own allocator. A copy onto itself changes nothing.
  virtual void copy(const List& p_source) {
    if (&p_source == this) {
      return;
    }
    clear();
    for (const_iterator position = p_source.beginConst(); position != p_source.endConst(); ++position) {
      pushBack(*position);
    }
  }

  // Elements are destroyed first to last; the allocator stays.
  virtual void clear() { freeNodes(); }

 protected:
  ListNode* lastNode() const { return m_tail != nullptr ? m_tail : m_head; }

  ListNode* makeNode(const T& p_value) {
    void* block = allocArray(m_allocator, sizeof(ListNode));
    // The insertions have no failure result: an allocator that gives no memory ends the process,
    // as the framework heap does when it runs out.
    ZOR_ASSERT(block != nullptr);
    ListNode* node = static_cast<ListNode*>(block);
    try {
      new (&node->m_value) T(p_value);
    } catch (...) {
      freeArray(m_allocator, block);
      throw;
    }
    node->m_prev = nullptr;
    node->m_next = nullptr;
    return node;
  }

  // The node's links must be null.
  void linkBack(ListNode* p_node) {
    if (m_head == nullptr) {
      m_head = p_node;
      return;
    }
    ListNode* last = lastNode();
    p_node->m_prev = last;
    last->m_next = p_node;
    m_tail = p_node;
  }

  void dropNode(ListNode* p_node) {
    p_node->m_value.~T();
    freeArray(m_allocator, p_node);
  }

  void freeNodes() {
    ListNode* node = m_head;
    while (node != nullptr) {
      ListNode* next = node->m_next;
      dropNode(node);
      node = next;
    }
    m_head = nullptr;
    m_tail = nullptr;
  }

  ListNode* m_head;
  ListNode* m_tail;
  Allocator* m_allocator;
};

}  // namespace zor
