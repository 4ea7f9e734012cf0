#include "zor_core/xml/xml_deserializer.h"

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/serialization/object_entries.h"
#include "zor_common/text/text_escaping.h"
#include "zor_core/serialization/value_text.h"
#include "zor_core/serialization/value_text_list.h"

namespace zor {

namespace {

const WrappedString& getItemKey() {
  static const WrappedString s_key("item", 4);
  return s_key;
}

constexpr TextFormatRunTexts RUN_TEXTS = {"Deserialization has already begun", "Deserialization has not begun",
                                          "level.m_parser != NULL"};

}  // namespace

bool_t XmlDeserializer::begin(const void* p_data, size_t p_size) {
  return beginRun(p_data, p_size, ZOR_FUNCTION, RUN_TEXTS);
}

bool_t XmlDeserializer::end() { return endRun(ZOR_FUNCTION, RUN_TEXTS); }

XmlElement* XmlDeserializer::getCurrent(const char* p_function) const {
  XmlElement* current = getLevel().m_current;
  if (current == nullptr) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "Deserialization has not begun");
  }
  return current;
}

bool_t XmlDeserializer::hasDocument(const char* p_function, bool_t&, bool_t& p_result) const {
  p_result = FALSE;
  return getCurrent(p_function) != nullptr ? TRUE : FALSE;
}

bool XmlDeserializer::isSeparator(char p_byte) { return p_byte == ' ' || p_byte == '\r' || p_byte == '\n'; }

// Each closed double-quoted section of p_content, while p_visit returns true.
template <typename V>
void XmlDeserializer::forEachString(const WrappedString& p_content, V p_visit) {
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

void XmlDeserializer::unescape(const String& p_text, String& p_out) { zor_unescapeXmlText(p_text, p_out); }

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

bool_t XmlDeserializer::findAttribute(const String& p_name, WrappedString& p_text) const {
  const HashMap<WrappedString, WrappedString>& attributes = getLevel().m_current->getAttributes();
  HashMap<WrappedString, WrappedString>::const_iterator found =
      attributes.findConst(WrappedString(p_name.getData(), p_name.getLength()));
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

#define ZOR_TEXT_FORMAT_CLASS XmlDeserializer
#define ZOR_TEXT_FORMAT_MEMBER_PARSE(p_kind) &ValueText::parse##p_kind
ZOR_TEXT_FORMAT_DEFINE_ALL_READS
#undef ZOR_TEXT_FORMAT_MEMBER_PARSE
#undef ZOR_TEXT_FORMAT_CLASS

}  // namespace zor
