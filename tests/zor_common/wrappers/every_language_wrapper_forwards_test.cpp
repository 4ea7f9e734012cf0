// Every language wrapper forwards every operation of its interface's own list: called through the
// wrapper, each operation reaches the operation of the same name and parameters of the inner
// object the wrapper made by class GUID, with the same arguments, and its result comes back. The
// inner objects are recording fakes made from the same lists, one level per interface of the
// chain, filed under the class GUIDs of the language classes.
#include <gtest/gtest.h>

#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/class_guids_language.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_executor.h"
#include "zor_common/wrappers/w_program.h"
#include "zor_common/wrappers/w_program_compiler.h"
#include "zor_common/wrappers/w_program_parser.h"
#include "zor_common/wrappers/w_program_writer.h"
#include "zor_core/bound_wrapper_fakes.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/recording_operations.h"

namespace zor_language_forwarding_test {

// The lists name the framework's types as the interfaces see them, inside the namespace.
using namespace zor;
using namespace zor_core_test;

// Each line pairs one interface with that interface's own operation list and yields a class
// template over its base, so levels can be stacked into a chain. A level covers only the
// operations its interface adds; inherited ones must come from another level further down the
// stack. The reader, writer, text parser, binary reader and binary writer levels used in the fakes
// below are not made here but come from the included test support, so only the language interfaces
// appear in this block.
ZOR_RECORDING_LEVEL(ProgramCompilerRecording, zor::IProgramCompiler, ZOR_PROGRAM_COMPILER_OPERATIONS)
ZOR_RECORDING_LEVEL(ExecutableProgramCompilerRecording, zor::IExecutableProgramCompiler, ZOR_EXECUTABLE_PROGRAM_COMPILER_OPERATIONS)
ZOR_RECORDING_LEVEL(ShaderProgramCompilerRecording, zor::IShaderProgramCompiler, ZOR_SHADER_PROGRAM_COMPILER_OPERATIONS)
ZOR_RECORDING_LEVEL(ExecutorRecording, zor::IExecutor, ZOR_EXECUTOR_OPERATIONS)
ZOR_RECORDING_LEVEL(ASTExecutorRecording, zor::IASTExecutor, ZOR_AST_EXECUTOR_OPERATIONS)
ZOR_RECORDING_LEVEL(RuntimeASTExecutorRecording, zor::IRuntimeASTExecutor, ZOR_RUNTIME_AST_EXECUTOR_OPERATIONS)
ZOR_RECORDING_LEVEL(ProgramExecutorRecording, zor::IProgramExecutor, ZOR_PROGRAM_EXECUTOR_OPERATIONS)
ZOR_RECORDING_LEVEL(ExecutableProgramLauncherRecording, zor::IExecutableProgramLauncher, ZOR_EXECUTABLE_PROGRAM_LAUNCHER_OPERATIONS)
ZOR_RECORDING_LEVEL(ProgramBinaryParserRecording, zor::IProgramBinaryParser, ZOR_PROGRAM_BINARY_PARSER_OPERATIONS)
ZOR_RECORDING_LEVEL(ProgramTextParserRecording, zor::IProgramTextParser, ZOR_PROGRAM_TEXT_PARSER_OPERATIONS)
ZOR_RECORDING_LEVEL(ExecutableProgramTextParserRecording, zor::IExecutableProgramTextParser, ZOR_EXECUTABLE_PROGRAM_TEXT_PARSER_OPERATIONS)
ZOR_RECORDING_LEVEL(AnsiCParserRecording, zor::IAnsiCParser, ZOR_ANSI_C_PARSER_OPERATIONS)
ZOR_RECORDING_LEVEL(ProgramRecording, zor::IProgram, ZOR_PROGRAM_OPERATIONS)
ZOR_RECORDING_LEVEL(BinaryProgramRecording, zor::IBinaryProgram, ZOR_BINARY_PROGRAM_OPERATIONS)
ZOR_RECORDING_LEVEL(TextProgramRecording, zor::ITextProgram, ZOR_TEXT_PROGRAM_OPERATIONS)
ZOR_RECORDING_LEVEL(ExecutableBinaryProgramRecording, zor::IExecutableBinaryProgram, ZOR_EXECUTABLE_BINARY_PROGRAM_OPERATIONS)
ZOR_RECORDING_LEVEL(ExecutableTextProgramRecording, zor::IExecutableTextProgram, ZOR_EXECUTABLE_TEXT_PROGRAM_OPERATIONS)
ZOR_RECORDING_LEVEL(ShaderBinaryProgramRecording, zor::IShaderBinaryProgram, ZOR_SHADER_BINARY_PROGRAM_OPERATIONS)
ZOR_RECORDING_LEVEL(ShaderTextProgramRecording, zor::IShaderTextProgram, ZOR_SHADER_TEXT_PROGRAM_OPERATIONS)
ZOR_RECORDING_LEVEL(ProgramBinaryWriterRecording, zor::IProgramBinaryWriter, ZOR_PROGRAM_BINARY_WRITER_OPERATIONS)
ZOR_RECORDING_LEVEL(ProgramTextWriterRecording, zor::IProgramTextWriter, ZOR_PROGRAM_TEXT_WRITER_OPERATIONS)

template <typename Base, const zor::GUID_t& G>
using LanguageFake = GUIDRecordingFake<Base, G>;

// Adds nothing to its base and gives the forwarding tests a suite name of their own. Whatever
// application state the tests need is set up by the base fixture.
class EveryLanguageWrapperForwardsTest : public CoreStartedApplicationData {};

// Fixes the fixture so that a test line states only the wrapper class, its fake and the operation
// list. The three arguments have to belong to the same interface: the fake is what the wrapper
// finds under its class GUID, and the list says which operations are called.
#define ZOR_LANGUAGE_FORWARDING_TEST(p_class, p_fake, p_list) \
  ZOR_BOUND_WRAPPER_FORWARDING_TEST(EveryLanguageWrapperForwardsTest, p_class, p_fake, p_list)

// The bottom of each recording chain. It is instantiated with the most derived interface of the
// chain, not with the interface of the level directly above it, so the finished fake is an object
// of the interface that the wrapper holds.
template <typename I>
using Root = zor::ObjectT<I>;

// The simplest shape of a fake: one recording level over the root, then the class GUID under which
// it is filed. The GUID has to be the one of the wrapper class under test, because the wrapper
// makes its inner object by that GUID.
typedef LanguageFake<ProgramCompilerRecording<Root<IProgramCompiler>>, ZOR_PROGRAM_COMPILER_CLASS_GUID> ProgramCompilerFake;
// Read from the inside out: the root carries IExecutableProgramCompiler, the first level records
// the operations of IProgramCompiler, and the outer level those added by
// IExecutableProgramCompiler. Leaving out the middle level would leave the inherited operations
// without a recording implementation.
typedef LanguageFake<ExecutableProgramCompilerRecording<ProgramCompilerRecording<Root<IExecutableProgramCompiler>>>, ZOR_EXECUTABLE_PROGRAM_COMPILER_CLASS_GUID> ExecutableProgramCompilerFake;
typedef LanguageFake<ShaderProgramCompilerRecording<ProgramCompilerRecording<Root<IShaderProgramCompiler>>>, ZOR_SHADER_PROGRAM_COMPILER_CLASS_GUID> ShaderProgramCompilerFake;
typedef LanguageFake<ExecutorRecording<Root<IExecutor>>, ZOR_EXECUTOR_CLASS_GUID> ExecutorFake;
typedef LanguageFake<ASTExecutorRecording<ExecutorRecording<Root<IASTExecutor>>>, ZOR_AST_EXECUTOR_CLASS_GUID> ASTExecutorFake;
// Three levels, because the runtime AST executor extends the AST executor, which extends the
// executor. The order of nesting follows the interface chain, with the most general level next to
// the root.
typedef LanguageFake<RuntimeASTExecutorRecording<ASTExecutorRecording<ExecutorRecording<Root<IRuntimeASTExecutor>>>>, ZOR_RUNTIME_AST_EXECUTOR_CLASS_GUID> RuntimeASTExecutorFake;
typedef LanguageFake<ProgramExecutorRecording<ExecutorRecording<Root<IProgramExecutor>>>, ZOR_PROGRAM_EXECUTOR_CLASS_GUID> ProgramExecutorFake;
typedef LanguageFake<ExecutableProgramLauncherRecording<ProgramExecutorRecording<ExecutorRecording<Root<IExecutableProgramLauncher>>>>, ZOR_EXECUTABLE_PROGRAM_LAUNCHER_CLASS_GUID> ExecutableProgramLauncherFake;
// The parsers are readers as well, so their chains start with the general reader levels from the
// test support and end with the language level made above.
typedef LanguageFake<ProgramBinaryParserRecording<BinaryReaderRecording<ReaderRecording<Root<IProgramBinaryParser>>>>, ZOR_PROGRAM_BINARY_PARSER_CLASS_GUID> ProgramBinaryParserFake;
typedef LanguageFake<ProgramTextParserRecording<TextParserRecording<ReaderRecording<Root<IProgramTextParser>>>>, ZOR_PROGRAM_TEXT_PARSER_CLASS_GUID> ProgramTextParserFake;
typedef LanguageFake<ExecutableProgramTextParserRecording<ProgramTextParserRecording<TextParserRecording<ReaderRecording<Root<IExecutableProgramTextParser>>>>>, ZOR_EXECUTABLE_PROGRAM_TEXT_PARSER_CLASS_GUID> ExecutableProgramTextParserFake;
// The longest chain here, with five levels from the reader up to the ANSI C parser. A new
// interface put into the middle of this chain needs a level of its own here and in the other fakes
// that pass through the same place.
typedef LanguageFake<AnsiCParserRecording<ExecutableProgramTextParserRecording<ProgramTextParserRecording<TextParserRecording<ReaderRecording<Root<IAnsiCParser>>>>>>, ZOR_ANSI_C_PARSER_CLASS_GUID> AnsiCParserFake;
typedef LanguageFake<ProgramRecording<Root<IProgram>>, ZOR_PROGRAM_CLASS_GUID> ProgramFake;
typedef LanguageFake<BinaryProgramRecording<ProgramRecording<Root<IBinaryProgram>>>, ZOR_BINARY_PROGRAM_CLASS_GUID> BinaryProgramFake;
typedef LanguageFake<TextProgramRecording<ProgramRecording<Root<ITextProgram>>>, ZOR_TEXT_PROGRAM_CLASS_GUID> TextProgramFake;
// The executable and the shader variants share the binary program and program levels and differ in
// the outer level, the root interface and the GUID. The text variants below are built in the same
// way over the text program level.
typedef LanguageFake<ExecutableBinaryProgramRecording<BinaryProgramRecording<ProgramRecording<Root<IExecutableBinaryProgram>>>>, ZOR_EXECUTABLE_BINARY_PROGRAM_CLASS_GUID> ExecutableBinaryProgramFake;
typedef LanguageFake<ExecutableTextProgramRecording<TextProgramRecording<ProgramRecording<Root<IExecutableTextProgram>>>>, ZOR_EXECUTABLE_TEXT_PROGRAM_CLASS_GUID> ExecutableTextProgramFake;
typedef LanguageFake<ShaderBinaryProgramRecording<BinaryProgramRecording<ProgramRecording<Root<IShaderBinaryProgram>>>>, ZOR_SHADER_BINARY_PROGRAM_CLASS_GUID> ShaderBinaryProgramFake;
typedef LanguageFake<ShaderTextProgramRecording<TextProgramRecording<ProgramRecording<Root<IShaderTextProgram>>>>, ZOR_SHADER_TEXT_PROGRAM_CLASS_GUID> ShaderTextProgramFake;
// The writers mirror the parsers: the general writer levels sit next to the root, and the language
// level is on the outside.
typedef LanguageFake<ProgramBinaryWriterRecording<BinaryWriterRecording<WriterRecording<Root<IProgramBinaryWriter>>>>, ZOR_PROGRAM_BINARY_WRITER_CLASS_GUID> ProgramBinaryWriterFake;
typedef LanguageFake<ProgramTextWriterRecording<TextWriterRecording<WriterRecording<Root<IProgramTextWriter>>>>, ZOR_PROGRAM_TEXT_WRITER_CLASS_GUID> ProgramTextWriterFake;

// One test for each wrapper, in the order of the fakes above. Each passes the list of the
// wrapper's own interface only, so an inherited operation is exercised by the test of the wrapper
// whose interface declares it; AnsiCParser, for example, is called here with the ANSI C list and
// not with the text parser's. A new language class needs a recording level, a fake and a line
// here.
ZOR_LANGUAGE_FORWARDING_TEST(ProgramCompiler, ProgramCompilerFake, ZOR_PROGRAM_COMPILER_OPERATIONS)
ZOR_LANGUAGE_FORWARDING_TEST(ExecutableProgramCompiler, ExecutableProgramCompilerFake, ZOR_EXECUTABLE_PROGRAM_COMPILER_OPERATIONS)
ZOR_LANGUAGE_FORWARDING_TEST(ShaderProgramCompiler, ShaderProgramCompilerFake, ZOR_SHADER_PROGRAM_COMPILER_OPERATIONS)
ZOR_LANGUAGE_FORWARDING_TEST(Executor, ExecutorFake, ZOR_EXECUTOR_OPERATIONS)
ZOR_LANGUAGE_FORWARDING_TEST(ASTExecutor, ASTExecutorFake, ZOR_AST_EXECUTOR_OPERATIONS)
ZOR_LANGUAGE_FORWARDING_TEST(RuntimeASTExecutor, RuntimeASTExecutorFake, ZOR_RUNTIME_AST_EXECUTOR_OPERATIONS)
ZOR_LANGUAGE_FORWARDING_TEST(ProgramExecutor, ProgramExecutorFake, ZOR_PROGRAM_EXECUTOR_OPERATIONS)
ZOR_LANGUAGE_FORWARDING_TEST(ExecutableProgramLauncher, ExecutableProgramLauncherFake, ZOR_EXECUTABLE_PROGRAM_LAUNCHER_OPERATIONS)
ZOR_LANGUAGE_FORWARDING_TEST(ProgramBinaryParser, ProgramBinaryParserFake, ZOR_PROGRAM_BINARY_PARSER_OPERATIONS)
ZOR_LANGUAGE_FORWARDING_TEST(ProgramTextParser, ProgramTextParserFake, ZOR_PROGRAM_TEXT_PARSER_OPERATIONS)
ZOR_LANGUAGE_FORWARDING_TEST(ExecutableProgramTextParser, ExecutableProgramTextParserFake, ZOR_EXECUTABLE_PROGRAM_TEXT_PARSER_OPERATIONS)
ZOR_LANGUAGE_FORWARDING_TEST(AnsiCParser, AnsiCParserFake, ZOR_ANSI_C_PARSER_OPERATIONS)
ZOR_LANGUAGE_FORWARDING_TEST(Program, ProgramFake, ZOR_PROGRAM_OPERATIONS)
ZOR_LANGUAGE_FORWARDING_TEST(BinaryProgram, BinaryProgramFake, ZOR_BINARY_PROGRAM_OPERATIONS)
ZOR_LANGUAGE_FORWARDING_TEST(TextProgram, TextProgramFake, ZOR_TEXT_PROGRAM_OPERATIONS)
ZOR_LANGUAGE_FORWARDING_TEST(ExecutableBinaryProgram, ExecutableBinaryProgramFake, ZOR_EXECUTABLE_BINARY_PROGRAM_OPERATIONS)
ZOR_LANGUAGE_FORWARDING_TEST(ExecutableTextProgram, ExecutableTextProgramFake, ZOR_EXECUTABLE_TEXT_PROGRAM_OPERATIONS)
ZOR_LANGUAGE_FORWARDING_TEST(ShaderBinaryProgram, ShaderBinaryProgramFake, ZOR_SHADER_BINARY_PROGRAM_OPERATIONS)
ZOR_LANGUAGE_FORWARDING_TEST(ShaderTextProgram, ShaderTextProgramFake, ZOR_SHADER_TEXT_PROGRAM_OPERATIONS)
ZOR_LANGUAGE_FORWARDING_TEST(ProgramBinaryWriter, ProgramBinaryWriterFake, ZOR_PROGRAM_BINARY_WRITER_OPERATIONS)
ZOR_LANGUAGE_FORWARDING_TEST(ProgramTextWriter, ProgramTextWriterFake, ZOR_PROGRAM_TEXT_WRITER_OPERATIONS)

}  // namespace zor_language_forwarding_test
