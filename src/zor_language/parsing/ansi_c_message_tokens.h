// The tokens that the C parser's declaration messages point at. The nodes of the tree keep no
// source positions, so the registration of a declaration knows only the token it was handed (the
// name of the first declarator, or the first token of a line that only declares a tag); these
// searches find, near that token, the name a message is about, so that its excerpt underlines the
// redeclared name, the tag or the enumerator. Each search answers the token it started from when
// the name cannot be found.
#pragma once

#include <cstddef>

#include "zor_common/base/types.h"
#include "zor_common/parsing/token.h"
#include "zor_common/programs/i_program_parser.h"
#include "zor_common/text/string.h"

namespace zor {

// The names of one declaration's declarators, taken in order: each is looked for after the
// previous one and its initializer, so that «int b = a, a;» finds the second a.
class AnsiCDeclaratorTokens {
 public:
  AnsiCDeclaratorTokens(IProgramTextParser* p_parser, const Token& p_first);

  // The token of the next declarator, named p_name.
  const Token& next(const String& p_name);

 private:
  const Array<Token*>& m_tokens;
  const Token& m_first;
  // Where the next declarator's name is looked for; the token count when the start was not found.
  size_t m_position;
};

// The tag's token in the declaration around p_near: the identifier after the struct, union or
// enum keyword.
const Token& zor_findAnsiCTagToken(IProgramTextParser* p_parser, const Token& p_near, const String& p_tag);

// The token of the p_index-th enumerator (from 0) of the enum body after p_tagToken.
const Token& zor_findAnsiCEnumeratorToken(IProgramTextParser* p_parser, const Token& p_tagToken, size_t p_index);

}  // namespace zor
