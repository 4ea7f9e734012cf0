#include "zor_common/language/parser_log_message.h"

namespace zor {

ParserLogMessage::ParserLogMessage() : m_begin(), m_end(), m_level(1), m_code(0), m_extra(0), m_message(), m_excerpt() {}

ParserLogMessage::ParserLogMessage(const StringCursor& p_begin, const StringCursor& p_end, int32_t p_level,
                                   uint32_t p_code, uint32_t p_extra)
    : m_begin(p_begin), m_end(p_end), m_level(p_level), m_code(p_code), m_extra(p_extra), m_message(), m_excerpt() {}

ParserLogMessage::ParserLogMessage(const ParserLogMessage& p_other)
    : RefCountedData(p_other),
      m_begin(p_other.m_begin),
      m_end(p_other.m_end),
      m_level(p_other.m_level),
      m_code(p_other.m_code),
      m_extra(p_other.m_extra),
      m_message(p_other.m_message),
      m_excerpt(p_other.m_excerpt) {}

ParserLogMessage& ParserLogMessage::operator=(const ParserLogMessage& p_other) {
  if (this != &p_other) {
    m_begin = p_other.m_begin;
    m_end = p_other.m_end;
    m_level = p_other.m_level;
    m_code = p_other.m_code;
    m_extra = p_other.m_extra;
    m_message = p_other.m_message;
    m_excerpt = p_other.m_excerpt;
  }
  return *this;
}

ParserLogMessage::~ParserLogMessage() {}

RefCountedData* ParserLogMessage::clone() const { return new ParserLogMessage(*this); }

void ParserLogMessage::clear() {
  // A cursor's own clear keeps the bounds of its text; a cleared message equals a default one.
  m_begin = StringCursor();
  m_end = StringCursor();
  m_message.clear();
  m_excerpt.clear();
  m_level = 1;
  m_code = 0;
  m_extra = 0;
}

const String& ParserLogMessage::getTypeName() const {
  static const String s_name("ParserLogMessage");
  return s_name;
}

}  // namespace zor
