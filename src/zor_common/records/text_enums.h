// The enums of text layout and text drawing, and the name tables of those that text records hand
// to the serializers: the page types and ellipsis kinds of a text page, the indentation that text
// drawing takes, the attributes of rich text runs and the kinds of text regions. Each text enum
// has a name function ("Unknown" for a number without a name) and a name list; the four enums a
// text page serializes (its two placements among them) have name converters, through which the
// text formats store the member by name while binary formats store the byte.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/text/string.h"

namespace zor {

// Held as full 32-bit numbers by their owners, like the placements; one byte when serialized.
enum class TextPageTypeEnum : int32_t { SINGLELINE = 0, MULTILINE = 1, PASSWORD = 2, ELLIPSIS = 3 };
// Unlike the placements, LEFT_RIGHT comes before CENTER.
enum class TextEllipsisTypeEnum : int32_t { LEFT = 0, RIGHT = 1, LEFT_RIGHT = 2, CENTER = 3 };
// Unlike the placements, CENTER comes before RIGHT.
enum class TextIndentationEnum : int32_t { LEFT = 0, CENTER = 1, RIGHT = 2, JUSTIFIED = 3 };
enum class TextAttributeTypeEnum : int32_t { FONT = 0, SIZE = 1, BOLD = 2, ITALIC = 3, INDENTATION = 4, COLOR = 5 };
enum class TextRegionTypeEnum : int32_t { NONE = 0, RANGE = 1, RECT = 2 };

}  // namespace zor

// Name functions: constant texts that live as long as the program, never null, no lock taken. The
// argument is compared at its full width, so a negative number has no name either.
const char* zor_getTextIndentationString(zor::TextIndentationEnum p_value);
const char* zor_getTextPageTypeString(zor::TextPageTypeEnum p_value);
const char* zor_getTextAttributeTypeString(zor::TextAttributeTypeEnum p_value);
const char* zor_getTextRegionTypeString(zor::TextRegionTypeEnum p_value);
const char* zor_getTextEllipsisTypeString(zor::TextEllipsisTypeEnum p_value);

// Name lists: append every member's name in value order; the list is not cleared.
void zor_getTextIndentationStrings(zor::List<zor::String>& p_names);
void zor_getTextPageTypeStrings(zor::List<zor::String>& p_names);
void zor_getTextAttributeTypeStrings(zor::List<zor::String>& p_names);
void zor_getTextRegionTypeStrings(zor::List<zor::String>& p_names);
void zor_getTextEllipsisTypeStrings(zor::List<zor::String>& p_names);

// Name converters (zor::EnumTextConverterFunction): with p_toValue the exact, case-sensitive name
// in p_text gives p_value, otherwise p_value gives its name; FALSE, the other argument left as it
// was, for any other name or value.
zor::bool_t zor_convertHorizontalPlacementName(zor::String& p_text, uint8_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertVerticalPlacementName(zor::String& p_text, uint8_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertTextPageTypeName(zor::String& p_text, uint8_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertTextEllipsisTypeName(zor::String& p_text, uint8_t& p_value, zor::bool_t p_toValue);
