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
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/i_xml_writer.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/serialization/serializer.h"
#include "zor_core/serialization/text_format_serializer.h"

namespace zor {

// The XML serializer level: the writer of the current run.
struct XmlSerializerLevel : TextFormatSerializerLevelT<IXmlWriter> {
  ZOR_CLASS_IDENTITY("XmlSerializer", ZOR_XML_SERIALIZER_CLASS_GUID)
};

class XmlSerializer
    : public ObjectLevelT<XmlSerializer, TextFormatSerializerT<XmlSerializer, IXmlWriter>, XmlSerializerLevel> {
 public:
  // The run logs a begin on a begun serializer and an end outside a run.
  bool_t begin() override;
  bool_t end() override;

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

  // The output has no NUL and no signature. An empty value text fails the write (a single value:
  // with nothing written). A value element stands on one line: start tag, a space, the text, a
  // space, end tag. Each value of an array line is followed by a space.
  ZOR_TEXT_FORMAT_VALUE_WRITES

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
