// The window base against a display of the test's own: the client rectangle of a custom
// decoration, the rules of the rectangle setters, the hit test and buttons of the title bar, the
// drag actions, the display binding and the monitor lookup by point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_system/display/system_display.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_system/display/window.h"
#include "zor_system/system_test_support.h"

namespace zor_window_test {

using namespace zor;
using zor_system_test::captureStdout;
using zor_system_test::contains;

// A display with a pointer the test moves, a left button it holds and monitors it lists.
class FakeDisplay : public SystemDisplay {
 public:
  bool_t getPointerPosition(Vector2<double>& p_position) override {
    // The position is written even when the answer is FALSE, so a caller that ignores the result
    // would use a stale pointer.
    p_position = m_pointer;
    return m_hasPointer;
  }
  bool_t setPointerPosition(const Vector2<double>& p_position) override {
    // The warp is stored as the new position, so the next read sees it as it would on a real
    // display.
    m_pointer = p_position;
    ++m_warps;
    return TRUE;
  }
  bool_t isKeyDown(SystemKeyEnum p_key) override {
    // Only the left button can be down; other keys read as up. Drag tests set m_leftDown
    // themselves, as mouse events passed to the window do not change it.
    return p_key == SystemKeyEnum::LBUTTON && m_leftDown ? TRUE : FALSE;
  }
  bool_t getActiveMonitorDisplays(HashMap<String, MonitorDisplay>& p_monitors, String& p_primary) const override {
    p_monitors = m_monitors;
    p_primary = m_primary;
    return TRUE;
  }
  bool_t untrackWindow(IWindow*) override {
    ++m_untracks;
    return TRUE;
  }

  void addMonitor(const char* p_name, Rect<int32_t> p_rect, double p_scale, bool_t p_oversized,
                  bool_t p_internal) {
    MonitorDisplay monitor;
    monitor.m_name = p_name;
    monitor.m_rect = p_rect;
    monitor.m_scaleFactor = p_scale;
    monitor.m_oversized = p_oversized;
    monitor.m_internalScaling = p_internal;
    // The map is keyed by the monitor's name, which is also what m_primary has to match.
    m_monitors.pushBack(monitor.m_name, monitor, nullptr);
  }

  Vector2<double> m_pointer = Vector2<double>(0, 0);
  bool m_hasPointer = true;
  bool m_leftDown = false;
  int m_warps = 0;
  int m_untracks = 0;
  HashMap<String, MonitorDisplay> m_monitors;
  String m_primary;
};

// A window whose pixels are oversized by a factor the test sets, and that counts its rectangle
// updates and the pointer shapes asked of it.
class TestWindow : public Window {
 public:
  double getPixelToOversizedScaling() const override { return m_oversize; }
  double getDisplayScaling() const override { return m_displayScaling; }
  // Only counts, so the tests can tell whether a setter reached the back end or stopped before it.
  void updateRect() override { ++m_updates; }
  bool_t setSystemPointerCursor(SystemPointerCursorEnum p_cursor, bool_t) override {
    m_cursors.push_back(static_cast<int>(p_cursor));
    return TRUE;
  }

  double m_oversize = 1.0;
  double m_displayScaling = 1.0;
  int m_updates = 0;
  std::vector<int> m_cursors;
};

// The event callbacks receive nothing but the window, so their counts live in one global object
// instead of in the fixture.
struct Events {
  int m_paints = 0;
  int m_resizes = 0;
  int m_exits = 0;
};
Events s_events;

void onPaint(IWindow*) { ++s_events.m_paints; }
void onResize(IWindow*) { ++s_events.m_resizes; }
void onExit(IWindow*) { ++s_events.m_exits; }

class WindowBase : public zor_system_test::InitializedSystem {
 protected:
  void SetUp() override {
    InitializedSystem::SetUp();
    // The counts are global and would otherwise carry over from the test before.
    s_events = Events();
    m_display = new FakeDisplay();
    m_window = new TestWindow();
    m_window->getWindowReserved()->setSystemDisplay(m_display);
    m_window->setEventPaint(&onPaint);
    m_window->setEventResize(&onResize);
    m_window->setEventExit(&onExit);
  }
  void TearDown() override {
    // The window goes first because its release calls untrackWindow on its display.
    m_window->release();
    m_display->release();
    InitializedSystem::TearDown();
  }

  // 800 x 600 at (10, 20), drawn by the program itself: title bar 32, frame border 1.
  void decorate() {
    m_window->setCustomDecoration(TRUE);
    // The second argument says whether the rectangle describes the client area (TRUE) or the whole
    // window surface (FALSE).
    m_window->setRect(Rect<double>(10, 20, 800, 600), FALSE);
  }

  FakeDisplay* m_display = nullptr;
  TestWindow* m_window = nullptr;
};

TEST_F(WindowBase, ACustomDecorationLeavesTheClientRectInsideTitleBarAndBorders) {
  decorate();
  // Left is the border, 1; top is title bar plus border, 32 + 1 = 33. The width loses both side
  // borders, 800 - 2 = 798, and the height loses the top and the lower border, 600 - 33 - 1 = 566.
  EXPECT_EQ(Rect<double>(1, 33, 798, 566), m_window->getClientRect());
  m_window->setCustomDecoration(FALSE);
  EXPECT_EQ(Rect<double>(0, 0, 800, 600), m_window->getClientRect());
  m_window->setCustomDecoration(TRUE);
  m_window->m_displayScaling = 1.5;
  // The title bar grows with the display scaling: 32 x 1.5 = 48.
  EXPECT_EQ(48u, m_window->getTitleBarSize());
}

TEST_F(WindowBase, RectangleSettersKeepTheMinimumAndRefuseInFixedModes) {
  m_window->setSize(RectSize<double>(50, 500), FALSE);
  // The width of 50 is raised to the minimum of 100, while the height of 500 is above the minimum
  // and stays.
  EXPECT_EQ(Rect<double>(0, 0, 100, 500), m_window->getSurfaceRect());

  const int updates = m_window->m_updates;
  m_window->setPosition(Vector2<double>(0, 0), FALSE);
  EXPECT_EQ(updates, m_window->m_updates) << "an unchanged rectangle is not pushed to the back end";

  // The three mode setters share one signature, so a table of member pointers runs the same check
  // for each.
  const struct {
    void (Window::*m_set)(bool_t);
    const char* m_message;
  } modes[] = {{&Window::setFullScreen, "Unable to change window rect in fullscreen mode"},
               {&Window::setMinimized, "Unable to change window rect in minimized mode"},
               {&Window::setMaximized, "Unable to change window rect in maximized mode"}};
  // Each mode is switched off again before the next one, so that the refusal logged belongs to the
  // mode under test. The rectangle has to be the same throughout, as a refused call must not be
  // applied in part.
  for (const auto& mode : modes) {
    (m_window->*mode.m_set)(TRUE);
    const std::string log =
        captureStdout([&] { m_window->setRect(Rect<double>(5, 5, 300, 300), FALSE); });
    EXPECT_TRUE(contains(log, mode.m_message)) << log;
    EXPECT_EQ(Rect<double>(0, 0, 100, 500), m_window->getSurfaceRect());
    (m_window->*mode.m_set)(FALSE);
  }
}

TEST_F(WindowBase, ClientCoordinatesConvertToTheWindowAndAClientMoveKeepsTheSize) {
  decorate();
  m_window->setRect(Rect<double>(100, 100, 400, 300), TRUE);
  // The client rectangle is grown by the decoration: x 100 - 1 = 99, y 100 - 33 = 67, width 400 +
  // 2 = 402, height 300 + 33 + 1 = 334.
  EXPECT_EQ(Rect<double>(99, 67, 402, 334), m_window->getSurfaceRect());
  EXPECT_EQ(Rect<double>(1, 33, 400, 300), m_window->getClientRect());
  m_window->setPosition(Vector2<double>(200, 200), TRUE);
  // The client origin goes to (200, 200), so the surface starts 1 left of and 33 above it, with
  // its size kept.
  EXPECT_EQ(Rect<double>(199, 167, 402, 334), m_window->getSurfaceRect());
}

TEST_F(WindowBase, TheHitTestFindsBordersCornersAndTheCaption) {
  decorate();
  // Points are relative to the 800 x 600 window. The resize grip is wider than the drawn border of
  // 1, as a point 2 or 3 pixels from an edge still hits it, and where two edges meet the corner
  // wins. Row 20 is caption, while row 32 is already past the title bar.
  const struct {
    int32_t m_x;
    int32_t m_y;
    DecorationZoneEnum m_zone;
  } cases[] = {{2, 2, DecorationZoneEnum::TOP_LEFT},      {2, 597, DecorationZoneEnum::BOTTOM_LEFT},
               {797, 2, DecorationZoneEnum::TOP_RIGHT},   {797, 597, DecorationZoneEnum::BOTTOM_RIGHT},
               {2, 300, DecorationZoneEnum::LEFT},        {797, 300, DecorationZoneEnum::RIGHT},
               {400, 2, DecorationZoneEnum::TOP},         {400, 597, DecorationZoneEnum::BOTTOM},
               {400, 20, DecorationZoneEnum::CAPTION},    {400, 32, DecorationZoneEnum::NONE},
               {400, 300, DecorationZoneEnum::NONE}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.m_zone, m_window->getDecorationZone(c.m_x, c.m_y)) << c.m_x << "," << c.m_y;
  }
  m_window->setMaximized(TRUE);
  // A maximized window has no resize edges: the former corner becomes caption, and the former left
  // edge below the title bar becomes nothing.
  EXPECT_EQ(DecorationZoneEnum::CAPTION, m_window->getDecorationZone(2, 2));
  EXPECT_EQ(DecorationZoneEnum::NONE, m_window->getDecorationZone(2, 300));
}

TEST_F(WindowBase, TheTitleBarButtonsSitLeftOfTheRightBorder) {
  decorate();
  // Each button is 46 wide and the row ends at the right border: 800 - 1 - 3 x 46 = 661. That
  // gives 661 to 706, 707 to 752 and 753 to 798, and the table tests both ends of each range.
  const struct {
    int32_t m_x;
    TitleBarButtonEnum m_button;
  } cases[] = {{660, TitleBarButtonEnum::NONE},     {661, TitleBarButtonEnum::MINIMIZE},
               {706, TitleBarButtonEnum::MINIMIZE}, {707, TitleBarButtonEnum::MAXIMIZE},
               {752, TitleBarButtonEnum::MAXIMIZE}, {753, TitleBarButtonEnum::CLOSE},
               {798, TitleBarButtonEnum::CLOSE},    {799, TitleBarButtonEnum::NONE}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.m_button, m_window->getTitleBarButton(c.m_x)) << c.m_x;
  }
  m_window->setCustomDecoration(FALSE);
  // Column 760 would be the close button, but without the custom decoration the window draws no
  // buttons.
  EXPECT_EQ(TitleBarButtonEnum::NONE, m_window->getTitleBarButton(760));
}

TEST_F(WindowBase, AButtonActsOnlyWhenReleasedOverItself) {
  decorate();
  // Button states read 0 for idle, 1 for hovered and 2 for pressed. The handlers return TRUE when
  // the decoration consumed the event and FALSE when it belongs to the client.
  WindowReserved* reserved = m_window->getWindowReserved();
  EXPECT_TRUE(m_window->handleDecorationMouseMove(0, 0, 0, 720, 10));
  EXPECT_EQ(1u, reserved->getMaximizeButtonState());
  EXPECT_EQ(std::vector<int>{static_cast<int>(SystemPointerCursorEnum::ARROW)}, m_window->m_cursors);

  // Column 770 is the close button and 720 the maximize button. The press binds the gesture to
  // close, so moving to 720 clears its pressed look without lighting up maximize.
  EXPECT_TRUE(m_window->handleDecorationMouseDown(1, 0, 0, 770, 10));
  EXPECT_EQ(2u, reserved->getCloseButtonState());
  EXPECT_TRUE(m_window->handleDecorationMouseMove(1, 0, 0, 720, 10));
  EXPECT_EQ(0u, reserved->getCloseButtonState());
  EXPECT_EQ(0u, reserved->getMaximizeButtonState()) << "another button than the pressed one is not hovered";
  EXPECT_TRUE(m_window->handleDecorationMouseUp(1, 0, 0, 720, 10));
  EXPECT_EQ(0, s_events.m_exits);
  EXPECT_FALSE(m_window->isMaximized());
  // The gesture is over once the button is released, so maximize, now under the pointer, may show
  // as hovered. It was not triggered, because the press began on another button.
  EXPECT_EQ(1u, reserved->getMaximizeButtonState());

  EXPECT_TRUE(m_window->handleDecorationMouseDown(1, 0, 0, 770, 10));
  EXPECT_TRUE(m_window->handleDecorationMouseUp(1, 0, 0, 770, 10));
  EXPECT_EQ(1, s_events.m_exits);
  EXPECT_GT(s_events.m_paints, 0);

  EXPECT_TRUE(m_window->handleDecorationMouseDown(1, 0, 0, 720, 10));
  EXPECT_TRUE(m_window->handleDecorationMouseUp(1, 0, 0, 720, 10));
  EXPECT_TRUE(m_window->isMaximized());

  // A press in the client area belongs to the client, and so do the moves it drags.
  EXPECT_FALSE(m_window->handleDecorationMouseDown(1, 0, 0, 400, 300));
  // Row 10 lies in the title bar, but the press began in the client area, so the move and the
  // release are still left to the client.
  EXPECT_FALSE(m_window->handleDecorationMouseMove(1, 0, 0, 400, 10));
  EXPECT_FALSE(m_window->handleDecorationMouseUp(1, 0, 0, 400, 10));
}

TEST_F(WindowBase, ARightEdgeDragWidensByThePointerTravelOverTheOversizing) {
  decorate();
  m_window->m_oversize = 1.5;
  // The window's pixel width is 1200 at this oversizing: its right border is at 1197.
  m_display->m_pointer = Vector2<double>(1207, 320);
  EXPECT_TRUE(m_window->handleDecorationMouseDown(1, 0, 0, 1197, 300));
  m_display->m_pointer = Vector2<double>(1237, 320);
  m_display->m_leftDown = true;
  EXPECT_TRUE(m_window->handleDecorationMouseMove(1, 0, 0, 1227, 300));
  // The pointer travelled 30 pixels, and 30 / 1.5 = 20 window units are added to the width. The
  // left edge stays at 10, since only the right edge is dragged.
  EXPECT_EQ(Rect<double>(10, 20, 820, 600), m_window->getSurfaceRect());
  EXPECT_EQ(1, s_events.m_resizes);
  EXPECT_TRUE(m_window->isResizing());
  EXPECT_TRUE(m_window->handleDecorationMouseUp(1, 0, 0, 1227, 300));

  // The mouse-up alone does not end the resize; this poll does, once the display reports the left
  // button as up. While it is still down the poll must leave the resize running.
  Window::checkDragResize(m_window);
  EXPECT_TRUE(m_window->isResizing()) << "the button is still down";
  m_display->m_leftDown = false;
  // Taken just before the final poll, so that the check counts only the one repaint that ending
  // the resize causes.
  const int paints = s_events.m_paints;
  Window::checkDragResize(m_window);
  EXPECT_FALSE(m_window->isResizing());
  // One resize event came from the move and one more comes when the drag ends.
  EXPECT_EQ(2, s_events.m_resizes);
  EXPECT_EQ(paints + 1, s_events.m_paints);
}

TEST_F(WindowBase, ACaptionDragMovesByTheRawTravelAndNeverResizes) {
  decorate();
  m_window->m_oversize = 1.5;
  m_display->m_pointer = Vector2<double>(400, 30);
  EXPECT_TRUE(m_window->handleDecorationMouseDown(1, 0, 0, 390, 10));
  m_display->m_pointer = Vector2<double>(430, 15);
  EXPECT_TRUE(m_window->handleDecorationMouseMove(1, 0, 0, 420, 10));
  // The pointer moved by (30, -15), so (10, 20) becomes (40, 5) without a division by the
  // oversizing of 1.5. The event's row stayed at 10, which shows that the travel is read from the
  // display and not from the event.
  EXPECT_EQ(Rect<double>(40, 5, 800, 600), m_window->getSurfaceRect());
  EXPECT_EQ(0, s_events.m_resizes);
  EXPECT_FALSE(m_window->isResizing());
}

TEST_F(WindowBase, TheDisplayBindingReleasesThePreviousDisplayAndRefusesNull) {
  FakeDisplay* second = new FakeDisplay();
  // Only the difference is checked, so the test does not depend on how many other owners the
  // display has.
  const uint32_t before = m_display->getRefCount();
  m_window->getWindowReserved()->setSystemDisplay(second);
  EXPECT_EQ(before - 1, m_display->getRefCount());
  EXPECT_EQ(second, m_window->getSystemDisplay());
  // A null display is logged and ignored, and the current binding stays in place.
  const std::string log = captureStdout([&] { m_window->getWindowReserved()->setSystemDisplay(nullptr); });
  EXPECT_TRUE(contains(log, "Cannot set NULL system display")) << log;
  EXPECT_EQ(second, m_window->getSystemDisplay());
  m_window->release();
  // TearDown releases m_window, so a fresh window replaces the one released here; without it the
  // old pointer would be released twice.
  m_window = new TestWindow();
  // The test's own reference keeps the second display alive after the window is gone, so the
  // counter can still be read.
  EXPECT_EQ(1, second->m_untracks) << "a released window untracks itself from its display";
  second->release();
}

TEST_F(WindowBase, EventDataKeepsTheFirstPointerOfANameUntilRemoved) {
  int first = 0;
  int second = 0;
  EXPECT_EQ(nullptr, m_window->getEventData(String("a")));
  m_window->setEventData(String("a"), &first);
  // A name already in use keeps its first pointer. To replace it, a caller must first store null,
  // which removes the entry, and then set the new pointer.
  m_window->setEventData(String("a"), &second);
  EXPECT_EQ(&first, m_window->getEventData(String("a")));
  m_window->setEventData(String("a"), nullptr);
  m_window->setEventData(String("a"), &second);
  EXPECT_EQ(&second, m_window->getEventData(String("a")));
}

TEST_F(WindowBase, ThePointerDeltaIsTakenFromTheCentreAndThePointerWarpedBack) {
  m_window->setRect(Rect<double>(100, 100, 400, 200), FALSE);
  m_display->m_pointer = Vector2<double>(300, 200);
  // Starts at a value other than the result, so the check proves that a zero delta is really
  // written.
  Vector2<int> delta(7, 7);
  EXPECT_TRUE(m_window->consumePointerDelta(delta));
  // The centre is 100 + 400 / 2 = 300 and 100 + 200 / 2 = 200, exactly where the pointer is. The
  // warp is made even though nothing moved.
  EXPECT_EQ(Vector2<int>(0, 0), delta);
  EXPECT_EQ(1, m_display->m_warps);
  m_display->m_pointer = Vector2<double>(290.5, 215.9);
  EXPECT_TRUE(m_window->consumePointerDelta(delta));
  // The offsets -9.5 and 15.9 are cut toward zero, giving -9 and 15. The fraction is lost, since
  // the pointer is then put back at the exact centre.
  EXPECT_EQ(Vector2<int>(-9, 15), delta);
  EXPECT_EQ(Vector2<double>(300, 200), m_display->m_pointer);
}

TEST_F(WindowBase, AnAnchoredRectangleIsPlacedOnTheMonitorUnderThePointerOrElseOnThePrimary) {
  m_display->addMonitor("CRTC1", Rect<int32_t>(0, 0, 1000, 800), 1.0, FALSE, FALSE);
  m_display->addMonitor("CRTC2", Rect<int32_t>(1000, 0, 1000, 800), 1.0, FALSE, FALSE);
  m_display->m_primary = "CRTC1";
  ExtRect<double> anchored;
  // Assigns only the plain rectangle part, so the anchors and limits of the ExtRect keep their
  // defaults.
  static_cast<Rect<double>&>(anchored) = Rect<double>(10, 20, 300, 200);
  m_display->m_pointer = Vector2<double>(1500, 100);
  m_window->setExtRect(anchored, FALSE);
  // The pointer at x 1500 is on the second monitor, which starts at 1000, so the offset of 10
  // becomes 1010.
  EXPECT_EQ(Rect<double>(1010, 20, 300, 200), m_window->getSurfaceRect());
  // The stored position still points at the second monitor, so the result is right only if the
  // FALSE answer is respected and the primary monitor is used.
  m_display->m_hasPointer = false;
  m_window->setExtRect(anchored, FALSE);
  EXPECT_EQ(Rect<double>(10, 20, 300, 200), m_window->getSurfaceRect());
}

TEST_F(WindowBase, TheMonitorUnderAPointUsesTheLayoutFactor) {
  // Oversized at 1.5: factor 0.75, so the 1000 px monitor covers 1333 px of layout.
  m_display->addMonitor("CRTC1", Rect<int32_t>(0, 0, 1000, 800), 1.5, TRUE, FALSE);
  m_display->addMonitor("CRTC2", Rect<int32_t>(1333, 0, 1500, 800), 1.5, FALSE, TRUE);
  m_display->m_primary = "CRTC2";
  EXPECT_DOUBLE_EQ(0.75, zor_getMonitorLayoutFactor(m_display->m_monitors.find(String("CRTC1"))->m_second));
  EXPECT_DOUBLE_EQ(1.5, zor_getMonitorLayoutFactor(m_display->m_monitors.find(String("CRTC2"))->m_second));
  // The first monitor covers columns 0 to 1332. The second is 1500 / 1.5 = 1000 wide in layout
  // terms and covers 1333 to 2332, so the cases sit on both sides of each limit, and 2333 is on no
  // monitor.
  const struct {
    int m_x;
    const char* m_name;
    bool m_primary;
  } cases[] = {{1200, "CRTC1", false}, {1332, "CRTC1", false}, {1333, "CRTC2", true}, {2332, "CRTC2", true},
               {2333, nullptr, false}};
  for (const auto& c : cases) {
    MonitorDisplay monitor;
    // Starts TRUE so that a hit on the first monitor, which is not the primary one, has to clear
    // it.
    bool_t primary = TRUE;
    const bool_t found = m_display->getMonitorDisplayFromPoint(Vector2<int>(c.m_x, 10), monitor, primary);
    EXPECT_EQ(c.m_name != nullptr, found == TRUE) << c.m_x;
    if (c.m_name != nullptr) {
      EXPECT_EQ(String(c.m_name), monitor.m_name) << c.m_x;
      EXPECT_EQ(c.m_primary, primary == TRUE) << c.m_x;
    }
  }
}

// A share of the monitor, as the viewer asks for its window (15 % in, 70 % of the size), is that
// share of the monitor's pixels at every scale factor: an oversized monitor's layout is brought
// back to pixels for the place as for the size. With internal scaling the window's units are the
// monitor's logical ones. The smallest size, as the viewer asks for (500 x 500), is in the
// monitor's pixels at every factor, so that a share of a small monitor the compositor scales
// stays that share instead of growing past its edge.
TEST_F(WindowBase, AShareOfTheMonitorIsThatShareOfItsPixelsAtEveryFactor) {
  ExtRect<double> anchored;
  static_cast<Rect<double>&>(anchored) = Rect<double>(15, 15, 70, 70);
  // The anchor fields are plain bytes, hence the casts. With these values the numbers 15 and 70
  // are percentages of the monitor and not distances.
  anchored.xAnchor = static_cast<uint8_t>(PositionXAnchorEnum::PARENT_WIDTH_PERCENT);
  anchored.yAnchor = static_cast<uint8_t>(PositionYAnchorEnum::PARENT_HEIGHT_PERCENT);
  anchored.widthAnchor = static_cast<uint8_t>(SizeWidthAnchorEnum::PARENT_WIDTH_PERCENT);
  anchored.heightAnchor = static_cast<uint8_t>(SizeHeightAnchorEnum::PARENT_HEIGHT_PERCENT);
  anchored.minWidth = 500;
  anchored.minHeight = 500;
  // Far above any size in the table, so the upper limits never take part.
  anchored.maxWidth = 65536;
  anchored.maxHeight = 65536;
  const struct {
    double m_scale;
    bool m_oversized;
    bool m_internal;
    int32_t m_width;
    int32_t m_height;
    // For 1920 x 1200 in pixels, 15 % gives (288, 180) and 70 % gives 1344 x 840. Internal scaling
    // divides first: 1920 x 1080 at 2.0 is 960 x 540, so the height is 378, which stays because
    // the minimum of 500 pixels is 250 of those units. On the 600 pixel high monitor, 70 % is 420
    // and the minimum raises it to 500.
    Rect<double> m_expected;
  } cases[] = {
      {1.0, false, false, 1920, 1200, Rect<double>(288, 180, 1344, 840)},
      {1.04, true, false, 1920, 1200, Rect<double>(288, 180, 1344, 840)},
      {1.25, true, false, 1920, 1200, Rect<double>(288, 180, 1344, 840)},
      {1.5, true, false, 1920, 1200, Rect<double>(288, 180, 1344, 840)},
      {2.0, false, false, 1920, 1200, Rect<double>(288, 180, 1344, 840)},
      {1.5, false, true, 1920, 1200, Rect<double>(192, 120, 896, 560)},
      {2.0, false, true, 1920, 1080, Rect<double>(144, 81, 672, 378)},
      {2.0, false, true, 2560, 1600, Rect<double>(192, 120, 896, 560)},
      {1.0, false, false, 1280, 600, Rect<double>(192, 90, 896, 500)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.m_scale << " on " << c.m_width << "x" << c.m_height);
    // Each case has a single monitor; one left from the case before could be found under the
    // pointer instead.
    m_display->m_monitors.clear();
    m_display->addMonitor("CRTC1", Rect<int32_t>(0, 0, c.m_width, c.m_height), c.m_scale,
                          c.m_oversized ? TRUE : FALSE, c.m_internal ? TRUE : FALSE);
    m_display->m_primary = "CRTC1";
    // Inside every monitor of the table, whatever its factor, so the lookup by pointer succeeds.
    m_display->m_pointer = Vector2<double>(100, 100);
    m_window->setExtRect(anchored, FALSE);
    const Rect<double> surface = m_window->getSurfaceRect();
    // Compared with a tolerance because going through a factor such as 1.04 and back need not be
    // exact in floating point.
    EXPECT_NEAR(c.m_expected.x, surface.x, 1e-6);
    EXPECT_NEAR(c.m_expected.y, surface.y, 1e-6);
    EXPECT_NEAR(c.m_expected.width, surface.width, 1e-6);
    EXPECT_NEAR(c.m_expected.height, surface.height, 1e-6);
  }
}

}  // namespace zor_window_test
