// The escaped forms of a text inside XML (element and attribute names, attribute values, string
// content) and inside a JSON string, and their way back, and the form of an outside text (a file
// name, a path) inside a log line. The writers escape what they write; the
// parsers keep the escaped text as it is in the document, and the object formats unescape it.
//
// Each function replaces p_dst by the converted p_src; p_src and p_dst may be the same String, so
// a text is decoded in place. Texts are UTF-8 and worked on byte by byte: every byte of a
// multi-byte character is 0x80 or above and passes unchanged. Unescaping after escaping gives back
// the original bytes for every input. Nothing fails: an escape that is not one of the format's
// own is kept as text.
#pragma once

namespace zor {

class String;

}  // namespace zor

// "&", "<", ">", double quote and apostrophe become "&amp;", "&lt;", "&gt;", "&quot;", "&apos;".
void zor_escapeXmlText(const zor::String& p_src, zor::String& p_dst);
// Decodes those five references (case-sensitively); character references by number and other
// entity names stay as they are.
void zor_unescapeXmlText(const zor::String& p_src, zor::String& p_dst);
// Backspace, tab, line feed, form feed, carriage return, double quote and backslash become a
// backslash and "b", "t", "n", "f", "r", a double quote or a backslash. Nothing else is escaped:
// no "\u" forms are written.
void zor_escapeJsonText(const zor::String& p_src, zor::String& p_dst);
// Decodes those seven escapes; a backslash before any other byte, or at the very end, stays.
void zor_unescapeJsonText(const zor::String& p_src, zor::String& p_dst);

// A text from outside shown in a log line, which must stay one line: tab, line feed and carriage
// return become "\t", "\n" and "\r", the other bytes below 0x20 and 0x7F "\x" and two
// lower-case hexadecimal digits, and a backslash "\\", so that an escape in the text itself is
// told from one written here. The UTF-8 bytes of the C1 controls (U+0080..U+009F, U+0085 among
// them) and of U+2028 and U+2029, which break lines for readers that split by Unicode, become a
// "\x" form each. Every other byte passes unchanged, invalid UTF-8 too.
zor::String zor_escapeLogText(const zor::String& p_src);
