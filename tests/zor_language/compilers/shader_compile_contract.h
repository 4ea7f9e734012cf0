// The compile contract the graphics devices rely on, as a typed test suite: a shader compiler
// created once by its class name answers NULL and 0 before any compilation, compiles a valid
// source for a stage of 1 to 6 and hands out its code until the next compile, fails an invalid
// source with the compiler's WARN lines and discards the previous result, and refuses a stage
// outside 1 to 6. A compiler's tests instantiate it with a traits struct T giving:
//   static const char* className();        the name the compiler is created by
//   static const char* validSource();      a vertex shader that compiles
//   static const char* invalidSource();    a source that does not
//   static void registerCompiler();        what must run before creation (may do nothing)
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "zor_common/programs/i_program_compiler.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"

namespace zor_shader_contract_test {

template <typename T>
class ShaderCompileContract : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    T::registerCompiler();
    zor::IObject* created = zor_createObjectFromName(zor::String(T::className()));
    ASSERT_NE(created, nullptr);
    m_compiler = dynamic_cast<zor::IShaderProgramCompiler*>(created);
    ASSERT_NE(m_compiler, nullptr);
  }
  void TearDown() override {
    if (m_compiler != nullptr) {
      m_compiler->release();
    }
    InstalledApplicationData::TearDown();
  }

  zor::bool_t compile(const char* p_source, zor::ShaderStageEnum p_stage) {
    return m_compiler->compile(zor::String("shader"), zor::String("main"), zor::String(p_source), p_stage,
                               zor::ShaderStageEnum::NONE);
  }

  zor::IShaderProgramCompiler* m_compiler = nullptr;
};

TYPED_TEST_SUITE_P(ShaderCompileContract);

TYPED_TEST_P(ShaderCompileContract, NoCodeBeforeAnyCompilation) {
  size_t size = 99;
  EXPECT_EQ(this->m_compiler->getCompiledCode(&size), nullptr);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(this->m_compiler->getCompiledCode(nullptr), nullptr);
}

TYPED_TEST_P(ShaderCompileContract, AValidSourceGivesCodeUntilTheNextCompile) {
  ASSERT_TRUE(this->compile(TypeParam::validSource(), zor::ShaderStageEnum::VERTEX));
  size_t size = 0;
  const uint8_t* code = this->m_compiler->getCompiledCode(&size);
  ASSERT_NE(code, nullptr);
  EXPECT_GT(size, 0u);
  std::string log = zor_core_test::captureStdout(
      [&] { EXPECT_FALSE(this->compile(TypeParam::invalidSource(), zor::ShaderStageEnum::FRAGMENT)); });
  EXPECT_NE(log.find("Unable to compile with errors:"), std::string::npos) << log;
  EXPECT_EQ(this->m_compiler->getCompiledCode(&size), nullptr);
  EXPECT_EQ(size, 0u);
}

TYPED_TEST_P(ShaderCompileContract, AStageOutsideOneToSixIsRefused) {
  for (uint32_t stage : {0u, 7u}) {
    SCOPED_TRACE(stage);
    const std::string log = zor_core_test::captureStdout(
        [&] { EXPECT_FALSE(this->compile(TypeParam::validSource(), static_cast<zor::ShaderStageEnum>(stage))); });
    EXPECT_NE(log.find("Unsupported shader stage:" + std::to_string(stage) + ". Cannot force shader stage"),
              std::string::npos)
        << log;
  }
}

REGISTER_TYPED_TEST_SUITE_P(ShaderCompileContract, NoCodeBeforeAnyCompilation,
                            AValidSourceGivesCodeUntilTheNextCompile, AStageOutsideOneToSixIsRefused);

}  // namespace zor_shader_contract_test
