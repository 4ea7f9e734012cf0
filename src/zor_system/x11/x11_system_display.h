// X11SystemDisplay, the display on an X server through Xlib: it owns the connection, creates the
// X11 windows, managers and captures bound to it, drains the X event queue into the queues of the
// windows it tracks and lets each thread dispatch the windows it started, answers key and pointer
// queries, sets the root window's pointer cursor, captures the cursor image, and lists the active
// monitors through XRandR with a cache that XRandR events make stale.
//
// Locks, always taken in this order: the base class's mutex while the X queue is drained and while
// a window's queue is filled or taken out; the tracked windows' lock (read to route and collect,
// write to track and untrack); the monitors' mutex, after the tracked windows' lock is released.
// The server query of the monitors runs under none of them.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/system/monitor_records.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/rw_lock.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/display/system_display.h"
#include "zor_system/x11/x11_input_injection.h"
#include "zor_system/x11/x11_input_watch.h"

namespace zor {

struct X11SystemDisplayLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("X11SystemDisplay", ZOR_X11_SYSTEM_DISPLAY_CLASS_GUID)

  X11SystemDisplayLevel() = default;
  X11SystemDisplayLevel(const X11SystemDisplayLevel&) = delete;
  X11SystemDisplayLevel& operator=(const X11SystemDisplayLevel&) = delete;

  // Not connected; the monitor cache stale.
  void init_This();
  // Frees the root cursor, closes the connection and empties the monitor cache. The tracked
  // windows are not touched: each untracks itself.
  void release_This();

  Display* m_display = nullptr;
  // First event and error codes of XRandR; m_randrPresent is FALSE without the extension.
  int32_t m_randrEventBase = 0;
  int32_t m_randrErrorBase = 0;
  bool_t m_randrPresent = FALSE;
  bool_t m_monitorsChanged = TRUE;
  // Counts the times the monitor cache was made stale, so that what is derived from the list (a
  // window's scale factor) can tell it is out of date without reading the list again.
  uint64_t m_monitorsGeneration = 0;
  HashMap<String, MonitorDisplay> m_monitorDisplays;
  String m_primaryMonitorName;
  Mutex m_monitorsMutex;
  // The cursor last set on the root window; 0 when none.
  Cursor m_systemCursor = 0;
  // By X window id; the map holds no references.
  HashMap<unsigned long, IWindow*> m_trackedWindows;
  RWLock m_trackedWindowsLock;
  // Started by the loop that pumps the events, stopped before the connection closes.
  X11InputWatch m_inputWatch;
};

class X11SystemDisplay : public ObjectLevelT<X11SystemDisplay, SystemDisplay, X11SystemDisplayLevel> {
 public:
  IWindow* createWindow() const override;
  IClipboardManager* createClipboardManager() const override;
  IDisplayLayoutManager* createDisplayLayoutManager() const override;
  IScreenCapture* createScreenCapture() const override;
  // Opens the named X display, or DISPLAY's for an empty name, and asks for XRandR's screen,
  // CRTC and output changes. The private flag asks nothing of X11. A display already open is
  // refused.
  bool_t start(const String& p_name, bool_t p_private) override;
  // Moves the pending X events into the queues of the windows they belong to, then dispatches
  // the windows that the calling thread started. FALSE when a window's handler failed: that
  // window's remaining events wait for the next call.
  bool_t handleEvents() override;
  // Only X11 windows are tracked, by their X window id.
  bool_t trackWindow(IWindow* p_window) override;
  bool_t untrackWindow(IWindow* p_window) override;
  bool_t isKeyDown(SystemKeyEnum p_key) override;
  bool_t isKeyDownAsync(SystemKeyEnum p_key) override { return isKeyDown(p_key); }
  bool_t setSystemPointerCursor(SystemPointerCursorEnum p_cursor) override;
  bool_t showPointerCursor(bool_t p_show) override;
  // A colour image in BGRA_32 with the hot spot; owned by the caller.
  IPointerCursorData* capturePointerCursor() override;
  bool_t getPointerPosition(Vector2<double>& p_position) override;
  bool_t setPointerPosition(const Vector2<double>& p_position) override;
  // XTest injection on this connection.
  bool_t simulateMouseButtons(InputPressStateEnum p_left, InputPressStateEnum p_middle,
                              InputPressStateEnum p_right) override {
    return zor_simulateX11MouseButtons(getLevel().m_display, p_left, p_middle, p_right);
  }
  bool_t simulateMouseMovement(const Vector2<double>& p_position, bool_t p_absolute) override {
    return zor_simulateX11MouseMovement(getLevel().m_display, p_position, p_absolute);
  }
  bool_t simulateMouseWheel(int32_t p_steps) override { return zor_simulateX11MouseWheel(getLevel().m_display, p_steps); }
  bool_t simulateKeyState(const String& p_key, bool_t p_pressed, KeyboardSectionEnum p_section,
                          bool_t p_special) override {
    return zor_simulateX11KeyState(getLevel().m_display, p_key, p_pressed, p_section, p_special);
  }
  // The CRTCs that drive outputs, named "CRTC%u" in the one numbering of every readable CRTC.
  // Read from the server only when an XRandR event made the cached list stale.
  bool_t getActiveMonitorDisplays(HashMap<String, MonitorDisplay>& p_monitors, String& p_primary) const override;
  // Changes whenever the list above may have changed (an XRandR event, which also carries a new
  // screen size in millimetres and with it a new scale factor); equal values mean the same list.
  uint64_t getMonitorsGeneration() const;
  uintptr_t getOSDisplay() const override { return reinterpret_cast<uintptr_t>(getLevel().m_display); }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::X11; }
  // Has data on the connection end the waits on p_wake made through waitWithInput, from now until
  // the display is released; FALSE, with a WARN, when the display is not started or the watch
  // cannot start. See X11InputWatch.
  bool_t watchInput(Event* p_wake);
  bool_t waitWithInput(uint32_t p_milliseconds) { return getLevel().m_inputWatch.wait(p_milliseconds); }
  bool_t isWatchingInput(const Event* p_wake) const {
    return getLevel().m_inputWatch.isStarted() && getLevel().m_inputWatch.getWake() == p_wake ? TRUE : FALSE;
  }

 private:
  bool_t isStarted() const;
  // The root window of the connection's default screen.
  ::Window rootWindow() const;
  bool_t isRandrEvent(int p_type) const;
  bool_t queryMonitors(HashMap<String, MonitorDisplay>& p_monitors, String& p_primary) const;
};

// The X cursor font glyph of a system pointer shape; shared with the X11 window.
Cursor zor_createX11SystemCursor(Display* p_display, SystemPointerCursorEnum p_cursor);
// The invisible cursor, defined on p_window and freed again.
void zor_defineX11InvisibleCursor(Display* p_display, ::Window p_window);
// The scale factor of a screen: its dots per inch over 96, truncated to hundredths; 1.0 for a
// screen that reports no width in millimetres.
double zor_getX11ScreenScaleFactor(int32_t p_widthPixels, int32_t p_widthMillimetres);

}  // namespace zor
