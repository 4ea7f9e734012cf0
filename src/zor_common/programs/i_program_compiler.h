// The interfaces of the program compilers: IProgramCompiler, the root; IExecutableProgramCompiler,
// which keeps executable programs by name; and IShaderProgramCompiler, the contract through which
// the graphics devices turn shader source into code. The language module compiles nothing itself:
// a compiler of another module derives from WShaderProgramCompiler and does the work.
//
// The operations follow IObject's, each level's after its base's; their order is frozen.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/programs/i_program.h"
#include "zor_common/reflection/class_guids_language.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

template <typename K>
class IHashMapOfObjects;

// The stage of a shader: the shader kinds of the shader compiler library, offset by one.
enum class ShaderStageEnum : uint32_t {
  NONE = 0,
  VERTEX = 1,
  FRAGMENT = 2,
  COMPUTE = 3,
  GEOMETRY = 4,
  TESSELLATION_CONTROL = 5,
  TESSELLATION_EVALUATION = 6,
};

typedef ObjectReserved ProgramCompilerReserved;
typedef ObjectReserved ExecutableProgramCompilerReserved;
typedef ObjectReserved ShaderProgramCompilerReserved;

#define ZOR_PROGRAM_COMPILER_OPERATIONS(X) \
  X(PLAIN, ProgramCompilerReserved*, getProgramCompilerReserved, (), (), const)

// The programs keyed by their names, in a map created with the first program and released with
// the last one. Shared by the compiler and the launcher.
#define ZOR_PROGRAM_MAP_OPERATIONS(X)                                                                          \
  /* False for null or a program without a name; otherwise the map's answer. */                            \
  X(CHECKED, bool_t, insertProgram, (IProgram * p_program), (p_program), )                                  \
  /* False when no program has that name. */                                                                \
  X(CHECKED, bool_t, removeProgram, (const String& p_name), (p_name), )                                     \
  /* With p_addRef the caller receives a reference of its own. */                                           \
  X(PLAIN, IProgram*, getProgram, (bool_t p_addRef, const String& p_name), (p_addRef, p_name), )           \
  /* Null while no program is held. */                                                                      \
  X(PLAIN, IHashMapOfObjects<String>*, getPrograms, (), (), const)                                          \
  /* Created when there is none. */                                                                         \
  X(PLAIN, IHashMapOfObjects<String>*, getMutablePrograms, (bool_t p_addRef), (p_addRef), )                \
  X(PLAIN, void, clearPrograms, (), (), )

#define ZOR_EXECUTABLE_PROGRAM_COMPILER_OPERATIONS(X)                \
  ZOR_PROGRAM_MAP_OPERATIONS(X)                                      \
  /* Compiles the programs held; false in every class of the module. */ \
  X(PLAIN, bool_t, compilePrograms, (), (), )                         \
  X(PLAIN, ExecutableProgramCompilerReserved*, getExecutableProgramCompilerReserved, (), (), const)

#define ZOR_SHADER_PROGRAM_COMPILER_OPERATIONS(X)                                                                \
  /* True when p_source compiled for p_stage; the result of the previous compilation is discarded */          \
  /* first. The second stage is not read. */                                                                   \
  X(CHECKED, bool_t, compile,                                                                                  \
    (const String& p_inputName, const String& p_entryPointName, const String& p_source, ShaderStageEnum p_stage, \
     ShaderStageEnum p_secondStage),                                                                           \
    (p_inputName, p_entryPointName, p_source, p_stage, p_secondStage), )                                       \
  /* The bytes of the last successful compilation, valid until the next compile, and their count */           \
  /* in *p_size when given; null and 0 before any. */                                                          \
  X(PLAIN, const uint8_t*, getCompiledCode, (size_t * p_size), (p_size), const)                                \
  X(PLAIN, ShaderProgramCompilerReserved*, getShaderProgramCompilerReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IProgramCompiler, IObject, ZOR_PROGRAM_COMPILER_OPERATIONS)
ZOR_DECLARE_INTERFACE(IExecutableProgramCompiler, IProgramCompiler, ZOR_EXECUTABLE_PROGRAM_COMPILER_OPERATIONS)
ZOR_DECLARE_INTERFACE(IShaderProgramCompiler, IProgramCompiler, ZOR_SHADER_PROGRAM_COMPILER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IProgramCompiler, "ProgramCompiler", Language, PROGRAM_COMPILER)
ZOR_INTERFACE_TRAITS_BY_GUID(IExecutableProgramCompiler, "ExecutableProgramCompiler",
                             Language, EXECUTABLE_PROGRAM_COMPILER)
ZOR_INTERFACE_TRAITS_BY_GUID(IShaderProgramCompiler, "ShaderProgramCompiler", Language, SHADER_PROGRAM_COMPILER)
