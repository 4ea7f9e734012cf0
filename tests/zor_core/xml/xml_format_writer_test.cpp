// The XML object format as the serializer writes it: a saved data document byte for byte, the
// text of every value type and layout as one table of writes and their texts, and the writer's
// refusals (an attribute after a child, an empty value text, a second begin, no run).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "zor_common/reflection/class_guids_core.h"
#include "zor_core/object/object.h"
#include "zor_core/xml/xml_format_support.h"

namespace zor_xml_format_writer_test {

using zor::bool_t;
using zor::ISerializer;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_xml_format_test::ExampleLabel;
using zor_xml_format_test::ExampleWindow;

class XmlFormatWriterTest : public zor_xml_format_test::XmlFormatFixture {};

TEST_F(XmlFormatWriterTest, SavedWindowIsTheThirteenLineDocument) {
  ExampleWindow* window = new ExampleWindow();
  window->fields().m_visible = TRUE;
  window->fields().m_width = 640;
  window->fields().m_weights.pushBack(0.5);
  window->fields().m_weights.pushBack(2.0);
  ExampleLabel* label = new ExampleLabel();
  label->fields().m_title = "a<b";
  window->fields().m_child = label;
  zor::ObjectRootLevel::getRootLevel(window)->m_guid = zor_makeGUID("11111111-2222-4333-8444-555555555555");
  zor::ObjectRootLevel::getRootLevel(label)->m_guid = zor_makeGUID("66666666-7777-4888-9999-aaaaaaaaaaaa");

  const std::string expected =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<fileHeader format=\"xml\" version=\"100\">\n"
      "    <info> \"\" </info>\n"
      "</fileHeader>\n"
      "<fileObject className=\"ExampleWindow\" classGUID=\"4d9e2a71-83c5-4f0b-9a6e-1b2c3d4e5f60\" "
      "guid=\"11111111-2222-4333-8444-555555555555\" visible=\"TRUE\">\n"
      "    <width> 640 </width>\n"
      "    <weights>\n"
      "        0.500000000 2 \n"
      "    </weights>\n"
      "    <child className=\"ExampleLabel\" classGUID=\"7c1b5e92-04d3-4a8f-b6e5-2c3d4e5f6071\" "
      "guid=\"66666666-7777-4888-9999-aaaaaaaaaaaa\">\n"
      "        <title> \"a&lt;b\" </title>\n"
      "    </child>\n"
      "</fileObject>";
  EXPECT_EQ(save(window), expected);
  window->release();
}

TEST_F(XmlFormatWriterTest, WritesGiveTheirTexts) {
  typedef std::function<void(ISerializer*)> Write;
  const auto attribute = [](Write p_write) {
    return [p_write](ISerializer* p_serializer) {
      EXPECT_TRUE(p_serializer->beginWriteSingleVariable(String("e"), FALSE));
      p_write(p_serializer);
      p_serializer->endWriteSingleVariable();
    };
  };
  const auto writeDouble = [](double p_value) {
    return [p_value](ISerializer* p_serializer) {
      EXPECT_TRUE(p_serializer->writeSingleDoubleVariable(String("v"), p_value, FALSE, nullptr));
    };
  };
  const int32_t seven[] = {1, 2, 3, 4, 5, 6, 7};
  const String strings[] = {String("a"), String(""), String("c d")};
  struct Case {
    const char* name;
    Write write;
    std::string text;
  };
  const Case cases[] = {
      {"Boolean false as an element",
       [](ISerializer* s) { EXPECT_TRUE(s->writeSingleBooleanVariable(String("v"), FALSE, FALSE, nullptr)); },
       "<v> FALSE </v>"},
      {"Boolean false as an attribute",
       attribute([](ISerializer* s) { EXPECT_TRUE(s->writeSingleBooleanVariable(String("v"), FALSE, TRUE, nullptr)); }),
       "<e v=\"FALSE\" />"},
      {"Int8 -1 in hexadecimal is widened with its sign",
       [](ISerializer* s) { EXPECT_TRUE(s->writeSingleInt8Variable(String("v"), -1, TRUE, FALSE, nullptr)); },
       "<v> 0xFFFFFFFF </v>"},
      {"Int64 -1 in hexadecimal has lowercase digits",
       [](ISerializer* s) { EXPECT_TRUE(s->writeSingleInt64Variable(String("v"), -1, TRUE, FALSE, nullptr)); },
       "<v> 0xffffffffffffffff </v>"},
      {"UInt16 255 in hexadecimal",
       [](ISerializer* s) { EXPECT_TRUE(s->writeSingleUInt16Variable(String("v"), 255, TRUE, FALSE, nullptr)); },
       "<v> 0xFF </v>"},
      {"UInt64 maximum in decimal",
       [](ISerializer* s) {
         EXPECT_TRUE(s->writeSingleUInt64Variable(String("v"), 18446744073709551615ULL, FALSE, FALSE, nullptr));
       },
       "<v> 18446744073709551615 </v>"},
      {"Int32 minimum as an attribute",
       attribute([](ISerializer* s) {
         EXPECT_TRUE(s->writeSingleInt32Variable(String("v"), INT32_MIN, FALSE, TRUE, nullptr));
       }),
       "<e v=\"-2147483648\" />"},
      {"double 3", writeDouble(3.0), "<v> 3 </v>"},
      {"double -0", writeDouble(-0.0), "<v> 0 </v>"},
      {"double 0.1", writeDouble(0.1), "<v> 0.100000000 </v>"},
      {"double 1.05", writeDouble(1.05), "<v> 1.050000000 </v>"},
      {"double -2.25", writeDouble(-2.25), "<v> -2.250000000 </v>"},
      {"double 1e10", writeDouble(1e10), "<v> 1.000000e+10 </v>"},
      {"double NaN", writeDouble(std::nan("")), "<v> nan </v>"},
      {"double 1e-10, which nine decimals would lose", writeDouble(1e-10), "<v> 1e-10 </v>"},
      {"double 1/3", writeDouble(1.0 / 3.0), "<v> 0.3333333333333333 </v>"},
      {"double 3000000000.5, which the %e form would round", writeDouble(3000000000.5), "<v> 3000000000.5 </v>"},
      {"float 0.5",
       [](ISerializer* s) { EXPECT_TRUE(s->writeSingleFloatVariable(String("v"), 0.5f, FALSE, nullptr)); },
       "<v> 0.500000000 </v>"},
      {"float 0.1 keeps the fixed form that reads back to it",
       [](ISerializer* s) { EXPECT_TRUE(s->writeSingleFloatVariable(String("v"), 0.1f, FALSE, nullptr)); },
       "<v> 0.100000001 </v>"},
      {"float 1e-10 takes its own shortest text",
       [](ISerializer* s) { EXPECT_TRUE(s->writeSingleFloatVariable(String("v"), 1e-10f, FALSE, nullptr)); },
       "<v> 1e-10 </v>"},
      {"empty string element",
       [](ISerializer* s) { EXPECT_TRUE(s->writeSingleStringVariable(String("v"), String(""), FALSE, nullptr)); },
       "<v> \"\" </v>"},
      {"empty string attribute",
       attribute([](ISerializer* s) {
         EXPECT_TRUE(s->writeSingleStringVariable(String("v"), String(""), TRUE, nullptr));
       }),
       "<e v=\"\" />"},
      {"string of two lines",
       [](ISerializer* s) {
         EXPECT_TRUE(s->writeSingleStringVariable(String("v"), String("first line\nsecond line"), FALSE, nullptr));
       },
       "<v>\n    \"first line\"\n    \"second line\"\n</v>"},
      {"string of two lines split by carriage return and line feed",
       [](ISerializer* s) {
         EXPECT_TRUE(s->writeSingleStringVariable(String("v"), String("first line\r\nsecond line"), FALSE, nullptr));
       },
       "<v>\n    \"first line\"\n    \"second line\"\n</v>"},
      {"string with the escaped characters as an element",
       [](ISerializer* s) { EXPECT_TRUE(s->writeSingleStringVariable(String("v"), String("a<&\"'"), FALSE, nullptr)); },
       "<v> \"a&lt;&amp;&quot;&apos;\" </v>"},
      {"string with the escaped characters as an attribute",
       attribute([](ISerializer* s) {
         EXPECT_TRUE(s->writeSingleStringVariable(String("v"), String("a<&\"'"), TRUE, nullptr));
       }),
       "<e v=\"a&lt;&amp;&quot;&apos;\" />"},
      {"array of no values writes nothing",
       [&](ISerializer* s) { EXPECT_TRUE(s->writeMultipleInt32Variables(String("v"), 0, seven, 0, FALSE)); }, ""},
      {"array of null values writes nothing",
       [](ISerializer* s) { EXPECT_TRUE(s->writeMultipleInt32Variables(String("v"), 7, nullptr, 0, FALSE)); }, ""},
      {"seven values three a line",
       [&](ISerializer* s) { EXPECT_TRUE(s->writeMultipleInt32Variables(String("v"), 7, seven, 3, FALSE)); },
       "<v>\n    1 2 3 \n    4 5 6 \n    7 \n</v>"},
      {"seven values, 0 a line",
       [&](ISerializer* s) { EXPECT_TRUE(s->writeMultipleInt32Variables(String("v"), 7, seven, 0, FALSE)); },
       "<v>\n    1 2 3 4 5 6 7 \n</v>"},
      {"seven values, 9 a line",
       [&](ISerializer* s) { EXPECT_TRUE(s->writeMultipleInt32Variables(String("v"), 7, seven, 9, FALSE)); },
       "<v>\n    1 2 3 4 5 6 7 \n</v>"},
      {"two values in hexadecimal",
       [&](ISerializer* s) { EXPECT_TRUE(s->writeMultipleInt32Variables(String("v"), 2, seven, 0, TRUE)); },
       "<v>\n    0x1 0x2 \n</v>"},
      {"Booleans and doubles in arrays",
       [](ISerializer* s) {
         const bool_t flags[] = {TRUE, FALSE};
         const double values[] = {0.5, 1e-10};
         EXPECT_TRUE(s->writeMultipleBooleanVariables(String("b"), 2, flags, 0));
         EXPECT_TRUE(s->writeMultipleDoubleVariables(String("d"), 2, values, 0));
       },
       "<b>\n    TRUE FALSE \n</b>\n<d>\n    0.500000000 1e-10 \n</d>"},
      {"strings two a line",
       [&](ISerializer* s) { EXPECT_TRUE(s->writeMultipleStringVariables(String("v"), 3, strings, 2)); },
       "<v>\n    \"a\" \"\"\n    \"c d\"\n</v>"},
      {"object without fields",
       [](ISerializer* s) {
         EXPECT_TRUE(s->beginWriteSingleObject(String("o"), String("C"), String("G")));
         s->endWriteSingleObject();
       },
       "<o className=\"C\" classGUID=\"G\" />"},
      {"structure value with its type, and without",
       [](ISerializer* s) {
         EXPECT_TRUE(s->beginWriteSingleVariable(String("r"), FALSE));
         EXPECT_TRUE(s->beginWriteUnknownSingleVariable(String("s"), String("Rect"), FALSE));
         s->endWriteSingleVariable();
         EXPECT_TRUE(s->beginWriteUnknownSingleVariable(String("t"), String(""), FALSE));
         s->endWriteSingleVariable();
         s->endWriteSingleVariable();
       },
       "<r>\n    <s struct=\"Rect\" />\n    <t />\n</r>"},
      {"items of objects, the null one bare",
       [](ISerializer* s) {
         EXPECT_TRUE(s->beginWriteMultipleVariables(String("a"), 2, 255));
         EXPECT_TRUE(s->beginWriteSingleObjectItem(0, String("C"), String("")));
         s->endWriteSingleObjectItem();
         EXPECT_TRUE(s->beginWriteSingleObjectItem(1, String(""), String("")));
         s->endWriteSingleObjectItem();
         s->endWriteMultipleVariables();
       },
       "<a>\n    <item className=\"C\" />\n    <item />\n</a>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(write(c.write), c.text);
  }
}

TEST_F(XmlFormatWriterTest, AttributeAfterAChildFails) {
  write([](ISerializer* s) {
    EXPECT_TRUE(s->beginWriteSingleObject(String("o"), String("C"), String("")));
    EXPECT_TRUE(s->writeSingleInt32Variable(String("child"), 1, FALSE, FALSE, nullptr));
    EXPECT_FALSE(s->writeSingleInt32Variable(String("late"), 2, FALSE, TRUE, nullptr));
    EXPECT_FALSE(s->writeSingleStringVariable(String("later"), String("x"), TRUE, nullptr));
    s->endWriteSingleObject();
  });
}

bool_t emptyText(String& p_text, int32_t&, bool_t) {
  p_text.clear();
  return TRUE;
}

bool_t namedValue(String& p_text, int32_t& p_value, bool_t) {
  p_text = p_value == 1 ? "ONE" : "OTHER";
  return TRUE;
}

TEST_F(XmlFormatWriterTest, ConverterTextReplacesTheValueAndAnEmptyOneFails) {
  EXPECT_EQ(write([](ISerializer* s) {
              EXPECT_TRUE(s->writeSingleInt32Variable(String("v"), 1, FALSE, FALSE, &namedValue));
            }),
            "<v> ONE </v>");
  std::string text;
  const std::string log = captureStdout([&] {
    text = write([](ISerializer* s) {
      EXPECT_FALSE(s->writeSingleInt32Variable(String("v"), 1, FALSE, FALSE, &emptyText));
    });
  });
  EXPECT_EQ(text, "");
  EXPECT_TRUE(contains(log, "WARN  core virtual bool_t zor::XmlSerializer::writeSingleInt32Variable(")) << log;
  EXPECT_TRUE(contains(log, "Value string length is 0, it shouldn't happen.")) << log;
}

TEST_F(XmlFormatWriterTest, RunsBeginOnceAndWriteNothingOutsideOne) {
  captureStdout([&] {
    EXPECT_FALSE(m_serializer->end());
    EXPECT_FALSE(m_serializer->writeSingleInt32Variable(String("v"), 1, FALSE, FALSE, nullptr));
    EXPECT_FALSE(m_serializer->beginWriteSingleVariable(String("v"), FALSE));
    EXPECT_EQ(m_serializer->getOutputData(), nullptr);
    EXPECT_EQ(m_serializer->getOutputDataSize(), 0u);
    EXPECT_TRUE(m_serializer->begin());
    EXPECT_TRUE(m_serializer->writeSingleInt32Variable(String("v"), 1, FALSE, FALSE, nullptr));
    EXPECT_FALSE(m_serializer->begin());
    EXPECT_EQ(m_serializer->getOutputDataSize(), std::string("<v> 1 </v>").size());
    EXPECT_TRUE(m_serializer->end());
  });
  // After end the same serializer writes a new document.
  EXPECT_EQ(write([](ISerializer* s) { EXPECT_TRUE(s->writeSingleBooleanVariable(String("w"), TRUE, FALSE, nullptr)); }),
            "<w> TRUE </w>");
  EXPECT_FALSE(m_serializer->isBinary());
  EXPECT_FALSE(m_serializer->isHeaderRequired());
  EXPECT_TRUE(m_serializer->getClassGUID() == ZOR_XML_SERIALIZER_CLASS_GUID);
}

}  // namespace zor_xml_format_writer_test
