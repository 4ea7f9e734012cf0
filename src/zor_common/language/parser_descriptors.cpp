#include "zor_common/language/parser_descriptors.h"

namespace zor {

OperatorDescriptor::OperatorDescriptor() : m_type(0), m_id(0), m_category(0), m_precedence(0) {}

OperatorDescriptor::OperatorDescriptor(const String& p_pattern, const String& p_token, int32_t p_type, int32_t p_id,
                                       int32_t p_category, uint32_t p_precedence)
    : m_pattern(p_pattern),
      m_token(p_token),
      m_type(p_type),
      m_id(p_id),
      m_category(p_category),
      m_precedence(p_precedence) {}

OperatorDescriptor::OperatorDescriptor(const String& p_pattern, const String& p_token, const String& p_secondToken,
                                       int32_t p_type, int32_t p_id, int32_t p_category, uint32_t p_precedence)
    : m_pattern(p_pattern),
      m_token(p_token),
      m_secondToken(p_secondToken),
      m_type(p_type),
      m_id(p_id),
      m_category(p_category),
      m_precedence(p_precedence) {}

OperatorDescriptor::OperatorDescriptor(const String& p_pattern, const String& p_token, const String& p_secondToken,
                                       const String& p_thirdToken, int32_t p_type, int32_t p_id, int32_t p_category,
                                       uint32_t p_precedence)
    : m_pattern(p_pattern),
      m_token(p_token),
      m_secondToken(p_secondToken),
      m_thirdToken(p_thirdToken),
      m_type(p_type),
      m_id(p_id),
      m_category(p_category),
      m_precedence(p_precedence) {}

OperatorDescriptor& OperatorDescriptor::operator=(const OperatorDescriptor& p_other) {
  if (this != &p_other) {
    m_pattern = p_other.m_pattern;
    m_token = p_other.m_token;
    m_secondToken = p_other.m_secondToken;
    m_thirdToken = p_other.m_thirdToken;
    m_type = p_other.m_type;
    m_id = p_other.m_id;
    m_category = p_other.m_category;
    m_precedence = p_other.m_precedence;
  }
  return *this;
}

void OperatorDescriptor::clear() {
  m_pattern.clear();
  m_token.clear();
  m_secondToken.clear();
  m_thirdToken.clear();
  m_type = 0;
  m_id = 0;
  m_category = 0;
  m_precedence = 0;
}

const String& OperatorDescriptor::getTypeName() {
  static const String s_name("OperatorDescriptor");
  return s_name;
}

GrouperDescriptor::GrouperDescriptor() : m_nodeKind(0), m_isBlock(0) {}

GrouperDescriptor::GrouperDescriptor(const String& p_open, const String& p_close, int32_t p_nodeKind, uint8_t p_isBlock)
    : m_open(p_open), m_close(p_close), m_nodeKind(p_nodeKind), m_isBlock(p_isBlock) {}

GrouperDescriptor& GrouperDescriptor::operator=(const GrouperDescriptor& p_other) {
  if (this != &p_other) {
    m_open = p_other.m_open;
    m_close = p_other.m_close;
    m_nodeKind = p_other.m_nodeKind;
    m_isBlock = p_other.m_isBlock;
  }
  return *this;
}

void GrouperDescriptor::clear() {
  m_open.clear();
  m_close.clear();
  m_nodeKind = 0;
  m_isBlock = 0;
}

const String& GrouperDescriptor::getTypeName() {
  static const String s_name("GrouperDescriptor");
  return s_name;
}

BuiltinTypeSpecifier::BuiltinTypeSpecifier()
    : m_unsignedAllowed(1), m_signedAllowed(1), m_shortAllowed(1), m_longAllowed(1), m_fifthFlag(1) {}

BuiltinTypeSpecifier::BuiltinTypeSpecifier(const String& p_name, uint8_t p_unsignedAllowed, uint8_t p_signedAllowed,
                                           uint8_t p_shortAllowed, uint8_t p_longAllowed, uint8_t p_fifthFlag)
    : m_name(p_name),
      m_unsignedAllowed(p_unsignedAllowed),
      m_signedAllowed(p_signedAllowed),
      m_shortAllowed(p_shortAllowed),
      m_longAllowed(p_longAllowed),
      m_fifthFlag(p_fifthFlag) {}

BuiltinTypeSpecifier& BuiltinTypeSpecifier::operator=(const BuiltinTypeSpecifier& p_other) {
  if (this != &p_other) {
    m_name = p_other.m_name;
    m_unsignedAllowed = p_other.m_unsignedAllowed;
    m_signedAllowed = p_other.m_signedAllowed;
    m_shortAllowed = p_other.m_shortAllowed;
    m_longAllowed = p_other.m_longAllowed;
    m_fifthFlag = p_other.m_fifthFlag;
  }
  return *this;
}

void BuiltinTypeSpecifier::clear() { *this = BuiltinTypeSpecifier(); }

const String& BuiltinTypeSpecifier::getTypeName() {
  static const String s_name("BuiltinTypeSpecifier");
  return s_name;
}

}  // namespace zor
