// The diagnostic record of the language front end: a syntax rule that finds an error in program
// text creates one, hands it to the parser's message list and attaches it to the node it built.
// It carries where the offending text begins and where the error was found, a level, a number
// shown in the text as "error %04X", the text itself and the source excerpt printed under it.
// Reference counted: the parser's list and the nodes each hold one reference.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/text/string.h"
#include "zor_common/text/string_cursor.h"

namespace zor {

class ParserLogMessage : public RefCountedData {
 public:
  // Level 1, code 0, extra 0, unset cursors, empty texts.
  ParserLogMessage();
  // Both texts empty; the creator holds the one reference of the new message.
  ParserLogMessage(const StringCursor& p_begin, const StringCursor& p_end, int32_t p_level, uint32_t p_code,
                   uint32_t p_extra);
  ParserLogMessage(const ParserLogMessage& p_other);
  ParserLogMessage& operator=(const ParserLogMessage& p_other);
  ~ParserLogMessage() override;

  // A new record of this type with every field copied and a count of its own.
  RefCountedData* clone() const override;
  // Back to a default message.
  virtual void clear();
  // "ParserLogMessage", one string for the whole process.
  virtual const String& getTypeName() const;

  StringCursor m_begin;
  StringCursor m_end;
  // 2 for every message the parsers create; nothing of the front end reads it.
  int32_t m_level;
  uint32_t m_code;
  uint32_t m_extra;
  String m_message;
  String m_excerpt;
};

}  // namespace zor
