/*
 * Builds a named boolean value or descriptor with new, gives it the BOOL tag and returns it to the
 * caller, who then holds it.
 */
#include "zor_common/variant/variable_factories.h"

zor::VariableValue* zor_createBooleanVariableValue(const zor::String& p_name, const zor::bool_t& p_value) {
  // The tag must be BOOL here: setValueBool would also accept a UINT8 value without complaint.
  zor::VariableValue* value = new zor::VariableValue(zor::VariableTypeEnum::ZOR_VARIABLE_BOOL);
  value->setName(p_name);
  value->setValueBool(p_value);
  return value;
}

zor::VariableDescriptor* zor_createBooleanVariableDescriptor(const zor::String& p_name,
                                                             zor::VariableCategoryEnum p_category,
                                                             zor::bool_t p_temporary, const zor::bool_t*) {
  zor::VariableDescriptor* descriptor =
      new zor::VariableDescriptor(zor::VariableTypeEnum::ZOR_VARIABLE_BOOL, p_category, p_temporary);
  descriptor->setName(p_name);
  return descriptor;
}
