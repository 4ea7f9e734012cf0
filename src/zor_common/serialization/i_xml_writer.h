// The XML writer: appends XML text to the output array of the writer part through a few calls
// (open a tag, add attributes, add content, close the tag). It keeps the open elements and their
// indentation of four spaces a level, closes a start tag only once it knows whether content or
// a child follows (">") or the element stays empty (" />"), and escapes names, attribute values
// and string content. Calls that need an open element or an open start tag, and every call
// without an output array, return false and write nothing.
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

// The XML writer level's companion is reached through the companion interface alone.
typedef ObjectReserved XmlWriterReserved;

#define ZOR_XML_WRITER_OPERATIONS(X)                                                                                   \
  /* Starts a line (after any earlier output) with "<" and the name, or "<?" and the name for a */                     \
  /* processing instruction such as the XML declaration. The start tag stays open for attributes. */                   \
  X(CHECKED, bool_t, beginTag,                                                                                         \
    (const String& p_name, bool_t p_processingInstruction), (p_name, p_processingInstruction), )                       \
  /* A space, the name, "=", and the value in double quotes; only while a start tag is open. */                        \
  X(CHECKED, bool_t, addProperty, (const String& p_name, const String& p_value), (p_name, p_value), )                  \
  /* The content as it is, without escaping, after the indentation when p_indent is true. */                           \
  X(CHECKED, bool_t, addNumberContent, (const String& p_content, bool_t p_indent), (p_content, p_indent), )            \
  /* The escaped content in double quotes. With a first break (a pointer to the first line feed */                     \
  /* of the content, or to its first carriage return when it has none) the content is written as */                    \
  /* one quoted line per line, each after the indentation when p_indent is true; the carriage */                       \
  /* return of a carriage return and line feed pair is left out. */                                                    \
  X(CHECKED, bool_t, addStringContent,                                                                                 \
    (const String& p_content, bool_t p_indent, const char* p_firstBreak), (p_content, p_indent, p_firstBreak), )       \
  /* The text as it is; needs no open element. */                                                                      \
  X(CHECKED, bool_t, addSpecialCharacters, (const String& p_text), (p_text), )                                         \
  /* Closes the innermost element: " />" (or "?>") while its start tag is still open, otherwise */                     \
  /* its end tag, on a new line at its indentation when p_newLine is true. */                                          \
  X(CHECKED, bool_t, endTag, (bool_t p_newLine), (p_newLine), )                                                        \
  X(PLAIN, XmlWriterReserved*, getXmlWriterReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IXmlWriter, ITextWriter, ZOR_XML_WRITER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IXmlWriter, "XmlWriter", Core, XML_WRITER)
