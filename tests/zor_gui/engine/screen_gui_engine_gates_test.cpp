// The input gate over the three states of a page, the lookups from an element to its widget, and
// the raisers that hand events to the application.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/gui/i_list_view_widget.h"
#include "zor_common/gui/i_scroll_bar_widget.h"
#include "zor_common/gui/i_tab_page_item.h"
#include "zor_common/gui/i_tree_view_widget.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/view_element_reserved.h"
#include "zor_gui/engine/engine_input_fixture.h"

namespace zor_gui_test {
namespace {

using zor::IWidget;

class GatesTest : public EngineInputTest {
 protected:
  // A page root holding "Dialog" (a window with "Inside"), "Outside", a disabled "Gray" and a
  // disabled "GrayLocked" whose focus is locked; "Popup" holds "InPopup" and a disabled, locked
  // "PopupGrayLocked".
  void SetUp() override {
    EngineInputTest::SetUp();
    // A plain element, not a widget, so a climb from a child of the page can end without finding
    // an owner.
    m_root = make<zor::IElement2D<float>>("Root");
    m_dialog = make<IWidget<float>>("Dialog", m_root);
    m_inside = make<IWidget<float>>("Inside", m_dialog);
    m_outside = make<IWidget<float>>("Outside", m_root);
    m_gray = make<IWidget<float>>("Gray", m_root);
    m_gray->setEnabled(FALSE);
    // Placed under the dialog, not the root, so that the blocked state has a disabled widget
    // inside the window that is still let through.
    m_grayLocked = make<IWidget<float>>("GrayLocked", m_dialog);
    m_grayLocked->setEnabled(FALSE);
    // A locked focus is what sets this widget apart from Gray: both are disabled, yet the gate
    // refuses Gray and passes this one.
    lockFocus(m_grayLocked);
    m_popup = make<IWidget<float>>("Popup", m_root);
    m_inPopup = make<IWidget<float>>("InPopup", m_popup);
    m_popupGrayLocked = make<IWidget<float>>("PopupGrayLocked", m_popup);
    m_popupGrayLocked->setEnabled(FALSE);
    lockFocus(m_popupGrayLocked);
  }
  void TearDown() override {
    // Tests may leave a popup or a blocking window in the level; both are let go before the base
    // class takes the page down.
    zor_replaceHeld<IWidget<float>>(state().m_popupWidget, nullptr);
    zor_replaceHeld<zor::IObject>(state().m_blockingFormWindow, nullptr);
    EngineInputTest::TearDown();
  }

  zor::IElement2D<float>* m_root = nullptr;
  IWidget<float>* m_dialog = nullptr;
  IWidget<float>* m_inside = nullptr;
  IWidget<float>* m_outside = nullptr;
  IWidget<float>* m_gray = nullptr;
  IWidget<float>* m_grayLocked = nullptr;
  IWidget<float>* m_popup = nullptr;
  IWidget<float>* m_inPopup = nullptr;
  IWidget<float>* m_popupGrayLocked = nullptr;
};

TEST_F(GatesTest, TheGateFollowsTheStateOfThePage) {
  enum PageState { FREE, POPUP, BLOCKED, LOCKED };
  struct Case {
    PageState m_state;
    // Inside, Outside, Gray, GrayLocked, InPopup, PopupGrayLocked, Popup, Dialog.
    std::vector<bool> m_pass;
  };
  const Case cases[] = {
      {FREE, {true, true, false, true, true, true, true, true}},
      {POPUP, {false, false, false, false, true, true, false, false}},
      {BLOCKED, {true, false, false, true, false, false, false, true}},
      {LOCKED, {false, false, false, false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.m_state));
    // All three settings are written for every case, so each state also undoes the one before it.
    // An open popup lets its descendants through but not the popup widget itself, whereas a
    // blocking window passes along with what it holds.
    zor_replaceHeld<IWidget<float>>(state().m_popupWidget, c.m_state == POPUP ? m_popup : nullptr);
    zor_replaceHeld<zor::IObject>(state().m_blockingFormWindow, c.m_state == BLOCKED ? m_dialog : nullptr);
    m_screen->setInputLocked(c.m_state == LOCKED ? TRUE : FALSE);
    IWidget<float>* widgets[] = {m_inside, m_outside, m_gray, m_grayLocked,
                                 m_inPopup, m_popupGrayLocked, m_popup, m_dialog};
    for (size_t i = 0; i < c.m_pass.size(); ++i) {
      EXPECT_EQ(zor::ScreenGuiEngine::canWidgetTakeInput(m_screen, widgets[i]) == TRUE, c.m_pass[i])
          << name(widgets[i]);
    }
  }
  EXPECT_FALSE(zor::ScreenGuiEngine::canWidgetTakeInput(m_screen, nullptr));
  EXPECT_FALSE(zor::ScreenGuiEngine::isInsidePopupChain(m_screen, nullptr));
}

TEST_F(GatesTest, AHitPassesWhenItsEventGoesToNoWidgetOrToOneThatTakesInput) {
  // A rectangle under the disabled Gray. A hit on it passes, which shows that the gate looks at
  // the event parent itself and does not climb to the widget above.
  zor::IRectElement2D<float>* plain = make<zor::IRectElement2D<float>>("Plain", m_gray);
  // No hit at all is refused, while a hit without an event parent passes, as the first case shows.
  EXPECT_FALSE(zor::ScreenGuiEngine::canHitTakeInput(m_screen, nullptr));
  struct Case {
    zor::IElement* m_eventParent;
    bool m_pass;
  };
  const Case cases[] = {{nullptr, true}, {plain, true}, {m_inside, true}, {m_gray, false}};
  for (const Case& c : cases) {
    if (c.m_eventParent != nullptr) {
      // The hit on the stack takes over one reference to its event parent, so each case gives it
      // one of its own and the page's count stays even.
      c.m_eventParent->addRef();
    }
    zor::HitTestEvent hit(nullptr, zor::String("Hit"), 0, c.m_eventParent, FALSE);
    EXPECT_EQ(zor::ScreenGuiEngine::canHitTakeInput(m_screen, &hit) == TRUE, c.m_pass) << name(c.m_eventParent);
  }
}

TEST_F(GatesTest, OutOfFocusForInputIgnoresWidgetsWhoseFocusIsLocked) {
  // Both widgets are put out of focus in the same way, so the locked focus alone makes the answers
  // differ.
  m_inside->setOutOfFocus(TRUE, FALSE);
  m_grayLocked->setOutOfFocus(TRUE, FALSE);
  EXPECT_TRUE(zor::ScreenGuiEngine::isOutOfFocusForInput(m_inside));
  EXPECT_FALSE(zor::ScreenGuiEngine::isOutOfFocusForInput(m_grayLocked));
  EXPECT_FALSE(zor::ScreenGuiEngine::isOutOfFocusForInput(nullptr));
}

TEST_F(GatesTest, TheOwnerOfAnElementIsTheNearestWidget) {
  zor::IElement2D<float>* group = make<zor::IElement2D<float>>("Group", m_inside);
  zor::IRectElement2D<float>* face = make<zor::IRectElement2D<float>>("Face", group);
  struct Case {
    zor::IElement* m_element;
    IWidget<float>* m_owner;
  };
  // Face reaches Inside through Group, which is no widget; Inside counts as its own owner; above
  // Root there is nothing to find.
  const Case cases[] = {{face, m_inside}, {m_inside, m_inside}, {m_root, nullptr}, {nullptr, nullptr}};
  for (const Case& c : cases) {
    IWidget<float>* owner = zor::ScreenGuiEngine::findOwnerWidget(c.m_element);
    EXPECT_EQ(owner, c.m_owner) << name(c.m_element);
    if (owner != nullptr) {
      // The lookup returns a reference that the caller must release.
      owner->release();
    }
  }
}

// The rows and their items are kept in two vectors with matching indices, so m_rows[1] is the
// button made for m_rowItems[1].
class LookupsTest : public EngineInputTest {
 protected:
  // A list view "List" holding the container view "Items", which shows the item buttons "Row0" and
  // "Row1" made for two list items.
  void buildList() {
    m_list = make<zor::IListViewWidget<float>>("List");
    m_items = make<zor::IContainerViewElement2D<float>>("Items", m_list);
    // The count says how many parents up events go: the rows signal one up to Items, and Items one
    // up to List. The lookup of the list view follows this chain.
    m_items->setSignalEventToParent(1);
    for (int i = 0; i < 2; ++i) {
      zor::IListItem<float>* item = zor_createObject<zor::IListItem<float>>();
      ASSERT_NE(item, nullptr);
      item->setIndex(static_cast<uint32_t>(i));
      EXPECT_TRUE(m_items->getMutableViewItems(FALSE)->pushBack(item));
      // The container view's list holds the item from here on, and m_rowItems keeps a bare pointer
      // that is good as long as that list does.
      item->release();
      zor::IButtonWidget<float>* row = make<zor::IButtonWidget<float>>(i == 0 ? "Row0" : "Row1", m_items);
      row->setSignalEventToParent(1);
      row->getInstanceElement2DReserved()->setViewItem(item);
      m_rows.push_back(row);
      m_rowItems.push_back(item);
    }
  }
  void TearDown() override {
    for (zor::IButtonWidget<float>* row : m_rows) {
      // The rows are untied from their items while both still exist, before the base class takes
      // the widgets down.
      row->getInstanceElement2DReserved()->setViewItem(nullptr);
    }
    EngineInputTest::TearDown();
  }

  zor::IListViewWidget<float>* m_list = nullptr;
  zor::IContainerViewElement2D<float>* m_items = nullptr;
  std::vector<zor::IButtonWidget<float>*> m_rows;
  std::vector<zor::IListItem<float>*> m_rowItems;
};

TEST_F(LookupsTest, TheClientViewHostSkipsBuiltInScrollBarsPageTabsAndItems) {
  // An area whose focus is locked holds a plain widget and a tree view with its own scroll bar.
  IWidget<float>* area = make<IWidget<float>>("Area");
  lockFocus(area);
  IWidget<float>* plain = make<IWidget<float>>("Plain", area);
  zor::ITreeViewWidget<float>* tree = make<zor::ITreeViewWidget<float>>("Tree", area);
  // This bar and the next are set up alike except for the name, so it is the name that marks the
  // first as the tree view's built-in bar, which has no host. The other leads to its tree.
  zor::IScrollBarWidget<float>* own = make<zor::IScrollBarWidget<float>>("TreeViewVScrollBar", tree);
  own->setEventParentCount(1);
  own->setAsUnfoldedAspect(TRUE);
  zor::IScrollBarWidget<float>* other = make<zor::IScrollBarWidget<float>>("OtherScrollBar", tree);
  other->setEventParentCount(1);
  other->setAsUnfoldedAspect(TRUE);
  // A page tab of a tab strip, and a button made for an ordinary item, both inside the area.
  zor::IButtonWidget<float>* tab = make<zor::IButtonWidget<float>>("Tab", area);
  // The tab has the selection behavior and a page item, and gets no host. Row stands in the same
  // area with an ordinary list item and leads to the area rather than to itself.
  tab->setBehavior(zor::ButtonWidgetBehaviorEnum::SELECTION);
  zor::ITabPageItem<float>* page = make<zor::ITabPageItem<float>>("Page");
  tab->getInstanceElement2DReserved()->setViewItem(page);
  zor::IButtonWidget<float>* row = make<zor::IButtonWidget<float>>("Row", area);
  zor::IListItem<float>* item = make<zor::IListItem<float>>("Item");
  row->getInstanceElement2DReserved()->setViewItem(item);
  // Outside the area, so no locked focus applies to it and it has no host.
  IWidget<float>* loose = make<IWidget<float>>("Loose");

  struct Case {
    IWidget<float>* m_widget;
    IWidget<float>* m_host;
  };
  // A widget inside the area has its focus ignored too, and is its own host.
  const Case cases[] = {{plain, plain}, {area, area},  {own, nullptr},   {other, tree},
                        {tab, nullptr}, {row, area}, {loose, nullptr}, {nullptr, nullptr}};
  for (const Case& c : cases) {
    IWidget<float>* host = zor::ScreenGuiEngine::findClientViewHost(c.m_widget);
    EXPECT_EQ(host, c.m_host) << name(c.m_widget);
    if (host != nullptr) {
      // A host that was found comes with a reference for the caller to give back.
      host->release();
    }
  }
  // Both buttons are untied from their items before the fixture takes everything down.
  tab->getInstanceElement2DReserved()->setViewItem(nullptr);
  row->getInstanceElement2DReserved()->setViewItem(nullptr);
}

TEST_F(LookupsTest, AnItemButtonLeadsToItsListViewThroughItsContainerView) {
  buildList();
  zor::ITreeNodeListOfObjects* container = nullptr;
  IWidget<float>* view = zor::ScreenGuiEngine::findItemListView(m_rows[1], &container);
  EXPECT_EQ(view, static_cast<IWidget<float>*>(m_list));
  // The cast turns the container view into the base type the lookup hands out, so that both sides
  // are compared as the same kind of pointer.
  EXPECT_EQ(container, static_cast<zor::ITreeNodeListOfObjects*>(m_items));
  view->release();
  // The view and the container each come with a reference of their own.
  container->release();
  // A button without an item, and an item button whose receiver is no container view.
  zor::IButtonWidget<float>* plain = make<zor::IButtonWidget<float>>("Plain", m_items);
  plain->setSignalEventToParent(1);
  EXPECT_EQ(zor::ScreenGuiEngine::findItemListView(plain, &container), nullptr);
  // The variable still pointed to Items from the first lookup, so this proves that a failed lookup
  // clears it.
  EXPECT_EQ(container, nullptr);
  // Two parents up is the list view itself, which is no container view, so the chain breaks. The
  // null argument shows that a caller may leave the container out.
  m_rows[0]->setSignalEventToParent(2);
  EXPECT_EQ(zor::ScreenGuiEngine::findItemListView(m_rows[0], nullptr), nullptr);
}

TEST_F(LookupsTest, DoubleClickOnAnItemButtonReachesTheListViewWithItsCheckedItems) {
  buildList();
  zor::IWidget<float>* plain = make<IWidget<float>>("Plain");
  zor::ScreenGuiEngine::raiseDblClick(m_screen, plain, 1);
  zor::ScreenGuiEngine::raiseDblClick(m_screen, m_rows[0], 3);
  // The plain widget raises one event. The row raises its own first and then the list view's, with
  // null because no item is checked yet.
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"DblClick Plain 1", "DblClick Row0 3", "DblClickItem List null 3"}));
  zor::IListOfObjects* checked = m_items->getContainerViewElement2DReserved()->getMutableCheckedItems(FALSE);
  // The checked item belongs to Row0, but the click below lands on Row1: the list view's event
  // carries the checked items, not the item that was clicked.
  EXPECT_TRUE(checked->pushBack(m_rowItems[0]));
  zor::ScreenGuiEngine::raiseDblClick(m_screen, m_rows[1], 1);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"DblClick Row1 1", "DblClickItem List 1 1"}));
  // Part of a look: nothing reaches the application.
  m_rows[1]->setAsUnfoldedAspect(TRUE);
  zor::ScreenGuiEngine::raiseDblClick(m_screen, m_rows[1], 1);
  // A missing engine is accepted and raises nothing.
  zor::ScreenGuiEngine::raiseDblClick(nullptr, m_rows[0], 1);
  EXPECT_EQ(takeLog(), std::vector<std::string>());
}

TEST_F(LookupsTest, ExitOnAnItemButtonNamesTheItemFirst) {
  buildList();
  // Named so that the log can tell which item the list view's event carries.
  m_rowItems[1]->setName(zor::String("Second"));
  IWidget<float>* window = make<IWidget<float>>("Window");
  zor::ScreenGuiEngine::raiseExit(m_screen, m_rows[1]);
  zor::ScreenGuiEngine::raiseExit(m_screen, window);
  window->setAsUnfoldedAspect(TRUE);
  zor::ScreenGuiEngine::raiseExit(m_screen, window);
  // The row gives three entries, the item's exit, its own and a redraw. The window has no item and
  // gives two. Once it is part of a look its exit is held back, and the redraw alone remains as
  // the last entry.
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"ExitItem List Second", "Exit Row1", "Redraw", "Exit Window",
                                                 "Redraw", "Redraw"}));
}

TEST_F(LookupsTest, ClientViewEventsOfALookReachTheApplicationOnlyForMoves) {
  IWidget<float>* host = make<IWidget<float>>("Host");
  zor::IRectElement2D<float>* rect = make<zor::IRectElement2D<float>>("WidgetClientViewRect", host);
  using E = zor::ScreenGuiEngine;
  // The first round logs all four events with host and rectangle. In the second the host is part
  // of a look, and just the move gets through, with null for both but its position 7,8 intact.
  for (bool unfolded : {false, true}) {
    host->setAsUnfoldedAspect(unfolded ? TRUE : FALSE);
    E::raiseClientViewMouseDown(m_screen, host, rect, 1, 0, 0, 5, 6);
    E::raiseClientViewMouseMove(m_screen, host, rect, 1, 0, 0, 7, 8);
    E::raiseClientViewMouseUp(m_screen, host, rect, 0, 0, 0, 9, 10);
    E::raiseClientViewTimer(m_screen, host, rect, 0, 0, 0, 11, 12);
  }
  // The host is still part of a look from the loop's second round, so this key is not heard; the
  // same call after the next line is.
  E::raiseKeyUp(m_screen, host, 65, zor::SystemKeyEnum(65));
  host->setAsUnfoldedAspect(FALSE);
  E::raiseKeyUp(m_screen, host, 65, zor::SystemKeyEnum(65));
  E::raiseChangeText(m_screen, host);
  // A null widget raises nothing, so the log holds a single ChangeText.
  E::raiseChangeText(m_screen, nullptr);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{
                           "ClientViewMouseDown Host WidgetClientViewRect 1 5,6",
                           "ClientViewMouseMove Host WidgetClientViewRect 1 7,8",
                           "ClientViewMouseUp Host WidgetClientViewRect 0 9,10",
                           "ClientViewTimer Host WidgetClientViewRect 0 11,12",
                           "ClientViewMouseMove null null 1 7,8",
                           "KeyUp Host 65",
                           "ChangeText Host",
                       }));
}

}  // namespace
}  // namespace zor_gui_test
