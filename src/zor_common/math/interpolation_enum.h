// How values between samples are joined: the filter of an image's resizing and stretching, and
// the way a graph joins its values, so the shapes store it and the layout names it
// (zor_convertInterpolationEnum).
#pragma once

#include <cstdint>

namespace zor {

// The resizing supports NEAREST and LINEAR only; the others join a graph's values.
enum class InterpolationEnum : int32_t {
  NEAREST = 0,
  LINEAR = 1,
  QUADRATIC = 2,
  CUBIC = 3,
  BEZIER_QUADRATIC = 4,
  BEZIER_CUBIC = 5,
  ROUND = 6,
};

}  // namespace zor
