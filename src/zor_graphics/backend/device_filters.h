// The values the whole-frame filters of every device draw with: a colour mask's colour, an image
// mask's opacity and a blur's radius, each refused when it would draw nothing and capped where the
// filter's shaders stop.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/math/color.h"

namespace zor {

// The widest blur the shaders sample: offsets of -8 to 8 pixels.
constexpr float ZOR_FILTER_BLUR_MAX_RADIUS = 8.0f;

// The colour with its alpha capped at 1; false for an alpha not above 0 (or NaN): nothing drawn.
bool_t zor_getFilterMaskColor(const ColorRGBA<float>& p_color, ColorRGBA<float>& p_drawn);
// The opacity capped at 1; false when it is not above 0.
bool_t zor_getFilterMaskOpacity(float p_opacity, float& p_drawn);
// The radius capped at ZOR_FILTER_BLUR_MAX_RADIUS; false when it is not above 0.
bool_t zor_getFilterBlurRadius(float p_radius, float& p_drawn);

}  // namespace zor
