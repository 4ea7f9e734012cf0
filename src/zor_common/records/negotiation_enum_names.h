// The name converters of the negotiation enumerations: the request and proposal levels and the
// frame codec enumerations. The serializers call them to store a member by its name in the text
// formats and to read it back; the binary formats store the number.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/text/string.h"

// Each converter has the shape of zor::EnumTextConverterFunction: with p_textToValue the exact,
// upper-case name in p_text gives p_value, otherwise p_value gives its name. A name or number
// outside the enumeration answers FALSE and leaves the other argument as it was.
//
// All 35 request levels, "NONE" to "MANDATORY_16".
zor::bool_t zor_convertRequestTypeEnumName(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
// Only "NONE", "OPTIONAL" and "MANDATORY": a numbered request level has no proposal name.
zor::bool_t zor_convertProposalTypeEnumName(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
zor::bool_t zor_convertFrameCodecRatingEnumName(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
zor::bool_t zor_convertFrameCodecProfileEnumName(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
zor::bool_t zor_convertCompressionTypeEnumName(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
zor::bool_t zor_convertColorSpaceEnumName(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
zor::bool_t zor_convertPixelPlanesModelEnumName(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
