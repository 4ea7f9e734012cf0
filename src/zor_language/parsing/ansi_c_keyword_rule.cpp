#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/language/ast_nodes.h"
#include "zor_common/parsing/token.h"
#include "zor_common/programs/i_program_parser.h"
#include "zor_language/parsing/ansi_c_parser.h"
#include "zor_language/parsing/ansi_c_rule_steps.h"
#include "zor_language/parsing/ansi_c_syntax_rules.h"

namespace zor {

using namespace ansi_c_steps;

namespace {

// One statement's parse through the C parser; the read position follows it.
class StatementReader {
 public:
  StatementReader(IProgramTextParser* p_parser, AnsiCParser* p_c) : m_parser(p_parser), m_c(p_c) {}

  // An expression up to p_closing (NULL: up to the line terminator), extra terminator
  // p_terminator; p_failed when a rule inside found an error. The read position is past the
  // closing text or terminator.
  ASTNode* expression(const String* p_closing, const String* p_terminator, bool_t& p_failed) {
    return read(FALSE, p_closing, p_terminator, p_failed);
  }

  // A braced block after "{", or one statement.
  ASTNode* body(bool_t& p_failed) {
    p_failed = FALSE;
    if (isPunctuator(m_parser->getCurrentToken(), "{")) {
      advance(m_parser);
      RefPtr<BlockStatementASTNode> block = newNode<BlockStatementASTNode>();
      const String closing("}");
      if (!m_parser->parseBlock(block.get(), &closing)) {
        p_failed = TRUE;
        return nullptr;
      }
      return block.detach();
    }
    return read(TRUE, nullptr, nullptr, p_failed);
  }

  Token* m_exitToken = nullptr;

 private:
  ASTNode* read(bool_t p_statement, const String* p_closing, const String* p_terminator, bool_t& p_failed) {
    ParserExitReasonEnum exitReason = ZOR_PARSER_EXIT_REASON_END_OF_TOKENS;
    size_t exitPosition = m_parser->getCurrentTokenPos();
    m_exitToken = nullptr;
    RefPtr<ASTNode> node = RefPtr<ASTNode>::adopt(m_c->parseAndUnfoldLine(
        p_statement, 0, nullptr, p_closing, p_terminator, m_exitToken, exitReason, exitPosition));
    p_failed = exitReason == ZOR_PARSER_EXIT_REASON_RULE_ERROR ? TRUE : FALSE;
    if (p_failed) {
      return nullptr;
    }
    m_parser->setCurrentTokenPos(exitPosition);
    return node.detach();
  }

  IProgramTextParser* m_parser;
  AnsiCParser* m_c;
};

// Consumes "(" when it is the current token.
bool_t openParenthesis(IProgramTextParser* p_parser) {
  if (!isPunctuator(p_parser->getCurrentToken(), "(")) {
    return FALSE;
  }
  advance(p_parser);
  return TRUE;
}

// "(" test ")" as a condition that must be there.
ASTNode* condition(IProgramTextParser* p_parser, StatementReader& p_reader) {
  if (!openParenthesis(p_parser)) {
    return nullptr;
  }
  bool_t failed = FALSE;
  const String closing(")");
  ASTNode* test = p_reader.expression(&closing, nullptr, failed);
  return failed ? nullptr : test;
}

// Reads a "case" or "default" label at the current token into a new case of p_switch; false on a
// malformed label. p_read tells whether there was one.
bool_t readLabel(IProgramTextParser* p_parser, StatementReader& p_reader,
                 SwitchStatementASTNode* p_switch, SwitchCaseASTNode*& p_current, bool_t& p_read) {
  p_read = FALSE;
  const Token* token = p_parser->getCurrentToken();
  if (isKeyword(token, "case")) {
    advance(p_parser);
    bool_t failed = FALSE;
    const String closing("}");
    const String colon(":");
    RefPtr<ASTNode> test;
    {
      AnsiCLabelsRefused refused(p_parser);
      test = RefPtr<ASTNode>::adopt(p_reader.expression(&closing, &colon, failed));
    }
    if (failed || !test || p_reader.m_exitToken == nullptr || String(p_reader.m_exitToken->m_text) != ":") {
      return FALSE;
    }
    p_current = new SwitchCaseASTNode();
    p_current->test = test.detach();
    p_switch->cases.pushBack(p_current);
    p_read = TRUE;
    return TRUE;
  }
  if (isKeyword(token, "default")) {
    if (!isPunctuator(peek(p_parser, 1), ":")) {
      return FALSE;
    }
    advance(p_parser);
    advance(p_parser);
    p_current = new SwitchCaseASTNode();
    p_switch->cases.pushBack(p_current);
    p_read = TRUE;
  }
  return TRUE;
}

// One body item of a switch, for the current case; before any case it is reported and dropped.
bool_t readSwitchItem(IProgramTextParser* p_parser, StatementReader& p_reader, SwitchStatementASTNode* p_switch,
                      SwitchCaseASTNode* p_current) {
  const Token* first = p_parser->getCurrentToken();
  const Token firstToken = first != nullptr ? *first : Token();
  bool_t failed = FALSE;
  RefPtr<ASTNode> item = RefPtr<ASTNode>::adopt(p_reader.body(failed));
  if (failed) {
    return FALSE;
  }
  if (p_current != nullptr) {
    p_current->consequent.pushBack(item.detach());
    return TRUE;
  }
  if (first != nullptr) {
    zor_fileAnsiCMessage(p_parser, firstToken, firstToken, ZOR_ANSI_C_UNSUPPORTED_ERROR,
                         String("statement before the first case label"), p_switch);
  }
  return TRUE;
}

bool_t isLabelOrEnd(const Token* p_token) {
  return p_token == nullptr || isKeyword(p_token, "case") || isKeyword(p_token, "default") ||
                 isPunctuator(p_token, "}")
             ? TRUE
             : FALSE;
}

SyntaxRuleStateEnum buildSwitch(IProgramTextParser* p_parser, StatementReader& p_reader,
                                ASTNode*& p_node) {
  RefPtr<SwitchStatementASTNode> statement = newNode<SwitchStatementASTNode>();
  statement->discriminant = condition(p_parser, p_reader);
  if (statement->discriminant == nullptr) {
    return ZOR_SYNTAX_RULE_STATE_ERROR;
  }
  SwitchCaseASTNode* current = nullptr;
  bool_t labelled = FALSE;
  if (!isPunctuator(p_parser->getCurrentToken(), "{")) {
    if (!readLabel(p_parser, p_reader, statement.get(), current, labelled) ||
        !readSwitchItem(p_parser, p_reader, statement.get(), current)) {
      return ZOR_SYNTAX_RULE_STATE_ERROR;
    }
    p_node = statement.detach();
    return ZOR_SYNTAX_RULE_STATE_COMPLETED;
  }
  advance(p_parser);
  for (;;) {
    const Token* token = p_parser->getCurrentToken();
    if (token == nullptr) {
      break;
    }
    if (isPunctuator(token, "}")) {
      advance(p_parser);
      break;
    }
    if (!readLabel(p_parser, p_reader, statement.get(), current, labelled)) {
      return ZOR_SYNTAX_RULE_STATE_ERROR;
    }
    // Labels that follow each other share the statements after the last of them.
    if (labelled && isLabelOrEnd(p_parser->getCurrentToken())) {
      continue;
    }
    if (!readSwitchItem(p_parser, p_reader, statement.get(), current)) {
      return ZOR_SYNTAX_RULE_STATE_ERROR;
    }
  }
  p_node = statement.detach();
  return ZOR_SYNTAX_RULE_STATE_COMPLETED;
}

SyntaxRuleStateEnum buildIf(IProgramTextParser* p_parser, StatementReader& p_reader, ASTNode*& p_node) {
  RefPtr<IfStatementASTNode> statement = newNode<IfStatementASTNode>();
  bool_t conditional = TRUE;
  for (;;) {
    IfTestASTNode* test = new IfTestASTNode();
    statement->tests.pushBack(test);
    if (conditional) {
      test->test = condition(p_parser, p_reader);
      if (test->test == nullptr) {
        return ZOR_SYNTAX_RULE_STATE_ERROR;
      }
    }
    bool_t failed = FALSE;
    test->consequent = p_reader.body(failed);
    if (failed) {
      return ZOR_SYNTAX_RULE_STATE_ERROR;
    }
    if (!conditional || !isKeyword(p_parser->getCurrentToken(), "else")) {
      break;
    }
    advance(p_parser);
    conditional = isKeyword(p_parser->getCurrentToken(), "if") && isPunctuator(peek(p_parser, 1), "(") ? TRUE : FALSE;
    if (conditional) {
      advance(p_parser);
    }
  }
  p_node = statement.detach();
  return ZOR_SYNTAX_RULE_STATE_COMPLETED;
}

}  // namespace

SyntaxRuleStateEnum KeywordAnsiCSyntaxRule::evaluate(IProgramTextParser* p_parser, QueueReservedASTNode*, uint32_t,
                                                     ASTNode*, const String*, const Token& p_token, ASTNode*& p_node,
                                                     String*&) {
  if (!isKind(&p_token, TokenTypeEnum::ZOR_TOKEN_TYPE_KEYWORD)) {
    return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
  }
  const WrappedString& word = p_token.m_text;
  if (!(word == "break" || word == "continue" || word == "return" || word == "goto" || word == "while" ||
        word == "do" || word == "for" || word == "if" || word == "switch")) {
    return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
  }
  AnsiCParser* c = zor_findAnsiCParser(p_parser);
  if (c == nullptr) {
    return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
  }
  StatementReader reader(p_parser, c);
  const String keyword(p_token.m_text);
  bool_t failed = FALSE;

  if (keyword == "break" || keyword == "continue") {
    const Token* current = p_parser->getCurrentToken();
    if (current == nullptr || !p_parser->isLineTerminator(String(current->m_text), nullptr)) {
      return ZOR_SYNTAX_RULE_STATE_ERROR;
    }
    // The terminator ends the statement, so that an «else» may follow it.
    advance(p_parser);
    p_node = keyword == "break" ? static_cast<ASTNode*>(new BreakStatementASTNode())
                                : static_cast<ASTNode*>(new ContinueStatementASTNode());
    return ZOR_SYNTAX_RULE_STATE_COMPLETED;
  }
  if (keyword == "return") {
    ASTNode* argument = reader.expression(nullptr, nullptr, failed);
    if (failed) {
      return ZOR_SYNTAX_RULE_STATE_ERROR;
    }
    ReturnStatementASTNode* statement = new ReturnStatementASTNode();
    statement->argument = argument;
    p_node = statement;
    return ZOR_SYNTAX_RULE_STATE_COMPLETED;
  }
  if (keyword == "goto") {
    const Token* label = p_parser->getCurrentToken();
    if (!isKind(label, TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER)) {
      return ZOR_SYNTAX_RULE_STATE_ERROR;
    }
    advance(p_parser);
    const Token* terminator = p_parser->getCurrentToken();
    if (terminator == nullptr || !p_parser->isLineTerminator(String(terminator->m_text), nullptr)) {
      return ZOR_SYNTAX_RULE_STATE_ERROR;
    }
    advance(p_parser);
    GotoStatementASTNode* statement = new GotoStatementASTNode();
    IdentifierExpressionASTNode* name = new IdentifierExpressionASTNode();
    name->name = String(label->m_text);
    statement->label = name;
    p_node = statement;
    return ZOR_SYNTAX_RULE_STATE_COMPLETED;
  }
  if (keyword == "while") {
    RefPtr<WhileStatementASTNode> statement = newNode<WhileStatementASTNode>();
    statement->test = condition(p_parser, reader);
    if (statement->test != nullptr) {
      statement->body = reader.body(failed);
    }
    if (statement->test == nullptr || failed) {
      return ZOR_SYNTAX_RULE_STATE_ERROR;
    }
    p_node = statement.detach();
    return ZOR_SYNTAX_RULE_STATE_COMPLETED;
  }
  if (keyword == "do") {
    RefPtr<DoWhileStatementASTNode> statement = newNode<DoWhileStatementASTNode>();
    statement->body = reader.body(failed);
    if (!failed && isKeyword(p_parser->getCurrentToken(), "while")) {
      advance(p_parser);
      statement->test = condition(p_parser, reader);
    }
    if (failed || statement->test == nullptr) {
      return ZOR_SYNTAX_RULE_STATE_ERROR;
    }
    p_node = statement.detach();
    // The ";" after the test is left to the line.
    return ZOR_SYNTAX_RULE_STATE_MATCHED;
  }
  if (keyword == "for") {
    if (!openParenthesis(p_parser)) {
      return ZOR_SYNTAX_RULE_STATE_ERROR;
    }
    RefPtr<ForStatementASTNode> statement = newNode<ForStatementASTNode>();
    const String closing(")");
    statement->init = reader.expression(nullptr, nullptr, failed);
    if (!failed) {
      statement->test = reader.expression(nullptr, nullptr, failed);
    }
    if (!failed) {
      statement->update = reader.expression(&closing, nullptr, failed);
    }
    if (!failed) {
      statement->body = reader.body(failed);
    }
    if (failed) {
      return ZOR_SYNTAX_RULE_STATE_ERROR;
    }
    p_node = statement.detach();
    return ZOR_SYNTAX_RULE_STATE_COMPLETED;
  }
  if (keyword == "if") {
    return buildIf(p_parser, reader, p_node);
  }
  if (keyword == "switch") {
    return buildSwitch(p_parser, reader, p_node);
  }
  return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
}

}  // namespace zor
