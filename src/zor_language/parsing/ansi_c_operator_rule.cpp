/*
 * Turns C operators into tree nodes while a line is being parsed. evaluate receives the token just
 * read and the queue of nodes built so far, picks an operator descriptor that suits what precedes
 * the token, and a builder takes its left operand from the end of the queue, parses what follows
 * through a nested parseLine and hands the result back in p_node. Minimum precedence passes down
 * those nested parses: a weaker operator answers EXIT and is left to the enclosing one. Casts,
 * abstract arrays and function pointer parameters are tried before the operator table. The
 * builders rely on checks that evaluate has already made.
 */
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

// The operator categories of the table.
enum : int32_t {
  // These numbers are compared with m_category of the parser's descriptors, so they have to change
  // together with the operator table.
  CATEGORY_ASSIGNMENT = 1,
  CATEGORY_INCREMENT = 2,
  CATEGORY_ARITHMETIC = 3,
  CATEGORY_LOGICAL = 4,
  CATEGORY_COMPARISON = 5,
  // With an operand before it this is member access or indexing, told apart by id; as a prefix it
  // is dereference or address.
  CATEGORY_MEMBER = 6,
  CATEGORY_CALL = 7,
  CATEGORY_CONDITIONAL = 8,
  CATEGORY_SIZEOF = 9,
};

// Ids separate descriptors that share a category or a text: "(" is looked up for both the cast and
// the call, and prefix and postfix increments have one category.
enum : int32_t {
  ID_CAST = 41,
  ID_MEMBER = 44,
  ID_INDEX = 48,
  ID_PREFIX_INCREMENT = 49,
  ID_PREFIX_DECREMENT = 50,
  ID_POSTFIX_INCREMENT = 51,
  ID_POSTFIX_DECREMENT = 52,
};

// Whether p_node is a parenthesised group that holds a type name first.
bool_t isTypeGroup(const ASTNode* p_node) {
  if (!isNodeKind(p_node, ZOR_AST_NODE_KIND_QUEUE_RESERVED)) {
    return FALSE;
  }
  const QueueReservedASTNode* group = static_cast<const QueueReservedASTNode*>(p_node);
  // The same node type also serves as the plain queue of a line, so the flag and both bracket
  // texts are checked before the content counts as parenthesised.
  return group->isGrouper != 0 && group->grouperOpen == "(" && group->grouperClosed == ")" && !group->list.isEmpty() &&
                 isNodeKind(group->list.frontConst(), ZOR_AST_NODE_KIND_TYPE_NAME)
             ? TRUE
             : FALSE;
}

// A nested parse that failed leaves the read position on the token that ended it, so that the
// line is skipped from there to its terminator.
SyntaxRuleStateEnum failAt(IProgramTextParser* p_parser, size_t p_exitPosition) {
  // The exit position is the index after the ending token, hence the minus one. With the read
  // position at 5, an exit position of 8 moves it to 7, while 4 leaves it alone: it never goes
  // back. Zero means that no position was recorded.
  if (p_exitPosition > 0 && p_exitPosition > p_parser->getCurrentTokenPos()) {
    p_parser->setCurrentTokenPos(p_exitPosition - 1);
  }
  return ZOR_SYNTAX_RULE_STATE_ERROR;
}

// Reports that no operand follows the operator p_operator: before the token that ended the
// operand, or at the end of the input; the line is then skipped from that token.
SyntaxRuleStateEnum expectedExpression(IProgramTextParser* p_parser, const Token& p_operator, const Token* p_exitToken,
                                       size_t p_exitPosition) {
  // The message is filed on the ending token when there is one; at the end of the input the
  // operator is the last thing left to point at.
  if (p_exitToken != nullptr) {
    zor_fileAnsiCMessage(
        p_parser, *p_exitToken, *p_exitToken, ZOR_ANSI_C_UNSUPPORTED_ERROR,
        String::newFormatted("expected expression before '%s' token", String(p_exitToken->m_text).getData()),
        nullptr);
  } else {
    zor_fileAnsiCMessage(p_parser, p_operator, p_operator, ZOR_ANSI_C_UNSUPPORTED_ERROR,
                         String("expected expression at end of input"), nullptr);
  }
  return failAt(p_parser, p_exitPosition);
}

// Binary operators group from the left, assignments from the right.
uint32_t rightOperandPrecedence(const OperatorDescriptor& p_descriptor) {
  // If "-" had precedence 12, the right side of «a - b - c» would be parsed at 13, so the second
  // "-" exits and a - b is built first. For «a = b = c» the right side is parsed at the precedence
  // of "=" itself, so the second "=" is not weaker and joins the right operand.
  return p_descriptor.m_category == CATEGORY_ASSIGNMENT ? p_descriptor.m_precedence : p_descriptor.m_precedence + 1;
}

// Whether the descriptor can build a node with what precedes the token.
bool_t fits(const OperatorDescriptor& p_descriptor, const ASTNode* p_last, const Token* p_current) {
  // p_last is the end of the queue, or the parent when the queue is empty, so a fit does not yet
  // prove that there is a node to take; evaluate checks the queue again afterwards.
  const bool_t isType = isNodeKind(p_last, ZOR_AST_NODE_KIND_TYPE_NAME);
  const bool_t isPointers = isNodeKind(p_last, ZOR_AST_NODE_KIND_POINTERS);
  const bool_t isOperand = p_last != nullptr && !isType && !isPointers ? TRUE : FALSE;
  const int32_t category = p_descriptor.m_category;
  // m_type 1 stands for operators written after a left operand, 0 for unary ones and 2 for the
  // conditional.
  if (p_descriptor.m_type == 1) {
    if (p_last == nullptr) {
      return FALSE;
    }
    switch (category) {
      case CATEGORY_ASSIGNMENT:
      case CATEGORY_ARITHMETIC:
      case CATEGORY_LOGICAL:
      case CATEGORY_COMPARISON:
        // Refusing a type name here keeps the "*" of «int *p» from becoming a multiplication with
        // int as its left operand.
        return isType ? FALSE : TRUE;
      case CATEGORY_MEMBER:
        if (p_descriptor.m_id == ID_MEMBER) {
          // p_current is the token after the operator. evaluate later takes its text as the
          // property name without another test, so the identifier has to be required here.
          return isOperand && isKind(p_current, TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER) ? TRUE : FALSE;
        }
        if (p_descriptor.m_id == ID_INDEX) {
          return isOperand;
        }
        // No node is built for another id, so this descriptor is passed over and the search goes
        // on with the next one.
        ZOR_LOG_WARN("Unsupported operator type:%d", p_descriptor.m_id);
        return FALSE;
      case CATEGORY_CALL:
        return isOperand;
      default:
        return FALSE;
    }
  }
  if (p_descriptor.m_type == 0) {
    switch (category) {
      case CATEGORY_ARITHMETIC:
      case CATEGORY_LOGICAL:
        // This accepts anything before the operator, even an operand. Since evaluate takes the
        // first descriptor that fits, the binary form of a sign such as "-" has to stand before
        // the unary one in the list, or «a - b» would select the unary form.
        return TRUE;
      case CATEGORY_INCREMENT:
        // The two forms exclude each other: after an operand, as in «a++», the postfix one fits,
        // and with nothing before, as in «++a», the prefix one.
        if (p_descriptor.m_id == ID_POSTFIX_INCREMENT || p_descriptor.m_id == ID_POSTFIX_DECREMENT) {
          return isOperand;
        }
        return p_last == nullptr ? TRUE : FALSE;
      case CATEGORY_MEMBER:
      case CATEGORY_SIZEOF:
        // Dereference, address and sizeof start an operand; after a type name a "*" is a pointer.
        return p_last == nullptr ? TRUE : FALSE;
      default:
        return FALSE;
    }
  }
  return p_descriptor.m_type == 2 && category == CATEGORY_CONDITIONAL ? isOperand : FALSE;
}

// An operand parsed at p_precedence; p_failed when a rule inside found an error.
ASTNode* parseOperand(IProgramTextParser* p_parser, uint32_t p_precedence, const String* p_closingGrouper,
                      const String* p_lineTerminator, Token*& p_exitToken, bool_t& p_failed, size_t& p_exitPosition) {
  ParserExitReasonEnum exitReason = ZOR_PARSER_EXIT_REASON_END_OF_TOKENS;
  // Zero tells failAt that there is no position to move to, should the parse end without setting
  // one.
  p_exitPosition = 0;
  ASTNode* operand = p_parser->parseLine(p_precedence, nullptr, p_closingGrouper, p_lineTerminator, p_exitToken,
                                         exitReason, p_exitPosition);
  // A missing operand is not a null result: callers notice it as an empty queue, or as a null from
  // shareFirst. The returned node belongs to the caller, which adopts it.
  ZOR_ASSERT(operand != NULL);
  p_failed = exitReason == ZOR_PARSER_EXIT_REASON_RULE_ERROR ? TRUE : FALSE;
  if (exitReason == ZOR_PARSER_EXIT_REASON_UNEXPECTED_TOKEN && p_exitToken != nullptr) {
    // The operand ends before a token it cannot take; the enclosing line may end there (the ":"
    // of a conditional or a case label) or report it.
    const Array<Token*>& tokens = p_parser->getTokens();
    // The token is found by its address, searching backwards from the read position. If that is 9
    // and the token has index 8, the first step finds it and the read position becomes 8, so the
    // token is read again. Counting with i - 1 keeps the unsigned index from wrapping at 0; when
    // nothing matches, the position stays.
    for (size_t i = p_parser->getCurrentTokenPos(); i > 0; --i) {
      if (i - 1 < tokens.getSize() && tokens[i - 1] == p_exitToken) {
        p_parser->setCurrentTokenPos(i - 1);
        break;
      }
    }
  }
  return operand;
}

// A parenthesised type name before the token: the cast of the operand that starts at the token.
SyntaxRuleStateEnum buildCast(IProgramTextParser* p_parser, QueueReservedASTNode* p_queue, uint32_t p_precedence,
                              const String* p_closingGrouper, ASTNode*& p_node) {
  // evaluate has made sure that the last node of the queue is a type group, which permits the cast
  // and guarantees a first element in the list.
  QueueReservedASTNode* group = static_cast<QueueReservedASTNode*>(p_queue->list.back());
  RefPtr<CStyleCastExpressionASTNode> cast = newNode<CStyleCastExpressionASTNode>();
  List<ASTNode*>::const_iterator it = group->list.beginConst();
  // The added references keep the type name and the pointers alive once the group is taken from
  // the queue and released at the end of this function.
  cast->typeName = static_cast<ASTNode*>((*it)->addRef());
  // A second node counts when it is the pointers, as in «(char *)p»; «(int)x» has the type name
  // alone.
  if (group->list.getSize() == 2) {
    ++it;
    if (isNodeKind(*it, ZOR_AST_NODE_KIND_POINTERS)) {
      cast->pointers = static_cast<ASTNode*>((*it)->addRef());
    }
  }
  // The token in hand is already the start of the operand, as x in «(int)x». Stepping back one
  // lets the nested parse read it; without this the operand would begin one token late.
  p_parser->setCurrentTokenPos(p_parser->getCurrentTokenPos() - 1);
  Token* exitToken = nullptr;
  bool_t failed = FALSE;
  size_t exitPosition = 0;
  const RefPtr<ASTNode> operand = RefPtr<ASTNode>::adopt(
      parseOperand(p_parser, p_precedence, p_closingGrouper, nullptr, exitToken, failed, exitPosition));
  // The group is still in the queue here and is removed after the failure check, so an error
  // leaves the queue as it was.
  cast->argument = shareFirst(operand.get());
  if (failed) {
    return failAt(p_parser, exitPosition);
  }
  // The cast takes the group's place in the queue.
  const RefPtr<ASTNode> typeGroup = RefPtr<ASTNode>::adopt(takeBack(p_queue));
  p_node = cast.detach();
  return ZOR_SYNTAX_RULE_STATE_MATCHED;
}

// The content of the group the token opens, read up to its closing text; NULL (after the read
// position was put on the token that ended it) when the group is not closed.
ASTNode* parseGroup(IProgramTextParser* p_parser, const String& p_closing, size_t& p_exitPosition) {
  Token* exitToken = nullptr;
  ParserExitReasonEnum exitReason = ZOR_PARSER_EXIT_REASON_END_OF_TOKENS;
  p_exitPosition = 0;
  // Precedence 0 admits every operator inside the brackets, however weak the one outside is, and
  // the closing text becomes the one that ends this parse.
  RefPtr<ASTNode> group = RefPtr<ASTNode>::adopt(
      p_parser->parseLine(0, nullptr, &p_closing, nullptr, exitToken, exitReason, p_exitPosition));
  ZOR_ASSERT(group != NULL);
  // Any other exit, such as the end of the tokens, means an unclosed group; what was parsed is
  // released with the RefPtr.
  if (exitReason != ZOR_PARSER_EXIT_REASON_GROUPER_CLOSED) {
    return nullptr;
  }
  // The exit position lies after the closing bracket, so reading goes on behind the group.
  p_parser->setCurrentTokenPos(p_exitPosition);
  return group.detach();
}

// Builds «test ? consequent : alternate» with the queue's last node as the test. The "?" has been
// read, so the consequent starts at the read position and must end at a ":", after which the
// alternate is parsed.
SyntaxRuleStateEnum buildConditional(IProgramTextParser* p_parser, QueueReservedASTNode* p_queue,
                                     const OperatorDescriptor& p_descriptor, const String* p_closingGrouper,
                                     ASTNode*& p_node) {
  RefPtr<ConditionalExpressionASTNode> conditional = newNode<ConditionalExpressionASTNode>();
  // The test leaves the queue before the parts are parsed; if one of them fails, it is released
  // together with the unfinished node.
  conditional->test = takeBack(p_queue);
  Token* exitToken = nullptr;
  bool_t failed = FALSE;
  size_t exitPosition = 0;
  const String colon(":");
  RefPtr<ASTNode> consequent;
  {
    // The block limits the guard to the consequent, the part where a name before ":" belongs to
    // the conditional, as b in «a ? b : c», and is no statement label. The alternate is parsed
    // without it.
    AnsiCLabelsRefused refused(p_parser);
    consequent = RefPtr<ASTNode>::adopt(
        parseOperand(p_parser, 0, p_closingGrouper, &colon, exitToken, failed, exitPosition));
  }
  // A null exit token means that the input ended before the ":"; stopping at any other token is an
  // error as well.
  if (failed || exitToken == nullptr || String(exitToken->m_text) != ":") {
    return failAt(p_parser, exitPosition);
  }
  // Commas are allowed between "?" and ":", so «a ? b, c : d» arrives as a list and becomes one
  // sequence expression.
  if (isNodeKind(consequent.get(), ZOR_AST_NODE_KIND_LIST_RESERVED)) {
    SequenceExpressionASTNode* sequence = new SequenceExpressionASTNode();
    shareFirstOfEach(sequence->expressions, consequent.get());
    conditional->consequent = sequence;
  } else {
    conditional->consequent = shareFirst(consequent.get());
  }
  // parseOperand may have put the read position back on the ":", so it is set explicitly to the
  // index after it before the alternate is read.
  p_parser->setCurrentTokenPos(exitPosition);
  // Parsing at the operator's own precedence, not one above, groups from the right: in «a ? b : c
  // ? d : e» the second "?" is taken into the alternate.
  const RefPtr<ASTNode> alternate = RefPtr<ASTNode>::adopt(
      parseOperand(p_parser, p_descriptor.m_precedence, p_closingGrouper, nullptr, exitToken, failed, exitPosition));
  conditional->alternate = shareFirst(alternate.get());
  if (failed) {
    return failAt(p_parser, exitPosition);
  }
  p_node = conditional.detach();
  return ZOR_SYNTAX_RULE_STATE_MATCHED;
}

// A call of p_callee with the group's nodes as arguments; a call of a plain name may turn out to
// be a function definition without a type name.
SyntaxRuleStateEnum buildCall(IProgramTextParser* p_parser, QueueReservedASTNode* p_queue, ASTNode* p_group,
                              ASTNode*& p_node) {
  // A plain name before the parentheses can start a definition, so a function declarator is built
  // first and completed without a type name. What that yields decides between a definition and a
  // call.
  if (isNodeKind(p_queue->list.back(), ZOR_AST_NODE_KIND_IDENTIFIER_EXPRESSION)) {
    const RefPtr<FunctionDeclaratorASTNode> declarator = newNode<FunctionDeclaratorASTNode>();
    declarator->name = takeBack(p_queue);
    zor_shareAnsiCParameters(declarator->parameters, p_group);
    FunctionDefinitionASTNode* definition = nullptr;
    if (!zor_completeFunctionDeclarator(p_parser, nullptr, declarator.get(), definition)) {
      return ZOR_SYNTAX_RULE_STATE_ERROR;
    }
    if (definition != nullptr) {
      p_node = definition;
      // A definition answers COMPLETED where a call answers MATCHED, so the two results must not
      // be merged into one return.
      return ZOR_SYNTAX_RULE_STATE_COMPLETED;
    }
    CallExpressionASTNode* call = new CallExpressionASTNode();
    // The declarator was a temporary holder and is released on return; the call takes its own
    // reference to the name and shares the parameters as its arguments.
    call->callee = static_cast<ASTNode*>(declarator->name->addRef());
    zor_shareASTNodeList(call->arguments, declarator->parameters);
    p_node = call;
    return ZOR_SYNTAX_RULE_STATE_MATCHED;
  }
  // Any other callee, such as the member in «a.f(x)», cannot name a function being defined, so the
  // call is built directly.
  CallExpressionASTNode* call = new CallExpressionASTNode();
  call->callee = takeBack(p_queue);
  zor_shareAnsiCParameters(call->arguments, p_group);
  p_node = call;
  return ZOR_SYNTAX_RULE_STATE_MATCHED;
}

// "sizeof" before a parenthesised type name or expression, or before an operand.
SyntaxRuleStateEnum buildSizeof(IProgramTextParser* p_parser, const OperatorDescriptor& p_descriptor,
                                const String* p_closingGrouper, const Token& p_token, ASTNode*& p_node) {
  RefPtr<UnaryExpressionASTNode> unary = newNode<UnaryExpressionASTNode>();
  unary->operatorText = String(p_token.m_text);
  size_t exitPosition = 0;
  // The parenthesis is consumed here rather than left to the operand parse, because its content
  // may be a type, which is no expression.
  if (isPunctuator(p_parser->getCurrentToken(), "(")) {
    advance(p_parser);
    const RefPtr<ASTNode> group = RefPtr<ASTNode>::adopt(parseGroup(p_parser, String(")"), exitPosition));
    if (!group) {
      return ZOR_SYNTAX_RULE_STATE_ERROR;
    }
    // The content is either a queue or, when it has commas, a list; a null queue marks the second
    // case for the tests below.
    const QueueReservedASTNode* queue = isNodeKind(group.get(), ZOR_AST_NODE_KIND_QUEUE_RESERVED)
                                            ? static_cast<const QueueReservedASTNode*>(group.get())
                                            : nullptr;
    if (queue != nullptr && !queue->list.isEmpty() && isNodeKind(queue->list.frontConst(), ZOR_AST_NODE_KIND_TYPE_NAME)) {
      // A type: the declaration of a nameless parameter holds it with its pointers.
      ParameterDeclarationASTNode* type = new ParameterDeclarationASTNode();
      // The parts are expected in the order type name, pointers, array, the last two optional. For
      // «sizeof(char *[4])» the iterator passes char, then "*", and stops at the array node; for
      // «sizeof(int)» it is at the end after the first step.
      List<ASTNode*>::const_iterator it = queue->list.beginConst();
      type->typeName = static_cast<ASTNode*>((*it)->addRef());
      ++it;
      if (it != queue->list.endConst() && isNodeKind(*it, ZOR_AST_NODE_KIND_POINTERS)) {
        type->pointers = static_cast<ASTNode*>((*it)->addRef());
        ++it;
      }
      if (it != queue->list.endConst() && isNodeKind(*it, ZOR_AST_NODE_KIND_STATIC_ARRAY)) {
        type->staticArray = static_cast<ASTNode*>((*it)->addRef());
      }
      unary->argument = type;
    } else if (isNodeKind(group.get(), ZOR_AST_NODE_KIND_LIST_RESERVED)) {
      // A comma expression such as «sizeof(a, b)» keeps all its parts in one sequence node.
      SequenceExpressionASTNode* sequence = new SequenceExpressionASTNode();
      shareFirstOfEach(sequence->expressions, group.get());
      unary->argument = sequence;
    } else {
      unary->argument = shareFirst(group.get());
    }
    p_node = unary.detach();
    return ZOR_SYNTAX_RULE_STATE_MATCHED;
  }
  Token* exitToken = nullptr;
  bool_t failed = FALSE;
  // The operator's own precedence bounds the operand, so weaker operators stay outside: in «sizeof
  // x + 1» the argument is x and the addition is built around the result.
  const RefPtr<ASTNode> operand = RefPtr<ASTNode>::adopt(
      parseOperand(p_parser, p_descriptor.m_precedence, p_closingGrouper, nullptr, exitToken, failed, exitPosition));
  unary->argument = shareFirst(operand.get());
  if (failed) {
    return failAt(p_parser, exitPosition);
  }
  // With nothing to measure the rule declines instead of reporting an error; the unfinished node
  // is released by its RefPtr.
  if (unary->argument == nullptr) {
    return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
  }
  p_node = unary.detach();
  return ZOR_SYNTAX_RULE_STATE_MATCHED;
}

// Builds assignments, logical, arithmetic and comparison nodes. The right operand is parsed and
// checked before the left one is taken, so every early return leaves the queue with its left
// operand still in place.
SyntaxRuleStateEnum buildBinary(IProgramTextParser* p_parser, QueueReservedASTNode* p_queue,
                                const OperatorDescriptor& p_descriptor, const String* p_closingGrouper,
                                const Token& p_token, ASTNode*& p_node) {
  Token* exitToken = nullptr;
  bool_t failed = FALSE;
  size_t exitPosition = 0;
  const RefPtr<ASTNode> right = RefPtr<ASTNode>::adopt(parseOperand(
      p_parser, rightOperandPrecedence(p_descriptor), p_closingGrouper, nullptr, exitToken, failed, exitPosition));
  if (failed) {
    return failAt(p_parser, exitPosition);
  }
  // An operand that was never written comes back as a queue without nodes.
  const bool_t empty = isNodeKind(right.get(), ZOR_AST_NODE_KIND_QUEUE_RESERVED) &&
                               static_cast<QueueReservedASTNode*>(right.get())->list.isEmpty()
                           ? TRUE
                           : FALSE;
  if (empty && p_descriptor.m_category == CATEGORY_ASSIGNMENT && !p_queue->list.isEmpty()) {
    // «int x = ;» and «x = ;»: an assignment or initializer without its value.
    return expectedExpression(p_parser, p_token, exitToken, exitPosition);
  }
  // Both sides are needed before any node is created: a comma list on the right, an empty right
  // side or an empty queue on the left makes the rule decline.
  if (!isNodeKind(right.get(), ZOR_AST_NODE_KIND_QUEUE_RESERVED) || empty || p_queue->list.isEmpty()) {
    return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
  }
  QueueReservedASTNode* rightQueue = static_cast<QueueReservedASTNode*>(right.get());
  BinaryExpressionASTNode* binary = nullptr;
  switch (p_descriptor.m_category) {
    case CATEGORY_ASSIGNMENT: {
      AssignmentExpressionASTNode* assignment = new AssignmentExpressionASTNode();
      assignment->operatorText = String(p_token.m_text);
      assignment->left = takeBack(p_queue);
      // takeFront removes the node from the right queue, so it survives when that queue is
      // released at the end of the function.
      assignment->right = takeFront(rightQueue);
      p_node = assignment;
      break;
    }
    case CATEGORY_LOGICAL: {
      LogicalExpressionASTNode* logical = new LogicalExpressionASTNode();
      logical->operatorText = String(p_token.m_text);
      logical->left = takeBack(p_queue);
      logical->right = takeFront(rightQueue);
      p_node = logical;
      break;
    }
    // Arithmetic and comparison share one node type and differ by the operator text.
    default:
      binary = new BinaryExpressionASTNode();
      binary->operatorText = String(p_token.m_text);
      binary->left = takeBack(p_queue);
      binary->right = takeFront(rightQueue);
      p_node = binary;
      break;
  }
  return ZOR_SYNTAX_RULE_STATE_MATCHED;
}

// Whether the queue ends with a type name, and optionally its pointers and array brackets,
// with no declarator name after them: the start of an abstract declarator.
bool_t endsWithAbstractType(const QueueReservedASTNode* p_queue) {
  // Both builders that depend on this answer use the queue's last node without testing for an
  // empty list, so the answer must be false for one.
  if (p_queue->list.isEmpty() || !isNodeKind(p_queue->list.frontConst(), ZOR_AST_NODE_KIND_TYPE_NAME)) {
    return FALSE;
  }
  List<ASTNode*>::const_iterator it = p_queue->list.beginConst();
  // The step before the first test skips the type name, so a type alone answers true. «char *»
  // passes as well, while «char *name» fails at the name.
  for (++it; it != p_queue->list.endConst(); ++it) {
    if (!isNodeKind(*it, ZOR_AST_NODE_KIND_POINTERS) && !isNodeKind(*it, ZOR_AST_NODE_KIND_STATIC_ARRAY)) {
      return FALSE;
    }
  }
  return TRUE;
}

// «[20]» or «[]» after a type name without a declarator name («char *tmpnam(char[20]);»): the
// brackets join the array node at the end of the queue, or start one.
SyntaxRuleStateEnum buildAbstractArray(IProgramTextParser* p_parser, QueueReservedASTNode* p_queue, ASTNode*& p_node) {
  // The "[" has already been read, so the group starts at the read position.
  size_t exitPosition = 0;
  const RefPtr<ASTNode> group = RefPtr<ASTNode>::adopt(parseGroup(p_parser, String("]"), exitPosition));
  if (!group) {
    return ZOR_SYNTAX_RULE_STATE_ERROR;
  }
  // For «[]» there is no node to share and the size is null, which then counts as no literal.
  const RefPtr<ASTNode> size = RefPtr<ASTNode>::adopt(shareFirst(group.get()));
  int64_t dimension = 0;
  const bool_t literal = isNodeKind(size.get(), ZOR_AST_NODE_KIND_LITERAL_EXPRESSION);
  const bool_t known =
      literal && zor_readAnsiCIntegerLiteral(static_cast<LiteralExpressionASTNode*>(size.get())->value, dimension)
          ? TRUE
          : FALSE;
  // In «char [2][3]» the first brackets create a node with dimension 2 and raw text "[2]"; the
  // second ones take that node out of the queue, extend it to 2, 3 and "[2][3]" and return it.
  // Leaving it in the queue would put the same array there twice.
  StaticArrayASTNode* array = isNodeKind(p_queue->list.back(), ZOR_AST_NODE_KIND_STATIC_ARRAY)
                                  ? static_cast<StaticArrayASTNode*>(takeBack(p_queue))
                                  : new StaticArrayASTNode();
  if (known) {
    array->dimensions.pushBack(static_cast<uint64_t>(dimension));
    array->raw += String::newFormatted("[%lld]", static_cast<long long>(dimension));
  } else {
    // A size that is absent or no integer literal adds just "[]" to the text, so dimensions can
    // have fewer entries than raw has bracket pairs.
    array->raw += "[]";
  }
  p_node = array;
  return ZOR_SYNTAX_RULE_STATE_MATCHED;
}

// «(*name)(...)» or «(*)(...)» after a type name in a parameter list: a pointer to a function,
// whose own parameters are skipped as the quick scan of a parameter list skips them. A name gives
// a declaration of it, as for «int n»; without one the parameter is a declaration without a name.
// NOT_MATCHED unless the parameter ends right after it.
SyntaxRuleStateEnum buildFunctionPointerParameter(IProgramTextParser* p_parser, QueueReservedASTNode* p_queue,
                                                  ASTNode*& p_node) {
  const Array<Token*>& tokens = p_parser->getTokens();
  // Answers null past the last token, so the look-ahead below needs no bounds checks of its own.
  auto at = [&](size_t p_at) -> const Token* { return p_at < tokens.getSize() ? tokens[p_at] : nullptr; };
  // The scan moves this local index and leaves the parser's read position alone, so that declining
  // costs nothing and evaluate can go on with the same token. It starts at the "*" after the
  // opening parenthesis.
  size_t index = p_parser->getCurrentTokenPos();
  RefPtr<PointersASTNode> pointers = RefPtr<PointersASTNode>::adopt(zor_readAnsiCParameterPointers(tokens, index));
  const Token* name = isKind(at(index), TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER) ? at(index) : nullptr;
  if (name != nullptr) {
    ++index;
  }
  bool_t ok = pointers && isPunctuator(at(index), ")") && isPunctuator(at(index + 1), "(") ? TRUE : FALSE;
  // Skips the ")" and the "(" just tested. When the test failed the index no longer matters, since
  // the loop and the check after it both look at ok first.
  index += 2;
  // Depth starts at 1 for the parenthesis just skipped. In «(*cmp)(int, int (*)(void))» it rises
  // to 2 at each inner "(" and falls back to 1, and the last ")" brings it to 0. The increment
  // still runs then, so the index ends on the token after the list.
  for (uint32_t depth = 1; ok && depth != 0; ++index) {
    const Token* token = at(index);
    if (token == nullptr) {
      ok = FALSE;
    } else if (isPunctuator(token, "(")) {
      ++depth;
    } else if (isPunctuator(token, ")")) {
      --depth;
    }
  }
  // Up to here neither the queue nor the read position has changed, which is what makes
  // NOT_MATCHED possible; from the next step on the match is final.
  if (!ok || !(isPunctuator(at(index), ",") || isPunctuator(at(index), ")"))) {
    return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
  }
  // evaluate calls this with a single node in the queue, so the last one is the type name.
  ASTNode* typeName = takeBack(p_queue);
  if (name != nullptr) {
    VariableAndOrFunctionDeclarationASTNode* declaration = new VariableAndOrFunctionDeclarationASTNode();
    declaration->typeName = typeName;
    VariableDeclaratorASTNode* declarator = new VariableDeclaratorASTNode();
    IdentifierExpressionASTNode* identifier = new IdentifierExpressionASTNode();
    identifier->name = String(name->m_text);
    declarator->name = identifier;
    declarator->pointers = pointers.detach();
    declaration->declarators.pushBack(declarator);
    p_node = declaration;
  } else {
    ParameterDeclarationASTNode* parameter = new ParameterDeclarationASTNode();
    parameter->typeName = typeName;
    parameter->pointers = pointers.detach();
    p_node = parameter;
  }
  // The "," or ")" after the parameter is not consumed; the enclosing list still needs it to
  // separate or end its parameters.
  p_parser->setCurrentTokenPos(index);
  return ZOR_SYNTAX_RULE_STATE_MATCHED;
}

}  // namespace

// Called when p_token has been read, so the parser's current token is the one after it. The order
// matters: a cast is completed by a token of any kind and must come first, then the abstract
// declarators, whose brackets would otherwise be looked up as index or call, and last the table.
// NOT_MATCHED declines the token, EXIT ends this level because the operator is too weak for it,
// and ERROR reports a failed parse.
SyntaxRuleStateEnum OperatorAnsiCSyntaxRule::evaluate(IProgramTextParser* p_parser, QueueReservedASTNode* p_queue,
                                                      uint32_t p_minPrecedence, ASTNode* p_parent,
                                                      const String* p_closingGrouper, const Token& p_token,
                                                      ASTNode*& p_node, String*&) {
  ZOR_ASSERT(p_queue != NULL);
  // With an empty queue the parent stands in as the preceding node. It helps to choose the
  // descriptor but cannot be taken as an operand, hence the later tests for an empty queue.
  const ASTNode* last = !p_queue->list.isEmpty() ? p_queue->list.back() : p_parent;

  if (!p_queue->list.isEmpty() && isTypeGroup(last)) {
    const Array<OperatorDescriptor>* opening = p_parser->findOperatorsReverse(String("("));
    // The cast shares the text "(" with other operators and is found by its id; its entry also
    // supplies the precedence for the operand. Without such an entry the token is handled like any
    // other.
    for (size_t i = 0; opening != nullptr && i < opening->getSize(); ++i) {
      if ((*opening)[i].m_type == 1 && (*opening)[i].m_id == ID_CAST) {
        return buildCast(p_parser, p_queue, (*opening)[i].m_precedence, p_closingGrouper, p_node);
      }
    }
  }

  // Keywords have to pass as well as punctuators, because "sizeof" is an operator.
  if (!isKind(&p_token, TokenTypeEnum::ZOR_TOKEN_TYPE_KEYWORD) &&
      !isKind(&p_token, TokenTypeEnum::ZOR_TOKEN_TYPE_PUNCTUATOR)) {
    return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
  }
  const String text(p_token.m_text);
  if (p_parent == nullptr && endsWithAbstractType(p_queue)) {
    if (text == "[") {
      return buildAbstractArray(p_parser, p_queue, p_node);
    }
    // Requires a lone type name inside parentheses and a "*" right after this one, as in the
    // parameter «int (*f)(int)». If the closer look declines, the "(" goes on to the table below.
    if (text == "(" && p_queue->list.getSize() == 1 && p_closingGrouper != nullptr && *p_closingGrouper == ")" &&
        isPunctuator(p_parser->getCurrentToken(), "*")) {
      const SyntaxRuleStateEnum state = buildFunctionPointerParameter(p_parser, p_queue, p_node);
      if (state != ZOR_SYNTAX_RULE_STATE_NOT_MATCHED) {
        return state;
      }
    }
  }
  const Array<OperatorDescriptor>* descriptors = p_parser->findOperatorsReverse(text);
  if (descriptors == nullptr) {
    return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
  }
  const Token* current = p_parser->getCurrentToken();
  const OperatorDescriptor* selected = nullptr;
  // The first fitting descriptor wins, so the order of the list decides between operators with the
  // same text.
  for (size_t i = 0; i < descriptors->getSize() && selected == nullptr; ++i) {
    if (fits((*descriptors)[i], last, current)) {
      selected = &(*descriptors)[i];
    }
  }
  if (selected == nullptr) {
    return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
  }
  const OperatorDescriptor descriptor = *selected;
  // True when the operand is already there: for binary, call, member and conditional operators,
  // for the postfix forms, and for a unary arithmetic or logical sign that has something before
  // it.
  const bool_t takesOperandBefore = descriptor.m_type != 0 || descriptor.m_id == ID_POSTFIX_INCREMENT ||
                                            descriptor.m_id == ID_POSTFIX_DECREMENT ||
                                            (last != nullptr && (descriptor.m_category == CATEGORY_ARITHMETIC ||
                                                                 descriptor.m_category == CATEGORY_LOGICAL))
                                        ? TRUE
                                        : FALSE;
  // Unary operators whose operand is already in the queue are exempt, since they apply to that
  // node at once and start no nested parse. A prefix operator before its operand is still
  // compared, so its precedence has to reach the minimum of the place where it stands.
  if (descriptor.m_precedence < p_minPrecedence && !(descriptor.m_type == 0 && takesOperandBefore)) {
    // The operator belongs to an enclosing call.
    return ZOR_SYNTAX_RULE_STATE_EXIT;
  }

  if (descriptor.m_type == 2) {
    return buildConditional(p_parser, p_queue, descriptor, p_closingGrouper, p_node);
  }

  if (descriptor.m_type == 0) {
    if (takesOperandBefore) {
      // A postfix operator, or a prefix one written after its operand («a ! b» negates a).
      if (isNodeKind(last, ZOR_AST_NODE_KIND_TYPE_NAME) || p_queue->list.isEmpty()) {
        // A type name cannot be an argument, and with an empty queue the preceding node is the
        // parent, which is not ours to take.
        return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
      }
      UnaryExpressionASTNode* unary = new UnaryExpressionASTNode();
      // The postfix forms are told apart from the prefix ones by their pattern.
      unary->operatorText = descriptor.m_category == CATEGORY_INCREMENT ? descriptor.m_pattern : text;
      unary->argument = takeBack(p_queue);
      p_node = unary;
      return ZOR_SYNTAX_RULE_STATE_MATCHED;
    }
    if (descriptor.m_category == CATEGORY_SIZEOF) {
      return buildSizeof(p_parser, descriptor, p_closingGrouper, p_token, p_node);
    }
    Token* exitToken = nullptr;
    bool_t failed = FALSE;
    size_t exitPosition = 0;
    const RefPtr<ASTNode> operand = RefPtr<ASTNode>::adopt(
        parseOperand(p_parser, descriptor.m_precedence, p_closingGrouper, nullptr, exitToken, failed, exitPosition));
    RefPtr<ASTNode> argument = RefPtr<ASTNode>::adopt(shareFirst(operand.get()));
    // Tested before the missing argument, so that an error inside the operand is answered as ERROR
    // and not as a mere mismatch.
    if (failed) {
      return failAt(p_parser, exitPosition);
    }
    if (!argument) {
      return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
    }
    UnaryExpressionASTNode* unary = new UnaryExpressionASTNode();
    unary->operatorText = text;
    unary->argument = argument.detach();
    p_node = unary;
    return ZOR_SYNTAX_RULE_STATE_MATCHED;
  }

  if (p_queue->list.isEmpty()) {
    // Only the parent precedes the token, and it is no operand.
    return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
  }
  switch (descriptor.m_category) {
    case CATEGORY_ASSIGNMENT:
    case CATEGORY_ARITHMETIC:
    case CATEGORY_LOGICAL:
    case CATEGORY_COMPARISON:
      return buildBinary(p_parser, p_queue, descriptor, p_closingGrouper, p_token, p_node);
    case CATEGORY_MEMBER:
      if (descriptor.m_id == ID_MEMBER) {
        MemberExpressionASTNode* member = new MemberExpressionASTNode();
        member->object = takeBack(p_queue);
        IdentifierExpressionASTNode* property = new IdentifierExpressionASTNode();
        // The token after the operator is known to be an identifier, because fits demanded it for
        // this id.
        property->name = String(current->m_text);
        member->property = property;
        member->pointerAccess = text == "->" ? 1 : 0;
        // The property name was looked at but not read; without this step it would be parsed again
        // as a separate operand.
        advance(p_parser);
        p_node = member;
        return ZOR_SYNTAX_RULE_STATE_MATCHED;
      }
      break;
    case CATEGORY_CALL:
      break;
    default:
      ZOR_LOG_WARN("Unknown operator category: %d", descriptor.m_category);
      return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
  }
  // Indexing and calls arrive here. The table supplies the closing text that belongs to the
  // opening one, as ")" for "(".
  HashMap<String, GrouperDescriptor>::const_iterator grouper = p_parser->getGroupers().findConst(text);
  if (grouper == p_parser->getGroupers().endConst()) {
    return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
  }
  size_t exitPosition = 0;
  RefPtr<ASTNode> group;
  {
    // A parameter list read as a call («int a, f(int n);») declares its names in a prototype
    // scope of its own, which ends with the list.
    const Token* first = p_parser->getCurrentToken();
    // A call whose first token starts a declaration or is a tag keyword is treated as a parameter
    // list; for ordinary arguments the scope object below receives no parser.
    const bool_t declares = descriptor.m_category == CATEGORY_CALL &&
                                    (zor_isDeclarationStart(p_parser, first) || isKeyword(first, "struct") ||
                                     isKeyword(first, "union") || isKeyword(first, "enum"))
                                ? TRUE
                                : FALSE;
    // The enclosing block ends this scope once the group is parsed, before buildCall looks for a
    // function definition.
    AnsiCTemporaryScope scope(declares ? p_parser : nullptr);
    group = RefPtr<ASTNode>::adopt(parseGroup(p_parser, (*grouper).m_second.m_close, exitPosition));
  }
  if (!group) {
    return ZOR_SYNTAX_RULE_STATE_ERROR;
  }
  if (descriptor.m_category == CATEGORY_CALL) {
    return buildCall(p_parser, p_queue, group.get(), p_node);
  }
  // An index such as «a[i]» becomes a member node as well; computed marks that the property is an
  // expression and not a name.
  MemberExpressionASTNode* member = new MemberExpressionASTNode();
  member->object = takeBack(p_queue);
  member->property = shareFirst(group.get());
  member->computed = 1;
  p_node = member;
  return ZOR_SYNTAX_RULE_STATE_MATCHED;
}

}  // namespace zor
