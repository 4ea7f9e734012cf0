#include "zor_system/wayland/wayland_display_layout_manager.h"

#include "zor_common/base/log.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/system/monitor_records.h"
#include "zor_system/wayland/wayland_system_display.h"

namespace zor {

void WaylandDisplayLayoutManagerLevel::release_This() {
  if (m_registeredDisplay != nullptr) {
    m_registeredDisplay->removeLayoutManager(m_registeredManager);
  }
  m_registeredDisplay = nullptr;
  m_registeredManager = nullptr;
}

const String& WaylandDisplayLayoutManager::getLibName() const {
  static const String s_name("wayland");
  return s_name;
}

bool_t WaylandDisplayLayoutManager::start() {
  ISystemDisplay* m_systemDisplay = getSystemDisplay();
  ZOR_ASSERT(m_systemDisplay != NULL);
  WaylandSystemDisplay* display = dynamic_cast<WaylandSystemDisplay*>(m_systemDisplay);
  if (display == nullptr) {
    ZOR_LOG_WARN("Unable to start the Wayland display layout manager on a display of another kind");
    return FALSE;
  }
  WaylandDisplayLayoutManagerLevel& level = getLevel();
  if (level.m_registeredDisplay == nullptr) {
    level.m_registeredDisplay = display;
    level.m_registeredManager = this;
    display->addLayoutManager(this);
  }
  return TRUE;
}

bool_t WaylandDisplayLayoutManager::getDisplayLayout(DisplayLayout& p_layout) const {
  DisplayLayoutManagerReserved* reserved = getDisplayLayoutManagerReserved();
  if (!reserved->isLayoutOutdated()) {
    return DisplayLayoutManager::getDisplayLayout(p_layout);
  }
  ISystemDisplay* m_systemDisplay = getSystemDisplay();
  ZOR_ASSERT(m_systemDisplay != NULL);
  DisplayLayout layout;
  HashMap<String, MonitorDisplay> monitors;
  String primary;
  // The Wayland display always answers with its finished outputs, none being a valid answer.
  if (!m_systemDisplay->getActiveMonitorDisplays(monitors, primary)) {
    return FALSE;
  }
  for (auto it = monitors.begin(); it != monitors.end(); ++it) {
    layout.m_monitorDisplays.pushBack(it->m_first, it->m_second, nullptr);
  }
  layout.m_primaryDisplay = primary;
  reserved->setLayoutOutdated(FALSE);
  reserved->setDisplayLayout(layout);
  return DisplayLayoutManager::getDisplayLayout(p_layout);
}

bool_t WaylandDisplayLayoutManager::changeDisplayLayout(const DisplayLayout&,
                                                        ChangeDisplayLayoutErrorTypeEnum* p_error) {
  getDisplayLayoutManagerReserved()->setLayoutOutdated(TRUE);
  if (p_error != nullptr) {
    *p_error = static_cast<ChangeDisplayLayoutErrorTypeEnum>(0);
  }
  return TRUE;
}

}  // namespace zor
