// The forwarding wrapper of the settings handler, for classes of other modules that extend it:
// every operation goes to the inner handler, created through the core module's table by a class
// derived from it, which calls initObjectInterface from its constructor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/settings/i_settings_handler.h"
#include "zor_common/settings/setting_value.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object_t.h"

namespace zor {

template <typename I, typename B = I>
class WSettingsHandlerT : public WObjectT<I, B> {
  static_assert(std::is_base_of_v<ISettingsHandler, B>, "the settings handler wrapper holds a settings handler");

 public:
  WSettingsHandlerT() {}
  ~WSettingsHandlerT() override {}

  void insertBool(bool_t* p_variable, bool_t p_default, const String& p_regName, const String& p_regPath,
                  const String& p_envName, const String& p_confName, const String& p_confSection,
                  const String& p_cmdShort, const String& p_cmdShortDisable, const String& p_cmdName,
                  const String& p_cmdNameDisable, const String& p_cmdDesc, const String& p_cmdDescDisable) override {
    this->m_interfaceObject->insertBool(p_variable, p_default, p_regName, p_regPath, p_envName, p_confName,
                                        p_confSection, p_cmdShort, p_cmdShortDisable, p_cmdName, p_cmdNameDisable,
                                        p_cmdDesc, p_cmdDescDisable);
  }
  void insertInt8(int8_t* p_variable, int8_t p_default, int8_t p_minimum, int8_t p_maximum, const String& p_regName,
                  const String& p_regPath, const String& p_envName, const String& p_confName,
                  const String& p_confSection, const String& p_cmdShort, const String& p_cmdName,
                  const String& p_cmdDesc) override {
    this->m_interfaceObject->insertInt8(p_variable, p_default, p_minimum, p_maximum, p_regName, p_regPath, p_envName,
                                        p_confName, p_confSection, p_cmdShort, p_cmdName, p_cmdDesc);
  }
  void insertUInt8(uint8_t* p_variable, uint8_t p_default, uint8_t p_minimum, uint8_t p_maximum,
                   const String& p_regName, const String& p_regPath, const String& p_envName, const String& p_confName,
                   const String& p_confSection, const String& p_cmdShort, const String& p_cmdName,
                   const String& p_cmdDesc) override {
    this->m_interfaceObject->insertUInt8(p_variable, p_default, p_minimum, p_maximum, p_regName, p_regPath, p_envName,
                                         p_confName, p_confSection, p_cmdShort, p_cmdName, p_cmdDesc);
  }
  void insertInt16(int16_t* p_variable, int16_t p_default, int16_t p_minimum, int16_t p_maximum,
                   const String& p_regName, const String& p_regPath, const String& p_envName, const String& p_confName,
                   const String& p_confSection, const String& p_cmdShort, const String& p_cmdName,
                   const String& p_cmdDesc) override {
    this->m_interfaceObject->insertInt16(p_variable, p_default, p_minimum, p_maximum, p_regName, p_regPath, p_envName,
                                         p_confName, p_confSection, p_cmdShort, p_cmdName, p_cmdDesc);
  }
  void insertUInt16(uint16_t* p_variable, uint16_t p_default, uint16_t p_minimum, uint16_t p_maximum,
                    const String& p_regName, const String& p_regPath, const String& p_envName, const String& p_confName,
                    const String& p_confSection, const String& p_cmdShort, const String& p_cmdName,
                    const String& p_cmdDesc) override {
    this->m_interfaceObject->insertUInt16(p_variable, p_default, p_minimum, p_maximum, p_regName, p_regPath, p_envName,
                                          p_confName, p_confSection, p_cmdShort, p_cmdName, p_cmdDesc);
  }
  void insertInt32(int32_t* p_variable, int32_t p_default, int32_t p_minimum, int32_t p_maximum,
                   const String& p_regName, const String& p_regPath, const String& p_envName, const String& p_confName,
                   const String& p_confSection, const String& p_cmdShort, const String& p_cmdName,
                   const String& p_cmdDesc) override {
    this->m_interfaceObject->insertInt32(p_variable, p_default, p_minimum, p_maximum, p_regName, p_regPath, p_envName,
                                         p_confName, p_confSection, p_cmdShort, p_cmdName, p_cmdDesc);
  }
  void insertUInt32(uint32_t* p_variable, uint32_t p_default, uint32_t p_minimum, uint32_t p_maximum,
                    const String& p_regName, const String& p_regPath, const String& p_envName, const String& p_confName,
                    const String& p_confSection, const String& p_cmdShort, const String& p_cmdName,
                    const String& p_cmdDesc) override {
    this->m_interfaceObject->insertUInt32(p_variable, p_default, p_minimum, p_maximum, p_regName, p_regPath, p_envName,
                                          p_confName, p_confSection, p_cmdShort, p_cmdName, p_cmdDesc);
  }
  void insertInt64(int64_t* p_variable, int64_t p_default, int64_t p_minimum, int64_t p_maximum,
                   const String& p_regName, const String& p_regPath, const String& p_envName, const String& p_confName,
                   const String& p_confSection, const String& p_cmdShort, const String& p_cmdName,
                   const String& p_cmdDesc) override {
    this->m_interfaceObject->insertInt64(p_variable, p_default, p_minimum, p_maximum, p_regName, p_regPath, p_envName,
                                         p_confName, p_confSection, p_cmdShort, p_cmdName, p_cmdDesc);
  }
  void insertUInt64(uint64_t* p_variable, uint64_t p_default, uint64_t p_minimum, uint64_t p_maximum,
                    const String& p_regName, const String& p_regPath, const String& p_envName, const String& p_confName,
                    const String& p_confSection, const String& p_cmdShort, const String& p_cmdName,
                    const String& p_cmdDesc) override {
    this->m_interfaceObject->insertUInt64(p_variable, p_default, p_minimum, p_maximum, p_regName, p_regPath, p_envName,
                                          p_confName, p_confSection, p_cmdShort, p_cmdName, p_cmdDesc);
  }
  void insertFloat(float* p_variable, float p_default, float p_minimum, float p_maximum, const String& p_regName,
                   const String& p_regPath, const String& p_envName, const String& p_confName,
                   const String& p_confSection, const String& p_cmdShort, const String& p_cmdName,
                   const String& p_cmdDesc) override {
    this->m_interfaceObject->insertFloat(p_variable, p_default, p_minimum, p_maximum, p_regName, p_regPath, p_envName,
                                         p_confName, p_confSection, p_cmdShort, p_cmdName, p_cmdDesc);
  }
  void insertDouble(double* p_variable, double p_default, double p_minimum, double p_maximum, const String& p_regName,
                    const String& p_regPath, const String& p_envName, const String& p_confName,
                    const String& p_confSection, const String& p_cmdShort, const String& p_cmdName,
                    const String& p_cmdDesc) override {
    this->m_interfaceObject->insertDouble(p_variable, p_default, p_minimum, p_maximum, p_regName, p_regPath, p_envName,
                                          p_confName, p_confSection, p_cmdShort, p_cmdName, p_cmdDesc);
  }
  void insertString(String* p_variable, const String& p_default, const String& p_regName, const String& p_regPath,
                    const String& p_envName, const String& p_confName, const String& p_confSection,
                    const String& p_cmdShort, const String& p_cmdName, const String& p_cmdDesc) override {
    this->m_interfaceObject->insertString(p_variable, p_default, p_regName, p_regPath, p_envName, p_confName,
                                          p_confSection, p_cmdShort, p_cmdName, p_cmdDesc);
  }
  void insertEnum(int32_t* p_variable, const String& p_default, const String& p_regName, const String& p_regPath,
                  const String& p_envName, const String& p_confName, const String& p_confSection,
                  const String& p_cmdShort, const String& p_cmdName, const String& p_cmdDesc,
                  SettingEnumConverter p_converter) override {
    this->m_interfaceObject->insertEnum(p_variable, p_default, p_regName, p_regPath, p_envName, p_confName,
                                        p_confSection, p_cmdShort, p_cmdName, p_cmdDesc, p_converter);
  }
  bool_t transfer(bool_t p_unused, const String& p_systemConfPath, bool_t p_environment,
                  const String& p_localConfPath) const override {
    return this->m_interfaceObject->transfer(p_unused, p_systemConfPath, p_environment, p_localConfPath);
  }
  bool_t printCommandLineArguments(uint32_t p_minimumWidth) const override {
    return this->m_interfaceObject->printCommandLineArguments(p_minimumWidth);
  }
  bool_t selectCommandLineArgument(const String& p_argument, size_t& p_position,
                                   const Array<String>& p_arguments) const override {
    return this->m_interfaceObject->selectCommandLineArgument(p_argument, p_position, p_arguments);
  }
  SettingsHandlerReserved* getSettingsHandlerReserved() const override {
    return this->m_interfaceObject->getSettingsHandlerReserved();
  }

  // The settings handler level's own state, run on the inner handler's companion; these hide the
  // root level's forms, which a derived class reaches through copy_Backwards.
  void init_This() { this->m_interfaceObject->getSettingsHandlerReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getSettingsHandlerReserved()->release_This(); }
  void copy_Backwards(const WSettingsHandlerT* p_src) {
    if (p_src == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");
    }
    this->m_interfaceObject->getSettingsHandlerReserved()->copy_This(p_src->m_interfaceObject);
  }
};

extern template class WSettingsHandlerT<ISettingsHandler>;

class WSettingsHandler : public WSettingsHandlerT<ISettingsHandler> {
 public:
  WSettingsHandler() = default;
  ~WSettingsHandler() override;
};

}  // namespace zor
