// The contract between the program text parser and the rules of a language: a rule is offered
// every token that is neither a separator nor a grouper and answers whether it took it, built a
// node, ended the line, hands the token back to an enclosing call, or found an error. Rules keep
// no state; the parser owns them and deletes them as plain objects.
#pragma once

#include <cstdint>

#include "zor_common/text/string.h"

namespace zor {

class ASTNode;
class IProgramTextParser;
class QueueReservedASTNode;
class Token;

// What a rule answers; any other value counts as NOT_MATCHED.
enum SyntaxRuleStateEnum : uint32_t {
  ZOR_SYNTAX_RULE_STATE_NOT_MATCHED = 0,
  // The node joins the queue and the line goes on.
  ZOR_SYNTAX_RULE_STATE_MATCHED = 1,
  // The node joins the queue and the line is complete.
  ZOR_SYNTAX_RULE_STATE_COMPLETED = 2,
  // The token belongs to an enclosing call.
  ZOR_SYNTAX_RULE_STATE_EXIT = 3,
  // The token is wrong; the error text, when set, is the parser's from then on.
  ZOR_SYNTAX_RULE_STATE_ERROR = 4,
};

// Why a line parse returned.
enum ParserExitReasonEnum : uint32_t {
  ZOR_PARSER_EXIT_REASON_LINE_TERMINATOR = 0,
  ZOR_PARSER_EXIT_REASON_LOWER_PRECEDENCE = 1,
  ZOR_PARSER_EXIT_REASON_GROUPER_CLOSED = 2,
  ZOR_PARSER_EXIT_REASON_END_OF_TOKENS = 3,
  ZOR_PARSER_EXIT_REASON_UNEXPECTED_TOKEN = 4,
  ZOR_PARSER_EXIT_REASON_LINE_COMPLETED = 5,
  ZOR_PARSER_EXIT_REASON_RULE_ERROR = 6,
};

class SyntaxRule {
 public:
  virtual ~SyntaxRule() {}

  // A new rule of the same class.
  virtual SyntaxRule* clone() const = 0;
  // p_parser is the parser's top-level object and p_queue the line's current queue; a rule that
  // parses an operand calls p_parser's parseLine with the operator's precedence. p_node receives
  // the node built (the queue takes its reference), p_errorText an optional error message.
  virtual SyntaxRuleStateEnum evaluate(IProgramTextParser* p_parser, QueueReservedASTNode* p_queue,
                                       uint32_t p_minPrecedence, ASTNode* p_parent, const String* p_closingGrouper,
                                       const Token& p_token, ASTNode*& p_node, String*& p_errorText) = 0;
};

}  // namespace zor
