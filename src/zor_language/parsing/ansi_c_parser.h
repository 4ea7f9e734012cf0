// The C parser's class: an executable program text parser registered under its own name. Its C
// tables and rules come with the C front end; until then it parses with what its user installs.
#pragma once

#include "zor_common/programs/i_program_parser.h"
#include "zor_core/object/object_level.h"
#include "zor_language/parsing/program_text_parser.h"
#include "zor_language/programs/language_class_level.h"

namespace zor {

ZOR_EMPTY_LANGUAGE_LEVEL(AnsiCParser)

class AnsiCParser : public ObjectLevelT<AnsiCParser, ExecutableProgramTextParserT<IAnsiCParser>, AnsiCParserLevel> {
 public:
  AnsiCParserReserved* getAnsiCParserReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
