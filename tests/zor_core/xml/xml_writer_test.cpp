// The XML writer: the exact bytes of its call sequences (the declaration, nesting and
// indentation, empty elements, escaping, quoted lines of string content), the calls it refuses
// without writing, and the writer as a framework object.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_xml_writer.h"
#include "zor_common/text/string.h"
#include "zor_core/xml/xml_test_support.h"
#include "zor_core/xml/xml_writer.h"

namespace {

using zor::IObject;
using zor::IXmlWriter;
using zor::String;
using zor_xml_test::textOf;

// Gives each test a new writer over a new, empty output array. The test holds its own reference to
// both, so the bytes stay readable whatever the writer does with the array, and TearDown gives
// both back before the core goes down.
class XmlWriterTest : public zor_xml_test::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    m_writer = zor_createObject<IXmlWriter>();
    ASSERT_NE(m_writer, nullptr);
    m_output = new zor::Array<uint8_t>();
    m_writer->setOutputData(m_output);
  }
  void TearDown() override {
    m_writer->release();
    m_output->release();
    CoreFixture::TearDown();
  }
  std::string written() const { return textOf(m_output); }

  IXmlWriter* m_writer = nullptr;
  zor::Array<uint8_t>* m_output = nullptr;
};

// A line feed comes before a tag that follows earlier output, not after the one just finished. So
// the first tag starts the output directly and nothing follows the last end tag.
TEST_F(XmlWriterTest, TheDeclarationAndNestedElementsGiveFiveLinesWithoutAFinalLineFeed) {
  EXPECT_TRUE(m_writer->beginTag(String("xml"), TRUE));
  EXPECT_TRUE(m_writer->addProperty(String("version"), String("1.0")));
  EXPECT_TRUE(m_writer->addProperty(String("encoding"), String("utf-8")));
  EXPECT_TRUE(m_writer->endTag(FALSE));
  EXPECT_TRUE(m_writer->beginTag(String("a"), FALSE));
  EXPECT_TRUE(m_writer->addProperty(String("k"), String("v")));
  EXPECT_TRUE(m_writer->beginTag(String("b"), FALSE));
  EXPECT_TRUE(m_writer->addNumberContent(String("12"), FALSE));
  // FALSE puts the end tag right behind the content, so 12 and both tags of b share one line. The
  // TRUE that ends a gives its end tag a line of its own.
  EXPECT_TRUE(m_writer->endTag(FALSE));
  EXPECT_TRUE(m_writer->beginTag(String("c"), FALSE));
  EXPECT_TRUE(m_writer->endTag(FALSE));
  EXPECT_TRUE(m_writer->endTag(TRUE));
  EXPECT_EQ(written(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<a k=\"v\">\n"
            "    <b>12</b>\n"
            "    <c />\n"
            "</a>");
}

// The name is escaped alike in the start tag and the end tag. Special characters go out as given,
// here the space between the two contents, and string content gets its quotes from the writer.
TEST_F(XmlWriterTest, NamesValuesAndStringContentAreEscapedButNumberContentIsNot) {
  EXPECT_TRUE(m_writer->beginTag(String("a<&\"b"), FALSE));
  EXPECT_TRUE(m_writer->addProperty(String("n'>"), String("1<2 & \"q\"")));
  EXPECT_TRUE(m_writer->addNumberContent(String("<raw&>"), FALSE));
  EXPECT_TRUE(m_writer->addSpecialCharacters(String(" ")));
  EXPECT_TRUE(m_writer->addStringContent(String("x<y"), FALSE, nullptr));
  EXPECT_TRUE(m_writer->endTag(FALSE));
  EXPECT_EQ(written(),
            "<a&lt;&amp;&quot;b n&apos;&gt;=\"1&lt;2 &amp; &quot;q&quot;\"><raw&> \"x&lt;y\"</a&lt;&amp;&quot;b>");
}

// The last argument of addStringContent points at the first break to split at, and the writer
// finds the later ones. It takes line feeds first and carriage returns once no line feed is left:
// "a\rb\nc\rd" with the break at index 3 keeps "a\rb" as one line, then splits c from d.
TEST_F(XmlWriterTest, StringContentWithLineBreaksIsWrittenAsQuotedLines) {
  struct Case {
    const char* name;
    std::string content;
    bool_t indent;
    size_t firstBreak;
    std::string expected;
  };
  const Case cases[] = {
      {"indented", "one\ntwo", TRUE, 3, "<e>    \"one\"\n    \"two\"</e>"},
      {"carriage return before the line feed is dropped", "one\r\ntwo", TRUE, 4,
       "<e>    \"one\"\n    \"two\"</e>"},
      {"continuation lines at the line start", "a\nb\nc", FALSE, 1, "<e>\"a\"\n\"b\"\n\"c\"</e>"},
      {"carriage returns alone break lines", "a\rb\rc", FALSE, 1, "<e>\"a\"\n\"b\"\n\"c\"</e>"},
      {"line feeds come before carriage returns", "a\rb\nc\rd", FALSE, 3, "<e>\"a\rb\"\n\"c\"\n\"d\"</e>"},
      {"a final break leaves an empty last line", "a\n", FALSE, 1, "<e>\"a\"\n\"\"</e>"},
      {"lines are escaped", "<\n&", FALSE, 1, "<e>\"&lt;\"\n\"&amp;\"</e>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The array has to be emptied for each case: after the previous bytes, the next start tag
    // would begin with a line feed.
    m_output->clear();
    m_writer->clear();
    const String content = String::newFromBytes(c.content.data(), c.content.size());
    ASSERT_TRUE(m_writer->beginTag(String("e"), FALSE));
    // The break is a pointer into the bytes of content, not an index, so the string must stay
    // alive through the call.
    ASSERT_TRUE(m_writer->addStringContent(content, c.indent, content.getData() + c.firstBreak));
    ASSERT_TRUE(m_writer->endTag(FALSE));
    EXPECT_EQ(written(), c.expected);
  }
}

TEST_F(XmlWriterTest, ContentInsideANestedElementIsIndentedToItsLevel) {
  const String content("p\nq");
  EXPECT_TRUE(m_writer->beginTag(String("a"), FALSE));
  EXPECT_TRUE(m_writer->beginTag(String("b"), FALSE));
  // addStringContent indents its first line but writes no line feed before it, so this one starts
  // the line. With a and b open the indentation is 2 * 4 = 8 spaces.
  EXPECT_TRUE(m_writer->addSpecialCharacters(String("\n")));
  m_writer->addStringContent(content, TRUE, content.getData() + 1);
  m_writer->endTag(TRUE);
  m_writer->endTag(TRUE);
  EXPECT_EQ(written(), "<a>\n    <b>\n        \"p\"\n        \"q\"\n    </b>\n</a>");
}

TEST_F(XmlWriterTest, CallsOutOfOrderAreRefusedAndWriteNothing) {
  EXPECT_FALSE(m_writer->endTag(TRUE));
  EXPECT_FALSE(m_writer->addNumberContent(String("1"), FALSE));
  EXPECT_FALSE(m_writer->addStringContent(String("s"), FALSE, nullptr));
  EXPECT_FALSE(m_writer->addProperty(String("k"), String("v")));
  EXPECT_EQ(written(), "");

  ASSERT_TRUE(m_writer->beginTag(String("a"), FALSE));
  ASSERT_TRUE(m_writer->addNumberContent(String("1"), FALSE));
  EXPECT_FALSE(m_writer->addProperty(String("k"), String("v")));
  ASSERT_TRUE(m_writer->beginTag(String("b"), FALSE));
  ASSERT_TRUE(m_writer->endTag(FALSE));
  // Element a is current again, but its start tag was closed before b began, so it takes no more
  // attributes.
  EXPECT_FALSE(m_writer->addProperty(String("k"), String("v")));
  ASSERT_TRUE(m_writer->endTag(FALSE));
  EXPECT_FALSE(m_writer->endTag(FALSE));
  EXPECT_EQ(written(), "<a>1\n    <b /></a>");

  IXmlWriter* unset = zor_createObject<IXmlWriter>();
  EXPECT_FALSE(unset->beginTag(String("a"), FALSE));
  EXPECT_FALSE(unset->addSpecialCharacters(String(" ")));
  EXPECT_FALSE(unset->addProperty(String("k"), String("v")));
  EXPECT_FALSE(unset->endTag(FALSE));
  unset->release();
}

// The question mark is written when the start tag closes. Content closes that of pi, which then
// ends with an ordinary end tag, while q closes in endTag and gets none, so its TRUE adds no line.
TEST_F(XmlWriterTest, AProcessingInstructionWithoutAttributesClosesWithItsQuestionMark) {
  m_writer->beginTag(String("pi"), TRUE);
  m_writer->addSpecialCharacters(String("x"));
  m_writer->endTag(FALSE);
  m_writer->beginTag(String("q"), TRUE);
  m_writer->endTag(TRUE);
  EXPECT_EQ(written(), "<?pi?>x</pi>\n<?q?>");
}

TEST_F(XmlWriterTest, ABreakOutsideTheContentIsNotFollowed) {
  const String other("elsewhere\n");
  m_writer->beginTag(String("e"), FALSE);
  // The pointer is to the line feed at index 9 of the other string, so the content is written as
  // one quoted text with its own line feed kept inside.
  EXPECT_TRUE(m_writer->addStringContent(String("a\nb"), FALSE, other.getData() + 9));
  m_writer->endTag(FALSE);
  EXPECT_EQ(written(), "<e>\"a\nb\"</e>");
}

TEST_F(XmlWriterTest, AsAnObjectItIsNamedClearedAndClonedWithoutItsOutput) {
  EXPECT_EQ(std::string(m_writer->getClassName().getData()), "XmlWriter");
  EXPECT_EQ(m_writer->getClassGUID(), zor_makeGUID("b63db42e-eaa9-4ebd-96a9-f04a67f568ef"));
  EXPECT_TRUE(m_writer->findClassGUID(ZOR_TEXT_WRITER_CLASS_GUID));
  EXPECT_TRUE(m_writer->findClassGUID(ZOR_WRITER_CLASS_GUID));
  EXPECT_EQ(m_writer->findInterfaceObjectByClassGUID(ZOR_XML_WRITER_CLASS_GUID), static_cast<IObject*>(m_writer));
  EXPECT_NE(m_writer->getXmlWriterReserved(), nullptr);
  IObject* byName = zor_createObjectFromName(String("XmlWriter"));
  ASSERT_NE(byName, nullptr);
  EXPECT_NE(dynamic_cast<IXmlWriter*>(byName), nullptr);
  byName->release();

  // Clearing forgets the open elements and the open start tag and keeps the output.
  m_writer->beginTag(String("a"), FALSE);
  m_writer->clear();
  EXPECT_EQ(m_writer->getOutputData(FALSE), m_output);
  EXPECT_FALSE(m_writer->endTag(FALSE));
  EXPECT_FALSE(m_writer->addProperty(String("k"), String("v")));
  m_writer->beginTag(String("b"), FALSE);
  m_writer->endTag(FALSE);
  // The unfinished start tag of a stays as it was. The tag of b begins on a new line because the
  // output is not empty, and without indentation because no element is open.
  EXPECT_EQ(written(), "<a\n<b />");

  IXmlWriter* copy = dynamic_cast<IXmlWriter*>(m_writer->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getOutputData(FALSE), nullptr);
  EXPECT_FALSE(copy->beginTag(String("c"), FALSE));
  copy->release();
}

}  // namespace
