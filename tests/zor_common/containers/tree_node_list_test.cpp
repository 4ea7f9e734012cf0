/*
 * Runs one set of tests over two node types, one keeping its children in a list and the other in
 * an array, then a few tests for behaviour where they differ. The childrenOf overloads turn either
 * container into a vector of pointers, so the shared tests can state their expectations once.
 * Counts follow one convention throughout: a new node reads 0 while its creator holds it, and a
 * parent that takes it raises the count to 1. A 0 therefore means one holder left, and the next
 * release frees the node. The copy tests build their input with SourceTree and check the result
 * with expectCopyOf.
 */
#include "zor_common/containers/tree_node_list.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <vector>

#include "zor_common/containers/tree_node_array.h"

namespace {

using zor::TreeNodeArray;
using zor::TreeNodeList;

// The children of a node in order, whatever container holds them.
std::vector<TreeNodeList*> childrenOf(const TreeNodeList* p_node) {
  // A node without a container gives an empty vector, the same as a node with an empty one. Tests
  // that care about the difference look at getNodes() themselves.
  std::vector<TreeNodeList*> children;
  if (p_node->getNodes() != nullptr) {
    for (auto it = p_node->getNodes()->beginConst(); it != p_node->getNodes()->endConst(); ++it) {
      children.push_back(*it);
    }
  }
  return children;
}

// Elements are taken as they are, null ones included, so the size of the result is the number of
// slots in the array and not the number of nodes.
std::vector<TreeNodeArray*> childrenOf(const TreeNodeArray* p_node) {
  std::vector<TreeNodeArray*> children;
  if (p_node->getNodes() != nullptr) {
    for (size_t i = 0; i < p_node->getNodes()->getSize(); ++i) {
      children.push_back((*p_node->getNodes())[i]);
    }
  }
  return children;
}

// The fixture holds no state; it only carries the node type, which the tests reach as TypeParam.
template <typename Node>
class TreeNodeTest : public testing::Test {};

// A type added here runs through every TYPED_TEST below and needs a childrenOf overload of its
// own.
typedef testing::Types<TreeNodeList, TreeNodeArray> NodeTypes;
TYPED_TEST_SUITE(TreeNodeTest, NodeTypes);

TYPED_TEST(TreeNodeTest, NewNodeIsARootWithoutContainer) {
  TypeParam* node = new TypeParam();
  EXPECT_EQ(node->getParent(), nullptr);
  EXPECT_EQ(node->getNodes(), nullptr);
  // Clearing a node that has no container must neither fail nor create one.
  node->clearNodes();
  node->clear();
  EXPECT_EQ(node->getNodes(), nullptr);
  EXPECT_EQ(node->getRefCount(), 0u);
  node->release();
}

TYPED_TEST(TreeNodeTest, PushBackMakesTheContainerSetsTheParentAndTakesAReference) {
  TypeParam* parent = new TypeParam();
  TypeParam* first = new TypeParam();
  TypeParam* second = new TypeParam();
  parent->pushBack(first);
  // ASSERT because a missing container makes the remaining checks pointless.
  ASSERT_NE(parent->getNodes(), nullptr);
  EXPECT_EQ(first->getParent(), parent);
  EXPECT_EQ(first->getRefCount(), 1u);
  parent->pushBack(second);
  EXPECT_EQ(childrenOf(parent), (std::vector<TypeParam*>{first, second}));

  // The creator's references go; the parent alone keeps the children alive.
  first->release();
  // Each count goes from 1 to 0, which leaves the parent as the only holder; both pointers stay
  // usable until the parent is released.
  second->release();
  EXPECT_EQ(first->getRefCount(), 0u);
  EXPECT_EQ(first->getParent(), parent);
  parent->release();
}

TYPED_TEST(TreeNodeTest, ClearNodesReleasesEachChildOnceAndKeepsTheParent) {
  TypeParam* grandparent = new TypeParam();
  TypeParam* node = new TypeParam();
  TypeParam* kept = new TypeParam();
  TypeParam* dropped = new TypeParam();
  grandparent->pushBack(node);
  node->pushBack(kept);
  node->pushBack(dropped);
  dropped->release();  // held by node alone

  // The count of kept goes from 1 to 0, while dropped was already at 0 and is freed, so its
  // pointer must not be used from here on.
  node->clearNodes();
  EXPECT_EQ(node->getNodes(), nullptr);
  EXPECT_EQ(node->getParent(), grandparent);
  // The child held elsewhere survives with one holder and still names its old parent.
  EXPECT_EQ(kept->getRefCount(), 0u);
  EXPECT_EQ(kept->getParent(), node);

  // Adding kept again brings its count back to 1, so that the release done by clear() can be seen
  // as well.
  node->pushBack(kept);
  node->clear();
  EXPECT_EQ(node->getNodes(), nullptr);
  // This is where clear() differs from clearNodes(): it also forgets the parent.
  EXPECT_EQ(node->getParent(), nullptr);
  EXPECT_EQ(kept->getRefCount(), 0u);
  // Only the node's own pointer was reset. The grandparent still lists the node and holds a
  // reference to it, so the node outlives its creator's release below.
  EXPECT_EQ(childrenOf(grandparent), (std::vector<TypeParam*>{node}));

  kept->release();
  node->release();
  grandparent->release();
}

TYPED_TEST(TreeNodeTest, SetParentChangesOnlyTheParentPointer) {
  TypeParam* other = new TypeParam();
  TypeParam* node = new TypeParam();
  // No reference is taken and no child is registered, so the two nodes stay independent and each
  // is freed by its own single release.
  node->setParent(other);
  EXPECT_EQ(node->getParent(), other);
  EXPECT_EQ(other->getNodes(), nullptr);
  EXPECT_EQ(other->getRefCount(), 0u);
  node->release();
  other->release();
}

// source: children a and b, a with child c.
template <typename Node>
struct SourceTree {
  // Once built, the root has count 0 and a, b and c have count 1, for the creator's reference
  // beside the parent's.
  SourceTree() : m_root(new Node()), m_a(new Node()), m_b(new Node()), m_c(new Node()) {
    m_root->pushBack(m_a);
    m_root->pushBack(m_b);
    m_a->pushBack(m_c);
  }
  ~SourceTree() {
    // One creator's reference is given back for each node, whether or not the root still holds a
    // and b. After a test that replaced the root's children, a and b are freed here directly.
    m_c->release();
    m_b->release();
    m_a->release();
    m_root->release();
  }
  // The source is unchanged: same children, same parents, the creators' and parents' references.
  void expectUnchanged() const {
    EXPECT_EQ(childrenOf(m_root), (std::vector<Node*>{m_a, m_b}));
    EXPECT_EQ(childrenOf(m_a), (std::vector<Node*>{m_c}));
    EXPECT_EQ(childrenOf(m_b), (std::vector<Node*>{}));
    EXPECT_EQ(m_root->getRefCount(), 0u);
    // A count of 2 would mean that a copy had shared this node instead of duplicating it.
    for (const Node* child : {m_a, m_b, m_c}) {
      EXPECT_EQ(child->getRefCount(), 1u);
    }
    EXPECT_EQ(m_a->getParent(), m_root);
    EXPECT_EQ(m_c->getParent(), m_a);
  }
  Node* m_root;
  Node* m_a;
  Node* m_b;
  Node* m_c;
};

// p_copy has two new children, the first with one new grandchild, each held by its parent alone
// and naming it; none of them is a node of p_source.
template <typename Node>
void expectCopyOf(const Node* p_copy, const SourceTree<Node>& p_source) {
  const std::vector<Node*> children = childrenOf(p_copy);
  // ASSERT guards the indexing below, but it returns from this helper only; the calling test goes
  // on.
  ASSERT_EQ(children.size(), 2u);
  const std::vector<Node*> grandchildren = childrenOf(children[0]);
  ASSERT_EQ(grandchildren.size(), 1u);
  EXPECT_EQ(childrenOf(children[1]).size(), 0u);
  EXPECT_EQ(childrenOf(grandchildren[0]).size(), 0u);
  for (const Node* made : {children[0], children[1], grandchildren[0]}) {
    // A count of 1 would mean that the copy kept its creation reference beside the parent's, and
    // the node would then outlive its parent.
    EXPECT_EQ(made->getRefCount(), 0u);
    for (const Node* original : {p_source.m_root, p_source.m_a, p_source.m_b, p_source.m_c}) {
      EXPECT_NE(made, original);
    }
  }
  EXPECT_EQ(children[0]->getParent(), p_copy);
  EXPECT_EQ(children[1]->getParent(), p_copy);
  EXPECT_EQ(grandchildren[0]->getParent(), children[0]);
}

TYPED_TEST(TreeNodeTest, CopyIsDeepWithParentsPointingIntoTheCopy) {
  SourceTree<TypeParam> source;
  TypeParam* formerParent = new TypeParam();
  TypeParam* target = new TypeParam();
  TypeParam* oldChild = new TypeParam();
  // Gives target a parent and a count of 1, so the test can see that copying resets the parent
  // pointer although formerParent still holds the node.
  formerParent->pushBack(target);
  target->pushBack(oldChild);

  target->copy(source.m_root);
  EXPECT_EQ(target->getParent(), nullptr);
  // The copy replaced the old children, so the reference from target is gone and the creator's is
  // left.
  EXPECT_EQ(oldChild->getRefCount(), 0u);
  expectCopyOf(target, source);
  source.expectUnchanged();

  // Releasing the copy's children frees every node the copy made: a held grandchild is left with
  // our reference only.
  TypeParam* grandchild = childrenOf(childrenOf(target)[0])[0];
  // Raises the count from 0 to 1. If clearing frees the whole chain, the grandchild's parent gives
  // up its reference and the count returns to 0.
  grandchild->addRef();
  target->clearNodes();
  EXPECT_EQ(grandchild->getRefCount(), 0u);
  grandchild->release();

  // The copy constructor and the assignment copy the same way.
  TypeParam constructed(*source.m_root);
  expectCopyOf(&constructed, source);
  TypeParam assigned;
  // The object already exists, so this runs the assignment operator and not the copy constructor.
  assigned = *source.m_root;
  expectCopyOf(&assigned, source);
  source.expectUnchanged();

  oldChild->release();
  target->release();
  formerParent->release();
}

TYPED_TEST(TreeNodeTest, CopyFromItselfOrItsOwnSubtreeReadsTheSourceBeforeClearing) {
  SourceTree<TypeParam> tree;
  // Source and target are the same node, so dropping the old children first would leave nothing to
  // copy.
  tree.m_root->copy(tree.m_root);
  // The originals lost their parent's reference: their creators hold them alone.
  EXPECT_EQ(tree.m_a->getRefCount(), 0u);
  EXPECT_EQ(tree.m_c->getRefCount(), 1u);  // still held by a
  EXPECT_EQ(childrenOf(tree.m_a), (std::vector<TypeParam*>{tree.m_c}));
  expectCopyOf(tree.m_root, tree);

  // Copying from its first child (which has one child) leaves the root with a copy of that one.
  TypeParam* first = childrenOf(tree.m_root)[0];
  // The root is the only holder of this source, so releasing the old children before reading it
  // would free it in the middle of the copy.
  tree.m_root->copy(first);
  const std::vector<TypeParam*> children = childrenOf(tree.m_root);
  ASSERT_EQ(children.size(), 1u);
  // The tree is now one level shallower: the child's own child, a leaf, has become the child of
  // the root.
  EXPECT_EQ(childrenOf(children[0]).size(), 0u);
  EXPECT_EQ(children[0]->getParent(), tree.m_root);
  EXPECT_EQ(children[0]->getRefCount(), 0u);

  // The same through assignment.
  TypeParam* child = childrenOf(tree.m_root)[0];
  *tree.m_root = *child;
  // The assigned child was a leaf, so the root ends up without children.
  EXPECT_EQ(childrenOf(tree.m_root).size(), 0u);
}

TYPED_TEST(TreeNodeTest, NodeAddedBelowItselfDoesNotStopACopy) {
  SourceTree<TypeParam> source;
  TypeParam* looped = new TypeParam();
  // The node is now its own parent and child with a count of 1, so a copy that released its old
  // children by walking the tree could come back to the node itself.
  looped->pushBack(looped);  // the node now holds itself
  looped->copy(source.m_root);
  expectCopyOf(looped, source);
  // The self-reference was dropped by the copy; with a count of 1 the release below would not free
  // the node.
  EXPECT_EQ(looped->getRefCount(), 0u);
  looped->release();
}

TYPED_TEST(TreeNodeTest, CopyFromNullLeavesTheNodeUnchanged) {
  TypeParam* node = new TypeParam();
  TypeParam* child = new TypeParam();
  node->pushBack(child);
  testing::internal::CaptureStdout();
  node->copy(nullptr);
  // The warning goes to standard output and is compared in full, with its line end. Fetching the
  // text also ends the capture.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : Unable to copy from a NULL tree node, the node is left unchanged\n");
  EXPECT_EQ(childrenOf(node), (std::vector<TypeParam*>{child}));
  child->release();
  node->release();
}

TEST(TreeNodeListTest, PushFrontAndPushBackKeepTheOrder) {
  TreeNodeList* node = new TreeNodeList();
  TreeNodeList* b = new TreeNodeList();
  TreeNodeList* c = new TreeNodeList();
  TreeNodeList* d = new TreeNodeList();
  // The first call is made on a node without a container, so pushFront has to create it. The order
  // grows from c to c, d and then to b, c, d.
  node->pushFront(c);
  node->pushBack(d);
  node->pushFront(b);
  EXPECT_EQ(childrenOf(node), (std::vector<TreeNodeList*>{b, c, d}));
  EXPECT_EQ(b->getParent(), node);
  EXPECT_EQ(b->getRefCount(), 1u);
  b->release();
  c->release();
  d->release();
  node->release();
}

TEST(TreeNodeArrayTest, NullElementsArePassedOverWhenReleasingAndCopying) {
  TreeNodeArray* node = new TreeNodeArray();
  TreeNodeArray* child = new TreeNodeArray();
  node->pushBack(child);
  child->release();
  // Goes straight to the container, because pushBack on the node itself aborts on null.
  node->getNodes()->pushBack(nullptr);
  TreeNodeArray copy;
  copy.copy(node);
  // The source has two slots, but only the real child is copied.
  EXPECT_EQ(childrenOf(&copy).size(), 1u);
  node->clearNodes();
  EXPECT_EQ(node->getNodes(), nullptr);
  node->release();
}

TEST(TreeNodeDeathTest, NullChildEndsTheProcess) {
  // The statement runs in a child process and the pattern is matched against its standard error
  // only. The dup2 call sends standard output there too, so a message printed on either stream is
  // found.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        TreeNodeList node;
        node.pushBack(nullptr);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(p_node != NULL\\)");
  // The front insertion has a null check of its own, so it gets its own process.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        TreeNodeList node;
        node.pushFront(nullptr);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(p_node != NULL\\)");
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        TreeNodeArray node;
        node.pushBack(nullptr);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(p_node != NULL\\)");
}

TEST(TreeNodeDeathTest, NullElementInAListIsABrokenInvariant) {
  // Unlike the array, the list does not pass over a null element. The valid child in front of it
  // shows that the release loop gets through a good element before it aborts on the null one.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        TreeNodeList node;
        node.pushBack(new TreeNodeList());
        node.getNodes()->pushBack(nullptr);
        node.clearNodes();
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(\\*it != NULL\\)");
}

}  // namespace
