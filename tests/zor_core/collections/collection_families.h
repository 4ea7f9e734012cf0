// What the ten collection families share, as test data: each member of every family (each keyed
// family for each of its key types), a small adapter per family that says how to insert an item
// and how to list the items, and the fixture the typed tests over them run in
// (collection_families_test.cpp, collection_family_formats_test.cpp).
#pragma once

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
  // FORM is the text between the braces of a class name, LABEL the one used in creation labels and
  // as the type name. For GUID keys the two are the same.
  static constexpr const char* FORM = "guid";
  static constexpr const char* LABEL = "guid";
  // Three distinct keys, for p_index 0 to 2. The index is not checked, so a collection with GUID
  // keys can be filled with at most three items this way.
  static GUID_t key(int p_index) {
    static constexpr GUID_t s_keys[3] = {zor_makeGUID("0a000000-0000-4000-8000-000000000001"),
                                        zor_makeGUID("0b000000-0000-4000-8000-000000000002"),
                                        zor_makeGUID("0c000000-0000-4000-8000-000000000003")};
    return s_keys[p_index];
  }
};

// Gives the key source for a key type. CollectionKeys<GUID_t> is only named here and not
// instantiated, so it needs no definition for GUIDs.
template <typename K>
using KeysOf = std::conditional_t<std::is_same_v<K, GUID_t>, GUIDKeys, zor_core_test::CollectionKeys<K>>;

// The type enum of each key type, by its template type name.
inline int typeEnumOf(const std::string& p_label) {
  // The labels have to match what typeName() of a keyed family returns: "guid" gives 75 and
  // "String" gives 12. A label that is not listed gives -1, so a new key type needs an entry here.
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

inline std::vector<IObject*> itemsOf(zor::IListOfObjects* p_list) {
  // The itemsOf overloads put the items of any container into a plain vector, so that tests can
  // treat all families alike. The pointers are borrowed: no reference is added, and they hold only
  // while the collection keeps its items.
  std::vector<IObject*> items;
  for (zor::IListOfObjects::iterator it = p_list->begin(); it != p_list->end(); ++it) {
    items.push_back(*it);
  }
  return items;
}

inline std::vector<IObject*> itemsOf(zor::IArrayOfObjects* p_array) {
  // The slots lie side by side, so the range is copied at once, nulls included. A new array has
  // null data and size 0, which gives an empty vector.
  return std::vector<IObject*>(p_array->getData(), p_array->getData() + p_array->getSize());
}

template <typename K>
std::vector<IObject*> itemsOf(zor::IHashMapOfObjects<K>* p_map) {
  std::vector<IObject*> items;
  // The items come in the map's own iteration order, which need not be the order of insertion.
  for (typename zor::IHashMapOfObjects<K>::iterator it = p_map->begin(); it != p_map->end(); ++it) {
    items.push_back(it->m_second);
  }
  return items;
}

template <typename K>
std::vector<IObject*> itemsOf(zor::IHashMultiMapOfObjects<K>* p_map) {
  std::vector<IObject*> items;
  for (typename zor::IHashMultiMapOfObjects<K>::iterator it = p_map->begin(); it != p_map->end(); ++it) {
    // Each entry holds an array with all items of one key, so the arrays are joined: a key with
    // two items and a key with one give three items.
    items.insert(items.end(), it->m_second.getData(), it->m_second.getData() + it->m_second.getSize());
  }
  return items;
}

template <typename K>
std::vector<IObject*> itemsOf(zor::ISortedMapOfObjects<K>* p_map) {
  std::vector<IObject*> items;
  // The entries of a sorted map name their item m_value, where the hash maps have m_second.
  for (typename zor::ISortedMapOfObjects<K>::iterator it = p_map->begin(); it != p_map->end(); ++it) {
    items.push_back(it->m_value);
  }
  return items;
}

// A tree node's children: the items of its child container, none before the first insertion.
template <typename Node>
std::vector<IObject*> childrenOf(Node* p_node) {
  // The type that getNodes() returns selects the itemsOf overload. The overloads have to be
  // declared above this template: the containers belong to namespace zor, so a later overload in
  // this namespace would not be found when the template is instantiated.
  return p_node->getNodes() == nullptr ? std::vector<IObject*>() : itemsOf(p_node->getNodes());
}

// ---- The family adapters ----

// Which items the GUID services visit besides the collection's own GUID.
enum class GUIDReach { EVERY_ITEM, OWN_GUID_ONLY, CHILDREN_WHEN_RECURSIVE };

// Base of the adapters of families without a key type: the class name and the creation label are
// the family name itself, and the type name is empty. Code shared by all families asks KEYED
// before it uses key(), which exists only in Keyed.
struct Unkeyed {
  static constexpr bool KEYED = false;
  static std::string className(const char* p_family) { return p_family; }
  static std::string typeName() { return ""; }
  static std::string creationLabel(const char* p_family) { return p_family; }
};

// Base of the adapters of families with a key type, which builds the names from the family and the
// key. HashMapOfObjects with GUID keys has the class name "HashMapOfObjects{guid}", the type name
// "guid" and the creation label "HashMapOfObjects_guid_".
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

// Only declared, so using a family that has no adapter fails to compile. Each adapter offers the
// same set of constants with insert and items; insert returns true when the item went in as a new
// entry.
template <typename I>
struct Family;

// The key index is ignored, as items go to the end. The GUID services stop at the list's own GUID
// here, which sets it apart from the array.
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

// pushBack of the array has no result to pass on, so insert reports success unconditionally. The
// GUID services visit each item whatever their recursion flag says.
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

// A node takes only nodes of its own kind as children, hence the narrower item type of insert.
// items lists the direct children and not the deeper levels, and the GUID services go down to the
// children only when asked to recurse.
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

// Follows the same rules as the list node; the difference is the container that holds the
// children, for which childrenOf picks the array overload of itemsOf.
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

// One adapter serves all key types. The class GUID does not depend on K, so members of the family
// share it and are told apart by the key type in their name. Items are not written to documents,
// so a collection read back is expected to be empty.
template <typename K>
struct Family<zor::IHashMapOfObjects<K>> : Keyed<K> {
  static constexpr const char* NAME = "HashMapOfObjects";
  static constexpr GUID_t CLASS_GUID = zor_makeGUID("764de12e-a712-4ddd-98d9-2e1a820519ef");
  static constexpr GUIDReach REACH = GUIDReach::EVERY_ITEM;
  static constexpr bool TREE = false;
  static constexpr bool SERIALIZES_ITEMS = false;
  static bool insert(zor::IHashMapOfObjects<K>* p_map, int p_index, IObject* p_item) {
    // The qualification is needed: the base class depends on K, and a plain key() would not be
    // looked up in it.
    return p_map->pushBack(Keyed<K>::key(p_index), p_item, nullptr);
  }
  static std::vector<IObject*> items(zor::IHashMapOfObjects<K>* p_map) { return itemsOf(p_map); }
};

// Several items may share a key, so pushBack succeeds for a known key as well. insert therefore
// also asks whether the key existed and returns true only for a new one, which keeps one item
// under each key.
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

// insert hands back the item it displaced through its last argument. Success here means that the
// call returned true and nothing was displaced, so using the same index twice counts as a failure.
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

// Combines the rules of the keyed maps and of the tree nodes: the child goes in under a key, is of
// the same type as its parent including the key type, and is not written to documents.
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

// pushBack returns a pointer, and insert only tests it for null. Unlike the adapter of the plain
// multi map, this one does not ask whether the key was already there.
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

// The child is passed to insert without an argument for a displaced node, so the result of the
// call alone decides.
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

// Each macro expansion starts with its own comma, so the expansions follow one another without
// commas between them; adding one would leave an empty argument. GUID keys are listed for the hash
// map and the sorted map only, the other keyed families leave them out. A new family needs an
// entry here besides its adapter.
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

// The families whose adapter sets TREE to true, for tests that need parents and children. A tree
// family has to stand in both lists to run the common tests and the tree tests.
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
  // The test framework calls this with the index of the type, which is not needed as the class
  // name already tells the members apart.
  template <typename I>
  static std::string GetName(int) {
    std::string name = Family<I>::className(Family<I>::NAME);
    // Test names should hold only letters, digits and underscores: "HashMapOfObjects{guid}"
    // becomes "HashMapOfObjects_guid_". The cast is there because isalnum is undefined for
    // negative char values.
    std::replace_if(name.begin(), name.end(), [](char p_char) { return !isalnum(static_cast<unsigned char>(p_char)); },
                    '_');
    return name;
  }
};

// Fixture of the tests that run once for each collection type I. makeItem and makeWith build a
// filled collection, and the marks let a test compare its items with those of a copy without
// comparing pointers. As the base of a typed test depends on I, tests reach the members through
// this-> or TestFixture.
template <typename I>
class CollectionFamilyTest : public zor_core_test::AllFieldsApplicationData {
 protected:
  typedef Family<I> ThisFamily;
  // What the family stores: any object, or a node of the same family.
  typedef std::conditional_t<ThisFamily::TREE, I, IObject> FamilyItem;

  // The caller owns the new collection and has to release it.
  static I* make() { return zor_createObject<I>(); }
  static std::string className() { return ThisFamily::className(ThisFamily::NAME); }

  // An item that can be told from its clone: a counting object, or for a tree node a child node,
  // whose clone keeps its GUID.
  FamilyItem* makeItem(const std::string& p_name) {
    // The choice has to be made at compile time: the return type is I* for trees and IObject*
    // otherwise, and a CountingObject does not convert to a tree node. p_name has no effect for
    // trees.
    if constexpr (ThisFamily::TREE) {
      I* node = make();
      // Makes the node's GUID now, so that a clone taken later has one to keep.
      node->getGUID();
      return node;
    } else {
      return new CountingObject(&m_log, p_name);
    }
  }
  // The item's mark, and the mark its clone has.
  static std::string markOf(IObject* p_item) {
    // The item must not be null. Outside the trees it has to come from makeItem or be a clone of
    // such an item, as the static_cast does not check the type.
    if constexpr (ThisFamily::TREE) {
      // The temporary String lives until the returned std::string has copied its text.
      return String::newFromGUID(p_item->getGUID()).getData();
    } else {
      return static_cast<CountingObject*>(p_item)->getName();
    }
  }
  // A counting object "A" has a clone "A'", while a tree node and its clone share one mark.
  static std::string cloneMarkOf(IObject* p_item) { return markOf(p_item) + (ThisFamily::TREE ? "" : "'"); }

  // The collection with the given items inserted in order, each under its own key.
  static I* makeWith(const std::vector<FamilyItem*>& p_items) {
    // Item i goes in under key i, so there may be no more items than the key type has keys. A
    // refused insertion is reported, but the rest are still inserted. The caller owns the
    // collection and keeps its own references to the items.
    I* collection = make();
    for (size_t i = 0; i < p_items.size(); ++i) {
      EXPECT_TRUE(ThisFamily::insert(collection, static_cast<int>(i), p_items[i]));
    }
    return collection;
  }

  static std::vector<std::string> marksOf(const std::vector<IObject*>& p_items) {
    // Keeps the order of the given items, so for families without a fixed order a test has to sort
    // the marks before it compares them.
    std::vector<std::string> marks;
    for (IObject* item : p_items) {
      marks.push_back(markOf(item));
    }
    return marks;
  }

  // Counting items are handed its address and write to it when they are released, so they have to
  // be gone before the fixture is. Tree nodes do not use it.
  zor_core_test::ReferenceLog m_log;
};

template <typename I>
class TreeNodeFamilyTest : public CollectionFamilyTest<I> {
 protected:
  // The parent one level up, without the reference that getParent adds.
  static I* parentOf(I* p_node) {
    // Releasing the added reference at once turns the result into a borrowed pointer, so a test
    // can compare it without cleaning up. It stays valid only while something else holds the
    // parent. A node without a parent gives null.
    I* parent = p_node->getParent(1);
    if (parent != nullptr) {
      parent->release();
    }
    return parent;
  }
};

}  // namespace collection_families
