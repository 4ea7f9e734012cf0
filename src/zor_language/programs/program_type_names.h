// The texts under which the four program types are stored: one converter per leaf enumeration,
// each with a process-wide pair of maps filled once, by whichever thread converts first, and only
// read afterwards.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/layout/enum_text_converter.h"
#include "zor_common/text/string.h"

namespace zor {

// The tables, for a caller that asks what they hold.
EnumTextConverter& zor_getExecutableTextProgramTypeNames();
EnumTextConverter& zor_getExecutableBinaryProgramTypeNames();
EnumTextConverter& zor_getShaderBinaryProgramTypeNames();
EnumTextConverter& zor_getShaderTextProgramTypeNames();

// With p_toValue the text is looked up and its value stored, otherwise the value's text; false
// for a text or value the table does not hold.
bool_t zor_convertExecutableTextProgramTypeName(String& p_text, uint8_t& p_value, bool_t p_toValue);
bool_t zor_convertExecutableBinaryProgramTypeName(String& p_text, uint8_t& p_value, bool_t p_toValue);
bool_t zor_convertShaderBinaryProgramTypeName(String& p_text, uint8_t& p_value, bool_t p_toValue);
bool_t zor_convertShaderTextProgramTypeName(String& p_text, uint8_t& p_value, bool_t p_toValue);

}  // namespace zor
