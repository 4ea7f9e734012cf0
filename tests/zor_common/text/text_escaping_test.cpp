// The escaped forms of texts inside XML and inside JSON strings: the byte tables of both formats
// both ways, references that only look like escapes, decoding in place, and the round trip of
// every byte value.
#include "zor_common/text/text_escaping.h"

#include <gtest/gtest.h>

#include <string>

#include "zor_common/text/string.h"

namespace zor_text_escaping_test {

using zor::String;

// One shape for the functions under test: read the first string, write the result to the second.
// It lets a table row carry a plain function pointer next to its data.
typedef void (*Conversion)(const String&, String&);

// An adapter: zor_escapeLogText returns its result instead of filling a target, so it needs this
// wrapper to fit into Conversion and share the table with the XML and JSON functions.
void escapeLog(const String& p_source, String& p_target) { p_target = zor_escapeLogText(p_source); }

std::string run(Conversion p_conversion, const std::string& p_source) {
  // The target starts out filled, so a conversion that appends to it, or that returns early on an
  // empty source without clearing it, fails. EmptyXmlEscape and EmptyJsonUnescape rely on this.
  String target("a value held before");
  // The size is passed along with the pointer, and the result is read back by its length, because
  // some sources hold a NUL byte: "a\0b" has to arrive as 3 bytes, not 1.
  p_conversion(String::newFromBytes(p_source.data(), p_source.size()), target);
  return std::string(target.getData(), target.getLength());
}

struct Case {
  // Becomes part of the test's name, where googletest accepts letters, digits and underscores and
  // needs each name to be unique.
  const char* name;
  Conversion conversion;
  std::string source;
  std::string expected;
};

class TextEscapingTest : public testing::TestWithParam<Case> {};

TEST_P(TextEscapingTest, ConvertsByTheFormatsTable) {
  EXPECT_EQ(run(GetParam().conversion, GetParam().source), GetParam().expected);
}

// Sources with an embedded NUL are built with an explicit length, since a bare literal would end
// at the NUL. Decoding is a single pass from the left: in "&amp;lt;" the first five bytes give
// "&", and the "lt;" after it is copied, so the result is "&lt;" and not "<". A lead that starts
// no known escape is copied and the scan goes on behind it: "&&lt;" keeps the first "&" and
// decodes the rest to "<".
const Case CASES[] = {
    {"EmptyXmlEscape", &zor_escapeXmlText, "", ""},
    {"EmptyJsonUnescape", &zor_unescapeJsonText, "", ""},
    {"XmlEscapesTheFiveBytes", &zor_escapeXmlText, "a&b<c>d\"e'f", "a&amp;b&lt;c&gt;d&quot;e&apos;f"},
    {"XmlEscapeAtTheEnd", &zor_escapeXmlText, "x<", "x&lt;"},
    {"XmlKeepsControlBytesAndSlashes", &zor_escapeXmlText, "\t\n\x01/\\", "\t\n\x01/\\"},
    {"XmlUnescapesTheFiveReferences", &zor_unescapeXmlText, "a&amp;b&lt;c&gt;d&quot;e&apos;f", "a&b<c>d\"e'f"},
    {"XmlReferenceAtTheVeryEnd", &zor_unescapeXmlText, "x&lt;", "x<"},
    {"XmlReferencesAreCaseSensitive", &zor_unescapeXmlText, "&AMP;&Lt;", "&AMP;&Lt;"},
    {"XmlNumericAndOtherEntitiesStay", &zor_unescapeXmlText, "&#60;&#x3C;&nbsp;", "&#60;&#x3C;&nbsp;"},
    {"XmlLoneAmpersandAtTheEndStays", &zor_unescapeXmlText, "a&", "a&"},
    {"XmlTruncatedReferenceStays", &zor_unescapeXmlText, "&quot", "&quot"},
    {"XmlDecodedOutputIsNotScannedAgain", &zor_unescapeXmlText, "&amp;lt;", "&lt;"},
    {"XmlAmpersandBeforeAReference", &zor_unescapeXmlText, "&&lt;", "&<"},
    {"JsonEscapesTheSevenBytes", &zor_escapeJsonText, "\b\t\n\f\r\"\\", "\\b\\t\\n\\f\\r\\\"\\\\"},
    {"JsonTrailingBackslash", &zor_escapeJsonText, "a\\", "a\\\\"},
    {"JsonKeepsOtherControlBytesAndSlash", &zor_escapeJsonText, std::string("\x01\x0b\x1f\x7f", 4) + "a/b",
     std::string("\x01\x0b\x1f\x7f", 4) + "a/b"},
    {"JsonKeepsANulByte", &zor_escapeJsonText, std::string("a\0b", 3), std::string("a\0b", 3)},
    {"JsonUnescapesTheSevenEscapes", &zor_unescapeJsonText, "\\b\\f\\n\\r\\t\\\"\\\\", "\b\f\n\r\t\"\\"},
    {"JsonUnicodeEscapeStays", &zor_unescapeJsonText, "\\u0041", "\\u0041"},
    {"JsonSlashAndDigitEscapesStay", &zor_unescapeJsonText, "\\/\\1", "\\/\\1"},
    {"JsonBackslashAsLastByteStays", &zor_unescapeJsonText, "a\\", "a\\"},
    {"JsonDecodedBackslashIsNotScannedAgain", &zor_unescapeJsonText, "\\\\n", "\\n"},
    {"LogTextWithoutControlBytesIsKept", &escapeLog, "/t/x y\xc3\xa9'\"%5C", "/t/x y\xc3\xa9'\"%5C"},
    {"LogTextNamesTabLineFeedAndReturn", &escapeLog, "a\tb\nc\rd", "a\\tb\\nc\\rd"},
    {"LogTextShowsOtherControlBytesInHex", &escapeLog, std::string("\x01\x1b\x1f\x7f\0z", 6),
     "\\x01\\x1b\\x1f\\x7f\\x00z"},
    {"LogTextDoublesABackslash", &escapeLog, "..\\..\\n", "..\\\\..\\\\n"},
    {"LogTextShowsUnicodeLineEndsByteByByte", &escapeLog, "a\xc2\x85" "b\xe2\x80\xa8" "c\xe2\x80\xa9" "d",
     "a\\xc2\\x85b\\xe2\\x80\\xa8c\\xe2\\x80\\xa9d"},
    {"LogTextShowsTheOtherC1ControlsByteByByte", &escapeLog, "\xc2\x80\xc2\x9b\xc2\x9f",
     "\\xc2\\x80\\xc2\\x9b\\xc2\\x9f"},
    {"LogTextShowsTheOtherAsciiLineEndsInHex", &escapeLog, "\x0b\x0c\x1c\x1d\x1e", "\\x0b\\x0c\\x1c\\x1d\\x1e"},
    {"LogTextKeepsCharactersNextToTheLineEnds", &escapeLog, "\xc2\xa0\xe2\x80\xa7\xe2\x80\xaa\xe2\x81\xa8",
     "\xc2\xa0\xe2\x80\xa7\xe2\x80\xaa\xe2\x81\xa8"},
    {"LogTextKeepsInvalidAndCutSequences", &escapeLog, "\x85\xe0\x82\x85\xc2\x7f\xe2\x80",
     "\x85\xe0\x82\x85\xc2\\x7f\xe2\x80"},
    {"JsonUnknownEscapeThenAKnownOne", &zor_unescapeJsonText, "\\q\\n", "\\q\n"},
};

// The lambda replaces googletest's numbered suffixes with the row's name, so a failure points to
// its row.
INSTANTIATE_TEST_SUITE_P(Tables, TextEscapingTest, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<Case>& p_info) { return std::string(p_info.param.name); });

// Escaping lengthens the text, here from 3 bytes to 6, so a conversion that wrote straight into
// the shared string would overwrite bytes it has yet to read. Decoding shrinks it back from the
// same storage.
TEST(TextEscapingInPlaceTest, SourceAndTargetMayBeTheSameString) {
  String text("a<b");
  zor_escapeXmlText(text, text);
  EXPECT_STREQ(text.getData(), "a&lt;b");
  zor_unescapeXmlText(text, text);
  EXPECT_STREQ(text.getData(), "a<b");

  // The same for JSON: the quote and the line feed each become two bytes, so 3 bytes grow to 5 and
  // return to 3.
  String json("q\"\n");
  zor_escapeJsonText(json, json);
  EXPECT_STREQ(json.getData(), "q\\\"\\n");
  zor_unescapeJsonText(json, json);
  EXPECT_STREQ(json.getData(), "q\"\n");
}

// Escaping followed by unescaping must be the identity. The reverse order is not: text with a bare
// "<" would come back as "&lt;".
TEST(TextEscapingRoundTripTest, EveryByteValueAndMultiByteCharactersComeBack) {
  std::string bytes;
  // The counter is an int because an 8-bit one would wrap before reaching 256 and never end the
  // loop. The first byte pushed is NUL, so a conversion stopping there would lose everything.
  for (int i = 0; i < 256; ++i) {
    bytes.push_back(static_cast<char>(i));
  }
  // Texts that are already escapes of either format must come back as they were, not decoded.
  bytes += "&amp;&lt;\\n\\\\\\u0041";
  // The inner run escapes and the outer one decodes. The appended "&amp;" becomes "&amp;amp;" on
  // the way in, and one decoding pass brings back "&amp;".
  EXPECT_EQ(run(&zor_unescapeXmlText, run(&zor_escapeXmlText, bytes)), bytes);
  EXPECT_EQ(run(&zor_unescapeJsonText, run(&zor_escapeJsonText, bytes)), bytes);

  // A text longer than the inline buffer of a String, with no special byte, passes all four.
  const std::string accented = std::string(40, 'x') + "\xc3\xa9 \xe2\x86\x92 " + std::string(40, 'y');
  // Bytes of 0x80 and above must not be taken for special ones by a signed char comparison, hence
  // the two- and three-byte characters in the middle of the 87 bytes.
  for (Conversion conversion : {&zor_escapeXmlText, &zor_unescapeXmlText, &zor_escapeJsonText, &zor_unescapeJsonText}) {
    EXPECT_EQ(run(conversion, accented), accented);
  }
}

}  // namespace zor_text_escaping_test
