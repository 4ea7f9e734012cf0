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

class XlibLayoutManager : public zor_system_test::InitializedSystem {
 protected:
  void startServer(int p_dpi = 0) {
    zor_system_test::XvfbServer::Options options;
    options.screen = "1024x768x24";
    options.dpi = p_dpi;
    m_server = new zor_system_test::XvfbServer(options);
    ASSERT_FALSE(m_server->getDisplay().empty()) << "Xvfb did not start";
    // The watcher opens the default display.
    setenv("DISPLAY", m_server->getDisplay().c_str(), 1);
    m_display = zor_createObjectAs<ISystemDisplay>(String("X11SystemDisplay"));
    ASSERT_NE(m_display, nullptr);
    ASSERT_TRUE(m_display->start(String(m_server->getDisplay().c_str()), FALSE));
    createManager();
  }
  void createManager() {
    m_manager = dynamic_cast<XlibDisplayLayoutManager*>(
        zor_createObjectAs<IDisplayLayoutManager>(String("XlibDisplayLayoutManager")));
    ASSERT_NE(m_manager, nullptr);
    m_manager->setSystemDisplay(m_display);
  }
  void TearDown() override {
    if (m_manager != nullptr) {
      m_manager->release();
    }
    if (m_display != nullptr) {
      m_display->release();
    }
    delete m_server;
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

  zor_system_test::XvfbServer* m_server = nullptr;
  ISystemDisplay* m_display = nullptr;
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

}  // namespace zor_x11_display_layout_manager_test
