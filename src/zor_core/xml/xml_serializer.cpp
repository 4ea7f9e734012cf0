/*
 * Turns typed write calls into tags, properties and content on the writer of the current run. The
 * begin calls open a tag through beginElement and leave it open for properties, and the matching
 * end calls close it through endElement. Single values become a text first and are then written as
 * a property or as an element that is opened and closed in the same call. Arrays open their
 * element, write lines of values and close it again. All of them share the writer in the level, so
 * begin has to come before any write.
 */
#include "zor_core/xml/xml_serializer.h"

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/serialization/object_entries.h"
#include "zor_core/serialization/value_text.h"
#include "zor_core/serialization/value_text_formats.h"

namespace zor {

namespace {

// The string is built on the first call and kept, so array items share one key and the returned
// reference stays valid.
const String& getItemKey() {
  static const String s_key("item");
  return s_key;
}

const String& getSpace() {
  static const String s_text(" ");
  return s_text;
}

const String& getLineFeed() {
  static const String s_text("\n");
  return s_text;
}

// The first line feed of p_text, or when it has none its first carriage return; null without
// either.
const char* findFirstBreak(const String& p_text) {
  const size_t length = p_text.getLength();
  const void* lineFeed = length != 0 ? memchr(p_text.getData(), '\n', length) : nullptr;
  // A line feed wins even over an earlier carriage return: for "a\rb\nc" the result points to
  // index 3, not 1.
  if (lineFeed != nullptr) {
    return static_cast<const char*>(lineFeed);
  }
  return static_cast<const char*>(length != 0 ? memchr(p_text.getData(), '\r', length) : nullptr);
}

// Zero and numbers above the count both mean one line: for 10 values, 0 gives 10, 4 gives 4 and 25
// gives 10. Callers return early on a count of zero, so the result they step by and divide by is
// at least 1.
uint32_t getValuesPerLine(uint32_t p_count, uint32_t p_valuesPerLine) {
  return p_valuesPerLine == 0 || p_valuesPerLine > p_count ? p_count : p_valuesPerLine;
}

constexpr TextFormatRunTexts RUN_TEXTS = {"Serialization has already begun", "Serialization has not begun",
                                          "level.m_writer != NULL"};

}  // namespace

bool_t XmlSerializer::begin() { return beginRun(ZOR_FUNCTION, RUN_TEXTS); }

bool_t XmlSerializer::end() { return endRun(ZOR_FUNCTION, RUN_TEXTS); }

IXmlWriter* XmlSerializer::getRunWriter(const char* p_function) const {
  IXmlWriter* writer = getLevel().m_writer;
  if (writer == nullptr) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "Serialization has not begun");
  }
  return writer;
}

void XmlSerializer::endElement() {
  IXmlWriter* writer = getLevel().m_writer;
  if (writer != nullptr) {
    // Each element ended here was opened by this serializer, so the writer has one to close.
    (void)writer->endTag(TRUE);
  }
}

// An empty value counts as success with nothing written, so a chain of && goes on to the next
// property.
bool_t XmlSerializer::addOptionalProperty(IXmlWriter* p_writer, const char* p_name, const String& p_value) {
  return p_value.getLength() == 0 || p_writer->addProperty(String(p_name), p_value);
}

// p_function is passed down from the public method, so a warning about a missing run names the
// call that was made and not this helper.
bool_t XmlSerializer::beginElement(const String& p_name, bool_t p_declaration, const char* p_function) {
  IXmlWriter* writer = getRunWriter(p_function);
  return writer != nullptr && writer->beginTag(p_name, p_declaration);
}

bool_t XmlSerializer::beginWriteSingleVariable(const String& p_name, bool_t p_declaration) {
  return beginElement(p_name, p_declaration, ZOR_FUNCTION);
}

bool_t XmlSerializer::beginWriteUnknownSingleVariable(const String& p_name, const String& p_typeName,
                                                      bool_t p_declaration) {
  // The order matters: beginElement returns true only with a writer present, which is why m_writer
  // is used after it without another null check.
  return beginElement(p_name, p_declaration, ZOR_FUNCTION) &&
         addOptionalProperty(getLevel().m_writer, "struct", p_typeName);
}

bool_t XmlSerializer::beginWriteSingleObject(const String& p_name, const String& p_className,
                                             const String& p_classGUID) {
  return beginElement(p_name, FALSE, ZOR_FUNCTION) &&
         addOptionalProperty(getLevel().m_writer, "className", p_className) &&
         addOptionalProperty(getLevel().m_writer, "classGUID", p_classGUID);
}

bool_t XmlSerializer::beginWriteMultipleVariables(const String& p_name, uint32_t, uint8_t) {
  return beginElement(p_name, FALSE, ZOR_FUNCTION);
}

bool_t XmlSerializer::beginWriteSingleVariableItem(uint32_t) { return beginElement(getItemKey(), FALSE, ZOR_FUNCTION); }

bool_t XmlSerializer::beginWriteUnknownSingleVariableItem(uint32_t, const String& p_typeName) {
  return beginElement(getItemKey(), FALSE, ZOR_FUNCTION) &&
         addOptionalProperty(getLevel().m_writer, "struct", p_typeName);
}

bool_t XmlSerializer::beginWriteSingleObjectItem(uint32_t, const String& p_className, const String& p_classGUID) {
  return beginElement(getItemKey(), FALSE, ZOR_FUNCTION) &&
         addOptionalProperty(getLevel().m_writer, "className", p_className) &&
         addOptionalProperty(getLevel().m_writer, "classGUID", p_classGUID);
}

template <typename T, typename F>
bool_t XmlSerializer::writeSingleValue(const String& p_name, const T& p_value, bool_t p_attribute,
                                       SerializationConverter_FUNC<T> p_converter, F p_format,
                                       const char* p_function) {
  IXmlWriter* writer = getRunWriter(p_function);
  if (writer == nullptr) {
    return FALSE;
  }
  String text;
  // The converter takes a value it may write to; it gets a copy, so the caller's stays as given.
  T value = p_value;
  // Without a converter, or when it returns false, p_format makes the text. It reads p_value
  // rather than the copy, so nothing the converter did to the copy gets into the output.
  if (p_converter == nullptr || !p_converter(text, value, FALSE)) {
    p_format(p_value, text);
  }
  if (text.getLength() == 0) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                 "Value string length is 0, it shouldn't happen.");
    return FALSE;
  }
  if (p_attribute) {
    return writer->addProperty(p_name, text);
  }
  // Value texts hold nothing that needs escaping, so the content goes out as it is.
  return writer->beginTag(p_name, FALSE) && writer->addSpecialCharacters(getSpace()) &&
         writer->addNumberContent(text, FALSE) && writer->addSpecialCharacters(getSpace()) && writer->endTag(FALSE);
}

template <typename T, typename F>
bool_t XmlSerializer::writeValueLines(const String& p_name, uint32_t p_count, const T* p_values, uint8_t p_itemType,
                                      uint32_t p_valuesPerLine, SerializationConverter_FUNC<T> p_converter,
                                      F p_format, const char* p_function) {
  // An empty array succeeds with no element written at all, and as this is tested before the
  // writer, it also succeeds outside a run without a warning.
  if (p_values == nullptr || p_count == 0) {
    return TRUE;
  }
  IXmlWriter* writer = getRunWriter(p_function);
  if (writer == nullptr) {
    return FALSE;
  }
  // Begin and end of the element go through this entry serializer, while the lines between them go
  // straight to the writer, so both must work on the same open element.
  ISerializer* tli = zor_getEntrySerializer(this);
  if (!tli->beginWriteMultipleVariables(p_name, p_count, p_itemType)) {
    return FALSE;
  }
  const uint32_t perLine = getValuesPerLine(p_count, p_valuesPerLine);
  bool_t written = writer->addSpecialCharacters(getLineFeed());
  String line;
  String text;
  for (uint32_t first = 0; written && first < p_count; first += perLine) {
    // The feed before the first line was written above the loop; here each later line is only
    // separated from the one before it.
    if (first != 0) {
      written = writer->addSpecialCharacters(getLineFeed());
    }
    line.clear();
    // With 5 values and 2 a line, first is 0, 2 and 4 and last is 2, 4 and 5. The sum is taken
    // only when at least perLine values are left, so last does not pass p_count.
    const uint32_t last = p_count - first < perLine ? p_count : first + perLine;
    for (uint32_t i = first; written && i < last; ++i) {
      text.clear();
      T value = p_values[i];
      if (p_converter == nullptr || !p_converter(text, value, FALSE)) {
        p_format(p_values[i], text);
      }
      // An empty text would leave no token, and the reader would take the next value for this one.
      if (text.getLength() == 0) {
        zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                     "Value string length is 0, it shouldn't happen.");
        written = FALSE;
      }
      line += text;
      line += getSpace();
    }
    // A line goes out whole or not at all: an empty text in it drops the entire line, while the
    // lines before it are already with the writer.
    written = written && writer->addNumberContent(line, TRUE);
  }
  // The element is closed after a failed write too, since it was opened; otherwise whatever is
  // written next would land inside it.
  tli->endWriteMultipleVariables();
  return written;
}

// The macro on the next line takes its class name from this define, so the two have to stay
// together and in this order.
#define ZOR_TEXT_FORMAT_CLASS XmlSerializer
ZOR_TEXT_FORMAT_DEFINE_NUMBER_WRITES
#undef ZOR_TEXT_FORMAT_CLASS

bool_t XmlSerializer::writeSingleStringVariable(const String& p_name, const String& p_value, bool_t p_attribute,
                                                SerializationConverter_FUNC<String> p_converter) {
  IXmlWriter* writer = getRunWriter(ZOR_FUNCTION);
  if (writer == nullptr) {
    return FALSE;
  }
  String text;
  String value = p_value;
  // The fallback replaces the text as a whole, so nothing a refusing converter left in it remains.
  // Unlike the number writes, an empty string is accepted here and still gets its property or
  // element.
  if (p_converter == nullptr || !p_converter(text, value, FALSE)) {
    text = p_value;
  }
  if (p_attribute) {
    return writer->addProperty(p_name, text);
  }
  if (!writer->beginTag(p_name, FALSE)) {
    return FALSE;
  }
  // The break points into text itself, where the writer starts its lines.
  const char* firstBreak = findFirstBreak(text);
  // "abc" has no break and stays on one line between two spaces. "a\nb" starts on a line of its
  // own, with firstBreak pointing to index 1, and its end tag gets its own line as well.
  if (firstBreak == nullptr) {
    return writer->addSpecialCharacters(getSpace()) && writer->addStringContent(text, FALSE, nullptr) &&
           writer->addSpecialCharacters(getSpace()) && writer->endTag(FALSE);
  }
  return writer->addSpecialCharacters(getLineFeed()) && writer->addStringContent(text, TRUE, firstBreak) &&
         writer->endTag(TRUE);
}

bool_t XmlSerializer::writeMultipleStringVariables(const String& p_name, uint32_t p_count, const String* p_values,
                                                   uint32_t p_valuesPerLine) {
  if (p_values == nullptr || p_count == 0) {
    return TRUE;
  }
  IXmlWriter* writer = getRunWriter(ZOR_FUNCTION);
  if (writer == nullptr) {
    return FALSE;
  }
  ISerializer* tli = zor_getEntrySerializer(this);
  if (!tli->beginWriteMultipleVariables(p_name, p_count, 15)) {
    return FALSE;
  }
  const uint32_t perLine = getValuesPerLine(p_count, p_valuesPerLine);
  bool_t written = TRUE;
  for (uint32_t i = 0; written && i < p_count; ++i) {
    // With 5 strings and 2 a line, i = 0, 2 and 4 start a line and 1 and 3 follow a space. Index 0
    // always starts one, so no feed is needed before the loop.
    const bool_t firstOfLine = i % perLine == 0;
    if (firstOfLine) {
      written = writer->addSpecialCharacters(getLineFeed());
    } else {
      written = writer->addSpecialCharacters(getSpace());
    }
    // A line break inside a string stays inside its quotes: no break is followed.
    written = written && writer->addStringContent(p_values[i], firstOfLine, nullptr);
  }
  // Reached after a failed write as well, so the opened element is closed whatever the result.
  tli->endWriteMultipleVariables();
  return written;
}

}  // namespace zor
