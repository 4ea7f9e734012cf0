// The XRandR layout manager: its watcher and hidden window on a private connection, the layout of
// a real Xvfb screen, and through scripted XRandR answers the cases Xvfb cannot show: several
// outputs and CRTCs, EDID names, scale factors, refresh rates, and mode changes applied or refused
// before anything changes.
#include <gtest/gtest.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/display_layout.h"
#include "zor_common/system/i_display_layout_manager.h"
#include "zor_common/system/i_system_display.h"
#include "zor_system/system_test_support.h"
#include "zor_system/x11_test_display.h"
#include "zor_system/x11/scripted_randr.h"
#include "zor_system/x11/x11_display_layout_manager.h"

namespace zor_x11_display_layout_manager_test {

using namespace zor;
using zor_system_test::captureStdout;
using zor_system_test::contains;
using zor_system_test::makeCrtc;
using zor_system_test::makeUnreadableCrtc;
using zor_system_test::ScriptedRandr;

std::string text(const String& p_string) { return std::string(p_string.getData(), p_string.getLength()); }

std::vector<std::string> keys(const HashMap<String, MonitorDisplay>& p_map) {
  std::vector<std::string> names;
  for (auto position = p_map.beginConst(); position != p_map.endConst(); ++position) {
    names.push_back(text(position->m_first));
  }
  return names;
}

std::vector<std::string> keys(const HashMap<String, MonitorDevice>& p_map) {
  std::vector<std::string> names;
  for (auto position = p_map.beginConst(); position != p_map.endConst(); ++position) {
    names.push_back(text(position->m_first));
  }
  return names;
}

const MonitorDisplay& display(const DisplayLayout& p_layout, const char* p_name) {
  static const MonitorDisplay s_none;
  auto found = p_layout.m_monitorDisplays.findConst(String(p_name));
  return found != p_layout.m_monitorDisplays.endConst() ? found->m_second : s_none;
}

// 1920x1080 at 60 Hz and 59.94 Hz, 1280x720 at 60 Hz, 640x480 (too small to be listed).
std::vector<zor_system_test::ScriptedMode> standardModes() {
  return {{201, 1920, 1080, 148500000, 2200, 1125},
          {202, 1920, 1080, 148500000, 2200, 1125},
          {203, 1920, 1080, 148351648, 2200, 1125},
          {204, 1280, 720, 74250000, 1650, 750},
          {205, 640, 480, 25175000, 800, 525}};
}

// An EDID base block with a text descriptor (tag 0xFE) before the monitor-name descriptor (0xFC).
std::vector<unsigned char> edidNamed(const std::string& p_name) {
  std::vector<unsigned char> edid(128, 0);
  const unsigned char header[] = {0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x00};
  std::copy(header, header + 8, edid.begin());
  edid[54 + 3] = 0xFE;
  std::string other = "NOT THE NAME ";
  std::copy(other.begin(), other.end(), edid.begin() + 54 + 5);
  edid[72 + 3] = 0xFC;
  std::copy(p_name.begin(), p_name.end(), edid.begin() + 72 + 5);
  return edid;
}

// Adds a mode to the Xvfb screen's one output, as a client that configures the server would.
RRMode addXvfbMode(Display* p_display, unsigned int p_width, unsigned int p_height) {
  const ::Window root = DefaultRootWindow(p_display);
  XRRScreenResources* resources = XRRGetScreenResourcesCurrent(p_display, root);
  const std::string name = std::to_string(p_width) + "x" + std::to_string(p_height);
  XRRModeInfo info = {};
  info.width = p_width;
  info.height = p_height;
  info.dotClock = 40000000;
  info.hTotal = 1056;
  info.vTotal = 628;
  info.name = const_cast<char*>(name.c_str());
  info.nameLength = static_cast<unsigned int>(name.size());
  const RRMode mode = XRRCreateMode(p_display, root, &info);
  XRRAddOutputMode(p_display, resources->outputs[0], mode);
  XSync(p_display, False);
  XRRFreeScreenResources(resources);
  return mode;
}

class XlibLayoutManager : public zor_system_test::InitializedSystem, protected zor_system_test::X11TestDisplay {
 protected:
  void startServer(int p_dpi = 0) {
    zor_system_test::XvfbServer::Options options;
    // 1440 px is a whole number of millimetres at 96 and 144 dpi, so the server's width in
    // millimetres gives those resolutions back exactly.
    options.screen = "1440x900x24";
    options.dpi = p_dpi;
    ASSERT_NO_FATAL_FAILURE(startX11(options));
    // The watcher opens the default display.
    setenv("DISPLAY", m_server->getDisplay().c_str(), 1);
    createManager();
  }
  void createManager() {
    m_manager = dynamic_cast<XlibDisplayLayoutManager*>(
        zor_createObjectAs<IDisplayLayoutManager>(String("XlibDisplayLayoutManager")));
    ASSERT_NE(m_manager, nullptr);
    m_manager->setSystemDisplay(m_display);
  }
  // The manager, the display and the server ended, in that order.
  void stopServer() {
    if (m_manager != nullptr) {
      m_manager->release();
      m_manager = nullptr;
    }
    stopX11();
  }
  void TearDown() override {
    stopServer();
    InitializedSystem::TearDown();
  }

  // DP-1 (on CRTC 11) and HDMI-1 (on CRTC 13) connected; a disconnected output and a connected one
  // without modes between them take no device index. CRTC 12 drives nothing, CRTC 14 is never
  // reached: the walk ends once it made as many displays as there are devices.
  void scriptTwoMonitors() {
    m_randr.m_modes = standardModes();
    m_randr.m_outputs = {{301, "DP-1", RR_Connected, {201, 202, 203, 204, 205}, 11, edidNamed("ABC\n        "), true},
                         {302, "VGA-1", RR_Disconnected, {204}, 0, {}, true},
                         {303, "DVI-1", RR_Connected, {}, 0, {}, true},
                         {304, "HDMI-1", RR_Connected, {204, 205}, 13, {}, true}};
    m_randr.m_crtcs = {makeCrtc(11, 0, 0, 1920, 1080, 201, {301}), makeCrtc(12, 0, 0, 0, 0, 0, {}),
                       makeCrtc(13, 1920, 0, 1280, 720, 204, {304}), makeCrtc(14, 0, 0, 0, 0, 0, {})};
    m_randr.m_primary = 304;
    m_randr.m_screenWidthPixels = 3840;
    m_randr.m_screenWidthMillimetres = 600;
    m_manager->setRandrCalls(&m_randr);
  }

  XlibDisplayLayoutManager* m_manager = nullptr;
  ScriptedRandr m_randr;
};

TEST_F(XlibLayoutManager, WithoutAnXServerTheWatcherDoesNotStartAndNothingIsRead) {
  unsetenv("DISPLAY");
  createManager();
  std::string log = captureStdout([&] { EXPECT_FALSE(m_manager->start()); });
  EXPECT_TRUE(contains(log, "Unable to start default display")) << log;

  DisplayLayout layout;
  ChangeDisplayLayoutErrorTypeEnum error = ChangeDisplayLayoutErrorTypeEnum::NONE;
  log = captureStdout([&] {
    EXPECT_FALSE(m_manager->getDisplayLayout(layout));
    EXPECT_FALSE(m_manager->changeDisplayLayout(layout, &error));
  });
  EXPECT_EQ(static_cast<int32_t>(error), 3);
  EXPECT_TRUE(contains(log, "Cannot get display layout with NULL track window")) << log;
  EXPECT_EQ(m_manager->getLibName(), String("xlib"));
  EXPECT_EQ(m_manager->getSystemDisplayType(), SystemDisplayTypeEnum::X11);
}

TEST_F(XlibLayoutManager, TheWatcherStartsOnceWithAHiddenWindowOfItsOwn) {
  startServer();
  ASSERT_TRUE(m_manager->start());
  IWindow* window = m_manager->getLevel().m_track.m_window;
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->getName(), String("DisplayLayoutManagerWindow1"));
  EXPECT_EQ(window->getCaption(), String("DisplayLayoutManagerWindow"));
  EXPECT_FALSE(window->isVisible());
  const std::string log = captureStdout([&] { EXPECT_FALSE(m_manager->start()); });
  EXPECT_TRUE(contains(log, "Display layout manager already started")) << log;

  // Clearing stops the watcher; each watcher's window has the next number.
  m_manager->clear();
  EXPECT_FALSE(m_manager->getLevel().m_track.m_thread.isRunning());
  EXPECT_EQ(m_manager->getLevel().m_track.m_window, nullptr);
  m_manager->setSystemDisplay(m_display);
  ASSERT_TRUE(m_manager->start());
  ASSERT_NE(m_manager->getLevel().m_track.m_window, nullptr);
  EXPECT_EQ(m_manager->getLevel().m_track.m_window->getName(), String("DisplayLayoutManagerWindow2"));
}

TEST_F(XlibLayoutManager, AnXvfbScreenIsOneDeviceOnCrtc1WithItsScale) {
  struct Case {
    int m_dpi;
    double m_scale;
    bool_t m_oversized;
  };
  for (const Case& c : {Case{96, 1.0, FALSE}, Case{144, 1.5, TRUE}}) {
    SCOPED_TRACE(c.m_dpi);
    stopServer();
    startServer(c.m_dpi);
    Display* client = XOpenDisplay(m_server->getDisplay().c_str());
    ASSERT_NE(client, nullptr);
    addXvfbMode(client, 800, 600);
    addXvfbMode(client, 640, 480);
    XCloseDisplay(client);
    ASSERT_TRUE(m_manager->start());

    DisplayLayout layout;
    ASSERT_TRUE(m_manager->getDisplayLayout(layout));
    EXPECT_EQ(keys(layout.m_monitorDevices), std::vector<std::string>{"screen-0x0"});
    EXPECT_EQ(keys(layout.m_monitorDisplays), std::vector<std::string>{"CRTC1"});
    const MonitorDisplay& crtc1 = display(layout, "CRTC1");
    EXPECT_TRUE(crtc1.m_active);
    EXPECT_EQ(crtc1.m_rect, Rect<int32_t>(0, 0, 1440, 900));
    EXPECT_EQ(crtc1.m_scaleFactor, c.m_scale);
    EXPECT_EQ(crtc1.m_oversized, c.m_oversized);
    EXPECT_EQ(keys(crtc1.m_monitorDevices), std::vector<std::string>{"screen-0x0"});
    // Xvfb's own mode has no timings; the added one runs at 40 MHz over 1056 x 628.
    ASSERT_EQ(crtc1.m_modes.getSize(), 2u);
    EXPECT_EQ(crtc1.m_modes.getData()[0].m_width, 1440u);
    EXPECT_EQ(crtc1.m_modes.getData()[1].m_width, 800u);
    ASSERT_EQ(crtc1.m_modes.getData()[1].m_refreshRates.getSize(), 1u);
    EXPECT_EQ(crtc1.m_modes.getData()[1].m_refreshRates.getData()[0], Rational<int32_t>(60316, 1000));
    EXPECT_TRUE(layout.m_monitorAdapters.isEmpty());
  }
}

TEST_F(XlibLayoutManager, AListedModeIsSetOnXvfbAndTheChangeIsSeenAnUnlistedOneIsRefused) {
  startServer();
  Display* client = XOpenDisplay(m_server->getDisplay().c_str());
  ASSERT_NE(client, nullptr);
  addXvfbMode(client, 800, 600);
  static std::atomic<int> s_changes;
  s_changes = 0;
  m_manager->setEventLayoutAfterChange([](IDisplayLayoutManager*) { ++s_changes; });
  ASSERT_TRUE(m_manager->start());
  DisplayLayout layout;
  ASSERT_TRUE(m_manager->getDisplayLayout(layout));

  DisplayLayout unlisted = layout;
  unlisted.m_monitorDisplays.find(String("CRTC1"))->m_second.m_rect = Rect<int32_t>(0, 0, 640, 480);
  ChangeDisplayLayoutErrorTypeEnum error = ChangeDisplayLayoutErrorTypeEnum::NONE;
  std::string log = captureStdout([&] { EXPECT_FALSE(m_manager->changeDisplayLayout(unlisted, &error)); });
  EXPECT_EQ(static_cast<int32_t>(error), 1);
  EXPECT_TRUE(contains(log, "Unable to find a valid mode for setting crtc")) << log;
  EXPECT_EQ(DisplayWidth(client, DefaultScreen(client)), 1440);

  DisplayLayout listed = layout;
  listed.m_monitorDisplays.find(String("CRTC1"))->m_second.m_rect = Rect<int32_t>(0, 0, 800, 600);
  error = static_cast<ChangeDisplayLayoutErrorTypeEnum>(7);
  ASSERT_TRUE(m_manager->changeDisplayLayout(listed, &error));
  EXPECT_EQ(error, ChangeDisplayLayoutErrorTypeEnum::NONE);
  DisplayLayout after;
  ASSERT_TRUE(m_manager->getDisplayLayout(after));
  EXPECT_EQ(display(after, "CRTC1").m_rect, Rect<int32_t>(0, 0, 800, 600));

  // The watcher's window hears of the change and tells the manager's owner once it has settled.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (s_changes == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_GT(s_changes.load(), 0);
  XCloseDisplay(client);
}

TEST_F(XlibLayoutManager, ScriptedOutputsBecomeDevicesAndCrtcsDisplaysUntilEveryDeviceIsShown) {
  startServer();
  scriptTwoMonitors();
  // DP-1 and HDMI-1 drive the first two CRTCs of four.
  m_randr.m_crtcs = {makeCrtc(11, 0, 0, 1920, 1080, 201, {301}), makeCrtc(12, 1920, 0, 1280, 720, 204, {304}),
                     makeCrtc(13, 0, 0, 0, 0, 0, {}), makeCrtc(14, 0, 0, 0, 0, 0, {})};
  m_randr.m_outputs[3].crtc = 12;
  ASSERT_TRUE(m_manager->start());
  DisplayLayout layout;
  ASSERT_TRUE(m_manager->getDisplayLayout(layout));

  EXPECT_EQ(keys(layout.m_monitorDevices), (std::vector<std::string>{"DP-1-0x0", "HDMI-1-0x1"}));
  EXPECT_EQ(layout.m_monitorDevices.findConst(String("DP-1-0x0"))->m_second.m_name, String("ABC\n        "));
  EXPECT_EQ(layout.m_monitorDevices.findConst(String("HDMI-1-0x1"))->m_second.m_name, String(""));
  EXPECT_EQ(keys(layout.m_monitorDisplays), (std::vector<std::string>{"CRTC1", "CRTC2"}));
  EXPECT_EQ(layout.m_primaryDisplay, String("CRTC2"));

  const MonitorDisplay& crtc1 = display(layout, "CRTC1");
  EXPECT_TRUE(crtc1.m_active);
  EXPECT_EQ(crtc1.m_rect, Rect<int32_t>(0, 0, 1920, 1080));
  // 3840 px over 600 mm is 162.56 dpi.
  EXPECT_EQ(crtc1.m_scaleFactor, 1.69);
  EXPECT_TRUE(crtc1.m_oversized);
  EXPECT_EQ(keys(crtc1.m_monitorDevices), std::vector<std::string>{"DP-1-0x0"});
  EXPECT_EQ(crtc1.m_monitorDevices.findConst(String("DP-1-0x0"))->m_second.m_name, String("ABC\n        "));
  ASSERT_EQ(crtc1.m_modes.getSize(), 2u);
  const MonitorMode& full = crtc1.m_modes.getData()[0];
  EXPECT_EQ(full.m_width, 1920u);
  EXPECT_EQ(full.m_height, 1080u);
  ASSERT_EQ(full.m_refreshRates.getSize(), 2u);
  EXPECT_EQ(full.m_refreshRates.getData()[0], Rational<int32_t>(60000, 1000));
  EXPECT_EQ(full.m_refreshRates.getData()[1], Rational<int32_t>(59940, 1000));
  EXPECT_EQ(crtc1.m_modes.getData()[1].m_width, 1280u);
  EXPECT_EQ(display(layout, "CRTC2").m_rect, Rect<int32_t>(1920, 0, 1280, 720));

  // Read again only once something changed.
  const int reads = m_randr.m_resourceReads;
  ASSERT_TRUE(m_manager->getDisplayLayout(layout));
  EXPECT_EQ(m_randr.m_resourceReads, reads);
  m_manager->getDisplayLayoutManagerReserved()->setLayoutOutdated(TRUE);
  ASSERT_TRUE(m_manager->getDisplayLayout(layout));
  EXPECT_EQ(m_randr.m_resourceReads, reads + 1);
}

TEST_F(XlibLayoutManager, AConnectedButDisabledOutputAddsAnInactiveDisplayAndA96DpiScreenIsNotOversized) {
  startServer();
  scriptTwoMonitors();
  // HDMI-1 is connected but drives no CRTC; the CRTC after DP-1's that can be read is listed for it.
  m_randr.m_outputs[3].crtc = 0;
  m_randr.m_crtcs = {makeCrtc(11, 0, 0, 1920, 1080, 201, {301}), makeUnreadableCrtc(12), makeCrtc(13, 0, 0, 0, 0, 0, {})};
  m_randr.m_screenWidthPixels = 1920;
  m_randr.m_screenWidthMillimetres = 508;
  m_randr.m_edidAtomExists = false;
  ASSERT_TRUE(m_manager->start());
  DisplayLayout layout;
  ASSERT_TRUE(m_manager->getDisplayLayout(layout));
  EXPECT_EQ(keys(layout.m_monitorDisplays), (std::vector<std::string>{"CRTC1", "CRTC2"}));
  EXPECT_EQ(display(layout, "CRTC1").m_scaleFactor, 1.0);
  EXPECT_FALSE(display(layout, "CRTC1").m_oversized);
  const MonitorDisplay& idle = display(layout, "CRTC2");
  EXPECT_FALSE(idle.m_active);
  EXPECT_EQ(idle.m_rect, Rect<int32_t>(0, 0, 0, 0));
  EXPECT_EQ(idle.m_scaleFactor, 1.0);
  EXPECT_TRUE(idle.m_monitorDevices.isEmpty());
  EXPECT_EQ(layout.m_primaryDisplay, String(""));
  // No EDID atom on the server: no names.
  EXPECT_EQ(layout.m_monitorDevices.findConst(String("DP-1-0x0"))->m_second.m_name, String(""));

  // A screen without a width in millimetres counts as 96 dpi.
  m_randr.m_screenWidthMillimetres = 0;
  m_manager->getDisplayLayoutManagerReserved()->setLayoutOutdated(TRUE);
  ASSERT_TRUE(m_manager->getDisplayLayout(layout));
  EXPECT_EQ(display(layout, "CRTC1").m_scaleFactor, 1.0);
}

TEST_F(XlibLayoutManager, ChangesApplyOnlyListedModesToExistingCrtcsAndAreCheckedBeforeAnythingChanges) {
  startServer();
  scriptTwoMonitors();
  ASSERT_TRUE(m_manager->start());

  auto request = [](const char* p_display, int32_t p_width, int32_t p_height, std::vector<const char*> p_devices) {
    DisplayLayout layout;
    MonitorDisplay wanted;
    wanted.m_name = p_display;
    wanted.m_rect = Rect<int32_t>(0, 0, p_width, p_height);
    for (const char* id : p_devices) {
      MonitorDevice device;
      device.m_id = id;
      wanted.m_monitorDevices.pushBack(device.m_id, device, nullptr);
      layout.m_monitorDevices.pushBack(device.m_id, device, nullptr);
    }
    layout.m_monitorDisplays.pushBack(wanted.m_name, wanted, nullptr);
    return layout;
  };
  struct Refusal {
    const char* m_case;
    DisplayLayout m_layout;
    const char* m_line;
  };
  // Lines that repeat the one before are folded by the logger: the cases alternate.
  const Refusal refusals[] = {
      {"a size no output lists", request("CRTC1", 1000, 700, {"DP-1-0x0"}),
       "Unable to find a valid mode for setting crtc"},
      {"a CRTC that does not exist", request("CRTC9", 1280, 720, {"DP-1-0x0"}), "Unable to find a crtc for display: CRTC9"},
      {"no device with an output", request("CRTC1", 1280, 720, {"VGA-1-0x1"}),
       "Unable to find a valid mode for setting crtc"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.m_case);
    ChangeDisplayLayoutErrorTypeEnum error = ChangeDisplayLayoutErrorTypeEnum::NONE;
    const std::string log = captureStdout([&] { EXPECT_FALSE(m_manager->changeDisplayLayout(refusal.m_layout, &error)); });
    EXPECT_EQ(static_cast<int32_t>(error), 1);
    EXPECT_TRUE(contains(log, refusal.m_line)) << log;
    EXPECT_TRUE(m_randr.m_setCalls.empty());
  }
  // A request of two displays with one of them unusable changes neither.
  DisplayLayout half = request("CRTC1", 1280, 720, {"DP-1-0x0"});
  DisplayLayout unusable = request("CRTC3", 1000, 700, {"HDMI-1-0x1"});
  half.m_monitorDisplays.pushBack(String("CRTC3"), unusable.m_monitorDisplays.frontConst(), nullptr);
  EXPECT_FALSE(m_manager->changeDisplayLayout(half, nullptr));
  EXPECT_TRUE(m_randr.m_setCalls.empty());

  // The server refusing: error 3, and the manager's lock is free for the next request.
  m_randr.m_setResult = RRSetConfigFailed;
  ChangeDisplayLayoutErrorTypeEnum error = ChangeDisplayLayoutErrorTypeEnum::NONE;
  std::string log =
      captureStdout([&] { EXPECT_FALSE(m_manager->changeDisplayLayout(request("CRTC1", 1280, 720, {"DP-1-0x0"}), &error)); });
  EXPECT_EQ(static_cast<int32_t>(error), 3);
  EXPECT_TRUE(contains(log, "Unable to change screen resolution")) << log;

  m_randr.m_setResult = RRSetConfigSuccess;
  m_randr.m_setCalls.clear();
  DisplayLayout read;
  ASSERT_TRUE(m_manager->getDisplayLayout(read));
  const int reads = m_randr.m_resourceReads;
  // CRTC3 is HDMI-1's (CRTC 12 drives nothing and counts); the mode keeps the CRTC's place and
  // rotation, and the next read asks the server again.
  m_randr.m_crtcs[2].rotation = RR_Rotate_90;
  ASSERT_TRUE(m_manager->changeDisplayLayout(request("CRTC3", 1280, 720, {"HDMI-1-0x1"}), &error));
  EXPECT_EQ(error, ChangeDisplayLayoutErrorTypeEnum::NONE);
  ASSERT_EQ(m_randr.m_setCalls.size(), 1u);
  const zor_system_test::ScriptedSetCall& set = m_randr.m_setCalls[0];
  EXPECT_EQ(set.crtc, 13u);
  EXPECT_EQ(set.x, 1920);
  EXPECT_EQ(set.y, 0);
  EXPECT_EQ(set.mode, 204u);
  EXPECT_EQ(set.rotation, RR_Rotate_90);
  EXPECT_EQ(set.outputs, std::vector<RROutput>{304});
  ASSERT_TRUE(m_manager->getDisplayLayout(read));
  EXPECT_GT(m_randr.m_resourceReads, reads + 1);
}

TEST_F(XlibLayoutManager, ALaterOutputWhoseFirstModeHasTheSizeGivesTheMode) {
  startServer();
  scriptTwoMonitors();
  m_randr.m_modes.push_back({206, 1280, 720, 74250000, 1650, 750});
  // HDMI-1's first mode is a 1280 x 720 of its own; DP-1 lists one further down.
  m_randr.m_outputs[3].modes = {206, 205};
  ASSERT_TRUE(m_manager->start());
  DisplayLayout layout;
  MonitorDisplay wanted;
  wanted.m_name = "CRTC1";
  wanted.m_rect = Rect<int32_t>(0, 0, 1280, 720);
  for (const char* id : {"DP-1-0x0", "HDMI-1-0x1"}) {
    MonitorDevice device;
    device.m_id = id;
    wanted.m_monitorDevices.pushBack(device.m_id, device, nullptr);
    layout.m_monitorDevices.pushBack(device.m_id, device, nullptr);
  }
  layout.m_monitorDisplays.pushBack(wanted.m_name, wanted, nullptr);
  ASSERT_TRUE(m_manager->changeDisplayLayout(layout, nullptr));
  ASSERT_EQ(m_randr.m_setCalls.size(), 1u);
  EXPECT_EQ(m_randr.m_setCalls[0].mode, 206u);
  EXPECT_EQ(m_randr.m_setCalls[0].outputs, (std::vector<RROutput>{301, 304}));
}

}  // namespace zor_x11_display_layout_manager_test
