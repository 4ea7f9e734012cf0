// Nested collections as whole documents in the four formats: a list with null entries, an array
// holding maps and a list, a tree-node list three levels deep and a map, all of core classes and
// with fixed GUIDs, each read back into the same document. These are the seeds of the loader's
// fuzz target: run with ZOR_WRITE_COLLECTION_SEEDS=<directory> to write them there
// (fuzz/corpus/load_from_data/ keeps them).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "zor_common/base/guid.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/collections/i_sorted_map_of_objects.h"
#include "zor_common/collections/i_tree_node_list_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"

namespace collection_documents {

using zor::Array;
using zor::GUID_t;
using zor::IArrayOfObjects;
using zor::IListOfObjects;
using zor::IObject;
using zor::ITreeNodeListOfObjects;
using zor::String;

// Gives p_object the GUID 0000000p-0000-4000-8000-00000000000p, so a document's bytes are fixed.
template <typename T>
T* withGUID(T* p_object, unsigned p_number) {
  // 36 characters of GUID text and the terminating zero.
  char text[37];
  snprintf(text, sizeof(text), "%08x-0000-4000-8000-%012x", p_number, p_number);
  GUID_t wanted;
  wanted.fromString(text);
  zor::HashMap<GUID_t, GUID_t> replacement;
  // The map leads from the object's present GUID to the wanted one, and the replace call looks the
  // present one up in it. The same pointer is returned with its ownership unchanged, so the call
  // can wrap a creation.
  replacement.pushBack(p_object->getGUID(), wanted, nullptr);
  p_object->replaceGUIDsWhereAvailable(FALSE, replacement);
  return p_object;
}

// The nulls stand between two items and at the end, so both a gap and a trailing null have to
// survive the round trip. The caller owns the returned list.
IListOfObjects* makeListWithNulls() {
  IListOfObjects* list = withGUID(zor_createObject<IListOfObjects>(), 1);
  IListOfObjects* inner = withGUID(zor_createObject<IListOfObjects>(), 2);
  IArrayOfObjects* array = withGUID(zor_createObject<IArrayOfObjects>(), 3);
  list->pushBack(inner);
  list->pushBack(nullptr);
  list->pushBack(array);
  list->pushBack(nullptr);
  // The list holds its own references, so those from the creation are given back and the nested
  // objects live exactly as long as the list.
  inner->release();
  array->release();
  return list;
}

// Puts a map with string keys, a map with int keys, a null and a list in fixed slots, which
// checkArray looks up by index. The numbers 1 to 4 keep the GUIDs distinct within the document.
IArrayOfObjects* makeArray() {
  IArrayOfObjects* array = withGUID(zor_createObject<IArrayOfObjects>(), 1);
  zor::IHashMapOfObjects<String>* byName = withGUID(zor_createObject<zor::IHashMapOfObjects<String>>(), 2);
  zor::ISortedMapOfObjects<int>* byNumber = withGUID(zor_createObject<zor::ISortedMapOfObjects<int>>(), 3);
  IListOfObjects* list = withGUID(zor_createObject<IListOfObjects>(), 4);
  list->pushBack(nullptr);
  array->pushBack(byName);
  array->pushBack(byNumber);
  array->pushBack(nullptr);
  array->pushBack(list);
  byName->release();
  byNumber->release();
  list->release();
  return array;
}

// A root with two children, the first of which has a child of its own.
ITreeNodeListOfObjects* makeTree() {
  // Built from the bottom up: the leaf already hangs below first when first joins the root. After
  // the releases the nodes are held by their parents alone, and the caller owns the root.
  ITreeNodeListOfObjects* root = withGUID(zor_createObject<ITreeNodeListOfObjects>(), 1);
  ITreeNodeListOfObjects* first = withGUID(zor_createObject<ITreeNodeListOfObjects>(), 2);
  ITreeNodeListOfObjects* second = withGUID(zor_createObject<ITreeNodeListOfObjects>(), 3);
  ITreeNodeListOfObjects* leaf = withGUID(zor_createObject<ITreeNodeListOfObjects>(), 4);
  EXPECT_TRUE(first->pushBack(leaf));
  EXPECT_TRUE(root->pushBack(first));
  EXPECT_TRUE(root->pushBack(second));
  leaf->release();
  first->release();
  second->release();
  return root;
}

// Its entries are not part of the document: only its GUID is.
zor::IHashMapOfObjects<int>* makeMap() {
  zor::IHashMapOfObjects<int>* map = withGUID(zor_createObject<zor::IHashMapOfObjects<int>>(), 1);
  IListOfObjects* item = withGUID(zor_createObject<IListOfObjects>(), 2);
  // The map is given an entry so that checkMap can tell by an empty result that the entry was not
  // written.
  EXPECT_TRUE(map->pushBack(7, item, nullptr));
  item->release();
  return map;
}

// Pairs a maker with the check of what was read back. The object from m_make belongs to the
// caller; m_check only looks at the object it is given. The name appears in failure traces and in
// seed file names.
struct Document {
  const char* m_name;
  std::function<IObject*()> m_make;
  // Checks the read document beyond its bytes.
  std::function<void(IObject*)> m_check;
};

// The pointers are borrowed: no reference is added, and they hold only while the list keeps its
// items. Null entries are kept, so positions match the list.
std::vector<IObject*> itemsOf(IListOfObjects* p_list) {
  std::vector<IObject*> items;
  for (IListOfObjects::iterator it = p_list->begin(); it != p_list->end(); ++it) {
    items.push_back(*it);
  }
  return items;
}

// A failed ASSERT in a check function returns from that function only; the test then still
// compares the bytes.
void checkListWithNulls(IObject* p_read) {
  IListOfObjects* list = dynamic_cast<IListOfObjects*>(p_read);
  ASSERT_NE(list, nullptr);
  const std::vector<IObject*> items = itemsOf(list);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_NE(dynamic_cast<IListOfObjects*>(items[0]), nullptr);
  EXPECT_EQ(items[1], nullptr);
  EXPECT_NE(dynamic_cast<IArrayOfObjects*>(items[2]), nullptr);
  EXPECT_EQ(items[3], nullptr);
}

void checkArray(IObject* p_read) {
  IArrayOfObjects* array = dynamic_cast<IArrayOfObjects*>(p_read);
  ASSERT_NE(array, nullptr);
  ASSERT_EQ(array->getSize(), 4u);
  EXPECT_NE(dynamic_cast<zor::IHashMapOfObjects<String>*>(array->get(0)), nullptr);
  EXPECT_NE(dynamic_cast<zor::ISortedMapOfObjects<int>*>(array->get(1)), nullptr);
  EXPECT_EQ(array->get(2), nullptr);
  IListOfObjects* list = dynamic_cast<IListOfObjects*>(array->get(3));
  ASSERT_NE(list, nullptr);
  // One null entry must come back as a list of size one, not as an empty list.
  EXPECT_EQ(itemsOf(list), std::vector<IObject*>{nullptr});
}

void checkTree(IObject* p_read) {
  ITreeNodeListOfObjects* root = dynamic_cast<ITreeNodeListOfObjects*>(p_read);
  ASSERT_NE(root, nullptr);
  ASSERT_NE(root->getNodes(), nullptr);
  const std::vector<IObject*> children = itemsOf(root->getNodes());
  ASSERT_EQ(children.size(), 2u);
  ITreeNodeListOfObjects* first = dynamic_cast<ITreeNodeListOfObjects*>(children[0]);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->getNodes(), nullptr);
  ASSERT_EQ(first->getNodes()->getSize(), 1u);
  ITreeNodeListOfObjects* leaf = dynamic_cast<ITreeNodeListOfObjects*>(first->getNodes()->front());
  ASSERT_NE(leaf, nullptr);
  // Read children are linked and indexed as inserted ones are.
  ITreeNodeListOfObjects* top = leaf->getRoot();
  EXPECT_EQ(top, root);
  // getRoot adds a reference, which is given back here.
  top->release();
  // The leaf is two levels below the root, so the recursive search finds it and the search among
  // direct children does not.
  EXPECT_EQ(root->findNodeByGUID(leaf->getGUID(), TRUE), leaf);
  EXPECT_EQ(root->findNodeByGUID(leaf->getGUID(), FALSE), nullptr);
}

void checkMap(IObject* p_read) {
  zor::IHashMapOfObjects<int>* map = dynamic_cast<zor::IHashMapOfObjects<int>*>(p_read);
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->isEmpty());
}

// The makers are stored rather than called here, because the table is set up during static
// initialisation, while objects can be created only after the fixture has started the core module.
const Document DOCUMENTS[] = {
    {"list_with_nulls", [] { return static_cast<IObject*>(makeListWithNulls()); }, checkListWithNulls},
    {"array", [] { return static_cast<IObject*>(makeArray()); }, checkArray},
    {"tree_three_levels", [] { return static_cast<IObject*>(makeTree()); }, checkTree},
    {"map", [] { return static_cast<IObject*>(makeMap()); }, checkMap},
};

// A failed save is reported but does not stop the test; whatever was written so far is returned.
Array<unsigned char> save(IObject* p_object, const char* p_format) {
  Array<unsigned char> data;
  EXPECT_TRUE(zor_saveToData(p_object, data, String(p_format), FALSE, String()));
  return data;
}

// Built from pointer and length, as the binary formats may contain zero bytes. A string can be
// compared and streamed directly.
std::string bytesOf(const Array<unsigned char>& p_data) {
  return std::string(reinterpret_cast<const char*>(p_data.getData()), p_data.getSize());
}

class CollectionDocumentTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }
};

// Takes four documents through four formats, 16 round trips: save, load, check the structure, save
// again and compare the bytes. The second save catches differences that the structural checks do
// not look at.
TEST_F(CollectionDocumentTest, NestedCollectionsReadBackIntoTheSameDocumentInEveryFormat) {
  // Null when the variable is not set; the test then writes no files.
  const char* seedDirectory = getenv("ZOR_WRITE_COLLECTION_SEEDS");
  for (const Document& document : DOCUMENTS) {
    for (const char* format : {"raw", "zbf", "xml", "json"}) {
      SCOPED_TRACE(std::string(document.m_name) + " " + format);
      IObject* original = document.m_make();
      const std::string written = bytesOf(save(original, format));
      // The original is gone before loading starts, so the object read cannot lean on it.
      original->release();
      Array<unsigned char> data;
      data.pushBackRange(reinterpret_cast<const unsigned char*>(written.data()), written.size());
      IObject* read = zor_loadFromData(data, String(format), String());
      // Ends the whole test, since neither the check nor the second save can do without an object.
      ASSERT_NE(read, nullptr);
      document.m_check(read);
      EXPECT_EQ(bytesOf(save(read, format)), written);
      read->release();
      if (seedDirectory != nullptr) {
        // The map in JSON goes to collection_map_json. Binary mode keeps the bytes as saved. The
        // stream does not create the directory; if it is missing, the check of out.good() fails.
        std::ofstream out(std::string(seedDirectory) + "/collection_" + document.m_name + "_" + format,
                          std::ios::binary);
        out << written;
        EXPECT_TRUE(out.good());
      }
    }
  }
}

}  // namespace collection_documents
