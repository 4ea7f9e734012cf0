#include "zor_system/x11/x11_system_display.h"

#include <X11/Xatom.h>
#include <X11/cursorfont.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/Xrandr.h>

#include <cmath>

#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/base/log.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_clipboard_manager.h"
#include "zor_common/system/i_display_layout_manager.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_common/system/i_screen_capture.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_common/zor_threading/thread_id.h"
#include "zor_system/x11/x11_crtc.h"
#include "zor_system/x11/x11_key_mapping.h"
#include "zor_system/x11/x11_window.h"

namespace zor {

namespace {

// The keysym that answers for a modifier key whose own keysym is up: the other hand's key, or
// AltGr for the Alt keys that X11 reports as ISO_Level3_Shift.
uint32_t secondChanceKeySym(int32_t p_key) {
  switch (p_key) {
    case 16:
    case 161:
      return XK_Shift_R;
    case 17:
    case 163:
      return XK_Control_R;
    case 18:
    case 165:
      return XK_ISO_Level3_Shift;
    case 160:
      return XK_Shift_L;
    case 162:
      return XK_Control_L;
    case 164:
      return XK_Alt_L;
    default:
      return 0;
  }
}

bool_t isKeyCodeDown(const char* p_keys, KeyCode p_keyCode) {
  return (p_keys[p_keyCode / 8] & (1 << (p_keyCode % 8))) != 0 ? TRUE : FALSE;
}

template <typename I>
I* createBound(const char* p_className, const char* p_condition, ISystemDisplay* p_display) {
  I* created = zor_createObjectAs<I>(String(p_className), FALSE);
  if (created == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, p_condition);
  }
  created->setSystemDisplay(p_display);
  return created;
}

}  // namespace

Cursor zor_createX11SystemCursor(Display* p_display, SystemPointerCursorEnum p_cursor) {
  unsigned int shape = XC_left_ptr;
  switch (p_cursor) {
    case SystemPointerCursorEnum::APP_STARTING: shape = XC_watch; break;
    case SystemPointerCursorEnum::CROSS: shape = XC_X_cursor; break;
    case SystemPointerCursorEnum::HELP: shape = XC_question_arrow; break;
    case SystemPointerCursorEnum::ICON: shape = XC_icon; break;
    case SystemPointerCursorEnum::NO: shape = XC_pirate; break;
    case SystemPointerCursorEnum::SIZE:
    case SystemPointerCursorEnum::SIZE_ALL: shape = XC_fleur; break;
    case SystemPointerCursorEnum::SIZE_NESW: shape = XC_bottom_left_corner; break;
    case SystemPointerCursorEnum::SIZE_NS: shape = XC_sb_v_double_arrow; break;
    case SystemPointerCursorEnum::SIZE_NWSE: shape = XC_bottom_right_corner; break;
    case SystemPointerCursorEnum::SIZE_WE: shape = XC_sb_h_double_arrow; break;
    case SystemPointerCursorEnum::UP_ARROW: shape = XC_sb_up_arrow; break;
    case SystemPointerCursorEnum::WAIT: shape = XC_clock; break;
    case SystemPointerCursorEnum::IBEAM: shape = XC_xterm; break;
    default: break;
  }
  return XCreateFontCursor(p_display, shape);
}

void zor_defineX11InvisibleCursor(Display* p_display, ::Window p_window) {
  static const char s_empty[1] = {0};
  Pixmap bitmap = XCreateBitmapFromData(p_display, p_window, s_empty, 1, 1);
  XColor black = {};
  Cursor cursor = XCreatePixmapCursor(p_display, bitmap, bitmap, &black, &black, 0, 0);
  XDefineCursor(p_display, p_window, cursor);
  XFreePixmap(p_display, bitmap);
  XFreeCursor(p_display, cursor);
}

double zor_getX11ScreenScaleFactor(int32_t p_widthPixels, int32_t p_widthMillimetres) {
  if (p_widthMillimetres <= 0) {
    return 1.0;
  }
  const double scale = (static_cast<double>(p_widthPixels) * 25.4 / p_widthMillimetres) / 96.0;
  return static_cast<uint32_t>(static_cast<int64_t>(scale * 100.0)) / 100.0;
}

void X11SystemDisplayLevel::init_This() {
  m_display = nullptr;
  m_randrEventBase = 0;
  m_randrErrorBase = 0;
  m_randrPresent = FALSE;
  {
    LockGuard<Mutex> guard(m_monitorsMutex);
    m_monitorsChanged = TRUE;
    ++m_monitorsGeneration;
  }
  m_systemCursor = 0;
}

void X11SystemDisplayLevel::release_This() {
  m_inputWatch.stop();
  if (m_display != nullptr) {
    if (m_systemCursor != 0) {
      XFreeCursor(m_display, m_systemCursor);
    }
    XCloseDisplay(m_display);
  }
  m_systemCursor = 0;
  m_display = nullptr;
  LockGuard<Mutex> guard(m_monitorsMutex);
  m_monitorDisplays.clear();
  m_primaryMonitorName.clear();
  m_monitorsChanged = TRUE;
  ++m_monitorsGeneration;
}

bool_t X11SystemDisplay::isStarted() const {
  if (getLevel().m_display == nullptr) {
    ZOR_LOG_WARN("Display is not started yet");
    return FALSE;
  }
  return TRUE;
}

::Window X11SystemDisplay::rootWindow() const {
  Display* display = getLevel().m_display;
  return RootWindow(display, DefaultScreen(display));
}

bool_t X11SystemDisplay::isRandrEvent(int p_type) const {
  const X11SystemDisplayLevel& level = getLevel();
  return level.m_randrPresent && (p_type == level.m_randrEventBase + RRScreenChangeNotify ||
                                  p_type == level.m_randrEventBase + RRNotify)
             ? TRUE
             : FALSE;
}

IWindow* X11SystemDisplay::createWindow() const {
  IWindow* window = zor_createObjectAs<IWindow>(String("X11Window"), FALSE);
  if (window == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "newWindow != NULL");
  }
  ISystemDisplay* top = dynamic_cast<ISystemDisplay*>(getTLIObject());
  window->getWindowReserved()->setSystemDisplay(top != nullptr ? top : const_cast<X11SystemDisplay*>(this));
  return window;
}

IClipboardManager* X11SystemDisplay::createClipboardManager() const {
  ISystemDisplay* top = dynamic_cast<ISystemDisplay*>(getTLIObject());
  return createBound<IClipboardManager>("XlibClipboardManager", "newClipboardManager != NULL", top);
}

IDisplayLayoutManager* X11SystemDisplay::createDisplayLayoutManager() const {
  ISystemDisplay* top = dynamic_cast<ISystemDisplay*>(getTLIObject());
  return createBound<IDisplayLayoutManager>("XlibDisplayLayoutManager", "newDisplayLayoutManager != NULL", top);
}

IScreenCapture* X11SystemDisplay::createScreenCapture() const {
  ISystemDisplay* top = dynamic_cast<ISystemDisplay*>(getTLIObject());
  return createBound<IScreenCapture>("XlibScreenCapture", "newScreenCapture != NULL", top);
}

bool_t X11SystemDisplay::start(const String& p_name, bool_t) {
  X11SystemDisplayLevel& level = getLevel();
  if (level.m_display != nullptr) {
    ZOR_LOG_WARN("Display is already started");
    return FALSE;
  }
  level.m_display = XOpenDisplay(p_name.getLength() != 0 ? p_name.getData() : nullptr);
  if (level.m_display == nullptr) {
    ZOR_LOG_WARN("Unable to open XServer display %s",
                 zor_escapeLogText(p_name.getLength() != 0 ? p_name.getData() : "default").getData());
    return FALSE;
  }
  int eventBase = 0;
  int errorBase = 0;
  if (XRRQueryExtension(level.m_display, &eventBase, &errorBase)) {
    level.m_randrEventBase = eventBase;
    level.m_randrErrorBase = errorBase;
    level.m_randrPresent = TRUE;
    XRRSelectInput(level.m_display, rootWindow(),
                   RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
  } else {
    ZOR_LOG_WARN("XRandR extension not available");
  }
  return TRUE;
}

bool_t X11SystemDisplay::watchInput(Event* p_wake) {
  X11SystemDisplayLevel& level = getLevel();
  if (level.m_display == nullptr) {
    ZOR_LOG_WARN("Cannot watch the input of a display that is not started");
    return FALSE;
  }
  return level.m_inputWatch.start(level.m_display, p_wake);
}

bool_t X11SystemDisplay::handleEvents() {
  X11SystemDisplayLevel& level = getLevel();
  if (level.m_display == nullptr) {
    return FALSE;
  }
  const uint32_t threadId = zor_getCurrentThreadId();
  {
    LockGuard<Mutex> guard(getDisplayMutex());
    while (XPending(level.m_display) > 0) {
      XEvent event;
      XNextEvent(level.m_display, &event);
      if (isRandrEvent(event.type)) {
        // Xlib's idea of the screen size follows the server's only through this call.
        XRRUpdateConfiguration(&event);
        {
          LockGuard<RWLock> tracked(level.m_trackedWindowsLock, SHARED_LOCK);
          for (auto position = level.m_trackedWindows.begin(); position != level.m_trackedWindows.end(); ++position) {
            ZOR_ASSERT(position->m_second != NULL);
            X11Window* window = X11Window::fromWindow(position->m_second);
            window->queueEvent(event);
          }
        }
        LockGuard<Mutex> monitors(level.m_monitorsMutex);
        level.m_monitorsChanged = TRUE;
        ++level.m_monitorsGeneration;
        continue;
      }
      LockGuard<RWLock> tracked(level.m_trackedWindowsLock, SHARED_LOCK);
      if (level.m_trackedWindows.isEmpty()) {
        continue;
      }
      auto found = level.m_trackedWindows.find(event.xany.window);
      if (found != level.m_trackedWindows.end()) {
        ZOR_ASSERT(found->m_second != NULL);
        X11Window::fromWindow(found->m_second)->queueEvent(event);
      }
    }
  }

  List<X11Window*> windows;
  {
    LockGuard<RWLock> tracked(level.m_trackedWindowsLock, SHARED_LOCK);
    for (auto position = level.m_trackedWindows.begin(); position != level.m_trackedWindows.end(); ++position) {
      ZOR_ASSERT(position->m_second != NULL);
      if (position->m_second->getOriginThreadId() == threadId) {
        windows.pushBack(X11Window::fromWindow(position->m_second));
      }
    }
  }

  for (auto position = windows.begin(); position != windows.end(); ++position) {
    X11Window* window = *position;
    ZOR_ASSERT(window != NULL);
    X11Window::handleTimerEvent(window);
    X11Window::handleClipboardMonitor(window);
    X11Window::handleDisplayScalingEvent(window);
    List<XEvent> events;
    {
      LockGuard<Mutex> guard(getDisplayMutex());
      window->takeEvents(events);
    }
    // A callback may stop the window: what is left of its queue belongs to no X window any more.
    while (!events.isEmpty() && window->isRunning()) {
      XEvent event = events.front();
      if (isRandrEvent(event.type)) {
        events.popFront();
        WindowEvent_FUNC callback = window->getEventDisplayLayoutChange();
        if (callback != nullptr) {
          callback(window->topWindow());
        }
        continue;
      }
      if (!X11Window::handleEvent(window, &event)) {
        LockGuard<Mutex> guard(getDisplayMutex());
        window->putEventsBack(events);
        return FALSE;
      }
      events.popFront();
      Window::checkDragResize(window);
    }
  }
  return TRUE;
}

bool_t X11SystemDisplay::trackWindow(IWindow* p_window) {
  if (p_window == nullptr) {
    ZOR_LOG_WARN("Cannot track NULL window");
    return FALSE;
  }
  if (!p_window->findClassGUID(ZOR_X11_WINDOW_CLASS_GUID)) {
    ZOR_LOG_WARN("Cannot track a window that is not X11");
    return FALSE;
  }
  X11SystemDisplayLevel& level = getLevel();
  LockGuard<RWLock> guard(level.m_trackedWindowsLock);
  level.m_trackedWindows.pushBack(static_cast<unsigned long>(p_window->getOSWindow()), p_window, nullptr);
  return TRUE;
}

bool_t X11SystemDisplay::untrackWindow(IWindow* p_window) {
  if (p_window == nullptr) {
    ZOR_LOG_WARN("Cannot untrack NULL window");
    return FALSE;
  }
  X11SystemDisplayLevel& level = getLevel();
  LockGuard<RWLock> guard(level.m_trackedWindowsLock);
  level.m_trackedWindows.remove(static_cast<unsigned long>(p_window->getOSWindow()));
  return TRUE;
}

bool_t X11SystemDisplay::isKeyDown(SystemKeyEnum p_key) {
  if (!isStarted()) {
    return FALSE;
  }
  Display* display = getLevel().m_display;
  const int32_t key = static_cast<int32_t>(p_key);
  if (key == 1 || key == 2 || key == 4) {
    ::Window root = 0;
    ::Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int mask = 0;
    XQueryPointer(display, rootWindow(), &root, &child, &rootX, &rootY, &windowX, &windowY, &mask);
    const unsigned int button = key == 1 ? Button1Mask : (key == 4 ? Button2Mask : Button3Mask);
    return (mask & button) != 0 ? TRUE : FALSE;
  }
  if (key < 3 || key > 222) {
    return FALSE;
  }
  const uint32_t keySym = zor_convertSystemKeyToX11KeySym(p_key);
  if (keySym == 0) {
    return FALSE;
  }
  char keys[32] = {};
  XQueryKeymap(display, keys);
  const KeyCode keyCode = XKeysymToKeycode(display, keySym);
  if (keyCode != 0 && isKeyCodeDown(keys, keyCode)) {
    return TRUE;
  }
  const uint32_t second = secondChanceKeySym(key);
  if (second == 0) {
    return FALSE;
  }
  const KeyCode secondCode = XKeysymToKeycode(display, second);
  ZOR_LOG_TRACE("XKeysymToKeycode keysym: 0x%X, keycode: 0x%X", second, static_cast<unsigned int>(secondCode));
  return secondCode != 0 && isKeyCodeDown(keys, secondCode) ? TRUE : FALSE;
}

bool_t X11SystemDisplay::setSystemPointerCursor(SystemPointerCursorEnum p_cursor) {
  if (!isStarted()) {
    return FALSE;
  }
  X11SystemDisplayLevel& level = getLevel();
  const Cursor cursor = zor_createX11SystemCursor(level.m_display, p_cursor);
  XDefineCursor(level.m_display, rootWindow(), cursor);
  XFlush(level.m_display);
  if (level.m_systemCursor != 0) {
    XFreeCursor(level.m_display, level.m_systemCursor);
  }
  level.m_systemCursor = cursor;
  return TRUE;
}

bool_t X11SystemDisplay::showPointerCursor(bool_t p_show) {
  if (!isStarted()) {
    return FALSE;
  }
  X11SystemDisplayLevel& level = getLevel();
  if (p_show) {
    XDefineCursor(level.m_display, rootWindow(), level.m_systemCursor);
  } else {
    zor_defineX11InvisibleCursor(level.m_display, rootWindow());
  }
  XFlush(level.m_display);
  return TRUE;
}

IPointerCursorData* X11SystemDisplay::capturePointerCursor() {
  if (!isStarted()) {
    return nullptr;
  }
  XFixesCursorImage* cursorImage = XFixesGetCursorImage(getLevel().m_display);
  if (cursorImage == nullptr) {
    ZOR_LOG_WARN("Unable to get cursor image with Xlib");
    return nullptr;
  }
  IPointerCursorData* pointerCursorData = zor_createObjectAs<IPointerCursorData>(ZOR_POINTER_CURSOR_DATA_CLASS_GUID, FALSE);
  ZOR_ASSERT(pointerCursorData != NULL);
  IImage* colorImage = zor_createObject<IImage>();
  ZOR_ASSERT(colorImage != NULL);
  PointerCursorDataReserved* reserved = pointerCursorData->getPointerCursorDataReserved();
  reserved->setHotSpot(Vector2<int>(cursorImage->xhot, cursorImage->yhot));
  colorImage->init(cursorImage->width, cursorImage->height, 0, PixelFormatEnum::BGRA_32, ColorSpaceEnum::RGB,
                   PixelFormatEnum::NONE, 0);
  const uint32_t pitch = colorImage->getPitch();
  uint8_t* rows = colorImage->getData();
  // Xlib hands the ARGB values out as unsigned longs, premultiplied; they are copied as they are.
  for (uint32_t y = 0; y < cursorImage->height; ++y) {
    uint8_t* row = rows + static_cast<size_t>(y) * pitch;
    for (uint32_t x = 0; x < cursorImage->width; ++x) {
      const unsigned long argb = cursorImage->pixels[static_cast<size_t>(y) * cursorImage->width + x];
      row[4 * x + 0] = static_cast<uint8_t>(argb & 0xFF);
      row[4 * x + 1] = static_cast<uint8_t>((argb >> 8) & 0xFF);
      row[4 * x + 2] = static_cast<uint8_t>((argb >> 16) & 0xFF);
      row[4 * x + 3] = static_cast<uint8_t>((argb >> 24) & 0xFF);
    }
  }
  reserved->setColorImage(colorImage);
  reserved->setType(PointerCursorTypeEnum::TYPE_COLOR);
  colorImage->release();
  XFree(cursorImage);
  return pointerCursorData;
}

bool_t X11SystemDisplay::getPointerPosition(Vector2<double>& p_position) {
  if (!isStarted()) {
    return FALSE;
  }
  ::Window root = 0;
  ::Window child = 0;
  int rootX = 0;
  int rootY = 0;
  int windowX = 0;
  int windowY = 0;
  unsigned int mask = 0;
  XQueryPointer(getLevel().m_display, rootWindow(), &root, &child, &rootX, &rootY, &windowX, &windowY, &mask);
  p_position = Vector2<double>(rootX, rootY);
  return TRUE;
}

bool_t X11SystemDisplay::setPointerPosition(const Vector2<double>& p_position) {
  if (!isStarted()) {
    return FALSE;
  }
  Display* display = getLevel().m_display;
  XWarpPointer(display, None, rootWindow(), 0, 0, 0, 0, static_cast<int>(p_position.x), static_cast<int>(p_position.y));
  XFlush(display);
  return TRUE;
}

bool_t X11SystemDisplay::getActiveMonitorDisplays(HashMap<String, MonitorDisplay>& p_monitors,
                                                  String& p_primary) const {
  X11SystemDisplayLevel& level = const_cast<X11SystemDisplayLevel&>(getLevel());
  {
    LockGuard<Mutex> guard(level.m_monitorsMutex);
    if (!level.m_monitorsChanged) {
      p_monitors = level.m_monitorDisplays;
      p_primary = level.m_primaryMonitorName;
      return TRUE;
    }
  }
  if (level.m_display == nullptr) {
    ZOR_LOG_WARN("Display is not started yet");
    return FALSE;
  }
  if (!queryMonitors(p_monitors, p_primary)) {
    return FALSE;
  }
  LockGuard<Mutex> guard(level.m_monitorsMutex);
  level.m_monitorDisplays = p_monitors;
  level.m_primaryMonitorName = p_primary;
  level.m_monitorsChanged = FALSE;
  return TRUE;
}

uint64_t X11SystemDisplay::getMonitorsGeneration() const {
  X11SystemDisplayLevel& level = const_cast<X11SystemDisplayLevel&>(getLevel());
  LockGuard<Mutex> guard(level.m_monitorsMutex);
  return level.m_monitorsGeneration;
}

bool_t X11SystemDisplay::queryMonitors(HashMap<String, MonitorDisplay>& p_monitors, String& p_primary) const {
  Display* display = getLevel().m_display;
  const ::Window root = rootWindow();
  XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, root);
  if (resources == nullptr) {
    ZOR_LOG_WARN("Unable to get screen resources");
    return FALSE;
  }
  int32_t connected = 0;
  for (int i = 0; i < resources->noutput; ++i) {
    XRROutputInfo* output = XRRGetOutputInfo(display, resources, resources->outputs[i]);
    if (output == nullptr) {
      continue;
    }
    if (output->connection == RR_Connected && output->nmode != 0) {
      ++connected;
    }
    XRRFreeOutputInfo(output);
  }
  const RROutput primaryOutput = XRRGetOutputPrimary(display, root);
  const int screen = DefaultScreen(display);
  const double scaleFactor = zor_getX11ScreenScaleFactor(DisplayWidth(display, screen), DisplayWidthMM(display, screen));
  int32_t active = 0;
  if (resources->ncrtc != 0 && connected != 0) {
    zor_visitX11Crtcs(display, resources, [&](uint32_t p_number, RRCrtc, XRRCrtcInfo* p_crtc) {
      if (p_crtc->noutput == 0) {
        return TRUE;
      }
      ++active;
      MonitorDisplay monitor;
      monitor.m_name = zor_getX11CrtcName(p_number);
      monitor.m_rect = Rect<int32_t>(p_crtc->x, p_crtc->y, static_cast<int32_t>(p_crtc->width),
                                     static_cast<int32_t>(p_crtc->height));
      for (int m = 0; m < resources->nmode; ++m) {
        if (resources->modes[m].id == p_crtc->mode) {
          monitor.m_rect.width = static_cast<int32_t>(resources->modes[m].width);
          monitor.m_rect.height = static_cast<int32_t>(resources->modes[m].height);
          break;
        }
      }
      monitor.m_scaleFactor = scaleFactor;
      monitor.m_oversized = scaleFactor != std::floor(scaleFactor) ? TRUE : FALSE;
      monitor.m_internalScaling = FALSE;
      monitor.m_hdr = FALSE;
      monitor.m_active = TRUE;
      // By size, in the order the sizes were first met.
      Array<MonitorMode> modes;
      for (int o = 0; o < p_crtc->noutput; ++o) {
        XRROutputInfo* output = XRRGetOutputInfo(display, resources, p_crtc->outputs[o]);
        if (output == nullptr) {
          continue;
        }
        if (p_crtc->outputs[o] == primaryOutput) {
          p_primary = monitor.m_name;
        }
        for (int om = 0; om < output->nmode; ++om) {
          for (int m = 0; m < resources->nmode; ++m) {
            const XRRModeInfo& mode = resources->modes[m];
            if (mode.id != output->modes[om] || mode.width < 800 || mode.height < 600) {
              continue;
            }
            const uint32_t total = static_cast<uint32_t>(mode.hTotal * mode.vTotal);
            const int32_t rate =
                total != 0 ? static_cast<int32_t>(static_cast<double>(mode.dotClock) / total * 1000.0) : 0;
            const Rational<int32_t> refreshRate(rate, 1000);
            MonitorMode* existing = nullptr;
            for (uint64_t k = 0; k < modes.getSize(); ++k) {
              if (modes[k].m_width == mode.width && modes[k].m_height == mode.height) {
                existing = &modes[k];
                break;
              }
            }
            if (existing == nullptr) {
              MonitorMode added;
              added.m_width = mode.width;
              added.m_height = mode.height;
              added.m_refreshRates.pushBack(refreshRate);
              modes.pushBack(added);
              continue;
            }
            bool_t repeated = FALSE;
            for (uint64_t r = 0; r < existing->m_refreshRates.getSize(); ++r) {
              if (existing->m_refreshRates[r] == refreshRate) {
                repeated = TRUE;
                break;
              }
            }
            if (!repeated) {
              existing->m_refreshRates.pushBack(refreshRate);
            }
          }
        }
        XRRFreeOutputInfo(output);
      }
      for (uint64_t k = 0; k < modes.getSize(); ++k) {
        monitor.m_modes.pushBack(modes[k]);
      }
      p_monitors.pushBack(monitor.m_name, monitor, nullptr);
      return active < connected ? TRUE : FALSE;
    });
  }
  XRRFreeScreenResources(resources);
  return TRUE;
}

}  // namespace zor
