// The syntax rules that teach the table-driven parser C. Rules keep no state: everything they
// read comes from the parser they are handed and from the line's current queue.
#pragma once

#include <cstddef>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/list.h"
#include "zor_common/programs/syntax_rule.h"

namespace zor {

class ASTNode;
class FunctionDeclaratorASTNode;
class PointersASTNode;
class Token;
class TypeNameASTNode;
class VariableAndOrFunctionDeclarationASTNode;

#define ZOR_ANSI_C_SYNTAX_RULE(p_class)                                                                          \
  class p_class : public SyntaxRule {                                                                            \
   public:                                                                                                       \
    SyntaxRule* clone() const override { return new p_class(); }                                                 \
    SyntaxRuleStateEnum evaluate(IProgramTextParser* p_parser, QueueReservedASTNode* p_queue, uint32_t p_minPrecedence, \
                                 ASTNode* p_parent, const String* p_closingGrouper, const Token& p_token,        \
                                 ASTNode*& p_node, String*& p_errorText) override;                               \
  };

// Expressions built from the operator table: binary, unary, postfix, conditional, casts, calls,
// subscripts and member access.
ZOR_ANSI_C_SYNTAX_RULE(OperatorAnsiCSyntaxRule)
// Statements that start with a keyword: jumps, loops, if and switch.
ZOR_ANSI_C_SYNTAX_RULE(KeywordAnsiCSyntaxRule)
// Labels, plain identifiers, and the declarators of a declaration that follows a type name.
ZOR_ANSI_C_SYNTAX_RULE(IdentifierAnsiCSyntaxRule)
// The storage classes, qualifiers, modifiers and one type specifier that begin a declaration.
ZOR_ANSI_C_SYNTAX_RULE(TypeNameAnsiCSyntaxRule)

#undef ZOR_ANSI_C_SYNTAX_RULE

// Files a level-2 diagnostic "error %04X: <p_text>" from p_begin to p_end with its excerpt; p_node,
// when given, keeps it as its own.
void zor_fileAnsiCMessage(IProgramTextParser* p_parser, const Token& p_begin, const Token& p_end, uint32_t p_code,
                          const String& p_text, ASTNode* p_node);

// "struct" or "union" (p_keyword) with its optional tag and member list; p_token is the keyword and
// the read position is on the token after it. p_out receives a new node.
bool_t zor_parseCompositeTagTypeName(IProgramTextParser* p_parser, const Token& p_token, const char* p_keyword,
                                     bool_t p_isUnion, TypeNameASTNode*& p_out);
bool_t zor_parseEnumTypeName(IProgramTextParser* p_parser, const Token& p_token, TypeNameASTNode*& p_out);
// Appends the member declarations of one parsed member line; false at the first node that is none.
bool_t zor_collectCompositeTagFields(TypeNameASTNode* p_typeName, ASTNode* p_line);

// A declaration whose one declarator is a plain variable followed by "(" gets a function
// declarator with its parameters instead; false only when the parameter list does not parse.
bool_t zor_promoteSingleVariableDeclaratorToFunctionDeclarator(IProgramTextParser* p_parser,
                                                               VariableAndOrFunctionDeclarationASTNode* p_declaration);
void zor_appendFunctionDeclaratorParameters(FunctionDeclaratorASTNode* p_declarator, ASTNode* p_parsed);

// The parameter one item of a parsed parameter list stands for, a new reference: a type name with
// pointers or array brackets and no name becomes a parameter declaration without a name; any
// other item gives its first node. NULL for an empty item.
ASTNode* zor_shareAnsiCParameter(const ASTNode* p_item);
// zor_shareAnsiCParameter of the queue result, or of each item of a list result, appended to p_to.
void zor_shareAnsiCParameters(List<ASTNode*>& p_to, const ASTNode* p_result);
// The run of "*" and "const" at p_index, the words joined by blanks, with a const flag per star;
// NULL when there is none. p_index ends after the run.
PointersASTNode* zor_readAnsiCParameterPointers(const Array<Token*>& p_tokens, size_t& p_index);

// Number, character and string literals; never reads further tokens.
class LiteralAnsiCSyntaxRule : public SyntaxRule {
 public:
  SyntaxRule* clone() const override { return new LiteralAnsiCSyntaxRule(); }
  SyntaxRuleStateEnum evaluate(IProgramTextParser* p_parser, QueueReservedASTNode* p_queue, uint32_t p_minPrecedence,
                               ASTNode* p_parent, const String* p_closingGrouper, const Token& p_token,
                               ASTNode*& p_node, String*& p_errorText) override;
};

// A run of "*" and "const" after a type name, as one pointers node with a const flag per star.
class PointersAnsiCSyntaxRule : public SyntaxRule {
 public:
  SyntaxRule* clone() const override { return new PointersAnsiCSyntaxRule(); }
  SyntaxRuleStateEnum evaluate(IProgramTextParser* p_parser, QueueReservedASTNode* p_queue, uint32_t p_minPrecedence,
                               ASTNode* p_parent, const String* p_closingGrouper, const Token& p_token,
                               ASTNode*& p_node, String*& p_errorText) override;
};

}  // namespace zor
