// The XML parser's and writer's forwarding wrappers: each operation reaches the same slot of the
// wrapped object with the same arguments and hands back its result, the interfaces keep their
// slot numbers, and the wrappers over the core's own classes parse, write and copy through them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_xml_parser.h"
#include "zor_common/wrappers/w_xml_writer.h"
#include "zor_core/wrapper_test_support.h"
#include "zor_core/xml/xml_parser.h"
#include "zor_core/xml/xml_test_support.h"
#include "zor_core/xml/xml_writer.h"

namespace {

using zor::IObject;
using zor::IXmlParser;
using zor::IXmlWriter;
using zor::String;
using zor_xml_test::makeBytes;
using zor_xml_test::textOf;

// Every call that reached a fake, in order, with its arguments as text.
std::vector<std::string> g_calls;

std::string address(const void* p_pointer) { return std::to_string(reinterpret_cast<uintptr_t>(p_pointer)); }

// Records its own operations and answers with results the caller can recognise; the rest is the
// core writer's.
class RecordingXmlWriter : public zor::XmlWriter {
 public:
  bool_t beginTag(const String& p_name, bool_t p_pi) override {
    return note("beginTag " + address(&p_name) + " " + std::to_string(p_pi), TRUE);
  }
  bool_t addProperty(const String& p_name, const String& p_value) override {
    return note("addProperty " + address(&p_name) + " " + address(&p_value), FALSE);
  }
  bool_t addNumberContent(const String& p_content, bool_t p_indent) override {
    return note("addNumberContent " + address(&p_content) + " " + std::to_string(p_indent), TRUE);
  }
  bool_t addStringContent(const String& p_content, bool_t p_indent, const char* p_break) override {
    return note("addStringContent " + address(&p_content) + " " + std::to_string(p_indent) + " " + address(p_break),
                FALSE);
  }
  bool_t addSpecialCharacters(const String& p_text) override {
    return note("addSpecialCharacters " + address(&p_text), TRUE);
  }
  bool_t endTag(bool_t p_newLine) override { return note("endTag " + std::to_string(p_newLine), FALSE); }
  zor::XmlWriterReserved* getXmlWriterReserved() const override {
    g_calls.push_back("getXmlWriterReserved");
    return getObjectReserved();
  }

 private:
  static bool_t note(const std::string& p_call, bool_t p_result) {
    g_calls.push_back(p_call);
    return p_result;
  }
};

class RecordingXmlParser : public zor::XmlParser {
 public:
  bool_t parse() override {
    g_calls.push_back("parse");
    return FALSE;
  }
  zor::XmlElement* getElementTree() const override {
    g_calls.push_back("getElementTree");
    return reinterpret_cast<zor::XmlElement*>(0x1000);
  }
  zor::XmlParserReserved* getXmlParserReserved() const override {
    g_calls.push_back("getXmlParserReserved");
    return getObjectReserved();
  }
};

// Classes of another module over the core's classes, as the wrappers are meant to be used.
using ExtendedXmlWriter = zor_core_test::ExtendedWrapper<zor::WXmlWriter>;
using ExtendedXmlParser = zor_core_test::ExtendedWrapper<zor::WXmlParser>;

#if defined(__x86_64__) || defined(__aarch64__)
using zor_core_test::slotOf;

TEST(XmlLayoutTest, TheOwnOperationsFollowTheTextParsersAndTheTextWriters) {
  EXPECT_EQ(slotOf(&IXmlParser::parse), 46u);
  EXPECT_EQ(slotOf(&IXmlParser::getTextParserReserved), 67u);
  EXPECT_EQ(slotOf(&IXmlParser::getElementTree), 68u);
  EXPECT_EQ(slotOf(&IXmlParser::getXmlParserReserved), 69u);
  EXPECT_EQ(slotOf(&zor::WXmlParser::getElementTree), 68u);
  EXPECT_EQ(slotOf(&IXmlWriter::beginTag), 47u);
  EXPECT_EQ(slotOf(&IXmlWriter::addSpecialCharacters), 51u);
  EXPECT_EQ(slotOf(&IXmlWriter::endTag), 52u);
  EXPECT_EQ(slotOf(&IXmlWriter::getXmlWriterReserved), 53u);
  EXPECT_EQ(slotOf(&zor::WXmlWriter::endTag), 52u);
}
#endif

class XmlWrapperTest : public zor_xml_test::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    g_calls.clear();
  }
};

TEST_F(XmlWrapperTest, TheWriterWrapperForwardsEachOperationWithItsArgumentsAndResult) {
  zor_setInterfaceAllocator<IXmlWriter>(m_appData, &zor_core_test::allocateAs<IXmlWriter, RecordingXmlWriter>);
  ExtendedXmlWriter* wrapper = new ExtendedXmlWriter();
  IXmlWriter* writer = wrapper;
  RecordingXmlWriter* inner = dynamic_cast<RecordingXmlWriter*>(wrapper->inner());
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->getTLIObject(), static_cast<IObject*>(wrapper));

  const String a("a");
  const String b("b");
  EXPECT_EQ(writer->beginTag(a, TRUE), TRUE);
  EXPECT_EQ(writer->addProperty(a, b), FALSE);
  EXPECT_EQ(writer->addNumberContent(b, TRUE), TRUE);
  EXPECT_EQ(writer->addStringContent(a, FALSE, b.getData()), FALSE);
  EXPECT_EQ(writer->addSpecialCharacters(b), TRUE);
  EXPECT_EQ(writer->endTag(TRUE), FALSE);
  EXPECT_EQ(writer->getXmlWriterReserved(), inner->getObjectReserved());
  EXPECT_EQ(g_calls, (std::vector<std::string>{
                         "beginTag " + address(&a) + " 1",
                         "addProperty " + address(&a) + " " + address(&b),
                         "addNumberContent " + address(&b) + " 1",
                         "addStringContent " + address(&a) + " 0 " + address(b.getData()),
                         "addSpecialCharacters " + address(&b),
                         "endTag 1",
                         "getXmlWriterReserved",
                     }));
  wrapper->release();
}

TEST_F(XmlWrapperTest, TheParserWrapperForwardsEachOperationWithItsResult) {
  zor_setInterfaceAllocator<IXmlParser>(m_appData, &zor_core_test::allocateAs<IXmlParser, RecordingXmlParser>);
  ExtendedXmlParser* wrapper = new ExtendedXmlParser();
  IXmlParser* parser = wrapper;
  RecordingXmlParser* inner = dynamic_cast<RecordingXmlParser*>(wrapper->inner());
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(parser->parse(), FALSE);
  EXPECT_EQ(parser->getElementTree(), reinterpret_cast<zor::XmlElement*>(0x1000));
  EXPECT_EQ(parser->getXmlParserReserved(), inner->getObjectReserved());
  EXPECT_EQ(g_calls, (std::vector<std::string>{"parse", "getElementTree", "getXmlParserReserved"}));
  wrapper->release();
}

TEST_F(XmlWrapperTest, OverTheCoresClassesTheyWriteParseAndCopyThroughTheInnerObjects) {
  ExtendedXmlWriter* writer = new ExtendedXmlWriter();
  EXPECT_EQ(std::string(writer->getClassName().getData()), "XmlWriter");
  zor::Array<uint8_t>* output = new zor::Array<uint8_t>();
  writer->setOutputData(output);
  writer->beginTag(String("a"), FALSE);
  writer->addProperty(String("k"), String("v/w"));
  writer->beginTag(String("b"), FALSE);
  writer->endTag(FALSE);
  // The writer level's own teardown, through the companion, forgets the open elements.
  writer->release_This();
  writer->init_This();
  EXPECT_FALSE(writer->endTag(TRUE));
  EXPECT_EQ(textOf(output), "<a k=\"v/w\">\n    <b />");
  writer->release();

  ExtendedXmlParser* parser = new ExtendedXmlParser();
  EXPECT_EQ(std::string(parser->getClassName().getData()), "XmlParser");
  parser->setInputData(output);
  ASSERT_TRUE(parser->parse());
  ASSERT_NE(parser->getElementTree(), nullptr);
  EXPECT_NE(parser->getElementTree()->findNode(zor::WrappedString("a", 1), 0), nullptr);

  ExtendedXmlParser* copy = new ExtendedXmlParser();
  copy->copy_Backwards(parser);
  EXPECT_EQ(copy->getInputData(), output);
  EXPECT_EQ(copy->getElementTree(), nullptr);
  parser->release_This();
  parser->init_This();
  EXPECT_EQ(parser->getElementTree(), nullptr);
  copy->release();
  parser->release();
  output->release();
}

TEST_F(XmlWrapperTest, AWrapperWithoutAnObjectFromTheTableEndsTheProcess) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        zor_setInterfaceAllocator<IXmlWriter>(m_appData, &zor_core_test::allocateNothing<IXmlWriter>);
        new ExtendedXmlWriter();
      },
      testing::KilledBySignal(SIGABRT), "assert\\(interfaceXmlWriter != NULL\\)");
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        zor_setInterfaceAllocator<IXmlParser>(m_appData, &zor_core_test::allocateNothing<IXmlParser>);
        new ExtendedXmlParser();
      },
      testing::KilledBySignal(SIGABRT), "assert\\(interfaceXmlParser != NULL\\)");
}

}  // namespace
