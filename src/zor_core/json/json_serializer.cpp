#include "zor_core/json/json_serializer.h"

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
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

constexpr TextFormatRunTexts RUN_TEXTS = {nullptr, nullptr, "m_writer != NULL"};

}  // namespace

bool_t JsonSerializer::begin() { return beginRun(ZOR_FUNCTION, RUN_TEXTS); }

bool_t JsonSerializer::end() { return endRun(ZOR_FUNCTION, RUN_TEXTS); }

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

template <typename T, typename F>
bool_t JsonSerializer::writeSingleValue(const String& p_name, const T& p_value, bool_t p_attribute,
                                        SerializationConverter_FUNC<T> p_converter, F p_format, const char*) {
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
                                       F p_format, const char*) {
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

#define ZOR_TEXT_FORMAT_CLASS JsonSerializer
ZOR_TEXT_FORMAT_DEFINE_NUMBER_WRITES
#undef ZOR_TEXT_FORMAT_CLASS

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
  return writeValueLines<String>(p_name, p_count, p_values, 15, p_valuesPerLine, nullptr, FormatString(),
                                 ZOR_FUNCTION);
}

}  // namespace zor
