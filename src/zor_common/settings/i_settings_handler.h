// The interface of the settings registry: a program declares each setting, bound to one of its
// variables, with a default, a range and the names the environment, the configuration files and
// the command line know it by; transfer then fills every variable from its default, the system
// configuration file, the environment and the local configuration file, in that order, and each
// command-line argument offered afterwards has the last word.
//
// The text arguments of every insert, after the value arguments, are: registry name, registry key
// path, environment variable, configuration key, configuration section, short switch, long switch
// and description; insertBool takes, after each switch and after the description, the form that
// turns the flag off. An empty text means the setting has no such source or switch.
//
// The operations follow IObject's in this order, which is part of the dispatch-table layout shared
// by the program and its plug-ins: never reorder, insert or remove one.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/settings/setting_value.h"
#include "zor_common/text/string.h"

namespace zor {

// The settings handler level's companion is reached through the companion interface alone.
typedef ObjectReserved SettingsHandlerReserved;

class ISettingsHandler : public IObject {
 public:
  ~ISettingsHandler() override = 0;

  virtual void insertBool(bool_t* p_variable, bool_t p_default, const String& p_regName, const String& p_regPath,
                          const String& p_envName, const String& p_confName, const String& p_confSection,
                          const String& p_cmdShort, const String& p_cmdShortDisable, const String& p_cmdName,
                          const String& p_cmdNameDisable, const String& p_cmdDesc, const String& p_cmdDescDisable) = 0;
  virtual void insertInt8(int8_t* p_variable, int8_t p_default, int8_t p_minimum, int8_t p_maximum,
                          const String& p_regName, const String& p_regPath, const String& p_envName,
                          const String& p_confName, const String& p_confSection, const String& p_cmdShort,
                          const String& p_cmdName, const String& p_cmdDesc) = 0;
  virtual void insertUInt8(uint8_t* p_variable, uint8_t p_default, uint8_t p_minimum, uint8_t p_maximum,
                           const String& p_regName, const String& p_regPath, const String& p_envName,
                           const String& p_confName, const String& p_confSection, const String& p_cmdShort,
                           const String& p_cmdName, const String& p_cmdDesc) = 0;
  virtual void insertInt16(int16_t* p_variable, int16_t p_default, int16_t p_minimum, int16_t p_maximum,
                           const String& p_regName, const String& p_regPath, const String& p_envName,
                           const String& p_confName, const String& p_confSection, const String& p_cmdShort,
                           const String& p_cmdName, const String& p_cmdDesc) = 0;
  virtual void insertUInt16(uint16_t* p_variable, uint16_t p_default, uint16_t p_minimum, uint16_t p_maximum,
                            const String& p_regName, const String& p_regPath, const String& p_envName,
                            const String& p_confName, const String& p_confSection, const String& p_cmdShort,
                            const String& p_cmdName, const String& p_cmdDesc) = 0;
  virtual void insertInt32(int32_t* p_variable, int32_t p_default, int32_t p_minimum, int32_t p_maximum,
                           const String& p_regName, const String& p_regPath, const String& p_envName,
                           const String& p_confName, const String& p_confSection, const String& p_cmdShort,
                           const String& p_cmdName, const String& p_cmdDesc) = 0;
  virtual void insertUInt32(uint32_t* p_variable, uint32_t p_default, uint32_t p_minimum, uint32_t p_maximum,
                            const String& p_regName, const String& p_regPath, const String& p_envName,
                            const String& p_confName, const String& p_confSection, const String& p_cmdShort,
                            const String& p_cmdName, const String& p_cmdDesc) = 0;
  virtual void insertInt64(int64_t* p_variable, int64_t p_default, int64_t p_minimum, int64_t p_maximum,
                           const String& p_regName, const String& p_regPath, const String& p_envName,
                           const String& p_confName, const String& p_confSection, const String& p_cmdShort,
                           const String& p_cmdName, const String& p_cmdDesc) = 0;
  virtual void insertUInt64(uint64_t* p_variable, uint64_t p_default, uint64_t p_minimum, uint64_t p_maximum,
                            const String& p_regName, const String& p_regPath, const String& p_envName,
                            const String& p_confName, const String& p_confSection, const String& p_cmdShort,
                            const String& p_cmdName, const String& p_cmdDesc) = 0;
  virtual void insertFloat(float* p_variable, float p_default, float p_minimum, float p_maximum,
                           const String& p_regName, const String& p_regPath, const String& p_envName,
                           const String& p_confName, const String& p_confSection, const String& p_cmdShort,
                           const String& p_cmdName, const String& p_cmdDesc) = 0;
  virtual void insertDouble(double* p_variable, double p_default, double p_minimum, double p_maximum,
                            const String& p_regName, const String& p_regPath, const String& p_envName,
                            const String& p_confName, const String& p_confSection, const String& p_cmdShort,
                            const String& p_cmdName, const String& p_cmdDesc) = 0;
  virtual void insertString(String* p_variable, const String& p_default, const String& p_regName,
                            const String& p_regPath, const String& p_envName, const String& p_confName,
                            const String& p_confSection, const String& p_cmdShort, const String& p_cmdName,
                            const String& p_cmdDesc) = 0;
  // p_converter turns a name, upper case, into the enumeration's value.
  virtual void insertEnum(int32_t* p_variable, const String& p_default, const String& p_regName,
                          const String& p_regPath, const String& p_envName, const String& p_confName,
                          const String& p_confSection, const String& p_cmdShort, const String& p_cmdName,
                          const String& p_cmdDesc, SettingEnumConverter p_converter) = 0;

  // Writes every bound variable: its default, then the system configuration file (when the path
  // is not empty), the environment (when p_environment is true), then the local configuration
  // file. The first argument is not used. Always true: a missing file is only noted.
  virtual bool_t transfer(bool_t p_unused, const String& p_systemConfPath, bool_t p_environment,
                          const String& p_localConfPath) const = 0;
  // Prints the usage line of every setting to standard output, the switches padded to at least
  // p_minimumWidth characters so that the colons line up. Always true.
  virtual bool_t printCommandLineArguments(uint32_t p_minimumWidth) const = 0;
  // Applies p_argument when a setting declares it as a switch; a setting other than a flag takes
  // the next argument as its value and moves p_position onto it. False when no setting takes the
  // argument, or when its value is missing.
  virtual bool_t selectCommandLineArgument(const String& p_argument, size_t& p_position,
                                           const Array<String>& p_arguments) const = 0;
  virtual SettingsHandlerReserved* getSettingsHandlerReserved() const = 0;
};

inline ISettingsHandler::~ISettingsHandler() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(ISettingsHandler, "SettingsHandler", Core, SETTINGS_HANDLER)
