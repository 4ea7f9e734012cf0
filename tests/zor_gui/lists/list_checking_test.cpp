// Checking by behaviour: the same click scripts over buttons under one parent, over list items of
// a real container view clicked through the buttons that show them, and over the same items
// checked by name and index through a list view whose look answers the container view (recording
// items and the gui module's own). Then the list view's side alone: the checked list, unchecking,
// clearing and a look without a view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_gui.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_separator_widget.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_list_view_widget.h"
#include "zor_gui/support/recording_list_item.h"
#include "zor_gui/support/recording_look.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_list_checking_test {

using namespace zor;
using zor_gui_test::RecordingListItem;

typedef IListItem<float> Item;
typedef RecordingListItem<float> FakeItem;
typedef zor_gui_test::RecordingLook<WListViewWidget<float>> View;

const uint32_t ANY_INDEX = 0xFFFFFFFEu;

// One click: the member, checked or unchecked, and the mode.
struct Click {
  int m_member;
  SelectionModeEnum m_mode;
  bool m_checked = true;
};

// Members by letter: N normal, O option, C check box, L selection, S separator.
struct Script {
  const char* m_label;
  const char* m_members;
  std::vector<int> m_checkedBefore;
  std::vector<Click> m_clicks;
  std::vector<int> m_checkedAfter;
  int m_anchorAfter;  // -1: none
};

const SelectionModeEnum NONE = SelectionModeEnum::NONE;
const SelectionModeEnum CONTROL = SelectionModeEnum::CONTROL;
const SelectionModeEnum SHIFT = SelectionModeEnum::SHIFT;

const Script SCRIPTS[] = {
    {"an option unchecks the options of its group only", "OOSOO", {0, 3}, {{1, NONE}}, {1, 3}, 1},
    {"an option after the separator", "OOSOO", {0, 3}, {{4, NONE}}, {0, 4}, 4},
    {"shift extends from the anchor, control toggles and clears it",
     "LLLLL",
     {},
     {{1, NONE}, {3, SHIFT}, {2, CONTROL}},
     {1, 3},
     -1},
    {"control on an unchecked selection checks it and anchors it", "LLLLL", {}, {{1, NONE}, {0, CONTROL}}, {0, 1}, 0},
    {"shift backwards checks the selections between, both ends included",
     "LLLLCLL",
     {},
     {{5, NONE}, {2, SHIFT}},
     {2, 3, 5},
     2},
    {"shift without an anchor checks the target alone", "LLL", {0}, {{2, SHIFT}}, {0, 2}, 2},
    {"shift on the anchor checks the anchor only", "LLLLL", {}, {{1, NONE}, {3, CONTROL}, {3, SHIFT}}, {1, 3}, 3},
    {"a single selection leaves check boxes and options", "LOCLL", {1, 2, 3, 4}, {{0, NONE}}, {0, 1, 2}, 0},
    {"a check box checked twice ends unchecked without an anchor", "CC", {1}, {{0, NONE}, {0, NONE}}, {1}, -1},
    {"unchecking changes that member only and keeps the anchor", "OOLL", {1}, {{2, NONE}, {1, NONE, false}}, {2}, 2},
    {"a normal member has no check state", "NL", {}, {{0, NONE}, {0, SHIFT}}, {}, -1},
};

ListItemBehaviorEnum itemBehavior(char p_letter) {
  switch (p_letter) {
    case 'O':
      return ListItemBehaviorEnum::OPTION;
    case 'C':
      return ListItemBehaviorEnum::CHECK;
    case 'L':
      return ListItemBehaviorEnum::SELECTION;
    case 'S':
      return ListItemBehaviorEnum::SEPARATOR;
    default:
      return ListItemBehaviorEnum::NORMAL;
  }
}

ButtonWidgetBehaviorEnum buttonBehavior(char p_letter) {
  switch (p_letter) {
    case 'O':
      return ButtonWidgetBehaviorEnum::OPTION;
    case 'C':
      return ButtonWidgetBehaviorEnum::CHECK;
    case 'L':
      return ButtonWidgetBehaviorEnum::SELECTION;
    default:
      return ButtonWidgetBehaviorEnum::NORMAL;
  }
}

// The members of a script as checked or not, and which one is the anchor.
struct Outcome {
  std::vector<int> m_checked;
  int m_anchor = -1;
  bool operator==(const Outcome& p_other) const {
    return m_checked == p_other.m_checked && m_anchor == p_other.m_anchor;
  }
};

std::ostream& operator<<(std::ostream& p_out, const Outcome& p_outcome) {
  p_out << "checked {";
  for (int member : p_outcome.m_checked) {
    p_out << " " << member;
  }
  return p_out << " } anchor " << p_outcome.m_anchor;
}

template <typename P>
int indexOf(const std::vector<P*>& p_members, const IObject* p_object) {
  for (size_t i = 0; i < p_members.size(); ++i) {
    if (p_members[i] != nullptr && static_cast<const IObject*>(p_members[i]) == p_object) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

class ListCheckingTest : public zor_gui_test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    m_view = zor_createObject<IContainerViewElement2D<float>>();
    ASSERT_NE(m_view, nullptr);
  }
  void TearDown() override {
    m_view->release();
    GuiTest::TearDown();
  }

  ContainerViewReserved* selection() const { return m_view->getContainerViewElement2DReserved(); }

  // The members of p_members as items "Row" with indices 0, 1 ... appended to p_list (a list or
  // an item): recording items, or the gui module's own with p_real.
  template <typename P>
  std::vector<Item*> addItems(P* p_list, const char* p_members, bool p_real = false) {
    std::vector<Item*> items;
    for (const char* letter = p_members; *letter != '\0'; ++letter) {
      const uint32_t index = static_cast<uint32_t>(items.size());
      Item* item = nullptr;
      if (p_real) {
        item = zor_createObject<Item>();
        EXPECT_NE(item, nullptr);
        item->setName(String("Row"));
        item->setIndex(index);
        item->setBehavior(itemBehavior(*letter));
      } else {
        item = new FakeItem("Row", index, itemBehavior(*letter), &m_log);
      }
      EXPECT_TRUE(p_list->pushBack(item));
      item->release();
      items.push_back(item);
    }
    return items;
  }
  // The view's items: p_members, unfolded.
  std::vector<Item*> fill(const char* p_members, bool p_real = false) {
    std::vector<Item*> items = addItems(m_view->getMutableViewItems(FALSE), p_members, p_real);
    unfold();
    return items;
  }
  void unfold() {
    m_view->getMutableViewItems(FALSE)->setDirty(TRUE);
    uint32_t depth = 0;
    m_view->unfoldViewItems(nullptr, depth);
  }
  void setBefore(const Script& p_script, const std::vector<Item*>& p_items) {
    for (int member : p_script.m_checkedBefore) {
      p_items[member]->setStatus(ListItemStatusEnum::CHECK);
    }
    m_log.clear();
  }

  // The items with status CHECK and the anchor; the view's checked list must hold exactly those
  // items in display order whenever a check ran.
  Outcome itemOutcome(const std::vector<Item*>& p_items, bool p_checkRan) {
    Outcome outcome;
    std::vector<IObject*> expected;
    for (size_t i = 0; i < p_items.size(); ++i) {
      if (p_items[i]->getStatus() == ListItemStatusEnum::CHECK) {
        outcome.m_checked.push_back(static_cast<int>(i));
        expected.push_back(p_items[i]);
      }
    }
    outcome.m_anchor = indexOf(p_items, selection()->getLastCheckedItem(FALSE));
    if (p_checkRan) {
      EXPECT_EQ(checkedList(), expected);
    }
    return outcome;
  }

  std::vector<IObject*> checkedList() const {
    std::vector<IObject*> out;
    const IListOfObjects* list = selection()->getCheckedItems();
    if (list != nullptr) {
      for (auto it = list->beginConst(); it != list->endConst(); ++it) {
        out.push_back(*it);
      }
    }
    return out;
  }

  // A list view whose look answers p_view as its "ContainerView".
  static View* viewShowing(IObject* p_view) {
    View* made = new View();
    made->scriptFeedback<IObject*>("ContainerView", p_view);
    return made;
  }

  void checkByNameAndIndex(bool p_real);

  IContainerViewElement2D<float>* m_view = nullptr;
  std::vector<std::string> m_log;
};

TEST_F(ListCheckingTest, ButtonsUnderOneParentFollowTheScripts) {
  for (const Script& script : SCRIPTS) {
    SCOPED_TRACE(script.m_label);
    IElement2D<float>* parent = element("Parent");
    std::vector<IButtonWidget<float>*> buttons;
    for (const char* letter = script.m_members; *letter != '\0'; ++letter) {
      if (*letter == 'S') {
        adopt(parent, zor_createObject<ISeparatorWidget<float>>());
        buttons.push_back(nullptr);
        continue;
      }
      IButtonWidget<float>* button = adopt(parent, zor_createObject<IButtonWidget<float>>());
      button->setBehavior(buttonBehavior(*letter));
      buttons.push_back(button);
    }
    for (int member : script.m_checkedBefore) {
      buttons[member]->setStatus(ButtonWidgetStatusEnum::CHECK);
    }
    for (const Click& click : script.m_clicks) {
      buttons[click.m_member]->setChecked(click.m_checked ? TRUE : FALSE, click.m_mode);
    }
    Outcome outcome;
    for (size_t i = 0; i < buttons.size(); ++i) {
      if (buttons[i] != nullptr && buttons[i]->getStatus() == ButtonWidgetStatusEnum::CHECK) {
        outcome.m_checked.push_back(static_cast<int>(i));
      }
    }
    outcome.m_anchor = indexOf(buttons, parent->getSelectedChild(FALSE));
    EXPECT_EQ(outcome, (Outcome{script.m_checkedAfter, script.m_anchorAfter}));
    parent->release();
  }
}

// Each item is shown by a button under the view whose events go one level up, as the view's own
// item elements are; the click reaches the item, not the button.
TEST_F(ListCheckingTest, ItemsClickedThroughTheirButtonsFollowTheSameScripts) {
  for (const Script& script : SCRIPTS) {
    SCOPED_TRACE(script.m_label);
    std::vector<Item*> items = fill(script.m_members);
    std::vector<IButtonWidget<float>*> buttons;
    for (Item* item : items) {
      IButtonWidget<float>* button = adopt(m_view, zor_createObject<IButtonWidget<float>>());
      button->setSignalEventToParent(1);
      button->getInstanceElement2DReserved()->setViewItem(item);
      buttons.push_back(button);
    }
    setBefore(script, items);
    for (const Click& click : script.m_clicks) {
      buttons[click.m_member]->setChecked(click.m_checked ? TRUE : FALSE, click.m_mode);
    }
    EXPECT_EQ(itemOutcome(items, true), (Outcome{script.m_checkedAfter, script.m_anchorAfter}));
    for (IButtonWidget<float>* button : buttons) {
      EXPECT_EQ(button->getStatus(), ButtonWidgetStatusEnum::NORMAL);
      button->getInstanceElement2DReserved()->setViewItem(nullptr);
      EXPECT_TRUE(m_view->remove(button));
    }
    m_view->releaseViewItems();
    selection()->setLastCheckedItem(nullptr);
    selection()->clearCheckedItems();
  }
}

// p_real: the gui module's list items in place of the recording ones.
void ListCheckingTest::checkByNameAndIndex(bool p_real) {
  for (const Script& script : SCRIPTS) {
    SCOPED_TRACE(script.m_label);
    std::vector<Item*> items = fill(script.m_members, p_real);
    View* list = viewShowing(m_view);
    setBefore(script, items);
    for (const Click& click : script.m_clicks) {
      list->setListItemChecked(String("Row"), static_cast<uint32_t>(click.m_member), click.m_checked ? TRUE : FALSE,
                               click.m_mode);
    }
    EXPECT_EQ(itemOutcome(items, true), (Outcome{script.m_checkedAfter, script.m_anchorAfter}));
    EXPECT_EQ(list->getCheckedItems(), selection()->getCheckedItems());
    EXPECT_EQ(indexOf(items, list->getLastCheckedItem(FALSE)), script.m_anchorAfter);
    list->release();
    m_view->releaseViewItems();
    selection()->setLastCheckedItem(nullptr);
    selection()->clearCheckedItems();
  }
}

TEST_F(ListCheckingTest, ItemsCheckedByNameAndIndexFollowTheSameScripts) { checkByNameAndIndex(false); }

TEST_F(ListCheckingTest, ListItemsOfTheGuiModuleFollowTheSameScripts) { checkByNameAndIndex(true); }

// A member that already has the status it would be given is not set again.
TEST_F(ListCheckingTest, OnlyItemsWhoseStatusChangesAreSet) {
  std::vector<Item*> items = fill("OOSOLC");
  View* list = viewShowing(m_view);
  items[3]->setStatus(ListItemStatusEnum::CHECK);
  items[5]->setStatus(ListItemStatusEnum::CHECK);
  m_log.clear();
  list->setListItemChecked(String("Row"), 1, TRUE, NONE);
  list->setListItemChecked(String("Row"), 1, TRUE, NONE);
  list->setListItemChecked(String("Row"), 4, TRUE, NONE);
  EXPECT_EQ(m_log, (std::vector<std::string>{"Row:1=1", "Row:4=1"}));
  list->release();
}

// The target is the first unfolded list item of that exact name and index; an index that is
// the open bound elsewhere matches nothing here.
TEST_F(ListCheckingTest, TheTargetIsMatchedByExactNameAndIndex) {
  std::vector<Item*> items = fill("CCC");
  items[1]->setName(String("Row[1]"));
  View* list = viewShowing(m_view);
  const struct {
    const char* m_name;
    uint32_t m_index;
    std::vector<std::string> m_log;
  } cases[] = {
      {"Row", 2, {"Row:2=1"}},
      {"Row", ANY_INDEX, {}},
      {"Row", 1, {}},
      {"Row[1]", 1, {"Row[1]:1=1"}},
      {"row", 0, {}},
  };
  for (const auto& row : cases) {
    m_log.clear();
    list->setListItemChecked(String(row.m_name), row.m_index, TRUE, NONE);
    EXPECT_EQ(m_log, row.m_log) << row.m_name << " " << row.m_index;
  }
  list->release();
}

// Range selection walks the unfolded items: the children of a closed item are not among them, and
// an anchor that is not among them (it was folded away) starts no range.
TEST_F(ListCheckingTest, ARangeCoversUnfoldedItemsOnly) {
  m_view->setTreeViewMode(TreeViewModeEnum::INDENTATION);
  std::vector<Item*> items = fill("LLLL");
  std::vector<Item*> hidden = addItems(items[1], "LL");
  unfold();
  ASSERT_EQ(m_view->getUnfoldedViewItems(FALSE)->getSize(), 4u);
  View* list = viewShowing(m_view);

  list->setListItemChecked(String("Row"), 0, TRUE, NONE);
  list->setListItemChecked(String("Row"), 3, TRUE, SHIFT);
  EXPECT_EQ(itemOutcome(items, true), (Outcome{{0, 1, 2, 3}, 3}));
  EXPECT_EQ(hidden[0]->getStatus(), ListItemStatusEnum::NORMAL);
  EXPECT_EQ(hidden[1]->getStatus(), ListItemStatusEnum::NORMAL);

  list->clearCheckedItems();
  selection()->setLastCheckedItem(hidden[1]);
  list->setListItemChecked(String("Row"), 2, TRUE, SHIFT);
  EXPECT_EQ(itemOutcome(items, true), (Outcome{{2}, 2}));
  list->release();
}

// Clearing sets every unfolded list item NORMAL and drops the checked list; the anchor stays.
// Unchecking an item that is not in the checked list only changes its status.
TEST_F(ListCheckingTest, ClearingAndUncheckingKeepTheAnchor) {
  std::vector<Item*> items = fill("LLCO");
  View* list = viewShowing(m_view);
  list->setListItemChecked(String("Row"), 0, TRUE, NONE);
  list->setListItemChecked(String("Row"), 1, TRUE, CONTROL);
  list->setListItemChecked(String("Row"), 2, TRUE, NONE);
  items[3]->setStatus(ListItemStatusEnum::CHECK);
  ASSERT_EQ(checkedList(), (std::vector<IObject*>{items[0], items[1], items[2]}));

  list->setListItemChecked(String("Row"), 3, FALSE, NONE);
  EXPECT_EQ(items[3]->getStatus(), ListItemStatusEnum::NORMAL);
  EXPECT_EQ(checkedList(), (std::vector<IObject*>{items[0], items[1], items[2]}));
  list->setListItemChecked(String("Row"), 1, FALSE, NONE);
  EXPECT_EQ(checkedList(), (std::vector<IObject*>{items[0], items[2]}));
  EXPECT_EQ(list->getLastCheckedItem(FALSE), static_cast<IViewItem<float>*>(items[2]));

  list->clearCheckedItems();
  for (Item* item : items) {
    EXPECT_EQ(item->getStatus(), ListItemStatusEnum::NORMAL);
  }
  EXPECT_EQ(list->getCheckedItems(), nullptr);
  EXPECT_EQ(list->getLastCheckedItem(FALSE), static_cast<IViewItem<float>*>(items[2]));
  list->release();
}

TEST_F(ListCheckingTest, TheLastCheckedItemIsHeldByTheView) {
  std::vector<Item*> items = fill("LL");
  View* list = viewShowing(m_view);
  const uint32_t held = items[1]->getRefCount();
  list->setLastCheckedItem(items[1]);
  EXPECT_EQ(selection()->getLastCheckedItem(FALSE), static_cast<IObject*>(items[1]));
  EXPECT_EQ(items[1]->getRefCount(), held + 1);
  IViewItem<float>* last = list->getLastCheckedItem(TRUE);
  EXPECT_EQ(items[1]->getRefCount(), held + 2);
  last->release();
  list->setLastCheckedItem(nullptr);
  EXPECT_EQ(items[1]->getRefCount(), held);
  EXPECT_EQ(list->getLastCheckedItem(TRUE), nullptr);
  list->release();
}

// Without a container view in the look every operation does nothing and the getters answer null.
TEST_F(ListCheckingTest, ALookWithoutAContainerViewChangesNothing) {
  std::vector<Item*> items = fill("LC");
  IElement2D<float>* plain = element("NotAView");
  std::vector<View*> lists = {new View(), viewShowing(plain), viewShowing(nullptr), new View()};
  lists[3]->scriptFeedback<float>("ContainerView", 1.0f);
  selection()->setLastCheckedItem(items[0]);
  items[1]->setStatus(ListItemStatusEnum::CHECK);
  (void)selection()->getMutableCheckedItems(FALSE);
  m_log.clear();
  for (View* list : lists) {
    list->setListItemChecked(String("Row"), 0, TRUE, NONE);
    list->setLastCheckedItem(items[1]);
    list->clearCheckedItems();
    EXPECT_EQ(list->getLastCheckedItem(FALSE), nullptr);
    EXPECT_EQ(list->getCheckedItems(), nullptr);
    list->release();
  }
  EXPECT_TRUE(m_log.empty());
  EXPECT_EQ(selection()->getLastCheckedItem(FALSE), static_cast<IObject*>(items[0]));
  EXPECT_NE(selection()->getCheckedItems(), nullptr);
  plain->release();
}

}  // namespace zor_list_checking_test
