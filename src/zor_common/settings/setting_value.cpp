#include "zor_common/settings/setting_value.h"

namespace zor {

RefCountedData* SettingValue::clone() const {
  SettingValue* copy = new SettingValue();
  copy->copy_This(*this);
  return copy;
}

void SettingValue::clear() {
  release_This();
  init_This();
}

VariableTypeEnum SettingValue::getType() const {
  return m_reference != nullptr ? m_reference->getType() : VariableTypeEnum::ZOR_VARIABLE_NONE;
}

bool_t* SettingValue::getReferenceBool(bool_t& p_default) const {
  if (m_reference == nullptr) {
    return nullptr;
  }
  p_default = load<bool_t>(m_default);
  return static_cast<bool_t*>(m_reference->getPointer());
}

void SettingValue::setReferenceBool(bool_t* p_variable, bool_t p_default) {
  bind<bool_t>(VariableTypeEnum::ZOR_VARIABLE_BOOL, p_variable, p_default, FALSE, FALSE);
}

#define ZOR_SETTING_VALUE_NUMBER(p_name, p_type, p_code)                                                              \
  p_type* SettingValue::getReference##p_name(p_type& p_default, p_type& p_minimum, p_type& p_maximum) const {         \
    return fetch<p_type>(p_default, p_minimum, p_maximum);                                                            \
  }                                                                                                                   \
  void SettingValue::setReference##p_name(p_type* p_variable, p_type p_default, p_type p_minimum, p_type p_maximum) { \
    bind<p_type>(VariableTypeEnum::p_code, p_variable, p_default, p_minimum, p_maximum);                              \
  }

ZOR_SETTING_VALUE_NUMBER(Int8, int8_t, ZOR_VARIABLE_INT8)
ZOR_SETTING_VALUE_NUMBER(UInt8, uint8_t, ZOR_VARIABLE_UINT8)
ZOR_SETTING_VALUE_NUMBER(Int16, int16_t, ZOR_VARIABLE_INT16)
ZOR_SETTING_VALUE_NUMBER(UInt16, uint16_t, ZOR_VARIABLE_UINT16)
ZOR_SETTING_VALUE_NUMBER(Int32, int32_t, ZOR_VARIABLE_INT32)
ZOR_SETTING_VALUE_NUMBER(UInt32, uint32_t, ZOR_VARIABLE_UINT32)
ZOR_SETTING_VALUE_NUMBER(Int64, int64_t, ZOR_VARIABLE_INT64)
ZOR_SETTING_VALUE_NUMBER(UInt64, uint64_t, ZOR_VARIABLE_UINT64)
ZOR_SETTING_VALUE_NUMBER(Float, float, ZOR_VARIABLE_FLOAT)
ZOR_SETTING_VALUE_NUMBER(Double, double, ZOR_VARIABLE_DOUBLE)

#undef ZOR_SETTING_VALUE_NUMBER

String* SettingValue::getReferenceString(String& p_default) const {
  if (m_reference == nullptr) {
    return nullptr;
  }
  p_default = m_defaultText;
  return static_cast<String*>(m_reference->getPointer());
}

void SettingValue::setReferenceString(String* p_variable, const String& p_default) {
  rebind(VariableTypeEnum::ZOR_VARIABLE_STRING, p_variable);
  m_defaultText = p_default;
}

int32_t* SettingValue::getReferenceEnum(String& p_default, SettingEnumConverter& p_converter) const {
  if (m_reference == nullptr) {
    return nullptr;
  }
  p_default = m_defaultText;
  p_converter = m_converter;
  return static_cast<int32_t*>(m_reference->getPointer());
}

void SettingValue::setReferenceEnum(int32_t* p_variable, const String& p_default, SettingEnumConverter p_converter) {
  rebind(VariableTypeEnum::ZOR_VARIABLE_ENUM, p_variable);
  m_defaultText = p_default;
  m_converter = p_converter;
}

void SettingValue::rebind(VariableTypeEnum p_type, void* p_variable) {
  if (m_reference != nullptr) {
    m_reference->release();
  }
  m_reference = new VariableReference(p_type, p_variable);
}

const String& SettingValue::getClassName() const { return zor_getNameAssociatedToType<SettingValue>(); }

void SettingValue::init_This() {
  m_reference = nullptr;
  m_default = 0;
  m_minimum = 0;
  m_maximum = 0;
  m_converter = nullptr;
}

void SettingValue::release_This() {
  if (m_reference != nullptr) {
    m_reference->release();
    m_reference = nullptr;
  }
  for (String* text : {&m_defaultText, &m_regName, &m_regPath, &m_envName, &m_confName, &m_confSection, &m_cmdShort,
                       &m_cmdShortDisable, &m_cmdName, &m_cmdNameDisable, &m_cmdDesc, &m_cmdDescDisable}) {
    text->clear();
  }
}

void SettingValue::copy_This(const SettingValue& p_src) {
  m_default = p_src.m_default;
  m_minimum = p_src.m_minimum;
  m_maximum = p_src.m_maximum;
  m_defaultText = p_src.m_defaultText;
  m_regName = p_src.m_regName;
  m_regPath = p_src.m_regPath;
  m_envName = p_src.m_envName;
  m_confName = p_src.m_confName;
  m_confSection = p_src.m_confSection;
  m_cmdShort = p_src.m_cmdShort;
  m_cmdShortDisable = p_src.m_cmdShortDisable;
  m_cmdName = p_src.m_cmdName;
  m_cmdNameDisable = p_src.m_cmdNameDisable;
  m_cmdDesc = p_src.m_cmdDesc;
  m_cmdDescDisable = p_src.m_cmdDescDisable;
  m_converter = p_src.m_converter;
}

}  // namespace zor

template <>
const zor::String& zor_getNameAssociatedToType<zor::SettingValue>(const zor::SettingValue*) {
  static const zor::String s_name("SettingValue");
  return s_name;
}
