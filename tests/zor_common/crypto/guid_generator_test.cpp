#include "zor_common/crypto/guid_generator.h"

#include <gtest/gtest.h>
#include <xxhash.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "../base/guid_text.h"
#include "zor_common/base/guid.h"

namespace {

// The third group starts with 4 and the fourth with 8, 9, a or b.
void expectVersion4(const zor::GUID_t& p_guid) {
  std::string text = toText(p_guid);
  EXPECT_EQ(text[14], '4') << text;
  EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
}

TEST(GuidGenerate, CarriesVersionAndVariantAndDiffersAcrossCalls) {
  std::set<zor::GUID_t> seen;
  // Each bit outside the fixed six must take both values over the run, or the bytes are not
  // all coming from the random source.
  uint8_t anyOne[16] = {};
  uint8_t anyZero[16] = {};
  for (int i = 0; i < 256; ++i) {
    zor::GUID_t guid = filledGUID(0);
    zor_generateGUID(guid);
    expectVersion4(guid);
    EXPECT_TRUE(seen.insert(guid).second) << toText(guid);
    for (int j = 0; j < 16; ++j) {
      anyOne[j] |= guid.m_bytes[j];
      anyZero[j] |= static_cast<uint8_t>(~guid.m_bytes[j]);
    }
  }
  for (int j = 0; j < 16; ++j) {
    uint8_t freeBits = j == 6 ? 0x0f : j == 8 ? 0x3f : 0xff;
    EXPECT_EQ(anyOne[j] & freeBits, freeBits) << "byte " << j;
    EXPECT_EQ(anyZero[j] & freeBits, freeBits) << "byte " << j;
  }
}

// Identifiers serve as nonces: drawing them must neither use nor disturb the C library's
// pseudo-random sequence, which anyone can reseed and predict.
TEST(GuidGenerate, LeavesTheCLibraryRandomSequenceAlone) {
  srand(12345);
  int expected[4] = {rand(), rand(), rand(), rand()};
  srand(12345);
  zor::GUID_t first = filledGUID(0);
  zor::GUID_t second = filledGUID(0);
  zor_generateGUID(first);
  srand(12345);
  zor_generateGUID(second);
  EXPECT_NE(first, second);
  for (int value : expected) {
    EXPECT_EQ(rand(), value);
  }
}

TEST(GuidFromXXHash128, PinnedValueOfAbc) {
  zor::GUID_t guid = filledGUID(0);
  zor_generateGUIDFromXXHash128(guid, "abc", 3);
  EXPECT_EQ(toText(guid), "50392f89-945f-4f78-8561-3a73b65ab006");
}

// Bytes 0-7 are the low half and bytes 8-15 the high half of XXH3-128, each least significant
// byte first, then the version and variant bits.
TEST(GuidFromXXHash128, LaysOutTheHashOfTheContent) {
  std::vector<unsigned char> longer(1000);
  for (size_t i = 0; i < longer.size(); ++i) {
    longer[i] = static_cast<unsigned char>(i * 13 + 1);
  }
  struct Content {
    const char* m_name;
    const void* m_data;
    size_t m_length;
  };
  const Content contents[] = {
      {"empty", nullptr, 0},          {"abc", "abc", 3},
      {"one byte", "x", 1},           {"17 bytes", longer.data(), 17},
      {"240 bytes", longer.data(), 240}, {"1000 bytes", longer.data(), longer.size()},
  };
  std::set<zor::GUID_t> seen;
  for (const Content& c : contents) {
    XXH128_hash_t hash = XXH3_128bits(c.m_data, c.m_length);
    zor::GUID_t expected;
    for (int i = 0; i < 8; ++i) {
      expected.m_bytes[i] = static_cast<uint8_t>(hash.low64 >> (8 * i));
      expected.m_bytes[8 + i] = static_cast<uint8_t>(hash.high64 >> (8 * i));
    }
    expected.m_bytes[6] = static_cast<uint8_t>((expected.m_bytes[6] & 0x0f) | 0x40);
    expected.m_bytes[8] = static_cast<uint8_t>((expected.m_bytes[8] & 0x3f) | 0x80);

    zor::GUID_t guid = filledGUID(0);
    zor_generateGUIDFromXXHash128(guid, c.m_data, c.m_length);
    EXPECT_EQ(toText(guid), toText(expected)) << c.m_name;
    expectVersion4(guid);
    zor::GUID_t again = filledGUID(0xff);
    zor_generateGUIDFromXXHash128(again, c.m_data, c.m_length);
    EXPECT_EQ(again, guid) << c.m_name;
    EXPECT_TRUE(seen.insert(guid).second) << c.m_name;
  }
}

}  // namespace
