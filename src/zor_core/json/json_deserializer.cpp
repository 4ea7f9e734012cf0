#include "zor_core/json/json_deserializer.h"

#include <cstdlib>
#include <cstring>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/text/text_conversion.h"
#include "zor_common/text/text_escaping.h"
#include "zor_core/serialization/value_text.h"

namespace zor {

namespace {

// The conversions of a scalar member's whole text. A member's text has no length limit, unlike a
// token: it is converted from a terminated copy.
bool_t parseMemberBoolean(const char* p_text, size_t p_length, bool_t& p_value) {
  const String text = String::newFromBytes(p_text, p_length);
  p_value = strstr(text.getData(), "TRUE") != nullptr ? TRUE : FALSE;
  return TRUE;
}

#define ZOR_JSON_PARSE_MEMBER_INTEGER(p_kind, p_type, p_function)                    \
  bool_t parseMember##p_kind(const char* p_text, size_t p_length, p_type& p_value) { \
    const String text = String::newFromBytes(p_text, p_length);                      \
    p_value = static_cast<p_type>(p_function(text.getData(), nullptr, 0));           \
    return TRUE;                                                                     \
  }
ZOR_JSON_PARSE_MEMBER_INTEGER(Int8, int8_t, strtol)
ZOR_JSON_PARSE_MEMBER_INTEGER(UInt8, uint8_t, strtoul)
ZOR_JSON_PARSE_MEMBER_INTEGER(Int16, int16_t, strtol)
ZOR_JSON_PARSE_MEMBER_INTEGER(UInt16, uint16_t, strtoul)
ZOR_JSON_PARSE_MEMBER_INTEGER(Int32, int32_t, strtol)
ZOR_JSON_PARSE_MEMBER_INTEGER(UInt32, uint32_t, strtoul)
ZOR_JSON_PARSE_MEMBER_INTEGER(Int64, int64_t, strtoll)
ZOR_JSON_PARSE_MEMBER_INTEGER(UInt64, uint64_t, strtoull)
#undef ZOR_JSON_PARSE_MEMBER_INTEGER

// Correctly rounded where the text fits a value text, so that every double written reads back;
// a longer text is no written number and takes the framework's reading.
double readMemberFloating(const char* p_text, size_t p_length) {
  double value = 0.0;
  if (ValueText::parseDouble(p_text, p_length, value)) {
    return value;
  }
  const String text = String::newFromBytes(p_text, p_length);
  if (p_length >= 2 && p_text[0] == '0' && p_text[1] == 'x') {
    return static_cast<double>(strtoll(text.getData(), nullptr, 0));
  }
  return zor_convertStringToDouble(text.getData());
}

bool_t parseMemberFloat(const char* p_text, size_t p_length, float& p_value) {
  p_value = ValueText::toFloat(readMemberFloating(p_text, p_length));
  return TRUE;
}

bool_t parseMemberDouble(const char* p_text, size_t p_length, double& p_value) {
  p_value = readMemberFloating(p_text, p_length);
  return TRUE;
}

}  // namespace

struct JsonDeserializer::Rules {
  static constexpr TextFormatRunTexts RUN = {nullptr, nullptr, "m_parser != NULL"};
  static constexpr bool_t LEAVES_THE_ROOT = TRUE;
  static constexpr bool_t ITEMS_COUNT_THE_ARRAY = FALSE;
  static constexpr bool_t BACKSLASH_ESCAPES = TRUE;

  // A value list holds bare numbers and the quoted names a converter wrote: the quotes separate
  // too, so a name reaches the converter without them.
  static bool isSeparator(char p_byte) {
    return p_byte == ' ' || p_byte == ',' || p_byte == '\r' || p_byte == '\n' || p_byte == '"';
  }
  static void unescape(const String& p_text, String& p_out) { zor_unescapeJsonText(p_text, p_out); }
  static JsonElement* findChild(const JsonElement* p_element, const WrappedString& p_name) {
    return dynamic_cast<JsonElement*>(p_element->findNode(p_name));
  }
  static JsonElement* findItem(const JsonElement* p_element, uint32_t p_index) { return p_element->getItem(p_index); }
  static uint32_t countItems(const JsonElement* p_element) { return p_element->getNumOfItems(); }
};

#define ZOR_TEXT_FORMAT_CLASS JsonDeserializer
#define ZOR_TEXT_FORMAT_MEMBER_PARSE(p_kind) &parseMember##p_kind
ZOR_TEXT_FORMAT_DEFINE_OPERATIONS
#undef ZOR_TEXT_FORMAT_MEMBER_PARSE
#undef ZOR_TEXT_FORMAT_CLASS

}  // namespace zor
