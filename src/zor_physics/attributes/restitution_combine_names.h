// The names of the restitution combine rules, by which the text formats store a rigid body's
// rule: "MAX", "MULTIPLY", "AVERAGE" and "COMBINE_MIN" for 0 to 3.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/text/string.h"

// p_toValue TRUE turns the name into its value, FALSE the value into its name. An unknown name
// or value answers FALSE and leaves the other argument as it was. The two maps are filled once,
// on the first conversion, and only read afterwards.
zor::bool_t zor_convertRestitutionCombineEnum(zor::String& p_name, int32_t& p_value, zor::bool_t p_toValue);
