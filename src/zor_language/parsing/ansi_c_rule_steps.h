// Small steps the C syntax rules share: token tests, moving the read position, making nodes, and
// taking nodes out of a line's queue with their references.
#pragma once

#include <cstddef>

#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/language/ast_nodes.h"
#include "zor_common/parsing/token.h"
#include "zor_common/parsing/token_type_enum.h"
#include "zor_common/programs/i_program_parser.h"
#include "zor_common/text/string.h"

namespace zor {
namespace ansi_c_steps {

inline bool_t isText(const Token* p_token, const char* p_text) {
  return p_token != nullptr && p_token->m_text == p_text ? TRUE : FALSE;
}

inline bool_t isKind(const Token* p_token, TokenTypeEnum p_type) {
  return p_token != nullptr && p_token->m_type == p_type ? TRUE : FALSE;
}

inline bool_t isPunctuator(const Token* p_token, const char* p_text) {
  return isKind(p_token, TokenTypeEnum::ZOR_TOKEN_TYPE_PUNCTUATOR) && isText(p_token, p_text) ? TRUE : FALSE;
}

inline bool_t isKeyword(const Token* p_token, const char* p_text) {
  return isKind(p_token, TokenTypeEnum::ZOR_TOKEN_TYPE_KEYWORD) && isText(p_token, p_text) ? TRUE : FALSE;
}

inline void advance(IProgramTextParser* p_parser) { p_parser->setCurrentTokenPos(p_parser->getCurrentTokenPos() + 1); }

// The token p_offset places after the read position, or NULL past the end.
inline const Token* peek(IProgramTextParser* p_parser, size_t p_offset) {
  const Array<Token*>& tokens = p_parser->getTokens();
  const size_t at = p_parser->getCurrentTokenPos() + p_offset;
  return at < tokens.getSize() ? tokens[at] : nullptr;
}

inline bool_t isNodeKind(const ASTNode* p_node, ASTNodeKindEnum p_kind) {
  return p_node != nullptr && p_node->getKind() == p_kind ? TRUE : FALSE;
}

// The last node of the queue, with its reference, out of the queue; NULL when it is empty.
inline ASTNode* takeBack(QueueReservedASTNode* p_queue) {
  if (p_queue == nullptr || p_queue->list.isEmpty()) {
    return nullptr;
  }
  ASTNode* node = p_queue->list.back();
  p_queue->list.popBack();
  return node;
}

inline ASTNode* takeFront(QueueReservedASTNode* p_queue) {
  if (p_queue == nullptr || p_queue->list.isEmpty()) {
    return nullptr;
  }
  ASTNode* node = p_queue->list.front();
  p_queue->list.popFront();
  return node;
}

// The first node of a queue result, a new reference; NULL for an empty queue or another result.
inline ASTNode* shareFirst(const ASTNode* p_result) {
  if (!isNodeKind(p_result, ZOR_AST_NODE_KIND_QUEUE_RESERVED)) {
    return nullptr;
  }
  const QueueReservedASTNode* queue = static_cast<const QueueReservedASTNode*>(p_result);
  return queue->list.isEmpty() ? nullptr : static_cast<ASTNode*>(queue->list.frontConst()->addRef());
}

// The first node of each item of a list result, or of the queue result itself, new references
// appended to p_to.
inline void shareFirstOfEach(List<ASTNode*>& p_to, const ASTNode* p_result) {
  if (isNodeKind(p_result, ZOR_AST_NODE_KIND_QUEUE_RESERVED)) {
    ASTNode* first = shareFirst(p_result);
    if (first != nullptr) {
      p_to.pushBack(first);
    }
    return;
  }
  if (!isNodeKind(p_result, ZOR_AST_NODE_KIND_LIST_RESERVED)) {
    return;
  }
  const ListReservedASTNode* list = static_cast<const ListReservedASTNode*>(p_result);
  for (List<ASTNode*>::const_iterator it = list->list.beginConst(); it != list->list.endConst(); ++it) {
    ASTNode* first = shareFirst(*it);
    if (first != nullptr) {
      p_to.pushBack(first);
    }
  }
}

// A new node of class N, held by its creator's one reference.
template <typename N>
RefPtr<N> newNode() {
  return RefPtr<N>::adopt(new N());
}

}  // namespace ansi_c_steps
}  // namespace zor
