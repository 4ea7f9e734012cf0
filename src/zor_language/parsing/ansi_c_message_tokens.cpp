#include "zor_language/parsing/ansi_c_message_tokens.h"

#include "zor_common/parsing/token_type_enum.h"
#include "zor_language/parsing/ansi_c_rule_steps.h"

namespace zor {

using namespace ansi_c_steps;

namespace {

// The index of p_token (the token itself or a copy of it) among p_tokens, which are in source
// order; the token count when it is not one of them.
size_t findTokenIndex(const Array<Token*>& p_tokens, const Token& p_token) {
  const char* at = p_token.m_cursor.m_current;
  size_t low = 0;
  size_t high = p_tokens.getSize();
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    if (p_tokens[middle]->m_cursor.m_current < at) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return at != nullptr && low < p_tokens.getSize() && p_tokens[low]->m_cursor.m_current == at ? low
                                                                                                : p_tokens.getSize();
}

bool_t isOpening(const Token* p_token) {
  return isPunctuator(p_token, "(") || isPunctuator(p_token, "[") || isPunctuator(p_token, "{") ? TRUE : FALSE;
}

bool_t isClosing(const Token* p_token) {
  return isPunctuator(p_token, ")") || isPunctuator(p_token, "]") || isPunctuator(p_token, "}") ? TRUE : FALSE;
}

bool_t isIdentifierNamed(const Token* p_token, const String& p_name) {
  return isKind(p_token, TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER) && String(p_token->m_text) == p_name ? TRUE
                                                                                                         : FALSE;
}

// The token before p_index that is no comment, or NULL.
const Token* codeBefore(const Array<Token*>& p_tokens, size_t p_index) {
  while (p_index-- > 0) {
    if (!isKind(p_tokens[p_index], TokenTypeEnum::ZOR_TOKEN_TYPE_COMMENT)) {
      return p_tokens[p_index];
    }
  }
  return nullptr;
}

// Whether the token before p_index is the keyword that introduces a tag.
bool_t followsTagKeyword(const Array<Token*>& p_tokens, size_t p_index) {
  const Token* before = codeBefore(p_tokens, p_index);
  return isKeyword(before, "struct") || isKeyword(before, "union") || isKeyword(before, "enum") ? TRUE : FALSE;
}

// Walks forward from p_from over the declaration at its own nesting level: p_visit sees each token
// with its nesting depth (0 at the level of p_from) and answers true to stop there. The walk ends
// at a ";" of depth 0, at a closing bracket that leaves the level, or at the last token. Answers
// the index where p_visit stopped, or the token count.
template <typename Visit>
size_t walkDeclaration(const Array<Token*>& p_tokens, size_t p_from, Visit p_visit) {
  uint32_t depth = 0;
  for (size_t i = p_from; i < p_tokens.getSize(); ++i) {
    const Token* token = p_tokens[i];
    if (depth == 0 && isPunctuator(token, ";")) {
      break;
    }
    if (isClosing(token)) {
      if (depth == 0) {
        break;
      }
      --depth;
      continue;
    }
    if (p_visit(i, token, depth)) {
      return i;
    }
    if (isOpening(token)) {
      ++depth;
    }
  }
  return p_tokens.getSize();
}

}  // namespace

AnsiCDeclaratorTokens::AnsiCDeclaratorTokens(IProgramTextParser* p_parser, const Token& p_first)
    : m_tokens(p_parser->getTokens()), m_first(p_first), m_position(findTokenIndex(m_tokens, p_first)) {}

const Token& AnsiCDeclaratorTokens::next(const String& p_name) {
  if (m_position >= m_tokens.getSize()) {
    return m_first;
  }
  const size_t found = walkDeclaration(m_tokens, m_position, [&](size_t, const Token* p_token, uint32_t p_depth) {
    return p_depth == 0 && isIdentifierNamed(p_token, p_name) ? TRUE : FALSE;
  });
  if (found >= m_tokens.getSize()) {
    return m_first;
  }
  // The next declarator starts after the "," that ends this one and its initializer.
  const size_t comma = walkDeclaration(m_tokens, found + 1, [&](size_t, const Token* p_token, uint32_t p_depth) {
    return p_depth == 0 && isPunctuator(p_token, ",") ? TRUE : FALSE;
  });
  m_position = comma < m_tokens.getSize() ? comma + 1 : found + 1;
  return *m_tokens[found];
}

const Token& zor_findAnsiCTagToken(IProgramTextParser* p_parser, const Token& p_near, const String& p_tag) {
  const Array<Token*>& tokens = p_parser->getTokens();
  const size_t near = findTokenIndex(tokens, p_near);
  if (near >= tokens.getSize()) {
    return p_near;
  }
  // A declarator («struct s { int x; } v;») comes after its tag: look back first, through the
  // members and up to the end of the statement before.
  uint32_t depth = 0;
  for (size_t i = near + 1; i-- > 0;) {
    const Token* token = tokens[i];
    if (isClosing(token)) {
      ++depth;
      continue;
    }
    if (isOpening(token)) {
      if (depth == 0) {
        break;
      }
      --depth;
      continue;
    }
    if (depth == 0 && isPunctuator(token, ";")) {
      break;
    }
    if (isIdentifierNamed(token, p_tag) && followsTagKeyword(tokens, i)) {
      return *token;
    }
  }
  // A line that only declares the tag starts with its keyword.
  const size_t found = walkDeclaration(tokens, near, [&](size_t p_index, const Token* p_token, uint32_t p_depth) {
    return p_depth == 0 && isIdentifierNamed(p_token, p_tag) && followsTagKeyword(tokens, p_index) ? TRUE : FALSE;
  });
  return found < tokens.getSize() ? *tokens[found] : p_near;
}

const Token& zor_findAnsiCEnumeratorToken(IProgramTextParser* p_parser, const Token& p_tagToken, size_t p_index) {
  const Array<Token*>& tokens = p_parser->getTokens();
  const size_t tag = findTokenIndex(tokens, p_tagToken);
  size_t open = tag + 1;
  while (open < tokens.getSize() && isKind(tokens[open], TokenTypeEnum::ZOR_TOKEN_TYPE_COMMENT)) {
    ++open;
  }
  if (open >= tokens.getSize() || !isPunctuator(tokens[open], "{")) {
    return p_tagToken;
  }
  // Each enumerator starts the body or follows a "," of the body's own level.
  size_t member = 0;
  uint32_t depth = 0;
  for (size_t i = open + 1; i < tokens.getSize(); ++i) {
    const Token* token = tokens[i];
    if (isClosing(token)) {
      if (depth == 0) {
        break;
      }
      --depth;
      continue;
    }
    if (isOpening(token)) {
      ++depth;
      continue;
    }
    if (depth != 0) {
      continue;
    }
    const Token* before = codeBefore(tokens, i);
    const bool_t starts = isPunctuator(before, "{") || isPunctuator(before, ",") ? TRUE : FALSE;
    if (starts && isKind(token, TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER)) {
      if (member == p_index) {
        return *token;
      }
      ++member;
    }
  }
  return p_tagToken;
}

}  // namespace zor
