/*
 * Builds, copies and resets tokens by handling the inherited head and Token's own views and cursor
 * separately.
 */
#include "zor_common/parsing/token.h"

namespace zor {

Token::Token(TokenTypeEnum p_type, const WrappedString& p_auxiliaryText, const WrappedString& p_text,
             const StringCursor& p_cursor)
    : m_auxiliaryText(p_auxiliaryText), m_text(p_text), m_cursor(p_cursor) {
  // Assigned here because a base class's field cannot stand in this initializer list; TokenHead's
  // constructor has already run.
  m_type = p_type;
}

Token& Token::operator=(const Token& p_other) {
  if (this != &p_other) {
    TokenHead::operator=(p_other);
    m_auxiliaryText = p_other.m_auxiliaryText;
    m_text = p_other.m_text;
    m_cursor = p_other.m_cursor;
  }
  return *this;
}

void Token::clear() {
  clearHead();
  m_auxiliaryText.bindData(nullptr, 0);
  m_text.bindData(nullptr, 0);
  m_cursor = StringCursor();
}

const String& Token::getClassName() const { return zor_getNameAssociatedToType<Token>(); }

}  // namespace zor

template <>
const zor::String& zor_getNameAssociatedToType<zor::Token>(const zor::Token*) {
  // Built on the first call and kept until program exit, so the returned reference outlives the
  // call.
  static const zor::String s_name("Token");
  return s_name;
}
