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
#include "zor_common/runtime/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/serialization/deserializer.h"

namespace zor {

// The XML deserializer level: the parser that owns the tree, and where in it reading stands.
struct XmlDeserializerLevel {
  ZOR_CLASS_IDENTITY("XmlDeserializer", ZOR_XML_DESERIALIZER_CLASS_GUID)

  // Owned; null while idle. A begin whose parse failed leaves it set.
  IXmlParser* m_parser = nullptr;
  // A node of the parser's tree, owned by it; null while idle.
  XmlElement* m_current = nullptr;

  void init_This();
  void release_This();
  // A copy is idle: documents are not copied.
  void copy_This(const XmlDeserializerLevel&) {}
  bool_t readSerialized_This(IDeserializer*) { return TRUE; }
  bool_t writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) { return TRUE; }
};

class XmlDeserializer : public ObjectLevelT<XmlDeserializer, Deserializer, XmlDeserializerLevel> {
 public:
  XmlDeserializer() {}
  ~XmlDeserializer() override {}
  XmlDeserializer(const XmlDeserializer&) = delete;
  XmlDeserializer& operator=(const XmlDeserializer&) = delete;


  // False on a begun deserializer and when the parser refuses the input; malformed text is no
  // failure, its variables just read as absent.
  bool_t begin(const void* p_data, size_t p_size) override;
  bool_t end() override;

  // Every read below returns FALSE without a document; an absent variable is found false and
  // TRUE, its value left alone.
  bool_t beginReadSingleVariable(const String& p_name, bool_t& p_found) override;
  // A child without "struct" is not entered: an empty type name says it is absent.
  bool_t beginReadUnknownSingleVariable(const String& p_name, String& p_typeName) override;
  void endReadSingleVariable() override { leaveElement(); }
  // The class name and GUID text come from "className" and "classGUID" (empty when absent), the
  // number of items from the "item" children.
  bool_t beginReadSingleObject(const String& p_name, bool_t& p_found) override;
  void endReadSingleObject() override { leaveElement(); }
  // The number of items is the number of "item" children; no item type is stored.
  bool_t beginReadMultipleVariables(const String& p_name, bool_t& p_found, uint8_t* p_itemType) override;
  void endReadMultipleVariables(uint8_t) override { leaveElement(); }
  bool_t beginReadSingleVariableItem(uint32_t p_index, bool_t& p_found) override;
  bool_t beginReadUnknownSingleVariableItem(uint32_t p_index, String& p_typeName) override;
  void endReadSingleVariableItem() override { leaveElement(); }
  // An item without "className" is a null object: found, with an empty class name, and entered
  // like any other item, since the caller ends every item it found.
  bool_t beginReadSingleObjectItem(uint32_t p_index, bool_t& p_found) override;
  void endReadSingleObjectItem() override { leaveElement(); }
  bool_t readNumberOfItems() override { return TRUE; }

  bool_t isBinary() const override { return FALSE; }
  bool_t isHeaderRequired() const override { return FALSE; }
  bool_t readSingleString(String&) override { return FALSE; }

  // A single value is the attribute of that name, else the first token of the child element (an
  // element without tokens is found and leaves the value alone). The caller-sized array forms
  // fill at most p_count values and leave the rest; the Array forms take one value a token and
  // leave the array alone when there is none. Boolean tokens shorter than four bytes are no
  // values and are skipped. A converter, when it accepts the text, replaces the conversion.
#define ZOR_XML_DESERIALIZER_DECLARE_READS(p_kind, p_type, p_code)                                                 \
  bool_t readSingle##p_kind##Variable(const String& p_name, bool_t& p_found, p_type& p_value,                      \
                                      SerializationConverter_FUNC<p_type> p_converter) override;                   \
  bool_t readMultiple##p_kind##Variables(const String& p_name, bool_t& p_found, uint32_t p_count, p_type* p_values, \
                                         SerializationConverter_FUNC<p_type> p_converter) override;                \
  bool_t readMultiple##p_kind##Variables(const String& p_name, bool_t& p_found, Array<p_type>& p_values,           \
                                         SerializationConverter_FUNC<p_type> p_converter) override;
  ZOR_SERIALIZER_INTEGER_TYPES(ZOR_XML_DESERIALIZER_DECLARE_READS)
  ZOR_XML_DESERIALIZER_DECLARE_READS(Boolean, bool_t, 1)
  ZOR_XML_DESERIALIZER_DECLARE_READS(Float, float, 11)
  ZOR_XML_DESERIALIZER_DECLARE_READS(Double, double, 12)
#undef ZOR_XML_DESERIALIZER_DECLARE_READS

  // A string is the attribute of that name, unescaped, else the quoted sections of the child
  // element joined by line feeds. An absent string keeps its value; a found one replaces it.
  bool_t readSingleStringVariable(const String& p_name, bool_t& p_found, String& p_value,
                                  SerializationConverter_FUNC<String> p_converter) override;
  // One string a closed quoted section; a section left open at the end is not read.
  bool_t readMultipleStringVariables(const String& p_name, bool_t& p_found, uint32_t p_count, String* p_values,
                                     SerializationConverter_FUNC<String> p_converter) override;
  bool_t readMultipleStringVariables(const String& p_name, bool_t& p_found, Array<String>& p_values,
                                     SerializationConverter_FUNC<String> p_converter) override;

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
  bool_t findAttribute(const char* p_name, size_t p_length, WrappedString& p_text) const;
  // The attribute p_name of p_element unescaped, or empty.
  static void readNameAttribute(const XmlElement* p_element, const char* p_name, String& p_out);
  // Enters p_element when it says which structure it holds; the type name is cleared otherwise.
  void enterStructure(XmlElement* p_element, String& p_typeName);
  // Enters p_element as an object: class name, class GUID text.
  void enterObject(XmlElement* p_element);

  // A value from the raw text of an attribute.
  template <typename T, typename P>
  bool_t readAttributeValue(const WrappedString& p_text, bool_t& p_found, T& p_value,
                            SerializationConverter_FUNC<T> p_converter, P p_parse, const char* p_function);
  // The tokens of the child p_name into p_values (p_count of them), or into p_array resized to
  // their number when p_array is given.
  template <typename T, typename P>
  bool_t readValues(const String& p_name, bool_t& p_found, uint32_t p_count, T* p_values, Array<T>* p_array,
                    SerializationConverter_FUNC<T> p_converter, P p_parse, uint8_t p_itemType, bool_t p_boolean,
                    const char* p_function);
  // The quoted sections of the child p_name, as readValues takes tokens.
  bool_t readStrings(const String& p_name, bool_t& p_found, uint32_t p_count, String* p_values, Array<String>* p_array,
                     SerializationConverter_FUNC<String> p_converter, const char* p_function);
};

}  // namespace zor
