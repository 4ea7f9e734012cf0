#include "zor_common/wrappers/w_executor.h"

namespace zor {

ZOR_COMPILE_LANGUAGE_WRAPPER(Executor)
ZOR_COMPILE_LANGUAGE_WRAPPER(ASTExecutor)
ZOR_COMPILE_LANGUAGE_WRAPPER(RuntimeASTExecutor)
ZOR_COMPILE_LANGUAGE_WRAPPER(ProgramExecutor)
ZOR_COMPILE_LANGUAGE_WRAPPER(ExecutableProgramLauncher)

}  // namespace zor
