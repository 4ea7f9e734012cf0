/*
 * Fixes the behaviour of String for searching, replacing, splitting, parsing and path handling,
 * mostly as tables of cases run through one loop. Outputs get a marker before the call, such as
 * "untouched", 12345 or 99, so a case without a result also proves that its outputs were left
 * alone. Strings and Lists are turned into standard types for comparison. Many operations share
 * two choices, the end to start from and whether to skip text in brackets, and the rules shown for
 * searching return in replacing and splitting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/base/pair.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/text/string.h"

namespace {

using zor::String;

// Stands for a bound that is not given in a range. The number 4294967294 written out in a text
// gives the same value and cannot be told from it.
const unsigned int OPEN_END = 0xFFFFFFFEu;
// What getCaseFromString returns when no name fits; real cases count up from 0.
const unsigned int UNKNOWN = 0xFFFFFFFFu;

// Takes the length from the String, so texts that hold a NUL are compared to their real end.
std::string bytesOf(const String& p_text) { return std::string(p_text.getData(), p_text.getLength()); }

// Keeps the order of the List, which the tests rely on to tell whether new items went in front of
// or behind the existing ones.
std::vector<std::string> itemsOf(zor::List<String>& p_list) {
  std::vector<std::string> items;
  for (auto position = p_list.begin(); position != p_list.end(); ++position) {
    items.push_back(bytesOf(*position));
  }
  return items;
}

// ---- searching ----

TEST(StringSearch, SearchCharacterTable) {
  struct Case {
    const char* m_text;
    char m_character;
    bool m_fromEnd;
    bool m_skipBrackets;
    bool m_found;
    size_t m_position;
  };
  // With skipping on, a character counts at bracket depth 0: in "f(a,b),c" the comma at 3 lies
  // inside, so 6 is found. The depth changes before the comparison. In "((a))" the ")" at 3 lowers
  // it from 2 to 1 and does not count, the one at 4 reaches 0 and does. An opening bracket raises
  // it first and so never matches forwards.
  const Case cases[] = {
      {"a.b.c", '.', true, false, true, 3},
      {"a.b.c", '.', false, false, true, 1},
      // From the end the first byte is examined as well.
      {".abc", '.', true, false, true, 0},
      {".abc", '.', false, false, true, 0},
      {"abc", 'x', false, false, false, 0},
      {"abc", 'x', true, true, false, 0},
      {"", 'a', false, false, false, 0},
      {"", 'a', true, false, false, 0},
      {"f(a,b),c", ',', false, true, true, 6},
      {"f(a,b),c", ',', false, false, true, 3},
      {"a.b[c.d]", '.', true, true, true, 1},
      {"a.b[c.d]", '.', true, false, true, 5},
      // The bracket kinds are not told apart.
      {"x(a]b,c", ',', false, true, true, 5},
      // A closing bracket at depth 0, or one that returns to depth 0, can be the match.
      {"a)b", ')', false, true, true, 1},
      {"(a)", ')', false, true, true, 2},
      {"((a))", ')', false, true, true, 4},
      {"a(b", '(', false, true, false, 0},
      // From the end the brackets swap parts.
      {"a(b", '(', true, true, true, 1},
      {"[x]", '[', true, true, true, 0},
      {"a]b", ']', true, true, false, 0},
  };
  for (const Case& c : cases) {
    // Larger than any index in the table, so it can be left over but not found.
    size_t position = 12345;
    const bool found = String(c.m_text).searchCharacter(c.m_character, c.m_fromEnd, c.m_skipBrackets, position);
    EXPECT_EQ(found, c.m_found) << c.m_text << " fromEnd=" << c.m_fromEnd << " skip=" << c.m_skipBrackets;
    EXPECT_EQ(position, c.m_found ? c.m_position : 12345) << c.m_text;
  }
}

TEST(StringSearch, ForwardSearchEndsAtTheFirstNul) {
  // The length is given because the text holds a NUL. Forwards the scan stops there and misses the
  // "b"; from the end it starts at the real length and finds it at 2.
  const String text("a\0b", 3);
  size_t position = 0;
  EXPECT_FALSE(text.searchCharacter('b', FALSE, FALSE, position));
  EXPECT_TRUE(text.searchCharacter('b', TRUE, FALSE, position));
  EXPECT_EQ(position, 2u);
}

TEST(StringSearch, SearchStringTable) {
  struct Case {
    const char* m_text;
    const char* m_pattern;
    bool m_fromEnd;
    bool m_found;
    size_t m_position;
  };
  // An empty pattern is found where the search starts: at 0 forwards, at the length from the end,
  // so 3 for "abc". A pattern longer than the text is not found.
  const Case cases[] = {
      {"abxab", "ab", true, true, 3},   {"abxab", "ab", false, true, 0},  {"ab", "ab", true, true, 0},
      {"xy", "ab", true, false, 0},     {"xy", "ab", false, false, 0},    {"abc", "ab", true, true, 0},
      {"a", "abc", true, false, 0},     {"a", "abc", false, false, 0},    {"abc", "", false, true, 0},
      {"abc", "", true, true, 3},       {"abcabc", "bc", false, true, 1}, {"abcabc", "bc", true, true, 4},
      {"abcabc", "cb", true, false, 0}, {"", "", true, true, 0},
  };
  for (const Case& c : cases) {
    size_t position = 12345;
    const bool found = String(c.m_text).searchString(String(c.m_pattern), c.m_fromEnd, position);
    EXPECT_EQ(found, c.m_found) << c.m_text << " / " << c.m_pattern << " fromEnd=" << c.m_fromEnd;
    EXPECT_EQ(position, c.m_found ? c.m_position : 12345) << c.m_text << " / " << c.m_pattern;
  }
}

// A separator holding a NUL is scanned only up to that NUL; a match counts only where the whole
// separator fits and equals the text. Such a split once asked for about 2^64 bytes and aborted.
TEST(StringSearch, SeparatorsHoldingANulMatchOnlyWhole) {
  struct Case {
    const char* m_name;
    std::string m_text;
    std::string m_separator;
    bool m_fromEnd;
    bool m_found;
    size_t m_position;
    std::string m_left;
    std::string m_right;
  };
  // In "abxab\0c" the "b" at 1 is followed by "x" and is passed over. The one at 4 fits, since 4 +
  // 3 is the full length of 7, and leaves "abxa" and an empty right part.
  const Case cases[] = {
      {"the part before the NUL matches at the end", "ab", std::string("b\0", 2), false, false, 0, "", ""},
      {"it fits but the byte after the NUL differs", "abxyz", std::string("b\0c", 3), false, false, 0, "", ""},
      {"a later occurrence is whole", std::string("abxab\0c", 7), std::string("b\0c", 3), false, true, 4, "abxa",
       ""},
      {"the whole separator inside the text", std::string("ab\0cd", 5), std::string("b\0c", 3), false, true, 1,
       "a", "d"},
      {"from the end", std::string("ab\0cd", 5), std::string("b\0c", 3), true, true, 1, "a", "d"},
      {"from the end, too long to fit", "ab", std::string("b\0", 2), true, false, 0, "", ""},
      {"only a NUL", "ab", std::string(1, '\0'), false, false, 0, "", ""},
  };
  // Runs each case through searching, splitting and replacing, because all three must agree on
  // what counts as a match.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    // Built from a std::string so that the length is carried along; a plain char pointer would end
    // at the NUL.
    const String text(c.m_text);
    const String separator(c.m_separator);
    size_t position = 12345;
    EXPECT_EQ(text.searchString(separator, c.m_fromEnd, position), c.m_found ? TRUE : FALSE);
    EXPECT_EQ(position, c.m_found ? c.m_position : 12345);

    String left("untouched");
    String right("untouched");
    EXPECT_EQ(text.getSeparatedStrings(separator, &left, &right, c.m_fromEnd), c.m_found ? TRUE : FALSE);
    EXPECT_EQ(bytesOf(left), c.m_found ? c.m_left : "untouched");
    EXPECT_EQ(bytesOf(right), c.m_found ? c.m_right : "untouched");

    String replaced(c.m_text);
    EXPECT_EQ(replaced.replaceString(separator, String("-"), c.m_fromEnd), c.m_found ? TRUE : FALSE);
    // A replacement is the left part, the new text and the right part, so the expected value comes
    // from the same columns as the split.
    EXPECT_EQ(bytesOf(replaced), c.m_found ? c.m_left + "-" + c.m_right : c.m_text);
  }
}

TEST(StringSearch, ReplaceCharacterOneAtATime) {
  String text("a\\b\\c");
  // One call changes one character, and FALSE means there was none left, so a caller can repeat
  // the call until then. Starting from the end, the second backslash goes first.
  EXPECT_TRUE(text.replaceCharacter('\\', '/', TRUE, FALSE));
  EXPECT_EQ(bytesOf(text), "a\\b/c");
  EXPECT_TRUE(text.replaceCharacter('\\', '/', FALSE, FALSE));
  EXPECT_FALSE(text.replaceCharacter('\\', '/', FALSE, FALSE));
  EXPECT_EQ(bytesOf(text), "a/b/c");
  String bracketed("(a,b),c");
  // The comma at 2 lies inside the brackets, so with skipping on the one at 5 is replaced.
  EXPECT_TRUE(bracketed.replaceCharacter(',', ';', FALSE, TRUE));
  EXPECT_EQ(bytesOf(bracketed), "(a,b);c");
}

TEST(StringSearch, ReplaceStringOneOccurrence) {
  String forward("abcb");
  // Just one of the two "b" is replaced, the first or the last depending on the direction, and the
  // text grows by one byte.
  EXPECT_TRUE(forward.replaceString(String("b"), String("XY"), FALSE));
  EXPECT_EQ(bytesOf(forward), "aXYcb");
  String backward("abcb");
  EXPECT_TRUE(backward.replaceString(String("b"), String("XY"), TRUE));
  EXPECT_EQ(bytesOf(backward), "abcXY");
  String missing("abc");
  EXPECT_FALSE(missing.replaceString(String("z"), String("XY"), FALSE));
  EXPECT_EQ(bytesOf(missing), "abc");
  String removed("a--b");
  // An empty replacement removes the match.
  EXPECT_TRUE(removed.replaceString(String("--"), String(), FALSE));
  EXPECT_EQ(bytesOf(removed), "ab");
  String self("ab");
  // The replacement is the String being changed. Its old value "ab" has to be used, so "a"
  // followed by "ab" gives "aab".
  EXPECT_TRUE(self.replaceString(String("b"), self, FALSE));
  EXPECT_EQ(bytesOf(self), "aab");
}

// ---- splitting ----

TEST(StringSplit, AroundACharacter) {
  struct Case {
    const char* m_text;
    bool m_fromEnd;
    const char* m_left;
    const char* m_right;
  };
  // The separator belongs to neither part. At the edge of the text one part is empty, and that
  // still counts as a split.
  const Case cases[] = {
      {"key:value", false, "key", "value"}, {"key:", false, "key", ""},  {":value", false, "", "value"},
      {"a:b:c", false, "a", "b:c"},         {"a:b:c", true, "a:b", "c"}, {":", true, "", ""},
  };
  for (const Case& c : cases) {
    // A part that is empty must replace its marker, which tells an empty result apart from an
    // untouched output.
    String left("L");
    String right("R");
    EXPECT_TRUE(String(c.m_text).getSeparatedStrings(':', &left, &right, c.m_fromEnd, FALSE)) << c.m_text;
    EXPECT_EQ(bytesOf(left), c.m_left) << c.m_text;
    EXPECT_EQ(bytesOf(right), c.m_right) << c.m_text;
  }
  String left("L");
  String right("R");
  // Without a separator the call returns FALSE and both outputs keep their text.
  EXPECT_FALSE(String("novalue").getSeparatedStrings(':', &left, &right, FALSE, FALSE));
  EXPECT_EQ(bytesOf(left), "L");
  EXPECT_EQ(bytesOf(right), "R");
  // A null pointer means that this part is not wanted.
  EXPECT_TRUE(String("a:b").getSeparatedStrings(':', nullptr, &right, FALSE, FALSE));
  EXPECT_EQ(bytesOf(right), "b");
  // An output may be the String being split.
  String self("a:b");
  // Storing the left part changes the source, so the right part must not be read from it after
  // that.
  EXPECT_TRUE(self.getSeparatedStrings(':', &self, &right, FALSE, FALSE));
  EXPECT_EQ(bytesOf(self), "a");
  EXPECT_EQ(bytesOf(right), "b");
}

TEST(StringSplit, AroundAText) {
  String left;
  String right;
  // The whole separator of two characters is taken out; what follows it, including a second
  // separator, stays in the right part.
  EXPECT_TRUE(String("a::b::c").getSeparatedStrings(String("::"), &left, &right, FALSE));
  EXPECT_EQ(bytesOf(left), "a");
  EXPECT_EQ(bytesOf(right), "b::c");
  EXPECT_TRUE(String("a::b::c").getSeparatedStrings(String("::"), &left, &right, TRUE));
  EXPECT_EQ(bytesOf(left), "a::b");
  EXPECT_EQ(bytesOf(right), "c");
  left = "L";
  // A single ":" is not a partial match of "::".
  EXPECT_FALSE(String("a:b").getSeparatedStrings(String("::"), &left, nullptr, FALSE));
  EXPECT_EQ(bytesOf(left), "L");
}

TEST(StringSplit, LeftOrRightPartOnly) {
  String right("R");
  // The left part is the return value and the right part comes through the pointer. Counting from
  // the end, the split is at the last "=".
  EXPECT_EQ(bytesOf(String("a=b=c").getSeparatedStringLeft('=', &right, TRUE, FALSE)), "a=b");
  EXPECT_EQ(bytesOf(right), "c");
  right = "R";
  // Without a separator the result is empty and not the whole text, and the other part is left
  // alone.
  EXPECT_EQ(bytesOf(String("abc").getSeparatedStringLeft('=', &right, FALSE, FALSE)), "");
  EXPECT_EQ(bytesOf(right), "R");
  String left("L");
  EXPECT_EQ(bytesOf(String("a=b=c").getSeparatedStringRight('=', &left, FALSE, FALSE)), "b=c");
  EXPECT_EQ(bytesOf(left), "a");
  left = "L";
  EXPECT_EQ(bytesOf(String("abc").getSeparatedStringRight('=', &left, FALSE, FALSE)), "");
  EXPECT_EQ(bytesOf(left), "L");
  // The "=" inside the parentheses is skipped, so the split is at the one behind them.
  EXPECT_EQ(bytesOf(String("f(a=b)=c").getSeparatedStringRight('=', nullptr, FALSE, TRUE)), "c");
}

TEST(StringSplit, AtACharacterIndex) {
  // The literal is split because "b" is a hexadecimal digit and would become part of the escape
  // before it.
  const String text(
      "a\xE2\x82\xAC"
      "b");
  String left;
  String right;
  // The index counts characters and not bytes: the text has three characters in five bytes, and
  // the first two take four of them.
  text.getLeftAndRight(2, &left, &right, FALSE);
  EXPECT_EQ(bytesOf(left), "a\xE2\x82\xAC");
  EXPECT_EQ(bytesOf(right), "b");
  // With TRUE the index is counted from the end, so two characters go to the right part and one
  // stays on the left.
  text.getLeftAndRight(2, &left, &right, TRUE);
  EXPECT_EQ(bytesOf(left), "a");
  EXPECT_EQ(bytesOf(right),
            "\xE2\x82\xAC"
            "b");
  text.getLeftAndRight(0, &left, nullptr, FALSE);
  EXPECT_EQ(bytesOf(left), "");
}

// ---- brackets, lists and ranges ----

TEST(StringParse, BracketContents) {
  struct Case {
    const char* m_text;
    const char* m_contents;
    const char* m_before;  // "B" when left untouched
  };
  // The contents run from the first opening bracket to the closing one that balances it, so inner
  // pairs stay in the result. Empty brackets look the same as no brackets: the result is empty and
  // the text before them is not stored.
  const Case cases[] = {
      {"a[b[c]d]e", "b[c]d", "a"},
      {"a[]b", "", "B"},
      {"a]b[", "", "B"},
      {"", "", "B"},
      {"[x]", "x", ""},
      {"a[b", "", "B"},
      {"x[1][2]", "1", "x"},
  };
  for (const Case& c : cases) {
    String before("B");
    EXPECT_EQ(bytesOf(String(c.m_text).parseBracketsString('[', ']', &before)), c.m_contents) << c.m_text;
    EXPECT_EQ(bytesOf(before), c.m_before) << c.m_text;
  }
  // The first "(" is balanced by the last ")", so the inner pair is returned as part of the
  // contents.
  EXPECT_EQ(bytesOf(String("f(g(x))").parseBracketsString('(', ')', nullptr)), "g(x)");
}

TEST(StringParse, BracketNumber) {
  struct Case {
    const char* m_text;
    unsigned int m_value;
  };
  // Digits are read up to the first other character, so "7a" gives 7, and a space in front is
  // allowed. 0 is also the answer when there is no number, so it cannot be told from a real "[0]".
  // 18446744073709551617 is 2^64 + 1 and would wrap to 1; leading zeros do not count towards the
  // size.
  const Case cases[] = {
      {"list[12]", 12}, {"list[]", 0}, {"list", 0}, {"x[7a]", 7}, {"x[ 42]", 42}, {"x[3", 0}, {"x]5[", 0},
      {"x[2]9", 2},
      // Nothing wraps: a sign is no digit, and a number above 32 bits is none.
      {"x[-1]", 0}, {"x[4294967295]", 0xFFFFFFFFu}, {"x[4294967296]", 0}, {"x[18446744073709551617]", 0},
      {"x[00004294967295]", 0xFFFFFFFFu},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(String(c.m_text).parseBracketsUInt32('[', ']'), c.m_value) << c.m_text;
  }
}

TEST(StringParse, CommaSeparatedPieces) {
  struct Case {
    const char* m_text;
    char m_separator;
    std::vector<std::string> m_pieces;
  };
  // Empty pieces are dropped, and one space right after a separator is removed: "a,  b" keeps the
  // second space. A text without a separator is a piece as it stands, so "" gives one empty piece
  // while ", " gives none.
  const Case cases[] = {
      {"a, b,,c", ',', {"a", "b", "c"}},
      {"", ',', {""}},
      {"a,  b", ',', {"a", " b"}},
      {"abc", ',', {"abc"}},
      {"a,", ',', {"a"}},
      {",a", ',', {"a"}},
      {", ", ',', {}},
      {" a ;b ", ';', {" a ", "b "}},
  };
  for (const Case& c : cases) {
    zor::List<String> out;
    // An item already in the List has to stay in front, since the pieces are added at the end.
    out.pushBack(String("kept"));
    String(c.m_text).parseCsvString(c.m_separator, out);
    std::vector<std::string> expected = {"kept"};
    expected.insert(expected.end(), c.m_pieces.begin(), c.m_pieces.end());
    EXPECT_EQ(itemsOf(out), expected) << '"' << c.m_text << '"';
  }
}

// A bound must consist of digits alone here, unlike the number in brackets, which allows a space
// in front and other text behind. A single number is both ends of its range, and a side left empty
// next to ".." becomes OPEN_END. In 1..0 the first index is above the last, so a loop from one to
// the other does nothing.
TEST(StringParse, Ranges) {
  struct Case {
    const char* m_text;
    unsigned int m_first;
    unsigned int m_last;
  };
  // A bound that is no decimal number of 32 bits gives the range that holds no index, 1..0.
  const Case cases[] = {
      {"3..7", 3, 7},
      {"4", 4, 4},
      {"..5", OPEN_END, 5},
      {"2..", 2, OPEN_END},
      {"..", OPEN_END, OPEN_END},
      {"4294967295", 0xFFFFFFFFu, 0xFFFFFFFFu},
      {"0..4294967295", 0, 0xFFFFFFFFu},
      {"4294967294", OPEN_END, OPEN_END},
      {"abc", 1, 0},
      {"1..2..3", 1, 0},
      {"1x", 1, 0},
      {" 4", 1, 0},
      {"-1", 1, 0},
      {"+1", 1, 0},
      {"", 1, 0},
      {"4294967296", 1, 0},
      {"..4294967296", 1, 0},
      {"4294967296..", 1, 0},
      {"1..18446744073709551616", 1, 0},
      {"99999999999999999999999", 1, 0},
  };
  for (const Case& c : cases) {
    const zor::Pair<unsigned int, unsigned int> range = String(c.m_text).parseRangeUInt32();
    EXPECT_EQ(range.m_first, c.m_first) << c.m_text;
    EXPECT_EQ(range.m_second, c.m_last) << c.m_text;
  }
}

TEST(StringParse, IndexedPathElements) {
  struct Case {
    const char* m_text;
    const char* m_key;
    unsigned int m_first;  // 99 when the range is left untouched
    unsigned int m_last;
  };
  // The text before the bracket has to equal the name. After a comma the range rules above apply,
  // also for a bad bound, which gives 1..0. Without a comma the range is set to open on both
  // sides, but with a comma and nothing behind it the range is not touched.
  const Case cases[] = {
      {"items[key]", "key", OPEN_END, OPEN_END},
      {"items[key,2..5]", "key", 2, 5},
      {"items[key,3]", "key", 3, 3},
      {"items[key,]", "key", 99, 99},
      {"items[key,..4]", "key", OPEN_END, 4},
      {"items[key,4294967296]", "key", 1, 0},
      {"items[key,-1..2]", "key", 1, 0},
      {"other[key]", "", 99, 99},
      {"items[]", "", 99, 99},
      {"items", "", 99, 99},
  };
  const String name("items");
  for (const Case& c : cases) {
    // 99 appears in no text of the table, so it shows that the range was not written.
    zor::Pair<unsigned int, unsigned int> range(99, 99);
    EXPECT_EQ(bytesOf(String(c.m_text).parseBracketsStringAndIndexRange(name, '[', ']', &range)), c.m_key) << c.m_text;
    EXPECT_EQ(range.m_first, c.m_first) << c.m_text;
    EXPECT_EQ(range.m_second, c.m_last) << c.m_text;
  }
  // The range may be left out with a null pointer; the key is still returned.
  EXPECT_EQ(bytesOf(String("items[k,1..2]").parseBracketsStringAndIndexRange(name, '[', ']', nullptr)), "k");
}

TEST(StringParse, StarPatterns) {
  struct Case {
    const char* m_text;
    const char* m_pattern;
    bool m_matches;
  };
  // A star stands for any run of characters, also an empty one, and the rest must cover the text
  // from start to end. In "abcabc" the pattern "*bc" has to match the last "bc" and not stop at
  // the first, while "abcab" fails because it ends in something else.
  const Case cases[] = {
      {"abc", "ab*", true},    {"abc", "*c", true},      {"abc", "a*c", true},    {"abc", "*", true},
      {"abc", "a*b*c", true},  {"abc", "abc", true},     {"abc", "**", true},     {"abc", "a**c", true},
      {"abc", "*b*", true},    {"aXbXc", "a*X*c", true}, {"abcabc", "*bc", true}, {"", "*", true},
      {"abc", "a*d", false},   {"abc", "b*", false},     {"abc", "*b", false},    {"abc", "ab", false},
      {"abc", "abcd*", false}, {"abc", "*abcd", false},  {"abcab", "*bc", false}, {"", "a*", false},
      {"ab", "a*b*c", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(String(c.m_text).compareTruncatedString(String(c.m_pattern)) != 0, c.m_matches)
        << c.m_text << " ~ " << c.m_pattern;
  }
}

// ---- paths ----

TEST(StringPath, DirectoryPathAndFileName) {
  struct Case {
    const char* m_path;
    const char* m_directory;  // "D" when the directory output is left untouched
    const char* m_fileName;
  };
  // The directory keeps its closing separator, so directory and file name put together give the
  // path again.
  const Case cases[] = {
      {"C:\\dir\\file.txt", "C:\\dir\\", "file.txt"},
      {"dir/sub/file", "dir/sub/", "file"},
      {"dir/file.txt", "dir/", "file.txt"},
      {"/a/b", "/a/", "b"},
      // A separator at the first byte is found.
      {"/a", "/", "a"},
      {"dir/", "dir/", ""},
      // A "\\" anywhere wins over every "/".
      {"x/a\\b/c", "x/a\\", "b/c"},
      {"file", "D", "file"},
      {"", "D", ""},
  };
  for (const Case& c : cases) {
    const String path(c.m_path);
    // Without a separator the two calls differ: getDirectoryPath returns an empty text, while
    // getFileName leaves its output as it was.
    const std::string expectedPath = std::string(c.m_directory) == "D" ? "" : c.m_directory;
    EXPECT_EQ(bytesOf(path.getDirectoryPath()), expectedPath) << c.m_path;
    String directory("D");
    EXPECT_EQ(bytesOf(path.getFileName(&directory)), c.m_fileName) << c.m_path;
    EXPECT_EQ(bytesOf(directory), c.m_directory) << c.m_path;
  }
}

TEST(StringPath, DirectoryName) {
  struct Case {
    const char* m_path;
    const char* m_name;
    const char* m_parent;  // "P" when left untouched
  };
  // The name is the last directory without separators, and the parent is what stands before it, up
  // to and including the separator. In "a/b" nothing comes before "a", so the parent is not
  // written. In "/z.txt" the directory is the root, which has no name.
  const Case cases[] = {
      {"/x/y/z.txt", "y", "/x/"}, {"/x/z.txt", "x", "/"}, {"a\\b\\c", "b", "a\\"},
      {"a/b", "a", "P"},          {"z.txt", "", "P"},     {"/z.txt", "", "P"},
  };
  for (const Case& c : cases) {
    String parent("P");
    EXPECT_EQ(bytesOf(String(c.m_path).getDirectoryName(&parent)), c.m_name) << c.m_path;
    EXPECT_EQ(bytesOf(parent), c.m_parent) << c.m_path;
  }
}

TEST(StringPath, AbsoluteAndNormalizedPaths) {
  // A leading "/" alone decides; a leading backslash does not make a path absolute.
  EXPECT_TRUE(String("/a").isAbsolutePath());
  EXPECT_FALSE(String("a/b").isAbsolutePath());
  EXPECT_FALSE(String("").isAbsolutePath());
  EXPECT_FALSE(String("\\a").isAbsolutePath());

  struct Case {
    const char* m_path;
    const char* m_normalized;
  };
  // The result ends in one "/", which is added when missing. An empty path therefore turns into
  // "/", the root.
  const Case cases[] = {{"dir\\sub", "dir/sub/"}, {"dir/", "dir/"}, {"dir\\", "dir/"}, {"", "/"}, {"a", "a/"}};
  for (const Case& c : cases) {
    String path(c.m_path);
    path.normalizeDirectoryPath();
    EXPECT_EQ(bytesOf(path), c.m_normalized) << c.m_path;
  }
  // Each backslash is replaced on its own, so a doubled one becomes "//" and is not merged.
  String slashes("a\\b\\\\c");
  slashes.setCoherentPathSlashes();
  EXPECT_EQ(bytesOf(slashes), "a/b//c");
}

TEST(StringPath, NestedDirectoriesFromTheTopDown) {
  struct Case {
    const char* m_path;
    std::vector<std::string> m_directories;
  };
  // An entry is the path up to a separator, without it. A separator at the first byte gives no
  // entry, and the last part is listed only when a separator follows it. A path with nothing to
  // list gives a single empty entry.
  const Case cases[] = {
      {"/a/b/c/", {"/a", "/a/b", "/a/b/c"}},
      {"/a/b/c", {"/a", "/a/b"}},
      {"a/b/file.txt", {"a", "a/b"}},
      {"C:\\d\\e\\", {"C:", "C:\\d", "C:\\d\\e"}},
      {"abc", {""}},
      {"/abc", {""}},
  };
  for (const Case& c : cases) {
    zor::List<String> out;
    out.pushBack(String("kept"));
    String(c.m_path).getNestedDirectories(out);
    std::vector<std::string> expected = c.m_directories;
    // The new entries go in front of what the List already holds, the opposite of parseCsvString.
    // Among themselves a parent comes before its children, the order needed to create them one by
    // one.
    expected.push_back("kept");
    EXPECT_EQ(itemsOf(out), expected) << c.m_path;
  }
}

// ---- reflection paths and case tables ----

TEST(StringReflection, PathRoot) {
  String root;
  String rest("R");
  // Splits at the first dot, so the rest can be passed in again to walk down the path.
  String::getStringPathRoot(String("a.b.c"), root, rest);
  EXPECT_EQ(bytesOf(root), "a");
  EXPECT_EQ(bytesOf(rest), "b.c");
  // Without a dot the whole text is the root, and the rest is emptied rather than left alone.
  String::getStringPathRoot(String("abc"), root, rest);
  EXPECT_EQ(bytesOf(root), "abc");
  EXPECT_EQ(bytesOf(rest), "");
  String path(".x");
  // The path is also the output for the root, so its old text is needed until both parts are
  // taken.
  String::getStringPathRoot(path, path, rest);
  EXPECT_EQ(bytesOf(path), "");
  EXPECT_EQ(bytesOf(rest), "x");
}

TEST(StringReflection, CaseTablesAndIndexedNames) {
  const char* names[] = {"family", "size"};
  // The case number of a name is its position in the array. The map is allocated for the caller,
  // who has to delete it.
  zor::HashMap<String, unsigned int>* cases = String::createMapOfStringCases(2, names);
  ASSERT_NE(cases, nullptr);
  EXPECT_EQ(cases->getSize(), 2u);
  auto first = cases->begin();
  EXPECT_EQ(bytesOf(first->m_first), "family");
  EXPECT_EQ(first->m_second, 0u);
  unsigned int index = 99;
  EXPECT_EQ(String::getCaseFromString(String("size"), index, *cases), 1u);
  EXPECT_EQ(String::getCaseFromString(String("family"), index, *cases), 0u);
  // An unknown name also leaves the index as it was, as the 99 below shows.
  EXPECT_EQ(String::getCaseFromString(String("color"), index, *cases), UNKNOWN);
  EXPECT_EQ(index, 99u);
  delete cases;

  // A name with "[i]" stands for any number in the brackets: "points[7]" gives case 1 and stores 7
  // in the index.
  const char* indexed[] = {"x", "points[i]"};
  cases = String::createMapOfStringCases(2, indexed);
  EXPECT_EQ(String::getCaseFromString(String("points[7]"), index, *cases), 1u);
  EXPECT_EQ(index, 7u);
  EXPECT_EQ(String::getCaseFromString(String("points[12]"), index, *cases), 1u);
  EXPECT_EQ(index, 12u);
  index = 99;
  // Without the closing bracket the text is not taken as an indexed name, and the index is not
  // written.
  EXPECT_EQ(String::getCaseFromString(String("points[7"), index, *cases), UNKNOWN);
  EXPECT_EQ(String::getCaseFromString(String("lines[2]"), index, *cases), UNKNOWN);
  // A plain name still matches directly in such a table and does not touch the index.
  EXPECT_EQ(String::getCaseFromString(String("x"), index, *cases), 0u);
  EXPECT_EQ(index, 99u);
  delete cases;
}

}  // namespace
