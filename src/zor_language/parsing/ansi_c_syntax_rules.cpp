/*
 * Turns tokens into literal and pointer nodes for the C parser and files the messages found on the
 * way. A rule that does not match leaves p_node alone and the parser where it was; one that
 * matches hands over a new node. The literal kind and raw text, and the list of const flags, are
 * what the type code later reads.
 */
#include "zor_language/parsing/ansi_c_syntax_rules.h"

#include "zor_common/base/ref_ptr.h"
#include "zor_common/language/ast_nodes.h"
#include "zor_common/language/parser_log_message.h"
#include "zor_common/parsing/token.h"
#include "zor_common/parsing/token_type_enum.h"
#include "zor_common/programs/i_program_parser.h"
#include "zor_language/parsing/program_text_parser.h"

namespace zor {

// The code is printed as four hex digits, so code 1 reads «error 0001: ...». Without a node, the
// local reference is released on return.
void zor_fileAnsiCMessage(IProgramTextParser* p_parser, const Token& p_begin, const Token& p_end, uint32_t p_code,
                          const String& p_text, ASTNode* p_node) {
  RefPtr<ParserLogMessage> message =
      RefPtr<ParserLogMessage>::adopt(new ParserLogMessage(p_begin.m_cursor, p_end.m_cursor, 2, p_code, 0));
  message->m_message = String::newFormatted("error %04X: %s", p_code, p_text.getData());
  zor_buildParserLogExcerpt(p_begin, p_end, message->m_excerpt);
  p_parser->pushBackLogMessage(message.get());
  if (p_node != nullptr) {
    // The node takes over the message's own reference.
    p_node->setLogMessage(message.detach());
  }
}

SyntaxRuleStateEnum LiteralAnsiCSyntaxRule::evaluate(IProgramTextParser*, QueueReservedASTNode*, uint32_t, ASTNode*,
                                                     const String*, const Token& p_token, ASTNode*& p_node,
                                                     String*&) {
  LiteralExpressionASTNode* literal = nullptr;
  switch (p_token.m_type) {
    case TokenTypeEnum::ZOR_TOKEN_TYPE_INTEGER_LITERAL:
    case TokenTypeEnum::ZOR_TOKEN_TYPE_FLOATING_LITERAL:
    case TokenTypeEnum::ZOR_TOKEN_TYPE_CHARACTER_LITERAL:
      literal = new LiteralExpressionASTNode();
      literal->literalKind = 1;
      literal->integerLiteralType = p_token.m_integerType;
      literal->floatLiteralType = p_token.m_floatingType;
      literal->characterLiteralType = p_token.m_characterType;
      literal->stringLiteralType = p_token.m_stringType;
      literal->numericLiteralBase = p_token.m_radix;
      literal->numericLiteralUnsigned = p_token.m_isUnsigned;
      literal->numericLiteralLongCount = p_token.m_longCount;
      break;
    case TokenTypeEnum::ZOR_TOKEN_TYPE_STRING_LITERAL:
      literal = new LiteralExpressionASTNode();
      literal->literalKind = 2;
      literal->stringLiteralType = p_token.m_stringType;
      break;
    default:
      return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
  }
  // The raw text keeps prefix and suffix, which the later test for a zero literal depends on.
  literal->value = String(p_token.m_text);
  literal->raw = literal->value;
  p_node = literal;
  return ZOR_SYNTAX_RULE_STATE_MATCHED;
}

SyntaxRuleStateEnum PointersAnsiCSyntaxRule::evaluate(IProgramTextParser* p_parser, QueueReservedASTNode* p_queue,
                                                      uint32_t, ASTNode* p_parent, const String*,
                                                      const Token& p_token, ASTNode*& p_node, String*&) {
  if (!(p_token.m_text == "*")) {
    return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
  }
  // A star can also mean multiplication, so it is taken as a pointer only right after a type name.
  // The last queued node is asked only when there is no parent.
  const ASTNode* reference = p_parent;
  if (reference == nullptr && p_queue != nullptr && !p_queue->list.isEmpty()) {
    reference = p_queue->list.back();
  }
  if (reference == nullptr || reference->getKind() != ZOR_AST_NODE_KIND_TYPE_NAME) {
    return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
  }
  PointersASTNode* pointers = new PointersASTNode();
  uint8_t isConst = 0;
  // A const follows the star it qualifies, so a star's flag is stored only when the next star
  // arrives. Each token taken moves the parser on; the first other token is left for the next
  // rule.
  for (const Token* token = p_parser->getCurrentToken(); token != nullptr; token = p_parser->getCurrentToken()) {
    if (token->m_text == "*") {
      pointers->constFlags.pushBack(isConst);
      isConst = 0;
    } else if (token->m_text == "const") {
      // A repeated const is reported but still consumed, and the match goes on with the flag at 1.
      if (isConst != 0) {
        zor_fileAnsiCMessage(p_parser, p_token, *token, 1, String("duplicate type-qualifier 'const'"), pointers);
      } else {
        isConst = 1;
      }
    } else {
      break;
    }
    p_parser->setCurrentTokenPos(p_parser->getCurrentTokenPos() + 1);
  }
  // Stores the flag of the last star, which no further star has closed. «* const *» thus gives 1
  // and 0.
  pointers->constFlags.pushBack(isConst);
  bool_t afterConst = FALSE;
  for (List<uint8_t>::const_iterator it = pointers->constFlags.beginConst(); it != pointers->constFlags.endConst();
       ++it) {
    // The blank keeps a star apart from a const before it, while plain stars stay joined as «**».
    if (afterConst) {
      pointers->raw += " ";
    }
    pointers->raw += "*";
    afterConst = *it != 0 ? TRUE : FALSE;
    if (afterConst) {
      pointers->raw += " const";
    }
  }
  p_node = pointers;
  return ZOR_SYNTAX_RULE_STATE_MATCHED;
}

}  // namespace zor
