#include "zor_core/json/json_deserializer.h"

#include <cstdlib>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/serialization/object_entries.h"
#include "zor_common/text/text_conversion.h"
#include "zor_common/text/text_escaping.h"
#include "zor_core/serialization/value_text.h"
#include "zor_core/serialization/value_text_list.h"

namespace zor {

namespace {

// The conversions of a scalar member's whole text. A member's text has no length limit, unlike a
// token: it is converted from a terminated copy.
bool_t parseMemberBoolean(const char* p_text, size_t p_length, bool_t& p_value) {
  const String text = String::newFromBytes(p_text, p_length);
  p_value = strstr(text.getData(), "TRUE") != nullptr ? TRUE : FALSE;
  return TRUE;
}

#define ZOR_JSON_PARSE_MEMBER_INTEGER(p_kind, p_type, p_function)                  \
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

constexpr TextFormatRunTexts RUN_TEXTS = {nullptr, nullptr, "m_parser != NULL"};

}  // namespace

bool_t JsonDeserializer::begin(const void* p_data, size_t p_size) {
  return beginRun(p_data, p_size, ZOR_FUNCTION, RUN_TEXTS);
}

bool_t JsonDeserializer::end() { return endRun(ZOR_FUNCTION, RUN_TEXTS); }

bool_t JsonDeserializer::hasDocument(const char*, bool_t& p_found, bool_t& p_result) const {
  if (getCurrent() != nullptr) {
    return TRUE;
  }
  p_found = FALSE;
  p_result = TRUE;
  return FALSE;
}

// A value list holds bare numbers and the quoted names a converter wrote: the quotes separate
// too, so a name reaches the converter without them.
bool JsonDeserializer::isSeparator(char p_byte) {
  return p_byte == ' ' || p_byte == ',' || p_byte == '\r' || p_byte == '\n' || p_byte == '"';
}

// Calls p_visit(text, length) for each closed double-quoted string of p_content, its escapes
// still in place, while it returns true. A backslash escapes the byte after it, so an escaped
// quote stays inside its string and an escaped backslash escapes nothing further.
template <typename V>
void JsonDeserializer::forEachString(const WrappedString& p_content, V p_visit) {
  const char* c = p_content.getData();
  const char* end = c + p_content.getLength();
  const char* text = nullptr;
  bool escaped = false;
  for (; c < end; ++c) {
    if (escaped) {
      escaped = false;
    } else if (*c == '\\') {
      escaped = true;
    } else if (*c == '"' && text == nullptr) {
      text = c + 1;
    } else if (*c == '"') {
      if (!p_visit(text, static_cast<size_t>(c - text))) {
        return;
      }
      text = nullptr;
    }
  }
}

void JsonDeserializer::unescape(const String& p_text, String& p_out) { zor_unescapeJsonText(p_text, p_out); }

void JsonDeserializer::leaveElement() {
  JsonDeserializerLevel& level = getLevel();
  if (level.m_current != nullptr) {
    level.m_current = dynamic_cast<JsonElement*>(level.m_current->getParent());
  }
}

JsonElement* JsonDeserializer::findChild(const String& p_name) const {
  return dynamic_cast<JsonElement*>(getCurrent()->findNode(WrappedString(p_name.getData(), p_name.getLength())));
}

bool_t JsonDeserializer::findAttribute(const String& p_name, WrappedString& p_text) const {
  const HashMap<WrappedString, WrappedString>& attributes = getCurrent()->getAttributes();
  HashMap<WrappedString, WrappedString>::const_iterator found =
      attributes.findConst(WrappedString(p_name.getData(), p_name.getLength()));
  if (found == attributes.endConst()) {
    return FALSE;
  }
  p_text = found->m_second;
  return TRUE;
}

void JsonDeserializer::readNameAttribute(const JsonElement* p_element, const char* p_name, String& p_out) {
  const HashMap<WrappedString, WrappedString>& attributes = p_element->getAttributes();
  HashMap<WrappedString, WrappedString>::const_iterator found =
      attributes.findConst(WrappedString(p_name, strlen(p_name)));
  if (found == attributes.endConst()) {
    p_out.clear();
    return;
  }
  zor_unescapeJsonText(String::newFromBytes(found->m_second.getData(), found->m_second.getLength()), p_out);
}

void JsonDeserializer::enterStructure(JsonElement* p_element, String& p_typeName) {
  if (p_element == nullptr) {
    p_typeName.clear();
    return;
  }
  readNameAttribute(p_element, "struct", p_typeName);
  if (p_typeName.getLength() != 0) {
    getLevel().m_current = p_element;
  }
}

void JsonDeserializer::enterObject(JsonElement* p_element) {
  String text;
  readNameAttribute(p_element, "className", text);
  setCurrentClassName(text);
  readNameAttribute(p_element, "classGUID", text);
  setCurrentClassGUID(text);
  setNumberOfItems(p_element->getNumOfItems());
  getLevel().m_current = p_element;
}

bool_t JsonDeserializer::beginReadSingleVariable(const String& p_name, bool_t& p_found) {
  JsonElement* child = getCurrent() != nullptr ? findChild(p_name) : nullptr;
  p_found = child != nullptr ? TRUE : FALSE;
  if (child != nullptr) {
    getLevel().m_current = child;
  }
  return TRUE;
}

bool_t JsonDeserializer::beginReadUnknownSingleVariable(const String& p_name, String& p_typeName) {
  enterStructure(getCurrent() != nullptr ? findChild(p_name) : nullptr, p_typeName);
  return TRUE;
}

bool_t JsonDeserializer::beginReadSingleObject(const String& p_name, bool_t& p_found) {
  JsonElement* child = getCurrent() != nullptr ? findChild(p_name) : nullptr;
  p_found = child != nullptr ? TRUE : FALSE;
  if (child != nullptr) {
    enterObject(child);
  }
  return TRUE;
}

bool_t JsonDeserializer::beginReadMultipleVariables(const String& p_name, bool_t& p_found, uint8_t*) {
  JsonElement* child = getCurrent() != nullptr ? findChild(p_name) : nullptr;
  p_found = child != nullptr ? TRUE : FALSE;
  if (child != nullptr) {
    getLevel().m_current = child;
    setNumberOfItems(child->getNumOfItems());
  }
  return TRUE;
}

bool_t JsonDeserializer::beginReadSingleVariableItem(uint32_t p_index, bool_t& p_found) {
  JsonElement* item = getCurrent() != nullptr ? getCurrent()->getItem(p_index) : nullptr;
  p_found = item != nullptr ? TRUE : FALSE;
  if (item != nullptr) {
    getLevel().m_current = item;
  }
  return TRUE;
}

bool_t JsonDeserializer::beginReadUnknownSingleVariableItem(uint32_t p_index, String& p_typeName) {
  enterStructure(getCurrent() != nullptr ? getCurrent()->getItem(p_index) : nullptr, p_typeName);
  return TRUE;
}

bool_t JsonDeserializer::beginReadSingleObjectItem(uint32_t p_index, bool_t& p_found) {
  JsonElement* item = getCurrent() != nullptr ? getCurrent()->getItem(p_index) : nullptr;
  p_found = item != nullptr ? TRUE : FALSE;
  if (item != nullptr) {
    enterObject(item);
  }
  return TRUE;
}

#define ZOR_TEXT_FORMAT_CLASS JsonDeserializer
#define ZOR_TEXT_FORMAT_MEMBER_PARSE(p_kind) &parseMember##p_kind
ZOR_TEXT_FORMAT_DEFINE_ALL_READS
#undef ZOR_TEXT_FORMAT_MEMBER_PARSE
#undef ZOR_TEXT_FORMAT_CLASS

}  // namespace zor
