// The byte streams: the exact bytes of every encoding, reading them back forwards and backwards,
// the location of blocks from the end of a region, and reads that stay inside the located item.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/serialization/bytes_stream_reader.h"
#include "zor_common/serialization/bytes_stream_writer.h"
#include "zor_common/serialization/raw_type_enum.h"

namespace zor_bytes_stream_test {

using zor::Array;
using zor::bool_t;
using zor::BytesStreamReader;
using zor::BytesStreamWriter;
using zor::RawTypeEnum;

typedef std::vector<uint8_t> Bytes;

// Runs p_call with stdout captured and returns what was printed. Captures cannot be nested, so
// p_call must not start one of its own. Callers that ignore the result use it to keep expected
// error messages out of the test output.
template <typename F>
std::string captureStdout(F p_call) {
  testing::internal::CaptureStdout();
  p_call();
  return testing::internal::GetCapturedStdout();
}

bool contains(const std::string& p_text, const std::string& p_part) { return p_text.find(p_part) != std::string::npos; }

// Copies the contents, so the result stays valid after the array is released.
Bytes bytesOf(const Array<unsigned char>& p_array) {
  return Bytes(p_array.getData(), p_array.getData() + p_array.getSize());
}

// An array the test owns, filled with p_bytes.
Array<unsigned char>* newArray(const Bytes& p_bytes) {
  Array<unsigned char>* array = new Array<unsigned char>();
  array->pushBackRange(p_bytes.data(), p_bytes.size());
  return array;
}

// Writes through a stream into a fresh array and returns its bytes.
template <typename F>
Bytes written(F p_write) {
  Array<unsigned char>* array = new Array<unsigned char>();
  BytesStreamWriter stream;
  stream.setOutputData(array);
  // A failed write is reported here without ending the helper, so the caller still gets the bytes
  // written up to that point.
  EXPECT_TRUE(p_write(stream));
  const Bytes bytes = bytesOf(*array);
  array->release();
  return bytes;
}

// The bytes are given in forward order; checkBase128 derives the backwards form from them.
template <typename V>
struct Base128Case {
  V value;
  Bytes bytes;
};

// Every value is written forwards and backwards (the bytes reversed) and read back both ways: a
// backwards read starts on the last byte.
template <typename V>
void checkBase128(const std::vector<Base128Case<V>>& p_cases, bool_t (BytesStreamWriter::*p_write)(const V&, bool_t),
                  bool_t (BytesStreamReader::*p_read)(V&, bool_t)) {
  for (const Base128Case<V>& c : p_cases) {
    SCOPED_TRACE(testing::Message() << "value " << static_cast<long long>(c.value));
    for (const bool_t backwards : {FALSE, TRUE}) {
      Bytes expected = c.bytes;
      if (backwards) {
        // Reversal concerns whole bytes, not bits: 300 is AC 02 forwards and 02 AC backwards. Read
        // from the end, the reversed form meets the lowest group first, just as a forward read
        // does.
        expected.assign(c.bytes.rbegin(), c.bytes.rend());
      }
      const Bytes bytes = written([&](BytesStreamWriter& p_stream) { return (p_stream.*p_write)(c.value, backwards); });
      EXPECT_EQ(bytes, expected);

      Array<unsigned char>* array = newArray(bytes);
      BytesStreamReader reader;
      reader.setInputData(array);
      // A new group puts the position on the last byte of the input, where a backwards read has to
      // start. Without it the reader would stand at the first byte.
      if (backwards) {
        ASSERT_TRUE(reader.beginGroupOfBlocks());
      }
      V value{};
      ASSERT_TRUE((reader.*p_read)(value, backwards));
      EXPECT_EQ(value, c.value);
      // The whole value was consumed.
      uint8_t rest = 0;
      // One more byte in the same direction must fail, otherwise the value was decoded from too
      // few bytes.
      EXPECT_FALSE(backwards ? reader.readBytesBackwards(&rest, 1) : reader.readBytes(&rest, 1));
      array->release();
    }
  }
}

TEST(BytesStreamBase128Test, UnsignedValuesTakeTheFewestBytes) {
  checkBase128<uint32_t>({{0, {0x00}},
                          {127, {0x7F}},
                          {128, {0x80, 0x01}},
                          {300, {0xAC, 0x02}},
                          {16384, {0x80, 0x80, 0x01}},
                          {0xFFFFFFFFu, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}}},
                         &BytesStreamWriter::writeSingleUInt32Base128, &BytesStreamReader::readSingleUInt32Base128);
  // Sixteen bits fill two groups of seven and leave two bits, so the third byte is 0x03.
  checkBase128<uint16_t>({{65535, {0xFF, 0xFF, 0x03}}}, &BytesStreamWriter::writeSingleUInt16Base128,
                         &BytesStreamReader::readSingleUInt16Base128);
  checkBase128<uint64_t>({{300, {0xAC, 0x02}},
                          {uint64_t{1} << 63, {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}}},
                         &BytesStreamWriter::writeSingleUInt64Base128, &BytesStreamReader::readSingleUInt64Base128);
}

TEST(BytesStreamBase128Test, SignedValuesCarryTheSignInBitZero) {
  // The most negative value of each width keeps a code of its own and reads back as itself.
  checkBase128<int32_t>({{-1, {0x03}},
                         {1, {0x02}},
                         {63, {0x7E}},
                         {64, {0x80, 0x01}},
                         {-64, {0x81, 0x01}},
                         {-65, {0x83, 0x01}},
                         {std::numeric_limits<int32_t>::min(), {0x81, 0x80, 0x80, 0x80, 0x10}}},
                        &BytesStreamWriter::writeSingleInt32Base128, &BytesStreamReader::readSingleInt32Base128);
  // For -32768 the mapped value is 2^16 + 1. Bit 16 falls into the third group as 0x04, one bit
  // more than the largest unsigned 16-bit value uses.
  checkBase128<int16_t>({{-1, {0x03}}, {-32768, {0x81, 0x80, 0x04}}, {32767, {0xFE, 0xFF, 0x03}}},
                        &BytesStreamWriter::writeSingleInt16Base128, &BytesStreamReader::readSingleInt16Base128);
  checkBase128<int64_t>(
      {{-65, {0x83, 0x01}},
       {std::numeric_limits<int64_t>::min(), {0x81, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x02}}},
      &BytesStreamWriter::writeSingleInt64Base128, &BytesStreamReader::readSingleInt64Base128);
}

// The reader's conversions of stored Base128 integers into other types.
TEST(BytesStreamBase128Test, NarrowAndFloatingReadsConvertTheValue) {
  Array<unsigned char>* array = newArray({0x07, 0x07, 0x07, 0x02, 0x00, 0xAC, 0x02});
  // The stored 0x07 is mapped value 7, a set sign with magnitude 3, and is read three times as -3
  // in different types. The bytes 02 and 00 then serve as true and false, and AC 02 is 300.
  BytesStreamReader reader;
  reader.setInputData(array);
  float f = 0;
  double d = 0;
  int8_t i8 = 0;
  bool_t b = 0;
  ASSERT_TRUE(reader.readSingleFloatBase128(f, FALSE));
  EXPECT_EQ(f, -3.0f);
  ASSERT_TRUE(reader.readSingleDoubleBase128(d, FALSE));
  EXPECT_EQ(d, -3.0);
  ASSERT_TRUE(reader.readSingleInt8Base128(i8, FALSE));
  EXPECT_EQ(i8, -3);
  ASSERT_TRUE(reader.readSingleBooleanBase128(b, FALSE));
  EXPECT_EQ(b, 1);
  ASSERT_TRUE(reader.readSingleBooleanBase128(b, FALSE));
  EXPECT_EQ(b, 0);
  uint8_t u8 = 0;
  ASSERT_TRUE(reader.readSingleUInt8Base128(u8, FALSE));
  // Narrowing keeps the low eight bits and does not fail: 300 is 0x12C, so 0x2C, or 44, remains.
  EXPECT_EQ(u8, 300 & 0xFF);
  array->release();
}

TEST(BytesStreamBase128Test, OverlongAndTruncatedValuesFail) {
  struct Case {
    const char* name;
    Bytes bytes;
    bool sixtyFourBits;
  };
  // In the second row the length is allowed, but 0x7F in the fifth byte also sets bits 32 to 34.
  // The last row ends while a continuation bit still asks for more.
  const Case cases[] = {
      {"six bytes for 32 bits", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, false},
      {"bits beyond 32", {0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, false},
      {"eleven bytes for 64 bits", {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, true},
      {"cut short", {0x80, 0x80}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Array<unsigned char>* array = newArray(c.bytes);
    BytesStreamReader reader;
    reader.setInputData(array);
    // A failed read must leave its destination alone, so both values start with 77 and are
    // compared with it afterwards.
    uint32_t value32 = 77;
    uint64_t value64 = 77;
    EXPECT_FALSE(c.sixtyFourBits ? reader.readSingleUInt64Base128(value64, FALSE)
                                 : reader.readSingleUInt32Base128(value32, FALSE));
    EXPECT_EQ(value32, 77u);
    EXPECT_EQ(value64, 77u);
    array->release();
  }
}

TEST(BytesStreamBase128Test, ABackwardsReadStopsAtTheFirstByte) {
  Array<unsigned char>* array = newArray({0x80});
  BytesStreamReader reader;
  reader.setInputData(array);
  ASSERT_TRUE(reader.beginGroupOfBlocks());
  uint32_t value = 0;
  // 0x80 asks for a further byte, and reading backwards that byte would lie before the start of
  // the data.
  EXPECT_FALSE(reader.readSingleUInt32Base128(value, TRUE));
  // The position is before the first byte: nothing can be read any more.
  uint8_t byte = 0;
  // A zero-byte read succeeds at the end of the data, as ReadsAtTheEndAndWithoutData shows. Its
  // failure here tells the position before the start apart from that one.
  EXPECT_FALSE(reader.readBytes(&byte, 0));
  array->release();
}

TEST(BytesStreamExtTest, CountByteThenTheLowOrderBytesMostSignificantFirst) {
  struct Case {
    // Wide enough to hold both -1 and 0xFFFFFFFF, which share one encoding and differ in the
    // function that reads them.
    int64_t value;
    bool isSigned;
    Bytes bytes;
  };
  // The first byte is the number of value bytes less one: 0x1234 needs two, so it is stored as 01
  // 12 34. Signed values are stored as their 32-bit two's complement pattern without a sign
  // mapping, so -1 takes all four bytes while 300 takes two.
  const Case cases[] = {
      {0, false, {0x00, 0x00}},
      {0x7F, false, {0x00, 0x7F}},
      {0x1234, false, {0x01, 0x12, 0x34}},
      {0x10000, false, {0x02, 0x01, 0x00, 0x00}},
      {0xFFFFFFFF, false, {0x03, 0xFF, 0xFF, 0xFF, 0xFF}},
      {-1, true, {0x03, 0xFF, 0xFF, 0xFF, 0xFF}},
      {300, true, {0x01, 0x01, 0x2C}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << c.value);
    const Bytes bytes = written([&](BytesStreamWriter& p_stream) {
      return c.isSigned ? p_stream.writeSingleInt32Ext(static_cast<int32_t>(c.value))
                        : p_stream.writeSingleUInt32Ext(static_cast<uint32_t>(c.value));
    });
    EXPECT_EQ(bytes, c.bytes);
    Array<unsigned char>* array = newArray(bytes);
    BytesStreamReader reader;
    reader.setInputData(array);
    if (c.isSigned) {
      int32_t value = 0;
      ASSERT_TRUE(reader.readSingleInt32Ext(value));
      EXPECT_EQ(value, c.value);
    } else {
      uint32_t value = 0;
      ASSERT_TRUE(reader.readSingleUInt32Ext(value));
      EXPECT_EQ(value, c.value);
    }
    array->release();
  }
  BytesStreamWriter stream;
  size_t prefix = 0;
  // The return value covers the value bytes alone and the count byte is reported separately, so
  // 0xFFFFFF occupies 3 + 1 bytes in the stream.
  EXPECT_EQ(stream.getSizeSingleUInt32Ext(0xFFFFFF, &prefix), 3);
  EXPECT_EQ(prefix, 1u);
}

TEST(BytesStreamExtTest, MoreThanFourValueBytesKeepTheLastFour) {
  Array<unsigned char>* array = newArray({0x05, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66});
  BytesStreamReader reader;
  reader.setInputData(array);
  uint32_t value = 0;
  // A count byte of 5 announces six value bytes. All six are accepted, and the leading 0x11 and
  // 0x22 drop out of the 32-bit result.
  ASSERT_TRUE(reader.readSingleUInt32Ext(value));
  EXPECT_EQ(value, 0x33445566u);
  // Cut short: the count promises more bytes than there are.
  Array<unsigned char>* shortArray = newArray({0x02, 0x11});
  reader.setInputData(shortArray);
  // Count byte 2 means three value bytes, but a single one follows.
  EXPECT_FALSE(reader.readSingleUInt32Ext(value));
  shortArray->release();
  array->release();
}

TEST(BytesStreamFixedTest, LittleEndianValuesAndOneByteBooleans) {
  const Bytes bytes = written([](BytesStreamWriter& p_stream) {
    // The two flags show how a bool_t becomes one byte: 1 is stored as 0x01, while 2 is stored as
    // 0x00.
    const bool_t two = 2;
    const bool_t one = 1;
    const int16_t values[] = {-2, 0x0102};
    return p_stream.writeSingleBoolean(two) && p_stream.writeSingleBoolean(one) &&
           p_stream.writeSingleUInt32(0x01020304u) && p_stream.writeSingleInt8(-1) && p_stream.writeSingleFloat(1.0f) &&
           p_stream.writeSingleDouble(-2.0) && p_stream.writeMultipleInt16(2, values);
  });
  // In order: two flags, 0x01020304 from its lowest byte, -1 as FF, 1.0f (0x3F800000) as 00 00 80
  // 3F, -2.0 as seven zero bytes and C0, then the two 16-bit values. No counts or padding stand
  // between them, 23 bytes in all.
  const Bytes expected = {0x00, 0x01, 0x04, 0x03, 0x02, 0x01, 0xFF, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00,
                          0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0xFE, 0xFF, 0x02, 0x01};
  EXPECT_EQ(bytes, expected);

  Array<unsigned char>* array = newArray(expected);
  BytesStreamReader reader;
  reader.setInputData(array);
  // Starting from 7 shows that both flags are really stored, the false one included.
  bool_t flags[2] = {7, 7};
  uint32_t u32 = 0;
  int8_t i8 = 0;
  float f = 0;
  double d = 0;
  int16_t values[2] = {0, 0};
  // Two single writes can be read back as one run, because a run is just its elements side by
  // side.
  ASSERT_TRUE(reader.readMultipleBooleans(2, flags));
  ASSERT_TRUE(reader.readSingleUInt32(u32));
  ASSERT_TRUE(reader.readSingleInt8(i8));
  ASSERT_TRUE(reader.readSingleFloat(f));
  ASSERT_TRUE(reader.readSingleDouble(d));
  ASSERT_TRUE(reader.readMultipleInt16(2, values));
  EXPECT_EQ(flags[0], 0);
  EXPECT_EQ(flags[1], 1);
  EXPECT_EQ(u32, 0x01020304u);
  EXPECT_EQ(i8, -1);
  EXPECT_EQ(f, 1.0f);
  EXPECT_EQ(d, -2.0);
  EXPECT_EQ(values[0], -2);
  EXPECT_EQ(values[1], 0x0102);
  array->release();
}

TEST(BytesStreamFixedTest, ReadsAtTheEndAndWithoutData) {
  Array<unsigned char>* array = newArray({0x01});
  BytesStreamReader reader;
  reader.setInputData(array);
  uint8_t byte = 0;
  ASSERT_TRUE(reader.readBytes(&byte, 1));
  // Reading nothing is allowed at the very end, where no byte is left.
  EXPECT_TRUE(reader.readBytes(&byte, 0));
  const std::string log = captureStdout([&] { EXPECT_FALSE(reader.readBytes(&byte, 1)); });
  EXPECT_TRUE(contains(log, "Unable to read bytes, current position: 1 plus reading size: 1 greater than data size: 1"))
      << log;
  // The position stayed at the end.
  EXPECT_TRUE(reader.readBytes(&byte, 0));
  array->release();

  BytesStreamReader empty;
  uint32_t values[1] = {0};
  // A Base128 run of length 0 decodes no element and so succeeds without input. The fixed-width
  // run below asks for its bytes in one read, and that read refuses missing data even for 0 bytes.
  EXPECT_TRUE(empty.readMultipleUInt32Base128(0, values));
  const std::string nullLog = captureStdout([&] { EXPECT_FALSE(empty.readMultipleUInt32(0, values)); });
  EXPECT_TRUE(contains(nullLog, "Unable to read bytes, internal data is NULL")) << nullLog;
}

TEST(BytesStreamFixedTest, WritesNeedAnArrayThatTakesTheBytes) {
  BytesStreamWriter stream;
  const uint8_t byte = 1;
  // Writing nothing succeeds before an output is set; a single byte is enough to need one.
  EXPECT_TRUE(stream.writeBytes(&byte, 0));
  const std::string log = captureStdout([&] { EXPECT_FALSE(stream.writeBytes(&byte, 1)); });
  EXPECT_TRUE(contains(log, "Internal data is NULL, cannot write anything")) << log;

  // Bound fixed-size memory cannot grow: the write is refused instead of reported as done.
  unsigned char memory[1] = {0};
  Array<unsigned char>* bound = new Array<unsigned char>();
  bound->bindFixedSizeData(memory, 1);
  stream.setOutputData(bound);
  captureStdout([&] { EXPECT_FALSE(stream.writeSingleUInt8(byte)); });
  bound->release();
}

// Pieces of every width the short copies distinguish, into a grow-only buffer with room (the
// inline append), into one that has to grow, and under the default model; a piece taken from the
// output itself is appended as it was before the append.
TEST(BytesStreamFixedTest, PiecesOfEveryWidthAreAppendedWhole) {
  // The widths sit on and beside the powers of two, such as 15, 16 and 17, where a copy split into
  // fixed steps would lose or repeat a byte.
  const size_t widths[] = {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65, 200};
  Bytes source(256);
  for (size_t i = 0; i < source.size(); ++i) {
    // Since 37 is odd, the 256 positions get 256 different values, so a byte copied from a wrong
    // offset shows up in the comparison.
    source[i] = static_cast<uint8_t>(i * 37 + 11);
  }
  struct Model {
    const char* m_name;
    bool m_growOnly;
    size_t m_capacity;
  };
  const Model models[] = {{"grow-only with room", true, 4096}, {"grow-only growing", true, 0}, {"default", false, 0}};
  for (const Model& model : models) {
    SCOPED_TRACE(model.m_name);
    Array<unsigned char>* array = new Array<unsigned char>();
    if (model.m_growOnly) {
      array->setAllocationModel(Array<unsigned char>::ALLOC_CONDITION_GROW_ONLY,
                                Array<unsigned char>::ALLOC_STEP_POWER_OF_TWO);
    }
    if (model.m_capacity != 0) {
      // Growing and then shrinking to 0 leaves an empty array that keeps its storage under the
      // grow-only condition. That is how the first model gets room before the first write.
      ASSERT_TRUE(array->resize(model.m_capacity));
      ASSERT_TRUE(array->resize(0));
    }
    BytesStreamWriter stream;
    stream.setOutputData(array);
    Bytes expected;
    for (size_t width : widths) {
      ASSERT_TRUE(stream.writeBytes(source.data(), width)) << width;
      expected.insert(expected.end(), source.begin(), source.begin() + static_cast<std::ptrdiff_t>(width));
    }
    // The output's own first bytes, appended after it.
    const Bytes head(array->getData(), array->getData() + 20);
    // The source pointer lies inside the output, whose storage may move while it grows. The copy
    // in head was taken beforehand, so the expectation does not depend on that pointer.
    ASSERT_TRUE(stream.writeBytes(array->getData(), 20));
    expected.insert(expected.end(), head.begin(), head.end());
    EXPECT_EQ(bytesOf(*array), expected);
    // The block sizes count the pieces.
    ASSERT_TRUE(stream.beginBlock());
    ASSERT_TRUE(stream.writeBytes(source.data(), 9));
    ASSERT_TRUE(stream.endBlock());
    expected.insert(expected.end(), source.begin(), source.begin() + 9);
    // The block size counts from beginBlock(), so it is 9 despite everything written earlier, and
    // it follows the contents.
    expected.push_back(9);
    EXPECT_EQ(bytesOf(*array), expected);
    array->release();
  }
}

TEST(BytesStreamMultipleTest, Base128RunsReportTheFailingIndex) {
  const Bytes bytes = written([](BytesStreamWriter& p_stream) {
    const uint32_t values[] = {1, 300, 5};
    return p_stream.writeMultipleUInt32Base128(3, values);
  });
  // A run stores no element count, so the reader has to know the 3 from elsewhere.
  EXPECT_EQ(bytes, (Bytes{0x01, 0xAC, 0x02, 0x05}));
  Array<unsigned char>* array = newArray({0x01, 0xAC, 0x02});
  BytesStreamReader reader;
  reader.setInputData(array);
  uint32_t values[3] = {0, 0, 0};
  const std::string log = captureStdout([&] { EXPECT_FALSE(reader.readMultipleUInt32Base128(3, values)); });
  EXPECT_TRUE(contains(log, "Unable to read 3 uint32 in base128, stopped at values[2]")) << log;
  // Elements decoded before the failure stay in the caller's array; the failure does not undo
  // them.
  EXPECT_EQ(values[1], 300u);
  array->release();
}

// The worked example: a block holding a 32-bit value and an inner block of two bytes.
TEST(BytesStreamBlocksTest, NestedBlocksAreLocatedFromTheirEnd) {
  const Bytes bytes = written([](BytesStreamWriter& p_stream) {
    return p_stream.beginBlock() && p_stream.writeSingleUInt32(5) && p_stream.beginBlock() &&
           p_stream.writeBytes("ab", 2) && p_stream.endBlock() && p_stream.endBlock();
  });
  // The 32-bit value takes four bytes, "ab" two, and the inner size 02 comes after its contents.
  // The outer size is 4 + 2 + 1 = 7, because the inner size byte belongs to the outer block while
  // the outer one does not count itself.
  ASSERT_EQ(bytes, (Bytes{0x05, 0x00, 0x00, 0x00, 0x61, 0x62, 0x02, 0x07}));

  Array<unsigned char>* array = newArray(bytes);
  BytesStreamReader reader;
  reader.setInputData(array);
  // Locating goes in steps: begin a group on a region, push its items from the last to the first,
  // end the group, then pick an item by index. A group begun after picking an item works inside
  // that item, which is how the nested block is reached.
  ASSERT_TRUE(reader.beginGroupOfBlocks());
  ASSERT_TRUE(reader.pushBlock(RawTypeEnum::ZOR_RAW_TYPE_STRUCTURE));
  reader.endGroupOfBlocks();
  ASSERT_TRUE(reader.readFromBlockIndex(0));
  ASSERT_TRUE(reader.beginGroupOfBlocks());
  // The string comes first because sizes stand behind their contents. Its size 02 leads over "ab"
  // to the end of the 32-bit value, which has a fixed width and needs no size byte.
  ASSERT_TRUE(reader.pushBlock(RawTypeEnum::ZOR_RAW_TYPE_STRING));
  ASSERT_TRUE(reader.pushBlock(RawTypeEnum::ZOR_RAW_TYPE_UINT32));
  // Nothing is left before the first item of the region.
  EXPECT_FALSE(reader.pushBlock(RawTypeEnum::ZOR_RAW_TYPE_UINT8));
  reader.endGroupOfBlocks();

  uint32_t value = 0;
  // Indexes follow the order in the stream, not the order of the pushes, so 0 is the value that
  // was pushed last.
  ASSERT_TRUE(reader.readFromBlockIndex(0));
  ASSERT_TRUE(reader.readSingleUInt32(value));
  EXPECT_EQ(value, 5u);
  char text[2] = {0, 0};
  ASSERT_TRUE(reader.readFromBlockIndex(1));
  ASSERT_TRUE(reader.readBytes(text, 2));
  EXPECT_EQ(std::string(text, 2), "ab");
  // The group holds two items, so index 2 is out of range.
  EXPECT_FALSE(reader.readFromBlockIndex(2));

  // Back in the outer group, which holds one item: the outer block.
  ASSERT_TRUE(reader.popGroupOfBlocks());
  EXPECT_FALSE(reader.readFromBlockIndex(1));
  ASSERT_TRUE(reader.readFromBlockIndex(0));
  // The outer block begins with the 32-bit value, so reading from the block's start gives 5 again.
  ASSERT_TRUE(reader.readSingleUInt32(value));
  EXPECT_EQ(value, 5u);

  // With the outermost group dropped, a new group starts again from the input's last byte.
  ASSERT_TRUE(reader.popGroupOfBlocks());
  // Without a group there are no located items, and even index 0 fails.
  EXPECT_FALSE(reader.readFromBlockIndex(0));
  ASSERT_TRUE(reader.beginGroupOfBlocks());
  uint8_t last = 0;
  ASSERT_TRUE(reader.readSingleUInt8(last));
  EXPECT_EQ(last, 0x07);
  array->release();
}

TEST(BytesStreamBlocksTest, ReadsInsideALocatedItemStayInsideIt) {
  // A string block "ab" (size 2) followed by a one-byte item and the outer size.
  Array<unsigned char>* array = newArray({0x61, 0x62, 0x02, 0x80, 0x04});
  BytesStreamReader reader;
  reader.setInputData(array);
  ASSERT_TRUE(reader.beginGroupOfBlocks());
  // The outer size 04 covers the four bytes before it: 61 62 02 80. Inside them the one-byte item
  // is 80, and the string is 61 62 with its size 02.
  ASSERT_TRUE(reader.pushBlock(RawTypeEnum::ZOR_RAW_TYPE_OBJECT));
  reader.endGroupOfBlocks();
  ASSERT_TRUE(reader.readFromBlockIndex(0));
  ASSERT_TRUE(reader.beginGroupOfBlocks());
  ASSERT_TRUE(reader.pushBlock(RawTypeEnum::ZOR_RAW_TYPE_UINT8));
  ASSERT_TRUE(reader.pushBlock(RawTypeEnum::ZOR_RAW_TYPE_STRING));
  reader.endGroupOfBlocks();

  char text[3] = {0, 0, 0};
  ASSERT_TRUE(reader.readFromBlockIndex(0));
  // The array does hold a third byte, the string's own size, but it lies outside the located item
  // and must not be delivered as text.
  captureStdout([&] { EXPECT_FALSE(reader.readBytes(text, 3)); });
  // The one-byte item asks for a continuation byte: the byte after the item is not taken.
  ASSERT_TRUE(reader.readFromBlockIndex(1));
  uint32_t value = 0;
  // Taking the outer size 04 as the continuation of 80 would give 4 * 128 = 512, a plausible but
  // wrong value, so the read has to fail instead.
  captureStdout([&] { EXPECT_FALSE(reader.readSingleUInt32Base128(value, FALSE)); });
  array->release();
}

TEST(BytesStreamBlocksTest, ASizeLargerThanItsRegionIsRefused) {
  struct Case {
    const char* name;
    Bytes bytes;
  };
  // An outer block of 4 bytes whose inner string claims 9, and one whose size runs off the input.
  const Case cases[] = {{"inner size beyond the outer block", {0x00, 0x61, 0x62, 0x09, 0x04}},
                        {"size beyond the input", {0x61, 0x62, 0x09}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Array<unsigned char>* array = newArray(c.bytes);
    BytesStreamReader reader;
    reader.setInputData(array);
    ASSERT_TRUE(reader.beginGroupOfBlocks());
    // The five-byte row is the nested one: its last byte 04 is first located as a block, and the
    // string is then tried inside 00 61 62 09. The other row tries the string directly on the
    // whole input.
    if (c.bytes.size() == 5) {
      ASSERT_TRUE(reader.pushBlock(RawTypeEnum::ZOR_RAW_TYPE_STRUCTURE));
      reader.endGroupOfBlocks();
      ASSERT_TRUE(reader.readFromBlockIndex(0));
      ASSERT_TRUE(reader.beginGroupOfBlocks());
    }
    // Size 9 exceeds what stands before it, three bytes in the nested row and two in the other.
    captureStdout([&] { EXPECT_FALSE(reader.pushBlock(RawTypeEnum::ZOR_RAW_TYPE_STRING)); });
    // Nothing was pushed: the failed item can still be located as what it really is.
    ASSERT_TRUE(reader.pushBlock(RawTypeEnum::ZOR_RAW_TYPE_UINT8));
    // The failed push left the position on the size byte, so pushing a one-byte item takes exactly
    // 0x09.
    reader.endGroupOfBlocks();
    ASSERT_TRUE(reader.readFromBlockIndex(0));
    uint8_t byte = 0;
    ASSERT_TRUE(reader.readSingleUInt8(byte));
    EXPECT_EQ(byte, 0x09);
    array->release();
  }
}

TEST(BytesStreamBlocksTest, EveryVariableLengthCodeIsLocated) {
  // The widest codes: the signed code of the most negative value needs ten bytes and more than 64
  // bits, the unsigned maximum ten bytes.
  Array<unsigned char>* array = new Array<unsigned char>();
  BytesStreamWriter writer;
  writer.setOutputData(array);
  // The codes are written reversed, because locating runs from the end: a backwards walk then
  // meets the lowest group first and stops at the byte without a continuation bit. Written
  // forwards, the first byte met would be the terminating one.
  ASSERT_TRUE(writer.writeSingleInt64Base128(INT64_MIN, TRUE));
  ASSERT_TRUE(writer.writeSingleUInt64Base128(UINT64_MAX, TRUE));
  ASSERT_TRUE(writer.writeSingleInt64Base128(INT64_MAX, TRUE));
  BytesStreamReader reader;
  reader.setInputData(array);
  ASSERT_TRUE(reader.beginGroupOfBlocks());
  for (int i = 0; i < 3; ++i) {
    // Three pushes pass over INT64_MAX, UINT64_MAX and INT64_MIN, in that order. No sizes are
    // stored for them, so each length has to be found from the continuation bits.
    ASSERT_TRUE(reader.pushBlock(RawTypeEnum::ZOR_RAW_TYPE_REVERSED_BASE128));
  }
  reader.endGroupOfBlocks();
  int64_t smallest = 0;
  int64_t largest = 0;
  uint64_t maximum = 0;
  // Items are numbered in the order they were written.
  ASSERT_TRUE(reader.readFromBlockIndex(0));
  ASSERT_TRUE(reader.readSingleInt64Base128(smallest, TRUE));
  ASSERT_TRUE(reader.readFromBlockIndex(1));
  ASSERT_TRUE(reader.readSingleUInt64Base128(maximum, TRUE));
  ASSERT_TRUE(reader.readFromBlockIndex(2));
  ASSERT_TRUE(reader.readSingleInt64Base128(largest, TRUE));
  EXPECT_EQ(smallest, INT64_MIN);
  EXPECT_EQ(maximum, UINT64_MAX);
  EXPECT_EQ(largest, INT64_MAX);
  array->release();
}

TEST(BytesStreamBlocksTest, ReversedBase128ItemsAndUnknownTypes) {
  // A reversed 300 (02 AC) after a one-byte value.
  Array<unsigned char>* array = newArray({0x2A, 0x02, 0xAC});
  BytesStreamReader reader;
  reader.setInputData(array);
  ASSERT_TRUE(reader.beginGroupOfBlocks());
  // The number 10 names no raw type the reader can measure, and the message shows it in
  // hexadecimal. The refused push leaves the position alone, so the next one still starts at the
  // last byte.
  const std::string log = captureStdout([&] { EXPECT_FALSE(reader.pushBlock(static_cast<RawTypeEnum>(10))); });
  EXPECT_TRUE(contains(log, "Unable to calculate length of unknown type: 0xA")) << log;
  // Walking backwards, AC has its continuation bit set and 02 does not, so this item is two bytes
  // long and 2A remains for the next push.
  ASSERT_TRUE(reader.pushBlock(RawTypeEnum::ZOR_RAW_TYPE_REVERSED_BASE128));
  ASSERT_TRUE(reader.pushBlock(RawTypeEnum::ZOR_RAW_TYPE_UINT8));
  reader.endGroupOfBlocks();
  uint16_t value = 0;
  ASSERT_TRUE(reader.readFromBlockIndex(1));
  ASSERT_TRUE(reader.readSingleUInt16Base128(value, TRUE));
  EXPECT_EQ(value, 300);
  uint8_t first = 0;
  ASSERT_TRUE(reader.readFromBlockIndex(0));
  ASSERT_TRUE(reader.readSingleUInt8(first));
  EXPECT_EQ(first, 0x2A);
  array->release();
}

TEST(BytesStreamBlocksTest, AnEndWithoutOpenBlockWritesTheWholeCount) {
  // With no block open, endBlock() succeeds and writes the number of bytes in the output so far,
  // here 3. The block opened afterwards starts behind that byte, so it counts neither the text nor
  // the earlier size.
  const Bytes bytes = written([](BytesStreamWriter& p_stream) {
    return p_stream.writeBytes("xyz", 3) && p_stream.endBlock() && p_stream.beginBlock() && p_stream.endBlock();
  });
  // The whole count 3, then an empty block: its size 0 alone.
  EXPECT_EQ(bytes, (Bytes{'x', 'y', 'z', 0x03, 0x00}));
}

TEST(BytesStreamBlocksTest, TheStreamsHoldTheirArrayByReference) {
  Array<unsigned char>* array = new Array<unsigned char>();
  BytesStreamWriter writer;
  writer.setOutputData(array);
  // A newly created array starts without a counted reference, so this single one belongs to the
  // writer.
  EXPECT_EQ(array->getRefCount(), 1u);
  // Passing TRUE adds a reference for the caller, which the test gives back with release() below.
  // With FALSE the pointer is merely lent.
  EXPECT_EQ(writer.getOutputData(TRUE), array);
  EXPECT_EQ(array->getRefCount(), 2u);
  array->release();
  writer.clear();
  EXPECT_EQ(writer.getOutputData(FALSE), nullptr);
  // Clearing the writer takes the count to 0 but does not destroy the array: the test goes on to
  // hand it to a reader, and its own closing release() comes last.
  EXPECT_EQ(array->getRefCount(), 0u);
  {
    BytesStreamReader reader;
    reader.setInputData(array);
    // The reader's getter adds no reference, so the count stays at the one the reader holds.
    EXPECT_EQ(reader.getInputData(), array);
    EXPECT_EQ(array->getRefCount(), 1u);
    // Setting the array already held keeps it.
    reader.setInputData(array);
    EXPECT_EQ(array->getRefCount(), 1u);
  }
  // The reader gave its reference back when it went out of scope.
  EXPECT_EQ(array->getRefCount(), 0u);
  array->release();
}

}  // namespace zor_bytes_stream_test
