/*
 * Checks the doubly linked List through its public operations and, by way of a probe subclass, its
 * raw head, tail and allocator pointers. A table of short scripts builds lists, and the resulting
 * values are read forwards and backwards and the links inspected, together with the warnings
 * written to stdout. Other tests cover positions, dispatch through overridden methods, default
 * elements of empty lists, and who frees what and when. Lifetime tests share static counters in
 * the element and allocator helpers, so their fixture resets these before a test body runs and
 * checks for surviving elements afterwards.
 */
#include "zor_common/containers/list.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "zor_common/base/guid.h"
#include "zor_common/base/pair.h"
#include "zor_common/memory/heap.h"
#include "zor_common/text/string.h"

namespace {

using zor::List;

// Opens the representation to the tests; adds no behaviour.
template <typename T>
class ListProbe : public List<T> {
 public:
  using Node = typename List<T>::ListNode;
  // The this-> is required because the base class depends on T; a bare m_head would not be looked
  // up there when the template is parsed.
  Node* head() const { return this->m_head; }
  Node* tail() const { return this->m_tail; }
  zor::Allocator* allocator() const { return this->m_allocator; }
};

// Uses the const positions alone, so it can read a list through a const reference. Elements are
// copied into the vector, which matters for types that count their copies.
template <typename T>
std::vector<T> forwardValues(const List<T>& p_list) {
  std::vector<T> values;
  for (typename List<T>::const_iterator it = p_list.beginConst(); it != p_list.endConst(); ++it) {
    values.push_back(*it);
  }
  return values;
}

// Walks back from the end position, which exercises the m_prev links and the step-back rule.
template <typename T>
std::vector<T> backwardValues(List<T>& p_list) {
  std::vector<T> values;
  typename List<T>::iterator it = p_list.end();
  // The loop ends only when the walked position equals begin() in its recorded previous node as
  // well as its current one. A step back that set m_previous wrongly would therefore never match.
  typename List<T>::iterator head = p_list.begin();
  while (it != head) {
    --it;
    // Inserting at the front turns the backward walk into list order, so the result can be
    // compared with the same expected vector as forwardValues. For {1, 2, 3} the vector grows as
    // {3}, {2, 3}, {1, 2, 3}.
    values.insert(values.begin(), *it);
  }
  return values;
}

// The one-element rule and the link invariants.
template <typename T>
void expectWellFormed(const ListProbe<T>& p_list) {
  auto* head = p_list.head();
  auto* tail = p_list.tail();
  // Three shapes are told apart by the head: none means both pointers are null, a head without a
  // successor means m_tail stays null, and anything longer needs a separate tail node.
  if (head == nullptr) {
    EXPECT_EQ(tail, nullptr) << "empty list with a tail";
    return;
  }
  EXPECT_EQ(head->m_prev, nullptr);
  if (head->m_next == nullptr) {
    EXPECT_EQ(tail, nullptr) << "one-element list must leave m_tail null";
    return;
  }
  // ASSERT leaves this function at once, so tail is not dereferenced below when it is null. It
  // does not stop the calling test, which goes on to its next statement.
  ASSERT_NE(tail, nullptr) << "two or more elements need m_tail";
  EXPECT_NE(tail, head);
  EXPECT_EQ(tail->m_next, nullptr);
  auto* node = head;
  // Checks each neighbouring pair in both directions: the successor of a node must name that node
  // as its m_prev. The last node reached is then compared with m_tail by address.
  while (node->m_next != nullptr) {
    EXPECT_EQ(node->m_next->m_prev, node);
    node = node->m_next;
  }
  EXPECT_EQ(node, tail) << "walking m_next from m_head does not end at m_tail";
}

// Appends to whatever the list already holds. The calls go through the virtual pushBack, so
// filling a RecordingList raises its m_pushBacks counter too.
template <typename T>
void fill(List<T>& p_list, std::initializer_list<T> p_values) {
  for (const T& value : p_values) {
    p_list.pushBack(value);
  }
}

// Walks from begin() so that the position carries the right m_previous as well as the right node.
// Index 0 is the head and an index equal to the size gives the end position; larger ones stay
// there, because advancing the end changes nothing.
template <typename T>
typename List<T>::iterator positionAt(List<T>& p_list, int p_index) {
  typename List<T>::iterator it = p_list.begin();
  for (int i = 0; i < p_index; ++i) {
    ++it;
  }
  return it;
}

// Returns what was written to stdout while p_action ran. GoogleTest allows one stdout capture at a
// time, so p_action must not call captureLog itself.
std::string captureLog(const std::function<void()>& p_action) {
  testing::internal::CaptureStdout();
  p_action();
  return testing::internal::GetCapturedStdout();
}

// The logs are compared whole, newline included, so a warning given twice or with other wording
// fails the case. The three texts also show which kind of refusal took place.
const char* const kNullEntry = "WARN : Unable to remove NULL entry from the list\n";
const char* const kEmptyPop = "WARN : Cannot pop further, the list is empty\n";
const char* const kNullInsert = "WARN : Unable to insert at NULL entry of the list\n";

// An element that counts its lives and records the order of its deaths; it can be told to refuse
// a copy.
struct Counted {
  // These counters are shared by all Counted objects in the process, temporaries included. A test
  // that wants to see only the list's own work clears them after it has filled the list.
  static inline int s_live = 0;
  static inline int s_copies = 0;
  static inline bool s_refuseCopy = false;
  static inline std::vector<int> s_destroyed;

  static void reset() {
    s_live = 0;
    s_copies = 0;
    s_refuseCopy = false;
    s_destroyed.clear();
  }

  Counted() : m_value(0) { ++s_live; }
  explicit Counted(int p_value) : m_value(p_value) { ++s_live; }
  Counted(const Counted& p_other) : m_value(p_other.m_value) {
    // Throws before either counter moves. No destructor runs for an object whose constructor
    // threw, so s_live stays balanced and nothing is added to s_destroyed.
    if (s_refuseCopy) {
      throw std::runtime_error("copy refused");
    }
    ++s_copies;
    ++s_live;
  }
  // Assignment neither creates nor ends an object, so s_live and s_copies stay as they are and
  // only construction counts as a copy.
  Counted& operator=(const Counted& p_other) {
    m_value = p_other.m_value;
    return *this;
  }
  ~Counted() {
    --s_live;
    // Records the value at the moment of death, which lets a test check the order in which a list
    // destroys its elements, not just their number.
    s_destroyed.push_back(m_value);
  }

  int m_value;
};

// Allocator records that count their calls; the tag gives each test list a record of its own.
template <int Tag>
struct CountingAllocator {
  // Each Tag instantiates its own set of these statics, so AllocatorA and AllocatorB count
  // separately although they share the code.
  static inline int s_allocations = 0;
  static inline int s_frees = 0;
  static inline uint64_t s_lastSize = 0;

  static void reset() {
    s_allocations = 0;
    s_frees = 0;
    s_lastSize = 0;
  }
  static void* allocate(uint64_t p_size) {
    ++s_allocations;
    s_lastSize = p_size;
    return zor_malloc(p_size);
  }
  // Resizing is passed on without being counted; s_allocations and s_frees cover only fresh blocks
  // and their release.
  static void* reallocate(void* p_block, uint64_t p_size) { return zor_realloc(p_block, p_size); }
  static void release(void* p_block) {
    // Releasing null is forwarded but not counted, so s_frees can be compared directly with the
    // number of nodes given back.
    if (p_block != nullptr) {
      ++s_frees;
    }
    zor_free(p_block);
  }

  // Lists are handed the address of this record and the tests compare that address. Static storage
  // keeps it valid for as long as a list may still use it to free nodes.
  static inline zor::Allocator s_record = {&allocate, &reallocate, &release};
};

using AllocatorA = CountingAllocator<1>;
using AllocatorB = CountingAllocator<2>;

// SetUp clears the counters left by earlier tests in the same process. TearDown runs after the
// body has returned and its local lists are gone, so an element still counted then was never
// destroyed. It also runs when a body stops early on a failed ASSERT.
class ListLifetime : public testing::Test {
 protected:
  void SetUp() override {
    Counted::reset();
    AllocatorA::reset();
    AllocatorB::reset();
  }
  void TearDown() override { EXPECT_EQ(Counted::s_live, 0) << "elements outlived their lists"; }
};

// ---------------------------------------------------------------------------------------------
// Shape after insertions and removals, with the log each sequence writes.

struct ShapeCase {
  // Shown through SCOPED_TRACE when an expectation fails, since all cases share the same assertion
  // lines.
  const char* name;
  // Receives a new empty list and takes it by base reference, so a script can use the public
  // interface only.
  std::function<void(List<int>&)> build;
  std::vector<int> expected;
  std::string log;
};

// Each script runs on a list of its own and no case depends on another. In the insert calls the
// second argument picks the side: 0 puts the value before the position, 1 after it.
TEST(ListShape, InsertionsAndRemovalsKeepOrderLinksAndOneElementRule) {
  using It = List<int>::iterator;
  const ShapeCase cases[] = {
      {"pushBack onto empty", [](List<int>& l) { l.pushBack(1); }, {1}, ""},
      {"pushBack twice", [](List<int>& l) { fill(l, {1, 2}); }, {1, 2}, ""},
      {"pushFront onto empty", [](List<int>& l) { l.pushFront(1); }, {1}, ""},
      {"pushFront onto one", [](List<int>& l) { l.pushBack(1); l.pushFront(2); }, {2, 1}, ""},
      {"pushFront thrice", [](List<int>& l) { l.pushFront(1); l.pushFront(2); l.pushFront(3); }, {3, 2, 1}, ""},
      {"insert at end of empty", [](List<int>& l) { It e = l.end(); l.insert(e, 0, 5); }, {5}, ""},
      {"insert after end of empty", [](List<int>& l) { It e = l.end(); l.insert(e, 1, 5); }, {5}, ""},
      {"insert before the only element",
       [](List<int>& l) {
         l.pushBack(1);
         It b = l.begin();
         // With one element the new node goes in front and the old one must become the tail, so
         // this call also moves the list from the one-element shape to the two-element shape.
         l.insert(b, 0, 5);
       },
       {5, 1},
       ""},
      {"insert after the only element",
       [](List<int>& l) {
         l.pushBack(1);
         It b = l.begin();
         // The single element is the last one too, so inserting after it has to append and set
         // m_tail, which was null until now.
         l.insert(b, 1, 5);
       },
       {1, 5},
       ""},
      {"insert before head of three",
       [](List<int>& l) {
         fill(l, {1, 2, 3});
         It b = l.begin();
         l.insert(b, 0, 5);
       },
       {5, 1, 2, 3},
       ""},
      {"insert before middle",
       [](List<int>& l) {
         fill(l, {1, 2, 3});
         It p = positionAt(l, 1);
         l.insert(p, 0, 5);
       },
       {1, 5, 2, 3},
       ""},
      {"insert after middle",
       [](List<int>& l) {
         fill(l, {1, 2, 3});
         It p = positionAt(l, 1);
         l.insert(p, 1, 5);
       },
       {1, 2, 5, 3},
       ""},
      {"insert before last",
       [](List<int>& l) {
         fill(l, {1, 2, 3});
         It p = positionAt(l, 2);
         l.insert(p, 0, 5);
       },
       {1, 2, 5, 3},
       ""},
      {"insert after last appends",
       [](List<int>& l) {
         fill(l, {1, 2, 3});
         It p = positionAt(l, 2);
         // Inserting after the last element leaves no successor to link to; the new node must
         // become m_tail, which expectWellFormed checks by walking to the end.
         l.insert(p, 1, 5);
       },
       {1, 2, 3, 5},
       ""},
      {"insert at end appends",
       [](List<int>& l) {
         fill(l, {1, 2, 3});
         It e = l.end();
         l.insert(e, 0, 5);
       },
       {1, 2, 3, 5},
       ""},
      {"insert after end appends",
       [](List<int>& l) {
         fill(l, {1, 2, 3});
         It e = l.end();
         l.insert(e, 1, 5);
       },
       {1, 2, 3, 5},
       ""},
      {"insert at a stale end is refused",
       [](List<int>& l) {
         l.pushBack(1);
         // This end position records node 1 as the one before it. Once 2 is appended the real end
         // records node 2, so the stale position no longer equals it; having no current node
         // either, it gives insert nothing to work on and the value is refused.
         It stale = l.end();
         l.pushBack(2);
         l.insert(stale, 0, 5);
       },
       {1, 2},
       kNullInsert},
      {"insert at another list's end is refused",
       [](List<int>& l) {
         l.pushBack(1);
         List<int> other;
         // An end position also carries its list in m_container. This one names other, so it does
         // not count as the end of l even though it has no current node, and l stays as it was.
         It foreign = other.end();
         l.insert(foreign, 0, 5);
       },
       {1},
       kNullInsert},
      {"remove the only element",
       [](List<int>& l) {
         l.pushBack(1);
         It b = l.begin();
         l.remove(b);
       },
       {},
       ""},
      {"remove head of two",
       [](List<int>& l) {
         fill(l, {1, 2});
         It b = l.begin();
         // The survivor must move from the tail role to the head role: m_head takes it, m_tail
         // goes back to null and its m_prev is cleared.
         l.remove(b);
       },
       {2},
       ""},
      {"remove last of two",
       [](List<int>& l) {
         fill(l, {1, 2});
         It p = positionAt(l, 1);
         l.remove(p);
       },
       {1},
       ""},
      {"remove head of three",
       [](List<int>& l) {
         fill(l, {1, 2, 3});
         It b = l.begin();
         l.remove(b);
       },
       {2, 3},
       ""},
      {"remove middle",
       [](List<int>& l) {
         fill(l, {1, 2, 3});
         It p = positionAt(l, 1);
         l.remove(p);
       },
       {1, 3},
       ""},
      {"remove last of three",
       [](List<int>& l) {
         fill(l, {1, 2, 3});
         It p = positionAt(l, 2);
         l.remove(p);
       },
       {1, 2},
       ""},
      {"remove end of non-empty",
       [](List<int>& l) {
         fill(l, {1, 2});
         It e = l.end();
         // The end position has no node to unlink, so the list is kept and the NULL entry warning
         // is written.
         l.remove(e);
       },
       {1, 2},
       kNullEntry},
      {"remove end of empty",
       [](List<int>& l) {
         It e = l.end();
         l.remove(e);
       },
       {},
       ""},
      {"popFront of empty", [](List<int>& l) { l.popFront(); }, {}, kEmptyPop},
      {"popBack of empty", [](List<int>& l) { l.popBack(); }, {}, kEmptyPop},
      {"popFront of one", [](List<int>& l) { l.pushBack(1); l.popFront(); }, {}, ""},
      {"popBack of one", [](List<int>& l) { l.pushBack(1); l.popBack(); }, {}, ""},
      {"popFront of three", [](List<int>& l) { fill(l, {1, 2, 3}); l.popFront(); }, {2, 3}, ""},
      {"popBack of three", [](List<int>& l) { fill(l, {1, 2, 3}); l.popBack(); }, {1, 2}, ""},
      {"popBack down to one", [](List<int>& l) { fill(l, {1, 2}); l.popBack(); }, {1}, ""},
      {"popBack after the last pop", [](List<int>& l) { l.pushBack(1); l.popBack(); l.popBack(); }, {}, kEmptyPop},
      {"removeRange begin to end empties silently",
       [](List<int>& l) {
         fill(l, {1, 2, 3});
         It b = l.begin(), e = l.end();
         l.removeRange(b, e);
       },
       {},
       ""},
      {"removeRange of one position",
       [](List<int>& l) {
         fill(l, {1, 2, 3});
         It p = positionAt(l, 1);
         // The same object is passed as both bounds. Had removeRange advanced its first argument,
         // the last bound would have moved with it and the range would not stop after element 2.
         l.removeRange(p, p);
       },
       {1, 3},
       ""},
      {"removeRange includes both ends",
       [](List<int>& l) {
         fill(l, {0, 1, 2, 3, 4});
         // Both bounds belong to the range: indices 1 to 3 take out the values 1, 2 and 3 and
         // leave {0, 4}. This differs from the half-open ranges of the standard library.
         It a = positionAt(l, 1), b = positionAt(l, 3);
         l.removeRange(a, b);
       },
       {0, 4},
       ""},
      {"removeRange begin to last element",
       [](List<int>& l) {
         fill(l, {1, 2, 3});
         It b = l.begin(), last = positionAt(l, 2);
         l.removeRange(b, last);
       },
       {},
       ""},
      {"removeRange after head to end warns once",
       [](List<int>& l) {
         fill(l, {1, 2, 3});
         // Because the last bound is included, the end position is itself part of the range.
         // Elements 2 and 3 are removed, then the end is reached and gives the same warning as
         // remove on an end position, exactly once.
         It p = positionAt(l, 1), e = l.end();
         l.removeRange(p, e);
       },
       {1},
       kNullEntry},
      {"removeRange whose last comes before first stops at the end",
       [](List<int>& l) {
         fill(l, {1, 2, 3});
         // The walk only goes forward. It starts at 3 and removes it, never meets the head it is
         // looking for, and stops at the end with one warning instead of running on; {1, 2}
         // remains.
         It first = positionAt(l, 2), last = l.begin();
         l.removeRange(first, last);
       },
       {1, 2},
       kNullEntry},
      {"removeRange from end removes nothing",
       [](List<int>& l) {
         fill(l, {1, 2});
         // The range starts where there is no node, so nothing is removed and a single warning is
         // written.
         It e = l.end(), b = l.begin();
         l.removeRange(e, b);
       },
       {1, 2},
       kNullEntry},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ListProbe<int> list;
    // Only the script runs inside the capture. The checks come afterwards, so their own failure
    // messages still reach the console.
    std::string log = captureLog([&] { c.build(list); });
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(forwardValues<int>(list), c.expected);
    // Reading backwards as well catches a wrong m_prev link or a wrong end position, which a
    // forward walk would not notice.
    EXPECT_EQ(backwardValues<int>(list), c.expected);
    EXPECT_EQ(list.getSize(), c.expected.size());
    EXPECT_EQ(list.isEmpty(), c.expected.empty() ? TRUE : FALSE);
    expectWellFormed(list);
  }
}

TEST(ListShape, NewListIsEmptyWithTheDefaultAllocator) {
  ListProbe<int> list;
  EXPECT_EQ(list.head(), nullptr);
  EXPECT_EQ(list.tail(), nullptr);
  EXPECT_EQ(list.allocator(), zor::getAllocator());
  EXPECT_EQ(list.isEmpty(), TRUE);
  EXPECT_EQ(list.getSize(), 0u);
  List<int>::iterator begin = list.begin();
  EXPECT_EQ(begin, list.end());
  // In an empty list begin and end coincide in all three fields: same container, no current node
  // and, as there is no last node, no previous one.
  EXPECT_EQ(begin.m_container, &list);
  EXPECT_EQ(begin.m_current, nullptr);
  EXPECT_EQ(begin.m_previous, nullptr);
  EXPECT_EQ(list.beginConst(), list.endConst());
}

TEST(ListShape, OneElementLivesInHeadOnly) {
  ListProbe<int> list;
  list.pushBack(7);
  ASSERT_NE(list.head(), nullptr);
  EXPECT_EQ(list.tail(), nullptr);
  EXPECT_EQ(list.head()->m_prev, nullptr);
  EXPECT_EQ(list.head()->m_next, nullptr);
  // Compares addresses, not values: with m_tail null, back() has to fall back to the node in
  // m_head and return the very same element.
  EXPECT_EQ(&list.front(), &list.back());
  EXPECT_EQ(&list.frontConst(), &list.backConst());
  EXPECT_EQ(list.back(), 7);
  // The end position names the single element as the one before it.
  List<int>::iterator end = list.end();
  EXPECT_EQ(end.m_current, nullptr);
  EXPECT_EQ(end.m_previous, list.head());
  // The node's address is its element's.
  EXPECT_EQ(static_cast<void*>(&list.front()), static_cast<void*>(list.head()));
}

// Goes from one element to two in three ways, then back to one. Nodes are compared by address,
// which shows that the existing node changes its role and is not replaced by a copy.
TEST(ListShape, SecondElementMovesTheRightNodeIntoTail) {
  ListProbe<int> front;
  front.pushBack(1);
  auto* former = front.head();
  front.pushFront(2);
  EXPECT_EQ(front.tail(), former) << "pushFront onto one element makes the former element m_tail";
  EXPECT_EQ(front.back(), 1);

  ListProbe<int> back;
  back.pushBack(1);
  auto* only = back.head();
  back.pushBack(2);
  EXPECT_EQ(back.head(), only);
  EXPECT_EQ(back.tail()->m_value, 2);

  ListProbe<int> before;
  before.pushBack(1);
  auto* old = before.head();
  List<int>::iterator begin = before.begin();
  before.insert(begin, 0, 2);
  EXPECT_EQ(before.tail(), old) << "insert before the only element makes it m_tail";
  EXPECT_EQ(before.front(), 2);

  // Two become one again: the survivor stays in m_head with no links, whichever side goes.
  ListProbe<int> pair;
  fill(pair, {1, 2});
  auto* second = pair.tail();
  List<int>::iterator first = pair.begin();
  pair.remove(first);
  EXPECT_EQ(pair.head(), second);
  EXPECT_EQ(pair.tail(), nullptr);
  EXPECT_EQ(second->m_prev, nullptr);
  EXPECT_EQ(second->m_next, nullptr);
  EXPECT_EQ(pair.back(), 2);
}

// Node records keep their declared order with natural alignment: the links of a one-byte
// element are not packed against it.
static_assert(offsetof(List<char>::ListNode, m_value) == 0);
// With 8-byte pointer alignment the char takes byte 0, bytes 1 to 7 are padding and m_prev starts
// at 8; a packed record would put it at 1.
static_assert(offsetof(List<char>::ListNode, m_prev) == alignof(void*));

// ---------------------------------------------------------------------------------------------
// Positions.

TEST(ListPosition, WalkRecordsThePreviousNodeAndEndsAtEnd) {
  ListProbe<int> list;
  fill(list, {1, 2, 3});
  List<int>::iterator it = list.begin();
  EXPECT_EQ(it.m_container, &list);
  EXPECT_EQ(it.m_current, list.head());
  EXPECT_EQ(it.m_previous, nullptr);
  // Trails one node behind the walk: null at element 1, then node 1, then node 2. After the third
  // step the position is the end and its m_previous is node 3, the tail.
  List<int>::ListNode* previous = nullptr;
  for (int expected = 1; expected <= 3; ++expected) {
    EXPECT_EQ(*it, expected);
    EXPECT_EQ(it.m_previous, previous);
    previous = it.m_current;
    ++it;
  }
  EXPECT_EQ(it, list.end());
  EXPECT_EQ(it.m_previous, list.tail());
  // Advancing the end position changes nothing.
  List<int>::iterator past = it;
  ++past;
  EXPECT_EQ(past, list.end());
}

TEST(ListPosition, StepBackFromEndReachesLastAndStopsAtHead) {
  ListProbe<int> list;
  fill(list, {1, 2});
  List<int>::iterator it = list.end();
  // The end has no current node, so the step back takes m_previous as the new current node and
  // that node's m_prev as the new previous one. That is why an end position must record the last
  // node.
  --it;
  EXPECT_EQ(it.m_current, list.tail());
  EXPECT_EQ(it.m_previous, list.head());
  --it;
  EXPECT_EQ(it, list.begin());
  --it;
  EXPECT_EQ(it, list.begin()) << "stepping back at the head changes nothing";

  List<int> empty;
  List<int>::iterator end = empty.end();
  // With no element there is no previous node to step to, so the position stays the end.
  --end;
  EXPECT_EQ(end, empty.end());
}

TEST(ListPosition, PostfixFormsReturnThePositionBeforeTheStep) {
  List<int> list;
  fill(list, {1, 2});
  List<int>::iterator it = list.begin();
  // The postfix operator returns a copy made before the move, so the dereference reads 1 while the
  // variable already stands on 2.
  EXPECT_EQ(*it++, 1);
  EXPECT_EQ(*it, 2);
  EXPECT_EQ(*it--, 2);
  EXPECT_EQ(it, list.begin());
}

TEST(ListPosition, EndTakenBeforeTheLastNodeChangedIsStale) {
  List<int> list;
  list.pushBack(1);
  // Records node 1 as its previous node. The append makes node 2 the last one, and since equality
  // includes m_previous the two end positions differ.
  List<int>::iterator before = list.end();
  list.pushBack(2);
  EXPECT_NE(before, list.end());

  List<int>::iterator whole = list.end();
  // The node recorded in whole.m_previous is now freed. The position may still be compared, but
  // stepping back from it would read that freed node.
  list.popBack();
  EXPECT_NE(whole, list.end());

  // pushFront does not touch the last node, so the end position stays valid.
  List<int>::iterator kept = list.end();
  list.pushFront(0);
  EXPECT_EQ(kept, list.end());
}

TEST(ListPosition, ConstPositionsMatchTheMutableOnes) {
  List<int> list;
  fill(list, {1, 2, 3});
  const List<int>& view = list;
  List<int>::const_iterator begin = view.beginConst();
  // Relies on the implicit conversion from a mutable position to a const one; it must carry over
  // all fields, or the comparison below would fail.
  List<int>::const_iterator fromMutable = list.begin();
  EXPECT_EQ(begin, fromMutable);
  EXPECT_EQ(view.endConst(), List<int>::const_iterator(list.end()));
  List<int>::const_iterator it = view.endConst();
  --it;
  EXPECT_EQ(*it, 3);
}

TEST(ListPosition, InsertLeavesTheCallersPositionAsItWas) {
  ListProbe<int> list;
  fill(list, {1, 3});
  List<int>::iterator at3 = positionAt(list, 1);
  const List<int>::iterator copy = at3;

  list.insert(at3, 0, 2);
  EXPECT_EQ(at3, copy) << "no field of the position changes";
  EXPECT_EQ(*at3, 3) << "it still designates its old element";
  // Both positions stand on the node holding 3. The old one records node 1 as its predecessor, the
  // fresh one the new node 2, so equality fails although both dereference to the same element.
  EXPECT_NE(at3, positionAt(list, 2)) << "but its m_previous still names the former predecessor";
  EXPECT_EQ(forwardValues<int>(list), (std::vector<int>{1, 2, 3}));

  List<int>::iterator at1 = list.begin();
  list.insert(at1, 1, 9);
  // Advancing reads m_next from the current node at that moment, so it sees the node linked in
  // after the position was taken. The list is now {1, 9, 2, 3}.
  ++at1;
  EXPECT_EQ(*at1, 9) << "advancing the position reaches the element inserted after it";
}

TEST(ListPosition, RemovalsLeaveTheCallersPositionsAsTheyWere) {
  List<int> list;
  fill(list, {1, 2, 3, 4});
  List<int>::iterator first = positionAt(list, 1);
  List<int>::iterator last = positionAt(list, 2);
  const List<int>::iterator firstCopy = first;
  const List<int>::iterator lastCopy = last;
  list.removeRange(first, last);
  // Both positions now name freed nodes. Comparing their fields is allowed, dereferencing or
  // advancing them is not.
  EXPECT_EQ(first, firstCopy);
  EXPECT_EQ(last, lastCopy);
  EXPECT_EQ(forwardValues<int>(list), (std::vector<int>{1, 4}));
}

// ---------------------------------------------------------------------------------------------
// Composite operations reach the primitive ones through the table of operations.

class RecordingList : public List<int> {
 public:
  void pushBack(const int& p_value) override {
    ++m_pushBacks;
    List<int>::pushBack(p_value);
  }
  void remove(iterator& p_position) override {
    ++m_removes;
    // While the flag is set the call is counted but the list is left alone, which shows whether a
    // composite operation has another way of removing nodes.
    if (!m_refuseRemove) {
      List<int>::remove(p_position);
    }
  }
  void insert(iterator& p_position, unsigned char p_after, const int& p_value) override {
    ++m_inserts;
    List<int>::insert(p_position, p_after, p_value);
  }
  void clear() override {
    ++m_clears;
    List<int>::clear();
  }
  const_iterator endConst() const override {
    ++m_endConsts;
    return List<int>::endConst();
  }

  int m_pushBacks = 0;
  int m_removes = 0;
  int m_inserts = 0;
  int m_clears = 0;
  // Mutable because endConst is a const method and still has to count its calls.
  mutable int m_endConsts = 0;
  bool m_refuseRemove = false;
};

TEST(ListTable, CopyClearsAndAppendsThroughTheTarget) {
  List<int> source;
  fill(source, {1, 2, 3});
  RecordingList target;
  // The qualified call bypasses the override, so this first element is not counted and the 3
  // expected below come from copy alone.
  target.List<int>::pushBack(9);
  List<int>& asBase = target;
  asBase.copy(source);
  EXPECT_EQ(target.m_clears, 1);
  EXPECT_EQ(target.m_pushBacks, 3);
  EXPECT_EQ(forwardValues<int>(target), (std::vector<int>{1, 2, 3}));
}

TEST(ListTable, InsertGoesThroughInsertAndPushBack) {
  RecordingList list;
  List<int>& asBase = list;
  List<int>::iterator end = asBase.end();
  // The list is empty, so the position after its end is still its end. The first insert call
  // handles the after-form by calling insert again, and that second call appends with pushBack.
  asBase.insert(end, 1, 5);
  EXPECT_EQ(list.m_inserts, 2) << "the after-form calls insert again";
  EXPECT_EQ(list.m_pushBacks, 1) << "inserting at the end appends with pushBack";
}

TEST(ListTable, PopsAndRangesRemoveThroughRemove) {
  RecordingList list;
  fill<int>(list, {1, 2, 3, 4});
  list.m_refuseRemove = true;
  List<int>& asBase = list;
  asBase.popFront();
  asBase.popBack();
  List<int>::iterator first = asBase.begin();
  List<int>::iterator last = positionAt<int>(asBase, 1);
  asBase.removeRange(first, last);
  // A remove that keeps everything keeps everything for the composites too.
  EXPECT_EQ(forwardValues<int>(list), (std::vector<int>{1, 2, 3, 4}));
  // One call from popFront, one from popBack and two from the range of two positions. The range
  // has to go on from node to node even though nothing was removed.
  EXPECT_EQ(list.m_removes, 4);

  list.m_refuseRemove = false;
  asBase.popFront();
  EXPECT_EQ(forwardValues<int>(list), (std::vector<int>{2, 3, 4}));
}

TEST(ListTable, GetSizeTakesTheEndAnewAtEveryStep) {
  RecordingList list;
  fill<int>(list, {1, 2, 3});
  EXPECT_EQ(static_cast<const List<int>&>(list).getSize(), 3u);
  // The end is fetched before each of the three elements and once more when the walk finds it has
  // arrived, which makes 4.
  EXPECT_EQ(list.m_endConsts, 4);
}

// ---------------------------------------------------------------------------------------------
// Access to the first and last element, and the defaults of an empty list.

TEST(ListAccess, FrontAndBackReachTheEnds) {
  List<int> list;
  fill(list, {1, 2, 3});
  EXPECT_EQ(list.front(), 1);
  EXPECT_EQ(list.back(), 3);
  EXPECT_EQ(list.frontConst(), 1);
  EXPECT_EQ(list.backConst(), 3);
  list.front() = 10;
  list.back() = 30;
  EXPECT_EQ(forwardValues<int>(list), (std::vector<int>{10, 2, 30}));
}

TEST(ListAccess, EmptyListGivesADefaultThatWritesDoNotLeakInto) {
  List<int> first;
  List<int> second;
  std::string log = captureLog([&] {
    EXPECT_EQ(first.front(), 0);
    // Writes into the default element itself. The next front() call must set it back to 0 first,
    // otherwise one caller's write would show up in another's empty list.
    first.front() = 7;
    EXPECT_EQ(first.front(), 0) << "the writable default is reset before it is handed out again";
    second.back() = 8;
    EXPECT_EQ(first.back(), 0);
    EXPECT_EQ(first.frontConst(), 0);
    EXPECT_EQ(first.backConst(), 0);
  });
  EXPECT_EQ(log, "");
  // One default per accessor and element type, shared by every list of that type.
  EXPECT_EQ(&first.front(), &second.front());
  EXPECT_EQ(&first.frontConst(), &second.frontConst());
  // Four separate defaults are expected: a write through front() must not become visible through
  // frontConst(), which hands out an element that nobody can reset by writing.
  const void* addresses[] = {&first.front(), &first.frontConst(), &first.back(), &first.backConst()};
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      EXPECT_NE(addresses[i], addresses[j]) << i << " and " << j;
    }
  }
  List<int*> pointers;
  EXPECT_EQ(pointers.front(), nullptr);
  EXPECT_EQ(pointers.backConst(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Copy, swap, clear and element lifetimes.

TEST_F(ListLifetime, CopyFreesTheOldNodesFirstAndTakesNewOnesFromTheTargetsAllocator) {
  ListProbe<Counted> target;
  target.setAllocatorUnsafe(&AllocatorA::s_record);
  target.pushBack(Counted(10));
  target.pushBack(Counted(20));
  List<Counted> source;
  source.setAllocatorUnsafe(&AllocatorB::s_record);
  for (int v : {1, 2, 3}) {
    source.pushBack(Counted(v));
  }
  // The temporaries passed to pushBack have died as well and left their values in s_destroyed.
  // Clearing the records here leaves only what copy itself does.
  Counted::s_destroyed.clear();
  Counted::s_copies = 0;
  AllocatorA::reset();
  AllocatorB::reset();

  target.copy(source);

  EXPECT_EQ(Counted::s_destroyed, (std::vector<int>{10, 20}));
  EXPECT_EQ(Counted::s_copies, 3);
  // The two old nodes go back to A and three new ones are taken from A. B belongs to the source,
  // which is only read, so its counters stay at 0.
  EXPECT_EQ(AllocatorA::s_frees, 2);
  EXPECT_EQ(AllocatorA::s_allocations, 3);
  EXPECT_EQ(AllocatorB::s_allocations, 0);
  EXPECT_EQ(AllocatorB::s_frees, 0);
  EXPECT_EQ(target.allocator(), &AllocatorA::s_record);
  std::vector<int> values;
  // Reads m_value in place. Going through forwardValues would copy the Counted elements and change
  // the counters.
  for (List<Counted>::const_iterator it = target.beginConst(); it != target.endConst(); ++it) {
    values.push_back(it->m_value);
  }
  EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(source.getSize(), 3u);
  EXPECT_EQ(source.back().m_value, 3);
  expectWellFormed(target);
}

TEST_F(ListLifetime, CopyOfAnEmptySourceEmptiesTheTarget) {
  List<Counted> target;
  target.pushBack(Counted(1));
  List<Counted> source;
  target.copy(source);
  EXPECT_EQ(target.isEmpty(), TRUE);
  // Both lists are still in scope here, so the old element was destroyed by copy and not by the
  // end of the test.
  EXPECT_EQ(Counted::s_live, 0);
}

TEST_F(ListLifetime, CopyOntoItselfChangesNothing) {
  ListProbe<Counted> list;
  list.setAllocatorUnsafe(&AllocatorA::s_record);
  for (int v : {1, 2, 3}) {
    list.pushBack(Counted(v));
  }
  auto* head = list.head();
  auto* tail = list.tail();
  AllocatorA::reset();
  Counted::s_destroyed.clear();
  // Without special handling of a list copied onto itself, clearing the target first would destroy
  // the elements about to be copied. Unchanged node addresses and zero allocator calls show that
  // nothing was rebuilt.
  list.copy(list);
  EXPECT_EQ(list.head(), head);
  EXPECT_EQ(list.tail(), tail);
  EXPECT_EQ(list.getSize(), 3u);
  EXPECT_EQ(AllocatorA::s_allocations + AllocatorA::s_frees, 0);
  EXPECT_TRUE(Counted::s_destroyed.empty());
}

TEST_F(ListLifetime, CopyConstructionAndAssignment) {
  ListProbe<int> source;
  source.setAllocatorUnsafe(&AllocatorA::s_record);
  fill(source, {1, 2});
  // Gives the source a count other than 0, so a count copied along with the elements would show in
  // the checks below. The release at the end of the test takes it back before the list leaves
  // scope.
  source.addRef();

  // A copy-constructed list has its own count and the default allocator.
  ListProbe<int> constructed(source);
  EXPECT_EQ(constructed.allocator(), zor::getAllocator());
  EXPECT_EQ(constructed.getRefCount(), 0u);
  EXPECT_EQ(forwardValues<int>(constructed), (std::vector<int>{1, 2}));
  EXPECT_NE(constructed.head(), source.head());

  // Assignment is copy: the target keeps its allocator and its count.
  ListProbe<int> assigned;
  assigned.setAllocatorUnsafe(&AllocatorB::s_record);
  assigned.pushBack(9);
  // The cast selects the assignment operator of List<int>; without it the one generated for
  // ListProbe would be called.
  static_cast<List<int>&>(assigned) = source;
  EXPECT_EQ(assigned.allocator(), &AllocatorB::s_record);
  EXPECT_EQ(assigned.getRefCount(), 0u);
  EXPECT_EQ(forwardValues<int>(assigned), (std::vector<int>{1, 2}));
  // One node for the 9 pushed before and two for the copied elements; the single free is the node
  // of the 9.
  EXPECT_EQ(AllocatorB::s_allocations, 3);
  EXPECT_EQ(AllocatorB::s_frees, 1);
  source.release();
}

// List b lives in an inner scope, so it is destroyed after the swap while a still holds the nodes
// that b created. Had the allocators stayed behind, those nodes would later be freed through the
// wrong one.
TEST_F(ListLifetime, SwapExchangesNodesAndAllocatorsButNotCounts) {
  ListProbe<Counted> a;
  a.setAllocatorUnsafe(&AllocatorA::s_record);
  {
    ListProbe<Counted> b;
    b.setAllocatorUnsafe(&AllocatorB::s_record);
    for (int v : {1, 2, 3}) {
      b.pushBack(Counted(v));
    }
    b.addRef();
    auto* head = b.head();
    auto* tail = b.tail();

    a.swap(b);

    EXPECT_EQ(a.head(), head);
    EXPECT_EQ(a.tail(), tail);
    EXPECT_EQ(a.allocator(), &AllocatorB::s_record);
    EXPECT_EQ(b.head(), nullptr);
    EXPECT_EQ(b.tail(), nullptr);
    EXPECT_EQ(b.allocator(), &AllocatorA::s_record);
    EXPECT_EQ(a.getRefCount(), 0u);
    EXPECT_EQ(b.getRefCount(), 1u);
    b.release();
  }
  // The nodes go back to the allocator that made them.
  a.clear();
  // All three nodes were allocated by B and return to B although a was set up with A, because the
  // allocator travelled with them. A never made a node and frees none.
  EXPECT_EQ(AllocatorB::s_frees, 3);
  EXPECT_EQ(AllocatorA::s_frees, 0);
}

TEST_F(ListLifetime, ClearDestroysFirstToLastAndKeepsTheAllocator) {
  ListProbe<Counted> list;
  // Clearing a list that never held anything must leave it empty and usable.
  list.clear();
  EXPECT_EQ(list.head(), nullptr);
  list.setAllocatorUnsafe(&AllocatorA::s_record);
  for (int v : {1, 2, 3}) {
    list.pushBack(Counted(v));
  }
  Counted::s_destroyed.clear();
  list.clear();
  EXPECT_EQ(Counted::s_destroyed, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(list.head(), nullptr);
  EXPECT_EQ(list.tail(), nullptr);
  EXPECT_EQ(list.allocator(), &AllocatorA::s_record);
  EXPECT_EQ(AllocatorA::s_allocations, 3);
  EXPECT_EQ(AllocatorA::s_frees, 3);
  // Shows that a cleared list can be filled again and starts over with the one-element shape.
  list.pushBack(Counted(4));
  EXPECT_EQ(list.front().m_value, 4);
  expectWellFormed(list);
}

TEST_F(ListLifetime, EachElementIsCopiedOnceAndDestroyedOnce) {
  {
    List<Counted> list;
    Counted value(1);
    list.pushBack(value);
    list.pushFront(value);
    List<Counted>::iterator begin = list.begin();
    list.insert(begin, 1, value);
    EXPECT_EQ(Counted::s_copies, 3);
    // The three list elements plus the local variable value. popBack and remove then take one
    // each, leaving one element and value itself: 2.
    EXPECT_EQ(Counted::s_live, 4);
    list.popBack();
    EXPECT_EQ(Counted::s_live, 3);
    List<Counted>::iterator second = positionAt(list, 1);
    list.remove(second);
    EXPECT_EQ(Counted::s_live, 2);
  }
  EXPECT_EQ(Counted::s_live, 0) << "destroying the list destroys what is left";
}

TEST_F(ListLifetime, DestructionDestroysFirstToLastAndFreesEveryNode) {
  {
    List<Counted> list;
    list.setAllocatorUnsafe(&AllocatorA::s_record);
    for (int v : {1, 2, 3}) {
      list.pushBack(Counted(v));
    }
    // Drops the records of the temporaries just before the list goes out of scope, so what follows
    // comes from its destructor alone.
    Counted::s_destroyed.clear();
  }
  EXPECT_EQ(Counted::s_destroyed, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(AllocatorA::s_allocations, 3);
  EXPECT_EQ(AllocatorA::s_frees, 3);
}

// The list stores and copies pointers only. The same address is held twice, so a list that deleted
// its pointees would show here as a recorded death and a lower live count.
TEST_F(ListLifetime, PointerElementsLeaveTheirPointeesAlone) {
  Counted pointee(5);
  {
    List<Counted*> list;
    list.pushBack(&pointee);
    list.pushBack(&pointee);
    list.popFront();
    list.clear();
    list.pushBack(&pointee);
  }
  EXPECT_EQ(Counted::s_live, 1);
  EXPECT_TRUE(Counted::s_destroyed.empty());
}

// The count starts at 0 and addRef raises it to 1. The first release only takes it back to 0 and
// the element lives on; the second finds nothing left to drop and deletes the list, so the pointer
// must not be used afterwards.
TEST_F(ListLifetime, HeapListIsDeletedByItsLastRelease) {
  List<Counted>* list = new List<Counted>();
  list->pushBack(Counted(1));
  list->addRef();
  list->release();
  EXPECT_EQ(Counted::s_live, 1);
  list->release();
  EXPECT_EQ(Counted::s_live, 0);
}

TEST_F(ListLifetime, RefusedElementCopyLeavesTheListAsItWas) {
  ListProbe<Counted> list;
  list.setAllocatorUnsafe(&AllocatorA::s_record);
  list.pushBack(Counted(1));
  Counted value(2);
  Counted::s_refuseCopy = true;
  EXPECT_THROW(list.pushBack(value), std::runtime_error);
  EXPECT_THROW(list.pushFront(value), std::runtime_error);
  Counted::s_refuseCopy = false;
  // One node for the accepted element and one for each refused copy. The node is allocated before
  // the element is copied into it, so both failed calls must free theirs before the exception
  // leaves the list.
  EXPECT_EQ(AllocatorA::s_allocations, 3);
  EXPECT_EQ(AllocatorA::s_frees, 2) << "the nodes of the refused copies went back";
  EXPECT_EQ(list.getSize(), 1u);
  expectWellFormed(list);
}

TEST_F(ListLifetime, NodesComeFromTheAllocatorSetOnTheEmptyList) {
  ListProbe<int> list;
  list.setAllocatorUnsafe(&AllocatorA::s_record);
  list.pushBack(1);
  EXPECT_EQ(AllocatorA::s_allocations, 1);
  EXPECT_EQ(AllocatorA::s_lastSize, sizeof(List<int>::ListNode));
  // Empties the list while A is still set, so its node goes back to A before the allocator is
  // changed. Nodes are freed through the allocator set at that time, so changing it on a filled
  // list would mix the two.
  list.popBack();
  EXPECT_EQ(AllocatorA::s_frees, 1);

  // Null means the framework heap directly.
  list.setAllocatorUnsafe(nullptr);
  list.pushBack(2);
  EXPECT_GE(zor_getBlockSize(list.head()), sizeof(List<int>::ListNode));
  list.clear();
  EXPECT_EQ(AllocatorA::s_allocations, 1);
  EXPECT_EQ(AllocatorA::s_frees, 1);
}

// ---------------------------------------------------------------------------------------------
// Framework value elements: texts that own heap buffers, plain identifiers and registry keys.

// Longer than a String's inline buffer, so the copy owns a heap block of its own.
const char* const kLongText = "a text that is clearly longer than the sixty-four bytes kept inside a String";

// The target starts with elements of its own, one of them with a heap buffer, so copy has to
// dispose of old texts as well as duplicate new ones.
TEST(ListOfValues, StringsAreCopiedIndependentlyAndFreed) {
  List<zor::String> source;
  source.pushBack(zor::String("one"));
  source.pushBack(zor::String(kLongText));
  source.pushBack(zor::String("three"));
  List<zor::String> target;
  target.pushBack(zor::String("old"));
  target.pushBack(zor::String(kLongText));

  target.copy(source);
  // Changes the source after the copy. If the two lists shared text buffers or nodes, the target
  // values checked below would change too.
  source.front() = zor::String("changed");
  List<zor::String>::iterator second = positionAt(source, 1);
  *second = zor::String("changed too");

  ASSERT_EQ(target.getSize(), 3u);
  List<zor::String>::iterator it = target.begin();
  EXPECT_TRUE(*it == "one");
  ++it;
  EXPECT_TRUE(*it == kLongText);
  EXPECT_NE(it->getData(), second->getData());
  ++it;
  EXPECT_TRUE(*it == "three");

  List<zor::String>::iterator first = target.begin();
  List<zor::String>::iterator end = target.end();
  target.removeRange(first, end);
  EXPECT_EQ(target.isEmpty(), TRUE);
}

TEST(ListOfValues, EmptyStringListGivesAnEmptyTextEveryTime) {
  List<zor::String> list;
  std::string log = captureLog([&] {
    EXPECT_EQ(list.front().getLength(), 0u);
    // Puts a text with a heap buffer into the shared default. The next call has to reset it to an
    // empty text, so the reset must also cope with a value that owns memory.
    list.front() = zor::String(kLongText);
    EXPECT_EQ(list.front().getLength(), 0u);
    list.back() = zor::String(kLongText);
    EXPECT_EQ(list.back().getLength(), 0u);
    EXPECT_EQ(list.frontConst().getLength(), 0u);
    EXPECT_EQ(list.backConst().getLength(), 0u);
  });
  EXPECT_EQ(log, "");
}

TEST(ListOfValues, GuidsAndRegistryKeys) {
  zor::GUID_t first;
  first.fromString("00112233-4455-6677-8899-aabbccddeeff");
  zor::GUID_t second;
  second.fromString("ffeeddcc-bbaa-9988-7766-554433221100");

  List<zor::GUID_t> guids;
  // The default element of an empty list of identifiers is a null identifier.
  EXPECT_TRUE(guids.front().isNull());
  guids.pushBack(first);
  guids.pushFront(second);
  EXPECT_TRUE(guids.front() == second);
  EXPECT_TRUE(guids.back() == first);
  guids.popFront();
  EXPECT_TRUE(guids.front() == first);

  using Key = zor::Pair<zor::GUID_t, zor::String>;
  List<Key> keys;
  keys.pushBack(Key(first, zor::String("Image")));
  keys.pushBack(Key(second, zor::String(kLongText)));
  // The first and third keys share an identifier and differ only in their text, so the final
  // comparisons look at two keys that the identifier alone could not tell from the first one.
  keys.pushBack(Key(first, zor::String("Track")));
  // Taken before the middle key is removed from keys. The copy must keep all three keys, and its
  // second key must still be readable after the original's node is gone.
  List<Key> copied(keys);
  List<Key>::iterator middle = positionAt(keys, 1);
  keys.remove(middle);
  EXPECT_EQ(keys.getSize(), 2u);
  ASSERT_EQ(copied.getSize(), 3u);
  List<Key>::iterator it = positionAt(copied, 1);
  EXPECT_TRUE(it->m_first == second);
  EXPECT_TRUE(it->m_second == kLongText);
  EXPECT_TRUE(copied.back() == Key(first, zor::String("Track")));
  EXPECT_TRUE(keys.back() == copied.back());
}

// Stand for a heap with nothing left: allocation and resizing report failure by returning null,
// and release has nothing to do because no block was ever given out.
void* refuseMemory(uint64_t) { return nullptr; }
void* refuseResize(void*, uint64_t) { return nullptr; }
void ignoreFree(void*) {}

TEST(ListDeathTest, AllocatorWithoutMemoryEndsTheProcess) {
  static zor::Allocator empty = {&refuseMemory, &refuseResize, &ignoreFree};
  // The body runs in a child process, and GoogleTest matches the pattern against that child's
  // stderr. The framework writes its messages to stdout, so the descriptor is redirected first;
  // otherwise the assertion text would not be found. The child must end by SIGABRT, which rules
  // out a pushBack that returns quietly or writes through null.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        List<int> list;
        list.setAllocatorUnsafe(&empty);
        list.pushBack(1);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(block != nullptr\\)");
}

}  // namespace
