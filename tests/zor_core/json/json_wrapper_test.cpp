// The JSON parser's and writer's forwarding wrappers: their own operations sit after the text
// parser's and the text writer's in the frozen slot order, and a class of another module derived
// from a wrapper works through the core's parser and writer. That every operation is forwarded is
// checked for every wrapper at once, from the operation lists.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "zor_common/parsing/i_json_parser.h"
#include "zor_common/serialization/i_json_writer.h"
#include "zor_common/wrappers/w_json_parser.h"
#include "zor_common/wrappers/w_json_writer.h"
#include "zor_core/core_test_support.h"
#include "zor_core/json/json_parser.h"
#include "zor_core/json/json_test_support.h"
#include "zor_core/json/json_writer.h"
#include "zor_core/wrapper_test_support.h"

namespace {

using zor::Array;
using zor::IJsonParser;
using zor::IJsonWriter;
using zor::IObject;
using zor::JsonElement;
using zor::String;

// Classes of another module over the parser and the writer, as the wrappers are meant to be used.
using ExtendedJsonParser = zor_core_test::ExtendedWrapper<zor::WJsonParser>;
using ExtendedJsonWriter = zor_core_test::ExtendedWrapper<zor::WJsonWriter>;

#if defined(__x86_64__) || defined(__aarch64__)
using zor_core_test::slotOf;

TEST(JsonLayoutTest, TheOwnOperationsFollowTheTextParsersAndTheTextWritersInTheirOrder) {
  EXPECT_EQ(slotOf(&IJsonParser::parse), 46u);
  EXPECT_EQ(slotOf(&IJsonParser::getTextParserReserved), 67u);
  EXPECT_EQ(slotOf(&IJsonParser::getElementTree), 68u);
  EXPECT_EQ(slotOf(&IJsonParser::getJsonParserReserved), 69u);
  EXPECT_EQ(slotOf(&zor::WJsonParser::parse), 46u);
  EXPECT_EQ(slotOf(&zor::WJsonParser::getElementTree), 68u);

  EXPECT_EQ(slotOf(&IJsonWriter::getTextWriterReserved), 46u);
  EXPECT_EQ(slotOf(&IJsonWriter::beginTag), 47u);
  EXPECT_EQ(slotOf(&IJsonWriter::endTag), 48u);
  EXPECT_EQ(slotOf(&IJsonWriter::addProperty), 49u);
  EXPECT_EQ(slotOf(&IJsonWriter::addContent), 50u);
  EXPECT_EQ(slotOf(&IJsonWriter::addSpecialCharacters), 51u);
  EXPECT_EQ(slotOf(&IJsonWriter::getJsonWriterReserved), 52u);
  EXPECT_EQ(slotOf(&zor::WJsonWriter::endTag), 48u);
  EXPECT_EQ(slotOf(&zor::WJsonWriter::getJsonWriterReserved), 52u);
}
#endif

class JsonWrapperTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }
};

TEST_F(JsonWrapperTest, OverTheCoresClassesTheWrappersWriteAndReadADocument) {
  ExtendedJsonWriter* writer = new ExtendedJsonWriter();
  EXPECT_EQ(std::string(writer->getClassName().getData()), "JsonWriter");
  Array<unsigned char>* document = new Array<unsigned char>();
  writer->setOutputData(document);
  ASSERT_TRUE(writer->beginTag(String("o"), FALSE));
  ASSERT_TRUE(writer->addProperty(String("k"), String("v"), FALSE, FALSE));
  ASSERT_TRUE(writer->endTag(FALSE));
  EXPECT_EQ(zor_json_test::text(*document), "\"o\":{\"k\":\"v\"}");
  // The writer level's own teardown, through the inner writer's companion, closes every level.
  ASSERT_TRUE(writer->beginTag(String("p"), FALSE));
  writer->release_This();
  EXPECT_FALSE(writer->endTag(FALSE));

  ExtendedJsonParser* parser = new ExtendedJsonParser();
  EXPECT_EQ(std::string(parser->getClassName().getData()), "JsonParser");
  parser->setInputData(document);
  ASSERT_TRUE(parser->parse());
  // The level left open ends the input right after its brace, so it adds no member.
  EXPECT_EQ(zor_json_test::describe(parser->getElementTree()), "{o:{k=<v>}}");
  // A copy shares the input but not the tree; the parser level's teardown drops the tree.
  ExtendedJsonParser* copy = new ExtendedJsonParser();
  copy->copy_Backwards(parser);
  EXPECT_EQ(copy->getInputData(), document);
  EXPECT_EQ(copy->getElementTree(), nullptr);
  parser->release_This();
  parser->init_This();
  EXPECT_EQ(parser->getElementTree(), nullptr);

  copy->release();
  parser->release();
  writer->release();
  document->release();
}

TEST_F(JsonWrapperTest, AWrapperWithoutAnObjectFromTheTableEndsTheProcess) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        zor_setInterfaceAllocator<IJsonParser>(m_appData, &zor_core_test::allocateNothing<IJsonParser>);
        new ExtendedJsonParser();
      },
      testing::KilledBySignal(SIGABRT), "assert\\(interfaceJsonParser != NULL\\)");
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        zor_setInterfaceAllocator<IJsonWriter>(m_appData, &zor_core_test::allocateNothing<IJsonWriter>);
        new ExtendedJsonWriter();
      },
      testing::KilledBySignal(SIGABRT), "assert\\(interfaceJsonWriter != NULL\\)");
}

}  // namespace
