// ShadercCompiler, the framework's GLSL to SPIR-V compiler: the Vulkan device creates one by name
// and compiles every shader through IShaderProgramCompiler. The shaderc handles are made on the
// first compile and belong to this one object: a copy or clone starts without them.
#pragma once

#include <shaderc/shaderc.h>

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_lib_shaderc.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_program_compiler.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

struct ShadercCompilerLevel : TransientLevelSteps {
  ZOR_CLASS_IDENTITY("ShadercCompiler", ZOR_SHADERC_COMPILER_CLASS_GUID)
  void init_This();
  // The result, the options and the compiler, in this order.
  void release_This();

  shaderc_compiler_t m_compiler;
  shaderc_compile_options_t m_options;
  shaderc_compilation_result_t m_result;
};

class ShadercCompiler : public WrapperLevelT<ShadercCompiler, WShaderProgramCompiler, ShadercCompilerLevel> {
 public:
  // The input name serves only in shaderc's diagnostics; the second stage is not read.
  bool_t compile(const String& p_inputName, const String& p_entryPointName, const String& p_source,
                 ShaderStageEnum p_stage, ShaderStageEnum p_secondStage) override;
  const uint8_t* getCompiledCode(size_t* p_size) const override;
};

}  // namespace zor
