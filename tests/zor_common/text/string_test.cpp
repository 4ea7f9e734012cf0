/*
 * Checks the text class String by what its calls leave behind: the bytes, the size with its
 * closing NUL, the capacity and the heap requests made on the way. Three derived classes make the
 * hidden part visible: one opens the storage fields, one logs the virtual heap slots, and one
 * replaces the allocator and counts its blocks in static members. Tests mostly loop over tables of
 * cases, name the row with SCOPED_TRACE and compare through bytesOf, which keeps embedded NULs.
 * The death tests at the end break a string or ask for impossible sizes in a child process and
 * expect SIGABRT there.
 */
#include "zor_common/text/string.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/memory/heap.h"

namespace {

using zor::char16;
using zor::char32;
using zor::String;

// Exposes the storage fields so the tests can pin where the text lives.
class ProbeString : public String {
 public:
  using String::String;
  using String::operator=;
  // Pointer and capacity are tested together, since the inline state means both: the data pointer
  // aims at the member buffer and the capacity equals that buffer's size. A string with one of the
  // two out of step counts as not inline.
  bool isInline() const { return m_data == m_staticBuffer && m_allocatedSize == STATIC_BUFFER_SIZE; }
  uint64_t allocatedSize() const { return m_allocatedSize; }
  // Forces a state that normal use does not reach: the size counts the closing NUL, so even an
  // empty string has size 1. The death tests use it to trip the size assertion.
  void breakSize() { m_size = 0; }
};

// Records every heap request that reaches the virtual slots.
class RecordingString : public ProbeString {
 public:
  using ProbeString::ProbeString;
  using ProbeString::operator=;
  // Logs the byte count as requested and then hands over to String's own slot, so storage behaves
  // as it would without the log. The text of the entry is compared literally in the tests.
  char* allocateBuffer(size_t p_bytes) override {
    m_calls.push_back("allocate " + std::to_string(p_bytes));
    return String::allocateBuffer(p_bytes);
  }
  char* reallocateBuffer(char* p_buffer, size_t p_newBytes) override {
    m_calls.push_back("reallocate " + std::to_string(p_newBytes));
    return String::reallocateBuffer(p_buffer, p_newBytes);
  }
  void freeBuffer(char* p_buffer) override {
    m_calls.push_back("free");
    String::freeBuffer(p_buffer);
  }
  // Lives in the derived part, so it does not exist while String's constructor or destructor runs.
  // Virtual calls made in those phases go to String's own slots, which is why blocks taken during
  // construction or given back during destruction never show up here.
  std::vector<std::string> m_calls;
};

// Brings its own allocator, built the way a derived allocator must be: every block it holds is
// tagged as its own, and any foreign block reaching its slots is recorded.
class OwnHeapString : public String {
 public:
  // The text is assigned in the body, after the String base is complete, because virtual calls
  // reach this class's slots only from then on. Passing the text to a base constructor would take
  // the block from String's allocator, and it would later arrive here without a tag.
  explicit OwnHeapString(const char* p_text) { assignUTF8String(p_text); }
  // Starts from an empty base and assigns, for the same reason as the constructor above: copying
  // through String's copy constructor would allocate before these overrides are in effect.
  OwnHeapString(const OwnHeapString& p_other) : String() { *this = p_other; }
  OwnHeapString& operator=(const OwnHeapString& p_other) {
    String::operator=(p_other);
    return *this;
  }
  using String::operator=;
  // The block must go back here, while the overrides still apply. Once this body ends, virtual
  // calls resolve to String's slots, and those would be handed a pointer that lies one byte past
  // the start of the real block.
  ~OwnHeapString() override { clear(); }

  char* allocateBuffer(size_t p_bytes) override {
    // One extra byte goes in front for the tag, and the caller gets the address just behind it. A
    // request for 202 bytes thus takes 203, and the true start of the block is always the
    // handed-out pointer minus one.
    char* block = static_cast<char*>(malloc(p_bytes + 1)) + 1;
    block[-1] = TAG;
    m_blocks++;
    return block;
  }
  char* reallocateBuffer(char* p_buffer, size_t p_newBytes) override {
    checkOwn(p_buffer);
    // realloc needs the true start, hence the step back by one. It carries the old contents along,
    // the tag included, so the tag is not written again, and the block count stays as it is
    // because one block replaces another.
    char* block = static_cast<char*>(realloc(p_buffer - 1, p_newBytes + 1)) + 1;
    return block;
  }
  void freeBuffer(char* p_buffer) override {
    checkOwn(p_buffer);
    // Undoes the offset from allocateBuffer; free accepts only the address that malloc or realloc
    // returned.
    free(p_buffer - 1);
    m_blocks--;
  }

  // Blocks taken and not yet given back, shared by every instance.
  static inline int m_blocks = 0;
  // Counted instead of asserted on the spot, so that a test can run to its end and then expect 0.
  static inline int m_foreignBlocks = 0;

 private:
  static constexpr char TAG = 0x5A;
  static void checkOwn(const char* p_buffer) {
    // Reads the byte in front of the text, which exists for blocks handed out by this class.
    if (p_buffer[-1] != TAG) {
      m_foreignBlocks++;
    }
  }
};

// The framework's UTF-16 unit is a plain 16-bit integer; literals are char16_t.
const char16* U16(const char16_t* p_units) { return reinterpret_cast<const char16*>(p_units); }

// Built from pointer and length, not from the pointer alone, so bytes behind an embedded NUL take
// part in the comparison.
std::string bytesOf(const String& p_text) { return std::string(p_text.getData(), p_text.getLength()); }

// Widens byte by byte up to the first NUL and adds the closing 0 unit itself. The result is valid
// UTF-16 for ASCII input alone, as a multi-byte character would become several units.
std::vector<char16> unicode16Of(const char* p_ascii) {
  std::vector<char16> units(p_ascii, p_ascii + strlen(p_ascii));
  units.push_back(0);
  return units;
}

std::vector<char32> unicode32Of(const char* p_ascii) {
  std::vector<char32> units(p_ascii, p_ascii + strlen(p_ascii));
  units.push_back(0);
  return units;
}

// ---- construction and storage ----

TEST(StringTest, ConstructionFormsAndTheirTexts) {
  ProbeString empty;
  // Size counts the closing NUL and length does not, so empty text has size 1 and length 0.
  EXPECT_EQ(empty.getSize(), 1u);
  EXPECT_EQ(empty.getLength(), 0u);
  EXPECT_EQ(empty.allocatedSize(), 64u);
  EXPECT_TRUE(empty.isInline());
  EXPECT_EQ(empty.getData()[0], 0);

  EXPECT_EQ(bytesOf(String("")), "");
  EXPECT_EQ(String("").getSize(), 1u);
  // A null pointer builds empty text. In the constructors a count of 0 means up to the first NUL,
  // so the next line yields all of "abc"; the SubString assignments differ and clear the text on
  // 0.
  EXPECT_EQ(bytesOf(String(static_cast<const char*>(nullptr))), "");
  EXPECT_EQ(bytesOf(String("abc", 0)), "abc");
  EXPECT_EQ(bytesOf(String("abcdef", 3)), "abc");
  EXPECT_EQ(String("abcdef", 3).getData()[3], 0);

  // An explicit length keeps embedded NULs; so does a standard string.
  String withNul("a\0b", 3);
  EXPECT_EQ(withNul.getSize(), 4u);
  EXPECT_EQ(bytesOf(withNul), std::string("a\0b", 3));
  EXPECT_EQ(bytesOf(String(std::string("x\0y", 3))), std::string("x\0y", 3));
  EXPECT_EQ(String(std::string()).getSize(), 1u);

  EXPECT_EQ(bytesOf(String(U16(u"a\u20AC"))), "a\xE2\x82\xAC");
  EXPECT_EQ(bytesOf(String(U16(u"abc"), 2)), "ab");
  // L literals are taken as UTF-32 here: the emoji is one unit and becomes four bytes of UTF-8.
  EXPECT_EQ(bytesOf(String(L"a\U0001F600")), "a\xF0\x9F\x98\x80");
  EXPECT_EQ(bytesOf(String(L"abc", 1)), "a");
  EXPECT_EQ(bytesOf(String(static_cast<const char16*>(nullptr))), "");
  EXPECT_EQ(bytesOf(String(static_cast<const char32*>(nullptr))), "");

  String source(std::string(100, 'q'));
  String copy(source);
  EXPECT_EQ(bytesOf(copy), std::string(100, 'q'));
  // Different addresses prove a deep copy. Sharing the block would let an edit of one string
  // change the other.
  EXPECT_NE(copy.getData(), source.getData());
}

TEST(StringTest, StorageSizesOfConstruction) {
  struct Case {
    size_t length;
    uint64_t allocated;
  };
  // The limit is 64 bytes with the NUL. Length 63 gives size 64 and stays inline; length 64 gives
  // size 65 and takes a block of 2 * 65 = 130; length 249 gives 2 * 250 = 500.
  const Case cases[] = {{0, 64}, {1, 64}, {63, 64}, {64, 130}, {100, 202}, {249, 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    std::string text(c.length, 'x');
    ProbeString built(text.c_str());
    EXPECT_EQ(built.getSize(), c.length + 1);
    EXPECT_EQ(built.allocatedSize(), c.allocated);
    EXPECT_EQ(built.isInline(), c.allocated == 64);
    // The copy's capacity follows the same rule from the size of the text, so it matches the
    // source in these rows.
    ProbeString copied(built);
    EXPECT_EQ(copied.allocatedSize(), c.allocated);
    EXPECT_EQ(bytesOf(copied), text);
  }
}

TEST(StringTest, GrowthDoublesTheSizeAskedFor) {
  ProbeString text(std::string(64, 'a').c_str());
  EXPECT_EQ(text.allocatedSize(), 130u);
  // 65 bytes in use plus 65 new ones is 130, which fills the block to its last byte. An append
  // that fits exactly must not grow the storage.
  text.pushBackUTF8String(std::string(65, 'b').c_str());
  EXPECT_EQ(text.getSize(), 130u);
  EXPECT_EQ(text.allocatedSize(), 130u);
  // One byte more makes the size 131, and the new capacity is 2 * 131 = 262: twice the size
  // needed, not twice the old capacity.
  text.pushBackAsciiCharacter('c');
  EXPECT_EQ(text.getSize(), 131u);
  EXPECT_EQ(text.allocatedSize(), 262u);
  EXPECT_EQ(bytesOf(text), std::string(64, 'a') + std::string(65, 'b') + "c");

  ProbeString inlineText(std::string(63, 'a').c_str());
  EXPECT_TRUE(inlineText.isInline());
  // 63 characters and the NUL already fill the 64 inline bytes, so this single character moves the
  // text to the heap: size 65, capacity 130.
  inlineText.pushBackAsciiCharacter('b');
  EXPECT_FALSE(inlineText.isInline());
  EXPECT_EQ(inlineText.allocatedSize(), 130u);
  EXPECT_EQ(bytesOf(inlineText), std::string(63, 'a') + "b");

  // Deletions keep the block.
  inlineText.deleteRange(0, 60);
  EXPECT_EQ(inlineText.allocatedSize(), 130u);
  EXPECT_EQ(bytesOf(inlineText), "aaab");
}

TEST(StringTest, HeapRequestsGoThroughTheVirtualSlots) {
  RecordingString text;
  text.pushBackUTF8String(std::string(64, 'a').c_str());
  text.pushBackUTF8String(std::string(65, 'b').c_str());
  text.pushBackAsciiCharacter('c');
  text.clear();
  // The first append needs 65 bytes and allocates 130, the second fills that block without a
  // request, the third needs 131 and reallocates to 262, and clear gives the block back.
  EXPECT_EQ(text.m_calls, (std::vector<std::string>{"allocate 130", "reallocate 262", "free"}));
  EXPECT_TRUE(text.isInline());
  EXPECT_EQ(text.getSize(), 1u);

  // A multi-unit append sizes the text once for all its bytes: 40 euro signs are 120 bytes.
  text.m_calls.clear();
  // Three UTF-8 bytes per euro sign make 120 bytes, 121 with the NUL, hence one request of 242.
  // Growing per character would show up as several entries in the log.
  std::vector<char32> euros(40, 0x20AC);
  euros.push_back(0);
  text.pushBackUnicode32String(euros.data());
  EXPECT_EQ(text.m_calls, (std::vector<std::string>{"allocate 242"}));
  EXPECT_EQ(text.getLength(), 120u);

  text.m_calls.clear();
  // The new text fits the inline buffer, so the assignment drops the 242-byte block instead of
  // keeping it for later.
  text = "short";
  EXPECT_EQ(text.m_calls, (std::vector<std::string>{"free"}));
}

// Takes one string through appends, inserts, replacement and assignment, some of them with itself
// as the source, to show that its blocks come from and return to the derived allocator. The plain
// String arguments use String's own slots and do not enter the counters.
TEST(StringTest, ADerivedAllocatorServesEveryBlockOfItsString) {
  const std::string longText(100, 'l');
  {
    OwnHeapString text(longText.c_str());
    EXPECT_EQ(OwnHeapString::m_blocks, 1);
    OwnHeapString copy(text);
    text += text;
    text.insertString(text, 3);
    text.pushBackUTF8String(std::string(500, 'g').c_str());
    // Replaces one occurrence, as the length expected of the copy shows: 100 doubled twice is 400,
    // plus 500 is 900, less 3 plus 300 is 1197.
    EXPECT_TRUE(text.replaceString(String("lll"), String(std::string(300, 'r').c_str()), FALSE));
    copy = text;
    text = "short";
    text.deleteRange(0, 2);
    EXPECT_EQ(bytesOf(text), "ort");
    EXPECT_EQ(copy.getLength(), 4 * 100 + 500 - 3 + 300u);
  }
  EXPECT_EQ(OwnHeapString::m_foreignBlocks, 0);
  // Checked after the inner scope has closed, so both destructors have run. A block still counted
  // here would be one that was never given back.
  EXPECT_EQ(OwnHeapString::m_blocks, 0);
}

// Pins when an assignment keeps, frees, grows or takes a block. Each row runs through three ways
// of assigning the same text, which must agree in capacity, heap requests and bytes.
TEST(StringTest, AssignmentStorageRule) {
  struct Case {
    const char* name;
    size_t startLength;
    size_t newLength;
    uint64_t allocated;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"short text returns to the inline buffer", 249, 10, 64, {"free"}},
      {"longer than 64 keeps a large enough block", 249, 100, 500, {}},
      {"exactly 64 bytes with NUL is inline", 249, 63, 64, {"free"}},
      {"too small a block grows to twice the size", 249, 600, 1202, {"reallocate 1202"}},
      {"inline takes a fresh block", 10, 100, 202, {"allocate 202"}},
      {"inline stays inline", 10, 20, 64, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string start(c.startLength, 's');
    std::string next(c.newLength, 'n');
    for (int form = 0; form < 3; form++) {
      // The starting block is taken while String's constructor runs, before the overrides apply.
      // The log is therefore empty at this point, and what it holds later comes from the
      // assignment. A start of 249 characters means a capacity of 500.
      RecordingString text(start.c_str());
      text.m_calls.clear();
      if (form == 0) {
        // The temporary on the right is a plain String, so its own block is not logged.
        text = String(next.c_str());
      } else if (form == 1) {
        text.assignUTF8SubString(next.data(), next.size());
      } else {
        text.assignUTF8String(next.c_str());
      }
      EXPECT_EQ(text.allocatedSize(), c.allocated);
      EXPECT_EQ(text.m_calls, c.calls);
      EXPECT_EQ(bytesOf(text), next);
    }
  }
}

TEST(StringTest, AssignmentFormsThatClear) {
  ProbeString text(std::string(100, 'x').c_str());
  // Here a count of 0 means no text and clears the string, and so does a null pointer with a
  // non-zero count further down. Both give the heap block back.
  text.assignUTF8SubString("abc", 0);
  EXPECT_TRUE(text.isInline());
  EXPECT_EQ(text.getSize(), 1u);

  text = "abc";
  text = static_cast<const char*>(nullptr);
  EXPECT_EQ(text.getSize(), 1u);

  text = std::string(100, 'x').c_str();
  text.assignUTF8SubString(nullptr, 5);
  EXPECT_TRUE(text.isInline());

  // Every UTF-16 and UTF-32 assignment clears first, so a heap block is given back.
  text = std::string(100, 'x').c_str();
  // The heap block is gone although the test never calls clear itself; the two-byte result then
  // fits the inline buffer.
  text = U16(u"\u00E9");
  EXPECT_TRUE(text.isInline());
  EXPECT_EQ(bytesOf(text), "\xC3\xA9");
  text = std::string(100, 'x').c_str();
  text = L"z";
  EXPECT_TRUE(text.isInline());
  EXPECT_EQ(bytesOf(text), "z");
  text.assignUnicode16SubString(U16(u"abc"), 2);
  EXPECT_EQ(bytesOf(text), "ab");
  text.assignUnicode32SubString(L"abc", 1);
  EXPECT_EQ(bytesOf(text), "a");

  // Self-assignment, and assigning a piece of the text's own heap block to itself.
  String self(std::string(100, 'y').c_str());
  String& alias = self;
  self = alias;
  EXPECT_EQ(bytesOf(self), std::string(100, 'y'));
  self.pushBackUTF8String("tail");
  // The source lies in the string's own block, at offset 100 behind the y characters. The
  // four-byte result belongs in the inline buffer, so the bytes have to be taken over before the
  // block that holds them is freed.
  self.assignUTF8SubString(self.getData() + 100, 4);
  EXPECT_EQ(bytesOf(self), "tail");
}

// ---- encoding ----

TEST(StringTest, UTF8BytesOfCodePoints) {
  struct Case {
    uint32_t codePoint;
    std::string bytes;
  };
  // The rows sit on both sides of each change in sequence length: 0x7F and 0x80, 0x7FF and 0x800,
  // 0xFFFF and 0x10000. As an example, 0x20AC splits into the bits 0010, 000010 and 101100 and
  // gives E2 82 AC. Values above 0x10FFFF add nothing.
  const Case cases[] = {
      {0x41, "A"},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0x20AC, "\xE2\x82\xAC"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x1F600, "\xF0\x9F\x98\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
      {0x110000, ""},
      {0xFFFFFFFF, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codePoint);
    String appended("<");
    appended.pushBackUnicode32Character(static_cast<char32>(c.codePoint));
    EXPECT_EQ(bytesOf(appended), "<" + c.bytes);
    String inserted("<>");
    inserted.insertUnicode32Character(static_cast<char32>(c.codePoint), 1);
    EXPECT_EQ(bytesOf(inserted), "<" + c.bytes + ">");
    // A 16-bit unit cannot hold more than 0xFFFF; the cast would cut 0x10000 down to 0 and test
    // another character.
    if (c.codePoint <= 0xFFFF) {
      String unit("<");
      unit.pushBackUnicode16Character(static_cast<char16>(c.codePoint));
      EXPECT_EQ(bytesOf(unit), "<" + c.bytes);
      String insertedUnit("<>");
      insertedUnit.insertUnicode16Character(static_cast<char16>(c.codePoint), 1);
      EXPECT_EQ(bytesOf(insertedUnit), "<" + c.bytes + ">");
    }
  }
}

// Covers joining and failing to join surrogates. D83D and DE00 give 0x10000 + 0x3D * 0x400 + 0x200
// = 0x1F600, while a half without its partner is encoded by itself in three bytes, D83D as ED A0
// BD.
TEST(StringTest, UnicodeTextAppends) {
  struct Case {
    const char* name;
    std::vector<char16> units;
    size_t count;  // 0: up to the first 0 unit
    std::string bytes;
  };
  // Literals are split after some hex escapes because an escape takes in as many hex digits as
  // follow: written together, the A behind BD would become part of the escape.
  const Case cases16[] = {
      {"single units", {0x4E2D, 0xAC00, 0}, 0, "\xE4\xB8\xAD\xEA\xB0\x80"},
      {"a surrogate pair is one code point", {0xD83D, 0xDE00, 0}, 0, "\xF0\x9F\x98\x80"},
      {"a lone high surrogate stands for itself", {0xD83D, 0x41, 0}, 0, "\xED\xA0\xBD" "A"},
      {"a lone low surrogate stands for itself", {0xDE00, 0}, 0, "\xED\xB8\x80"},
      {"a pair cut by the count", {0xD83D, 0xDE00}, 1, "\xED\xA0\xBD"},
      {"0 units within the count are kept", {0x41, 0, 0x42}, 3, std::string("A\0B", 3)},
      {"empty", {0}, 0, ""},
  };
  for (const Case& c : cases16) {
    SCOPED_TRACE(c.name);
    String text("<");
    if (c.count == 0) {
      text.pushBackUnicode16String(c.units.data());
    } else {
      text.pushBackUnicode16SubString(c.units.data(), c.count);
    }
    EXPECT_EQ(bytesOf(text), "<" + c.bytes);
    EXPECT_EQ(text.getData()[text.getLength()], 0);
    // The constructor applies the same meaning to the count: 0 runs to the first 0 unit, any other
    // value takes that many units, zeros included.
    String built(c.units.data(), c.count);
    EXPECT_EQ(bytesOf(built), c.bytes);
  }

  String text("<");
  // 0x110000 and -1 are no code points and are skipped one by one; the text behind them is still
  // appended.
  text.pushBackUnicode32String(std::vector<char32>{0x41, 0x110000, 0x20AC, -1, 0x42, 0}.data());
  EXPECT_EQ(bytesOf(text), "<A\xE2\x82\xAC" "B");
  text.pushBackUnicode32SubString(std::vector<char32>{0x43, 0, 0x44}.data(), 3);
  EXPECT_EQ(bytesOf(text), std::string("<A\xE2\x82\xAC" "BC\0D", 9));
  text.pushBackUnicode16String(nullptr);
  text.pushBackUnicode32String(nullptr);
  text.pushBackUTF8String(nullptr);
  text.pushBackUTF8SubString("xyz", 0);
  // Three null pointers and a count of 0 have changed nothing: the length is still 6 bytes from
  // the first append plus 3 from the second.
  EXPECT_EQ(text.getLength(), 9u);
  text.pushBackUTF8SubString("xyz", 2);
  EXPECT_EQ(bytesOf(text), std::string("<A\xE2\x82\xAC" "BC\0Dxy", 11));
  // Bytes from 0x80 up are appended unchanged.
  text.pushBackAsciiCharacter('\xFF');
  // Compared as unsigned, because plain char may be signed and would then read this byte as -1.
  EXPECT_EQ(static_cast<unsigned char>(text.getData()[11]), 0xFFu);
}

TEST(StringTest, ConcatenationOperators) {
  String text("ab");
  EXPECT_EQ(bytesOf(text + String("cd")), "abcd");
  EXPECT_EQ(bytesOf(text + "cd"), "abcd");
  EXPECT_EQ(bytesOf(text + U16(u"\u00E9")), "ab\xC3\xA9");
  EXPECT_EQ(bytesOf(text + L"\U0001F600"), "ab\xF0\x9F\x98\x80");
  EXPECT_EQ(bytesOf("x" + text), "xab");
  EXPECT_EQ(bytesOf(U16(u"x") + text), "xab");
  EXPECT_EQ(bytesOf(L"x" + text), "xab");
  // The operators above return new strings and leave their operand as it was.
  EXPECT_EQ(bytesOf(text), "ab");

  text += U16(u"c");
  text += L"d";
  text += "e";
  text += String("f");
  EXPECT_EQ(bytesOf(text), "abcdef");

  // Appending a String to itself appends its text as it was, also when that moves it to the heap.
  text += text;
  EXPECT_EQ(bytesOf(text), "abcdefabcdef");
  String longer(std::string(40, 'z').c_str());
  // 40 characters fit inline, but the result needs 81 bytes and moves to the heap while the source
  // still lies in the old buffer.
  longer += longer;
  EXPECT_EQ(bytesOf(longer), std::string(80, 'z'));
  String withNul("a\0b", 3);
  String joined("<");
  joined += withNul;
  EXPECT_EQ(bytesOf(joined), std::string("<a\0b", 4));
}

// The source pointer aims into the string being changed, so an append that moves the storage must
// not read through it afterwards. For example, 40 + 30 characters and the NUL need 71 bytes, which
// forces the text out of the 64-byte inline buffer.
TEST(StringTest, AppendingAPieceOfItsOwnText) {
  struct Case {
    const char* name;
    size_t length;
    size_t from;
    size_t count;
  };
  // Pieces that fit the storage are copied in place, the others before the storage moves; a
  // piece may reach up to the NUL.
  const Case cases[] = {
      {"inline, from the start", 6, 0, 3},
      {"inline, the last bytes", 6, 4, 2},
      {"inline, the whole text up to the last free byte", 31, 0, 31},
      {"inline, leaving the inline buffer", 40, 10, 30},
      {"heap, in place", 100, 50, 20},
      {"heap, moving the block", 100, 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes;
    for (size_t index = 0; index < c.length; index++) {
      // A running alphabet makes neighbouring bytes differ, so a copy from a wrong offset shows in
      // the result.
      bytes.push_back(static_cast<char>('a' + index % 26));
    }
    ProbeString text(bytes.c_str());
    text.pushBackUTF8SubString(text.getData() + c.from, c.count);
    EXPECT_EQ(bytesOf(text), bytes + bytes.substr(c.from, c.count));
    EXPECT_EQ(text.getData()[text.getLength()], 0);
  }
  // One character at a time up to the inline buffer's last byte, then onto the heap.
  ProbeString text;
  for (int index = 0; index < 63; index++) {
    text.pushBackAsciiCharacter(static_cast<char>('0' + index % 10));
  }
  EXPECT_TRUE(text.isInline());
  // 63 characters and the NUL fill the inline buffer. The piece from offset 60 is "012", and its
  // end is the very NUL that the append replaces; the new size of 67 moves the text to the heap.
  text.pushBackUTF8String(text.getData() + 60);
  EXPECT_FALSE(text.isInline());
  EXPECT_EQ(bytesOf(text).substr(60), "012012");
}

// ---- editing ----

TEST(StringTest, Insertions) {
  // Positions are byte offsets. The length itself is a valid position and means append; anything
  // beyond it leaves the text alone instead of being pulled back to the end.
  struct Case {
    const char* name;
    const char* start;
    int kind;  // 0 ascii 'x', 1 string "XY", 2 empty string
    size_t position;
    std::string result;
  };
  const Case cases[] = {
      {"front", "abc", 0, 0, "xabc"},
      {"middle", "abc", 0, 1, "axbc"},
      {"at the length appends", "abc", 0, 3, "abcx"},
      {"past the length changes nothing", "abc", 0, 4, "abc"},
      {"into empty text", "", 0, 0, "x"},
      {"string in the middle", "abc", 1, 1, "aXYbc"},
      {"string at the end", "abc", 1, 3, "abcXY"},
      {"string past the end", "abc", 1, 5, "abc"},
      {"empty string changes nothing", "abc", 2, 1, "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    String text(c.start);
    if (c.kind == 0) {
      text.insertAsciiCharacter('x', c.position);
    } else {
      text.insertString(String(c.kind == 1 ? "XY" : ""), c.position);
    }
    EXPECT_EQ(bytesOf(text), c.result);
    EXPECT_EQ(text.getData()[text.getLength()], 0);
  }

  String self("abc");
  // Inserting at 1 pushes "bc" back while the same bytes are the source. The expected result is a
  // + abc + bc, built from the text as it was before the call.
  self.insertString(self, 1);
  EXPECT_EQ(bytesOf(self), "aabcbc");
  String big(std::string(50, 'b').c_str());
  // Needs 101 bytes, so the self-insert also has to survive the move from the inline buffer to the
  // heap.
  big.insertString(big, 50);
  EXPECT_EQ(bytesOf(big), std::string(100, 'b'));
  String unit("ab");
  unit.insertUnicode16Character(0xE9, 0);
  EXPECT_EQ(bytesOf(unit), "\xC3\xA9" "ab");
  // Two calls without effect: position 9 lies beyond the 4 bytes of the text, and 0x110000 is not
  // a code point.
  unit.insertUnicode16Character(0xE9, 9);
  unit.insertUnicode32Character(0x110000, 0);
  EXPECT_EQ(bytesOf(unit), "\xC3\xA9" "ab");
}

// The byte at the position decides how many bytes go: E2 announces three, C3 two, F0 four. If it
// is no lead byte, or the bytes behind it do not complete the sequence, nothing is removed, so a
// wrong position cannot cut a character in half.
TEST(StringTest, DeleteCharacterByLeadByte) {
  struct Case {
    const char* name;
    std::string start;
    size_t position;
    std::string result;
  };
  const Case cases[] = {
      {"one byte", "a\xE2\x82\xAC" "b", 0, "\xE2\x82\xAC" "b"},
      {"three bytes", "a\xE2\x82\xAC" "b", 1, "ab"},
      {"a continuation byte changes nothing", "a\xE2\x82\xAC" "b", 2, "a\xE2\x82\xAC" "b"},
      {"two bytes", "\xC3\xA9z", 0, "z"},
      {"four bytes", "\xF0\x9F\x98\x80z", 0, "z"},
      {"the NUL changes nothing", "ab", 2, "ab"},
      {"past the end changes nothing", "ab", 7, "ab"},
      {"a sequence cut short changes nothing", "a\xE2\x82", 1, "a\xE2\x82"},
      {"a byte 0xF8 changes nothing", "\xF8z", 0, "\xF8z"},
      {"a broken sequence keeps the byte that broke it", "\xC3" "Az", 0, "\xC3" "Az"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    String text(c.start);
    text.deleteCharacter(c.position);
    EXPECT_EQ(bytesOf(text), c.result);
    EXPECT_EQ(text.getData()[text.getLength()], 0);
  }
}

TEST(StringTest, DeleteRangeAndAsciiCharacter) {
  struct RangeCase {
    size_t position;
    size_t count;
    std::string result;
  };
  // A range that reaches past the end is refused as a whole, not shortened: 5 + 3 is 8, more than
  // the 7 bytes present. The SIZE_MAX rows make position + count wrap around, 1 + SIZE_MAX to 0,
  // so comparing the plain sum with the length would wrongly accept them.
  const RangeCase ranges[] = {
      {2, 3, "abfg"}, {5, 3, "abcdefg"}, {0, 0, "abcdefg"}, {0, 7, ""}, {6, 1, "abcdef"},
      {7, 0, "abcdefg"}, {1, SIZE_MAX, "abcdefg"}, {SIZE_MAX, 2, "abcdefg"},
  };
  for (const RangeCase& c : ranges) {
    SCOPED_TRACE(std::to_string(c.position) + "+" + std::to_string(c.count));
    String text("abcdefg");
    text.deleteRange(c.position, c.count);
    EXPECT_EQ(bytesOf(text), c.result);
    EXPECT_EQ(text.getData()[text.getLength()], 0);
  }

  struct AsciiCase {
    const char* name;
    std::string start;
    char character;
    size_t position;
    bool removed;
    std::string result;
  };
  // The rows with '\0' ask for the closing NUL, which does match but is not part of the text. In
  // the last row the byte is equal too, yet removing it would leave the rest of the euro sign
  // behind.
  const AsciiCase asciis[] = {
      {"matching byte", "abc", 'b', 1, true, "ac"},
      {"other byte", "abc", 'x', 1, false, "abc"},
      {"at the length", "abc", '\0', 3, false, "abc"},
      {"empty text", "", '\0', 0, false, ""},
      {"a byte from 0x80 up is never ASCII", "a\xE2\x82\xAC", '\xE2', 1, false, "a\xE2\x82\xAC"},
  };
  for (const AsciiCase& c : asciis) {
    SCOPED_TRACE(c.name);
    String text(c.start);
    EXPECT_EQ(text.deleteAsciiCharacter(c.character, c.position), c.removed ? TRUE : FALSE);
    EXPECT_EQ(bytesOf(text), c.result);
  }
}

// ---- characters and lines ----

// a, euro sign, LF, b: 61 E2 82 AC 0A 62.
const char* const MIXED = "a\xE2\x82\xAC\nb";

TEST(StringTest, CharacterCountsAndCharacters) {
  String text(MIXED);
  EXPECT_EQ(text.getLengthInCharacters(FALSE), 4u);
  // TRUE leaves line break characters out of the count, and in the next line both CR and LF of a
  // pair are left out.
  EXPECT_EQ(text.getLengthInCharacters(TRUE), 3u);
  EXPECT_EQ(String("a\r\nb").getLengthInCharacters(TRUE), 2u);
  EXPECT_EQ(String("").getLengthInCharacters(FALSE), 0u);
  // The count stops at an embedded NUL; invalid bytes are one character each.
  EXPECT_EQ(String("ab\0cd", 5).getLengthInCharacters(FALSE), 2u);
  EXPECT_EQ(String("\x80\xFF" "a\xE2").getLengthInCharacters(FALSE), 4u);

  struct Case {
    std::string text;
    size_t position;
    bool found;
    size_t count;
    std::string character;
  };
  // Offset 6 of MIXED is the closing NUL: it still yields a pointer and a count of 1, though the
  // character string is empty. Offset 7 yields null. An offset inside the text without a complete
  // character there gives a valid pointer with count 0.
  const Case cases[] = {
      {MIXED, 0, true, 1, "a"},
      {MIXED, 1, true, 3, "\xE2\x82\xAC"},
      {MIXED, 2, true, 0, ""},
      {MIXED, 4, true, 1, "\n"},
      {MIXED, 6, true, 1, ""},
      {MIXED, 7, false, 0, ""},
      {"\xC3\xA9", 0, true, 2, "\xC3\xA9"},
      {"\xF0\x9F\x98\x80", 0, true, 4, "\xF0\x9F\x98\x80"},
      {"\xF8", 0, true, 0, ""},
      {"a\xE2\x82", 1, true, 0, ""},
      {"\xC3" "A", 0, true, 0, ""},
      {"\xC3" "A", 1, true, 1, "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.position) + " in " + c.text);
    String source(c.text);
    // Starts at a value no row expects, so a count of 0 proves that the call has written it.
    size_t count = 99;
    const char* character = source.getCharacter(c.position, count);
    if (c.found) {
      EXPECT_EQ(character, source.getData() + c.position);
      EXPECT_EQ(count, c.count);
    } else {
      EXPECT_EQ(character, nullptr);
    }
    EXPECT_EQ(bytesOf(source.getCharacterString(c.position)), c.character);
  }
}

TEST(StringTest, CharacterStepping) {
  String text(MIXED);
  // The characters of MIXED start at 0, 1, 4 and 5, and the text ends at 6. Stepping forward from
  // the end or beyond returns the position unchanged, whereas stepping back from 100 first falls
  // to the end and lands on 5.
  const std::pair<size_t, size_t> nexts[] = {{0, 1}, {1, 4}, {4, 5}, {5, 6}, {6, 6}, {100, 100}};
  for (const auto& [from, to] : nexts) {
    EXPECT_EQ(text.getNextCharacterPositionInBytes(from), to) << from;
  }
  const std::pair<size_t, size_t> prevs[] = {{0, 0}, {1, 0}, {4, 1}, {5, 4}, {6, 5}, {100, 5}};
  for (const auto& [from, to] : prevs) {
    EXPECT_EQ(text.getPrevCharacterPositionInBytes(from), to) << from;
  }
  // Invalid text still makes progress inside the text: a lead byte right before the position, or
  // continuation bytes that no lead byte covers, step back one byte.
  EXPECT_EQ(text.getPrevCharacterPositionInBytes(2), 1u);
  EXPECT_EQ(String("\x80\x80").getPrevCharacterPositionInBytes(2), 1u);
  // A cut or invalid byte advances by one, so a loop that steps through broken text still comes to
  // its end.
  EXPECT_EQ(String("a\xE2").getNextCharacterPositionInBytes(1), 2u);
  EXPECT_EQ(String("\xFF" "a").getNextCharacterPositionInBytes(0), 1u);

  struct Case {
    size_t index;
    bool fromEnd;
    size_t position;
  };
  // From the front the index counts characters to skip, and from the end it counts back from
  // offset 6: three back passes b, LF and the euro sign and lands on 1. An index that is too large
  // stops at the edge it was heading for.
  const Case cases[] = {{0, false, 0}, {1, false, 1}, {2, false, 4}, {4, false, 6}, {10, false, 6},
                        {0, true, 6},  {1, true, 5},  {2, true, 4},  {3, true, 1},  {10, true, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(text.getCharacterPositionInBytes(c.index, c.fromEnd ? TRUE : FALSE), c.position)
        << c.index << (c.fromEnd ? " from the end" : "");
  }
  EXPECT_EQ(String().getCharacterPositionInBytes(3, FALSE), 0u);
  EXPECT_EQ(String().getCharacterPositionInBytes(3, TRUE), 0u);
}

TEST(StringTest, LineFunctions) {
  struct Case {
    const char* name;
    std::string text;
    size_t position;
    size_t lineStart;
    size_t column;
    size_t lineEnd;
  };
  // A line break belongs to the line it ends, so a position on the LF still reports that line's
  // start. For a CR LF pair the line end is the offset of the LF, 3 in the first row. A position
  // past the end acts like the length: 9 gives the same answers as 5.
  const Case cases[] = {
      {"CR LF ends at the LF", "ab\r\ncd", 0, 0, 0, 3},
      {"lone CR ends at itself", "ab\rcd", 0, 0, 0, 2},
      {"no break ends at the length", "abc", 0, 0, 0, 3},
      {"after LF", "ab\ncd", 5, 3, 2, 5},
      {"on the LF", "ab\ncd", 2, 0, 2, 2},
      {"right after the LF", "ab\ncd", 3, 3, 0, 5},
      {"after CR", "ab\rcd", 4, 3, 1, 5},
      {"column counts characters", "x\n\xE2\x82\xAC\xC3\xA9", 7, 2, 2, 7},
      {"first line column", "ab", 2, 0, 2, 2},
      {"past the end", "ab\ncd", 9, 3, 2, 5},
      {"next line end", "ab\ncd\n", 3, 3, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    String text(c.text);
    EXPECT_EQ(text.getLineStartInBytes(c.position), c.lineStart);
    // The result is the column, the number of characters between the line start and the position.
    // In the row with the euro sign, offset 7 is 5 bytes but 2 characters into its line.
    EXPECT_EQ(text.getLineStartInCharacters(c.position), c.column);
    EXPECT_EQ(text.getLineEndInBytes(c.position), c.lineEnd);
  }
}

// ---- conversions and case ----

TEST(StringTest, ConversionToUnicode16AndUnicode32) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<char16> units;
    std::vector<char32> codePoints;
  };
  // Each byte that cannot be decoded becomes one U+FFFD, so the cut sequence E2 82 yields two. The
  // conversion ends at the first NUL even if the String goes on behind it.
  const Case cases[] = {
      {"empty", "", {0}, {0}},
      {"a and the euro sign", "a\xE2\x82\xAC", {0x61, 0x20AC, 0}, {0x61, 0x20AC, 0}},
      {"two bytes", "\xC3\xA9", {0xE9, 0}, {0xE9, 0}},
      {"above U+FFFF takes a surrogate pair", "\xF0\x9F\x98\x80", {0xD83D, 0xDE00, 0}, {0x1F600, 0}},
      {"mixed", "x\xF4\x8F\xBF\xBFy", {0x78, 0xDBFF, 0xDFFF, 0x79, 0}, {0x78, 0x10FFFF, 0x79, 0}},
      {"invalid bytes", "\xFF\x80", {0xFFFD, 0xFFFD, 0}, {0xFFFD, 0xFFFD, 0}},
      {"a cut sequence", "a\xE2\x82", {0x61, 0xFFFD, 0xFFFD, 0}, {0x61, 0xFFFD, 0xFFFD, 0}},
      {"up to the first NUL", std::string("ab\0c", 4), {0x61, 0x62, 0}, {0x61, 0x62, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    String text(c.text);
    zor::Array<char16> units;
    char16* unitData = text.convertToUnicode16(units);
    ASSERT_NE(unitData, nullptr);
    // The returned pointer is the array's own storage, so it must not be used once the array is
    // gone. The array's size counts the closing 0 unit, which is why the expected lists end in 0.
    EXPECT_EQ(unitData, units.getData());
    EXPECT_EQ(std::vector<char16>(unitData, unitData + units.getSize()), c.units);
    zor::Array<char32> codePoints;
    char32* codePointData = text.convertToUnicode32(codePoints);
    ASSERT_NE(codePointData, nullptr);
    EXPECT_EQ(std::vector<char32>(codePointData, codePointData + codePoints.getSize()), c.codePoints);
  }

  // Round trip of a pair through both directions.
  String smiley(U16(u"\U0001F600"));
  zor::Array<char16> units;
  EXPECT_EQ(String(smiley.convertToUnicode16(units)), smiley);
}

TEST(StringTest, CaseMapsChangeOnlyAsciiLetters) {
  struct Case {
    std::string text;
    std::string upper;
    std::string lower;
  };
  // The characters @ [ ` { stand directly beside the letter ranges and catch a limit that is off
  // by one. E0 and C0 would be a case pair in Latin-1 but must stay as they are. The row with the
  // NUL shows that mapping stops there: the b behind it keeps its case.
  const Case cases[] = {
      {"a\xC3\xA9", "A\xC3\xA9", "a\xC3\xA9"},
      {"Hello, World! 123", "HELLO, WORLD! 123", "hello, world! 123"},
      {"\xE0\xC0\xFF", "\xE0\xC0\xFF", "\xE0\xC0\xFF"},
      {"@[`{", "@[`{", "@[`{"},
      {std::string("a\0b", 3), std::string("A\0b", 3), std::string("a\0b", 3)},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    String upper(c.text);
    upper.convertToUpperCase();
    EXPECT_EQ(bytesOf(upper), c.upper);
    // Starts from the expected upper-case text, so the lower column is the way back from upper and
    // not a mapping of the original.
    String lower(c.upper);
    lower.convertToLowerCase();
    EXPECT_EQ(bytesOf(lower), c.lower);
  }
  // A writable array, because both functions change the text in place and return the pointer they
  // were given.
  char buffer[] = "MiXeD";
  EXPECT_EQ(zor::_strlwr(buffer), buffer);
  EXPECT_STREQ(buffer, "mixed");
  EXPECT_STREQ(zor::_strupr(buffer), "MIXED");
}

// ---- comparison ----

TEST(StringTest, LengthFirstOrdering) {
  struct Case {
    std::string left;
    std::string right;
    int order;
  };
  // Length in bytes decides first and content only between equal lengths. So "zz" sorts before
  // "aaa", and the two bytes of \xC3\xA9 sort after "z". This is not alphabetical order.
  const Case cases[] = {
      {"b", "aa", -1}, {"ab", "ac", -1}, {"abc", "abc", 0}, {"", "", 0}, {"", "a", -1},
      {"zz", "aaa", -1}, {"b", "a", 1}, {"\xC3\xA9", "z", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left + " vs " + c.right);
    String left(c.left);
    String right(c.right);
    std::vector<char16> right16 = unicode16Of(c.right.c_str());
    std::vector<char32> right32 = unicode32Of(c.right.c_str());
    std::vector<char16> left16 = unicode16Of(c.left.c_str());
    std::vector<char32> left32 = unicode32Of(c.left.c_str());
    const bool eq = c.order == 0, lt = c.order < 0, gt = c.order > 0;
    // Reading index 0 is valid for an empty standard string too; it yields the NUL.
    if (c.left[0] & 0x80) {
      // Non-ASCII rows only in the UTF-8 forms; the helpers widen bytes, not characters.
      EXPECT_EQ(left > right, TRUE);
      EXPECT_EQ(left > c.right.c_str(), TRUE);
      continue;
    }
    EXPECT_EQ(left == right, eq);
    EXPECT_EQ(left != right, !eq);
    EXPECT_EQ(left < right, lt);
    EXPECT_EQ(left <= right, lt || eq);
    EXPECT_EQ(left > right, gt);
    EXPECT_EQ(left >= right, gt || eq);

    EXPECT_EQ(left == c.right.c_str(), eq);
    EXPECT_EQ(left != c.right.c_str(), !eq);
    EXPECT_EQ(left < c.right.c_str(), lt);
    EXPECT_EQ(left <= c.right.c_str(), lt || eq);
    EXPECT_EQ(left > c.right.c_str(), gt);
    EXPECT_EQ(left >= c.right.c_str(), gt || eq);
    // The six comparison operators are split between the wide forms: three run against UTF-16 here
    // and the other three against UTF-32 below.
    EXPECT_EQ(left == right16.data(), eq);
    EXPECT_EQ(left < right16.data(), lt);
    EXPECT_EQ(left >= right16.data(), gt || eq);
    EXPECT_EQ(left != right32.data(), !eq);
    EXPECT_EQ(left > right32.data(), gt);
    EXPECT_EQ(left <= right32.data(), lt || eq);

    // Text on the left uses the mirrored member.
    EXPECT_EQ(c.left.c_str() == right, eq);
    EXPECT_EQ(c.left.c_str() != right, !eq);
    EXPECT_EQ(c.left.c_str() < right, lt);
    EXPECT_EQ(c.left.c_str() <= right, lt || eq);
    EXPECT_EQ(c.left.c_str() > right, gt);
    EXPECT_EQ(c.left.c_str() >= right, gt || eq);
    EXPECT_EQ(left16.data() < right, lt);
    EXPECT_EQ(left16.data() == right, eq);
    EXPECT_EQ(left32.data() > right, gt);
    EXPECT_EQ(left32.data() != right, !eq);
  }

  // Embedded NULs count: a, NUL, b is not the text a.
  String withNul("a\0b", 3);
  EXPECT_FALSE(withNul == String("a"));
  EXPECT_TRUE(withNul != "a");
  // Three bytes against one, so the String is the greater by length alone.
  EXPECT_TRUE(withNul > "a");
  // A null pointer compares as empty text.
  EXPECT_TRUE(String("") == static_cast<const char*>(nullptr));
}

// ---- shared constants, reference counting and broken states ----

TEST(StringTest, SharedConstantsAndWrappedView) {
  EXPECT_EQ(&String::getConstEmpty(), &String::getConstEmpty());
  EXPECT_EQ(String::getConstEmpty().getSize(), 1u);
  EXPECT_EQ(bytesOf(String::getConstNull()), "null");
  EXPECT_EQ(&String::getConstNull(), &String::getConstNull());

  String text("abc");
  zor::WrappedString view = text.getWrapped();
  // The view shares the String's storage, so it holds only as long as that String lives and its
  // text stays in place.
  EXPECT_EQ(view.getData(), text.getData());
  EXPECT_EQ(view.getLength(), 3u);
  EXPECT_EQ(String().getWrapped().getLength(), 0u);
  EXPECT_EQ(String("a\0b", 3).getWrapped().getLength(), 3u);
}

// The count starts at 0, not 1. addRef raises it to 1, the first release brings it back to 0 with
// the object still alive, and the release at 0 destroys it. The object therefore has to come from
// new, and it must not be touched after the second release.
TEST(StringTest, ReferenceCountingDestroysOnTheLastRelease) {
  String* text = new String(std::string(200, 'r').c_str());
  EXPECT_EQ(text->addRef(), text);
  EXPECT_EQ(text->getRefCount(), 1u);
  text->release();
  EXPECT_EQ(text->getRefCount(), 0u);
  text->release();  // frees the String and its heap block; the leak checker sees the rest
}

// Each edit runs in a child process that gtest starts for EXPECT_EXIT, so the broken string and
// the abort do not reach the other tests. The empty pattern accepts any output; the signal is what
// counts.
TEST(StringDeathTest, EditsOfASizeZeroStringFailTheAssertion) {
  // Lambdas without captures convert to plain function pointers, which lets the table hold them
  // next to their names.
  const std::pair<const char*, void (*)(ProbeString&)> cases[] = {
      {"pushBackAsciiCharacter", [](ProbeString& p) { p.pushBackAsciiCharacter('x'); }},
      {"pushBackUTF8String", [](ProbeString& p) { p.pushBackUTF8String("x"); }},
      {"insertAsciiCharacter", [](ProbeString& p) { p.insertAsciiCharacter('x', 0); }},
      {"deleteRange", [](ProbeString& p) { p.deleteRange(0, 1); }},
  };
  for (const auto& [name, edit] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EXIT(
        {
          ProbeString text("abc");
          text.breakSize();
          edit(text);
        },
        testing::KilledBySignal(SIGABRT), "");
  }
}

// Standard output carries the log line; the child sends it where the death test reads.
TEST(StringDeathTest, StorageThatCannotBeHadIsLoggedBeforeTheProcessEnds) {
  // Twice SIZE_MAX / 2 + 1 wraps around to 0, so the size has to be refused before it is doubled;
  // otherwise a huge request would turn into a tiny block. The redirection happens in the child
  // and leaves the test program's own output alone.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        String text;
        text.resize(SIZE_MAX / 2 + 1);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: String storage of [0-9]+ bytes cannot be doubled");
  // The size of "abc" with its NUL is 4, and adding SIZE_MAX wraps to 3, which would seem to fit.
  // The check has to come before the source is read, since "x" has far fewer bytes than the count
  // claims.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        String text("abc");
        text.pushBackUTF8SubString("x", SIZE_MAX);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: String size of 4 plus [0-9]+ bytes overflows");
  // A block no heap can give: the request is refused before it reaches the C library.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        String text;
        text.allocateBuffer(SIZE_MAX);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: String cannot allocate [0-9]+ bytes");
}

}  // namespace
