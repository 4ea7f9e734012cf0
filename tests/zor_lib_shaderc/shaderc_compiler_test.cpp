/*
 * Checks a compiler object that turns GLSL into SPIR-V, and the module function that registers it
 * with the application. The main fixture registers the module, compiles small sources and reads
 * the result back through getCompiledCode, where the first word shows whether SPIR-V came out.
 * Where the log matters, the failing call runs inside captureStdout and its text is matched. The
 * module tests call the initializer themselves, and the last statement runs the same class through
 * a typed contract suite fed by a traits struct.
 */
#include "lib_modules/zor_lib_shaderc/shaderc_compiler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "lib_modules/zor_lib_shaderc/shaderc_module.h"
#include "zor_common/application/version.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_language/compilers/shader_compile_contract.h"

namespace zor_shaderc_test {

using zor::ShaderStageEnum;
using zor::String;
using zor_core_test::captureStdout;

const char* const kVertexShader =
    "#version 450\n"
    "layout(location = 0) in vec2 position;\n"
    "void main() { gl_Position = vec4(position, 0.0, 1.0); }\n";

bool contains(const std::string& p_text, const std::string& p_part) { return p_text.find(p_part) != std::string::npos; }

// Type parameter of the contract suite. Its members are static, so the suite needs no instance.
// The invalid source parses but assigns to a name that was never declared, a different kind of
// error from the missing semicolon tested below.
struct ShadercTraits {
  static const char* className() { return "ShadercCompiler"; }
  static const char* validSource() { return kVertexShader; }
  static const char* invalidSource() { return "#version 450\nvoid main() { undeclared = 1; }\n"; }
  // ASSERT_TRUE returns from this function alone when it fails, so a caller that must stop has to
  // check for a fatal failure itself.
  static void registerCompiler() { ASSERT_TRUE(zor::libShadercInitialize(zor_getApplicationData())); }
};

class ShadercTest : public zor_core_test::InstalledApplicationData {
 protected:
  // The base set-up comes first because the initializer is handed m_appData.
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(zor::libShadercInitialize(m_appData));
    m_compiler = new zor::ShadercCompiler();
  }
  // Reverse order of SetUp: the compiler goes while the application data is still installed.
  void TearDown() override {
    m_compiler->release();
    InstalledApplicationData::TearDown();
  }
  zor::bool_t compile(zor::ShadercCompiler* p_compiler, const char* p_source, ShaderStageEnum p_stage) {
    return p_compiler->compile(String("shader"), String("main"), String(p_source), p_stage, ShaderStageEnum::NONE);
  }
  // Gives 0 when there is no code, when it is shorter than one word or when its size is not a
  // multiple of 4, since SPIR-V is a stream of 32-bit words. 0 never equals the expected word, so
  // these cases fail the comparison in the tests. memcpy makes no demand on the alignment of the
  // bytes.
  uint32_t firstWord(zor::ShadercCompiler* p_compiler) {
    size_t size = 0;
    const uint8_t* code = p_compiler->getCompiledCode(&size);
    uint32_t word = 0;
    if (code != nullptr && size >= 4 && size % 4 == 0) {
      memcpy(&word, code, 4);
    }
    return word;
  }

  zor::ShadercCompiler* m_compiler = nullptr;
};

TEST_F(ShadercTest, CompilesEachStageToSpirV) {
  struct Case {
    ShaderStageEnum m_stage;
    const char* m_source;
  };
  const Case cases[] = {
      {ShaderStageEnum::VERTEX, kVertexShader},
      {ShaderStageEnum::FRAGMENT,
       "#version 450\nlayout(location = 0) out vec4 color;\nvoid main() { color = vec4(1.0); }\n"},
      {ShaderStageEnum::COMPUTE, "#version 450\nlayout(local_size_x = 1) in;\nvoid main() {}\n"},
      {ShaderStageEnum::GEOMETRY,
       "#version 450\nlayout(points) in;\nlayout(points, max_vertices = 1) out;\nvoid main() { EmitVertex(); }\n"},
      {ShaderStageEnum::TESSELLATION_CONTROL,
       "#version 450\nlayout(vertices = 3) out;\nvoid main() { gl_TessLevelOuter[0] = 1.0; }\n"},
      {ShaderStageEnum::TESSELLATION_EVALUATION,
       "#version 450\nlayout(triangles) in;\nvoid main() { gl_Position = vec4(gl_TessCoord, 1.0); }\n"},
  };
  for (const Case& c : cases) {
    // The six cases share the same assertions, so the trace adds the stage's number to a failure
    // message.
    SCOPED_TRACE(static_cast<int>(c.m_stage));
    ASSERT_TRUE(compile(m_compiler, c.m_source, c.m_stage));
    // The SPIR-V magic number, compared as a native integer: code in the opposite byte order would
    // read 0x03022307 and fail.
    EXPECT_EQ(firstWord(m_compiler), 0x07230203u);
  }
  // A source of one stage forced to another is that stage's error: the kind is forced, not guessed.
  EXPECT_FALSE(compile(m_compiler, cases[2].m_source, ShaderStageEnum::VERTEX));
}

TEST_F(ShadercTest, ASyntaxErrorLogsTheDiagnosticsAndTheSource) {
  const char* source = "#version 450\nvoid main() { gl_Position = vec4(1.0) }\n";
  const std::string log = captureStdout([&] {
    EXPECT_FALSE(m_compiler->compile(String("screen.vert"), String("main"), String(source), ShaderStageEnum::VERTEX,
                                     ShaderStageEnum::NONE));
  });
  EXPECT_TRUE(contains(log, "Unable to compile with errors:")) << log;
  // shaderc names the input and the line of the fault.
  EXPECT_TRUE(contains(log, "screen.vert:2: error")) << log;
  // A piece of the source itself, which shows that the log carries the text as well as the
  // message.
  EXPECT_TRUE(contains(log, "gl_Position = vec4(1.0) }")) << log;
  // Starts at a value other than 0, so that the 0 expected below can only have been written by the
  // call.
  size_t size = 7;
  EXPECT_EQ(m_compiler->getCompiledCode(&size), nullptr);
  EXPECT_EQ(size, 0u);
  // The object stays usable.
  ASSERT_TRUE(compile(m_compiler, kVertexShader, ShaderStageEnum::VERTEX));
  EXPECT_EQ(firstWord(m_compiler), 0x07230203u);
}

TEST_F(ShadercTest, AnEmptySourceReachesShadercAndFails) {
  // The heading expected is the one a syntax error gives, so an empty string has to fail in the
  // same way.
  const std::string log = captureStdout([&] { EXPECT_FALSE(compile(m_compiler, "", ShaderStageEnum::VERTEX)); });
  EXPECT_TRUE(contains(log, "Unable to compile with errors:")) << log;
}

TEST_F(ShadercTest, ARefusedStageDropsThePreviousResult) {
  ASSERT_TRUE(compile(m_compiler, kVertexShader, ShaderStageEnum::VERTEX));
  // The source has just compiled, so the refusal can only come from the stage value. The code of
  // the first compile must be gone afterwards, or a caller could take it for the result of the
  // second.
  captureStdout([&] { EXPECT_FALSE(compile(m_compiler, kVertexShader, static_cast<ShaderStageEnum>(7))); });
  size_t size = 1;
  EXPECT_EQ(m_compiler->getCompiledCode(&size), nullptr);
  EXPECT_EQ(size, 0u);
}

TEST_F(ShadercTest, CopiesAndClonesStartWithoutCodeAndCompileOnTheirOwn) {
  // Compiling first gives the original some code, so a copy that took it over would be noticed.
  ASSERT_TRUE(compile(m_compiler, kVertexShader, ShaderStageEnum::VERTEX));
  zor::ShadercCompiler* copy = new zor::ShadercCompiler();
  copy->copy(m_compiler);
  zor::IObject* cloned = m_compiler->clone();
  // clone() returns the base interface. Both names mean one object, which is why there is one
  // release for it at the end.
  zor::ShadercCompiler* clone = dynamic_cast<zor::ShadercCompiler*>(cloned);
  ASSERT_NE(clone, nullptr);
  for (zor::ShadercCompiler* other : {copy, clone}) {
    size_t size = 1;
    EXPECT_EQ(other->getCompiledCode(&size), nullptr);
    EXPECT_EQ(size, 0u);
    ASSERT_TRUE(compile(other, kVertexShader, ShaderStageEnum::VERTEX));
    EXPECT_EQ(firstWord(other), 0x07230203u);
  }
  // The original keeps its own result.
  EXPECT_EQ(firstWord(m_compiler), 0x07230203u);
  m_compiler->clear();
  // A null size pointer is accepted when just the code is wanted.
  EXPECT_EQ(m_compiler->getCompiledCode(nullptr), nullptr);
  copy->release();
  clone->release();
}

TEST_F(ShadercTest, AnswersForItsOwnClassGUIDAndItsBases) {
  EXPECT_EQ(m_compiler->getClassName(), String("ShadercCompiler"));
  EXPECT_TRUE(m_compiler->findClassGUID(ZOR_SHADERC_COMPILER_CLASS_GUID));
  // The address of a base can differ from that of the whole object, so the cast picks the pointer
  // to compare.
  EXPECT_EQ(m_compiler->findInterfaceObjectByClassGUID(ZOR_SHADERC_COMPILER_CLASS_GUID),
            static_cast<zor::IObject*>(m_compiler));
  EXPECT_TRUE(m_compiler->findClassGUID(ZOR_SHADER_PROGRAM_COMPILER_CLASS_GUID));
}

// Adds nothing to its base, so the module is not initialized until a test does it.
class ShadercModuleTest : public zor_core_test::InstalledApplicationData {};

TEST_F(ShadercModuleTest, RegistersTheCompilerAndItsShutdown) {
  ASSERT_TRUE(zor::libShadercInitialize(m_appData));
  EXPECT_EQ(m_appData->m_deinitializeFunctions.frontConst(), &zor::shadercDeinitialize);
  zor::IObject* created = zor_createObjectFromName(String("ShadercCompiler"));
  ASSERT_NE(created, nullptr);
  EXPECT_NE(dynamic_cast<zor::IShaderProgramCompiler*>(created), nullptr);
  created->release();
}

TEST_F(ShadercModuleTest, ChecksTheApplicationDataAndTheVersion) {
  std::string log = captureStdout([&] { EXPECT_FALSE(zor::libShadercInitialize(nullptr)); });
  EXPECT_TRUE(contains(log, "Application data is NULL, cannot initialize component module: libShaderc")) << log;
  const uint64_t own = zor_getFrameworkVersion();
  // A version this far ahead of the module's own must be refused, while the one set below differs
  // in its patch number alone and must be accepted.
  m_appData->m_frameworkVersion = own + (uint64_t{1} << 16);
  log = captureStdout([&] { EXPECT_FALSE(zor::libShadercInitialize(m_appData)); });
  EXPECT_TRUE(contains(log, "is incompatible with module framework version") &&
              contains(log, "Cannot initialize component module: libShaderc"))
      << log;
  m_appData->m_frameworkVersion = zor_encodeVersion64(zor_getMajorVersion64(own), zor_getMinorVersion64(own),
                                                      zor_getPatchVersion64(own) + 1);
  EXPECT_TRUE(zor::libShadercInitialize(m_appData));
}

}  // namespace zor_shaderc_test

namespace zor_shader_contract_test {

// The macro refers to the suite's generated names without qualification, so it has to stand in the
// namespace that declares the suite.
INSTANTIATE_TYPED_TEST_SUITE_P(Shaderc, ShaderCompileContract, testing::Types<zor_shaderc_test::ShadercTraits>);

}  // namespace zor_shader_contract_test
