// How a setting's variable is written from its default and from the text of a source (a
// configuration value, an environment variable, a command-line value), the same rules for every
// source. Numbers are read at full width and clamped to the setting's range, never cut to the
// variable's bits; a flag takes a number (non-zero is true) or one of the words true/false,
// yes/no, on/off in any letter case; an enumeration takes a name its converter knows. Text that
// a flag or an enumeration cannot take, a number that does not read whole, every clamped number
// and a default outside its own range are reported with a WARN line naming the setting as the
// source knows it; refused text leaves the variable as it was.
#pragma once

#include "zor_common/settings/setting_value.h"
#include "zor_common/text/string.h"

namespace zor {

// Writes the default (the default name, for an enumeration); an unbound setting, or an
// enumeration without a converter, is left alone.
void zor_applySettingDefault(const SettingValue& p_setting);
// p_origin names the setting in the log lines: its variable, its section and key, or its switch.
void zor_applySettingText(const SettingValue& p_setting, const String& p_text, const String& p_origin);
// Reports a configuration value of the other kind (a number for a text or an enumeration, a text
// for a number), which the setting does not take.
void zor_refuseSettingText(const SettingValue& p_setting, const String& p_text, const String& p_origin);

}  // namespace zor
