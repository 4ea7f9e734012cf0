// The syntax tree's nodes: the kind, kind text and expression test of every class, shared
// children released once, clearing, copies and the root of member chains.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>

#include <functional>
#include <map>
#include <string>

#include "zor_common/language/ast_nodes.h"
#include "zor_common/language/parser_log_message.h"
#include "zor_common/text/string.h"
#include "zor_common/language/ast_test_support.h"

namespace zor_ast_nodes_test {

using namespace zor;
using zor_ast_test::ASTTest;
using zor_ast_test::identifier;

struct NodeRow {
  const char* m_class;
  uint32_t m_kind;
  const char* m_kindText;
  bool m_isExpression;
};

const NodeRow NODE_ROWS[] = {
    {"QueueReservedASTNode", 1, "QueueReserved", false},
    {"ListReservedASTNode", 2, "ListReserved", false},
    {"TranslationUnitASTNode", 3, "TranslationUnit", false},
    {"PropertyASTNode", 4, "Property", false},
    {"TypeNameASTNode", 5, "TypeName", false},
    {"PointersASTNode", 6, "Pointers", false},
    {"StaticArrayASTNode", 7, "StaticArray", false},
    {"VariableAndOrFunctionDeclarationASTNode", 8, "VariableAndOrFunctionDeclaration", false},
    {"ParameterDeclarationASTNode", 9, "ParameterDeclaration", false},
    {"VariableDeclaratorASTNode", 10, "VariableDeclarator", false},
    {"FunctionDeclaratorASTNode", 11, "FunctionDeclarator", false},
    {"FunctionDefinitionASTNode", 12, "FunctionDefinition", false},
    {"IfTestASTNode", 13, "IfTest", false},
    {"SwitchCaseASTNode", 14, "SwitchCase", false},
    {"BlockStatementASTNode", 15, "BlockStatement", false},
    {"ExpressionStatementASTNode", 16, "ExpressionStatement", false},
    {"IfStatementASTNode", 17, "IfStatement", false},
    {"ForStatementASTNode", 18, "ForStatement", false},
    {"WhileStatementASTNode", 19, "WhileStatement", false},
    {"DoWhileStatementASTNode", 20, "DoWhileStatement", false},
    {"SwitchStatementASTNode", 21, "SwitchStatement", false},
    {"LabeledStatementASTNode", 22, "LabeledStatement", false},
    {"GotoStatementASTNode", 23, "GotoStatement", false},
    {"BreakStatementASTNode", 24, "BreakStatement", false},
    {"ContinueStatementASTNode", 25, "ContinueStatement", false},
    {"ReturnStatementASTNode", 26, "ReturnStatement", false},
    {"IdentifierExpressionASTNode", 27, "IdentifierExpression", true},
    {"LiteralExpressionASTNode", 28, "LiteralExpression", true},
    {"AssignmentExpressionASTNode", 29, "AssignmentExpression", true},
    {"ConditionalExpressionASTNode", 30, "ConditionalExpression", true},
    {"CallExpressionASTNode", 31, "CallExpression", true},
    {"ArrayExpressionASTNode", 32, "ArrayExpression", true},
    {"SequenceExpressionASTNode", 33, "SequenceExpression", true},
    {"UnaryExpressionASTNode", 34, "UnaryExpression", true},
    {"BinaryExpressionASTNode", 35, "BinaryExpression", true},
    {"CStyleCastExpressionASTNode", 38, "CStyleCastExpression", true},
    {"MemberExpressionASTNode", 41, "MemberExpression", true},
    {"LogicalExpressionASTNode", 42, "LogicalExpression", true},
    {"EmptyStatementASTNode", 43, "EmptyStatement", false},
};

// A new node of each class, by class name.
const std::map<std::string, std::function<ASTNode*()>>& nodeMakers() {
  static const std::map<std::string, std::function<ASTNode*()>> s_makers = [] {
    std::map<std::string, std::function<ASTNode*()>> makers;
#define ZOR_AST_TEST_MAKER(p_class, p_kind, p_kindText, p_fields, p_extra) \
  makers[#p_class] = [] { return static_cast<ASTNode*>(new p_class()); };
    ZOR_AST_NODE_CLASSES(ZOR_AST_TEST_MAKER)
#undef ZOR_AST_TEST_MAKER
    return makers;
  }();
  return s_makers;
}

TEST(ASTNodes, EveryClassReportsItsKindItsNameAndWhetherItIsAnExpression) {
  ASSERT_EQ(std::size(NODE_ROWS), 39u);
  ASSERT_EQ(nodeMakers().size(), 39u);
  for (const NodeRow& row : NODE_ROWS) {
    SCOPED_TRACE(row.m_class);
    ASSERT_EQ(nodeMakers().count(row.m_class), 1u);
    ASTNode* node = nodeMakers().at(row.m_class)();
    EXPECT_EQ(static_cast<uint32_t>(node->getKind()), row.m_kind);
    EXPECT_EQ(std::string(node->getTypeName().getData()), row.m_class);
    EXPECT_EQ(&node->getTypeName(), &node->getTypeName());
    EXPECT_EQ(node->isExpression() != 0, row.m_isExpression);
    node->release();
  }
  ASTNode* base = new ASTNode();
  EXPECT_EQ(base->getKind(), ZOR_AST_NODE_KIND_UNKNOWN);
  EXPECT_EQ(std::string(base->getTypeName().getData()), "ASTNode");
  base->release();
}

TEST(ASTNodes, ASharedChildOutlivesOneParentAndGoesWithTheOther) {
  IdentifierExpressionASTNode* shared = identifier("x");
  ReturnStatementASTNode* first = new ReturnStatementASTNode();
  first->argument = shared;
  ExpressionStatementASTNode* second = new ExpressionStatementASTNode();
  second->expression = static_cast<ASTNode*>(shared->addRef());
  EXPECT_EQ(shared->getRefCount(), 1u);
  first->release();
  EXPECT_EQ(shared->getRefCount(), 0u);
  EXPECT_EQ(std::string(static_cast<IdentifierExpressionASTNode*>(second->expression)->name.getData()), "x");
  // The last parent gives back the last reference: AddressSanitizer reports any second release.
  second->release();
}

TEST(ASTNodes, ACopySharesChildrenAndListElements) {
  CallExpressionASTNode* call = new CallExpressionASTNode();
  call->callee = identifier("f");
  call->arguments.pushBack(identifier("a"));
  call->setLogMessage(new ParserLogMessage());
  CallExpressionASTNode* copy = new CallExpressionASTNode(*call);
  EXPECT_EQ(copy->callee, call->callee);
  EXPECT_EQ(copy->arguments.frontConst(), call->arguments.frontConst());
  EXPECT_EQ(call->callee->getRefCount(), 1u);
  EXPECT_EQ(copy->logMessage, call->logMessage);

  CallExpressionASTNode* other = new CallExpressionASTNode();
  other->callee = identifier("g");
  *other = *call;
  EXPECT_EQ(other->callee, call->callee);
  EXPECT_EQ(call->callee->getRefCount(), 2u);
  CallExpressionASTNode& same = *other;
  *other = same;
  EXPECT_EQ(call->callee->getRefCount(), 2u);
  other->release();
  copy->release();
  EXPECT_EQ(call->callee->getRefCount(), 0u);
  EXPECT_EQ(call->logMessage->getRefCount(), 0u);
  call->release();
}

TEST(ASTNodes, ClearReleasesTheFieldsOnceAndKeepsTheDiagnostic) {
  BinaryExpressionASTNode* binary = new BinaryExpressionASTNode();
  binary->operatorText = "+";
  binary->left = identifier("a");
  IdentifierExpressionASTNode* right = identifier("b");
  binary->right = static_cast<ASTNode*>(right->addRef());
  ParserLogMessage* message = new ParserLogMessage();
  binary->setLogMessage(message);
  binary->clear();
  EXPECT_EQ(binary->left, nullptr);
  EXPECT_EQ(binary->right, nullptr);
  EXPECT_EQ(binary->operatorText.getLength(), 0u);
  EXPECT_EQ(right->getRefCount(), 0u);
  EXPECT_EQ(binary->logMessage, message);
  binary->ASTNode::clear();
  EXPECT_EQ(binary->logMessage, nullptr);
  right->release();
  binary->release();

  TypeNameASTNode* type = new TypeNameASTNode();
  type->isConst = 1;
  type->structFields.pushBack(new PropertyASTNode());
  type->clear();
  EXPECT_EQ(type->isConst, 0);
  EXPECT_TRUE(type->structFields.isEmpty());
  type->release();
}

// a[2][3] and p->q.r find their identifier; a chain that starts with a call, or has no object,
// finds none.
TEST(ASTNodes, TheRootIdentifierOfAMemberChain) {
  MemberExpressionASTNode* inner = new MemberExpressionASTNode();
  inner->computed = 1;
  IdentifierExpressionASTNode* a = identifier("a");
  inner->object = a;
  MemberExpressionASTNode* outer = new MemberExpressionASTNode();
  outer->computed = 1;
  outer->object = inner;
  EXPECT_EQ(outer->getRootIdentifier(), a);
  EXPECT_EQ(a->getRefCount(), 0u);
  outer->release();

  MemberExpressionASTNode* arrow = new MemberExpressionASTNode();
  arrow->pointerAccess = 1;
  IdentifierExpressionASTNode* p = identifier("p");
  arrow->object = p;
  arrow->property = identifier("q");
  MemberExpressionASTNode* dot = new MemberExpressionASTNode();
  dot->object = arrow;
  dot->property = identifier("r");
  EXPECT_EQ(dot->getRootIdentifier(), p);
  dot->release();

  MemberExpressionASTNode* ofCall = new MemberExpressionASTNode();
  ofCall->object = new CallExpressionASTNode();
  EXPECT_EQ(ofCall->getRootIdentifier(), nullptr);
  ofCall->release();
  MemberExpressionASTNode* bare = new MemberExpressionASTNode();
  EXPECT_EQ(bare->getRootIdentifier(), nullptr);
  bare->release();
}

TEST_F(ASTTest, ANullListElementEndsTheProcessUnderCommon) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        BlockStatementASTNode* block = new BlockStatementASTNode();
        block->body.pushBack(nullptr);
        block->release();
      },
      testing::KilledBySignal(SIGABRT), "ERROR +common .*assert\\(node != NULL\\)");
}

}  // namespace zor_ast_nodes_test
