#include "zor_system/display/system_display.h"

#include "zor_system/display/window.h"

namespace zor {

bool_t SystemDisplay::getMonitorDisplayFromPoint(const Vector2<int>& p_point, MonitorDisplay& p_monitor,
                                                 bool_t& p_primary) const {
  const ISystemDisplay* top = dynamic_cast<const ISystemDisplay*>(getTLIObject());
  if (top == nullptr) {
    top = this;
  }
  HashMap<String, MonitorDisplay> monitors;
  String primaryName;
  if (!top->getActiveMonitorDisplays(monitors, primaryName)) {
    return FALSE;
  }
  p_primary = FALSE;
  for (auto position = monitors.beginConst(); position != monitors.endConst(); ++position) {
    const MonitorDisplay& monitor = position->m_second;
    const double factor = zor_getMonitorLayoutFactor(monitor);
    const int32_t width = static_cast<int32_t>(monitor.m_rect.width / factor);
    const int32_t height = static_cast<int32_t>(monitor.m_rect.height / factor);
    // Half-open, so that a point on the edge two monitors share belongs to one of them.
    if (p_point.x >= monitor.m_rect.x && p_point.x < monitor.m_rect.x + width && p_point.y >= monitor.m_rect.y &&
        p_point.y < monitor.m_rect.y + height) {
      p_monitor = monitor;
      p_primary = monitor.m_name == primaryName ? TRUE : FALSE;
      return TRUE;
    }
  }
  return FALSE;
}

}  // namespace zor
