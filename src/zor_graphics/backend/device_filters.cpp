/*
 * Each function follows one pattern: a value not above zero, or NaN, answers FALSE and leaves
 * p_drawn untouched, and a larger one is written out cut at its upper limit.
 */
#include "zor_graphics/backend/device_filters.h"

#include <algorithm>

namespace zor {

bool_t zor_getFilterMaskColor(const ColorRGBA<float>& p_color, ColorRGBA<float>& p_drawn) {
  if (!(p_color.a > 0)) {
    return FALSE;
  }
  p_drawn = ColorRGBA<float>(p_color.r, p_color.g, p_color.b, std::min(p_color.a, 1.0f));
  return TRUE;
}

bool_t zor_getFilterMaskOpacity(float p_opacity, float& p_drawn) {
  if (!(p_opacity > 0)) {
    return FALSE;
  }
  p_drawn = std::min(p_opacity, 1.0f);
  return TRUE;
}

bool_t zor_getFilterBlurRadius(float p_radius, float& p_drawn) {
  if (!(p_radius > 0)) {
    return FALSE;
  }
  p_drawn = std::min(p_radius, ZOR_FILTER_BLUR_MAX_RADIUS);
  return TRUE;
}

}  // namespace zor
