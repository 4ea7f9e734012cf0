// The position type of every container whose nodes are linked both ways (the list, the entry
// chains of the hash map, multi-map and set): a plain triple of the container, the current node
// and the node before it.
//
// The end position is not a sentinel but (container, null, last node), so stepping back from it
// reaches the last node without a search, and an end position taken before the last node changed
// no longer equals end(). Two positions are equal only when all three fields are. A position is
// never updated by the container: after its node is removed it may only be overwritten.
//
// The node type is reached through an access policy (Element, element(), next(), previous()), so
// one template serves nodes that hold their element as a member and entries that are the element.
#pragma once

#include <memory>
#include <type_traits>

namespace zor {

// Access policy for nodes that are themselves the element, linked through m_prev and m_next.
template <typename N>
struct LinkedNodeAccess {
  typedef N Node;
  typedef N Element;
  static Node& element(Node& p_node) { return p_node; }
  static const Node& element(const Node& p_node) { return p_node; }
  static Node* next(const Node& p_node) { return p_node.m_next; }
  static Node* previous(const Node& p_node) { return p_node.m_prev; }
};

// Access policy for nodes that carry their element in the member MEMBER, linked through m_prev
// and m_next.
template <typename N, typename T, T N::*MEMBER>
struct LinkedMemberAccess {
  typedef N Node;
  typedef T Element;
  static T& element(Node& p_node) { return p_node.*MEMBER; }
  static const T& element(const Node& p_node) { return p_node.*MEMBER; }
  static Node* next(const Node& p_node) { return p_node.m_next; }
  static Node* previous(const Node& p_node) { return p_node.m_prev; }
};

template <typename C, typename ACCESS, bool IS_CONST>
class LinkedPosition {
 public:
  typedef std::conditional_t<IS_CONST, const C, C> Container;
  typedef std::conditional_t<IS_CONST, const typename ACCESS::Node, typename ACCESS::Node> Node;
  typedef std::conditional_t<IS_CONST, const typename ACCESS::Element, typename ACCESS::Element> Element;

  LinkedPosition() : m_container(nullptr), m_current(nullptr), m_previous(nullptr) {}
  LinkedPosition(Container* p_container, Node* p_current, Node* p_previous)
      : m_container(p_container), m_current(p_current), m_previous(p_previous) {}
  // A read-only position from a writable one.
  template <bool OTHER_CONST>
    requires(IS_CONST && !OTHER_CONST)
  LinkedPosition(const LinkedPosition<C, ACCESS, OTHER_CONST>& p_position)
      : m_container(p_position.m_container), m_current(p_position.m_current), m_previous(p_position.m_previous) {}

  Element& operator*() const { return ACCESS::element(*m_current); }
  Element* operator->() const { return std::addressof(ACCESS::element(*m_current)); }

  // At the end position advancing changes nothing.
  LinkedPosition& operator++() {
    if (m_current != nullptr) {
      m_previous = m_current;
      m_current = ACCESS::next(*m_current);
    }
    return *this;
  }
  LinkedPosition operator++(int) {
    LinkedPosition before = *this;
    ++*this;
    return before;
  }
  // From the end position this reaches the last node; at the first node (or on an empty
  // container's end) it changes nothing.
  LinkedPosition& operator--() {
    if (m_previous != nullptr) {
      m_current = m_previous;
      m_previous = ACCESS::previous(*m_previous);
    }
    return *this;
  }
  LinkedPosition operator--(int) {
    LinkedPosition before = *this;
    --*this;
    return before;
  }

  bool operator==(const LinkedPosition& p_other) const {
    return m_container == p_other.m_container && m_current == p_other.m_current && m_previous == p_other.m_previous;
  }
  bool operator!=(const LinkedPosition& p_other) const { return !(*this == p_other); }

  Container* m_container;
  Node* m_current;
  Node* m_previous;
};

// The steps of a position with the result type of a class derived from it. A container declares
// its positions as classes of its own over this rather than as aliases of LinkedPosition, so the
// function texts of its log lines name them plainly, with no binding of an alias after them.
template <typename SELF, typename POSITION>
class NamedLinkedPosition : public POSITION {
 public:
  using POSITION::POSITION;
  NamedLinkedPosition() = default;
  NamedLinkedPosition(const POSITION& p_position) : POSITION(p_position) {}

  SELF& operator++() {
    POSITION::operator++();
    return static_cast<SELF&>(*this);
  }
  SELF operator++(int) {
    SELF before = static_cast<SELF&>(*this);
    POSITION::operator++();
    return before;
  }
  SELF& operator--() {
    POSITION::operator--();
    return static_cast<SELF&>(*this);
  }
  SELF operator--(int) {
    SELF before = static_cast<SELF&>(*this);
    POSITION::operator--();
    return before;
  }
};

}  // namespace zor
