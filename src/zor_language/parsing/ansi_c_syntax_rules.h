// The syntax rules that teach the table-driven parser C. Rules keep no state: everything they
// read comes from the parser they are handed and from the line's current queue.
#pragma once

#include "zor_common/programs/syntax_rule.h"

namespace zor {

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
