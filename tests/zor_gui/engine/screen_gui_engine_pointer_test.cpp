// Pointer scripts replayed through the handlers the engine installed on a window: hover and press
// looks, focus, the capture of the pressed widget, clicks and double clicks, the wheel climbing to
// the enclosing widgets, a form window dragged through the handlers, and the window's own handlers
// that hear every event after the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/physics/i_hit_test_attribute.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/wrappers/w_button_widget.h"
#include "zor_common/wrappers/w_menu_box_widget.h"
#include "zor_gui/engine/engine_input_fixture.h"
#include "zor_gui/engine/scripted_window.h"
#include "zor_gui/support/recording_look.h"

namespace zor_gui_test {
namespace {

using zor::IWidget;
using Button = RecordingLook<zor::WButtonWidget<float>>;

class PointerTest : public EngineInputTest {
 protected:
  void SetUp() override {
    EngineInputTest::SetUp();
    m_window = new ScriptedWindow();
    m_window->setEventMouseDown([](zor::IWindow*, int32_t l, int32_t m, int32_t r, int32_t x, int32_t y) {
      s_log.push_back("Window Down " + args(l, m, r, x, y));
    });
    m_window->setEventMouseMove([](zor::IWindow*, int32_t l, int32_t m, int32_t r, int32_t x, int32_t y) {
      s_log.push_back("Window Move " + args(l, m, r, x, y));
    });
    m_window->setEventMouseUp([](zor::IWindow*, int32_t l, int32_t m, int32_t r, int32_t x, int32_t y) {
      s_log.push_back("Window Up " + args(l, m, r, x, y));
    });
    m_window->setEventDblClick([](zor::IWindow*, int32_t b) { s_log.push_back("Window DblClick " + std::to_string(b)); });
    m_window->setEventMouseWheel([](zor::IWindow*, int32_t d, int32_t x, int32_t y) {
      s_log.push_back("Window Wheel " + std::to_string(d) + " " + std::to_string(x) + "," + std::to_string(y));
    });
    ASSERT_TRUE(m_engine->setScreenWindow(m_window));
    m_engine->setWidgetEventRedraw(&countRedraw);
  }
  void TearDown() override {
    EngineInputTest::TearDown();
    m_window->release();
  }
  static std::string args(int32_t l, int32_t m, int32_t r, int32_t x, int32_t y) {
    return std::to_string(l) + std::to_string(m) + std::to_string(r) + " " + std::to_string(x) + "," +
           std::to_string(y);
  }

  Button* button(const char* p_name) {
    Button* made = keep(new Button());
    made->setName(zor::String(p_name));
    (void)made->setSelectedAspectAction(zor::String("Normal"));
    return made;
  }
  // The hit the last physics step found: p_widget's events, or nothing.
  void hitOn(zor::IElement* p_widget, const char* p_zone = "Hit") {
    if (state().m_hitTestEvent != nullptr) {
      state().m_hitTestEvent->destroy();
      state().m_hitTestEvent = nullptr;
    }
    if (p_widget != nullptr) {
      p_widget->addRef();
      state().m_hitTestEvent = new zor::HitTestEvent(nullptr, zor::String(p_zone), 0, p_widget, FALSE);
    }
  }
  // The hit a physics step finds on p_element, whose events go to p_widget.
  void hitOnElement(zor::IElement* p_element, zor::IElement* p_widget) {
    if (state().m_hitTestEvent != nullptr) {
      state().m_hitTestEvent->destroy();
    }
    p_element->addRef();
    p_widget->addRef();
    state().m_hitTestEvent = new zor::HitTestEvent(p_element, zor::String("Hit"), 0, p_widget, FALSE);
  }
  // A button on the page at (p_x, 0, 100, 100) whose area the tester hits.
  zor::IButtonWidget<float>* hittableButton(const char* p_name, float p_x) {
    zor::IButtonWidget<float>* made = place(zor_createObject<zor::IButtonWidget<float>>());
    made->setName(zor::String(p_name));
    zor::ExtRect<float>& boundary = made->getMutableBoundary();
    boundary.x = p_x;
    boundary.width = 100;
    boundary.height = 100;
    zor::IRectElement2D<float>* area = make<zor::IRectElement2D<float>>("Area", made);
    area->getMutableBoundary().width = 100;
    area->getMutableBoundary().height = 100;
    zor::IHitTestAttribute* attribute = zor_createObject<zor::IHitTestAttribute>();
    attribute->setEventString(zor::String("Hit"));
    attribute->setEventParent(1);
    area->setPhysicsAttribute(0, attribute);
    attribute->release();
    return made;
  }
  void down(int32_t l, int32_t m, int32_t r, int32_t x = 10, int32_t y = 10) {
    m_window->getEventMouseDown()(m_window, l, m, r, x, y);
  }
  void move(int32_t l, int32_t x = 10, int32_t y = 10) { m_window->getEventMouseMove()(m_window, l, 0, 0, x, y); }
  void up(int32_t l, int32_t m, int32_t r, int32_t x = 10, int32_t y = 10) {
    m_window->getEventMouseUp()(m_window, l, m, r, x, y);
  }
  static std::string look(IWidget<float>* p_widget) { return p_widget->getSelectedAspectAction().getData(); }
  // The log without the window's own lines.
  static std::vector<std::string> widgetLog() {
    std::vector<std::string> out;
    for (const std::string& line : takeLog()) {
      if (line.compare(0, 7, "Window ") != 0) {
        out.push_back(line);
      }
    }
    return out;
  }

  ScriptedWindow* m_window = nullptr;
};

TEST_F(PointerTest, HoverShowsMouseOnAndGivesTheIdleLookBackWhenThePointerMovesOn) {
  Button* first = button("First");
  Button* second = button("Second");
  hitOn(first);
  move(0);
  EXPECT_EQ(look(first), "MouseOn");
  EXPECT_EQ(state().m_mouseOnWidget, first);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"MouseMove First 0", "ClientViewMouseMove null null 0 10,10",
                                               "Window Move 000 10,10"}));
  hitOn(second);
  move(0);
  // Never pressed, so without the focus: the idle look is the out-of-focus one.
  EXPECT_EQ(look(first), "OutOfFocus");
  EXPECT_EQ(look(second), "MouseOn");
  hitOn(nullptr);
  move(0);
  EXPECT_EQ(look(second), "OutOfFocus");
  EXPECT_EQ(state().m_mouseOnWidget, nullptr);
  // The arrow once: the shape is set only when it changes.
  EXPECT_EQ(m_window->m_cursors, std::vector<int>{2});
}

TEST_F(PointerTest, APressCapturesThePointerAndOnlyAReleaseOverThePressedWidgetClicks) {
  Button* pressed = button("Pressed");
  Button* other = button("Other");
  struct Case {
    const char* m_name;
    IWidget<float>* m_releasedOver;
    std::vector<std::string> m_release;
    std::vector<std::string> m_dblClick;
  };
  const Case cases[] = {
      {"over", pressed, {"Click Pressed 1", "MouseUp Pressed 1"}, {"DblClick Pressed 1"}},
      {"elsewhere", other, {"MouseUp Pressed 1"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    hitOn(pressed);
    down(1, 0, 0);
    EXPECT_EQ(look(pressed), "Click");
    EXPECT_EQ(widgetLog(), std::vector<std::string>{"MouseDown Pressed 100"});
    // Out of the pressed widget the look is idle, back over it "Click"; the moves stay with it.
    hitOn(other);
    move(1, 40, 10);
    EXPECT_EQ(look(pressed), "Normal");
    EXPECT_EQ(look(other), "Normal");
    hitOn(pressed);
    move(1);
    EXPECT_EQ(look(pressed), "Click");
    EXPECT_EQ(widgetLog(), (std::vector<std::string>{"MouseMove Pressed 1", "MouseMove Pressed 1"}));
    hitOn(c.m_releasedOver);
    up(1, 0, 0);
    EXPECT_EQ(widgetLog(), c.m_release);
    EXPECT_EQ(look(pressed), "Normal");
    EXPECT_EQ(state().m_pressedWidget, nullptr);
    EXPECT_EQ(state().m_pressLeft, 0);
    // The window reports the double click before the second press, wherever it is.
    hitOn(pressed);
    m_window->getEventDblClick()(m_window, 1);
    EXPECT_EQ(widgetLog(), c.m_dblClick);
  }
  // A release disarms the double click before anything else.
  hitOn(pressed);
  down(1, 0, 0);
  up(1, 0, 0);
  up(0, 0, 0);
  m_window->getEventDblClick()(m_window, 1);
  EXPECT_EQ(widgetLog(), (std::vector<std::string>{"MouseDown Pressed 100", "Click Pressed 1", "MouseUp Pressed 1"}));
}

// A press keeps the element its widget's events go to (a menu bar's entries go to the bar's item
// view) with one reference while it lasts, and the release gives it back: a reference more would
// keep the view, and the bar above it, alive after the page is gone.
TEST_F(PointerTest, APressHoldsTheElementItsEventsGoToOnceUntilTheRelease) {
  zor::IRectElement2D<float>* items = make<zor::IRectElement2D<float>>("Items");
  Button* entry = button("Entry");
  ASSERT_TRUE(items->pushBack(entry));
  entry->setSignalEventToParent(1);
  const uint32_t alone = items->getRefCount();
  for (int press = 0; press < 2; ++press) {
    SCOPED_TRACE(press);
    hitOn(entry);
    down(1, 0, 0);
    ASSERT_NE(state().m_pressedEventParent, nullptr);
    EXPECT_EQ(state().m_pressedEventParent->getName(), zor::String("Items"));
    EXPECT_EQ(items->getRefCount(), alone + 1);
    up(1, 0, 0);
    EXPECT_EQ(state().m_pressedEventParent, nullptr);
    EXPECT_EQ(items->getRefCount(), alone);
  }
}

TEST_F(PointerTest, APressFocusesOrdinaryWidgetsAndClosesAPopupWhenItHitsNothing) {
  Button* plain = button("Plain");
  zor::ITextBoxWidget<float>* box = make<zor::ITextBoxWidget<float>>("Box");
  // The text box too: its caret waits for the frames after the press, its focus does not.
  for (IWidget<float>* widget : {static_cast<IWidget<float>*>(plain), static_cast<IWidget<float>*>(box)}) {
    SCOPED_TRACE(name(widget));
    widget->setOutOfFocus(TRUE, TRUE);
    hitOn(widget);
    down(1, 0, 0);
    up(1, 0, 0);
    EXPECT_FALSE(widget->isOutOfFocus());
  }
  takeLog();
  // A press on nothing closes the open popup and asks for a redraw.
  const int redraws = s_redraws;
  IWidget<float>* popup = make<IWidget<float>>("Popup");
  zor_replaceHeld<IWidget<float>>(state().m_popupWidget, popup);
  hitOn(nullptr);
  down(1, 0, 0);
  EXPECT_EQ(state().m_popupWidget, nullptr);
  EXPECT_EQ(s_redraws, redraws + 1);
  EXPECT_EQ(takeLog(), std::vector<std::string>{"Window Down 100 10,10"});
}

TEST_F(PointerTest, MiddleAndRightPressesRaiseMouseDownAndAFourthButtonIsOnlyForwarded) {
  Button* target = button("Target");
  hitOn(target);
  struct Case {
    int32_t m_l, m_m, m_r;
    std::vector<std::string> m_log;
  };
  const Case cases[] = {
      {0, 1, 0,
       {"MouseDown Target 10", "Window Down 010 10,10", "Click Target 2", "MouseUp Target 0", "Window Up 010 10,10"}},
      {0, 0, 1,
       {"MouseDown Target 1", "Window Down 001 10,10", "Click Target 3", "MouseUp Target 0", "Window Up 001 10,10"}},
      // A fourth button: nothing is pressed, the release finds no press.
      {0, 0, 0, {"Window Down 000 10,10", "Window Up 000 10,10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_log.front());
    down(c.m_l, c.m_m, c.m_r);
    EXPECT_EQ(look(target), "Normal");
    up(c.m_l, c.m_m, c.m_r);
    EXPECT_EQ(takeLog(), c.m_log);
  }
}

TEST_F(PointerTest, OneWheelStepClimbsToTheFirstEnclosingWidgetThatScrolls) {
  OffsetList* list = keep(new OffsetList("List"));
  IWidget<float>* inner = make<IWidget<float>>("Inner", list);
  LinesBox* text = keep(new LinesBox("Text", zor::TextBoxWidgetBehaviorEnum::MULTILINE));
  list->m_offset = 100;
  text->m_line = 5;
  hitOn(inner);
  m_window->getEventMouseWheel()(m_window, 1, 3, 4);
  EXPECT_EQ(list->m_offset, 52);
  hitOn(text);
  m_window->getEventMouseWheel()(m_window, 1, 3, 4);
  EXPECT_EQ(text->m_line, 2u);
  // Nothing under the pointer: only the window hears it.
  hitOn(nullptr);
  m_window->getEventMouseWheel()(m_window, -1, 3, 4);
  EXPECT_EQ(list->m_offset, 52);
  const std::vector<std::string> log = takeLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Window Wheel -1 3,4");
  EXPECT_EQ(std::count(log.begin(), log.end(), "MouseWheel List 1"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "MouseWheel Text 1"), 1);
}

// A menu box of 13 rows of 20 that shows 5: its range is 160. A greyed row under the
// pointer takes no input, yet each step scrolls the box three rows, to both ends and no further,
// and the slide follows the rows.
TEST_F(PointerTest, TheWheelOverAGreyedRowScrollsItsMenuBoxToBothEndsOfItsRange) {
  using MenuBox = RecordingLook<zor::WMenuBoxWidget<float>>;
  MenuBox* menu = keep(new MenuBox());
  menu->setName(zor::String("Menu"));
  menu->scriptFeedback("Temp_ContainerSizeOnScreen", zor::RectSize<float>(120, 100));
  menu->scriptFeedback("Temp_MaxContainerSize", zor::RectSize<float>(120, 260));
  menu->scriptFeedback("Temp_AverageItemSize", zor::RectSize<float>(120, 20));
  menu->updateScrollBars();
  EXPECT_EQ(menu->value<float>("VScrollBar_Max"), 160.0f);
  Button* greyed = button("Greyed");
  greyed->setEnabled(FALSE);
  ASSERT_TRUE(menu->pushBack(greyed));
  hitOn(greyed);
  struct Step {
    int32_t m_delta;
    float m_offset;
  };
  const Step steps[] = {{-1, 60}, {-1, 120}, {-1, 160}, {-1, 160}, {1, 100}, {1, 40}, {1, 0}, {1, 0}, {-5, 160}};
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.m_delta) + " to " + std::to_string(step.m_offset));
    m_window->getEventMouseWheel()(m_window, step.m_delta, 3, 4);
    EXPECT_EQ(menu->getOffsetPositionY(), step.m_offset);
    EXPECT_EQ(menu->value<float>("VScrollBar_Value"), step.m_offset);
    EXPECT_EQ(menu->value<float>("ContainerView_OffsetPosition_Y"), step.m_offset);
  }
  // The greyed row hears nothing; the box hears each step.
  const std::vector<std::string> log = widgetLog();
  EXPECT_EQ(std::count(log.begin(), log.end(), "MouseWheel Greyed -1"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "MouseWheel Menu -1"), 4);
  EXPECT_TRUE(menu->remove(greyed));
}

TEST_F(PointerTest, AFormWindowFollowsAMoveZoneDragThroughTheHandlers) {
  zor::IFormWindowWidget<float>* form = make<zor::IFormWindowWidget<float>>("Form");
  form->setMoveable(TRUE);
  zor::ExtRect<float>& rect = form->getMutableBoundary();
  rect.x = 100;
  rect.y = 50;
  rect.width = 200;
  rect.height = 150;
  hitOn(form, "WidgetMove");
  down(1, 0, 0, 400, 300);
  EXPECT_EQ(state().m_dragKind, 1);
  // The pointer leaves the window's rectangle: the capture keeps the drag going.
  hitOn(nullptr);
  move(1, 440, 330);
  const zor::ExtRect<float>& moved = form->getBoundary();
  EXPECT_EQ((std::vector<float>{moved.x, moved.y, moved.width, moved.height}),
            (std::vector<float>{140, 80, 200, 150}));
  up(1, 0, 0, 440, 330);
  EXPECT_EQ(state().m_dragKind, 0);
  move(0, 500, 400);
  EXPECT_EQ(form->getBoundary().x, 140);
}

TEST_F(PointerTest, APressGoesToTheWidgetUnderThePointerNowWhenThePageMovedSinceTheLastStep) {
  zor::IButtonWidget<float>* left = hittableButton("Left", 0);
  zor::IButtonWidget<float>* right = hittableButton("Right", 150);
  turn();
  struct Case {
    const char* m_name;
    zor::IButtonWidget<float>* m_stale;
    int32_t m_x;
    const char* m_pressed;
    // The fresh hit replaced the step's.
    bool m_replaced;
  };
  // The last step's hit names the widget that was there, or nothing (the pointer moved and
  // pressed in one batch of events); the press looks again at its own point.
  const Case cases[] = {
      {"moved under the pointer", left, 200, "Right", true},
      {"still there", left, 50, "Left", true},
      {"nothing there now", left, 120, "Left", false},
      {"the last step hit nothing", nullptr, 200, "Right", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    hitOn(c.m_stale);
    const zor::HitTestEvent* kept = state().m_hitTestEvent;
    takeLog();
    down(1, 0, 0, c.m_x, 50);
    EXPECT_EQ(name(state().m_pressedWidget), c.m_pressed);
    EXPECT_EQ(state().m_hitTestEvent != kept, c.m_replaced);
    const std::vector<std::string> log = widgetLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), std::string("MouseDown ") + c.m_pressed + " 100"), 1);
    up(1, 0, 0, c.m_x, 50);
  }
  (void)right;
}

TEST_F(PointerTest, AClientViewTakesThePressTheMovesAndTheReleaseInsteadOfTheWidget) {
  IWidget<float>* area = make<IWidget<float>>("Area");
  lockFocus(area);
  zor::IRectElement2D<float>* view = make<zor::IRectElement2D<float>>("WidgetClientViewRect", area);
  Button* hovered = button("Hovered");
  hitOn(hovered);
  move(0);
  ASSERT_EQ(state().m_mouseOnWidget, hovered);
  takeLog();
  // Hovering the view drops the hovered widget and reports the move to the view alone.
  hitOnElement(view, area);
  move(0, 3, 4);
  EXPECT_EQ(state().m_mouseOnWidget, nullptr);
  EXPECT_EQ(look(hovered), "OutOfFocus");
  EXPECT_EQ(widgetLog(), std::vector<std::string>{"ClientViewMouseMove Area WidgetClientViewRect 0 3,4"});
  // A press there stays with the view to its release, wherever the pointer goes: no widget event,
  // no click, and the view's element is let go at the end.
  down(1, 0, 0, 5, 6);
  hitOn(nullptr);
  move(1, 7, 8);
  up(1, 0, 0, 9, 10);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{
                           "ClientViewMouseDown Area WidgetClientViewRect 1 5,6", "Window Down 100 5,6",
                           "ClientViewMouseMove Area WidgetClientViewRect 1 7,8", "Window Move 100 7,8",
                           "ClientViewMouseUp Area WidgetClientViewRect 1 9,10", "Window Up 100 9,10"}));
  EXPECT_EQ(state().m_scrollDragElement, nullptr);
  EXPECT_EQ(state().m_pressedWidget, nullptr);
}

TEST_F(PointerTest, AWindowWithoutAnEngineGetsNeitherProcessingNorForwarding) {
  Button* target = button("Target");
  hitOn(target);
  ScriptedWindow* other = new ScriptedWindow();
  zor::ScreenGuiEngine::eventMouseDown(other, 1, 0, 0, 1, 1);
  zor::ScreenGuiEngine::eventMouseMove(other, 0, 0, 0, 1, 1);
  zor::ScreenGuiEngine::eventMouseUp(other, 1, 0, 0, 1, 1);
  zor::ScreenGuiEngine::eventDblClick(other, 1);
  zor::ScreenGuiEngine::eventMouseWheel(other, 1, 1, 1);
  EXPECT_EQ(takeLog(), std::vector<std::string>());
  EXPECT_EQ(look(target), "Normal");
  other->release();
}

}  // namespace
}  // namespace zor_gui_test
