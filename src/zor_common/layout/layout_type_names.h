// Type names and variant type codes of the layout values. A type name is what the serializers
// record for a nested value in their structure descriptions, so the texts are fixed; the code
// tags a layout value held by a variant. Each layout header names its own instances.
#pragma once

#include "zor_common/math/value_type_names.h"

// The name is one function-local String built on first use (thread-safe) and returned by
// reference ever after.
#define ZOR_DEFINE_LAYOUT_TYPE_NAME(p_type, p_name) ZOR_DEFINE_MATH_TYPE_NAME(p_type, p_name)
#define ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(p_type, p_value) ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(p_type, p_value)
