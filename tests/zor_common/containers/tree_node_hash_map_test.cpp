/*
 * Tests two kinds of reference-counted tree nodes that keep children under text keys: one allows a
 * single child per key, the other a list of children per key. Adding a child takes a reference and
 * sets its parent pointer, so the tests release their own reference afterwards and watch what the
 * tree alone keeps alive. Nodes that count their live instances, checked again after each fixture
 * test, show when destruction happens. Copying is tested for depth, for parents inside the copy,
 * and for a source that is the target or lies below it. Death tests at the end confirm that a null
 * child aborts the process.
 */
#include "zor_common/containers/tree_node_hash_map.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "zor_common/containers/tree_node_hash_multi_map.h"
#include "zor_common/text/wrapped_string.h"
#include "zor_common/text/wrapped_string_tree_node_maps.h"

namespace {

using zor::TreeNodeHashMap;
using zor::TreeNodeHashMultiMap;
using zor::WrappedString;

typedef TreeNodeHashMap<WrappedString> MapNode;
typedef TreeNodeHashMultiMap<WrappedString> MultiNode;

// Views of literals, which outlive every tree.
WrappedString key(const char* p_text) { return WrappedString(p_text, 0); }

// A view need not end in a terminator, so the length is passed along with the characters.
std::string text(const WrappedString& p_key) { return std::string(p_key.getData(), p_key.getLength()); }

// A node that counts its lives, so the tests see which nodes a release destroyed.
template <typename Node>
struct Tracked : Node {
  // Each instantiation has a counter of its own, so map nodes and multi-map nodes are counted
  // separately.
  static inline int s_live = 0;
  Tracked() { ++s_live; }
  // The override relies on the base destructor being virtual: a release made through a base
  // pointer still ends up here and lowers the count.
  ~Tracked() override { --s_live; }
};
typedef Tracked<MapNode> TrackedMapNode;
typedef Tracked<MultiNode> TrackedMultiNode;

class TreeNodeHashMapTest : public testing::Test {
 protected:
  // Starting from zero keeps nodes left behind by a failed test from spoiling the next one.
  void SetUp() override {
    TrackedMapNode::s_live = 0;
    TrackedMultiNode::s_live = 0;
  }
  void TearDown() override {
    // Only tracked nodes are counted; a plain node that is never released does not show here.
    EXPECT_EQ(TrackedMapNode::s_live, 0);
    EXPECT_EQ(TrackedMultiNode::s_live, 0);
  }
};

// Keys of a node's children in iteration order.
std::vector<std::string> keysOf(const MapNode& p_node) {
  std::vector<std::string> keys;
  // A node without children has no map at all, so null is read as an empty list.
  if (p_node.getNodes() != nullptr) {
    for (auto it = p_node.getNodes()->beginConst(); it != p_node.getNodes()->endConst(); ++it) {
      keys.push_back(text(it->m_first));
    }
  }
  return keys;
}

// "key:count" of a multi-map node's children in iteration order.
std::vector<std::string> shapeOf(const MultiNode& p_node) {
  std::vector<std::string> shape;
  if (p_node.getNodes() != nullptr) {
    for (auto it = p_node.getNodes()->beginConst(); it != p_node.getNodes()->endConst(); ++it) {
      // Two children under "item" read "item:2". The order is that of the keys, not that of the
      // single children.
      shape.push_back(text(it->m_first) + ":" + std::to_string(it->m_second.getSize()));
    }
  }
  return shape;
}

// ---- TreeNodeHashMap ------------------------------------------------------------------------

TEST_F(TreeNodeHashMapTest, NewNodeIsARootWithoutChildren) {
  MapNode node;
  EXPECT_EQ(node.getParent(), nullptr);
  EXPECT_EQ(node.getNodes(), nullptr);
  EXPECT_EQ(node.findNode(key("a")), nullptr);
  // Both calls must cope with a node that has never had a child map.
  node.clearNodes();
  node.clear();
  EXPECT_EQ(node.getNodes(), nullptr);
  EXPECT_EQ(node.getParent(), nullptr);
}

TEST_F(TreeNodeHashMapTest, PushTakesAReferenceAndNamesTheParent) {
  MapNode parent;
  // A new node has a count of 0 although its creator holds it, so the count is the number of
  // holders minus one. The push raises it to 1, the creator's release lowers it to 0 with the
  // parent as sole holder, and the next release destroys the node.
  TrackedMapNode* child = new TrackedMapNode();
  parent.pushBack(key("c"), child);
  ASSERT_NE(parent.getNodes(), nullptr);
  EXPECT_EQ(child->getParent(), &parent);
  EXPECT_EQ(child->getRefCount(), 1u);
  child->release();
  EXPECT_EQ(TrackedMapNode::s_live, 1) << "the parent's reference keeps the child";
  EXPECT_EQ(parent.findNode(key("c")), child);
  EXPECT_EQ(parent.findNode(key("d")), nullptr);
  parent.clearNodes();
  EXPECT_EQ(TrackedMapNode::s_live, 0);
}

TEST_F(TreeNodeHashMapTest, ChildrenIterateInPushOrderFrontFirst) {
  MapNode node;
  const char* names[] = {"b", "a", "c", "z"};
  // Only the first three names are pushed here; "z" is kept for pushFront, which must put it ahead
  // of "b".
  for (int i = 0; i < 3; ++i) {
    MapNode* child = new MapNode();
    node.pushBack(key(names[i]), child);
    child->release();
  }
  MapNode* front = new MapNode();
  node.pushFront(key(names[3]), front);
  front->release();
  EXPECT_EQ(keysOf(node), (std::vector<std::string>{"z", "b", "a", "c"}));
  EXPECT_EQ(node.getNodes()->frontConst(), front);
}

TEST_F(TreeNodeHashMapTest, PresentKeyLeavesTheNewChildUntouched) {
  MapNode parent;
  MapNode* first = new MapNode();
  MapNode* second = new MapNode();
  MapNode other;
  // A parent set beforehand makes an unwanted change visible; a null parent would not show whether
  // the refused push had cleared it.
  second->setParent(&other);
  parent.pushBack(key("k"), first);
  parent.pushBack(key("k"), second);
  parent.pushFront(key("k"), second);
  EXPECT_EQ(second->getParent(), &other) << "no parent is set";
  EXPECT_EQ(second->getRefCount(), 0u) << "no reference is taken";
  EXPECT_EQ(parent.findNode(key("k")), first);
  EXPECT_EQ(parent.getNodes()->getSize(), 1u);
  // No reference was taken, so the creator is still the only holder and this release destroys the
  // node. The release of first, by contrast, leaves it to the parent.
  second->release();
  first->release();
}

TEST_F(TreeNodeHashMapTest, ReleasingTheRootFreesWhatOnlyTheTreeHeld) {
  TrackedMapNode* root = new TrackedMapNode();
  TrackedMapNode* child = new TrackedMapNode();
  TrackedMapNode* grandchild = new TrackedMapNode();
  TrackedMapNode* shared = new TrackedMapNode();
  root->pushBack(key("child"), child);
  child->pushBack(key("grandchild"), grandchild);
  child->pushBack(key("shared"), shared);
  // From here child and grandchild are held by the tree alone, while shared also keeps the
  // reference of this test.
  child->release();
  grandchild->release();
  EXPECT_EQ(TrackedMapNode::s_live, 4);
  // The release runs down the tree: root drops child, child drops grandchild and shared. Three of
  // the four nodes go, and shared falls back to a count of 0.
  root->release();
  EXPECT_EQ(TrackedMapNode::s_live, 1) << "only the node held elsewhere survives";
  EXPECT_EQ(shared->getRefCount(), 0u);
  // Only the address is compared. The node it names is already destroyed, so the pointer must not
  // be followed.
  EXPECT_EQ(shared->getParent(), child) << "the parent pointer is never cleared";
  shared->release();
}

TEST_F(TreeNodeHashMapTest, ClearNodesKeepsTheParentClearForgetsIt) {
  MapNode grandparent;
  // The creator's reference is kept until the end of this part, so node can be examined after each
  // kind of clearing.
  MapNode* node = new MapNode();
  grandparent.pushBack(key("node"), node);
  TrackedMapNode* child = new TrackedMapNode();
  node->pushBack(key("child"), child);
  child->release();
  node->clearNodes();
  EXPECT_EQ(TrackedMapNode::s_live, 0);
  EXPECT_EQ(node->getNodes(), nullptr);
  EXPECT_EQ(node->getParent(), &grandparent);

  child = new TrackedMapNode();
  node->pushBack(key("child"), child);
  child->release();
  // Clearing works in one direction: the node forgets its parent, but the parent's map still lists
  // the node and keeps its reference.
  node->clear();
  EXPECT_EQ(TrackedMapNode::s_live, 0);
  EXPECT_EQ(node->getNodes(), nullptr);
  EXPECT_EQ(node->getParent(), nullptr);
  EXPECT_EQ(grandparent.findNode(key("node")), node) << "the parent's map still holds it";
  node->release();

  MapNode elsewhere;
  MapNode* loose = new MapNode();
  loose->setParent(&elsewhere);
  EXPECT_EQ(loose->getParent(), &elsewhere);
  EXPECT_EQ(elsewhere.getNodes(), nullptr) << "setParent changes only the pointer";
  loose->release();
}

// A source of two levels: a (a1, a2), b.
MapNode* buildMapSource() {
  // The caller receives the creator's reference to the root and must release it; the other nodes
  // belong to the tree.
  MapNode* source = new MapNode();
  MapNode* a = new MapNode();
  MapNode* b = new MapNode();
  source->pushBack(key("a"), a);
  // Pushed second but placed first, so the order is b, a. A copy that sorted its keys or reversed
  // the order would be noticed.
  source->pushFront(key("b"), b);
  for (const char* name : {"a1", "a2"}) {
    MapNode* leaf = new MapNode();
    a->pushBack(key(name), leaf);
    leaf->release();
  }
  a->release();
  b->release();
  return source;
}

TEST_F(TreeNodeHashMapTest, CopyIsDeepWithParentsInTheCopy) {
  MapNode* source = buildMapSource();
  MapNode* a = source->findNode(key("a"));
  MapNode holder;
  MapNode* target = new MapNode();
  // The target gets a parent and, below, a child of its own, so that the test can see both
  // disappear when it is overwritten.
  holder.pushBack(key("target"), target);
  TrackedMapNode* stale = new TrackedMapNode();
  target->pushBack(key("stale"), stale);
  stale->release();

  target->copy(source);
  EXPECT_EQ(TrackedMapNode::s_live, 0) << "the target's own children were released";
  EXPECT_EQ(target->getParent(), nullptr) << "copy clears the target, parent included";
  EXPECT_EQ(keysOf(*target), (std::vector<std::string>{"b", "a"}));
  MapNode* copiedA = target->findNode(key("a"));
  ASSERT_NE(copiedA, nullptr);
  EXPECT_NE(copiedA, a);
  // Parent pointers must lead into the copy. One that still named the source would dangle as soon
  // as the source is released.
  EXPECT_EQ(copiedA->getParent(), target);
  EXPECT_EQ(copiedA->getRefCount(), 0u) << "held by its new parent alone";
  EXPECT_EQ(keysOf(*copiedA), (std::vector<std::string>{"a1", "a2"}));
  EXPECT_EQ(copiedA->findNode(key("a2"))->getParent(), copiedA);
  EXPECT_NE(copiedA->findNode(key("a2")), a->findNode(key("a2")));
  // Keys in the copy view the same characters.
  EXPECT_EQ(target->getNodes()->beginConst()->m_first.getData(), source->getNodes()->beginConst()->m_first.getData());
  // The source is unchanged.
  EXPECT_EQ(a->getParent(), source);
  EXPECT_EQ(a->getRefCount(), 0u);
  EXPECT_EQ(keysOf(*source), (std::vector<std::string>{"b", "a"}));
  source->release();
  target->release();  // the holder's reference is the last; LeakSanitizer checks every copied node went
}

TEST_F(TreeNodeHashMapTest, CopyFromItselfOrItsSubtreeGoesThroughATemporary) {
  MapNode* node = buildMapSource();
  // Copying starts by clearing the target, which here would destroy the source before it is read,
  // hence the detour through a temporary.
  node->copy(node);
  EXPECT_EQ(keysOf(*node), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(keysOf(*node->findNode(key("a"))), (std::vector<std::string>{"a1", "a2"}));
  EXPECT_EQ(node->findNode(key("a"))->getParent(), node);

  // Here the source is owned by the target: clearing node would drop the last reference to a.
  // Afterwards a1 and a2 hang directly below node, and the former a is gone.
  node->copy(node->findNode(key("a")));
  EXPECT_EQ(keysOf(*node), (std::vector<std::string>{"a1", "a2"}));
  EXPECT_EQ(node->findNode(key("a1"))->getParent(), node);
  node->release();
}

TEST_F(TreeNodeHashMapTest, CopyThisAddsToPresentChildrenAndKeepsPresentKeys) {
  MapNode* source = buildMapSource();
  MapNode target;
  MapNode* kept = new MapNode();
  target.pushBack(key("a"), kept);
  kept->release();
  // Nothing is cleared first. The source offers b and then a; b is new and goes behind the present
  // a, giving a, b, while the copy of a meets a taken key and is refused.
  target.copy_This(*source);
  EXPECT_EQ(keysOf(target), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(target.findNode(key("a")), kept) << "the present child under a stays, the copy of a is dropped";
  // The children of equal keys are not merged either: a1 and a2 do not appear under the present
  // child.
  EXPECT_EQ(kept->getNodes(), nullptr);
  source->release();

  testing::internal::CaptureStdout();
  // A null source is reported and refused before anything is cleared, so the children from above
  // are still there.
  target.copy(nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : Unable to copy from a NULL tree node, the node is left unchanged\n");
  EXPECT_EQ(keysOf(target), (std::vector<std::string>{"a", "b"}));
}

// ---- TreeNodeHashMultiMap -------------------------------------------------------------------

TEST_F(TreeNodeHashMapTest, MultiMapKeepsChildrenOfOneKeyInAddOrder) {
  MultiNode node;
  EXPECT_EQ(node.getNodes(), nullptr);
  EXPECT_EQ(node.findVectorOfNodes(key("k")), nullptr);
  EXPECT_EQ(node.findNode(key("k"), 0), nullptr);
  node.clearNodes();
  node.clear();

  TrackedMultiNode* a = new TrackedMultiNode();
  TrackedMultiNode* b = new TrackedMultiNode();
  TrackedMultiNode* c = new TrackedMultiNode();
  // The push returns the list of children for its key. Later pushes under the same key must return
  // the same list, whichever end they name.
  MultiNode::NodeArray* children = node.pushBack(key("k"), a);
  EXPECT_EQ(node.pushBack(key("k"), b), children);
  // The front applies to the position of a new key only. Under a key that exists, the child is
  // still added at the end, so c gets index 2.
  EXPECT_EQ(node.pushFront(key("k"), c), children);
  ASSERT_EQ(node.findVectorOfNodes(key("k")), children);
  ASSERT_EQ(children->getSize(), 3u);
  EXPECT_EQ((*children)[0], a);
  EXPECT_EQ((*children)[1], b);
  EXPECT_EQ((*children)[2], c);
  EXPECT_EQ(node.findNode(key("k"), 0), a);
  EXPECT_EQ(node.findNode(key("k"), 1), b);
  // Three children occupy indexes 0 to 2, so 3 is the first index out of range and gives null.
  EXPECT_EQ(node.findNode(key("k"), 3), nullptr);
  EXPECT_EQ(node.findNode(key("other"), 0), nullptr);
  EXPECT_EQ(node.findVectorOfNodes(key("other")), nullptr);
  for (TrackedMultiNode* child : {a, b, c}) {
    EXPECT_EQ(child->getParent(), &node);
    EXPECT_EQ(child->getRefCount(), 1u);
    child->release();
  }
  EXPECT_EQ(TrackedMultiNode::s_live, 3);

  MultiNode* front = new MultiNode();
  // This key is new, so here the front does count and "first" comes before "k".
  node.pushFront(key("first"), front);
  front->release();
  EXPECT_EQ(shapeOf(node), (std::vector<std::string>{"first:1", "k:3"}));
  node.clearNodes();
  EXPECT_EQ(TrackedMultiNode::s_live, 0);
  EXPECT_EQ(node.getNodes(), nullptr);
}

TEST_F(TreeNodeHashMapTest, MultiMapClearAndRelease) {
  MultiNode grandparent;
  TrackedMultiNode* node = new TrackedMultiNode();
  grandparent.pushBack(key("node"), node);
  // The reference of this test is kept, so shared outlives both clearings below and can be added a
  // second time under another key.
  TrackedMultiNode* shared = new TrackedMultiNode();
  node->pushBack(key("x"), shared);
  TrackedMultiNode* only = new TrackedMultiNode();
  node->pushBack(key("x"), only);
  only->release();
  node->clearNodes();
  EXPECT_EQ(node->getParent(), &grandparent);
  EXPECT_EQ(TrackedMultiNode::s_live, 2) << "the node and the child held elsewhere";
  node->pushBack(key("y"), shared);
  node->clear();
  EXPECT_EQ(node->getParent(), nullptr);
  EXPECT_EQ(node->getNodes(), nullptr);
  // Both references taken by the two pushes have been given back, which leaves the creator's
  // alone.
  EXPECT_EQ(shared->getRefCount(), 0u);
  shared->release();
  node->release();
  EXPECT_EQ(TrackedMultiNode::s_live, 1) << "the grandparent still holds the node";
  grandparent.clearNodes();
  EXPECT_EQ(TrackedMultiNode::s_live, 0);
}

// A source of two levels: item (i1 with one leaf, i2), note.
MultiNode* buildMultiSource() {
  MultiNode* source = new MultiNode();
  MultiNode* i1 = new MultiNode();
  MultiNode* i2 = new MultiNode();
  MultiNode* note = new MultiNode();
  MultiNode* leaf = new MultiNode();
  source->pushBack(key("item"), i1);
  source->pushBack(key("note"), note);
  // The key exists already, so i2 joins i1 although note was pushed in between: the shape is
  // item:2, note:1.
  source->pushBack(key("item"), i2);
  i1->pushBack(key("leaf"), leaf);
  // The tree holds all four by now, so dropping the creator's references destroys none of them.
  for (MultiNode* node : {i1, i2, note, leaf}) {
    node->release();
  }
  return source;
}

TEST_F(TreeNodeHashMapTest, MultiMapCopyIsDeepWithTheSameShape) {
  MultiNode* source = buildMultiSource();
  MultiNode* target = new MultiNode();
  target->copy(source);
  EXPECT_EQ(shapeOf(*target), (std::vector<std::string>{"item:2", "note:1"}));
  MultiNode* i1 = target->findNode(key("item"), 0);
  MultiNode* i2 = target->findNode(key("item"), 1);
  ASSERT_NE(i1, nullptr);
  ASSERT_NE(i2, nullptr);
  EXPECT_NE(i1, source->findNode(key("item"), 0));
  EXPECT_EQ(i1->getParent(), target);
  // The copy gave up its creator's references, so releasing the target frees the whole copied
  // tree.
  EXPECT_EQ(i1->getRefCount(), 0u);
  EXPECT_EQ(shapeOf(*i1), std::vector<std::string>{"leaf:1"});
  EXPECT_EQ(shapeOf(*i2), std::vector<std::string>{});
  EXPECT_EQ(i1->findNode(key("leaf"), 0)->getParent(), i1);
  EXPECT_EQ(source->findNode(key("item"), 0)->getParent(), source);
  EXPECT_EQ(shapeOf(*source), (std::vector<std::string>{"item:2", "note:1"}));
  source->release();
  target->release();  // LeakSanitizer checks every copied node went
}

TEST_F(TreeNodeHashMapTest, MultiMapCopyFromItselfOrItsSubtree) {
  MultiNode* node = buildMultiSource();
  node->copy(node);
  EXPECT_EQ(shapeOf(*node), (std::vector<std::string>{"item:2", "note:1"}));
  EXPECT_EQ(shapeOf(*node->findNode(key("item"), 0)), std::vector<std::string>{"leaf:1"});
  // The source is a child owned by the target, so its leaf has to be copied before the old
  // children are released.
  node->copy(node->findNode(key("item"), 0));
  EXPECT_EQ(shapeOf(*node), std::vector<std::string>{"leaf:1"});
  EXPECT_EQ(node->findNode(key("leaf"), 0)->getParent(), node);

  // copy_This adds: the children of a present key go at the end of its children.
  MultiNode* more = buildMultiSource();
  // The source grows while it is being added to itself, yet each child must be copied exactly
  // once: item goes from 2 to 4 and note from 1 to 2.
  more->copy_This(*more);
  EXPECT_EQ(shapeOf(*more), (std::vector<std::string>{"item:4", "note:2"}));
  // Indexes 0 and 1 are the originals, so 2 is the copy of i1 and brings a leaf of its own.
  EXPECT_EQ(shapeOf(*more->findNode(key("item"), 2)), std::vector<std::string>{"leaf:1"});
  node->release();
  more->release();
}

// ---- Broken invariants ----------------------------------------------------------------------

// Standard output carries the assertion's line; the death tests read it from standard error.
TEST(TreeNodeHashMapDeathTest, NullChildrenEndTheProcess) {
  // The statement runs in a child process, so neither the redirected output nor the abort affects
  // the test program. The parentheses in the pattern are escaped because it is a regular
  // expression.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        MapNode node;
        node.pushBack(key("k"), nullptr);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(p_node != NULL\\)");
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        MapNode node;
        node.pushFront(key("k"), nullptr);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(p_node != NULL\\)");
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        MultiNode node;
        node.pushBack(key("k"), nullptr);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(p_node != NULL\\)");
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        MultiNode node;
        node.pushFront(key("k"), nullptr);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(p_node != NULL\\)");
}

TEST(TreeNodeHashMapDeathTest, NullChildPlacedInTheMapIsFoundByEveryWalk) {
  // Children maps with a null child, placed through getNodes.
  auto brokenMap = []() {
    MapNode* node = new MapNode();
    MapNode* child = new MapNode();
    node->pushBack(key("ok"), child);
    child->release();
    // Going to the child map directly passes by the check in the node's own pushBack, which would
    // abort at once. The valid child in front makes the walk get past a good entry first.
    node->getNodes()->pushBack(key("null"), nullptr, nullptr);
    return node;
  };
  auto brokenMulti = []() {
    MultiNode* node = new MultiNode();
    MultiNode* child = new MultiNode();
    node->pushBack(key("ok"), child);
    child->release();
    // The null is placed under the key that already has a child, not under a new one.
    node->getNodes()->pushBack(key("ok"), nullptr, nullptr);
    return node;
  };
  // The asserted expression tells which check ended the process: this one names the map's
  // iterator, while the multi-map uses curNode when clearing and srcNode when copying.
  const char* const mapNull = "ERROR: assert\\(it->m_second != NULL\\)";
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        brokenMap()->clearNodes();
      },
      testing::KilledBySignal(SIGABRT), mapNull);
  // Releasing the last reference walks the children as well, so the null is found without an
  // explicit clearing.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        brokenMap()->release();
      },
      testing::KilledBySignal(SIGABRT), mapNull);
  // The target is empty and valid, so the abort can only come from walking the source.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        MapNode target;
        target.copy(brokenMap());
      },
      testing::KilledBySignal(SIGABRT), mapNull);
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        brokenMulti()->clearNodes();
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(curNode != NULL\\)");
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        brokenMulti()->clear();
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(curNode != NULL\\)");
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        MultiNode target;
        target.copy(brokenMulti());
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(srcNode != NULL\\)");
}

}  // namespace
