/*
 * Builds and releases the list of declared settings. Each insert method creates a SettingValue,
 * binds it to the program's variable and default, and passes it to the level's append, which
 * records the names the sources know it by and stores it. The list is the state shared with the
 * transfer and command-line operations, which walk it in insertion order, so settings have to be
 * inserted before those run. The bound variables have to outlive such calls, as these write
 * through the stored pointers.
 */
#include "zor_core/settings/settings_handler.h"

#include "zor_common/base/log.h"

namespace zor {

void SettingsHandlerLevel::release_This() {
  for (List<SettingValue*>::iterator it = m_settings.begin(); it != m_settings.end(); ++it) {
    ZOR_ASSERT(*it != NULL);
    (*it)->release();
  }
  // Emptied after the references are given up, so that no later walk of the list meets a released
  // setting.
  m_settings.clear();
}

// Duplicates are not looked for: of two settings with the same switch, the command line reaches
// only the one inserted first, while a shared environment name or configuration key is applied to
// both.
void SettingsHandlerLevel::append(SettingValue* p_setting, const String& p_regName, const String& p_regPath,
                                  const String& p_envName, const String& p_confName, const String& p_confSection,
                                  const String& p_cmdShort, const String& p_cmdName, const String& p_cmdDesc) {
  p_setting->setRegName(p_regName);
  p_setting->setRegPath(p_regPath);
  p_setting->setEnvName(p_envName);
  p_setting->setConfName(p_confName);
  p_setting->setConfSection(p_confSection);
  p_setting->setCmdShort(p_cmdShort);
  p_setting->setCmdName(p_cmdName);
  p_setting->setCmdDesc(p_cmdDesc);
  m_settings.pushBack(p_setting);
}

void SettingsHandler::insertBool(bool_t* p_variable, bool_t p_default, const String& p_regName, const String& p_regPath,
                                 const String& p_envName, const String& p_confName, const String& p_confSection,
                                 const String& p_cmdShort, const String& p_cmdShortDisable, const String& p_cmdName,
                                 const String& p_cmdNameDisable, const String& p_cmdDesc,
                                 const String& p_cmdDescDisable) {
  SettingValue* setting = new SettingValue();
  setting->setReferenceBool(p_variable, p_default);
  setting->setCmdShortDisable(p_cmdShortDisable);
  setting->setCmdNameDisable(p_cmdNameDisable);
  setting->setCmdDescDisable(p_cmdDescDisable);
  // The creation reference passes to the list here, so it must not be released in this method;
  // release_This gives it up.
  getLevel().append(setting, p_regName, p_regPath, p_envName, p_confName, p_confSection, p_cmdShort, p_cmdName,
                    p_cmdDesc);
}

void SettingsHandler::insertString(String* p_variable, const String& p_default, const String& p_regName,
                                   const String& p_regPath, const String& p_envName, const String& p_confName,
                                   const String& p_confSection, const String& p_cmdShort, const String& p_cmdName,
                                   const String& p_cmdDesc) {
  SettingValue* setting = new SettingValue();
  setting->setReferenceString(p_variable, p_default);
  getLevel().append(setting, p_regName, p_regPath, p_envName, p_confName, p_confSection, p_cmdShort, p_cmdName,
                    p_cmdDesc);
}

// The default is a name, not a number, and p_converter is what turns names into values for the
// variable; without one, applying the default leaves the variable alone.
void SettingsHandler::insertEnum(int32_t* p_variable, const String& p_default, const String& p_regName,
                                 const String& p_regPath, const String& p_envName, const String& p_confName,
                                 const String& p_confSection, const String& p_cmdShort, const String& p_cmdName,
                                 const String& p_cmdDesc, SettingEnumConverter p_converter) {
  SettingValue* setting = new SettingValue();
  setting->setReferenceEnum(p_variable, p_default, p_converter);
  getLevel().append(setting, p_regName, p_regPath, p_envName, p_confName, p_confSection, p_cmdShort, p_cmdName,
                    p_cmdDesc);
}

}  // namespace zor
