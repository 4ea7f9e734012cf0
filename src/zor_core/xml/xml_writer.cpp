/*
 * Writes XML text into a byte array in document order, keeping only a stack of open element names.
 * A start tag is left unfinished so that properties can still be added, and the next content or
 * nested tag finishes it first. Calls follow the nesting: beginTag, addProperty, content or nested
 * tags, then endTag, which takes the innermost name off the stack. The stack and the indentation
 * grow and shrink together.
 */
#include "zor_core/xml/xml_writer.h"

#include <cstddef>

#include "zor_common/text/text_escaping.h"
#include "zor_core/serialization/text_output.h"

namespace zor {

namespace {

// beginTag appends and endTag removes this many spaces, so the literal in beginTag must have the
// same length.
const size_t INDENT_WIDTH = 4;

void writeEscaped(Array<unsigned char>* p_out, const String& p_text) {
  String escaped;
  zor_escapeXmlText(p_text, escaped);
  zor_writeTextString(p_out, escaped);
}

}  // namespace

void XmlWriterLevel::init_This() {
  m_startTagOpen = FALSE;
  m_processingInstruction = FALSE;
}

void XmlWriterLevel::release_This() {
  m_openElements.clear();
  m_indentation.clear();
}

// A second call writes nothing, because the first clears the flag; callers can run it before any
// content without checking.
void XmlWriterLevel::closeStartTag(Array<unsigned char>* p_out) {
  if (!m_startTagOpen) {
    return;
  }
  if (m_processingInstruction) {
    zor_writeText(p_out, "?>");
    m_processingInstruction = FALSE;
  } else {
    zor_writeText(p_out, ">");
  }
  m_startTagOpen = FALSE;
}

void XmlWriterLevel::writeQuoted(Array<unsigned char>* p_out, const char* p_text, size_t p_length) {
  zor_writeText(p_out, "\"");
  writeEscaped(p_out, String::newFromBytes(p_text, p_length));
  zor_writeText(p_out, "\"");
}

bool_t XmlWriterLevel::beginTag(Array<unsigned char>* p_out, const String& p_name,
                                bool_t p_processingInstruction) {
  if (p_out == nullptr) {
    return FALSE;
  }
  // An empty array has no parent tag to finish and no line to break. Otherwise, beginning b inside
  // a finishes the start tag of a, then writes a newline and four spaces.
  if (p_out->getSize() != 0) {
    closeStartTag(p_out);
    zor_writeText(p_out, "\n");
    zor_writeTextString(p_out, m_indentation);
  }
  zor_writeText(p_out, p_processingInstruction ? "<?" : "<");
  String escaped;
  zor_escapeXmlText(p_name, escaped);
  zor_writeTextString(p_out, escaped);
  m_startTagOpen = TRUE;
  m_processingInstruction = p_processingInstruction;
  // Extended only after this tag's own indentation is written, so the extra level applies to what
  // is inside it.
  m_indentation.pushBackUTF8SubString("    ", INDENT_WIDTH);
  // The escaped form is kept so that endTag repeats the name exactly as written here.
  m_openElements.pushBack(escaped);
  return TRUE;
}

bool_t XmlWriterLevel::addProperty(Array<unsigned char>* p_out, const String& p_name, const String& p_value) {
  if (p_out == nullptr || !m_startTagOpen || m_openElements.isEmpty()) {
    return FALSE;
  }
  zor_writeText(p_out, " ");
  writeEscaped(p_out, p_name);
  zor_writeText(p_out, "=\"");
  writeEscaped(p_out, p_value);
  zor_writeText(p_out, "\"");
  return TRUE;
}

bool_t XmlWriterLevel::addNumberContent(Array<unsigned char>* p_out, const String& p_content, bool_t p_indent) {
  if (p_out == nullptr || m_openElements.isEmpty()) {
    return FALSE;
  }
  closeStartTag(p_out);
  if (p_indent) {
    zor_writeTextString(p_out, m_indentation);
  }
  // Goes out without quotes or escaping, unlike string content.
  zor_writeTextString(p_out, p_content);
  return TRUE;
}

bool_t XmlWriterLevel::addStringContent(Array<unsigned char>* p_out, const String& p_content, bool_t p_indent,
                                        const char* p_firstBreak) {
  if (p_out == nullptr || m_openElements.isEmpty()) {
    return FALSE;
  }
  closeStartTag(p_out);
  if (p_indent) {
    zor_writeTextString(p_out, m_indentation);
  }
  const char* start = p_content.getData();
  const char* end = start + p_content.getLength();
  // A break that does not point into the content is not followed: the content is one line.
  const char* lineBreak = p_firstBreak != nullptr && p_firstBreak >= start && p_firstBreak < end ? p_firstBreak : nullptr;
  // With "ab\r\ncd" and the break at offset 3, the first pass quotes "ab" and moves start to 4;
  // "cd" is left for the final write.
  while (lineBreak != nullptr) {
    const char* lineEnd = lineBreak;
    // The test against start keeps the look back inside the current line.
    if (*lineBreak == '\n' && lineBreak > start && lineBreak[-1] == '\r') {
      --lineEnd;
    }
    writeQuoted(p_out, start, static_cast<size_t>(lineEnd - start));
    zor_writeText(p_out, "\n");
    if (p_indent) {
      zor_writeTextString(p_out, m_indentation);
    }
    start = lineBreak + 1;
    lineBreak = zor_findNextLineBreak(start, end);
  }
  // Runs even when nothing is left, so empty content is written as a pair of quotes.
  writeQuoted(p_out, start, static_cast<size_t>(end - start));
  return TRUE;
}

bool_t XmlWriterLevel::addSpecialCharacters(Array<unsigned char>* p_out, const String& p_text) {
  if (p_out == nullptr) {
    return FALSE;
  }
  closeStartTag(p_out);
  zor_writeTextString(p_out, p_text);
  return TRUE;
}

bool_t XmlWriterLevel::endTag(Array<unsigned char>* p_out, bool_t p_newLine) {
  if (p_out == nullptr || m_openElements.isEmpty()) {
    return FALSE;
  }
  // Shortened first, so that a closing tag on its own line aligns with its start tag: at depth
  // two, eight spaces become four.
  m_indentation.deleteRange(m_indentation.getLength() - INDENT_WIDTH, INDENT_WIDTH);
  if (m_startTagOpen) {
    zor_writeText(p_out, m_processingInstruction ? "?>" : " />");
    m_processingInstruction = FALSE;
    m_startTagOpen = FALSE;
  } else {
    if (p_newLine) {
      zor_writeText(p_out, "\n");
      zor_writeTextString(p_out, m_indentation);
    }
    zor_writeText(p_out, "</");
    zor_writeTextString(p_out, m_openElements.back());
    zor_writeText(p_out, ">");
  }
  m_openElements.popBack();
  return TRUE;
}

}  // namespace zor
