// What the variant type tags and declaration categories stand for outside the code: the type-name
// text that refusals print, the byte size that values and declarations report, and the names
// under which text formats store the numbers. Also the class names of the variant classes.
#pragma once

#include <cstdint>

#include "zor_common/reflection/type_names.h"
#include "zor_common/reflection/variable_category_enum.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/text/string.h"

namespace zor {

class VariableDescriptor;
class VariableReference;
class VariableValue;

}  // namespace zor

// The type's name as refusal lines print it ("Vector2<int32_t>"); "Unknown" for every tag that
// has no text of its own, numbers above the last tag included. The text is a constant.
const char* zor_getVariableTypeName(zor::VariableTypeEnum p_type);

// The byte size of the tag's value type; 0 for the tags that are given no size (the texts, the
// shared pointers, the vectors that values cannot hold) and for numbers above the last tag.
uint32_t zor_getVariableTypeSize(zor::VariableTypeEnum p_type);

// The name under which text formats store the tag ("MATRIX3x3_FLOAT"); null for the tags that
// have none (WrappedString, byte pointers, enumerations) and for numbers outside the enumeration.
const char* zor_getVariableTypeSerializedName(zor::VariableTypeEnum p_type);

// The name under which text formats store the category ("SUB_IMAGE_ID"); null for numbers outside
// the enumeration.
const char* zor_getVariableCategorySerializedName(zor::VariableCategoryEnum p_category);

// Class names of the variant classes, each one constant String built on first use (thread-safe)
// and kept until the process ends.
template <>
inline const zor::String& zor_getNameAssociatedToType<zor::VariableReference>(const zor::VariableReference*) {
  static const zor::String s_name("VariableReference");
  return s_name;
}

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::VariableValue>(const zor::VariableValue*) {
  static const zor::String s_name("VariableValue");
  return s_name;
}

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::VariableDescriptor>(const zor::VariableDescriptor*) {
  static const zor::String s_name("VariableDescriptor");
  return s_name;
}
