// The deserializer base class: identity, the state the formats fill, and optional values read
// back with their exist flags (binary) or by name (text), including their failures and who owns
// the value then.
#include "zor_core/serialization/deserializer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "zor_common/layout/rect.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_core/serialization/support/recorded_format.h"

namespace {

using zor::bool_t;
using zor::String;
using zor_core_test::RecordedDeserializer;
using zor_core_test::RecordedSerializer;
using zor_test::RecordedNode;
using zor_test::RecordingFormatEnum;
// The recorded call log is compared as a whole list, so a missing, extra or reordered call fails a
// test just as a wrong name does.
typedef std::vector<std::string> Calls;

TEST(DeserializerTest, IdentityAndTheStateBeforeAnyObjectHeader) {
  // Lives on the heap because the test gives it up through release() at the end, while the other
  // tests let theirs end with the scope.
  RecordedDeserializer* deserializer = new RecordedDeserializer(RecordedNode(), RecordingFormatEnum::RAW);
  // The qualified call runs the base class's own method, so an override in the recording subclass
  // cannot answer in its place. The other qualified calls in this test do the same.
  EXPECT_STREQ(deserializer->zor::Deserializer::getClassName().getData(), "Deserializer");
  EXPECT_EQ(deserializer->zor::Deserializer::getClassGUID(), ZOR_DESERIALIZER_CLASS_GUID);
  // The lookup hands back an IObject pointer, so the expected side is cast to the same base before
  // the two addresses are compared.
  EXPECT_EQ(deserializer->findInterfaceObjectByClassGUID(ZOR_DESERIALIZER_CLASS_GUID),
            static_cast<zor::IObject*>(deserializer));
  EXPECT_EQ(deserializer->findClassGUID(ZOR_OBJECT_CLASS_GUID), TRUE);
  EXPECT_EQ(deserializer->findClassGUID(ZOR_SERIALIZER_CLASS_GUID), FALSE);
  EXPECT_EQ(deserializer->getCurrentClassGUID().getLength(), 0u);
  EXPECT_EQ(deserializer->getCurrentClassName().getLength(), 0u);
  EXPECT_EQ(deserializer->getNumberOfItems(), 0u);
  // Without an override the base answers as a binary format that needs no header, so a text format
  // has to override isBinary to be treated as one.
  EXPECT_EQ(deserializer->zor::Deserializer::isBinary(), TRUE);
  EXPECT_EQ(deserializer->zor::Deserializer::isHeaderRequired(), FALSE);
  String text("kept");
  EXPECT_EQ(deserializer->zor::Deserializer::readSingleString(text), FALSE);
  deserializer->setWorkingDirectory(String("/data/"));
  ASSERT_NE(deserializer->getDeserializerReserved(), nullptr);
  // The directory set above is gone once the companion is released. Asking for it afterwards still
  // works and gives an empty string.
  deserializer->getDeserializerReserved()->release_This();
  EXPECT_EQ(deserializer->getWorkingDirectory().getLength(), 0u);
  deserializer->release();
}

TEST(DeserializerTest, TheFormatsFillTheClassAndItemCountAndClearEmptiesThem) {
  RecordedNode document;
  RecordedNode& object = document.addNode("object", "child");
  // back() is the entry addNode has just appended, so its class name and GUID must be set before
  // anything else is added to the document.
  document.m_entries.back().m_typeName = "Polygon";
  document.m_entries.back().m_classGUID = "5e0c3a71-1d2b-4f6e-9a8c-0b1d2e3f4a52";
  object.addValue("Int32", "corners", "5");
  document.addNode("variables", "items");
  // The node gets no items, so the 3 expected below can come only from this stored count and not
  // from counting children.
  document.m_entries.back().m_count = 3;
  RecordedDeserializer deserializer(document, RecordingFormatEnum::ZBF);
  bool_t found = FALSE;
  ASSERT_EQ(deserializer.beginReadSingleObject(String("child"), found), TRUE);
  EXPECT_EQ(found, TRUE);
  EXPECT_STREQ(deserializer.getCurrentClassName().getData(), "Polygon");
  EXPECT_STREQ(deserializer.getCurrentClassGUID().getData(), "5e0c3a71-1d2b-4f6e-9a8c-0b1d2e3f4a52");
  deserializer.endReadSingleObject();
  ASSERT_EQ(deserializer.beginReadMultipleVariables(String("items"), found, nullptr), TRUE);
  EXPECT_EQ(deserializer.getNumberOfItems(), 3u);
  deserializer.endReadMultipleVariables(254);
  deserializer.clear();
  EXPECT_EQ(deserializer.getCurrentClassName().getLength(), 0u);
  EXPECT_EQ(deserializer.getCurrentClassGUID().getLength(), 0u);
}

// In the raw layout an absent value still takes up room: a flag of 0, then a placeholder. The
// reader has to read and drop the placeholder, or the next read would meet it instead of the 9.
TEST(DeserializerTest, AnAbsentRawOptionalValueConsumesItsPlaceholder) {
  RecordedNode document;
  document.addValue("Boolean", "exist_size", "0").addValue("Int32", "size", "0").addValue("Int32", "next", "9");
  RecordedDeserializer deserializer(document, RecordingFormatEnum::RAW);
  bool_t found = TRUE;
  // Any non-null address serves here. The pointer is not followed; it only shows that the read
  // sets it to null instead of leaving it as it was.
  int32_t* size = reinterpret_cast<int32_t*>(&found);
  EXPECT_EQ(deserializer.readSinglePointerInt32Variable(String("size"), found, size, nullptr), TRUE);
  EXPECT_EQ(size, nullptr);
  // found is the caller's to set when the value is absent.
  EXPECT_EQ(found, TRUE);
  int32_t next = 0;
  EXPECT_EQ(deserializer.readSingleInt32Variable(String("next"), found, next, nullptr), TRUE);
  EXPECT_EQ(next, 9);
  // The flag is stored under the field's name with "exist_" in front and is read before the value.
  // The second call is the dropped placeholder.
  EXPECT_EQ(deserializer.recording().m_calls, (Calls{"readSingleBooleanVariable exist_size",
                                                     "readSingleInt32Variable size", "readSingleInt32Variable next"}));
}

// Each format gets two present values, an absent one and an ordinary one behind it, so a value
// that takes up too much or too little room shows in the reads that follow it.
TEST(DeserializerTest, OptionalValuesReadBackAsWrittenInEveryFormat) {
  for (RecordingFormatEnum format : {RecordingFormatEnum::RAW, RecordingFormatEnum::ZBF, RecordingFormatEnum::TEXT}) {
    RecordedSerializer serializer(format);
    const int32_t size = -4;
    const String label("name");
    ASSERT_EQ(serializer.writeSinglePointerInt32Variable(String("size"), &size, FALSE, TRUE, nullptr), TRUE);
    ASSERT_EQ(serializer.writeSinglePointerStringVariable(String("label"), &label, TRUE, nullptr), TRUE);
    ASSERT_EQ(serializer.writeSinglePointerUInt64Variable(String("missing"), nullptr, FALSE, TRUE, nullptr), TRUE);
    ASSERT_EQ(serializer.writeSingleDoubleVariable(String("after"), 2.5, TRUE, nullptr), TRUE);

    // The reader must use the format that wrote the document, since binary formats store exist
    // flags and text formats rely on the names.
    RecordedDeserializer deserializer(serializer.recording().m_document, format);
    bool_t found = FALSE;
    int32_t* readSize = nullptr;
    String* readLabel = nullptr;
    uint64_t* readMissing = nullptr;
    double after = 0;
    ASSERT_EQ(deserializer.readSinglePointerInt32Variable(String("size"), found, readSize, nullptr), TRUE);
    ASSERT_NE(readSize, nullptr);
    EXPECT_EQ(*readSize, -4);
    EXPECT_EQ(found, TRUE);
    ASSERT_EQ(deserializer.readSinglePointerStringVariable(String("label"), found, readLabel, nullptr), TRUE);
    ASSERT_NE(readLabel, nullptr);
    EXPECT_STREQ(readLabel->getData(), "name");
    // Set beforehand so the check below can tell a flag left alone, which stays TRUE, from one
    // reported as absent, which becomes FALSE.
    found = TRUE;
    ASSERT_EQ(deserializer.readSinglePointerUInt64Variable(String("missing"), found, readMissing, nullptr), TRUE);
    EXPECT_EQ(readMissing, nullptr);
    // A text format reports the absent value; a binary one leaves found as it was.
    EXPECT_EQ(found, format == RecordingFormatEnum::TEXT ? FALSE : TRUE);
    // Comes out as 2.5 only if reading the absent value before it ended exactly where "after"
    // begins.
    ASSERT_EQ(deserializer.readSingleDoubleVariable(String("after"), found, after, nullptr), TRUE);
    EXPECT_EQ(after, 2.5);
    // A present optional value is allocated by the read and handed over, so the caller deletes it.
    // The missing one is null and needs nothing.
    delete readSize;
    delete readLabel;
  }
}

// Four ways for an optional read to fail. They differ in how far the read got, and that decides
// what the pointer holds afterwards and who has to free it.
TEST(DeserializerTest, FailedOptionalReads) {
  // The exist flag cannot be read: nothing is allocated and the pointer is not touched.
  {
    RecordedNode document;
    document.addValue("Int32", "size", "3");
    RecordedDeserializer deserializer(document, RecordingFormatEnum::RAW);
    bool_t found = FALSE;
    int32_t sentinel = 0;
    // Points at a local, so a read that replaced or cleared the pointer would show at once, and
    // there is nothing to delete in this block.
    int32_t* size = &sentinel;
    EXPECT_EQ(deserializer.readSinglePointerInt32Variable(String("size"), found, size, nullptr), FALSE);
    EXPECT_EQ(size, &sentinel);
  }
  // A present value that cannot be read stays with the caller, who owns it.
  {
    RecordedNode document;
    // The flag of 1 promises a value, so the integer is allocated before its text turns out to be
    // unreadable.
    document.addValue("Boolean", "exist_size", "1").addValue("Int32", "size", "not a number");
    RecordedDeserializer deserializer(document, RecordingFormatEnum::ZBF);
    bool_t found = FALSE;
    int32_t* size = nullptr;
    EXPECT_EQ(deserializer.readSinglePointerInt32Variable(String("size"), found, size, nullptr), FALSE);
    EXPECT_NE(size, nullptr);
    // A binary read that fails after allocating leaves the integer with the caller, and without
    // this delete it would leak. The text read in the last block differs: it frees the value
    // itself and sets the pointer to null.
    delete size;
  }
  // An absent value whose placeholder cannot be read fails the read.
  {
    RecordedNode document;
    // The flag reads well, but the entry behind it is another field, so there is no placeholder
    // for "size" to consume.
    document.addValue("Boolean", "exist_size", "0").addValue("String", "other", "x");
    RecordedDeserializer deserializer(document, RecordingFormatEnum::RAW);
    bool_t found = FALSE;
    int32_t* size = nullptr;
    EXPECT_EQ(deserializer.readSinglePointerInt32Variable(String("size"), found, size, nullptr), FALSE);
  }
  // A text value that cannot be read is freed again.
  {
    RecordedNode document;
    document.addValue("Int32", "size", "3");
    RecordedDeserializer deserializer(document, RecordingFormatEnum::TEXT);
    // The entry exists and holds a good number; the refused name makes its read fail all the same,
    // after the reader has found the field.
    deserializer.recording().m_refusedName = "size";
    bool_t found = FALSE;
    // Starts non-null so that the null expected below proves the reader reset the pointer after
    // freeing the value.
    int32_t* size = reinterpret_cast<int32_t*>(&found);
    EXPECT_EQ(deserializer.readSinglePointerInt32Variable(String("size"), found, size, nullptr), FALSE);
    EXPECT_EQ(size, nullptr);
  }
}

TEST(StructureTypeReadTest, AnAbsentItemStaysAtItsDefault) {
  RecordedNode document;
  RecordedNode& frames = document.addNode("variables", "frames");
  // Three items are announced but only "0" and "2" are there, so item 1 has to be filled in
  // without data.
  document.m_entries.back().m_count = 3;
  frames.addNode("item", "0").addValue("Int32", "x", "1").addValue("Int32", "width", "3");
  frames.addNode("item", "2").addValue("Int32", "y", "7");
  zor_test::RecordingDeserializer deserializer(document, RecordingFormatEnum::ZBF);
  zor::Array<zor::Rect<int32_t>> values;
  // Old contents that must not shine through: a reader that reused these two elements would leave
  // nines in the fields the document lacks.
  values.pushBack(zor::Rect<int32_t>(9, 9, 9, 9));
  values.pushBack(zor::Rect<int32_t>(9, 9, 9, 9));
  bool_t found = FALSE;
  ASSERT_EQ(deserializer.readMultipleStructureTypeVariables(String("frames"), found, values, nullptr), TRUE);
  EXPECT_EQ(found, TRUE);
  ASSERT_EQ(values.getSize(), 3u);
  // Item 0 stores x=1 and width=3, which gives (1, 0, 3, 0). Item 1 is absent and stays a default
  // rectangle, and item 2 stores only y=7, which gives (0, 7, 0, 0).
  EXPECT_TRUE(values[0] == zor::Rect<int32_t>(1, 0, 3, 0));
  EXPECT_TRUE(values[1] == zor::Rect<int32_t>());
  EXPECT_TRUE(values[2] == zor::Rect<int32_t>(0, 7, 0, 0));
  EXPECT_EQ(deserializer.m_calls.back(), "endReadMultipleVariables 254");
}

TEST(StructureTypeReadTest, RoundTripsAndAbsentFields) {
  for (RecordingFormatEnum format : {RecordingFormatEnum::RAW, RecordingFormatEnum::ZBF, RecordingFormatEnum::TEXT}) {
    zor_test::RecordingSerializer serializer(format);
    const zor::Rect<int32_t> frame(-1, 2, 30, 40);
    ASSERT_EQ(serializer.writeSingleStructureTypeVariable(String("frame"), frame), TRUE);
    // A null array announced with 4 elements reads back below as a present array of no items. The
    // element type is spelled out because nullptr gives the template nothing to deduce it from.
    ASSERT_EQ(
        serializer.writeMultipleStructureTypeVariables<zor::Rect<int32_t>>(String("none"), 4, nullptr, 0, nullptr),
        TRUE);
    zor_test::RecordingDeserializer deserializer(serializer.m_document, format);
    zor::Rect<int32_t> read;
    bool_t found = FALSE;
    ASSERT_EQ(deserializer.readSingleStructureTypeVariable(String("frame"), found, read, nullptr), TRUE);
    EXPECT_EQ(found, TRUE);
    EXPECT_TRUE(read == frame);
    zor::Array<zor::Rect<int32_t>> values;
    // One old element, so the size of 0 expected below shows that reading an empty array clears
    // what the caller had.
    values.pushBack(frame);
    found = FALSE;
    ASSERT_EQ(deserializer.readMultipleStructureTypeVariables(String("none"), found, values, nullptr), TRUE);
    EXPECT_EQ(found, TRUE);
    EXPECT_EQ(values.getSize(), 0u);
  }
  // With no such field in a text document the read still succeeds: it reports the absence through
  // found and leaves the caller's rectangle at (1, 1, 1, 1).
  zor_test::RecordingDeserializer empty(RecordedNode(), RecordingFormatEnum::TEXT);
  zor::Rect<int32_t> kept(1, 1, 1, 1);
  bool_t found = TRUE;
  ASSERT_EQ(empty.readSingleStructureTypeVariable(String("frame"), found, kept, nullptr), TRUE);
  EXPECT_EQ(found, FALSE);
  EXPECT_TRUE(kept == zor::Rect<int32_t>(1, 1, 1, 1));
}

TEST(StructureTypeReadTest, AFailedItemEndsTheArrayWithTheItemsBeforeIt) {
  RecordedNode document;
  RecordedNode& frames = document.addNode("variables", "frames");
  document.m_entries.back().m_count = 1000000;
  frames.addNode("item", "0")
      .addValue("Int32", "x", "1")
      .addValue("Int32", "y", "2")
      .addValue("Int32", "width", "3")
      .addValue("Int32", "height", "4");
  // A stored count far beyond the items there: the raw reader runs out after the first item.
  zor_test::RecordingDeserializer deserializer(document, RecordingFormatEnum::RAW);
  zor::Array<zor::Rect<int32_t>> values;
  bool_t found = FALSE;
  EXPECT_EQ(deserializer.readMultipleStructureTypeVariables(String("frames"), found, values, nullptr), FALSE);
  EXPECT_EQ(values.getSize(), 1u);
  // Room reserved from the stored count would be for 1000000 rectangles. A capacity below 16 shows
  // that the array grows with the items read, so a wrong count cannot force a huge allocation.
  EXPECT_LT(values.getAllocatedSize(), 16u);
  // The array is closed even though an item failed.
  EXPECT_EQ(deserializer.m_calls.back(), "endReadMultipleVariables 254");
}

TEST(StructureTypeReadTest, AnItemWhoseOwnReadFailsIsCutOff) {
  RecordedNode document;
  RecordedNode& frames = document.addNode("variables", "frames");
  document.m_entries.back().m_count = 3;
  frames.addNode("item", "0").addValue("Int32", "x", "1");
  frames.addNode("item", "1").addValue("Int32", "x", "2").addValue("Int32", "y", "5");
  frames.addNode("item", "2").addValue("Int32", "x", "3");
  zor_test::RecordingDeserializer deserializer(document, RecordingFormatEnum::ZBF);
  // The second item's "y" cannot be read: the calls before it open the array, read the first
  // item's four fields between its begin and end, open the second item and read its "x".
  deserializer.m_failAtCall = 9;
  zor::Array<zor::Rect<int32_t>> values;
  bool_t found = FALSE;
  EXPECT_EQ(deserializer.readMultipleStructureTypeVariables(String("frames"), found, values, nullptr), FALSE);
  // Counted from 0, call 0 opens the array, 1 opens item 0, 2 to 5 read its four fields, 6 closes
  // it, 7 opens item 1, 8 reads its x and 9 its y. A change in the calls made per item shifts this
  // index, and m_failAtCall with it.
  EXPECT_EQ(deserializer.m_calls.at(9), "readSingleInt32Variable y => FALSE");
  // The half-read second item is dropped although its x was read, and the third is not kept
  // either. The check is an ASSERT because the next line indexes the array.
  ASSERT_EQ(values.getSize(), 1u);
  EXPECT_TRUE(values[0] == zor::Rect<int32_t>(1, 0, 0, 0));
  EXPECT_EQ(deserializer.m_calls.back(), "endReadMultipleVariables 254");
}

// GoogleTest runs suites whose names end in DeathTest before the others, so keep the suffix.
TEST(DeserializerDeathTest, ACompanionWithoutOwnerEndsTheProcess) {
  // The block runs in a child process, so the abort does not end the test program. EXPECT_EXIT
  // matches its pattern against stderr only, which is why stdout is pointed there before the
  // companion is built.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        zor::DeserializerLevelReserved companion(nullptr);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(m_object != NULL\\)");
}

}  // namespace
