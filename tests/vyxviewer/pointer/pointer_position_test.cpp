// The server's pointer positions on the running page: each acknowledged once, mapped from the
// server's desktop to the shown monitor and the picture's scale, never to a point that is not a
// number, and the pointer image hidden while the local pointer is over the remote screen, shown
// once it has been away for more than 500 ms and always in relative mouse mode.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "pointer_fixture.h"

namespace vyx_pointer_test {

using namespace zor;
using vyx_test::testClock;

class PointerPositionTest : public PointerTest {
 protected:
  void TearDown() override {
    if (m_viewer != nullptr) {
      delete m_viewer->m_connectedMonitor;
      m_viewer->m_connectedMonitor = nullptr;
    }
    PointerTest::TearDown();
  }
  // The monitor shown, at (p_x, p_y); none for a null name.
  void showMonitor(const char* p_name, int32_t p_x, int32_t p_y, zor::bool_t p_internalScaling = FALSE,
                   double p_scaleFactor = 1.0) {
    LockGuard<RecursiveMutex> lock(m_viewer->m_connectedMonitorMutex);
    delete m_viewer->m_connectedMonitor;
    m_viewer->m_connectedMonitor = nullptr;
    if (p_name == nullptr) {
      return;
    }
    MonitorDisplay* monitor = new MonitorDisplay();
    monitor->m_name = String(p_name);
    monitor->m_rect = Rect<int32_t>(p_x, p_y, 1920, 1080);
    monitor->m_active = TRUE;
    monitor->m_internalScaling = p_internalScaling;
    monitor->m_scaleFactor = p_scaleFactor;
    m_viewer->m_connectedMonitor = monitor;
  }
  // A position from the server, run as the main loop runs the task it queues.
  void receivePosition(int32_t p_x, int32_t p_y) {
    EXPECT_TRUE(vyx::connectionEventReceivePointerPosition(m_connection, p_x, p_y));
    runTasks();
  }
  // Where the pointer image is on the remote screen, "x,y", or "hidden".
  std::string pointerImagePlace() const {
    IRectElement2D<float>* image = pointerImage();
    if (!image->isVisible(TRUE)) {
      return "hidden";
    }
    char text[64];
    snprintf(text, sizeof(text), "%g,%g", image->getBoundary().x, image->getBoundary().y);
    return text;
  }
  // The local pointer over the remote screen or away from it, as the window's timer reports it.
  void localPointerOverScreen(bool p_over) {
    if (p_over) {
      ASSERT_NO_FATAL_FAILURE(pointAtScreen());
    } else {
      ASSERT_NO_FATAL_FAILURE(pointAtMenuBar());
    }
    vyx::clientEventTimer(m_cursorWindow, 0, 0, 0, 0, 0);
    ASSERT_EQ(m_viewer->m_pointerOverDesktop != 0, p_over);
  }
  void advanceClock(int64_t p_nanoseconds) { testClock().exchange(testClock().get() + p_nanoseconds); }
};

TEST_F(PointerPositionTest, EachPositionMovesThePointerImageOnTheShownMonitor) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    const char* m_name;
    const char* m_monitor;
    int32_t m_monitorX;
    zor::bool_t m_internalScaling;
    double m_scaleFactor;
    Vector2<double> m_scale;
    double m_displayScaling;
    int32_t m_x;
    int32_t m_y;
    // "x,y" of the image, the hot spot (2, 3) taken off.
    const char* m_place;
  } cases[] = {
      {"no monitor shown", nullptr, 0, FALSE, 1, Vector2<double>(1, 1), 1, 30, 20, "28,17"},
      {"a monitor at (1920, 0)", "RIGHT", 1920, FALSE, 1, Vector2<double>(1, 1), 1, 2000, 100, "78,97"},
      {"a scale factor without internal scaling", "RIGHT", 1920, FALSE, 2, Vector2<double>(1, 1), 1, 2000, 100,
       "78,97"},
      {"internal scaling of 1.5", "RIGHT", 1920, TRUE, 1.5, Vector2<double>(1, 1), 1, 2001, 100, "119,147"},
      {"the picture at half size", "LEFT", 0, FALSE, 1, Vector2<double>(0.5, 0.25), 1, 42, 43, "20,10"},
      {"a display scaling of 2", "LEFT", 0, FALSE, 1, Vector2<double>(1, 1), 2, 42, 43, "20,20"},
      {"left of the monitor", "RIGHT", 1920, FALSE, 1, Vector2<double>(1, 1), 1, 1900, -5, "-22,-8"},
      // Not a number or beyond 32 bits: the image stays where the previous position put it.
      {"a scale factor that is not a number", "RIGHT", 1920, TRUE, nan, Vector2<double>(1, 1), 1, 2000, 100,
       "-22,-8"},
      {"an infinite scale factor", "RIGHT", 1920, TRUE, infinity, Vector2<double>(1, 1), 1, 2000, 100, "-22,-8"},
      {"a point beyond 32 bits", "RIGHT", 1920, TRUE, 1e300, Vector2<double>(1, 1), 1, 2000, 100, "-22,-8"},
      {"a picture not measured", "LEFT", 0, FALSE, 1, Vector2<double>(nan, 1), 1, 42, 43, "-22,-8"},
      {"an infinite picture scale", "LEFT", 0, FALSE, 1, Vector2<double>(1, infinity), 1, 42, 43, "-22,-8"},
      {"a display scaling of 0", "LEFT", 0, FALSE, 1, Vector2<double>(1, 1), 0, 42, 43, "-22,-8"},
      {"the extremes of 32 bits", "LEFT", 0, FALSE, 1, Vector2<double>(1, 1), 1, -2147483647 - 1, 2147483647,
       "-2.14748e+09,2.14748e+09"},
  };
  // Relative mouse mode shows the image wherever the local pointer is.
  m_viewer->m_relativeMouse = TRUE;
  IPointerCursorData* hotSpot = monochrome({"...", "...", "..."}, Vector2<int>(2, 3));
  EXPECT_TRUE(receiveCursor(hotSpot));
  hotSpot->release();
  runTasks();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    showMonitor(c.m_monitor, c.m_monitorX, 0, c.m_internalScaling, c.m_scaleFactor);
    measuredScale() = c.m_scale;
    m_cursorWindow->m_displayScaling = c.m_displayScaling;
    m_connection->clearSent();
    receivePosition(c.m_x, c.m_y);
    EXPECT_EQ(pointerImagePlace(), c.m_place);
    EXPECT_EQ(pointerAcks(), std::vector<std::string>{"@306"});
  }
}

TEST_F(PointerPositionTest, WithoutACursorThePositionIsTheImagesCorner) {
  m_viewer->m_relativeMouse = TRUE;
  receivePosition(12, 9);
  EXPECT_EQ(pointerImagePlace(), "12,9");
  EXPECT_EQ(pointerAcks(), std::vector<std::string>{"@306"});
}

// The image follows the local pointer: hidden over the remote screen (the window's pointer has the
// remote shape there), shown only when the local pointer has been away for more than 500 ms,
// hidden again at the first position after it came back.
TEST_F(PointerPositionTest, ThePointerImageShowsAfterHalfASecondAwayFromTheScreen) {
  ASSERT_NO_FATAL_FAILURE(localPointerOverScreen(true));
  receivePosition(10, 10);
  EXPECT_EQ(pointerImagePlace(), "hidden");

  ASSERT_NO_FATAL_FAILURE(localPointerOverScreen(false));
  m_viewer->m_redrawFlag.exchange(0);
  receivePosition(11, 10);
  EXPECT_EQ(pointerImagePlace(), "hidden");
  EXPECT_EQ(m_viewer->m_redrawFlag.get(), 0u);
  advanceClock(500000000);
  receivePosition(12, 10);
  EXPECT_EQ(pointerImagePlace(), "hidden");
  advanceClock(1);
  receivePosition(13, 10);
  EXPECT_EQ(pointerImagePlace(), "13,10");
  EXPECT_EQ(m_viewer->m_redrawFlag.get(), 1u);
  advanceClock(2000000000);
  receivePosition(14, 11);
  EXPECT_EQ(pointerImagePlace(), "14,11");

  // Back over the screen: hidden at once, by the timer that notes it.
  m_viewer->m_redrawFlag.exchange(0);
  ASSERT_NO_FATAL_FAILURE(localPointerOverScreen(true));
  EXPECT_EQ(pointerImagePlace(), "hidden");
  EXPECT_EQ(m_viewer->m_redrawFlag.get(), 1u);
  receivePosition(15, 11);
  EXPECT_EQ(pointerImagePlace(), "hidden");

  // Away again: the half second counts from the new leave.
  ASSERT_NO_FATAL_FAILURE(localPointerOverScreen(false));
  receivePosition(16, 11);
  advanceClock(400000000);
  receivePosition(17, 11);
  EXPECT_EQ(pointerImagePlace(), "hidden");
  advanceClock(100000001);
  receivePosition(18, 11);
  EXPECT_EQ(pointerImagePlace(), "18,11");
  EXPECT_EQ(pointerAcks().size(), 9u);
}

// A remote pointer at rest sends no more positions: the window's timer shows the image where it
// rests once the local pointer has been away for the half second, and hides it once the pointer is
// back, without a position or an acknowledgement.
TEST_F(PointerPositionTest, TheTimerShowsTheImageOfAPointerAtRest) {
  ASSERT_NO_FATAL_FAILURE(localPointerOverScreen(true));
  receivePosition(30, 40);
  EXPECT_EQ(pointerImagePlace(), "hidden");
  ASSERT_NO_FATAL_FAILURE(localPointerOverScreen(false));
  advanceClock(500000000);
  ASSERT_NO_FATAL_FAILURE(localPointerOverScreen(false));
  EXPECT_EQ(pointerImagePlace(), "hidden");
  m_viewer->m_redrawFlag.exchange(0);
  advanceClock(1);
  ASSERT_NO_FATAL_FAILURE(localPointerOverScreen(false));
  EXPECT_EQ(pointerImagePlace(), "30,40");
  EXPECT_EQ(m_viewer->m_redrawFlag.get(), 1u);
  EXPECT_EQ(pointerAcks().size(), 1u);

  // Back over the screen, the timer hides it again, with no position either.
  m_viewer->m_redrawFlag.exchange(0);
  ASSERT_NO_FATAL_FAILURE(localPointerOverScreen(true));
  EXPECT_EQ(pointerImagePlace(), "hidden");
  EXPECT_EQ(m_viewer->m_redrawFlag.get(), 1u);
  EXPECT_EQ(pointerAcks().size(), 1u);
}

TEST_F(PointerPositionTest, InRelativeMouseModeThePointerImageAlwaysShows) {
  ASSERT_NO_FATAL_FAILURE(localPointerOverScreen(true));
  receivePosition(10, 10);
  EXPECT_EQ(pointerImagePlace(), "hidden");
  m_viewer->m_relativeMouse = TRUE;
  receivePosition(20, 21);
  EXPECT_EQ(pointerImagePlace(), "20,21");
  m_viewer->m_relativeMouse = FALSE;
  receivePosition(22, 21);
  EXPECT_EQ(pointerImagePlace(), "hidden");
}

// The timer notes the local pointer over the remote screen only on the running page with a
// connection, and only while the window has the pointer.
TEST_F(PointerPositionTest, TheTimerNotesThePointerOverTheScreenOnlyOnTheRunningPage) {
  ASSERT_NO_FATAL_FAILURE(localPointerOverScreen(false));
  ASSERT_NO_FATAL_FAILURE(pointAtScreen());
  m_cursorWindow->m_onWindow = FALSE;
  vyx::clientEventTimer(m_cursorWindow, 0, 0, 0, 0, 0);
  EXPECT_FALSE(m_viewer->m_pointerOverDesktop);
  m_cursorWindow->m_onWindow = TRUE;
  m_viewer->m_currentGuiPage = nullptr;
  vyx::clientEventTimer(m_cursorWindow, 0, 0, 0, 0, 0);
  EXPECT_FALSE(m_viewer->m_pointerOverDesktop);
  m_viewer->m_currentGuiPage = m_page;
  vyx::clientEventTimer(m_cursorWindow, 0, 0, 0, 0, 0);
  EXPECT_TRUE(m_viewer->m_pointerOverDesktop);
}

}  // namespace vyx_pointer_test
