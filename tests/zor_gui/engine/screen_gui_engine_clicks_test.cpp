// The window buttons of form windows and their chain of minimized windows, exit and check
// buttons, the step buttons of scroll bars and the values scroll bars hand to their owners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/gui/i_scroll_bar_widget.h"
#include "zor_common/gui/i_scroll_client_area_widget.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/project/element_reserved.h"
#include "zor_common/wrappers/w_form_window_widget.h"
#include "zor_gui/engine/engine_input_fixture.h"
#include "zor_gui/support/recording_look.h"

namespace zor_gui_test {
namespace {

using zor::IWidget;
using Click = zor::ScreenGuiEngine;
using FormWindow = RecordingLook<zor::WFormWindowWidget<float>>;

// Checks what a completed click does in the engine, calling its click, step button, value and
// double click entry points directly on small hand-made widgets. Form windows are pressed through
// named title buttons and compared by geometry, look state and their place in the desk's chain of
// minimized windows. The other tests follow exit, check and item buttons, the steps of a scroll
// bar and the value a bar passes to its owner. Results are read from the widgets and from the
// event log, which each reading empties.
class ClicksTest : public EngineInputTest {
 protected:
  // A button named p_name inside p_owner whose events belong to p_owner.
  zor::IButtonWidget<float>* partOf(IWidget<float>* p_owner, const char* p_name) {
    zor::IButtonWidget<float>* part = make<zor::IButtonWidget<float>>(p_name, p_owner);
    part->setEventParentCount(1);
    return part;
  }
};

class WindowButtonsTest : public ClicksTest {
 protected:
  void SetUp() override {
    ClicksTest::SetUp();
    m_desk = make<zor::IElement2D<float>>("Desk");
  }
  // A form window at (p_x, 20, 200, 100) in the desk, its look in the "Normal" state.
  FormWindow* window(const char* p_name, float p_x) {
    FormWindow* made = new FormWindow();
    made->setName(zor::String(p_name));
    // The window starts with all four anchors 0 and a minimum height of 32, the values geometry()
    // is compared with later.
    made->setBoundary(zor::ExtRect<float>(zor::Rect<float>(p_x, 20, 200, 100), 0, 0, 0, 0, 32, 65536, 32, 65536,
                                          zor::ExtVector2<float>()));
    EXPECT_TRUE(made->setSelectedAspectState(zor::String("Normal")));
    EXPECT_TRUE(m_desk->pushBack(made));
    // The desk holds the window from here on, and the pointer handed back is a borrowed one.
    made->release();
    return made;
  }
  void press(IWidget<float>* p_window, const char* p_button) {
    // Looks for the button first and makes it when it is missing, so pressing the same button
    // again reuses the one from the first press instead of adding a second of that name.
    zor::IElement* found = p_window->findByNameAndIndex(zor::String(p_button), zor::IElement::ANY_INDEX, FALSE);
    IWidget<float>* part = found != nullptr ? dynamic_cast<IWidget<float>*>(found) : nullptr;
    if (part == nullptr) {
      part = partOf(p_window, p_button);
    }
    Click::widgetEventMouseClick(m_screen, part, 1);
  }
  std::vector<zor::IObject*> chain() const {
    std::vector<zor::IObject*> out;
    const zor::IListOfObjects* list = m_desk->getElementReserved()->getMinimizedChain();
    // No list at all is treated like an empty one, so a desk where nothing was minimized gives an
    // empty vector.
    if (list != nullptr) {
      for (auto it = list->beginConst(); it != list->endConst(); ++it) {
        out.push_back(*it);
      }
    }
    return out;
  }
  // The order matters, because tests pick values by position: 0 to 3 are the rectangle, 4 and 5
  // the position anchors, 6 and 7 the size anchors, and 8 the minimum height.
  static std::vector<float> geometry(IWidget<float>* p_window) {
    const zor::ExtRect<float>& b = p_window->getBoundary();
    return {b.x, b.y, b.width, b.height, static_cast<float>(b.xAnchor), static_cast<float>(b.yAnchor),
            static_cast<float>(b.widthAnchor), static_cast<float>(b.heightAnchor), b.minHeight};
  }
  static zor::IObject* previousOf(IWidget<float>* p_window) { return p_window->getHConstraintPrev().getObject(); }

  // Parent of the form windows; the chain of minimized windows hangs on its reserved part.
  zor::IElement2D<float>* m_desk = nullptr;
};

TEST_F(WindowButtonsTest, MinimizeLaysTheWindowOnTheBottomBarAndNormalizeBringsItBack) {
  FormWindow* form = window("Form", 40);
  // An offset other than 0, so that the test can see it cleared by minimizing and brought back by
  // normalizing.
  form->getMutableTransform().position.x = 5;
  const std::vector<float> before = geometry(form);
  press(form, "WindowButtonMinimize");
  // The bar entry is 160 by 31 and, with the y anchor at 1, starts 31 above the bottom. The
  // minimum height drops from 32 to 10, as a height of 31 would otherwise lie below the window's
  // own minimum.
  EXPECT_EQ(geometry(form), (std::vector<float>{0, -31, 160, 31, 0, 1, 0, 0, 10}));
  EXPECT_EQ(form->getSelectedAspectState(), zor::String("Minimized"));
  EXPECT_EQ(form->getTransform().position.x, 0);
  EXPECT_EQ(chain(), std::vector<zor::IObject*>{form});
  press(form, "WindowButtonNormalize");
  EXPECT_EQ(geometry(form), before);
  EXPECT_EQ(form->getTransform().position.x, 5);
  EXPECT_EQ(form->getSelectedAspectState(), zor::String("Normal"));
  EXPECT_EQ(chain(), std::vector<zor::IObject*>());
  // Maximized, then minimized: normalize goes back to the geometry before the maximize.
  press(form, "WindowButtonMaximize");
  EXPECT_EQ(geometry(form), (std::vector<float>{0, 0, 0, 0, 0, 0, 8, 8, 32}));
  // Minimizing a maximized window must not store the maximized rectangle over the saved one;
  // otherwise normalizing would return to the full size and not to the window's first geometry.
  press(form, "WindowButtonMinimize");
  press(form, "WindowButtonNormalize");
  EXPECT_EQ(geometry(form), before);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"Redraw", "Click WindowButtonMinimize 1", "Redraw",
                                                 "Click WindowButtonNormalize 1", "Redraw", "Click WindowButtonMaximize 1",
                                                 "Redraw", "Click WindowButtonMinimize 1", "Redraw",
                                                 "Click WindowButtonNormalize 1"}));
}

TEST_F(WindowButtonsTest, MinimizedWindowsFollowOneAnotherAndEachKeepsOnePlace) {
  FormWindow* first = window("First", 0);
  FormWindow* second = window("Second", 10);
  FormWindow* third = window("Third", 20);
  for (FormWindow* form : {first, second, third}) {
    press(form, "WindowButtonMinimize");
  }
  EXPECT_EQ(chain(), (std::vector<zor::IObject*>{first, second, third}));
  EXPECT_EQ(previousOf(first), nullptr);
  EXPECT_EQ(previousOf(second), first);
  EXPECT_EQ(second->getVConstraintPrev().getObject(), first);
  EXPECT_EQ(previousOf(third), second);
  // A window that is not the first in the row is placed by its predecessor: its left side follows
  // the right side of the previous one, and the two share the bottom.
  EXPECT_EQ(geometry(third)[4], static_cast<float>(zor::PositionXAnchorEnum::PREV_RIGHT));
  EXPECT_EQ(geometry(third)[5], static_cast<float>(zor::PositionYAnchorEnum::PREV_BOTTOM));
  EXPECT_EQ(geometry(third)[6], static_cast<float>(zor::SizeWidthAnchorEnum::WIDTH_NEWLINE));
  press(second, "WindowButtonNormalize");
  EXPECT_EQ(chain(), (std::vector<zor::IObject*>{first, third}));
  // With the middle window gone, the third has to be linked to the first. A link left on the
  // second would place it after a window that is no longer in the row.
  EXPECT_EQ(previousOf(third), first);
  // A second minimize of a minimized window keeps its one place.
  press(first, "WindowButtonMinimize");
  EXPECT_EQ(chain(), (std::vector<zor::IObject*>{first, third}));
  // Maximizing takes it out; the next becomes the first of the row.
  press(first, "WindowButtonMaximize");
  EXPECT_EQ(chain(), std::vector<zor::IObject*>{third});
  EXPECT_EQ(previousOf(third), nullptr);
  EXPECT_EQ(geometry(third)[4], static_cast<float>(zor::PositionXAnchorEnum::LEFT));
}

TEST_F(WindowButtonsTest, AWindowWhoseLookHasNoMinimizedStateStaysOutOfTheChain) {
  FormWindow* form = window("Form", 0);
  // Makes the look refuse its minimized state. The window then keeps its normal state, and it must
  // not enter the chain, where the others would line up after a window that is not minimized.
  form->refusePart("Minimized");
  press(form, "WindowButtonMinimize");
  EXPECT_EQ(form->getSelectedAspectState(), zor::String("Normal"));
  EXPECT_EQ(chain(), std::vector<zor::IObject*>());
}

TEST_F(ClicksTest, ButtonsCheckExitAndStayQuietWhenMadeForAnItem) {
  IWidget<float>* dialog = make<IWidget<float>>("Dialog");
  zor::IButtonWidget<float>* close = partOf(dialog, "Close");
  close->setBehavior(zor::ButtonWidgetBehaviorEnum::EXIT);
  zor::IButtonWidget<float>* check = partOf(dialog, "Check");
  check->setBehavior(zor::ButtonWidgetBehaviorEnum::CHECK);
  zor::IButtonWidget<float>* row = partOf(dialog, "Row");
  zor::IListItem<float>* item = make<zor::IListItem<float>>("Item");
  row->getInstanceElement2DReserved()->setViewItem(item);
  // A click with button 3 is passed on without closing anything. Button 1 raises Exit on the
  // dialog that owns the button, before the click itself is logged.
  Click::widgetEventMouseClick(m_screen, close, 3);
  Click::widgetEventMouseClick(m_screen, close, 1);
  Click::widgetEventMouseClick(m_screen, check, 1);
  EXPECT_EQ(check->getStatus(), zor::ButtonWidgetStatusEnum::CHECK);
  Click::widgetEventMouseClick(m_screen, check, 1);
  EXPECT_EQ(check->getStatus(), zor::ButtonWidgetStatusEnum::NORMAL);
  Click::widgetEventMouseClick(m_screen, check, 2);
  EXPECT_EQ(check->getStatus(), zor::ButtonWidgetStatusEnum::NORMAL);
  // A button that shows an item logs nothing for the left click, while a click with button 3 still
  // gets through.
  Click::widgetEventMouseClick(m_screen, row, 1);
  Click::widgetEventMouseClick(m_screen, row, 3);
  // Taken off by hand, because this fixture keeps no list of item buttons to reset in its
  // teardown.
  row->getInstanceElement2DReserved()->setViewItem(nullptr);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"Click Close 3", "Exit Dialog", "Redraw", "Click Close 1",
                                                 "Click Check 1", "Click Check 1", "Click Check 2", "Click Row 3"}));
}

TEST_F(ClicksTest, StepButtonsMoveTheirScrollBarWithTheLeftButtonOnly) {
  zor::IScrollBarWidget<float>* bar = make<zor::IScrollBarWidget<float>>("Bar");
  bar->setMultiple(0);
  bar->setMax(100);
  bar->setSmallChange(1);
  bar->setLargeChange(10);
  // The value carries over from case to case: 0 + 1 = 1, + 10 = 11, - 1 = 10, - 10 = 0. Mouse
  // button 3 and a button with another name then leave it at 0.
  struct Case {
    const char* m_button;
    int32_t m_mouse;
    double m_after;
  };
  const Case cases[] = {{"SmallChangeAddButton", 1, 1},  {"LargeChangeAddButton", 1, 11}, {"SmallChangeSubButton", 1, 10},
                        {"LargeChangeSubButton", 1, 0},  {"LargeChangeAddButton", 3, 0},  {"OtherButton", 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_button);
    Click::widgetEventStepButton(m_screen, partOf(bar, c.m_button), c.m_mouse);
    EXPECT_EQ(bar->getValue(), c.m_after);
    // The event depends on the mouse button and not on a change of value: the button with the
    // other name still has it in the log, although the bar stays at 0.
    EXPECT_EQ(takeLog(), c.m_mouse == 1 ? std::vector<std::string>{"ChangeValue Bar"} : std::vector<std::string>());
  }
}

TEST_F(ClicksTest, ScrollBarsHandTheirValueToTheirOwner) {
  LinesBox* box = keep(new LinesBox("Box", zor::TextBoxWidgetBehaviorEnum::MULTILINE));
  zor::IScrollBarWidget<float>* lines = make<zor::IScrollBarWidget<float>>("TextVScrollBar", box);
  lines->setEventParentCount(1);
  lines->setMultiple(0);
  lines->setMax(10);
  lines->setValue(3.7);
  Click::widgetEventValueChanged(m_screen, lines);
  EXPECT_EQ(box->m_line, 3u);
  OffsetList* list = keep(new OffsetList("List"));
  zor::IScrollBarWidget<float>* rows = make<zor::IScrollBarWidget<float>>("ListViewVScrollBar", list);
  rows->setEventParentCount(1);
  rows->setMax(100);
  rows->setValue(40);
  Click::widgetEventValueChanged(m_screen, rows);
  EXPECT_EQ(list->m_offset, 40);
  zor::IScrollClientAreaWidget<float>* area = make<zor::IScrollClientAreaWidget<float>>("Area");
  zor::IScrollBarWidget<float>* across = make<zor::IScrollBarWidget<float>>("ScrollClientAreaHScrollBar", area);
  across->setEventParentCount(1);
  Click::widgetEventValueChanged(m_screen, across);
  // For the scroll area the owner's Scroll and Resize are logged before the bar's own ChangeValue,
  // so the application hears of the new value when the area has already been dealt with.
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"ChangeValue TextVScrollBar", "ChangeValue ListViewVScrollBar",
                                                 "Scroll Area", "Resize Area", "ChangeValue ScrollClientAreaHScrollBar"}));
}

TEST_F(ClicksTest, ADoubleClickReachesOnlyTheWidgetOfTheLastCompletedClick) {
  IWidget<float>* first = make<IWidget<float>>("First");
  IWidget<float>* second = make<IWidget<float>>("Second");
  auto hitOn = [this](zor::IElement* p_element) {
    if (state().m_hitTestEvent != nullptr) {
      state().m_hitTestEvent->destroy();
    }
    if (p_element != nullptr) {
      p_element->addRef();
    }
    state().m_hitTestEvent = new zor::HitTestEvent(nullptr, zor::String("Hit"), 0, p_element, FALSE);
  };
  // The double click goes out when the pointer is still on the widget clicked last and input is
  // not locked. The other cases break one condition each: another widget under the pointer, no
  // click noted, or a locked screen.
  struct Case {
    IWidget<float>* m_clicked;
    IWidget<float>* m_pointerOn;
    bool m_locked;
    std::vector<std::string> m_log;
  };
  const Case cases[] = {
      {first, first, false, {"DblClick First 1"}},
      // Clicked on the first, pressed again on the second.
      {first, second, false, {}},
      {nullptr, first, false, {}},
      {second, second, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(name(c.m_clicked) + " " + name(c.m_pointerOn));
    Click::noteCompletedClick(m_screen, c.m_clicked);
    hitOn(c.m_pointerOn);
    m_screen->setInputLocked(c.m_locked ? TRUE : FALSE);
    Click::raiseDblClickOnLastClick(m_screen, 1);
    EXPECT_EQ(takeLog(), c.m_log);
    // The noted click is used up even when nothing was raised, so a refused double click cannot
    // reach the widget later, for example once the lock is lifted.
    EXPECT_EQ(state().m_dblClickWidget, nullptr);
    // A second report without a click in between reaches nobody.
    Click::raiseDblClickOnLastClick(m_screen, 1);
    EXPECT_EQ(takeLog(), std::vector<std::string>());
  }
  // The last case leaves the screen locked, so the lock is lifted before the teardown.
  m_screen->setInputLocked(FALSE);
}

}  // namespace
}  // namespace zor_gui_test
