// Type names and variant type codes of the math and colour value types. A type name is written
// into serialized data as a structure type name, so the texts are fixed; the type code tags a
// value of that type in a variant. Each value header names its own instances with these macros.
#pragma once

#include "zor_common/reflection/type_names.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/text/string.h"

// One function-local String per instance, built once on first use (thread-safe) and kept until
// exit; every call returns that same object.
#define ZOR_DEFINE_MATH_TYPE_NAME(p_type, p_name)                                \
  template <>                                                                    \
  inline const zor::String& zor_getNameAssociatedToType<p_type>(p_type const*) { \
    static const zor::String s_name(p_name);                                     \
    return s_name;                                                               \
  }

#define ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(p_type, p_value)                     \
  template <>                                                                   \
  inline zor::VariableTypeEnum zor_getVariableTypeEnum<p_type>(p_type const*) { \
    return zor::VariableTypeEnum::p_value;                                      \
  }
