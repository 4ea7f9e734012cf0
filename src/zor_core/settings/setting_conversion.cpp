#include "zor_core/settings/setting_conversion.h"

#include <strings.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/text/text_conversion.h"
#include "zor_common/text/text_escaping.h"

namespace zor {

namespace {

typedef __int128 WideInteger;

// Past every 64-bit value, so a longer run of digits still compares beyond both ends.
constexpr WideInteger WIDE_LIMIT = static_cast<WideInteger>(1) << 70;

bool_t isBlank(char p_character) {
  return p_character == ' ' || p_character == '\t' || p_character == '\n' || p_character == '\r' ||
         p_character == '\v' || p_character == '\f';
}

// Leading blanks, an optional sign, decimal digits up to the first other byte; no digits gives 0.
// p_hasDigits tells whether any digit was read; p_end, when given, receives where reading stopped.
WideInteger parseWideInteger(const char* p_text, bool_t& p_hasDigits, const char** p_end = nullptr) {
  const char* at = p_text;
  while (isBlank(*at)) {
    ++at;
  }
  bool_t negative = FALSE;
  if (*at == '+' || *at == '-') {
    negative = *at == '-';
    ++at;
  }
  WideInteger magnitude = 0;
  p_hasDigits = FALSE;
  for (; *at >= '0' && *at <= '9'; ++at) {
    p_hasDigits = TRUE;
    if (magnitude < WIDE_LIMIT) {
      magnitude = magnitude * 10 + (*at - '0');
    }
  }
  if (p_end != nullptr) {
    *p_end = at;
  }
  return negative ? -magnitude : magnitude;
}

bool_t isBlankToTheEnd(const char* p_text) {
  while (isBlank(*p_text)) {
    ++p_text;
  }
  return *p_text == '\0' ? TRUE : FALSE;
}

// The word a flag or an enumeration reads in a source's text: the blanks around it are no more
// part of it than they are of a number, whichever layer the text came from.
String wordOf(const String& p_text) {
  const char* begin = p_text.getData();
  while (isBlank(*begin)) {
    ++begin;
  }
  const char* end = begin + strlen(begin);
  while (end > begin && isBlank(end[-1])) {
    --end;
  }
  return String::newFromBytes(begin, static_cast<size_t>(end - begin));
}

// Whether the whole text is one decimal number as zor_convertStringToDouble reads it: blanks, a
// sign, digits with an optional fraction (at least one digit in all), an optional exponent, blanks.
bool_t isDecimalNumberText(const char* p_text) {
  const char* at = p_text;
  while (isBlank(*at)) {
    ++at;
  }
  if (*at == '+' || *at == '-') {
    ++at;
  }
  bool_t hasDigits = FALSE;
  for (; *at >= '0' && *at <= '9'; ++at) {
    hasDigits = TRUE;
  }
  if (*at == '.') {
    for (++at; *at >= '0' && *at <= '9'; ++at) {
      hasDigits = TRUE;
    }
  }
  if (!hasDigits) {
    return FALSE;
  }
  if (*at == 'e' || *at == 'E') {
    ++at;
    if (*at == '+' || *at == '-') {
      ++at;
    }
    if (*at < '0' || *at > '9') {
      return FALSE;
    }
    while (*at >= '0' && *at <= '9') {
      ++at;
    }
  }
  return isBlankToTheEnd(at);
}

String formatWide(WideInteger p_value) {
  if (p_value < 0) {
    return String::newFormatted("%lld", static_cast<long long>(p_value));
  }
  return String::newFormatted("%llu", static_cast<unsigned long long>(p_value));
}

void warnClamped(const String& p_origin, const String& p_text, const String& p_clamped) {
  ZOR_LOG_WARN("Setting %s: value %s is out of range, clamped to %s", zor_escapeLogText(p_origin).getData(),
               zor_escapeLogText(p_text).getData(), p_clamped.getData());
}

// Text that does not read whole as the setting's kind: refused (TRUE), or taken as p_taken, what
// it reads as, as the reading says; the line says what the setting was given and what it made of it.
bool_t refuseNotANumber(SettingReadingEnum p_reading, const String& p_origin, const String& p_text,
                        const char* p_kind, const String& p_taken) {
  if (p_reading == SettingReadingEnum::WHOLE) {
    ZOR_LOG_WARN("Setting %s: value %s is not %s, the setting keeps its value", zor_escapeLogText(p_origin).getData(),
                 zor_escapeLogText(p_text).getData(), p_kind);
    return TRUE;
  }
  ZOR_LOG_WARN("Setting %s: value %s is not %s, taken as %s", zor_escapeLogText(p_origin).getData(),
               zor_escapeLogText(p_text).getData(), p_kind, p_taken.getData());
  return FALSE;
}

// The smaller of the value and the maximum, then the larger of that and the minimum, so a minimum
// above the maximum wins.
template <typename V>
V clampValue(V p_value, V p_minimum, V p_maximum) {
  V value = p_value < p_maximum ? p_value : p_maximum;
  return value > p_minimum ? value : p_minimum;
}

template <typename T>
void applyInteger(T* p_variable, T p_minimum, T p_maximum, const String& p_text, const String& p_origin,
                  SettingReadingEnum p_reading) {
  bool_t hasDigits = FALSE;
  const char* end = nullptr;
  const WideInteger parsed = parseWideInteger(p_text.getData(), hasDigits, &end);
  if ((!hasDigits || !isBlankToTheEnd(end)) &&
      refuseNotANumber(p_reading, p_origin, p_text, "a whole number", formatWide(parsed))) {
    return;
  }
  const WideInteger clamped =
      clampValue<WideInteger>(parsed, static_cast<WideInteger>(p_minimum), static_cast<WideInteger>(p_maximum));
  if (clamped != parsed) {
    warnClamped(p_origin, p_text, formatWide(clamped));
  }
  *p_variable = static_cast<T>(clamped);
}

template <typename T>
void applyFloating(T* p_variable, T p_minimum, T p_maximum, const String& p_text, const String& p_origin,
                   SettingReadingEnum p_reading) {
  const double parsed = zor_convertStringToDouble(p_text.getData());
  if (!isDecimalNumberText(p_text.getData()) &&
      refuseNotANumber(p_reading, p_origin, p_text, "a number", String::newFormatted("%.15g", parsed))) {
    return;
  }
  const double clamped = clampValue<double>(parsed, static_cast<double>(p_minimum), static_cast<double>(p_maximum));
  if (clamped != parsed) {
    warnClamped(p_origin, p_text, String::newFormatted("%.17g", clamped));
  }
  *p_variable = static_cast<T>(clamped);
}

// True for a whole number (its value non-zero) or one of the six words; false, with p_known
// false, for any other text ("1x" among it).
bool_t readFlag(const String& p_text, bool_t& p_known) {
  p_known = TRUE;
  const char* text = p_text.getData();
  bool_t hasDigits = FALSE;
  const char* end = nullptr;
  const WideInteger number = parseWideInteger(text, hasDigits, &end);
  if (hasDigits && isBlankToTheEnd(end)) {
    return number != 0 ? TRUE : FALSE;
  }
  for (const char* word : {"true", "yes", "on"}) {
    if (strcasecmp(text, word) == 0) {
      return TRUE;
    }
  }
  for (const char* word : {"false", "no", "off"}) {
    if (strcasecmp(text, word) == 0) {
      return FALSE;
    }
  }
  p_known = FALSE;
  return FALSE;
}

// The converter knows names in upper case. The variable is written only for a name it knows, so
// a converter that touches its value on a refusal changes nothing.
bool_t applyEnumName(int32_t* p_variable, SettingEnumConverter p_converter, const String& p_name) {
  String name(p_name);
  name.convertToUpperCase();
  int32_t value = *p_variable;
  if (!p_converter(name, value, TRUE)) {
    return FALSE;
  }
  *p_variable = value;
  return TRUE;
}

// Fetches the setting's variable with what the setting stores for it (its default, and for a
// number its range) and hands them to the visitor's overload for the bound type, so that writing
// the default and writing a source's text take the variable the same way and differ only in the
// value they store.
template <typename V>
void visitSettingVariable(const SettingValue& p_setting, V& p_visitor) {
  switch (p_setting.getType()) {
    case VariableTypeEnum::ZOR_VARIABLE_BOOL: {
      bool_t value = FALSE;
      bool_t* variable = p_setting.getReferenceBool(value);
      p_visitor.visitFlag(variable, value);
      break;
    }
#define ZOR_VISIT_NUMBER(p_code, p_name, p_type)                                \
  case VariableTypeEnum::p_code: {                                              \
    p_type value = 0;                                                           \
    p_type minimum = 0;                                                         \
    p_type maximum = 0;                                                         \
    p_type* variable = p_setting.getReference##p_name(value, minimum, maximum); \
    p_visitor.visitNumber(variable, value, minimum, maximum);                   \
    break;                                                                      \
  }
      ZOR_VISIT_NUMBER(ZOR_VARIABLE_INT8, Int8, int8_t)
      ZOR_VISIT_NUMBER(ZOR_VARIABLE_UINT8, UInt8, uint8_t)
      ZOR_VISIT_NUMBER(ZOR_VARIABLE_INT16, Int16, int16_t)
      ZOR_VISIT_NUMBER(ZOR_VARIABLE_UINT16, UInt16, uint16_t)
      ZOR_VISIT_NUMBER(ZOR_VARIABLE_INT32, Int32, int32_t)
      ZOR_VISIT_NUMBER(ZOR_VARIABLE_UINT32, UInt32, uint32_t)
      ZOR_VISIT_NUMBER(ZOR_VARIABLE_INT64, Int64, int64_t)
      ZOR_VISIT_NUMBER(ZOR_VARIABLE_UINT64, UInt64, uint64_t)
      ZOR_VISIT_NUMBER(ZOR_VARIABLE_FLOAT, Float, float)
      ZOR_VISIT_NUMBER(ZOR_VARIABLE_DOUBLE, Double, double)
#undef ZOR_VISIT_NUMBER
    case VariableTypeEnum::ZOR_VARIABLE_STRING: {
      String value;
      String* variable = p_setting.getReferenceString(value);
      p_visitor.visitString(variable, value);
      break;
    }
    case VariableTypeEnum::ZOR_VARIABLE_ENUM: {
      String name;
      SettingEnumConverter converter = nullptr;
      int32_t* variable = p_setting.getReferenceEnum(name, converter);
      p_visitor.visitEnumeration(variable, name, converter);
      break;
    }
    default:
      break;
  }
}

template <typename T>
String formatNumber(T p_value) {
  if constexpr (std::is_floating_point_v<T>) {
    return String::newFormatted("%.17g", static_cast<double>(p_value));
  } else {
    return formatWide(static_cast<WideInteger>(p_value));
  }
}

// The default is written as declared; one its own range or converter refuses is a fault of the
// declaration, reported like a source's bad value under the first name the setting has.
struct DefaultApplier {
  const SettingValue& m_setting;
  const char* m_function;

  String settingName() const {
    if (m_setting.getConfSection().getLength() != 0 && m_setting.getConfName().getLength() != 0) {
      return m_setting.getConfSection() + "." + m_setting.getConfName();
    }
    for (const String* name : {&m_setting.getEnvName(), &m_setting.getCmdName(), &m_setting.getCmdShort(),
                               &m_setting.getRegName()}) {
      if (name->getLength() != 0) {
        return *name;
      }
    }
    return String();
  }

  void visitFlag(bool_t* p_variable, bool_t p_default) { *p_variable = p_default; }
  template <typename T>
  void visitNumber(T* p_variable, T p_default, T p_minimum, T p_maximum) {
    if (p_variable == nullptr) {
      return;
    }
    if (clampValue<T>(p_default, p_minimum, p_maximum) != p_default) {
      zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, m_function,
                   "Setting %s: default %s is out of range %s to %s", settingName().getData(),
                   formatNumber(p_default).getData(), formatNumber(p_minimum).getData(),
                   formatNumber(p_maximum).getData());
    }
    *p_variable = p_default;
  }
  void visitString(String* p_variable, const String& p_default) { *p_variable = p_default; }
  void visitEnumeration(int32_t* p_variable, const String& p_default, SettingEnumConverter p_converter) {
    // An empty default name is the declared way to keep what the variable holds.
    if (p_converter != nullptr && !applyEnumName(p_variable, p_converter, p_default) && p_default.getLength() != 0) {
      zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, m_function,
                   "Setting %s: default %s is not a known name, the setting keeps its value",
                   settingName().getData(), p_default.getData());
    }
  }
};

// The stored default is not used: the text takes its place, within the stored range.
struct TextApplier {
  const String& m_text;
  const String& m_origin;
  SettingReadingEnum m_reading;
  // The refusals are logged under the public entry point's name, as a line from it would be.
  const char* m_function;

  void visitFlag(bool_t* p_variable, bool_t) {
    bool_t known = FALSE;
    const bool_t flag = readFlag(wordOf(m_text), known);
    if (!known) {
      zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, m_function,
                   "Setting %s: value %s is not a Boolean, the setting keeps its value",
                   zor_escapeLogText(m_origin).getData(), zor_escapeLogText(m_text).getData());
      return;
    }
    *p_variable = flag;
  }
  template <typename T>
  void visitNumber(T* p_variable, T, T p_minimum, T p_maximum) {
    if (p_variable == nullptr) {
      return;
    }
    if constexpr (std::is_floating_point_v<T>) {
      applyFloating<T>(p_variable, p_minimum, p_maximum, m_text, m_origin, m_reading);
    } else {
      applyInteger<T>(p_variable, p_minimum, p_maximum, m_text, m_origin, m_reading);
    }
  }
  void visitString(String* p_variable, const String&) { *p_variable = m_text; }
  void visitEnumeration(int32_t* p_variable, const String&, SettingEnumConverter p_converter) {
    if (p_converter == nullptr) {
      return;
    }
    if (!applyEnumName(p_variable, p_converter, wordOf(m_text))) {
      zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, m_function,
                   "Setting %s: value %s is not a known name, the setting keeps its value",
                   zor_escapeLogText(m_origin).getData(), zor_escapeLogText(m_text).getData());
    }
  }
};

}  // namespace

void zor_applySettingDefault(const SettingValue& p_setting) {
  DefaultApplier applier{p_setting, ZOR_FUNCTION};
  visitSettingVariable(p_setting, applier);
}

void zor_refuseSettingText(const SettingValue& p_setting, const String& p_text, const String& p_origin) {
  const bool_t wantsText = p_setting.getType() == VariableTypeEnum::ZOR_VARIABLE_STRING ||
                                   p_setting.getType() == VariableTypeEnum::ZOR_VARIABLE_ENUM
                               ? TRUE
                               : FALSE;
  ZOR_LOG_WARN("Setting %s: value %s is %s where %s is wanted, the setting keeps its value",
               zor_escapeLogText(p_origin).getData(), zor_escapeLogText(p_text).getData(),
               wantsText ? "a number" : "a text", wantsText ? "a text" : "a number");
}

void zor_applySettingText(const SettingValue& p_setting, const String& p_text, const String& p_origin,
                          SettingReadingEnum p_reading) {
  TextApplier applier{p_text, p_origin, p_reading, ZOR_FUNCTION};
  visitSettingVariable(p_setting, applier);
}

}  // namespace zor
