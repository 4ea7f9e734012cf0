/*
 * Builds a fixed two-display layout around the system display's primary monitor and serves it as
 * the layout manager's state. start() puts that layout into the reserved part of the base manager,
 * and changeDisplayLayout() reads it from there, edits a copy and stores the copy only if every
 * requested display passes. An accepted change signals m_changed, on which the thread running
 * notify() waits before it calls the after-change handler. The same event carries stop requests
 * through wake(), so notify() looks for a stop each time it wakes.
 */
#include "e2e/scripted_layout_manager.h"

#include <initializer_list>

#include "zor_common/base/log.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/math/rational.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace zor_road {

using namespace zor;

namespace {

// Reported when an active display asks for a size that none of its modes has.
constexpr ChangeDisplayLayoutErrorTypeEnum NO_USABLE_MODE = static_cast<ChangeDisplayLayoutErrorTypeEnum>(1);
// Reported when a request names a display the stored layout lacks.
constexpr ChangeDisplayLayoutErrorTypeEnum OTHER_FAILURE = static_cast<ChangeDisplayLayoutErrorTypeEnum>(3);

// Callers may pass null when they don't want the reason.
void setError(ChangeDisplayLayoutErrorTypeEnum* p_error, ChangeDisplayLayoutErrorTypeEnum p_value) {
  if (p_error != nullptr) {
    *p_error = p_value;
  }
}

// Rates are whole hertz over a denominator of 1, kept in the order given: {60, 50} becomes 60/1,
// then 50/1.
MonitorMode mode(uint32_t p_width, uint32_t p_height, std::initializer_list<int32_t> p_hertz) {
  MonitorMode made;
  made.m_width = p_width;
  made.m_height = p_height;
  for (int32_t hertz : p_hertz) {
    made.m_refreshRates.pushBack(Rational<int32_t>(hertz, 1));
  }
  return made;
}

MonitorDevice device(const char* p_id, const char* p_name, bool_t p_virtual, uint64_t p_adapter) {
  MonitorDevice made;
  made.m_id = p_id;
  made.m_name = p_name;
  made.m_virtual = p_virtual;
  made.m_adapterID = p_adapter;
  made.m_refreshRate = Rational<int32_t>(60, 1);
  return made;
}

MonitorAdapter adapter(uint64_t p_id, const char* p_name) {
  MonitorAdapter made;
  made.m_id = p_id;
  made.m_name = p_name;
  return made;
}

// The size p_display has is one of its modes'.
bool_t offersItsSize(const MonitorDisplay& p_display) {
  // Width and height must both match exactly. Refresh rates play no part, and a display without
  // modes offers nothing.
  for (size_t i = 0; i < p_display.m_modes.getSize(); ++i) {
    const MonitorMode& offered = p_display.m_modes[i];
    if (static_cast<int32_t>(offered.m_width) == p_display.m_rect.width &&
        static_cast<int32_t>(offered.m_height) == p_display.m_rect.height) {
      return TRUE;
    }
  }
  return FALSE;
}

}  // namespace

DisplayLayout scriptedLayout(const MonitorDisplay& p_primary) {
  DisplayLayout layout;
  const MonitorDevice first = device(scripted::kFirstDevice, "", FALSE, scripted::kFirstAdapter);
  const MonitorDevice second =
      device(scripted::kSecondDevice, scripted::kSecondDeviceName, FALSE, scripted::kSecondAdapter);
  (void)layout.m_monitorDevices.pushBack(first.m_id, first, nullptr);
  (void)layout.m_monitorDevices.pushBack(second.m_id, second, nullptr);
  const MonitorDevice virtualDevice = device(scripted::kVirtualDevice, "", TRUE, scripted::kSecondAdapter);
  (void)layout.m_monitorDevices.pushBack(virtualDevice.m_id, virtualDevice, nullptr);
  const MonitorAdapter firstAdapter = adapter(scripted::kFirstAdapter, "Road Graphics");
  const MonitorAdapter secondAdapter = adapter(scripted::kSecondAdapter, "Road Graphics Plus");
  (void)layout.m_monitorAdapters.pushBack(firstAdapter.m_id, firstAdapter, nullptr);
  (void)layout.m_monitorAdapters.pushBack(secondAdapter.m_id, secondAdapter, nullptr);

  MonitorDisplay primary;
  // Only the name and rectangle come from the real monitor; the rate, modes, device and adapter
  // are scripted.
  primary.m_name = p_primary.m_name;
  primary.m_rect = p_primary.m_rect;
  primary.m_refreshRate = Rational<int32_t>(60, 1);
  primary.m_active = TRUE;
  primary.m_adapterID = scripted::kFirstAdapter;
  (void)primary.m_monitorDevices.pushBack(first.m_id, first, nullptr);
  // The current size has to be among the modes, or a request that leaves this display as it is
  // would fail offersItsSize().
  primary.m_modes.pushBack(
      mode(static_cast<uint32_t>(p_primary.m_rect.width), static_cast<uint32_t>(p_primary.m_rect.height), {60, 50}));
  primary.m_modes.pushBack(mode(800, 600, {60}));
  (void)layout.m_monitorDisplays.pushBack(primary.m_name, primary, nullptr);

  MonitorDisplay other;
  other.m_name = scripted::kSecondDisplay;
  // The left edge starts where the primary ends: a primary at 0,0 that is 1280 wide puts this
  // display at 1280,0.
  other.m_rect = Rect<int32_t>(p_primary.m_rect.x + p_primary.m_rect.width, p_primary.m_rect.y, scripted::kSecondWidth,
                               scripted::kSecondHeight);
  other.m_refreshRate = Rational<int32_t>(60, 1);
  other.m_active = TRUE;
  other.m_adapterID = scripted::kSecondAdapter;
  (void)other.m_monitorDevices.pushBack(second.m_id, second, nullptr);
  other.m_modes.pushBack(mode(scripted::kSecondWidth, scripted::kSecondHeight, {75, 60}));
  other.m_modes.pushBack(mode(800, 600, {60}));
  (void)layout.m_monitorDisplays.pushBack(other.m_name, other, nullptr);
  layout.m_primaryDisplay = primary.m_name;
  return layout;
}

void registerScriptedLayoutManager() { zor_addObjectAllocator<ScriptedLayoutManager>(); }

// The string is static because callers get a reference that must outlive the call.
const String& ScriptedLayoutManager::getLibName() const {
  static const String s_name("scripted");
  return s_name;
}

bool_t ScriptedLayoutManager::start() {
  ISystemDisplay* display = getSystemDisplay();
  if (display == nullptr) {
    ZOR_LOG_WARN("Cannot start the scripted layout manager without a system display");
    return FALSE;
  }
  HashMap<String, MonitorDisplay> monitors;
  String primaryName;
  if (!display->getActiveMonitorDisplays(monitors, primaryName) || monitors.isEmpty()) {
    ZOR_LOG_WARN("Cannot start the scripted layout manager: the display has no monitors");
    return FALSE;
  }
  // The reported primary name may match no monitor. The first entry then stands in, and the
  // isEmpty() check above guarantees there is one.
  auto primary = monitors.findConst(primaryName);
  if (primary == monitors.endConst()) {
    primary = monitors.beginConst();
  }
  DisplayLayoutManagerReserved* reserved = getDisplayLayoutManagerReserved();
  reserved->setDisplayLayout(scriptedLayout(primary->m_second));
  reserved->setLayoutOutdated(FALSE);
  ScriptedLayoutManagerLevel& level = getLevel();
  if (!level.m_notifier.start(&ScriptedLayoutManager::notify, this, &ScriptedLayoutManager::wake)) {
    ZOR_LOG_WARN("Cannot start the scripted layout manager's thread");
    return FALSE;
  }
  return TRUE;
}

bool_t ScriptedLayoutManager::changeDisplayLayout(const DisplayLayout& p_layout,
                                                  ChangeDisplayLayoutErrorTypeEnum* p_error) {
  ScriptedLayoutManagerLevel& level = getLevel();
  {
    // Held from the read to the store; otherwise two requests could start from the same layout and
    // the later store would drop the earlier change.
    LockGuard<Mutex> guard(level.m_changeMutex);
    DisplayLayout layout;
    (void)DisplayLayoutManager::getDisplayLayout(layout);
    // Displays the request doesn't name keep their stored state. The edits go to the local copy,
    // so a failure at a later display also discards those already made to earlier ones.
    for (auto it = p_layout.m_monitorDisplays.beginConst(); it != p_layout.m_monitorDisplays.endConst(); ++it) {
      auto known = layout.m_monitorDisplays.find(it->m_first);
      if (known == layout.m_monitorDisplays.end()) {
        ZOR_LOG_WARN("Unable to change display %s: the script has no such display", it->m_first.getData());
        setError(p_error, OTHER_FAILURE);
        return FALSE;
      }
      // Name, modes and adapter stay as stored, so the size is checked against the script's modes
      // and not against any the request brings.
      MonitorDisplay& display = known->m_second;
      display.m_rect = it->m_second.m_rect;
      display.m_refreshRate = it->m_second.m_refreshRate;
      display.m_active = it->m_second.m_active;
      display.m_monitorDevices = it->m_second.m_monitorDevices;
      // An inactive display may have any size. With the scripted modes, an active second display
      // may go from 1024x768 to 800x600, but 1280x720 is refused.
      if (display.m_active && !offersItsSize(display)) {
        ZOR_LOG_WARN("Unable to change display %s to %dx%d: no mode of that size", display.m_name.getData(),
                     display.m_rect.width, display.m_rect.height);
        setError(p_error, NO_USABLE_MODE);
        return FALSE;
      }
    }
    // An unknown primary name doesn't fail the request; the current primary stays.
    if (layout.m_monitorDisplays.findConst(p_layout.m_primaryDisplay) != layout.m_monitorDisplays.endConst()) {
      layout.m_primaryDisplay = p_layout.m_primaryDisplay;
    }
    getDisplayLayoutManagerReserved()->setDisplayLayout(layout);
  }
  ZOR_LOG_INFO("Scripted layout changed");
  setError(p_error, ChangeDisplayLayoutErrorTypeEnum::NONE);
  // Signalled after the store and outside the lock, so a handler that reads the layout finds the
  // new one.
  level.m_changed.signal();
  return TRUE;
}

uint32_t ScriptedLayoutManager::notify(void* p_manager) {
  auto* manager = static_cast<ScriptedLayoutManager*>(p_manager);
  ScriptedLayoutManagerLevel& level = manager->getLevel();
  for (;;) {
    level.m_changed.wait();
    // Checked before the handler is called, so a change still pending when the stop arrives may go
    // untold.
    if (level.m_notifier.isStopRequested()) {
      return 0;
    }
    // Told on this thread, as a display server tells of a change by an event of its own: the request
    // that made the change does not wait for the handler to take it in.
    DisplayLayoutEvent_FUNC event = manager->getEventLayoutAfterChange();
    // The handler is fetched anew on each wake, and without one the change passes silently.
    if (event != nullptr) {
      event(manager);
    }
  }
}

// Needed because notify() blocks in a wait without a timeout and would not notice a stop request
// by itself.
void ScriptedLayoutManager::wake(void* p_manager) {
  static_cast<ScriptedLayoutManager*>(p_manager)->getLevel().m_changed.signal();
}

}  // namespace zor_road
