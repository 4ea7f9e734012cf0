/*
 * Answers the shader compile contract without compiling: compile() ignores its arguments and
 * fails, and the code getter hands out no code.
 */
#include "zor_language/compilers/program_compiler.h"

namespace zor {

bool_t ShaderProgramCompiler::compile(const String& p_inputName, const String& p_entryPointName,
                                      const String& p_source, ShaderStageEnum p_stage, ShaderStageEnum p_secondStage) {
  (void)p_inputName;
  (void)p_entryPointName;
  (void)p_source;
  (void)p_stage;
  (void)p_secondStage;
  return FALSE;
}

const uint8_t* ShaderProgramCompiler::getCompiledCode(size_t* p_size) const {
  // The size is optional; a caller that passes it reads zero and not a stale value.
  if (p_size != nullptr) {
    *p_size = 0;
  }
  return nullptr;
}

}  // namespace zor
