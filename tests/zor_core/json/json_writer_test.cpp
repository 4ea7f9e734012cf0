// The JSON writer: the exact text of its call sequences (separators, indentation, trailing
// spaces, no final line feed), string values over several lines, escaping, refused calls, and the
// writer as a framework object created through the core module.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/parsing/i_json_parser.h"
#include "zor_common/serialization/i_json_writer.h"
#include "zor_core/core_test_support.h"
#include "zor_core/json/json_test_support.h"

namespace {

using zor::Array;
using zor::IJsonParser;
using zor::IJsonWriter;
using zor::IObject;
using zor::String;
using zor_json_test::JsonCall;
using zor_json_test::JsonWriterFixture;

// Short alias for the call tables below. The flags are positional: begin and end take whether the
// level is an array, property takes raw and then new line, and content takes whether to indent.
typedef JsonCall C;

// Adds nothing to the fixture. Each TEST_F gets its own instance, so every test starts with a
// cleared writer over an empty array from SetUp.
class JsonWriterTest : public JsonWriterFixture {};

TEST_F(JsonWriterTest, NestedObjectsArraysAndMembersGiveTheExactLines) {
  // Mixes both kinds of level and ends with a second first-level object. "l" sits one level deep,
  // so its bracket is indented by 4 spaces and the object inside it by 8. That object's name "i"
  // must not appear in the output.
  const std::vector<JsonCall> calls = {
      C::begin("a", false),         C::property("x", "1", true, true), C::property("s", "t", false, true),
      C::begin("l", true),          C::begin("i", false),              C::end(false),
      C::end(true),                 C::end(false),                     C::begin("b", false),
      C::end(false),
  };
  // The separator is written when the next member arrives, not when the previous one ends. That is
  // why "x":1 is followed by a comma and a space before the line feed, while "l", the last member
  // of "a", has nothing after its bracket.
  EXPECT_EQ(run(calls),
            "\"a\":{\n"
            "    \"x\":1, \n"
            "    \"s\":\"t\", \n"
            "    \"l\":[\n"
            "        {}\n"
            "    ]\n"
            "}, \n"
            "\"b\":{}");
}

// Each case isolates one rule, mostly where the closing bracket goes. It follows directly when the
// level is empty or holds only members. Once the level has had a child, content or special
// characters, it moves to a line of its own, even if a plain member came last.
TEST_F(JsonWriterTest, SmallSequencesGiveTheirExactText) {
  struct Case {
    const char* label;
    std::vector<JsonCall> calls;
    const char* expected;
  };
  // The content case shows that indenting adds only the 4 spaces and no line feed, so the text
  // stays on the line of the opening bracket. The empty content call after it succeeds and adds no
  // bytes.
  const Case cases[] = {
      {"empty object", {C::begin("o", false), C::end(false)}, "\"o\":{}"},
      {"empty array", {C::begin("l", true), C::end(true)}, "\"l\":[]"},
      {"names are left out inside arrays",
       {C::begin("l", true), C::begin("ignored", false), C::end(false), C::begin("also", true), C::end(true),
        C::end(true)},
       "\"l\":[\n    {}, \n    []\n]"},
      {"a member right after the opening needs no new line and the bracket follows it",
       {C::begin("o", false), C::property("k", "v", false, false), C::end(false)}, "\"o\":{\"k\":\"v\"}"},
      {"members on new lines keep the bracket on the last line",
       {C::begin("o", false), C::property("k", "1", true, true), C::property("m", "2", true, true),
        C::end(false)},
       "\"o\":{\n    \"k\":1, \n    \"m\":2}"},
      {"a member after a closed child goes on a new line, the bracket on its own line",
       {C::begin("o", false), C::begin("c", false), C::end(false), C::property("k", "1", true, true),
        C::end(false)},
       "\"o\":{\n    \"c\":{}, \n    \"k\":1\n}"},
      {"raw values are neither quoted nor escaped",
       {C::begin("o", false), C::property("h", "0x1F \"q\"", true, true), C::end(false)},
       "\"o\":{\n    \"h\":0x1F \"q\"}"},
      {"names and string values are escaped",
       {C::begin("o\"", false), C::property("t\tab", "a\\b\"c", false, true), C::end(false)},
       "\"o\\\"\":{\n    \"t\\tab\":\"a\\\\b\\\"c\"}"},
      {"a carriage return without a line feed stays on one line, escaped",
       {C::begin("o", false), C::property("r", "a\rb", false, true), C::end(false)},
       "\"o\":{\n    \"r\":\"a\\rb\"}"},
      {"content is escaped, unquoted, after the indentation when asked",
       {C::begin("l", true), C::content("1, \"2\"", true), C::content("", false), C::end(true)},
       "\"l\":[    1, \\\"2\\\"\n]"},
      {"a first level without a name is a whole JSON value",
       {C::begin("", false), C::property("k", "v", false, true), C::end(false)}, "{\n    \"k\":\"v\"}"},
      {"special characters go out as they are",
       {C::begin("o", false), C::special("\n\t\\"), C::end(false)}, "\"o\":{\n\t\\\n}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // SetUp runs once for the whole test, so without this the text of one case and its writer
    // state would carry over into the next.
    resetOutput();
    EXPECT_EQ(run(c.calls), c.expected);
  }
}

// A line feed in a quoted value is what turns it into an array. A value with only a carriage
// return stays a single string, as a case of the previous test shows.
TEST_F(JsonWriterTest, AStringValueWithLineBreaksIsWrittenAsAnArrayOfAlignedLines) {
  struct Case {
    const char* label;
    const char* value;
    const char* expected;
  };
  // A line feed at the very end still opens another line, so "one\r\ntwo\r\n" gives three entries,
  // the last of them empty. A carriage return is dropped only directly before a line feed.
  // Elsewhere ahead of the last line feed it is kept and escaped.
  const Case cases[] = {
      {"two lines", "one\ntwo", "\"o\":{\n    \"m\":[\"one\",\n         \"two\"]}"},
      {"the carriage return of a pair is left out", "one\r\ntwo\r\n",
       "\"o\":{\n    \"m\":[\"one\",\n         \"two\",\n         \"\"]}"},
      {"after the last line feed a carriage return breaks the line", "a\nb\rc",
       "\"o\":{\n    \"m\":[\"a\",\n         \"b\",\n         \"c\"]}"},
      {"a lone carriage return before a line feed stays with its line", "a\rb\nc",
       "\"o\":{\n    \"m\":[\"a\\rb\",\n         \"c\"]}"},
      {"lines are escaped", "\"q\"\n\\", "\"o\":{\n    \"m\":[\"\\\"q\\\"\",\n         \"\\\\\"]}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    resetOutput();
    EXPECT_EQ(run({C::begin("o", false), C::property("m", c.value, false, true), C::end(false)}), c.expected);
  }
  // The continuation lines line up under the first quoted line, whatever the depth and the name.
  resetOutput();
  // The padding is the member's indentation plus the quoted name, the colon and the bracket. Here
  // that is 8 + 6 + 1 + 1 = 16 spaces, and for "m" one level up it is 4 + 3 + 1 + 1 = 9.
  EXPECT_EQ(run({C::begin("o", false), C::begin("p", false), C::property("name", "x\ny", false, true),
                 C::end(false), C::end(false)}),
            "\"o\":{\n    \"p\":{\n        \"name\":[\"x\",\n                \"y\"]}\n}");
}

TEST_F(JsonWriterTest, TheParserReadsBackWhatTheWriterWrote) {
  // Two named objects at the first level, with no braces around them, form the document that the
  // parser has to accept. A member may stay on the current line, as "name" does after "version",
  // while the level holds only members. The returned text is not needed, but run still checks that
  // each call succeeds.
  run({C::begin("fileHeader", false), C::property("version", "3", true, false),
       C::property("name", "a \"quoted\", {braced} text", false, false), C::end(false),
       C::begin("fileObject", false), C::property("className", "Thing", false, false),
       C::property("flag", "TRUE", true, true), C::property("path", "C:\\dir\tx", false, true),
       C::property("lines", "one\ntwo", false, true), C::begin("items", true), C::begin("item", false),
       C::property("v", "-1.5", true, false), C::end(false), C::begin("item", false), C::end(false), C::end(true),
       C::begin("values", true), C::content("1, 2, 3", false), C::end(true), C::end(false)});
  IJsonParser* parser = zor_createObject<IJsonParser>();
  ASSERT_NE(parser, nullptr);
  // The parser reads the very array the writer filled, so no copy or conversion comes between the
  // two.
  parser->setInputData(m_out);
  ASSERT_TRUE(parser->parse());
  // Values keep their escapes: the object formats unescape them. The text of an array of
  // objects is only the bytes that joined it (the line breaks and indentation between items),
  // and that of an array of scalars runs up to its closing bracket.
  EXPECT_EQ(zor_json_test::describe(parser->getElementTree()),
            "{fileHeader:{version=<3> name=<a \\\"quoted\\\", {braced} text>} "
            "fileObject:{className=<Thing> flag=<TRUE> path=<C:\\\\dir\\tx> "
            "lines:{#<\"one\",\n             \"two\">} items:{#<\n        {\"v\":-1.5}> [{v=<-1.5>}] [{}]} "
            "values:{#<1, 2, 3\n    >}}}");
  parser->release();
}

// A refused call has to leave the output untouched as well as return false, so the text is
// compared after each group of refusals.
TEST_F(JsonWriterTest, CallsOutOfOrderAreRefusedAndWriteNothing) {
  // With no level open there is nothing to close and nothing to add a member or content to.
  EXPECT_FALSE(m_writer->endTag(false));
  EXPECT_FALSE(m_writer->addProperty(String("k"), String("v"), FALSE, TRUE));
  EXPECT_FALSE(m_writer->addContent(String("c"), FALSE));
  EXPECT_EQ(output(), "");

  ASSERT_TRUE(m_writer->beginTag(String("o"), FALSE));
  ASSERT_TRUE(m_writer->addContent(String("c"), FALSE));
  // After content the level is no longer fresh: a member needs the new line.
  EXPECT_FALSE(m_writer->addProperty(String("k"), String("v"), FALSE, FALSE));
  // The refused member left neither a separator nor a part of its name behind.
  EXPECT_EQ(output(), "\"o\":{c");
  ASSERT_TRUE(m_writer->endTag(false));
  // The level was closed just above, so a second end finds none open. The output still has a
  // single closing brace.
  EXPECT_FALSE(m_writer->endTag(false));
  EXPECT_EQ(output(), "\"o\":{c\n}");
}

TEST_F(JsonWriterTest, WithoutOutputDataEveryOperationIsRefused) {
  // A writer of its own is needed because SetUp has already given the fixture's writer an array.
  IJsonWriter* writer = zor_createObject<IJsonWriter>();
  ASSERT_NE(writer, nullptr);
  // The telling call of the group: a new writer that has an array accepts it. As it fails here, no
  // level is open for the calls that follow.
  EXPECT_FALSE(writer->beginTag(String("o"), FALSE));
  EXPECT_FALSE(writer->endTag(FALSE));
  EXPECT_FALSE(writer->addProperty(String("k"), String("v"), TRUE, TRUE));
  EXPECT_FALSE(writer->addContent(String("c"), FALSE));
  EXPECT_FALSE(writer->addSpecialCharacters(String("s")));
  writer->release();
}

// Clears the writer with an object and an array still open. The levels are forgotten without their
// closing brackets being written, and the text already in the array stays.
TEST_F(JsonWriterTest, ClearReturnsToTheStartAndKeepsTheOutput) {
  ASSERT_TRUE(m_writer->beginTag(String("o"), FALSE));
  ASSERT_TRUE(m_writer->beginTag(String("p"), TRUE));
  m_writer->clear();
  EXPECT_EQ(m_writer->getOutputData(FALSE), m_out);
  EXPECT_FALSE(m_writer->endTag(FALSE));
  // No level is open and no separator is pending: the next member starts a new line unseparated,
  // with its name at the left margin.
  ASSERT_TRUE(m_writer->beginTag(String("n"), FALSE));
  // The line feed before "n" comes from the array already holding text. After resetOutput, which
  // also clears the writer but supplies an empty array, the first level starts with no line feed.
  EXPECT_EQ(output(), "\"o\":{\n    \"p\":[\n\"n\":{");
}

TEST_F(JsonWriterTest, TheWriterIsAFrameworkObjectOfItsOwnClass) {
  EXPECT_EQ(std::string(m_writer->getClassName().getData()), "JsonWriter");
  EXPECT_EQ(m_writer->getClassGUID(), ZOR_JSON_WRITER_CLASS_GUID);
  // The class answers for the GUIDs of the text writer and the writer it builds on, as well as for
  // its own.
  EXPECT_TRUE(m_writer->findClassGUID(ZOR_TEXT_WRITER_CLASS_GUID));
  EXPECT_TRUE(m_writer->findClassGUID(ZOR_WRITER_CLASS_GUID));
  EXPECT_EQ(m_writer->findInterfaceObjectByClassGUID(ZOR_JSON_WRITER_CLASS_GUID), m_writer);
  // Creation by class name has to lead to the same class as creation through the interface, which
  // the GUID comparison confirms.
  IObject* byName = zor_createObjectFromName(String("JsonWriter"));
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(byName->getClassGUID(), ZOR_JSON_WRITER_CLASS_GUID);
  byName->release();
  // A clone writes a document of its own: it holds no output array.
  IObject* clone = m_writer->clone();
  ASSERT_NE(clone, nullptr);
  // The clone comes back as an IObject, so it is cast to the writer interface to ask for its
  // output array.
  EXPECT_EQ(dynamic_cast<IJsonWriter*>(clone)->getOutputData(FALSE), nullptr);
  clone->release();
}

}  // namespace
