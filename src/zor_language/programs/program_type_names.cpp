/*
 * Translates between the stored names of the program types and their one-byte values. Each of the
 * four leaf types has an array of names, a getter that wraps it in a process-wide converter on
 * first use, and a conversion function that passes its arguments to that converter in either
 * direction.
 */
#include "zor_language/programs/program_type_names.h"

namespace zor {

namespace {

// The converters are never destroyed, so they get string literals and static arrays, which also
// last for the whole process.
const char* const EXECUTABLE_TEXT_PROGRAM_TYPE_NAMES[] = {"ANSI_C", "CPP",     "CSHARP",  "JAVA", "CHAI",
                                                          "JAVASCRIPT", "PYTHON2", "PYTHON3", "LUA"};
const char* const EXECUTABLE_BINARY_PROGRAM_TYPE_NAMES[] = {"ASM"};
const char* const SHADER_BINARY_PROGRAM_TYPE_NAMES[] = {"SPIRV"};
const char* const SHADER_TEXT_PROGRAM_TYPE_NAMES[] = {"GLSL", "HLSL", "SPIRV_ASM"};

// N is deduced from the array's type, so a name added to a table reaches its converter's count
// without a second edit: the nine names above give 9. A plain pointer does not compile here.
template <unsigned int N>
constexpr unsigned int countOf(const char* const (&)[N]) {
  return N;
}

}  // namespace

// Each table is made once and never destroyed, so a conversion during static destruction still
// finds it.
EnumTextConverter& zor_getExecutableTextProgramTypeNames() {
  static EnumTextConverter* const s_names = new EnumTextConverter(
      EXECUTABLE_TEXT_PROGRAM_TYPE_NAMES, countOf(EXECUTABLE_TEXT_PROGRAM_TYPE_NAMES), nullptr);
  return *s_names;
}
EnumTextConverter& zor_getExecutableBinaryProgramTypeNames() {
  static EnumTextConverter* const s_names = new EnumTextConverter(
      EXECUTABLE_BINARY_PROGRAM_TYPE_NAMES, countOf(EXECUTABLE_BINARY_PROGRAM_TYPE_NAMES), nullptr);
  return *s_names;
}
EnumTextConverter& zor_getShaderBinaryProgramTypeNames() {
  static EnumTextConverter* const s_names =
      new EnumTextConverter(SHADER_BINARY_PROGRAM_TYPE_NAMES, countOf(SHADER_BINARY_PROGRAM_TYPE_NAMES), nullptr);
  return *s_names;
}
EnumTextConverter& zor_getShaderTextProgramTypeNames() {
  static EnumTextConverter* const s_names =
      new EnumTextConverter(SHADER_TEXT_PROGRAM_TYPE_NAMES, countOf(SHADER_TEXT_PROGRAM_TYPE_NAMES), nullptr);
  return *s_names;
}

// The leaf macro in program.h pastes this name together from the class name, and the signature has
// to match its CONVERTER parameter, so neither can change alone.
bool_t zor_convertExecutableTextProgramTypeName(String& p_text, uint8_t& p_value, bool_t p_toValue) {
  return zor_getExecutableTextProgramTypeNames().convert(p_text, p_value, p_toValue);
}
bool_t zor_convertExecutableBinaryProgramTypeName(String& p_text, uint8_t& p_value, bool_t p_toValue) {
  return zor_getExecutableBinaryProgramTypeNames().convert(p_text, p_value, p_toValue);
}
bool_t zor_convertShaderBinaryProgramTypeName(String& p_text, uint8_t& p_value, bool_t p_toValue) {
  return zor_getShaderBinaryProgramTypeNames().convert(p_text, p_value, p_toValue);
}
bool_t zor_convertShaderTextProgramTypeName(String& p_text, uint8_t& p_value, bool_t p_toValue) {
  return zor_getShaderTextProgramTypeNames().convert(p_text, p_value, p_toValue);
}

}  // namespace zor
