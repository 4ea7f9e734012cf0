// Lists and arrays of objects through the four data formats: "guid" and "objects" with null
// entries in place, empty collections, reading into a collection that holds items, compressed
// items, the exact JSON text of a small list, and the creation of stored items by class GUID.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/object/i_compression_info.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/object/i_lz4_compression_info.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/support/recording_deserializer.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_core/collections/support/counting_object.h"
#include "zor_core/core_test_support.h"
#include "zor_core/serialization/support/all_fields_object.h"

namespace {

using zor::Array;
using zor::IArrayOfObjects;
using zor::IListOfObjects;
using zor::IObject;
using zor::String;
using zor_core_test::AllFieldsObject;

// Stands in for the generated GUID of the list in the fixed JSON text test, so that the whole
// output can be compared character by character.
constexpr zor::GUID_t LIST_GUID = zor_makeGUID("00112233-4455-6677-8899-aabbccddeeff");

// The length comes from the array's size and not from a terminator, so bytes of value zero in the
// binary formats do not cut the string short.
std::string textOf(const Array<unsigned char>& p_data) {
  return std::string(reinterpret_cast<const char*>(p_data.getData()), p_data.getSize());
}

class CollectionSerializationTest : public zor_core_test::AllFieldsApplicationData {
 protected:
  // The collection written in p_format and read back; null when either step failed.
  IObject* roundTrip(IObject* p_collection, const char* p_format) {
    Array<unsigned char> data;
    // An EXPECT and not an ASSERT, because ASSERT macros return without a value and cannot be used
    // in a function that returns a pointer. After a failed save the load below still runs, on
    // whatever data holds by then.
    EXPECT_TRUE(zor_saveToData(p_collection, data, String(p_format), FALSE, String()));
    return zor_loadFromData(data, String(p_format), String());
  }
};

// The items of a list or an array, front to back.
std::vector<IObject*> itemsOf(IObject* p_collection) {
  // The pointers are borrowed: no reference is taken, so they are good only while the collection
  // lives and keeps its items. Null entries are copied as they are, and an object that is neither
  // a list nor an array gives an empty vector.
  std::vector<IObject*> items;
  if (IListOfObjects* list = dynamic_cast<IListOfObjects*>(p_collection)) {
    for (IListOfObjects::iterator it = list->begin(); it != list->end(); ++it) {
      items.push_back(*it);
    }
  } else if (IArrayOfObjects* array = dynamic_cast<IArrayOfObjects*>(p_collection)) {
    // The range ends at data plus size, so an array of size 0 gives an empty range and no element
    // is read.
    items.assign(array->getData(), array->getData() + array->getSize());
  }
  return items;
}

// Builds a list when p_list is true and an array otherwise, with the items in the given order,
// nulls and repeats included. The caller must release the collection, and also keeps its own
// references on the items, since the collection holds its own.
IObject* makeCollection(bool p_list, const std::vector<IObject*>& p_items) {
  if (p_list) {
    IListOfObjects* list = zor_createObject<IListOfObjects>();
    for (IObject* item : p_items) {
      list->pushBack(item);
    }
    return list;
  }
  IArrayOfObjects* array = zor_createObject<IArrayOfObjects>();
  for (IObject* item : p_items) {
    array->pushBack(item);
  }
  return array;
}

TEST_F(CollectionSerializationTest, ListsAndArraysRoundTripInEveryFormatWithNullsInPlace) {
  AllFieldsObject* first = AllFieldsObject::makeFilled();
  AllFieldsObject* second = AllFieldsObject::makeFilled();
  // Makes the two objects differ, so that items read back in the wrong order show up in
  // findDifferences.
  second->fields().m_string = String("second");
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    for (bool list : {true, false}) {
      SCOPED_TRACE(std::string(format) + (list ? " list" : " array"));
      // One null lies between two objects and one at the very end, so a reader that closes gaps or
      // drops trailing nulls would miss the size of 4 or the positions checked below.
      IObject* collection = makeCollection(list, {first, nullptr, second, nullptr});
      // Asking for the GUID gives the collection one before it is saved; a collection never asked
      // is written with an empty GUID, as the inner list in the JSON text test shows.
      collection->getGUID();
      IObject* read = roundTrip(collection, format);
      ASSERT_NE(read, nullptr);
      EXPECT_EQ(read->getClassName(), collection->getClassName());
      EXPECT_EQ(read->getGUID(), collection->getGUID());
      const std::vector<IObject*> items = itemsOf(read);
      // Stops the test before the indexing below could run past the end of a shorter result.
      ASSERT_EQ(items.size(), 4u);
      EXPECT_EQ(items[1], nullptr);
      EXPECT_EQ(items[3], nullptr);
      AllFieldsObject* readFirst = dynamic_cast<AllFieldsObject*>(items[0]);
      AllFieldsObject* readSecond = dynamic_cast<AllFieldsObject*>(items[2]);
      ASSERT_NE(readFirst, nullptr);
      ASSERT_NE(readSecond, nullptr);
      EXPECT_EQ(readFirst->findDifferences(*first), std::vector<std::string>{});
      EXPECT_EQ(readSecond->findDifferences(*second), std::vector<std::string>{});
      // Each read item is held by the collection alone.
      EXPECT_EQ(readFirst->getRefCount(), 0u);
      read->release();
      collection->release();
    }
  }
  first->release();
  second->release();
}

TEST_F(CollectionSerializationTest, AnEmptyCollectionWithoutGUIDRoundTripsEmpty) {
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    for (bool list : {true, false}) {
      SCOPED_TRACE(std::string(format) + (list ? " list" : " array"));
      // getGUID is not called on this collection, in contrast to the test above, and GUIDs are not
      // compared here either.
      IObject* collection = makeCollection(list, {});
      IObject* read = roundTrip(collection, format);
      ASSERT_NE(read, nullptr);
      EXPECT_EQ(read->getClassName(), collection->getClassName());
      EXPECT_TRUE(itemsOf(read).empty());
      read->release();
      collection->release();
    }
  }
}

TEST_F(CollectionSerializationTest, TheJSONTextOfASmallListIsFixed) {
  IListOfObjects* list = zor_createObject<IListOfObjects>();
  IListOfObjects* inner = zor_createObject<IListOfObjects>();
  list->pushBack(inner);
  list->pushBack(nullptr);
  // The list holds its own reference on the inner list, so the inner one stays alive until the
  // outer list is released.
  inner->release();
  list->getGUID();
  zor::HashMap<zor::GUID_t, zor::GUID_t> guids;
  // Maps the GUID just generated to the fixed one. The list must have been asked for its GUID
  // first, or there would be nothing to replace; the inner list is never asked and so keeps the
  // empty GUID seen in the expected text.
  guids.pushBack(list->getGUID(), LIST_GUID, nullptr);
  list->replaceGUIDsWhereAvailable(FALSE, guids);
  Array<unsigned char> data;
  ASSERT_TRUE(zor_saveToData(list, data, String("json"), FALSE, String()));
  // "guid" in the attribute pass, "objects" after it; the inner list has no GUID, and the null
  // item is an element with neither class nor value.
  const std::string expected =
      "\"fileHeader\":{\"format\":\"json\", \"version\":100, \n"
      "    \"info\":\"\"}, \n"
      "\"fileObject\":{\"className\":\"ListOfObjects\", \"classGUID\":\"5deface1-0c16-47c9-b72a-cb416064089a\", "
      "\"guid\":\"00112233-4455-6677-8899-aabbccddeeff\", \n"
      "    \"objects\":[\n"
      "        {\"className\":\"ListOfObjects\", \"classGUID\":\"5deface1-0c16-47c9-b72a-cb416064089a\", "
      "\"guid\":\"\", \n"
      "            \"objects\":[]\n"
      "        }, \n"
      "        {}\n"
      "    ]\n"
      "}";
  EXPECT_EQ(textOf(data), expected);

  // A dynamic_cast of null gives null, so the assertion below catches both a failed load and an
  // object of another class.
  IListOfObjects* read = dynamic_cast<IListOfObjects*>(zor_loadFromData(data, String("json"), String()));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->getGUID(), LIST_GUID);
  ASSERT_EQ(read->getSize(), 2u);
  IListOfObjects* readInner = dynamic_cast<IListOfObjects*>(read->front());
  ASSERT_NE(readInner, nullptr);
  EXPECT_TRUE(readInner->isEmpty());
  EXPECT_EQ(read->back(), nullptr);
  read->release();
  list->release();
}

TEST_F(CollectionSerializationTest, CompressedItemsAreStoredCompressedAndReadBackWithTheirSettings) {
  AllFieldsObject* item = AllFieldsObject::makeFilled();
  zor::ICompressionInfo* settings = zor_createObject<zor::ILz4CompressionInfo>();
  settings->setFormatName(String("lz4"));
  item->setCompressionInfo(settings);
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    for (bool list : {true, false}) {
      SCOPED_TRACE(std::string(format) + (list ? " list" : " array"));
      // The null comes first, so the compressed item has to be found at index 1, behind an entry
      // without a body.
      IObject* collection = makeCollection(list, {nullptr, item});
      Array<unsigned char> data;
      ASSERT_TRUE(zor_saveToData(collection, data, String(format), FALSE, String()));
      // Saving must leave the item's own settings in place, the very same object, because the item
      // is saved again in the next of the eight rounds.
      EXPECT_EQ(item->getCompressionInfo(FALSE), settings);
      if (std::string(format) == "json" || std::string(format) == "xml") {
        // Only the text formats spell out class names in a form that can be searched for, so the
        // stored wrapper is looked for in these two alone.
        EXPECT_NE(textOf(data).find("CompressedObject"), std::string::npos);
      }
      IObject* read = zor_loadFromData(data, String(format), String());
      ASSERT_NE(read, nullptr);
      const std::vector<IObject*> items = itemsOf(read);
      ASSERT_EQ(items.size(), 2u);
      EXPECT_EQ(items[0], nullptr);
      AllFieldsObject* readItem = dynamic_cast<AllFieldsObject*>(items[1]);
      ASSERT_NE(readItem, nullptr);
      // The item comes back as an AllFieldsObject with its fields intact, not as the wrapper it
      // was stored in, and the checks below show that the compression settings return with it.
      EXPECT_EQ(readItem->findDifferences(*item), std::vector<std::string>{});
      ASSERT_NE(readItem->getCompressionInfo(FALSE), nullptr);
      EXPECT_STREQ(readItem->getCompressionInfo(FALSE)->getFormatName().getData(), "lz4");
      read->release();
      collection->release();
    }
  }
  item->setCompressionInfo(nullptr);
  settings->release();
  item->release();
}

TEST_F(CollectionSerializationTest, ReadingReleasesWhatTheCollectionHeldAndAFailedReadLeavesItEmpty) {
  zor_core_test::ReferenceLog log;
  zor_core_test::CountingObject* held = new zor_core_test::CountingObject(&log, "A");
  AllFieldsObject* stored = AllFieldsObject::makeFilled();
  for (bool list : {true, false}) {
    SCOPED_TRACE(list ? "list" : "array");
    IObject* source = makeCollection(list, {stored, nullptr, stored});
    source->getGUID();
    zor_test::RecordingSerializer writer(zor_test::RecordingFormatEnum::ZBF);
    // writeSerialized needs a variable to pass here; its value afterwards is not looked at.
    zor::bool_t flag = FALSE;
    ASSERT_TRUE(source->writeSerialized(&writer, FALSE, flag));

    IObject* target = makeCollection(list, {held, held});
    // Throws away what was logged while the target was filled, so that the next take shows only
    // what the read causes.
    log.take();
    zor_test::RecordingDeserializer reader(writer.m_document, zor_test::RecordingFormatEnum::ZBF);
    ASSERT_TRUE(target->readSerialized(&reader));
    // The same object was held twice, so it must be released twice, once for each entry. The
    // test's own reference remains, which lets the object serve in the next round.
    EXPECT_EQ(log.take(), (std::vector<std::string>{"release A", "release A"}));
    EXPECT_EQ(target->getGUID(), source->getGUID());
    const std::vector<IObject*> items = itemsOf(target);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_NE(dynamic_cast<AllFieldsObject*>(items[0]), nullptr);
    EXPECT_EQ(items[1], nullptr);
    EXPECT_NE(dynamic_cast<AllFieldsObject*>(items[2]), nullptr);

    // The third item cannot be read: the items read before it are given back.
    zor_test::RecordingDeserializer failing(writer.m_document, zor_test::RecordingFormatEnum::ZBF);
    // Items are named by their index from 0. Of the stored object, null and stored object, names 0
    // and 1 are read and name 2 is refused, so the failure comes with one real item already read.
    failing.m_refusedName = "2";
    EXPECT_FALSE(target->readSerialized(&failing));
    // Neither the three items from the successful read nor those taken in before the failure may
    // remain.
    EXPECT_TRUE(itemsOf(target).empty());
    // The target already carries the source's GUID from the first read, and the failed read must
    // leave it with that one.
    EXPECT_EQ(target->getGUID(), source->getGUID());
    target->release();
    source->release();
  }
  stored->release();
  held->release();
}

TEST_F(CollectionSerializationTest, AStoredTemplateTypeNoLongerRegisteredIsCreatedAsThePlainClassOfItsGUID) {
  IListOfObjects* list = zor_createObject<IListOfObjects>();
  AllFieldsObject* item = AllFieldsObject::makeFilled();
  list->pushBack(item);
  Array<unsigned char> data;
  ASSERT_TRUE(zor_saveToData(list, data, String("json"), FALSE, String()));
  std::string text = textOf(data);
  // The list's own class name is ListOfObjects, so the first match of this text is the entry of
  // the item.
  const std::string plain = "\"className\":\"AllFieldsObject\"";
  const size_t at = text.find(plain);
  ASSERT_NE(at, std::string::npos);
  // Only the class name changes; the class GUID beside it stays valid, and it is what the item can
  // still be created from. The text grows by 9 characters, which is harmless as the JSON is read
  // without a stored length.
  text.replace(at, plain.size(), "\"className\":\"AllFieldsObject{retired}\"");
  Array<unsigned char> edited;
  edited.pushBackRange(reinterpret_cast<const unsigned char*>(text.data()), text.size());

  IListOfObjects* read = dynamic_cast<IListOfObjects*>(zor_loadFromData(edited, String("json"), String()));
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->getSize(), 1u);
  AllFieldsObject* readItem = dynamic_cast<AllFieldsObject*>(read->front());
  ASSERT_NE(readItem, nullptr);
  EXPECT_EQ(readItem->findDifferences(*item), std::vector<std::string>{});
  read->release();
  list->release();
  item->release();
}

// A peer's document of a list holding an object, a null entry and an array holding another: the
// items of each collection are held to the item set of the set the collection was allowed under,
// so a collection with none makes no items, a set that names itself as its item set reaches every
// level, and a set that makes a refusal fail the read fails it on the first foreign item.
TEST_F(CollectionSerializationTest, UnderARestrictionItemsAreHeldToTheItemSetOfTheirCollectionsSet) {
  const zor::GUID_t listAndAllFields[] = {ZOR_LIST_OF_OBJECTS_CLASS_GUID, zor_core_test::ALL_FIELDS_OBJECT_GUID};
  const zor::GUID_t arrayAndAllFields[] = {ZOR_ARRAY_OF_OBJECTS_CLASS_GUID,
                                           zor_core_test::ALL_FIELDS_OBJECT_GUID};
  // Allows arrays and AllFieldsObjects as items of the list but has no item set of its own, so an
  // array made under it gets its items refused.
  const zor::AllowedClasses oneLevel = {arrayAndAllFields, 2};
  zor::AllowedClasses everyLevel = {arrayAndAllFields, 2};
  // The set can name itself only once it exists, which is why it is filled in by a second
  // statement and is not const like the others.
  everyLevel.m_itemClasses = &everyLevel;
  // Starts at the second element with a count of 1, so it allows AllFieldsObject alone. The list's
  // object and null entry pass, and the array is the first class refused; the TRUE turns that
  // refusal into a failed read.
  const zor::AllowedClasses allFieldsOrFail = {&arrayAndAllFields[1], 1, nullptr, TRUE};
  // The count of 1 takes in just the list class, the one class allowed as the root in each case.
  const zor::AllowedClasses noItems = {listAndAllFields, 1};
  struct Case {
    const char* m_name;
    const zor::AllowedClasses* m_items;
    bool m_reads;
    // The list's entries: 'o' an object, '-' null, 'a' an array, then the array's: "o", "-" or "".
    const char* m_list;
    const char* m_array;
    // Raw has no keys: an item refused and left empty leaves its body unread, and the read fails.
    bool m_leavesRefusedEmpty;
  };
  // The saved list is always an object, a null and an array with one object in it. Refused items
  // become null in place, so the size stays 3: with no item set the list reads as "---", and as no
  // array is made there is nothing in the array string.
  const Case cases[] = {
      {"no item set", nullptr, true, "---", "", true},
      {"items one level down", &oneLevel, true, "o-a", "-", true},
      {"items at every level", &everyLevel, true, "o-a", "o", false},
      {"a refusal that fails the read", &allFieldsOrFail, false, "", "", false},
  };
  IArrayOfObjects* inner = zor_createObject<IArrayOfObjects>();
  AllFieldsObject* held = AllFieldsObject::makeFilled();
  inner->pushBack(held);
  // From here the inner array is the only holder of this object. The releases below do the same
  // for the list, so releasing the list at the end frees the whole tree.
  held->release();
  AllFieldsObject* first = AllFieldsObject::makeFilled();
  IObject* list = makeCollection(true, {first, nullptr, inner});
  first->release();
  inner->release();
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    Array<unsigned char> data;
    ASSERT_TRUE(zor_saveToData(list, data, String(format), FALSE, String()));
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(format) + " " + c.m_name);
      if (c.m_leavesRefusedEmpty && std::string(format) == "raw") {
        continue;
      }
      // The root class is the same in each case; only the set that its items are held to changes.
      const zor::AllowedClasses root = {noItems.m_classGUIDs, 1, c.m_items};
      std::string log;
      IObject* read = nullptr;
      // The output is captured so that the refusal message can be checked, and it is printed with
      // the assertion if a read goes wrong.
      log = zor_core_test::captureStdout([&] { read = zor_loadFromPeerData(data, String(format), root); });
      if (!c.m_reads) {
        EXPECT_EQ(read, nullptr);
        EXPECT_TRUE(zor_core_test::contains(
            log, "class GUID " + std::string(String::newFromGUID(ZOR_ARRAY_OF_OBJECTS_CLASS_GUID).getData()) +
                     " is not allowed here, refused before it is made"))
            << log;
        // The read gave null, so there is nothing to inspect or release.
        continue;
      }
      ASSERT_NE(read, nullptr) << log;
      std::string entries;
      std::string arrayEntries;
      for (IObject* item : itemsOf(read)) {
        // Null has to be tested first: a dynamic_cast of null also gives null, and the entry would
        // otherwise be marked 'o'.
        entries += item == nullptr ? '-' : dynamic_cast<IArrayOfObjects*>(item) != nullptr ? 'a' : 'o';
        if (dynamic_cast<IArrayOfObjects*>(item) != nullptr) {
          // With one level allowed the array itself is made but its object is refused, which gives
          // "-"; with the set that names itself the object is made too, which gives "o".
          for (IObject* nested : itemsOf(item)) {
            arrayEntries += nested == nullptr ? '-' : 'o';
          }
        }
      }
      EXPECT_EQ(entries, c.m_list);
      EXPECT_EQ(arrayEntries, c.m_array);
      read->release();
    }
  }
  list->release();
}

}  // namespace
