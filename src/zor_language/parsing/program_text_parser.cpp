/*
 * Parses a token array into a syntax tree, driven by tables of operators and groupers and by an
 * ordered list of syntax rules. The block loop splits the tokens into lines and nested blocks and
 * turns line results into statements. The line loop gathers nodes in a queue, cuts it at
 * separators, calls the parser again for groups and offers the remaining tokens to the rules.
 * Loops and rules share the parser's one read position, and a common depth counter bounds the
 * recursion. A line reports why it ended and where to go on, so parsing continues behind a faulty
 * one. The parser has to be initialized first.
 */
#include "zor_language/parsing/program_text_parser.h"

#include "zor_common/base/log.h"
#include "zor_common/parsing/token_type_enum.h"
#include "zor_common/text/text_escaping.h"

namespace zor {

namespace {

// Counts one parseLine or parseBlock call for as long as it runs.
class DepthGuard {
 public:
  // parseLine and parseBlock count in the same variable, so recursion that mixes them adds up. The
  // destructor takes the count back on whichever return is used.
  explicit DepthGuard(uint32_t& p_depth) : m_depth(p_depth) { ++m_depth; }
  ~DepthGuard() { --m_depth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  uint32_t& m_depth;
};

// Keeps a block's scope open for as long as the block loop runs.
class ScopeGuard {
 public:
  // Null hooks mean that there is no scope to keep. Otherwise the destructor also closes the scope
  // when the block loop returns early.
  explicit ScopeGuard(ProgramTextParserBlockHooks* p_hooks) : m_hooks(p_hooks) {
    if (m_hooks != nullptr) {
      m_hooks->openScope();
    }
  }
  ~ScopeGuard() {
    if (m_hooks != nullptr) {
      m_hooks->closeScope();
    }
  }
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;

 private:
  ProgramTextParserBlockHooks* m_hooks;
};

bool_t isPunctuator(const Token* p_token) {
  return p_token->m_type == TokenTypeEnum::ZOR_TOKEN_TYPE_PUNCTUATOR ? TRUE : FALSE;
}

// No rule takes a comment: the loops step over it, so that the code after it is read.
bool_t isComment(const Token* p_token) {
  return p_token->m_type == TokenTypeEnum::ZOR_TOKEN_TYPE_COMMENT ? TRUE : FALSE;
}

// The index after the first punctuator from p_from on that ends a line, or the number of tokens.
size_t findLineEnd(IProgramTextParser* p_parser, const Array<Token*>& p_tokens, size_t p_from,
                   const String* p_lineTerminator) {
  // This finds the place to go on after a faulty line. In the tokens «a @ b ; c» a search from
  // index 1 meets the ";" at index 3 and gives 4, where the next line begins. Without a terminator
  // the remaining tokens are given up.
  for (size_t i = p_from; i < p_tokens.getSize(); ++i) {
    const Token* token = p_tokens[i];
    if (isPunctuator(token) && p_parser->isLineTerminator(String(token->m_text), p_lineTerminator)) {
      return i + 1;
    }
  }
  return p_tokens.getSize();
}

// Files "error 0007: nesting too deep" at the token at p_position (the last one at the end).
void fileNestingMessage(IProgramTextParser* p_parser, const Array<Token*>& p_tokens, size_t p_position) {
  if (p_tokens.getSize() == 0) {
    return;
  }
  // The position may already stand behind the last token, so it is clamped; the early return above
  // covers an array with no token to point at.
  const Token* token = p_tokens[p_position < p_tokens.getSize() ? p_position : p_tokens.getSize() - 1];
  const RefPtr<ParserLogMessage> message = RefPtr<ParserLogMessage>::adopt(
      new ParserLogMessage(token->m_cursor, token->m_cursor, 2, ZOR_PROGRAM_TEXT_PARSER_NESTING_ERROR, 0));
  message->m_message = String::newFormatted("error %04X: nesting too deep", ZOR_PROGRAM_TEXT_PARSER_NESTING_ERROR);
  zor_buildParserLogExcerpt(*token, *token, message->m_excerpt);
  p_parser->pushBackLogMessage(message.get());
}

// p_from keeps its references and p_to gets new ones, so the source can be released afterwards.
void appendShared(List<ASTNode*>& p_to, const List<ASTNode*>& p_from) {
  for (List<ASTNode*>::const_iterator it = p_from.beginConst(); it != p_from.endConst(); ++it) {
    p_to.pushBack(static_cast<ASTNode*>((*it)->addRef()));
  }
}

// Every node of every item queue of p_list, in order, as the expressions of a new sequence.
SequenceExpressionASTNode* makeSequence(const ListReservedASTNode* p_list) {
  // For «a, b, c» the list holds three queues of one node, and the sequence gets a, b and c. An
  // empty queue, as a trailing separator leaves it, adds nothing. The nodes are shared with the
  // list, and the caller owns the sequence.
  SequenceExpressionASTNode* sequence = new SequenceExpressionASTNode();
  for (List<ASTNode*>::const_iterator it = p_list->list.beginConst(); it != p_list->list.endConst(); ++it) {
    const ASTNode* node = *it;
    ZOR_ASSERT(node != NULL);
    if (node->getKind() != ZOR_AST_NODE_KIND_QUEUE_RESERVED) {
      continue;
    }
    const QueueReservedASTNode* queue = static_cast<const QueueReservedASTNode*>(node);
    for (List<ASTNode*>::const_iterator it2 = queue->list.beginConst(); it2 != queue->list.endConst(); ++it2) {
      ZOR_ASSERT(*it2 != NULL);
      sequence->expressions.pushBack(static_cast<ASTNode*>((*it2)->addRef()));
    }
  }
  return sequence;
}

// A grouper queue whose opening text carries a cast and whose first node is a type name stays a
// group, so that the rules read it as a parenthesised type name.
bool_t isCastGroup(IProgramTextParser* p_parser, const ASTNode* p_group) {
  if (p_group->getKind() != ZOR_AST_NODE_KIND_QUEUE_RESERVED) {
    return FALSE;
  }
  const QueueReservedASTNode* queue = static_cast<const QueueReservedASTNode*>(p_group);
  // parseLine sets isGrouper and grouperOpen when it stops at the closing text, so a group that
  // was not closed is no cast.
  if (queue->isGrouper == 0 || queue->list.isEmpty() ||
      queue->list.frontConst()->getKind() != ZOR_AST_NODE_KIND_TYPE_NAME) {
    return FALSE;
  }
  const Array<OperatorDescriptor>* operators = p_parser->findOperatorsReverse(queue->grouperOpen);
  if (operators == nullptr) {
    return FALSE;
  }
  // One opening text can belong to several operators, so its whole entry is searched.
  for (size_t i = 0; i < operators->getSize(); ++i) {
    if ((*operators)[i].m_type == 1 && (*operators)[i].m_id == 41) {
      return TRUE;
    }
  }
  return FALSE;
}

// Each kind of node field has a macro: children and lists are descended into, the other kinds
// expand to nothing. A new field kind in the node table needs a macro here, or the switch below
// does not compile.
#define ZOR_DEPTH_FIELD_CHILD(p_member) deepest = deeper(deepest, node->p_member, p_limit);
// A child counted with p_limit - 1 gives at most p_limit. Once deepest has reached that, further
// siblings cannot change the result and are skipped.
#define ZOR_DEPTH_FIELD_LIST(p_member)                                                                 \
  for (List<ASTNode*>::const_iterator it = node->p_member.beginConst();                               \
       it != node->p_member.endConst() && deepest < p_limit; ++it) {                                  \
    deepest = deeper(deepest, *it, p_limit);                                                          \
  }
#define ZOR_DEPTH_FIELD_STRING(p_member)
#define ZOR_DEPTH_FIELD_FLAG(p_member)
#define ZOR_DEPTH_FIELD_NUMBER(p_member)
#define ZOR_DEPTH_FIELD_NUMBER8(p_member)
#define ZOR_DEPTH_FIELD_FLAG_LIST(p_member)
#define ZOR_DEPTH_FIELD_SIZE_LIST(p_member)
#define ZOR_DEPTH_FIELD(p_kind, p_member, p_key) ZOR_DEPTH_FIELD_##p_kind(p_member)

uint32_t depthAtMost(const ASTNode* p_node, uint32_t p_limit);

// p_limit is above 0 here, because depthAtMost returns before its switch at 0; otherwise p_limit -
// 1 would wrap around.
uint32_t deeper(uint32_t p_deepest, const ASTNode* p_child, uint32_t p_limit) {
  const uint32_t depth = depthAtMost(p_child, p_limit - 1);
  return depth > p_deepest ? depth : p_deepest;
}

// The depth of the tree under p_node, counted no further than p_limit + 1 levels, so that the
// count itself stays shallow.
uint32_t depthAtMost(const ASTNode* p_node, uint32_t p_limit) {
  if (p_node == nullptr) {
    return 0;
  }
  // Take a chain of five nodes and a limit of 2: the third node is met with limit 0 and gives 1,
  // the second gives 2, the first 3. A result above the limit thus means too deep, without telling
  // how deep.
  if (p_limit == 0) {
    return 1;
  }
  uint32_t deepest = 0;
  switch (p_node->getKind()) {
// Makes one case per row of the node table, with the cast to that row's class, so the walk follows
// the table when a node gains fields.
#define ZOR_DEPTH_ROW(p_class, p_kind, p_kindText, p_fields, p_extra)  \
  case ZOR_AST_NODE_KIND_##p_kind: {                                  \
    const p_class* node = static_cast<const p_class*>(p_node);         \
    (void)node;                                                        \
    p_fields(ZOR_DEPTH_FIELD) break;                                   \
  }
    ZOR_AST_NODE_CLASSES(ZOR_DEPTH_ROW)
#undef ZOR_DEPTH_ROW
    default:
      break;
  }
  return deepest + 1;
}

}  // namespace

namespace {

// The underline of p_end's text on p_begin's line. The framework's underline starts at a cursor
// before the token and gives nothing from the token's own cursor; most messages name a single
// token, so that case counts the line's bytes up to the token here, in the same way.
void underlineToken(const Token& p_begin, const Token& p_end, String& p_underline) {
  const StringCursor& begin = p_begin.m_cursor;
  const StringCursor& end = p_end.m_cursor;
  if (begin.m_current == nullptr || end.m_current == nullptr || begin.m_current != end.m_current) {
    begin.getUnderlinedToken(end, String(p_end.m_text), p_underline);
    return;
  }
  p_underline.clear();
  // Walks back to the byte behind the previous newline, or to the start of the text. For the token
  // foo at byte 4 of its line the result is four blanks and then ^~~.
  const char* lineStart = end.m_current;
  while (lineStart != end.m_begin && lineStart[-1] != '\n') {
    --lineStart;
  }
  // One blank stands for one byte, so a tab or a part of a multi-byte character counts as one as
  // well.
  for (const char* byte = lineStart; byte < end.m_current; ++byte) {
    p_underline.pushBackAsciiCharacter(' ');
  }
  p_underline.pushBackAsciiCharacter('^');
  const String text(p_end.m_text);
  for (size_t index = 1; index < text.getLength(); ++index) {
    p_underline.pushBackAsciiCharacter('~');
  }
}

}  // namespace

void zor_buildParserLogExcerpt(const Token& p_begin, const Token& p_end, String& p_excerpt) {
  String line;
  p_begin.m_cursor.getLine(line);
  String underline;
  underlineToken(p_begin, p_end, underline);
  // m_line counts from zero, so 11 is printed as 12. Five digits and a blank are as wide as the
  // six blanks of the second row, which puts the bars and the text under each other.
  p_excerpt = String::newFormatted("%5d | ", static_cast<int>(p_begin.m_cursor.m_line + 1));
  p_excerpt += line;
  p_excerpt += "\n      | ";
  p_excerpt += underline;
}

void ProgramTextParserLevel::release_This() {
  // The level owns its rules through plain pointers, so they are deleted before the list is
  // cleared. The tables hold values, and the tree is a reference that is given up here.
  for (List<SyntaxRule*>::const_iterator it = m_syntaxRules.beginConst(); it != m_syntaxRules.endConst(); ++it) {
    delete *it;
  }
  m_syntaxRules.clear();
  m_operators.clear();
  m_operatorsReverse.clear();
  m_groupers.clear();
  m_groupersReverse.clear();
  m_builtinTypeSpecifiers.clear();
  m_translationUnit.reset();
}

void ProgramTextParserLevel::copy_This(const ProgramTextParserLevel& p_src) {
  for (List<SyntaxRule*>::const_iterator itr = p_src.m_syntaxRules.beginConst(); itr != p_src.m_syntaxRules.endConst();
       ++itr) {
    // Rules are cloned because release_This deletes them; shared ones would be deleted twice. The
    // clones keep their order, in which parseLine tries them. The tree is not copied.
    ZOR_ASSERT((*itr) != NULL);
    m_syntaxRules.pushBack((*itr)->clone());
  }
  m_operators = p_src.m_operators;
  m_operatorsReverse = p_src.m_operatorsReverse;
  m_groupers = p_src.m_groupers;
  m_groupersReverse = p_src.m_groupersReverse;
  m_builtinTypeSpecifiers = p_src.m_builtinTypeSpecifiers;
}

void ProgramTextParserLevel::pushBackOperator(const OperatorDescriptor& p_operator) {
  (void)m_operators.pushBack(p_operator.m_pattern, p_operator, nullptr);
  // One token can stand for several operators, such as "-" with one or two operands, so this table
  // keeps an array per token, in the order of registration.
  HashMap<String, Array<OperatorDescriptor>>::iterator found = m_operatorsReverse.find(p_operator.m_token);
  if (found != m_operatorsReverse.end()) {
    (*found).m_second.pushBack(p_operator);
    return;
  }
  Array<OperatorDescriptor> operators;
  operators.pushBack(p_operator);
  (void)m_operatorsReverse.pushBack(p_operator.m_token, operators, nullptr);
}

const Array<OperatorDescriptor>* ProgramTextParserLevel::findOperatorsReverse(const String& p_token) const {
  // The result points into the table: the caller must not free it, and it is gone after
  // release_This. Null stands for a token without operators.
  HashMap<String, Array<OperatorDescriptor>>::const_iterator found = m_operatorsReverse.findConst(p_token);
  return found != m_operatorsReverse.endConst() ? &(*found).m_second : nullptr;
}

// The grouper is entered under both of its texts. parseLine finds the start of a group by the
// opening text and, at its end, gets back from the closing text to the opening one.
void ProgramTextParserLevel::pushBackGrouper(const GrouperDescriptor& p_grouper) {
  (void)m_groupers.pushBack(p_grouper.m_open, p_grouper, nullptr);
  (void)m_groupersReverse.pushBack(p_grouper.m_close, p_grouper, nullptr);
}

// The check changes nothing in the level; it names the missing part in the log and refuses.
bool_t ProgramTextParserSteps::initialize(IProgramTextParser* p_parser, ProgramTextParserLevel& p_level) {
  if (p_parser->getLexer(FALSE) == nullptr) {
    ZOR_LOG_WARN("No lexer associated to parser");
    return FALSE;
  }
  if (p_level.m_syntaxRules.isEmpty()) {
    ZOR_LOG_WARN("No rules associated to parser");
    return FALSE;
  }
  return TRUE;
}

// TRUE does not mean that the source had no errors, since parseBlock goes on behind a faulty line.
// FALSE comes from a parser that is not initialized or from a block that cannot be filled. Reading
// starts at the position the parser holds when this is called.
bool_t ProgramTextParserSteps::parse(IProgramTextParser* p_self, IProgramTextParser* p_parser,
                                     ProgramTextParserLevel& p_level) {
  if (!p_parser->isInitialized()) {
    ZOR_LOG_WARN("Parser is not initialized");
    return FALSE;
  }
  // The previous tree goes first, so that the old and the new one are never held together.
  p_level.m_translationUnit.reset();
  const RefPtr<TranslationUnitASTNode> unit = RefPtr<TranslationUnitASTNode>::adopt(new TranslationUnitASTNode());
  unit->sourceType = "ANSI C";
  // The level holds the tree while it grows. If parsing fails, the reset below drops it, so no
  // half-built tree stays behind.
  p_level.m_translationUnit = unit;
  if (p_self->parseBlock(unit.get(), nullptr)) {
    return TRUE;
  }
  p_level.m_translationUnit.reset();
  return FALSE;
}

// Returns a queue of nodes, or a list of queues if separators cut the line; the caller owns it. At
// a terminator, a closing text or a separator of lower precedence the parser's position stays on
// that token, so that an outer call can read it, while p_exitPosition is the place behind it.
// After an error p_exitPosition lies behind the end of the line.
ASTNode* ProgramTextParserSteps::parseLine(IProgramTextParser* p_parser, ProgramTextParserLevel& p_level,
                                           uint32_t p_minPrecedence, ASTNode* p_parent,
                                           const String* p_closingGrouper, const String* p_lineTerminator,
                                           Token*& p_exitToken, ParserExitReasonEnum& p_exitReason,
                                           size_t& p_exitPosition) {
  DepthGuard depth(p_level.m_depth);
  const Array<Token*>& tokens = p_parser->getTokens();
  // This refers to the parser's own position, so what rules and nested calls consume shows here at
  // once.
  size_t& position = p_parser->getMutableCurrentTokenPos();
  RefPtr<QueueReservedASTNode> queue = RefPtr<QueueReservedASTNode>::adopt(new QueueReservedASTNode());
  RefPtr<ListReservedASTNode> list;
  // The result, a new reference for the caller: the list with the current queue as its last
  // item, or the queue alone.
  auto finish = [&]() -> ASTNode* {
    // Detaching empties queue and list, so a path calls this once and uses neither afterwards.
    // After a trailing separator the last item is an empty queue.
    if (list) {
      list->list.pushBack(queue.detach());
      return list.detach();
    }
    return queue.detach();
  };

  // The test comes after the queue is made, so the caller gets an empty queue even here; callers
  // assert that the result is not null.
  if (p_level.m_depth > ZOR_PROGRAM_TEXT_PARSER_MAX_DEPTH) {
    fileNestingMessage(p_parser, tokens, position);
    p_exitToken = nullptr;
    p_exitReason = ZOR_PARSER_EXIT_REASON_RULE_ERROR;
    p_exitPosition = findLineEnd(p_parser, tokens, position, p_lineTerminator);
    return finish();
  }

  for (;;) {
    if (position >= tokens.getSize()) {
      p_exitToken = nullptr;
      p_exitReason = ZOR_PARSER_EXIT_REASON_END_OF_TOKENS;
      p_exitPosition = position;
      return finish();
    }
    const size_t tokenIndex = position;
    Token* token = tokens[tokenIndex];
    // The position moves on before the token is handled, because rules expect it behind the token
    // they are given.
    ++position;
    if (isComment(token)) {
      continue;
    }
    // Only punctuators are looked up by their text; the other tokens go to the rules as they are.
    const bool_t punctuator = isPunctuator(token);
    const String text = punctuator ? String(token->m_text) : String();

    if (punctuator) {
      // A separator cuts the line into items once the current item holds a node.
      bool_t separated = FALSE;
      const Array<OperatorDescriptor>* operators = p_parser->findOperatorsReverse(text);
      // Separators are the operators with id 0. At the start of an item they cut nothing, and the
      // token goes on to the groupers and rules.
      if (operators != nullptr && !queue->list.isEmpty()) {
        for (size_t i = 0; i < operators->getSize(); ++i) {
          const OperatorDescriptor& separator = (*operators)[i];
          if (separator.m_id != 0) {
            continue;
          }
          // With minimum precedence 1 a separator of precedence 0 ends the line and is left for
          // the caller. With minimum 0 it cuts an item, so «a, b» becomes a list of two queues.
          if (separator.m_precedence < p_minPrecedence) {
            position = tokenIndex;
            p_exitToken = token;
            p_exitReason = ZOR_PARSER_EXIT_REASON_LOWER_PRECEDENCE;
            p_exitPosition = tokenIndex + 1;
            return finish();
          }
          if (!list) {
            list = RefPtr<ListReservedASTNode>::adopt(new ListReservedASTNode());
          }
          // The finished item moves into the list and a fresh queue takes the nodes that follow;
          // finish appends that queue at the end.
          list->list.pushBack(queue.detach());
          queue = RefPtr<QueueReservedASTNode>::adopt(new QueueReservedASTNode());
          separated = TRUE;
          break;
        }
      }
      if (separated) {
        continue;
      }

      // A group opens here just at the start of an item. In «(a)» the "(" is handled at this
      // point; in «f(a)» the queue already holds f, so the "(" goes to the rules.
      if (queue->list.isEmpty()) {
        HashMap<String, GrouperDescriptor>::const_iterator opening = p_level.m_groupers.findConst(text);
        if (opening != p_level.m_groupers.endConst()) {
          const GrouperDescriptor grouper = (*opening).m_second;
          Token* nestedToken = nullptr;
          ParserExitReasonEnum nestedReason = ZOR_PARSER_EXIT_REASON_END_OF_TOKENS;
          size_t nestedPosition = position;
          // The nested call starts with precedence 0, so separators inside the group cut items
          // whatever minimum applies outside.
          RefPtr<ASTNode> nested = RefPtr<ASTNode>::adopt(
              p_parser->parseLine(0, nullptr, &grouper.m_close, nullptr, nestedToken, nestedReason, nestedPosition));
          ZOR_ASSERT(nested != NULL);
          if (grouper.m_nodeKind == ZOR_AST_NODE_KIND_ARRAY_EXPRESSION) {
            ArrayExpressionASTNode* array = new ArrayExpressionASTNode();
            if (nested->getKind() == ZOR_AST_NODE_KIND_QUEUE_RESERVED) {
              const QueueReservedASTNode* items = static_cast<const QueueReservedASTNode*>(nested.get());
              // Without a separator the group is a single item, and its first node becomes the one
              // element; an empty group gives an empty array. With separators the nodes of all
              // items become elements.
              if (!items->list.isEmpty()) {
                array->elements.pushBack(static_cast<ASTNode*>(items->list.frontConst()->addRef()));
              }
            } else {
              const RefPtr<SequenceExpressionASTNode> all = RefPtr<SequenceExpressionASTNode>::adopt(
                  makeSequence(static_cast<const ListReservedASTNode*>(nested.get())));
              appendShared(array->elements, all->expressions);
            }
            queue->list.pushBack(array);
          } else if (isCastGroup(p_parser, nested.get())) {
            queue->list.pushBack(nested.detach());
          } else if (nested->getKind() == ZOR_AST_NODE_KIND_QUEUE_RESERVED) {
            // Parentheses around a single item leave no node of their own: «(a)» puts a into the
            // queue just as «a» does. «(a, b)» becomes one sequence node in the branch below.
            appendShared(queue->list, static_cast<const QueueReservedASTNode*>(nested.get())->list);
          } else {
            queue->list.pushBack(makeSequence(static_cast<const ListReservedASTNode*>(nested.get())));
          }
          // When the group was closed, the nested call left the position on the closing text, and
          // nestedPosition is the place behind it. Without this step the closing text would be
          // read again as part of the outer line.
          position = nestedPosition;
          continue;
        }
      }

      if (p_closingGrouper != nullptr && *p_closingGrouper == text) {
        const HashMap<String, GrouperDescriptor>& reverse = p_parser->getGroupersReverse();
        HashMap<String, GrouperDescriptor>::const_iterator itg = reverse.findConst(text);
        // The closing text a caller passes has to belong to a registered grouper, because the
        // opening text is looked up through it.
        if (itg == reverse.endConst()) {
          zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "itg != tli->getGroupersReverse().endConst()");
        }
        position = tokenIndex;
        p_exitToken = token;
        p_exitReason = ZOR_PARSER_EXIT_REASON_GROUPER_CLOSED;
        p_exitPosition = tokenIndex + 1;
        ASTNode* result = finish();
        // The result is marked with both texts; isCastGroup later reads the opening one to decide
        // whether the group can be a cast.
        if (result->getKind() == ZOR_AST_NODE_KIND_LIST_RESERVED) {
          ListReservedASTNode* group = static_cast<ListReservedASTNode*>(result);
          group->isGrouper = 1;
          group->grouperOpen = (*itg).m_second.m_open;
          group->grouperClosed = (*itg).m_second.m_close;
        } else {
          QueueReservedASTNode* group = static_cast<QueueReservedASTNode*>(result);
          group->isGrouper = 1;
          group->grouperOpen = (*itg).m_second.m_open;
          group->grouperClosed = (*itg).m_second.m_close;
        }
        return result;
      }
    }

    bool_t matched = FALSE;
    // The first rule that takes the token wins, so the order of registration matters.
    for (List<SyntaxRule*>::const_iterator rule = p_level.m_syntaxRules.beginConst();
         rule != p_level.m_syntaxRules.endConst(); ++rule) {
      // A rule that answered NOT_MATCHED may have read ahead, so the position is put back before
      // the next one is tried.
      position = tokenIndex + 1;
      ASTNode* currASTNode = nullptr;
      String* errorText = nullptr;
      // The size shows whether a rule took nodes out of the queue. For a + b the rule removes a
      // and its node goes in, 1 before and 1 after, so the depth is checked. A new node next to a
      // turns 1 into 2, and the walk over the tree is spared.
      const size_t queued = queue->list.getSize();
      const SyntaxRuleStateEnum state = (*rule)->evaluate(p_parser, queue.get(), p_minPrecedence, p_parent,
                                                          p_closingGrouper, *token, currASTNode, errorText);
      if (state == ZOR_SYNTAX_RULE_STATE_MATCHED || state == ZOR_SYNTAX_RULE_STATE_COMPLETED) {
        if (currASTNode == nullptr) {
          zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "currASTNode != NULL");
        }
        queue->list.pushBack(currASTNode);
        // A node that took the one before it as its operand (a + b + c, a[1][2], a++) grows a
        // chain within one line, which no nested call counts: its depth is bounded as nesting is.
        if (queue->list.getSize() <= queued &&
            depthAtMost(currASTNode, ZOR_PROGRAM_TEXT_PARSER_MAX_DEPTH) > ZOR_PROGRAM_TEXT_PARSER_MAX_DEPTH) {
          fileNestingMessage(p_parser, tokens, tokenIndex);
          p_exitToken = token;
          p_exitReason = ZOR_PARSER_EXIT_REASON_RULE_ERROR;
          p_exitPosition = findLineEnd(p_parser, tokens, position, p_lineTerminator);
          return finish();
        }
        // The rule has read the line to its end, so the next one starts at the position it left,
        // and no terminator is looked for.
        if (state == ZOR_SYNTAX_RULE_STATE_COMPLETED) {
          p_exitToken = token;
          p_exitReason = ZOR_PARSER_EXIT_REASON_LINE_COMPLETED;
          p_exitPosition = position;
          return finish();
        }
        matched = TRUE;
        break;
      }
      if (state == ZOR_SYNTAX_RULE_STATE_EXIT) {
        // The rule leaves the token to an outer call. If it read nothing more, the position is one
        // behind the token: p_exitPosition takes that value, and the step back puts the position
        // on the token again.
        p_exitToken = token;
        p_exitReason = ZOR_PARSER_EXIT_REASON_LOWER_PRECEDENCE;
        p_exitPosition = position;
        --position;
        return finish();
      }
      if (state == ZOR_SYNTAX_RULE_STATE_ERROR) {
        // The text passes to this loop, which escapes it for the log and deletes it.
        if (errorText != nullptr) {
          ZOR_LOG_INFO("error: %s", zor_escapeLogText(errorText->getData()).getData());
          delete errorText;
        }
        p_exitReason = ZOR_PARSER_EXIT_REASON_RULE_ERROR;
        p_exitPosition = findLineEnd(p_parser, tokens, position, p_lineTerminator);
        return finish();
      }
    }
    if (matched) {
      continue;
    }

    // The terminator is tested after the rules, so a rule can claim a token that would otherwise
    // end the line.
    if (p_parser->isLineTerminator(punctuator ? text : String(token->m_text), p_lineTerminator)) {
      position = tokenIndex;
      p_exitToken = token;
      p_exitReason = ZOR_PARSER_EXIT_REASON_LINE_TERMINATOR;
      p_exitPosition = tokenIndex + 1;
      return finish();
    }
    // No rule took the token. The nodes gathered before it are still returned, and the exit reason
    // tells the caller about it.
    p_exitToken = token;
    p_exitReason = ZOR_PARSER_EXIT_REASON_UNEXPECTED_TOKEN;
    p_exitPosition = findLineEnd(p_parser, tokens, position, p_lineTerminator);
    return finish();
  }
}

// Fills the body of p_block up to p_closing and leaves the position behind that text. The end of
// the tokens ends a block too, with TRUE.
bool_t ProgramTextParserSteps::parseBlock(IProgramTextParser* p_parser, ProgramTextParserLevel& p_level,
                                          ASTNode* p_block, const String* p_closing,
                                          ProgramTextParserBlockHooks* p_hooks) {
  DepthGuard depth(p_level.m_depth);
  if (p_block == nullptr) {
    ZOR_LOG_WARN("Unable to parse, AST node for this block is NULL");
    return FALSE;
  }
  const ASTNodeKindEnum kind = p_block->getKind();
  if (kind != ZOR_AST_NODE_KIND_TRANSLATION_UNIT && kind != ZOR_AST_NODE_KIND_BLOCK_STATEMENT) {
    ZOR_LOG_WARN("Unable to parse, AST node for this block doesn't have a valid body");
    return FALSE;
  }
  if (!p_parser->isInitialized()) {
    ZOR_LOG_WARN("Parser is not initialized");
    return FALSE;
  }
  // The scope opens after the checks above, so a refused block opens none.
  ScopeGuard scope(p_hooks);
  List<ASTNode*>& body = kind == ZOR_AST_NODE_KIND_TRANSLATION_UNIT ? static_cast<TranslationUnitASTNode*>(p_block)->body
                                                                    : static_cast<BlockStatementASTNode*>(p_block)->body;
  const Array<Token*>& tokens = p_parser->getTokens();
  size_t& position = p_parser->getMutableCurrentTokenPos();
  // Too deep a block costs one line and still counts as success, so the outer blocks go on. FALSE
  // would travel up through them and make parse drop the whole tree.
  if (p_level.m_depth > ZOR_PROGRAM_TEXT_PARSER_MAX_DEPTH) {
    fileNestingMessage(p_parser, tokens, position);
    position = findLineEnd(p_parser, tokens, position, nullptr);
    return TRUE;
  }

  for (;;) {
    if (position >= tokens.getSize()) {
      return TRUE;
    }
    const Token* token = tokens[position];
    if (isComment(token)) {
      ++position;
      continue;
    }
    if (isPunctuator(token)) {
      const String text(token->m_text);
      HashMap<String, GrouperDescriptor>::const_iterator opening = p_level.m_groupers.findConst(text);
      // Just the groupers marked as blocks open a nested block; another one, such as a parenthesis
      // around an expression, is left to parseLine.
      if (opening != p_level.m_groupers.endConst() && (*opening).m_second.m_isBlock != 0) {
        const String closing = (*opening).m_second.m_close;
        ++position;
        RefPtr<BlockStatementASTNode> block = RefPtr<BlockStatementASTNode>::adopt(new BlockStatementASTNode());
        // The nested call starts behind the opening text and returns behind the closing one, so
        // this loop sees neither. If it fails, block releases what was built.
        if (!p_parser->parseBlock(block.get(), &closing)) {
          return FALSE;
        }
        body.pushBack(block.detach());
        continue;
      }
      // For the translation unit p_closing is null, so a closing text without an opening one goes
      // to parseLine.
      if (p_closing != nullptr && *p_closing == text) {
        ++position;
        return TRUE;
      }
    }

    Token* exitToken = nullptr;
    ParserExitReasonEnum exitReason = ZOR_PARSER_EXIT_REASON_END_OF_TOKENS;
    size_t exitPosition = position;
    const Token firstToken = *token;
    const RefPtr<ASTNode> parsedNode = RefPtr<ASTNode>::adopt(
        p_parser->parseLine(0, nullptr, nullptr, nullptr, exitToken, exitReason, exitPosition));
    ZOR_ASSERT(parsedNode != NULL);
    // The hook runs before the nodes go into the body, so what it changes in the queue shows in
    // the tree. Lines cut by separators give a list and are not passed to it.
    if (p_hooks != nullptr && parsedNode->getKind() == ZOR_AST_NODE_KIND_QUEUE_RESERVED) {
      p_hooks->onLineQueue(firstToken, static_cast<QueueReservedASTNode*>(parsedNode.get()));
    }
    if (parsedNode->getKind() == ZOR_AST_NODE_KIND_LIST_RESERVED) {
      ExpressionStatementASTNode* statement = new ExpressionStatementASTNode();
      // «a, b;» becomes a single expression statement around a sequence, not two statements.
      statement->expression = makeSequence(static_cast<const ListReservedASTNode*>(parsedNode.get()));
      body.pushBack(statement);
    } else {
      ZOR_ASSERT(parsedNode->getKind() == ZOR_AST_NODE_KIND_QUEUE_RESERVED);
      const QueueReservedASTNode* queue = static_cast<const QueueReservedASTNode*>(parsedNode.get());
      // A lone ";" gives an empty queue, and an empty statement takes its place in the body.
      if (queue->list.isEmpty()) {
        body.pushBack(new EmptyStatementASTNode());
      }
      for (List<ASTNode*>::const_iterator it = queue->list.beginConst(); it != queue->list.endConst(); ++it) {
        ASTNode* node = static_cast<ASTNode*>((*it)->addRef());
        // An expression needs a statement around it, while declarations and statements go in as
        // they are. One line can therefore add several nodes. The new reference taken above passes
        // to the body or to the wrapping statement.
        if (node->isExpression()) {
          ExpressionStatementASTNode* statement = new ExpressionStatementASTNode();
          statement->expression = node;
          body.pushBack(statement);
        } else {
          body.pushBack(node);
        }
      }
    }
    if (exitReason == ZOR_PARSER_EXIT_REASON_END_OF_TOKENS) {
      return TRUE;
    }
    // Goes on behind the token that ended the line. parseLine left the position on the terminator
    // itself, and reading from there would turn that ";" into an extra empty statement.
    position = exitPosition;
  }
}

}  // namespace zor
