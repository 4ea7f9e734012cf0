// The tree node over an array of objects: parent links and references, lookups, the walk
// upwards, detaching, the array edited behind the node's back, copies that link their children to
// the new node, the GUID services and reading, which rebuilds the index from the array read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/guid.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_tree_node_array_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/collections/support/tree_node_test_support.h"
#include "zor_core/collections/support/tree_node_twin_checks.h"

namespace {

using zor::GUID_t;
using zor::IArrayOfObjects;
using zor::IObject;
using zor::ITreeNodeArrayOfObjects;
using zor::String;
using zor_core_test::hasOwnGUID;

// EXPECT_NE rather than ASSERT_NE, since gtest's fatal assertions need a function that returns
// void. The caller owns the reference that comes with the new node and has to release it.
ITreeNodeArrayOfObjects* makeArrayNode() {
  ITreeNodeArrayOfObjects* node = zor_createObject<ITreeNodeArrayOfObjects>();
  EXPECT_NE(node, nullptr);
  return node;
}

// The pointers are copied without taking references, so they stay good only while the node or the
// test holds the children. A node with no array gives an empty vector, the same as an empty array
// would.
std::vector<IObject*> arrayChildrenOf(const ITreeNodeArrayOfObjects* p_node) {
  IArrayOfObjects* nodes = p_node->getNodes();
  if (nodes == nullptr) {
    return {};
  }
  return std::vector<IObject*>(nodes->getData(), nodes->getData() + nodes->getSize());
}

// The parent p_levels up, compared and given back.
ITreeNodeArrayOfObjects* arrayParentOf(ITreeNodeArrayOfObjects* p_node, uint32_t p_levels) {
  // getParent hands out a reference, which is given back at once. The pointer returned from here
  // is for comparing and does not keep the parent alive.
  ITreeNodeArrayOfObjects* parent = p_node->getParent(p_levels);
  if (parent != nullptr) {
    parent->release();
  }
  return parent;
}

class TreeNodeArrayTest : public zor_core_test::TreeNodeTest {};

// root -> a, b; a -> a1: the test holds one reference on each.
class TreeNodeArrayTreeTest : public TreeNodeArrayTest {
 protected:
  void SetUp() override {
    TreeNodeArrayTest::SetUp();
    m_root = makeArrayNode();
    m_a = makeArrayNode();
    m_b = makeArrayNode();
    m_a1 = makeArrayNode();
    // getRefCount leaves out the first holder's reference: a node the test alone holds counts 0. A
    // pushed child counts 2, one for the array and one for the index.
    ASSERT_TRUE(m_root->pushBack(m_a));
    ASSERT_TRUE(m_root->pushBack(m_b));
    ASSERT_TRUE(m_a->pushBack(m_a1));
    // Asking for the GUID gives root one if it has none, so the test that clears GUIDs has one to
    // clear here.
    m_root->getGUID();
  }
  void TearDown() override {
    // Each release gives up the test's own reference. A child that still stands in a tree stays
    // alive until its parent lets go of it, and one already detached goes here.
    for (ITreeNodeArrayOfObjects* node : {m_a1, m_b, m_a, m_root}) {
      node->release();
    }
    TreeNodeArrayTest::TearDown();
  }

  ITreeNodeArrayOfObjects* m_root = nullptr;
  ITreeNodeArrayOfObjects* m_a = nullptr;
  ITreeNodeArrayOfObjects* m_b = nullptr;
  ITreeNodeArrayOfObjects* m_a1 = nullptr;
};

TEST_F(TreeNodeArrayTest, ANewNodeHasNoChildrenAndNoParent) {
  ITreeNodeArrayOfObjects* node = makeArrayNode();
  EXPECT_EQ(std::string(node->getClassName().getData()), "TreeNodeArrayOfObjects");
  EXPECT_TRUE(node->getClassGUID() == ZOR_TREE_NODE_ARRAY_OF_OBJECTS_CLASS_GUID);
  // The node has an array but is not one, so the array's class GUID must not be found in it.
  EXPECT_FALSE(node->findClassGUID(ZOR_ARRAY_OF_OBJECTS_CLASS_GUID));
  EXPECT_EQ(node->getNodes(), nullptr);
  // A lookup searches below the node and does not answer with the node itself, even when it is
  // recursive.
  EXPECT_EQ(node->findNodeByGUID(node->getGUID(), TRUE), nullptr);
  EXPECT_EQ(node->getParent(1), nullptr);
  node->release();
}

TEST_F(TreeNodeArrayTest, APushedChildIsLinkedIndexedAndHeldTwiceANullOneIsANullSlot) {
  ITreeNodeArrayOfObjects* node = makeArrayNode();
  ITreeNodeArrayOfObjects* child = makeArrayNode();
  // The null is accepted and takes slot 0, so the real child lands in slot 1.
  EXPECT_TRUE(node->pushBack(nullptr));
  EXPECT_TRUE(node->pushBack(child));
  EXPECT_EQ(arrayChildrenOf(node), (std::vector<IObject*>{nullptr, child}));
  EXPECT_EQ(child->getRefCount(), 2u);
  EXPECT_EQ(arrayParentOf(child, 1), node);
  EXPECT_EQ(node->findNodeByGUID(child->getGUID(), FALSE), child);
  node->release();
  // The parent's going gives back both references, 2 to 0, and clears the link. The child itself
  // survives on the test's reference.
  EXPECT_EQ(child->getRefCount(), 0u);
  EXPECT_EQ(child->getParent(1), nullptr);
  child->release();
}

TEST_F(TreeNodeArrayTreeTest, AncestorsAndNodesBelowAreFound) {
  struct Level {
    uint32_t m_levels;
    ITreeNodeArrayOfObjects* m_expected;
  };
  // Level 0 gives null and not the node itself. From a1, 1 is a, 2 is root, and 3 runs past the
  // top and gives null again.
  for (const Level& c : {Level{0, nullptr}, Level{1, m_a}, Level{2, m_root}, Level{3, nullptr}}) {
    SCOPED_TRACE(c.m_levels);
    EXPECT_EQ(arrayParentOf(m_a1, c.m_levels), c.m_expected);
  }
  EXPECT_EQ(m_root->findNodeByGUID(m_b->getGUID(), FALSE), m_b);
  // a1 is two levels below root, so the lookup limited to direct children misses it and the
  // recursive one finds it.
  EXPECT_EQ(m_root->findNodeByGUID(m_a1->getGUID(), FALSE), nullptr);
  EXPECT_EQ(m_root->findNodeByGUID(m_a1->getGUID(), TRUE), m_a1);
}

TEST_F(TreeNodeArrayTreeTest, EveryWayOfLeavingClearsTheChildsLink) {
  // The first way out: the array itself goes, so getNodes is null again, and a falls from 2 to 0
  // while its own child a1 stays under it.
  m_root->clearNodes();
  EXPECT_EQ(m_root->getNodes(), nullptr);
  EXPECT_EQ(m_a->getParent(1), nullptr);
  EXPECT_EQ(m_a->getRefCount(), 0u);

  ASSERT_TRUE(m_root->pushBack(m_a));
  m_root->clear();
  EXPECT_EQ(m_a->getParent(1), nullptr);

  // b left root with the clearNodes above, so the new parent's two references are the only counted
  // ones, and its release must bring b back to 0.
  ITreeNodeArrayOfObjects* parent = makeArrayNode();
  ASSERT_TRUE(parent->pushBack(m_b));
  parent->release();
  EXPECT_EQ(m_b->getParent(1), nullptr);
  EXPECT_EQ(m_b->getRefCount(), 0u);
}

TEST_F(TreeNodeArrayTreeTest, AChildReplacedThroughTheArrayIsNeitherFoundNorLeftLinked) {
  // b's slot is the last: a null there shortens the array, which releases b.
  m_root->getNodes()->replace(1, nullptr);
  EXPECT_EQ(arrayChildrenOf(m_root), (std::vector<IObject*>{m_a}));
  // The index still holds its entry for b, which is the remaining count of 1, yet the lookup must
  // not answer with a child that the array no longer has. clearNodes then gives that last
  // reference back and clears the link.
  EXPECT_EQ(m_root->findNodeByGUID(m_b->getGUID(), TRUE), nullptr);
  EXPECT_EQ(m_b->getRefCount(), 1u);
  m_root->clearNodes();
  EXPECT_EQ(m_b->getParent(1), nullptr);
  EXPECT_EQ(m_b->getRefCount(), 0u);
}

// A null in a twin's slot, the last, takes it out of the array behind the node's back.
const zor_core_test::TwinSteps<ITreeNodeArrayOfObjects> ARRAY_TWIN_STEPS = {
    makeArrayNode, arrayChildrenOf,
    [](ITreeNodeArrayOfObjects* p_parent, IObject*) { p_parent->getNodes()->replace(1, nullptr); },
    [](ITreeNodeArrayOfObjects* p_child, const GUID_t&) { EXPECT_EQ(p_child->getParent(1), nullptr); }};

TEST_F(TreeNodeArrayTest, ATwinTakenOutThroughTheArrayLosesItsLinkWhenTheParentIsClearedOrGoes) {
  // The check pushes the first node and then its twin, so the twin stands in slot 1. The take-out
  // step relies on that: it nulls slot 1 and ignores the child passed to it.
  zor_core_test::checkTwinTakenOutLosesItsLinkWhenTheParentIsClearedOrGoes(ARRAY_TWIN_STEPS);
}

TEST_F(TreeNodeArrayTest, ATwinReadFromADocumentLosesItsLinkWhenTheParentGoes) {
  // The twins come back in slots 0 and 1, so the same step fits. The check takes its own reference
  // on the one it removes, which lets that twin outlive the loaded parent.
  zor_core_test::checkTwinReadFromADocumentLosesItsLinkWhenTheParentGoes(ARRAY_TWIN_STEPS);
}

// The copy links its children to the new node, shared or cloned.
TEST_F(TreeNodeArrayTreeTest, CopiesLinkTheirChildrenToTheNewNode) {
  ITreeNodeArrayOfObjects* shared = makeArrayNode();
  shared->setItems(m_root, FALSE);
  EXPECT_EQ(arrayChildrenOf(shared), arrayChildrenOf(m_root));
  // Two arrays and two indexes now hold a, hence 4. Releasing the copy takes its two away and
  // leaves 2.
  EXPECT_EQ(m_a->getRefCount(), 4u);
  // A child has a single parent link, so the latest node to take it in becomes its parent although
  // root still holds it.
  EXPECT_EQ(arrayParentOf(m_a, 1), shared);
  EXPECT_EQ(shared->findNodeByGUID(m_b->getGUID(), FALSE), m_b);
  shared->release();
  EXPECT_EQ(m_a->getRefCount(), 2u);

  IObject* clonedObject = m_root->clone();
  auto* cloned = dynamic_cast<ITreeNodeArrayOfObjects*>(clonedObject);
  ASSERT_NE(cloned, nullptr);
  const std::vector<IObject*> children = arrayChildrenOf(cloned);
  ASSERT_EQ(children.size(), 2u);
  auto* a = dynamic_cast<ITreeNodeArrayOfObjects*>(children[0]);
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, m_a);
  // No test reference here: the cloned array and its index hold the child, and one of the two is
  // left out of the count, hence 1.
  EXPECT_EQ(a->getRefCount(), 1u);
  EXPECT_EQ(arrayParentOf(a, 1), cloned);
  EXPECT_EQ(cloned->findNodeByGUID(a->getGUID(), FALSE), a);
  EXPECT_EQ(arrayChildrenOf(a).size(), 1u);
  EXPECT_EQ(m_a->getRefCount(), 2u);
  cloned->release();
}

TEST_F(TreeNodeArrayTreeTest, GUIDServicesRebuildTheIndex) {
  const GUID_t oldB = m_b->getGUID();
  m_root->clearGUID(TRUE);
  EXPECT_FALSE(hasOwnGUID(m_root));
  EXPECT_FALSE(m_b->getGUID() == oldB);
  EXPECT_EQ(m_root->findNodeByGUID(m_b->getGUID(), FALSE), m_b);
  EXPECT_EQ(m_root->findNodeByGUID(oldB, FALSE), nullptr);
  // Rebuilding has to give back the old entry's reference before or after taking the new one. A
  // forgotten one would show as 3.
  EXPECT_EQ(m_b->getRefCount(), 2u);

  const GUID_t current = m_b->getGUID();
  GUID_t renewed;
  renewed.m_bytes[0] = 0x24;
  zor::HashMap<GUID_t, GUID_t> map;
  map.pushBack(current, renewed, nullptr);
  // The map goes from the GUID a node has to the one it gets. root must replace b's GUID and then
  // index b under the new value, so the old one finds nothing.
  m_root->replaceGUIDsWhereAvailable(TRUE, map);
  EXPECT_EQ(m_root->findNodeByGUID(renewed, FALSE), m_b);
  EXPECT_EQ(m_root->findNodeByGUID(current, FALSE), nullptr);
}

TEST_F(TreeNodeArrayTreeTest, ReadingLinksAndIndexesEachChildOnceInEveryFormat) {
  ITreeNodeArrayOfObjects* c = makeArrayNode();
  ASSERT_TRUE(m_root->pushBack(c));
  for (const std::string& format : zor_core_test::treeNodeFormats()) {
    SCOPED_TRACE(format);
    auto* loaded = dynamic_cast<ITreeNodeArrayOfObjects*>(zor_core_test::roundTrip(m_root, format));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->getGUID() == m_root->getGUID());
    const std::vector<IObject*> children = arrayChildrenOf(loaded);
    const std::vector<ITreeNodeArrayOfObjects*> originals = {m_a, m_b, c};
    ASSERT_EQ(children.size(), originals.size());
    for (size_t i = 0; i < children.size(); ++i) {
      auto* child = dynamic_cast<ITreeNodeArrayOfObjects*>(children[i]);
      ASSERT_NE(child, nullptr);
      EXPECT_TRUE(child->getGUID() == originals[i]->getGUID());
      // The array's reference and one index entry's.
      EXPECT_EQ(child->getRefCount(), 1u);
      EXPECT_EQ(arrayParentOf(child, 1), loaded);
      EXPECT_EQ(loaded->findNodeByGUID(child->getGUID(), FALSE), child);
    }
    // findNodeByGUID lends its result, unlike getParent, so a1 is not released and must not be
    // used after loaded goes.
    ITreeNodeArrayOfObjects* a1 = loaded->findNodeByGUID(m_a1->getGUID(), TRUE);
    ASSERT_NE(a1, nullptr);
    // Two steps up from the grandchild reach the loaded root, so the links were set at both levels
    // of the document.
    EXPECT_EQ(arrayParentOf(a1, 2), loaded);
    loaded->release();
  }
  c->release();
}

}  // namespace
