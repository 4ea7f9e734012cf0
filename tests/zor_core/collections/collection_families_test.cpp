// What the ten collection families share, checked once over every member of every family (each
// keyed family for each of its key types): registration by class name and by class GUID and
// template type name, creation by interface, the type names and creation labels, copies, clones
// and shared copies, clearing, how far the GUID services reach, the four data formats, and the
// parent links of tree-node children that leave their node. A small adapter per family says how
// to insert an item and how to list the items; the test bodies are written once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "zor_common/base/guid.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_hash_multi_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/collections/i_sorted_map_of_objects.h"
#include "zor_common/collections/i_tree_node_array_of_objects.h"
#include "zor_common/collections/i_tree_node_hash_map_of_objects.h"
#include "zor_common/collections/i_tree_node_hash_multi_map_of_objects.h"
#include "zor_common/collections/i_tree_node_list_of_objects.h"
#include "zor_common/collections/i_tree_node_sorted_map_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/text/string.h"
#include "zor_core/collections/support/collection_keys.h"
#include "zor_core/collections/support/counting_object.h"
#include "zor_core/core_test_support.h"
#include "zor_core/serialization/support/all_fields_object.h"

// Named, so the file's helpers stay apart from its neighbours' when test files share a unit.
namespace collection_families {

using zor::GUID_t;
using zor::IObject;
using zor::String;
using zor_core_test::AllFieldsObject;
using zor_core_test::CountingObject;

// ---- Keys ----

struct GUIDKeys {
  static constexpr const char* FORM = "guid";
  static constexpr const char* LABEL = "guid";
  static GUID_t key(int p_index) {
    static constexpr GUID_t s_keys[3] = {zor_makeGUID("0a000000-0000-4000-8000-000000000001"),
                                        zor_makeGUID("0b000000-0000-4000-8000-000000000002"),
                                        zor_makeGUID("0c000000-0000-4000-8000-000000000003")};
    return s_keys[p_index];
  }
};

template <typename K>
using KeysOf = std::conditional_t<std::is_same_v<K, GUID_t>, GUIDKeys, zor_core_test::CollectionKeys<K>>;

// The type enum of each key type, by its template type name.
int typeEnumOf(const std::string& p_label) {
  static const std::vector<std::pair<std::string, int>> s_enums = {
      {"int32", 6},          {"int64", 8}, {"uint32", 7},    {"uint64", 9},     {"float", 10},    {"double", 11},
      {"String", 12},        {"guid", 75}, {"uint8Ptr", 80}, {"StringPtr", 77}, {"ObjectPtr", 78},
      {"WrappedString", 79}};
  for (const auto& entry : s_enums) {
    if (entry.first == p_label) {
      return entry.second;
    }
  }
  return -1;
}

// ---- Items of each kind of container ----

std::vector<IObject*> itemsOf(zor::IListOfObjects* p_list) {
  std::vector<IObject*> items;
  for (zor::IListOfObjects::iterator it = p_list->begin(); it != p_list->end(); ++it) {
    items.push_back(*it);
  }
  return items;
}

std::vector<IObject*> itemsOf(zor::IArrayOfObjects* p_array) {
  return std::vector<IObject*>(p_array->getData(), p_array->getData() + p_array->getSize());
}

template <typename K>
std::vector<IObject*> itemsOf(zor::IHashMapOfObjects<K>* p_map) {
  std::vector<IObject*> items;
  for (typename zor::IHashMapOfObjects<K>::iterator it = p_map->begin(); it != p_map->end(); ++it) {
    items.push_back(it->m_second);
  }
  return items;
}

template <typename K>
std::vector<IObject*> itemsOf(zor::IHashMultiMapOfObjects<K>* p_map) {
  std::vector<IObject*> items;
  for (typename zor::IHashMultiMapOfObjects<K>::iterator it = p_map->begin(); it != p_map->end(); ++it) {
    items.insert(items.end(), it->m_second.getData(), it->m_second.getData() + it->m_second.getSize());
  }
  return items;
}

template <typename K>
std::vector<IObject*> itemsOf(zor::ISortedMapOfObjects<K>* p_map) {
  std::vector<IObject*> items;
  for (typename zor::ISortedMapOfObjects<K>::iterator it = p_map->begin(); it != p_map->end(); ++it) {
    items.push_back(it->m_value);
  }
  return items;
}

// A tree node's children: the items of its child container, none before the first insertion.
template <typename Node>
std::vector<IObject*> childrenOf(Node* p_node) {
  return p_node->getNodes() == nullptr ? std::vector<IObject*>() : itemsOf(p_node->getNodes());
}

// ---- The family adapters ----

// Which items the GUID services visit besides the collection's own GUID.
enum class GUIDReach { EVERY_ITEM, OWN_GUID_ONLY, CHILDREN_WHEN_RECURSIVE };

struct Unkeyed {
  static constexpr bool KEYED = false;
  static std::string className(const char* p_family) { return p_family; }
  static std::string typeName() { return ""; }
  static std::string creationLabel(const char* p_family) { return p_family; }
};

template <typename K>
struct Keyed {
  static constexpr bool KEYED = true;
  static K key(int p_index) { return KeysOf<K>::key(p_index); }
  static std::string className(const char* p_family) { return std::string(p_family) + "{" + KeysOf<K>::FORM + "}"; }
  static std::string typeName() { return KeysOf<K>::LABEL; }
  static std::string creationLabel(const char* p_family) {
    return std::string(p_family) + "_" + KeysOf<K>::LABEL + "_";
  }
};

template <typename I>
struct Family;

template <>
struct Family<zor::IListOfObjects> : Unkeyed {
  static constexpr const char* NAME = "ListOfObjects";
  static constexpr GUID_t CLASS_GUID = zor_makeGUID("5deface1-0c16-47c9-b72a-cb416064089a");
  static constexpr GUIDReach REACH = GUIDReach::OWN_GUID_ONLY;
  static constexpr bool TREE = false;
  static constexpr bool SERIALIZES_ITEMS = true;
  static bool insert(zor::IListOfObjects* p_list, int, IObject* p_item) { return p_list->pushBack(p_item); }
  static std::vector<IObject*> items(zor::IListOfObjects* p_list) { return itemsOf(p_list); }
};

template <>
struct Family<zor::IArrayOfObjects> : Unkeyed {
  static constexpr const char* NAME = "ArrayOfObjects";
  static constexpr GUID_t CLASS_GUID = zor_makeGUID("deb9249f-e9df-4cd1-9c2e-48be739b95ea");
  static constexpr GUIDReach REACH = GUIDReach::EVERY_ITEM;
  static constexpr bool TREE = false;
  static constexpr bool SERIALIZES_ITEMS = true;
  static bool insert(zor::IArrayOfObjects* p_array, int, IObject* p_item) {
    p_array->pushBack(p_item);
    return true;
  }
  static std::vector<IObject*> items(zor::IArrayOfObjects* p_array) { return itemsOf(p_array); }
};

template <>
struct Family<zor::ITreeNodeListOfObjects> : Unkeyed {
  static constexpr const char* NAME = "TreeNodeListOfObjects";
  static constexpr GUID_t CLASS_GUID = zor_makeGUID("9600cb99-eb09-4501-a973-2b4acdc28ff7");
  static constexpr GUIDReach REACH = GUIDReach::CHILDREN_WHEN_RECURSIVE;
  static constexpr bool TREE = true;
  static constexpr bool SERIALIZES_ITEMS = true;
  static bool insert(zor::ITreeNodeListOfObjects* p_node, int, zor::ITreeNodeListOfObjects* p_child) {
    return p_node->pushBack(p_child);
  }
  static std::vector<IObject*> items(zor::ITreeNodeListOfObjects* p_node) { return childrenOf(p_node); }
};

template <>
struct Family<zor::ITreeNodeArrayOfObjects> : Unkeyed {
  static constexpr const char* NAME = "TreeNodeArrayOfObjects";
  static constexpr GUID_t CLASS_GUID = zor_makeGUID("51b37966-523c-4ac5-a8ea-aa76d7e47a24");
  static constexpr GUIDReach REACH = GUIDReach::CHILDREN_WHEN_RECURSIVE;
  static constexpr bool TREE = true;
  static constexpr bool SERIALIZES_ITEMS = true;
  static bool insert(zor::ITreeNodeArrayOfObjects* p_node, int, zor::ITreeNodeArrayOfObjects* p_child) {
    return p_node->pushBack(p_child);
  }
  static std::vector<IObject*> items(zor::ITreeNodeArrayOfObjects* p_node) { return childrenOf(p_node); }
};

template <typename K>
struct Family<zor::IHashMapOfObjects<K>> : Keyed<K> {
  static constexpr const char* NAME = "HashMapOfObjects";
  static constexpr GUID_t CLASS_GUID = zor_makeGUID("764de12e-a712-4ddd-98d9-2e1a820519ef");
  static constexpr GUIDReach REACH = GUIDReach::EVERY_ITEM;
  static constexpr bool TREE = false;
  static constexpr bool SERIALIZES_ITEMS = false;
  static bool insert(zor::IHashMapOfObjects<K>* p_map, int p_index, IObject* p_item) {
    return p_map->pushBack(Keyed<K>::key(p_index), p_item, nullptr);
  }
  static std::vector<IObject*> items(zor::IHashMapOfObjects<K>* p_map) { return itemsOf(p_map); }
};

template <typename K>
struct Family<zor::IHashMultiMapOfObjects<K>> : Keyed<K> {
  static constexpr const char* NAME = "HashMultiMapOfObjects";
  static constexpr GUID_t CLASS_GUID = zor_makeGUID("76021e17-68bb-4663-b464-61b82a43c039");
  static constexpr GUIDReach REACH = GUIDReach::EVERY_ITEM;
  static constexpr bool TREE = false;
  static constexpr bool SERIALIZES_ITEMS = false;
  static bool insert(zor::IHashMultiMapOfObjects<K>* p_map, int p_index, IObject* p_item) {
    zor::bool_t existed = FALSE;
    return p_map->pushBack(Keyed<K>::key(p_index), p_item, &existed) != nullptr && !existed;
  }
  static std::vector<IObject*> items(zor::IHashMultiMapOfObjects<K>* p_map) { return itemsOf(p_map); }
};

template <typename K>
struct Family<zor::ISortedMapOfObjects<K>> : Keyed<K> {
  static constexpr const char* NAME = "SortedMapOfObjects";
  static constexpr GUID_t CLASS_GUID = zor_makeGUID("1d9404f5-76a2-4e79-bfbb-234107d2651a");
  static constexpr GUIDReach REACH = GUIDReach::EVERY_ITEM;
  static constexpr bool TREE = false;
  static constexpr bool SERIALIZES_ITEMS = false;
  static bool insert(zor::ISortedMapOfObjects<K>* p_map, int p_index, IObject* p_item) {
    IObject* old = nullptr;
    return p_map->insert(Keyed<K>::key(p_index), p_item, &old) && old == nullptr;
  }
  static std::vector<IObject*> items(zor::ISortedMapOfObjects<K>* p_map) { return itemsOf(p_map); }
};

template <typename K>
struct Family<zor::ITreeNodeHashMapOfObjects<K>> : Keyed<K> {
  static constexpr const char* NAME = "TreeNodeHashMapOfObjects";
  static constexpr GUID_t CLASS_GUID = zor_makeGUID("6ac0eccb-eb2c-432c-bdac-a5c574e132ac");
  static constexpr GUIDReach REACH = GUIDReach::CHILDREN_WHEN_RECURSIVE;
  static constexpr bool TREE = true;
  static constexpr bool SERIALIZES_ITEMS = false;
  static bool insert(zor::ITreeNodeHashMapOfObjects<K>* p_node, int p_index, zor::ITreeNodeHashMapOfObjects<K>* p_child) {
    return p_node->pushBack(Keyed<K>::key(p_index), p_child);
  }
  static std::vector<IObject*> items(zor::ITreeNodeHashMapOfObjects<K>* p_node) { return childrenOf(p_node); }
};

template <typename K>
struct Family<zor::ITreeNodeHashMultiMapOfObjects<K>> : Keyed<K> {
  static constexpr const char* NAME = "TreeNodeHashMultiMapOfObjects";
  static constexpr GUID_t CLASS_GUID = zor_makeGUID("0213bc85-0409-4c20-85d5-a287d37fd787");
  static constexpr GUIDReach REACH = GUIDReach::CHILDREN_WHEN_RECURSIVE;
  static constexpr bool TREE = true;
  static constexpr bool SERIALIZES_ITEMS = false;
  static bool insert(zor::ITreeNodeHashMultiMapOfObjects<K>* p_node, int p_index,
                     zor::ITreeNodeHashMultiMapOfObjects<K>* p_child) {
    return p_node->pushBack(Keyed<K>::key(p_index), p_child) != nullptr;
  }
  static std::vector<IObject*> items(zor::ITreeNodeHashMultiMapOfObjects<K>* p_node) { return childrenOf(p_node); }
};

template <typename K>
struct Family<zor::ITreeNodeSortedMapOfObjects<K>> : Keyed<K> {
  static constexpr const char* NAME = "TreeNodeSortedMapOfObjects";
  static constexpr GUID_t CLASS_GUID = zor_makeGUID("bcfeed37-92e7-4678-b7e5-1037146bb01d");
  static constexpr GUIDReach REACH = GUIDReach::CHILDREN_WHEN_RECURSIVE;
  static constexpr bool TREE = true;
  static constexpr bool SERIALIZES_ITEMS = false;
  static bool insert(zor::ITreeNodeSortedMapOfObjects<K>* p_node, int p_index,
                     zor::ITreeNodeSortedMapOfObjects<K>* p_child) {
    return p_node->insert(Keyed<K>::key(p_index), p_child);
  }
  static std::vector<IObject*> items(zor::ITreeNodeSortedMapOfObjects<K>* p_node) { return childrenOf(p_node); }
};

// ---- The members ----

#define ZOR_TEST_FAMILY_MEMBER(p_family, p_key) , zor::p_family<p_key>

typedef testing::Types<zor::IListOfObjects, zor::IArrayOfObjects, zor::ITreeNodeListOfObjects,
                       zor::ITreeNodeArrayOfObjects ZOR_FOR_EACH_COLLECTION_KEY(ZOR_TEST_FAMILY_MEMBER, IHashMapOfObjects)
                           ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_TEST_FAMILY_MEMBER, IHashMultiMapOfObjects)
                               ZOR_FOR_EACH_COLLECTION_KEY(ZOR_TEST_FAMILY_MEMBER, ISortedMapOfObjects)
                                   ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_TEST_FAMILY_MEMBER, ITreeNodeHashMapOfObjects)
                                       ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_TEST_FAMILY_MEMBER,
                                                                            ITreeNodeHashMultiMapOfObjects)
                                           ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_TEST_FAMILY_MEMBER,
                                                                                ITreeNodeSortedMapOfObjects)>
    CollectionMembers;

typedef testing::Types<zor::ITreeNodeListOfObjects,
                       zor::ITreeNodeArrayOfObjects ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_TEST_FAMILY_MEMBER,
                                                                                         ITreeNodeHashMapOfObjects)
                           ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_TEST_FAMILY_MEMBER, ITreeNodeHashMultiMapOfObjects)
                               ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_TEST_FAMILY_MEMBER,
                                                                    ITreeNodeSortedMapOfObjects)>
    TreeNodeMembers;

#undef ZOR_TEST_FAMILY_MEMBER

// Test names after the class names, "HashMapOfObjects_uint8__" for "HashMapOfObjects{uint8 *}".
struct MemberNames {
  template <typename I>
  static std::string GetName(int) {
    std::string name = Family<I>::className(Family<I>::NAME);
    std::replace_if(name.begin(), name.end(), [](char p_char) { return !isalnum(static_cast<unsigned char>(p_char)); },
                    '_');
    return name;
  }
};

template <typename I>
class CollectionFamilyTest : public zor_core_test::AllFieldsApplicationData {
 protected:
  typedef Family<I> F;
  // What the family stores: any object, or a node of the same family.
  typedef std::conditional_t<F::TREE, I, IObject> Item;

  static I* make() { return zor_createObject<I>(); }
  static std::string className() { return F::className(F::NAME); }

  // An item that can be told from its clone: a counting object, or for a tree node a child node,
  // whose clone keeps its GUID.
  Item* makeItem(const std::string& p_name) {
    if constexpr (F::TREE) {
      I* node = make();
      node->getGUID();
      return node;
    } else {
      return new CountingObject(&m_log, p_name);
    }
  }
  // The item's mark, and the mark its clone has.
  static std::string markOf(IObject* p_item) {
    if constexpr (F::TREE) {
      return String::newFromGUID(p_item->getGUID()).getData();
    } else {
      return static_cast<CountingObject*>(p_item)->getName();
    }
  }
  static std::string cloneMarkOf(IObject* p_item) { return markOf(p_item) + (F::TREE ? "" : "'"); }

  // The collection with the given items inserted in order, each under its own key.
  static I* makeWith(const std::vector<Item*>& p_items) {
    I* collection = make();
    for (size_t i = 0; i < p_items.size(); ++i) {
      EXPECT_TRUE(F::insert(collection, static_cast<int>(i), p_items[i]));
    }
    return collection;
  }

  static std::vector<std::string> marksOf(const std::vector<IObject*>& p_items) {
    std::vector<std::string> marks;
    for (IObject* item : p_items) {
      marks.push_back(markOf(item));
    }
    return marks;
  }

  zor_core_test::ReferenceLog m_log;
};

TYPED_TEST_SUITE(CollectionFamilyTest, CollectionMembers, MemberNames);

TYPED_TEST(CollectionFamilyTest, IsRegisteredByNameAndByClassGUIDWithItsTypeName) {
  typedef Family<TypeParam> F;
  const std::string className = TestFixture::className();
  TypeParam* byInterface = TestFixture::make();
  ASSERT_NE(byInterface, nullptr);
  EXPECT_EQ(std::string(byInterface->getClassName().getData()), className);
  EXPECT_EQ(byInterface->getClassGUID(), F::CLASS_GUID);
  EXPECT_EQ(std::string(byInterface->getClassTemplateTypeName().getData()), F::typeName());
  EXPECT_EQ(static_cast<int>(byInterface->getClassTemplateTypeEnum()), F::KEYED ? typeEnumOf(F::typeName()) : 0);
  EXPECT_TRUE(byInterface->findClassGUID(F::CLASS_GUID));
  EXPECT_EQ(byInterface->findInterfaceObjectByClassGUID(F::CLASS_GUID), byInterface);
  EXPECT_EQ(std::string(zor_getNameAssociatedToType<TypeParam>().getData()), className);

  for (IObject* created : {zor_createObjectFromName(String(className.c_str())),
                           zor_createObjectFromGUIDAndTypeName(F::CLASS_GUID, String(F::typeName().c_str()))}) {
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(typeid(*created), typeid(*byInterface));
    EXPECT_EQ(std::string(created->getClassName().getData()), className);
    created->release();
  }
  byInterface->release();

  // The label a creation without application data reports. Uninstalling destroys the
  // application data, so this comes last.
  zor_setApplicationData(nullptr);
  this->m_appData = nullptr;
  const std::string output = zor_core_test::captureStdout([] { EXPECT_EQ(TestFixture::make(), nullptr); });
  EXPECT_EQ(output, "WARN : Application data is NULL, cannot create object from name " +
                        F::creationLabel(F::NAME) + ". Return NULL\n");
}

TYPED_TEST(CollectionFamilyTest, CopiesAndClonesAreDeepAndSetItemsWithoutCloningShares) {
  typedef typename TestFixture::Item Item;
  typedef Family<TypeParam> F;
  Item* a = this->makeItem("a");
  Item* b = this->makeItem("b");
  TypeParam* source = TestFixture::makeWith({a, b});
  const std::vector<IObject*> sourceItems = F::items(source);
  ASSERT_EQ(sourceItems.size(), 2u);
  const uint32_t heldA = a->getRefCount();
  const uint32_t heldB = b->getRefCount();
  std::vector<std::string> cloneMarks;
  for (IObject* item : sourceItems) {
    cloneMarks.push_back(TestFixture::cloneMarkOf(item));
  }

  TypeParam* viaCopy = TestFixture::make();
  viaCopy->copy(source);
  TypeParam* viaCopyUnsafe = TestFixture::make();
  viaCopyUnsafe->copyUnsafe(source);
  TypeParam* viaClone = dynamic_cast<TypeParam*>(source->clone());
  ASSERT_NE(viaClone, nullptr);
  for (TypeParam* copy : {viaCopy, viaCopyUnsafe, viaClone}) {
    SCOPED_TRACE(copy == viaCopy ? "copy" : copy == viaClone ? "clone" : "copyUnsafe");
    EXPECT_EQ(typeid(*copy), typeid(*source));
    const std::vector<IObject*> copied = F::items(copy);
    ASSERT_EQ(copied.size(), 2u);
    for (IObject* item : copied) {
      EXPECT_EQ(std::find(sourceItems.begin(), sourceItems.end(), item), sourceItems.end());
    }
    std::vector<std::string> marks = TestFixture::marksOf(copied);
    std::vector<std::string> expected = cloneMarks;
    std::sort(marks.begin(), marks.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(marks, expected);
  }
  // Cloning took no reference on the source's items.
  EXPECT_EQ(a->getRefCount(), heldA);
  EXPECT_EQ(b->getRefCount(), heldB);

  // A shared copy holds the same items, each with as many references as the source holds.
  TypeParam* shared = TestFixture::make();
  shared->setItems(source, FALSE);
  EXPECT_EQ(F::items(shared), sourceItems);
  EXPECT_EQ(a->getRefCount(), 2 * heldA);
  EXPECT_EQ(b->getRefCount(), 2 * heldB);
  // From itself nothing changes.
  shared->setItems(shared, FALSE);
  shared->setItems(shared, TRUE);
  EXPECT_EQ(F::items(shared), sourceItems);
  EXPECT_EQ(a->getRefCount(), 2 * heldA);

  // Clearing gives back exactly the shared copy's references and keeps its GUID.
  const GUID_t sharedGUID = shared->getGUID();
  shared->clear();
  EXPECT_TRUE(F::items(shared).empty());
  EXPECT_EQ(shared->getGUID(), sharedGUID);
  EXPECT_EQ(a->getRefCount(), heldA);
  EXPECT_EQ(b->getRefCount(), heldB);
  EXPECT_EQ(F::items(source), sourceItems);

  for (TypeParam* copy : {viaCopy, viaCopyUnsafe, viaClone, shared, source}) {
    copy->release();
  }
  // The caller's own references are all that is left.
  EXPECT_EQ(a->getRefCount(), 0u);
  EXPECT_EQ(b->getRefCount(), 0u);
  a->release();
  b->release();
}

TYPED_TEST(CollectionFamilyTest, GUIDServicesReachWhatTheFamilyVisits) {
  typedef typename TestFixture::Item Item;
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

template <typename I>
class TreeNodeFamilyTest : public CollectionFamilyTest<I> {
 protected:
  // The parent one level up, without the reference that getParent adds.
  static I* parentOf(I* p_node) {
    I* parent = p_node->getParent(1);
    if (parent != nullptr) {
      parent->release();
    }
    return parent;
  }
};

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

}  // namespace collection_families
