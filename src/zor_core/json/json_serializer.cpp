#include "zor_core/json/json_serializer.h"

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/object_entries.h"
#include "zor_common/text/text_escaping.h"
#include "zor_core/serialization/value_text.h"
#include "zor_core/serialization/value_text_formats.h"

namespace zor {

namespace {

const String& getItemKey() {
  static const String s_key("item");
  return s_key;
}

const String& getSeparator() {
  static const String s_text(", ");
  return s_text;
}

const String& getLineFeed() {
  static const String s_text("\n");
  return s_text;
}

uint32_t getValuesPerLine(uint32_t p_count, uint32_t p_valuesPerLine) {
  return p_valuesPerLine == 0 || p_valuesPerLine > p_count ? p_count : p_valuesPerLine;
}

// A string in a line of an array: escaped and quoted, since the line goes out as it is.
struct FormatString {
  void operator()(const String& p_value, String& p_out) const {
    String escaped;
    zor_escapeJsonText(p_value, escaped);
    p_out = "\"";
    p_out += escaped;
    p_out += "\"";
  }
};

}  // namespace

void JsonSerializerLevel::init_This() { m_writer = nullptr; }

void JsonSerializerLevel::release_This() {
  if (m_writer != nullptr) {
    m_writer->release();
    m_writer = nullptr;
  }
}

bool_t JsonSerializer::begin() {
  JsonSerializerLevel& level = getLevel();
  if (level.m_writer != nullptr) {
    return FALSE;
  }
  level.m_writer = zor_createObject<IJsonWriter>();
  if (level.m_writer == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_writer != NULL");
  }
  // Grows only, to powers of two, so a long document costs a logarithmic number of copies.
  Array<unsigned char>* output = new Array<unsigned char>();
  output->setAllocationModel(ArrayBase::ALLOC_CONDITION_GROW_ONLY, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
  level.m_writer->setOutputData(output);
  output->release();
  return TRUE;
}

bool_t JsonSerializer::end() {
  if (getLevel().m_writer == nullptr) {
    return FALSE;
  }
  clear();
  return TRUE;
}

void JsonSerializer::endMember(bool_t p_array) {
  IJsonWriter* writer = getLevel().m_writer;
  if (writer != nullptr) {
    // Each member ended here was opened by this serializer, so the writer has a level to close.
    (void)writer->endTag(p_array);
  }
}

bool_t JsonSerializer::beginObjectMember(const String& p_name, const char* p_firstKey, const String& p_first,
                                         const char* p_secondKey, const String& p_second) {
  IJsonWriter* writer = getLevel().m_writer;
  if (writer == nullptr || !writer->beginTag(p_name, FALSE)) {
    return FALSE;
  }
  if (p_firstKey != nullptr && p_first.getLength() != 0 &&
      !writer->addProperty(String(p_firstKey), p_first, FALSE, FALSE)) {
    return FALSE;
  }
  return p_secondKey == nullptr || p_second.getLength() == 0 ||
         writer->addProperty(String(p_secondKey), p_second, FALSE, FALSE);
}

bool_t JsonSerializer::beginWriteSingleVariable(const String& p_name, bool_t) {
  return beginObjectMember(p_name, nullptr, String(), nullptr, String());
}

bool_t JsonSerializer::beginWriteUnknownSingleVariable(const String& p_name, const String& p_typeName, bool_t) {
  return beginObjectMember(p_name, "struct", p_typeName, nullptr, String());
}

bool_t JsonSerializer::beginWriteSingleObject(const String& p_name, const String& p_className,
                                              const String& p_classGUID) {
  return beginObjectMember(p_name, "className", p_className, "classGUID", p_classGUID);
}

bool_t JsonSerializer::beginWriteMultipleVariables(const String& p_name, uint32_t, uint8_t) {
  IJsonWriter* writer = getLevel().m_writer;
  return writer != nullptr && writer->beginTag(p_name, TRUE);
}

bool_t JsonSerializer::beginWriteSingleVariableItem(uint32_t) {
  return beginObjectMember(getItemKey(), nullptr, String(), nullptr, String());
}

bool_t JsonSerializer::beginWriteUnknownSingleVariableItem(uint32_t, const String& p_typeName) {
  return beginObjectMember(getItemKey(), "struct", p_typeName, nullptr, String());
}

bool_t JsonSerializer::beginWriteSingleObjectItem(uint32_t, const String& p_className, const String& p_classGUID) {
  return beginObjectMember(getItemKey(), "className", p_className, "classGUID", p_classGUID);
}

const uint8_t* JsonSerializer::getOutputData() const {
  const IJsonWriter* writer = getLevel().m_writer;
  const Array<unsigned char>* output = writer != nullptr ? writer->getOutputData(FALSE) : nullptr;
  return output != nullptr ? output->getData() : nullptr;
}

size_t JsonSerializer::getOutputDataSize() const {
  const IJsonWriter* writer = getLevel().m_writer;
  const Array<unsigned char>* output = writer != nullptr ? writer->getOutputData(FALSE) : nullptr;
  return output != nullptr ? output->getSize() : 0;
}

template <typename T, typename F>
bool_t JsonSerializer::writeSingleValue(const String& p_name, const T& p_value, bool_t p_attribute,
                                        SerializationConverter_FUNC<T> p_converter, F p_format) {
  IJsonWriter* writer = getLevel().m_writer;
  if (writer == nullptr) {
    return FALSE;
  }
  String text;
  // The converter takes a value it may write to; it gets a copy, so the caller's stays as given.
  T value = p_value;
  if (p_converter != nullptr && p_converter(text, value, FALSE)) {
    return writer->addProperty(p_name, text, FALSE, p_attribute ? FALSE : TRUE);
  }
  p_format(p_value, text);
  return writer->addProperty(p_name, text, TRUE, p_attribute ? FALSE : TRUE);
}

template <typename T, typename F>
bool_t JsonSerializer::writeValueLines(const String& p_name, uint32_t p_count, const T* p_values, uint8_t p_itemType,
                                       uint32_t p_valuesPerLine, SerializationConverter_FUNC<T> p_converter,
                                       F p_format) {
  if (p_values == nullptr || p_count == 0) {
    return TRUE;
  }
  IJsonWriter* writer = getLevel().m_writer;
  if (writer == nullptr) {
    return FALSE;
  }
  ISerializer* tli = zor_getEntrySerializer(this);
  if (!tli->beginWriteMultipleVariables(p_name, p_count, p_itemType)) {
    return FALSE;
  }
  // Strings are quoted by their format already, and so are a converter's names: such a line goes
  // out unescaped after the indentation, where a number line is content the writer indents itself.
  const bool_t quoted = p_itemType == 15 || p_converter != nullptr ? TRUE : FALSE;
  const uint32_t perLine = getValuesPerLine(p_count, p_valuesPerLine);
  bool_t written = writer->addSpecialCharacters(getLineFeed());
  String line;
  String text;
  String name;
  for (uint32_t first = 0; written && first < p_count; first += perLine) {
    if (first != 0) {
      written = writer->addSpecialCharacters(getLineFeed());
    }
    line.clear();
    const uint32_t last = p_count - first < perLine ? p_count : first + perLine;
    for (uint32_t i = first; i < last; ++i) {
      name.clear();
      T value = p_values[i];
      if (p_converter != nullptr && p_converter(name, value, FALSE)) {
        FormatString()(name, text);
      } else {
        p_format(p_values[i], text);
      }
      line += text;
      if (i + 1 < p_count) {
        line += getSeparator();
      }
    }
    if (quoted) {
      written = written && writer->addContent(String(), TRUE) && writer->addSpecialCharacters(line);
    } else {
      written = written && writer->addContent(line, TRUE);
    }
  }
  tli->endWriteMultipleVariables();
  return written;
}

#define ZOR_JSON_SERIALIZER_DEFINE_INTEGER(p_kind, p_type, p_code)                                                   \
  bool_t JsonSerializer::writeSingle##p_kind##Variable(const String& p_name, const p_type& p_value,                 \
                                                       bool_t p_hexadecimal, bool_t p_attribute,                    \
                                                       SerializationConverter_FUNC<p_type> p_converter) {           \
    const FormatInteger<p_type> format = {p_hexadecimal};                                                           \
    return writeSingleValue(p_name, p_value, p_attribute, p_converter, format);                                     \
  }
ZOR_SERIALIZER_INTEGER_TYPES(ZOR_JSON_SERIALIZER_DEFINE_INTEGER)
#undef ZOR_JSON_SERIALIZER_DEFINE_INTEGER

#define ZOR_JSON_SERIALIZER_DEFINE_MULTIPLE_INTEGER(p_kind, p_type, p_code)                                      \
  bool_t JsonSerializer::writeMultiple##p_kind##Variables(const String& p_name, uint32_t p_count,                \
                                                          const p_type* p_values, uint32_t p_valuesPerLine,      \
                                                          bool_t p_hexadecimal) {                                \
    const FormatInteger<p_type> format = {p_hexadecimal};                                                        \
    return writeValueLines<p_type>(p_name, p_count, p_values, p_code, p_valuesPerLine, nullptr, format);         \
  }
ZOR_SERIALIZER_MULTIPLE_INTEGER_TYPES(ZOR_JSON_SERIALIZER_DEFINE_MULTIPLE_INTEGER)
#undef ZOR_JSON_SERIALIZER_DEFINE_MULTIPLE_INTEGER

bool_t JsonSerializer::writeMultipleUInt8Variables(const String& p_name, uint32_t p_count, const uint8_t* p_values,
                                                   uint32_t p_valuesPerLine, bool_t p_hexadecimal,
                                                   SerializationConverter_FUNC<uint8_t> p_converter) {
  const FormatInteger<uint8_t> format = {p_hexadecimal};
  return writeValueLines(p_name, p_count, p_values, 3, p_valuesPerLine, p_converter, format);
}

#define ZOR_JSON_SERIALIZER_DEFINE_PLAIN(p_kind, p_type, p_code)                                                     \
  bool_t JsonSerializer::writeSingle##p_kind##Variable(const String& p_name, const p_type& p_value,                 \
                                                       bool_t p_attribute,                                          \
                                                       SerializationConverter_FUNC<p_type> p_converter) {           \
    return writeSingleValue(p_name, p_value, p_attribute, p_converter, Format##p_kind());                           \
  }                                                                                                                 \
  bool_t JsonSerializer::writeMultiple##p_kind##Variables(const String& p_name, uint32_t p_count,                   \
                                                          const p_type* p_values, uint32_t p_valuesPerLine) {       \
    return writeValueLines<p_type>(p_name, p_count, p_values, p_code, p_valuesPerLine, nullptr, Format##p_kind()); \
  }
ZOR_JSON_SERIALIZER_DEFINE_PLAIN(Boolean, bool_t, 1)
ZOR_JSON_SERIALIZER_DEFINE_PLAIN(Float, float, 11)
ZOR_JSON_SERIALIZER_DEFINE_PLAIN(Double, double, 12)
#undef ZOR_JSON_SERIALIZER_DEFINE_PLAIN

bool_t JsonSerializer::writeSingleStringVariable(const String& p_name, const String& p_value, bool_t p_attribute,
                                                 SerializationConverter_FUNC<String> p_converter) {
  IJsonWriter* writer = getLevel().m_writer;
  if (writer == nullptr) {
    return FALSE;
  }
  String text;
  String value = p_value;
  if (p_converter == nullptr || !p_converter(text, value, FALSE)) {
    text = p_value;
  }
  return writer->addProperty(p_name, text, FALSE, p_attribute ? FALSE : TRUE);
}

bool_t JsonSerializer::writeMultipleStringVariables(const String& p_name, uint32_t p_count, const String* p_values,
                                                    uint32_t p_valuesPerLine) {
  return writeValueLines<String>(p_name, p_count, p_values, 15, p_valuesPerLine, nullptr, FormatString());
}

}  // namespace zor
