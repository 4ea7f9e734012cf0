// The lexer's forwarding wrapper: its operations keep their slots after IObject's, and the wrapper
// over the core's own lexer reads and copies through it. That every operation is forwarded is
// checked for every wrapper at once, from the operation lists.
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
using zor::ILexer;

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
  }
};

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
