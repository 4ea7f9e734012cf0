#include "zor_common/wrappers/w_program.h"

namespace zor {

ZOR_COMPILE_LANGUAGE_WRAPPER(Program)
ZOR_COMPILE_LANGUAGE_WRAPPER(BinaryProgram)
ZOR_COMPILE_LANGUAGE_WRAPPER(TextProgram)
ZOR_COMPILE_LANGUAGE_WRAPPER(ExecutableBinaryProgram)
ZOR_COMPILE_LANGUAGE_WRAPPER(ExecutableTextProgram)
ZOR_COMPILE_LANGUAGE_WRAPPER(ShaderBinaryProgram)
ZOR_COMPILE_LANGUAGE_WRAPPER(ShaderTextProgram)

}  // namespace zor
