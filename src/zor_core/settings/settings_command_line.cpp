// The settings handler's command-line side: matching one program argument against the declared
// switches, and the usage block whose colons line up in one column.
#include <cstdio>

#include "zor_common/base/log.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_core/settings/setting_conversion.h"
#include "zor_core/settings/settings_handler.h"

namespace zor {

namespace {

// The short form, then the long one, a space between them when both are given.
String joinSwitches(const String& p_short, const String& p_long) {
  // Both forms empty give an empty text, which printCommandLineArguments takes as a setting
  // without switches.
  String text(p_short);
  if (p_short.getLength() != 0 && p_long.getLength() != 0) {
    text += " ";
  }
  text += p_long;
  return text;
}

bool_t isFlag(const SettingValue& p_setting) {
  return p_setting.getType() == VariableTypeEnum::ZOR_VARIABLE_BOOL ? TRUE : FALSE;
}

void printUsageLine(const String& p_switches, size_t p_width, const char* p_label, const String& p_description) {
  String line(p_switches);
  // At full width the padding must be skipped: "%*s" with width 0 would still print its one space
  // and push the colon a column to the right.
  if (p_switches.getLength() < p_width) {
    line += String::newFormatted("%*s", static_cast<int>(p_width - p_switches.getLength()), " ");
  }
  line += p_label;
  line += p_description;
  line += "\n";
  fwrite(line.getData(), 1, line.getLength(), stdout);
}

}  // namespace

// The first setting in insertion order with a matching form wins. FALSE means either that nothing
// matched, with p_position unchanged, or that the switch lacks its value, with p_position moved to
// the end of the arguments.
bool_t SettingsHandlerLevel::selectCommandLineArgument(const String& p_argument, size_t& p_position,
                                                       const Array<String>& p_arguments) const {
  for (List<SettingValue*>::const_iterator it = m_settings.beginConst(); it != m_settings.endConst(); ++it) {
    ZOR_ASSERT(*it != NULL);
    const SettingValue& setting = **it;
    if (setting.getType() == VariableTypeEnum::ZOR_VARIABLE_NONE) {
      continue;
    }
    // The order matters: indexes 0 and 1 switch a flag on, 2 and 3 switch it off, and settings
    // other than flags look at the first two only.
    const String* forms[] = {&setting.getCmdShort(), &setting.getCmdName(), &setting.getCmdShortDisable(),
                             &setting.getCmdNameDisable()};
    const size_t formCount = isFlag(setting) ? 4 : 2;
    for (size_t form = 0; form < formCount; ++form) {
      // A form left empty is skipped, so an empty argument cannot select a setting that lacks that
      // switch.
      if (forms[form]->getLength() == 0 || *forms[form] != p_argument) {
        continue;
      }
      if (isFlag(setting)) {
        bool_t value = FALSE;
        *setting.getReferenceBool(value) = form < 2 ? TRUE : FALSE;
        return TRUE;
      }
      // The value is the next argument: for "-n" at position 0 and "80" after it, p_position
      // becomes 1 and stays on the value. Text that the setting refuses still returns TRUE, as the
      // switch itself was known.
      ++p_position;
      if (p_position >= p_arguments.getSize()) {
        return FALSE;
      }
      zor_applySettingText(setting, p_arguments[p_position], p_argument, SettingReadingEnum::LEADING);
      return TRUE;
    }
  }
  return FALSE;
}

// Two passes, since the column is known only once every switch text has been measured: with a
// minimum of 4 and texts of 9 and 2 characters, the width is 9 and the second line gets 7 blanks.
bool_t SettingsHandlerLevel::printCommandLineArguments(uint32_t p_minimumWidth) const {
  size_t width = p_minimumWidth;
  for (List<SettingValue*>::const_iterator it = m_settings.beginConst(); it != m_settings.endConst(); ++it) {
    ZOR_ASSERT(*it != NULL);
    const size_t length = joinSwitches((*it)->getCmdShort(), (*it)->getCmdName()).getLength();
    width = length > width ? length : width;
    if (isFlag(**it)) {
      const size_t disableLength = joinSwitches((*it)->getCmdShortDisable(), (*it)->getCmdNameDisable()).getLength();
      width = disableLength > width ? disableLength : width;
    }
  }
  for (List<SettingValue*>::const_iterator it = m_settings.beginConst(); it != m_settings.endConst(); ++it) {
    const SettingValue& setting = **it;
    const String switches = joinSwitches(setting.getCmdShort(), setting.getCmdName());
    if (setting.getCmdDesc().getLength() != 0 && switches.getLength() != 0) {
      // An enumeration is given by one of its names, never a number.
      const char* label = isFlag(setting)                                              ? "        : "
                          : setting.getType() == VariableTypeEnum::ZOR_VARIABLE_STRING ? " string : "
                          : setting.getType() == VariableTypeEnum::ZOR_VARIABLE_ENUM   ? "   name : "
                                                                                       : " number : ";
      // The labels are all ten characters long with the colon in the ninth, so padding the
      // switches alone lines the colons up.
      printUsageLine(switches, width, label, setting.getCmdDesc());
    }
    // The disabling line hangs on its own description only, so it is printed even when the
    // enabling line was left out.
    if (isFlag(setting) && setting.getCmdDescDisable().getLength() != 0) {
      printUsageLine(joinSwitches(setting.getCmdShortDisable(), setting.getCmdNameDisable()), width, "        : ",
                     setting.getCmdDescDisable());
    }
  }
  fflush(stdout);
  return TRUE;
}

}  // namespace zor
