// How far the collection families' GUID services reach, the four data formats, the parent links
// of tree-node children that leave their node, and the link of a node emptied or copied into in
// place, checked once over every member of every family.
#include "zor_core/collections/collection_families.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace collection_families {

TYPED_TEST_SUITE(CollectionFamilyTest, CollectionMembers, MemberNames);

TYPED_TEST(CollectionFamilyTest, GUIDServicesReachWhatTheFamilyVisits) {
  typedef typename TestFixture::FamilyItem Item;
  typedef Family<TypeParam> F;
  for (zor::bool_t recursive : {FALSE, TRUE}) {
    SCOPED_TRACE(recursive ? "recursive" : "not recursive");
    const bool reachesItems = F::REACH == GUIDReach::EVERY_ITEM ||
                              (F::REACH == GUIDReach::CHILDREN_WHEN_RECURSIVE && recursive);
    Item* a = this->makeItem("a");
    Item* b = this->makeItem("b");
    TypeParam* collection = TestFixture::makeWith({a, b});
    const GUID_t own = collection->getGUID();
    const GUID_t guidA = a->getGUID();
    const GUID_t guidB = b->getGUID();

    zor::List<GUID_t> collected;
    collection->collectGUIDsWhereAvailable(recursive, collected);
    std::vector<GUID_t> found;
    for (zor::List<GUID_t>::iterator it = collected.begin(); it != collected.end(); ++it) {
      found.push_back(*it);
    }
    std::vector<GUID_t> expected = {own};
    if (reachesItems) {
      expected.push_back(guidA);
      expected.push_back(guidB);
    }
    ASSERT_EQ(found.size(), expected.size());
    EXPECT_EQ(found.front(), own);
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);

    collection->regenerateGUIDsWhereAvailable(recursive);
    EXPECT_NE(collection->getGUID(), own);
    EXPECT_EQ(a->getGUID() != guidA, reachesItems);
    EXPECT_EQ(b->getGUID() != guidB, reachesItems);
    EXPECT_EQ(F::items(collection).size(), 2u);

    collection->release();
    a->release();
    b->release();
  }
}

TYPED_TEST(CollectionFamilyTest, EveryFormatKeepsTheGUIDAndOnlySequentialFamiliesTheirItems) {
  typedef Family<TypeParam> F;
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    std::vector<IObject*> stored;
    TypeParam* collection = TestFixture::make();
    for (int i = 0; i < 2; ++i) {
      IObject* item = nullptr;
      if constexpr (F::TREE) {
        item = TestFixture::make();
        ASSERT_TRUE(F::insert(collection, i, static_cast<TypeParam*>(item)));
      } else {
        item = AllFieldsObject::makeFilled();
        ASSERT_TRUE(F::insert(collection, i, item));
      }
      item->getGUID();
      stored.push_back(item);
    }
    collection->getGUID();

    zor::Array<unsigned char> data;
    ASSERT_TRUE(zor_saveToData(collection, data, String(format), FALSE, String()));
    if (std::string(format) == "xml" || std::string(format) == "json") {
      // The text formats show the item GUIDs as they are: a map writes none of its items.
      const std::string text(reinterpret_cast<const char*>(data.getData()), data.getSize());
      for (IObject* item : stored) {
        EXPECT_EQ(text.find(String::newFromGUID(item->getGUID()).getData()) != std::string::npos,
                  F::SERIALIZES_ITEMS);
      }
    }
    IObject* loaded = zor_loadFromData(data, String(format), String());
    ASSERT_NE(loaded, nullptr);
    TypeParam* read = dynamic_cast<TypeParam*>(loaded);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(typeid(*read), typeid(*collection));
    EXPECT_EQ(read->getGUID(), collection->getGUID());
    const std::vector<IObject*> items = F::items(read);
    if (F::SERIALIZES_ITEMS) {
      ASSERT_EQ(items.size(), stored.size());
      for (size_t i = 0; i < items.size(); ++i) {
        ASSERT_NE(items[i], nullptr);
        const auto& item = *items[i];
        const auto& original = *stored[i];
        EXPECT_EQ(typeid(item), typeid(original));
        EXPECT_EQ(items[i]->getGUID(), stored[i]->getGUID());
        if constexpr (F::TREE) {
          TypeParam* parent = static_cast<TypeParam*>(items[i])->getParent(1);
          EXPECT_EQ(parent, read);
          if (parent != nullptr) {
            parent->release();
          }
        } else {
          EXPECT_EQ(static_cast<AllFieldsObject*>(items[i])->findDifferences(*static_cast<AllFieldsObject*>(stored[i])),
                    std::vector<std::string>{});
        }
      }
    } else {
      EXPECT_TRUE(items.empty());
    }
    read->release();
    collection->release();
    for (IObject* item : stored) {
      item->release();
    }
  }
}

TYPED_TEST_SUITE(TreeNodeFamilyTest, TreeNodeMembers, MemberNames);

TYPED_TEST(TreeNodeFamilyTest, AChildThatLeavesItsNodeHasItsParentLinkCleared) {
  typedef Family<TypeParam> F;
  TypeParam* a = this->makeItem("a");
  TypeParam* b = this->makeItem("b");
  TypeParam* node = TestFixture::makeWith({a, b});
  EXPECT_EQ(TestFixture::parentOf(a), node);
  EXPECT_EQ(TestFixture::parentOf(b), node);

  node->clearNodes();
  EXPECT_EQ(TestFixture::parentOf(a), nullptr);
  EXPECT_EQ(TestFixture::parentOf(b), nullptr);

  ASSERT_TRUE(F::insert(node, 0, a));
  node->clear();
  EXPECT_EQ(TestFixture::parentOf(a), nullptr);

  // Children replaced by a copy leave; the copied ones are linked to the node.
  TypeParam* c = this->makeItem("c");
  TypeParam* other = TestFixture::makeWith({c});
  ASSERT_TRUE(F::insert(node, 0, a));
  node->setItems(other, FALSE);
  EXPECT_EQ(TestFixture::parentOf(a), nullptr);
  EXPECT_EQ(TestFixture::parentOf(c), node);
  other->setItems(node, TRUE);
  const std::vector<IObject*> cloned = F::items(other);
  ASSERT_EQ(cloned.size(), 1u);
  EXPECT_EQ(TestFixture::parentOf(static_cast<TypeParam*>(cloned[0])), other);

  // A node that goes away unlinks the children it held.
  ASSERT_TRUE(F::insert(other, 1, b));
  other->release();
  EXPECT_EQ(TestFixture::parentOf(b), nullptr);
  node->release();
  EXPECT_EQ(TestFixture::parentOf(c), nullptr);

  for (TypeParam* child : {a, b, c}) {
    EXPECT_EQ(child->getRefCount(), 0u);
    child->release();
  }
}

// Emptying or refilling a node that has a parent keeps it where it is: the parent still lists it,
// its link still names the parent (so walks towards the root go on past it), its old children
// leave it, and a copy takes the source's children but not the source's own place.
TYPED_TEST(TreeNodeFamilyTest, ANodeClearedOrCopiedIntoKeepsItsPlaceInItsTree) {
  typedef Family<TypeParam> F;
  struct Case {
    const char* m_label;
    void (*m_change)(TypeParam* p_node, TypeParam* p_source);
    bool m_copies;  // the node then holds the source's children
    bool m_shares;  // the very children of the source, not clones of them
  };
  const Case cases[] = {
      {"clear", [](TypeParam* p_node, TypeParam*) { p_node->clear(); }, false, false},
      {"copyUnsafe", [](TypeParam* p_node, TypeParam* p_source) { p_node->copyUnsafe(p_source); }, true, false},
      {"copy", [](TypeParam* p_node, TypeParam* p_source) { p_node->copy(p_source); }, true, false},
      {"setItems cloning", [](TypeParam* p_node, TypeParam* p_source) { p_node->setItems(p_source, TRUE); }, true,
       false},
      {"setItems sharing", [](TypeParam* p_node, TypeParam* p_source) { p_node->setItems(p_source, FALSE); }, true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_label);
    TypeParam* old = this->makeItem("old");
    TypeParam* node = TestFixture::makeWith({old});
    TypeParam* sibling = this->makeItem("sibling");
    TypeParam* parent = TestFixture::makeWith({sibling, node});
    TypeParam* top = TestFixture::makeWith({parent});
    TypeParam* fresh = this->makeItem("fresh");
    TypeParam* source = TestFixture::makeWith({fresh});
    TypeParam* elsewhere = TestFixture::makeWith({source});

    c.m_change(node, source);

    // In the family's own order, which for some keys is not the order of insertion.
    std::vector<IObject*> listed = F::items(parent);
    std::sort(listed.begin(), listed.end());
    std::vector<IObject*> expected{sibling, node};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(TestFixture::parentOf(node), parent);
    TypeParam* grandparent = node->getParent(2);
    EXPECT_EQ(grandparent, top);
    if (grandparent != nullptr) {
      grandparent->release();
    }
    EXPECT_EQ(TestFixture::parentOf(old), nullptr);
    EXPECT_EQ(old->getRefCount(), 0u);
    EXPECT_EQ(TestFixture::parentOf(source), elsewhere);

    const std::vector<IObject*> children = F::items(node);
    if (c.m_copies) {
      ASSERT_EQ(children.size(), 1u);
      EXPECT_EQ(children[0] == fresh, c.m_shares);
      EXPECT_EQ(children[0]->getGUID(), fresh->getGUID());
      EXPECT_EQ(TestFixture::parentOf(static_cast<TypeParam*>(children[0])), node);
    } else {
      EXPECT_TRUE(children.empty());
    }

    // Taken out by its parent, the node loses its link as any child does.
    parent->clearNodes();
    EXPECT_EQ(TestFixture::parentOf(node), nullptr);
    for (TypeParam* created : {elsewhere, source, fresh, top, parent, sibling, node, old}) {
      created->release();
    }
  }
}

// A node put under itself or under one of its descendants would close a loop that downward walks
// follow without end: every family refuses it and leaves the tree as it was.
TYPED_TEST(TreeNodeFamilyTest, ANodeIsRefusedUnderItselfAndUnderItsDescendants) {
  typedef Family<TypeParam> F;
  TypeParam* leaf = this->makeItem("leaf");
  TypeParam* mid = TestFixture::makeWith({leaf});
  TypeParam* top = TestFixture::makeWith({mid});
  struct Case {
    const char* m_label;
    TypeParam* m_under;
    TypeParam* m_node;
  };
  const Case cases[] = {{"top under itself", top, top},   {"top under its child", mid, top},
                        {"top under its grandchild", leaf, top}, {"mid under itself", mid, mid},
                        {"mid under its child", leaf, mid}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_label);
    // Key 1: every family's second key, free under each of the three nodes.
    EXPECT_FALSE(F::insert(c.m_under, 1, c.m_node));
    EXPECT_EQ(F::items(top), std::vector<IObject*>{mid});
    EXPECT_EQ(F::items(mid), std::vector<IObject*>{leaf});
    EXPECT_TRUE(F::items(leaf).empty());
    EXPECT_EQ(TestFixture::parentOf(top), nullptr);
    EXPECT_EQ(TestFixture::parentOf(mid), top);
    EXPECT_EQ(TestFixture::parentOf(leaf), mid);
  }
  // A node of another branch is still taken.
  TypeParam* other = this->makeItem("other");
  EXPECT_TRUE(F::insert(leaf, 1, other));
  EXPECT_EQ(TestFixture::parentOf(other), leaf);
  top->release();
  for (TypeParam* created : {mid, leaf, other}) {
    EXPECT_EQ(created->getRefCount(), 0u);
    created->release();
  }
}

}  // namespace collection_families
