// The concrete nodes of the syntax tree, each written as one list of its fields in declaration
// order: F(kind, member, "json key"). A field is a child (a counted reference, null when absent),
// a list of counted references (never holding null), a string, a flag, a number, or one of the
// two number lists of the pointer levels and array dimensions, which are not printed. From the
// list come the members, the release and reset steps, the copy that shares children, and the
// JSON members in order. The queue and list nodes are the parsers' working containers and live
// only while a line is parsed.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/language/ast_node.h"
#include "zor_common/text/string.h"

#define ZOR_AST_FIELDS_NONE(F)
#define ZOR_AST_FIELDS_RESERVED(F) \
  F(LIST, list, "list") F(FLAG, isGrouper, "isGrouper") F(STRING, grouperOpen, "grouperOpen") \
  F(STRING, grouperClosed, "grouperClosed")
#define ZOR_AST_FIELDS_TRANSLATION_UNIT(F) \
  F(LIST, body, "body") F(STRING, sourceType, "sourceType") F(FLAG, errorState, "errorState")
#define ZOR_AST_FIELDS_PROPERTY(F)                                                                     \
  F(CHILD, key, "key") F(CHILD, value, "value") F(FLAG, computed, "computed") F(STRING, kind, "kind") \
  F(FLAG, method, "method") F(FLAG, shorthand, "shorthand")
#define ZOR_AST_FIELDS_TYPE_NAME(F)                                                                    \
  F(FLAG, isTypedef, "isTypedef") F(FLAG, isStruct, "isStruct") F(FLAG, isUnion, "isUnion")          \
  F(FLAG, isEnum, "isEnum") F(FLAG, isStatic, "isStatic") F(FLAG, isConst, "isConst")                \
  F(FLAG, isShort, "isShort") F(FLAG, isLong, "isLong") F(FLAG, isSigned, "isSigned")                \
  F(FLAG, isUnsigned, "isUnsigned") F(STRING, typeSpecifier, "typeSpecifier")                        \
  F(STRING, structTagName, "structTagName") F(LIST, structFields, "structFields") F(STRING, raw, "raw")
#define ZOR_AST_FIELDS_POINTERS(F) F(FLAG_LIST, constFlags, "constFlags") F(STRING, raw, "raw")
#define ZOR_AST_FIELDS_STATIC_ARRAY(F) F(SIZE_LIST, dimensions, "dimensions") F(STRING, raw, "raw")
#define ZOR_AST_FIELDS_DECLARATION(F) F(CHILD, typeName, "typeName") F(LIST, declarators, "declarators")
#define ZOR_AST_FIELDS_PARAMETER_DECLARATION(F)                                               \
  F(CHILD, name, "name") F(CHILD, typeName, "typeName") F(CHILD, pointers, "pointers") \
  F(CHILD, staticArray, "staticArray")
#define ZOR_AST_FIELDS_VARIABLE_DECLARATOR(F)                                                   \
  F(CHILD, name, "name") F(CHILD, pointers, "pointers") F(CHILD, staticArray, "staticArray") \
  F(CHILD, init, "init")
#define ZOR_AST_FIELDS_FUNCTION_DECLARATOR(F) \
  F(CHILD, name, "name") F(CHILD, pointers, "pointers") F(LIST, parameters, "parameters")
#define ZOR_AST_FIELDS_FUNCTION_DEFINITION(F) \
  F(CHILD, typeName, "typeName") F(CHILD, declarator, "declarator") F(CHILD, body, "body")
#define ZOR_AST_FIELDS_IF_TEST(F) F(CHILD, test, "test") F(CHILD, consequent, "consequent")
#define ZOR_AST_FIELDS_SWITCH_CASE(F) F(CHILD, test, "test") F(LIST, consequent, "consequent")
#define ZOR_AST_FIELDS_BODY(F) F(LIST, body, "body")
#define ZOR_AST_FIELDS_EXPRESSION_STATEMENT(F) F(CHILD, expression, "expression")
#define ZOR_AST_FIELDS_IF_STATEMENT(F) F(LIST, tests, "tests")
#define ZOR_AST_FIELDS_FOR_STATEMENT(F) \
  F(CHILD, init, "init") F(CHILD, test, "test") F(CHILD, update, "update") F(CHILD, body, "body")
#define ZOR_AST_FIELDS_WHILE_STATEMENT(F) F(CHILD, test, "test") F(CHILD, body, "body")
#define ZOR_AST_FIELDS_DO_WHILE_STATEMENT(F) F(CHILD, body, "body") F(CHILD, test, "test")
#define ZOR_AST_FIELDS_SWITCH_STATEMENT(F) F(CHILD, discriminant, "discriminant") F(LIST, cases, "cases")
#define ZOR_AST_FIELDS_LABELED_STATEMENT(F) F(CHILD, name, "name")
#define ZOR_AST_FIELDS_GOTO_STATEMENT(F) F(CHILD, label, "label")
#define ZOR_AST_FIELDS_RETURN_STATEMENT(F) F(CHILD, argument, "argument")
#define ZOR_AST_FIELDS_IDENTIFIER(F) F(STRING, name, "name")
#define ZOR_AST_FIELDS_LITERAL(F)                                                                        \
  F(NUMBER, literalKind, "literalKind") F(NUMBER, integerLiteralType, "integerLiteralType")            \
  F(NUMBER, floatLiteralType, "floatLiteralType") F(NUMBER, characterLiteralType, "characterLiteralType") \
  F(NUMBER, stringLiteralType, "stringLiteralType") F(NUMBER, numericLiteralBase, "numericLiteralBase") \
  F(NUMBER8, numericLiteralUnsigned, "numericLiteralUnsigned")                                         \
  F(NUMBER8, numericLiteralLongCount, "numericLiteralLongCount") F(STRING, value, "value") F(STRING, raw, "raw")
#define ZOR_AST_FIELDS_OPERATION(F) \
  F(STRING, operatorText, "operator") F(CHILD, left, "left") F(CHILD, right, "right")
#define ZOR_AST_FIELDS_UNARY(F) F(STRING, operatorText, "operator") F(CHILD, argument, "argument")
#define ZOR_AST_FIELDS_CONDITIONAL(F) F(CHILD, test, "test") F(CHILD, consequent, "consequent") F(CHILD, alternate, "alternate")
#define ZOR_AST_FIELDS_CALL(F) F(CHILD, callee, "callee") F(LIST, arguments, "arguments")
#define ZOR_AST_FIELDS_ARRAY(F) F(LIST, elements, "elements")
#define ZOR_AST_FIELDS_SEQUENCE(F) F(LIST, expressions, "expressions")
#define ZOR_AST_FIELDS_MEMBER(F)                                                              \
  F(FLAG, computed, "computed") F(FLAG, pointerAccess, "pointerAccess") F(CHILD, object, "object") \
  F(CHILD, property, "property")
#define ZOR_AST_FIELDS_CAST(F) F(CHILD, typeName, "typeName") F(CHILD, pointers, "pointers") F(CHILD, argument, "argument")

// Every concrete class: p_row(class, kind enumerator, kind text, field list, extra operations).
#define ZOR_AST_NODE_CLASSES(p_row)                                                                          \
  p_row(QueueReservedASTNode, QUEUE_RESERVED, "QueueReserved", ZOR_AST_FIELDS_RESERVED, NONE)                      \
  p_row(ListReservedASTNode, LIST_RESERVED, "ListReserved", ZOR_AST_FIELDS_RESERVED, NONE)                         \
  p_row(TranslationUnitASTNode, TRANSLATION_UNIT, "TranslationUnit", ZOR_AST_FIELDS_TRANSLATION_UNIT, NONE)        \
  p_row(PropertyASTNode, PROPERTY, "Property", ZOR_AST_FIELDS_PROPERTY, NONE)                                      \
  p_row(TypeNameASTNode, TYPE_NAME, "TypeName", ZOR_AST_FIELDS_TYPE_NAME, NONE)                                    \
  p_row(PointersASTNode, POINTERS, "Pointers", ZOR_AST_FIELDS_POINTERS, NONE)                                      \
  p_row(StaticArrayASTNode, STATIC_ARRAY, "StaticArray", ZOR_AST_FIELDS_STATIC_ARRAY, NONE)                        \
  p_row(VariableAndOrFunctionDeclarationASTNode, VARIABLE_AND_OR_FUNCTION_DECLARATION,                      \
        "VariableAndOrFunctionDeclaration", ZOR_AST_FIELDS_DECLARATION, NONE)                                      \
  p_row(ParameterDeclarationASTNode, PARAMETER_DECLARATION, "ParameterDeclaration",                         \
        ZOR_AST_FIELDS_PARAMETER_DECLARATION, NONE)                                                                \
  p_row(VariableDeclaratorASTNode, VARIABLE_DECLARATOR, "VariableDeclarator", ZOR_AST_FIELDS_VARIABLE_DECLARATOR, NONE) \
  p_row(FunctionDeclaratorASTNode, FUNCTION_DECLARATOR, "FunctionDeclarator", ZOR_AST_FIELDS_FUNCTION_DECLARATOR, NONE) \
  p_row(FunctionDefinitionASTNode, FUNCTION_DEFINITION, "FunctionDefinition", ZOR_AST_FIELDS_FUNCTION_DEFINITION, NONE) \
  p_row(IfTestASTNode, IF_TEST, "IfTest", ZOR_AST_FIELDS_IF_TEST, NONE)                                            \
  p_row(SwitchCaseASTNode, SWITCH_CASE, "SwitchCase", ZOR_AST_FIELDS_SWITCH_CASE, NONE)                            \
  p_row(BlockStatementASTNode, BLOCK_STATEMENT, "BlockStatement", ZOR_AST_FIELDS_BODY, NONE)                       \
  p_row(ExpressionStatementASTNode, EXPRESSION_STATEMENT, "ExpressionStatement", ZOR_AST_FIELDS_EXPRESSION_STATEMENT, NONE) \
  p_row(IfStatementASTNode, IF_STATEMENT, "IfStatement", ZOR_AST_FIELDS_IF_STATEMENT, NONE)                        \
  p_row(EmptyStatementASTNode, EMPTY_STATEMENT, "EmptyStatement", ZOR_AST_FIELDS_NONE, NONE)                       \
  p_row(ForStatementASTNode, FOR_STATEMENT, "ForStatement", ZOR_AST_FIELDS_FOR_STATEMENT, NONE)                    \
  p_row(WhileStatementASTNode, WHILE_STATEMENT, "WhileStatement", ZOR_AST_FIELDS_WHILE_STATEMENT, NONE)            \
  p_row(DoWhileStatementASTNode, DO_WHILE_STATEMENT, "DoWhileStatement", ZOR_AST_FIELDS_DO_WHILE_STATEMENT, NONE)  \
  p_row(SwitchStatementASTNode, SWITCH_STATEMENT, "SwitchStatement", ZOR_AST_FIELDS_SWITCH_STATEMENT, NONE)        \
  p_row(LabeledStatementASTNode, LABELED_STATEMENT, "LabeledStatement", ZOR_AST_FIELDS_LABELED_STATEMENT, NONE)    \
  p_row(GotoStatementASTNode, GOTO_STATEMENT, "GotoStatement", ZOR_AST_FIELDS_GOTO_STATEMENT, NONE)                \
  p_row(BreakStatementASTNode, BREAK_STATEMENT, "BreakStatement", ZOR_AST_FIELDS_NONE, NONE)                       \
  p_row(ContinueStatementASTNode, CONTINUE_STATEMENT, "ContinueStatement", ZOR_AST_FIELDS_NONE, NONE)              \
  p_row(ReturnStatementASTNode, RETURN_STATEMENT, "ReturnStatement", ZOR_AST_FIELDS_RETURN_STATEMENT, NONE)        \
  p_row(IdentifierExpressionASTNode, IDENTIFIER_EXPRESSION, "IdentifierExpression", ZOR_AST_FIELDS_IDENTIFIER, NONE) \
  p_row(LiteralExpressionASTNode, LITERAL_EXPRESSION, "LiteralExpression", ZOR_AST_FIELDS_LITERAL, NONE)           \
  p_row(AssignmentExpressionASTNode, ASSIGNMENT_EXPRESSION, "AssignmentExpression", ZOR_AST_FIELDS_OPERATION, NONE) \
  p_row(ConditionalExpressionASTNode, CONDITIONAL_EXPRESSION, "ConditionalExpression", ZOR_AST_FIELDS_CONDITIONAL, NONE) \
  p_row(CallExpressionASTNode, CALL_EXPRESSION, "CallExpression", ZOR_AST_FIELDS_CALL, NONE)                       \
  p_row(ArrayExpressionASTNode, ARRAY_EXPRESSION, "ArrayExpression", ZOR_AST_FIELDS_ARRAY, NONE)                   \
  p_row(SequenceExpressionASTNode, SEQUENCE_EXPRESSION, "SequenceExpression", ZOR_AST_FIELDS_SEQUENCE, NONE)       \
  p_row(UnaryExpressionASTNode, UNARY_EXPRESSION, "UnaryExpression", ZOR_AST_FIELDS_UNARY, NONE)                   \
  p_row(BinaryExpressionASTNode, BINARY_EXPRESSION, "BinaryExpression", ZOR_AST_FIELDS_OPERATION, NONE)            \
  p_row(CStyleCastExpressionASTNode, C_STYLE_CAST_EXPRESSION, "CStyleCastExpression", ZOR_AST_FIELDS_CAST, NONE)   \
  p_row(MemberExpressionASTNode, MEMBER_EXPRESSION, "MemberExpression", ZOR_AST_FIELDS_MEMBER, MEMBER)               \
  p_row(LogicalExpressionASTNode, LOGICAL_EXPRESSION, "LogicalExpression", ZOR_AST_FIELDS_OPERATION, NONE)

#define ZOR_AST_MEMBER_CHILD(p_member) zor::ASTNode* p_member = nullptr;
#define ZOR_AST_MEMBER_LIST(p_member) zor::List<zor::ASTNode*> p_member;
#define ZOR_AST_MEMBER_STRING(p_member) zor::String p_member;
#define ZOR_AST_MEMBER_FLAG(p_member) uint8_t p_member = 0;
#define ZOR_AST_MEMBER_NUMBER(p_member) uint32_t p_member = 0;
#define ZOR_AST_MEMBER_NUMBER8(p_member) uint8_t p_member = 0;
#define ZOR_AST_MEMBER_FLAG_LIST(p_member) zor::List<uint8_t> p_member;
#define ZOR_AST_MEMBER_SIZE_LIST(p_member) zor::List<uint64_t> p_member;
#define ZOR_AST_MEMBER(p_kind, p_member, p_key) ZOR_AST_MEMBER_##p_kind(p_member)

// MemberExpressionASTNode's one operation of its own.
#define ZOR_AST_EXTRA_MEMBER                                                       \
  /* The identifier at the root of a subscript or member chain (a of a[2][3], p of p->q.r), */     \
  /* without a new reference; null when the chain starts elsewhere (a call) or has no object. */  \
  virtual ASTNode* getRootIdentifier() const;

#define ZOR_AST_EXTRA_NONE

#define ZOR_DECLARE_AST_NODE_CLASS(p_class, p_kind, p_kindText, p_fields, p_extra) \
  class p_class : public ASTNode {                                                  \
   public:                                                                          \
    p_class() {}                                                                    \
    /* Shares the source's children and list elements, one reference more each. */ \
    p_class(const p_class& p_src);                                                  \
    p_class& operator=(const p_class& p_src);                                       \
    ~p_class() override;                                                            \
    void clear() override;                                                          \
    const String& getTypeName() const override;                                     \
    ASTNodeKindEnum getKind() const override;                                       \
    void printJson(IJsonWriter* p_writer) const override;                           \
    p_extra                                                                         \
    /* The base part, then this class's fields, from a node of the same class. */   \
    void copy_Backwards(const p_class& p_src);                                      \
    p_fields(ZOR_AST_MEMBER)                                                        \
                                                                                    \
   protected:                                                                       \
    void release_This();                                                            \
    void reset_This();                                                              \
    void copy_This(const p_class& p_src);                                           \
  };

namespace zor {

#define ZOR_DECLARE_AST_NODE_ROW(p_class, p_kind, p_kindText, p_fields, p_extra) \
  ZOR_DECLARE_AST_NODE_CLASS(p_class, p_kind, p_kindText, p_fields, ZOR_AST_EXTRA_##p_extra)
ZOR_AST_NODE_CLASSES(ZOR_DECLARE_AST_NODE_ROW)
#undef ZOR_DECLARE_AST_NODE_ROW

}  // namespace zor
