// A viewer on the running page with the remote screen at (16, 12), 64 x 48 window pixels over a
// 64 x 48 picture, so that a window point maps to the picture point 16 to the left and 12 up. The
// remote screen answers the GUI engine's hit test as "DesktopScreenRect", as the viewer's page
// does; the window counts the arrow pointers it is asked for. Input messages are read back from
// the recording connection.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vyxviewer/support/viewer_screen_test.h"
#include "zor_common/physics/i_hit_test_attribute.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/system/system_enums.h"

namespace vyx_input_test {

class InputWindow : public vyx_test::ScriptedWindow {
 public:
  double getDisplayScaling() const override { return 1.0; }
  zor::bool_t setSystemPointerCursor(zor::SystemPointerCursorEnum p_cursor, zor::bool_t) override {
    if (p_cursor == zor::SystemPointerCursorEnum::ARROW) {
      ++m_arrows;
    }
    return TRUE;
  }
  int m_arrows = 0;
};

class InputTest : public vyx_test::ViewerScreenTest {
 protected:
  void SetUp() override {
    ViewerScreenTest::SetUp();
    if (HasFatalFailure()) {
      return;
    }
    m_inputWindow = new InputWindow();
    m_inputWindow->m_surface = m_scriptedWindow->m_surface;
    m_inputWindow->m_client = m_scriptedWindow->m_client;
    m_viewer->m_window = m_inputWindow;
    zor::IRectElement2D<float>* screen = dynamic_cast<zor::IRectElement2D<float>*>(
        m_page->getMutableRoot(FALSE)->findByNameAndIndex(zor::String("DesktopScreenRect1"), 0, TRUE));
    ASSERT_NE(screen, nullptr);
    zor::IHitTestAttribute* hitTest = zor_createObject<zor::IHitTestAttribute>();
    hitTest->setEventString(zor::String("DesktopScreenRect"));
    hitTest->setEventParent(1);
    screen->setPhysicsAttribute(0, hitTest);
    hitTest->release();
    settle();
  }
  void TearDown() override {
    if (m_viewer != nullptr) {
      m_viewer->m_window = nullptr;
    }
    ViewerScreenTest::TearDown();
    if (m_inputWindow != nullptr) {
      m_inputWindow->release();
    }
  }
  // Runs the main loop's turns until the layout has placed the remote screen.
  void settle() {
    for (int i = 0; i < 3; ++i) {
      m_viewer->m_redrawFlag.exchange(1);
      ASSERT_TRUE(turn());
    }
    m_connection->clearSent();
  }

  // The pointer at (p_x, p_y) as the GUI engine sees it after a turn's hit test.
  void pointAt(int32_t p_x, int32_t p_y) {
    m_window->getEventMouseMove()(m_window, 0, 0, 0, p_x, p_y);
    zor::LockGuard<zor::RecursiveMutex> lock(m_viewer->m_pointerMutex);
    ASSERT_TRUE(m_engine->solvePhysics(0, 0));
  }

  // The mouse messages sent since the last call, one line each: "buttons L M R" (0 unchanged, 1
  // pressed, 2 released), "move x,y" (absolute) or "wheel d".
  std::vector<std::string> takeMouse() {
    std::vector<std::string> lines;
    for (zor::IMouseEventInputRemoteMessage* event : m_connection->sentOf<zor::IMouseEventInputRemoteMessage>()) {
      char line[96];
      if (event->isMovement()) {
        snprintf(line, sizeof(line), "move%s %g,%g", event->isAbsolute() ? "" : " relative", event->getPosition().x,
                 event->getPosition().y);
      } else if (event->getWheelDelta() != 0) {
        snprintf(line, sizeof(line), "wheel %d", event->getWheelDelta());
      } else {
        snprintf(line, sizeof(line), "buttons %d %d %d", int(event->getLeftButtonState()),
                 int(event->getMiddleButtonState()), int(event->getRightButtonState()));
      }
      lines.push_back(line);
    }
    m_connection->clearSent();
    return lines;
  }
  // The key messages sent since the last call: "+name" or "-name" for a key by name, "+'c'" or
  // "-'c'" for a character.
  std::vector<std::string> takeKeys() {
    std::vector<std::string> lines;
    for (zor::IKeyboardEventInputRemoteMessage* event :
         m_connection->sentOf<zor::IKeyboardEventInputRemoteMessage>()) {
      const std::string text = event->getCharacter().getData();
      lines.push_back(std::string(event->isKeyPress() ? "+" : "-") + (event->isSpecial() ? text : "'" + text + "'"));
    }
    m_connection->clearSent();
    return lines;
  }

  InputWindow* m_inputWindow = nullptr;
};

}  // namespace vyx_input_test
