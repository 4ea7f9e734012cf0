/*
 * Checks how GUIDs are read from text, above all how much of the record changes when the text is
 * malformed. Each parse starts from a GUID filled with one known byte, so the bytes the reader did
 * not reach keep that filler and show where it stopped. The input sits right before an
 * inaccessible page, which turns an overlong read into a crash. Where the reader should agree with
 * formatted input, the same text also goes through sscanf and both results are compared.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "guid_text.h"
#include "zor_common/base/guid.h"

namespace {

// Places a text so that its terminating zero is the last byte before an inaccessible page: a
// read past the end faults instead of passing unnoticed.
class GuardedText {
 public:
  // Maps two pages and takes all access from the second. The text, with its terminating zero, must
  // fit in one page. With 4096-byte pages, an eight-digit text needs 9 bytes and starts at offset
  // 4087, so its zero lies at 4095.
  explicit GuardedText(const char* p_text) {
    m_pageSize = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    m_pages = mmap(nullptr, 2 * m_pageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    EXPECT_NE(m_pages, MAP_FAILED);
    EXPECT_EQ(mprotect(static_cast<char*>(m_pages) + m_pageSize, m_pageSize, PROT_NONE), 0);
    size_t length = strlen(p_text) + 1;
    m_text = static_cast<char*>(m_pages) + m_pageSize - length;
    memcpy(m_text, p_text, length);
  }
  // Both pages were mapped in one call and are released in one call. Copying is deleted below
  // because two owners would unmap the same range twice.
  ~GuardedText() { munmap(m_pages, 2 * m_pageSize); }
  GuardedText(const GuardedText&) = delete;
  GuardedText& operator=(const GuardedText&) = delete;

  const char* get() const { return m_text; }

 private:
  size_t m_pageSize = 0;
  void* m_pages = nullptr;
  char* m_text = nullptr;
};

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
  // White space is skipped before a byte but not before a separator. A byte takes one or two
  // digits: a final "b" alone gives 0b, and "8e7g" stores 8e and 07 before the g stops the reading
  // where a separator is due. With "0x" the 0 is stored as a byte of its own and the x ends the
  // parse.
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
      // Starts from the same filler as the parsed GUID, so bytes that sscanf does not assign also
      // have to match.
      zor::GUID_t scanned = filledGUID(0xa5);
      uint8_t* b = scanned.m_bytes;
      sscanf(c.m_text, GUID_TEXT_FORMAT, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7], &b[8], &b[9], &b[10],
             &b[11], &b[12], &b[13], &b[14], &b[15]);
      EXPECT_EQ(toHex(guid), toHex(scanned)) << c.m_name << " (against sscanf)";
    }
  }
}

TEST(GuidFromString, NullGivesTheAllZeroGUID) {
  zor::GUID_t guid = filledGUID(0xa5);
  // Null clears the whole GUID, whereas a text of nothing but white space leaves the old bytes in
  // place.
  guid.fromString(nullptr);
  EXPECT_TRUE(guid.isNull());
}

TEST(GuidFromString, TextFormWrittenBackIsTheSameText) {
  // The texts are lower case because toText prints lower-case digits; an upper-case text would
  // parse but come back changed.
  for (const char* text : {"b136dd6d-3d1d-45e6-81ab-6897c140739b", "98880ce6-8e7d-4d88-89a8-8a97997c03b1",
                           "00000000-0000-0000-0000-000000000000", "ffffffff-ffff-ffff-ffff-ffffffffffff"}) {
    zor::GUID_t guid = filledGUID(0x5a);
    guid.fromString(text);
    EXPECT_EQ(toText(guid), text);
  }
}

}  // namespace
