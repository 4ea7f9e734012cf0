// One token of a lexer: its classification, its text and the position where its text starts.
// Both texts are views into the lexer's input bytes, never copies, so a token is valid only while
// the input array it was read from is alive and unchanged.
#pragma once

#include "zor_common/parsing/token_head.h"
#include "zor_common/parsing/token_type_enum.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"
#include "zor_common/text/string_cursor.h"
#include "zor_common/text/wrapped_string.h"

namespace zor {

class Token : public TokenHead {
 public:
  // Type 0, every head field 0, empty texts, a cleared cursor.
  Token() {}
  // The head beyond the type is 0.
  Token(TokenTypeEnum p_type, const WrappedString& p_auxiliaryText, const WrappedString& p_text,
        const StringCursor& p_cursor);
  Token(const Token& p_other) = default;
  Token& operator=(const Token& p_other);

  // The state of a default-constructed token.
  void clear();

  // "Token".
  const String& getClassName() const;

  // A second view; the lexer leaves it empty.
  WrappedString m_auxiliaryText;
  WrappedString m_text;
  // Line and column (both from 0, the column in characters), the bounds of the whole input and
  // the token's first byte: enough for a diagnostic to show the source line and underline the
  // token.
  StringCursor m_cursor;
};

}  // namespace zor

template <>
const zor::String& zor_getNameAssociatedToType<zor::Token>(const zor::Token*);
