// The Wayland clipboard manager on the X server a Wayland session offers X11 clients (an Xvfb of
// the test's own): it forwards nothing before start, a start without an X server fails and may be
// tried again, and text goes both ways through xclip with another owner raising ClipboardUpdate;
// beside a compositor it still works through the X server and shows nothing on the compositor.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_clipboard_manager.h"
#include "zor_system/system_test_support.h"
#include "zor_system/wayland/runtime_directory_fixture.h"
#include "zor_system/wayland/scripted_compositor.h"
#include "zor_system/x11/clipboard_test_support.h"

namespace zor_wayland_clipboard_manager_test {

using namespace zor;
using zor_system_test::waitFor;

std::atomic<int> s_updates{0};
void onUpdate(IClipboardManager*) { ++s_updates; }

class WaylandClipboardManagerTest : public zor_wayland_test::OwnRuntimeDirectoryTest {
 protected:
  void SetUp() override {
    OwnRuntimeDirectoryTest::SetUp();
    char home[] = "/tmp/wlclip_homeXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(home));
    m_home = home;
    m_server = new zor_system_test::XvfbServer();
    ASSERT_FALSE(m_server->getDisplay().empty()) << "Xvfb did not start";
    setenv("DISPLAY", m_server->getDisplay().c_str(), 1);
    m_manager = zor_createObjectAs<IClipboardManager>(String("WaylandClipboardManager"), FALSE);
    ASSERT_NE(nullptr, m_manager);
    s_updates = 0;
    m_manager->setEventClipboardUpdate(&onUpdate);
  }
  void TearDown() override {
    if (m_manager != nullptr) {
      m_manager->release();
    }
    delete m_server;
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_EQ(0, system(("rm -rf '" + m_home + "'").c_str()));
    OwnRuntimeDirectoryTest::TearDown();
  }

  std::string m_home;
  zor_system_test::XvfbServer* m_server = nullptr;
  IClipboardManager* m_manager = nullptr;
};

TEST_F(WaylandClipboardManagerTest, NothingIsForwardedUntilAStartOnAnXServerSucceeds) {
  EXPECT_EQ(m_manager->getSystemDisplayType(), SystemDisplayTypeEnum::WAYLAND);
  EXPECT_TRUE(m_manager->validate());
  String text;
  std::string log = zor_system_test::captureStdout([&] {
    EXPECT_FALSE(m_manager->setStringToClipboard(String("x")));
    EXPECT_FALSE(m_manager->getStringFromClipboard(text));
  });
  EXPECT_TRUE(zor_system_test::contains(log, "Clipboard manager is not initialized yet")) << log;

  setenv("DISPLAY", ":9999", 1);
  log = zor_system_test::captureStdout([&] { EXPECT_FALSE(m_manager->start()); });
  EXPECT_FALSE(log.empty());
  setenv("DISPLAY", m_server->getDisplay().c_str(), 1);
  ASSERT_TRUE(m_manager->start());
  log = zor_system_test::captureStdout([&] { EXPECT_FALSE(m_manager->start()); });
  EXPECT_TRUE(zor_system_test::contains(log, "Clipboard manager already started")) << log;
  EXPECT_TRUE(m_manager->setStringToClipboard(String("x")));
}

TEST_F(WaylandClipboardManagerTest, TextGoesBothWaysThroughXclipAndAnotherOwnerIsAnUpdate) {
  ASSERT_TRUE(m_manager->start());
  const char* text = "h\xc3\xa9llo \xe2\x9c\x93";
  ASSERT_TRUE(m_manager->setStringToClipboard(String(text)));
  EXPECT_EQ(text, zor_system_test::readXClientOutput({"xclip", "-selection", "clipboard", "-o"}, m_server->getDisplay()));
  EXPECT_EQ(0, s_updates);
  const std::string file = m_home + "/offer";
  std::ofstream(file, std::ios::binary) << "from xclip";
  zor_system_test::TestProcess owner;
  ASSERT_TRUE(zor_system_test::offerWithXclip(owner, m_server->getDisplay(), "UTF8_STRING", file));
  EXPECT_TRUE(waitFor(2000, [] { return s_updates >= 1; }));
  String read;
  EXPECT_TRUE(m_manager->getStringFromClipboard(read));
  EXPECT_STREQ("from xclip", read.getData());
}

// The session's default display is the compositor, which a window of the manager's would show as a
// toplevel of its own and which gives a window no clipboard: the manager's window is the X
// server's all the same.
TEST_F(WaylandClipboardManagerTest, BesideACompositorTheWindowIsTheXServersAndNoneIsShownOnTheCompositor) {
  zor_wayland_test::CompositorScript script;
  script.m_outputs.push_back(zor_wayland_test::ScriptedOutput{0, 0, {{1920, 1080, 60000}}});
  const auto compositor = std::make_unique<zor_wayland_test::ScriptedCompositor>(script);
  ASSERT_FALSE(compositor->getSocket().empty());
  setenv("WAYLAND_DISPLAY", compositor->getSocket().c_str(), 1);
  ASSERT_TRUE(m_manager->start());
  const char* text = "beside a compositor";
  ASSERT_TRUE(m_manager->setStringToClipboard(String(text)));
  EXPECT_EQ(text, zor_system_test::readXClientOutput({"xclip", "-selection", "clipboard", "-o"}, m_server->getDisplay()));
  EXPECT_EQ(0, compositor->count("xdg_surface.get_toplevel"));
  m_manager->release();
  m_manager = nullptr;
}

}  // namespace zor_wayland_clipboard_manager_test
