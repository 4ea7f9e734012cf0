// The XML parser's and writer's forwarding wrappers: the interfaces keep their slot numbers, and
// the wrappers over the core's own classes parse, write and copy through them. That every
// operation is forwarded is checked for every wrapper at once, from the operation lists.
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

using ExtendedXmlWriter = zor_core_test::ExtendedWrapper<zor::WXmlWriter>;
using ExtendedXmlParser = zor_core_test::ExtendedWrapper<zor::WXmlParser>;

#if defined(__x86_64__) || defined(__aarch64__)
using zor_core_test::slotOf;

// Each number is a position in the virtual table, which runs on from the base interfaces, so a
// virtual function added, removed or moved in a base shifts the numbers after it and fails here.
// The parser's own operations start at 68, right after getTextParserReserved at 67, and the
// wrapper answers at the interface's slot.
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

class XmlWrapperTest : public zor_xml_test::CoreFixture {};

TEST_F(XmlWrapperTest, OverTheCoresClassesTheyWriteParseAndCopyThroughTheInnerObjects) {
  ExtendedXmlWriter* writer = new ExtendedXmlWriter();
  EXPECT_EQ(std::string(writer->getClassName().getData()), "XmlWriter");
  zor::Array<uint8_t>* output = new zor::Array<uint8_t>();
  // The test keeps its own reference to the array, so the bytes outlive the writer's release and
  // serve as the parser's input below.
  writer->setOutputData(output);
  EXPECT_TRUE(writer->beginTag(String("a"), FALSE));
  EXPECT_TRUE(writer->addProperty(String("k"), String("v/w")));
  EXPECT_TRUE(writer->beginTag(String("b"), FALSE));
  EXPECT_TRUE(writer->endTag(FALSE));
  // The writer level's own teardown, through the companion, forgets the open elements.
  writer->release_This();
  writer->init_This();
  // Element a was still open before the teardown. With the open elements forgotten there is
  // nothing to end, so the output stops after b.
  EXPECT_FALSE(writer->endTag(TRUE));
  EXPECT_EQ(textOf(output), "<a k=\"v/w\">\n    <b />");
  writer->release();

  ExtendedXmlParser* parser = new ExtendedXmlParser();
  EXPECT_EQ(std::string(parser->getClassName().getData()), "XmlParser");
  parser->setInputData(output);
  // The document has no end tag for a, yet the parse succeeds, and the slash inside the quoted v/w
  // does not end the tag.
  ASSERT_TRUE(parser->parse());
  ASSERT_NE(parser->getElementTree(), nullptr);
  EXPECT_NE(parser->getElementTree()->findNode(zor::WrappedString("a", 1), 0), nullptr);

  ExtendedXmlParser* copy = new ExtendedXmlParser();
  // The copy shares the input array itself but does not take the tree.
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

// EXPECT_EXIT runs each block in a child process, so the replaced allocator and the redirected
// output do not reach the rest of the test. The dup2 call is needed because a death test matches
// its pattern against standard error: it sends there what is printed to standard output.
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
