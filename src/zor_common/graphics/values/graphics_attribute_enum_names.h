// The name converters of the drawing attribute's and the material nodes' enumerations, in the
// form the serializers take for their numbers: the text formats store "SOFT_LIGHT" or "MIRROR",
// the binary formats the number. The number's width is the one stored: 32 bits for the drawing
// attribute's three, 16 for the texture and operator modes.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/text/string.h"

// With p_toValue the exact, case-sensitive name in p_name gives p_value; otherwise p_value gives
// its name. A name or value outside the enumeration's table answers FALSE and leaves the other
// argument as it was; nothing is logged. Each table is filled once, by its first call, whichever
// thread makes it.
zor::bool_t zor_convertCompositingOperatorEnum(zor::String& p_name, uint32_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertLineCapEnum(zor::String& p_name, uint32_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertLineJoinEnum(zor::String& p_name, uint32_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertTextureExtendEnum(zor::String& p_name, int16_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertTextureFilteringEnum(zor::String& p_name, int16_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertTextureSubsamplingEnum(zor::String& p_name, int16_t& p_value, zor::bool_t p_toValue);
// ADDITION to DIVISION, 2 to 5; 0 and 1 have no name.
zor::bool_t zor_convertMaterialOperatorEnum(zor::String& p_name, int16_t& p_value, zor::bool_t p_toValue);
