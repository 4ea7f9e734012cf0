#include "zor_core/json/json_deserializer.h"

#include <cstdlib>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/runtime/object_factory_slots_core.h"
#include "zor_common/serialization/object_entries.h"
#include "zor_common/text/text_conversion.h"
#include "zor_common/text/text_escaping.h"
#include "zor_core/serialization/value_text.h"
#include "zor_core/serialization/value_text_list.h"

namespace zor {

namespace {

#define ZOR_JSON_TOKEN_TOO_LONG_MESSAGE "Value text is too long (length: %u bytes > %u bytes), unable to read it"

// A value list holds bare numbers and the quoted names a converter wrote: the quotes separate
// too, so a name reaches the converter without them.
bool isSeparator(char p_byte) {
  return p_byte == ' ' || p_byte == ',' || p_byte == '\r' || p_byte == '\n' || p_byte == '"';
}

// Calls p_visit(text, length) for each closed double-quoted string of p_content, its escapes
// still in place, while it returns true. A backslash escapes the byte after it, so an escaped
// quote stays inside its string and an escaped backslash escapes nothing further.
template <typename V>
void forEachString(const WrappedString& p_content, V p_visit) {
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
  p_value = static_cast<float>(readMemberFloating(p_text, p_length));
  return TRUE;
}

bool_t parseMemberDouble(const char* p_text, size_t p_length, double& p_value) {
  p_value = readMemberFloating(p_text, p_length);
  return TRUE;
}

}  // namespace

void JsonDeserializerLevel::init_This() {
  m_parser = nullptr;
  m_current = nullptr;
}

void JsonDeserializerLevel::release_This() {
  m_current = nullptr;
  if (m_parser != nullptr) {
    m_parser->release();
    m_parser = nullptr;
  }
}

bool_t JsonDeserializer::begin(const void* p_data, size_t p_size) {
  JsonDeserializerLevel& level = getLevel();
  if (level.m_parser != nullptr) {
    return FALSE;
  }
  level.m_parser = zor_createObject<IJsonParser>();
  if (level.m_parser == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_parser != NULL");
  }
  // The tree is made of views into the caller's bytes, which are neither copied nor written.
  Array<unsigned char>* input = new Array<unsigned char>();
  input->bindFixedSizeData(static_cast<unsigned char*>(const_cast<void*>(p_data)), p_data != nullptr ? p_size : 0);
  level.m_parser->setInputData(input);
  input->release();
  if (!level.m_parser->parse()) {
    return FALSE;
  }
  level.m_current = level.m_parser->getElementTree();
  return level.m_current != nullptr;
}

bool_t JsonDeserializer::end() {
  if (getLevel().m_parser == nullptr) {
    return FALSE;
  }
  clear();
  return TRUE;
}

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

template <typename T, typename P>
bool_t JsonDeserializer::readAttributeValue(const WrappedString& p_text, bool_t& p_found, T& p_value,
                                            SerializationConverter_FUNC<T> p_converter, P p_parse) {
  if (p_converter != nullptr) {
    String text = String::newFromBytes(p_text.getData(), p_text.getLength());
    if (p_converter(text, p_value, TRUE)) {
      p_found = TRUE;
      return TRUE;
    }
  }
  p_parse(p_text.getData(), p_text.getLength(), p_value);
  p_found = TRUE;
  return TRUE;
}

template <typename T, typename P>
bool_t JsonDeserializer::readValues(const String& p_name, bool_t& p_found, uint32_t p_count, T* p_values,
                                    Array<T>* p_array, SerializationConverter_FUNC<T> p_converter, P p_parse,
                                    uint8_t p_itemType, bool_t p_boolean, const char* p_function) {
  IDeserializer* tli = zor_getEntryDeserializer(this);
  bool_t present = FALSE;
  if (getCurrent() == nullptr) {
    p_found = FALSE;
    return TRUE;
  }
  if (!tli->beginReadMultipleVariables(p_name, present, nullptr)) {
    return FALSE;
  }
  if (!present) {
    p_found = FALSE;
    return TRUE;
  }
  const WrappedString content = getCurrent()->getContent();
  const bool_t read = ValueTextList::read<T>(content, &isSeparator, p_count, p_values, p_array, p_converter, p_parse,
                                             p_boolean, ZOR_JSON_TOKEN_TOO_LONG_MESSAGE, p_function);
  tli->endReadMultipleVariables(p_itemType);
  if (read) {
    p_found = TRUE;
  }
  return read;
}

// The Boolean family shares its C++ type with UInt8, so it is written out on its own.
#define ZOR_JSON_DESERIALIZER_DEFINE_READS(p_kind, p_type, p_code)                                                  \
  bool_t JsonDeserializer::readSingle##p_kind##Variable(const String& p_name, bool_t& p_found, p_type& p_value,     \
                                                        SerializationConverter_FUNC<p_type> p_converter) {          \
    if (getCurrent() == nullptr) {                                                                                  \
      p_found = FALSE;                                                                                              \
      return TRUE;                                                                                                  \
    }                                                                                                               \
    WrappedString text;                                                                                             \
    if (findAttribute(p_name, text)) {                                                                              \
      return readAttributeValue(text, p_found, p_value, p_converter, &parseMember##p_kind);                         \
    }                                                                                                               \
    return zor_getEntryDeserializer(this)->readMultiple##p_kind##Variables(p_name, p_found, 1, &p_value,            \
                                                                           p_converter);                            \
  }                                                                                                                 \
  bool_t JsonDeserializer::readMultiple##p_kind##Variables(const String& p_name, bool_t& p_found,                   \
                                                           uint32_t p_count, p_type* p_values,                      \
                                                           SerializationConverter_FUNC<p_type> p_converter) {       \
    return readValues<p_type>(p_name, p_found, p_values != nullptr ? p_count : 0, p_values, nullptr, p_converter,   \
                              &ValueText::parse##p_kind, p_code, p_code == 1 ? TRUE : FALSE, ZOR_FUNCTION);         \
  }                                                                                                                 \
  bool_t JsonDeserializer::readMultiple##p_kind##Variables(const String& p_name, bool_t& p_found,                   \
                                                           Array<p_type>& p_values,                                 \
                                                           SerializationConverter_FUNC<p_type> p_converter) {       \
    return readValues<p_type>(p_name, p_found, 0, nullptr, &p_values, p_converter, &ValueText::parse##p_kind,       \
                              p_code, p_code == 1 ? TRUE : FALSE, ZOR_FUNCTION);                                    \
  }
ZOR_SERIALIZER_INTEGER_TYPES(ZOR_JSON_DESERIALIZER_DEFINE_READS)
ZOR_JSON_DESERIALIZER_DEFINE_READS(Boolean, bool_t, 1)
ZOR_JSON_DESERIALIZER_DEFINE_READS(Float, float, 11)
ZOR_JSON_DESERIALIZER_DEFINE_READS(Double, double, 12)
#undef ZOR_JSON_DESERIALIZER_DEFINE_READS

bool_t JsonDeserializer::readStrings(const String& p_name, bool_t& p_found, uint32_t p_count, String* p_values,
                                     Array<String>* p_array, SerializationConverter_FUNC<String> p_converter,
                                     const char* p_function) {
  IDeserializer* tli = zor_getEntryDeserializer(this);
  bool_t present = FALSE;
  if (getCurrent() == nullptr) {
    p_found = FALSE;
    return TRUE;
  }
  if (!tli->beginReadMultipleVariables(p_name, present, nullptr)) {
    return FALSE;
  }
  if (!present) {
    p_found = FALSE;
    return TRUE;
  }
  const WrappedString content = getCurrent()->getContent();
  if (!ValueTextList::readStrings(
          content, p_count, p_values, p_array, p_converter, p_function,
          [&](const WrappedString& p_text, auto p_visit) { forEachString(p_text, p_visit); },
          [](const String& p_text, String& p_target) { zor_unescapeJsonText(p_text, p_target); })) {
    tli->endReadMultipleVariables(15);
    return FALSE;
  }
  tli->endReadMultipleVariables(15);
  p_found = TRUE;
  return TRUE;
}

bool_t JsonDeserializer::readMultipleStringVariables(const String& p_name, bool_t& p_found, uint32_t p_count,
                                                     String* p_values, SerializationConverter_FUNC<String> p_converter) {
  return readStrings(p_name, p_found, p_values != nullptr ? p_count : 0, p_values, nullptr, p_converter, ZOR_FUNCTION);
}

bool_t JsonDeserializer::readMultipleStringVariables(const String& p_name, bool_t& p_found, Array<String>& p_values,
                                                     SerializationConverter_FUNC<String> p_converter) {
  return readStrings(p_name, p_found, 0, nullptr, &p_values, p_converter, ZOR_FUNCTION);
}

bool_t JsonDeserializer::readSingleStringVariable(const String& p_name, bool_t& p_found, String& p_value,
                                                  SerializationConverter_FUNC<String> p_converter) {
  if (getCurrent() == nullptr) {
    p_found = FALSE;
    return TRUE;
  }
  WrappedString text;
  if (findAttribute(p_name, text)) {
    const String raw = String::newFromBytes(text.getData(), text.getLength());
    String copy = raw;
    if (p_converter == nullptr || !p_converter(copy, p_value, TRUE)) {
      zor_unescapeJsonText(raw, p_value);
    }
    p_found = TRUE;
    return TRUE;
  }
  // Read aside first: a string the document lacks keeps the value it has.
  Array<String> lines;
  bool_t present = FALSE;
  if (!zor_getEntryDeserializer(this)->readMultipleStringVariables(p_name, present, lines, p_converter)) {
    return FALSE;
  }
  p_found = present;
  if (!present) {
    return TRUE;
  }
  p_value.clear();
  for (size_t i = 0; i < lines.getSize(); ++i) {
    if (i != 0) {
      p_value += "\n";
    }
    p_value += lines[i];
  }
  return TRUE;
}

}  // namespace zor
