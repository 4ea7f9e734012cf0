// The mouse on the viewer's own running page, through the window's handlers as the viewer installs
// them, the GUI engine serving its widgets first: a press on the menu bar released over the
// remote screen reaches the server not at all, a click and a move on the screen do.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "apps/vyxviewer/input/keyboard_input.h"
#include "apps/vyxviewer/input/mouse_input.h"
#include "apps/vyxviewer/pages/viewer_pages.h"
#include "apps/vyxviewer/resources/page_layout.h"
#include "vyxviewer/pages/viewer_pages_fixture.h"
#include "zor_common/graphics/device/i_draw_2d_rendering_layer.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_screen_gui_engine.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/system/i_window.h"
#include "zor_remote/fake_client_connection.h"
#include "zor_remote/remote_module.h"

namespace vyx_input_test {

using namespace zor;

class RunningPageInputTest : public vyx_pages_test::ViewerPagesTest {
 protected:
  void SetUp() override {
    ViewerPagesTest::SetUp();
    ASSERT_TRUE(remoteInitialize(m_appData));
    ASSERT_NO_FATAL_FAILURE(startScreen());
    bool_t loaded = FALSE;
    (void)captureLog([&] { loaded = vyx::loadViewerPages(*m_viewer); });
    ASSERT_TRUE(loaded);
    vyx::attachViewerGui(*m_viewer);
    m_viewer->m_currentGuiPage = m_viewer->m_guiPages[3];
    m_viewer->m_guiEngine2D->setCurrentGuiPage(m_viewer->m_guiPages[3]);
    m_connection = new zor_remote_test::FakeClientConnection();
    m_connection->addRef();
    m_viewer->setConnection(m_connection);
    for (int i = 0; i < 4; ++i) {
      turn();
    }
  }
  void TearDown() override {
    if (m_viewer != nullptr) {
      m_viewer->setConnection(nullptr);
    }
    if (m_connection != nullptr) {
      m_connection->release();
    }
    ViewerPagesTest::TearDown();
  }
  // A turn of the page: laid out, drawn, and the pointer's hit test renewed.
  void turn() {
    IScreenGuiEngine* engine = m_viewer->m_guiEngine2D;
    ASSERT_TRUE(engine->beginIteration());
    IDraw2DRenderingLayer* layer = m_cairoContext->beginDraw2DRenderingLayer(nullptr, Draw2DEnvironment());
    EXPECT_TRUE(engine->drawPage());
    m_cairoContext->endDraw2DRenderingLayer();
    engine->endIteration();
    EXPECT_TRUE(m_cairoContext->beginFrameRendering(ColorRGBA<float>(1, 1, 1, 1), 1.0f));
    if (layer != nullptr) {
      m_cairoContext->draw2DRenderingLayer(layer);
      layer->release();
    }
    m_cairoContext->endFrameRendering(TRUE);
    LockGuard<RecursiveMutex> lock(m_viewer->m_pointerMutex);
    EXPECT_TRUE(engine->solvePhysics(0, 0));
  }
  // The pointer moved to (p_x, p_y) with the left button held or not, and the turn that follows.
  void moveTo(int32_t p_x, int32_t p_y, int32_t p_left = 0) {
    m_window->getEventMouseMove()(m_window, p_left, 0, 0, p_x, p_y);
    turn();
  }
  std::vector<std::string> takeButtons() {
    std::vector<std::string> lines;
    for (IMouseEventInputRemoteMessage* event : m_connection->sentOf<IMouseEventInputRemoteMessage>()) {
      if (!event->isMovement()) {
        lines.push_back(std::to_string(int(event->getLeftButtonState())));
      }
    }
    return lines;
  }

  zor_remote_test::FakeClientConnection* m_connection = nullptr;
};

TEST_F(RunningPageInputTest, TheViewerInstallsItsInputHandlersBeneathTheEngine) {
  // The engine stands in front of each handler and hands the event on.
  EXPECT_NE(m_window->getEventMouseDown(), &vyx::clientEventMouseDown);
  EXPECT_NE(m_window->getEventKeyDown(), &vyx::clientEventKeyDown);
  m_window->getEventMouseWheel()(m_window, -1, 800, 460);
  m_window->getEventKeyDown()(m_window, 'q', SystemKeyEnum::Q);
  ASSERT_EQ(m_connection->sentOf<IMouseEventInputRemoteMessage>().size(), 1u);
  EXPECT_EQ(m_connection->sentOf<IMouseEventInputRemoteMessage>()[0]->getWheelDelta(), -1);
  ASSERT_EQ(m_connection->sentOf<IKeyboardEventInputRemoteMessage>().size(), 1u);
  EXPECT_STREQ(m_connection->sentOf<IKeyboardEventInputRemoteMessage>()[0]->getCharacter().getData(), "q");
}

TEST_F(RunningPageInputTest, APressOnTheMenuBarReleasedOverTheScreenSendsNothing) {
  const vyx_layout::Point display = vyx_layout::menuBarItemCentre(0);
  const int32_t barX = int32_t(display.m_x);
  const int32_t barY = int32_t(display.m_y);
  moveTo(barX, barY);
  m_window->getEventMouseDown()(m_window, 1, 0, 0, barX, barY);
  turn();
  moveTo(800, 460, 1);
  m_window->getEventMouseUp()(m_window, 1, 0, 0, 800, 460);
  turn();
  EXPECT_EQ(takeButtons(), std::vector<std::string>{});

  // The press on the bar left the input to the server: the next click on the screen goes.
  ASSERT_TRUE(m_viewer->m_guiEngine2D->isInputFree());
  m_window->getEventMouseDown()(m_window, 1, 0, 0, 800, 460);
  m_window->getEventMouseUp()(m_window, 1, 0, 0, 800, 460);
  EXPECT_EQ(takeButtons(), (std::vector<std::string>{"1", "2"}));
}

TEST_F(RunningPageInputTest, AMoveOnTheScreenIsSentAsItsPointOfThePicture) {
  // The 1600 x 900 picture fills the 1600 x 878 area under the menu bar with its proportions kept:
  // 1561 x 878, centred.
  moveTo(800, 22 + 439);
  m_connection->clearSent();
  moveTo(800, 22 + 439);
  const std::vector<IMouseEventInputRemoteMessage*> moves = m_connection->sentOf<IMouseEventInputRemoteMessage>();
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_TRUE(moves[0]->isMovement());
  EXPECT_TRUE(moves[0]->isAbsolute());
  EXPECT_NEAR(moves[0]->getPosition().x, 800, 1.0);
  EXPECT_NEAR(moves[0]->getPosition().y, 450, 1.0);
}

}  // namespace vyx_input_test
