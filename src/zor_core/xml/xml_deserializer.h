// XmlDeserializer, the reader of the XML object format (see XmlSerializer). begin parses the
// whole document once into the XML parser's element tree; every read then looks its variable up
// by name from a current element, first among its attributes, then among its child elements, and
// converts the still escaped text it finds. The current element moves down with each begin that
// finds something and back up with the matching end; the root stays current whatever ends follow.
// Elements and attributes nobody asks for are ignored, and the order of named fields does not
// matter; only the order of "item" elements and of the values inside one element counts.
//
// Without a document every operation logs that deserialization has not begun and fails; so do a
// begin on a begun deserializer and an end outside a run. The items of an element are its "item"
// children: an object's number of items is theirs, while an object item reports the number of
// items of its array.
//
// A single value is the attribute of that name, else the first token of the child element (an
// element without tokens is found and leaves the value alone). A string is the attribute of that
// name, unescaped, else the quoted sections of the child element joined by line feeds.
//
// The content of a value element is cut into tokens at spaces, carriage returns and line feeds
// only; a token longer than ValueText::MAXIMUM_LENGTH fails the read instead of being cut. The
// content of a string element is its double-quoted sections (the bytes between them are not
// looked at), each unescaped once.
//
// One document per run: begin on bytes that stay alive and unchanged until end, the reads, then
// end.
#pragma once

#include "zor_common/parsing/i_xml_parser.h"
#include "zor_common/parsing/xml_element.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/serialization/text_format_deserializer.h"

namespace zor {

struct XmlDeserializerLevel : TextFormatDeserializerLevelT<IXmlParser, XmlElement> {
  ZOR_CLASS_IDENTITY("XmlDeserializer", ZOR_XML_DESERIALIZER_CLASS_GUID)
};

class XmlDeserializer : public TextFormatDeserializerT<XmlDeserializer, XmlDeserializerLevel> {
  // How XML text and its tree are read (xml_deserializer.cpp).
  struct Rules;

 public:
  ZOR_TEXT_FORMAT_DESERIALIZER_OPERATIONS
};

}  // namespace zor
