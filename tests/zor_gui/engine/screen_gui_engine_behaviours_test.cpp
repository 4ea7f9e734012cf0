// What the engine does itself for a press, a wheel turn and a timer tick: the text box's request
// for the character under the pointer, tree items, selections of list entries and page tabs,
// wheel scrolling and submenus opened by hovering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/gui/i_list_view_widget.h"
#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_common/gui/i_tab_page_item.h"
#include "zor_common/gui/i_tab_strip_widget.h"
#include "zor_common/gui/i_scroll_bar_widget.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/gui/i_tree_item.h"
#include "zor_common/gui/i_tree_view_widget.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/project/element_2d_reserved.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_gui/engine/engine_input_fixture.h"
#include "zor_gui/engine/scripted_window.h"
#include "zor_gui/widgets/widget.h"

namespace zor_gui_test {
namespace {

using zor::IWidget;
using Screen = zor::ScreenGuiEngine;

// Feeds presses, wheel turns, timer ticks, moves and releases straight into the engine's static
// entry points and compares widget state and the fixture's event log with the expected result.
// Widgets, list items and views are built by hand, and the engine's own record behind state()
// (hit-test event, popup, hovered and pressed widget) is written directly, so a test can start in
// the middle of a gesture. Helpers grow along the fixture chain: item rows here, a menu with a
// popup template in SubmenuTest, press tracking in TrackingTest. PopupHoverTest is the one that
// goes through a window's handler. Reading the log also empties it, so each comparison covers what
// happened since the last.
class BehavioursTest : public EngineInputTest {
 protected:
  // Undoes the links the tests made, and in this order: the item comes off each recorded button,
  // the popup and hover slots of the engine are emptied, and then the base teardown runs, with
  // none of these references left in place.
  void TearDown() override {
    for (IWidget<float>* shown : m_itemWidgets) {
      shown->getInstanceElement2DReserved()->setViewItem(nullptr);
    }
    zor_replaceHeld<IWidget<float>>(state().m_popupWidget, nullptr);
    zor_replaceHeld<IWidget<float>>(state().m_mouseOnWidget, nullptr);
    EngineInputTest::TearDown();
  }
  // A container view inside p_owner whose events go to it.
  zor::IContainerViewElement2D<float>* viewIn(zor::IElement* p_owner) {
    zor::IContainerViewElement2D<float>* view = make<zor::IContainerViewElement2D<float>>("Items", p_owner);
    view->setSignalEventToParent(1);
    return view;
  }
  // A button named p_name in p_view made to show p_item, which the view lists.
  template <typename B = zor::IButtonWidget<float>>
  B* showing(zor::IContainerViewElement2D<float>* p_view, const char* p_name, zor::IViewItem<float>* p_item) {
    // The link is made from both sides. The view lists the item, and further down the button is
    // told which item it shows; the engine starts from a widget, so a row without that second link
    // would be an ordinary button to it.
    EXPECT_TRUE(p_view->getMutableViewItems(FALSE)->pushBack(p_item));
    B* button = make<B>(p_name, p_view);
    button->setSignalEventToParent(1);
    button->getInstanceElement2DReserved()->setViewItem(p_item);
    // Remembered so that TearDown can take the item off the button again.
    m_itemWidgets.push_back(button);
    return button;
  }
  // Marks the item list dirty and then unfolds it from depth 0. It is meant to be called once all
  // items are in the view, as the page tab test does before its first press.
  static void unfold(zor::IContainerViewElement2D<float>* p_view) {
    p_view->getMutableViewItems(FALSE)->setDirty(TRUE);
    uint32_t depth = 0;
    p_view->unfoldViewItems(nullptr, depth);
  }
  void hitWithEvent(const char* p_event) {
    // The slot is simply assigned over, so the previous record has to be destroyed by hand first.
    // The new one carries an event name and no element, which is enough for the tree test, where
    // the name decides whether the opener was hit.
    if (state().m_hitTestEvent != nullptr) {
      state().m_hitTestEvent->destroy();
    }
    state().m_hitTestEvent = new zor::HitTestEvent(nullptr, zor::String(p_event), 0, nullptr, FALSE);
  }

  // The buttons made by showing(), in order of creation.
  std::vector<IWidget<float>*> m_itemWidgets;
};

TEST_F(BehavioursTest, OneWheelStepScrollsThreeLinesOrThreeScrollStepsAndNeverAboveTheStart) {
  LinesBox* multi = keep(new LinesBox("Multi", zor::TextBoxWidgetBehaviorEnum::MULTILINE));
  LinesBox* single = keep(new LinesBox("Single", zor::TextBoxWidgetBehaviorEnum::SINGLELINE));
  OffsetList* list = keep(new OffsetList("List"));
  zor::IContainerViewElement2D<float>* view = viewIn(list);
  zor::IListItem<float>* item = make<zor::IListItem<float>>("Entry");
  zor::IButtonWidget<float>* entry = showing(view, "Row", item);
  struct Case {
    IWidget<float>* m_widget;
    int32_t m_delta;
    float m_before;
    float m_after;
    bool m_taken;
  };
  const Case cases[] = {
      {multi, 1, 5, 2, true},      {multi, 2, 5, 0, true},       {multi, -1, 0, 3, true},
      {single, 1, 5, 5, false},    {list, 1, 100, 52, true},     {list, 3, 100, 0, true},
      {list, -1, 100, 148, true},  {entry, 1, 100, 52, true},    {list, 2000000000, 100, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(name(c.m_widget) + " " + std::to_string(c.m_delta));
    // The cast picks what is set and compared: the line of a text box, or else the offset of the
    // list. The row button is not a text box, so its case checks that a wheel turn over an entry
    // scrolls the list around it.
    LinesBox* box = dynamic_cast<LinesBox*>(c.m_widget);
    if (box != nullptr) {
      box->m_line = static_cast<uint32_t>(c.m_before);
    } else {
      list->m_offset = c.m_before;
    }
    EXPECT_EQ(Screen::raiseMouseWheel(m_screen, c.m_widget, c.m_delta, 4, 5) == TRUE, c.m_taken);
    EXPECT_EQ(box != nullptr ? static_cast<float>(box->m_line) : list->m_offset, c.m_after);
    const std::vector<std::string> log = takeLog();
    ASSERT_FALSE(log.empty());
    // The last log entry alone is compared, which leaves open what scrolling logs before it. The
    // single-line box shows that the application gets its event even when the engine reports the
    // wheel as not taken.
    EXPECT_EQ(log.back(), "MouseWheel " + name(c.m_widget) + " " + std::to_string(c.m_delta));
  }
  // A box waiting for its feedback keeps its line but takes the wheel.
  multi->m_line = 5;
  multi->setEventFeedbackPending(TRUE);
  EXPECT_TRUE(Screen::raiseMouseWheel(m_screen, multi, 1, 0, 0));
  EXPECT_EQ(multi->m_line, 5u);
  EXPECT_EQ(takeLog(), std::vector<std::string>{"MouseWheel Multi 1"});
  // A widget whose focus is ignored takes nothing and raises nothing.
  lockFocus(list);
  list->m_offset = 100;
  EXPECT_FALSE(Screen::raiseMouseWheel(m_screen, list, 1, 0, 0));
  EXPECT_EQ(list->m_offset, 100);
  EXPECT_EQ(takeLog(), std::vector<std::string>());
}

TEST_F(BehavioursTest, ALeftPressInATextBoxAsksTheNextFrameForTheCharacterUnderThePointerOnce) {
  LinesBox* box = keep(new LinesBox("Box", zor::TextBoxWidgetBehaviorEnum::SINGLELINE));
  // The number in the log is made of the three button arguments read as decimal digits, left
  // first: 0, 1, 0 is logged as 10 and 1, 0, 0 as 100.
  Screen::raiseMouseDown(m_screen, box, 0, 1, 0, 30, 12);
  EXPECT_EQ(m_illustrator->getPointerFeedbackQuery(), nullptr);
  EXPECT_FALSE(box->isEventFeedbackPending());
  Screen::raiseMouseDown(m_screen, box, 1, 0, 0, 30, 12);
  const zor::PointerFeedbackQuery* query = m_illustrator->getPointerFeedbackQuery();
  ASSERT_NE(query, nullptr);
  EXPECT_EQ(query->m_position.x, 30);
  EXPECT_EQ(query->m_position.y, 12);
  EXPECT_TRUE(box->isEventFeedbackPending());
  // The caller owns a query it takes, hence the delete. Taking it empties the illustrator but
  // leaves the box's pending flag set, so the next press is held back by the flag and not by a
  // query still lying there.
  delete m_illustrator->takePointerFeedbackQuery();
  // While the record waits, another press only reaches the application.
  Screen::raiseMouseDown(m_screen, box, 1, 0, 0, 40, 12);
  EXPECT_EQ(m_illustrator->getPointerFeedbackQuery(), nullptr);
  // One Redraw for three presses: it belongs to the press that placed the query, and it comes
  // before that press is reported to the application.
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"MouseDown Box 10", "Redraw", "MouseDown Box 100", "MouseDown Box 100"}));
}

TEST_F(BehavioursTest, PressingATreeItemsOpenerTogglesItAndResizesTheTreeView) {
  zor::ITreeViewWidget<float>* tree = make<zor::ITreeViewWidget<float>>("Tree");
  zor::IContainerViewElement2D<float>* view = viewIn(tree);
  zor::ITreeItem<float>* leaf = make<zor::ITreeItem<float>>("Leaf");
  zor::ITreeItem<float>* parent = make<zor::ITreeItem<float>>("Parent");
  // A child without a name, there so that the parent has something to open. The parent's list
  // holds it after pushBack, and the creating reference is given up at once.
  zor::ITreeItem<float>* child = zor_createObject<zor::ITreeItem<float>>();
  EXPECT_TRUE(parent->pushBack(child));
  child->release();
  zor::IButtonWidget<float>* leafRow = showing(view, "LeafRow", leaf);
  zor::IButtonWidget<float>* parentRow = showing(view, "ParentRow", parent);
  // Reading a resize request also clears it. The read that follows throws away whatever building
  // the tree had requested, so that the first case sees the request of its own press and nothing
  // older.
  zor::Widget<float>::Companion* treeState = zor::Widget<float>::find(tree)->getWidgetCompanion();
  (void)treeState->consumeResizeRequest();
  struct Case {
    const char* m_hitEvent;
    zor::IButtonWidget<float>* m_row;
    zor::ITreeItem<float>* m_item;
    bool m_toggles;
  };
  // The opener toggles any tree item; a press elsewhere on the row only one with children.
  const Case cases[] = {
      {"TreeItemOpenOrClose", leafRow, leaf, true},
      {"TreeItemOpenOrClose", leafRow, leaf, true},
      {"Row", leafRow, leaf, false},
      {"Row", parentRow, parent, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(name(c.m_row));
    hitWithEvent(c.m_hitEvent);
    // Compared with the state just before the press, not with a fixed value, because the cases
    // build on each other: the first opener press turns the leaf one way and the second turns it
    // back.
    const zor::bool_t before = c.m_item->isOpened();
    Screen::raiseMouseDown(m_screen, c.m_row, 1, 0, 0, 1, 1);
    EXPECT_EQ(c.m_item->isOpened() != before, c.m_toggles);
    EXPECT_EQ(treeState->consumeResizeRequest() == TRUE, c.m_toggles);
    std::vector<std::string> expected;
    // A toggle is reported on the tree view, with the item's name, before the press itself is
    // reported on the row. A press that toggles nothing leaves the press alone in the log.
    if (c.m_toggles) {
      expected.push_back("OpenOrCloseItem Tree " + std::string(c.m_item->getName().getData()));
    }
    expected.push_back("MouseDown " + name(c.m_row) + " 100");
    EXPECT_EQ(takeLog(), expected);
  }
}

TEST_F(BehavioursTest, PressingAPageTabChecksItShowsItsPageAndReportsTheSelection) {
  zor::ITabStripWidget<float>* strip = make<zor::ITabStripWidget<float>>("Strip");
  zor::IContainerViewElement2D<float>* view = viewIn(strip);
  std::vector<zor::IButtonWidget<float>*> tabs;
  std::vector<zor::ITabPageItem<float>*> pages;
  // Position and page differ on purpose: the second tab has index 1 but page index 2, so finding
  // page 2 current after its press shows that the page index is used and not the position. The
  // third value, 0xFFFFFFFE, serves as the tab without a page.
  for (uint32_t page : {0u, 2u, 0xFFFFFFFEu}) {
    zor::ITabPageItem<float>* item = make<zor::ITabPageItem<float>>("Page");
    item->setIndex(static_cast<uint32_t>(pages.size()));
    item->setPageIndex(page);
    item->setBehavior(zor::ListItemBehaviorEnum::SELECTION);
    zor::IButtonWidget<float>* tab = showing(view, pages.empty() ? "Tab0" : pages.size() == 1 ? "Tab1" : "Tab2", item);
    // Item and button both get the selection behavior, each through its own enum.
    tab->setBehavior(zor::ButtonWidgetBehaviorEnum::SELECTION);
    tabs.push_back(tab);
    pages.push_back(item);
  }
  unfold(view);
  Screen::raiseMouseDown(m_screen, tabs[1], 1, 0, 0, 1, 1);
  EXPECT_EQ(strip->getCurrentClientPage(), 2u);
  EXPECT_EQ(pages[1]->getStatus(), zor::ListItemStatusEnum::CHECK);
  // A tab without a page is only checked; the selection stays one entry.
  Screen::raiseMouseDown(m_screen, tabs[2], 1, 0, 0, 1, 1);
  EXPECT_EQ(strip->getCurrentClientPage(), 2u);
  EXPECT_EQ(pages[1]->getStatus(), zor::ListItemStatusEnum::NORMAL);
  EXPECT_EQ(pages[2]->getStatus(), zor::ListItemStatusEnum::CHECK);
  // The count stays 1 in both reports, since checking the third tab takes the check off the
  // second. The selection is reported even though the third tab changes no page.
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"SelectedItems Strip 1", "MouseDown Tab1 100", "SelectedItems Strip 1",
                                                 "MouseDown Tab2 100"}));
}

// Fixture for an open menu. A submenu can appear because three things are in place: the menu lies
// on the page, it refers to a template for its popups, and that template is registered in a
// resource pack. The two entries differ in whether their item has a child, which is what the
// engine decides by.
class SubmenuTest : public BehavioursTest {
 protected:
  // The menu box "Menu" on the page, whose popups are copies of a menu box template, showing the
  // entries "Open" (an item with a child) and "Quit" (a leaf).
  void SetUp() override {
    // Has to come first, because the page and the resources used below belong to the base fixture.
    BehavioursTest::SetUp();
    m_menu = make<zor::IMenuBoxWidget<float>>("Menu");
    EXPECT_TRUE(m_page->getMutableRoot(FALSE)->pushBack(m_menu));
    zor::IMenuBoxWidget<float>* content = make<zor::IMenuBoxWidget<float>>("Popup");
    zor::ITemplate2D<float>* look = zor_createObject<zor::ITemplate2D<float>>();
    ASSERT_NE(look, nullptr);
    // The fixture's list of owned objects takes over the creating reference, so there is no
    // release here, unlike the pack and the category, which are released as soon as their
    // container holds them.
    m_owned.push_back(look);
    look->setContent(content);
    // Where the compositor finds the template again.
    zor::IResourcesPack* pack = zor_createObject<zor::IResourcesPack>();
    EXPECT_TRUE(m_resources->getMutableResourcesPacks(FALSE)->pushBack(pack));
    pack->release();
    zor::IResourcesCategory* templates = zor_createObject<zor::IResourcesCategory>();
    templates->setName(zor::String("Templates"));
    EXPECT_TRUE(pack->insertCategory(templates));
    templates->release();
    EXPECT_TRUE(templates->pushBackResource(look));
    // The reference gets the object together with its GUID, and it is the same object that was
    // just put into the category.
    m_menu->getMutablePopupMenuBoxTemplateReference().refObject(look, look->getGUID());
    zor::IContainerViewElement2D<float>* view = viewIn(m_menu);
    m_open = make<zor::IMenuItem<float>>("Open");
    zor::IMenuItem<float>* child = zor_createObject<zor::IMenuItem<float>>();
    EXPECT_TRUE(m_open->pushBack(child));
    child->release();
    m_quit = make<zor::IMenuItem<float>>("Quit");
    m_openEntry = showing(view, "OpenEntry", m_open);
    m_quitEntry = showing(view, "QuitEntry", m_quit);
  }
  // Closes the popup while the menu still lies on the page, then takes the menu off the page, and
  // leaves the rest to the base. SetUp put the menu there, so the removal is expected to succeed.
  void TearDown() override {
    m_menu->hidePopupMenuBox();
    EXPECT_TRUE(m_page->getMutableRoot(FALSE)->remove(m_menu));
    BehavioursTest::TearDown();
  }
  // p_entry is hovered since p_since, inside an open popup.
  void hover(IWidget<float>* p_entry, int64_t p_since) {
    zor_replaceHeld<IWidget<float>>(state().m_popupWidget, m_menu);
    zor_replaceHeld<IWidget<float>>(state().m_mouseOnWidget, p_entry);
    // In the units of the test clock, where 400000000 is four tenths of a second.
    state().m_mouseOnTime = p_since;
  }

  zor::IMenuBoxWidget<float>* m_menu = nullptr;
  zor::IMenuItem<float>* m_open = nullptr;
  zor::IMenuItem<float>* m_quit = nullptr;
  zor::IButtonWidget<float>* m_openEntry = nullptr;
  zor::IButtonWidget<float>* m_quitEntry = nullptr;
};

// The limit itself does not count: at exactly 400000000 after the start nothing opens, and one
// unit later the submenu is there. The menu is put in the popup slot by hover(), so these ticks
// arrive as they would inside an open popup.
TEST_F(SubmenuTest, HoveringAnEntryForMoreThanFourTenthsOfASecondOpensOrClosesTheSubmenu) {
  const int64_t since = 1000000000;
  hover(m_openEntry, since);
  useTestClock(since + 400000000);
  Screen::raiseTimer(m_screen, m_openEntry, 0, 0, 0, 1, 1);
  EXPECT_EQ(Screen::findOpenSubmenuItem(m_menu), nullptr);
  useTestClock(since + 400000001);
  Screen::raiseTimer(m_screen, m_openEntry, 0, 0, 0, 1, 1);
  EXPECT_EQ(Screen::findOpenSubmenuItem(m_menu), static_cast<zor::ITreeNodeListOfObjects*>(m_open));
  // Once open, hovering it longer changes nothing.
  Screen::raiseTimer(m_screen, m_openEntry, 0, 0, 0, 1, 1);
  // Of the three ticks the second alone has a Redraw before it, so neither the early tick nor the
  // one after opening did anything but reach the application.
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"Timer OpenEntry", "Redraw", "Timer OpenEntry", "Timer OpenEntry"}));
  // A tick for a widget other than the hovered one only reaches the application.
  Screen::raiseTimer(m_screen, m_quitEntry, 0, 0, 0, 1, 1);
  EXPECT_NE(Screen::findOpenSubmenuItem(m_menu), nullptr);
  // The leaf, hovered long enough, closes the open submenu.
  hover(m_quitEntry, since);
  // The clock still stands one unit past the limit and hover() set the same start again, so this
  // single tick is enough. The first Timer entry in the log below is from the tick that was
  // ignored before.
  Screen::raiseTimer(m_screen, m_quitEntry, 0, 0, 0, 1, 1);
  EXPECT_EQ(Screen::findOpenSubmenuItem(m_menu), nullptr);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"Timer QuitEntry", "Redraw", "Timer QuitEntry"}));
}

TEST_F(SubmenuTest, PressingAnEntryWithChildrenOpensItsSubmenuAndMakesTheMenuThePopup) {
  Screen::raiseMouseDown(m_screen, m_quitEntry, 1, 0, 0, 1, 1);
  // A press on a leaf opens nothing and does not occupy the popup slot. Leaves are chosen on
  // release, which MenuChoiceTest covers.
  EXPECT_EQ(state().m_popupWidget, nullptr);
  Screen::raiseMouseDown(m_screen, m_openEntry, 1, 0, 0, 1, 1);
  EXPECT_EQ(Screen::findOpenSubmenuItem(m_menu), static_cast<zor::ITreeNodeListOfObjects*>(m_open));
  EXPECT_EQ(state().m_popupWidget, static_cast<IWidget<float>*>(m_menu));
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"MouseDown QuitEntry 100", "Redraw", "MouseDown OpenEntry 100"}));
}

// The boxes an open menu opened take input themselves, so that what lies in them and uses nothing
// (a margin, a greyed row) hands the wheel on to them; the menu that opened them does not.
TEST_F(SubmenuTest, TheBoxAnOpenMenuOpenedTakesInputButNotTheMenuThatOpenedIt) {
  Screen::raiseMouseDown(m_screen, m_openEntry, 1, 0, 0, 1, 1);
  IWidget<float>* box = zor::Widget<float>::find(m_menu)->getWidgetCompanion()->getPopupMenuBox(FALSE);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(Screen::canWidgetTakeInput(m_screen, box));
  // The refusal concerns the menu box itself and does not spread to its entries: the entry checked
  // next, which lies in the same menu, still takes input.
  EXPECT_FALSE(Screen::canWidgetTakeInput(m_screen, m_menu));
  EXPECT_TRUE(Screen::canWidgetTakeInput(m_screen, m_openEntry));
}

// ---- Pointer tracking ----

class TrackingTest : public BehavioursTest {
 protected:
  // Empties the two press slots that these tests fill by hand, before the base fixture takes the
  // widgets down.
  void TearDown() override {
    zor_replaceHeld<IWidget<float>>(state().m_pressedWidget, nullptr);
    zor_replaceHeld<zor::IElement>(state().m_pressedEventParent, nullptr);
    BehavioursTest::TearDown();
  }
  // Writes what the engine remembers of a left press, with its position, without raising an event.
  // A move can then be tested as part of a drag, and the log stays free of the press.
  void pressLeft(IWidget<float>* p_widget, int32_t p_x, int32_t p_y) {
    state().m_pressLeft = 1;
    state().m_pressX = p_x;
    state().m_pressY = p_y;
    zor_replaceHeld<IWidget<float>>(state().m_pressedWidget, p_widget);
  }
  // Puts a hit record in place whose event parent is the given element, or none for null. A
  // reference is added for the record that receives the element, and the old record is destroyed
  // before its slot is overwritten.
  void hitOn(zor::IElement* p_eventParent) {
    if (state().m_hitTestEvent != nullptr) {
      state().m_hitTestEvent->destroy();
    }
    if (p_eventParent != nullptr) {
      p_eventParent->addRef();
    }
    state().m_hitTestEvent = new zor::HitTestEvent(nullptr, zor::String("Hit"), 0, p_eventParent, FALSE);
  }
};

TEST_F(TrackingTest, ASlideFollowsThePointerInWholeUnitsOfItsTravel) {
  zor::IScrollBarWidget<float>* bar = make<zor::IScrollBarWidget<float>>("Bar");
  bar->setBehavior(zor::ScrollBarWidgetBehaviorEnum::BEHAVIOR_V);
  bar->setMultiple(0);
  bar->setMax(1000);
  IWidget<float>* slide = make<IWidget<float>>("SlideButton", bar);
  // Makes the bar, one level up, the receiver of the slide's events, as the ChangeValue entries on
  // the bar show.
  slide->setEventParentCount(1);
  zor::Element2DReserved<float>* solved = slide->getElement2DReserved();
  // A travel of 99 units.
  solved->setParentRect(zor::Rect<float>(0, 0, 20, 119));
  solved->setSolvedRect(zor::Rect<float>(0, 0, 20, 20));
  // Values move in whole steps. 50 of 99 units would be about 505 of 1000, yet 500 is expected. At
  // scale 2, 3 px are 1.5 units, which count as 1 and give 10, not 15. A move of 20 px back from
  // the start stays at 0.
  struct Case {
    float m_scale;
    int32_t m_moved;
    double m_value;
  };
  // Percent of the travel, of a range of 1000: 50 px is 50 %, 150 px 150 % (the bar stops at its
  // end), at scale 2 3 px is 1 unit.
  const Case cases[] = {{1, 50, 500}, {1, 150, 1000}, {2, 3, 10}, {1, -20, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.m_moved));
    solved->setDisplayScaling(c.m_scale);
    bar->setValue(0);
    pressLeft(slide, 5, 100);
    Screen::raiseMouseDown(m_screen, slide, 1, 0, 0, 5, 100);
    Screen::widgetEventMouseMove(m_screen, slide, 1, 0, 0, 5, 100 + c.m_moved);
    EXPECT_DOUBLE_EQ(bar->getValue(), c.m_value);
    Screen::widgetEventMouseUp(m_screen, slide, 0, 0, 0, 5, 100 + c.m_moved);
    EXPECT_DOUBLE_EQ(bar->getValue(), c.m_value);
    // The first ChangeValue and Redraw belong to the move and the second pair to the release,
    // which sets the value once more. They are logged even when the number stays the same, as in
    // the case that moves back from 0.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"MouseDown SlideButton 100", "ChangeValue Bar", "Redraw",
                                                   "MouseMove SlideButton 1", "ChangeValue Bar", "Redraw",
                                                   "MouseUp SlideButton 0"}));
  }
  // Without a left press the slide stays.
  state().m_pressLeft = 0;
  // The pointer is 80 px below the remembered press, far enough to move the slide if the button
  // counted as held. The last case left the bar at 0.
  Screen::widgetEventMouseMove(m_screen, slide, 0, 0, 0, 5, 180);
  EXPECT_DOUBLE_EQ(bar->getValue(), 0);
}

TEST_F(TrackingTest, DraggingASelectionBeyondTheBoxScrollsUpToFiveLinesAMove) {
  LinesBox* box = keep(new LinesBox("Box", zor::TextBoxWidgetBehaviorEnum::MULTILINE));
  pressLeft(box, 10, 10);
  // How far the pointer is outside sets the speed: 99 units beyond the edge scroll one line, 250
  // scroll three, and 1000 scroll five, the most for one move. The y asked for is held to the
  // nearer edge, 0 or 20, while x is passed on as it is.
  struct Case {
    int32_t m_y;
    uint32_t m_line;
    float m_askedY;
  };
  // The box shows 20 units from line 10.
  const Case cases[] = {{10, 10, 10}, {-250, 7, 0}, {-1000, 5, 0}, {20 + 250, 13, 20}, {20 + 1000, 15, 20},
                        {20 + 99, 11, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_y);
    box->m_line = 10;
    // The flag and the old query both have to go before each move. A box still waiting for its
    // answer ignores the move, as the end of the test shows, and a leftover query would hide that
    // no new one was placed.
    box->setEventFeedbackPending(FALSE);
    delete m_illustrator->takePointerFeedbackQuery();
    Screen::widgetEventMouseMove(m_screen, box, 1, 0, 0, 40, c.m_y);
    EXPECT_EQ(box->m_line, c.m_line);
    EXPECT_TRUE(box->isEventFeedbackPending());
    const zor::PointerFeedbackQuery* query = m_illustrator->getPointerFeedbackQuery();
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->m_position.y, c.m_askedY);
    EXPECT_EQ(query->m_position.x, 40);
  }
  // While the record waits, a move changes nothing.
  Screen::widgetEventMouseMove(m_screen, box, 1, 0, 0, 40, 400);
  EXPECT_EQ(box->m_line, 11u);
}

TEST_F(TrackingTest, ADraggedTabTakesThePlaceOfTheTabItIsDraggedOnto) {
  zor::ITabStripWidget<float>* strip = make<zor::ITabStripWidget<float>>("Strip");
  zor::IContainerViewElement2D<float>* view = viewIn(strip);
  std::vector<zor::IButtonWidget<float>*> tabs;
  const char* names[] = {"A", "B", "C"};
  for (const char* page : names) {
    zor::ITabPageItem<float>* item = make<zor::ITabPageItem<float>>(page);
    // The item goes into two lists: the strip's own, which dragging reorders and order() reads,
    // and the view's, filled by showing().
    EXPECT_TRUE(strip->getMutableListItems(FALSE)->pushBack(item));
    zor::IButtonWidget<float>* tab = showing(view, page, item);
    tab->setBehavior(zor::ButtonWidgetBehaviorEnum::SELECTION);
    tabs.push_back(tab);
  }
  auto order = [&] {
    std::string out;
    const zor::IListOfObjects* pages = strip->getListItems();
    for (auto it = pages->beginConst(); it != pages->endConst(); ++it) {
      out += dynamic_cast<zor::IListItem<float>*>(*it)->getName().getData();
    }
    return out;
  };
  zor_replaceHeld<zor::IElement>(state().m_pressedEventParent, view);
  // Both numbers index the tabs as created, not their present places, and each case starts from
  // the order the last one left. From ABC, A dragged onto C gives BCA; onto itself, nothing
  // changes; A onto B, now first, gives ABC; then B onto A gives BAC.
  struct Case {
    int m_dragged;
    int m_onto;
    const char* m_order;
  };
  const Case cases[] = {{0, 2, "BCA"}, {0, 0, "BCA"}, {0, 1, "ABC"}, {1, 0, "BAC"}};
  for (const Case& c : cases) {
    hitOn(tabs[c.m_onto]);
    pressLeft(tabs[c.m_dragged], 0, 0);
    Screen::widgetEventMouseMove(m_screen, tabs[c.m_dragged], 1, 0, 0, 0, 0);
    EXPECT_EQ(order(), c.m_order);
  }
  // A tab of another strip changes nothing.
  zor::ITabStripWidget<float>* other = make<zor::ITabStripWidget<float>>("Other");
  zor::IContainerViewElement2D<float>* otherView = viewIn(other);
  zor::ITabPageItem<float>* stranger = make<zor::ITabPageItem<float>>("D");
  zor::IButtonWidget<float>* foreign = showing(otherView, "D", stranger);
  foreign->setBehavior(zor::ButtonWidgetBehaviorEnum::SELECTION);
  hitOn(foreign);
  Screen::widgetEventMouseMove(m_screen, tabs[0], 1, 0, 0, 0, 0);
  EXPECT_EQ(order(), "BAC");
}

class MenuChoiceTest : public SubmenuTest {
 protected:
  void TearDown() override {
    zor_replaceHeld<IWidget<float>>(state().m_pressedWidget, nullptr);
    SubmenuTest::TearDown();
  }
  // Keeps apart the entry that was pressed and the element under the pointer when the button goes
  // up. With both the same, the release counts as a choice; with different ones it is a release
  // elsewhere. The menu is put in the popup slot on each call, because an earlier release may have
  // emptied it.
  void releaseOn(IWidget<float>* p_entry, zor::IElement* p_hit) {
    zor_replaceHeld<IWidget<float>>(state().m_popupWidget, m_menu);
    zor_replaceHeld<IWidget<float>>(state().m_pressedWidget, p_entry);
    state().m_pressLeft = 1;
    if (state().m_hitTestEvent != nullptr) {
      state().m_hitTestEvent->destroy();
    }
    if (p_hit != nullptr) {
      p_hit->addRef();
    }
    state().m_hitTestEvent = new zor::HitTestEvent(nullptr, zor::String("Hit"), 0, p_hit, FALSE);
    Screen::widgetEventMouseUp(m_screen, p_entry, 0, 0, 0, 1, 1);
  }
};

TEST_F(MenuChoiceTest, ReleasingOnALeafEntryChoosesItAndClosesThePopup) {
  // An entry with sub-items chooses nothing and leaves the popup open.
  releaseOn(m_openEntry, m_openEntry);
  EXPECT_EQ(state().m_popupWidget, static_cast<IWidget<float>*>(m_menu));
  EXPECT_EQ(takeLog(), std::vector<std::string>{"MouseUp OpenEntry 0"});
  // Released elsewhere: nothing is chosen, the popup closes all the same.
  releaseOn(m_quitEntry, m_openEntry);
  EXPECT_EQ(state().m_popupWidget, nullptr);
  EXPECT_EQ(state().m_pressedWidget, nullptr);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"Redraw", "MouseUp QuitEntry 0"}));
  releaseOn(m_quitEntry, m_quitEntry);
  EXPECT_EQ(state().m_popupWidget, nullptr);
  // The choice is reported on the menu first, then the popup closes with its Redraw, and the
  // release reaches the entry last.
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"SelectedItems Menu 1", "Redraw", "MouseUp QuitEntry 0"}));
}

TEST_F(MenuChoiceTest, MovesInsideAnOpenMenuRestartTheHoverTimeExceptWhileASubmenuWaits) {
  useTestClock(5000);
  // An entry whose item has children keeps its hover start, since each small move would otherwise
  // push the opening of its submenu back by another four tenths of a second. Leaves and the menu
  // box itself restart, and without an open popup nothing does.
  struct Case {
    bool m_popup;
    IWidget<float>* m_entry;
    bool m_restarts;
  };
  const Case cases[] = {{true, m_quitEntry, true}, {true, m_openEntry, false}, {false, m_quitEntry, false},
                        {true, m_menu, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(name(c.m_entry));
    zor_replaceHeld<IWidget<float>>(state().m_popupWidget, c.m_popup ? m_menu : nullptr);
    // Set to 1 so that a restart, which writes the clock's 5000, can be told from a time left
    // alone.
    state().m_mouseOnTime = 1;
    state().m_pressLeft = 0;
    Screen::widgetEventMouseMove(m_screen, c.m_entry, 0, 0, 0, 1, 1);
    EXPECT_EQ(state().m_mouseOnTime, c.m_restarts ? 5000 : 1);
  }
}

// Moves through the window's handler while a menu is open.
class PopupHoverTest : public SubmenuTest {
 protected:
  void SetUp() override {
    SubmenuTest::SetUp();
    m_window = new ScriptedWindow();
    // Has to be set before the window is given to the engine. The handler the window returns
    // afterwards does the engine's work and also calls this one, whose entry comes last in each
    // expected log.
    m_window->setEventMouseMove([](zor::IWindow*, int32_t l, int32_t, int32_t, int32_t, int32_t) {
      s_log.push_back("Window Move " + std::to_string(l));
    });
    ASSERT_TRUE(m_engine->setScreenWindow(m_window));
    // Drops whatever attaching the window has logged, so the test starts with an empty log.
    takeLog();
  }
  void TearDown() override {
    zor_replaceHeld<IWidget<float>>(state().m_pressedWidget, nullptr);
    SubmenuTest::TearDown();
    // Released after the base teardown, so the window outlives the engine's use of it.
    m_window->release();
  }
  // Unlike the helper of the same name in TrackingTest, this one needs an element and does not
  // accept null.
  void hitOn(zor::IElement* p_widget) {
    if (state().m_hitTestEvent != nullptr) {
      state().m_hitTestEvent->destroy();
    }
    p_widget->addRef();
    state().m_hitTestEvent = new zor::HitTestEvent(nullptr, zor::String("Hit"), 0, p_widget, FALSE);
  }

  ScriptedWindow* m_window = nullptr;
};

TEST_F(PopupHoverTest, InsideAnOpenMenuAHeldButtonOnlyHovers) {
  struct Case {
    const char* m_name;
    bool m_popup;
    IWidget<float>* m_pressed;
    std::vector<std::string> m_log;
  };
  // Pressed on an entry, the held button hovers the entry under the pointer as if it were up;
  // held with nothing pressed inside the menu, the move is only the window's; with no menu open
  // the pressed entry keeps the pointer.
  const Case cases[] = {
      {"entry pressed",
       true,
       m_openEntry,
       {"MouseMove QuitEntry 0", "ClientViewMouseMove null null 0 5,5", "Window Move 0"}},
      {"nothing pressed", true, nullptr, {"Window Move 1"}},
      {"no menu open", false, m_openEntry, {"Redraw", "MouseMove OpenEntry 1", "Window Move 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    zor_replaceHeld<IWidget<float>>(state().m_popupWidget, c.m_popup ? m_menu : nullptr);
    zor_replaceHeld<IWidget<float>>(state().m_pressedWidget, c.m_pressed);
    // Each case starts with nothing hovered, so the entry under the pointer is newly entered and
    // the previous case has no say.
    zor_replaceHeld<IWidget<float>>(state().m_mouseOnWidget, nullptr);
    state().m_pressLeft = 1;
    hitOn(m_quitEntry);
    // The left button is passed as held in all three cases. With an entry pressed in the open
    // menu, both the hovered entry and the window's own handler get 0 instead; in the other two
    // the 1 goes through unchanged.
    m_window->getEventMouseMove()(m_window, 1, 0, 0, 5, 5);
    EXPECT_EQ(takeLog(), c.m_log);
    EXPECT_EQ(state().m_pressedWidget, c.m_pressed);
    // No drag may have begun, and the pressed widget is kept, so the later release still knows
    // where the press was.
    EXPECT_EQ(state().m_dragKind, 0);
  }
}

}  // namespace
}  // namespace zor_gui_test
