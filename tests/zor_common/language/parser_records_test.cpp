// The parser's table records and its diagnostic: their defaults, the short constructors, copies
// and clearing.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/language/parser_descriptors.h"
#include "zor_common/language/parser_log_message.h"
#include "zor_common/text/string.h"

namespace zor_parser_records_test {

using zor::String;

TEST(ParserRecords, ShortOperatorConstructorsLeaveTheLaterTokensEmpty) {
  const zor::OperatorDescriptor two(String("a+=b"), String("+="), 1, 12, 3, 2);
  EXPECT_EQ(std::string(two.m_token.getData()), "+=");
  EXPECT_EQ(two.m_secondToken.getLength(), 0u);
  EXPECT_EQ(two.m_thirdToken.getLength(), 0u);
  EXPECT_EQ(two.m_type, 1);
  EXPECT_EQ(two.m_id, 12);
  EXPECT_EQ(two.m_category, 3);
  EXPECT_EQ(two.m_precedence, 2u);
  const zor::OperatorDescriptor three(String("a?b:c"), String("?"), String(":"), 2, 30, 4, 3);
  EXPECT_EQ(std::string(three.m_secondToken.getData()), ":");
  EXPECT_EQ(three.m_thirdToken.getLength(), 0u);
  zor::OperatorDescriptor four(String("sizeof(t)"), String("sizeof"), String("("), String(")"), 0, 40, 5, 14);
  EXPECT_EQ(std::string(four.m_thirdToken.getData()), ")");
  const zor::OperatorDescriptor& same = four;
  four = same;
  EXPECT_EQ(std::string(four.m_pattern.getData()), "sizeof(t)");
  four.clear();
  EXPECT_EQ(four.m_pattern.getLength() + four.m_token.getLength() + four.m_thirdToken.getLength(), 0u);
  EXPECT_EQ(four.m_type + four.m_id + four.m_category + static_cast<int32_t>(four.m_precedence), 0);
}

TEST(ParserRecords, ADefaultBuiltinTypeAllowsEveryCombinationAndClearingRestoresIt) {
  zor::BuiltinTypeSpecifier specifier;
  EXPECT_EQ(specifier.m_name.getLength(), 0u);
  const uint8_t flags[] = {specifier.m_unsignedAllowed, specifier.m_signedAllowed, specifier.m_shortAllowed,
                           specifier.m_longAllowed, specifier.m_fifthFlag};
  for (uint8_t flag : flags) {
    EXPECT_EQ(flag, 1);
  }
  specifier = zor::BuiltinTypeSpecifier(String("void"), 0, 0, 0, 0, 0);
  const zor::BuiltinTypeSpecifier copy(specifier);
  EXPECT_EQ(std::string(copy.m_name.getData()), "void");
  EXPECT_EQ(copy.m_fifthFlag, 0);
  specifier.clear();
  EXPECT_EQ(specifier.m_name.getLength(), 0u);
  EXPECT_EQ(specifier.m_longAllowed + specifier.m_fifthFlag, 2);
}

TEST(ParserRecords, AGrouperClearsToItsDefault) {
  zor::GrouperDescriptor grouper(String("{"), String("}"), 32, 1);
  const zor::GrouperDescriptor copy = grouper;
  EXPECT_EQ(copy.m_nodeKind, 32);
  EXPECT_EQ(copy.m_isBlock, 1);
  grouper.clear();
  EXPECT_EQ(grouper.m_open.getLength() + grouper.m_close.getLength(), 0u);
  EXPECT_EQ(grouper.m_nodeKind, 0);
  EXPECT_EQ(grouper.m_isBlock, 0);
}

TEST(ParserRecords, TypeNamesAreBuiltOnce) {
  EXPECT_EQ(&zor::OperatorDescriptor::getTypeName(), &zor::OperatorDescriptor::getTypeName());
  EXPECT_EQ(std::string(zor::OperatorDescriptor::getTypeName().getData()), "OperatorDescriptor");
  EXPECT_EQ(std::string(zor::GrouperDescriptor::getTypeName().getData()), "GrouperDescriptor");
  EXPECT_EQ(std::string(zor::BuiltinTypeSpecifier::getTypeName().getData()), "BuiltinTypeSpecifier");
}

TEST(ParserLogMessage, ADefaultOrClearedMessageHasLevelOneAndNoCode) {
  zor::ParserLogMessage* message = new zor::ParserLogMessage();
  EXPECT_EQ(message->m_level, 1);
  EXPECT_EQ(message->m_code, 0u);
  EXPECT_EQ(message->m_extra, 0u);
  EXPECT_EQ(std::string(message->getTypeName().getData()), "ParserLogMessage");

  const char text[] = "int x;";
  const zor::StringCursor begin(0, 4, text, text + 6, text + 4);
  zor::ParserLogMessage* filed = new zor::ParserLogMessage(begin, begin, 2, 8, 0);
  filed->m_message = "error 0008: duplicate";
  zor::ParserLogMessage* copy = static_cast<zor::ParserLogMessage*>(filed->clone());
  EXPECT_EQ(copy->m_level, 2);
  EXPECT_EQ(copy->m_code, 8u);
  EXPECT_EQ(copy->m_begin.m_current, text + 4);
  EXPECT_EQ(std::string(copy->m_message.getData()), "error 0008: duplicate");
  EXPECT_EQ(copy->getRefCount(), 0u);

  copy->clear();
  EXPECT_EQ(copy->m_level, 1);
  EXPECT_EQ(copy->m_code, 0u);
  EXPECT_EQ(copy->m_message.getLength(), 0u);
  // Every cursor word is back to zero, as in a default message.
  EXPECT_EQ(copy->m_begin.m_begin, message->m_begin.m_begin);
  EXPECT_EQ(copy->m_begin.m_current, nullptr);
  EXPECT_EQ(copy->m_end.m_end, nullptr);
  copy->release();
  filed->release();
  message->release();
}

}  // namespace zor_parser_records_test
