// The language module's classes, one row each (the kinds: reflection/class_guids.h), in the order of
// its table's slots. A GUID once given never changes, and a slot keeps its number: new rows are
// appended. Included by the code that names these classes.
#pragma once

#include "zor_common/reflection/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_LANGUAGE(p_row) \
  p_row(BY_GUID, ProgramCompiler, PROGRAM_COMPILER, "7c66b59f-2eee-4886-bd7c-234cc392d569") \
  p_row(BY_GUID, ExecutableProgramCompiler, EXECUTABLE_PROGRAM_COMPILER, "892ac1cd-02a9-4685-b4d0-0c949e6b5c63") \
  p_row(BY_GUID, Executor, EXECUTOR, "e9f7e759-6240-4984-9abc-76f42e59a3b1") \
  p_row(BY_GUID, ASTExecutor, AST_EXECUTOR, "5420b664-1634-49c4-9fb3-2e336ff80d2c") \
  p_row(BY_GUID, RuntimeASTExecutor, RUNTIME_AST_EXECUTOR, "274ebafe-e0cc-4f92-8e14-1652b70f7661") \
  p_row(BY_GUID, ProgramExecutor, PROGRAM_EXECUTOR, "2e61c933-4d0b-446e-90a4-58b3d0b002c6") \
  p_row(BY_GUID, ExecutableProgramLauncher, EXECUTABLE_PROGRAM_LAUNCHER, "a8d2f26f-5f4f-49d9-8fff-32521e60c5aa") \
  p_row(BY_GUID, ProgramBinaryParser, PROGRAM_BINARY_PARSER, "f776346d-0baf-4421-9730-ca2ac9f60fae") \
  p_row(BY_GUID, ProgramTextParser, PROGRAM_TEXT_PARSER, "c1c1d8c7-3d2c-4275-87db-55c3eaac2f90") \
  p_row(BY_GUID, ExecutableProgramTextParser, EXECUTABLE_PROGRAM_TEXT_PARSER, "8de053f1-6e75-4ac3-b735-743a95a4c7ac") \
  p_row(BY_GUID, AnsiCParser, ANSI_C_PARSER, "6fa9a6c2-b01a-4f51-a4a6-6353b9dcb2ec") \
  p_row(BY_GUID, Program, PROGRAM, "ab728fa9-8816-4835-9d7b-f77cee72828f") \
  p_row(BY_GUID, BinaryProgram, BINARY_PROGRAM, "372179e7-a5e2-4942-be79-20b17ce43e26") \
  p_row(BY_GUID, TextProgram, TEXT_PROGRAM, "5bbb7100-aafc-4068-a353-433a20a87440") \
  p_row(BY_GUID, ExecutableBinaryProgram, EXECUTABLE_BINARY_PROGRAM, "2123918e-6b38-4d83-92a6-b8029b76b407") \
  p_row(BY_GUID, ExecutableTextProgram, EXECUTABLE_TEXT_PROGRAM, "e07466b9-537c-4aef-8862-e695bee315d7") \
  p_row(BY_GUID, ShaderBinaryProgram, SHADER_BINARY_PROGRAM, "12370dc4-dda9-42b8-b345-1a03878d6c56") \
  p_row(BY_GUID, ShaderTextProgram, SHADER_TEXT_PROGRAM, "fd8c1b7f-1ac2-4506-a274-dcb08fd22c30") \
  p_row(BY_GUID, ShaderProgramCompiler, SHADER_PROGRAM_COMPILER, "b1447ada-0007-4f9e-9825-066ebbfc1174") \
  p_row(BY_GUID, ProgramBinaryWriter, PROGRAM_BINARY_WRITER, "2a0beecf-efba-4b96-bf43-1e474ed3b2b0") \
  p_row(BY_GUID, ProgramTextWriter, PROGRAM_TEXT_WRITER, "4a10cfcb-401c-4489-9752-f72828c613d4")

ZOR_DECLARE_MODULE_CLASS_GUIDS(Language, ZOR_CLASS_GUID_ROWS_LANGUAGE)
