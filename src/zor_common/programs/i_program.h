// The interfaces of the language module's programs: a named piece of program text or program code
// that other modules keep, copy and store with the framework's serializers. IProgram holds the
// name and the content (any bytes with their length), IBinaryProgram and ITextProgram tell code
// from source, and the four leaves add the type that says which language or code format the
// content is in.
//
// The operations follow IObject's, each level's after its base's; their order is frozen.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/class_guids_language.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

// The stored values of the four program types; each has a fixed text in the text formats.
enum class ExecutableTextProgramTypeEnum : uint32_t {
  ANSI_C = 0, CPP = 1, CSHARP = 2, JAVA = 3, CHAI = 4, JAVASCRIPT = 5, PYTHON2 = 6, PYTHON3 = 7, LUA = 8
};
enum class ExecutableBinaryProgramTypeEnum : uint32_t { ASM = 0 };
enum class ShaderBinaryProgramTypeEnum : uint32_t { SPIRV = 0 };
enum class ShaderTextProgramTypeEnum : uint32_t { GLSL = 0, HLSL = 1, SPIRV_ASM = 2 };

typedef ObjectReserved ProgramReserved;
typedef ObjectReserved BinaryProgramReserved;
typedef ObjectReserved TextProgramReserved;
typedef ObjectReserved ExecutableBinaryProgramReserved;
typedef ObjectReserved ExecutableTextProgramReserved;
typedef ObjectReserved ShaderBinaryProgramReserved;
typedef ObjectReserved ShaderTextProgramReserved;

// The setters store what they are given unchanged.
#define ZOR_PROGRAM_OPERATIONS(X)                                              \
  X(PLAIN, const String&, getName, (), (), const)                              \
  X(PLAIN, void, setName, (const String& p_name), (p_name), )                  \
  X(PLAIN, const String&, getContent, (), (), const)                           \
  X(PLAIN, void, setContent, (const String& p_content), (p_content), )         \
  X(PLAIN, ProgramReserved*, getProgramReserved, (), (), const)
#define ZOR_BINARY_PROGRAM_OPERATIONS(X) X(PLAIN, BinaryProgramReserved*, getBinaryProgramReserved, (), (), const)
#define ZOR_TEXT_PROGRAM_OPERATIONS(X) X(PLAIN, TextProgramReserved*, getTextProgramReserved, (), (), const)
// The type is a value of the leaf's enumeration; 0 in a new or cleared program.
#define ZOR_PROGRAM_TYPE_OPERATIONS(X, p_leaf)                        \
  X(PLAIN, uint32_t, getType, (), (), const)                          \
  X(PLAIN, void, setType, (uint32_t p_type), (p_type), )              \
  X(PLAIN, p_leaf##Reserved*, get##p_leaf##Reserved, (), (), const)
#define ZOR_EXECUTABLE_BINARY_PROGRAM_OPERATIONS(X) ZOR_PROGRAM_TYPE_OPERATIONS(X, ExecutableBinaryProgram)
#define ZOR_EXECUTABLE_TEXT_PROGRAM_OPERATIONS(X) ZOR_PROGRAM_TYPE_OPERATIONS(X, ExecutableTextProgram)
#define ZOR_SHADER_BINARY_PROGRAM_OPERATIONS(X) ZOR_PROGRAM_TYPE_OPERATIONS(X, ShaderBinaryProgram)
#define ZOR_SHADER_TEXT_PROGRAM_OPERATIONS(X) ZOR_PROGRAM_TYPE_OPERATIONS(X, ShaderTextProgram)

ZOR_DECLARE_INTERFACE(IProgram, IObject, ZOR_PROGRAM_OPERATIONS)
ZOR_DECLARE_INTERFACE(IBinaryProgram, IProgram, ZOR_BINARY_PROGRAM_OPERATIONS)
ZOR_DECLARE_INTERFACE(ITextProgram, IProgram, ZOR_TEXT_PROGRAM_OPERATIONS)
ZOR_DECLARE_INTERFACE(IExecutableBinaryProgram, IBinaryProgram, ZOR_EXECUTABLE_BINARY_PROGRAM_OPERATIONS)
ZOR_DECLARE_INTERFACE(IExecutableTextProgram, ITextProgram, ZOR_EXECUTABLE_TEXT_PROGRAM_OPERATIONS)
ZOR_DECLARE_INTERFACE(IShaderBinaryProgram, IBinaryProgram, ZOR_SHADER_BINARY_PROGRAM_OPERATIONS)
ZOR_DECLARE_INTERFACE(IShaderTextProgram, ITextProgram, ZOR_SHADER_TEXT_PROGRAM_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IProgram, "Program", Language, PROGRAM)
ZOR_INTERFACE_TRAITS_BY_GUID(IBinaryProgram, "BinaryProgram", Language, BINARY_PROGRAM)
ZOR_INTERFACE_TRAITS_BY_GUID(ITextProgram, "TextProgram", Language, TEXT_PROGRAM)
ZOR_INTERFACE_TRAITS_BY_GUID(IExecutableBinaryProgram, "ExecutableBinaryProgram", Language, EXECUTABLE_BINARY_PROGRAM)
ZOR_INTERFACE_TRAITS_BY_GUID(IExecutableTextProgram, "ExecutableTextProgram", Language, EXECUTABLE_TEXT_PROGRAM)
ZOR_INTERFACE_TRAITS_BY_GUID(IShaderBinaryProgram, "ShaderBinaryProgram", Language, SHADER_BINARY_PROGRAM)
ZOR_INTERFACE_TRAITS_BY_GUID(IShaderTextProgram, "ShaderTextProgram", Language, SHADER_TEXT_PROGRAM)
