#include "zor_core/json/json_writer.h"

#include <cstddef>
#include <cstring>

#include "zor_common/text/text_escaping.h"
#include "zor_core/serialization/text_output.h"

namespace zor {

namespace {

const size_t INDENT_WIDTH = 4;

String escaped(const String& p_text) {
  String result;
  zor_escapeJsonText(p_text, result);
  return result;
}

void writeEscapedBytes(Array<unsigned char>* p_out, const char* p_text, size_t p_length) {
  zor_writeTextString(p_out, escaped(String::newFromBytes(p_text, p_length)));
}

// Four characters fewer; the text keeps its storage.
void shrinkIndentation(String& p_indentation) {
  const size_t length = p_indentation.getLength();
  const size_t kept = length > INDENT_WIDTH ? length - INDENT_WIDTH : 0;
  if (p_indentation.getSize() == 0) {
    return;
  }
  p_indentation.resize(kept + 1);
  p_indentation.getMutableData()[kept] = 0;
}

}  // namespace

void JsonWriterLevel::init_This() {
  m_justOpened = FALSE;
  m_separatorPending = FALSE;
}

void JsonWriterLevel::release_This() {
  m_openNames.clear();
  m_indentation.clear();
  m_arrayFlags.clear();
  m_hasItemsFlags.clear();
}

bool_t JsonWriterLevel::beginTag(Array<unsigned char>* p_out, const String& p_name, bool_t p_array) {
  if (p_out == nullptr) {
    return FALSE;
  }
  const bool_t levelOpen = !m_openNames.isEmpty();
  if (p_out->getSize() != 0) {
    if (m_separatorPending) {
      m_separatorPending = FALSE;
      zor_writeText(p_out, ", ");
    } else if (levelOpen && m_hasItemsFlags.backConst() != 0) {
      zor_writeText(p_out, ", ");
    }
    zor_writeText(p_out, "\n");
    zor_writeTextString(p_out, m_indentation);
  }
  const String name = escaped(p_name);
  // A document's first level takes a name of its own; one without a name is a whole JSON value,
  // as a syntax tree prints itself.
  const bool_t named = levelOpen ? m_arrayFlags.backConst() == 0 : p_name.getLength() != 0;
  if (named) {
    zor_writeText(p_out, "\"");
    zor_writeTextString(p_out, name);
    zor_writeText(p_out, "\":");
  }
  zor_writeText(p_out, p_array ? "[" : "{");
  m_justOpened = TRUE;
  m_indentation += "    ";
  m_openNames.pushBack(name);
  m_arrayFlags.pushBack(p_array ? 1 : 0);
  m_hasItemsFlags.pushBack(0);
  return TRUE;
}

bool_t JsonWriterLevel::endTag(Array<unsigned char>* p_out, bool_t p_array) {
  if (p_out == nullptr || m_openNames.isEmpty()) {
    return FALSE;
  }
  shrinkIndentation(m_indentation);
  if (m_justOpened) {
    m_justOpened = FALSE;
  } else {
    zor_writeText(p_out, "\n");
    zor_writeTextString(p_out, m_indentation);
  }
  zor_writeText(p_out, p_array ? "]" : "}");
  m_separatorPending = TRUE;
  m_openNames.popBack();
  m_arrayFlags.popBack();
  m_hasItemsFlags.popBack();
  if (!m_hasItemsFlags.isEmpty()) {
    m_hasItemsFlags.back() = 1;
  }
  return TRUE;
}

bool_t JsonWriterLevel::addProperty(Array<unsigned char>* p_out, const String& p_name, const String& p_value,
                                    bool_t p_raw, bool_t p_newLine) {
  if (p_out == nullptr || (!p_newLine && !m_justOpened) || m_openNames.isEmpty()) {
    return FALSE;
  }
  if (m_hasItemsFlags.back() != 0) {
    zor_writeText(p_out, ", ");
  } else {
    m_hasItemsFlags.back() = 1;
  }
  if (p_newLine) {
    zor_writeText(p_out, "\n");
    zor_writeTextString(p_out, m_indentation);
  }
  const String name = escaped(p_name);
  zor_writeText(p_out, "\"");
  zor_writeTextString(p_out, name);
  zor_writeText(p_out, "\":");
  if (p_raw) {
    zor_writeTextString(p_out, p_value);
  } else if (memchr(p_value.getData(), '\n', p_value.getLength()) == nullptr) {
    zor_writeText(p_out, "\"");
    zor_writeTextString(p_out, escaped(p_value));
    zor_writeText(p_out, "\"");
  } else {
    writeLines(p_out, name, p_value);
  }
  return TRUE;
}

void JsonWriterLevel::writeLines(Array<unsigned char>* p_out, const String& p_escapedName, const String& p_value) {
  String continuation;
  const size_t width = m_indentation.getLength() + INDENT_WIDTH + p_escapedName.getLength();
  for (size_t i = 0; i < width; ++i) {
    continuation.pushBackAsciiCharacter(' ');
  }
  zor_writeText(p_out, "[\"");
  const char* start = p_value.getData();
  const char* end = start + p_value.getLength();
  // The first break is the first line feed; a value without one never reaches here.
  const char* lineBreak = static_cast<const char*>(memchr(start, '\n', p_value.getLength()));
  while (lineBreak != nullptr) {
    const char* lineEnd = lineBreak;
    if (*lineBreak == '\n' && lineEnd > start && lineEnd[-1] == '\r') {
      --lineEnd;
    }
    writeEscapedBytes(p_out, start, static_cast<size_t>(lineEnd - start));
    zor_writeText(p_out, "\",\n");
    zor_writeTextString(p_out, continuation);
    zor_writeText(p_out, "\"");
    start = lineBreak + 1;
    lineBreak = zor_findNextLineBreak(start, end);
  }
  writeEscapedBytes(p_out, start, static_cast<size_t>(end - start));
  zor_writeText(p_out, "\"]");
}

bool_t JsonWriterLevel::addContent(Array<unsigned char>* p_out, const String& p_content, bool_t p_indent) {
  if (p_out == nullptr || m_openNames.isEmpty()) {
    return FALSE;
  }
  m_justOpened = FALSE;
  if (p_indent) {
    zor_writeTextString(p_out, m_indentation);
  }
  zor_writeTextString(p_out, escaped(p_content));
  return TRUE;
}

bool_t JsonWriterLevel::addSpecialCharacters(Array<unsigned char>* p_out, const String& p_text) {
  if (p_out == nullptr) {
    return FALSE;
  }
  m_justOpened = FALSE;
  zor_writeTextString(p_out, p_text);
  return TRUE;
}

}  // namespace zor
