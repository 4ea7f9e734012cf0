// SettingsHandler, the core's settings registry behind ISettingsHandler. SettingsHandlerLevel keeps
// the declared settings in insertion order and does the work: transfer fills the bound variables
// from the defaults, the configuration files and the environment; the command-line operations
// match switches and print the usage block. The handler keeps nothing of the sources: it writes
// straight through to the variables, which belong to the program.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/settings/i_settings_handler.h"
#include "zor_common/settings/setting_value.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

class IDeserializer;
class ISerializer;

// Settings are bindings to one program's variables: a copy starts with none.
class SettingsHandlerLevel : public TransientLevelSteps {
 public:
  ZOR_CLASS_IDENTITY("SettingsHandler", ZOR_SETTINGS_HANDLER_CLASS_GUID)

  SettingsHandlerLevel() {}
  SettingsHandlerLevel(const SettingsHandlerLevel&) = delete;
  SettingsHandlerLevel& operator=(const SettingsHandlerLevel&) = delete;

  void init_This() { m_settings.clear(); }
  // Releases every setting; the bound variables are untouched.
  void release_This();

  // Takes over the creation reference of p_setting and appends it.
  void append(SettingValue* p_setting, const String& p_regName, const String& p_regPath, const String& p_envName,
              const String& p_confName, const String& p_confSection, const String& p_cmdShort, const String& p_cmdName,
              const String& p_cmdDesc);

  bool_t transfer(const String& p_systemConfPath, bool_t p_environment, const String& p_localConfPath) const;
  // Applies one configuration file; false when it cannot be read or parsed, and then nothing of
  // it is applied.
  bool_t transferFromConf(const String& p_path) const;
  bool_t printCommandLineArguments(uint32_t p_minimumWidth) const;
  bool_t selectCommandLineArgument(const String& p_argument, size_t& p_position,
                                   const Array<String>& p_arguments) const;

  // One reference held to each, in insertion order.
  List<SettingValue*> m_settings;
};

class SettingsHandler : public ObjectLevelT<SettingsHandler, ObjectT<ISettingsHandler>, SettingsHandlerLevel> {
 public:
  void insertBool(bool_t* p_variable, bool_t p_default, const String& p_regName, const String& p_regPath,
                  const String& p_envName, const String& p_confName, const String& p_confSection,
                  const String& p_cmdShort, const String& p_cmdShortDisable, const String& p_cmdName,
                  const String& p_cmdNameDisable, const String& p_cmdDesc, const String& p_cmdDescDisable) override;
#define ZOR_SETTINGS_HANDLER_INSERT(p_name, p_type)                                                               \
  void insert##p_name(p_type* p_variable, p_type p_default, p_type p_minimum, p_type p_maximum,                   \
                      const String& p_regName, const String& p_regPath, const String& p_envName,                  \
                      const String& p_confName, const String& p_confSection, const String& p_cmdShort,            \
                      const String& p_cmdName, const String& p_cmdDesc) override {                                \
    SettingValue* setting = new SettingValue();                                                                   \
    setting->setReference##p_name(p_variable, p_default, p_minimum, p_maximum);                                   \
    getLevel().append(setting, p_regName, p_regPath, p_envName, p_confName, p_confSection, p_cmdShort, p_cmdName, \
                      p_cmdDesc);                                                                                 \
  }
  ZOR_SETTINGS_HANDLER_INSERT(Int8, int8_t)
  ZOR_SETTINGS_HANDLER_INSERT(UInt8, uint8_t)
  ZOR_SETTINGS_HANDLER_INSERT(Int16, int16_t)
  ZOR_SETTINGS_HANDLER_INSERT(UInt16, uint16_t)
  ZOR_SETTINGS_HANDLER_INSERT(Int32, int32_t)
  ZOR_SETTINGS_HANDLER_INSERT(UInt32, uint32_t)
  ZOR_SETTINGS_HANDLER_INSERT(Int64, int64_t)
  ZOR_SETTINGS_HANDLER_INSERT(UInt64, uint64_t)
  ZOR_SETTINGS_HANDLER_INSERT(Float, float)
  ZOR_SETTINGS_HANDLER_INSERT(Double, double)
#undef ZOR_SETTINGS_HANDLER_INSERT
  void insertString(String* p_variable, const String& p_default, const String& p_regName, const String& p_regPath,
                    const String& p_envName, const String& p_confName, const String& p_confSection,
                    const String& p_cmdShort, const String& p_cmdName, const String& p_cmdDesc) override;
  void insertEnum(int32_t* p_variable, const String& p_default, const String& p_regName, const String& p_regPath,
                  const String& p_envName, const String& p_confName, const String& p_confSection,
                  const String& p_cmdShort, const String& p_cmdName, const String& p_cmdDesc,
                  SettingEnumConverter p_converter) override;

  bool_t transfer(bool_t, const String& p_systemConfPath, bool_t p_environment,
                  const String& p_localConfPath) const override {
    return getLevel().transfer(p_systemConfPath, p_environment, p_localConfPath);
  }
  bool_t printCommandLineArguments(uint32_t p_minimumWidth) const override {
    return getLevel().printCommandLineArguments(p_minimumWidth);
  }
  bool_t selectCommandLineArgument(const String& p_argument, size_t& p_position,
                                   const Array<String>& p_arguments) const override {
    return getLevel().selectCommandLineArgument(p_argument, p_position, p_arguments);
  }
  SettingsHandlerReserved* getSettingsHandlerReserved() const override { return getLevelReserved(); }

};

}  // namespace zor
