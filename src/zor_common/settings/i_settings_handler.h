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
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/settings/setting_value.h"
#include "zor_common/text/string.h"

namespace zor {

// The settings handler level's companion is reached through the companion interface alone.
typedef ObjectReserved SettingsHandlerReserved;

#define ZOR_SETTINGS_HANDLER_OPERATIONS(X)                                                                             \
  X(PLAIN, void, insertBool,                                                                                           \
    (bool_t* p_variable, bool_t p_default, const String& p_regName, const String& p_regPath, const String& p_envName,  \
     const String& p_confName, const String& p_confSection, const String& p_cmdShort,                                  \
     const String& p_cmdShortDisable, const String& p_cmdName, const String& p_cmdNameDisable,                         \
     const String& p_cmdDesc, const String& p_cmdDescDisable),                                                         \
    (p_variable, p_default, p_regName, p_regPath, p_envName, p_confName, p_confSection, p_cmdShort,                    \
     p_cmdShortDisable, p_cmdName, p_cmdNameDisable, p_cmdDesc, p_cmdDescDisable), )                                   \
  X(PLAIN, void, insertInt8,                                                                                           \
    (int8_t* p_variable, int8_t p_default, int8_t p_minimum, int8_t p_maximum, const String& p_regName,                \
     const String& p_regPath, const String& p_envName, const String& p_confName, const String& p_confSection,          \
     const String& p_cmdShort, const String& p_cmdName, const String& p_cmdDesc),                                      \
    (p_variable, p_default, p_minimum, p_maximum, p_regName, p_regPath, p_envName, p_confName, p_confSection,          \
     p_cmdShort, p_cmdName, p_cmdDesc), )                                                                              \
  X(PLAIN, void, insertUInt8,                                                                                          \
    (uint8_t* p_variable, uint8_t p_default, uint8_t p_minimum, uint8_t p_maximum, const String& p_regName,            \
     const String& p_regPath, const String& p_envName, const String& p_confName, const String& p_confSection,          \
     const String& p_cmdShort, const String& p_cmdName, const String& p_cmdDesc),                                      \
    (p_variable, p_default, p_minimum, p_maximum, p_regName, p_regPath, p_envName, p_confName, p_confSection,          \
     p_cmdShort, p_cmdName, p_cmdDesc), )                                                                              \
  X(PLAIN, void, insertInt16,                                                                                          \
    (int16_t* p_variable, int16_t p_default, int16_t p_minimum, int16_t p_maximum, const String& p_regName,            \
     const String& p_regPath, const String& p_envName, const String& p_confName, const String& p_confSection,          \
     const String& p_cmdShort, const String& p_cmdName, const String& p_cmdDesc),                                      \
    (p_variable, p_default, p_minimum, p_maximum, p_regName, p_regPath, p_envName, p_confName, p_confSection,          \
     p_cmdShort, p_cmdName, p_cmdDesc), )                                                                              \
  X(PLAIN, void, insertUInt16,                                                                                         \
    (uint16_t* p_variable, uint16_t p_default, uint16_t p_minimum, uint16_t p_maximum, const String& p_regName,        \
     const String& p_regPath, const String& p_envName, const String& p_confName, const String& p_confSection,          \
     const String& p_cmdShort, const String& p_cmdName, const String& p_cmdDesc),                                      \
    (p_variable, p_default, p_minimum, p_maximum, p_regName, p_regPath, p_envName, p_confName, p_confSection,          \
     p_cmdShort, p_cmdName, p_cmdDesc), )                                                                              \
  X(PLAIN, void, insertInt32,                                                                                          \
    (int32_t* p_variable, int32_t p_default, int32_t p_minimum, int32_t p_maximum, const String& p_regName,            \
     const String& p_regPath, const String& p_envName, const String& p_confName, const String& p_confSection,          \
     const String& p_cmdShort, const String& p_cmdName, const String& p_cmdDesc),                                      \
    (p_variable, p_default, p_minimum, p_maximum, p_regName, p_regPath, p_envName, p_confName, p_confSection,          \
     p_cmdShort, p_cmdName, p_cmdDesc), )                                                                              \
  X(PLAIN, void, insertUInt32,                                                                                         \
    (uint32_t* p_variable, uint32_t p_default, uint32_t p_minimum, uint32_t p_maximum, const String& p_regName,        \
     const String& p_regPath, const String& p_envName, const String& p_confName, const String& p_confSection,          \
     const String& p_cmdShort, const String& p_cmdName, const String& p_cmdDesc),                                      \
    (p_variable, p_default, p_minimum, p_maximum, p_regName, p_regPath, p_envName, p_confName, p_confSection,          \
     p_cmdShort, p_cmdName, p_cmdDesc), )                                                                              \
  X(PLAIN, void, insertInt64,                                                                                          \
    (int64_t* p_variable, int64_t p_default, int64_t p_minimum, int64_t p_maximum, const String& p_regName,            \
     const String& p_regPath, const String& p_envName, const String& p_confName, const String& p_confSection,          \
     const String& p_cmdShort, const String& p_cmdName, const String& p_cmdDesc),                                      \
    (p_variable, p_default, p_minimum, p_maximum, p_regName, p_regPath, p_envName, p_confName, p_confSection,          \
     p_cmdShort, p_cmdName, p_cmdDesc), )                                                                              \
  X(PLAIN, void, insertUInt64,                                                                                         \
    (uint64_t* p_variable, uint64_t p_default, uint64_t p_minimum, uint64_t p_maximum, const String& p_regName,        \
     const String& p_regPath, const String& p_envName, const String& p_confName, const String& p_confSection,          \
     const String& p_cmdShort, const String& p_cmdName, const String& p_cmdDesc),                                      \
    (p_variable, p_default, p_minimum, p_maximum, p_regName, p_regPath, p_envName, p_confName, p_confSection,          \
     p_cmdShort, p_cmdName, p_cmdDesc), )                                                                              \
  X(PLAIN, void, insertFloat,                                                                                          \
    (float* p_variable, float p_default, float p_minimum, float p_maximum, const String& p_regName,                    \
     const String& p_regPath, const String& p_envName, const String& p_confName, const String& p_confSection,          \
     const String& p_cmdShort, const String& p_cmdName, const String& p_cmdDesc),                                      \
    (p_variable, p_default, p_minimum, p_maximum, p_regName, p_regPath, p_envName, p_confName, p_confSection,          \
     p_cmdShort, p_cmdName, p_cmdDesc), )                                                                              \
  X(PLAIN, void, insertDouble,                                                                                         \
    (double* p_variable, double p_default, double p_minimum, double p_maximum, const String& p_regName,                \
     const String& p_regPath, const String& p_envName, const String& p_confName, const String& p_confSection,          \
     const String& p_cmdShort, const String& p_cmdName, const String& p_cmdDesc),                                      \
    (p_variable, p_default, p_minimum, p_maximum, p_regName, p_regPath, p_envName, p_confName, p_confSection,          \
     p_cmdShort, p_cmdName, p_cmdDesc), )                                                                              \
  X(PLAIN, void, insertString,                                                                                         \
    (String* p_variable, const String& p_default, const String& p_regName, const String& p_regPath,                    \
     const String& p_envName, const String& p_confName, const String& p_confSection, const String& p_cmdShort,         \
     const String& p_cmdName, const String& p_cmdDesc),                                                                \
    (p_variable, p_default, p_regName, p_regPath, p_envName, p_confName, p_confSection, p_cmdShort, p_cmdName,         \
     p_cmdDesc), )                                                                                                     \
  /* p_converter turns a name, upper case, into the enumeration's value. */                                            \
  X(PLAIN, void, insertEnum,                                                                                           \
    (int32_t* p_variable, const String& p_default, const String& p_regName, const String& p_regPath,                   \
     const String& p_envName, const String& p_confName, const String& p_confSection, const String& p_cmdShort,         \
     const String& p_cmdName, const String& p_cmdDesc, SettingEnumConverter p_converter),                              \
    (p_variable, p_default, p_regName, p_regPath, p_envName, p_confName, p_confSection, p_cmdShort, p_cmdName,         \
     p_cmdDesc, p_converter), )                                                                                        \
  /* Writes every bound variable: its default, then the system configuration file (when the path */                    \
  /* is not empty), the environment (when p_environment is true), then the local configuration */                      \
  /* file. The first argument is not used. Always true: a missing file is only noted. */                               \
  X(PLAIN, bool_t, transfer,                                                                                           \
    (bool_t p_unused, const String& p_systemConfPath, bool_t p_environment, const String& p_localConfPath),            \
    (p_unused, p_systemConfPath, p_environment, p_localConfPath), const)                                               \
  /* Prints the usage line of every setting to standard output, the switches padded to at least */                     \
  /* p_minimumWidth characters so that the colons line up. Always true. */                                             \
  X(PLAIN, bool_t, printCommandLineArguments, (uint32_t p_minimumWidth), (p_minimumWidth), const)                      \
  /* Applies p_argument when a setting declares it as a switch; a setting other than a flag takes */                   \
  /* the next argument as its value and moves p_position onto it. False when no setting takes the */                   \
  /* argument, or when its value is missing. */                                                                        \
  X(PLAIN, bool_t, selectCommandLineArgument,                                                                          \
    (const String& p_argument, size_t& p_position, const Array<String>& p_arguments),                                  \
    (p_argument, p_position, p_arguments), const)                                                                      \
  X(PLAIN, SettingsHandlerReserved*, getSettingsHandlerReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ISettingsHandler, IObject, ZOR_SETTINGS_HANDLER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(ISettingsHandler, "SettingsHandler", Core, SETTINGS_HANDLER)
