// The screen GUI engine's turn over a page laid out, drawn and hit-tested by the real engines: the
// page scan (each widget's Load once, its look refreshed after the frame, the looks of widgets
// whose focus is ignored, the input list), the physics step (resize requests, the caret's blink on
// the clock hook, the blocking form window, the hit test that only this step replaces) and the
// resize handling of each widget kind, over recording fakes of the later widgets; the physics
// step's work for each widget and the hit test on pages of both number types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/gui/i_combo_box_widget.h"
#include "zor_common/os/time.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/physics/i_hit_test_attribute.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_gui/engine/engine_turn_fixture.h"
#include "zor_gui/widgets/widget_test_support.h"
#include "zor_system/display/window.h"

namespace zor_screen_gui_engine_iteration_test {

using zor::ScreenGuiEngine;
using zor_gui_test::FormWindowFake;
using zor_gui_test::KindFake;
using zor_gui_test::ListViewFake;
using zor_gui_test::MenuBoxFake;
using zor_gui_test::recorded;
using zor_gui_test::TextBoxFake;

std::vector<std::string>& events() {
  static std::vector<std::string> s_events;
  return s_events;
}
void onLoad(zor::IWidget<float>* p_widget) { events().push_back("Load " + std::string(p_widget->getName().getData())); }
void onResize(zor::IWidget<float>* p_widget) {
  events().push_back("Resize " + std::string(p_widget->getName().getData()));
}

int64_t s_now = 0;
int64_t testClock() { return s_now; }

// A combo box that notes where its open drop-down is placed.
class ComboBoxFake final : public KindFake<zor::IComboBoxWidget<float>> {
 public:
  ComboBoxFake() : KindFake({ZOR_COMBO_BOX_WIDGET_CLASS_GUID}, "Combo") {}
  void updatePopupMenuBoxPosition(const zor::Rect<int>& p_area) override { m_placed.push_back(p_area); }
  std::vector<zor::Rect<int>> m_placed;
};

// A window whose client area and scalings the test chooses.
class ScaledWindow final : public zor::Window {
 public:
  const zor::Rect<double>& getClientRect() const override { return m_client; }
  double getLogicalToPixelScaling() const override { return 1.5; }
  double getPixelToOversizedScaling() const override { return 2.0; }
  zor::Rect<double> m_client = zor::Rect<double>(10.5, 20.0, 300.9, 200.0);
};

// A rectangle over the whole scene, named and hit-tested as the viewer's pages do, at the end of
// p_page's root.
template <typename T>
void placeScreenRect(zor::IGuiPage<T>* p_page) {
  zor::IRectElement2D<T>* screen = zor_createObject<zor::IRectElement2D<T>>();
  screen->setName(zor::String("DesktopScreenRect1"));
  screen->setCollision(TRUE);
  screen->getMutableBoundary().width = 320;
  screen->getMutableBoundary().height = 200;
  zor::IHitTestAttribute* attribute = zor_createObject<zor::IHitTestAttribute>();
  attribute->setEventString(zor::String("DesktopScreenRect"));
  screen->setPhysicsAttribute(0, attribute);
  attribute->release();
  EXPECT_TRUE(p_page->getMutableRoot(FALSE)->pushBack(screen));
  screen->release();
}

class IterationTest : public zor_gui_test::EngineTurnTest {
 protected:
  void SetUp() override {
    EngineTurnTest::SetUp();
    events().clear();
    m_engine->setWidgetEventLoad(&onLoad);
    m_engine->setWidgetEventResize(&onResize);
  }
  void TearDown() override {
    zor_setCurrentTimeSource(nullptr);
    EngineTurnTest::TearDown();
  }

  // The physics step's work for each widget on a page of T: the caret's blink, the blocking form
  // window and a resize request.
  template <typename T>
  void solveWidgetsOnAPageOf() {
    zor::IGuiPage<T>* page = zor_createObject<zor::IGuiPage<T>>();
    ASSERT_NE(page, nullptr);
    auto* box = new zor_gui_test::TextBoxFakeT<T>("Box");
    auto* form = new zor_gui_test::FormWindowFakeT<T>("Form");
    EXPECT_TRUE(page->getMutableRoot(FALSE)->pushBack(box));
    EXPECT_TRUE(page->getMutableRoot(FALSE)->pushBack(form));
    box->release();
    form->release();
    m_engine->setCurrentGuiPage(page);
    zor_setCurrentTimeSource(&testClock);
    s_now = 5000000000;
    box->setOutOfFocus(FALSE, FALSE);
    box->m_companion.m_blinkStart = s_now;
    turn();
    EXPECT_TRUE(box->m_companion.m_cursorDraw);
    EXPECT_FALSE(m_engine->isInputFree());

    const int redraws = s_redraws;
    s_now += 600000000;
    form->m_block = FALSE;
    EXPECT_TRUE(m_engine->solvePhysics(0, 0));
    EXPECT_FALSE(box->m_companion.m_cursorDraw);
    EXPECT_EQ(s_redraws, redraws + 1);
    EXPECT_TRUE(m_engine->isInputFree());

    zor_core_test::getOperationCalls().clear();
    zor::Widget<T>::find(box)->getWidgetCompanion()->requestResize();
    EXPECT_TRUE(m_engine->solvePhysics(0, 0));
    EXPECT_EQ(recorded({"updateUnfoldedAspect"}), std::vector<std::string>({"updateUnfoldedAspect"}));
    EXPECT_EQ(s_redraws, redraws + 2);
    m_engine->setCurrentGuiPage(m_page);
    page->release();
  }
};

TEST_F(IterationTest, EachWidgetIsLoadedOnceAndItsLookRefreshedAfterTheFrame) {
  zor::IWidget<float>* plain = placeWidget("Plain");
  TextBoxFake* box = place(new TextBoxFake("Box"));
  ListViewFake* list = place(new ListViewFake("List"));
  zor::IWidget<float>* look = placeWidget("Look");
  look->setAsUnfoldedAspect(TRUE);
  turn();
  EXPECT_EQ(events(), std::vector<std::string>({"Load Plain", "Load Box", "Load List"}));
  // The new box's look, once for its load and once for its pending aspect update.
  EXPECT_EQ(recorded({"updateUnfoldedAspect"}), std::vector<std::string>(2 + 2, "updateUnfoldedAspect"));

  events().clear();
  zor_core_test::getOperationCalls().clear();
  turn();
  EXPECT_TRUE(events().empty());
  EXPECT_TRUE(recorded({"updateUnfoldedAspect"}).empty());

  // A list view whose items changed, and a widget whose client pages changed.
  list->m_companion.m_pendingUpdate = TRUE;
  zor::Widget<float>::find(box)->getWidgetCompanion()->requestAspectUpdate();
  turn();
  EXPECT_EQ(recorded({"updateUnfoldedAspect"}), std::vector<std::string>(2, "updateUnfoldedAspect"));
  EXPECT_TRUE(events().empty());
  (void)plain;
}

TEST_F(IterationTest, OnlyFunctionalWidgetsAndThoseWhoseFocusIsIgnoredTakeInput) {
  FormWindowFake* form = place(new FormWindowFake("Form"));
  struct Case {
    const char* m_name;
    bool m_enabled;
    bool m_focusLocked;
    bool m_block;
    bool m_inputFree;
  };
  const Case cases[] = {
      {"a blocking form window", true, false, true, false},
      {"one that does not block", true, false, false, true},
      {"a disabled one", false, false, true, true},
      {"a disabled one whose focus is ignored", false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    form->setEnabled(c.m_enabled ? TRUE : FALSE);
    form->getElementReserved()->setFocusLocked(c.m_focusLocked ? TRUE : FALSE);
    form->m_block = c.m_block ? TRUE : FALSE;
    turn();
    EXPECT_EQ(m_engine->isInputFree() != FALSE, c.m_inputFree);
  }
  // A widget whose focus is ignored shows "Gray" while it is disabled, else "Normal".
  zor_gui_test::Look<float> look({"Normal", "OutOfFocus", "Gray"});
  look.wear(form);
  turn();
  EXPECT_EQ(std::string(form->getSelectedAspectAction().getData()), "Gray");
  form->setEnabled(TRUE);
  form->getElementReserved()->setFocusLocked(TRUE);
  (void)form->setSelectedAspectAction(zor::String("OutOfFocus"));
  turn();
  EXPECT_EQ(std::string(form->getSelectedAspectAction().getData()), "Normal");
}

// Two form windows side by side in a panel, the second blocking: it takes input, and so blocks
// the page, as the panel's and the root's flags allow it.
TEST_F(IterationTest, WidgetsInAPanelTakeInputAsTheirAncestorsAllow) {
  zor::IWidget<float>* panel = placeWidget("Panel");
  auto* first = new FormWindowFake("First");
  auto* second = new FormWindowFake("Second");
  first->m_block = FALSE;
  EXPECT_TRUE(panel->pushBack(first));
  EXPECT_TRUE(panel->pushBack(second));
  first->release();
  second->release();
  zor::IElement* root = m_page->getMutableRoot(FALSE);
  struct Case {
    const char* m_name;
    bool m_panelEnabled;
    bool m_panelLocked;
    bool m_rootLocked;
    bool m_inputFree;
  };
  const Case cases[] = {
      {"an enabled panel", true, false, false, false},
      {"a disabled panel", false, false, false, true},
      {"a disabled panel whose focus is locked", false, true, false, false},
      {"a disabled panel under a locked root", false, false, true, false},
      {"an enabled panel again", true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    panel->setEnabled(c.m_panelEnabled ? TRUE : FALSE);
    panel->getElementReserved()->setFocusLocked(c.m_panelLocked ? TRUE : FALSE);
    root->getElementReserved()->setFocusLocked(c.m_rootLocked ? TRUE : FALSE);
    turn();
    EXPECT_EQ(m_engine->isInputFree() != FALSE, c.m_inputFree);
  }
}

zor::IWidget<float>* s_panelToDisable = nullptr;
void disablePanelOnLoadOfFirst(zor::IWidget<float>* p_widget) {
  if (std::string(p_widget->getName().getData()) == "First") {
    s_panelToDisable->setEnabled(FALSE);
  }
}

// The scan asks each widget as the page stands when it comes to it: what a Load handler changed
// counts for the widgets after it in the same turn.
TEST_F(IterationTest, ALoadHandlerThatDisablesAPanelCountsForTheWidgetsScannedAfterIt) {
  zor::IWidget<float>* panel = placeWidget("Panel");
  auto* first = new FormWindowFake("First");
  auto* second = new FormWindowFake("Second");
  first->m_block = FALSE;
  EXPECT_TRUE(panel->pushBack(first));
  EXPECT_TRUE(panel->pushBack(second));
  first->release();
  second->release();
  // No look refresh pending on the first: its Load is the only thing the scan hands over there.
  (void)zor::Widget<float>::find(first)->getWidgetCompanion()->consumeAspectUpdate();
  s_panelToDisable = panel;
  m_engine->setWidgetEventLoad(&disablePanelOnLoadOfFirst);
  turn();
  EXPECT_TRUE(m_engine->isInputFree());
  s_panelToDisable = nullptr;
}

// The physics step solves the widgets of the last scan only while the page has their number type:
// after a scan of a double page, a float page set without a scan of its own has nothing solved.
TEST_F(IterationTest, ThePhysicsStepSolvesNoWidgetOfAScanOfTheOtherNumberType) {
  place(new FormWindowFake("Form"));
  turn();
  EXPECT_FALSE(m_engine->isInputFree());
  zor::IGuiPage<double>* deep = zor_createObject<zor::IGuiPage<double>>();
  ASSERT_NE(deep, nullptr);
  auto* deepWidget = new zor_gui_test::FormWindowFakeT<double>("Deep");
  deepWidget->m_block = FALSE;
  EXPECT_TRUE(deep->getMutableRoot(FALSE)->pushBack(deepWidget));
  deepWidget->release();
  m_engine->setCurrentGuiPage(deep);
  turn();
  EXPECT_TRUE(m_engine->isInputFree());
  m_engine->setCurrentGuiPage(m_page);
  EXPECT_TRUE(m_engine->solvePhysics(0, 0));
  EXPECT_TRUE(m_engine->isInputFree());
  turn();
  EXPECT_FALSE(m_engine->isInputFree());
  deep->release();
}

TEST_F(IterationTest, TheCaretShowsDuringTheFirstHalfOfEachSecondSinceItsBlinkStart) {
  struct Case {
    int64_t m_nanoseconds;
    bool m_shown;
  };
  const Case cases[] = {{0, true},           {499999999, true},    {500000000, false}, {999999999, false},
                        {1000000000, true},  {-1, true},           {-999999, true},    {-1000000, false},
                        {-500000000, false}, {-501000000, true},   {-1000000000, true}, {7300000000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_nanoseconds);
    EXPECT_EQ(zor::zor_isCaretShown(c.m_nanoseconds) != FALSE, c.m_shown);
  }

  zor_setCurrentTimeSource(&testClock);
  s_now = 5000000000;
  TextBoxFake* box = place(new TextBoxFake("Box"));
  box->setOutOfFocus(FALSE, FALSE);
  box->m_companion.m_blinkStart = s_now;
  turn();
  EXPECT_TRUE(box->m_companion.m_cursorDraw);
  const int redraws = s_redraws;
  s_now += 600000000;
  EXPECT_TRUE(m_engine->solvePhysics(0, 0));
  EXPECT_FALSE(box->m_companion.m_cursorDraw);
  EXPECT_EQ(s_redraws, redraws + 1);
  // A blink start 1 ms after the clock's reading hides the caret; an unchanged state asks nothing.
  s_now = box->m_companion.m_blinkStart - 1000000;
  EXPECT_TRUE(m_engine->solvePhysics(0, 0));
  EXPECT_FALSE(box->m_companion.m_cursorDraw);
  EXPECT_EQ(s_redraws, redraws + 1);
  // Shown again, then hidden at once when the box is not editable and when it loses the focus.
  s_now = box->m_companion.m_blinkStart + 2100000000;
  EXPECT_TRUE(m_engine->solvePhysics(0, 0));
  EXPECT_TRUE(box->m_companion.m_cursorDraw);
  box->m_editable = FALSE;
  EXPECT_TRUE(m_engine->solvePhysics(0, 0));
  EXPECT_FALSE(box->m_companion.m_cursorDraw);
  box->m_editable = TRUE;
  EXPECT_TRUE(m_engine->solvePhysics(0, 0));
  EXPECT_TRUE(box->m_companion.m_cursorDraw);
  box->setOutOfFocus(TRUE, FALSE);
  EXPECT_TRUE(m_engine->solvePhysics(0, 0));
  EXPECT_FALSE(box->m_companion.m_cursorDraw);
}

TEST_F(IterationTest, AMouseDownBetweenTwoPhysicsStepsLeavesTheHitTestAsTheFirstLeftIt) {
  placeScreenRect(m_page);
  zor::IWindow* window = new zor::Window();
  ASSERT_TRUE(m_engine->setScreenWindow(window));
  turn();
  const zor::HitTestEvent* hit = m_engine->getHitTestEvent();
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(std::string(hit->getEventString().getData()), "DesktopScreenRect");
  window->getEventMouseDown()(window, 1, 0, 0, 300, 190);
  window->getEventMouseUp()(window, 1, 0, 0, 300, 190);
  EXPECT_EQ(m_engine->getHitTestEvent(), hit);
  window->release();
}

TEST_F(IterationTest, ThePhysicsStepHitTestsAPageOfEitherNumberTypeAtThePointer) {
  zor::IGuiPage<double>* deep = zor_createObject<zor::IGuiPage<double>>();
  ASSERT_NE(deep, nullptr);
  placeScreenRect(m_page);
  placeScreenRect(deep);
  struct Case {
    const char* m_name;
    zor::IScene* m_page;
    zor::Vector2<float> m_pointer;
    const char* m_hit;
  };
  const Case cases[] = {
      {"float, over the rectangle", m_page, {300, 190}, "DesktopScreenRect"},
      {"float, beside it", m_page, {330, 10}, nullptr},
      {"double, over the rectangle", deep, {300, 190}, "DesktopScreenRect"},
      {"double, beside it", deep, {330, 10}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    m_engine->setCurrentGuiPage(c.m_page);
    m_screen->getLevel().m_pointerPosition = c.m_pointer;
    turn();
    const zor::HitTestEvent* hit = m_engine->getHitTestEvent();
    if (c.m_hit == nullptr) {
      EXPECT_EQ(hit, nullptr);
    } else {
      ASSERT_NE(hit, nullptr);
      EXPECT_EQ(std::string(hit->getEventString().getData()), c.m_hit);
    }
  }
  m_engine->setCurrentGuiPage(nullptr);
  deep->release();
}

TEST_F(IterationTest, ThePhysicsStepSolvesTheWidgetsOfAPageOfEitherNumberType) {
  struct Case {
    const char* m_name;
    void (IterationTest::*m_run)();
  };
  const Case cases[] = {
      {"float", &IterationTest::solveWidgetsOnAPageOf<float>},
      {"double", &IterationTest::solveWidgetsOnAPageOf<double>},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    (this->*c.m_run)();
  }
}

TEST_F(IterationTest, AResizeRequestRunsTheResizeHandlingOfTheWidgetsKind) {
  auto* window = new ScaledWindow();
  ASSERT_TRUE(m_engine->setScreenWindow(window));
  zor::IWidget<float>* plain = placeWidget("Plain");
  TextBoxFake* box = place(new TextBoxFake("Box"));
  ListViewFake* list = place(new ListViewFake("List"));
  MenuBoxFake* menu = place(new MenuBoxFake("Menu"));
  ComboBoxFake* combo = place(new ComboBoxFake());
  menu->m_companion.m_popupOwner = combo;
  turn();
  const std::initializer_list<const char*> kinds = {"updateUnfoldedAspect", "updateScrollBars"};
  struct Case {
    zor::IWidget<float>* m_widget;
    std::vector<std::string> m_now;
    std::vector<std::string> m_afterFrame;
    size_t m_placed;
  };
  const Case cases[] = {
      {plain, {}, {}, 0},
      {box, {"updateUnfoldedAspect"}, {}, 0},
      {list, {"updateScrollBars"}, {"updateScrollBars"}, 0},
      // A menu box keeps its scroll bars to itself; open as a popup, it is placed again.
      {menu, {}, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_widget->getName().getData());
    events().clear();
    combo->m_placed.clear();
    zor_core_test::getOperationCalls().clear();
    const int redraws = s_redraws;
    zor::Widget<float>::find(c.m_widget)->getWidgetCompanion()->requestResize();
    EXPECT_TRUE(m_engine->solvePhysics(0, 0));
    EXPECT_EQ(recorded(kinds), c.m_now);
    EXPECT_EQ(events(), std::vector<std::string>({"Resize " + std::string(c.m_widget->getName().getData())}));
    EXPECT_EQ(s_redraws, redraws + 1);
    ASSERT_EQ(combo->m_placed.size(), c.m_placed);
    if (c.m_placed > 0) {
      const zor::Rect<int>& area = combo->m_placed[0];
      EXPECT_EQ(std::vector<int>({area.x, area.y, area.width, area.height}), std::vector<int>({31, 60, 902, 600}));
    }
    zor_core_test::getOperationCalls().clear();
    endFrame();
    EXPECT_EQ(recorded(kinds), c.m_afterFrame);
    // Taken once.
    events().clear();
    EXPECT_TRUE(m_engine->solvePhysics(0, 0));
    EXPECT_TRUE(events().empty());
  }
  window->release();
}

}  // namespace zor_screen_gui_engine_iteration_test
