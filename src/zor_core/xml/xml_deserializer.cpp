/*
 * Tells the shared text format reader how XML splits tokens, unescapes text and finds children and
 * items in the parsed tree, then defines the operations of XmlDeserializer on those rules.
 */
#include "zor_core/xml/xml_deserializer.h"

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/text/text_escaping.h"
#include "zor_core/serialization/value_text.h"

namespace zor {

struct XmlDeserializer::Rules {
  static constexpr TextFormatRunTexts RUN = {"Deserialization has already begun", "Deserialization has not begun",
                                             "level.m_parser != NULL"};
  static constexpr bool_t LEAVES_THE_ROOT = FALSE;
  static constexpr bool_t ITEMS_COUNT_THE_ARRAY = TRUE;
  static constexpr bool_t BACKSLASH_ESCAPES = FALSE;

  // A tab does not separate: two numbers with only a tab between them form one token.
  static bool isSeparator(char p_byte) { return p_byte == ' ' || p_byte == '\r' || p_byte == '\n'; }
  static void unescape(const String& p_text, String& p_out) { zor_unescapeXmlText(p_text, p_out); }
  static XmlElement* findChild(const XmlElement* p_element, const WrappedString& p_name) {
    return zor_asTextFormatElement<XmlElement>(p_element->findNode(p_name, 0));
  }
  // The p_index-th "item" child, from the element's kept vector of them rather than by a lookup
  // of the name for every item.
  static XmlElement* findItem(const XmlElement* p_element, uint32_t p_index) {
    const Array<XmlElement::Node*>* items = p_element->getItems();
    // With three items, index 2 gives the last and 3 gives null, as does an element without a
    // vector.
    if (items == nullptr || p_index >= items->getSize()) {
      return nullptr;
    }
    return zor_asTextFormatElement<XmlElement>((*items)[p_index]);
  }
  static uint32_t countItems(const XmlElement* p_element) {
    const Array<XmlElement::Node*>* items = p_element->getItems();
    return items != nullptr ? static_cast<uint32_t>(items->getSize()) : 0;
  }
};

#define ZOR_TEXT_FORMAT_CLASS XmlDeserializer
// Pastes the kind onto parse, so a kind X names ValueText::parseX; both macros must stand before
// the operations line that expands them.
#define ZOR_TEXT_FORMAT_MEMBER_PARSE(p_kind) &ValueText::parse##p_kind
ZOR_TEXT_FORMAT_DEFINE_OPERATIONS
#undef ZOR_TEXT_FORMAT_MEMBER_PARSE
#undef ZOR_TEXT_FORMAT_CLASS

}  // namespace zor
