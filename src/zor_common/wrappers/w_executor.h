// The forwarding wrappers of the executors, for classes of other modules that give the run
// operations a meaning.
#pragma once

#include "zor_common/programs/i_executor.h"
#include "zor_common/wrappers/language_wrapper.h"

ZOR_DEFINE_LANGUAGE_WRAPPER_LEVEL(Executor, WObjectT, ZOR_EXECUTOR_OPERATIONS, ZOR_WRAPPER_LEVEL_COPY_SERVICES)
ZOR_DEFINE_LANGUAGE_WRAPPER_LEVEL(ASTExecutor, WExecutorT, ZOR_AST_EXECUTOR_OPERATIONS, ZOR_WRAPPER_LEVEL_COPY_SERVICES)
ZOR_DEFINE_LANGUAGE_WRAPPER_LEVEL(RuntimeASTExecutor, WASTExecutorT, ZOR_RUNTIME_AST_EXECUTOR_OPERATIONS,
                                  ZOR_WRAPPER_LEVEL_COPY_SERVICES)
ZOR_DEFINE_LANGUAGE_WRAPPER_LEVEL(ProgramExecutor, WExecutorT, ZOR_PROGRAM_EXECUTOR_OPERATIONS,
                                  ZOR_WRAPPER_LEVEL_COPY_SERVICES)
ZOR_DEFINE_LANGUAGE_WRAPPER_LEVEL(ExecutableProgramLauncher, WProgramExecutorT,
                                  ZOR_EXECUTABLE_PROGRAM_LAUNCHER_OPERATIONS, ZOR_WRAPPER_LEVEL_COPY_SERVICES)
