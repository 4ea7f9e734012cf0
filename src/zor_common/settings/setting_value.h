// One declared setting of a program: the binding to the program's variable (its type and address),
// its default and range, and the names under which the environment, the configuration files and
// the command line give it a value, with its usage texts. The settings handler keeps one
// reference to each and writes the bound variable; the setting never owns that variable.
//
// The virtual operations follow RefCountedData's in this order, a dispatch-table layout shared by
// the program and its plug-ins.
#pragma once

#include <cstdint>
#include <cstring>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/text/string.h"

namespace zor {

// Looks p_text up and, when it knows it, stores its value into p_value and returns true; an
// unknown text leaves p_value alone and returns false. The handler always asks with p_toValue
// true.
typedef bool_t (*SettingEnumConverter)(String& p_text, int32_t& p_value, bool_t p_toValue);

class SettingValue : public RefCountedData {
 public:
  SettingValue() { init_This(); }
  ~SettingValue() override { release_This(); }
  SettingValue(const SettingValue&) = delete;
  SettingValue& operator=(const SettingValue&) = delete;

  // Every value, text and the converter, but not the binding: the clone is unbound.
  RefCountedData* clone() const override;
  // Unbound, values zero, texts empty, no converter.
  virtual void clear();

  // The binding's type, ZOR_VARIABLE_NONE when unbound.
  virtual VariableTypeEnum getType() const;

  // Each get copies the stored values into its out-parameters and returns the bound variable's
  // address, or returns null and leaves them alone when unbound; none checks the bound type. Each
  // set replaces the binding and stores the values; none writes the variable.
  virtual bool_t* getReferenceBool(bool_t& p_default) const;
  virtual void setReferenceBool(bool_t* p_variable, bool_t p_default);
  virtual int8_t* getReferenceInt8(int8_t& p_default, int8_t& p_minimum, int8_t& p_maximum) const;
  virtual void setReferenceInt8(int8_t* p_variable, int8_t p_default, int8_t p_minimum, int8_t p_maximum);
  virtual uint8_t* getReferenceUInt8(uint8_t& p_default, uint8_t& p_minimum, uint8_t& p_maximum) const;
  virtual void setReferenceUInt8(uint8_t* p_variable, uint8_t p_default, uint8_t p_minimum, uint8_t p_maximum);
  virtual int16_t* getReferenceInt16(int16_t& p_default, int16_t& p_minimum, int16_t& p_maximum) const;
  virtual void setReferenceInt16(int16_t* p_variable, int16_t p_default, int16_t p_minimum, int16_t p_maximum);
  virtual uint16_t* getReferenceUInt16(uint16_t& p_default, uint16_t& p_minimum, uint16_t& p_maximum) const;
  virtual void setReferenceUInt16(uint16_t* p_variable, uint16_t p_default, uint16_t p_minimum, uint16_t p_maximum);
  virtual int32_t* getReferenceInt32(int32_t& p_default, int32_t& p_minimum, int32_t& p_maximum) const;
  virtual void setReferenceInt32(int32_t* p_variable, int32_t p_default, int32_t p_minimum, int32_t p_maximum);
  virtual uint32_t* getReferenceUInt32(uint32_t& p_default, uint32_t& p_minimum, uint32_t& p_maximum) const;
  virtual void setReferenceUInt32(uint32_t* p_variable, uint32_t p_default, uint32_t p_minimum, uint32_t p_maximum);
  virtual int64_t* getReferenceInt64(int64_t& p_default, int64_t& p_minimum, int64_t& p_maximum) const;
  virtual void setReferenceInt64(int64_t* p_variable, int64_t p_default, int64_t p_minimum, int64_t p_maximum);
  virtual uint64_t* getReferenceUInt64(uint64_t& p_default, uint64_t& p_minimum, uint64_t& p_maximum) const;
  virtual void setReferenceUInt64(uint64_t* p_variable, uint64_t p_default, uint64_t p_minimum, uint64_t p_maximum);
  virtual float* getReferenceFloat(float& p_default, float& p_minimum, float& p_maximum) const;
  virtual void setReferenceFloat(float* p_variable, float p_default, float p_minimum, float p_maximum);
  virtual double* getReferenceDouble(double& p_default, double& p_minimum, double& p_maximum) const;
  virtual void setReferenceDouble(double* p_variable, double p_default, double p_minimum, double p_maximum);
  virtual String* getReferenceString(String& p_default) const;
  virtual void setReferenceString(String* p_variable, const String& p_default);
  virtual int32_t* getReferenceEnum(String& p_default, SettingEnumConverter& p_converter) const;
  virtual void setReferenceEnum(int32_t* p_variable, const String& p_default, SettingEnumConverter p_converter);

  // Stored and handed back; nothing reads the registry texts.
  virtual const String& getRegName() const { return m_regName; }
  virtual void setRegName(const String& p_text) { m_regName = p_text; }
  virtual const String& getRegPath() const { return m_regPath; }
  virtual void setRegPath(const String& p_text) { m_regPath = p_text; }
  virtual const String& getEnvName() const { return m_envName; }
  virtual void setEnvName(const String& p_text) { m_envName = p_text; }
  virtual const String& getConfName() const { return m_confName; }
  virtual void setConfName(const String& p_text) { m_confName = p_text; }
  virtual const String& getConfSection() const { return m_confSection; }
  virtual void setConfSection(const String& p_text) { m_confSection = p_text; }
  virtual const String& getCmdShort() const { return m_cmdShort; }
  virtual void setCmdShort(const String& p_text) { m_cmdShort = p_text; }
  virtual const String& getCmdShortDisable() const { return m_cmdShortDisable; }
  virtual void setCmdShortDisable(const String& p_text) { m_cmdShortDisable = p_text; }
  virtual const String& getCmdName() const { return m_cmdName; }
  virtual void setCmdName(const String& p_text) { m_cmdName = p_text; }
  virtual const String& getCmdNameDisable() const { return m_cmdNameDisable; }
  virtual void setCmdNameDisable(const String& p_text) { m_cmdNameDisable = p_text; }
  virtual const String& getCmdDesc() const { return m_cmdDesc; }
  virtual void setCmdDesc(const String& p_text) { m_cmdDesc = p_text; }
  virtual const String& getCmdDescDisable() const { return m_cmdDescDisable; }
  virtual void setCmdDescDisable(const String& p_text) { m_cmdDescDisable = p_text; }

  // "SettingValue".
  const String& getClassName() const;

 private:
  void init_This();
  void release_This();
  void copy_This(const SettingValue& p_src);

  // Replaces the binding; the three values are kept in 64-bit slots as the bytes of the type.
  void rebind(VariableTypeEnum p_type, void* p_variable);
  template <typename T>
  void bind(VariableTypeEnum p_type, T* p_variable, T p_default, T p_minimum, T p_maximum) {
    rebind(p_type, p_variable);
    store(m_default, p_default);
    store(m_minimum, p_minimum);
    store(m_maximum, p_maximum);
  }
  template <typename T>
  T* fetch(T& p_default, T& p_minimum, T& p_maximum) const {
    if (m_reference == nullptr) {
      return nullptr;
    }
    p_default = load<T>(m_default);
    p_minimum = load<T>(m_minimum);
    p_maximum = load<T>(m_maximum);
    return static_cast<T*>(m_reference->getPointer());
  }
  template <typename T>
  static void store(uint64_t& p_slot, T p_value) {
    p_slot = 0;
    memcpy(&p_slot, &p_value, sizeof(T));
  }
  template <typename T>
  static T load(uint64_t p_slot) {
    T value;
    memcpy(&value, &p_slot, sizeof(T));
    return value;
  }

  // Owned; null when unbound.
  VariableReference* m_reference;
  uint64_t m_default;
  uint64_t m_minimum;
  uint64_t m_maximum;
  String m_defaultText;
  String m_regName;
  String m_regPath;
  String m_envName;
  String m_confName;
  String m_confSection;
  String m_cmdShort;
  String m_cmdShortDisable;
  String m_cmdName;
  String m_cmdNameDisable;
  String m_cmdDesc;
  String m_cmdDescDisable;
  SettingEnumConverter m_converter;
};

}  // namespace zor

template <>
const zor::String& zor_getNameAssociatedToType<zor::SettingValue>(const zor::SettingValue*);
