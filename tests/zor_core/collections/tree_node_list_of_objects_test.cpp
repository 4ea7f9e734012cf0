// The tree node over a list of objects: parent links and the references its two containers hold,
// lookups by GUID with and without recursion, the walks towards the root, removal and detaching
// in every way a child can leave, the GUID services that rebuild the index, copies, and the
// "nodes" field through every format.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/guid.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/collections/i_tree_node_list_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/collections/support/tree_node_test_support.h"
#include "zor_core/collections/support/tree_node_twin_checks.h"

namespace {

using zor::GUID_t;
using zor::IListOfObjects;
using zor::IObject;
using zor::ITreeNodeListOfObjects;
using zor::String;
using zor_core_test::hasOwnGUID;

ITreeNodeListOfObjects* makeListNode() {
  ITreeNodeListOfObjects* node = zor_createObject<ITreeNodeListOfObjects>();
  EXPECT_NE(node, nullptr);
  return node;
}

// The children of a node in list order.
std::vector<IObject*> listChildrenOf(const ITreeNodeListOfObjects* p_node) {
  std::vector<IObject*> children;
  IListOfObjects* nodes = p_node->getNodes();
  if (nodes != nullptr) {
    for (IListOfObjects::iterator it = nodes->begin(); it != nodes->end(); ++it) {
      children.push_back(*it);
    }
  }
  return children;
}

class TreeNodeListTest : public zor_core_test::TreeNodeTest {};

// root -> a, b; a -> a1: the test holds one reference on each.
class TreeNodeListTreeTest : public TreeNodeListTest {
 protected:
  void SetUp() override {
    TreeNodeListTest::SetUp();
    m_root = makeListNode();
    m_a = makeListNode();
    m_b = makeListNode();
    m_a1 = makeListNode();
    ASSERT_TRUE(m_root->pushBack(m_a));
    ASSERT_TRUE(m_root->pushBack(m_b));
    ASSERT_TRUE(m_a->pushBack(m_a1));
    // The children got theirs when they were indexed.
    m_root->getGUID();
  }
  void TearDown() override {
    for (ITreeNodeListOfObjects* node : {m_a1, m_b, m_a, m_root}) {
      node->release();
    }
    TreeNodeListTest::TearDown();
  }

  ITreeNodeListOfObjects* m_root = nullptr;
  ITreeNodeListOfObjects* m_a = nullptr;
  ITreeNodeListOfObjects* m_b = nullptr;
  ITreeNodeListOfObjects* m_a1 = nullptr;
};

TEST_F(TreeNodeListTest, ANewNodeHasNoChildrenNoParentAndIsItsOwnRoot) {
  ITreeNodeListOfObjects* node = makeListNode();
  EXPECT_EQ(std::string(node->getClassName().getData()), "TreeNodeListOfObjects");
  EXPECT_TRUE(node->getClassGUID() == ZOR_TREE_NODE_LIST_OF_OBJECTS_CLASS_GUID);
  EXPECT_FALSE(node->findClassGUID(ZOR_LIST_OF_OBJECTS_CLASS_GUID));
  EXPECT_TRUE(node->findClassGUID(ZOR_OBJECT_CLASS_GUID));
  EXPECT_EQ(node->getNodes(), nullptr);
  EXPECT_EQ(node->findNodeByGUID(node->getGUID(), TRUE), nullptr);
  EXPECT_EQ(node->getParent(1), nullptr);
  ITreeNodeListOfObjects* root = node->getRoot();
  EXPECT_EQ(root, node);
  EXPECT_EQ(node->getRefCount(), 1u);
  root->release();
  node->release();

  IObject* byName = zor_createObjectFromName(String("TreeNodeListOfObjects"));
  ASSERT_NE(byName, nullptr);
  EXPECT_NE(dynamic_cast<ITreeNodeListOfObjects*>(byName), nullptr);
  byName->release();
}

TEST_F(TreeNodeListTest, APushedChildIsLinkedIndexedAndHeldTwice) {
  ITreeNodeListOfObjects* node = makeListNode();
  ITreeNodeListOfObjects* first = makeListNode();
  ITreeNodeListOfObjects* second = makeListNode();
  ASSERT_TRUE(node->pushBack(second));
  ASSERT_TRUE(node->pushFront(first));
  EXPECT_EQ(listChildrenOf(node), (std::vector<IObject*>{first, second}));
  for (ITreeNodeListOfObjects* child : {first, second}) {
    // The test's own reference, the list's and the index's.
    EXPECT_EQ(child->getRefCount(), 2u);
    EXPECT_EQ(node->findNodeByGUID(child->getGUID(), FALSE), child);
    ITreeNodeListOfObjects* parent = child->getParent(1);
    EXPECT_EQ(parent, node);
    parent->release();
  }
  node->release();
  // The parent gave both references back and left no link behind.
  for (ITreeNodeListOfObjects* child : {first, second}) {
    EXPECT_EQ(child->getRefCount(), 0u);
    EXPECT_EQ(child->getParent(1), nullptr);
    child->release();
  }
}

TEST_F(TreeNodeListTest, ANullChildIsANullEntry) {
  ITreeNodeListOfObjects* node = makeListNode();
  EXPECT_TRUE(node->pushBack(nullptr));
  ASSERT_NE(node->getNodes(), nullptr);
  EXPECT_EQ(listChildrenOf(node), (std::vector<IObject*>{nullptr}));
  EXPECT_FALSE(node->findNodeByGUID(GUID_t(), TRUE));
  EXPECT_TRUE(node->remove(nullptr));
  EXPECT_TRUE(listChildrenOf(node).empty());
  node->release();
}

TEST_F(TreeNodeListTreeTest, AncestorsAreFoundLevelByLevelWithAReferenceAdded) {
  struct Case {
    uint32_t m_levels;
    ITreeNodeListOfObjects* m_expected;
  };
  const Case cases[] = {{0, nullptr}, {1, m_a}, {2, m_root}, {3, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_levels);
    const uint32_t before = c.m_expected != nullptr ? c.m_expected->getRefCount() : 0;
    ITreeNodeListOfObjects* found = m_a1->getParent(c.m_levels);
    EXPECT_EQ(found, c.m_expected);
    if (found != nullptr) {
      EXPECT_EQ(found->getRefCount(), before + 1);
      found->release();
    }
  }
  ITreeNodeListOfObjects* root = m_a1->getRoot();
  EXPECT_EQ(root, m_root);
  root->release();

  ITreeNodeListOfObjects* byGUID = m_a1->findParentByGUID(m_root->getGUID());
  EXPECT_EQ(byGUID, m_root);
  byGUID->release();
  // The node itself is no ancestor of its own.
  EXPECT_EQ(m_a1->findParentByGUID(m_a1->getGUID()), nullptr);
  EXPECT_EQ(m_root->findParentByGUID(m_root->getGUID()), nullptr);
}

TEST_F(TreeNodeListTreeTest, DirectChildrenComeFromTheIndexDeeperNodesOnlyWithRecursion) {
  struct Case {
    const char* m_name;
    ITreeNodeListOfObjects* m_target;
    bool_t m_recursive;
    bool m_found;
  };
  const Case cases[] = {
      {"child", m_b, FALSE, true},
      {"grandchild without recursion", m_a1, FALSE, false},
      {"grandchild with recursion", m_a1, TRUE, true},
      {"the node itself", m_root, TRUE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    EXPECT_EQ(m_root->findNodeByGUID(c.m_target->getGUID(), c.m_recursive), c.m_found ? c.m_target : nullptr);
  }
  // No reference is added by a lookup.
  EXPECT_EQ(m_a1->getRefCount(), 2u);
}

TEST_F(TreeNodeListTreeTest, RemoveTakesTheChildOutOfBothContainersAndUnlinksIt) {
  EXPECT_TRUE(m_root->remove(m_b));
  EXPECT_EQ(m_b->getRefCount(), 0u);
  EXPECT_EQ(m_b->getParent(1), nullptr);
  EXPECT_EQ(m_root->findNodeByGUID(m_b->getGUID(), TRUE), nullptr);
  EXPECT_EQ(listChildrenOf(m_root), (std::vector<IObject*>{m_a}));

  // Not a child (any more), or a node without children: nothing changes.
  EXPECT_FALSE(m_root->remove(m_b));
  EXPECT_FALSE(m_root->remove(m_a1));
  EXPECT_FALSE(m_b->remove(m_a));
  EXPECT_EQ(m_a1->getRefCount(), 2u);
}

TEST_F(TreeNodeListTreeTest, RemoveFindsAChildWhoseGUIDChangedSinceItWasIndexed) {
  const GUID_t old = m_b->getGUID();
  m_b->clearGUID(FALSE);
  EXPECT_TRUE(m_root->remove(m_b));
  EXPECT_EQ(m_b->getRefCount(), 0u);
  EXPECT_EQ(m_root->findNodeByGUID(old, FALSE), nullptr);
}

TEST_F(TreeNodeListTreeTest, EveryWayOfLeavingClearsTheChildsLink) {
  // clearNodes: every former child is detached and given back.
  m_root->clearNodes();
  EXPECT_EQ(m_root->getNodes(), nullptr);
  for (ITreeNodeListOfObjects* child : {m_a, m_b}) {
    EXPECT_EQ(child->getParent(1), nullptr);
    EXPECT_EQ(child->getRefCount(), 0u);
  }

  // clear: the same, and the node keeps its GUID.
  ASSERT_TRUE(m_root->pushBack(m_a));
  const GUID_t guid = m_root->getGUID();
  m_root->clear();
  EXPECT_EQ(m_a->getParent(1), nullptr);
  EXPECT_EQ(m_a->getRefCount(), 0u);
  EXPECT_TRUE(m_root->getGUID() == guid);

  // Destroying the parent: the child outlives it without a link to it (ASan sees any use).
  ITreeNodeListOfObjects* parent = makeListNode();
  ASSERT_TRUE(parent->pushBack(m_b));
  parent->release();
  EXPECT_EQ(m_b->getParent(1), nullptr);
  EXPECT_EQ(m_b->getRefCount(), 0u);
}

TEST_F(TreeNodeListTreeTest, AChildThatMovedOnKeepsItsLinkToTheNewParent) {
  ITreeNodeListOfObjects* other = makeListNode();
  ASSERT_TRUE(other->pushBack(m_b));
  m_root->clearNodes();
  ITreeNodeListOfObjects* parent = m_b->getParent(1);
  EXPECT_EQ(parent, other);
  parent->release();
  other->release();
  EXPECT_EQ(m_b->getParent(1), nullptr);
}

TEST_F(TreeNodeListTreeTest, AChildRemovedThroughTheListIsNeitherFoundNorLeftLinked) {
  IListOfObjects* nodes = m_root->getNodes();
  IListOfObjects::iterator it = nodes->find(m_b);
  nodes->remove(it);
  EXPECT_EQ(m_root->findNodeByGUID(m_b->getGUID(), TRUE), nullptr);
  // The index still holds the child; it lets go of it, and unlinks it, when it is rebuilt.
  EXPECT_EQ(m_b->getRefCount(), 1u);
  m_root->clearGUID(TRUE);
  EXPECT_EQ(m_b->getRefCount(), 0u);
  EXPECT_EQ(m_b->getParent(1), nullptr);

  // Without a rebuild, destroying the parent unlinks what only its index held.
  ITreeNodeListOfObjects* parent = makeListNode();
  ASSERT_TRUE(parent->pushBack(m_b));
  IListOfObjects::iterator own = parent->getNodes()->find(m_b);
  parent->getNodes()->remove(own);
  parent->release();
  EXPECT_EQ(m_b->getParent(1), nullptr);
  EXPECT_EQ(m_b->getRefCount(), 0u);
}

// A child that the node no longer reaches through its list nor its index: a twin (a clone of its
// sibling, so of the same GUID) was never indexed, and is taken out of the list behind the
// node's back. The caller still holds it.
void takeOutOfTheList(ITreeNodeListOfObjects* p_parent, IObject* p_child) {
  IListOfObjects::iterator it = p_parent->getNodes()->find(p_child);
  ASSERT_NE(it, p_parent->getNodes()->end());
  p_parent->getNodes()->remove(it);
}

// No walk from the child reaches the parent it had.
void expectListNodeUnlinked(ITreeNodeListOfObjects* p_child, const GUID_t& p_formerParentGUID) {
  EXPECT_EQ(p_child->getParent(1), nullptr);
  EXPECT_EQ(p_child->findParentByGUID(p_formerParentGUID), nullptr);
  ITreeNodeListOfObjects* root = p_child->getRoot();
  EXPECT_EQ(root, p_child);
  root->release();
}

const zor_core_test::TwinSteps<ITreeNodeListOfObjects> LIST_TWIN_STEPS = {makeListNode, listChildrenOf,
                                                                          takeOutOfTheList, expectListNodeUnlinked};

TEST_F(TreeNodeListTest, ATwinTakenOutThroughTheListLosesItsLinkWhenTheParentIsClearedOrGoes) {
  zor_core_test::checkTwinTakenOutLosesItsLinkWhenTheParentIsClearedOrGoes(LIST_TWIN_STEPS);
}

TEST_F(TreeNodeListTest, ATwinReadFromADocumentLosesItsLinkWhenTheParentGoes) {
  zor_core_test::checkTwinReadFromADocumentLosesItsLinkWhenTheParentGoes(LIST_TWIN_STEPS);
}

TEST_F(TreeNodeListTreeTest, ClearGUIDRenewsEveryDescendantAndReindexesTheChildren) {
  const GUID_t oldA = m_a->getGUID();
  const GUID_t oldA1 = m_a1->getGUID();
  m_root->clearGUID(TRUE);
  EXPECT_FALSE(hasOwnGUID(m_root));
  ASSERT_TRUE(hasOwnGUID(m_a));
  ASSERT_TRUE(hasOwnGUID(m_a1));
  EXPECT_FALSE(m_a->getGUID() == oldA);
  EXPECT_FALSE(m_a1->getGUID() == oldA1);
  EXPECT_EQ(m_root->findNodeByGUID(m_a->getGUID(), FALSE), m_a);
  EXPECT_EQ(m_root->findNodeByGUID(m_a1->getGUID(), TRUE), m_a1);
  EXPECT_EQ(m_root->findNodeByGUID(oldA, TRUE), nullptr);
  // The rebuilt index holds each child once.
  EXPECT_EQ(m_a->getRefCount(), 2u);

  // Without the flag the children keep their GUIDs.
  const GUID_t keptA = m_a->getGUID();
  m_root->clearGUID(FALSE);
  EXPECT_TRUE(m_a->getGUID() == keptA);
}

TEST_F(TreeNodeListTreeTest, ReplacedGUIDsAreWhatTheIndexAnswersTo) {
  const GUID_t old = m_b->getGUID();
  GUID_t renewed;
  renewed.m_bytes[15] = 0x42;
  zor::HashMap<GUID_t, GUID_t> map;
  map.pushBack(old, renewed, nullptr);
  m_root->replaceGUIDsWhereAvailable(TRUE, map);
  EXPECT_TRUE(m_b->getGUID() == renewed);
  EXPECT_EQ(m_root->findNodeByGUID(renewed, FALSE), m_b);
  EXPECT_EQ(m_root->findNodeByGUID(old, FALSE), nullptr);
}

TEST_F(TreeNodeListTreeTest, GUIDsAreCollectedBelowTheNodeOnlyWithTheFlag) {
  zor::List<GUID_t> shallow;
  m_root->collectGUIDsWhereAvailable(FALSE, shallow);
  EXPECT_EQ(shallow.getSize(), 1u);

  zor::List<GUID_t> deep;
  m_root->collectGUIDsWhereAvailable(TRUE, deep);
  std::vector<GUID_t> collected;
  for (zor::List<GUID_t>::iterator it = deep.begin(); it != deep.end(); ++it) {
    collected.push_back(*it);
  }
  const std::vector<GUID_t> expected = {m_root->getGUID(), m_a->getGUID(), m_a1->getGUID(), m_b->getGUID()};
  EXPECT_EQ(collected, expected);

  // Regeneration reaches exactly those, and the index follows.
  m_root->regenerateGUIDsWhereAvailable(TRUE);
  EXPECT_FALSE(m_a1->getGUID() == expected[2]);
  EXPECT_EQ(m_root->findNodeByGUID(m_a1->getGUID(), TRUE), m_a1);
}

TEST_F(TreeNodeListTreeTest, ASharedCopyLinksTheSameChildrenToTheNewNode) {
  ITreeNodeListOfObjects* copy = makeListNode();
  copy->setItems(m_root, FALSE);
  EXPECT_EQ(listChildrenOf(copy), listChildrenOf(m_root));
  // Two more references each: the copy's list and index.
  EXPECT_EQ(m_a->getRefCount(), 4u);
  ITreeNodeListOfObjects* parent = m_a->getParent(1);
  EXPECT_EQ(parent, copy);
  parent->release();
  EXPECT_EQ(copy->findNodeByGUID(m_a1->getGUID(), TRUE), m_a1);

  // The node itself as the source changes nothing.
  copy->setItems(copy, FALSE);
  EXPECT_EQ(listChildrenOf(copy).size(), 2u);
  copy->release();
  EXPECT_EQ(m_a->getRefCount(), 2u);
}

TEST_F(TreeNodeListTreeTest, ADeepCopyClonesTheWholeTreeAndLeavesTheSourceAlone) {
  IObject* cloned = m_root->clone();
  ITreeNodeListOfObjects* copy = dynamic_cast<ITreeNodeListOfObjects*>(cloned);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(m_a->getRefCount(), 2u);
  const std::vector<IObject*> children = listChildrenOf(copy);
  ASSERT_EQ(children.size(), 2u);
  auto* a = dynamic_cast<ITreeNodeListOfObjects*>(children[0]);
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, m_a);
  EXPECT_EQ(a->getRefCount(), 1u);
  ITreeNodeListOfObjects* parent = a->getParent(1);
  EXPECT_EQ(parent, copy);
  parent->release();
  // The clone's grandchild exists and is linked to the cloned child.
  const std::vector<IObject*> grandchildren = listChildrenOf(a);
  ASSERT_EQ(grandchildren.size(), 1u);
  EXPECT_NE(grandchildren[0], m_a1);
  ITreeNodeListOfObjects* root = dynamic_cast<ITreeNodeListOfObjects*>(grandchildren[0])->getRoot();
  EXPECT_EQ(root, copy);
  root->release();
  copy->release();
  // The source still stands.
  ITreeNodeListOfObjects* sourceParent = m_a1->getParent(1);
  EXPECT_EQ(sourceParent, m_a);
  sourceParent->release();
}

TEST_F(TreeNodeListTreeTest, TheTreeRoundTripsUnderNodesInEveryFormat) {
  for (const std::string& format : zor_core_test::treeNodeFormats()) {
    SCOPED_TRACE(format);
    IObject* loadedObject = zor_core_test::roundTrip(m_root, format);
    auto* loaded = dynamic_cast<ITreeNodeListOfObjects*>(loadedObject);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->getGUID() == m_root->getGUID());
    const std::vector<IObject*> children = listChildrenOf(loaded);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_TRUE(children[0]->getGUID() == m_a->getGUID());
    EXPECT_TRUE(children[1]->getGUID() == m_b->getGUID());
    for (IObject* child : children) {
      EXPECT_EQ(child->getRefCount(), 1u);
      ITreeNodeListOfObjects* parent = dynamic_cast<ITreeNodeListOfObjects*>(child)->getParent(1);
      EXPECT_EQ(parent, loaded);
      if (parent != nullptr) {
        parent->release();
      }
    }
    ITreeNodeListOfObjects* a1 = loaded->findNodeByGUID(m_a1->getGUID(), TRUE);
    ASSERT_NE(a1, nullptr);
    ITreeNodeListOfObjects* root = a1->getRoot();
    EXPECT_EQ(root, loaded);
    root->release();
    loaded->release();
  }
}

TEST_F(TreeNodeListTreeTest, ADocumentWithAChildOfAnotherClassIsRefused) {
  IObject* stranger = zor_createObject<IListOfObjects>();
  ASSERT_TRUE(m_b->pushBack(nullptr));
  m_b->getNodes()->pushBack(stranger);
  zor::Array<unsigned char> data;
  ASSERT_TRUE(zor_saveToData(m_root, data, String("zbf"), FALSE, String("/tmp")));
  // The stranger leaves the way it came, so the source can be cleared.
  m_b->getNodes()->popBack();
  stranger->release();
  stranger->release();

  IObject* loaded = nullptr;
  const std::string log =
      zor_core_test::captureStdout([&] { loaded = zor_loadFromData(data, String("zbf"), String("/tmp")); });
  EXPECT_EQ(loaded, nullptr);
  EXPECT_TRUE(zor_core_test::contains(log, "Child of class ListOfObjects is no tree node of this family, refused"))
      << log;
}

TEST_F(TreeNodeListTest, ClearingAChildOfAnotherClassIsFatal) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        ITreeNodeListOfObjects* node = makeListNode();
        EXPECT_TRUE(node->pushBack(nullptr));
        node->getNodes()->pushBack(zor_createObject<IListOfObjects>());
        node->clearNodes();
      },
      testing::KilledBySignal(SIGABRT), "assert\\(p_child->findClassGUID");
}

TEST_F(TreeNodeListTest, TheJSONTextOfASmallTreeIsFixed) {
  ITreeNodeListOfObjects* root = makeListNode();
  ITreeNodeListOfObjects* child = makeListNode();
  ASSERT_TRUE(root->pushBack(child));
  child->release();
  root->getGUID();
  root->replaceGUIDsWithFakeCounterGUIDs(TRUE);
  zor::Array<unsigned char> data;
  ASSERT_TRUE(zor_saveToData(root, data, String("json"), FALSE, String()));
  const std::string text(reinterpret_cast<const char*>(data.getData()), data.getSize());
  // The child container is one object under "nodes", a list without a GUID holding the child;
  // the child's own null "nodes" leaves no member.
  const std::string expected =
      "\"fileHeader\":{\"format\":\"json\", \"version\":100, \n"
      "    \"info\":\"\"}, \n"
      "\"fileObject\":{\"className\":\"TreeNodeListOfObjects\", "
      "\"classGUID\":\"9600cb99-eb09-4501-a973-2b4acdc28ff7\", \"guid\":\"01000000-0000-0000-0000-000000000000\", \n"
      "    \"nodes\":{\"className\":\"ListOfObjects\", \"classGUID\":\"5deface1-0c16-47c9-b72a-cb416064089a\", "
      "\"guid\":\"\", \n"
      "        \"objects\":[\n"
      "            {\"className\":\"TreeNodeListOfObjects\", \"classGUID\":\"9600cb99-eb09-4501-a973-2b4acdc28ff7\", "
      "\"guid\":\"02000000-0000-0000-0000-000000000000\"}\n"
      "        ]\n"
      "    }\n"
      "}";
  EXPECT_EQ(text, expected);
  root->release();
}

}  // namespace
