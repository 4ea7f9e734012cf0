// The shared serializer fakes themselves: what other tests rely on beyond plain fields (nested
// objects and arrays of structures replayed, converters and number texts in the text format, the
// strict order of the raw format, exact floating texts, zbf's structure descriptions).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "recording_deserializer.h"
#include "recording_serializer.h"

namespace {

using namespace zor;
using zor_test::RecordedNode;
using zor_test::RecordingDeserializer;
using zor_test::RecordingFormatEnum;
using zor_test::RecordingSerializer;

typedef std::vector<std::string> Calls;

// Two enum names for the converter.
bool_t convertColour(String& p_text, uint8_t& p_value, bool_t p_toValue) {
  // With p_toValue TRUE the text is turned into a number, with FALSE the number into text. The
  // only pair known is RED and 1, in both directions.
  if (p_toValue) {
    if (p_text == String("RED")) {
      p_value = 1;
      return TRUE;
    }
    // An unknown name leaves p_value alone and answers FALSE. In the text format the deserializer
    // then parses the same text as a number, so this refusal does not fail the read.
    return FALSE;
  }
  if (p_value != 1) {
    return FALSE;
  }
  p_text = String("RED");
  return TRUE;
}

// An object holding an array of two structures and an enum, written and read the same way.
void writeDocument(ISerializer* p_serializer) {
  // ASSERT_TRUE returns from the function it stands in, so this helper has to return void.
  ASSERT_TRUE(p_serializer->beginWriteSingleObject(String("root"), String("Thing"), String("guid-text")));
  const uint8_t colour = 1;
  ASSERT_TRUE(p_serializer->writeSingleUInt8Variable(String("colour"), colour, FALSE, TRUE, convertColour));
  // The count 2 comes back through getNumberOfItems and the item type 254 through p_itemType when
  // the array is read.
  ASSERT_TRUE(p_serializer->beginWriteMultipleVariables(String("items"), 2, 254));
  for (uint32_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(p_serializer->beginWriteSingleVariableItem(i));
    // Two values that a careless text form would lose: the sign of negative zero, and 0.1, which
    // has no exact binary form and needs enough digits to give the same double again.
    const double value = i == 0 ? -0.0 : 0.1;
    ASSERT_TRUE(p_serializer->writeSingleDoubleVariable(String("x"), value, TRUE, nullptr));
    p_serializer->endWriteSingleVariableItem();
  }
  p_serializer->endWriteMultipleVariables();
  p_serializer->endWriteSingleObject();
}

TEST(RecordingFakes, NestedObjectsAndArraysReplayInEveryFormat) {
  for (RecordingFormatEnum format : {RecordingFormatEnum::RAW, RecordingFormatEnum::ZBF, RecordingFormatEnum::TEXT}) {
    RecordingSerializer serializer(format);
    writeDocument(&serializer);
    // Only the text format stores what the converter makes of the value; the other two record the
    // number itself, though the converter is passed to them as well.
    const std::string colourCall = format == RecordingFormatEnum::TEXT
                                       ? "writeSingleUInt8Variable colour=RED attribute converter"
                                       : "writeSingleUInt8Variable colour=1 attribute converter";
    EXPECT_EQ(serializer.m_calls,
              (Calls{"beginWriteSingleObject root Thing guid-text", colourCall,
                     "beginWriteMultipleVariables items 2 254", "beginWriteSingleVariableItem 0",
                     "writeSingleDoubleVariable x=-0 attribute", "endWriteSingleVariableItem",
                     "beginWriteSingleVariableItem 1", "writeSingleDoubleVariable x=0.1 attribute",
                     "endWriteSingleVariableItem", "endWriteMultipleVariables", "endWriteSingleObject"}));

    RecordingDeserializer deserializer(serializer.m_document, format);
    bool_t found = FALSE;
    // The reads from here on keep the order of writeDocument, because the raw format takes entries
    // by position and fails on any other order.
    ASSERT_TRUE(deserializer.beginReadSingleObject(String("root"), found));
    ASSERT_TRUE(found);
    EXPECT_STREQ(deserializer.getCurrentClassName().getData(), "Thing");
    EXPECT_STREQ(deserializer.getCurrentClassGUID().getData(), "guid-text");
    uint8_t colour = 0;
    // In the text format the stored RED goes through the converter; in the other two the stored 1
    // is parsed directly and the converter is not called.
    ASSERT_TRUE(deserializer.readSingleUInt8Variable(String("colour"), found, colour, convertColour));
    EXPECT_EQ(colour, 1);
    uint8_t itemType = 0;
    ASSERT_TRUE(deserializer.beginReadMultipleVariables(String("items"), found, &itemType));
    EXPECT_EQ(deserializer.getNumberOfItems(), 2u);
    EXPECT_EQ(itemType, 254);
    // Neither 5 is a stored value, so a read that finds nothing and leaves its destination alone
    // shows up below.
    double values[2] = {5, 5};
    for (uint32_t i = 0; i < 2; ++i) {
      // An item is looked up by its index as a name, "0" then "1". Entering it makes its node the
      // current level, so it must be ended before the next item can be found among its siblings.
      ASSERT_TRUE(deserializer.beginReadSingleVariableItem(i, found));
      ASSERT_TRUE(deserializer.readSingleDoubleVariable(String("x"), found, values[i], nullptr));
      deserializer.endReadSingleVariableItem();
    }
    deserializer.endReadMultipleVariables(254);
    deserializer.endReadSingleObject();
    // Negative zero compares equal to 0.0, so only the sign bit shows that it survived.
    EXPECT_TRUE(std::signbit(values[0]));
    EXPECT_EQ(values[1], 0.1);
  }
}

TEST(RecordingFakes, RawReadsAreStrictlyInWriteOrder) {
  RecordedNode document;
  document.addValue("Int32", "a", "1").addValue("Int32", "b", "2");
  RecordingDeserializer deserializer(document, RecordingFormatEnum::RAW);
  bool_t found = FALSE;
  int32_t value = 0;
  // A mismatch does not move the raw position: it stays at a, which is why the next read succeeds.
  EXPECT_EQ(deserializer.readSingleInt32Variable(String("b"), found, value, nullptr), FALSE);
  EXPECT_EQ(deserializer.readSingleInt32Variable(String("a"), found, value, nullptr), TRUE);
  int64_t wide = 0;
  // The name fits this time, but raw order also wants the same kind, and Int32 is not Int64.
  EXPECT_EQ(deserializer.readSingleInt64Variable(String("b"), found, wide, nullptr), FALSE);
  EXPECT_EQ(deserializer.m_calls,
            (Calls{"readSingleInt32Variable b (mismatch: Int32 a) => FALSE", "readSingleInt32Variable a",
                   "readSingleInt64Variable b (mismatch: Int32 b) => FALSE"}));

  // By name, another number kind converts, as zbf, XML and JSON do.
  RecordingDeserializer byName(document, RecordingFormatEnum::ZBF);
  EXPECT_EQ(byName.readSingleInt64Variable(String("b"), found, wide, nullptr), TRUE);
  EXPECT_EQ(wide, 2);
}

TEST(RecordingFakes, ArraysOfTheWrongLengthAreRefusedWithoutTouchingTheBuffer) {
  RecordedNode document;
  document.addValues("Float", "v", {"1", "2", "3"});
  RecordingDeserializer deserializer(document, RecordingFormatEnum::TEXT);
  bool_t found = FALSE;
  float buffer[2] = {7, 7};
  // Three values are stored and two asked for. The values are parsed into a temporary vector
  // first, so the count is compared before any element of the buffer is written.
  EXPECT_EQ(deserializer.readMultipleFloatVariables(String("v"), found, 2, buffer, nullptr), FALSE);
  EXPECT_EQ(buffer[0], 7.0f);
  Array<float> array;
  // The Array overload has no count to meet and resizes to the stored three.
  EXPECT_EQ(deserializer.readMultipleFloatVariables(String("v"), found, array, nullptr), TRUE);
  ASSERT_EQ(array.getSize(), 3u);
  EXPECT_EQ(array[2], 3.0f);
}

// The text format reads single values as XML and JSON do, never failing on the text itself.
TEST(RecordingFakes, TextReadsNumbersAsTheTextReadersDo) {
  RecordedNode document;
  document.addValue("UInt8", "named", "RED")
      .addValue("UInt8", "unnamed", "BLUE")
      .addValue("UInt8", "hex", "0x1F")
      .addValue("UInt8", "wide", "257")
      .addValue("Int32", "octal", "010")
      .addValue("Float", "hexFloat", "0x10")
      .addValue("Double", "decimal", "2.5e1");
  RecordingDeserializer deserializer(document, RecordingFormatEnum::TEXT);
  bool_t found = FALSE;
  uint8_t bytes[4] = {9, 9, 9, 9};
  const char* const byteNames[] = {"named", "unnamed", "hex", "wide"};
  for (int i = 0; i < 4; ++i) {
    // All four reads get the converter, but it knows only RED; the other three fall back to number
    // parsing.
    EXPECT_EQ(deserializer.readSingleUInt8Variable(String(byteNames[i]), found, bytes[i], convertColour), TRUE);
  }
  EXPECT_EQ(bytes[0], 1);
  // BLUE has no leading digits, so it parses as 0 and the read still succeeds.
  EXPECT_EQ(bytes[1], 0);
  EXPECT_EQ(bytes[2], 31);
  // 257 does not fit in eight bits and is cut to 257 - 256 = 1.
  EXPECT_EQ(bytes[3], 1);
  int32_t octal = 0;
  float hexFloat = 0;
  double decimal = 0;
  EXPECT_EQ(deserializer.readSingleInt32Variable(String("octal"), found, octal, nullptr), TRUE);
  EXPECT_EQ(deserializer.readSingleFloatVariable(String("hexFloat"), found, hexFloat, nullptr), TRUE);
  EXPECT_EQ(deserializer.readSingleDoubleVariable(String("decimal"), found, decimal, nullptr), TRUE);
  // The leading 0 selects base 8, so 010 is 8.
  EXPECT_EQ(octal, 8);
  EXPECT_EQ(hexFloat, 16.0f);
  EXPECT_EQ(decimal, 25.0);

  // zbf converts stored texts strictly: a name is unreadable there.
  RecordingDeserializer binary(document, RecordingFormatEnum::ZBF);
  uint8_t byte = 0;
  // Outside the text format the converter is not consulted, so RED has to parse as a number and
  // the read fails.
  EXPECT_EQ(binary.readSingleUInt8Variable(String("named"), found, byte, convertColour), FALSE);
}

TEST(RecordingFakes, ADescribeOnceZbfDescribesEachTypeTheFirstTimeOnly) {
  RecordingSerializer serializer(RecordingFormatEnum::ZBF);
  serializer.m_describesOnce = true;
  EXPECT_EQ(serializer.beginWriteHeaderStructure(String("A")), TRUE);
  EXPECT_EQ(serializer.beginWriteHeaderStructure(String("B")), TRUE);
  // FALSE here means that A is already described, not that the call failed; the log marks it as
  // known.
  EXPECT_EQ(serializer.beginWriteHeaderStructure(String("A")), FALSE);
  EXPECT_EQ(serializer.m_calls, (Calls{"beginWriteHeaderStructure A", "beginWriteHeaderStructure B",
                                       "beginWriteHeaderStructure A (known)"}));
  // With m_describesOnce left at its default, a repeated type is described again.
  RecordingSerializer everyTime(RecordingFormatEnum::ZBF);
  EXPECT_EQ(everyTime.beginWriteHeaderStructure(String("A")), TRUE);
  EXPECT_EQ(everyTime.beginWriteHeaderStructure(String("A")), TRUE);
}

}  // namespace
