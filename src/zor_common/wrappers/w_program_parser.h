// The forwarding wrappers of the language module's parsers: the text parser's levels over the
// core's text parser wrapper, and the binary parser's over the binary reader's.
#pragma once

#include "zor_common/programs/i_program_parser.h"
#include "zor_common/wrappers/language_wrapper.h"
#include "zor_common/wrappers/w_binary_reader.h"
#include "zor_common/wrappers/w_text_parser.h"

ZOR_DEFINE_LANGUAGE_WRAPPER_LEVEL(ProgramBinaryParser, WBinaryReaderT, ZOR_PROGRAM_BINARY_PARSER_OPERATIONS,
                                  ZOR_WRAPPER_LEVEL_COPY_SERVICES)
ZOR_DEFINE_LANGUAGE_WRAPPER_LEVEL(ProgramTextParser, WTextParserT, ZOR_PROGRAM_TEXT_PARSER_OPERATIONS,
                                  ZOR_WRAPPER_LEVEL_COPY_SERVICES)
ZOR_DEFINE_LANGUAGE_WRAPPER_LEVEL(ExecutableProgramTextParser, WProgramTextParserT,
                                  ZOR_EXECUTABLE_PROGRAM_TEXT_PARSER_OPERATIONS, ZOR_WRAPPER_LEVEL_COPY_SERVICES)
ZOR_DEFINE_LANGUAGE_WRAPPER_LEVEL(AnsiCParser, WExecutableProgramTextParserT, ZOR_ANSI_C_PARSER_OPERATIONS,
                                  ZOR_WRAPPER_LEVEL_COPY_SERVICES)
