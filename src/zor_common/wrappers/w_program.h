// The forwarding wrappers of the programs: a module that keeps programs without linking the
// language module (the project module's executable text programs) holds them through these, and a
// class of another module extends a program by deriving from one. Each level runs its copy, read
// and write steps on the inner program's companion of that level.
#pragma once

#include "zor_common/programs/i_program.h"
#include "zor_common/wrappers/language_wrapper.h"

ZOR_DEFINE_LANGUAGE_WRAPPER_LEVEL(Program, WObjectT, ZOR_PROGRAM_OPERATIONS, ZOR_WRAPPER_LEVEL_SERVICES)
ZOR_DEFINE_LANGUAGE_WRAPPER_LEVEL(BinaryProgram, WProgramT, ZOR_BINARY_PROGRAM_OPERATIONS, ZOR_WRAPPER_LEVEL_SERVICES)
ZOR_DEFINE_LANGUAGE_WRAPPER_LEVEL(TextProgram, WProgramT, ZOR_TEXT_PROGRAM_OPERATIONS, ZOR_WRAPPER_LEVEL_SERVICES)
ZOR_DEFINE_LANGUAGE_WRAPPER_LEVEL(ExecutableBinaryProgram, WBinaryProgramT, ZOR_EXECUTABLE_BINARY_PROGRAM_OPERATIONS,
                                  ZOR_WRAPPER_LEVEL_SERVICES)
ZOR_DEFINE_LANGUAGE_WRAPPER_LEVEL(ExecutableTextProgram, WTextProgramT, ZOR_EXECUTABLE_TEXT_PROGRAM_OPERATIONS,
                                  ZOR_WRAPPER_LEVEL_SERVICES)
ZOR_DEFINE_LANGUAGE_WRAPPER_LEVEL(ShaderBinaryProgram, WBinaryProgramT, ZOR_SHADER_BINARY_PROGRAM_OPERATIONS,
                                  ZOR_WRAPPER_LEVEL_SERVICES)
ZOR_DEFINE_LANGUAGE_WRAPPER_LEVEL(ShaderTextProgram, WTextProgramT, ZOR_SHADER_TEXT_PROGRAM_OPERATIONS,
                                  ZOR_WRAPPER_LEVEL_SERVICES)
