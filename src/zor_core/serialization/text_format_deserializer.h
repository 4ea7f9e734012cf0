// What the two text object formats (XML and JSON) share on the reading side: the run over one
// parsed document, with the current element that moves down with each begin that finds
// something and back up with the matching end; the operations a text format answers the same way
// (no header, no bare strings, no stored counts); and the declarations of the value reads each
// format defines. The reads stay in the format's own class, so that what they log carries that
// class's function text; the run's steps take the logging function's text and the format's
// lines from it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/object_entries.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"
#include "zor_common/text/wrapped_string.h"
#include "zor_core/serialization/deserializer.h"
#include "zor_core/serialization/text_format_serializer.h"
#include "zor_core/serialization/value_text.h"
#include "zor_core/serialization/value_text_list.h"

// A token that does not fit a value text.
#define ZOR_TEXT_FORMAT_TOKEN_TOO_LONG_MESSAGE "Value text is too long (length: %u bytes > %u bytes), unable to read it"

namespace zor {

// A text deserializer level: the parser that owns the tree, and where in it reading stands.
template <typename Parser, typename Element>
struct TextFormatDeserializerLevelT {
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
  // A copy is idle: documents are not copied.
  void copy_This(const TextFormatDeserializerLevelT&) {}
  bool_t readSerialized_This(IDeserializer*) { return TRUE; }
  bool_t writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) { return TRUE; }
};

// Derived is the format's class, whose level is a TextFormatDeserializerLevelT<Parser, Element>
// and which says how it leaves an element (leaveElement).
template <typename Derived, typename Parser, typename Element>
class TextFormatDeserializerT : public Deserializer {
 public:
  void endReadSingleVariable() override { static_cast<Derived*>(this)->leaveElement(); }
  void endReadSingleObject() override { static_cast<Derived*>(this)->leaveElement(); }
  void endReadMultipleVariables(uint8_t) override { static_cast<Derived*>(this)->leaveElement(); }
  void endReadSingleVariableItem() override { static_cast<Derived*>(this)->leaveElement(); }
  void endReadSingleObjectItem() override { static_cast<Derived*>(this)->leaveElement(); }
  bool_t readNumberOfItems() override { return TRUE; }

  bool_t isBinary() const override { return FALSE; }
  bool_t isHeaderRequired() const override { return FALSE; }
  bool_t readSingleString(String&) override { return FALSE; }

 protected:
  // begin and end of the format's class, logging in the name of p_function. begin is FALSE on a
  // begun deserializer and when the parser refuses the input; malformed text is no failure, its
  // variables just read as absent. The tree is made of views into the caller's bytes, which are
  // neither copied nor written.
  bool_t beginRun(const void* p_data, size_t p_size, const char* p_function, const TextFormatRunTexts& p_texts) {
    auto& level = static_cast<Derived*>(this)->getLevel();
    if (level.m_parser != nullptr) {
      logRun(p_function, p_texts.m_alreadyBegun);
      return FALSE;
    }
    level.m_parser = zor_createObject<Parser>();
    if (level.m_parser == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, p_function, p_texts.m_createdCondition);
    }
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
  bool_t endRun(const char* p_function, const TextFormatRunTexts& p_texts) {
    if (static_cast<Derived*>(this)->getLevel().m_parser == nullptr) {
      logRun(p_function, p_texts.m_notBegun);
      return FALSE;
    }
    clear();
    return TRUE;
  }

  // The reads shared by both formats, each logging in the name of p_function. Derived gives the
  // hooks: hasDocument (TRUE with a current element; otherwise the format's answer in p_result,
  // p_found as the format leaves it), findAttribute (the raw text of a single value's own
  // attribute or scalar member), isSeparator (between the tokens of a list), forEachString (the
  // closed quoted strings of a text) and unescape.

  // The attribute p_name, through the converter or p_parse, else the first token of the list of
  // that name, read through the entry deserializer's p_readList.
  template <typename T, typename P>
  bool_t readSingleValue(const String& p_name, bool_t& p_found, T& p_value, SerializationConverter_FUNC<T> p_converter,
                         P p_parse,
                         bool_t (IDeserializer::*p_readList)(const String&, bool_t&, uint32_t, T*,
                                                             SerializationConverter_FUNC<T>),
                         const char* p_function) {
    Derived* self = static_cast<Derived*>(this);
    bool_t result = FALSE;
    if (!self->hasDocument(p_function, p_found, result)) {
      return result;
    }
    WrappedString text;
    if (!self->findAttribute(p_name, text)) {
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
  template <typename T, typename P>
  bool_t readValues(const String& p_name, bool_t& p_found, uint32_t p_count, T* p_values, Array<T>* p_array,
                    SerializationConverter_FUNC<T> p_converter, P p_parse, uint8_t p_itemType,
                    const char* p_function) {
    return readList(p_name, p_found, p_itemType, p_function, [&](const WrappedString& p_content) {
      return ValueTextList::read<T>(p_content, &Derived::isSeparator, p_count, p_values, p_array, p_converter,
                                    p_parse, p_itemType == 1 ? TRUE : FALSE, ZOR_TEXT_FORMAT_TOKEN_TOO_LONG_MESSAGE,
                                    p_function);
    });
  }

  // The quoted strings of the list p_name, as readValues takes tokens.
  bool_t readStrings(const String& p_name, bool_t& p_found, uint32_t p_count, String* p_values,
                     Array<String>* p_array, SerializationConverter_FUNC<String> p_converter,
                     const char* p_function) {
    return readList(p_name, p_found, 15, p_function, [&](const WrappedString& p_content) {
      return ValueTextList::readStrings(
          p_content, p_count, p_values, p_array, p_converter, p_function,
          [](const WrappedString& p_text, auto p_visit) { Derived::forEachString(p_text, p_visit); },
          [](const String& p_text, String& p_target) { Derived::unescape(p_text, p_target); });
    });
  }

  // The attribute p_name unescaped (or the converter's value), else the strings of the list of
  // that name joined by line feeds; a string the document lacks keeps the value it has.
  bool_t readSingleText(const String& p_name, bool_t& p_found, String& p_value,
                          SerializationConverter_FUNC<String> p_converter, const char* p_function) {
    Derived* self = static_cast<Derived*>(this);
    bool_t result = FALSE;
    if (!self->hasDocument(p_function, p_found, result)) {
      return result;
    }
    WrappedString text;
    if (self->findAttribute(p_name, text)) {
      const String raw = String::newFromBytes(text.getData(), text.getLength());
      String copy = raw;
      if (p_converter == nullptr || !p_converter(copy, p_value, TRUE)) {
        Derived::unescape(raw, p_value);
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
  // Enters the list p_name through the entry deserializer and hands p_read its text; an absent
  // list is found false and TRUE.
  template <typename R>
  bool_t readList(const String& p_name, bool_t& p_found, uint8_t p_itemType, const char* p_function, R p_read) {
    Derived* self = static_cast<Derived*>(this);
    bool_t result = FALSE;
    if (!self->hasDocument(p_function, p_found, result)) {
      return result;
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
    const WrappedString content = self->getLevel().m_current->getContent();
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

// The value reads of a text format, declared in its class. The caller-sized array forms fill at
// most p_count values and leave the rest; the Array forms take one value a token and leave the
// array alone when there is none. Boolean tokens shorter than four bytes are no values and are
// skipped. A converter, when it accepts the text, replaces the conversion. An absent string keeps
// its value; a found one replaces it; a quoted string left open at the end is not read.
#define ZOR_TEXT_FORMAT_DECLARE_READS(p_kind, p_type, p_code)                                                      \
  bool_t readSingle##p_kind##Variable(const String& p_name, bool_t& p_found, p_type& p_value,                      \
                                      SerializationConverter_FUNC<p_type> p_converter) override;                   \
  bool_t readMultiple##p_kind##Variables(const String& p_name, bool_t& p_found, uint32_t p_count, p_type* p_values, \
                                         SerializationConverter_FUNC<p_type> p_converter) override;                \
  bool_t readMultiple##p_kind##Variables(const String& p_name, bool_t& p_found, Array<p_type>& p_values,           \
                                         SerializationConverter_FUNC<p_type> p_converter) override;
#define ZOR_TEXT_FORMAT_VALUE_READS ZOR_SERIALIZER_ALL_TYPES(ZOR_TEXT_FORMAT_DECLARE_READS)

// The definitions of ZOR_TEXT_FORMAT_VALUE_READS over the shared bodies, for the class the source
// names ZOR_TEXT_FORMAT_CLASS; a single value's own text goes through the parse function
// ZOR_TEXT_FORMAT_MEMBER_PARSE(p_kind) gives, a token through ValueText's.
#define ZOR_TEXT_FORMAT_DEFINE_READS(p_kind, p_type, p_code)                                                      \
  bool_t ZOR_TEXT_FORMAT_CLASS::readSingle##p_kind##Variable(const String& p_name, bool_t& p_found,               \
                                                             p_type& p_value,                                     \
                                                             SerializationConverter_FUNC<p_type> p_converter) {   \
    return readSingleValue<p_type>(p_name, p_found, p_value, p_converter, ZOR_TEXT_FORMAT_MEMBER_PARSE(p_kind),   \
                                   &IDeserializer::readMultiple##p_kind##Variables, ZOR_FUNCTION);                \
  }                                                                                                               \
  bool_t ZOR_TEXT_FORMAT_CLASS::readMultiple##p_kind##Variables(const String& p_name, bool_t& p_found,            \
                                                                uint32_t p_count, p_type* p_values,               \
                                                                SerializationConverter_FUNC<p_type> p_converter) { \
    return readValues<p_type>(p_name, p_found, p_values != nullptr ? p_count : 0, p_values, nullptr, p_converter, \
                              &ValueText::parse##p_kind, p_code, ZOR_FUNCTION);                                   \
  }                                                                                                               \
  bool_t ZOR_TEXT_FORMAT_CLASS::readMultiple##p_kind##Variables(const String& p_name, bool_t& p_found,            \
                                                                Array<p_type>& p_values,                          \
                                                                SerializationConverter_FUNC<p_type> p_converter) { \
    return readValues<p_type>(p_name, p_found, 0, nullptr, &p_values, p_converter, &ValueText::parse##p_kind,     \
                              p_code, ZOR_FUNCTION);                                                              \
  }
#define ZOR_TEXT_FORMAT_DEFINE_STRING_READS                                                                       \
  bool_t ZOR_TEXT_FORMAT_CLASS::readSingleStringVariable(const String& p_name, bool_t& p_found, String& p_value,  \
                                                         SerializationConverter_FUNC<String> p_converter) {       \
    return readSingleText(p_name, p_found, p_value, p_converter, ZOR_FUNCTION);                                   \
  }                                                                                                               \
  bool_t ZOR_TEXT_FORMAT_CLASS::readMultipleStringVariables(const String& p_name, bool_t& p_found,                \
                                                            uint32_t p_count, String* p_values,                   \
                                                            SerializationConverter_FUNC<String> p_converter) {    \
    return readStrings(p_name, p_found, p_values != nullptr ? p_count : 0, p_values, nullptr, p_converter,        \
                       ZOR_FUNCTION);                                                                             \
  }                                                                                                               \
  bool_t ZOR_TEXT_FORMAT_CLASS::readMultipleStringVariables(const String& p_name, bool_t& p_found,                \
                                                            Array<String>& p_values,                              \
                                                            SerializationConverter_FUNC<String> p_converter) {    \
    return readStrings(p_name, p_found, 0, nullptr, &p_values, p_converter, ZOR_FUNCTION);                        \
  }
// Every read of ZOR_TEXT_FORMAT_VALUE_READS; the Boolean family shares its C++ type with UInt8,
// so it is listed on its own.
#define ZOR_TEXT_FORMAT_DEFINE_ALL_READS                           \
  ZOR_SERIALIZER_INTEGER_TYPES(ZOR_TEXT_FORMAT_DEFINE_READS)       \
  ZOR_TEXT_FORMAT_DEFINE_READS(Boolean, bool_t, 1)                 \
  ZOR_TEXT_FORMAT_DEFINE_READS(Float, float, 11)                   \
  ZOR_TEXT_FORMAT_DEFINE_READS(Double, double, 12)                 \
  ZOR_TEXT_FORMAT_DEFINE_STRING_READS
