// JsonSerializer, the writer of the JSON object format: documents people can read and exchange,
// as an unbraced list of members. Every variable an object writes becomes a member named after
// it; attribute fields stand on the line that opens their object, element fields on lines of
// their own. Objects carry "className" and "classGUID", structure values written with their type
// carry "struct", array items have no name. Booleans are the bare words TRUE and FALSE, numbers
// are bare, strings quoted; counts, indices and type codes are never written, a reader counts
// what it finds. The JSON writer does the escaping, the separators and the indentation.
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
#include "zor_common/serialization/i_json_writer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/serialization/serializer.h"
#include "zor_core/serialization/text_format_serializer.h"

namespace zor {

// The JSON serializer level: the writer of the current run.
struct JsonSerializerLevel : TextFormatSerializerLevelT<IJsonWriter> {
  ZOR_CLASS_IDENTITY("JsonSerializer", ZOR_JSON_SERIALIZER_CLASS_GUID)
};

class JsonSerializer
    : public ObjectLevelT<JsonSerializer, TextFormatSerializerT<JsonSerializer, IJsonWriter>, JsonSerializerLevel> {
 public:
  // The run logs nothing.
  bool_t begin() override;
  bool_t end() override;

  // Every begin opens an object member (an array for the multiple variables) and leaves it fresh,
  // so that the attribute pass that follows writes on its opening line. The declaration flag,
  // counts, indices and item types are not written.
  bool_t beginWriteSingleVariable(const String& p_name, bool_t p_declaration) override;
  bool_t beginWriteUnknownSingleVariable(const String& p_name, const String& p_typeName, bool_t p_declaration) override;
  void endWriteSingleVariable() override { endMember(FALSE); }
  bool_t beginWriteSingleObject(const String& p_name, const String& p_className, const String& p_classGUID) override;
  void endWriteSingleObject() override { endMember(FALSE); }
  bool_t beginWriteMultipleVariables(const String& p_name, uint32_t p_count, uint8_t p_itemType) override;
  void endWriteMultipleVariables() override { endMember(TRUE); }
  bool_t beginWriteSingleVariableItem(uint32_t p_index) override;
  bool_t beginWriteUnknownSingleVariableItem(uint32_t p_index, const String& p_typeName) override;
  void endWriteSingleVariableItem() override { endMember(FALSE); }
  // An item of empty class name (a null object) is a pair of braces.
  bool_t beginWriteSingleObjectItem(uint32_t p_index, const String& p_className, const String& p_classGUID) override;
  void endWriteSingleObjectItem() override { endMember(FALSE); }

  // A single value is one member: bare in its default text, quoted when a converter gives its
  // text instead (so is each value of a byte array); strings are always quoted, and one that
  // holds a line feed becomes an array of its lines. An attribute field is refused once anything
  // but attributes was written into its object. The values of an array line are joined by a
  // comma and a space.
  ZOR_TEXT_FORMAT_VALUE_WRITES

 private:
  // Closes the innermost member; nothing outside a run.
  void endMember(bool_t p_array);
  // An object member and the naming properties that are not empty, on its opening line.
  bool_t beginObjectMember(const String& p_name, const char* p_firstKey, const String& p_first,
                           const char* p_secondKey, const String& p_second);
  // One property: p_format's text bare, or the converter's quoted. Nothing is logged, so the
  // writing function's text goes unused.
  template <typename T, typename F>
  bool_t writeSingleValue(const String& p_name, const T& p_value, bool_t p_attribute,
                          SerializationConverter_FUNC<T> p_converter, F p_format, const char* p_function);
  // The array member of p_count values in lines of value texts: p_format's bare, or the
  // converter's quoted.
  template <typename T, typename F>
  bool_t writeValueLines(const String& p_name, uint32_t p_count, const T* p_values, uint8_t p_itemType,
                         uint32_t p_valuesPerLine, SerializationConverter_FUNC<T> p_converter, F p_format,
                         const char* p_function);
};

}  // namespace zor
