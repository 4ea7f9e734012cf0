// The program compilers: ProgramCompiler, the root, extending the core's root object through its
// wrapper; ExecutableProgramCompiler, which keeps executable programs by name; and
// ShaderProgramCompiler, which wraps a ProgramCompiler and answers the shader compile contract
// with false: a compiler of another module derives from WShaderProgramCompiler to compile.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/programs/i_program_compiler.h"
#include "zor_common/wrappers/w_object.h"
#include "zor_common/wrappers/w_program_compiler.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_language/compilers/program_map.h"
#include "zor_language/programs/language_class_level.h"

namespace zor {

ZOR_EMPTY_LANGUAGE_LEVEL(ProgramCompiler)
ZOR_EMPTY_LANGUAGE_LEVEL(ShaderProgramCompiler)

template <typename I>
class ProgramCompilerT : public WrapperLevelT<ProgramCompilerT<I>, WObjectT<I, IObject>, ProgramCompilerLevel> {
 public:
  ProgramCompilerReserved* getProgramCompilerReserved() const override { return this->getLevelReserved(); }
};

typedef ProgramCompilerT<IProgramCompiler> ProgramCompiler;

class ExecutableProgramCompiler
    : public ObjectLevelT<ExecutableProgramCompiler, ProgramCompilerT<IExecutableProgramCompiler>,
                          ProgramMapLevelT<IExecutableProgramCompiler>> {
 public:
  ZOR_PROGRAM_MAP_IMPLEMENTATION
  bool_t compilePrograms() override { return FALSE; }
  ExecutableProgramCompilerReserved* getExecutableProgramCompilerReserved() const override {
    return getLevelReserved();
  }
};

// The compiler level's companion is the wrapped ProgramCompiler's.
class ShaderProgramCompiler
    : public WrapperLevelT<ShaderProgramCompiler, WProgramCompilerT<IShaderProgramCompiler, IProgramCompiler>,
                           ShaderProgramCompilerLevel> {
 public:
  bool_t compile(const String& p_inputName, const String& p_entryPointName, const String& p_source,
                 ShaderStageEnum p_stage, ShaderStageEnum p_secondStage) override;
  const uint8_t* getCompiledCode(size_t* p_size) const override;
  ShaderProgramCompilerReserved* getShaderProgramCompilerReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
