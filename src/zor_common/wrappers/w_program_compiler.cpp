#include "zor_common/wrappers/w_program_compiler.h"

namespace zor {

ZOR_COMPILE_LANGUAGE_WRAPPER(ProgramCompiler)
ZOR_COMPILE_LANGUAGE_WRAPPER(ExecutableProgramCompiler)
ZOR_COMPILE_LANGUAGE_WRAPPER(ShaderProgramCompiler)

}  // namespace zor
