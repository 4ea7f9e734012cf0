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

// The JSON deserializer level: the parser that owns the tree, and where in it reading stands.
struct JsonDeserializerLevel : TextFormatDeserializerLevelT<IJsonParser, JsonElement> {
  ZOR_CLASS_IDENTITY("JsonDeserializer", ZOR_JSON_DESERIALIZER_CLASS_GUID)
};

class JsonDeserializer : public ObjectLevelT<JsonDeserializer,
                                             TextFormatDeserializerT<JsonDeserializer, IJsonParser, JsonElement>,
                                             JsonDeserializerLevel> {
  friend class TextFormatDeserializerT<JsonDeserializer, IJsonParser, JsonElement>;

 public:
  JsonDeserializer() {}
  ~JsonDeserializer() override {}
  JsonDeserializer(const JsonDeserializer&) = delete;
  JsonDeserializer& operator=(const JsonDeserializer&) = delete;

  // The run logs nothing.
  bool_t begin(const void* p_data, size_t p_size) override;
  bool_t end() override;

  // Without a current element every begin below finds nothing and succeeds.
  bool_t beginReadSingleVariable(const String& p_name, bool_t& p_found) override;
  // A child without "struct" is not entered: an empty type name says nothing was entered.
  bool_t beginReadUnknownSingleVariable(const String& p_name, String& p_typeName) override;
  // The class name and GUID text come from "className" and "classGUID" (empty when absent), the
  // number of items from the child's object and array items.
  bool_t beginReadSingleObject(const String& p_name, bool_t& p_found) override;
  // No item type is stored.
  bool_t beginReadMultipleVariables(const String& p_name, bool_t& p_found, uint8_t* p_itemType) override;
  bool_t beginReadSingleVariableItem(uint32_t p_index, bool_t& p_found) override;
  bool_t beginReadUnknownSingleVariableItem(uint32_t p_index, String& p_typeName) override;
  // An item without "className" is a null object: found, with an empty class name, and entered
  // like any other item, since the caller ends every item it found.
  bool_t beginReadSingleObjectItem(uint32_t p_index, bool_t& p_found) override;

  // A single value is the scalar member of that name, else the first token of the array member (an
  // array without tokens, or an object, is found and leaves the value alone). Integers are read with
  // base 0 (0x hexadecimal, a leading 0 octal) and keep their low bits; a Boolean member is true
  // when its text holds TRUE, a Boolean token when it is TRUE. A string is the scalar member of that
  // name, unescaped, else the strings of the array member joined by line feeds (the form a multi-
  // line string is written in).
  ZOR_TEXT_FORMAT_VALUE_READS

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


  // The hooks of the shared reads: without a document every read finds nothing and succeeds;
  // tokens are cut at spaces, commas, carriage returns, line feeds and double quotes (a value
  // list holds bare numbers and the quoted names a converter wrote, and a name reaches the
  // converter without its quotes); strings are the closed double-quoted strings, in which a
  // backslash escapes the byte after it.
  bool_t hasDocument(const char* p_function, bool_t& p_found, bool_t& p_result) const;
  static bool isSeparator(char p_byte);
  template <typename V>
  static void forEachString(const WrappedString& p_content, V p_visit);
  static void unescape(const String& p_text, String& p_out);
};

}  // namespace zor
