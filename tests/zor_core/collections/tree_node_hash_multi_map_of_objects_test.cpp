// The tree-node hash multi-map: children in order under each key, duplicates (same GUID)
// refused, the GUID index kept in step with the children, parent links set and cleared when a
// child leaves, copies and clones of subtrees, what is (not) serialised, and the wrapper.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "zor_common/collections/i_tree_node_hash_multi_map_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_tree_node_hash_multi_map_of_objects.h"
#include "zor_core/collections/support/collection_keys.h"
#include "zor_core/collections/support/collection_test_support.h"
#include "zor_core/collections/tree_node_hash_multi_map_of_objects.h"
#include "zor_core/core_test_support.h"
#include "zor_core/wrapper_test_support.h"

namespace tree_node_hash_multi_map_of_objects_test {

using zor::Array;
using zor::IObject;
using zor::String;
using zor_core_test::CollectionKeys;

template <typename K>
using Node = zor::ITreeNodeHashMultiMapOfObjects<K>;
typedef Node<int> IntNode;

class CoreInitialized : public zor_core_test::CoreInitializedTest {};

using zor_core_test::objectsOf;

// ---- Shared behaviour over the eleven key types -------------------------------------------------

template <typename K>
class TreeNodeHashMultiMapOfObjectsKeyTest : public CoreInitialized {};

// The tests typed on this list take each of its key types in turn and reach sample keys and names
// through CollectionKeys, so no test body may assume how a key is represented.
typedef zor_core_test::CollectionKeysButGUID TreeNodeKeys;
TYPED_TEST_SUITE(TreeNodeHashMultiMapOfObjectsKeyTest, TreeNodeKeys);

// Objects start with a reference count of 0, and a release at 0 destroys them. The root is
// therefore destroyed by a single release, with no addRef before it.
TYPED_TEST(TreeNodeHashMultiMapOfObjectsKeyTest, IsCreatedWithTheKeysIdentityAndFilesChildrenInOrder) {
  typedef CollectionKeys<TypeParam> Keys;
  Node<TypeParam>* root = zor_createObject<Node<TypeParam>>();
  ASSERT_NE(root, nullptr);
  // The key type's form goes into the class name in braces, and the factory accepts the same
  // string to create the object. The class GUID is one constant shared by all key types.
  const std::string name = std::string("TreeNodeHashMultiMapOfObjects{") + Keys::FORM + "}";
  EXPECT_EQ(std::string(root->getClassName().getData()), name);
  EXPECT_EQ(std::string(root->getClassTemplateTypeName().getData()), Keys::LABEL);
  EXPECT_EQ(root->getClassGUID(), ZOR_TREE_NODE_HASH_MULTI_MAP_OF_OBJECTS_CLASS_GUID);
  IObject* byName = zor_createObjectFromName(String(name.c_str()));
  EXPECT_NE(dynamic_cast<zor::TreeNodeHashMultiMapOfObjects<TypeParam>*>(byName), nullptr);
  byName->release();

  // Before the first push there is no child map, so the lookups have to cope with its absence and
  // answer null.
  EXPECT_EQ(root->getNodes(), nullptr);
  EXPECT_EQ(root->findVectorOfNodes(Keys::key(0)), nullptr);
  EXPECT_EQ(root->findNode(Keys::key(0), 0), nullptr);
  Node<TypeParam>* a = zor_createObject<Node<TypeParam>>();
  Node<TypeParam>* b = zor_createObject<Node<TypeParam>>();
  Node<TypeParam>* c = zor_createObject<Node<TypeParam>>();
  root->pushBack(Keys::key(1), a);
  root->pushBack(Keys::key(1), b);
  // With a key that is already present, pushFront still appends to that key's array, so c comes
  // third. The front refers to the position of a new key in the map:
  // LookupsByGUIDTryDirectChildrenFirstThenDescendInWalkOrder shows that case.
  const Array<IObject*>* children = root->pushFront(Keys::key(1), c);
  EXPECT_EQ(objectsOf(children), (std::vector<IObject*>{a, b, c}));
  EXPECT_EQ(root->findVectorOfNodes(Keys::key(1)), children);
  EXPECT_EQ(root->findNode(Keys::key(1), 2), c);
  // Index 3 is one past the last of three children and gives null, as does a key that was never
  // used.
  EXPECT_EQ(root->findNode(Keys::key(1), 3), nullptr);
  EXPECT_EQ(root->findNode(Keys::key(2), 0), nullptr);
  EXPECT_EQ(root->findNodeByGUID(b->getGUID(), FALSE), b);
  // The child map and the GUID index each hold one.
  EXPECT_EQ(a->getRefCount(), 2u);
  // getParent adds a reference for the caller. The root goes from 0 to 1 here and back to 0 with
  // the release, which does not destroy it.
  Node<TypeParam>* parent = a->getParent(1);
  EXPECT_EQ(parent, root);
  parent->release();
  // Destroying the root gives back both references on each child, so a drops from 2 to 0 but stays
  // alive: reaching 0 through a release does not destroy, only a release at 0 does.
  root->release();
  EXPECT_EQ(a->getRefCount(), 0u);
  EXPECT_EQ(a->getParent(1), nullptr);
  for (Node<TypeParam>* child : {a, b, c}) {
    child->release();
  }
}

// ---- One tree ---------------------------------------------------------------------------------

class TreeNodeHashMultiMapOfObjectsTest : public CoreInitialized {
 protected:
  // Creates a node that TearDown disposes of. Its count starts at 1 here, so a child in one tree
  // stands at 3: the test's reference, the map's and the index's.
  IntNode* make() {
    IntNode* node = zor_createObject<IntNode>();
    m_made.push_back(node);
    // The test's own reference, so that a node survives its tree.
    node->addRef();
    return node;
  }
  // The first release gives back the test's reference and the second destroys a node at 0. The
  // order of nodes does not matter: a child still held by a parent goes from 3 to 1, and the
  // parent's own two releases then finish it. Nodes added to m_made by hand need an addRef too, or
  // the second release would hit a destroyed object.
  void TearDown() override {
    for (IntNode* node : m_made) {
      node->release();
      node->release();
    }
    CoreInitialized::TearDown();
  }
  // Returns the direct parent without keeping a reference, so that comparing parents does not
  // disturb the counts the tests check. The result is only valid while something else keeps the
  // parent alive.
  static IntNode* parentOf(IntNode* p_node) {
    IntNode* parent = p_node->getParent(1);
    if (parent != nullptr) {
      parent->release();
    }
    return parent;
  }

  // Holds both nodes from make() and clones registered by hand, each with one reference belonging
  // to the test.
  std::vector<IntNode*> m_made;
};

TEST_F(TreeNodeHashMultiMapOfObjectsTest, AChildWithAGUIDTheNodeHoldsIsRefusedAndChangesNothing) {
  IntNode* root = make();
  IntNode* a = make();
  IntNode* other = make();
  root->pushBack(1, a);
  other->pushBack(1, root);
  // a clone carries a's GUID.
  IntNode* twin = dynamic_cast<IntNode*>(a->clone());
  // A clone comes back with a count of 0, so it is registered and referenced by hand to match what
  // make() does.
  m_made.push_back(twin);
  twin->addRef();
  for (IntNode* refused : {a, twin}) {
    // Key 2 is tried as well as key 1 because a GUID has to be unique within the whole node, not
    // just under one key.
    for (int key : {1, 2}) {
      SCOPED_TRACE(key);
      // The state before the call differs for the two: a has 3 references and root as its parent,
      // the twin has 1 and no parent. A refusal must leave either state as it was.
      const uint32_t references = refused->getRefCount();
      IntNode* parent = parentOf(refused);
      EXPECT_EQ(root->pushBack(key, refused), nullptr);
      EXPECT_EQ(root->pushFront(key, refused), nullptr);
      EXPECT_EQ(refused->getRefCount(), references);
      EXPECT_EQ(parentOf(refused), parent);
    }
  }
  EXPECT_EQ(objectsOf(root->findVectorOfNodes(1)), (std::vector<IObject*>{a}));
  // A refused push under a new key must not leave an empty array behind, so key 2 stays unknown.
  EXPECT_EQ(root->findVectorOfNodes(2), nullptr);
  EXPECT_EQ(root->getNodes()->getSize(), 1u);
}

TEST_F(TreeNodeHashMultiMapOfObjectsTest, ANullChildIsStoredWithoutLinkOrIndexAndCopiedInPlace) {
  IntNode* root = make();
  IntNode* a = make();
  root->pushBack(1, a);
  // The null takes up a place in the array. findNode cannot tell it from a missing index, since
  // both give null, so the array itself is compared.
  EXPECT_EQ(objectsOf(root->pushBack(1, nullptr)), (std::vector<IObject*>{a, nullptr}));
  EXPECT_EQ(root->findNode(1, 1), nullptr);
  IntNode* copy = dynamic_cast<IntNode*>(root->clone());
  ASSERT_NE(copy, nullptr);
  const Array<IObject*>* copied = copy->findVectorOfNodes(1);
  ASSERT_NE(copied, nullptr);
  // The copy must keep the null as well: dropping it would shift the indexes of children that
  // follow one.
  ASSERT_EQ(copied->getSize(), 2u);
  EXPECT_EQ((*copied)[1], nullptr);
  EXPECT_EQ(dynamic_cast<IntNode*>((*copied)[0])->getGUID(), a->getGUID());
  copy->release();
}

TEST_F(TreeNodeHashMultiMapOfObjectsTest, NaNKeysAreRefusedBeforeTheChildIsIndexed) {
  zor::ITreeNodeHashMultiMapOfObjects<double>* root = zor_createObject<zor::ITreeNodeHashMultiMapOfObjects<double>>();
  zor::ITreeNodeHashMultiMapOfObjects<double>* a = zor_createObject<zor::ITreeNodeHashMultiMapOfObjects<double>>();
  // Starts from a non-null dummy value, so that the null checked below can only have come from
  // pushBack.
  Array<IObject*>* result = reinterpret_cast<Array<IObject*>*>(1);
  const std::string log = zor_core_test::captureStdout([&] { result = root->pushBack(NAN, a); });
  EXPECT_EQ(result, nullptr);
  EXPECT_TRUE(zor_core_test::contains(log, "NaN")) << log;
  // The key has to be checked before anything else is touched. NaN is not equal to itself, so a
  // child filed under it could not be looked up again, while the index and the parent link would
  // still name it.
  EXPECT_EQ(root->findNodeByGUID(a->getGUID(), FALSE), nullptr);
  EXPECT_EQ(a->getParent(1), nullptr);
  EXPECT_EQ(a->getRefCount(), 0u);
  // -0.0 and +0.0 are one key.
  root->pushBack(-0.0, a);
  // The two zeros compare equal but differ in their sign bit, so hashing the raw bits of the key
  // would separate them.
  EXPECT_EQ(root->findNode(0.0, 0), a);
  root->release();
  a->release();
}

TEST_F(TreeNodeHashMultiMapOfObjectsTest, LookupsByGUIDTryDirectChildrenFirstThenDescendInWalkOrder) {
  IntNode* root = make();
  IntNode* a = make();
  IntNode* b = make();
  IntNode* c = make();
  root->pushBack(1, a);
  root->pushBack(2, b);
  // A new key pushed to the front goes ahead of the existing ones, which turns the walk order into
  // 3, 1, 2.
  root->pushFront(3, c);
  std::vector<int> keys;
  for (auto it = root->getNodes()->beginConst(); it != root->getNodes()->endConst(); ++it) {
    keys.push_back(it->m_first);
  }
  EXPECT_EQ(keys, (std::vector<int>{3, 1, 2}));

  // Grandchildren of one GUID under a and c: c's is first in walk order.
  IntNode* underA = make();
  // GUIDs are generated on request. Asking before the clone is made ensures that there is one for
  // both nodes to share.
  underA->getGUID();
  IntNode* underC = dynamic_cast<IntNode*>(underA->clone());
  m_made.push_back(underC);
  underC->addRef();
  // Two nodes of one GUID can live in the same tree as long as they have different parents,
  // because each node only refuses duplicates among its own children.
  a->pushBack(1, underA);
  c->pushBack(1, underC);
  EXPECT_EQ(root->findNodeByGUID(underA->getGUID(), FALSE), nullptr);
  // The walk enters c (key 3) before a (key 1), so the node under c is found although the one
  // under a was added first.
  EXPECT_EQ(root->findNodeByGUID(underA->getGUID(), TRUE), underC);
  // A search covers what lies below the node and does not match the node itself, even with
  // recursion.
  EXPECT_EQ(root->findNodeByGUID(root->getGUID(), TRUE), nullptr);

  // Ancestors.
  EXPECT_EQ(underA->getParent(0), nullptr);
  const uint32_t references = root->getRefCount();
  // Level 1 is a and level 2 is root. Level 0 and levels beyond the root give null and need no
  // release.
  IntNode* top = underA->getParent(2);
  EXPECT_EQ(top, root);
  EXPECT_EQ(root->getRefCount(), references + 1);
  top->release();
  EXPECT_EQ(underA->getParent(3), nullptr);
}

TEST_F(TreeNodeHashMultiMapOfObjectsTest, TheGUIDIndexIsRebuiltUnderTheChildrensNewGUIDs) {
  IntNode* root = make();
  IntNode* a = make();
  IntNode* b = make();
  root->pushBack(1, a);
  a->pushBack(1, b);
  const GUID_t oldA = a->getGUID();
  const GUID_t oldB = b->getGUID();

  // A child's GUID changed on its own is not seen until a rebuild.
  zor::HashMap<GUID_t, GUID_t> map;
  GUID_t renamed;
  renamed.fromString("0a0b0c0d-0000-4000-8000-000000000001");
  // The map leads from the old GUID to the new one. a's GUID is not in it, so a keeps its own when
  // the replacement runs on it below.
  map.pushBack(oldB, renamed, nullptr);
  b->replaceGUIDsWhereAvailable(FALSE, map);
  // The recursive search gets to a, whose index still files b under the GUID it had when it was
  // indexed.
  EXPECT_EQ(root->findNodeByGUID(oldB, TRUE), b);
  EXPECT_EQ(root->findNodeByGUID(renamed, TRUE), nullptr);
  // With the flag, a also rebuilds its index from the children's current GUIDs. b already has the
  // new one, which is not a key of the map, so it is not changed again.
  a->replaceGUIDsWhereAvailable(TRUE, map);
  EXPECT_EQ(root->findNodeByGUID(renamed, TRUE), b);
  EXPECT_EQ(root->findNodeByGUID(oldB, TRUE), nullptr);

  // The children lose their GUIDs too, but being indexed again gives them new ones, under which
  // the lookups below find them.
  root->clearGUID(TRUE);
  EXPECT_TRUE(root->getGUID() != GUID_t());  // asked for, so generated again
  EXPECT_NE(a->getGUID(), oldA);
  EXPECT_NE(b->getGUID(), renamed);
  EXPECT_EQ(root->findNodeByGUID(a->getGUID(), FALSE), a);
  EXPECT_EQ(root->findNodeByGUID(b->getGUID(), TRUE), b);
  EXPECT_EQ(root->findNodeByGUID(oldA, TRUE), nullptr);

  // Collecting with the flag reaches the whole tree, each node before its children.
  zor::List<GUID_t> guids;
  root->collectGUIDsWhereAvailable(TRUE, guids);
  ASSERT_EQ(guids.getSize(), 3u);
  EXPECT_EQ(guids.back(), b->getGUID());
  zor::List<GUID_t> own;
  root->collectGUIDsWhereAvailable(FALSE, own);
  // Without the flag only root's own GUID is collected.
  EXPECT_EQ(own.getSize(), 1u);
}

TEST_F(TreeNodeHashMultiMapOfObjectsTest, ClearGUIDLeavesTheNodesOwnGUIDZero) {
  IntNode* root = make();
  IntNode* a = make();
  root->pushBack(1, a);
  // Makes sure that there is a GUID to clear.
  root->getGUID();
  root->clearGUID(TRUE);
  zor::List<GUID_t> guids;
  // Collecting takes only GUIDs that exist and generates none. Calling getGUID here instead would
  // create a new one and hide the cleared state.
  root->collectGUIDsWhereAvailable(FALSE, guids);
  EXPECT_EQ(guids.getSize(), 0u);
}

TEST_F(TreeNodeHashMultiMapOfObjectsTest, AChildThatLeavesForgetsTheNodeUnlessAnotherTookItSince) {
  IntNode* first = make();
  IntNode* second = make();
  IntNode* shared = make();
  first->pushBack(1, shared);
  // A node can be a child of two parents at once, but it has one parent link, which names the last
  // node that took it.
  second->pushBack(1, shared);
  EXPECT_EQ(parentOf(shared), second);
  // first no longer is its parent: its link to second stays.
  first->clearNodes();
  EXPECT_EQ(parentOf(shared), second);
  EXPECT_EQ(first->getNodes(), nullptr);
  second->clearNodes();
  EXPECT_EQ(parentOf(shared), nullptr);
  // Each parent held two references: the count was 5 with both, 3 after first let go, and is now
  // 1, the test's own.
  EXPECT_EQ(shared->getRefCount(), 1u);

  // Destroying the parent detaches a child that is still referenced elsewhere.
  IntNode* root = zor_createObject<IntNode>();
  root->pushBack(1, shared);
  root->release();
  EXPECT_EQ(parentOf(shared), nullptr);
  EXPECT_EQ(shared->getRefCount(), 1u);
}

TEST_F(TreeNodeHashMultiMapOfObjectsTest, AChildRemovedThroughTheChildMapIsDetachedByTheNextClearOrRebuild) {
  // The third case, destruction, matches neither branch below: there the release of root is what
  // detaches a.
  for (const char* how : {"clearNodes", "rebuild", "destruction"}) {
    SCOPED_TRACE(how);
    IntNode* root = zor_createObject<IntNode>();
    IntNode* a = make();
    IntNode* b = make();
    root->pushBack(1, a);
    root->pushBack(2, b);
    // This goes straight to the child map, past the node. The map's reference on a is given back,
    // while the index keeps its own, so a goes from 3 to 2.
    EXPECT_EQ(root->getNodes()->remove(1), 1u);
    // The node cannot see the removal: the index still holds and finds a.
    EXPECT_EQ(root->findNodeByGUID(a->getGUID(), FALSE), a);
    EXPECT_EQ(parentOf(a), root);
    if (std::string(how) == "clearNodes") {
      root->clearNodes();
    } else if (std::string(how) == "rebuild") {
      // The rebuild takes its children from the map. a is no longer there and is dropped, while b
      // is indexed again and keeps its link.
      root->clearGUID(TRUE);
      EXPECT_EQ(root->findNodeByGUID(a->getGUID(), FALSE), nullptr);
      EXPECT_EQ(parentOf(b), root);
    }
    root->release();
    EXPECT_EQ(parentOf(a), nullptr);
    EXPECT_EQ(a->getRefCount(), 1u);
  }
}

TEST_F(TreeNodeHashMultiMapOfObjectsTest, ClonesCopyTheSubtreeAndSharedCopiesReparentTheChildren) {
  IntNode* root = make();
  IntNode* a = make();
  IntNode* b = make();
  IntNode* c = make();
  root->pushBack(1, a);
  root->pushBack(1, b);
  root->pushFront(2, c);
  a->pushBack(5, make());
  const GUID_t guid = root->getGUID();

  IntNode* clone = dynamic_cast<IntNode*>(root->clone());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->getGUID(), guid);
  std::vector<int> keys;
  for (auto it = clone->getNodes()->beginConst(); it != clone->getNodes()->endConst(); ++it) {
    keys.push_back(it->m_first);
  }
  // The clone keeps the order of the keys, with key 2 in front, as well as the order of children
  // under a key.
  EXPECT_EQ(keys, (std::vector<int>{2, 1}));
  IntNode* a2 = clone->findNode(1, 0);
  ASSERT_NE(a2, nullptr);
  EXPECT_NE(a2, a);
  EXPECT_EQ(a2->getGUID(), a->getGUID());
  EXPECT_EQ(clone->findNode(1, 1)->getGUID(), b->getGUID());
  EXPECT_EQ(parentOf(a2), clone);
  EXPECT_EQ(parentOf(a2->findNode(5, 0)), a2);
  EXPECT_EQ(parentOf(a), root);
  // A deep copy takes no references on the source's children: a still has the test's, the map's
  // and the index's.
  EXPECT_EQ(a->getRefCount(), 3u);
  clone->release();

  IntNode* shared = zor_createObject<IntNode>();
  // Without cloning, both nodes hold the same children. a gains two references, from 3 to 5, and
  // its single parent link moves to the new node.
  shared->setItems(root, FALSE);
  EXPECT_EQ(shared->findNode(1, 0), a);
  EXPECT_EQ(root->findNode(1, 0), a);
  EXPECT_EQ(parentOf(a), shared);
  EXPECT_EQ(a->getRefCount(), 5u);
  // With itself as the source the node must keep its children: emptying it before copying would
  // leave nothing to copy.
  shared->setItems(shared, FALSE);
  EXPECT_EQ(shared->findNode(1, 1), b);
  shared->release();
  EXPECT_EQ(a->getRefCount(), 3u);
}

TEST_F(TreeNodeHashMultiMapOfObjectsTest, ClearOnAChildDropsItsChildrenAndKeepsItsLinkToTheParentThatHoldsIt) {
  IntNode* root = make();
  IntNode* a = make();
  IntNode* b = make();
  root->pushBack(1, a);
  a->pushBack(1, b);
  a->clear();
  EXPECT_EQ(a->getNodes(), nullptr);
  EXPECT_EQ(parentOf(b), nullptr);
  EXPECT_EQ(parentOf(a), root);
  // root's index files a under the GUID it had when pushed, so this lookup succeeds only if clear
  // left a's GUID unchanged.
  EXPECT_EQ(root->findNodeByGUID(a->getGUID(), FALSE), a);
}

TEST_F(TreeNodeHashMultiMapOfObjectsTest, OnlyTheGUIDIsSerialised) {
  IntNode* root = make();
  root->pushBack(1, make());
  const GUID_t guid = root->getGUID();
  Array<unsigned char> data;
  ASSERT_TRUE(zor_saveToData(root, data, String("zbf"), FALSE, String()));
  IntNode* loaded = dynamic_cast<IntNode*>(zor_loadFromData(data, String("zbf"), String()));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->getGUID(), guid);
  // The child is left out of the data, so the loaded node is in the state of a new one, without a
  // child map.
  EXPECT_EQ(loaded->getNodes(), nullptr);
  loaded->release();
}

#if defined(__GNUC__) && !defined(__clang__)
// The expected text holds the function signature as GCC prints it, with "[with K = int]". Clang
// words this differently, hence the condition around the test. Pushing a null child is enough, as
// the GUID index is needed even for a child that will not be entered in it.
TEST_F(TreeNodeHashMultiMapOfObjectsTest, NoGUIDIndexFromTheFactoryEndsTheProcessNamingTheInsertion) {
  // In this style the child process runs the test binary anew up to the death statement, instead
  // of carrying on from a bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // EXPECT_DEATH matches the pattern against the child's stderr, so the log is redirected there
  // first. The replaced allocator affects only the child process.
  EXPECT_DEATH(
      {
        m_appData->m_logStream = stderr;
        zor_setInterfaceAllocator<zor::IHashMapOfObjects<GUID_t>>(
            m_appData, &zor_core_test::allocateNothing<zor::IHashMapOfObjects<GUID_t>>);
        IntNode* root = zor_createObject<IntNode>();
        root->pushBack(1, nullptr);
      },
      "zor::Array<zor::IObject\\*>\\* zor::TreeNodeHashMultiMapOfObjects<K>::pushBack\\(const K&, "
      "zor::ITreeNodeHashMultiMapOfObjects<K>\\*\\) \\[with K = int\\].*assert\\(m_guidNodes != NULL\\)");
}
#endif

// ---- Wrapper ----------------------------------------------------------------------------------

struct NodeCall {
  std::string name;
  // The address of the key or GUID, or the pointer that was passed; null for calls that have
  // neither. It is only compared, not followed.
  const void* argument;
};
// Calls in the order they arrive. The list outlives a single test, so the fixture's SetUp has to
// empty it.
std::vector<NodeCall> g_nodeCalls;

// Stands in for the wrapped node. Each interface operation it overrides notes its name and an
// address, and those with a result return a value of their own, so a call forwarded to the wrong
// operation shows up in the log or in the result.
class RecordingNode : public zor::ObjectT<IntNode> {
 public:
  void setItems(const IntNode* p_src, zor::bool_t p_clone) override {
    note("setItems", p_src);
    m_flag = p_clone;
  }
  // Recording the key's address rather than its value shows whether the caller's reference was
  // passed through without a copy.
  Array<IObject*>* pushFront(const int& p_key, IntNode* p_child) override {
    m_child = p_child;
    return note("pushFront", &p_key, &m_arrays[0]);
  }
  Array<IObject*>* pushBack(const int& p_key, IntNode* p_child) override {
    m_child = p_child;
    return note("pushBack", &p_key, &m_arrays[1]);
  }
  const Array<IObject*>* findVectorOfNodes(const int& p_key) const override {
    return note("findVectorOfNodes", &p_key, &m_arrays[2]);
  }
  IntNode* findNode(const int& p_key, uint64_t p_index) const override {
    m_index = p_index;
    return note("findNode", &p_key, node(1));
  }
  // The levels share m_index with findNode, so a test has to read the value before making the
  // other call.
  IntNode* getParent(uint32_t p_levels) const override {
    m_index = p_levels;
    return note("getParent", nullptr, node(2));
  }
  void setParent(IntNode* p_parent) override { note("setParent", p_parent); }
  IntNode* findNodeByGUID(const GUID_t& p_guid, zor::bool_t p_recursive) const override {
    m_flag = p_recursive;
    return note("findNodeByGUID", &p_guid, node(3));
  }
  zor::IHashMultiMapOfObjects<int>* getNodes() const override {
    return note("getNodes", nullptr, reinterpret_cast<zor::IHashMultiMapOfObjects<int>*>(uintptr_t(0x3000)));
  }
  void clearNodes() override { note("clearNodes", nullptr); }
  zor::TreeNodeHashMultiMapOfObjectsReserved<int>* getTreeNodeHashMultiMapOfObjectsReserved() const override {
    return note("getTreeNodeHashMultiMapOfObjectsReserved", nullptr,
                reinterpret_cast<zor::TreeNodeHashMultiMapOfObjectsReserved<int>*>(uintptr_t(0x4000)));
  }
  IObject* clone() const override { return new RecordingNode(); }

  // Makes distinct marker pointers, such as 0x100 for 1 and 0x900 for 9. No object lies behind
  // them, so they may be compared but not dereferenced or released.
  static IntNode* node(int p_index) { return reinterpret_cast<IntNode*>(uintptr_t(0x100 * p_index)); }

  // One array per operation that returns one: pushFront, pushBack and findVectorOfNodes, in that
  // order. Its address identifies which of them answered.
  Array<IObject*> m_arrays[3];
  // Mutable because const operations such as findNodeByGUID record into it.
  mutable zor::bool_t m_flag = 0;
  mutable uint64_t m_index = 0;
  IntNode* m_child = nullptr;

 private:
  static void note(const char* p_name, const void* p_argument) { g_nodeCalls.push_back({p_name, p_argument}); }
  // Logs the call and hands the result through, so an override fits in one return statement. T
  // follows the argument: in a const method the address of an array is already a pointer to const,
  // as findVectorOfNodes needs.
  template <typename T>
  static T note(const char* p_name, const void* p_argument, T p_result) {
    note(p_name, p_argument);
    return p_result;
  }
};

#if defined(__x86_64__) || defined(__aarch64__)
// Fixes the order of the virtual functions. Counting from setItems at 43, pushFront, pushBack and
// findVectorOfNodes take 44 to 46, which puts findNode at 47. Adding or moving an operation in
// between shifts those after it and fails here.
TEST(TreeNodeHashMultiMapOfObjectsLayoutTest, TheOwnOperationsFollowIObjectsInTheirOrder) {
  using zor_core_test::slotOf;
  EXPECT_EQ(slotOf(&IntNode::setItems), 43u);
  EXPECT_EQ(slotOf(&IntNode::findNode), 47u);
  EXPECT_EQ(slotOf(&IntNode::findNodeByGUID), 50u);
  EXPECT_EQ(slotOf(&IntNode::getTreeNodeHashMultiMapOfObjectsReserved), 53u);
  // The wrapper has to keep the slot that the interface gives the operation: clearNodes is the one
  // right before the last at 53.
  EXPECT_EQ(slotOf(&zor::WTreeNodeHashMultiMapOfObjects<int>::clearNodes), 52u);
}
#endif

class TreeNodeHashMultiMapOfObjectsWrapperTest : public CoreInitialized {
 protected:
  void SetUp() override {
    CoreInitialized::SetUp();
    g_nodeCalls.clear();
  }
};

TEST_F(TreeNodeHashMultiMapOfObjectsWrapperTest, EveryOperationForwardsToTheSameOperationWithItsArguments) {
  // Has to come before the wrapper is constructed, so that the inner node it obtains is a
  // RecordingNode.
  zor_setInterfaceAllocator<IntNode>(m_appData, &zor_core_test::allocateAs<IntNode, RecordingNode>);
  auto* wrapper = new zor_core_test::ExtendedWrapper<zor::WTreeNodeHashMultiMapOfObjects<int>>();
  // The calls go through the interface pointer and so reach the wrapper by virtual dispatch, as
  // they would for a user of the interface.
  IntNode* node = wrapper;
  RecordingNode* inner = dynamic_cast<RecordingNode*>(wrapper->inner());
  ASSERT_NE(inner, nullptr);

  const int key = 4;
  const GUID_t guid = {};
  // A marker, not an object. This works because the recorder merely stores the pointer and takes
  // no reference on it.
  IntNode* child = RecordingNode::node(9);
  node->setItems(node, TRUE);
  EXPECT_EQ(inner->m_flag, TRUE);
  EXPECT_EQ(node->pushFront(key, child), &inner->m_arrays[0]);
  EXPECT_EQ(node->pushBack(key, child), &inner->m_arrays[1]);
  EXPECT_EQ(inner->m_child, child);
  EXPECT_EQ(node->findVectorOfNodes(key), &inner->m_arrays[2]);
  EXPECT_EQ(node->findNode(key, 7), RecordingNode::node(1));
  EXPECT_EQ(inner->m_index, 7u);
  EXPECT_EQ(node->getParent(3), RecordingNode::node(2));
  EXPECT_EQ(inner->m_index, 3u);
  node->setParent(child);
  // Passing 2 instead of TRUE shows that the flag arrives unchanged and is not reduced to a truth
  // value on the way.
  EXPECT_EQ(node->findNodeByGUID(guid, 2), RecordingNode::node(3));
  EXPECT_EQ(inner->m_flag, 2);
  EXPECT_EQ(node->getNodes(), reinterpret_cast<zor::IHashMultiMapOfObjects<int>*>(uintptr_t(0x3000)));
  node->clearNodes();
  EXPECT_EQ(node->getTreeNodeHashMultiMapOfObjectsReserved(),
            reinterpret_cast<zor::TreeNodeHashMultiMapOfObjectsReserved<int>*>(uintptr_t(0x4000)));

  // Listed in the order of the calls above, since the log is compared entry by entry.
  const std::vector<std::pair<const char*, const void*>> expected = {
      {"setItems", node},         {"pushFront", &key},     {"pushBack", &key},
      {"findVectorOfNodes", &key}, {"findNode", &key},     {"getParent", nullptr},
      {"setParent", child},       {"findNodeByGUID", &guid}, {"getNodes", nullptr},
      {"clearNodes", nullptr},    {"getTreeNodeHashMultiMapOfObjectsReserved", nullptr},
  };
  // Stops the test on a missing or extra call, so that the loop cannot index past the end of the
  // log.
  ASSERT_EQ(g_nodeCalls.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g_nodeCalls[i].name, expected[i].first);
    EXPECT_EQ(g_nodeCalls[i].argument, expected[i].second);
  }
  wrapper->release();
}

TEST_F(TreeNodeHashMultiMapOfObjectsWrapperTest, ChildrenOfAWrappedNodeNameTheDerivedObjectAsParent) {
  typedef zor_core_test::ExtendedWrapper<zor::WTreeNodeHashMultiMapOfObjects<int>> Derived;
  Derived* root = new Derived();
  Derived* child = new Derived();
  // Keeps the child alive beyond root. It stands at 3 after the push and at 1 once root is gone,
  // hence the two releases at the end.
  child->addRef();
  ASSERT_NE(root->pushBack(1, child), nullptr);
  IntNode* parent = child->getParent(1);
  // The link must name the outer object that the caller knows. If the inner node had entered
  // itself as the parent, this cast would not yield root.
  EXPECT_EQ(dynamic_cast<Derived*>(parent), root);
  parent->release();
  // The index also returns the outer child, the same pointer that was pushed.
  EXPECT_EQ(root->findNodeByGUID(child->getGUID(), FALSE), child);
  root->release();
  EXPECT_EQ(child->getParent(1), nullptr);
  child->release();
  child->release();
}

}  // namespace tree_node_hash_multi_map_of_objects_test
