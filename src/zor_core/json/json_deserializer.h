// JsonDeserializer, the reader of the JSON object format (see JsonSerializer). begin parses the
// whole document once into the JSON parser's element tree; every read then looks its variable up
// by name from a current element: a single value among its scalar members, else as the first
// value of the array member of that name; a list in the raw text of an array member. The current
// element moves down with each begin that finds something and back up with the matching end;
// more ends than begins leave no current element, and reads then find nothing.
//
// Without a document every operation finds nothing and succeeds, and the run logs nothing. An
// object's number of items is the number of its object and array items, an object item's its own.
//
// A single value is the scalar member of that name, else the first token of the array member (an
// array without tokens, or an object, is found and leaves the value alone). Integers are read with
// base 0 (0x hexadecimal, a leading 0 octal) and keep their low bits; a Boolean member is true
// when its text holds TRUE, a Boolean token when it is TRUE. A string is the scalar member of that
// name, unescaped, else the strings of the array member joined by line feeds (the form a multi-
// line string is written in).
//
// Array text is cut into tokens at spaces, commas, carriage returns, line feeds and double quotes;
// a token longer than ValueText::MAXIMUM_LENGTH fails the read instead of being cut. String lists
// are the closed double-quoted strings of that text, in which a backslash escapes the byte after
// it, each unescaped once.
//
// One document per run: begin on bytes that stay alive and unchanged until end, the reads, then
// end.
#pragma once

#include "zor_common/parsing/i_json_parser.h"
#include "zor_common/parsing/json_element.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/serialization/text_format_deserializer.h"

namespace zor {

struct JsonDeserializerLevel : TextFormatDeserializerLevelT<IJsonParser, JsonElement> {
  ZOR_CLASS_IDENTITY("JsonDeserializer", ZOR_JSON_DESERIALIZER_CLASS_GUID)
};

class JsonDeserializer : public TextFormatDeserializerT<JsonDeserializer, JsonDeserializerLevel> {
  // How JSON text and its tree are read (json_deserializer.cpp).
  struct Rules;

 public:
  ZOR_TEXT_FORMAT_DESERIALIZER_OPERATIONS
};

}  // namespace zor
