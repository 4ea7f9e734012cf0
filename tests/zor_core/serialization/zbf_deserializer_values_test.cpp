// Values read by the zbf reader: every stored scalar form converted to every requested type, as a
// table of (stored code, stored bytes, requested type, result), strings, and arrays read into
// caller buffers and arrays, with the counts they leave behind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "zor_common/base/log.h"
#include "zor_core/core_test_support.h"
#include "zor_core/serialization/support/zbf_reader_document.h"
#include "zor_core/serialization/zbf_deserializer.h"

namespace zbf_deserializer_values_test {

using zor::bool_t;
using zor::String;
using zor::ZbfDeserializer;
using namespace zor_zbf_test;

// Checks what a zbf reader hands back for hand-built documents, from scalars and strings up to
// arrays read into buffers and growing containers. Tests assemble a document from bytes, pass it
// to the fixture's begin, which replaces the one being read, and then ask the shared reader for
// fields by name. Scalar checks go through readAs, which turns a typed read into one text, so a
// single table can compare numbers, failures and absent values alike. The array tests share one
// document of six arrays, begun in their SetUp, and also check the item count that a read leaves
// in the reader.
enum class AsEnum { BOOLEAN, INT8, UINT8, INT16, UINT16, INT32, UINT32, INT64, UINT64, FLOAT, DOUBLE, STRING };

// The caller picks the digits: 9 significant digits tell any two floats apart and 17 any two
// doubles, so a conversion that loses precision shows in the text. For example 0.1 narrowed to
// float prints as 0.100000001, not 0.1. The longest such text, with sign, point and exponent, is
// far below 64 characters.
std::string formatFloating(double p_value, int p_digits) {
  char text[64];
  snprintf(text, sizeof(text), "%.*g", p_digits, p_value);
  return text;
}

// The value of "v" read as p_as: its text, "absent" or "fail".
std::string readAs(ZbfDeserializer& p_reader, AsEnum p_as) {
  const String name("v");
  // Both flags start out FALSE, so a request that matches no case below comes out as "fail".
  bool_t found = FALSE;
  bool_t read = FALSE;
  std::string value;
  switch (p_as) {
// Each use makes one case that calls the typed read whose name is pasted together from p_kind. The
// braces give every case its own "number" of the requested type, and p_format is expanded where it
// can see that variable. The text is built even when nothing was read; the checks after the switch
// then discard it.
#define ZOR_TEST_READ_AS(p_enum, p_kind, p_type, p_format)                       \
  case AsEnum::p_enum: {                                                         \
    p_type number = p_type();                                                    \
    read = p_reader.readSingle##p_kind##Variable(name, found, number, nullptr);  \
    value = p_format;                                                            \
    break;                                                                       \
  }
    // std::to_string promotes the narrow types to int, so an int8_t or uint8_t prints as digits
    // and not as a character.
    ZOR_TEST_READ_AS(BOOLEAN, Boolean, bool_t, std::to_string(number))
    ZOR_TEST_READ_AS(INT8, Int8, int8_t, std::to_string(number))
    ZOR_TEST_READ_AS(UINT8, UInt8, uint8_t, std::to_string(number))
    ZOR_TEST_READ_AS(INT16, Int16, int16_t, std::to_string(number))
    ZOR_TEST_READ_AS(UINT16, UInt16, uint16_t, std::to_string(number))
    ZOR_TEST_READ_AS(INT32, Int32, int32_t, std::to_string(number))
    ZOR_TEST_READ_AS(UINT32, UInt32, uint32_t, std::to_string(number))
    ZOR_TEST_READ_AS(INT64, Int64, int64_t, std::to_string(number))
    ZOR_TEST_READ_AS(UINT64, UInt64, uint64_t, std::to_string(number))
    ZOR_TEST_READ_AS(FLOAT, Float, float, formatFloating(number, 9))
    ZOR_TEST_READ_AS(DOUBLE, Double, double, formatFloating(number, 17))
#undef ZOR_TEST_READ_AS
    case AsEnum::STRING: {
      // The starting text makes a read that reports success without storing anything visible: the
      // empty String row expects "", and would get "unchanged" instead.
      String text("unchanged");
      read = p_reader.readSingleStringVariable(name, found, text, nullptr);
      // Built from data and length, so the comparison covers as many bytes as the reader reports
      // and does not stop at a zero byte.
      value = std::string(text.getData(), text.getLength());
      break;
    }
  }
  // Failure is tested before found, so "absent" strictly means that the read succeeded but
  // delivered no value.
  if (!read) {
    return "fail";
  }
  return found ? value : "absent";
}

// Owns one reader and the bytes it reads. Each test gets a fresh fixture, but within a test the
// reader is reused from document to document, so the tests also exercise ending and beginning it
// repeatedly.
class ZbfDeserializerValuesTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }
  // The reader is a member and outlives this call, so it is ended here, before the base class
  // takes down what SetUp built on.
  void TearDown() override {
    m_reader.end();
    InstalledApplicationData::TearDown();
  }

  // The order matters: begin receives a pointer into m_document, so the previous reading is ended
  // before those bytes are replaced. The first call ends a reader that was never begun.
  // ASSERT_TRUE returns from this helper only, so after a failed begin the calling test still goes
  // on to its reads.
  void begin(const Bytes& p_document) {
    m_reader.end();
    m_document = p_document;
    ASSERT_TRUE(m_reader.begin(m_document.data(), m_document.size()));
  }

  // Kept in a member because begin is given only a pointer and a size, and declared before
  // m_reader so that it is destroyed after it.
  Bytes m_document;
  ZbfDeserializer m_reader;
};

// 2^64 + 1 in reversed Base128: its tenth group, 2, comes first.
const Bytes INT64_MIN_CODE{0x02, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x81};

// In the code 16 rows the lowest bit of a signed number is its sign and the rest its magnitude:
// 0x03 is -1 and 0x05 is -2, while an unsigned request takes the same bytes as 3 and 5. Groups of
// seven bits come highest first, with the top bit set on each byte after the first: 0x02 0xAC is 2
// * 128 + 44 = 300, and 0x04 0xD9 is 601, which is -300.
TEST_F(ZbfDeserializerValuesTest, ConvertsEveryStoredScalarToTheRequestedType) {
  struct Case {
    // Only a label for the failure message; the document is built from code and value.
    const char* stored;
    uint32_t code;
    Bytes value;
    AsEnum as;
    const char* expected;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Narrowing keeps the low bits: 300 as UINT8 is 300 - 256 = 44. Floating values are first cut to
  // a wider integer, so 300.5 also gives 44. Where that integer cannot hold the value, the result
  // is its most negative number: 3e9 as INT32 gives -2147483648, while UINT32 goes through 64 bits
  // and gets 3000000000. NaN as UINT16 is 0 because the low 16 bits of -2147483648 are zero.
  const Case cases[] = {
      // Variable-length integers, which carry neither width nor sign.
      {"Int32 -1", 16, {0x03}, AsEnum::INT32, "-1"},
      {"Int32 -1", 16, {0x03}, AsEnum::INT64, "-1"},
      {"Int32 -1", 16, {0x03}, AsEnum::INT8, "-1"},
      {"Int32 -1", 16, {0x03}, AsEnum::UINT32, "3"},
      {"Int32 -1", 16, {0x03}, AsEnum::UINT8, "3"},
      {"Int32 -1", 16, {0x03}, AsEnum::FLOAT, "-1"},
      {"Int32 -1", 16, {0x03}, AsEnum::DOUBLE, "-1"},
      {"Int32 -1", 16, {0x03}, AsEnum::BOOLEAN, "1"},
      {"UInt32 5", 16, {0x05}, AsEnum::INT32, "-2"},
      {"UInt32 300", 16, {0x02, 0xAC}, AsEnum::UINT32, "300"},
      {"UInt32 300", 16, {0x02, 0xAC}, AsEnum::UINT8, "44"},
      {"UInt32 300", 16, {0x02, 0xAC}, AsEnum::UINT16, "300"},
      {"Int32 -300", 16, {0x04, 0xD9}, AsEnum::INT16, "-300"},
      {"Int32 -300", 16, {0x04, 0xD9}, AsEnum::INT8, "-44"},
      {"0", 16, {0x00}, AsEnum::BOOLEAN, "0"},
      {"UInt32 1", 16, {0x01}, AsEnum::BOOLEAN, "1"},
      {"Int64 2^40", 16, reversedSigned(int64_t{1} << 40), AsEnum::INT64, "1099511627776"},
      {"Int64 2^40", 16, reversedSigned(int64_t{1} << 40), AsEnum::INT32, "0"},
      {"Int64 2^40", 16, reversedSigned(int64_t{1} << 40), AsEnum::DOUBLE, "1099511627776"},
      {"UInt64 max", 16, reversedBase128(UINT64_MAX), AsEnum::UINT64, "18446744073709551615"},
      {"UInt64 max", 16, reversedBase128(UINT64_MAX), AsEnum::UINT16, "65535"},
      // The signed code of the most negative Int64 is 2^64 + 1, wider than 64 bits: the unsigned
      // requests keep its low bits, so a Boolean request of it reads as well.
      {"Int64 min", 16, INT64_MIN_CODE, AsEnum::INT64, "-9223372036854775808"},
      {"Int64 min", 16, INT64_MIN_CODE, AsEnum::DOUBLE, "-9.2233720368547758e+18"},
      {"Int64 min", 16, INT64_MIN_CODE, AsEnum::UINT64, "1"},
      {"Int64 min", 16, INT64_MIN_CODE, AsEnum::BOOLEAN, "1"},
      {"Int64 -1", 16, {0x03}, AsEnum::UINT64, "3"},
      // Booleans: 0 or 1 to every number.
      {"Boolean true", 1, {0x01}, AsEnum::UINT8, "1"},
      {"Boolean 7", 1, {0x07}, AsEnum::UINT8, "1"},
      {"Boolean false", 1, {0x00}, AsEnum::UINT8, "0"},
      {"Boolean true", 1, {0x01}, AsEnum::INT8, "1"},
      {"Boolean true", 1, {0x01}, AsEnum::UINT64, "1"},
      {"Boolean true", 1, {0x01}, AsEnum::DOUBLE, "1"},
      {"Boolean 7", 1, {0x07}, AsEnum::BOOLEAN, "1"},
      // Fixed-width integers: sign- or zero-extended, or their low bits.
      {"Int8 -1", 2, {0xFF}, AsEnum::UINT16, "65535"},
      {"Int8 -1", 2, {0xFF}, AsEnum::UINT8, "255"},
      {"Int8 -1", 2, {0xFF}, AsEnum::INT64, "-1"},
      {"Int8 -1", 2, {0xFF}, AsEnum::FLOAT, "-1"},
      {"UInt8 255", 3, {0xFF}, AsEnum::INT8, "-1"},
      {"UInt8 255", 3, {0xFF}, AsEnum::INT32, "255"},
      {"UInt8 255", 3, {0xFF}, AsEnum::UINT8, "255"},
      {"UInt8 255", 3, {0xFF}, AsEnum::BOOLEAN, "1"},
      {"UInt8 0", 3, {0x00}, AsEnum::BOOLEAN, "0"},
      {"Int16 0x1234", 4, littleEndian<int16_t>(0x1234), AsEnum::UINT8, "52"},
      {"UInt16 0xFFFF", 5, littleEndian<uint16_t>(0xFFFF), AsEnum::INT16, "-1"},
      {"UInt16 0xFFFF", 5, littleEndian<uint16_t>(0xFFFF), AsEnum::INT32, "65535"},
      {"Int32 -2", 6, littleEndian<int32_t>(-2), AsEnum::UINT32, "4294967294"},
      {"UInt32 max", 7, littleEndian<uint32_t>(UINT32_MAX), AsEnum::INT64, "4294967295"},
      {"Int64 -2", 8, littleEndian<int64_t>(-2), AsEnum::UINT32, "4294967294"},
      {"UInt64 max", 9, littleEndian<uint64_t>(UINT64_MAX), AsEnum::DOUBLE, "1.8446744073709552e+19"},
      {"UInt64 max", 9, littleEndian<uint64_t>(UINT64_MAX), AsEnum::FLOAT, "1.84467441e+19"},
      // Floating values: truncated toward zero, through 32 or 64 bits.
      {"Float 2.75", 11, floatBytes(2.75f), AsEnum::INT32, "2"},
      {"Float -2.75", 11, floatBytes(-2.75f), AsEnum::INT32, "-2"},
      {"Float 2.75", 11, floatBytes(2.75f), AsEnum::UINT8, "2"},
      {"Float 2.75", 11, floatBytes(2.75f), AsEnum::DOUBLE, "2.75"},
      {"Float 2.75", 11, floatBytes(2.75f), AsEnum::BOOLEAN, "1"},
      {"Float -0.5", 11, floatBytes(-0.5f), AsEnum::BOOLEAN, "1"},
      {"Float 0", 11, floatBytes(0.0f), AsEnum::BOOLEAN, "0"},
      {"Float NaN", 11, floatBytes(nan), AsEnum::BOOLEAN, "1"},
      {"Float NaN", 11, floatBytes(nan), AsEnum::INT32, "-2147483648"},
      {"Float NaN", 11, floatBytes(nan), AsEnum::UINT16, "0"},
      {"Float NaN", 11, floatBytes(nan), AsEnum::INT64, "-9223372036854775808"},
      {"Float 3e9", 11, floatBytes(3e9f), AsEnum::INT32, "-2147483648"},
      {"Float 3e9", 11, floatBytes(3e9f), AsEnum::UINT32, "3000000000"},
      {"Float 300.5", 11, floatBytes(300.5f), AsEnum::UINT8, "44"},
      {"Float -1", 11, floatBytes(-1.0f), AsEnum::UINT16, "65535"},
      {"Double 0.1", 12, doubleBytes(0.1), AsEnum::FLOAT, "0.100000001"},
      {"Double 0.1", 12, doubleBytes(0.1), AsEnum::DOUBLE, "0.10000000000000001"},
      {"Double -7.9", 12, doubleBytes(-7.9), AsEnum::INT8, "-7"},
      {"Double 1e19", 12, doubleBytes(1e19), AsEnum::UINT64, "9223372036854775808"},
      // What does not convert.
      {"String", 15, stringValue("12"), AsEnum::INT32, "fail"},
      {"String", 15, stringValue("1"), AsEnum::BOOLEAN, "fail"},
      {"Structure", 254, block({}), AsEnum::DOUBLE, "fail"},
      {"Object", 255, nullObject(), AsEnum::UINT8, "fail"},
      {"Array", 253, arrayValue(0, {}), AsEnum::INT64, "fail"},
      {"String", 15, stringValue("text"), AsEnum::STRING, "text"},
      {"empty String", 15, stringValue(""), AsEnum::STRING, ""},
      {"Int32 -1", 16, {0x03}, AsEnum::STRING, "absent"},
      {"Boolean true", 1, {0x01}, AsEnum::STRING, "absent"},
  };
  for (const Case& c : cases) {
    // The requested type appears as its position in AsEnum, from 0 for BOOLEAN to 11 for STRING.
    SCOPED_TRACE(std::string(c.stored) + " as " + std::to_string(static_cast<int>(c.as)));
    // An array field also needs the code of its items, here 16; the other rows pass 0. Every row
    // gets a document of its own, so no row depends on what an earlier one read.
    begin(singleFieldDocument(c.code, c.value, c.code == 253 ? 16 : 0));
    EXPECT_EQ(readAs(m_reader, c.as), c.expected);
  }
}

// A code-16 value is located only when some read takes it: a code wider than the signed code of
// the most negative Int64 (the widest), or an even one of 65 bits, is refused where it is located,
// so the document does not begin, rather than located and then refused by every read.
TEST_F(ZbfDeserializerValuesTest, ACodeNoReadTakesIsNotLocated) {
  // The first code fills all 70 bits of its ten groups. The second is 4 * 2^63 + 1 = 2^65 + 1, one
  // bit wider than the widest accepted code. The third is 2^64, which has the width of the
  // accepted 2^64 + 1 but is even.
  const Bytes codes[] = {
      {0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
      {0x04, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x81},
      {0x02, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},
  };
  for (const Bytes& code : codes) {
    // Done by hand because the fixture's begin asserts success, and here begin has to fail.
    m_reader.end();
    m_document = singleFieldDocument(16, code);
    // Starts as TRUE so that the check below passes only if begin itself returned false.
    bool_t begun = TRUE;
    const std::string log = zor_core_test::captureStdout([&] {
      // A line of its own first, as the log folds a line that repeats the one before it.
      zor_printLog("test", FALSE, zor::LogLevelEnum::WARN, "begin", "Code %02X", code[0]);
      begun = m_reader.begin(m_document.data(), m_document.size());
    });
    EXPECT_FALSE(begun);
    EXPECT_TRUE(zor_core_test::contains(log, "Unable to read base128 value, its 10 bytes are malformed")) << log;
  }
  // The widest code that reads locates.
  begin(singleFieldDocument(16, INT64_MIN_CODE));
  // Shows both that the limit itself is still accepted and that the reader can begin again after
  // three refused documents.
  EXPECT_EQ(readAs(m_reader, AsEnum::INT64), "-9223372036854775808");
}

// The document holds only "v" and the reads ask for "w". A missing name is a success with found
// set to FALSE, so callers can preset a default and keep it. found starts as TRUE to prove that
// the read clears it.
TEST_F(ZbfDeserializerValuesTest, AnAbsentValueIsLeftAlone) {
  begin(singleFieldDocument(16, {0x02}));
  bool_t found = TRUE;
  double value = 4.5;
  ASSERT_TRUE(m_reader.readSingleDoubleVariable(String("w"), found, value, nullptr));
  EXPECT_EQ(found, FALSE);
  EXPECT_EQ(value, 4.5);
  // found is already FALSE from the read before, so for the string it is the kept text that proves
  // nothing was stored.
  String text("kept");
  ASSERT_TRUE(m_reader.readSingleStringVariable(String("w"), found, text, nullptr));
  EXPECT_EQ(found, FALSE);
  EXPECT_STREQ(text.getData(), "kept");
}

TEST_F(ZbfDeserializerValuesTest, AStringKeepsItsBytesAndRefusesBrokenText) {
  // Mixes one-, two- and three-byte UTF-8 sequences, so a change to any byte on the way through
  // the stored form would show.
  const std::string utf8 = "gr\xC3\xBC\xC3\x9F \xE2\x82\xAC";
  begin(singleFieldDocument(15, stringValue(utf8)));
  EXPECT_EQ(readAs(m_reader, AsEnum::STRING), utf8);
  // The first byte announces four characters, and that length is correct, so the read gets as far
  // as decoding; there the '*' is refused, as it is not in the base64 alphabet.
  const Bytes broken = {0x04, 'a', 'b', '*', '=', 0x05};
  begin(singleFieldDocument(15, broken));
  const std::string log = zor_core_test::captureStdout([&] { EXPECT_EQ(readAs(m_reader, AsEnum::STRING), "fail"); });
  EXPECT_TRUE(zor_core_test::contains(log, "Unable to decode a text of 4 characters, it is not base64")) << log;
  // A length that runs past the string's block.
  begin(singleFieldDocument(15, {0x08, 'a', 'b', 'c', 'd', 0x05}));
  // The length byte says 8, but only four characters stand between it and the last byte.
  EXPECT_EQ(readAs(m_reader, AsEnum::STRING), "fail");
}

// A field is looked for first after the one read last; read in any order, and with a name that
// the table repeats, each name still finds its own field, the repeated one its first.
TEST_F(ZbfDeserializerValuesTest, FieldsAreFoundByNameInAnyOrder) {
  // Four UInt8 fields with the values 1 to 4 in table order; "a" is both the first and the third,
  // so it could match 1 or 3.
  begin(structureTable({{"main_header", {{"a", 3, 0, 0, 0}, {"b", 3, 0, 1, 0}, {"a", 3, 0, 2, 0}, {"c", 3, 0, 3, 0}}}}) +
        Bytes{1, 2, 3, 4});
  // The order is chosen to mislead a search that starts after the last field read: after "b" the
  // next entry is the second "a", holding 3, yet 1 is expected. After "c", the last entry, the
  // search has to go round to the start.
  const std::pair<const char*, uint8_t> reads[] = {{"a", 1}, {"b", 2}, {"a", 1}, {"c", 4}, {"b", 2}, {"c", 4}, {"a", 1}};
  for (const auto& read : reads) {
    SCOPED_TRACE(read.first);
    bool_t found = FALSE;
    uint8_t value = 0;
    ASSERT_TRUE(m_reader.readSingleUInt8Variable(String(read.first), found, value, nullptr));
    EXPECT_EQ(found, TRUE);
    EXPECT_EQ(value, read.second);
  }
}

// Five Int32 items 1 to 5, stored forwards as variable-length integers.
class ZbfArrayTest : public ZbfDeserializerValuesTest {
 protected:
  // The arrays follow in the order of the table's fields. In "v" the bytes 0x02 to 0x0A are the
  // signed codes of 1 to 5. "cut" announces three items but holds one whole item and then 0x84,
  // whose set top bit asks for another byte that is not there.
  void SetUp() override {
    ZbfDeserializerValuesTest::SetUp();
    begin(structureTable({{"main_header",
                           {{"v", 253, 16, 0, 0}, {"empty", 253, 16, 1, 0}, {"f", 253, 11, 2, 0}, {"s", 253, 15, 3, 0},
                            {"b", 253, 1, 4, 0}, {"cut", 253, 16, 5, 0}}}}) +
          arrayValue(5, {0x02, 0x04, 0x06, 0x08, 0x0A}) + arrayValue(0, {}) +
          arrayValue(2, floatBytes(1.5f) + floatBytes(-0.25f)) + arrayValue(2, text("one") + text("")) +
          arrayValue(3, {0x01, 0x00, 0x05}) + arrayValue(3, {0x02, 0x84}));
  }
};

// Covers a buffer smaller than the array, one larger than it, and an Array that is sized to fit.
// getNumberOfItems tells how many items the last read delivered, not how many are stored: 3 and
// then 5 for the same field.
TEST_F(ZbfArrayTest, ABufferTakesAsManyItemsAsItHolds) {
  bool_t found = FALSE;
  int32_t three[3] = {};
  ASSERT_TRUE(m_reader.readMultipleInt32Variables(String("v"), found, 3, three, nullptr));
  EXPECT_EQ(found, TRUE);
  EXPECT_EQ(std::vector<int32_t>(three, three + 3), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(m_reader.getNumberOfItems(), 3u);
  // Filled with -1, which is not among the items, so that writing past the fifth one would show.
  int32_t eight[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
  ASSERT_TRUE(m_reader.readMultipleInt32Variables(String("v"), found, 8, eight, nullptr));
  EXPECT_EQ(std::vector<int32_t>(eight, eight + 8), (std::vector<int32_t>{1, 2, 3, 4, 5, -1, -1, -1}));
  EXPECT_EQ(m_reader.getNumberOfItems(), 5u);
  zor::Array<int32_t> all;
  ASSERT_TRUE(m_reader.readMultipleInt32Variables(String("v"), found, all, nullptr));
  ASSERT_EQ(all.getSize(), 5u);
  EXPECT_EQ(all[4], 5);
  // The same items in other widths and types.
  zor::Array<uint8_t> bytes;
  ASSERT_TRUE(m_reader.readMultipleUInt8Variables(String("v"), found, bytes, nullptr));
  ASSERT_EQ(bytes.getSize(), 5u);
  // An unsigned request takes the code as it stands, as with scalars: the item 1 is stored as 0x02
  // and reads as 2. The double request further down decodes the sign and gets 5 from 0x0A.
  EXPECT_EQ(bytes[0], 2);
  zor::Array<double> doubles;
  ASSERT_TRUE(m_reader.readMultipleDoubleVariables(String("v"), found, doubles, nullptr));
  EXPECT_EQ(doubles[4], 5.0);
}

// An empty array is treated like a missing field, so a caller cannot tell the two apart by found.
// The Array is not cleared either: its one earlier item stays, and only getNumberOfItems reports
// 0.
TEST_F(ZbfArrayTest, AnEmptyArrayReadsAsAbsentAndLeavesTheValuesAlone) {
  bool_t found = TRUE;
  int32_t values[2] = {7, 7};
  ASSERT_TRUE(m_reader.readMultipleInt32Variables(String("empty"), found, 2, values, nullptr));
  EXPECT_EQ(found, FALSE);
  EXPECT_EQ(values[0], 7);
  zor::Array<int32_t> array;
  array.pushBack(9);
  ASSERT_TRUE(m_reader.readMultipleInt32Variables(String("empty"), found, array, nullptr));
  EXPECT_EQ(found, FALSE);
  ASSERT_EQ(array.getSize(), 1u);
  EXPECT_EQ(m_reader.getNumberOfItems(), 0u);
}

// Items follow the same conversion rules as single values, applied one by one, and the stored item
// type decides whether a request is possible at all.
TEST_F(ZbfArrayTest, ConvertsEachItemAndReadsStringsAndBooleans) {
  bool_t found = FALSE;
  zor::Array<double> doubles;
  ASSERT_TRUE(m_reader.readMultipleDoubleVariables(String("f"), found, doubles, nullptr));
  ASSERT_EQ(doubles.getSize(), 2u);
  EXPECT_EQ(doubles[0], 1.5);
  EXPECT_EQ(doubles[1], -0.25);
  zor::Array<int16_t> shorts;
  ASSERT_TRUE(m_reader.readMultipleInt16Variables(String("f"), found, shorts, nullptr));
  // Truncation is toward zero on both sides: 1.5 becomes 1 and -0.25 becomes 0, not -1.
  EXPECT_EQ(shorts[0], 1);
  EXPECT_EQ(shorts[1], 0);
  zor::Array<float> floats;
  ASSERT_TRUE(m_reader.readMultipleFloatVariables(String("f"), found, floats, nullptr));
  EXPECT_EQ(floats[1], -0.25f);

  zor::Array<String> strings;
  ASSERT_TRUE(m_reader.readMultipleStringVariables(String("s"), found, strings, nullptr));
  ASSERT_EQ(strings.getSize(), 2u);
  EXPECT_STREQ(strings[0].getData(), "one");
  // An empty string inside an array is an item like the others; it is counted and reads as empty,
  // unlike an empty array, which reads as absent.
  EXPECT_EQ(strings[1].getLength(), 0u);
  String one[1];
  ASSERT_TRUE(m_reader.readMultipleStringVariables(String("s"), found, 1, one, nullptr));
  EXPECT_STREQ(one[0].getData(), "one");
  EXPECT_EQ(m_reader.getNumberOfItems(), 1u);
  // Strings never convert: another item type reads as absent.
  ASSERT_TRUE(m_reader.readMultipleStringVariables(String("v"), found, strings, nullptr));
  // The call still returns true, so here only found tells the caller that no strings were
  // delivered.
  EXPECT_EQ(found, FALSE);

  zor::Array<bool_t> booleans;
  ASSERT_TRUE(m_reader.readMultipleBooleanVariables(String("b"), found, booleans, nullptr));
  ASSERT_EQ(booleans.getSize(), 3u);
  // The stored byte is 5; a Boolean read gives 1 for it, and so does the UInt8 read below, which
  // goes by truth value and not by the raw byte.
  EXPECT_EQ(booleans[2], 1);
  zor::Array<uint8_t> asBytes;
  ASSERT_TRUE(m_reader.readMultipleUInt8Variables(String("b"), found, asBytes, nullptr));
  EXPECT_EQ(asBytes[2], 1);
  zor::Array<String> notStrings;
  ASSERT_TRUE(m_reader.readMultipleStringVariables(String("b"), found, notStrings, nullptr));
  EXPECT_EQ(found, FALSE);
}

// A failed array read is not undone: the Array already has its announced size of 3 and keeps the
// item that was decoded. Callers must check the result before using the contents, as the size
// alone looks complete.
TEST_F(ZbfArrayTest, AnArrayThatEndsEarlyFailsWithTheItemsReadSoFar) {
  bool_t found = FALSE;
  zor::Array<int32_t> values;
  const std::string log = zor_core_test::captureStdout(
      [&] { EXPECT_FALSE(m_reader.readMultipleInt32Variables(String("cut"), found, values, nullptr)); });
  // The index in the message is the item that could not be read: values[0] took 0x02, and
  // values[1] ran out of bytes after 0x84.
  EXPECT_TRUE(zor_core_test::contains(log, "Unable to read 3 int32 in base128, stopped at values[1]")) << log;
  ASSERT_EQ(values.getSize(), 3u);
  EXPECT_EQ(values[0], 1);
  // A scalar request of a string array fails; the reader reads on.
  zor::Array<int32_t> fromStrings;
  // The two directions differ: numbers requested from strings fail, whereas strings requested from
  // numbers succeed with found FALSE.
  EXPECT_FALSE(m_reader.readMultipleInt32Variables(String("s"), found, fromStrings, nullptr));
  int32_t first[1] = {};
  // After two failed reads the reader needs no new begin, and the next read finds its field as
  // usual.
  ASSERT_TRUE(m_reader.readMultipleInt32Variables(String("v"), found, 1, first, nullptr));
  EXPECT_EQ(first[0], 1);
}

}  // namespace zbf_deserializer_values_test
