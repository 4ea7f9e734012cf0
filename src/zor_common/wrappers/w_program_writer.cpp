#include "zor_common/wrappers/w_program_writer.h"

namespace zor {

ZOR_COMPILE_LANGUAGE_WRAPPER(ProgramBinaryWriter)
ZOR_COMPILE_LANGUAGE_WRAPPER(ProgramTextWriter)

}  // namespace zor
