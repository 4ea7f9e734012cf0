// The keys as the X server holds them, pressed and released with xdotool on the test's own Xvfb:
// the keyboard poll finds the six modifiers there and sends each change, Caps Lock not at all, and
// the main loop's Control+Shift+F8 toggles relative mouse, or without the menu item warns and runs
// on.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "apps/vyxviewer/frames/main_loop.h"
#include "apps/vyxviewer/input/keyboard_input.h"
#include "vyxviewer/input/input_fixture.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_core/core_test_support.h"
#include "zor_system/system_test_support.h"

namespace vyx_input_test {

using namespace zor;

typedef std::vector<std::string> Lines;

class KeyboardX11Test : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    if (HasFatalFailure()) {
      return;
    }
    m_viewer->m_systemDisplay = m_display;
  }
  void TearDown() override {
    // Nothing stays held for the next case.
    (void)zor_system_test::runXClient({"xdotool", "keyup", "Shift_L", "Control_L", "Alt_L", "F8"},
                                      m_server->getDisplay());
    InputTest::TearDown();
  }
  // Presses (p_down) or releases the keys with xdotool, then waits, at most two seconds, until the
  // display reports p_key so.
  void xdotool(bool p_down, std::vector<std::string> p_keys, SystemKeyEnum p_key) {
    p_keys.insert(p_keys.begin(), p_down ? "keydown" : "keyup");
    p_keys.insert(p_keys.begin(), "xdotool");
    ASSERT_EQ(zor_system_test::runXClient(p_keys, m_server->getDisplay()), 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while ((m_display->isKeyDown(p_key) != 0) != p_down) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << zor_getSystemKeyString(p_key);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  void poll() { vyx::pollModifierKeys(*m_viewer); }
};

TEST_F(KeyboardX11Test, ThePollFindsTheModifiersTheServerHolds) {
  ASSERT_NO_FATAL_FAILURE(xdotool(true, {"Shift_L"}, SystemKeyEnum::LSHIFT));
  poll();
  ASSERT_NO_FATAL_FAILURE(xdotool(true, {"Alt_L"}, SystemKeyEnum::LMENU));
  poll();
  ASSERT_NO_FATAL_FAILURE(xdotool(false, {"Shift_L"}, SystemKeyEnum::LSHIFT));
  poll();
  ASSERT_NO_FATAL_FAILURE(xdotool(true, {"Control_L"}, SystemKeyEnum::LCONTROL));
  poll();
  ASSERT_NO_FATAL_FAILURE(xdotool(false, {"Alt_L", "Control_L"}, SystemKeyEnum::LCONTROL));
  poll();
  EXPECT_EQ(takeKeys(), (Lines{"+LShift", "+LMenu", "-LShift", "+LControl", "-LControl", "-LMenu"}));

  ASSERT_NO_FATAL_FAILURE(xdotool(true, {"Caps_Lock"}, SystemKeyEnum::CAPITAL));
  poll();
  ASSERT_NO_FATAL_FAILURE(xdotool(false, {"Caps_Lock"}, SystemKeyEnum::CAPITAL));
  poll();
  // Caps Lock's own event.
  vyx::clientEventKeyDown(m_inputWindow, 0, SystemKeyEnum::CAPITAL);
  vyx::clientEventKeyUp(m_inputWindow, 0, SystemKeyEnum::CAPITAL);
  EXPECT_EQ(takeKeys(), Lines{});
  // The press switched Caps Lock on; this one switches it off again.
  ASSERT_EQ(zor_system_test::runXClient({"xdotool", "key", "Caps_Lock"}, m_server->getDisplay()), 0);
}

TEST_F(KeyboardX11Test, ControlShiftF8TogglesRelativeMouseAndWithoutTheItemWarnsAndRunsOn) {
  ASSERT_NO_FATAL_FAILURE(xdotool(true, {"Control_L", "Shift_L", "F8"}, SystemKeyEnum::F_8));
  std::string log = zor_core_test::captureStdout([&] { EXPECT_TRUE(turn()); });
  EXPECT_NE(log.find("Unable to find menu bar widget"), std::string::npos) << log;
  EXPECT_FALSE(m_viewer->m_relativeMouse);
  // Still held: no second warning.
  log = zor_core_test::captureStdout([&] { EXPECT_TRUE(turn()); });
  EXPECT_EQ(log.find("Unable to find menu bar widget"), std::string::npos) << log;
  ASSERT_NO_FATAL_FAILURE(xdotool(false, {"F8", "Shift_L", "Control_L"}, SystemKeyEnum::F_8));
  EXPECT_TRUE(turn());

  IMenuBoxWidget<float>* bar = zor_createObject<IMenuBoxWidget<float>>();
  ASSERT_NE(bar, nullptr);
  bar->setName(String("MenuBar"));
  IMenuItem<float>* item = zor_createObject<IMenuItem<float>>();
  item->setName(String("RelativeMouse"));
  ASSERT_TRUE(bar->getMutableListItems(FALSE)->pushBack(item));
  item->release();
  {
    LockGuard<RecursiveMutex> lock(m_viewer->m_guiMutex);
    ASSERT_TRUE(m_page->getMutableRoot(FALSE)->pushBack(bar));
  }
  bar->release();
  const struct {
    bool m_relative;
    ListItemStatusEnum m_status;
  } presses[] = {{true, ListItemStatusEnum::CHECK}, {false, ListItemStatusEnum::NORMAL}};
  for (const auto& press : presses) {
    ASSERT_NO_FATAL_FAILURE(xdotool(true, {"Control_L", "Shift_L", "F8"}, SystemKeyEnum::F_8));
    EXPECT_TRUE(turn());
    // Held, it does not toggle again.
    EXPECT_TRUE(turn());
    EXPECT_EQ(m_viewer->m_relativeMouse != 0, press.m_relative);
    EXPECT_EQ(item->getStatus(), press.m_status);
    ASSERT_NO_FATAL_FAILURE(xdotool(false, {"F8", "Shift_L", "Control_L"}, SystemKeyEnum::F_8));
    EXPECT_TRUE(turn());
  }
}

}  // namespace vyx_input_test
