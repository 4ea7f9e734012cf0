/*
 * Resolves a field path such as "staticValue.x" to a reference that points into the material input
 * itself. The lookup and the two fields that do not depend on T are compiled once; the template
 * handles the constant and hands the other cases on.
 */
#include "zor_common/graphics/values/material_input.h"

#include "zor_common/math/value_services.h"
#include "zor_common/reflection/variable_type_enum.h"

namespace zor {

namespace {

const ValueFieldNames<MaterialInputLevel::CASE_COUNT>& getFieldNames() {
  // The order must match Case, because a name's position here is the case number that the callers
  // switch on.
  static const char* s_names[] = {"staticValue", "inputType", "inputIndex"};
  static const ValueFieldNames<MaterialInputLevel::CASE_COUNT>* const s_fieldNames =
      new ValueFieldNames<MaterialInputLevel::CASE_COUNT>(s_names);
  return *s_fieldNames;
}

}  // namespace

unsigned int MaterialInputLevel::findCase(const String& p_path, String& p_rest) {
  return getFieldNames().findCase(p_path, p_rest);
}

VariableReference* MaterialInputLevel::referTail(unsigned int p_case, const String& p_rest,
                                                 MaterialInputTypeEnum& p_inputType, uint32_t& p_inputIndex) {
  switch (p_case) {
    case INPUT_TYPE:
      // The rest is not looked at, so "inputType.x" resolves just as "inputType" does.
      return new VariableReference(zor_getVariableTypeEnum<int32_t>(), &p_inputType);
    case INPUT_INDEX:
      return ValueServices::referField(p_inputIndex, p_rest);
    default:
      return nullptr;
  }
}

template <typename T>
VariableReference* MaterialInput<T>::getVariableReferenceByPath(const String& p_path) {
  String rest;
  const unsigned int found = MaterialInputLevel::findCase(p_path, rest);
  if (found == MaterialInputLevel::STATIC_VALUE) {
    // A number has no fields to look into, so the member call must not be compiled for it.
    if constexpr (std::is_class_v<T>) {
      return rest.getLength() == 0 ? nullptr : staticValue.getVariableReferenceByPath(rest);
    } else {
      return nullptr;
    }
  }
  // A root that matched no name also arrives here and ends as null in the default branch.
  return MaterialInputLevel::referTail(found, rest, inputType, inputIndex);
}

#define ZOR_DEFINE_MATERIAL_INPUT_INSTANCE(p_type, p_name) template class MaterialInput<p_type>;
ZOR_GRAPHICS_VALUE_ARGUMENTS_BEFORE_STRING(ZOR_DEFINE_MATERIAL_INPUT_INSTANCE)
ZOR_GRAPHICS_VALUE_ARGUMENTS_AFTER_STRING(ZOR_DEFINE_MATERIAL_INPUT_INSTANCE)
#undef ZOR_DEFINE_MATERIAL_INPUT_INSTANCE

}  // namespace zor
