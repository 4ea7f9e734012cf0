// Drags of form windows by their zones and of docking layout separators, on real widgets: the
// rectangle each zone writes, the scale, the minimum sizes, the separators' margins and the
// pointer shapes the window is asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/gui/i_docking_layout_widget.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/project/element_2d_reserved.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_gui/engine/gui_engine_fixture.h"
#include "zor_gui/engine/screen_gui_engine.h"
#include "zor_gui/engine/scripted_window.h"

namespace zor_screen_gui_engine_drags_test {

using zor::ScreenGuiEngine;

// The resize callback is a lambda without captures and cannot reach the fixture, so the names it
// reports gather here; SetUp empties the list because it outlives each test.
std::vector<std::string> s_resizes;

// No mouse events are sent: press() fills in the engine's level as a press would leave it,
// beginWidgetDrag decides whether a drag starts, and stepWidgetDrag is then called with pointer
// positions.
class DragTest : public zor_gui_test::GuiEngineTest {
 protected:
  void SetUp() override {
    GuiEngineTest::SetUp();
    s_resizes.clear();
    m_screen = dynamic_cast<ScreenGuiEngine*>(m_engine);
    ASSERT_NE(m_screen, nullptr);
    m_window = new zor_gui_test::ScriptedWindow();
    ASSERT_TRUE(m_engine->setScreenWindow(m_window));
    m_engine->setWidgetEventResize(
        [](zor::IWidget<float>* p_widget) { s_resizes.push_back(p_widget->getName().getData()); });
    m_form = zor_createObject<zor::IFormWindowWidget<float>>();
    ASSERT_NE(m_form, nullptr);
    m_form->setMoveable(TRUE);
    m_form->setSizeable(TRUE);
    m_docking = zor_createObject<zor::IDockingLayoutWidget<float>>();
    ASSERT_NE(m_docking, nullptr);
    m_docking->setName(zor::String("Docking"));
  }
  void TearDown() override {
    // The engine goes first, while the window it was given and the widgets its level refers to are
    // still alive.
    m_engine->release();
    m_engine = nullptr;
    m_form->release();
    m_docking->release();
    m_window->release();
    GuiEngineTest::TearDown();
  }

  zor::ScreenGuiEngineLevel& state() { return m_screen->getLevel(); }

  // The current hit test: p_zone of the element with p_index.
  void hitZone(const char* p_zone, int32_t p_index = 0) {
    if (state().m_hitTestEvent != nullptr) {
      // The level keeps a plain pointer that the next line overwrites, so the previous event would
      // leak if it were not destroyed here.
      state().m_hitTestEvent->destroy();
    }
    state().m_hitTestEvent = new zor::HitTestEvent(nullptr, zor::String(p_zone), p_index, nullptr, FALSE);
  }
  // A left press on p_widget's p_zone at (p_x, p_y), as the press handler notes it.
  void press(zor::IWidget<float>* p_widget, const char* p_zone, int32_t p_index = 0, int32_t p_x = 400,
             int32_t p_y = 300) {
    hitZone(p_zone, p_index);
    zor::ScreenGuiEngineLevel& level = state();
    zor_replaceHeld<zor::IWidget<float>>(level.m_pressedWidget, p_widget);
    // Cleared so that a kind left by an earlier press cannot pass for a new one; the tests that
    // expect 0 after a refused press depend on it.
    level.m_dragKind = 0;
    level.m_pressX = p_x;
    level.m_pressY = p_y;
    const zor::ExtRect<float>& rect = p_widget->getBoundary();
    // A copy, not a reference: the steps write the widget's boundary while the drag goes on, and
    // the start must stay as it was at the press.
    level.m_pressRect = zor::Rect<float>(rect.x, rect.y, rect.width, rect.height);
    // Last, because the zone, the pressed widget and the starting point must be in place when the
    // drag is decided.
    ScreenGuiEngine::beginWidgetDrag(m_screen, p_widget);
  }
  // Puts the form back at its start, right edge 300 and bottom edge 200, and sets both minimums
  // anew. Call it before press(), which copies the rectangle.
  void placeForm(float p_minWidth = 0, float p_minHeight = 0) {
    zor::ExtRect<float>& rect = m_form->getMutableBoundary();
    rect.x = 100;
    rect.y = 50;
    rect.width = 200;
    rect.height = 150;
    rect.minWidth = p_minWidth;
    rect.minHeight = p_minHeight;
  }
  std::vector<float> formRect() const {
    const zor::ExtRect<float>& rect = m_form->getBoundary();
    return {rect.x, rect.y, rect.width, rect.height};
  }

  // The same object as m_engine under its concrete type, so it is not released separately.
  ScreenGuiEngine* m_screen = nullptr;
  zor_gui_test::ScriptedWindow* m_window = nullptr;
  zor::IFormWindowWidget<float>* m_form = nullptr;
  zor::IDockingLayoutWidget<float>* m_docking = nullptr;
};

TEST_F(DragTest, EachZoneOfAFormWindowMovesItsOwnEdgesAndShowsItsShape) {
  struct Case {
    const char* m_zone;
    // The m_dragZone that the press must record for this zone.
    int32_t m_code;
    int m_shape;
    // For WidgetResizeLeftTop, x is 100 + 30 = 130 and width 200 - 30 = 170, y is 50 + 20 = 70 and
    // height 150 - 20 = 130, so the right and bottom edges stay at 300 and 200.
    std::vector<float> m_rect;
  };
  // From (100, 50, 200, 150), the pointer moved by (+30, +20) pixels at scale 1.
  const Case cases[] = {
      {"WidgetResizeLeftTop", 1, 11, {130, 70, 170, 130}},  {"WidgetResizeRightBottom", 2, 11, {100, 50, 230, 170}},
      {"WidgetResizeRightTop", 3, 9, {100, 70, 230, 130}},  {"WidgetResizeLeftBottom", 4, 9, {130, 50, 170, 170}},
      {"WidgetResizeTop", 5, 10, {100, 70, 200, 130}},      {"WidgetResizeBottom", 6, 10, {100, 50, 200, 170}},
      {"WidgetResizeLeft", 7, 12, {130, 50, 170, 150}},     {"WidgetResizeRight", 8, 12, {100, 50, 230, 150}},
      {"WidgetMove", 9, 2, {130, 70, 200, 150}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_zone);
    placeForm();
    // The window's list grows across cases, and the check for exactly two entries below needs this
    // case's alone.
    m_window->m_cursors.clear();
    hitZone(c.m_zone);
    EXPECT_EQ(static_cast<int>(ScreenGuiEngine::findDragPointerShape(m_screen, m_form)), c.m_shape);
    press(m_form, c.m_zone);
    EXPECT_EQ(state().m_dragKind, 1);
    EXPECT_EQ(state().m_dragZone, c.m_code);
    ScreenGuiEngine::stepWidgetDrag(m_screen, 430, 320);
    EXPECT_EQ(formRect(), c.m_rect);
    // The shape at the press and again at the move.
    EXPECT_EQ(m_window->m_cursors, std::vector<int>(2, c.m_shape));
  }
}

TEST_F(DragTest, TheTravelIsInWholeWidgetUnitsAtTheWidgetsScale) {
  placeForm();
  m_form->getElement2DReserved()->setDisplayScaling(2.0f);
  press(m_form, "WidgetMove");
  // 3 pixels are 1.5 units, -3 are -1.5: both truncated toward zero.
  ScreenGuiEngine::stepWidgetDrag(m_screen, 403, 297);
  // Rounding down instead of truncating would put y at 48.
  EXPECT_EQ(formRect(), std::vector<float>({101, 49, 200, 150}));
  // Each move starts again from the press.
  ScreenGuiEngine::stepWidgetDrag(m_screen, 410, 300);
  // 10 pixels are 5 units from the pressed x of 100. Adding them to the previous step's 101 would
  // give 106, and y returns to 50 because the pointer is back at its pressed height.
  EXPECT_EQ(formRect(), std::vector<float>({105, 50, 200, 150}));
}

TEST_F(DragTest, AResizeStopsAtTheMinimumSizeWithTheOppositeEdgeInPlace) {
  struct Case {
    const char* m_zone;
    int32_t m_dx;
    int32_t m_dy;
    // For WidgetResizeLeftTop the travel would leave a size of 50 by 30. It is held at 120 by 100,
    // and the position follows from the fixed edges: 300 - 120 = 180 and 200 - 100 = 100.
    std::vector<float> m_rect;
  };
  const Case cases[] = {
      {"WidgetResizeLeftTop", 150, 120, {180, 100, 120, 100}},
      {"WidgetResizeRightBottom", -500, -500, {100, 50, 120, 100}},
      {"WidgetResizeLeftBottom", 500, -500, {180, 50, 120, 100}},
      // Short of the minimum the drag follows the pointer.
      {"WidgetResizeTop", 0, 40, {100, 90, 200, 110}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_zone);
    placeForm(120, 100);
    press(m_form, c.m_zone);
    ScreenGuiEngine::stepWidgetDrag(m_screen, 400 + c.m_dx, 300 + c.m_dy);
    EXPECT_EQ(formRect(), c.m_rect);
  }
  // Without a minimum a size stops at zero, never below.
  placeForm();
  press(m_form, "WidgetResizeLeft");
  // A travel of 600 would make the width 200 - 600 = -400. It stops at 0, with x on the right edge
  // at 300.
  ScreenGuiEngine::stepWidgetDrag(m_screen, 1000, 300);
  EXPECT_EQ(formRect(), std::vector<float>({300, 50, 0, 150}));
}

TEST_F(DragTest, AFormWindowDragsOnlyByTheZonesItAllows) {
  placeForm();
  m_form->setSizeable(FALSE);
  hitZone("WidgetResizeRight");
  // A zone the form refuses must not show a resize shape either, so the pointer does not promise a
  // drag that the press will not start.
  EXPECT_EQ(ScreenGuiEngine::findDragPointerShape(m_screen, m_form), zor::SystemPointerCursorEnum::ARROW);
  press(m_form, "WidgetResizeRight");
  EXPECT_EQ(state().m_dragKind, 0);
  press(m_form, "WidgetMove");
  EXPECT_EQ(state().m_dragKind, 1);

  m_form->setSizeable(TRUE);
  m_form->setMoveable(FALSE);
  press(m_form, "WidgetMove");
  EXPECT_EQ(state().m_dragKind, 0);
  // With kind 0 a step must leave the form alone, although the pointer is 100 pixels away from the
  // press in both directions.
  ScreenGuiEngine::stepWidgetDrag(m_screen, 500, 400);
  EXPECT_EQ(formRect(), std::vector<float>({100, 50, 200, 150}));
  press(m_form, "NoSuchZone");
  EXPECT_EQ(state().m_dragKind, 0);

  // Zones of a widget that is no form window start nothing.
  zor::IWidget<float>* plain = zor_createObject<zor::IWidget<float>>();
  press(plain, "WidgetMove");
  EXPECT_EQ(state().m_dragKind, 0);
  hitZone("DockingLayoutHSeparator");
  EXPECT_EQ(ScreenGuiEngine::findDragPointerShape(m_screen, plain), zor::SystemPointerCursorEnum::ARROW);
  zor::ITextBoxWidget<float>* box = zor_createObject<zor::ITextBoxWidget<float>>();
  // The hit zone is still the separator's, so the shape comes from the widget being a text box.
  EXPECT_EQ(ScreenGuiEngine::findDragPointerShape(m_screen, box), zor::SystemPointerCursorEnum::IBEAM);
  // The single entry is from the one accepted press, on WidgetMove. Refused presses ask the window
  // for nothing, and findDragPointerShape returns a shape without setting it.
  EXPECT_TRUE(m_window->m_cursors == std::vector<int>({2}));
  box->release();
  plain->release();
}

TEST_F(DragTest, ASeparatorKeepsItsMarginsFromTheLayoutsEdges) {
  struct Case {
    float m_height;
    int32_t m_index;
    int32_t m_dy;
    // The margin is 64. At height 300 separator 0 stays between 64 and 300 - 64 = 236, and
    // separator 1 between -236 and -64. At height 100 the far limit, 36, lies below the near one,
    // and the near margin wins: 64.
    float m_value;
  };
  // Separator 0 is measured from the top, 1 back from the bottom.
  const Case cases[] = {
      {300, 0, 50, 150},  {300, 0, 500, 236}, {300, 0, -500, 64},  {100, 0, 0, 64},     {100, 0, 500, 64},
      {300, 1, 50, -64}, {300, 1, 500, -64}, {300, 1, -500, -236}, {300, 1, -100, -200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.m_height) + " " + std::to_string(c.m_index) + " " + std::to_string(c.m_dy));
    zor::Array<zor::ExtPositionY<float>>& separators = m_docking->getMutableHSeparators();
    // A step writes the separator's own position, so each case starts from a fresh pair at 100 and
    // -100.
    separators.clear();
    zor::ExtPositionY<float> near;
    near.y = 100;
    near.yAnchor = 0;
    zor::ExtPositionY<float> far;
    far.y = -100;
    far.yAnchor = 1;
    separators.pushBack(near);
    separators.pushBack(far);
    // The limits come from the solved rectangle, which is set by hand because no layout pass runs
    // here.
    m_docking->getElement2DReserved()->setSolvedRect(zor::Rect<float>(0, 0, 400, c.m_height));
    s_resizes.clear();
    hitZone("DockingLayoutHSeparator", c.m_index);
    EXPECT_EQ(ScreenGuiEngine::findDragPointerShape(m_screen, m_docking), zor::SystemPointerCursorEnum::SIZE_NS);
    press(m_docking, "DockingLayoutHSeparator", c.m_index);
    EXPECT_EQ(state().m_dragKind, 3);
    ScreenGuiEngine::stepWidgetDrag(m_screen, 400, 300 + c.m_dy);
    EXPECT_EQ(m_docking->getHSeparators()[static_cast<uint64_t>(c.m_index)].y, c.m_value);
    // The press and the step together report one resize, also where the separator was held at its
    // margin.
    EXPECT_EQ(s_resizes, std::vector<std::string>({"Docking"}));
  }
}

TEST_F(DragTest, AVerticalSeparatorFollowsTheHorizontalTravel) {
  zor::ExtPositionX<float> separator;
  separator.x = 200;
  separator.xAnchor = 0;
  m_docking->getMutableVSeparators().pushBack(separator);
  m_docking->getElement2DReserved()->setSolvedRect(zor::Rect<float>(0, 0, 400, 300));
  hitZone("DockingLayoutVSeparator", 0);
  EXPECT_EQ(ScreenGuiEngine::findDragPointerShape(m_screen, m_docking), zor::SystemPointerCursorEnum::SIZE_WE);
  press(m_docking, "DockingLayoutVSeparator", 0);
  EXPECT_EQ(state().m_dragKind, 4);
  ScreenGuiEngine::stepWidgetDrag(m_screen, 500, 0);
  // The pointer also went from y 300 to 0, which must not count: 200 + (500 - 400) = 300.
  EXPECT_EQ(m_docking->getVSeparators()[0].x, 300);
  ScreenGuiEngine::stepWidgetDrag(m_screen, 900, 0);
  // 200 + 500 = 700 is held at the width less the margin, 400 - 64 = 336.
  EXPECT_EQ(m_docking->getVSeparators()[0].x, 336);
  // One entry for the press and none for the two steps, unlike a form window, which asks again on
  // the move.
  EXPECT_EQ(m_window->m_cursors, std::vector<int>({12}));

  // A separator the layout does not have starts no drag.
  press(m_docking, "DockingLayoutVSeparator", 1);
  EXPECT_EQ(state().m_dragKind, 0);
  // This test adds no horizontal separator, so even index 0 is past the end.
  press(m_docking, "DockingLayoutHSeparator", 0);
  EXPECT_EQ(state().m_dragKind, 0);
}

}  // namespace zor_screen_gui_engine_drags_test
