// XmlDeserializer, the reader of the XML object format (see XmlSerializer). begin parses the
// whole document once into the XML parser's element tree; every read then looks its variable up
// by name from a current element, first among its attributes, then among its child elements, and
// converts the still escaped text it finds. The current element moves down with each begin that
// finds something and back up with the matching end. Elements and attributes nobody asks for are
// ignored, and the order of named fields does not matter; only the order of "item" elements and
// of the values inside one element counts.
//
// The content of a value element is cut into tokens at spaces, carriage returns and line feeds
// only; a token longer than ValueText::MAXIMUM_LENGTH fails the read instead of being cut. The
// content of a string element is its double-quoted sections, each unescaped once.
//
// One document per run: begin on bytes that stay alive and unchanged until end, the reads, then
// end.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/parsing/i_xml_parser.h"
#include "zor_common/parsing/xml_element.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/serialization/deserializer.h"
#include "zor_core/serialization/text_format_deserializer.h"

namespace zor {

// The XML deserializer level: the parser that owns the tree, and where in it reading stands.
struct XmlDeserializerLevel : TextFormatDeserializerLevelT<IXmlParser, XmlElement> {
  ZOR_CLASS_IDENTITY("XmlDeserializer", ZOR_XML_DESERIALIZER_CLASS_GUID)
};

class XmlDeserializer : public ObjectLevelT<XmlDeserializer,
                                             TextFormatDeserializerT<XmlDeserializer, IXmlParser, XmlElement>,
                                             XmlDeserializerLevel> {
  friend class TextFormatDeserializerT<XmlDeserializer, IXmlParser, XmlElement>;

 public:
  XmlDeserializer() {}
  ~XmlDeserializer() override {}
  XmlDeserializer(const XmlDeserializer&) = delete;
  XmlDeserializer& operator=(const XmlDeserializer&) = delete;

  // The run logs a begin on a begun deserializer and an end outside a run.
  bool_t begin(const void* p_data, size_t p_size) override;
  bool_t end() override;

  // Every read below returns FALSE without a document; an absent variable is found false and
  // TRUE, its value left alone.
  bool_t beginReadSingleVariable(const String& p_name, bool_t& p_found) override;
  // A child without "struct" is not entered: an empty type name says it is absent.
  bool_t beginReadUnknownSingleVariable(const String& p_name, String& p_typeName) override;
  // The class name and GUID text come from "className" and "classGUID" (empty when absent), the
  // number of items from the "item" children.
  bool_t beginReadSingleObject(const String& p_name, bool_t& p_found) override;
  // The number of items is the number of "item" children; no item type is stored.
  bool_t beginReadMultipleVariables(const String& p_name, bool_t& p_found, uint8_t* p_itemType) override;
  bool_t beginReadSingleVariableItem(uint32_t p_index, bool_t& p_found) override;
  bool_t beginReadUnknownSingleVariableItem(uint32_t p_index, String& p_typeName) override;
  // An item without "className" is a null object: found, with an empty class name, and entered
  // like any other item, since the caller ends every item it found.
  bool_t beginReadSingleObjectItem(uint32_t p_index, bool_t& p_found) override;

  // A single value is the attribute of that name, else the first token of the child element (an
  // element without tokens is found and leaves the value alone). A string is the attribute of that
  // name, unescaped, else the quoted sections of the child element joined by line feeds.
  ZOR_TEXT_FORMAT_VALUE_READS

 private:
  // The current element, null (with the reason logged in the name of p_function) while idle.
  XmlElement* getCurrent(const char* p_function) const;
  // The parent becomes current; the root stays where it is.
  void leaveElement();
  XmlElement* findChild(const String& p_name) const;
  // The p_index-th "item" child of the current element, or null.
  XmlElement* findItem(uint32_t p_index) const;
  uint32_t countItems(const XmlElement* p_element) const;
  // The raw text of the current element's attribute p_name; FALSE when it has none.
  bool_t findAttribute(const String& p_name, WrappedString& p_text) const;
  // The attribute p_name of p_element unescaped, or empty.
  static void readNameAttribute(const XmlElement* p_element, const char* p_name, String& p_out);
  // Enters p_element when it says which structure it holds; the type name is cleared otherwise.
  void enterStructure(XmlElement* p_element, String& p_typeName);
  // Enters p_element as an object: class name, class GUID text.
  void enterObject(XmlElement* p_element);

  // The hooks of the shared reads: without a document every read logs and fails; tokens are cut
  // at spaces, carriage returns and line feeds, strings are the closed double-quoted sections
  // (the bytes between them are not looked at).
  bool_t hasDocument(const char* p_function, bool_t& p_found, bool_t& p_result) const;
  static bool isSeparator(char p_byte);
  template <typename V>
  static void forEachString(const WrappedString& p_content, V p_visit);
  static void unescape(const String& p_text, String& p_out);
};

}  // namespace zor
