// The resampling arguments of an image's resizing and stretching: the filter that joins the
// source samples (InterpolationEnum, which graphs share), and the chroma subsampling argument that
// the resizing takes but does not read.
#pragma once

#include <cstdint>

#include "zor_common/math/interpolation_enum.h"

namespace zor {

// Passed through to the resizing, which ignores it; no value has a meaning yet.
enum class SubsamplingEnum : int32_t {};

}  // namespace zor
