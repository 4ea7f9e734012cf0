/*
 * Turns GLSL source into SPIR-V through shaderc and keeps the latest result for the caller to
 * read. compile makes the compiler and options handles when they are missing and reuses them
 * afterwards, while the result is replaced on each run. getCompiledCode hands out a pointer into
 * that stored result, so the bytes must be used or copied before the next compile or the release
 * of the level.
 */
#include "lib_modules/zor_lib_shaderc/shaderc_compiler.h"

#include "zor_common/base/log.h"

namespace zor {

// Null means "not made yet": compile and release_This both test for it, so the handles must be
// null before either runs.
void ShadercCompilerLevel::init_This() {
  m_compiler = nullptr;
  m_options = nullptr;
  m_result = nullptr;
}

// Each handle is set to null once released, so a second call does nothing and a later compile
// would make new ones.
void ShadercCompilerLevel::release_This() {
  if (m_result != nullptr) {
    shaderc_result_release(m_result);
    m_result = nullptr;
  }
  if (m_options != nullptr) {
    shaderc_compile_options_release(m_options);
    m_options = nullptr;
  }
  if (m_compiler != nullptr) {
    shaderc_compiler_release(m_compiler);
    m_compiler = nullptr;
  }
}

bool_t ShadercCompiler::compile(const String& p_inputName, const String& p_entryPointName, const String& p_source,
                                ShaderStageEnum p_stage, ShaderStageEnum) {
  ShadercCompilerLevel& level = getLevel();
  // A handle that could not be made is tried again by the next call.
  if (level.m_compiler == nullptr) {
    level.m_compiler = shaderc_compiler_initialize();
    if (level.m_compiler == nullptr) {
      ZOR_LOG_WARN("Cannot initialize shaderc compiler");
      return FALSE;
    }
  }
  if (level.m_options == nullptr) {
    level.m_options = shaderc_compile_options_initialize();
    if (level.m_options == nullptr) {
      ZOR_LOG_WARN("Cannot initialize shaderc compile options");
      return FALSE;
    }
  }
  // Dropped before the stage check, so after a refused stage getCompiledCode returns null rather
  // than the previous shader's code.
  if (level.m_result != nullptr) {
    shaderc_result_release(level.m_result);
    level.m_result = nullptr;
  }
  const uint32_t stage = static_cast<uint32_t>(p_stage);
  // The value is unsigned, so 0 has to be refused here: stage - 1 would wrap around. Stage 1 gives
  // an offset of 0 and stage 6 an offset of 5.
  if (stage < 1 || stage > 6) {
    ZOR_LOG_WARN("Unsupported shader stage:%d. Cannot force shader stage", static_cast<int>(stage));
    return FALSE;
  }
  // The forced kinds 0 to 5 (vertex to tessellation evaluation) are the stages 1 to 6.
  const shaderc_shader_kind kind = static_cast<shaderc_shader_kind>(shaderc_glsl_vertex_shader + (stage - 1));
  level.m_result = shaderc_compile_into_spv(level.m_compiler, p_source.getData(), p_source.getLength(), kind,
                                            p_inputName.getData(), p_entryPointName.getData(), level.m_options);
  // The null test comes first because the status is read from the result. A failed result stays
  // stored for its error message until the next compile or release_This frees it.
  if (level.m_result == nullptr ||
      shaderc_result_get_compilation_status(level.m_result) != shaderc_compilation_status_success) {
    ZOR_LOG_WARN("Unable to compile with errors:");
    ZOR_LOG_WARN("%s", level.m_result != nullptr ? shaderc_result_get_error_message(level.m_result) : "");
    ZOR_LOG_WARN("%s", p_source.getData());
    return FALSE;
  }
  return TRUE;
}

const uint8_t* ShadercCompiler::getCompiledCode(size_t* p_size) const {
  const shaderc_compilation_result_t result = getLevel().m_result;
  const size_t size = result != nullptr ? shaderc_result_get_length(result) : 0;
  if (p_size != nullptr) {
    *p_size = size;
  }
  // A failed compilation keeps its result, but holds no code.
  return size != 0 ? reinterpret_cast<const uint8_t*>(shaderc_result_get_bytes(result)) : nullptr;
}

}  // namespace zor
