// The JSON writer: appends JSON text to the output array of the writer part through calls that
// open an object or an array, add members and close it again. It keeps the open levels with an
// indentation of four spaces a level, writes ", " before the line feed that starts the next
// member, leaves member names out inside arrays, escapes names and string values and writes a
// string value that spans several lines as an array of its lines. A document is the member list
// of an object without its braces: the first call writes a member name. Calls out of order, and
// every call without an output array, return false and write nothing.
//
// The operations follow ITextWriter's in this order, which is part of the dispatch-table layout
// shared by the program and its plug-ins: never reorder, insert or remove one.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/serialization/i_text_writer.h"
#include "zor_common/text/string.h"

namespace zor {

// The JSON writer level's companion is reached through the companion interface alone.
typedef ObjectReserved JsonWriterReserved;

#define ZOR_JSON_WRITER_OPERATIONS(X)                                                                                  \
  /* Opens an object, or an array when p_array is true, on a new line after any earlier output; */                     \
  /* the name is written unless the enclosing level is an array. */                                                    \
  X(CHECKED, bool_t, beginTag, (const String& p_name, bool_t p_array), (p_name, p_array), )                            \
  /* Closes the innermost level with "]" when p_array is true, "}" otherwise: on the same line */                      \
  /* when nothing but members were written since it opened, else on a line of its own. */                              \
  X(CHECKED, bool_t, endTag, (bool_t p_array), (p_array), )                                                            \
  /* One member of the innermost level, on a new line when p_newLine is true; allowed without a */                     \
  /* new line only right after beginTag. With p_raw the value is written as it is (numbers, */                         \
  /* booleans, hexadecimal texts), otherwise as an escaped string, or as an array of its lines */                      \
  /* when it holds a line feed. */                                                                                     \
  X(CHECKED, bool_t, addProperty,                                                                                      \
    (const String& p_name, const String& p_value, bool_t p_raw, bool_t p_newLine),                                     \
    (p_name, p_value, p_raw, p_newLine), )                                                                             \
  /* The escaped content without quotes, after the indentation when p_indent is true. */                               \
  X(CHECKED, bool_t, addContent, (const String& p_content, bool_t p_indent), (p_content, p_indent), )                  \
  /* The text as it is; needs no open level. */                                                                        \
  X(CHECKED, bool_t, addSpecialCharacters, (const String& p_text), (p_text), )                                         \
  X(PLAIN, JsonWriterReserved*, getJsonWriterReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IJsonWriter, ITextWriter, ZOR_JSON_WRITER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IJsonWriter, "JsonWriter", Core, JSON_WRITER)
