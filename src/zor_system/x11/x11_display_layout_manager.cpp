#include "zor_system/x11/x11_display_layout_manager.h"

#include <cmath>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/math/rational.h"
#include "zor_common/os/time.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/system_functions.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_system/x11/x11_crtc.h"
#include "zor_system/x11/x11_system_display.h"

namespace zor {

namespace {

constexpr ChangeDisplayLayoutErrorTypeEnum NO_USABLE_MODE = static_cast<ChangeDisplayLayoutErrorTypeEnum>(1);
constexpr ChangeDisplayLayoutErrorTypeEnum OTHER_FAILURE = static_cast<ChangeDisplayLayoutErrorTypeEnum>(3);

// A connected output that offers modes, under its device id.
struct OutputDevice {
  RROutput m_output = 0;
  String m_id;
  String m_name;
};

void setError(ChangeDisplayLayoutErrorTypeEnum* p_error, ChangeDisplayLayoutErrorTypeEnum p_value) {
  if (p_error != nullptr) {
    *p_error = p_value;
  }
}

const XRRModeInfo* findMode(const XRRScreenResources* p_resources, RRMode p_mode) {
  for (int i = 0; i < p_resources->nmode; ++i) {
    if (p_resources->modes[i].id == p_mode) {
      return &p_resources->modes[i];
    }
  }
  return nullptr;
}

const OutputDevice* findOutput(const Array<OutputDevice>& p_devices, RROutput p_output) {
  for (size_t i = 0; i < p_devices.getSize(); ++i) {
    if (p_devices.getData()[i].m_output == p_output) {
      return &p_devices.getData()[i];
    }
  }
  return nullptr;
}

const OutputDevice* findDevice(const Array<OutputDevice>& p_devices, const String& p_id) {
  for (size_t i = 0; i < p_devices.getSize(); ++i) {
    if (p_devices.getData()[i].m_id == p_id) {
      return &p_devices.getData()[i];
    }
  }
  return nullptr;
}

// The monitor name of the first display-name descriptor (tag 0xFC) of the EDID base block, as
// the monitor sends it (line feed and padding included); empty without one.
String readEdidName(const X11RandrCalls& p_randr, Display* p_display, RROutput p_output) {
  String name;
  const Atom edid = p_randr.internAtom(p_display, "EDID", True);
  if (edid == None) {
    return name;
  }
  Atom actualType = None;
  int actualFormat = 0;
  unsigned long items = 0;
  unsigned long bytesAfter = 0;
  unsigned char* data = nullptr;
  const int status = p_randr.getOutputProperty(p_display, p_output, edid, 0, 100, False, False, AnyPropertyType,
                                               &actualType, &actualFormat, &items, &bytesAfter, &data);
  if (status == Success && data != nullptr && items >= 128) {
    for (size_t offset : {54u, 72u, 90u, 108u}) {
      const unsigned char* descriptor = data + offset;
      if (descriptor[0] == 0 && descriptor[3] == 0xFC) {
        char text[14];
        std::memcpy(text, descriptor + 5, 13);
        text[13] = '\0';
        name = text;
        break;
      }
    }
  }
  if (data != nullptr) {
    p_randr.freeData(data);
  }
  return name;
}

// Every connected output that offers modes, in resource order, with its device id "%s-0x%x"
// (the output's name and its index among these outputs) and, when p_withNames, its EDID name.
void readOutputDevices(const X11RandrCalls& p_randr, Display* p_display, XRRScreenResources* p_resources,
                       bool_t p_withNames, Array<OutputDevice>& p_devices) {
  uint32_t index = 0;
  for (int i = 0; i < p_resources->noutput; ++i) {
    XRROutputInfo* info = p_randr.getOutputInfo(p_display, p_resources, p_resources->outputs[i]);
    if (info == nullptr) {
      continue;
    }
    if (info->connection == RR_Connected && info->nmode > 0) {
      OutputDevice device;
      device.m_output = p_resources->outputs[i];
      device.m_id = String::newFormatted("%s-0x%x", info->name, index);
      if (p_withNames) {
        device.m_name = readEdidName(p_randr, p_display, device.m_output);
      }
      p_devices.pushBack(device);
      ++index;
    }
    p_randr.freeOutputInfo(info);
  }
}

// The default screen's scale, by the display's one rule.
double screenScaleFactor(const X11RandrCalls& p_randr, Display* p_display) {
  int pixels = 0;
  int millimetres = 0;
  p_randr.getScreenWidth(p_display, pixels, millimetres);
  return zor_getX11ScreenScaleFactor(pixels, millimetres);
}

// The display of one CRTC that drives outputs: its rect, scale, devices and the modes of at least
// 800 x 600 that its outputs offer, each with its distinct refresh rates in first-seen order.
void fillActiveDisplay(const X11RandrCalls& p_randr, Display* p_display, XRRScreenResources* p_resources,
                       const XRRCrtcInfo* p_info, const Array<OutputDevice>& p_devices, RROutput p_primary,
                       double p_scale, DisplayLayout& p_layout, MonitorDisplay& p_monitor) {
  const XRRModeInfo* current = findMode(p_resources, p_info->mode);
  p_monitor.m_rect = Rect<int32_t>(p_info->x, p_info->y,
                                   static_cast<int32_t>(current != nullptr ? current->width : p_info->width),
                                   static_cast<int32_t>(current != nullptr ? current->height : p_info->height));
  p_monitor.m_scaleFactor = p_scale;
  p_monitor.m_oversized = p_scale != std::trunc(p_scale) ? TRUE : FALSE;
  HashMap<String, MonitorMode> modes;
  for (int o = 0; o < p_info->noutput; ++o) {
    XRROutputInfo* output = p_randr.getOutputInfo(p_display, p_resources, p_info->outputs[o]);
    if (output == nullptr) {
      continue;
    }
    const OutputDevice* device = findOutput(p_devices, p_info->outputs[o]);
    if (device != nullptr) {
      auto known = p_layout.m_monitorDevices.findConst(device->m_id);
      if (known != p_layout.m_monitorDevices.endConst()) {
        p_monitor.m_monitorDevices.pushBack(device->m_id, known->m_second, nullptr);
      }
    }
    if (p_info->outputs[o] == p_primary) {
      p_layout.m_primaryDisplay = p_monitor.m_name;
    }
    for (int m = 0; m < output->nmode; ++m) {
      const XRRModeInfo* mode = findMode(p_resources, output->modes[m]);
      if (mode == nullptr || mode->width < 800 || mode->height < 600) {
        continue;
      }
      const double frames = static_cast<double>(mode->hTotal) * static_cast<double>(mode->vTotal);
      // A mode without timings has no rate to offer.
      const int32_t milliHertz =
          frames > 0 ? static_cast<int32_t>(std::trunc(static_cast<double>(mode->dotClock) / frames * 1000.0)) : 0;
      const String key = String::newFormatted("%ux%u", mode->width, mode->height);
      MonitorMode* entry = nullptr;
      auto found = modes.find(key);
      if (found != modes.end()) {
        entry = &found->m_second;
      } else {
        MonitorMode added;
        added.m_width = mode->width;
        added.m_height = mode->height;
        modes.pushBack(key, added, nullptr);
        entry = &modes.find(key)->m_second;
      }
      entry->m_refreshRates.pushBack(Rational<int32_t>(milliHertz, 1000));
    }
    p_randr.freeOutputInfo(output);
  }
  for (auto position = modes.begin(); position != modes.end(); ++position) {
    MonitorMode mode = position->m_second;
    mode.m_refreshRates.resize(0);
    const Array<Rational<int32_t>>& rates = position->m_second.m_refreshRates;
    for (size_t r = 0; r < rates.getSize(); ++r) {
      bool_t seen = FALSE;
      for (size_t k = 0; k < mode.m_refreshRates.getSize() && !seen; ++k) {
        seen = mode.m_refreshRates.getData()[k] == rates.getData()[r];
      }
      if (!seen) {
        mode.m_refreshRates.pushBack(rates.getData()[r]);
      }
    }
    p_monitor.m_modes.pushBack(mode);
  }
  p_monitor.m_active = TRUE;
}

// One CRTC's change: the mode and outputs to set, at the CRTC's own position and rotation.
struct CrtcChange {
  RRCrtc m_crtc = 0;
  int m_x = 0;
  int m_y = 0;
  Rotation m_rotation = RR_Rotate_0;
  RRMode m_mode = 0;
  Array<RROutput> m_outputs;
};

}  // namespace

void XlibDisplayLayoutManagerLevel::init_This() {
  // A thread still started releases the track window on its way out.
  m_track.reset();
  m_randr = &X11RandrCalls::getServerCalls();
}

void XlibDisplayLayoutManagerLevel::release_This() {
  // The thread releases the track window on its way out.
  m_track.m_thread.stop();
}

const String& XlibDisplayLayoutManager::getLibName() const {
  static const String s_name("xlib");
  return s_name;
}

bool_t XlibDisplayLayoutManager::start() {
  XlibDisplayLayoutManagerLevel& level = getLevel();
  static Atomic<uint32_t> s_windowCounter(1);
  return level.m_track.start(&X11HiddenWindowThread::openDefaultDisplay, "DisplayLayoutManagerWindow",
                             &s_windowCounter, 50000, "Display layout manager", &setUpTrackWindow, this);
}

void XlibDisplayLayoutManager::setUpTrackWindow(IWindow* p_window, void* p_manager) {
  p_window->setEventDisplayLayoutChange(&eventDisplayLayoutChange);
  p_window->setEventData(String("XlibDisplayLayoutManager"), p_manager);
}

void XlibDisplayLayoutManager::eventDisplayLayoutChange(IWindow* p_window) {
  XlibDisplayLayoutManager* displayLayoutManager =
      static_cast<XlibDisplayLayoutManager*>(p_window->getEventData(String("XlibDisplayLayoutManager")));
  ZOR_ASSERT(displayLayoutManager != NULL);
  displayLayoutManager->getDisplayLayoutManagerReserved()->setLayoutOutdated(TRUE);
  // The server sends a change as several events; the layout is told once they have settled.
  zor_sleep(150000);
  DisplayLayoutEvent_FUNC event = displayLayoutManager->getEventLayoutAfterChange();
  if (event != nullptr) {
    event(displayLayoutManager);
  }
}

bool_t XlibDisplayLayoutManager::getDisplayLayout(DisplayLayout& p_layout) const {
  DisplayLayoutManagerReserved* reserved = getDisplayLayoutManagerReserved();
  if (!reserved->isLayoutOutdated()) {
    return DisplayLayoutManager::getDisplayLayout(p_layout);
  }
  XlibDisplayLayoutManagerLevel& level = const_cast<XlibDisplayLayoutManagerLevel&>(getLevel());
  DisplayLayout layout;
  {
    LockGuard<Mutex> guard(level.m_track.m_mutex);
    if (level.m_track.m_window == nullptr) {
      ZOR_LOG_WARN("Cannot get display layout with NULL track window");
      return FALSE;
    }
    ISystemDisplay* m_systemDisplay = getSystemDisplay();
    ZOR_ASSERT(m_systemDisplay != NULL);
    Display* display = reinterpret_cast<Display*>(m_systemDisplay->getOSDisplay());
    if (display == nullptr) {
      ZOR_LOG_WARN("Cannot get display layout without a valid X display");
      return FALSE;
    }
    const X11RandrCalls& randr = *level.m_randr;
    const ::Window root = DefaultRootWindow(display);
    XRRScreenResources* resources = randr.getScreenResourcesCurrent(display, root);
    if (resources == nullptr) {
      ZOR_LOG_WARN("Unable to get screen resources");
      return FALSE;
    }
    Array<OutputDevice> devices;
    readOutputDevices(randr, display, resources, TRUE, devices);
    for (size_t i = 0; i < devices.getSize(); ++i) {
      MonitorDevice device;
      device.m_id = devices.getData()[i].m_id;
      device.m_name = devices.getData()[i].m_name;
      layout.m_monitorDevices.pushBack(device.m_id, device, nullptr);
    }
    const RROutput primary = randr.getOutputPrimary(display, root);
    const double scale = screenScaleFactor(randr, display);
    const uint32_t deviceCount = static_cast<uint32_t>(devices.getSize());
    if (deviceCount > 0) {
      zor_visitX11Crtcs<XRRCrtcInfo>(
          resources->crtcs, resources->ncrtc,
          [&randr, display, resources](RRCrtc p_crtc) { return randr.getCrtcInfo(display, resources, p_crtc); },
          [&randr](XRRCrtcInfo* p_info) { randr.freeCrtcInfo(p_info); },
          [&](uint32_t p_number, RRCrtc, XRRCrtcInfo* p_info) {
            MonitorDisplay monitor;
            monitor.m_name = zor_getX11CrtcName(p_number);
            if (p_info->noutput > 0) {
              fillActiveDisplay(randr, display, resources, p_info, devices, primary, scale, layout, monitor);
            }
            monitor.m_hdr = FALSE;
            layout.m_monitorDisplays.pushBack(monitor.m_name, monitor, nullptr);
            return p_number < deviceCount ? TRUE : FALSE;
          });
    }
    randr.freeScreenResources(resources);
  }
  reserved->setLayoutOutdated(FALSE);
  reserved->setDisplayLayout(layout);
  return DisplayLayoutManager::getDisplayLayout(p_layout);
}

bool_t XlibDisplayLayoutManager::changeDisplayLayout(const DisplayLayout& p_layout,
                                                     ChangeDisplayLayoutErrorTypeEnum* p_error) {
  XlibDisplayLayoutManagerLevel& level = getLevel();
  LockGuard<Mutex> guard(level.m_track.m_mutex);
  if (level.m_track.m_window == nullptr) {
    ZOR_LOG_WARN("Cannot get display layout with NULL track window");
    setError(p_error, OTHER_FAILURE);
    return FALSE;
  }
  ISystemDisplay* m_systemDisplay = getSystemDisplay();
  ZOR_ASSERT(m_systemDisplay != NULL);
  Display* display = reinterpret_cast<Display*>(m_systemDisplay->getOSDisplay());
  if (display == nullptr) {
    ZOR_LOG_WARN("Cannot get display layout without a valid X display");
    setError(p_error, OTHER_FAILURE);
    return FALSE;
  }
  const X11RandrCalls& randr = *level.m_randr;
  XRRScreenResources* resources = randr.getScreenResourcesCurrent(display, DefaultRootWindow(display));
  if (resources == nullptr) {
    ZOR_LOG_WARN("Unable to get screen resources");
    setError(p_error, OTHER_FAILURE);
    return FALSE;
  }
  Array<OutputDevice> devices;
  readOutputDevices(randr, display, resources, FALSE, devices);

  // Every requested display is checked before anything changes: a request that cannot be applied
  // whole leaves the screen as it is.
  Array<CrtcChange> changes;
  size_t matched = 0;
  Array<String> matchedNames;
  bool_t usable = TRUE;
  zor_visitX11Crtcs<XRRCrtcInfo>(
      resources->crtcs, resources->ncrtc,
      [&randr, display, resources](RRCrtc p_crtc) { return randr.getCrtcInfo(display, resources, p_crtc); },
      [&randr](XRRCrtcInfo* p_info) { randr.freeCrtcInfo(p_info); },
      [&](uint32_t p_number, RRCrtc p_crtc, XRRCrtcInfo* p_info) {
        auto requested = p_layout.m_monitorDisplays.findConst(zor_getX11CrtcName(p_number));
        if (requested == p_layout.m_monitorDisplays.endConst()) {
          return TRUE;
        }
        ++matched;
        matchedNames.pushBack(requested->m_first);
        const MonitorDisplay& wanted = requested->m_second;
        CrtcChange change;
        change.m_crtc = p_crtc;
        change.m_x = p_info->x;
        change.m_y = p_info->y;
        change.m_rotation = p_info->rotation;
        for (auto device = wanted.m_monitorDevices.beginConst(); device != wanted.m_monitorDevices.endConst();
             ++device) {
          const OutputDevice* output = findDevice(devices, device->m_second.m_id);
          if (output != nullptr) {
            change.m_outputs.pushBack(output->m_output);
          }
        }
        for (size_t o = 0; o < change.m_outputs.getSize(); ++o) {
          XRROutputInfo* output = randr.getOutputInfo(display, resources, change.m_outputs.getData()[o]);
          if (output == nullptr) {
            continue;
          }
          for (int m = 0; m < output->nmode; ++m) {
            const XRRModeInfo* mode = findMode(resources, output->modes[m]);
            const bool_t fits = mode != nullptr && static_cast<int32_t>(mode->width) == wanted.m_rect.width &&
                                static_cast<int32_t>(mode->height) == wanted.m_rect.height;
            // A later output's mode replaces the one chosen only when it is that output's first.
            if (fits && (change.m_mode == 0 || m == 0)) {
              change.m_mode = output->modes[m];
              break;
            }
          }
          randr.freeOutputInfo(output);
        }
        if (change.m_mode == 0) {
          usable = FALSE;
          return FALSE;
        }
        changes.pushBack(change);
        return TRUE;
      });
  if (usable && matched != p_layout.m_monitorDisplays.getSize()) {
    for (auto position = p_layout.m_monitorDisplays.beginConst(); position != p_layout.m_monitorDisplays.endConst();
         ++position) {
      bool_t found = FALSE;
      for (size_t i = 0; i < matchedNames.getSize() && !found; ++i) {
        found = matchedNames.getData()[i] == position->m_first;
      }
      if (!found) {
        ZOR_LOG_WARN("Unable to find a crtc for display: %s", zor_escapeLogText(position->m_first).getData());
        break;
      }
    }
    randr.freeScreenResources(resources);
    setError(p_error, NO_USABLE_MODE);
    return FALSE;
  }
  if (!usable) {
    randr.freeScreenResources(resources);
    ZOR_LOG_WARN("Unable to find a valid mode for setting crtc");
    setError(p_error, NO_USABLE_MODE);
    return FALSE;
  }
  for (size_t i = 0; i < changes.getSize(); ++i) {
    CrtcChange& change = changes.getData()[i];
    const Status status = randr.setCrtcConfig(display, resources, change.m_crtc, CurrentTime, change.m_x, change.m_y,
                                              change.m_mode, change.m_rotation, change.m_outputs.getData(),
                                              static_cast<int>(change.m_outputs.getSize()));
    if (status != RRSetConfigSuccess) {
      randr.freeScreenResources(resources);
      ZOR_LOG_WARN("Unable to change screen resolution");
      setError(p_error, OTHER_FAILURE);
      return FALSE;
    }
  }
  randr.freeScreenResources(resources);
  getDisplayLayoutManagerReserved()->setLayoutOutdated(TRUE);
  setError(p_error, ChangeDisplayLayoutErrorTypeEnum::NONE);
  return TRUE;
}

}  // namespace zor
