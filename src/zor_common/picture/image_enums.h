// The resampling arguments of an image's resizing and stretching: the filter that joins the
// source samples, and the chroma subsampling argument that the resizing takes but does not read.
// InterpolationEnum is also how a graph joins its values, so the shapes store it and the layout
// names it (zor_convertInterpolationEnum).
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

// Passed through to the resizing, which ignores it; no value has a meaning yet.
enum class SubsamplingEnum : int32_t {};

}  // namespace zor
