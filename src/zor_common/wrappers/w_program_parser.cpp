#include "zor_common/wrappers/w_program_parser.h"

namespace zor {

ZOR_COMPILE_LANGUAGE_WRAPPER(ProgramBinaryParser)
ZOR_COMPILE_LANGUAGE_WRAPPER(ProgramTextParser)
ZOR_COMPILE_LANGUAGE_WRAPPER(ExecutableProgramTextParser)
ZOR_COMPILE_LANGUAGE_WRAPPER(AnsiCParser)

}  // namespace zor
