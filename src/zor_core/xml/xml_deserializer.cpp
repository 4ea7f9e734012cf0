#include "zor_core/xml/xml_deserializer.h"

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/runtime/object_factory_slots_core.h"
#include "zor_common/serialization/object_entries.h"
#include "zor_common/text/text_escaping.h"
#include "zor_core/serialization/value_text.h"
#include "zor_core/serialization/value_text_list.h"

namespace zor {

namespace {

#define ZOR_XML_TOKEN_TOO_LONG_MESSAGE "Value text is too long (length: %u bytes > %u bytes), unable to read it"

const WrappedString& getItemKey() {
  static const WrappedString s_key("item", 4);
  return s_key;
}

bool isSeparator(char p_byte) { return p_byte == ' ' || p_byte == '\r' || p_byte == '\n'; }

// Calls p_visit(text, length) for each closed double-quoted section of p_content, while it
// returns true. The bytes between sections are not looked at.
template <typename V>
void forEachSection(const WrappedString& p_content, V p_visit) {
  const char* c = p_content.getData();
  const char* end = c + p_content.getLength();
  while (c < end) {
    const char* open = static_cast<const char*>(memchr(c, '"', static_cast<size_t>(end - c)));
    if (open == nullptr) {
      return;
    }
    const char* text = open + 1;
    const char* close = static_cast<const char*>(memchr(text, '"', static_cast<size_t>(end - text)));
    if (close == nullptr || !p_visit(text, static_cast<size_t>(close - text))) {
      return;
    }
    c = close + 1;
  }
}

}  // namespace

void XmlDeserializerLevel::init_This() {
  m_parser = nullptr;
  m_current = nullptr;
}

void XmlDeserializerLevel::release_This() {
  m_current = nullptr;
  if (m_parser != nullptr) {
    m_parser->release();
    m_parser = nullptr;
  }
}

bool_t XmlDeserializer::begin(const void* p_data, size_t p_size) {
  XmlDeserializerLevel& level = getLevel();
  if (level.m_parser != nullptr) {
    ZOR_LOG_WARN("Deserialization has already begun");
    return FALSE;
  }
  level.m_parser = zor_createObject<IXmlParser>();
  ZOR_ASSERT(level.m_parser != NULL);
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

bool_t XmlDeserializer::end() {
  if (getLevel().m_parser == nullptr) {
    ZOR_LOG_WARN("Deserialization has not begun");
    return FALSE;
  }
  clear();
  return TRUE;
}

XmlElement* XmlDeserializer::getCurrent(const char* p_function) const {
  XmlElement* current = getLevel().m_current;
  if (current == nullptr) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "Deserialization has not begun");
  }
  return current;
}

void XmlDeserializer::leaveElement() {
  XmlDeserializerLevel& level = getLevel();
  if (level.m_current == nullptr) {
    return;
  }
  XmlElement* parent = dynamic_cast<XmlElement*>(level.m_current->getParent());
  if (parent != nullptr) {
    level.m_current = parent;
  }
}

XmlElement* XmlDeserializer::findChild(const String& p_name) const {
  return dynamic_cast<XmlElement*>(
      getLevel().m_current->findNode(WrappedString(p_name.getData(), p_name.getLength()), 0));
}

uint32_t XmlDeserializer::countItems(const XmlElement* p_element) const {
  const Array<XmlElement::Node*>* items = p_element->getItems();
  return items != nullptr ? static_cast<uint32_t>(items->getSize()) : 0;
}

XmlElement* XmlDeserializer::findItem(uint32_t p_index) const {
  return dynamic_cast<XmlElement*>(getLevel().m_current->findNode(getItemKey(), p_index));
}

bool_t XmlDeserializer::findAttribute(const char* p_name, size_t p_length, WrappedString& p_text) const {
  const HashMap<WrappedString, WrappedString>& attributes = getLevel().m_current->getAttributes();
  HashMap<WrappedString, WrappedString>::const_iterator found = attributes.findConst(WrappedString(p_name, p_length));
  if (found == attributes.endConst()) {
    return FALSE;
  }
  p_text = found->m_second;
  return TRUE;
}

void XmlDeserializer::readNameAttribute(const XmlElement* p_element, const char* p_name, String& p_out) {
  const HashMap<WrappedString, WrappedString>& attributes = p_element->getAttributes();
  HashMap<WrappedString, WrappedString>::const_iterator found =
      attributes.findConst(WrappedString(p_name, strlen(p_name)));
  if (found == attributes.endConst()) {
    p_out.clear();
    return;
  }
  zor_unescapeXmlText(String::newFromBytes(found->m_second.getData(), found->m_second.getLength()), p_out);
}

void XmlDeserializer::enterStructure(XmlElement* p_element, String& p_typeName) {
  if (p_element == nullptr) {
    p_typeName.clear();
    return;
  }
  readNameAttribute(p_element, "struct", p_typeName);
  if (p_typeName.getLength() != 0) {
    getLevel().m_current = p_element;
  }
}

void XmlDeserializer::enterObject(XmlElement* p_element) {
  String text;
  readNameAttribute(p_element, "className", text);
  setCurrentClassName(text);
  readNameAttribute(p_element, "classGUID", text);
  setCurrentClassGUID(text);
  getLevel().m_current = p_element;
}

bool_t XmlDeserializer::beginReadSingleVariable(const String& p_name, bool_t& p_found) {
  if (getCurrent(ZOR_FUNCTION) == nullptr) {
    return FALSE;
  }
  XmlElement* child = findChild(p_name);
  p_found = child != nullptr ? TRUE : FALSE;
  if (child != nullptr) {
    getLevel().m_current = child;
  }
  return TRUE;
}

bool_t XmlDeserializer::beginReadUnknownSingleVariable(const String& p_name, String& p_typeName) {
  if (getCurrent(ZOR_FUNCTION) == nullptr) {
    return FALSE;
  }
  enterStructure(findChild(p_name), p_typeName);
  return TRUE;
}

bool_t XmlDeserializer::beginReadSingleObject(const String& p_name, bool_t& p_found) {
  if (getCurrent(ZOR_FUNCTION) == nullptr) {
    return FALSE;
  }
  XmlElement* child = findChild(p_name);
  if (child == nullptr) {
    p_found = FALSE;
    return TRUE;
  }
  enterObject(child);
  setNumberOfItems(countItems(child));
  p_found = TRUE;
  return TRUE;
}

bool_t XmlDeserializer::beginReadMultipleVariables(const String& p_name, bool_t& p_found, uint8_t*) {
  if (getCurrent(ZOR_FUNCTION) == nullptr) {
    return FALSE;
  }
  XmlElement* child = findChild(p_name);
  if (child == nullptr) {
    p_found = FALSE;
    return TRUE;
  }
  getLevel().m_current = child;
  setNumberOfItems(countItems(child));
  p_found = TRUE;
  return TRUE;
}

bool_t XmlDeserializer::beginReadSingleVariableItem(uint32_t p_index, bool_t& p_found) {
  if (getCurrent(ZOR_FUNCTION) == nullptr) {
    return FALSE;
  }
  XmlElement* item = findItem(p_index);
  p_found = item != nullptr ? TRUE : FALSE;
  if (item != nullptr) {
    getLevel().m_current = item;
  }
  return TRUE;
}

bool_t XmlDeserializer::beginReadUnknownSingleVariableItem(uint32_t p_index, String& p_typeName) {
  if (getCurrent(ZOR_FUNCTION) == nullptr) {
    return FALSE;
  }
  enterStructure(findItem(p_index), p_typeName);
  return TRUE;
}

bool_t XmlDeserializer::beginReadSingleObjectItem(uint32_t p_index, bool_t& p_found) {
  XmlElement* current = getCurrent(ZOR_FUNCTION);
  if (current == nullptr) {
    return FALSE;
  }
  const uint32_t count = countItems(current);
  if (count == 0) {
    setNumberOfItems(0);
    p_found = FALSE;
    return TRUE;
  }
  XmlElement* item = findItem(p_index);
  if (item == nullptr) {
    p_found = FALSE;
    return TRUE;
  }
  enterObject(item);
  setNumberOfItems(count);
  p_found = TRUE;
  return TRUE;
}

template <typename T, typename P>
bool_t XmlDeserializer::readAttributeValue(const WrappedString& p_text, bool_t& p_found, T& p_value,
                                           SerializationConverter_FUNC<T> p_converter, P p_parse,
                                           const char* p_function) {
  if (p_converter != nullptr) {
    String text = String::newFromBytes(p_text.getData(), p_text.getLength());
    if (p_converter(text, p_value, TRUE)) {
      p_found = TRUE;
      return TRUE;
    }
  }
  if (!p_parse(p_text.getData(), p_text.getLength(), p_value)) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, ZOR_XML_TOKEN_TOO_LONG_MESSAGE,
                 static_cast<unsigned int>(p_text.getLength()), static_cast<unsigned int>(ValueText::MAXIMUM_LENGTH));
    return FALSE;
  }
  p_found = TRUE;
  return TRUE;
}

template <typename T, typename P>
bool_t XmlDeserializer::readValues(const String& p_name, bool_t& p_found, uint32_t p_count, T* p_values,
                                   Array<T>* p_array, SerializationConverter_FUNC<T> p_converter, P p_parse,
                                   uint8_t p_itemType, bool_t p_boolean, const char* p_function) {
  if (getCurrent(p_function) == nullptr) {
    return FALSE;
  }
  IDeserializer* tli = zor_getEntryDeserializer(this);
  bool_t present = FALSE;
  if (!tli->beginReadMultipleVariables(p_name, present, nullptr)) {
    return FALSE;
  }
  if (!present) {
    p_found = FALSE;
    return TRUE;
  }
  const WrappedString content = getLevel().m_current->getContent();
  const bool_t read = ValueTextList::read<T>(content, &isSeparator, p_count, p_values, p_array, p_converter, p_parse,
                                             p_boolean, ZOR_XML_TOKEN_TOO_LONG_MESSAGE, p_function);
  tli->endReadMultipleVariables(p_itemType);
  if (read) {
    p_found = TRUE;
  }
  return read;
}

// The Boolean family shares its C++ type with UInt8, so it is written out on its own.
#define ZOR_XML_DESERIALIZER_DEFINE_READS(p_kind, p_type, p_code)                                                 \
  bool_t XmlDeserializer::readSingle##p_kind##Variable(const String& p_name, bool_t& p_found, p_type& p_value,    \
                                                       SerializationConverter_FUNC<p_type> p_converter) {         \
    if (getCurrent(ZOR_FUNCTION) == nullptr) {                                                                    \
      return FALSE;                                                                                               \
    }                                                                                                             \
    WrappedString text;                                                                                           \
    if (findAttribute(p_name.getData(), p_name.getLength(), text)) {                                              \
      return readAttributeValue(text, p_found, p_value, p_converter, &ValueText::parse##p_kind, ZOR_FUNCTION);    \
    }                                                                                                             \
    return zor_getEntryDeserializer(this)->readMultiple##p_kind##Variables(p_name, p_found, 1, &p_value,          \
                                                                           p_converter);                          \
  }                                                                                                               \
  bool_t XmlDeserializer::readMultiple##p_kind##Variables(const String& p_name, bool_t& p_found, uint32_t p_count, \
                                                          p_type* p_values,                                       \
                                                          SerializationConverter_FUNC<p_type> p_converter) {      \
    return readValues<p_type>(p_name, p_found, p_values != nullptr ? p_count : 0, p_values, nullptr, p_converter, \
                              &ValueText::parse##p_kind, p_code, p_code == 1 ? TRUE : FALSE, ZOR_FUNCTION);       \
  }                                                                                                               \
  bool_t XmlDeserializer::readMultiple##p_kind##Variables(const String& p_name, bool_t& p_found,                  \
                                                          Array<p_type>& p_values,                                \
                                                          SerializationConverter_FUNC<p_type> p_converter) {      \
    return readValues<p_type>(p_name, p_found, 0, nullptr, &p_values, p_converter, &ValueText::parse##p_kind,     \
                              p_code, p_code == 1 ? TRUE : FALSE, ZOR_FUNCTION);                                  \
  }
ZOR_SERIALIZER_INTEGER_TYPES(ZOR_XML_DESERIALIZER_DEFINE_READS)
ZOR_XML_DESERIALIZER_DEFINE_READS(Boolean, bool_t, 1)
ZOR_XML_DESERIALIZER_DEFINE_READS(Float, float, 11)
ZOR_XML_DESERIALIZER_DEFINE_READS(Double, double, 12)
#undef ZOR_XML_DESERIALIZER_DEFINE_READS

bool_t XmlDeserializer::readStrings(const String& p_name, bool_t& p_found, uint32_t p_count, String* p_values,
                                    Array<String>* p_array, SerializationConverter_FUNC<String> p_converter,
                                    const char* p_function) {
  if (getCurrent(p_function) == nullptr) {
    return FALSE;
  }
  IDeserializer* tli = zor_getEntryDeserializer(this);
  bool_t present = FALSE;
  if (!tli->beginReadMultipleVariables(p_name, present, nullptr)) {
    return FALSE;
  }
  if (!present) {
    p_found = FALSE;
    return TRUE;
  }
  const WrappedString content = getLevel().m_current->getContent();
  if (!ValueTextList::readStrings(
          content, p_count, p_values, p_array, p_converter, p_function,
          [&](const WrappedString& p_text, auto p_visit) { forEachSection(p_text, p_visit); },
          [](const String& p_text, String& p_target) { zor_unescapeXmlText(p_text, p_target); })) {
    tli->endReadMultipleVariables(15);
    return FALSE;
  }
  tli->endReadMultipleVariables(15);
  p_found = TRUE;
  return TRUE;
}

bool_t XmlDeserializer::readMultipleStringVariables(const String& p_name, bool_t& p_found, uint32_t p_count,
                                                    String* p_values, SerializationConverter_FUNC<String> p_converter) {
  return readStrings(p_name, p_found, p_values != nullptr ? p_count : 0, p_values, nullptr, p_converter, ZOR_FUNCTION);
}

bool_t XmlDeserializer::readMultipleStringVariables(const String& p_name, bool_t& p_found, Array<String>& p_values,
                                                    SerializationConverter_FUNC<String> p_converter) {
  return readStrings(p_name, p_found, 0, nullptr, &p_values, p_converter, ZOR_FUNCTION);
}

bool_t XmlDeserializer::readSingleStringVariable(const String& p_name, bool_t& p_found, String& p_value,
                                                 SerializationConverter_FUNC<String> p_converter) {
  if (getCurrent(ZOR_FUNCTION) == nullptr) {
    return FALSE;
  }
  WrappedString text;
  if (findAttribute(p_name.getData(), p_name.getLength(), text)) {
    const String raw = String::newFromBytes(text.getData(), text.getLength());
    String copy = raw;
    if (p_converter == nullptr || !p_converter(copy, p_value, TRUE)) {
      zor_unescapeXmlText(raw, p_value);
    }
    p_found = TRUE;
    return TRUE;
  }
  // Read aside first: a string the document lacks keeps the value it has.
  Array<String> sections;
  bool_t present = FALSE;
  if (!zor_getEntryDeserializer(this)->readMultipleStringVariables(p_name, present, sections, p_converter)) {
    return FALSE;
  }
  p_found = present;
  if (!present) {
    return TRUE;
  }
  p_value.clear();
  for (size_t i = 0; i < sections.getSize(); ++i) {
    if (i != 0) {
      p_value += "\n";
    }
    p_value += sections[i];
  }
  return TRUE;
}

}  // namespace zor
