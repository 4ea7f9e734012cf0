// The syntax tree printed as JSON through the core module's writer: the exact bytes of a small
// tree, the value forms (quoted flags, unquoted numbers, {} for an absent child, [] for an empty
// list), and one golden document per class, each of which jq parses. ZOR_WRITE_AST_GOLDENS=1
// writes the goldens instead of comparing them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "zor_common/language/ast_nodes.h"
#include "zor_common/language/ast_test_support.h"

namespace zor_ast_json_test {

using namespace zor;
using zor_ast_test::ASTTest;
using zor_ast_test::identifier;

std::string goldenPath(const std::string& p_name) { return std::string(ZOR_LANGUAGE_TEST_DATA_DIR) + "/ast/" + p_name; }

std::string readFile(const std::string& p_path) {
  std::ifstream in(p_path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(ASTTest, AReturnOfAnIdentifierPrintsSixLines) {
  ReturnStatementASTNode* statement = new ReturnStatementASTNode();
  statement->argument = identifier("x");
  EXPECT_EQ(printDocument(statement),
            "{\n"
            "    \"kind\":\"ReturnStatement\", \n"
            "    \"argument\":{\n"
            "        \"kind\":\"IdentifierExpression\", \n"
            "        \"name\":\"x\"}\n"
            "}");
  statement->release();
}

TEST_F(ASTTest, ValuesPrintInTheirForms) {
  LiteralExpressionASTNode* literal = new LiteralExpressionASTNode();
  literal->literalKind = 2;
  literal->numericLiteralLongCount = 2;
  literal->value = "\"a\\b\"";
  literal->raw = literal->value;
  const std::string printed = printDocument(literal);
  EXPECT_NE(printed.find("\"literalKind\":2, "), std::string::npos) << printed;
  EXPECT_NE(printed.find("\"numericLiteralLongCount\":2, "), std::string::npos) << printed;
  EXPECT_NE(printed.find("\"value\":\"\\\"a\\\\b\\\"\", "), std::string::npos) << printed;
  literal->release();

  MemberExpressionASTNode* member = new MemberExpressionASTNode();
  member->pointerAccess = 1;
  member->object = identifier("p");
  const std::string memberText = printDocument(member);
  EXPECT_NE(memberText.find("\"computed\":\"false\", \n    \"pointerAccess\":\"true\", "), std::string::npos)
      << memberText;
  EXPECT_NE(memberText.find("\"property\":{}"), std::string::npos) << memberText;
  member->release();

  CallExpressionASTNode* call = new CallExpressionASTNode();
  call->callee = identifier("f");
  call->arguments.pushBack(identifier("a"));
  call->arguments.pushBack(identifier("b"));
  EXPECT_EQ(printDocument(call),
            "{\n"
            "    \"kind\":\"CallExpression\", \n"
            "    \"callee\":{\n"
            "        \"kind\":\"IdentifierExpression\", \n"
            "        \"name\":\"f\"}, \n"
            "    \"arguments\":[\n"
            "        {\n"
            "            \"kind\":\"IdentifierExpression\", \n"
            "            \"name\":\"a\"}, \n"
            "        {\n"
            "            \"kind\":\"IdentifierExpression\", \n"
            "            \"name\":\"b\"}\n"
            "    ]\n"
            "}");
  call->release();
}

TEST_F(ASTTest, APropertyPrintsKindTwice) {
  PropertyASTNode* property = new PropertyASTNode();
  property->kind = "init";
  const std::string printed = printDocument(property);
  const size_t first = printed.find("\"kind\":\"Property\"");
  const size_t second = printed.find("\"kind\":\"init\"");
  ASSERT_NE(first, std::string::npos) << printed;
  ASSERT_NE(second, std::string::npos) << printed;
  EXPECT_LT(first, second);
  property->release();
}

// A fresh node of every class: its kind text, "false" flags, empty strings, 0 numbers, {} children
// and [] lists, byte for byte, and each document parses with jq.
TEST_F(ASTTest, EveryFreshNodeMatchesItsGolden) {
  const bool write = getenv("ZOR_WRITE_AST_GOLDENS") != nullptr;
  size_t checked = 0;
#define ZOR_AST_GOLDEN(p_class, p_kind, p_kindText, p_fields, p_extra)           \
  {                                                                              \
    SCOPED_TRACE(#p_class);                                                      \
    p_class* node = new p_class();                                               \
    const std::string printed = printDocument(node);                             \
    node->release();                                                             \
    const std::string path = goldenPath(#p_class ".json");                      \
    if (write) {                                                                 \
      std::ofstream(path, std::ios::binary) << printed;                          \
    }                                                                            \
    EXPECT_EQ(printed, readFile(path));                                          \
    EXPECT_EQ(std::system(("jq . '" + path + "' > /dev/null").c_str()), 0);      \
    ++checked;                                                                   \
  }
  ZOR_AST_NODE_CLASSES(ZOR_AST_GOLDEN)
#undef ZOR_AST_GOLDEN
  EXPECT_EQ(checked, 39u);
}

}  // namespace zor_ast_json_test
