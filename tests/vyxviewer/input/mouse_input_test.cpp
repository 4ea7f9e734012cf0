// The mouse handlers on the running page: presses and releases on the remote screen, a press away
// from it whose release is not forwarded, moves mapped to the remote desktop and clamped while a
// drag leaves the screen, the wheel, and the states in which nothing reaches the server.
#include <gtest/gtest.h>

#include "apps/vyxviewer/input/mouse_input.h"
#include "vyxviewer/input/input_fixture.h"
#include "zor_common/gui/i_screen_gui_engine.h"

namespace vyx_input_test {

using namespace zor;

typedef std::vector<std::string> Lines;

class MouseInputTest : public InputTest {
 protected:
  void down(int32_t p_l, int32_t p_m, int32_t p_r, int32_t p_x, int32_t p_y) {
    vyx::clientEventMouseDown(m_inputWindow, p_l, p_m, p_r, p_x, p_y);
  }
  void up(int32_t p_l, int32_t p_m, int32_t p_r, int32_t p_x, int32_t p_y) {
    vyx::clientEventMouseUp(m_inputWindow, p_l, p_m, p_r, p_x, p_y);
  }
  void move(int32_t p_l, int32_t p_x, int32_t p_y) { vyx::clientEventMouseMove(m_inputWindow, p_l, 0, 0, p_x, p_y); }
};

TEST_F(MouseInputTest, EachButtonPressedAndReleasedOnTheScreenIsForwarded) {
  const struct {
    int32_t m_l, m_m, m_r;
    Lines m_sent;
  } cases[] = {
      {1, 0, 0, {"buttons 1 0 0", "buttons 2 0 0"}},
      {0, 1, 0, {"buttons 0 1 0", "buttons 0 2 0"}},
      {0, 0, 1, {"buttons 0 0 1", "buttons 0 0 2"}},
  };
  pointAt(48, 36);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_sent[0]);
    down(c.m_l, c.m_m, c.m_r, 48, 36);
    up(c.m_l, c.m_m, c.m_r, 48, 36);
    EXPECT_EQ(takeMouse(), c.m_sent);
  }
  EXPECT_EQ(m_inputWindow->m_arrows, 0);
}

TEST_F(MouseInputTest, APressAwayFromTheScreenReleasedOverItSendsNothingAndTheNextClickGoes) {
  pointAt(4, 4);
  down(1, 0, 0, 4, 4);
  EXPECT_EQ(m_inputWindow->m_arrows, 1);
  // Dragged onto the screen and let go there.
  pointAt(48, 36);
  move(1, 48, 36);
  up(1, 0, 0, 48, 36);
  EXPECT_EQ(takeMouse(), Lines{});
  EXPECT_EQ(m_inputWindow->m_arrows, 2);

  down(1, 0, 0, 48, 36);
  up(1, 0, 0, 48, 36);
  EXPECT_EQ(takeMouse(), (Lines{"buttons 1 0 0", "buttons 2 0 0"}));
}

TEST_F(MouseInputTest, ADragLeavingTheScreenGoesOnWithMovesClampedToItsEdges) {
  pointAt(48, 36);
  move(0, 48, 36);
  EXPECT_TRUE(m_viewer->m_pointerInsideDesktop);
  down(1, 0, 0, 48, 36);
  pointAt(94, 70);
  move(1, 94, 70);
  pointAt(2, 40);
  move(1, 2, 40);
  up(1, 0, 0, 2, 40);
  EXPECT_EQ(takeMouse(), (Lines{"move 32,24", "buttons 1 0 0", "move 64,48", "move 0,28", "buttons 2 0 0"}));

  // Off the screen with no button held nothing moves and the arrow shows.
  move(0, 2, 40);
  EXPECT_EQ(takeMouse(), Lines{});
  EXPECT_FALSE(m_viewer->m_pointerInsideDesktop);
  EXPECT_EQ(m_inputWindow->m_arrows, 1);
}

TEST_F(MouseInputTest, TheWheelSendsItsStepsAsTheyCome) {
  vyx::clientEventMouseWheel(m_inputWindow, 1, 48, 36);
  vyx::clientEventMouseWheel(m_inputWindow, -1, 4, 4);
  EXPECT_EQ(takeMouse(), (Lines{"wheel 1", "wheel -1"}));
}

TEST_F(MouseInputTest, WithoutAPictureOrWithAnEmptyScreenNoMoveIsSent) {
  pointAt(48, 36);
  {
    LockGuard<RecursiveMutex> lock(m_viewer->m_compositionImageMutex);
    m_viewer->m_compositionImageTexture = nullptr;
  }
  move(0, 48, 36);
  EXPECT_EQ(takeMouse(), Lines{});
  m_viewer->m_compositionImageTexture = m_texture;

  IElement* screen = m_page->getMutableRoot(FALSE)->findByNameAndIndex(String("DesktopScreenRect1"), 0, TRUE);
  screen->setName(String("Elsewhere"));
  move(0, 48, 36);
  EXPECT_EQ(takeMouse(), Lines{});
  screen->setName(String("DesktopScreenRect1"));
  move(0, 48, 36);
  EXPECT_EQ(takeMouse(), Lines{"move 32,24"});
}

// Each case puts the viewer in a state in which the mouse is its own, then tries every handler.
TEST_F(MouseInputTest, NothingIsForwardedWhileTheMouseIsNotTheServers) {
  const struct {
    const char* m_name;
    // Relative mouse takes only the moves.
    bool m_buttonsToo;
    void (*m_enter)(vyx::Viewer&, IScreenGuiEngine*);
    void (*m_leave)(vyx::Viewer&, IScreenGuiEngine*);
  } cases[] = {
      {"the GUI holds the input", true, [](vyx::Viewer&, IScreenGuiEngine* p_engine) { p_engine->setInputLocked(TRUE); },
       [](vyx::Viewer&, IScreenGuiEngine* p_engine) { p_engine->setInputLocked(FALSE); }},
      {"another page is shown", true, [](vyx::Viewer& p_viewer, IScreenGuiEngine*) { p_viewer.m_currentGuiPage = nullptr; },
       [](vyx::Viewer& p_viewer, IScreenGuiEngine*) { p_viewer.m_currentGuiPage = p_viewer.m_guiPages[3]; }},
      {"relative mouse", false, [](vyx::Viewer& p_viewer, IScreenGuiEngine*) { p_viewer.m_relativeMouse = TRUE; },
       [](vyx::Viewer& p_viewer, IScreenGuiEngine*) { p_viewer.m_relativeMouse = FALSE; }},
  };
  pointAt(48, 36);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    c.m_enter(*m_viewer, m_engine);
    move(0, 48, 36);
    if (c.m_buttonsToo) {
      down(1, 0, 0, 48, 36);
      up(1, 0, 0, 48, 36);
      vyx::clientEventMouseWheel(m_inputWindow, 1, 48, 36);
    }
    c.m_leave(*m_viewer, m_engine);
    EXPECT_EQ(takeMouse(), Lines{});
    // Once the mouse is the server's again it is forwarded at once.
    down(1, 0, 0, 48, 36);
    up(1, 0, 0, 48, 36);
    EXPECT_EQ(takeMouse(), (Lines{"buttons 1 0 0", "buttons 2 0 0"}));
  }
  // Without a connection.
  m_viewer->setConnection(nullptr);
  move(0, 48, 36);
  down(1, 0, 0, 48, 36);
  up(1, 0, 0, 48, 36);
  vyx::clientEventMouseWheel(m_inputWindow, 1, 48, 36);
  EXPECT_EQ(takeMouse(), Lines{});
}

}  // namespace vyx_input_test
