// The text names of the pixel formats and colour spaces: the serializers hand these converters to
// their integer operations so that the text formats store "RGBA_32" and "BT_709" instead of the
// numbers and accept the names when they read. The names are the enumerators' own identifiers.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/text/string.h"

// With p_toValue the exact, case-sensitive name in p_name gives p_value; otherwise p_value gives
// its name. A name that is not in the table, or a value without a name (between two families,
// above YUV_I444), answers FALSE and leaves the other argument exactly as it was; nothing is
// logged. The table is filled by the first call, whichever thread makes it, and then only read.
zor::bool_t zor_convertPixelFormatEnum(zor::String& p_name, uint16_t& p_value, zor::bool_t p_toValue);
// The same table for the callers that keep a pixel format as a signed 32-bit value (the palette).
zor::bool_t zor_convertPixelFormatEnum(zor::String& p_name, int32_t& p_value, zor::bool_t p_toValue);

// The six colour spaces, "NONE" (0) to "BT_709_FR" (5), with the same contract.
zor::bool_t zor_convertColorSpaceEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue);
