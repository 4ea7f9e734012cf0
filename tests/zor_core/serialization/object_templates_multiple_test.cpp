// The array forms of the object templates over the recording formats: the framing, null entries,
// entries that cannot be created or followed, a failing item, and the header pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/object/i_compression_info.h"
#include "zor_common/object/i_lz4_compression_info.h"
#include "zor_common/object/i_zip_compression_info.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_core/serialization/object_templates_support.h"

namespace object_templates_test {
namespace {

using zor::ICompressionInfo;
using zor::IObject;
using zor::String;
using zor_test::RecordedNode;
using zor_test::RecordingDeserializer;
using zor_test::RecordingFormatEnum;
using zor_test::RecordingSerializer;

// The three entries lz4, null, zip.
class ObjectArrayTest : public ObjectTemplatesTest {
 protected:
  // The two settings get different classes and different numbers, acceleration 4 and level 6, so a
  // test can tell which entry came back in which place.
  void SetUp() override {
    ObjectTemplatesTest::SetUp();
    zor::ILz4CompressionInfo* lz4 = zor_createObject<zor::ILz4CompressionInfo>();
    lz4->setAcceleration(4);
    zor::IZipCompressionInfo* zip = zor_createObject<zor::IZipCompressionInfo>();
    zip->setLevel(6);
    m_entries[0] = lz4;
    m_entries[1] = nullptr;
    m_entries[2] = zip;
  }
  void TearDown() override {
    for (ICompressionInfo* entry : m_entries) {
      if (entry != nullptr) {
        // The fixture holds the reference each object was created with and gives it up here,
        // before the base fixture is torn down.
        entry->release();
      }
    }
    ObjectTemplatesTest::TearDown();
  }

  // The "after" field behind the array lets a test check that the reader stopped exactly where the
  // list ends, whatever happened to its entries.
  RecordedNode writeArray(RecordingFormatEnum p_format) {
    RecordingSerializer serializer(p_format);
    EXPECT_TRUE(serializer.writeMultipleObjects(String("list"), 3, m_entries));
    EXPECT_TRUE(serializer.writeSingleStringVariable(String("after"), String("next"), TRUE, nullptr));
    return serializer.m_document;
  }

  ICompressionInfo* m_entries[3] = {};
};

// Frees what readMultipleObjects hands out: each non-null entry carries a reference to release,
// and the array itself comes from new[].
void releaseAll(ICompressionInfo** p_objects, uint32_t p_count) {
  for (uint32_t i = 0; i < p_count; ++i) {
    if (p_objects[i] != nullptr) {
      p_objects[i]->release();
    }
  }
  delete[] p_objects;
}

TEST_F(ObjectArrayTest, ANullEntryRoundTripsInPlaceAndTheEntriesAfterItAreRead) {
  for (RecordingFormatEnum format : {RecordingFormatEnum::RAW, RecordingFormatEnum::TEXT}) {
    SCOPED_TRACE(format == RecordingFormatEnum::RAW ? "raw" : "text");
    RecordedNode document = writeArray(format);
    RecordingDeserializer reader(document, format);
    uint32_t count = 0;
    ICompressionInfo** objects = nullptr;
    zor::bool_t found = FALSE;
    ASSERT_TRUE(reader.readMultipleObjects(String("list"), found, &count, &objects, String()));
    EXPECT_TRUE(found);
    // The null entry counts, so the zip settings stay at index 2 instead of moving up to 1.
    ASSERT_EQ(count, 3u);
    ASSERT_NE(objects[0], nullptr);
    EXPECT_EQ(objects[1], nullptr);
    ASSERT_NE(objects[2], nullptr);
    EXPECT_EQ(dynamic_cast<zor::ILz4CompressionInfo*>(objects[0])->getAcceleration(), 4u);
    EXPECT_EQ(dynamic_cast<zor::IZipCompressionInfo*>(objects[2])->getLevel(), 6u);
    expectAfterField(&reader);
    releaseAll(objects, count);
  }
}

TEST_F(ObjectArrayTest, ANullArrayIsWrittenEmptyAndReadAsNoEntries) {
  RecordingSerializer serializer(RecordingFormatEnum::RAW);
  // The count of 5 is ignored without an array: the log below shows 0 items. The type is given
  // explicitly because nullptr offers none to deduce.
  ASSERT_TRUE(serializer.writeMultipleObjects<ICompressionInfo>(String("list"), 5, nullptr));
  EXPECT_EQ(serializer.m_calls,
            (std::vector<std::string>{"beginWriteMultipleVariables list 0 255", "endWriteMultipleVariables"}));
  RecordingDeserializer reader(serializer.m_document, RecordingFormatEnum::RAW);
  uint32_t count = 7;
  // Both outputs start with misleading contents, 7 and the fixture's array, to show that the read
  // sets them to 0 and null. Only this local pointer changes, so TearDown still finds its entries.
  ICompressionInfo** objects = m_entries;
  zor::bool_t found = FALSE;
  ASSERT_TRUE(reader.readMultipleObjects(String("list"), found, &count, &objects, String()));
  EXPECT_TRUE(found);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(objects, nullptr);
  EXPECT_EQ(reader.m_calls.back(), "endReadMultipleVariables 255");
}

TEST_F(ObjectArrayTest, AnEntryThatCannotBeCreatedOrFollowedBecomesNullAndTheReadGoesOn) {
  RecordedNode document = writeArray(RecordingFormatEnum::TEXT);
  // A reference into the document, so the changes below must be made before the reader is built
  // from it.
  RecordedNode& list = *findEntry(document, "list").m_node;
  // Item 0: a class nobody registered; item 2: a placeholder, which an untrusted reader refuses.
  findEntry(list, "0").m_typeName = "NoSuchClass";
  // The GUID decides before the name, so with the old one left in place the entry would still be
  // created as lz4 settings.
  findEntry(list, "0").m_classGUID = "";
  findEntry(list, "2").m_typeName = "DeferredFileObject";
  findEntry(list, "2").m_classGUID = "a03b5026-7714-4049-a21b-f4d78362fd25";
  RecordingDeserializer reader(document, RecordingFormatEnum::TEXT);
  uint32_t count = 0;
  ICompressionInfo** objects = nullptr;
  zor::bool_t found = FALSE;
  // The capture keeps the expected messages out of the test output. An ASSERT inside the lambda
  // leaves only the lambda, so the count is checked again before the entries are indexed.
  zor_core_test::captureStdout(
      [&] { ASSERT_TRUE(reader.readMultipleObjects(String("list"), found, &count, &objects, String())); });
  EXPECT_TRUE(found);
  ASSERT_EQ(count, 3u);
  EXPECT_EQ(objects[0], nullptr);
  EXPECT_EQ(objects[1], nullptr);
  EXPECT_EQ(objects[2], nullptr);
  // Entries that gave no object are still passed over completely, otherwise the field behind the
  // list could not be read.
  expectAfterField(&reader);
  releaseAll(objects, count);
}

TEST_F(ObjectArrayTest, AFailingItemEndsTheReadWithTheEntriesSettledBeforeIt) {
  RecordedNode document = writeArray(RecordingFormatEnum::TEXT);
  RecordingDeserializer reader(document, RecordingFormatEnum::TEXT);
  // The zip entry's own read fails; its object is released by the template.
  reader.m_refusedName = "level";
  uint32_t count = 0;
  ICompressionInfo** objects = nullptr;
  zor::bool_t found = FALSE;
  // Entry 0 is the lz4 settings and entry 1 the null; both are settled when entry 2 fails on its
  // level, so the count ends at 2 and not at the stored 3.
  EXPECT_FALSE(reader.readMultipleObjects(String("list"), found, &count, &objects, String()));
  ASSERT_EQ(count, 2u);
  ASSERT_NE(objects[0], nullptr);
  EXPECT_EQ(objects[1], nullptr);
  EXPECT_EQ(reader.m_calls.back(), "endReadMultipleVariables 255");
  // A failed read still hands over the entries before the failure, so the caller has to release
  // them here as after a success.
  releaseAll(objects, count);
}

TEST_F(ObjectArrayTest, AFailingItemWriteClosesTheArray) {
  RecordingSerializer serializer(RecordingFormatEnum::RAW);
  serializer.m_refusedName = "level";
  EXPECT_FALSE(serializer.writeMultipleObjects(String("list"), 3, m_entries));
  ASSERT_GE(serializer.m_calls.size(), 2u);
  // Closing goes from the inside out, first the item whose write failed and then the array, so the
  // calls stay paired on failure too.
  EXPECT_EQ(serializer.m_calls[serializer.m_calls.size() - 2], "endWriteSingleObjectItem");
  EXPECT_EQ(serializer.m_calls.back(), "endWriteMultipleVariables");
}

TEST_F(ObjectArrayTest, TheHeaderPassDescribesAClassOnceAndDeclaresAnArrayOfObjects) {
  zor::ILz4CompressionInfo* same[3] = {zor_createObject<zor::ILz4CompressionInfo>(),
                                       zor_createObject<zor::ILz4CompressionInfo>(),
                                       zor_createObject<zor::ILz4CompressionInfo>()};
  RecordingSerializer serializer(RecordingFormatEnum::ZBF);
  // Makes the serializer remember the classes it has described, as the "(known)" calls below show.
  serializer.m_describesOnce = true;
  zor::bool_t flag = FALSE;
  ASSERT_TRUE(serializer.writeHeaderMultipleObjects(String("list"), 3, same, flag));
  const std::vector<std::string>& calls = serializer.m_calls;
  // Whole strings are compared, so the "(known)" calls are not counted here. Three objects of one
  // class give one full description and two known ones.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "beginWriteHeaderStructure Lz4CompressionInfo"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "beginWriteHeaderStructure Lz4CompressionInfo (known)"), 2);
  // The array is declared last, after the class its entries need has been described.
  EXPECT_EQ(calls.back(), "writeHeaderVariable list 253 255");
  for (zor::ILz4CompressionInfo* entry : same) {
    entry->release();
  }
}

}  // namespace
}  // namespace object_templates_test
