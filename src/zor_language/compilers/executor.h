// The executors: Executor, the root, extending the core's root object through its wrapper, with
// ASTExecutor and RuntimeASTExecutor for syntax trees and ProgramExecutor and
// ExecutableProgramLauncher for programs; the launcher keeps executable programs by name. Nothing
// runs here: every run operation answers zero, and the fourth does nothing.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/programs/i_executor.h"
#include "zor_common/wrappers/w_object.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_language/compilers/program_map.h"
#include "zor_language/programs/language_class_level.h"

namespace zor {

// The launcher has no line here because its level is ProgramMapLevelT, which carries data.
ZOR_EMPTY_LANGUAGE_LEVEL(Executor)
ZOR_EMPTY_LANGUAGE_LEVEL(ASTExecutor)
ZOR_EMPTY_LANGUAGE_LEVEL(RuntimeASTExecutor)
ZOR_EMPTY_LANGUAGE_LEVEL(ProgramExecutor)

template <typename I>
class ExecutorT : public WrapperLevelT<ExecutorT<I>, WObjectT<I, IObject>, ExecutorLevel> {
 public:
  // With FALSE from these and from isRunning(), a caller that loops while a step succeeds or a run
  // is active leaves the loop at once.
  bool_t prepare() override { return FALSE; }
  bool_t start() override { return FALSE; }
  bool_t step() override { return FALSE; }
  void reset() override {}
  // Null whatever the flag says, so the caller never receives a reference it would have to
  // release.
  IObject* getContext(bool_t) const override { return nullptr; }
  IObject* getResult(bool_t) const override { return nullptr; }
  bool_t isRunning() const override { return FALSE; }
  // The base class depends on I, so the name is found only through this->; the non-template
  // classes below call getLevelReserved() directly.
  ExecutorReserved* getExecutorReserved() const override { return this->getLevelReserved(); }
};

typedef ExecutorT<IExecutor> Executor;

// The interface stays a parameter so that a derived executor can hand its own down the chain:
// RuntimeASTExecutor passes IRuntimeASTExecutor here, and it reaches WObjectT through ExecutorT.
template <typename I>
class ASTExecutorT : public ObjectLevelT<ASTExecutorT<I>, ExecutorT<I>, ASTExecutorLevel> {
 public:
  ASTExecutorReserved* getASTExecutorReserved() const override { return this->getLevelReserved(); }
};

typedef ASTExecutorT<IASTExecutor> ASTExecutor;

class RuntimeASTExecutor
    : public ObjectLevelT<RuntimeASTExecutor, ASTExecutorT<IRuntimeASTExecutor>, RuntimeASTExecutorLevel> {
 public:
  RuntimeASTExecutorReserved* getRuntimeASTExecutorReserved() const override { return getLevelReserved(); }
};

template <typename I>
class ProgramExecutorT : public ObjectLevelT<ProgramExecutorT<I>, ExecutorT<I>, ProgramExecutorLevel> {
 public:
  ProgramExecutorReserved* getProgramExecutorReserved() const override { return this->getLevelReserved(); }
};

typedef ProgramExecutorT<IProgramExecutor> ProgramExecutor;

// The program map level takes the same interface as the executor base, because the level answers
// with that interface's class name and GUID.
class ExecutableProgramLauncher
    : public ObjectLevelT<ExecutableProgramLauncher, ProgramExecutorT<IExecutableProgramLauncher>,
                          ProgramMapLevelT<IExecutableProgramLauncher>> {
 public:
  // The macro calls getLevel() without this->, which works because this class is not a template.
  ZOR_PROGRAM_MAP_IMPLEMENTATION
  ExecutableProgramLauncherReserved* getExecutableProgramLauncherReserved() const override {
    return getLevelReserved();
  }
};

}  // namespace zor
