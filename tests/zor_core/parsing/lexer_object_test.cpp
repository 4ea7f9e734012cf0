// The lexer as a framework object: created through the core module's table and by its class
// name, cleared, copied and cloned with its tables and a shared input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/reflection/class_guids.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_core/parsing/lexer.h"
#include "zor_core/parsing/lexer_test_support.h"

namespace {

using zor::ILexer;
using zor::IObject;
using zor_lexer_test::describeAll;
using zor_lexer_test::LexerFixture;

TEST_F(LexerFixture, TheCoreModuleCreatesItByInterfaceAndByName) {
  EXPECT_EQ(std::string(m_lexer->getClassName().getData()), "Lexer");
  EXPECT_EQ(m_lexer->getClassGUID(), zor_makeGUID("dce04e41-fc22-4f9c-949b-ea34d07c4201"));
  EXPECT_TRUE(m_lexer->findClassGUID(ZOR_OBJECT_CLASS_GUID));
  EXPECT_EQ(m_lexer->findInterfaceObjectByClassGUID(ZOR_LEXER_CLASS_GUID), static_cast<IObject*>(m_lexer));
  EXPECT_NE(m_lexer->getLexerReserved(), nullptr);
  EXPECT_EQ(m_lexer->getInputData(), nullptr);

  IObject* byName = zor_createObjectFromName(zor::String("Lexer"));
  ASSERT_NE(byName, nullptr);
  EXPECT_NE(dynamic_cast<ILexer*>(byName), nullptr);
  byName->release();
}

TEST_F(LexerFixture, ClearEmptiesEveryTableAndDropsTheInput) {
  zor_lexer_test::configureForC(m_lexer);
  zor::Array<uint8_t>* input = zor_lexer_test::makeInput("a b");
  m_lexer->setInputData(input);
  EXPECT_EQ(input->getRefCount(), 1u);
  m_lexer->clear();
  EXPECT_EQ(input->getRefCount(), 0u);
  EXPECT_EQ(m_lexer->getInputData(), nullptr);
  EXPECT_TRUE(m_lexer->getKeywords().isEmpty());
  EXPECT_TRUE(m_lexer->getPunctuators().isEmpty());
  EXPECT_TRUE(m_lexer->getFillers().isEmpty());
  EXPECT_EQ(m_lexer->getInlineCommentWord().getLength(), 0u);
  EXPECT_EQ(m_lexer->getBeginCommentWord().getLength(), 0u);
  EXPECT_EQ(m_lexer->getEndCommentWord().getLength(), 0u);
  // No punctuator characters and no literal types are left either.
  m_lexer->pushBackFiller(zor::String(" "));
  m_lexer->setInputData(input);
  EXPECT_EQ(describeAll(zor_lexer_test::readAll(m_lexer)), (std::vector<std::string>{"I:a", "I:b"}));
  m_lexer->setInputData(zor_lexer_test::makeInput("'x'+y"));
  m_lexer->getInputData()->release();
  EXPECT_EQ(describeAll(zor_lexer_test::readAll(m_lexer)), (std::vector<std::string>{"I:'x'+y"}));
  input->release();
}

TEST_F(LexerFixture, ACloneHasTheTablesAndSharesTheInputFromItsStart) {
  zor_lexer_test::configureForC(m_lexer);
  zor::Array<uint8_t>* input = zor_lexer_test::makeInput("if x /* c */ 'q'");
  m_lexer->setInputData(input);
  zor::Token token;
  ASSERT_TRUE(m_lexer->readToken(token));

  IObject* cloned = m_lexer->clone();
  ILexer* copy = dynamic_cast<ILexer*>(cloned);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getInputData(), input);
  EXPECT_EQ(input->getRefCount(), 2u);
  EXPECT_EQ(describeAll(zor_lexer_test::readAll(copy)),
            (std::vector<std::string>{"K:if", "I:x", "#:/* c */", "C:q"}));
  // The source reads on from where it stood.
  EXPECT_EQ(describeAll(zor_lexer_test::readAll(m_lexer)), (std::vector<std::string>{"I:x", "#:/* c */", "C:q"}));

  // copy replaces what the target had.
  ILexer* target = zor_createObject<ILexer>();
  target->pushBackKeywords(zor::String("x"));
  target->copy(copy);
  EXPECT_EQ(target->getKeywords().count(zor::String("x")), 0u);
  EXPECT_EQ(target->getKeywords().count(zor::String("if")), 1u);
  EXPECT_EQ(input->getRefCount(), 3u);
  target->release();
  cloned->release();
  EXPECT_EQ(input->getRefCount(), 1u);
  input->release();
}

}  // namespace
