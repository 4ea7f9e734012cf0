// JsonDeserializer, the reader of the JSON object format (see JsonSerializer). begin parses the
// whole document once into the JSON parser's element tree; every read then looks its variable up
// by name from a current element: a single value among its scalar members, else as the first
// value of the array member of that name; a list in the raw text of an array member. The current
// element moves down with each begin that finds something and back up with the matching end;
// more ends than begins leave no current element, and reads then find nothing.
//
// Array text is cut into tokens at spaces, commas, carriage returns and line feeds; a token
// longer than ValueText::MAXIMUM_LENGTH fails the read instead of being cut. String lists are the
// closed double-quoted strings of that text, each unescaped once.
//
// One document per run: begin on bytes that stay alive and unchanged until end, the reads, then
// end.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/parsing/i_json_parser.h"
#include "zor_common/parsing/json_element.h"
#include "zor_common/runtime/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/serialization/deserializer.h"

namespace zor {

// The JSON deserializer level: the parser that owns the tree, and where in it reading stands.
struct JsonDeserializerLevel {
  ZOR_CLASS_IDENTITY("JsonDeserializer", ZOR_JSON_DESERIALIZER_CLASS_GUID)

  // Owned; null while idle. A begin whose parse failed leaves it set until end.
  IJsonParser* m_parser = nullptr;
  // A node of the parser's tree, owned by it; null while idle.
  JsonElement* m_current = nullptr;

  void init_This();
  void release_This();
  // A copy is idle: documents are not copied.
  void copy_This(const JsonDeserializerLevel&) {}
  bool_t readSerialized_This(IDeserializer*) { return TRUE; }
  bool_t writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) { return TRUE; }
};

class JsonDeserializer : public ObjectLevelT<JsonDeserializer, Deserializer, JsonDeserializerLevel> {
 public:
  JsonDeserializer() {}
  ~JsonDeserializer() override {}
  JsonDeserializer(const JsonDeserializer&) = delete;
  JsonDeserializer& operator=(const JsonDeserializer&) = delete;


  // False on a begun deserializer and when the parser refuses the input; malformed text is no
  // failure, its variables just read as absent.
  bool_t begin(const void* p_data, size_t p_size) override;
  bool_t end() override;

  // Without a current element every begin below finds nothing and succeeds.
  bool_t beginReadSingleVariable(const String& p_name, bool_t& p_found) override;
  // A child without "struct" is not entered: an empty type name says nothing was entered.
  bool_t beginReadUnknownSingleVariable(const String& p_name, String& p_typeName) override;
  void endReadSingleVariable() override { leaveElement(); }
  // The class name and GUID text come from "className" and "classGUID" (empty when absent), the
  // number of items from the child's object and array items.
  bool_t beginReadSingleObject(const String& p_name, bool_t& p_found) override;
  void endReadSingleObject() override { leaveElement(); }
  // No item type is stored.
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

  // A single value is the scalar member of that name, else the first token of the array member
  // (an array without tokens, or an object, is found and leaves the value alone). Integers are
  // read with base 0 (0x hexadecimal, a leading 0 octal) and keep their low bits; a Boolean
  // member is true when its text holds TRUE, a Boolean token when it is TRUE. The caller-sized
  // list forms fill at most p_count values and leave the rest; the Array forms take one value a
  // token and leave the array alone when there is none. Boolean tokens shorter than four bytes
  // are no values and are skipped. A converter, when it accepts the text, replaces the
  // conversion.
#define ZOR_JSON_DESERIALIZER_DECLARE_READS(p_kind, p_type, p_code)                                                 \
  bool_t readSingle##p_kind##Variable(const String& p_name, bool_t& p_found, p_type& p_value,                       \
                                      SerializationConverter_FUNC<p_type> p_converter) override;                    \
  bool_t readMultiple##p_kind##Variables(const String& p_name, bool_t& p_found, uint32_t p_count, p_type* p_values, \
                                         SerializationConverter_FUNC<p_type> p_converter) override;                 \
  bool_t readMultiple##p_kind##Variables(const String& p_name, bool_t& p_found, Array<p_type>& p_values,            \
                                         SerializationConverter_FUNC<p_type> p_converter) override;
  ZOR_SERIALIZER_INTEGER_TYPES(ZOR_JSON_DESERIALIZER_DECLARE_READS)
  ZOR_JSON_DESERIALIZER_DECLARE_READS(Boolean, bool_t, 1)
  ZOR_JSON_DESERIALIZER_DECLARE_READS(Float, float, 11)
  ZOR_JSON_DESERIALIZER_DECLARE_READS(Double, double, 12)
#undef ZOR_JSON_DESERIALIZER_DECLARE_READS

  // A string is the scalar member of that name, unescaped, else the strings of the array member
  // joined by line feeds (the form a multi-line string is written in). An absent string keeps
  // its value; a found one replaces it.
  bool_t readSingleStringVariable(const String& p_name, bool_t& p_found, String& p_value,
                                  SerializationConverter_FUNC<String> p_converter) override;
  // One string a closed quoted string; one left open at the end is not read.
  bool_t readMultipleStringVariables(const String& p_name, bool_t& p_found, uint32_t p_count, String* p_values,
                                     SerializationConverter_FUNC<String> p_converter) override;
  bool_t readMultipleStringVariables(const String& p_name, bool_t& p_found, Array<String>& p_values,
                                     SerializationConverter_FUNC<String> p_converter) override;

 private:
  JsonElement* getCurrent() const { return getLevel().m_current; }
  // The parent becomes current; leaving the root leaves no current element.
  void leaveElement();
  JsonElement* findChild(const String& p_name) const;
  // The raw text of the current element's scalar member p_name; FALSE when it has none.
  bool_t findAttribute(const String& p_name, WrappedString& p_text) const;
  // The scalar member p_name of p_element unescaped, or empty.
  static void readNameAttribute(const JsonElement* p_element, const char* p_name, String& p_out);
  // Enters p_element when it says which structure it holds; the type name is cleared otherwise.
  void enterStructure(JsonElement* p_element, String& p_typeName);
  // Enters p_element as an object: class name, class GUID text, number of items.
  void enterObject(JsonElement* p_element);

  // A value from the raw text of a scalar member.
  template <typename T, typename P>
  bool_t readAttributeValue(const WrappedString& p_text, bool_t& p_found, T& p_value,
                            SerializationConverter_FUNC<T> p_converter, P p_parse);
  // The tokens of the array member p_name into p_values (p_count of them), or into p_array
  // resized to their number when p_array is given.
  template <typename T, typename P>
  bool_t readValues(const String& p_name, bool_t& p_found, uint32_t p_count, T* p_values, Array<T>* p_array,
                    SerializationConverter_FUNC<T> p_converter, P p_parse, uint8_t p_itemType, bool_t p_boolean,
                    const char* p_function);
  // The quoted strings of the array member p_name, as readValues takes tokens.
  bool_t readStrings(const String& p_name, bool_t& p_found, uint32_t p_count, String* p_values, Array<String>* p_array,
                     SerializationConverter_FUNC<String> p_converter, const char* p_function);
};

}  // namespace zor
