// The screen GUI engine bound to a real X11 window under Xvfb, the pointer driven with xdotool:
// the application's mouse-down handler sees the press through the engine's, and after the
// engine's release the window calls the application's handler alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

#include "zor_common/layout/rect.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/i_window.h"
#include "zor_common/text/string.h"
#include "zor_gui/engine/gui_engine_fixture.h"
#include "zor_system/system_test_support.h"
#include "zor_system/xvfb_server.h"

namespace zor_screen_gui_engine_x11_test {

using zor::IWindow;
using zor::String;

struct Press {
  int m_count = 0;
  IWindow* m_window = nullptr;
  int32_t m_left = 0;
  int32_t m_x = 0;
  int32_t m_y = 0;
};
Press s_press;

void onMouseDown(IWindow* p_window, int32_t p_left, int32_t, int32_t, int32_t p_x, int32_t p_y) {
  s_press.m_count++;
  s_press.m_window = p_window;
  s_press.m_left = p_left;
  s_press.m_x = p_x;
  s_press.m_y = p_y;
}

class ScreenGuiEngineX11Test : public zor_gui_test::GuiEngineTest {
 protected:
  void SetUp() override {
    GuiEngineTest::SetUp();
    s_press = Press();
    m_server = new zor_system_test::XvfbServer();
    ASSERT_FALSE(m_server->getDisplay().empty()) << "Xvfb did not start";
    m_display = zor_createObjectAs<zor::ISystemDisplay>(String("X11SystemDisplay"));
    ASSERT_NE(m_display, nullptr);
    ASSERT_TRUE(m_display->start(String(m_server->getDisplay().c_str()), FALSE));
    m_window = m_display->createWindow();
    ASSERT_NE(m_window, nullptr);
    m_window->setDecoration(FALSE);
    m_window->setRect(zor::Rect<double>(0, 0, 300, 200), FALSE);
    m_window->setEventMouseDown(&onMouseDown);
    ASSERT_TRUE(m_window->start());
  }
  void TearDown() override {
    if (m_window != nullptr) {
      m_window->release();
    }
    if (m_display != nullptr) {
      m_display->release();
    }
    delete m_server;
    GuiEngineTest::TearDown();
  }

  // A left click at (p_x, p_y) of the screen, pumped until the application has seen p_count
  // presses, at most fifteen seconds.
  bool clickUntilSeen(int p_x, int p_y, int p_count) {
    const std::string x = std::to_string(p_x);
    const std::string y = std::to_string(p_y);
    EXPECT_EQ(0, zor_system_test::runXClient({"xdotool", "mousemove", x, y, "click", "1"}, m_server->getDisplay()));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
      (void)m_display->handleEvents();
      if (s_press.m_count >= p_count) {
        return true;
      }
      usleep(5000);
    }
    return false;
  }

  zor_system_test::XvfbServer* m_server = nullptr;
  zor::ISystemDisplay* m_display = nullptr;
  IWindow* m_window = nullptr;
};

TEST_F(ScreenGuiEngineX11Test, APressReachesTheApplicationThroughTheEngineAndAloneAfterItsRelease) {
  ASSERT_TRUE(m_engine->setScreenWindow(m_window));
  ASSERT_NE(m_window->getEventMouseDown(), &onMouseDown);
  ASSERT_TRUE(clickUntilSeen(40, 50, 1));
  EXPECT_EQ(s_press.m_window, m_window);
  EXPECT_EQ(s_press.m_left, 1);
  // In window pixels: the same offset from the screen for both presses.
  const int32_t originX = 40 - s_press.m_x;
  const int32_t originY = 50 - s_press.m_y;
  EXPECT_GE(originX, 0);
  EXPECT_GE(originY, 0);

  m_engine->release();
  m_engine = nullptr;
  EXPECT_EQ(m_window->getEventMouseDown(), &onMouseDown);
  EXPECT_EQ(m_window->getEventData(String("ScreenGuiEngine")), nullptr);
  ASSERT_TRUE(clickUntilSeen(60, 70, 2));
  EXPECT_EQ(s_press.m_x, 60 - originX);
  EXPECT_EQ(s_press.m_y, 70 - originY);
}

}  // namespace zor_screen_gui_engine_x11_test
