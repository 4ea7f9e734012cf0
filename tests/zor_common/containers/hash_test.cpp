/*
 * Pins the hash values and equality rules of the key types against fixed numbers and against a
 * plain one-byte-at-a-time loop. Text, GUIDs, records, 64-bit integers, enumerations and pointers
 * follow the polynomial h = h * 101 + byte, while integers of up to 32 bits hash to their own
 * value. Equality is tested beside hashing because a hash table needs equal keys to have equal
 * hashes, which takes extra care for floating zeros and NaN. Multi-byte expectations assume that
 * the least significant byte is stored first.
 */
#include "zor_common/containers/hash.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "zor_common/text/string.h"
#include "zor_common/text/wrapped_string.h"

namespace {

using zor::EqualTo;
using zor::GUID_t;
using zor::Hash;
using zor::Pair;
using zor::String;
using zor::WrappedString;

GUID_t makeGuid(const uint8_t (&p_bytes)[16]) {
  GUID_t guid;
  memcpy(guid.m_bytes, p_bytes, 16);
  return guid;
}

GUID_t countingGuid() { return makeGuid({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}); }

// The empty braces zero all 16 bytes.
GUID_t zeroGuid() { return makeGuid({}); }

struct TextCase {
  const char* text;
  uint32_t hash;
};

// Hand-checked values of the polynomial h = h * 101 + byte.
const TextCase kTextCases[] = {
    {"", 0},
    {"a", 97},
    {"ab", 97 * 101 + 98},
    {"abc", 999494},
    {"ABC", 669798},
    {"abcdefgh", 2974951252u},  // wraps modulo 2^32
    {"\xc3\xa9", 195 * 101 + 169},  // bytes taken unsigned
};

TEST(HashFunctions, TextKeysHashTheirBytesWithoutTerminator) {
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(c.text);
    String text(c.text);
    EXPECT_EQ(Hash<String>()(text), c.hash);
    // The view is given its length explicitly, without the terminator. One more zero byte would
    // multiply the hash by 101.
    EXPECT_EQ(Hash<WrappedString>()(WrappedString(c.text, strlen(c.text))), c.hash);
    // A name with the all-zero GUID hashes like the name alone.
    EXPECT_EQ((Hash<Pair<GUID_t, String>>()(Pair<GUID_t, String>(zeroGuid(), text))), c.hash);
  }
}

TEST(HashFunctions, ViewHashesOnlyItsLength) {
  const char* bytes = "abcdef";
  // Only "abc" is hashed, though the bytes go on with "def", so a view needs no terminator. A
  // default view has no bytes and gives 0.
  EXPECT_EQ(Hash<WrappedString>()(WrappedString(bytes, 3)), 999494u);
  EXPECT_EQ(Hash<WrappedString>()(WrappedString()), 0u);
}

TEST(HashFunctions, StringBeyondInlineBufferHashesAllItsText) {
  std::string longText(200, 'x');
  uint32_t expected = 0;
  for (char c : longText) {
    // The cast keeps bytes above 0x7F from being added as negative numbers where char is signed.
    expected = expected * 101u + static_cast<unsigned char>(c);
  }
  EXPECT_EQ(Hash<String>()(String(longText.c_str())), expected);
}

// The bytes are taken several at a time: every length around the step, every starting seed, and
// bytes above 0x7F must give the one-byte-at-a-time polynomial.
TEST(HashFunctions, BytesOfEveryLengthGiveTheOneStepPolynomial) {
  unsigned char bytes[40];
  for (size_t i = 0; i < sizeof(bytes); ++i) {
    // The subtraction wraps modulo 256 and gives a mix of high and low bytes: 247, 218, 189 and so
    // on down to 15, then 242.
    bytes[i] = static_cast<unsigned char>(0xF7 - i * 29);
  }
  for (uint32_t seed : {0u, 1u, 0xDEADBEEFu}) {
    // Length 0 is included and must return the seed unchanged; the upper bound is inclusive so
    // that all 40 bytes are hashed once too.
    for (size_t length = 0; length <= sizeof(bytes); ++length) {
      uint32_t expected = seed;
      for (size_t i = 0; i < length; ++i) {
        expected = expected * 101u + bytes[i];
      }
      EXPECT_EQ(zor_hashBytes(bytes, length, seed), expected) << length << " bytes, seed " << seed;
    }
  }
}

TEST(HashFunctions, GuidAndPairOfGuidAndName) {
  EXPECT_EQ(Hash<GUID_t>()(countingGuid()), 3872021752u);
  EXPECT_EQ(Hash<GUID_t>()(zeroGuid()), 0u);
  // Two separate hashes added, wrapping: 3872021752 + 97.
  EXPECT_EQ((Hash<Pair<GUID_t, String>>()(Pair<GUID_t, String>(countingGuid(), String("a")))), 3872021849u);
  // The sum 6846973004 exceeds 32 bits and wraps to 2552005708.
  EXPECT_EQ((Hash<Pair<GUID_t, String>>()(Pair<GUID_t, String>(countingGuid(), String("abcdefgh")))),
            static_cast<uint32_t>(3872021752u + 2974951252u));
}

enum class SampleEnum : int32_t { ZERO = 0, ONE = 1, TWO = 2 };

struct IntPoint {
  int32_t m_x;
  int32_t m_y;
};

TEST(HashFunctions, IntegersEnumerationsAndPointers) {
  EXPECT_EQ(Hash<int>()(-1), 4294967295u);
  EXPECT_EQ(Hash<int>()(12345), 12345u);
  // A negative short is sign-extended before it becomes unsigned, so -1 gives the same hash as the
  // int -1. The unsigned 65535 below has the same 16 bits but keeps its value.
  EXPECT_EQ(Hash<short>()(static_cast<short>(-1)), 4294967295u);
  EXPECT_EQ(Hash<unsigned short>()(static_cast<unsigned short>(65535)), 65535u);
  EXPECT_EQ(Hash<unsigned int>()(4000000000u), 4000000000u);
  EXPECT_EQ(Hash<unsigned char>()(static_cast<unsigned char>(200)), 200u);
  // 64-bit integers hash their 8 bytes, least significant first: 101^7.
  EXPECT_EQ(Hash<unsigned long>()(1ul), 2561567949u);
  EXPECT_EQ(Hash<long>()(1l), 2561567949u);
  // Enumerations hash their 4 bytes: the value 1 gives 101^3.
  EXPECT_EQ(Hash<SampleEnum>()(SampleEnum::ONE), 1030301u);
  EXPECT_EQ(Hash<SampleEnum>()(SampleEnum::TWO), 2060602u);
  // An address is hashed, never what it points to.
  int* pointer = reinterpret_cast<int*>(static_cast<uintptr_t>(1));
  EXPECT_EQ(Hash<int*>()(pointer), 2561567949u);
  int value = 5;
  const uint32_t before = Hash<int*>()(&value);
  EXPECT_EQ(before, Hash<unsigned long>()(reinterpret_cast<uintptr_t>(&value)));
  value = 6;
  EXPECT_EQ(Hash<int*>()(&value), before);
}

// Records of N bytes, so every key length the inline form covers, and the first lengths beyond
// it, meet the byte polynomial.
template <size_t N>
struct ByteRecord {
  unsigned char m_bytes[N];
};

template <size_t N>
void expectRecordHashIsThePolynomial() {
  ByteRecord<N> record;
  // This seed varies the record's contents and is not passed to the hash. Even a one-byte record
  // is tried with four different values: 255, 164, 73 and 238.
  for (unsigned int seed = 0; seed < 4; ++seed) {
    for (size_t i = 0; i < N; ++i) {
      record.m_bytes[i] = static_cast<unsigned char>(0xFF - i * 37 - seed * 91);
    }
    EXPECT_EQ(Hash<ByteRecord<N>>()(record), zor_hashBytes(record.m_bytes, N)) << N << " bytes, seed " << seed;
  }
}

TEST(HashFunctions, FixedLengthKeysGiveTheBytePolynomial) {
  expectRecordHashIsThePolynomial<1>();
  expectRecordHashIsThePolynomial<2>();
  expectRecordHashIsThePolynomial<3>();
  expectRecordHashIsThePolynomial<7>();
  expectRecordHashIsThePolynomial<8>();
  expectRecordHashIsThePolynomial<12>();
  expectRecordHashIsThePolynomial<16>();
  expectRecordHashIsThePolynomial<17>();
  expectRecordHashIsThePolynomial<40>();
  const uint64_t wide = 0xFEDCBA9876543210ull;
  EXPECT_EQ(Hash<uint64_t>()(wide), zor_hashBytes(&wide, sizeof(wide)));
  // The expected value covers the bytes of the pointer variable, not those of wide.
  const void* pointer = &wide;
  EXPECT_EQ(Hash<const void*>()(pointer), zor_hashBytes(&pointer, sizeof(pointer)));
}

TEST(HashFunctions, PlainRecordsAndPairsOfPlainValuesHashAsOneRecord) {
  // Two 4-byte members: one polynomial over 8 bytes.
  EXPECT_EQ(Hash<IntPoint>()(IntPoint{1, 2}), 2563628551u);
  EXPECT_EQ(Hash<IntPoint>()(IntPoint{-1, 7}), 2773183791u);
  // Pair<unsigned long, enum>: 12 bytes, the padding behind them left out.
  EXPECT_EQ((Hash<Pair<unsigned long, SampleEnum>>()(Pair<unsigned long, SampleEnum>(1ul, SampleEnum::TWO))),
            1471246135u);
}

TEST(HashFunctions, FloatingKeysHashTheirIeeeBytesWithZerosAlike) {
  EXPECT_EQ(Hash<float>()(0.0f), 0u);
  // The sign bit of -0.0f would give 128 if its bytes were hashed as stored. As the two zeros
  // compare equal, they must both hash to 0.
  EXPECT_EQ(Hash<float>()(-0.0f), 0u);
  // The leading zero bytes add nothing, so this is 128 * 101 + 63 = 12991; the double 1.0 gives
  // 240 * 101 + 63 = 24303 likewise.
  EXPECT_EQ(Hash<float>()(1.0f), 12991u);  // bytes 00 00 80 3f
  EXPECT_EQ(Hash<double>()(0.0), 0u);
  EXPECT_EQ(Hash<double>()(-0.0), 0u);
  EXPECT_EQ(Hash<double>()(1.0), 24303u);  // bytes 00 ... f0 3f
}

TEST(KeyEquality, TextsCompareByLengthAndBytesOnly) {
  EXPECT_TRUE(EqualTo<String>()(String("abc"), String("abc")));
  EXPECT_FALSE(EqualTo<String>()(String("abc"), String("ABC")));
  EXPECT_FALSE(EqualTo<String>()(String("abc"), String("abcd")));
  EXPECT_TRUE(EqualTo<String>()(String(""), String()));
  // Capacity plays no part: a text that once outgrew the inline buffer equals a short one.
  String grown(std::string(100, 'y').c_str());
  grown = "abc";
  EXPECT_TRUE(EqualTo<String>()(grown, String("abc")));

  const char* bytes = "abcabc";
  // The views start at different addresses but hold the same three bytes, so equality must not
  // compare pointers. The next check shares the address and differs only in length.
  EXPECT_TRUE(EqualTo<WrappedString>()(WrappedString(bytes, 3), WrappedString(bytes + 3, 3)));
  EXPECT_FALSE(EqualTo<WrappedString>()(WrappedString(bytes, 3), WrappedString(bytes, 4)));
}

TEST(KeyEquality, GuidAndNamePairs) {
  const GUID_t guid = countingGuid();
  GUID_t lastByteDiffers = guid;
  // Flipping the lowest bit at either end of the GUID shows that the comparison reaches both the
  // first and the last byte.
  lastByteDiffers.m_bytes[15] ^= 1;
  GUID_t firstByteDiffers = guid;
  firstByteDiffers.m_bytes[0] ^= 1;
  EXPECT_TRUE(EqualTo<GUID_t>()(guid, countingGuid()));
  EXPECT_FALSE(EqualTo<GUID_t>()(guid, lastByteDiffers));
  EXPECT_FALSE(EqualTo<GUID_t>()(guid, firstByteDiffers));

  typedef Pair<GUID_t, String> Key;
  EqualTo<Key> equal;
  EXPECT_TRUE(equal(Key(guid, String("Image")), Key(guid, String("Image"))));
  EXPECT_FALSE(equal(Key(guid, String("Image")), Key(lastByteDiffers, String("Image"))));
  // Names are compared with case, and both halves of the pair must match.
  EXPECT_FALSE(equal(Key(guid, String("Image")), Key(guid, String("image"))));
}

TEST(KeyEquality, FloatingZerosAreEqualAndNanEqualsNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(EqualTo<double>()(0.0, -0.0));
  EXPECT_TRUE(EqualTo<float>()(-0.0f, 0.0f));
  EXPECT_FALSE(EqualTo<double>()(nan, nan));
  // isUsable rejects NaN because it does not even equal itself. Infinity and -0.0 do equal
  // themselves and are accepted, as is the int 0.
  EXPECT_FALSE(zor::HashKeyCheck<double>::isUsable(nan));
  EXPECT_FALSE(zor::HashKeyCheck<float>::isUsable(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_TRUE(zor::HashKeyCheck<double>::isUsable(-0.0));
  EXPECT_TRUE(zor::HashKeyCheck<float>::isUsable(std::numeric_limits<float>::infinity()));
  EXPECT_TRUE(zor::HashKeyCheck<int>::isUsable(0));
}

}  // namespace
