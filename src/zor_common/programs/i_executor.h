// The interfaces of the executors, through which programs and syntax trees are run: IExecutor,
// the root, with the AST executors and the program executors beside it, and
// IExecutableProgramLauncher, which keeps executable programs by name. The language module runs
// nothing itself: every run operation answers zero (false or null) in its classes, and a class of
// another module derives from the wrappers to give them a meaning.
//
// The operations follow IObject's, each level's after its base's; their order is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/programs/i_program_compiler.h"
#include "zor_common/reflection/class_guids_language.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

typedef ObjectReserved ExecutorReserved;
typedef ObjectReserved ASTExecutorReserved;
typedef ObjectReserved RuntimeASTExecutorReserved;
typedef ObjectReserved ProgramExecutorReserved;
typedef ObjectReserved ExecutableProgramLauncherReserved;

#define ZOR_EXECUTOR_OPERATIONS(X)                                   \
  X(PLAIN, bool_t, prepare, (), (), )                                \
  X(PLAIN, bool_t, start, (), (), )                                  \
  X(PLAIN, bool_t, step, (), (), )                                   \
  X(PLAIN, void, reset, (), (), )                                    \
  X(PLAIN, IObject*, getContext, (bool_t p_addRef), (p_addRef), const) \
  X(PLAIN, IObject*, getResult, (bool_t p_addRef), (p_addRef), const)  \
  X(PLAIN, bool_t, isRunning, (), (), const)                         \
  X(PLAIN, ExecutorReserved*, getExecutorReserved, (), (), const)
#define ZOR_AST_EXECUTOR_OPERATIONS(X) X(PLAIN, ASTExecutorReserved*, getASTExecutorReserved, (), (), const)
#define ZOR_RUNTIME_AST_EXECUTOR_OPERATIONS(X) \
  X(PLAIN, RuntimeASTExecutorReserved*, getRuntimeASTExecutorReserved, (), (), const)
#define ZOR_PROGRAM_EXECUTOR_OPERATIONS(X) \
  X(PLAIN, ProgramExecutorReserved*, getProgramExecutorReserved, (), (), const)
#define ZOR_EXECUTABLE_PROGRAM_LAUNCHER_OPERATIONS(X) \
  ZOR_PROGRAM_MAP_OPERATIONS(X)                       \
  X(PLAIN, ExecutableProgramLauncherReserved*, getExecutableProgramLauncherReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IExecutor, IObject, ZOR_EXECUTOR_OPERATIONS)
ZOR_DECLARE_INTERFACE(IASTExecutor, IExecutor, ZOR_AST_EXECUTOR_OPERATIONS)
ZOR_DECLARE_INTERFACE(IRuntimeASTExecutor, IASTExecutor, ZOR_RUNTIME_AST_EXECUTOR_OPERATIONS)
ZOR_DECLARE_INTERFACE(IProgramExecutor, IExecutor, ZOR_PROGRAM_EXECUTOR_OPERATIONS)
ZOR_DECLARE_INTERFACE(IExecutableProgramLauncher, IProgramExecutor, ZOR_EXECUTABLE_PROGRAM_LAUNCHER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IExecutor, "Executor", Language, EXECUTOR)
ZOR_INTERFACE_TRAITS_BY_GUID(IASTExecutor, "ASTExecutor", Language, AST_EXECUTOR)
ZOR_INTERFACE_TRAITS_BY_GUID(IRuntimeASTExecutor, "RuntimeASTExecutor", Language, RUNTIME_AST_EXECUTOR)
ZOR_INTERFACE_TRAITS_BY_GUID(IProgramExecutor, "ProgramExecutor", Language, PROGRAM_EXECUTOR)
ZOR_INTERFACE_TRAITS_BY_GUID(IExecutableProgramLauncher, "ExecutableProgramLauncher",
                             Language, EXECUTABLE_PROGRAM_LAUNCHER)
