// The keyed tree nodes: one typed suite over the eleven key types for what every instance shares
// (identity, insertion and its refusals, lookups with and without recursion, parent links, the GUID
// index through copies and GUID services, detaching), then the GUID-only serialisation, the fatal
// check of clearNodes, and the wrapper: slot order, forwarding through a recording fake, and a
// wrapped node as its children's parent.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "zor_common/base/guid.h"
#include "zor_common/collections/i_tree_node_hash_map_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/text/wrapped_string.h"
#include "zor_common/support/recording_deserializer.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_common/wrappers/w_tree_node_hash_map_of_objects.h"
#include "zor_core/collections/support/collection_test_support.h"
#include "zor_core/collections/support/counting_object.h"
#include "zor_core/collections/tree_node_hash_map_of_objects.h"
#include "zor_core/core_test_support.h"
#include "zor_core/wrapper_test_support.h"

namespace {

using zor::bool_t;
using zor::GUID_t;
using zor::IHashMapOfObjects;
using zor::IObject;
using zor::ITreeNodeHashMapOfObjects;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// Distinct keys of each type, with the key's form in the class name and its label.
template <typename K>
struct TestKeys;

// Storage for the pointer keys. What counts is that the eight addresses differ; the contents play
// no part, and the IObject* keys made from these bytes point to no object and must not be
// dereferenced.
unsigned char g_keyBytes[8];
String g_keyStrings[8];
const char* const KEY_TEXTS[8] = {"k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7"};

// p_expression is pasted into at(), so it can use the parameter i. FORM stands between the braces
// of the class name and LABEL is the template type name; they differ for pointer keys, as in
// "uint8 *" and "uint8Ptr".
#define ZOR_TEST_KEYS(p_type, p_form, p_label, p_expression)    \
  template <>                                                   \
  struct TestKeys<p_type> {                                     \
    static p_type at(int i) { return p_expression; }            \
    static constexpr const char* FORM = p_form;                 \
    static constexpr const char* LABEL = p_label;               \
  };
// i must stay within 0 to 7, the size of the key arrays. The numeric keys reach into awkward
// ranges: int runs from -1 to -8, long starts at 10000000000, beyond 32 bits, unsigned int starts
// at 4000000000, above the largest int, and double starts at -0.25. The wrapped strings take the
// two characters of their text.
ZOR_TEST_KEYS(int, "int32", "int32", -i - 1)
ZOR_TEST_KEYS(long, "int64", "int64", (i + 1) * 10000000000L)
ZOR_TEST_KEYS(unsigned int, "uint32", "uint32", 4000000000u + i)
ZOR_TEST_KEYS(unsigned long, "uint64", "uint64", 1ul << (40 + i))
ZOR_TEST_KEYS(float, "float", "float", i + 0.5f)
ZOR_TEST_KEYS(double, "double", "double", i - 0.25)
ZOR_TEST_KEYS(String, "String", "String", String(KEY_TEXTS[i]))
ZOR_TEST_KEYS(zor::WrappedString, "WrappedString", "WrappedString", zor::WrappedString(KEY_TEXTS[i], 2))
ZOR_TEST_KEYS(unsigned char*, "uint8 *", "uint8Ptr", &g_keyBytes[i])
ZOR_TEST_KEYS(String*, "String *", "StringPtr", &g_keyStrings[i])
ZOR_TEST_KEYS(IObject*, "Object *", "ObjectPtr", reinterpret_cast<IObject*>(&g_keyBytes[i]))
#undef ZOR_TEST_KEYS

typedef zor_core_test::CollectionKeysButGUID KeyTypes;

class TreeNodeFixture : public zor_core_test::CoreInitializedTest {};

// The fixture keeps a reference on every node it records, so a test can let a tree drop a child
// and still examine the child's link and count afterwards.
template <typename K>
class TreeNodeHashMapTest : public TreeNodeFixture {
 protected:
  typedef ITreeNodeHashMapOfObjects<K> KeyedNode;

  // Nodes go in the order they were recorded, parents before children or not: each entry is a
  // reference of the test's own, so no entry dangles when a tree goes first. The base is torn down
  // last, after the nodes.
  void TearDown() override {
    for (KeyedNode* node : m_nodes) {
      node->release();
    }
    TreeNodeFixture::TearDown();
  }

  // A new node held by the test until it ends.
  KeyedNode* make() {
    // EXPECT_NE because the function returns a value, which gtest's fatal assertions do not allow.
    KeyedNode* node = zor_createObject<KeyedNode>();
    EXPECT_NE(node, nullptr);
    m_nodes.push_back(node);
    return node;
  }
  static K key(int i) { return TestKeys<K>::at(i); }
  // The parent p_levels up, compared and given back at once.
  static KeyedNode* parentOf(KeyedNode* p_node, uint32_t p_levels = 1) {
    // The reference that getParent takes would otherwise stay on the parent and upset the exact
    // counts the tests check.
    KeyedNode* parent = p_node->getParent(p_levels);
    if (parent != nullptr) {
      parent->release();
    }
    return parent;
  }
  // The child map's values in their order.
  static std::vector<IObject*> children(KeyedNode* p_node) {
    // No references are taken, and a node without a child map gives an empty vector. The order is
    // the map's own, which is how the tests see pushFront and pushBack apart.
    std::vector<IObject*> values;
    IHashMapOfObjects<K>* nodes = p_node->getNodes();
    if (nodes != nullptr) {
      for (auto it = nodes->beginConst(); it != nodes->endConst(); ++it) {
        values.push_back(it->m_second);
      }
    }
    return values;
  }

  // One reference per entry. Clones and nodes built with new are added by hand so that TearDown
  // releases them too.
  std::vector<KeyedNode*> m_nodes;
};

TYPED_TEST_SUITE(TreeNodeHashMapTest, KeyTypes);

TYPED_TEST(TreeNodeHashMapTest, EachKeyTypeHasItsIdentityAndANewNodeIsEmpty) {
  typedef ITreeNodeHashMapOfObjects<TypeParam> Node;
  Node* node = this->make();
  // For int keys this is "TreeNodeHashMapOfObjects{int32}".
  const std::string name = std::string("TreeNodeHashMapOfObjects{") + TestKeys<TypeParam>::FORM + "}";
  EXPECT_EQ(std::string(node->getClassName().getData()), name);
  EXPECT_EQ(std::string(node->getClassTemplateTypeName().getData()), TestKeys<TypeParam>::LABEL);
  EXPECT_EQ(node->getClassTemplateTypeSize(), sizeof(TypeParam));
  // One class GUID serves every key type, so it cannot tell them apart. That is why creation from
  // a GUID further down also needs the type's label.
  EXPECT_EQ(node->getClassGUID(), zor_makeGUID("6ac0eccb-eb2c-432c-bdac-a5c574e132ac"));
  EXPECT_EQ(Node::getClassGUIDStatic(), node->getClassGUID());
  EXPECT_TRUE(node->findClassGUID(ZOR_OBJECT_CLASS_GUID));
  // The node owns a hash map but is not one, so a search for the map's class GUID must fail.
  EXPECT_FALSE(node->findClassGUID(ZOR_HASH_MAP_OF_OBJECTS_CLASS_GUID));
  EXPECT_EQ(node->findInterfaceObjectByClassGUID(Node::getClassGUIDStatic()), node);

  IObject* byName = zor_createObjectFromName(String(name.c_str()));
  ASSERT_NE(byName, nullptr);
  EXPECT_NE(dynamic_cast<zor::TreeNodeHashMapOfObjects<TypeParam>*>(byName), nullptr);
  byName->release();
  // The GUID route takes the label and the name route takes the form. Both must lead to the class
  // for this very key type, which the class name, holding the key's form, confirms.
  IObject* byGUID = zor_createObjectFromGUIDAndTypeName(Node::getClassGUIDStatic(), String(TestKeys<TypeParam>::LABEL));
  ASSERT_NE(byGUID, nullptr);
  EXPECT_EQ(byGUID->getClassName(), node->getClassName());
  byGUID->release();

  // A new node has no child map at all, and the lookups must cope with that by answering null.
  EXPECT_EQ(node->getNodes(), nullptr);
  EXPECT_EQ(node->findNode(this->key(0)), nullptr);
  EXPECT_EQ(node->findNodeByGUID(node->getGUID(), TRUE), nullptr);
  // Level 0 means no step upwards and gives null, not the node itself.
  EXPECT_EQ(node->getParent(0), nullptr);
  EXPECT_EQ(node->getParent(1), nullptr);
}

TYPED_TEST(TreeNodeHashMapTest, InsertionOrdersParentsAndIndexesChildrenAndRefusesATakenKey) {
  typedef ITreeNodeHashMapOfObjects<TypeParam> Node;
  Node* root = this->make();
  Node* a = this->make();
  Node* b = this->make();
  Node* c = this->make();
  Node* late = this->make();
  // The order builds up as a, then a b, then c a b, so the keys' own order, 1, 2, 3, plays no
  // part.
  ASSERT_TRUE(root->pushFront(this->key(1), a));
  ASSERT_TRUE(root->pushBack(this->key(2), b));
  ASSERT_TRUE(root->pushFront(this->key(3), c));

  EXPECT_EQ(this->children(root), (std::vector<IObject*>{c, a, b}));
  for (Node* child : {a, b, c}) {
    EXPECT_EQ(this->parentOf(child), root);
    // The caller's reference, the child map's and the index's.
    EXPECT_EQ(child->getRefCount(), 2u);
    EXPECT_EQ(root->findNodeByGUID(child->getGUID(), FALSE), child);
  }
  // findNode lends the child and adds no reference, so nothing is released after it.
  EXPECT_EQ(root->findNode(this->key(2)), b);
  EXPECT_EQ(root->findNode(this->key(4)), nullptr);

  // A taken key changes nothing: no parent, no reference, no index entry.
  EXPECT_FALSE(root->pushBack(this->key(1), late));
  // pushFront is tried with key 2, which pushBack inserted, and pushBack with key 1, which
  // pushFront inserted, so each end refuses keys that came in at the other.
  EXPECT_FALSE(root->pushFront(this->key(2), late));
  EXPECT_EQ(this->parentOf(late), nullptr);
  EXPECT_EQ(late->getRefCount(), 0u);
  EXPECT_EQ(root->findNodeByGUID(late->getGUID(), FALSE), nullptr);
  EXPECT_EQ(root->getNodes()->getSize(), 3u);
}

TYPED_TEST(TreeNodeHashMapTest, AChildWithoutAGUIDGetsOneOnInsertion) {
  typedef ITreeNodeHashMapOfObjects<TypeParam> Node;
  Node* root = this->make();
  // Built directly, not by the factory, and stripped of any GUID, so that insertion meets a child
  // without one.
  zor::TreeNodeHashMapOfObjects<TypeParam>* plain = new zor::TreeNodeHashMapOfObjects<TypeParam>();
  this->m_nodes.push_back(plain);
  plain->clearGUID(FALSE);
  ASSERT_TRUE(root->pushBack(this->key(0), plain));
  const GUID_t guid = plain->getGUID();
  EXPECT_FALSE(guid.isNull());
  // getGUID would have made a GUID on demand, so a non-null value proves little. Finding the child
  // under it shows that the GUID existed when the index entry was made.
  EXPECT_EQ(root->findNodeByGUID(guid, FALSE), plain);
}

TYPED_TEST(TreeNodeHashMapTest, GUIDLookupsSearchDirectChildrenFirstThenDepthFirstInChildOrder) {
  typedef ITreeNodeHashMapOfObjects<TypeParam> Node;
  Node* root = this->make();
  Node* first = this->make();
  Node* second = this->make();
  Node* grandchild = this->make();
  ASSERT_TRUE(root->pushBack(this->key(0), first));
  ASSERT_TRUE(root->pushBack(this->key(1), second));
  ASSERT_TRUE(second->pushBack(this->key(2), grandchild));
  // A clone of the grandchild carries its GUID: the first subtree in child order answers.
  Node* twin = dynamic_cast<Node*>(grandchild->clone());
  ASSERT_NE(twin, nullptr);
  this->m_nodes.push_back(twin);
  ASSERT_TRUE(first->pushBack(this->key(3), twin));

  const GUID_t guid = grandchild->getGUID();
  // Both holders of this GUID are grandchildren of root, so a search of the direct children alone
  // finds neither.
  EXPECT_EQ(root->findNodeByGUID(guid, FALSE), nullptr);
  // first comes before second in child order, so the clone under first answers although the
  // original was inserted earlier.
  EXPECT_EQ(root->findNodeByGUID(guid, TRUE), twin);
  EXPECT_EQ(second->findNodeByGUID(guid, FALSE), grandchild);
  EXPECT_EQ(root->findNodeByGUID(root->getGUID(), TRUE), nullptr);

  EXPECT_EQ(this->parentOf(grandchild, 1), second);
  // This reference is kept for a moment to see it counted: root goes from 0 to 1 and is then given
  // back.
  Node* top = grandchild->getParent(2);
  EXPECT_EQ(top, root);
  EXPECT_EQ(root->getRefCount(), 1u);
  top->release();
  EXPECT_EQ(grandchild->getParent(3), nullptr);
}

TYPED_TEST(TreeNodeHashMapTest, ASharedGUIDStaysOutOfTheIndexAndOneChildMayStandUnderTwoKeys) {
  typedef ITreeNodeHashMapOfObjects<TypeParam> Node;
  Node* root = this->make();
  Node* child = this->make();
  // Makes sure the child has its GUID before it is cloned, so the clone carries the same one and
  // does not get its own later.
  child->getGUID();
  Node* twin = dynamic_cast<Node*>(child->clone());
  this->m_nodes.push_back(twin);
  ASSERT_TRUE(root->pushBack(this->key(0), child));
  ASSERT_TRUE(root->pushBack(this->key(1), twin));
  // Only the key has to be free: the child already stands under key 0 and is accepted under key 2
  // as well.
  ASSERT_TRUE(root->pushBack(this->key(2), child));

  EXPECT_EQ(this->parentOf(twin), root);
  // The first child indexed under a GUID keeps the entry. The twin is a full child with a parent
  // link, but this lookup does not reach it.
  EXPECT_EQ(root->findNodeByGUID(child->getGUID(), FALSE), child);
  // Two child-map entries and one index entry on the child, one child-map entry on its twin.
  EXPECT_EQ(child->getRefCount(), 3u);
  EXPECT_EQ(twin->getRefCount(), 1u);

  // The twin has no index entry, so its link can be cleared only by walking the child map. The
  // child stands there twice and must give back all three references.
  root->clearNodes();
  EXPECT_EQ(this->parentOf(child), nullptr);
  EXPECT_EQ(this->parentOf(twin), nullptr);
  EXPECT_EQ(child->getRefCount(), 0u);
  EXPECT_EQ(twin->getRefCount(), 0u);
  EXPECT_EQ(root->getNodes(), nullptr);
  EXPECT_EQ(root->findNodeByGUID(child->getGUID(), FALSE), nullptr);
}

TYPED_TEST(TreeNodeHashMapTest, NullChildrenAndCyclesAreRefused) {
  typedef ITreeNodeHashMapOfObjects<TypeParam> Node;
  Node* root = this->make();
  Node* child = this->make();
  Node* grandchild = this->make();
  ASSERT_TRUE(root->pushBack(this->key(0), child));
  ASSERT_TRUE(child->pushBack(this->key(1), grandchild));

  // Refusals show in the return value and in the log, so the output is captured. The cases are a
  // null child, root under itself, root two levels below itself, and child under its own child.
  const std::string log = captureStdout([&] {
    EXPECT_FALSE(root->pushBack(this->key(5), nullptr));
    EXPECT_FALSE(root->pushBack(this->key(5), root));
    EXPECT_FALSE(grandchild->pushFront(this->key(5), root));
    EXPECT_FALSE(grandchild->pushBack(this->key(6), child));
  });
  EXPECT_TRUE(contains(log, "Unable to add a NULL child to the tree node")) << log;
  EXPECT_TRUE(contains(log, "Unable to add a tree node under itself or under one of its descendants")) << log;
  EXPECT_EQ(this->parentOf(root), nullptr);
  EXPECT_EQ(this->parentOf(child), root);
  // The walk up the ancestors must not leave a reference behind, so root is back at 0 after the
  // refusals.
  EXPECT_EQ(root->getRefCount(), 0u);
  // A refused push must not create a child map either: the grandchild is still without one.
  EXPECT_EQ(grandchild->getNodes(), nullptr);
  EXPECT_EQ(root->findNode(this->key(5)), nullptr);
}

TYPED_TEST(TreeNodeHashMapTest, ReleasingARootDropsTheSubtreeAndDetachesSurvivors) {
  typedef ITreeNodeHashMapOfObjects<TypeParam> Node;
  // Not made through make(), because the test itself gives up the last reference to root.
  Node* root = zor_createObject<Node>();
  Node* kept = this->make();
  Node* dropped = zor_createObject<Node>();
  Node* deep = this->make();
  ASSERT_TRUE(root->pushBack(this->key(0), kept));
  ASSERT_TRUE(root->pushBack(this->key(1), dropped));
  ASSERT_TRUE(dropped->pushBack(this->key(2), deep));
  // From here the tree alone holds this node, so it goes with root and its pointer must not be
  // used after root's release.
  dropped->release();

  // kept loses the map's and the index's references, 2 to 0, and lives on through the fixture.
  root->release();
  EXPECT_EQ(this->parentOf(kept), nullptr);
  EXPECT_EQ(kept->getRefCount(), 0u);
  // The dropped node's own release detached its child.
  EXPECT_EQ(this->parentOf(deep), nullptr);
  EXPECT_EQ(deep->getRefCount(), 0u);
}

TYPED_TEST(TreeNodeHashMapTest, ClonesAreDeepAndSharedCopiesParentTheirChildrenToTheCopy) {
  typedef ITreeNodeHashMapOfObjects<TypeParam> Node;
  Node* root = this->make();
  Node* a = this->make();
  Node* b = this->make();
  Node* deep = this->make();
  ASSERT_TRUE(root->pushBack(this->key(0), a));
  ASSERT_TRUE(root->pushFront(this->key(1), b));
  ASSERT_TRUE(a->pushBack(this->key(2), deep));
  // root is given its GUID before the copy, so that the comparison below is between the original's
  // and the one the clone carried over.
  root->getGUID();

  Node* clone = dynamic_cast<Node*>(root->clone());
  ASSERT_NE(clone, nullptr);
  this->m_nodes.push_back(clone);
  EXPECT_EQ(clone->getGUID(), root->getGUID());
  Node* clonedB = clone->findNode(this->key(1));
  Node* clonedA = clone->findNode(this->key(0));
  ASSERT_NE(clonedA, nullptr);
  ASSERT_NE(clonedB, nullptr);
  // b was pushed to the front, so the order is b, a. The clone has to keep it and not fall back on
  // the order of insertion.
  EXPECT_EQ(this->children(clone), (std::vector<IObject*>{clonedB, clonedA}));
  EXPECT_NE(clonedA, a);
  EXPECT_EQ(clonedA->getGUID(), a->getGUID());
  EXPECT_EQ(this->parentOf(clonedA), clone);
  Node* clonedDeep = clonedA->findNode(this->key(2));
  ASSERT_NE(clonedDeep, nullptr);
  EXPECT_NE(clonedDeep, deep);
  EXPECT_EQ(this->parentOf(clonedDeep), clonedA);
  // Original and clone share the GUID, so the result shows which one was indexed: the clone's
  // subtree must answer with its own node.
  EXPECT_EQ(clone->findNodeByGUID(deep->getGUID(), TRUE), clonedDeep);
  // The source is unchanged.
  EXPECT_EQ(this->parentOf(a), root);
  EXPECT_EQ(a->getRefCount(), 2u);

  Node* shared = this->make();
  // FALSE shares the children instead of cloning them. a is then held by two maps and two indexes,
  // 4 in all, while its one parent link moves to the copy.
  shared->setItems(root, FALSE);
  EXPECT_EQ(this->children(shared), (std::vector<IObject*>{b, a}));
  EXPECT_EQ(this->parentOf(a), shared);
  EXPECT_EQ(a->getRefCount(), 4u);
  EXPECT_EQ(shared->findNodeByGUID(a->getGUID(), FALSE), a);
  // The source's clearNodes leaves the links that name the copy.
  root->clearNodes();
  EXPECT_EQ(this->parentOf(a), shared);
  // root gave back its two of the four references. Had it also cleared the link, a would have no
  // parent while still standing in the copy.
  EXPECT_EQ(a->getRefCount(), 2u);
  shared->clearNodes();
  EXPECT_EQ(this->parentOf(a), nullptr);
  EXPECT_EQ(a->getRefCount(), 0u);
}

TYPED_TEST(TreeNodeHashMapTest, CopiesFromItselfChangeNothingAndTheCompanionsCopyKeepsTakenKeys) {
  typedef ITreeNodeHashMapOfObjects<TypeParam> Node;
  Node* root = this->make();
  Node* child = this->make();
  ASSERT_TRUE(root->pushBack(this->key(0), child));
  // setItems clears the target before copying, so without a check for itself the node would lose
  // the children it is about to copy. The other two copy routes must leave it alone as well, even
  // when asked to clone.
  root->setItems(root, FALSE);
  root->copyUnsafe(root);
  root->getTreeNodeHashMapOfObjectsReserved()->copy_This(root, TRUE);
  EXPECT_EQ(this->children(root), (std::vector<IObject*>{child}));
  // Still one reference for the map and one for the index, so none of the three copies took
  // another.
  EXPECT_EQ(child->getRefCount(), 2u);
  EXPECT_EQ(this->parentOf(child), root);

  // Without the clear of setItems a source key that is taken keeps its child, and what was taken
  // for the refused one is given back.
  Node* source = this->make();
  Node* refused = this->make();
  Node* added = this->make();
  ASSERT_TRUE(source->pushBack(this->key(0), refused));
  ASSERT_TRUE(source->pushBack(this->key(1), added));
  // Key 0 is taken in root and keeps its child, while key 1 is free and is appended.
  root->getTreeNodeHashMapOfObjectsReserved()->copy_This(source, FALSE);
  EXPECT_EQ(this->children(root), (std::vector<IObject*>{child, added}));
  // Both references are source's. A reference taken for the attempted copy and not given back
  // would make this 3.
  EXPECT_EQ(refused->getRefCount(), 2u);
  EXPECT_EQ(this->parentOf(refused), source);
  // Shared by source and root, with a map and an index entry in each, hence 4. The parent link
  // follows the later one, root.
  EXPECT_EQ(added->getRefCount(), 4u);
  EXPECT_EQ(this->parentOf(added), root);
}

TYPED_TEST(TreeNodeHashMapTest, RecursiveGUIDServicesReachTheSubtreeAndRebuildEveryIndex) {
  typedef ITreeNodeHashMapOfObjects<TypeParam> Node;
  Node* root = this->make();
  Node* child = this->make();
  Node* deep = this->make();
  ASSERT_TRUE(root->pushBack(this->key(0), child));
  ASSERT_TRUE(child->pushBack(this->key(1), deep));

  // Collecting takes only GUIDs that exist, so root must have one to be counted.
  root->getGUID();
  zor::List<GUID_t> collected;
  root->collectGUIDsWhereAvailable(FALSE, collected);
  EXPECT_EQ(collected.getSize(), 1u);
  // The list is not emptied between the calls: 1 from the first, then root, child and deep, makes
  // 4.
  root->collectGUIDsWhereAvailable(TRUE, collected);
  EXPECT_EQ(collected.getSize(), 4u);

  // A GUID changed on the child itself leaves the parent's index as it was...
  const GUID_t old = child->getGUID();
  const GUID_t renamed = zor_makeGUID("0a0b0c0d-0000-4000-8000-000000000001");
  zor::HashMap<GUID_t, GUID_t> map;
  ASSERT_TRUE(map.pushBack(old, renamed, nullptr));
  // Called on the child alone, so root is not told and its index keeps the old key until it is
  // rebuilt.
  child->replaceGUIDsWhereAvailable(FALSE, map);
  EXPECT_EQ(root->findNodeByGUID(old, FALSE), child);
  EXPECT_EQ(root->findNodeByGUID(renamed, FALSE), nullptr);
  // ...until the parent rebuilds it.
  root->replaceGUIDsWhereAvailable(TRUE, map);
  EXPECT_EQ(root->findNodeByGUID(old, FALSE), nullptr);
  EXPECT_EQ(root->findNodeByGUID(renamed, FALSE), child);
  // The rebuilt index replaced its entry. If the old one had kept its reference, the count would
  // be 3.
  EXPECT_EQ(child->getRefCount(), 2u);

  const GUID_t rootGUID = root->getGUID();
  // Without recursion the child keeps its GUID, while root makes a different one when next asked.
  root->clearGUID(FALSE);
  EXPECT_EQ(child->getGUID(), renamed);
  root->getGUID();
  EXPECT_NE(root->getGUID(), rootGUID);

  const GUID_t deepGUID = deep->getGUID();
  // Recursion clears the whole subtree. Each level has to index its children under the GUIDs they
  // now have: root finds child, and child finds deep.
  root->clearGUID(TRUE);
  EXPECT_NE(child->getGUID(), renamed);
  EXPECT_FALSE(child->getGUID().isNull());
  EXPECT_NE(deep->getGUID(), deepGUID);
  EXPECT_EQ(root->findNodeByGUID(child->getGUID(), FALSE), child);
  EXPECT_EQ(child->findNodeByGUID(deep->getGUID(), FALSE), deep);
  EXPECT_EQ(deep->getRefCount(), 2u);

  // The root's regeneration goes through the same two services.
  const GUID_t before = deep->getGUID();
  // Asked of root, the lookup must go down through child's index, so that index has to be rebuilt
  // too, and the GUID from before must be gone from it.
  root->regenerateGUIDsWhereAvailable(TRUE);
  EXPECT_NE(deep->getGUID(), before);
  EXPECT_EQ(root->findNodeByGUID(deep->getGUID(), TRUE), deep);
  EXPECT_EQ(child->findNodeByGUID(before, FALSE), nullptr);
}

TYPED_TEST(TreeNodeHashMapTest, AChildTakenOutThroughTheChildMapIsDetachedWhenTheNodeNextSeesIt) {
  typedef ITreeNodeHashMapOfObjects<TypeParam> Node;
  Node* root = this->make();
  Node* stays = this->make();
  Node* leaves = this->make();
  ASSERT_TRUE(root->pushBack(this->key(0), stays));
  ASSERT_TRUE(root->pushBack(this->key(1), leaves));
  // The map is edited directly, so the node does not hear of it: the count drops from 2 to 1, the
  // index entry's, and the parent link stays for now.
  ASSERT_TRUE(root->getNodes()->remove(this->key(1)));
  // The index still holds it and still finds it.
  EXPECT_EQ(leaves->getRefCount(), 1u);
  EXPECT_EQ(root->findNodeByGUID(leaves->getGUID(), FALSE), leaves);

  // Clearing GUIDs rebuilds the index. The old entries are the last trace of a child that left the
  // map, so that is the moment to clear its link and give back its reference, while the child
  // still in the map is indexed again.
  root->clearGUID(TRUE);
  EXPECT_EQ(this->parentOf(leaves), nullptr);
  EXPECT_EQ(leaves->getRefCount(), 0u);
  EXPECT_EQ(this->parentOf(stays), root);
  EXPECT_EQ(root->findNodeByGUID(stays->getGUID(), FALSE), stays);

  // Taken out again and then cleared: clearNodes walks the index too.
  ASSERT_TRUE(root->pushBack(this->key(1), leaves));
  ASSERT_TRUE(root->getNodes()->remove(this->key(1)));
  // The child is reachable through the index alone here. A clear that walked only the map would
  // leave it with a link to a parent that no longer has it.
  root->clear();
  EXPECT_EQ(this->parentOf(leaves), nullptr);
  EXPECT_EQ(leaves->getRefCount(), 0u);
}

// Derives from the typed fixture for its helpers. gtest does not run the base suite's tests again
// for it, so only the tests named after this suite belong to it.
template <typename K>
class TreeNodeFloatKeyTest : public TreeNodeHashMapTest<K> {};
typedef testing::Types<float, double> FloatKeyTypes;
TYPED_TEST_SUITE(TreeNodeFloatKeyTest, FloatKeyTypes);

TYPED_TEST(TreeNodeFloatKeyTest, NegativeZeroIsTheZeroKeyAndNaNIsRefused) {
  typedef ITreeNodeHashMapOfObjects<TypeParam> Node;
  Node* root = this->make();
  Node* zero = this->make();
  Node* other = this->make();
  // -0.0 and 0.0 compare equal but differ in their sign bit, so a hash of the raw bits would part
  // them. They must act as one key: found by either, and refused as taken the second time.
  ASSERT_TRUE(root->pushBack(static_cast<TypeParam>(-0.0), zero));
  EXPECT_EQ(root->findNode(static_cast<TypeParam>(0.0)), zero);
  EXPECT_FALSE(root->pushBack(static_cast<TypeParam>(0.0), other));
  // NaN is not equal even to itself, so a child stored under it could not be found again by its
  // key. The push is refused with a warning and leaves no link, reference or entry behind.
  const std::string log = captureStdout(
      [&] { EXPECT_FALSE(root->pushFront(std::numeric_limits<TypeParam>::quiet_NaN(), other)); });
  EXPECT_TRUE(contains(log, "WARN")) << log;
  EXPECT_TRUE(contains(log, "NaN")) << log;
  EXPECT_EQ(this->parentOf(other), nullptr);
  EXPECT_EQ(other->getRefCount(), 0u);
  EXPECT_EQ(root->getNodes()->getSize(), 1u);
}

// What is written and read is the GUID alone, in every format.
class TreeNodeSerializationTest : public TreeNodeFixture, public testing::WithParamInterface<const char*> {};

// The node is saved with a child in place, so an empty loaded node shows that children are left
// out of the document, not that there were none.
TEST_P(TreeNodeSerializationTest, ADocumentOfANodeCarriesItsGUIDAndNoChildren) {
  typedef ITreeNodeHashMapOfObjects<String> Node;
  Node* root = zor_createObject<Node>();
  Node* child = zor_createObject<Node>();
  ASSERT_TRUE(root->pushBack(String("a"), child));
  root->getGUID();
  zor::Array<unsigned char> data;
  ASSERT_TRUE(zor_saveToData(root, data, String(GetParam()), TRUE, String()));

  IObject* loaded = zor_loadFromData(data, String(GetParam()), String());
  Node* node = dynamic_cast<Node*>(loaded);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->getGUID(), root->getGUID());
  EXPECT_EQ(node->getNodes(), nullptr);
  // loaded and node are the same object, so it is released once.
  loaded->release();
  // Gives up the test's reference only: root still holds the child and drops it when it goes.
  child->release();
  root->release();
}

INSTANTIATE_TEST_SUITE_P(Formats, TreeNodeSerializationTest, testing::Values("raw", "zbf", "xml", "json"));

TEST_F(TreeNodeFixture, WritingEmitsTheGUIDAloneAndReadingKeepsTheChildren) {
  typedef ITreeNodeHashMapOfObjects<int> Node;
  const zor_test::RecordingFormatEnum formats[] = {zor_test::RecordingFormatEnum::RAW,
                                                   zor_test::RecordingFormatEnum::ZBF,
                                                   zor_test::RecordingFormatEnum::TEXT};
  Node* written = zor_createObject<Node>();
  Node* writtenChild = zor_createObject<Node>();
  // Swaps the node's GUID for a known one, so that the recorded call can be compared as exact
  // text. getGUID in the map's key makes sure there is a GUID to replace.
  zor::HashMap<GUID_t, GUID_t> map;
  ASSERT_TRUE(map.pushBack(written->getGUID(), zor_makeGUID("00112233-4455-6677-8899-aabbccddeeff"), nullptr));
  written->replaceGUIDsWhereAvailable(FALSE, map);
  ASSERT_TRUE(written->pushBack(7, writtenChild));
  for (zor_test::RecordingFormatEnum format : formats) {
    SCOPED_TRACE(static_cast<int>(format));
    zor_test::RecordingSerializer serializer(format);
    bool_t flag = FALSE;
    ASSERT_TRUE(written->writeSerialized(&serializer, FALSE, flag));
    // One call and no more, although the node has a child under key 7 by now.
    EXPECT_EQ(serializer.m_calls,
              std::vector<std::string>{"writeSingleStringVariable guid=00112233-4455-6677-8899-aabbccddeeff attribute"});

    Node* read = zor_createObject<Node>();
    Node* kept = zor_createObject<Node>();
    // The reading node has a child beforehand. Reading must change the node's GUID and leave the
    // child map, the index and their two references on the child as they were.
    ASSERT_TRUE(read->pushBack(1, kept));
    zor_test::RecordingDeserializer deserializer(serializer.m_document, format);
    ASSERT_TRUE(read->readSerialized(&deserializer));
    EXPECT_EQ(read->getGUID(), written->getGUID());
    EXPECT_EQ(read->findNode(1), kept);
    EXPECT_EQ(read->findNodeByGUID(kept->getGUID(), FALSE), kept);
    EXPECT_EQ(kept->getRefCount(), 2u);
    // Releasing the child first is fine because the reading node still holds it and lets it go on
    // its own release.
    kept->release();
    read->release();
  }
  writtenChild->release();
  written->release();
}

// A child of another key type passes the family check, since every key type shares the class GUID;
// any other object in the child map ends the process.
TEST_F(TreeNodeFixture, ClearingAChildMapThatHoldsAnObjectOfAnotherClassIsFatal) {
  typedef ITreeNodeHashMapOfObjects<int> Node;
  Node* root = zor_createObject<Node>();
  ITreeNodeHashMapOfObjects<double>* other = zor_createObject<ITreeNodeHashMapOfObjects<double>>();
  // The child's first reference is given up on the next line through the pointer findNode lends,
  // so root is then its only owner and clearing root destroys it.
  ASSERT_TRUE(root->pushBack(1, zor_createObject<Node>()));
  root->findNode(1)->release();
  // Pushing into the child map directly goes round the node's own pushBack, which would not accept
  // this type. There is no index entry, so the count is 1 and clearing brings it to 0.
  ASSERT_TRUE(root->getNodes()->pushBack(2, other, nullptr));
  root->clearNodes();
  EXPECT_EQ(other->getRefCount(), 0u);
  other->release();

  // In this style gtest starts the test program afresh for the death check instead of going on
  // from a plain fork, which is the sturdier choice when threads are running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
#if defined(__GNUC__) && !defined(__clang__)
  // GCC must show the whole failed condition; with other compilers it is enough that an assertion
  // was reported.
  const char* expected =
      "assert\\(it->m_second->findClassGUID\\(ITreeNodeHashMapOfObjects<K>::getClassGUIDStatic\\(\\)\\)\\)";
#else
  const char* expected = "assert\\(";
#endif
  // The statement runs in a child process, so its pushes do not touch root in this one.
  // EXPECT_DEATH matches what the child writes to stderr, which is why the log is pointed there
  // first.
  EXPECT_DEATH(
      {
        m_appData->m_logStream = stderr;
        ASSERT_TRUE(root->pushBack(1, zor_createObject<Node>()));
        EXPECT_TRUE(root->getNodes()->pushBack(3, zor_createObject<IObject>(), nullptr));
        root->clearNodes();
      },
      expected);
  // root was emptied by the clearNodes before the death check and has stayed so in this process,
  // so releasing it meets no foreign object.
  root->release();
}

// ---- The wrapper ----

#if defined(__x86_64__) || defined(__aarch64__)
TYPED_TEST(TreeNodeHashMapTest, TheOwnOperationsFollowIObjectsInTheirOrderInInterfaceAndWrapper) {
  // A call through the interface uses the slot number, so interface and wrapper must agree on it.
  // Adding, removing or moving a virtual ahead of these shifts the numbers and fails the test.
  typedef ITreeNodeHashMapOfObjects<TypeParam> I;
  typedef zor::WTreeNodeHashMapOfObjects<TypeParam> W;
  using zor_core_test::slotOf;
  const std::vector<size_t> interfaceSlots = {
      slotOf(&I::setItems),   slotOf(&I::pushFront), slotOf(&I::pushBack),   slotOf(&I::findNode),
      slotOf(&I::findNodeByGUID), slotOf(&I::getParent), slotOf(&I::setParent), slotOf(&I::getNodes),
      slotOf(&I::clearNodes), slotOf(&I::getTreeNodeHashMapOfObjectsReserved)};
  const std::vector<size_t> wrapperSlots = {
      slotOf(&W::setItems),   slotOf(&W::pushFront), slotOf(&W::pushBack),   slotOf(&W::findNode),
      slotOf(&W::findNodeByGUID), slotOf(&W::getParent), slotOf(&W::setParent), slotOf(&W::getNodes),
      slotOf(&W::clearNodes), slotOf(&W::getTreeNodeHashMapOfObjectsReserved)};
  // Ten operations in ten consecutive slots, from setItems at 43 to
  // getTreeNodeHashMapOfObjectsReserved at 52.
  const std::vector<size_t> expected = {43, 44, 45, 46, 47, 48, 49, 50, 51, 52};
  EXPECT_EQ(interfaceSlots, expected);
  EXPECT_EQ(wrapperSlots, expected);
}
#endif

typedef ITreeNodeHashMapOfObjects<String> StringNode;

// Every call that reached the fake, in order, with the address of its first argument and the value
// of its flag or level count.
struct NodeCall {
  std::string m_name;
  // For a key or GUID passed by reference this is the address of the caller's object, so a wrapper
  // that passed on a copy would be noticed. It is null for calls without such an argument.
  const void* m_argument;
  // The node given to pushFront or pushBack, and null for the other calls.
  const void* m_second;
  uint64_t m_value;
};
// Shared by all instances of the fake, so a test has to empty it before the calls it wants to
// count.
std::vector<NodeCall> g_nodeCalls;

// A tree node that only records, answering with values the caller can recognise.
class RecordingHashNode : public zor::ObjectT<StringNode> {
 public:
  void setItems(const StringNode* p_src, bool_t p_clone) override { note("setItems", p_src, nullptr, p_clone); }
  // pushFront answers TRUE and pushBack FALSE, so a wrapper that mixed them up or returned a fixed
  // value would be caught.
  bool_t pushFront(const String& p_key, StringNode* p_node) override {
    note("pushFront", &p_key, p_node, 0);
    return TRUE;
  }
  bool_t pushBack(const String& p_key, StringNode* p_node) override {
    note("pushBack", &p_key, p_node, 0);
    return FALSE;
  }
  StringNode* findNode(const String& p_key) const override {
    note("findNode", &p_key, nullptr, 0);
    return ANSWER;
  }
  StringNode* findNodeByGUID(const GUID_t& p_guid, bool_t p_recursive) const override {
    note("findNodeByGUID", &p_guid, nullptr, p_recursive);
    // An offset from ANSWER gives each of the three node lookups a result of its own, so they
    // cannot be confused.
    return ANSWER + 1;
  }
  StringNode* getParent(uint32_t p_levels) const override {
    note("getParent", nullptr, nullptr, p_levels);
    return ANSWER + 2;
  }
  void setParent(StringNode* p_parent) override { note("setParent", p_parent, nullptr, 0); }
  IHashMapOfObjects<String>* getNodes() const override {
    note("getNodes", nullptr, nullptr, 0);
    // An invented address, good for comparing and not to be dereferenced.
    return reinterpret_cast<IHashMapOfObjects<String>*>(0x3000);
  }
  void clearNodes() override { note("clearNodes", nullptr, nullptr, 0); }
  zor::TreeNodeHashMapOfObjectsReserved<String>* getTreeNodeHashMapOfObjectsReserved() const override {
    note("getTreeNodeHashMapOfObjectsReserved", nullptr, nullptr, 0);
    return reinterpret_cast<zor::TreeNodeHashMapOfObjectsReserved<String>*>(0x4000);
  }
  IObject* clone() const override { return new RecordingHashNode(); }

  // Not a real node: the tests compare it and its offsets but must not call through them or
  // release them.
  static inline StringNode* const ANSWER = reinterpret_cast<StringNode*>(0x2000);

 private:
  static void note(const char* p_name, const void* p_argument, const void* p_second, uint64_t p_value) {
    g_nodeCalls.push_back({p_name, p_argument, p_second, p_value});
  }
};

typedef zor_core_test::ExtendedWrapper<zor::WTreeNodeHashMapOfObjects<String>> ExtendedStringNode;
typedef zor_core_test::ExtendedWrapper<zor::WTreeNodeHashMapOfObjects<int>> ExtendedIntNode;

TEST_F(TreeNodeFixture, EveryOwnOperationOfTheWrapperForwardsItsArgumentsAndResult) {
  // Has to come before the wrapper is built, since that is when the inner node is created. The
  // cast below confirms that the fake was used.
  zor_setInterfaceAllocator<StringNode>(m_appData, &zor_core_test::allocateAs<StringNode, RecordingHashNode>);
  ExtendedStringNode* wrapper = new ExtendedStringNode();
  StringNode* node = wrapper;
  ASSERT_NE(dynamic_cast<RecordingHashNode*>(wrapper->inner()), nullptr);
  // The inner node must name the wrapper as the outward object, because callers hold the wrapper.
  EXPECT_EQ(wrapper->inner()->getTLIObject(), static_cast<IObject*>(wrapper));
  // Drops whatever building the wrapper may have recorded, so that the list starts with the calls
  // below.
  g_nodeCalls.clear();

  // Named variables, not temporaries, because the expected list compares their addresses. The
  // other node is an invented address that the fake records and does not use.
  const String key("k");
  const GUID_t guid = zor_makeGUID("00000000-0000-4000-8000-0000000000aa");
  StringNode* other = reinterpret_cast<StringNode*>(0x5000);
  node->setItems(other, TRUE);
  EXPECT_TRUE(node->pushFront(key, other));
  EXPECT_FALSE(node->pushBack(key, other));
  EXPECT_EQ(node->findNode(key), RecordingHashNode::ANSWER);
  EXPECT_EQ(node->findNodeByGUID(guid, TRUE), RecordingHashNode::ANSWER + 1);
  EXPECT_EQ(node->getParent(3), RecordingHashNode::ANSWER + 2);
  node->setParent(other);
  EXPECT_EQ(node->getNodes(), reinterpret_cast<IHashMapOfObjects<String>*>(0x3000));
  node->clearNodes();
  EXPECT_EQ(node->getTreeNodeHashMapOfObjectsReserved(),
            reinterpret_cast<zor::TreeNodeHashMapOfObjectsReserved<String>*>(0x4000));

  const std::vector<NodeCall> expected = {
      {"setItems", other, nullptr, 1},
      {"pushFront", &key, other, 0},
      {"pushBack", &key, other, 0},
      {"findNode", &key, nullptr, 0},
      {"findNodeByGUID", &guid, nullptr, 1},
      {"getParent", nullptr, nullptr, 3},
      {"setParent", other, nullptr, 0},
      {"getNodes", nullptr, nullptr, 0},
      {"clearNodes", nullptr, nullptr, 0},
      {"getTreeNodeHashMapOfObjectsReserved", nullptr, nullptr, 0},
  };
  // Fatal on purpose: the loop indexes both lists by the expected size and would read past the end
  // of a shorter one.
  ASSERT_EQ(g_nodeCalls.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].m_name);
    EXPECT_EQ(g_nodeCalls[i].m_name, expected[i].m_name);
    EXPECT_EQ(g_nodeCalls[i].m_argument, expected[i].m_argument);
    EXPECT_EQ(g_nodeCalls[i].m_second, expected[i].m_second);
    EXPECT_EQ(g_nodeCalls[i].m_value, expected[i].m_value);
  }
  wrapper->release();
}

TEST_F(TreeNodeFixture, AWrappedNodeIsItsChildrensParentAndCopiesThroughItsCompanion) {
  typedef ITreeNodeHashMapOfObjects<int> Node;
  ExtendedIntNode* source = new ExtendedIntNode();
  Node* child = zor_createObject<Node>();
  ASSERT_TRUE(source->pushBack(1, child));
  Node* parent = child->getParent(1);
  // The link must name the wrapper, not the node inside it, or a caller walking upwards would slip
  // past the wrapper.
  EXPECT_EQ(parent, static_cast<Node*>(source));
  // The reference that getParent took is counted on the wrapper too, 0 to 1, so the release below
  // has to be made on the same object.
  EXPECT_EQ(source->getRefCount(), 1u);
  parent->release();
  EXPECT_EQ(source->findNode(1), child);
  EXPECT_EQ(std::string(source->getClassName().getData()), "TreeNodeHashMapOfObjects{int32}");

  ExtendedIntNode* copy = new ExtendedIntNode();
  // FALSE shares the child. It now has four references, two from each wrapped node, and its parent
  // link moves from source to copy.
  copy->copy_Backwards(source, FALSE);
  EXPECT_EQ(copy->findNode(1), child);
  parent = child->getParent(1);
  EXPECT_EQ(parent, static_cast<Node*>(copy));
  parent->release();
  EXPECT_EQ(child->getRefCount(), 4u);

  // The copy's companion drops its level: the child leaves it and is detached from it.
  copy->release_This();
  EXPECT_EQ(copy->getNodes(), nullptr);
  // source still holds the child, but the link had moved to copy and does not return to source
  // when copy lets go.
  EXPECT_EQ(child->getParent(1), nullptr);
  // 4 less the copy's map and index references leaves the two that belong to source.
  EXPECT_EQ(child->getRefCount(), 2u);
  copy->release();
  source->release();
  // source gave back the last two as it went, so the test's own reference is all that keeps the
  // child.
  EXPECT_EQ(child->getRefCount(), 0u);
  child->release();
}

}  // namespace
