// The lexer's forwarding wrapper: each operation reaches the same slot of the wrapped lexer with
// the same arguments and hands back its result, and the wrapper over the core's own lexer reads
// and copies through it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "zor_common/wrappers/w_lexer.h"
#include "zor_core/object/object.h"
#include "zor_core/parsing/lexer_test_support.h"

namespace {

using zor::Array;
using zor::HashMap;
using zor::ILexer;
using zor::IObject;
using zor::LiteralTypeDescriptor;
using zor::String;
using zor::Token;

// Every call that reached the fake, in order, with the address of its argument.
struct LexerCall {
  std::string name;
  const void* argument;
};
std::vector<LexerCall> g_lexerCalls;

// A lexer that only records: each operation notes its name and argument and answers with a
// value of its own that the caller can recognise.
class RecordingLexer : public zor::ObjectT<ILexer> {
 public:
  const HashMap<String, unsigned char>& getKeywords() const override { return note("getKeywords", nullptr, m_keywords); }
  void pushBackKeywords(const String& p_words) override { note("pushBackKeywords", &p_words); }
  void setKeywords(const HashMap<String, unsigned char>& p_keywords) override { note("setKeywords", &p_keywords); }
  void clearKeywords() override { note("clearKeywords", nullptr); }
  const HashMap<String, unsigned char>& getPunctuators() const override {
    return note("getPunctuators", nullptr, m_punctuators);
  }
  void pushBackPunctuators(const String& p_text) override { note("pushBackPunctuators", &p_text); }
  void setPunctuators(const HashMap<String, unsigned char>& p_map) override { note("setPunctuators", &p_map); }
  void clearPunctuators() override { note("clearPunctuators", nullptr); }
  const HashMap<String, unsigned char>& getFillers() const override { return note("getFillers", nullptr, m_fillers); }
  void pushBackFiller(const String& p_filler) override { note("pushBackFiller", &p_filler); }
  void setFillers(const HashMap<String, unsigned char>& p_map) override { note("setFillers", &p_map); }
  void clearFillers() override { note("clearFillers", nullptr); }
  const String& getInlineCommentWord() const override { return note("getInlineCommentWord", nullptr, m_words[0]); }
  void setInlineCommentWord(const String& p_word) override { note("setInlineCommentWord", &p_word); }
  const String& getBeginCommentWord() const override { return note("getBeginCommentWord", nullptr, m_words[1]); }
  void setBeginCommentWord(const String& p_word) override { note("setBeginCommentWord", &p_word); }
  const String& getEndCommentWord() const override { return note("getEndCommentWord", nullptr, m_words[2]); }
  void setEndCommentWord(const String& p_word) override { note("setEndCommentWord", &p_word); }
  Array<uint8_t>* getInputData() const override {
    note("getInputData", nullptr);
    return m_input;
  }
  void setInputData(Array<uint8_t>* p_input) override { note("setInputData", p_input); }
  void pushBackLiteralType(const LiteralTypeDescriptor& p_type) override { note("pushBackLiteralType", &p_type); }
  void clearLiteralTypes() override { note("clearLiteralTypes", nullptr); }
  bool_t readToken(Token& p_token) override {
    note("readToken", &p_token);
    p_token.m_radix = 42;
    return TRUE;
  }
  zor::LexerReserved* getLexerReserved() const override {
    note("getLexerReserved", nullptr);
    return getObjectReserved();
  }
  IObject* clone() const override { return new RecordingLexer(); }

  HashMap<String, unsigned char> m_keywords;
  HashMap<String, unsigned char> m_punctuators;
  HashMap<String, unsigned char> m_fillers;
  String m_words[3];
  Array<uint8_t>* m_input = reinterpret_cast<Array<uint8_t>*>(0x1000);

 private:
  static void note(const char* p_name, const void* p_argument) { g_lexerCalls.push_back({p_name, p_argument}); }
  template <typename T>
  static const T& note(const char* p_name, const void* p_argument, const T& p_result) {
    note(p_name, p_argument);
    return p_result;
  }
};

ILexer* allocateRecordingLexer() { return new RecordingLexer(); }
ILexer* allocateNoLexer() { return nullptr; }

// A class of another module over the lexer, as the wrapper is meant to be used.
class ExtendedLexer : public zor::WLexer {
 public:
  ExtendedLexer() { initObjectInterface(); }
  ILexer* inner() const { return m_interfaceObject; }
};

#if defined(__x86_64__) || defined(__aarch64__)
template <typename M>
size_t lexerSlotOf(M p_member) {
  uintptr_t words[2];
  memcpy(words, &p_member, sizeof(words));
  return (words[0] - 1) / sizeof(void*);
}

TEST(LexerLayoutTest, TheLexersOperationsFollowIObjectsInTheirOrder) {
  EXPECT_EQ(lexerSlotOf(&ILexer::getKeywords), 43u);
  EXPECT_EQ(lexerSlotOf(&ILexer::clearPunctuators), 50u);
  EXPECT_EQ(lexerSlotOf(&ILexer::setEndCommentWord), 60u);
  EXPECT_EQ(lexerSlotOf(&ILexer::readToken), 65u);
  EXPECT_EQ(lexerSlotOf(&ILexer::getLexerReserved), 66u);
  EXPECT_EQ(lexerSlotOf(&zor::WLexer::readToken), 65u);
}
#endif

class LexerWrapperTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    g_lexerCalls.clear();
  }
};

TEST_F(LexerWrapperTest, EveryOperationForwardsToTheSameOperationWithItsArguments) {
  zor_setInterfaceAllocator<ILexer>(m_appData, &allocateRecordingLexer);
  ExtendedLexer* wrapper = new ExtendedLexer();
  ILexer* lexer = wrapper;
  RecordingLexer* inner = dynamic_cast<RecordingLexer*>(wrapper->inner());
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->getTLIObject(), static_cast<IObject*>(wrapper));

  const String text("x");
  HashMap<String, unsigned char> map;
  Array<uint8_t> input;
  LiteralTypeDescriptor type;
  Token token;
  EXPECT_EQ(&lexer->getKeywords(), &inner->m_keywords);
  lexer->pushBackKeywords(text);
  lexer->setKeywords(map);
  lexer->clearKeywords();
  EXPECT_EQ(&lexer->getPunctuators(), &inner->m_punctuators);
  lexer->pushBackPunctuators(text);
  lexer->setPunctuators(map);
  lexer->clearPunctuators();
  EXPECT_EQ(&lexer->getFillers(), &inner->m_fillers);
  lexer->pushBackFiller(text);
  lexer->setFillers(map);
  lexer->clearFillers();
  EXPECT_EQ(&lexer->getInlineCommentWord(), &inner->m_words[0]);
  lexer->setInlineCommentWord(text);
  EXPECT_EQ(&lexer->getBeginCommentWord(), &inner->m_words[1]);
  lexer->setBeginCommentWord(text);
  EXPECT_EQ(&lexer->getEndCommentWord(), &inner->m_words[2]);
  lexer->setEndCommentWord(text);
  EXPECT_EQ(lexer->getInputData(), inner->m_input);
  lexer->setInputData(&input);
  lexer->pushBackLiteralType(type);
  lexer->clearLiteralTypes();
  EXPECT_EQ(lexer->readToken(token), TRUE);
  EXPECT_EQ(token.m_radix, 42u);
  EXPECT_EQ(lexer->getLexerReserved(), inner->getObjectReserved());

  const std::vector<std::pair<const char*, const void*>> expected = {
      {"getKeywords", nullptr},         {"pushBackKeywords", &text},       {"setKeywords", &map},
      {"clearKeywords", nullptr},       {"getPunctuators", nullptr},       {"pushBackPunctuators", &text},
      {"setPunctuators", &map},         {"clearPunctuators", nullptr},     {"getFillers", nullptr},
      {"pushBackFiller", &text},        {"setFillers", &map},              {"clearFillers", nullptr},
      {"getInlineCommentWord", nullptr}, {"setInlineCommentWord", &text},  {"getBeginCommentWord", nullptr},
      {"setBeginCommentWord", &text},   {"getEndCommentWord", nullptr},    {"setEndCommentWord", &text},
      {"getInputData", nullptr},        {"setInputData", &input},          {"pushBackLiteralType", &type},
      {"clearLiteralTypes", nullptr},   {"readToken", &token},             {"getLexerReserved", nullptr},
  };
  ASSERT_EQ(g_lexerCalls.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g_lexerCalls[i].name, expected[i].first);
    EXPECT_EQ(g_lexerCalls[i].argument, expected[i].second);
  }
  wrapper->release();
}

TEST_F(LexerWrapperTest, OverTheCoresLexerItReadsAndCopiesThroughTheInnerLexer) {
  ExtendedLexer* source = new ExtendedLexer();
  EXPECT_EQ(std::string(source->getClassName().getData()), "Lexer");
  zor_lexer_test::configureForConfigFiles(source);
  Array<uint8_t>* input = zor_lexer_test::makeInput("[a]");
  source->setInputData(input);

  ExtendedLexer* copy = new ExtendedLexer();
  copy->copy_Backwards(source);
  EXPECT_EQ(copy->getInputData(), input);
  EXPECT_EQ(input->getRefCount(), 2u);
  EXPECT_EQ(zor_lexer_test::describeAll(zor_lexer_test::readAll(copy)),
            (std::vector<std::string>{"P:[", "I:a", "P:]"}));
  // The lexer level's own teardown, through the inner lexer's companion, gives the input back.
  copy->release_This();
  copy->init_This();
  EXPECT_EQ(copy->getInputData(), nullptr);
  EXPECT_TRUE(copy->getPunctuators().isEmpty());
  EXPECT_EQ(input->getRefCount(), 1u);

  copy->release();
  source->release();
  EXPECT_EQ(input->getRefCount(), 0u);
  input->release();
}

TEST_F(LexerWrapperTest, AWrapperWithoutALexerFromTheTableEndsTheProcess) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        zor_setInterfaceAllocator<ILexer>(m_appData, &allocateNoLexer);
        new ExtendedLexer();
      },
      testing::KilledBySignal(SIGABRT), "assert\\(interfaceLexer != NULL\\)");
}

}  // namespace
