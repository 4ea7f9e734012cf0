// The one deserializer of the two text object formats (XML and JSON): the run over one parsed
// document, with the current element that moves down with each begin that finds something and
// back up with the matching end; the begins, the ends and the value reads; and the operations a
// text format answers the same way (no header, no bare strings, no stored counts). A format gives
// its rules (below) and its class, which declares the operations with
// ZOR_TEXT_FORMAT_DESERIALIZER_OPERATIONS and defines them in its source with
// ZOR_TEXT_FORMAT_DEFINE_OPERATIONS: each is a line of the format's own class that hands the
// shared body its function text, so that what the body logs carries that class's function text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <typeinfo>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/object_entries.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"
#include "zor_common/text/wrapped_string.h"
#include "zor_core/object/object_level.h"
#include "zor_core/serialization/deserializer.h"
#include "zor_core/serialization/text_document_characters.h"
#include "zor_core/serialization/text_format_serializer.h"
#include "zor_core/serialization/value_text.h"
#include "zor_core/serialization/value_text_list.h"

// A token that does not fit a value text.
#define ZOR_TEXT_FORMAT_TOKEN_TOO_LONG_MESSAGE "Value text is too long (length: %u bytes > %u bytes), unable to read it"

namespace zor {

// A text deserializer level: the parser that owns the tree, and where in it reading stands.
// A copy is idle: documents are not copied.
template <typename Parser, typename Element>
struct TextFormatDeserializerLevelT : TransientLevelSteps {
  typedef Parser ParserType;
  typedef Element ElementType;

  // Owned; null while idle. A begin whose parse failed leaves it set until end.
  Parser* m_parser = nullptr;
  // A node of the parser's tree, owned by it; null while idle.
  Element* m_current = nullptr;

  void init_This() {
    m_parser = nullptr;
    m_current = nullptr;
  }
  void release_This() {
    m_current = nullptr;
    if (m_parser != nullptr) {
      m_parser->release();
      m_parser = nullptr;
    }
  }
};

// p_node as the format's element type, or null when it is none. A parser's tree holds only its
// element type, so the exact type is compared first, which costs a load and a compare where the
// general cast walks the class hierarchy comparing type names; any other node, a class derived
// from the element type among them, takes the general cast.
template <typename Element, typename Node>
Element* zor_asTextFormatElement(Node* p_node) {
  if (p_node == nullptr) {
    return nullptr;
  }
  if (typeid(*p_node) == typeid(Element)) {
    return static_cast<Element*>(p_node);
  }
  return dynamic_cast<Element*>(p_node);
}

// Where a begin looks in the current element: the first child of a name, or the item of an index.
struct TextFormatPlace {
  // Null for an item.
  const String* m_name;
  uint32_t m_index;

  static TextFormatPlace child(const String& p_name) { return {&p_name, 0}; }
  static TextFormatPlace item(uint32_t p_index) { return {nullptr, p_index}; }
};

// What a format's rules give, as the static members of a struct of the format's source that the
// definitions of ZOR_TEXT_FORMAT_DEFINE_OPERATIONS name:
//   RUN                       the run's lines (TextFormatRunTexts). A format that logs an end
//                             outside a run logs that line, in the name of the operation called,
//                             for every operation that needs the document while there is none,
//                             which then fails; a format that does not finds nothing (found
//                             false, type name cleared) and succeeds.
//   LEAVES_THE_ROOT           TRUE: ending a read at the root leaves no current element, and the
//                             reads then find nothing; FALSE: the root stays current.
//   ITEMS_COUNT_THE_ARRAY     TRUE: an object item reports the number of items of its array, which
//                             does not change while the items are read, and an object item asked
//                             of an array without items sets that number to 0; FALSE: an object
//                             item reports its own number of items.
//   BACKSLASH_ESCAPES         TRUE: a backslash escapes the byte after it, so an escaped quote
//                             neither opens nor closes a string; FALSE: a quote opens a string and
//                             the next quote closes it.
//   isSeparator(byte)         between the tokens of a value list;
//   unescape(text, out)       a string's or name attribute's text, unescaped once;
//   findChild(element, name)  the first child element of that name, or null;
//   findItem(element, index)  the item of that index, or null;
//   countItems(element)       the number of items.
//
// Derived is the format's class, whose level is a TextFormatDeserializerLevelT.
template <typename Derived, typename Level>
class TextFormatDeserializerT : public ObjectLevelT<Derived, Deserializer, Level> {
  typedef typename Level::ParserType Parser;
  typedef typename Level::ElementType Element;

 public:
  bool_t readNumberOfItems() override { return TRUE; }

  bool_t isBinary() const override { return FALSE; }
  bool_t isHeaderRequired() const override { return FALSE; }
  bool_t readSingleString(String&) override { return FALSE; }

 protected:
  // begin and end, logging in the name of p_function. begin is FALSE on a begun deserializer, on
  // bytes that are no whole document (zor_checkTextDocumentCharacters), and when the parser
  // refuses the input; malformed text is no failure, its variables just read as absent. As after
  // a refused parse, the run then stays begun until end. The tree is made of views into the
  // caller's bytes, which are neither copied nor written.
  template <typename Rules>
  bool_t beginRun(const void* p_data, size_t p_size, const char* p_function) {
    Level& level = this->getLevel();
    if (level.m_parser != nullptr) {
      logRun(p_function, Rules::RUN.m_alreadyBegun);
      return FALSE;
    }
    level.m_parser = zor_createObject<Parser>();
    if (level.m_parser == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, p_function, Rules::RUN.m_createdCondition);
    }
    Array<unsigned char>* input = new Array<unsigned char>();
    input->bindFixedSizeData(static_cast<unsigned char*>(const_cast<void*>(p_data)), p_data != nullptr ? p_size : 0);
    level.m_parser->setInputData(input);
    input->release();
    if (!zor_checkTextDocumentCharacters(static_cast<const char*>(p_data), p_data != nullptr ? p_size : 0,
                                         p_function) ||
        !level.m_parser->parse()) {
      return FALSE;
    }
    level.m_current = level.m_parser->getElementTree();
    return level.m_current != nullptr;
  }
  template <typename Rules>
  bool_t endRun(const char* p_function) {
    if (this->getLevel().m_parser == nullptr) {
      logRun(p_function, Rules::RUN.m_notBegun);
      return FALSE;
    }
    this->clear();
    return TRUE;
  }

  // Every end: the parent becomes current.
  template <typename Rules>
  void leaveElement() {
    Level& level = this->getLevel();
    if (level.m_current == nullptr) {
      return;
    }
    Element* parent = zor_asTextFormatElement<Element>(level.m_current->getParent());
    if (parent != nullptr || Rules::LEAVES_THE_ROOT) {
      level.m_current = parent;
    }
  }

  // Whether there is a current element, which every operation but begin and end needs.
  bool_t isReading() const { return this->getLevel().m_current != nullptr ? TRUE : FALSE; }
  // What an operation that needs the document answers without one (see RUN): found false, or
  // the type name cleared, where that answer is that nothing was found.
  template <typename Rules>
  static bool_t answerIdle(const char* p_function, bool_t& p_found) {
    if (Rules::RUN.m_notBegun != nullptr) {
      logRun(p_function, Rules::RUN.m_notBegun);
      return FALSE;
    }
    p_found = FALSE;
    return TRUE;
  }
  template <typename Rules>
  static bool_t answerIdle(const char* p_function, String& p_typeName) {
    bool_t found = FALSE;
    const bool_t answer = answerIdle<Rules>(p_function, found);
    if (answer) {
      p_typeName.clear();
    }
    return answer;
  }

  // The begins, with a current element (see isReading). A variable, list or item that is there
  // becomes current and is found; one that is not is found false, with nothing changed, and
  // TRUE.
  template <typename Rules>
  bool_t enterVariable(const TextFormatPlace& p_place, bool_t& p_found) {
    Element* current = this->getLevel().m_current;
    enterFound(find<Rules>(current, p_place), p_found);
    return TRUE;
  }
  // The list's number of items becomes the number of items; no item type is stored.
  template <typename Rules>
  bool_t enterList(const String& p_name, bool_t& p_found) {
    Element* current = this->getLevel().m_current;
    Element* list = find<Rules>(current, TextFormatPlace::child(p_name));
    if (enterFound(list, p_found)) {
      this->setNumberOfItems(Rules::countItems(list));
    }
    return TRUE;
  }
  // A value of a structure type enters when it names its structure in "struct", and the type name
  // is that name; otherwise nothing is entered and the type name is empty, which is how the caller
  // tells that there is nothing to end.
  template <typename Rules>
  bool_t enterStructure(const TextFormatPlace& p_place, String& p_typeName) {
    Element* current = this->getLevel().m_current;
    Element* structure = find<Rules>(current, p_place);
    if (structure == nullptr) {
      p_typeName.clear();
      return TRUE;
    }
    readNameAttribute<Rules>(structure, "struct", p_typeName);
    if (p_typeName.getLength() != 0) {
      this->getLevel().m_current = structure;
    }
    return TRUE;
  }
  // An object: the current class name and GUID text come from "className" and "classGUID" (empty
  // when absent), and the number of items is the object's own, or for an item the format's rule
  // (see ITEMS_COUNT_THE_ARRAY). An absent object leaves all three as they were. An item without
  // "className" is a null object: found, with an empty class name, and entered like any other
  // item, since the caller ends every item it found.
  template <typename Rules>
  bool_t enterObject(const TextFormatPlace& p_place, bool_t& p_found) {
    Element* current = this->getLevel().m_current;
    const bool_t countsTheArray = Rules::ITEMS_COUNT_THE_ARRAY && p_place.m_name == nullptr ? TRUE : FALSE;
    const uint32_t arrayItems = countsTheArray ? Rules::countItems(current) : 0;
    if (countsTheArray && arrayItems == 0) {
      this->setNumberOfItems(0);
      p_found = FALSE;
      return TRUE;
    }
    Element* object = find<Rules>(current, p_place);
    p_found = object != nullptr ? TRUE : FALSE;
    if (object == nullptr) {
      return TRUE;
    }
    String text;
    readNameAttribute<Rules>(object, "className", text);
    this->setCurrentClassName(text);
    readNameAttribute<Rules>(object, "classGUID", text);
    this->setCurrentClassGUID(text);
    this->setNumberOfItems(countsTheArray ? arrayItems : Rules::countItems(object));
    this->getLevel().m_current = object;
    return TRUE;
  }

  // The value reads, each logging in the name of p_function.

  // The attribute p_name, through the converter or p_parse, else the first token of the list of
  // that name, read through the entry deserializer's p_readList.
  template <typename Rules, typename T, typename P>
  bool_t readSingleValue(const String& p_name, bool_t& p_found, T& p_value, SerializationConverter_FUNC<T> p_converter,
                         P p_parse,
                         bool_t (IDeserializer::*p_readList)(const String&, bool_t&, uint32_t, T*,
                                                             SerializationConverter_FUNC<T>),
                         const char* p_function) {
    if (!isReading()) {
      return answerIdle<Rules>(p_function, p_found);
    }
    WrappedString text;
    if (!findAttribute(p_name, text)) {
      return (zor_getEntryDeserializer(this)->*p_readList)(p_name, p_found, 1, &p_value, p_converter);
    }
    if (p_converter != nullptr) {
      String converted = String::newFromBytes(text.getData(), text.getLength());
      if (p_converter(converted, p_value, TRUE)) {
        p_found = TRUE;
        return TRUE;
      }
    }
    if (!p_parse(text.getData(), text.getLength(), p_value)) {
      zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, ZOR_TEXT_FORMAT_TOKEN_TOO_LONG_MESSAGE,
                   static_cast<unsigned int>(text.getLength()), static_cast<unsigned int>(ValueText::MAXIMUM_LENGTH));
      return FALSE;
    }
    p_found = TRUE;
    return TRUE;
  }

  // The tokens of the list p_name into p_values (p_count of them), or into p_array resized to
  // their number when p_array is given.
  template <typename Rules, typename T, typename P>
  bool_t readValues(const String& p_name, bool_t& p_found, uint32_t p_count, T* p_values, Array<T>* p_array,
                    SerializationConverter_FUNC<T> p_converter, P p_parse, uint8_t p_itemType, const char* p_function) {
    return readList<Rules>(p_name, p_found, p_itemType, p_function, [&](const WrappedString& p_content) {
      return ValueTextList::read<T>(p_content, &Rules::isSeparator, p_count, p_values, p_array, p_converter, p_parse,
                                    p_itemType == 1 ? TRUE : FALSE, ZOR_TEXT_FORMAT_TOKEN_TOO_LONG_MESSAGE, p_function);
    });
  }

  // The quoted strings of the list p_name, as readValues takes tokens.
  template <typename Rules>
  bool_t readStrings(const String& p_name, bool_t& p_found, uint32_t p_count, String* p_values, Array<String>* p_array,
                     SerializationConverter_FUNC<String> p_converter, const char* p_function) {
    return readList<Rules>(p_name, p_found, 15, p_function, [&](const WrappedString& p_content) {
      return ValueTextList::readStrings(
          p_content, p_count, p_values, p_array, p_converter, p_function,
          [](const WrappedString& p_text, auto p_visit) { forEachString<Rules>(p_text, p_visit); },
          [](const String& p_text, String& p_target) { Rules::unescape(p_text, p_target); });
    });
  }

  // The attribute p_name unescaped (or the converter's value), else the strings of the list of
  // that name joined by line feeds; a string the document lacks keeps the value it has.
  template <typename Rules>
  bool_t readSingleText(const String& p_name, bool_t& p_found, String& p_value,
                        SerializationConverter_FUNC<String> p_converter, const char* p_function) {
    if (!isReading()) {
      return answerIdle<Rules>(p_function, p_found);
    }
    WrappedString text;
    if (findAttribute(p_name, text)) {
      const String raw = String::newFromBytes(text.getData(), text.getLength());
      String copy = raw;
      if (p_converter == nullptr || !p_converter(copy, p_value, TRUE)) {
        Rules::unescape(raw, p_value);
      }
      p_found = TRUE;
      return TRUE;
    }
    // Read aside first, so that an absent string leaves the value alone.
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

 private:
  template <typename Rules>
  static Element* find(const Element* p_current, const TextFormatPlace& p_place) {
    if (p_place.m_name == nullptr) {
      return Rules::findItem(p_current, p_place.m_index);
    }
    return Rules::findChild(p_current, WrappedString(p_place.m_name->getData(), p_place.m_name->getLength()));
  }
  // p_element, when there is one, becomes current; TRUE when it did.
  bool_t enterFound(Element* p_element, bool_t& p_found) {
    p_found = p_element != nullptr ? TRUE : FALSE;
    if (p_element != nullptr) {
      this->getLevel().m_current = p_element;
    }
    return p_found;
  }

  // The raw text of the current element's attribute p_name; FALSE when it has none.
  bool_t findAttribute(const String& p_name, WrappedString& p_text) const {
    return findAttributeOf(this->getLevel().m_current, WrappedString(p_name.getData(), p_name.getLength()), p_text);
  }
  // An element type that answers one attribute itself (the XML element, whose attributes may not
  // be in a map yet) is asked so; any other is looked up in its map.
  static bool_t findAttributeOf(const Element* p_element, const WrappedString& p_name, WrappedString& p_text) {
    if constexpr (requires { p_element->findAttribute(p_name, p_text); }) {
      return p_element->findAttribute(p_name, p_text);
    } else {
      const HashMap<WrappedString, WrappedString>& attributes = p_element->getAttributes();
      HashMap<WrappedString, WrappedString>::const_iterator found = attributes.findConst(p_name);
      if (found == attributes.endConst()) {
        return FALSE;
      }
      p_text = found->m_second;
      return TRUE;
    }
  }
  // The attribute p_name of p_element unescaped, or empty.
  template <typename Rules>
  static void readNameAttribute(const Element* p_element, const char* p_name, String& p_out) {
    WrappedString text;
    if (!findAttributeOf(p_element, WrappedString(p_name, strlen(p_name)), text)) {
      p_out.clear();
      return;
    }
    Rules::unescape(String::newFromBytes(text.getData(), text.getLength()), p_out);
  }

  // Calls p_visit(text, length) for each closed double-quoted string of p_content, its escapes
  // still in place, while it returns true.
  template <typename Rules, typename V>
  static void forEachString(const WrappedString& p_content, V p_visit) {
    const char* c = p_content.getData();
    const char* end = c + p_content.getLength();
    const char* text = nullptr;
    bool escaped = false;
    for (; c < end; ++c) {
      if (escaped) {
        escaped = false;
      } else if (Rules::BACKSLASH_ESCAPES && *c == '\\') {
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

  // Enters the list p_name through the entry deserializer and hands p_read its text; an absent
  // list is found false and TRUE.
  template <typename Rules, typename R>
  bool_t readList(const String& p_name, bool_t& p_found, uint8_t p_itemType, const char* p_function, R p_read) {
    if (!isReading()) {
      return answerIdle<Rules>(p_function, p_found);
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
    const WrappedString content = this->getLevel().m_current->getContent();
    const bool_t read = p_read(content);
    tli->endReadMultipleVariables(p_itemType);
    if (read) {
      p_found = TRUE;
    }
    return read;
  }
  static void logRun(const char* p_function, const char* p_text) {
    if (p_text != nullptr) {
      zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "%s", p_text);
    }
  }
};

}  // namespace zor

// The operations of a text format, declared in its class. The caller-sized array forms fill at
// most p_count values and leave the rest; the Array forms take one value a token and leave the
// array alone when there is none. Boolean tokens shorter than four bytes are no values and are
// skipped. A converter, when it accepts the text, replaces the conversion. An absent string keeps
// its value; a found one replaces it; a quoted string left open at the end is not read.
#define ZOR_TEXT_FORMAT_DECLARE_READS(p_kind, p_type, p_code)                                                       \
  bool_t readSingle##p_kind##Variable(const String& p_name, bool_t& p_found, p_type& p_value,                       \
                                      SerializationConverter_FUNC<p_type> p_converter) override;                    \
  bool_t readMultiple##p_kind##Variables(const String& p_name, bool_t& p_found, uint32_t p_count, p_type* p_values, \
                                         SerializationConverter_FUNC<p_type> p_converter) override;                 \
  bool_t readMultiple##p_kind##Variables(const String& p_name, bool_t& p_found, Array<p_type>& p_values,            \
                                         SerializationConverter_FUNC<p_type> p_converter) override;
#define ZOR_TEXT_FORMAT_DESERIALIZER_OPERATIONS                                                           \
  bool_t begin(const void* p_data, size_t p_size) override;                                               \
  bool_t end() override;                                                                                  \
  bool_t beginReadSingleVariable(const String& p_name, bool_t& p_found) override;                         \
  bool_t beginReadUnknownSingleVariable(const String& p_name, String& p_typeName) override;               \
  void endReadSingleVariable() override;                                                                  \
  bool_t beginReadSingleObject(const String& p_name, bool_t& p_found) override;                           \
  void endReadSingleObject() override;                                                                    \
  bool_t beginReadMultipleVariables(const String& p_name, bool_t& p_found, uint8_t* p_itemType) override; \
  void endReadMultipleVariables(uint8_t p_itemType) override;                                             \
  bool_t beginReadSingleVariableItem(uint32_t p_index, bool_t& p_found) override;                         \
  bool_t beginReadUnknownSingleVariableItem(uint32_t p_index, String& p_typeName) override;               \
  void endReadSingleVariableItem() override;                                                              \
  bool_t beginReadSingleObjectItem(uint32_t p_index, bool_t& p_found) override;                           \
  void endReadSingleObjectItem() override;                                                                \
  ZOR_SERIALIZER_ALL_TYPES(ZOR_TEXT_FORMAT_DECLARE_READS)

// The definitions of ZOR_TEXT_FORMAT_DESERIALIZER_OPERATIONS over the shared bodies, for the class
// the source names ZOR_TEXT_FORMAT_CLASS, whose struct Rules gives the format's rules. A single
// value's own text goes through the parse function that the source's
// ZOR_TEXT_FORMAT_MEMBER_PARSE(p_kind) gives, a token through ValueText's.
#define ZOR_TEXT_FORMAT_DEFINE_READS(p_kind, p_type, p_code)                                                           \
  bool_t ZOR_TEXT_FORMAT_CLASS::readSingle##p_kind##Variable(const String& p_name, bool_t& p_found, p_type& p_value,   \
                                                             SerializationConverter_FUNC<p_type> p_converter) {        \
    return readSingleValue<Rules, p_type>(p_name, p_found, p_value, p_converter, ZOR_TEXT_FORMAT_MEMBER_PARSE(p_kind), \
                                          &IDeserializer::readMultiple##p_kind##Variables, ZOR_FUNCTION);              \
  }                                                                                                                    \
  bool_t ZOR_TEXT_FORMAT_CLASS::readMultiple##p_kind##Variables(const String& p_name, bool_t& p_found,                 \
                                                                uint32_t p_count, p_type* p_values,                    \
                                                                SerializationConverter_FUNC<p_type> p_converter) {     \
    return readValues<Rules, p_type>(p_name, p_found, p_values != nullptr ? p_count : 0, p_values, nullptr,            \
                                     p_converter, &ValueText::parse##p_kind, p_code, ZOR_FUNCTION);                    \
  }                                                                                                                    \
  bool_t ZOR_TEXT_FORMAT_CLASS::readMultiple##p_kind##Variables(const String& p_name, bool_t& p_found,                 \
                                                                Array<p_type>& p_values,                               \
                                                                SerializationConverter_FUNC<p_type> p_converter) {     \
    return readValues<Rules, p_type>(p_name, p_found, 0, nullptr, &p_values, p_converter, &ValueText::parse##p_kind,   \
                                     p_code, ZOR_FUNCTION);                                                            \
  }
#define ZOR_TEXT_FORMAT_DEFINE_STRING_READS                                                                          \
  bool_t ZOR_TEXT_FORMAT_CLASS::readSingleStringVariable(const String& p_name, bool_t& p_found, String& p_value,     \
                                                         SerializationConverter_FUNC<String> p_converter) {          \
    return readSingleText<Rules>(p_name, p_found, p_value, p_converter, ZOR_FUNCTION);                               \
  }                                                                                                                  \
  bool_t ZOR_TEXT_FORMAT_CLASS::readMultipleStringVariables(const String& p_name, bool_t& p_found, uint32_t p_count, \
                                                            String* p_values,                                        \
                                                            SerializationConverter_FUNC<String> p_converter) {       \
    return readStrings<Rules>(p_name, p_found, p_values != nullptr ? p_count : 0, p_values, nullptr, p_converter,    \
                              ZOR_FUNCTION);                                                                         \
  }                                                                                                                  \
  bool_t ZOR_TEXT_FORMAT_CLASS::readMultipleStringVariables(const String& p_name, bool_t& p_found,                   \
                                                            Array<String>& p_values,                                 \
                                                            SerializationConverter_FUNC<String> p_converter) {       \
    return readStrings<Rules>(p_name, p_found, 0, nullptr, &p_values, p_converter, ZOR_FUNCTION);                    \
  }
#define ZOR_TEXT_FORMAT_DEFINE_WALK                                                                           \
  bool_t ZOR_TEXT_FORMAT_CLASS::begin(const void* p_data, size_t p_size) {                                    \
    return beginRun<Rules>(p_data, p_size, ZOR_FUNCTION);                                                     \
  }                                                                                                           \
  bool_t ZOR_TEXT_FORMAT_CLASS::end() { return endRun<Rules>(ZOR_FUNCTION); }                                 \
  bool_t ZOR_TEXT_FORMAT_CLASS::beginReadSingleVariable(const String& p_name, bool_t& p_found) {              \
    return isReading() ? enterVariable<Rules>(TextFormatPlace::child(p_name), p_found)                        \
                       : answerIdle<Rules>(ZOR_FUNCTION, p_found);                                            \
  }                                                                                                           \
  bool_t ZOR_TEXT_FORMAT_CLASS::beginReadUnknownSingleVariable(const String& p_name, String& p_typeName) {    \
    return isReading() ? enterStructure<Rules>(TextFormatPlace::child(p_name), p_typeName)                    \
                       : answerIdle<Rules>(ZOR_FUNCTION, p_typeName);                                         \
  }                                                                                                           \
  void ZOR_TEXT_FORMAT_CLASS::endReadSingleVariable() { leaveElement<Rules>(); }                              \
  bool_t ZOR_TEXT_FORMAT_CLASS::beginReadSingleObject(const String& p_name, bool_t& p_found) {                \
    return isReading() ? enterObject<Rules>(TextFormatPlace::child(p_name), p_found)                          \
                       : answerIdle<Rules>(ZOR_FUNCTION, p_found);                                            \
  }                                                                                                           \
  void ZOR_TEXT_FORMAT_CLASS::endReadSingleObject() { leaveElement<Rules>(); }                                \
  bool_t ZOR_TEXT_FORMAT_CLASS::beginReadMultipleVariables(const String& p_name, bool_t& p_found, uint8_t*) { \
    return isReading() ? enterList<Rules>(p_name, p_found) : answerIdle<Rules>(ZOR_FUNCTION, p_found);        \
  }                                                                                                           \
  void ZOR_TEXT_FORMAT_CLASS::endReadMultipleVariables(uint8_t) { leaveElement<Rules>(); }                    \
  bool_t ZOR_TEXT_FORMAT_CLASS::beginReadSingleVariableItem(uint32_t p_index, bool_t& p_found) {              \
    return isReading() ? enterVariable<Rules>(TextFormatPlace::item(p_index), p_found)                        \
                       : answerIdle<Rules>(ZOR_FUNCTION, p_found);                                            \
  }                                                                                                           \
  bool_t ZOR_TEXT_FORMAT_CLASS::beginReadUnknownSingleVariableItem(uint32_t p_index, String& p_typeName) {    \
    return isReading() ? enterStructure<Rules>(TextFormatPlace::item(p_index), p_typeName)                    \
                       : answerIdle<Rules>(ZOR_FUNCTION, p_typeName);                                         \
  }                                                                                                           \
  void ZOR_TEXT_FORMAT_CLASS::endReadSingleVariableItem() { leaveElement<Rules>(); }                          \
  bool_t ZOR_TEXT_FORMAT_CLASS::beginReadSingleObjectItem(uint32_t p_index, bool_t& p_found) {                \
    return isReading() ? enterObject<Rules>(TextFormatPlace::item(p_index), p_found)                          \
                       : answerIdle<Rules>(ZOR_FUNCTION, p_found);                                            \
  }                                                                                                           \
  void ZOR_TEXT_FORMAT_CLASS::endReadSingleObjectItem() { leaveElement<Rules>(); }
// The Boolean family shares its C++ type with UInt8, so it is listed on its own.
#define ZOR_TEXT_FORMAT_DEFINE_OPERATIONS                    \
  ZOR_TEXT_FORMAT_DEFINE_WALK                                \
  ZOR_SERIALIZER_INTEGER_TYPES(ZOR_TEXT_FORMAT_DEFINE_READS) \
  ZOR_TEXT_FORMAT_DEFINE_READS(Boolean, bool_t, 1)           \
  ZOR_TEXT_FORMAT_DEFINE_READS(Float, float, 11)             \
  ZOR_TEXT_FORMAT_DEFINE_READS(Double, double, 12)           \
  ZOR_TEXT_FORMAT_DEFINE_STRING_READS
