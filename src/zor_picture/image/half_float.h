// IEEE binary16 values to and from single precision, for the image operations that compute on
// half-float channels through floats: exact in the widening direction, rounded to nearest even in
// the narrowing one, with subnormals, infinities and NaN kept.
#pragma once

#include <cstdint>

namespace zor {

float zor_convertHalfToFloat(uint16_t p_half);
uint16_t zor_convertFloatToHalf(float p_value);

}  // namespace zor
