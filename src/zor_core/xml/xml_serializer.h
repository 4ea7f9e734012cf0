// XmlSerializer, the writer of the XML object format, the text form of objects for files people
// read and edit (saved state, pages, scenes). Every variable an object writes becomes an element
// named after it, or, written with the attribute flag, an attribute of the element of the object
// or structure being written; array items are "item" elements, objects carry "className" and
// "classGUID", structure values written with their type carry "struct". Counts, indices and type
// codes are never written: a reader counts values and items. The XML writer does the escaping,
// the line breaks and the indentation (four spaces a level).
//
// One document per run: begin makes the writer over a new output array, the object writes itself
// (an attribute pass, then an element pass), the caller takes the text, end lets writer and text
// go.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/runtime/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/i_xml_writer.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/serialization/serializer.h"

namespace zor {

// The XML serializer level: the writer of the current run.
struct XmlSerializerLevel {
  ZOR_CLASS_IDENTITY("XmlSerializer", ZOR_XML_SERIALIZER_CLASS_GUID)

  // Owned, and through it the output; null outside a run.
  IXmlWriter* m_writer = nullptr;

  void init_This();
  void release_This();
  // A copy holds no run: two serializers appending to one output would interleave documents.
  void copy_This(const XmlSerializerLevel& p_src);
  bool_t readSerialized_This(IDeserializer*) { return TRUE; }
  bool_t writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) { return TRUE; }
};

class XmlSerializer : public ObjectLevelT<XmlSerializer, Serializer, XmlSerializerLevel> {
 public:

  bool_t begin() override;
  bool_t end() override;

  // No header pass and no structure descriptions.
  bool_t beginWriteHeader() override { return TRUE; }
  void endWriteHeader() override {}
  bool_t beginWriteHeaderStructure(const String&) override { return FALSE; }
  void endWriteHeaderStructure() override {}
  bool_t writeHeaderVariable(const String&, uint8_t, uint8_t, const String&) override { return TRUE; }

  // The begin operations leave the start tag open, so that the attribute pass that follows adds
  // its fields to it. A declaration is written as a processing instruction.
  bool_t beginWriteSingleVariable(const String& p_name, bool_t p_declaration) override;
  bool_t beginWriteUnknownSingleVariable(const String& p_name, const String& p_typeName, bool_t p_declaration) override;
  void endWriteSingleVariable() override { endElement(); }
  bool_t beginWriteSingleObject(const String& p_name, const String& p_className, const String& p_classGUID) override;
  void endWriteSingleObject() override { endElement(); }
  bool_t beginWriteMultipleVariables(const String& p_name, uint32_t p_count, uint8_t p_itemType) override;
  void endWriteMultipleVariables() override { endElement(); }
  bool_t beginWriteSingleVariableItem(uint32_t p_index) override;
  bool_t beginWriteUnknownSingleVariableItem(uint32_t p_index, const String& p_typeName) override;
  void endWriteSingleVariableItem() override { endElement(); }
  // An item of empty class name (a null object) has neither "className" nor "classGUID".
  bool_t beginWriteSingleObjectItem(uint32_t p_index, const String& p_className, const String& p_classGUID) override;
  void endWriteSingleObjectItem() override { endElement(); }
  bool_t writeNumberOfItems(const uint32_t&) override { return TRUE; }

  // The UTF-8 text so far, without NUL or signature; null and 0 outside a run.
  const uint8_t* getOutputData() const override;
  size_t getOutputDataSize() const override;
  bool_t isBinary() const override { return FALSE; }
  bool_t isHeaderRequired() const override { return FALSE; }
  bool_t writeSingleString(const String&) override { return FALSE; }

  // A converter's text, when it gives one, replaces the value text, in a single value as in each
  // value of a byte array. An empty value text fails the write (a single value: with nothing
  // written). A value element stands on one line: start tag, a space, the
  // text, a space, end tag. An array of a count of 0 or null values writes nothing at all; its
  // values stand on lines of p_valuesPerLine values (0: all on one), each followed by a space.
#define ZOR_XML_SERIALIZER_DECLARE_INTEGER(p_kind, p_type, p_code)                                        \
  bool_t writeSingle##p_kind##Variable(const String& p_name, const p_type& p_value, bool_t p_hexadecimal, \
                                       bool_t p_attribute, SerializationConverter_FUNC<p_type> p_converter) override;
  ZOR_SERIALIZER_INTEGER_TYPES(ZOR_XML_SERIALIZER_DECLARE_INTEGER)
#undef ZOR_XML_SERIALIZER_DECLARE_INTEGER
#define ZOR_XML_SERIALIZER_DECLARE_MULTIPLE_INTEGER(p_kind, p_type, p_code)                            \
  bool_t writeMultiple##p_kind##Variables(const String& p_name, uint32_t p_count, const p_type* p_values, \
                                          uint32_t p_valuesPerLine, bool_t p_hexadecimal) override;
  ZOR_SERIALIZER_MULTIPLE_INTEGER_TYPES(ZOR_XML_SERIALIZER_DECLARE_MULTIPLE_INTEGER)
#undef ZOR_XML_SERIALIZER_DECLARE_MULTIPLE_INTEGER
  bool_t writeMultipleUInt8Variables(const String& p_name, uint32_t p_count, const uint8_t* p_values,
                                     uint32_t p_valuesPerLine, bool_t p_hexadecimal,
                                     SerializationConverter_FUNC<uint8_t> p_converter) override;
#define ZOR_XML_SERIALIZER_DECLARE_PLAIN(p_kind, p_type, p_code)                                          \
  bool_t writeSingle##p_kind##Variable(const String& p_name, const p_type& p_value, bool_t p_attribute,   \
                                       SerializationConverter_FUNC<p_type> p_converter) override;         \
  bool_t writeMultiple##p_kind##Variables(const String& p_name, uint32_t p_count, const p_type* p_values, \
                                          uint32_t p_valuesPerLine) override;
  ZOR_SERIALIZER_PLAIN_TYPES(ZOR_XML_SERIALIZER_DECLARE_PLAIN)
#undef ZOR_XML_SERIALIZER_DECLARE_PLAIN

  // A null object is an absent element.
  bool_t writeNullObject() override { return TRUE; }
  bool_t writeEmptyVariable() override { return TRUE; }

 private:
  // The writer of the run, null (with the reason logged in the name of p_function) outside one.
  IXmlWriter* getRunWriter(const char* p_function) const;
  // The end tag on its own line; nothing outside a run.
  void endElement();
  // A start tag and the attributes that are not empty.
  bool_t beginElement(const String& p_name, bool_t p_declaration, const char* p_function);
  bool_t addOptionalProperty(IXmlWriter* p_writer, const char* p_name, const String& p_value);
  // One value: its text (p_format's, or the converter's), then an attribute or an element of its
  // own.
  template <typename T, typename F>
  bool_t writeSingleValue(const String& p_name, const T& p_value, bool_t p_attribute,
                          SerializationConverter_FUNC<T> p_converter, F p_format, const char* p_function);
  // The element of an array and its lines of value texts, each p_format's or the converter's.
  template <typename T, typename F>
  bool_t writeValueLines(const String& p_name, uint32_t p_count, const T* p_values, uint8_t p_itemType,
                         uint32_t p_valuesPerLine, SerializationConverter_FUNC<T> p_converter, F p_format,
                         const char* p_function);
};

}  // namespace zor
