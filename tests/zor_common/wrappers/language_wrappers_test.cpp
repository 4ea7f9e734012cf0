// The language wrappers: the inner object they create by the class GUID of their class, the
// failure when the language module registered nothing, and the slot order of every interface's
// own operations.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "zor_common/wrappers/w_executor.h"
#include "zor_common/wrappers/w_program.h"
#include "zor_common/wrappers/w_program_compiler.h"
#include "zor_common/wrappers/w_program_parser.h"
#include "zor_common/wrappers/w_program_writer.h"
#include "zor_core/core_test_support.h"
#include "zor_language/language_test_support.h"

namespace zor_language_wrappers_test {

using zor_language_test::LanguageTest;

template <typename W>
class ShownWrapper : public W {
 public:
  zor::IObject* inner() const { return this->m_interfaceObject; }
};

TEST_F(LanguageTest, AWrapperMakesOneInnerObjectThatItStandsFor) {
  auto* wrapper = new ShownWrapper<zor::WAnsiCParser>();
  wrapper->initObjectInterface();
  zor::IObject* inner = wrapper->inner();
  ASSERT_NE(inner, nullptr);
  wrapper->initObjectInterface();
  EXPECT_EQ(wrapper->inner(), inner);
  EXPECT_EQ(inner->getTLIObject(), wrapper);
  EXPECT_EQ(std::string(wrapper->getClassName().getData()), "AnsiCParser");
  EXPECT_TRUE(wrapper->findClassGUID(ZOR_EXECUTABLE_PROGRAM_TEXT_PARSER_CLASS_GUID));
  wrapper->release();

  auto* program = new ShownWrapper<zor::WShaderTextProgram>();
  program->initObjectInterface();
  program->setName(zor::String("blur"));
  EXPECT_EQ(std::string(static_cast<zor::IProgram*>(program->inner())->getName().getData()), "blur");
  program->release();
}

TEST_F(LanguageTest, ACopyThroughTheWrapperCopiesTheInnerLevels) {
  zor::WExecutableTextProgram* source = new zor::WExecutableTextProgram();
  source->initObjectInterface();
  source->setName(zor::String("main"));
  source->setType(4);
  zor::WExecutableTextProgram* copy = new zor::WExecutableTextProgram();
  copy->initObjectInterface();
  copy->copy_Backwards(source);
  EXPECT_EQ(std::string(copy->getName().getData()), "main");
  EXPECT_EQ(copy->getType(), 4u);
  copy->release();
  source->release();
}

TEST_F(LanguageTest, AWrapperWithoutItsClassRegisteredEndsTheProcessUnderCommon) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        m_appData->m_objectAllocatorsByGUID.clear();
        zor::WAnsiCParser* parser = new zor::WAnsiCParser();
        parser->initObjectInterface();
      },
      testing::KilledBySignal(SIGABRT), "ERROR +common .*assert\\(interfaceAnsiCParser != NULL\\)");
}

#define ZOR_LANGUAGE_TEST_NAME(p_kind, p_result, p_name, p_parameters, p_arguments, p_const) #p_name,

struct SlotRow {
  const char* m_interface;
  std::vector<std::string> m_names;
  std::vector<std::string> m_expected;
};

// Each interface's own operations after its base's, in slot order.
TEST(LanguageInterfaces, OwnOperationsKeepTheirSlotOrder) {
  const SlotRow rows[] = {
      {"IProgramCompiler", {ZOR_PROGRAM_COMPILER_OPERATIONS(ZOR_LANGUAGE_TEST_NAME)}, {"getProgramCompilerReserved"}},
      {"IExecutableProgramCompiler",
       {ZOR_EXECUTABLE_PROGRAM_COMPILER_OPERATIONS(ZOR_LANGUAGE_TEST_NAME)},
       {"insertProgram", "removeProgram", "getProgram", "getPrograms", "getMutablePrograms", "clearPrograms",
        "compilePrograms", "getExecutableProgramCompilerReserved"}},
      {"IShaderProgramCompiler",
       {ZOR_SHADER_PROGRAM_COMPILER_OPERATIONS(ZOR_LANGUAGE_TEST_NAME)},
       {"compile", "getCompiledCode", "getShaderProgramCompilerReserved"}},
      {"IExecutor",
       {ZOR_EXECUTOR_OPERATIONS(ZOR_LANGUAGE_TEST_NAME)},
       {"prepare", "start", "step", "reset", "getContext", "getResult", "isRunning", "getExecutorReserved"}},
      {"IASTExecutor", {ZOR_AST_EXECUTOR_OPERATIONS(ZOR_LANGUAGE_TEST_NAME)}, {"getASTExecutorReserved"}},
      {"IRuntimeASTExecutor",
       {ZOR_RUNTIME_AST_EXECUTOR_OPERATIONS(ZOR_LANGUAGE_TEST_NAME)},
       {"getRuntimeASTExecutorReserved"}},
      {"IProgramExecutor", {ZOR_PROGRAM_EXECUTOR_OPERATIONS(ZOR_LANGUAGE_TEST_NAME)}, {"getProgramExecutorReserved"}},
      {"IExecutableProgramLauncher",
       {ZOR_EXECUTABLE_PROGRAM_LAUNCHER_OPERATIONS(ZOR_LANGUAGE_TEST_NAME)},
       {"insertProgram", "removeProgram", "getProgram", "getPrograms", "getMutablePrograms", "clearPrograms",
        "getExecutableProgramLauncherReserved"}},
      {"IProgramBinaryParser",
       {ZOR_PROGRAM_BINARY_PARSER_OPERATIONS(ZOR_LANGUAGE_TEST_NAME)},
       {"getProgramBinaryParserReserved"}},
      {"IProgramTextParser",
       {ZOR_PROGRAM_TEXT_PARSER_OPERATIONS(ZOR_LANGUAGE_TEST_NAME)},
       {"parseLine", "parseBlock", "getTranslationUnit", "getSyntaxRules", "pushBackSyntaxRule", "clearSyntaxRules",
        "getOperators", "pushBackOperator", "clearOperators", "findOperatorsReverse", "getGroupers",
        "getGroupersReverse", "pushBackGrouper", "clearGroupers", "getBuiltinTypeSpecifiers",
        "pushBackBuiltinTypeSpecifier", "clearBuiltinTypeSpecifiers", "getProgramTextParserReserved"}},
      {"IExecutableProgramTextParser",
       {ZOR_EXECUTABLE_PROGRAM_TEXT_PARSER_OPERATIONS(ZOR_LANGUAGE_TEST_NAME)},
       {"getExecutableProgramTextParserReserved"}},
      {"IAnsiCParser", {ZOR_ANSI_C_PARSER_OPERATIONS(ZOR_LANGUAGE_TEST_NAME)}, {"getAnsiCParserReserved"}},
      {"IProgram",
       {ZOR_PROGRAM_OPERATIONS(ZOR_LANGUAGE_TEST_NAME)},
       {"getName", "setName", "getContent", "setContent", "getProgramReserved"}},
      {"IBinaryProgram", {ZOR_BINARY_PROGRAM_OPERATIONS(ZOR_LANGUAGE_TEST_NAME)}, {"getBinaryProgramReserved"}},
      {"ITextProgram", {ZOR_TEXT_PROGRAM_OPERATIONS(ZOR_LANGUAGE_TEST_NAME)}, {"getTextProgramReserved"}},
      {"IExecutableBinaryProgram",
       {ZOR_EXECUTABLE_BINARY_PROGRAM_OPERATIONS(ZOR_LANGUAGE_TEST_NAME)},
       {"getType", "setType", "getExecutableBinaryProgramReserved"}},
      {"IExecutableTextProgram",
       {ZOR_EXECUTABLE_TEXT_PROGRAM_OPERATIONS(ZOR_LANGUAGE_TEST_NAME)},
       {"getType", "setType", "getExecutableTextProgramReserved"}},
      {"IShaderBinaryProgram",
       {ZOR_SHADER_BINARY_PROGRAM_OPERATIONS(ZOR_LANGUAGE_TEST_NAME)},
       {"getType", "setType", "getShaderBinaryProgramReserved"}},
      {"IShaderTextProgram",
       {ZOR_SHADER_TEXT_PROGRAM_OPERATIONS(ZOR_LANGUAGE_TEST_NAME)},
       {"getType", "setType", "getShaderTextProgramReserved"}},
      {"IProgramBinaryWriter",
       {ZOR_PROGRAM_BINARY_WRITER_OPERATIONS(ZOR_LANGUAGE_TEST_NAME)},
       {"getProgramBinaryWriterReserved"}},
      {"IProgramTextWriter",
       {ZOR_PROGRAM_TEXT_WRITER_OPERATIONS(ZOR_LANGUAGE_TEST_NAME)},
       {"getProgramTextWriterReserved"}},
  };
  EXPECT_EQ(std::size(rows), 21u);
  for (const SlotRow& row : rows) {
    EXPECT_EQ(row.m_names, row.m_expected) << row.m_interface;
  }
}

#undef ZOR_LANGUAGE_TEST_NAME

}  // namespace zor_language_wrappers_test
