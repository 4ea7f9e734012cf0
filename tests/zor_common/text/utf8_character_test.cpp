// Every UTF-8 walk reads the same characters: the count, the forward and backward positions, the
// conversions of String and WrappedString and the one-sequence decoder agree on each input.
#include "zor_common/text/utf8_character.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_conversion.h"
#include "zor_common/text/wrapped_string.h"

namespace {

using zor::char16;
using zor::char32;
using zor::String;
using zor::WrappedString;

// One input with the answers the different walks have to give for it. The vectors depend on one
// another: a new row needs as many code points as positions, while its units may be more, because
// a character above U+FFFF takes two of them.
struct WalkCase {
  const char* name;
  std::string bytes;
  // Byte offsets at which the characters start; their number is the character count.
  std::vector<size_t> positions;
  // Without the final 0, which every conversion adds.
  std::vector<char16> units;
  // Differs from the units in two ways. A pair is one code point: 0xD83D, 0xDE00 stand for
  // 0x1F600. A four-byte value above the Unicode range is kept here, 0x110000, although it becomes
  // 0xFFFD in UTF-16, which cannot express it.
  std::vector<char32> codePoints;
};

// The rule behind the broken rows: a sequence that cannot be completed costs one byte, not its
// whole length, and reading resumes at the very next byte. So "\xE2\x82/" gives three characters
// at 0, 1 and 2, and the slash is never swallowed by the bytes before it. Literals are split after
// an escape such as "\xC3" "A" because a following hex digit would otherwise be read as part of
// it.
const WalkCase WALK_CASES[] = {
    {"empty", "", {}, {}, {}},
    {"valid text of every length",
     "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
     {0, 1, 3, 6},
     {0x61, 0xE9, 0x20AC, 0xD83D, 0xDE00},
     {0x61, 0xE9, 0x20AC, 0x1F600}},
    {"a UTF-16 surrogate written as three bytes", "\xED\xA0\xBD", {0}, {0xD83D}, {0xD83D}},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", {0}, {0xFFFD}, {0x110000}},
    {"an ASCII byte breaks a two-byte sequence", "\xC3" "A", {0, 1}, {0xFFFD, 0x41}, {0xFFFD, 0x41}},
    {"a slash breaks a three-byte sequence", "\xE2\x82/", {0, 1, 2}, {0xFFFD, 0xFFFD, '/'}, {0xFFFD, 0xFFFD, '/'}},
    {"a slash breaks a four-byte sequence",
     "\xF0\x9F\x98/",
     {0, 1, 2, 3},
     {0xFFFD, 0xFFFD, 0xFFFD, '/'},
     {0xFFFD, 0xFFFD, 0xFFFD, '/'}},
    {"a lead byte breaks a sequence", "\xC3\xC3\xA9", {0, 1}, {0xFFFD, 0xE9}, {0xFFFD, 0xE9}},
    {"lone continuation bytes", "\x80\xBF", {0, 1}, {0xFFFD, 0xFFFD}, {0xFFFD, 0xFFFD}},
    {"a byte that leads nothing", "\xF8" "a", {0, 1}, {0xFFFD, 'a'}, {0xFFFD, 'a'}},
    {"a sequence cut short by the end", "a\xE2\x82", {0, 1, 2}, {'a', 0xFFFD, 0xFFFD}, {'a', 0xFFFD, 0xFFFD}},
    {"a NUL inside a sequence ends the walk", std::string("\xE2\0\xAC" "A", 4), {0}, {0xFFFD}, {0xFFFD}},
    {"a NUL after a character ends the walk", std::string("\xC3\xA9\0" "A", 4), {0}, {0xE9}, {0xE9}},
};

// Tells the rows whose forward walk stops before the end of the bytes, for which a backward walk
// from the end would start behind the stop.
bool holdsNul(const std::string& p_bytes) { return p_bytes.find('\0') != std::string::npos; }

TEST(UTF8Walk, CountsPositionsAndConversionsAgree) {
  for (const WalkCase& c : WALK_CASES) {
    SCOPED_TRACE(c.name);
    const String text(c.bytes);
    // The string must hold all the bytes, also those behind a NUL. Otherwise the NUL rows would
    // pass simply because the text had been cut when it was copied.
    ASSERT_EQ(text.getLength(), c.bytes.size());
    const size_t count = c.positions.size();
    EXPECT_EQ(text.getLengthInCharacters(FALSE), count);

    // Where the forward walk stops: just behind the last character, or 0 when there is none. The
    // guard also keeps back() from being called on an empty vector.
    const size_t walkEnd = count == 0 ? 0 : text.getNextCharacterPositionInBytes(c.positions.back());
    for (size_t index = 0; index < count; index++) {
      EXPECT_EQ(text.getCharacterPositionInBytes(index, FALSE), c.positions[index]) << "character " << index;
      const size_t next = index + 1 < count ? c.positions[index + 1] : walkEnd;
      EXPECT_EQ(text.getNextCharacterPositionInBytes(c.positions[index]), next) << "character " << index;
    }
    // The index one past the last character is allowed and gives the end of the walk.
    EXPECT_EQ(text.getCharacterPositionInBytes(count, FALSE), walkEnd);
    // Backwards the same characters come out in reverse, where no NUL ends the forward walk.
    if (!holdsNul(c.bytes)) {
      EXPECT_EQ(walkEnd, c.bytes.size());
      size_t position = c.bytes.size();
      // Counts down to 0 inclusive: the test happens before the decrement, so the unsigned index
      // does not wrap inside the body and an empty row skips the loop.
      for (size_t index = count; index-- > 0;) {
        // Each step starts from the previous result, so one wrong step shows in those after it.
        // For "a\xE2\x82" the positions go 3, 2, 1, 0.
        position = text.getPrevCharacterPositionInBytes(position);
        EXPECT_EQ(position, c.positions[index]) << "back to character " << index;
        // With TRUE the characters are counted from the end, starting at 1 for the last one: of 3
        // characters, index 2 is asked for as 1 and index 0 as 3.
        EXPECT_EQ(text.getCharacterPositionInBytes(count - index, TRUE), c.positions[index]);
      }
    }

    std::vector<char16> units = c.units;
    units.push_back(0);
    std::vector<char32> codePoints = c.codePoints;
    codePoints.push_back(0);
    WrappedString view;
    // The view borrows the bytes of the row, which outlives it, so String and WrappedString read
    // equal input from different storage.
    view.bindData(c.bytes.data(), c.bytes.size());
    zor::Array<char16> stringUnits;
    zor::Array<char16> viewUnits;
    const char16* fromString = text.convertToUnicode16(stringUnits);
    const char16* fromView = view.convertToUnicode16(viewUnits);
    // These stop the test rather than just record a failure, because the pointers are read on the
    // next lines.
    ASSERT_NE(fromString, nullptr);
    ASSERT_NE(fromView, nullptr);
    // The size of the array includes the final 0, which is why it was pushed onto the expected
    // values.
    EXPECT_EQ(std::vector<char16>(fromString, fromString + stringUnits.getSize()), units);
    EXPECT_EQ(std::vector<char16>(fromView, fromView + viewUnits.getSize()), units);
    zor::Array<char32> stringCodePoints;
    zor::Array<char32> viewCodePoints;
    const char32* wideFromString = text.convertToUnicode32(stringCodePoints);
    const char32* wideFromView = view.convertToUnicode32(viewCodePoints);
    ASSERT_NE(wideFromString, nullptr);
    ASSERT_NE(wideFromView, nullptr);
    // One code point per counted character, so a caller sizing by the count stays inside.
    EXPECT_EQ(stringCodePoints.getSize(), count + 1);
    EXPECT_EQ(std::vector<char32>(wideFromString, wideFromString + stringCodePoints.getSize()), codePoints);
    EXPECT_EQ(std::vector<char32>(wideFromView, wideFromView + viewCodePoints.getSize()), codePoints);

    // The one-sequence decoder reads the first character alike, leaving its output for an
    // invalid one.
    if (count != 0) {
      // A value no character has, so an untouched output can be told from a decoded one.
      int decoded = -7;
      zor_convertUTF8ToUnicode32(reinterpret_cast<const unsigned char*>(text.getData()), &decoded);
      // In this table a leading 0xFFFD marks an invalid first character. A row starting with a
      // correctly encoded U+FFFD would be misjudged here. The surrogate and 0x110000 count as
      // valid for this decoder.
      const bool valid = codePoints[0] != 0xFFFD;
      EXPECT_EQ(decoded, valid ? static_cast<int>(codePoints[0]) : -7);
    }
  }
}

TEST(UTF8Walk, ReadsOneCharacterWithinTheBytesAvailable) {
  struct Case {
    const char* name;
    std::string bytes;
    // May be smaller than the size of the bytes, which is how a sequence is cut although its
    // remaining bytes are there in memory.
    size_t available;
    uint32_t codePoint;
    // An unreadable character reports 1, so a caller adding this to its position moves on by one
    // byte. Three bytes of a four-byte sequence therefore give 1, not 3.
    uint32_t byteCount;
    bool valid;
  };
  // Unlike in the walks above, a NUL is an ordinary character here, valid and one byte long.
  // Stopping at it is left to the caller.
  const Case cases[] = {
      {"ASCII", "A", 1, 0x41, 1, true},
      {"NUL", std::string(1, '\0'), 1, 0, 1, true},
      {"two bytes", "\xC3\xA9", 2, 0xE9, 2, true},
      {"four bytes", "\xF0\x9F\x98\x80", 4, 0x1F600, 4, true},
      // The bytes beyond what is available are never looked at.
      {"cut by the bytes available", "\xF0\x9F\x98\x80", 3, 0xFFFD, 1, false},
      {"broken by a NUL", std::string("\xC3\0", 2), 2, 0xFFFD, 1, false},
      {"a continuation byte alone", "\x80", 1, 0xFFFD, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zor::UTF8Character character = zor_readUTF8Character(c.bytes.data(), c.available);
    EXPECT_EQ(character.m_codePoint, c.codePoint);
    EXPECT_EQ(character.m_byteCount, c.byteCount);
    EXPECT_EQ(character.m_valid, c.valid ? TRUE : FALSE);
  }
}

}  // namespace
