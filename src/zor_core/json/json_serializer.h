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
#include "zor_common/runtime/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_json_writer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/serialization/serializer.h"

namespace zor {

// The JSON serializer level: the writer of the current run.
struct JsonSerializerLevel {
  ZOR_CLASS_IDENTITY("JsonSerializer", ZOR_JSON_SERIALIZER_CLASS_GUID)

  // Owned, and through it the output; null outside a run.
  IJsonWriter* m_writer = nullptr;

  void init_This();
  void release_This();
  // A copy holds no run: two serializers appending to one output would interleave documents.
  void copy_This(const JsonSerializerLevel&) {}
  bool_t readSerialized_This(IDeserializer*) { return TRUE; }
  bool_t writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) { return TRUE; }
};

class JsonSerializer : public ObjectLevelT<JsonSerializer, Serializer, JsonSerializerLevel> {
 public:

  // False, with the run left as it is, on a begun serializer; end is false outside a run.
  bool_t begin() override;
  bool_t end() override;

  // No header pass and no structure descriptions.
  bool_t beginWriteHeader() override { return TRUE; }
  void endWriteHeader() override {}
  bool_t beginWriteHeaderStructure(const String&) override { return FALSE; }
  void endWriteHeaderStructure() override {}
  bool_t writeHeaderVariable(const String&, uint8_t, uint8_t, const String&) override { return TRUE; }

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
  bool_t writeNumberOfItems(const uint32_t&) override { return TRUE; }

  // The UTF-8 text so far; null and 0 outside a run.
  const uint8_t* getOutputData() const override;
  size_t getOutputDataSize() const override;
  bool_t isBinary() const override { return FALSE; }
  bool_t isHeaderRequired() const override { return FALSE; }
  bool_t writeSingleString(const String&) override { return FALSE; }

  // A single value is one member: bare in its default text, quoted when a converter gives its
  // text instead (so is each value of a byte array); strings are always quoted, and one that
  // holds a line feed becomes an array of its lines. An attribute field is refused once anything
  // but attributes was written into its object. An array of a count of 0 or null values writes
  // nothing at all; its values stand on lines of p_valuesPerLine values (0: all on one), joined by
  // a comma and a space.
#define ZOR_JSON_SERIALIZER_DECLARE_INTEGER(p_kind, p_type, p_code)                                        \
  bool_t writeSingle##p_kind##Variable(const String& p_name, const p_type& p_value, bool_t p_hexadecimal, \
                                       bool_t p_attribute, SerializationConverter_FUNC<p_type> p_converter) override;
  ZOR_SERIALIZER_INTEGER_TYPES(ZOR_JSON_SERIALIZER_DECLARE_INTEGER)
#undef ZOR_JSON_SERIALIZER_DECLARE_INTEGER
#define ZOR_JSON_SERIALIZER_DECLARE_MULTIPLE_INTEGER(p_kind, p_type, p_code)                            \
  bool_t writeMultiple##p_kind##Variables(const String& p_name, uint32_t p_count, const p_type* p_values, \
                                          uint32_t p_valuesPerLine, bool_t p_hexadecimal) override;
  ZOR_SERIALIZER_MULTIPLE_INTEGER_TYPES(ZOR_JSON_SERIALIZER_DECLARE_MULTIPLE_INTEGER)
#undef ZOR_JSON_SERIALIZER_DECLARE_MULTIPLE_INTEGER
  bool_t writeMultipleUInt8Variables(const String& p_name, uint32_t p_count, const uint8_t* p_values,
                                     uint32_t p_valuesPerLine, bool_t p_hexadecimal,
                                     SerializationConverter_FUNC<uint8_t> p_converter) override;
#define ZOR_JSON_SERIALIZER_DECLARE_PLAIN(p_kind, p_type, p_code)                                         \
  bool_t writeSingle##p_kind##Variable(const String& p_name, const p_type& p_value, bool_t p_attribute,   \
                                       SerializationConverter_FUNC<p_type> p_converter) override;         \
  bool_t writeMultiple##p_kind##Variables(const String& p_name, uint32_t p_count, const p_type* p_values, \
                                          uint32_t p_valuesPerLine) override;
  ZOR_SERIALIZER_PLAIN_TYPES(ZOR_JSON_SERIALIZER_DECLARE_PLAIN)
#undef ZOR_JSON_SERIALIZER_DECLARE_PLAIN

  // A null object is an absent member, or the braces of its item.
  bool_t writeNullObject() override { return TRUE; }
  bool_t writeEmptyVariable() override { return TRUE; }

 private:
  // Closes the innermost member; nothing outside a run.
  void endMember(bool_t p_array);
  // An object member and the naming properties that are not empty, on its opening line.
  bool_t beginObjectMember(const String& p_name, const char* p_firstKey, const String& p_first,
                           const char* p_secondKey, const String& p_second);
  // One property: p_format's text bare, or the converter's quoted.
  template <typename T, typename F>
  bool_t writeSingleValue(const String& p_name, const T& p_value, bool_t p_attribute,
                          SerializationConverter_FUNC<T> p_converter, F p_format);
  // The array member of p_count values in lines of value texts: p_format's bare, or the
  // converter's quoted.
  template <typename T, typename F>
  bool_t writeValueLines(const String& p_name, uint32_t p_count, const T* p_values, uint8_t p_itemType,
                         uint32_t p_valuesPerLine, SerializationConverter_FUNC<T> p_converter, F p_format);
};

}  // namespace zor
