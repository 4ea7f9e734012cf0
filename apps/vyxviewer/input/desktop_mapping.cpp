#include "apps/vyxviewer/input/desktop_mapping.h"

#include <algorithm>
#include <cmath>

namespace vyx {

using namespace zor;

bool_t mapPointerToDesktop(const Rect<double>& p_desktopRect, uint32_t p_imageWidth, uint32_t p_imageHeight,
                           const MonitorDisplay* p_monitor, int32_t p_x, int32_t p_y, Vector2<double>& p_position) {
  // Written so that a NaN size counts as empty.
  if (p_imageWidth == 0 || p_imageHeight == 0 || !(p_desktopRect.width > 0.0) || !(p_desktopRect.height > 0.0)) {
    return FALSE;
  }
  const double width = p_desktopRect.width;
  const double height = p_desktopRect.height;
  double x = double(p_imageWidth) / width * std::clamp(double(p_x) - p_desktopRect.x, 0.0, width);
  double y = double(p_imageHeight) / height * std::clamp(double(p_y) - p_desktopRect.y, 0.0, height);
  if (p_monitor != nullptr) {
    if (p_monitor->m_internalScaling) {
      x /= p_monitor->m_scaleFactor;
      y /= p_monitor->m_scaleFactor;
    }
    x += p_monitor->m_rect.x;
    y += p_monitor->m_rect.y;
  }
  // A scale factor of 0 from the server, or a rectangle placed at a non-finite point.
  if (!std::isfinite(x) || !std::isfinite(y)) {
    return FALSE;
  }
  p_position = Vector2<double>(x, y);
  return TRUE;
}

}  // namespace vyx
