// The JSON parser's and writer's forwarding wrappers: their own operations sit after the text
// parser's and the text writer's in the frozen slot order, each reaches the same operation of the
// wrapped object with the same arguments and hands back its result, and a class of another module
// derived from a wrapper works through the core's parser and writer.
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

struct Call {
  std::string name;
  const void* first;
  const void* second;
};
std::vector<Call> g_calls;

void note(const char* p_name, const void* p_first = nullptr, const void* p_second = nullptr) {
  g_calls.push_back({p_name, p_first, p_second});
}
const void* flag(bool_t p_value) { return reinterpret_cast<const void*>(uintptr_t(p_value) + 0x100); }

// The core's parser and writer, noting the calls of their own operations and answering with
// values the caller can recognise.
class RecordingJsonParser : public zor::JsonParser {
 public:
  bool_t parse() override {
    note("parse");
    return TRUE;
  }
  JsonElement* getElementTree() const override {
    note("getElementTree");
    return m_tree;
  }
  zor::JsonParserReserved* getJsonParserReserved() const override {
    note("getJsonParserReserved");
    return JsonParser::getJsonParserReserved();
  }
  JsonElement* m_tree = reinterpret_cast<JsonElement*>(0x1000);
};

class RecordingJsonWriter : public zor::JsonWriter {
 public:
  bool_t beginTag(const String& p_name, bool_t p_array) override {
    note("beginTag", &p_name, flag(p_array));
    return TRUE;
  }
  bool_t endTag(bool_t p_array) override {
    note("endTag", flag(p_array));
    return FALSE;
  }
  bool_t addProperty(const String& p_name, const String& p_value, bool_t p_raw, bool_t p_newLine) override {
    note("addProperty", &p_name, &p_value);
    note("addProperty.flags", flag(p_raw), flag(p_newLine));
    return TRUE;
  }
  bool_t addContent(const String& p_content, bool_t p_indent) override {
    note("addContent", &p_content, flag(p_indent));
    return FALSE;
  }
  bool_t addSpecialCharacters(const String& p_text) override {
    note("addSpecialCharacters", &p_text);
    return TRUE;
  }
  zor::JsonWriterReserved* getJsonWriterReserved() const override {
    note("getJsonWriterReserved");
    return JsonWriter::getJsonWriterReserved();
  }
};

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
    g_calls.clear();
  }

  static void expectCalls(const std::vector<Call>& p_expected) {
    ASSERT_EQ(g_calls.size(), p_expected.size());
    for (size_t i = 0; i < p_expected.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(g_calls[i].name, p_expected[i].name);
      EXPECT_EQ(g_calls[i].first, p_expected[i].first);
      EXPECT_EQ(g_calls[i].second, p_expected[i].second);
    }
  }
};

TEST_F(JsonWrapperTest, TheParsersOwnOperationsForwardWithTheirResults) {
  zor_setInterfaceAllocator<IJsonParser>(m_appData, &zor_core_test::allocateAs<IJsonParser, RecordingJsonParser>);
  ExtendedJsonParser* wrapper = new ExtendedJsonParser();
  RecordingJsonParser* inner = dynamic_cast<RecordingJsonParser*>(wrapper->inner());
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->getTLIObject(), static_cast<IObject*>(wrapper));
  IJsonParser* parser = wrapper;
  EXPECT_EQ(parser->parse(), TRUE);
  EXPECT_EQ(parser->getElementTree(), inner->m_tree);
  EXPECT_EQ(parser->getJsonParserReserved(), inner->zor::JsonParser::getJsonParserReserved());
  expectCalls({{"parse", nullptr, nullptr}, {"getElementTree", nullptr, nullptr}, {"getJsonParserReserved", nullptr, nullptr}});
  wrapper->release();
}

TEST_F(JsonWrapperTest, TheWritersOwnOperationsForwardWithTheirArgumentsAndResults) {
  zor_setInterfaceAllocator<IJsonWriter>(m_appData, &zor_core_test::allocateAs<IJsonWriter, RecordingJsonWriter>);
  ExtendedJsonWriter* wrapper = new ExtendedJsonWriter();
  RecordingJsonWriter* inner = dynamic_cast<RecordingJsonWriter*>(wrapper->inner());
  ASSERT_NE(inner, nullptr);
  IJsonWriter* writer = wrapper;
  const String name("n");
  const String value("v");
  EXPECT_EQ(writer->beginTag(name, TRUE), TRUE);
  EXPECT_EQ(writer->endTag(FALSE), FALSE);
  EXPECT_EQ(writer->addProperty(name, value, TRUE, FALSE), TRUE);
  EXPECT_EQ(writer->addContent(value, TRUE), FALSE);
  EXPECT_EQ(writer->addSpecialCharacters(value), TRUE);
  EXPECT_EQ(writer->getJsonWriterReserved(), inner->zor::JsonWriter::getJsonWriterReserved());
  expectCalls({{"beginTag", &name, flag(TRUE)},
               {"endTag", flag(FALSE), nullptr},
               {"addProperty", &name, &value},
               {"addProperty.flags", flag(TRUE), flag(FALSE)},
               {"addContent", &value, flag(TRUE)},
               {"addSpecialCharacters", &value, nullptr},
               {"getJsonWriterReserved", nullptr, nullptr}});
  wrapper->release();
}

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
