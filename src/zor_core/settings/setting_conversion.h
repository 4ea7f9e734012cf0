// How a setting's variable is written from its default and from the text of a source (a
// configuration value, an environment variable, a command-line value), the same rules for every
// source. Numbers are read at full width and clamped to the setting's range, never cut to the
// variable's bits; a flag takes a whole number (non-zero is true) or one of the words true/false,
// yes/no, on/off in any letter case; an enumeration takes a name its converter knows; blanks
// around a number or a word are not part of it (a text setting keeps its text as given). Text that
// a flag or an enumeration cannot take, a number that does not read whole, every clamped number
// and a default outside its own range are reported with a WARN line naming the setting as the
// source knows it; refused text leaves the variable as it was. Only the reading of a number that
// does not read whole differs between sources (SettingReadingEnum).
#pragma once

#include "zor_common/settings/setting_value.h"
#include "zor_common/text/string.h"

namespace zor {

// What becomes of text that does not read whole as the setting's number.
enum class SettingReadingEnum {
  // Refused, and the variable keeps what the sources before gave it: the configuration files and
  // the environment, which a person writes ahead and no one watches as they are read.
  WHOLE,
  // Taken as far as it reads (0 without a digit), and said: the command line's way, kept as its
  // users know it.
  LEADING,
};

// Writes the default (the default name, for an enumeration); an unbound setting, or an
// enumeration without a converter, is left alone.
void zor_applySettingDefault(const SettingValue& p_setting);
// p_origin names the setting in the log lines: its variable, its section and key, or its switch.
void zor_applySettingText(const SettingValue& p_setting, const String& p_text, const String& p_origin,
                          SettingReadingEnum p_reading);
// Reports a configuration value of the other kind (a number for a text or an enumeration, a quoted
// text for a number), which the setting does not take.
void zor_refuseSettingText(const SettingValue& p_setting, const String& p_text, const String& p_origin);

}  // namespace zor
