// The JSON object format as the serializer writes it: a saved data document byte for byte, the
// text of every value type and layout as one table of writes and their texts, and the refusals
// (an attribute after a nested member, a second begin, no run).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "zor_core/json/json_format_support.h"
#include "zor_core/object/object.h"

namespace zor_json_format_writer_test {

using zor::bool_t;
using zor::ISerializer;
using zor::String;
using zor_json_format_test::ExampleCard;
using zor_json_format_test::ExampleLeaf;

// Adds nothing to the shared fixture. The tests lean on two of its helpers: save() turns an object
// into a whole document with its file header, while write() hands the serializer to a callback and
// returns just the text the callback produced.
class JsonFormatWriterTest : public zor_json_format_test::JsonFormatFixture {};

TEST_F(JsonFormatWriterTest, SavedCardIsTheTwelveLineDocument) {
  ExampleCard* card = new ExampleCard();
  card->fields().m_count = 7;
  card->fields().m_title = "two\nlines";
  ExampleLeaf* leaf = new ExampleLeaf();
  // The card takes over the leaf's only reference, so the test releases the card alone and the
  // leaf goes with it.
  card->fields().m_child = leaf;
  for (int32_t value = 1; value <= 5; ++value) {
    card->fields().m_values.pushBack(value);
  }
  // Both objects get fixed identities because the guid is part of the saved text and the
  // comparison is byte for byte.
  zor::ObjectRootLevel::getRootLevel(card)->m_guid = zor_makeGUID("11111111-2222-4333-8444-555555555555");
  zor::ObjectRootLevel::getRootLevel(leaf)->m_guid = zor_makeGUID("66666666-7777-4888-9999-aaaaaaaaaaaa");

  // Separators differ by place: members and rows of values end in a comma, a space and a line
  // feed, but the lines of the title end in a comma and a line feed with no space. The second
  // title line is indented by thirteen spaces, four for the member and nine for the characters of
  // "title":[, so that it stands under the first.
  const std::string expected =
      "\"fileHeader\":{\"format\":\"json\", \"version\":100, \n"
      "    \"info\":\"\"}, \n"
      "\"fileObject\":{\"className\":\"ExampleCard\", \"classGUID\":\"5b0c3e1d-92a4-4c7f-8e61-0a1b2c3d4e5f\", "
      "\"guid\":\"11111111-2222-4333-8444-555555555555\", \"count\":7, \n"
      "    \"title\":[\"two\",\n"
      "             \"lines\"], \n"
      "    \"child\":{\"className\":\"ExampleLeaf\", \"classGUID\":\"8e2d4f60-13b5-4d8a-9f72-1b2c3d4e5f60\", "
      "\"guid\":\"66666666-7777-4888-9999-aaaaaaaaaaaa\"}, \n"
      "    \"values\":[\n"
      "        1, 2, \n"
      "        3, 4, \n"
      "        5\n"
      "    ]\n"
      "}";
  EXPECT_EQ(save(card), expected);
  card->release();
}

// A converter that gives its own text, and one that declines.
bool_t convertToWord(String& p_text, int32_t&, bool_t) {
  // Returning TRUE makes the writer use p_text in place of the number, so 7 comes out as the
  // quoted word.
  p_text = "seven";
  return TRUE;
}
// Returning FALSE leaves the choice to the writer, which then prints the number as if no converter
// had been given.
bool_t declineConversion(String&, int32_t&, bool_t) { return FALSE; }

// The cases run one at a time through write() and are compared with the complete text, so a stray
// separator, space or line feed fails a case just as a wrong value does.
TEST_F(JsonFormatWriterTest, WritesGiveTheirTexts) {
  typedef std::function<void(ISerializer*)> Write;
  // Inside a fresh member "e", with the value as an attribute on its opening line.
  const auto attribute = [](Write p_write) {
    // The callback is captured by value because the returned function runs later, in the loop at
    // the end, when the parameter is long gone.
    return [p_write](ISerializer* p_serializer) {
      EXPECT_TRUE(p_serializer->beginWriteSingleVariable(String("e"), FALSE));
      p_write(p_serializer);
      p_serializer->endWriteSingleVariable();
    };
  };
  const auto writeDouble = [&](double p_value) {
    return attribute([p_value](ISerializer* p_serializer) {
      EXPECT_TRUE(p_serializer->writeSingleDoubleVariable(String("v"), p_value, TRUE, nullptr));
    });
  };
  const auto writeFloat = [&](float p_value) {
    return attribute([p_value](ISerializer* p_serializer) {
      EXPECT_TRUE(p_serializer->writeSingleFloatVariable(String("v"), p_value, TRUE, nullptr));
    });
  };
  const int32_t five[] = {1, 2, 3, 4, 5};
  const String strings[] = {String("a"), String("q\"b\\"), String("c\nd")};
  struct Case {
    const char* name;
    Write write;
    std::string text;
  };
  const Case cases[] = {
      {"Int8 hexadecimal widens with its sign",
       attribute([](ISerializer* p_s) {
         // Widened to 32 bits, -128 keeps its sign and becomes 4294967168 when read as unsigned,
         // which is 0xFFFFFF80. Without the sign it would print as 0x80.
         EXPECT_TRUE(p_s->writeSingleInt8Variable(String("v"), -128, TRUE, TRUE, nullptr));
       }),
       "\"e\":{\"v\":0xFFFFFF80}"},
      {"UInt8 hexadecimal",
       attribute([](ISerializer* p_s) {
         // An unsigned value widens with zeros, and no leading zeros are printed: 200 is 12 * 16 +
         // 8, hence C8.
         EXPECT_TRUE(p_s->writeSingleUInt8Variable(String("v"), 200, TRUE, TRUE, nullptr));
       }),
       "\"e\":{\"v\":0xC8}"},
      {"Int64 hexadecimal has lower-case digits",
       attribute([](ISerializer* p_s) {
         EXPECT_TRUE(p_s->writeSingleInt64Variable(String("v"), 255, TRUE, TRUE, nullptr));
       }),
       "\"e\":{\"v\":0xff}"},
      {"UInt64 decimal",
       attribute([](ISerializer* p_s) {
         // The largest value shows that the number is printed as unsigned; taken as signed, the
         // same bits would read -1.
         EXPECT_TRUE(p_s->writeSingleUInt64Variable(String("v"), UINT64_MAX, FALSE, TRUE, nullptr));
       }),
       "\"e\":{\"v\":18446744073709551615}"},
      {"Boolean 2 is TRUE",
       attribute([](ISerializer* p_s) { EXPECT_TRUE(p_s->writeSingleBooleanVariable(String("v"), 2, TRUE, nullptr)); }),
       "\"e\":{\"v\":TRUE}"},
      {"Boolean 0 is FALSE",
       attribute([](ISerializer* p_s) { EXPECT_TRUE(p_s->writeSingleBooleanVariable(String("v"), 0, TRUE, nullptr)); }),
       "\"e\":{\"v\":FALSE}"},
      {"float 0.25 keeps nine decimals", writeFloat(0.25f), "\"e\":{\"v\":0.250000000}"},
      {"float 3 is whole", writeFloat(3.0f), "\"e\":{\"v\":3}"},
      {"double of nine decimals keeps them", writeDouble(0.5), "\"e\":{\"v\":0.500000000}"},
      {"double above 32 bits keeps the exponent form", writeDouble(6e9), "\"e\":{\"v\":6.000000e+09}"},
      {"1e-10 is its shortest text", writeDouble(1e-10), "\"e\":{\"v\":1e-10}"},
      {"one third is its shortest text", writeDouble(1.0 / 3.0), "\"e\":{\"v\":0.3333333333333333}"},
      {"3000000000.5 is its shortest text", writeDouble(3000000000.5), "\"e\":{\"v\":3000000000.5}"},
      {"a converter's text is quoted",
       attribute([](ISerializer* p_s) {
         EXPECT_TRUE(p_s->writeSingleInt32Variable(String("v"), 7, FALSE, TRUE, &convertToWord));
       }),
       "\"e\":{\"v\":\"seven\"}"},
      {"a declining converter leaves the bare number",
       attribute([](ISerializer* p_s) {
         EXPECT_TRUE(p_s->writeSingleInt32Variable(String("v"), 7, FALSE, TRUE, &declineConversion));
       }),
       "\"e\":{\"v\":7}"},
      {"a string is escaped and quoted",
       attribute([](ISerializer* p_s) {
         // The quote and the backslash each gain a backslash, so four characters become six
         // between the enclosing quotes.
         EXPECT_TRUE(p_s->writeSingleStringVariable(String("v"), String("q\"b\\"), TRUE, nullptr));
       }),
       "\"e\":{\"v\":\"q\\\"b\\\\\"}"},
      {"an element field starts a new line",
       attribute([](ISerializer* p_s) {
         // The FALSE before the converter makes this an element rather than an attribute. The
         // closing brace still stays on the value's line; it moves to a line of its own once a
         // nested member has been written, as the refusal test below shows.
         EXPECT_TRUE(p_s->writeSingleInt32Variable(String("v"), 1, FALSE, FALSE, nullptr));
       }),
       "\"e\":{\n    \"v\":1}"},
      {"a list of count 0 writes nothing",
       [&](ISerializer* p_s) {
         // The call reports success but leaves out even the name, so an empty list cannot be told
         // from a missing one in the text.
         EXPECT_TRUE(p_s->writeMultipleInt32Variables(String("l"), 0, five, 0, FALSE));
       },
       ""},
      {"a member opened and closed empty",
       [](ISerializer* p_s) {
         EXPECT_TRUE(p_s->beginWriteSingleVariable(String("s"), FALSE));
         p_s->endWriteSingleVariable();
         // Opened by hand, an array of count 0 does appear, as a pair of brackets, unlike the list
         // of count 0 above.
         EXPECT_TRUE(p_s->beginWriteMultipleVariables(String("a"), 0, 255));
         p_s->endWriteMultipleVariables();
       },
       "\"s\":{}, \n\"a\":[]"},
      {"five values three to a line",
       [&](ISerializer* p_s) { EXPECT_TRUE(p_s->writeMultipleInt32Variables(String("l"), 5, five, 3, FALSE)); },
       "\"l\":[\n    1, 2, 3, \n    4, 5\n]"},
      {"hexadecimal values",
       [&](ISerializer* p_s) { EXPECT_TRUE(p_s->writeMultipleInt32Variables(String("l"), 2, five, 0, TRUE)); },
       "\"l\":[\n    0x1, 0x2\n]"},
      {"strings are escaped and quoted, two to a line",
       [&](ISerializer* p_s) { EXPECT_TRUE(p_s->writeMultipleStringVariables(String("l"), 3, strings, 2)); },
       "\"l\":[\n    \"a\", \"q\\\"b\\\\\", \n    \"c\\nd\"\n]"},
      {"a structure with its type",
       [](ISerializer* p_s) {
         // The type name is written as the property "struct" when the member opens, ahead of
         // anything the caller adds.
         EXPECT_TRUE(p_s->beginWriteUnknownSingleVariable(String("s"), String("Rect"), FALSE));
         p_s->endWriteSingleVariable();
       },
       "\"s\":{\"struct\":\"Rect\"}"},
      {"an array of two structures",
       [](ISerializer* p_s) {
         EXPECT_TRUE(p_s->beginWriteMultipleVariables(String("a"), 2, 254));
         for (uint32_t i = 0; i < 2; ++i) {
           // The calls must nest: the array is opened, then each item is opened, filled and
           // closed, and the array is closed last. The fields are attributes, which keeps a whole
           // item on one line.
           EXPECT_TRUE(p_s->beginWriteSingleVariableItem(i));
           EXPECT_TRUE(p_s->writeSingleInt32Variable(String("x"), static_cast<int32_t>(i), FALSE, TRUE, nullptr));
           EXPECT_TRUE(p_s->writeSingleInt32Variable(String("y"), 9, FALSE, TRUE, nullptr));
           p_s->endWriteSingleVariableItem();
         }
         p_s->endWriteMultipleVariables();
       },
       "\"a\":[\n    {\"x\":0, \"y\":9}, \n    {\"x\":1, \"y\":9}\n]"},
      {"a null object item is a pair of braces",
       [](ISerializer* p_s) {
         EXPECT_TRUE(p_s->beginWriteMultipleVariables(String("a"), 1, 255));
         // The item is opened and closed with nothing in between, so a null entry still takes up a
         // place in the array and the entries after it keep their positions.
         EXPECT_TRUE(p_s->beginWriteSingleObjectItem(0, String(), String()));
         p_s->endWriteSingleObjectItem();
         p_s->endWriteMultipleVariables();
       },
       "\"a\":[\n    {}\n]"},
  };
  // The trace names the failing case, and EXPECT rather than ASSERT lets the remaining cases run.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(write(c.write), c.text);
  }
}

TEST_F(JsonFormatWriterTest, AnAttributeAfterANestedMemberIsRefused) {
  const std::string text = write([](ISerializer* p_s) {
    EXPECT_TRUE(p_s->beginWriteSingleVariable(String("e"), FALSE));
    EXPECT_TRUE(p_s->writeSingleInt32Variable(String("n"), 1, FALSE, FALSE, nullptr));
    // Element values are properties too: an attribute may still follow them.
    EXPECT_TRUE(p_s->writeSingleInt32Variable(String("a"), 2, FALSE, TRUE, nullptr));
    EXPECT_TRUE(p_s->beginWriteSingleVariable(String("s"), FALSE));
    p_s->endWriteSingleVariable();
    // The refusal is reported through the result and leaves no trace in the text: "late" is absent
    // below, and the enclosing member can still be closed normally.
    EXPECT_FALSE(p_s->writeSingleInt32Variable(String("late"), 3, FALSE, TRUE, nullptr));
    p_s->endWriteSingleVariable();
  });
  EXPECT_EQ(text, "\"e\":{\n    \"n\":1, \"a\":2, \n    \"s\":{}\n}");
}

// Walks one serializer through its states: before begin() the calls tried fail and there is no
// output, during a run a second begin() fails, and end() succeeds only once a run exists.
TEST_F(JsonFormatWriterTest, RunsBeginOnceAndWritesNeedOne) {
  EXPECT_FALSE(m_serializer->end());
  EXPECT_EQ(m_serializer->getOutputData(), nullptr);
  EXPECT_EQ(m_serializer->getOutputDataSize(), 0u);
  EXPECT_FALSE(m_serializer->writeSingleInt32Variable(String("v"), 1, FALSE, FALSE, nullptr));
  EXPECT_FALSE(m_serializer->beginWriteSingleVariable(String("e"), FALSE));
  const int32_t values[] = {1};
  EXPECT_FALSE(m_serializer->writeMultipleInt32Variables(String("l"), 1, values, 0, FALSE));

  // ASSERT stops the test here, since the checks that follow mean nothing without a run.
  ASSERT_TRUE(m_serializer->begin());
  // A document is a list of members: a value needs a member to stand in.
  EXPECT_FALSE(m_serializer->writeSingleInt32Variable(String("v"), 1, FALSE, FALSE, nullptr));
  EXPECT_TRUE(m_serializer->beginWriteSingleVariable(String("e"), FALSE));
  // The refused begin() must not disturb the open run: the member opened just before is still
  // there to be closed, and the output holds it once.
  EXPECT_FALSE(m_serializer->begin());
  m_serializer->endWriteSingleVariable();
  // The output can be read while the run is still open, before end(). Its size is passed
  // explicitly instead of relying on a terminating zero.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m_serializer->getOutputData()),
                        m_serializer->getOutputDataSize()),
            "\"e\":{}");
  EXPECT_TRUE(m_serializer->end());
  EXPECT_FALSE(m_serializer->isBinary());
  EXPECT_FALSE(m_serializer->isHeaderRequired());
}

}  // namespace zor_json_format_writer_test
