// The text names of the audio enums: the serializers hand these converters to their byte
// operations so that the text formats store "FLOAT_32_LE" and "STEREO_L_R" instead of the numbers
// and accept the names when they read. The names are the members' own identifiers, value 0 first.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/text/string.h"

// With p_toValue the exact, case-sensitive name in p_name gives p_value; otherwise p_value gives
// its name. A name or value outside the table answers FALSE and leaves the other argument as it
// was; nothing is logged. The tables are constant, so any thread may call at any time.
zor::bool_t zor_convertAudioFormatEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertAudioModelEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertAudioOrderEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertAudioTypeBitsEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue);
