// The tree node over a sorted map of objects: registration for every key type, children in key
// order, parent links that a leaving child loses when they name the node it left (however it
// leaves), copies of whole subtrees, recursive GUID services, the GUID-only serialised form, its
// assertions, and the two sorted-map wrappers forwarding slot for slot.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/collections/i_sorted_map_of_objects.h"
#include "zor_common/collections/i_tree_node_sorted_map_of_objects.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/recording_deserializer.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_common/wrappers/w_sorted_map_of_objects.h"
#include "zor_common/wrappers/w_tree_node_sorted_map_of_objects.h"
#include "zor_core/collections/support/collection_test_support.h"
#include "zor_core/collections/support/counting_object.h"
#include "zor_core/collections/support/sorted_keys.h"
#include "zor_core/collections/tree_node_sorted_map_of_objects.h"
#include "zor_core/core_test_support.h"
#include "zor_core/wrapper_test_support.h"

namespace {

using zor::GUID_t;
using zor::IObject;
using zor::ISortedMapOfObjects;
using zor::ITreeNodeSortedMapOfObjects;
using zor::String;
using zor_core_test::SortedKeys;

// Checks a tree node whose children sit in a sorted map it creates on demand, then checks the
// wrappers over that map and node. The first tests build small trees by hand and compare pointers,
// reference counts and GUIDs after each change. Each created object starts with a reference owned
// by the test, and insertion adds the map's own, so a child can be inspected after its parent is
// gone. The wrapper tests install recording fakes before constructing a wrapper, call it through
// the interface and compare the shared call log with an exact list. The last test drops the fakes
// and runs the wrappers over the real nodes.
typedef ITreeNodeSortedMapOfObjects<int> Node;

class TreeNodeSortedMapTest : public zor_core_test::CoreInitializedTest {
 protected:
  // The caller owns the returned reference and must release it, even after inserting the node
  // somewhere, because the map takes a reference of its own.
  static Node* node() { return zor_createObject<Node>(); }
  // The parent one level up, without the reference that getParent adds.
  static Node* parentOf(Node* p_node) {
    // getParent hands out a counted reference. Dropping it at once keeps the tests' counts
    // unchanged, so the result is a borrowed pointer, valid only while something else holds the
    // parent.
    Node* parent = p_node->getParent(1);
    if (parent != nullptr) {
      parent->release();
    }
    return parent;
  }
  // Needs a node that has a child map: getNodes is null before the first insertion and after
  // clearNodes, and it is dereferenced here without a check.
  static std::vector<int> keysOf(Node* p_node) {
    std::vector<int> keys;
    for (ISortedMapOfObjects<int>::const_iterator it = p_node->getNodes()->beginConst();
         it != p_node->getNodes()->endConst(); ++it) {
      keys.push_back(it->m_key);
    }
    return keys;
  }
};

// A typed suite needs a class template as its fixture; this one adds nothing but the key type, so
// the helpers of the base fixture stay available.
template <typename K>
class TreeNodeSortedMapKeyTest : public TreeNodeSortedMapTest {};
TYPED_TEST_SUITE(TreeNodeSortedMapKeyTest, zor_core_test::CollectionKeysButGUID);

TYPED_TEST(TreeNodeSortedMapKeyTest, EveryKeyTypeIsRegisteredAndFilesChildrenInKeyOrder) {
  typedef TypeParam K;
  typedef ITreeNodeSortedMapOfObjects<K> KeyNode;
  // Three keys in ascending order are used below, so their indices double as the expected
  // positions in the walk.
  const std::vector<K> keys = SortedKeys<K>::ascending();
  const std::string name = std::string("TreeNodeSortedMapOfObjects{") + SortedKeys<K>::form() + "}";

  KeyNode* root = zor_createObject<KeyNode>();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(std::string(root->getClassName().getData()), name);
  EXPECT_EQ(root->getClassGUID(), ZOR_TREE_NODE_SORTED_MAP_OF_OBJECTS_CLASS_GUID);
  EXPECT_EQ(KeyNode::getClassGUIDStatic(), ZOR_TREE_NODE_SORTED_MAP_OF_OBJECTS_CLASS_GUID);
  EXPECT_EQ(root->getClassTemplateTypeName(), zor_getNameAssociatedToType<K>());
  // The node holds a sorted map but is not one, so asking it for the map's class GUID must fail.
  EXPECT_FALSE(root->findClassGUID(ZOR_SORTED_MAP_OF_OBJECTS_CLASS_GUID));
  // The class GUID is shared by the key types, so the factory also needs the name of the key type
  // to pick the instantiation.
  IObject* byGUID = zor_createObjectFromGUIDAndTypeName(ZOR_TREE_NODE_SORTED_MAP_OF_OBJECTS_CLASS_GUID,
                                                        zor_getNameAssociatedToType<K>());
  ASSERT_NE(byGUID, nullptr);
  EXPECT_EQ(byGUID->getClassName(), root->getClassName());
  byGUID->release();
  IObject* byName = zor_createObjectFromName(String(name.c_str()));
  ASSERT_NE(byName, nullptr);
  byName->release();

  // No child map exists before the first insertion, so lookup and clearing must both cope with a
  // null map.
  EXPECT_EQ(root->getNodes(), nullptr);
  EXPECT_EQ(root->findNode(keys[0]), nullptr);
  root->clearNodes();
  KeyNode* children[3];
  // Inserting the largest key first, then the smallest, then the middle one makes the walk below
  // differ from insertion order: children go in as 2, 0, 1 and must come out as 0, 1, 2.
  for (int index : {2, 0, 1}) {
    children[index] = zor_createObject<KeyNode>();
    ASSERT_TRUE(root->insert(keys[index], children[index]));
    EXPECT_EQ(children[index]->getParent(1), root);
    // Balances the reference that getParent added to the root in the line above; without it the
    // root would survive its final release and the last check would fail.
    root->release();
  }
  std::vector<IObject*> walked;
  for (typename ISortedMapOfObjects<K>::iterator it = root->getNodes()->begin(); it != root->getNodes()->end(); ++it) {
    walked.push_back(it->m_value);
  }
  EXPECT_EQ(walked, (std::vector<IObject*>{children[0], children[1], children[2]}));
  EXPECT_EQ(root->findNode(keys[1]), children[1]);

  // Children 0 and 2 are now held by the map alone and go with the root. Child 1 keeps the test's
  // reference, so its link can still be read afterwards.
  children[0]->release();
  children[2]->release();
  root->release();
  // The node is gone; the child that outlives it no longer names it.
  EXPECT_EQ(children[1]->getParent(1), nullptr);
  children[1]->release();
}

TEST_F(TreeNodeSortedMapTest, ParentLevelsAndTheReferenceOfAParent) {
  Node* root = node();
  Node* child = node();
  Node* grandchild = node();
  EXPECT_TRUE(root->insert(1, child));
  EXPECT_TRUE(child->insert(1, grandchild));
  // Level 1 is the direct parent and level 2 the parent's parent. Level 0 and a level above the
  // root both give null: the child has a parent, yet asking it for level 0 or 2 finds nothing.
  EXPECT_EQ(root->getParent(1), nullptr);
  EXPECT_EQ(child->getParent(0), nullptr);
  EXPECT_EQ(child->getParent(2), nullptr);
  // Taken before the call so that the single reference added by a two-level climb shows up as
  // exactly one more on the root, and none is left over from the intermediate node.
  const uint32_t before = root->getRefCount();
  EXPECT_EQ(grandchild->getParent(2), root);
  EXPECT_EQ(root->getRefCount(), before + 1);
  root->release();
  EXPECT_EQ(grandchild->getParent(1), child);
  child->release();

  // clearNodes detaches the direct children only; a child held elsewhere keeps its subtree.
  root->clearNodes();
  EXPECT_EQ(root->getNodes(), nullptr);
  EXPECT_EQ(child->getParent(1), nullptr);
  EXPECT_EQ(parentOf(grandchild), child);
  EXPECT_EQ(child->findNode(1), grandchild);

  // clear on a child drops its children and keeps its own link, as its parent still holds it.
  EXPECT_TRUE(root->insert(2, child));
  child->clear();
  EXPECT_EQ(parentOf(child), root);
  EXPECT_EQ(root->findNode(2), child);
  EXPECT_EQ(child->getNodes(), nullptr);
  EXPECT_EQ(grandchild->getParent(1), nullptr);
  root->release();
  child->release();
  grandchild->release();
}

TEST_F(TreeNodeSortedMapTest, AChildThatLeavesLosesTheLinkThatNamesTheNodeItLeft) {
  zor_core_test::ReferenceLog log;
  Node* root = node();
  Node* other = node();
  Node* a = node();
  Node* b = node();
  Node* c = node();
  EXPECT_TRUE(root->insert(1, a));
  EXPECT_TRUE(root->insert(2, b));

  // Displaced by an insertion under its key: released by the map, detached.
  const uint32_t held = a->getRefCount();
  EXPECT_TRUE(root->insert(1, c));
  EXPECT_EQ(a->getRefCount(), held - 1);
  EXPECT_EQ(parentOf(a), nullptr);
  EXPECT_EQ(root->findNode(1), c);

  // Removed, replaced or cleared through the child map itself.
  EXPECT_TRUE(root->getNodes()->remove(2));
  EXPECT_EQ(parentOf(b), nullptr);
  EXPECT_TRUE(root->insert(2, b));
  // Key 2 already holds b, so filing another object there through the map pushes b out; b must be
  // detached just as if it had been removed.
  EXPECT_TRUE(root->getNodes()->insert(2, a, nullptr));
  EXPECT_EQ(parentOf(b), nullptr);
  EXPECT_EQ(parentOf(c), root);

  // A child filed twice has not left while one key still holds it.
  EXPECT_TRUE(root->insert(3, c));
  EXPECT_TRUE(root->getNodes()->remove(1));
  EXPECT_EQ(parentOf(c), root);

  // Inserted into a second parent, a child names the later one, which the first leaves alone.
  EXPECT_TRUE(other->insert(7, c));
  EXPECT_EQ(parentOf(c), other);
  root->clearNodes();
  EXPECT_EQ(parentOf(c), other);
  other->getNodes()->clear();
  EXPECT_EQ(parentOf(c), nullptr);

  // A child map that outlives its node calls back no more.
  EXPECT_TRUE(root->insert(1, a));
  // The extra reference keeps the map alive past its node. The later clear would otherwise call
  // into a destroyed node, so the node has to disconnect itself from the map when it goes.
  ISortedMapOfObjects<int>* nodes = root->getNodes();
  nodes->addRef();
  root->release();
  EXPECT_EQ(parentOf(a), nullptr);
  nodes->clear();
  nodes->release();

  // A null node is refused with a warning.
  const std::string warning = zor_core_test::captureStdout([&] { EXPECT_FALSE(other->insert(1, nullptr)); });
  EXPECT_THAT(warning, testing::HasSubstr("WARN"));
  other->release();
  a->release();
  b->release();
  c->release();
}

TEST_F(TreeNodeSortedMapTest, CopiesCarryWholeSubtreesAndLinkTheCopiesToTheirNewParent) {
  Node* source = node();
  Node* one = node();
  Node* two = node();
  Node* leaf = node();
  // Keys are inserted in descending order, so the ordered key list of the clone does not merely
  // mirror the insertions.
  EXPECT_TRUE(source->insert(2, two));
  EXPECT_TRUE(source->insert(1, one));
  EXPECT_TRUE(one->insert(5, leaf));
  const GUID_t oneGUID = one->getGUID();
  // The result is dropped on purpose: the call makes sure the source has a GUID before it is
  // cloned, so that the comparison below concerns a copied value.
  source->getGUID();

  // The clone comes back as a plain object with a reference owned by the test; the cast pointer
  // names the same object, and releasing it once is enough.
  IObject* cloned = source->clone();
  Node* clone = dynamic_cast<Node*>(cloned);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->getGUID(), source->getGUID());
  EXPECT_EQ(keysOf(clone), (std::vector<int>{1, 2}));
  Node* oneCopy = clone->findNode(1);
  ASSERT_NE(oneCopy, nullptr);
  // A different pointer with an equal GUID shows that the child was cloned, not shared. The leaf
  // one level further down is checked too, so the copy must recurse.
  EXPECT_NE(oneCopy, one);
  EXPECT_EQ(oneCopy->getGUID(), oneGUID);
  EXPECT_EQ(parentOf(oneCopy), clone);
  ASSERT_NE(oneCopy->findNode(5), nullptr);
  EXPECT_NE(oneCopy->findNode(5), leaf);
  EXPECT_EQ(parentOf(oneCopy->findNode(5)), oneCopy);
  EXPECT_EQ(parentOf(one), source);

  // A shallow copy shares the children and moves their links; the source's clear then leaves
  // them linked to the copy.
  Node* shared = node();
  const uint32_t held = one->getRefCount();
  // With the flag off the children are shared: each gains one reference, and its link now names
  // the last node that took it in.
  shared->setItems(source, FALSE);
  EXPECT_EQ(one->getRefCount(), held + 1);
  EXPECT_EQ(shared->findNode(1), one);
  EXPECT_EQ(parentOf(one), shared);
  source->clearNodes();
  EXPECT_EQ(parentOf(one), shared);
  // The node as its own source changes nothing.
  shared->setItems(shared, TRUE);
  EXPECT_EQ(shared->findNode(2), two);

  // A source without children, or with an empty child map, leaves the copy without one.
  Node* empty = node();
  // Inserting and then removing a child leaves a map that exists but is empty, which is a
  // different case from a node that never had one or had it cleared.
  EXPECT_TRUE(empty->insert(1, leaf));
  EXPECT_TRUE(empty->getNodes()->remove(1));
  // The source was cleared above, so it stands for the childless case. The old children must leave
  // too: setItems replaces the content instead of adding to it.
  shared->setItems(source, TRUE);
  EXPECT_EQ(shared->getNodes(), nullptr);
  shared->setItems(empty, TRUE);
  EXPECT_EQ(shared->getNodes(), nullptr);
  EXPECT_EQ(parentOf(one), nullptr);

  // The companion inserts and copies as the node does.
  shared->getTreeNodeSortedMapOfObjectsReserved()->insert_This(4, two);
  EXPECT_EQ(parentOf(two), shared);
  // Unlike setItems, copy_This merges: the node holds key 4, the clone holds 1 and 2, and the
  // result is 1, 2, 4. With the flag off the clone's children are shared, so their links move
  // here.
  shared->getTreeNodeSortedMapOfObjectsReserved()->copy_This(clone, FALSE);
  EXPECT_EQ(keysOf(shared), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(parentOf(oneCopy), shared);

  empty->release();
  shared->release();
  clone->release();
  source->release();
  one->release();
  two->release();
  leaf->release();
}

TEST_F(TreeNodeSortedMapTest, GUIDServicesWalkTheSubtreeOnlyWhenRecursiveAndSkipNullEntries) {
  Node* root = node();
  Node* child = node();
  Node* grandchild = node();
  EXPECT_TRUE(root->insert(2, child));
  EXPECT_TRUE(child->insert(1, grandchild));
  // The null entry has to go in through the map, because the node's own insert refuses null. It
  // sorts before the real child, so a walk meets it first and must go on past it.
  EXPECT_TRUE(root->getNodes()->insert(1, nullptr, nullptr));
  // Reading each GUID here ensures that all three nodes have one before collecting. The array also
  // fixes the expected order: a node comes before its descendants.
  const GUID_t guids[3] = {root->getGUID(), child->getGUID(), grandchild->getGUID()};
  for (bool_t recursive : {FALSE, TRUE}) {
    zor::List<GUID_t> list;
    root->collectGUIDsWhereAvailable(recursive, list);
    std::vector<GUID_t> listed;
    for (zor::List<GUID_t>::iterator it = list.begin(); it != list.end(); ++it) {
      listed.push_back(*it);
    }
    // The non-recursive pass must list the root alone, and the recursive one all three in order,
    // with nothing listed for the null entry.
    EXPECT_TRUE(recursive ? listed == std::vector<GUID_t>(guids, guids + 3) : listed == std::vector<GUID_t>{guids[0]});
  }
  root->regenerateGUIDsWhereAvailable(TRUE);
  EXPECT_NE(child->getGUID(), guids[1]);
  EXPECT_NE(grandchild->getGUID(), guids[2]);

  const GUID_t childGUID = child->getGUID();
  // Without recursion the child keeps its GUID; only the second call, with the flag on, reaches
  // it.
  root->clearGUID(FALSE);
  EXPECT_EQ(child->getGUID(), childGUID);
  root->clearGUID(TRUE);
  EXPECT_NE(child->getGUID(), childGUID);

  // A null entry is also skipped when the children are detached.
  root->clearNodes();
  EXPECT_EQ(child->getParent(1), nullptr);
  root->release();
  child->release();
  grandchild->release();
}

TEST_F(TreeNodeSortedMapTest, OnlyTheGUIDIsSerialisedAndReadingKeepsChildrenAndParent) {
  Node* root = node();
  Node* child = node();
  Node* grandchild = node();
  EXPECT_TRUE(root->insert(1, child));
  EXPECT_TRUE(child->insert(1, grandchild));
  // Gives the root a GUID before writing, as that is the value the child must take over below.
  root->getGUID();
  zor_test::RecordingSerializer serializer(zor_test::RecordingFormatEnum::ZBF);
  bool_t flag = FALSE;
  ASSERT_TRUE(root->writeSerialized(&serializer, FALSE, flag));
  // Looks for the word in the recorded calls, so a child map written under that name would be
  // noticed.
  for (const std::string& call : serializer.m_calls) {
    EXPECT_EQ(call.find("nodes"), std::string::npos) << call;
  }
  // The root's document is read into the child, a node that already has a parent and a child of
  // its own. Its GUID must change to the root's while both links stay as they were.
  zor_test::RecordingDeserializer deserializer(serializer.m_document, zor_test::RecordingFormatEnum::ZBF);
  EXPECT_TRUE(child->readSerialized(&deserializer));
  EXPECT_EQ(child->getGUID(), root->getGUID());
  EXPECT_EQ(parentOf(child), root);
  EXPECT_EQ(child->findNode(1), grandchild);
  root->release();
  child->release();
  grandchild->release();
}

#if defined(__GNUC__) && !defined(__clang__)
// The expected texts contain function signatures in GCC's spelling, such as "[with K = int]",
// which Clang prints differently; hence the guard around this test.
TEST_F(TreeNodeSortedMapTest, FailedChecksEndTheProcessWithTheirSignatures) {
  // The threadsafe style runs the test binary again for each death check instead of relying on a
  // bare fork, so the fixture is set up afresh in the child process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // EXPECT_DEATH matches against stderr, so the log stream is redirected inside the statement.
  // That happens in the dying process and leaves the parent's stream alone.
  EXPECT_DEATH(
      {
        m_appData->m_logStream = stderr;
        node()->setItems(nullptr, FALSE);
      },
      testing::HasSubstr("void zor::TreeNodeSortedMapOfObjects<K>::copy_Backwards(const "
                         "zor::ITreeNodeSortedMapOfObjects<K>*, bool_t) [with K = int; bool_t = unsigned char] - "
                         "assert(p_src != NULL)"));
  // A plain object slips in through the map, which accepts objects that are not nodes. clearNodes
  // then meets it under key 2, after a valid child under key 1, and must stop at the type check.
  EXPECT_DEATH(
      {
        m_appData->m_logStream = stderr;
        Node* root = node();
        Node* child = node();
        root->insert(1, child);
        IObject* plain = zor_createObject<IObject>();
        root->getNodes()->insert(2, plain, nullptr);
        root->clearNodes();
      },
      testing::HasSubstr("void zor::TreeNodeSortedMapOfObjects<K>::clearNodes() [with K = int] - "
                         "assert(it->m_second->findClassGUID(ITreeNodeSortedMapOfObjects<K>::getClassGUIDStatic()))"));
}
#endif

// ---- Wrappers ----

// Every call that reached a fake, in order, with the address of its argument.
struct Call {
  std::string name;
  // Compared as an address and not dereferenced by the log, so it may also carry a fake pointer or
  // a small number such as a parent level.
  const void* argument;
  bool operator==(const Call& p_other) const { return name == p_other.name && argument == p_other.argument; }
};
// Shared by both fakes and filled in call order. The wrapper fixture empties it in SetUp, since
// entries of an earlier test would break the exact comparison.
std::vector<Call> g_calls;
void note(const char* p_name, const void* p_argument) { g_calls.push_back({p_name, p_argument}); }

// Made-up addresses that are compared but must not be dereferenced. They differ from each other
// and from null, so a wrapper returning a default would be caught.
zor::SortedMapOfObjectsReserved<int>* const FAKE_MAP_RESERVED = reinterpret_cast<zor::SortedMapOfObjectsReserved<int>*>(0x100);
zor::TreeNodeSortedMapOfObjectsReserved<int>* const FAKE_NODE_RESERVED =
    reinterpret_cast<zor::TreeNodeSortedMapOfObjectsReserved<int>*>(0x200);

// Stands in for the map inside a wrapper: it logs each forwarded operation and returns a
// recognisable value, but files nothing on insert.
class RecordingMap : public zor::ObjectT<ISortedMapOfObjects<int>> {
 public:
  void setItems(const ISortedMapOfObjects<int>* p_src, bool_t p_clone) override {
    // The clone flag is folded into the name because a log entry has room for one argument only; a
    // flag that got lost would therefore change the log.
    note(p_clone ? "setItems clone" : "setItems", p_src);
  }
  iterator begin() override {
    note("begin", nullptr);
    return m_items.begin();
  }
  const_iterator beginConst() const override {
    note("beginConst", nullptr);
    return m_items.beginConst();
  }
  iterator end() override {
    note("end", nullptr);
    return m_items.end();
  }
  const_iterator endConst() const override {
    note("endConst", nullptr);
    return m_items.endConst();
  }
  bool_t isEmpty() const override {
    note("isEmpty", nullptr);
    // Says not empty although the backing map has no entries, and the size below is 42 for the
    // same reason: neither answer could come from a wrapper that looked for itself.
    return FALSE;
  }
  uint64_t getSize() const override {
    note("getSize", nullptr);
    return 42;
  }
  bool_t insert(const int& p_key, IObject* p_object, IObject** p_old) override {
    // One insert makes three entries, one per argument, so swapped or dropped arguments show up in
    // the comparison.
    note("insert", &p_key);
    note("insert object", p_object);
    note("insert old", p_old);
    return TRUE;
  }
  bool_t remove(const int& p_key) override {
    note("remove", &p_key);
    return TRUE;
  }
  IObject* find(const int& p_key) const override {
    note("find", &p_key);
    // Returns the fake itself without adding a reference, so the caller has nothing to release.
    return const_cast<RecordingMap*>(this);
  }
  zor::SortedMapOfObjectsReserved<int>* getSortedMapOfObjectsReserved() const override {
    note("getSortedMapOfObjectsReserved", nullptr);
    return FAKE_MAP_RESERVED;
  }
  IObject* clone() const override { return new RecordingMap(); }

  // Stays empty and serves only as a source of iterators, which the test can compare with the ones
  // that come through the wrapper.
  zor::SortedMap<int, IObject*> m_items;
};

// The counterpart of the recording map for tree nodes; it keeps no children and no parent, so its
// answers are fixed whatever was inserted before.
class RecordingSortedNode : public zor::ObjectT<Node> {
 public:
  void setItems(const Node* p_src, bool_t p_clone) override { note(p_clone ? "setItems clone" : "setItems", p_src); }
  bool_t insert(const int& p_key, Node* p_node) override {
    note("insert", &p_key);
    note("insert node", p_node);
    return TRUE;
  }
  Node* findNode(const int& p_key) const override {
    note("findNode", &p_key);
    return const_cast<RecordingSortedNode*>(this);
  }
  Node* getParent(uint32_t p_level) const override {
    // The level is a number, so it is stored as a pointer value: level 2 is logged as address 2.
    note("getParent", reinterpret_cast<const void*>(uintptr_t(p_level)));
    return nullptr;
  }
  void setParent(Node* p_parent) override { note("setParent", p_parent); }
  ISortedMapOfObjects<int>* getNodes() const override {
    note("getNodes", nullptr);
    return reinterpret_cast<ISortedMapOfObjects<int>*>(0x300);
  }
  void clearNodes() override { note("clearNodes", nullptr); }
  zor::TreeNodeSortedMapOfObjectsReserved<int>* getTreeNodeSortedMapOfObjectsReserved() const override {
    note("getTreeNodeSortedMapOfObjectsReserved", nullptr);
    return FAKE_NODE_RESERVED;
  }
  IObject* clone() const override { return new RecordingSortedNode(); }
};

// Gives the tests access to the wrapped object through inner(), which they need to compare what
// arrived with what was passed.
typedef zor_core_test::ExtendedWrapper<zor::WSortedMapOfObjects<int>> ExtendedMap;
typedef zor_core_test::ExtendedWrapper<zor::WTreeNodeSortedMapOfObjects<int>> ExtendedNode;

#if defined(__x86_64__) || defined(__aarch64__)
TEST(SortedMapLayoutTest, TheOwnOperationsFollowIObjectsInTheirOrder) {
  using zor_core_test::slotOf;
  // The first own operation takes slot 43 and the rest follow in declaration order: setItems 43,
  // begin 44, beginConst 45, end 46, endConst 47. Adding or moving a virtual function before one
  // of these shifts the later numbers and breaks binary callers.
  EXPECT_EQ(slotOf(&ISortedMapOfObjects<int>::setItems), 43u);
  EXPECT_EQ(slotOf(&ISortedMapOfObjects<int>::endConst), 47u);
  EXPECT_EQ(slotOf(&ISortedMapOfObjects<int>::insert), 50u);
  EXPECT_EQ(slotOf(&ISortedMapOfObjects<int>::getSortedMapOfObjectsReserved), 53u);
  EXPECT_EQ(slotOf(&zor::WSortedMapOfObjects<long>::find), 52u);
  EXPECT_EQ(slotOf(&Node::setItems), 43u);
  EXPECT_EQ(slotOf(&Node::getParent), 46u);
  EXPECT_EQ(slotOf(&Node::getTreeNodeSortedMapOfObjectsReserved), 50u);
  EXPECT_EQ(slotOf(&zor::WTreeNodeSortedMapOfObjects<zor::String>::clearNodes), 49u);
  // The companion has a table of its own, so its numbering starts afresh and does not continue the
  // interface's.
  EXPECT_EQ(slotOf(&zor::TreeNodeSortedMapOfObjectsReserved<int>::insert_This), 5u);
  EXPECT_EQ(slotOf(&zor::TreeNodeSortedMapOfObjectsReserved<int>::destroy_This), 6u);
}
#endif

class SortedMapWrapperTest : public TreeNodeSortedMapTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, so anything it might log is wiped before the test starts.
    TreeNodeSortedMapTest::SetUp();
    g_calls.clear();
  }
};

TEST_F(SortedMapWrapperTest, TheMapWrapperForwardsEveryOperationWithItsArguments) {
  // Must come before the wrapper is constructed, because the wrapper obtains its inner object
  // through this allocator.
  zor_setInterfaceAllocator<ISortedMapOfObjects<int>>(
      m_appData, &zor_core_test::allocateAs<ISortedMapOfObjects<int>, RecordingMap>);
  ExtendedMap* wrapper = new ExtendedMap();
  // Calling through the interface pointer sends each call through the virtual table, as an
  // ordinary user of the wrapper would.
  ISortedMapOfObjects<int>* map = wrapper;
  RecordingMap* inner = dynamic_cast<RecordingMap*>(wrapper->inner());
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->getTLIObject(), static_cast<IObject*>(wrapper));

  // A named variable, because the log compares addresses: the key must reach the inner map by
  // reference, and a copy made on the way would be noticed.
  const int key = 3;
  IObject* old = nullptr;
  // The wrapper passes itself, then null. Both must arrive unchanged, which leaves the handling of
  // a self-copy or a null source to the inner object.
  map->setItems(map, TRUE);
  map->setItems(nullptr, FALSE);
  EXPECT_TRUE(map->begin() == inner->m_items.begin());
  EXPECT_TRUE(map->beginConst() == inner->m_items.beginConst());
  EXPECT_TRUE(map->end() == inner->m_items.end());
  EXPECT_TRUE(map->endConst() == inner->m_items.endConst());
  EXPECT_FALSE(map->isEmpty());
  EXPECT_EQ(map->getSize(), 42u);
  EXPECT_TRUE(map->insert(key, inner, &old));
  EXPECT_TRUE(map->remove(key));
  EXPECT_EQ(map->find(key), inner);
  EXPECT_EQ(map->getSortedMapOfObjectsReserved(), FAKE_MAP_RESERVED);
  // The whole log is compared, so a missing, repeated or reordered call fails as surely as a wrong
  // argument. Reading m_items directly above adds no entries.
  EXPECT_EQ(g_calls, (std::vector<Call>{{"setItems clone", map},
                                        {"setItems", nullptr},
                                        {"begin", nullptr},
                                        {"beginConst", nullptr},
                                        {"end", nullptr},
                                        {"endConst", nullptr},
                                        {"isEmpty", nullptr},
                                        {"getSize", nullptr},
                                        {"insert", &key},
                                        {"insert object", inner},
                                        {"insert old", &old},
                                        {"remove", &key},
                                        {"find", &key},
                                        {"getSortedMapOfObjectsReserved", nullptr}}));
  wrapper->release();
}

TEST_F(SortedMapWrapperTest, TheNodeWrapperForwardsEveryOperationAndInsertThisReachesTheCompanion) {
  // Installed before the wrapper exists for the same reason as in the map test; here the wrapped
  // object becomes the recording node.
  zor_setInterfaceAllocator<Node>(m_appData, &zor_core_test::allocateAs<Node, RecordingSortedNode>);
  ExtendedNode* wrapper = new ExtendedNode();
  Node* node = wrapper;
  RecordingSortedNode* inner = dynamic_cast<RecordingSortedNode*>(wrapper->inner());
  ASSERT_NE(inner, nullptr);

  const int key = 5;
  node->setItems(node, FALSE);
  EXPECT_TRUE(node->insert(key, inner));
  EXPECT_EQ(node->findNode(key), inner);
  EXPECT_EQ(node->getParent(2), nullptr);
  node->setParent(inner);
  EXPECT_EQ(node->getNodes(), reinterpret_cast<ISortedMapOfObjects<int>*>(0x300));
  node->clearNodes();
  EXPECT_EQ(node->getTreeNodeSortedMapOfObjectsReserved(), FAKE_NODE_RESERVED);
  // Insertion accounts for two entries here, key and node, as this interface has no out parameter
  // for a displaced object.
  EXPECT_EQ(g_calls, (std::vector<Call>{{"setItems", node},
                                        {"insert", &key},
                                        {"insert node", inner},
                                        {"findNode", &key},
                                        {"getParent", reinterpret_cast<const void*>(2)},
                                        {"setParent", inner},
                                        {"getNodes", nullptr},
                                        {"clearNodes", nullptr},
                                        {"getTreeNodeSortedMapOfObjectsReserved", nullptr}}));
  wrapper->release();
}

TEST_F(SortedMapWrapperTest, OverTheCoresNodesLinksNameTheWrappersAndTheCompanionCopies) {
  // No allocator is replaced in this test, so these wrappers sit on the core's own nodes and real
  // links are made.
  ExtendedNode* root = new ExtendedNode();
  ExtendedNode* child = new ExtendedNode();
  root->insert_This(1, child);
  EXPECT_EQ(root->findNode(1), static_cast<Node*>(child));
  Node* parent = child->getParent(1);
  // The link must name the outer wrapper and not the node inside it; otherwise the cast back to
  // the derived wrapper type would fail.
  EXPECT_EQ(parent, static_cast<Node*>(root));
  EXPECT_EQ(dynamic_cast<ExtendedNode*>(parent), root);
  parent->release();

  ExtendedNode* copy = new ExtendedNode();
  // With the flag on the child is cloned, so the copy holds a different node, whose link names the
  // copying wrapper.
  copy->copy_Backwards(root, TRUE);
  ASSERT_NE(copy->findNode(1), nullptr);
  EXPECT_NE(copy->findNode(1), static_cast<Node*>(child));
  EXPECT_EQ(parentOf(copy->findNode(1)), static_cast<Node*>(copy));
  // release_This drops the content while the object itself lives on, and init_This makes it ready
  // for use again; the final release is still needed.
  copy->release_This();
  copy->init_This();
  EXPECT_EQ(copy->getNodes(), nullptr);

  // The child's own reference outlives the parent, and destroying the wrapped root must clear the
  // link just as it does for a bare node.
  root->release();
  EXPECT_EQ(child->getParent(1), nullptr);
  child->release();
  copy->release();

  ExtendedMap* map = new ExtendedMap();
  ExtendedMap* mapCopy = new ExtendedMap();
  Node* item = node();
  EXPECT_TRUE(map->insert(2, item, nullptr));
  // With the flag off the item is shared, so the lookup returns the very same pointer. Both maps
  // and the test then hold it, and each has to let go.
  mapCopy->copy_Backwards(map, FALSE);
  EXPECT_EQ(mapCopy->find(2), item);
  mapCopy->release_This();
  // After release_This the map must still answer calls and report itself empty.
  EXPECT_TRUE(mapCopy->isEmpty());
  mapCopy->release();
  map->release();
  item->release();
}

}  // namespace
