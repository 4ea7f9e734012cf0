// The forwarding wrappers of the program compilers. A shader compiler of another module derives
// from WShaderProgramCompiler (through its level) and answers compile and getCompiledCode itself;
// the graphics devices drive it through IShaderProgramCompiler alone.
#pragma once

#include "zor_common/programs/i_program_compiler.h"
#include "zor_common/wrappers/language_wrapper.h"

ZOR_DEFINE_LANGUAGE_WRAPPER_LEVEL(ProgramCompiler, WObjectT, ZOR_PROGRAM_COMPILER_OPERATIONS,
                                  ZOR_WRAPPER_LEVEL_COPY_SERVICES)
ZOR_DEFINE_LANGUAGE_WRAPPER_LEVEL(ExecutableProgramCompiler, WProgramCompilerT,
                                  ZOR_EXECUTABLE_PROGRAM_COMPILER_OPERATIONS, ZOR_WRAPPER_LEVEL_COPY_SERVICES)
ZOR_DEFINE_LANGUAGE_WRAPPER_LEVEL(ShaderProgramCompiler, WProgramCompilerT, ZOR_SHADER_PROGRAM_COMPILER_OPERATIONS,
                                  ZOR_WRAPPER_LEVEL_COPY_SERVICES)
