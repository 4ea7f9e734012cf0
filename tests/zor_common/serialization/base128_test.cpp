/*
 * Pins the variable-length integer code that stores seven bits per byte, lowest group first, with
 * the top bit set on each byte that has a successor. Four codecs, signed and unsigned in 32 and 64
 * bits, are driven through a shared table check that sizes, writes and reads each value. Callers
 * ask for the size first and pass it to the writer, which obeys it even when it is too large or
 * too small for the value. The remaining tests cover the readers' answers to malformed input, the
 * bounds they keep, and the assertions on the writers' arguments.
 */
#include "zor_common/serialization/base128.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

typedef std::vector<uint8_t> Bytes;

// Groups the three functions of one integer width so that checkCases can treat the four widths
// alike. The size from the first function is the second argument of the writer, and the reader
// reports the bytes it used through its last argument.
template <typename V>
struct Codec {
  uint8_t (*size)(V);
  void (*write)(uint8_t*, uint8_t, V);
  V (*read)(const uint8_t*, size_t, uint8_t*);
};

const Codec<uint32_t> UINT32 = {zor_getUInt32Base128SizeInBytes, zor_writeUInt32Base128Bytes,
                                zor_readUInt32Base128Bytes};
const Codec<int32_t> INT32 = {zor_getInt32Base128SizeInBytes, zor_writeInt32Base128Bytes, zor_readInt32Base128Bytes};
const Codec<uint64_t> UINT64 = {zor_getUInt64Base128SizeInBytes, zor_writeUInt64Base128Bytes,
                                zor_readUInt64Base128Bytes};
const Codec<int64_t> INT64 = {zor_getInt64Base128SizeInBytes, zor_writeInt64Base128Bytes, zor_readInt64Base128Bytes};

template <typename V>
struct Case {
  V value;
  Bytes bytes;
};

// Encodes with the size the size function gives, compares the bytes, and reads them back.
template <typename V>
void checkCases(const Codec<V>& p_codec, const std::vector<Case<V>>& p_cases) {
  for (const Case<V>& c : p_cases) {
    const uint8_t size = p_codec.size(c.value);
    ASSERT_EQ(size, c.bytes.size()) << c.value;
    // The longest code takes ten bytes, so twelve leave at least two filler bytes behind it.
    uint8_t buffer[12];
    std::memset(buffer, 0xEE, sizeof(buffer));
    p_codec.write(buffer, size, c.value);
    EXPECT_EQ(Bytes(buffer, buffer + size), c.bytes) << c.value;
    // The filler right after the code must survive, which shows that the writer stopped at the
    // size it was given.
    EXPECT_EQ(buffer[size], 0xEE) << c.value;
    uint8_t consumed = 0;
    // Decoding starts from the expected bytes, not from the buffer, so a writer error cannot hide
    // a reader error or cause one.
    EXPECT_EQ(p_codec.read(c.bytes.data(), c.bytes.size(), &consumed), c.value) << c.value;
    EXPECT_EQ(consumed, size) << c.value;
  }
}

TEST(MathBase128Test, UnsignedThirtyTwoBit) {
  // 300 is binary 10 0101100: the low group 0x2C gets the continuation bit and becomes 0xAC, and
  // the remaining 2 follows as 0x02. For 0xFFFFFFFF four groups take 28 bits, which leaves four
  // bits, 0x0F, for the fifth byte.
  checkCases(UINT32, {
                         {0u, {0x00}},
                         {127u, {0x7F}},
                         {128u, {0x80, 0x01}},
                         {300u, {0xAC, 0x02}},
                         {16383u, {0xFF, 0x7F}},
                         {16384u, {0x80, 0x80, 0x01}},
                         {1u << 21, {0x80, 0x80, 0x80, 0x01}},
                         {1u << 28, {0x80, 0x80, 0x80, 0x80, 0x01}},
                         {0xFFFFFFFFu, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
                     });
}

TEST(MathBase128Test, UnsignedSixtyFourBit) {
  // Nine groups hold 63 bits, so 2^63 - 1 still fits in nine bytes, while 2^63 needs a tenth byte
  // that carries a single bit.
  checkCases(UINT64, {
                         {0u, {0x00}},
                         {300u, {0xAC, 0x02}},
                         {(1ull << 35) - 1, {0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
                         {1ull << 35, {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}},
                         {(1ull << 63) - 1, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
                         {1ull << 63, {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}},
                         {0xFFFFFFFFFFFFFFFFull, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
                     });
}

TEST(MathBase128Test, SignedThirtyTwoBitPutsTheSignInBitZero) {
  // The magnitude is shifted left by one and bit 0 holds the sign: 64 becomes 128, stored as 80
  // 01, and -64 becomes 129, stored as 81 01. The minimum has magnitude 2^31, so its mapped value
  // needs 33 bits; bit 32 lands in the fifth byte as 0x10.
  checkCases(INT32, {
                        {0, {0x00}},
                        {1, {0x02}},
                        {-1, {0x03}},
                        {63, {0x7E}},
                        {64, {0x80, 0x01}},
                        {-64, {0x81, 0x01}},
                        {2147483647, {0xFE, 0xFF, 0xFF, 0xFF, 0x0F}},
                        {-2147483647, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
                        // 2^32 + 1: the most negative value keeps an encoding of its own.
                        {std::numeric_limits<int32_t>::min(), {0x81, 0x80, 0x80, 0x80, 0x10}},
                    });
}

TEST(MathBase128Test, SignedSixtyFourBit) {
  // The same mapping takes 65 bits for the minimum. Nine groups cover bits 0 to 62, so bit 64 is
  // bit 1 of the tenth byte, 0x02.
  checkCases(INT64,
             {
                 {0, {0x00}},
                 {-1, {0x03}},
                 {-64, {0x81, 0x01}},
                 {std::numeric_limits<int64_t>::max(), {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
                 {-std::numeric_limits<int64_t>::max(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
                 // 2^64 + 1.
                 {std::numeric_limits<int64_t>::min(), {0x81, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x02}},
             });
}

TEST(MathBase128Test, SizesAtEveryGroupBoundary) {
  for (unsigned int bytes = 1; bytes <= 10; ++bytes) {
    // A code of n bytes starts at 2^(7(n-1)), for example 128 for two bytes. One byte is the
    // exception because it also has to cover 0.
    const uint64_t first = bytes == 1 ? 0 : 1ull << (7 * (bytes - 1));
    EXPECT_EQ(zor_getUInt64Base128SizeInBytes(first), bytes);
    // Ten bytes are left out here because the shift would be by 70, more than a 64-bit value
    // allows.
    if (bytes < 10) {
      EXPECT_EQ(zor_getUInt64Base128SizeInBytes((1ull << (7 * bytes)) - 1), bytes);
    }
    // Five bytes start at 2^28, which fits in 32 bits. The start for six bytes, 2^35, would be cut
    // off by the cast.
    if (bytes <= 5) {
      EXPECT_EQ(zor_getUInt32Base128SizeInBytes(static_cast<uint32_t>(first)), bytes);
    }
  }
}

TEST(MathBase128Test, ExplicitSizesPadOrDropGroups) {
  uint8_t buffer[5] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
  // Two bytes more than the value 1 needs: the padding groups are zero, and each byte but the last
  // keeps its continuation bit, so the reader still consumes all three.
  zor_writeUInt32Base128Bytes(buffer, 3, 1);
  EXPECT_EQ(Bytes(buffer, buffer + 4), Bytes({0x81, 0x80, 0x00, 0xEE}));
  uint8_t consumed = 0;
  EXPECT_EQ(zor_readUInt32Base128Bytes(buffer, 3, &consumed), 1u);
  EXPECT_EQ(consumed, 3);
  EXPECT_EQ(zor_readUInt32Base128Bytes(buffer, 3, nullptr), 1u);

  // One byte holds just the lowest group of 300, which is 44. It carries no continuation bit, so
  // it reads back as a complete value.
  zor_writeUInt32Base128Bytes(buffer, 1, 300);
  EXPECT_EQ(zor_readUInt32Base128Bytes(buffer, 1, nullptr), 300u % 128u);

  const uint8_t untouched[2] = {0xEE, 0xEE};
  uint8_t empty[2] = {0xEE, 0xEE};
  // A size of 0 writes nothing, whatever the value is.
  zor_writeUInt64Base128Bytes(empty, 0, 12345);
  zor_writeInt32Base128Bytes(empty, 0, -5);
  EXPECT_EQ(std::memcmp(empty, untouched, 2), 0);
}

TEST(MathBase128Test, SignedReadersUnmapBitZero) {
  // Mapped value 1 means a set sign with magnitude 0. There is no negative zero in the integer
  // types, so it reads as plain 0.
  const uint8_t one[] = {0x01};
  EXPECT_EQ(zor_readInt32Base128Bytes(one, 1, nullptr), 0);
  EXPECT_EQ(zor_readInt64Base128Bytes(one, 1, nullptr), 0);
  // 0x03 has no continuation bit and ends the value, so the byte behind it must not be counted.
  const uint8_t minusOne[] = {0x03, 0xEE};
  uint8_t consumed = 0;
  EXPECT_EQ(zor_readInt64Base128Bytes(minusOne, 2, &consumed), -1);
  EXPECT_EQ(consumed, 1);
}

// Truncated input and runs of continuation bytes longer than the width allows are malformed:
// the count is 0, the result 0, and no byte beyond the allowed range is read.
TEST(MathBase128Test, MalformedAndTruncatedInputIsReported) {
  const uint8_t truncated[] = {0x80, 0x80};
  // Starting from 9 makes sure that a 0 found afterwards was stored by the reader.
  uint8_t consumed = 9;
  EXPECT_EQ(zor_readUInt32Base128Bytes(truncated, 2, &consumed), 0u);
  EXPECT_EQ(consumed, 0);
  consumed = 9;
  EXPECT_EQ(zor_readInt64Base128Bytes(truncated, 2, &consumed), 0);
  EXPECT_EQ(consumed, 0);
  consumed = 9;
  EXPECT_EQ(zor_readUInt64Base128Bytes(truncated, 0, &consumed), 0u);
  EXPECT_EQ(consumed, 0);
  // With a length of 0 neither the data pointer nor the count pointer is needed.
  EXPECT_EQ(zor_readUInt64Base128Bytes(nullptr, 0, nullptr), 0u);

  // The value ends at the fourth byte but only three are available.
  const uint8_t shortBuffer[] = {0xFF, 0xFF, 0xFF, 0x01};
  consumed = 9;
  EXPECT_EQ(zor_readUInt32Base128Bytes(shortBuffer, 3, &consumed), 0u);
  EXPECT_EQ(consumed, 0);

  // The fifth byte still announces a successor, but five bytes are the limit for 32 bits. The
  // terminating sixth byte is present, so this is refused for its length and not as truncated.
  const uint8_t tooLong32[] = {0x80, 0x80, 0x80, 0x80, 0x80, 0x01};
  consumed = 9;
  EXPECT_EQ(zor_readUInt32Base128Bytes(tooLong32, sizeof(tooLong32), &consumed), 0u);
  EXPECT_EQ(consumed, 0);
  consumed = 9;
  EXPECT_EQ(zor_readInt32Base128Bytes(tooLong32, sizeof(tooLong32), &consumed), 0);
  EXPECT_EQ(consumed, 0);

  uint8_t tooLong64[11];
  std::memset(tooLong64, 0x80, sizeof(tooLong64));
  tooLong64[10] = 0x01;
  consumed = 9;
  EXPECT_EQ(zor_readUInt64Base128Bytes(tooLong64, sizeof(tooLong64), &consumed), 0u);
  EXPECT_EQ(consumed, 0);
}

// A last byte may only carry the bits the type still has room for; the signed forms also refuse
// a mapped value that names no value of their type. Each refused text sits next to the largest
// one that is accepted.
TEST(MathBase128Test, LastByteBeyondTheTypeIsMalformed) {
  // This local type hides the Case template of the enclosing namespace inside the test.
  struct Case {
    const char* m_reader;
    Bytes m_bytes;
    bool m_accepted;
  };
  const Bytes nineContinuations(9, 0x80);
  // Builds a ten-byte code whose eight middle bytes are empty groups, so the value is the low
  // seven bits of p_first plus p_last shifted left by 63. For example, (0x81, 0x02) gives 1 +
  // 2^64, the mapped form of the 64-bit minimum.
  const auto sixtyFour = [&](uint8_t p_first, uint8_t p_last) {
    Bytes bytes = nineContinuations;
    bytes[0] = p_first;
    bytes.push_back(p_last);
    return bytes;
  };
  // The same last byte can be right for one type and wrong for another: 0x10 in the fifth place is
  // 2^32, too large for uint32, yet 2^32 + 1 is the code of the int32 minimum. Its neighbour 2^32
  // would mean +2^31, which int32 cannot hold.
  const Case cases[] = {
      {"uint32", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, true},
      {"uint32", {0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, false},
      {"uint32", {0x80, 0x80, 0x80, 0x80, 0x10}, false},
      {"int32", {0x81, 0x80, 0x80, 0x80, 0x10}, true},
      {"int32", {0x80, 0x80, 0x80, 0x80, 0x10}, false},  // +2^31
      {"int32", {0x83, 0x80, 0x80, 0x80, 0x10}, false},  // -(2^31 + 1)
      {"int32", {0x80, 0x80, 0x80, 0x80, 0x20}, false},
      {"uint64", sixtyFour(0xFF, 0x01), true},
      {"uint64", sixtyFour(0x80, 0x02), false},
      {"uint64", sixtyFour(0x80, 0x7F), false},
      {"int64", sixtyFour(0x81, 0x02), true},
      {"int64", sixtyFour(0x80, 0x02), false},  // +2^63
      {"int64", sixtyFour(0x83, 0x02), false},  // -(2^63 + 1)
      {"int64", sixtyFour(0x80, 0x04), false},
  };
  for (const Case& c : cases) {
    const std::string reader = c.m_reader;
    uint8_t consumed = 9;
    bool zero = false;
    if (reader == "uint32") {
      zero = zor_readUInt32Base128Bytes(c.m_bytes.data(), c.m_bytes.size(), &consumed) == 0;
    } else if (reader == "int32") {
      zero = zor_readInt32Base128Bytes(c.m_bytes.data(), c.m_bytes.size(), &consumed) == 0;
    } else if (reader == "uint64") {
      zero = zor_readUInt64Base128Bytes(c.m_bytes.data(), c.m_bytes.size(), &consumed) == 0;
    } else {
      zero = zor_readInt64Base128Bytes(c.m_bytes.data(), c.m_bytes.size(), &consumed) == 0;
    }
    // The index comes from the element's address, so the loop has to iterate by reference.
    const size_t index = static_cast<size_t>(&c - cases);
    EXPECT_EQ(consumed, c.m_accepted ? c.m_bytes.size() : 0u) << "case " << index << " " << reader;
    // No accepted row encodes 0, so a zero result can stand for a refusal.
    EXPECT_EQ(zero, !c.m_accepted) << "case " << index << " " << reader;
  }
}

// Each reader is given exactly the bytes it may read in a heap block, so reading past them
// would be caught by the address sanitizer.
TEST(MathBase128Test, ReadersStayInsideTheAvailableBytes) {
  for (size_t available = 1; available <= 11; ++available) {
    // Every 0xFF asks for another byte, so no length gives a finished value: short blocks end as
    // truncated and long ones exceed the width.
    std::vector<uint8_t> block(available, 0xFF);
    uint8_t consumed = 9;
    zor_readUInt64Base128Bytes(block.data(), block.size(), &consumed);
    EXPECT_EQ(consumed, 0) << available;
    zor_readInt32Base128Bytes(block.data(), block.size(), &consumed);
    EXPECT_EQ(consumed, 0) << available;
  }
}

// The assertion goes to standard output; it is moved to the death test's stderr to be matched.
TEST(MathBase128Test, WritersAssertTheirArguments) {
  uint8_t buffer[16];
  // The statement runs in a child process, so redirecting its output does not disturb the parent.
  // The pattern is a regular expression, hence the escaped parentheses.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        zor_writeUInt32Base128Bytes(nullptr, 1, 1);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(p_dstBytes != NULL\\)");
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        zor_writeUInt32Base128Bytes(buffer, 6, 1);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(p_sizeInBytes <= 5\\)");
  // Size 9 is more than a 32-bit value needs, but the expected message concerns the pointer, so
  // the pointer has to be checked before the size.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        zor_writeInt32Base128Bytes(nullptr, 9, 1);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(p_dstBytes != NULL\\)");
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        zor_writeUInt64Base128Bytes(buffer, 11, 1);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(p_sizeInBytes <= 10\\)");
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        zor_writeInt64Base128Bytes(buffer, 11, 1);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(p_sizeInBytes <= 10\\)");
}

// Needs no expected bytes, because the size function, the writer and the reader are checked
// against each other. The buffers have exactly the maximum sizes: 10 bytes for the 65 mapped bits
// of int64_t and 5 for the 33 of int32_t.
TEST(MathBase128Test, EverySignedValueRoundTrips) {
  const int64_t values[] = {std::numeric_limits<int64_t>::min(),
                            std::numeric_limits<int64_t>::min() + 1,
                            -(1ll << 40),
                            -129,
                            -128,
                            127,
                            128,
                            1ll << 40,
                            std::numeric_limits<int64_t>::max()};
  for (int64_t value : values) {
    uint8_t buffer[10];
    const uint8_t size = zor_getInt64Base128SizeInBytes(value);
    zor_writeInt64Base128Bytes(buffer, size, value);
    uint8_t consumed = 0;
    EXPECT_EQ(zor_readInt64Base128Bytes(buffer, size, &consumed), value);
    EXPECT_EQ(consumed, size);
  }
  const int32_t values32[] = {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min() + 1, -65, 65,
                              std::numeric_limits<int32_t>::max()};
  for (int32_t value : values32) {
    uint8_t buffer[5];
    const uint8_t size = zor_getInt32Base128SizeInBytes(value);
    zor_writeInt32Base128Bytes(buffer, size, value);
    EXPECT_EQ(zor_readInt32Base128Bytes(buffer, size, nullptr), value);
  }
}

}  // namespace
