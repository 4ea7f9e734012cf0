/*
 * Checks WrappedString, a view that borrows a pointer and a length, and StringCursor, a position
 * inside borrowed text. The view is bound in different ways, compared and hashed against other
 * kinds of text, and converted to UTF-16 and to code points, with its length and not a terminating
 * NUL as the limit. The cursor tests start from a text and a byte offset and look at the line or
 * the underline derived from them. Neither type copies the text, so the buffers in each test have
 * to outlive the views and cursors over them.
 */
#include "zor_common/text/wrapped_string.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/containers/hash.h"
#include "zor_common/text/string.h"
#include "zor_common/text/string_cursor.h"

namespace {

using zor::char16;
using zor::char32;
using zor::String;
using zor::StringCursor;
using zor::WrappedString;

// The framework's UTF-16 unit is a plain 16-bit integer; literals are char16_t.
const char16* U16(const char16_t* p_units) { return reinterpret_cast<const char16*>(p_units); }

// Copies by length, so that a failed comparison prints the text and a stray byte behind a NUL is
// not missed.
std::string bytesOf(const String& p_text) { return std::string(p_text.getData(), p_text.getLength()); }

// Bytes in a heap block of exactly their size, with no NUL after them, so reading past the view
// is caught by the address checker.
std::unique_ptr<char[]> unterminated(const std::string& p_bytes) {
  // The caller has to keep the returned block alive for as long as a view is bound to it.
  std::unique_ptr<char[]> block(new char[p_bytes.size()]);
  memcpy(block.get(), p_bytes.data(), p_bytes.size());
  return block;
}

// The ways of binding differ in how they treat a length of 0 and a null pointer, which a caller
// must know to get an empty view.
TEST(WrappedStringTest, BindingForms) {
  WrappedString unbound;
  EXPECT_EQ(unbound.getData(), nullptr);
  EXPECT_EQ(unbound.getLength(), 0u);

  const char* text = "abc";
  // For the constructor a length of 0 means "measure up to the NUL", so this gives 3. An empty
  // slice of non-empty text cannot be made this way.
  WrappedString measured(text, 0);
  EXPECT_EQ(measured.getData(), text);
  EXPECT_EQ(measured.getLength(), 3u);
  EXPECT_EQ(WrappedString(text, 2).getLength(), 2u);
  // A null pointer overrides the length given with it, so code looping up to getLength() never
  // touches the pointer.
  WrappedString fromNull(nullptr, 5);
  EXPECT_EQ(fromNull.getData(), nullptr);
  EXPECT_EQ(fromNull.getLength(), 0u);

  WrappedString bound;
  // bindData takes the length as it is: 0 stays 0 while the pointer is kept. Slices of computed
  // length, which may be empty, belong here and not in the constructor.
  bound.bindData(text, 0);
  EXPECT_EQ(bound.getData(), text);
  EXPECT_EQ(bound.getLength(), 0u);

  WrappedString assigned;
  // Assigning a C string measures it, and assigning null returns the view to the unbound state
  // instead of keeping the earlier length of 4.
  assigned = "abcd";
  EXPECT_EQ(assigned.getLength(), 4u);
  assigned = static_cast<const char*>(nullptr);
  EXPECT_EQ(assigned.getData(), nullptr);
  EXPECT_EQ(assigned.getLength(), 0u);

  WrappedString copy(measured);
  EXPECT_EQ(copy.getData(), text);
  EXPECT_EQ(copy.getLength(), 3u);
  // The temporary is gone after this statement, but the view stays usable because it took over the
  // pointer to the text.
  copy = WrappedString(text, 1);
  EXPECT_EQ(copy.getLength(), 1u);
}

TEST(WrappedStringTest, ASliceComparesAndHashesLikeTheString) {
  const char* buffer = "abcdef";
  // The byte behind the slice is "d", not a NUL, so any comparison or hash that ran on to the
  // terminator would see "abcdef".
  WrappedString slice(buffer, 3);
  String abc("abc");
  EXPECT_TRUE(slice == abc.getWrapped());
  EXPECT_FALSE(slice == String("abcdef").getWrapped());
  EXPECT_TRUE(slice == "abc");
  EXPECT_TRUE(slice != "abcdef");
  EXPECT_TRUE(slice == U16(u"abc"));
  EXPECT_TRUE(slice == L"abc");
  EXPECT_EQ(String(slice), abc);
  // The copy made from the slice is terminated: 3 bytes and the NUL behind them.
  EXPECT_EQ(String(slice).getSize(), 4u);

  // The exact value is pinned, so a change of the hash function shows here even if both types
  // change together.
  EXPECT_EQ(zor::Hash<WrappedString>()(slice), 999494u);
  // Equal texts must hash alike in both types, or a lookup with a view would miss an entry stored
  // under a String.
  EXPECT_EQ(zor::Hash<WrappedString>()(slice), zor::Hash<String>()(abc));
  EXPECT_TRUE(zor::EqualTo<WrappedString>()(slice, abc.getWrapped()));
}

// The shorter text comes first, and bytes are compared just between texts of equal length. So "b"
// sorts before "aa", the reverse of dictionary order, and a container sorted this way must not be
// searched with strcmp.
TEST(WrappedStringTest, LengthFirstOrdering) {
  struct Case {
    const char* left;
    const char* right;
    // The sign of left compared with right; each operator's expected answer is derived from it.
    int order;
  };
  const Case cases[] = {{"b", "aa", -1}, {"ab", "ac", -1}, {"abc", "abc", 0}, {"", "", 0}, {"ba", "b", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.left) + " vs " + c.right);
    WrappedString left(c.left, 0);
    WrappedString right(c.right, 0);
    // Widens byte by byte, which is correct for the ASCII texts used here. A row with multi-byte
    // characters would need a real conversion.
    std::u16string right16(c.right, c.right + strlen(c.right));
    std::wstring right32(c.right, c.right + strlen(c.right));
    std::u16string left16(c.left, c.left + strlen(c.left));
    std::wstring left32(c.left, c.left + strlen(c.left));
    // Borrowed from the strings above, which must stay unchanged while these pointers are in use.
    const char16* r16 = reinterpret_cast<const char16*>(right16.c_str());
    const char16* l16 = reinterpret_cast<const char16*>(left16.c_str());
    const bool eq = c.order == 0, lt = c.order < 0, gt = c.order > 0;

    EXPECT_EQ(left == right, eq);
    EXPECT_EQ(left != right, !eq);
    EXPECT_EQ(left < right, lt);
    EXPECT_EQ(left <= right, lt || eq);
    EXPECT_EQ(left > right, gt);
    EXPECT_EQ(left >= right, gt || eq);
    EXPECT_EQ(left == c.right, eq);
    EXPECT_EQ(left < c.right, lt);
    EXPECT_EQ(left >= c.right, gt || eq);
    EXPECT_EQ(left != r16, !eq);
    EXPECT_EQ(left > r16, gt);
    EXPECT_EQ(left <= right32.c_str(), lt || eq);
    EXPECT_EQ(left == right32.c_str(), eq);

    // The view is now the right operand. The expected values stay the same as above, so an
    // operator that swaps its operands without turning "<" into ">" fails for the rows of unequal
    // texts.
    EXPECT_EQ(c.left == right, eq);
    EXPECT_EQ(c.left != right, !eq);
    EXPECT_EQ(c.left < right, lt);
    EXPECT_EQ(c.left <= right, lt || eq);
    EXPECT_EQ(c.left > right, gt);
    EXPECT_EQ(c.left >= right, gt || eq);
    EXPECT_EQ(l16 < right, lt);
    EXPECT_EQ(l16 == right, eq);
    EXPECT_EQ(left32.c_str() > right, gt);
    EXPECT_EQ(left32.c_str() != right, !eq);
  }
  // An unbound view is the empty text.
  EXPECT_TRUE(WrappedString() == "");
  EXPECT_TRUE(WrappedString() < "a");
}

// The inputs end without a NUL, so the length is the sole limit. The result does get a final 0,
// and a NUL inside the view ends the conversion early: "a\0b" gives 'a', 0.
TEST(WrappedStringTest, ConversionsStayWithinTheView) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<char16> units;
    std::vector<char32> codePoints;
  };
  const Case cases[] = {
      {"ASCII", "abc", {'a', 'b', 'c', 0}, {'a', 'b', 'c', 0}},
      {"euro sign and a pair", "\xE2\x82\xAC\xF0\x9F\x98\x80", {0x20AC, 0xD83D, 0xDE00, 0}, {0x20AC, 0x1F600, 0}},
      {"a sequence cut by the view", "a\xE2\x82", {'a', 0xFFFD, 0xFFFD, 0}, {'a', 0xFFFD, 0xFFFD, 0}},
      {"a NUL inside the view ends the walk", std::string("a\0b", 3), {'a', 0}, {'a', 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared inside the loop and before the view, so the block is released after the view's last
    // use in each round.
    std::unique_ptr<char[]> block = unterminated(c.bytes);
    WrappedString view;
    view.bindData(block.get(), c.bytes.size());
    zor::Array<char16> units;
    char16* unitData = view.convertToUnicode16(units);
    ASSERT_NE(unitData, nullptr);
    EXPECT_EQ(std::vector<char16>(unitData, unitData + units.getSize()), c.units);
    zor::Array<char32> codePoints;
    char32* codePointData = view.convertToUnicode32(codePoints);
    ASSERT_NE(codePointData, nullptr);
    // The returned pointer is the array's own storage, not a separate allocation. It must not be
    // freed, and it is of no use once the array is gone or resized.
    EXPECT_EQ(codePointData, codePoints.getData());
    EXPECT_EQ(std::vector<char32>(codePointData, codePointData + codePoints.getSize()), c.codePoints);
  }
  zor::Array<char16> units;
  // An unbound view still converts to a terminated empty text, so null is not the answer for "no
  // characters".
  ASSERT_NE(WrappedString().convertToUnicode16(units), nullptr);
  EXPECT_EQ(units.getSize(), 1u);
  EXPECT_EQ(units.getData()[0], 0);
}

TEST(WrappedStringTest, LongTextsConvertToUnicode16) {
  // One of each kind of character: ASCII, three bytes, a pair, and an invalid byte.
  const std::string piece = "a\xE2\x82\xAC\xF0\x9F\x98\x80\xFF";
  // A piece is 9 bytes and gives 5 units, so neither the byte count nor the character count, 4,
  // can stand in for the number of units.
  const std::vector<char16> pieceUnits = {'a', 0x20AC, 0xD83D, 0xDE00, 0xFFFD};
  // Around the bytes decoded on the stack (512), and far beyond.
  for (size_t pieces : {56u, 57u, 58u, 1000u}) {
    SCOPED_TRACE(pieces);
    std::string bytes;
    std::vector<char16> expected;
    for (size_t index = 0; index < pieces; index++) {
      bytes += piece;
      expected.insert(expected.end(), pieceUnits.begin(), pieceUnits.end());
    }
    expected.push_back(0);
    zor::Array<char16> units;
    char16* unitData = WrappedString(bytes.c_str(), bytes.size()).convertToUnicode16(units);
    ASSERT_NE(unitData, nullptr);
    EXPECT_EQ(std::vector<char16>(unitData, unitData + units.getSize()), expected);
  }
  // One byte past the limit with one unit for each byte, the densest result possible: 513 units
  // and the final 0.
  const std::string ascii(513, 'q');
  zor::Array<char16> units;
  char16* unitData = WrappedString(ascii.c_str(), ascii.size()).convertToUnicode16(units);
  ASSERT_NE(unitData, nullptr);
  std::vector<char16> expected(513, 'q');
  expected.push_back(0);
  EXPECT_EQ(std::vector<char16>(unitData, unitData + units.getSize()), expected);
}

// ---- StringCursor ----

// Lines "ab", "cd" and "ef"; the end is one past the last byte.
const char* const THREE_LINES = "ab\ncd\nef";

// Line and column are left at 0 even for offsets on later lines. The expected results hold all the
// same, so they come from the pointers and not from the stored numbers. The offset may be at most
// the length of the text.
StringCursor cursorAt(const char* p_text, size_t p_offset) {
  return StringCursor(0, 0, p_text, p_text + strlen(p_text), p_text + p_offset);
}

TEST(StringCursorTest, FieldsConstructionAndClear) {
  StringCursor unset;
  EXPECT_EQ(unset.m_line, 0u);
  EXPECT_EQ(unset.m_column, 0u);
  EXPECT_EQ(unset.m_begin, nullptr);
  EXPECT_EQ(unset.m_end, nullptr);
  EXPECT_EQ(unset.m_current, nullptr);

  const char* text = THREE_LINES;
  StringCursor cursor(2, 1, text, text + 8, text + 7);
  EXPECT_EQ(cursor.m_line, 2u);
  EXPECT_EQ(cursor.m_column, 1u);
  EXPECT_EQ(cursor.m_begin, text);
  EXPECT_EQ(cursor.m_end, text + 8);
  EXPECT_EQ(cursor.m_current, text + 7);

  // Clearing drops the position but keeps the bounds of the text, so a null m_current, not a null
  // m_begin, tells a cleared cursor.
  cursor.clear();
  EXPECT_EQ(cursor.m_line, 0u);
  EXPECT_EQ(cursor.m_column, 0u);
  EXPECT_EQ(cursor.m_current, nullptr);
  EXPECT_EQ(cursor.m_begin, text);
  EXPECT_EQ(cursor.m_end, text + 8);
}

// The line is found by looking both ways from the current position, and the line break itself is
// left out. A cursor standing on a break belongs to the line before it: offset 2 in "ab\ncd\nef"
// gives "ab", offset 3 gives "cd".
TEST(StringCursorTest, GetLine) {
  struct Case {
    const char* name;
    const char* text;
    size_t offset;
    const char* line;
  };
  const Case cases[] = {
      {"middle line", THREE_LINES, 3, "cd"},
      {"end of the middle line", THREE_LINES, 4, "cd"},
      {"first byte of the text", THREE_LINES, 0, "ab"},
      {"last line runs to the end", THREE_LINES, 7, "ef"},
      {"at the end of the text", THREE_LINES, 8, "ef"},
      {"on a line break, the line it ends", THREE_LINES, 2, "ab"},
      {"an empty line", "ab\n\ncd", 3, ""},
      {"a single line", "xyz", 1, "xyz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Old content that must be replaced, also when the line found is empty.
    String line("previous");
    cursorAt(c.text, c.offset).getLine(line);
    EXPECT_EQ(bytesOf(line), c.line);
  }
  String line("previous");
  StringCursor unset = cursorAt(THREE_LINES, 0);
  unset.clear();
  unset.getLine(line);
  // Without a current position the result is emptied, not left as it was; the size of 1 is the
  // terminator.
  EXPECT_EQ(line.getSize(), 1u);
}

TEST(StringCursorTest, GetUnderlinedToken) {
  struct Case {
    const char* name;
    const char* text;
    // Offset of the cursor the method is called on. It has to lie before the token for anything to
    // be drawn.
    size_t lineOffset;
    // Offset of the cursor passed as the token's position, counted from the start of the whole
    // text and not of its line.
    size_t tokenOffset;
    const char* token;
    const char* underline;
  };
  // The indent is the distance from the start of the token's line. In "x\nlet abc" the line starts
  // at 2 and the token at 6, so 4 spaces come first, whether this cursor is at 2 or at 4. Then
  // comes one caret, and a tilde for each further byte: 3 bytes give "^~~", and a token of 0 bytes
  // still gets its caret.
  const Case cases[] = {
      {"token of 3 bytes, 4 bytes into its line", "let abc = 1", 0, 4, "abc", "    ^~~"},
      {"on a later line", "x\nlet abc", 2, 6, "abc", "    ^~~"},
      {"this cursor inside the line", "x\nlet abc", 4, 6, "abc", "    ^~~"},
      {"token of one byte", "a + b", 0, 2, "+", "  ^"},
      {"token of no bytes", "a;", 0, 1, "", " ^"},
      {"bytes, not characters, shift the caret", "\xC3\xA9 abc", 0, 3, "abc", "   ^~~"},
      {"same position gives nothing", "let abc", 4, 4, "abc", ""},
      {"this cursor after the token gives nothing", "let abc", 5, 4, "abc", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // For the last two rows the expected result is empty, so the method has to clear this text
    // even when it draws nothing.
    String underline("previous");
    cursorAt(c.text, c.lineOffset).getUnderlinedToken(cursorAt(c.text, c.tokenOffset), String(c.token), underline);
    EXPECT_EQ(bytesOf(underline), c.underline);
  }
}

}  // namespace
