// X11 windows and the display connection on an X server of the test's own: the hints other
// clients read, the events the window asks for, the window manager's close request, keys typed
// by another client, clicks and the wheel, a window stopped while another thread pumps the
// display, and the monitor list with its cache.
#include <gtest/gtest.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/i_window.h"
#include "zor_system/system_test_support.h"
#include "zor_system/x11/x11_system_display.h"
#include "zor_system/x11/x11_window.h"

namespace zor_x11_window_test {

using namespace zor;
using zor_system_test::captureStdout;
using zor_system_test::contains;

struct Recorded {
  std::vector<std::pair<uint32_t, int32_t>> m_keys;
  std::vector<int32_t> m_doubleClicks;
  std::vector<int32_t> m_wheel;
  int m_mouseDowns = 0;
  int m_mouseUps = 0;
  int m_clicks = 0;
  int m_exits = 0;
  int m_paints = 0;
};
Recorded s_recorded;

void onKeyDown(IWindow*, uint32_t p_character, SystemKeyEnum p_key) {
  s_recorded.m_keys.emplace_back(p_character, static_cast<int32_t>(p_key));
}
void onDblClick(IWindow*, int32_t p_button) { s_recorded.m_doubleClicks.push_back(p_button); }
void onWheel(IWindow*, int32_t p_step, int32_t, int32_t) { s_recorded.m_wheel.push_back(p_step); }
void onMouseDown(IWindow*, int32_t, int32_t, int32_t, int32_t, int32_t) { ++s_recorded.m_mouseDowns; }
void onMouseUp(IWindow*, int32_t, int32_t, int32_t, int32_t, int32_t) { ++s_recorded.m_mouseUps; }
void onClick(IWindow*, int32_t) { ++s_recorded.m_clicks; }
void onExit(IWindow*) { ++s_recorded.m_exits; }
void onPaint(IWindow*) { ++s_recorded.m_paints; }

std::string hex(unsigned long p_value) {
  char text[32];
  std::snprintf(text, sizeof(text), "0x%lx", p_value);
  return text;
}

class X11Display : public zor_system_test::InitializedSystem {
 protected:
  virtual zor_system_test::XvfbServer::Options serverOptions() const { return {}; }

  void SetUp() override {
    InitializedSystem::SetUp();
    s_recorded = Recorded();
    m_server = new zor_system_test::XvfbServer(serverOptions());
    ASSERT_FALSE(m_server->getDisplay().empty()) << "Xvfb did not start";
    m_display = zor_createObjectAs<ISystemDisplay>(String("X11SystemDisplay"));
    ASSERT_NE(nullptr, m_display);
    ASSERT_TRUE(m_display->start(String(m_server->getDisplay().c_str()), FALSE));
    m_other = XOpenDisplay(m_server->getDisplay().c_str());
    ASSERT_NE(nullptr, m_other);
  }
  void TearDown() override {
    if (m_other != nullptr) {
      XCloseDisplay(m_other);
    }
    if (m_display != nullptr) {
      m_display->release();
    }
    delete m_server;
    InitializedSystem::TearDown();
  }

  IWindow* startWindow(bool_t p_decoration = TRUE, bool_t p_custom = FALSE) {
    IWindow* window = m_display->createWindow();
    window->setDecoration(p_decoration);
    window->setCustomDecoration(p_custom);
    window->setRect(Rect<double>(0, 0, 300, 200), FALSE);
    window->setEventKeyDown(&onKeyDown);
    window->setEventDblClick(&onDblClick);
    window->setEventMouseWheel(&onWheel);
    window->setEventMouseDown(&onMouseDown);
    window->setEventMouseUp(&onMouseUp);
    window->setEventClick(&onClick);
    window->setEventExit(&onExit);
    window->setEventPaint(&onPaint);
    EXPECT_TRUE(window->start());
    return window;
  }

  // Pumps the display until p_done holds, at most three seconds.
  bool pumpUntil(const std::function<bool()>& p_done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < deadline) {
      m_display->handleEvents();
      if (p_done()) {
        return true;
      }
      usleep(5000);
    }
    return false;
  }

  zor_system_test::XvfbServer* m_server = nullptr;
  ISystemDisplay* m_display = nullptr;
  Display* m_other = nullptr;
};

TEST_F(X11Display, TheMotifHintsAskForTheServersDecorationOnlyWhenTheProgramDrawsNone) {
  const struct {
    bool_t m_decoration;
    bool_t m_custom;
    const char* m_hints;
  } cases[] = {{TRUE, FALSE, "0x2, 0x0, 0x1, 0x0, 0x0"},
               {TRUE, TRUE, "0x2, 0x0, 0x0, 0x0, 0x0"},
               {FALSE, FALSE, "0x2, 0x0, 0x0, 0x0, 0x0"}};
  for (const auto& c : cases) {
    IWindow* window = startWindow(c.m_decoration, c.m_custom);
    const std::string id = hex(window->getOSWindow());
    const std::string output =
        zor_system_test::readXClientOutput({"xprop", "-id", id, "_MOTIF_WM_HINTS"}, m_server->getDisplay());
    EXPECT_EQ("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = " + std::string(c.m_hints) + "\n", output);
    XWindowAttributes attributes;
    ASSERT_TRUE(XGetWindowAttributes(reinterpret_cast<Display*>(m_display->getOSDisplay()), window->getOSWindow(),
                                     &attributes));
    EXPECT_EQ(0x62807F, attributes.your_event_mask);
    window->release();
  }
}

TEST_F(X11Display, TheWindowManagersCloseRequestRaisesExitAndLeavesTheWindow) {
  IWindow* window = startWindow();
  XEvent event = {};
  event.xclient.type = ClientMessage;
  event.xclient.window = window->getOSWindow();
  event.xclient.message_type = XInternAtom(m_other, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(m_other, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(m_other, window->getOSWindow(), False, NoEventMask, &event);
  XSync(m_other, False);
  EXPECT_TRUE(pumpUntil([] { return s_recorded.m_exits == 1; }));
  EXPECT_TRUE(window->isRunning());
  XWindowAttributes attributes;
  EXPECT_TRUE(XGetWindowAttributes(m_other, window->getOSWindow(), &attributes));
  window->release();
}

TEST_F(X11Display, KeysTypedByAnotherClientArriveWithTheirCharacterAndKey) {
  IWindow* window = startWindow();
  ASSERT_TRUE(pumpUntil([] { return s_recorded.m_paints > 0; })) << "the window was never exposed";
  XSetInputFocus(m_other, window->getOSWindow(), RevertToParent, CurrentTime);
  XSync(m_other, False);
  for (const char* key : {"a", "shift+a", "Delete", "F1"}) {
    EXPECT_EQ(0, zor_system_test::runXClient({"xdotool", "key", key}, m_server->getDisplay())) << key;
  }
  const std::vector<std::pair<uint32_t, int32_t>> expected = {{0x61, 65}, {0, 16}, {0x41, 65}, {0, 46}, {0, 112}};
  EXPECT_TRUE(pumpUntil([&] { return s_recorded.m_keys.size() >= expected.size(); }));
  EXPECT_EQ(expected, s_recorded.m_keys);
  window->release();
}

TEST_F(X11Display, TwoPressesWithin249MillisecondsAreADoubleClickAndTheWheelIsNoClick) {
  IWindow* window = startWindow();
  X11Window* x11 = X11Window::fromWindow(window);
  auto button = [&](int p_type, unsigned int p_button, Time p_time) {
    XEvent event = {};
    event.xbutton.type = p_type;
    event.xbutton.window = window->getOSWindow();
    event.xbutton.button = p_button;
    event.xbutton.time = p_time;
    event.xbutton.x = 10;
    event.xbutton.y = 10;
    EXPECT_TRUE(X11Window::handleEvent(x11, &event));
  };
  const struct {
    Time m_first;
    Time m_second;
    size_t m_doubleClicks;
  } cases[] = {{1000, 1249, 1}, {5000, 5250, 1}};
  for (const auto& c : cases) {
    button(ButtonPress, 1, c.m_first);
    button(ButtonRelease, 1, c.m_first + 10);
    button(ButtonPress, 1, c.m_second);
    button(ButtonRelease, 1, c.m_second + 10);
    EXPECT_EQ(c.m_doubleClicks, s_recorded.m_doubleClicks.size()) << c.m_second - c.m_first;
  }
  EXPECT_EQ(std::vector<int32_t>{1}, s_recorded.m_doubleClicks);
  EXPECT_EQ(4, s_recorded.m_mouseDowns);
  EXPECT_EQ(4, s_recorded.m_clicks);

  button(ButtonPress, 5, 9000);
  button(ButtonRelease, 5, 9010);
  button(ButtonPress, 4, 9100);
  EXPECT_EQ((std::vector<int32_t>{-1, 1}), s_recorded.m_wheel);
  EXPECT_EQ(4, s_recorded.m_mouseDowns);
  EXPECT_EQ(4, s_recorded.m_mouseUps);
  window->release();
}

TEST_F(X11Display, AWindowStoppedWhileAnotherThreadPumpsIsNeverReachedAgain) {
  std::atomic<bool> pumping(true);
  std::atomic<bool> ready(false);
  std::thread pump([&] {
    IWindow* own = m_display->createWindow();
    EXPECT_TRUE(own->start());
    ready = true;
    while (pumping) {
      m_display->handleEvents();
    }
    own->release();
  });
  while (!ready) {
    usleep(1000);
  }
  for (int round = 0; round < 5; ++round) {
    IWindow* window = startWindow();
    const ::Window id = window->getOSWindow();
    for (int i = 0; i < 200; ++i) {
      XEvent event = {};
      event.xexpose.type = Expose;
      event.xexpose.window = id;
      XSendEvent(m_other, id, False, ExposureMask, &event);
    }
    XFlush(m_other);
    usleep(2000);
    EXPECT_TRUE(window->stop());
    window->release();
    XSync(m_other, False);
  }
  pumping = false;
  pump.join();
}

class X11Monitors : public X11Display {
 protected:
  zor_system_test::XvfbServer::Options serverOptions() const override {
    zor_system_test::XvfbServer::Options options;
    options.screen = "1440x900x24";
    options.dpi = 144;
    return options;
  }
};

TEST_F(X11Monitors, TheMonitorListIsReadOnceUntilXRandRReportsAChange) {
  HashMap<String, MonitorDisplay> monitors;
  String primary;
  ASSERT_TRUE(m_display->getActiveMonitorDisplays(monitors, primary));
  ASSERT_EQ(1u, monitors.getSize());
  const MonitorDisplay& monitor = monitors.find(String("CRTC1"))->m_second;
  EXPECT_EQ(Rect<int32_t>(0, 0, 1440, 900), monitor.m_rect);
  EXPECT_DOUBLE_EQ(1.5, monitor.m_scaleFactor);
  EXPECT_TRUE(monitor.m_oversized);
  EXPECT_TRUE(monitor.m_active);
  ASSERT_EQ(1u, monitor.m_modes.getSize());
  EXPECT_EQ(1440u, monitor.m_modes[0].m_width);
  ASSERT_EQ(1u, monitor.m_modes[0].m_refreshRates.getSize());
  EXPECT_EQ(1000, monitor.m_modes[0].m_refreshRates[0].m_denominator);

  // Another client adds a 1024 x 768 mode at 60 Hz and a 640 x 480 one, and switches to the first.
  ::Window root = DefaultRootWindow(m_other);
  XRRScreenResources* resources = XRRGetScreenResourcesCurrent(m_other, root);
  ASSERT_NE(nullptr, resources);
  XRRModeInfo large = {};
  char largeName[] = "large";
  large.width = 1024;
  large.height = 768;
  large.dotClock = 65000000;
  large.hTotal = 1344;
  large.vTotal = 806;
  large.name = largeName;
  large.nameLength = 5;
  XRRModeInfo small = large;
  char smallName[] = "small";
  small.width = 640;
  small.height = 480;
  small.name = smallName;
  const RRMode largeMode = XRRCreateMode(m_other, root, &large);
  const RRMode smallMode = XRRCreateMode(m_other, root, &small);
  XRRAddOutputMode(m_other, resources->outputs[0], largeMode);
  XRRAddOutputMode(m_other, resources->outputs[0], smallMode);
  XSync(m_other, False);
  EXPECT_EQ(Success, XRRSetCrtcConfig(m_other, resources, resources->crtcs[0], CurrentTime, 0, 0, largeMode,
                                      RR_Rotate_0, resources->outputs, 1));
  XRRSetScreenSize(m_other, root, 1024, 768, 180, 135);
  XSync(m_other, False);
  XRRFreeScreenResources(resources);

  ASSERT_TRUE(m_display->getActiveMonitorDisplays(monitors, primary));
  EXPECT_EQ(Rect<int32_t>(0, 0, 1440, 900), monitors.find(String("CRTC1"))->m_second.m_rect)
      << "no XRandR event was drained: the cached list is answered";

  EXPECT_TRUE(pumpUntil([&] {
    HashMap<String, MonitorDisplay> fresh;
    String name;
    return m_display->getActiveMonitorDisplays(fresh, name) &&
           fresh.find(String("CRTC1"))->m_second.m_rect == Rect<int32_t>(0, 0, 1024, 768);
  }));
  HashMap<String, MonitorDisplay> fresh;
  ASSERT_TRUE(m_display->getActiveMonitorDisplays(fresh, primary));
  const MonitorDisplay& changed = fresh.find(String("CRTC1"))->m_second;
  // 640 x 480 is below the smallest mode listed.
  ASSERT_EQ(2u, changed.m_modes.getSize());
  EXPECT_EQ(1024u, changed.m_modes[1].m_width);
  ASSERT_EQ(1u, changed.m_modes[1].m_refreshRates.getSize());
  EXPECT_EQ(Rational<int32_t>(60003, 1000), changed.m_modes[1].m_refreshRates[0]);
}

TEST(X11ScreenScale, DotsPerInchOver96TruncatedToHundredths) {
  const struct {
    int32_t m_pixels;
    int32_t m_millimetres;
    double m_scale;
  } cases[] = {{1440, 381, 1.0}, {1440, 254, 1.5}, {1500, 317, 1.25}, {1920, 339, 1.49}, {1920, 0, 1.0}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(c.m_scale, zor_getX11ScreenScaleFactor(c.m_pixels, c.m_millimetres))
        << c.m_pixels << "/" << c.m_millimetres;
  }
}

}  // namespace zor_x11_window_test
