// The compilers and executors: the program maps of the executable program compiler and launcher,
// the shader compiler that compiles nothing, the executors that run nothing, and the compile
// contract over a compiler of another module derived from the shader compiler's wrapper.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_core/object/object_identity.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_program_compiler.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_language/compilers/executor.h"
#include "zor_language/compilers/program_compiler.h"
#include "zor_language/compilers/shader_compile_contract.h"
#include "zor_language/language_test_support.h"
#include "zor_language/programs/language_class_level.h"
#include "zor_language/programs/program.h"

namespace zor_program_compiler_test {

using namespace zor;
using zor_language_test::LanguageTest;

// One template checks the map of programs by name on both the compiler and the launcher, and
// another checks that executors answer FALSE or null. A small working shader compiler then goes
// through the shared typed contract suite, which reaches it by way of a traits struct that
// registers it with the object factory. Programs are reference counted: the tests release their
// own references, and a program inserted in a map stays alive through the map's.
ExecutableTextProgram* namedProgram(const char* p_name) {
  ExecutableTextProgram* program = new ExecutableTextProgram();
  program->setName(String(p_name));
  return program;
}

// Expects an owner without programs and leaves it that way, so the caller can go on testing the
// same object.
template <typename C>
void checkProgramMap(C* p_owner) {
  ExecutableTextProgram* unnamed = namedProgram("");
  EXPECT_FALSE(p_owner->insertProgram(unnamed));
  EXPECT_FALSE(p_owner->insertProgram(nullptr));
  // Refused inserts must not create the map as a side effect.
  EXPECT_EQ(p_owner->getPrograms(), nullptr);
  EXPECT_FALSE(p_owner->removeProgram(String("a")));
  unnamed->release();

  ExecutableTextProgram* a = namedProgram("a");
  ExecutableTextProgram* b = namedProgram("b");
  ASSERT_TRUE(p_owner->insertProgram(a));
  ASSERT_TRUE(p_owner->insertProgram(b));
  ASSERT_NE(p_owner->getPrograms(), nullptr);
  EXPECT_EQ(p_owner->getPrograms()->getSize(), 2u);
  // Read after the insert, so the map's own reference is already counted. A lookup with TRUE adds
  // one that the caller must release; a lookup with FALSE only lends the pointer and leaves the
  // count alone.
  const uint32_t held = a->getRefCount();
  IProgram* found = p_owner->getProgram(TRUE, String("a"));
  EXPECT_EQ(found, a);
  EXPECT_EQ(a->getRefCount(), held + 1);
  found->release();
  EXPECT_EQ(p_owner->getProgram(FALSE, String("a")), a);
  EXPECT_EQ(a->getRefCount(), held);
  EXPECT_EQ(p_owner->getProgram(FALSE, String("c")), nullptr);

  // A copy holds a map of its own.
  IObject* copy = p_owner->clone();
  C* copied = dynamic_cast<C*>(copy);
  ASSERT_NE(copied, nullptr);
  ASSERT_NE(copied->getPrograms(), nullptr);
  EXPECT_NE(copied->getPrograms(), p_owner->getPrograms());
  EXPECT_EQ(copied->getPrograms()->getSize(), 2u);
  copy->release();

  EXPECT_TRUE(p_owner->removeProgram(String("a")));
  // The map outlives the first removal because b is still in it; removing the last program drops
  // the map itself, and getPrograms() is null again.
  EXPECT_NE(p_owner->getPrograms(), nullptr);
  EXPECT_TRUE(p_owner->removeProgram(String("b")));
  EXPECT_EQ(p_owner->getPrograms(), nullptr);

  // Asking for the mutable map creates it even with nothing to hold, so a non-null getPrograms()
  // does not prove that there is a program. The pointer is borrowed: it is not released here, nor
  // used after clearPrograms().
  IHashMapOfObjects<String>* made = p_owner->getMutablePrograms(FALSE);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(p_owner->getPrograms(), made);
  p_owner->clearPrograms();
  EXPECT_EQ(p_owner->getPrograms(), nullptr);
  a->release();
  b->release();
}

TEST_F(LanguageTest, TheCompilerAndTheLauncherKeepProgramsByName) {
  ExecutableProgramCompiler* compiler = new ExecutableProgramCompiler();
  checkProgramMap(compiler);
  EXPECT_FALSE(compiler->compilePrograms());
  compiler->release();
  ExecutableProgramLauncher* launcher = new ExecutableProgramLauncher();
  checkProgramMap(launcher);
  launcher->release();
}

TEST_F(LanguageTest, TheShaderCompilerOfThisModuleCompilesNothing) {
  ShaderProgramCompiler* compiler = new ShaderProgramCompiler();
  EXPECT_FALSE(compiler->compile(String("shader"), String("main"), String("void main() {}"), ShaderStageEnum::VERTEX,
                                 ShaderStageEnum::NONE));
  // Starts at 7 so that the 0 read afterwards shows the size was written even though the returned
  // pointer is null.
  size_t size = 7;
  EXPECT_EQ(compiler->getCompiledCode(&size), nullptr);
  EXPECT_EQ(size, 0u);
  EXPECT_TRUE(compiler->findClassGUID(ZOR_SHADER_PROGRAM_COMPILER_CLASS_GUID));
  EXPECT_TRUE(compiler->findClassGUID(ZOR_PROGRAM_COMPILER_CLASS_GUID));
  // The compiler level's companion is the wrapped ProgramCompiler's.
  EXPECT_NE(compiler->getProgramCompilerReserved(), nullptr);
  compiler->release();
}

// Takes over the caller's reference and releases it at the end, which is why callers can pass a
// new object inline and must not touch it afterwards.
template <typename E>
void checkRunsNothing(E* p_executor) {
  EXPECT_FALSE(p_executor->prepare());
  EXPECT_FALSE(p_executor->start());
  EXPECT_FALSE(p_executor->step());
  p_executor->reset();
  EXPECT_EQ(p_executor->getContext(TRUE), nullptr);
  EXPECT_EQ(p_executor->getResult(TRUE), nullptr);
  EXPECT_FALSE(p_executor->isRunning());
  p_executor->release();
}

TEST_F(LanguageTest, EveryExecutorAnswersZero) {
  checkRunsNothing(new Executor());
  checkRunsNothing(new ASTExecutor());
  checkRunsNothing(new RuntimeASTExecutor());
  checkRunsNothing(new ProgramExecutor());
  ExecutableProgramLauncher* launcher = new ExecutableProgramLauncher();
  ExecutableTextProgram* program = namedProgram("a");
  // With a program in its map the launcher still has to answer as the others do, so the result is
  // not just that of an empty map.
  ASSERT_TRUE(launcher->insertProgram(program));
  program->release();
  checkRunsNothing(launcher);
}

// A compiler of another module: it derives from the shader compiler's wrapper and "compiles" a
// source into its own bytes, refusing sources that contain "error".
inline constexpr GUID_t COPYING_SHADER_COMPILER_CLASS_GUID = zor_makeGUID("5d0f6a1e-2b7c-4e8a-9f31-0c6d2e4b7a95");

// Supplies only the class name and GUID; the compiled bytes are a member of the class below. The
// traits return the same name from className().
struct CopyingShaderCompilerLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("CopyingShaderCompiler", COPYING_SHADER_COMPILER_CLASS_GUID)
};

class CopyingShaderCompiler
    : public WrapperLevelT<CopyingShaderCompiler, WShaderProgramCompiler, CopyingShaderCompilerLevel> {
 public:
  bool_t compile(const String&, const String&, const String& p_source, ShaderStageEnum p_stage,
                 ShaderStageEnum) override {
    // Emptied before any check, so after a refused compile getCompiledCode() gives null and size 0
    // rather than the bytes of an earlier success.
    m_code.clear();
    const uint32_t stage = static_cast<uint32_t>(p_stage);
    // Stages 1 to 6 pass; 0 and 7 are both refused.
    if (stage < 1 || stage > 6) {
      ZOR_LOG_WARN("Unsupported shader stage:%d. Cannot force shader stage", static_cast<int>(stage));
      return FALSE;
    }
    // A plain substring search that respects case, so a longer word containing these letters is
    // refused too.
    if (strstr(p_source.getData(), "error") != nullptr) {
      ZOR_LOG_WARN("Unable to compile with errors:");
      ZOR_LOG_WARN("%s", "an error in the source");
      return FALSE;
    }
    // An empty source would also succeed here, yet getCompiledCode() would then return null, since
    // it tells code from no code by length alone.
    m_code.assign(p_source.getData(), p_source.getLength());
    return TRUE;
  }
  // The pointer leads into m_code, so it holds only until the next compile() or the end of this
  // object. The size argument is optional.
  const uint8_t* getCompiledCode(size_t* p_size) const override {
    if (p_size != nullptr) {
      *p_size = m_code.size();
    }
    return m_code.empty() ? nullptr : reinterpret_cast<const uint8_t*>(m_code.data());
  }

 private:
  std::string m_code;
};

// The two sources match the test in compile(): the valid one lacks the refused word and the
// invalid one contains it.
struct CopyingShaderCompilerTraits {
  static const char* className() { return "CopyingShaderCompiler"; }
  static const char* validSource() { return "void main() {}"; }
  static const char* invalidSource() { return "an error"; }
  static void registerCompiler() {
    zor::ApplicationData* appData = zor_getApplicationData();
    // The function has to be in place before languageInitialize() is called on the next line. If
    // that fails, the assert leaves this function and the compiler is not registered.
    appData->m_languageInitializeFunction = &zor::languageInitialize;
    ASSERT_TRUE(appData->languageInitialize());
    zor_addObjectAllocator<CopyingShaderCompiler>();
  }
};

}  // namespace zor_program_compiler_test

namespace zor_shader_contract_test {

// Instantiated inside the suite's own namespace, because the macro refers to the suite's generated
// names without qualification.
INSTANTIATE_TYPED_TEST_SUITE_P(DerivedFromTheWrapper, ShaderCompileContract,
                               testing::Types<zor_program_compiler_test::CopyingShaderCompilerTraits>);

}  // namespace zor_shader_contract_test
