/*
 * Checks how 16-byte identifiers are read from text, drawn at random and derived from the XXH3-128
 * hash of some content. Results are compared as text, through toText or toHex. Targets are filled
 * with a known byte beforehand, so a byte that the tested code leaves alone shows up in the
 * result. The parser tests also place their input against an inaccessible page and compare most
 * results with sscanf, while the generator tests share one check of the version and variant
 * digits.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>
#include <xxhash.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "zor_common/base/guid.h"
#include "zor_common/crypto/guid_generator.h"

namespace {

// Serves both printing and scanning, and hh makes each conversion exactly one byte wide. When
// printing, 02 pads to two digits; when scanning, it is an upper limit, so a single digit is
// accepted and white space before a byte is skipped.
#define GUID_TEXT_FORMAT                                                                                       \
  "%02hhx%02hhx%02hhx%02hhx-%02hhx%02hhx-%02hhx%02hhx-%02hhx%02hhx-%02hhx%02hhx%02hhx%02hhx%02hhx%02hhx"

std::string toText(const zor::GUID_t& p_guid) {
  const uint8_t* b = p_guid.m_bytes;
  // Room for 32 digits, 4 hyphens and the terminating zero.
  char text[37];
  snprintf(text, sizeof(text), GUID_TEXT_FORMAT, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10],
           b[11], b[12], b[13], b[14], b[15]);
  return text;
}

std::string toHex(const zor::GUID_t& p_guid) {
  std::string text = toText(p_guid);
  // Without the hyphens each byte is two digits at a fixed place, which keeps the expected values
  // in the table easy to line up.
  text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
  return text;
}

zor::GUID_t filledGUID(uint8_t p_value) {
  zor::GUID_t guid;
  // Sets every byte to the same value, so an untouched byte can be told from one that was written.
  memset(guid.m_bytes, p_value, sizeof(guid.m_bytes));
  return guid;
}

// Places a text so that its terminating zero is the last byte before an inaccessible page: a
// read past the end faults instead of passing unnoticed.
class GuardedText {
 public:
  explicit GuardedText(const char* p_text) {
    m_pageSize = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    m_pages = mmap(nullptr, 2 * m_pageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    EXPECT_NE(m_pages, MAP_FAILED);
    // Only the second page is closed; the text lies at the end of the first.
    EXPECT_EQ(mprotect(static_cast<char*>(m_pages) + m_pageSize, m_pageSize, PROT_NONE), 0);
    size_t length = strlen(p_text) + 1;
    // With pages of 4096 bytes, "98880ce6" takes 9 bytes with its zero and starts at offset 4087,
    // so offset 4096 is the first that faults. The text and its zero must fit into one page.
    m_text = static_cast<char*>(m_pages) + m_pageSize - length;
    memcpy(m_text, p_text, length);
  }
  ~GuardedText() { munmap(m_pages, 2 * m_pageSize); }
  // A copy would unmap the same pages a second time.
  GuardedText(const GuardedText&) = delete;
  GuardedText& operator=(const GuardedText&) = delete;

  // The pointer is valid only as long as this object lives.
  const char* get() const { return m_text; }

 private:
  size_t m_pageSize = 0;
  void* m_pages = nullptr;
  char* m_text = nullptr;
};

// One input of the parser with its expected outcome; a5 in the expected bytes marks those that
// parsing did not reach.
struct ParseCase {
  const char* m_name;
  const char* m_text;
  // The 16 bytes after reading into a GUID whose bytes were all 0xa5.
  const char* m_bytes;
  // Whether sscanf with the text-form format gives the same bytes (it also takes a sign or a
  // "0x" prefix as part of a number, which an identifier never holds).
  bool m_likeScanf;
};

TEST(GuidFromString, ReadsLikeFormattedInputAndStopsAtTheFirstMismatch) {
  // Bytes stored before a mismatch stay stored. In "8e7g" the 8e is complete, the g ends the next
  // byte after one digit as 07, and the hyphen expected there is missing, so the rest stays a5. In
  // "9 8 8 0" each space ends a byte early, giving 09 08 08 00. For "0x" the zero is read as a
  // byte and the x stops the parsing.
  const ParseCase cases[] = {
      {"lower case", "98880ce6-8e7d-4d88-89a8-8a97997c03b1", "98880ce68e7d4d8889a88a97997c03b1", true},
      {"upper case", "98880CE6-8E7D-4D88-89A8-8A97997C03B1", "98880ce68e7d4d8889a88a97997c03b1", true},
      {"zbf format", "b136dd6d-3d1d-45e6-81ab-6897c140739b", "b136dd6d3d1d45e681ab6897c140739b", true},
      {"first group only", "98880ce6", "98880ce6a5a5a5a5a5a5a5a5a5a5a5a5", true},
      {"braced", "{98880ce6-8e7d-4d88-89a8-8a97997c03b1}", "a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5", true},
      {"empty", "", "a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5", true},
      {"only white space", " \t\n", "a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5", true},
      {"last byte one digit", "98880ce6-8e7d-4d88-89a8-8a97997c03b", "98880ce68e7d4d8889a88a97997c030b", true},
      {"last byte missing", "98880ce6-8e7d-4d88-89a8-8a97997c03", "98880ce68e7d4d8889a88a97997c03a5", true},
      {"separator missing", "98880ce68e7d-4d88-89a8-8a97997c03b1", "98880ce6a5a5a5a5a5a5a5a5a5a5a5a5", true},
      {"other separator", "98880ce6_8e7d-4d88-89a8-8a97997c03b1", "98880ce6a5a5a5a5a5a5a5a5a5a5a5a5", true},
      {"space before separator", "98880ce6 -8e7d-4d88-89a8-8a97997c03b1", "98880ce6a5a5a5a5a5a5a5a5a5a5a5a5", true},
      {"space before bytes", "  98 88 0c e6-\t8e7d-4d88-89a8-\n8a97997c03b1", "98880ce68e7d4d8889a88a97997c03b1",
       true},
      {"one-digit bytes", "9 8 8 0-8e7d-4d88-89a8-8a97997c03b1", "090808008e7d4d8889a88a97997c03b1", true},
      {"non-digit inside a group", "98880ce6-8e7g-4d88-89a8-8a97997c03b1", "98880ce68e07a5a5a5a5a5a5a5a5a5a5", true},
      {"trailing text ignored", "98880ce6-8e7d-4d88-89a8-8a97997c03b1}xyz", "98880ce68e7d4d8889a88a97997c03b1",
       true},
      {"extra digits", "98880ce6a-8e7d-4d88-89a8-8a97997c03b1", "98880ce6a5a5a5a5a5a5a5a5a5a5a5a5", true},
      {"sign", "+98880ce6-8e7d-4d88-89a8-8a97997c03b1", "a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5", false},
      {"hex prefix", "0x98880ce6-8e7d-4d88-89a8-8a97997c03b1", "00a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5", false},
  };
  for (const ParseCase& c : cases) {
    GuardedText text(c.m_text);
    zor::GUID_t guid = filledGUID(0xa5);
    guid.fromString(text.get());
    EXPECT_EQ(toHex(guid), c.m_bytes) << c.m_name;

    if (c.m_likeScanf) {
      // Starts from the same fill as the parsed value, so bytes that neither of them reaches
      // compare equal.
      zor::GUID_t scanned = filledGUID(0xa5);
      uint8_t* b = scanned.m_bytes;
      sscanf(c.m_text, GUID_TEXT_FORMAT, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7], &b[8], &b[9], &b[10],
             &b[11], &b[12], &b[13], &b[14], &b[15]);
      EXPECT_EQ(toHex(guid), toHex(scanned)) << c.m_name << " (against sscanf)";
    }
  }
}

// Null is not treated like the empty text: the empty text leaves the bytes as they were, while
// null overwrites them all with zero.
TEST(GuidFromString, NullGivesTheAllZeroGUID) {
  zor::GUID_t guid = filledGUID(0xa5);
  guid.fromString(nullptr);
  EXPECT_TRUE(guid.isNull());
}

TEST(GuidFromString, TextFormWrittenBackIsTheSameText) {
  // The texts are in lower case because toText prints lower case; upper case input would not come
  // back unchanged.
  for (const char* text : {"b136dd6d-3d1d-45e6-81ab-6897c140739b", "98880ce6-8e7d-4d88-89a8-8a97997c03b1",
                           "00000000-0000-0000-0000-000000000000", "ffffffff-ffff-ffff-ffff-ffffffffffff"}) {
    zor::GUID_t guid = filledGUID(0x5a);
    guid.fromString(text);
    EXPECT_EQ(toText(guid), text);
  }
}

// The third group starts with 4 and the fourth with 8, 9, a or b.
void expectVersion4(const zor::GUID_t& p_guid) {
  std::string text = toText(p_guid);
  // Eight digits, a hyphen, four digits and a hyphen come before index 14, the high digit of byte
  // 6. Index 19 is the high digit of byte 8.
  EXPECT_EQ(text[14], '4') << text;
  EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
}

TEST(GuidGenerate, CarriesVersionAndVariantAndDiffersAcrossCalls) {
  std::set<zor::GUID_t> seen;
  // Each bit outside the fixed six must take both values over the run, or the bytes are not
  // all coming from the random source.
  uint8_t anyOne[16] = {};
  // Collects the bits seen as zero by adding up the complements, just as anyOne collects those
  // seen as one.
  uint8_t anyZero[16] = {};
  for (int i = 0; i < 256; ++i) {
    // The zero fill matters: a byte that the generator did not write would stay zero and be
    // missing from anyOne.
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
    // Byte 6 has its upper four bits fixed and byte 8 its upper two. Any other bit keeps one value
    // through 256 random draws with a chance of 1 in 2^255, so a failure here is not bad luck.
    uint8_t freeBits = j == 6 ? 0x0f : j == 8 ? 0x3f : 0xff;
    EXPECT_EQ(anyOne[j] & freeBits, freeBits) << "byte " << j;
    EXPECT_EQ(anyZero[j] & freeBits, freeBits) << "byte " << j;
  }
}

// Identifiers serve as nonces: drawing them must neither use nor disturb the C library's
// pseudo-random sequence, which anyone can reseed and predict.
TEST(GuidGenerate, LeavesTheCLibraryRandomSequenceAlone) {
  srand(12345);
  // The elements of a braced list are evaluated from left to right, so the array holds the
  // sequence in order.
  int expected[4] = {rand(), rand(), rand(), rand()};
  srand(12345);
  zor::GUID_t first = filledGUID(0);
  zor::GUID_t second = filledGUID(0);
  zor_generateGUID(first);
  // The same seed is set before both draws, so a generator based on rand() would return the same
  // identifier twice.
  srand(12345);
  zor_generateGUID(second);
  EXPECT_NE(first, second);
  for (int value : expected) {
    // The sequence must start at its first value; a single rand() call inside the generator would
    // shift it by one.
    EXPECT_EQ(rand(), value);
  }
}

TEST(GuidFromXXHash128, PinnedValueOfAbc) {
  zor::GUID_t guid = filledGUID(0);
  // The length leaves out the terminating zero. The fixed result catches a change that the next
  // test could miss, because that one computes its expectation with the same hash library.
  zor_generateGUIDFromXXHash128(guid, "abc", 3);
  EXPECT_EQ(toText(guid), "50392f89-945f-4f78-8561-3a73b65ab006");
}

// Bytes 0-7 are the low half and bytes 8-15 the high half of XXH3-128, each least significant
// byte first, then the version and variant bits.
TEST(GuidFromXXHash128, LaysOutTheHashOfTheContent) {
  std::vector<unsigned char> longer(1000);
  for (size_t i = 0; i < longer.size(); ++i) {
    // A fixed pattern starting 1, 14, 27, reduced to a byte, so each run hashes the same content.
    longer[i] = static_cast<unsigned char>(i * 13 + 1);
  }
  struct Content {
    const char* m_name;
    const void* m_data;
    size_t m_length;
  };
  // XXH3 handles inputs of up to 16, 128 and 240 bytes and longer ones in different ways, and the
  // lengths here reach each of these ranges.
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
      // Shifting takes the bytes out by value, so the layout does not depend on the byte order of
      // the machine. A low half of 0x1122334455667788 puts 0x88 into byte 0 and 0x11 into byte 7.
      expected.m_bytes[i] = static_cast<uint8_t>(hash.low64 >> (8 * i));
      expected.m_bytes[8 + i] = static_cast<uint8_t>(hash.high64 >> (8 * i));
    }
    expected.m_bytes[6] = static_cast<uint8_t>((expected.m_bytes[6] & 0x0f) | 0x40);
    expected.m_bytes[8] = static_cast<uint8_t>((expected.m_bytes[8] & 0x3f) | 0x80);

    zor::GUID_t guid = filledGUID(0);
    zor_generateGUIDFromXXHash128(guid, c.m_data, c.m_length);
    EXPECT_EQ(toText(guid), toText(expected)) << c.m_name;
    expectVersion4(guid);
    // The opposite fill shows that the result depends on the content alone and not on what the
    // target held before.
    zor::GUID_t again = filledGUID(0xff);
    zor_generateGUIDFromXXHash128(again, c.m_data, c.m_length);
    EXPECT_EQ(again, guid) << c.m_name;
    EXPECT_TRUE(seen.insert(guid).second) << c.m_name;
  }
}

}  // namespace
