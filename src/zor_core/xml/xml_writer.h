// XmlWriter, the core implementation of IXmlWriter over the text writer. XmlWriterLevel holds the
// open elements, the indentation and the state of the open start tag, and writes into the output
// array it is handed; XmlWriter hands it out as IXmlWriter through the level helper. What it
// writes is what the XML parser reads.
#pragma once

#include <cstddef>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_xml_writer.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/serialization/text_writer.h"

namespace zor {

class IDeserializer;
class ISerializer;

// The state of a document being written belongs to its writer: nothing is copied.
class XmlWriterLevel : public TransientLevelSteps {
 public:
  ZOR_CLASS_IDENTITY("XmlWriter", ZOR_XML_WRITER_CLASS_GUID)

  XmlWriterLevel() {}
  XmlWriterLevel(const XmlWriterLevel&) = delete;
  XmlWriterLevel& operator=(const XmlWriterLevel&) = delete;

  // No start tag open.
  void init_This();
  // No open element, no indentation.
  void release_This();

  // The operations of IXmlWriter, writing at the end of p_out; a null p_out refuses them.
  bool_t beginTag(Array<unsigned char>* p_out, const String& p_name, bool_t p_processingInstruction);
  bool_t addProperty(Array<unsigned char>* p_out, const String& p_name, const String& p_value);
  bool_t addNumberContent(Array<unsigned char>* p_out, const String& p_content, bool_t p_indent);
  bool_t addStringContent(Array<unsigned char>* p_out, const String& p_content, bool_t p_indent,
                          const char* p_firstBreak);
  bool_t addSpecialCharacters(Array<unsigned char>* p_out, const String& p_text);
  bool_t endTag(Array<unsigned char>* p_out, bool_t p_newLine);

  // The escaped names of the open elements, innermost last.
  List<String> m_openElements;
  // Four spaces for each open element.
  String m_indentation;
  // The innermost start tag is written without its closing ">".
  bool_t m_startTagOpen = FALSE;
  // The open start tag is a processing instruction.
  bool_t m_processingInstruction = FALSE;

 private:
  void closeStartTag(Array<unsigned char>* p_out);
  // One double-quoted, escaped line of string content: p_length bytes from p_text.
  static void writeQuoted(Array<unsigned char>* p_out, const char* p_text, size_t p_length);
};

class XmlWriter : public ObjectLevelT<XmlWriter, TextWriterT<IXmlWriter>, XmlWriterLevel> {
 public:
  bool_t beginTag(const String& p_name, bool_t p_processingInstruction) override {
    return getLevel().beginTag(getOutputData(FALSE), p_name, p_processingInstruction);
  }
  bool_t addProperty(const String& p_name, const String& p_value) override {
    return getLevel().addProperty(getOutputData(FALSE), p_name, p_value);
  }
  bool_t addNumberContent(const String& p_content, bool_t p_indent) override {
    return getLevel().addNumberContent(getOutputData(FALSE), p_content, p_indent);
  }
  bool_t addStringContent(const String& p_content, bool_t p_indent, const char* p_firstBreak) override {
    return getLevel().addStringContent(getOutputData(FALSE), p_content, p_indent, p_firstBreak);
  }
  bool_t addSpecialCharacters(const String& p_text) override {
    return getLevel().addSpecialCharacters(getOutputData(FALSE), p_text);
  }
  bool_t endTag(bool_t p_newLine) override { return getLevel().endTag(getOutputData(FALSE), p_newLine); }
  XmlWriterReserved* getXmlWriterReserved() const override { return getLevelReserved(); }

};

}  // namespace zor
