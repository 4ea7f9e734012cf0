// XmlParser, the core implementation of IXmlParser over the text parser. XmlParserLevel holds the
// element tree of the last parse; XmlParser reads the input bytes into it and hands it out as
// IXmlParser through the level helper.
//
// Each element level costs one level of recursion, so the nesting of open elements is bounded:
// a document that opens more than MAX_DEPTH elements inside one another fails to parse.
#pragma once

#include <cstddef>

#include "zor_common/base/types.h"
#include "zor_common/parsing/i_xml_parser.h"
#include "zor_common/parsing/xml_element.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/parsing/text_parser.h"

namespace zor {

class IDeserializer;
class ISerializer;

// A tree is a view of its parser's input and is never copied.
class XmlParserLevel : public TransientLevelSteps {
 public:
  ZOR_CLASS_IDENTITY("XmlParser", ZOR_XML_PARSER_CLASS_GUID)

  XmlParserLevel() {}
  XmlParserLevel(const XmlParserLevel&) = delete;
  XmlParserLevel& operator=(const XmlParserLevel&) = delete;

  // No tree.
  void init_This();
  // Releases the tree.
  void release_This();

  // The root of the last parse's tree, held by one reference; null when there is none.
  XmlElement* m_elementTree = nullptr;
  // While parsing: the elements whose children are being read, and whether the document went
  // deeper than allowed.
  size_t m_depth = 0;
  bool_t m_tooDeep = FALSE;
  // Set when the last element read was its parent's own end tag, which ends the parent.
  bool_t m_parentClosed = FALSE;
};

class XmlParser : public ObjectLevelT<XmlParser, TextParserT<IXmlParser>, XmlParserLevel> {
 public:
  // The most elements open inside one another; their children may still be empty elements.
  static constexpr size_t MAX_DEPTH = 256;

  // True with a new tree of the input bytes, also for malformed XML and for the part before
  // invalid UTF-8 (logged). False without input data, and for a nesting deeper than MAX_DEPTH
  // (logged); the tree is then null.
  bool_t parse() override;
  XmlElement* getElementTree() const override { return getLevel().m_elementTree; }
  XmlParserReserved* getXmlParserReserved() const override { return getLevelReserved(); }


 private:
  // Reads the text before the next element and that element with its children, advancing
  // p_cursor; the text becomes p_parent's content (it is skipped at the top level, where
  // p_parent is null). Null at the end of the input and on an error; p_endOfData is set when the
  // input is used up or reading stops.
  XmlElement* parseElement(const char*& p_cursor, const char* p_end, bool_t& p_endOfData, XmlElement* p_parent);
};

}  // namespace zor
