// The tab strip and its tab pages: the strip's values when new, cleared and read from a document
// that omits them, its document against the list view's, the tab page's keys and dirty setters,
// what a tab's refresh gives its button, and the two steps of a press on a tab, taken as the
// screen GUI engine takes them, over a real container view and real tabs. Identity, copies and the
// four round trips of filled objects are the module walk's.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_tab_page_item.h"
#include "zor_common/gui/i_tab_strip_widget.h"
#include "zor_common/project/element_classes.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/wrappers/w_button_widget.h"
#include "zor_core/every_class_checks.h"
#include "zor_gui/lists/list_family_checks.h"
#include "zor_gui/lists/tab_strip_fill.h"
#include "zor_gui/lists/tab_strip_widget.h"
#include "zor_gui/support/recording_look.h"
#include "zor_gui/widgets/widget_test_support.h"
#include "zor_project/element/element_test_support.h"

namespace zor_tab_strip_test {

using namespace zor;
using zor_gui_test::GuiTest;

class TabStripTest : public GuiTest {};

template <typename T>
using Button = zor_gui_test::RecordingLook<WButtonWidget<T>>;

const uint32_t NO_PAGE = 0xFFFFFFFEu;

using zor_gui_test::load;

using zor_gui_test::body;
using zor_gui_test::without;

// The four values the strip sets on top of the list view's.
struct LookValues {
  ListViewWidgetBehaviorEnum m_behavior;
  bool_t m_irregularItems;
  bool_t m_hScroll;
  bool_t m_vScroll;
};

template <typename T>
void expectValues(IListViewWidget<T>* p_view, const LookValues& p_expected) {
  ASSERT_NE(p_view, nullptr);
  EXPECT_EQ(p_view->getBehavior(), p_expected.m_behavior);
  EXPECT_EQ(p_view->isIrregularItems(), p_expected.m_irregularItems);
  EXPECT_EQ(p_view->isHScroll(), p_expected.m_hScroll);
  EXPECT_EQ(p_view->isVScroll(), p_expected.m_vScroll);
}

const LookValues STRIP = {ListViewWidgetBehaviorEnum::ICONS, TRUE, FALSE, FALSE};
const LookValues LIST_VIEW = {ListViewWidgetBehaviorEnum::ROWS, FALSE, TRUE, TRUE};
// A missing enumeration key reads as the enumeration's zero, ICONS here, so only the three flags
// are left out.
const std::vector<std::string> FLAG_KEYS = {"irregularItems", "hScroll", "vScroll"};

template <typename T>
void expectStripDefaults() {
  ITabStripWidget<T>* strip = zor_createObject<ITabStripWidget<T>>();
  {
    SCOPED_TRACE("new");
    expectValues<T>(strip, STRIP);
  }
  const std::string xml = zor_core_test::xmlOf(strip);
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(std::string("read back from ") + format);
    IObject* read = load(zor_core_test::document(strip, format), format);
    expectValues<T>(dynamic_cast<ITabStripWidget<T>*>(read), STRIP);
    if (read != nullptr) {
      read->release();
    }
  }
  {
    SCOPED_TRACE("a document without the three flags");
    IObject* read = load(without(xml, FLAG_KEYS), "xml");
    expectValues<T>(dynamic_cast<ITabStripWidget<T>*>(read),
                    {ListViewWidgetBehaviorEnum::ICONS, LIST_VIEW.m_irregularItems, LIST_VIEW.m_hScroll,
                     LIST_VIEW.m_vScroll});
    if (read != nullptr) {
      read->release();
    }
  }
  {
    SCOPED_TRACE("cleared");
    strip->setBehavior(ListViewWidgetBehaviorEnum::ROWS_COLUMNS);
    strip->clear();
    expectValues<T>(strip, LIST_VIEW);
  }
  {
    SCOPED_TRACE("copied from a list view");
    IListViewWidget<T>* view = zor_createObject<IListViewWidget<T>>();
    ITabStripWidget<T>* copy = zor_createObject<ITabStripWidget<T>>();
    copy->copyUnsafe(view);
    expectValues<T>(copy, LIST_VIEW);
    copy->release();
    view->release();
  }
  strip->release();
}

// The strip's values do not survive a clear: the list view's clear runs after them. A hand-made
// document that leaves the keys out reads into the list view's values for the same reason.
TEST_F(TabStripTest, ANewStripShowsIconsWithoutBarsAndAClearedOneHasTheListViewsValues) {
  expectStripDefaults<float>();
  expectStripDefaults<double>();
}

template <typename T>
void expectListViewDocument() {
  ITabStripWidget<T>* strip = zor_createObject<ITabStripWidget<T>>();
  IListViewWidget<T>* view = zor_createObject<IListViewWidget<T>>();
  view->setBehavior(STRIP.m_behavior);
  view->setIrregularItems(STRIP.m_irregularItems);
  view->setHScroll(STRIP.m_hScroll);
  view->setVScroll(STRIP.m_vScroll);
  const std::string xml = zor_core_test::xmlOf(strip);
  EXPECT_NE(xml.find(std::string("className=\"TabStripWidget{") + (sizeof(T) == 4 ? "float" : "double") + "}\""),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("classGUID=\"1fe78829-85f5-4b7b-bb1d-88d150d38a66\""), std::string::npos) << xml;
  EXPECT_EQ(body(xml), body(zor_core_test::xmlOf(view)));
  view->release();
  strip->release();
}

TEST_F(TabStripTest, TheStripWritesExactlyTheListViewsKeys) {
  expectListViewDocument<float>();
  expectListViewDocument<double>();
}

template <typename T>
void expectNewTab() {
  ITabPageItem<T>* tab = zor_createObject<ITabPageItem<T>>();
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->getPageIndex(), 0u);
  EXPECT_FALSE(tab->isExitButton());
  const std::string xml = zor_core_test::xmlOf(tab);
  const size_t status = xml.find("<status> NORMAL </status>");
  ASSERT_NE(status, std::string::npos) << xml;
  const size_t page = xml.find("<pageIndex> 0 </pageIndex>", status);
  ASSERT_NE(page, std::string::npos) << xml;
  EXPECT_NE(xml.find("<exitButton> FALSE </exitButton>", page), std::string::npos) << xml;
  EXPECT_NE(xml.find("classGUID=\"cbe1a018-11f5-413b-ab35-87c20d178fd4\""), std::string::npos) << xml;
  tab->release();
}

TEST_F(TabStripTest, ANewTabWritesTheListItemsKeysThenPageZeroWithoutExitButton) {
  expectNewTab<float>();
  expectNewTab<double>();
}

// The page of "no page" and the exit button read back as written in every format.
TEST_F(TabStripTest, TheTabsKeysReadBackInEveryFormat) {
  ITabPageItem<double>* tab = zor_createObject<ITabPageItem<double>>();
  tab->setPageIndex(NO_PAGE);
  tab->setExitButton(TRUE);
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    IObject* read = load(zor_core_test::document(tab, format), format);
    auto* back = dynamic_cast<ITabPageItem<double>*>(read);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getPageIndex(), NO_PAGE);
    EXPECT_TRUE(back->isExitButton());
    read->release();
  }
  tab->release();
}

// A strip's tabs, like a list view's items, are list items of its own instance or items derived
// from them; anything else in the list fails the read, whether the reader names the classes or
// only checks what it made.
TEST_F(TabStripTest, TheListsOfAStripAndAListViewHoldTheListItemFamilyOfTheirInstanceOnly) {
  const zor_gui_test::ListFamilyCase cases[] = {
      {"TabStripWidget{float}", "TabPageItem{float}", true},
      {"TabStripWidget{float}", "ListItem{float}", true},
      {"ListViewWidget{double}", "TabPageItem{double}", true},
      {"TabStripWidget{float}", "TabPageItem{double}", false},
      {"TabStripWidget{double}", "ListColumn2D{double}", false},
      {"TabStripWidget{float}", "TabStripWidget{float}", false},
  };
  for (const zor_gui_test::ListFamilyCase& c : cases) {
    zor_gui_test::expectListFamilyRead(c);
  }
}

// Both setters feed the tab's button, so both ask for the refresh that shows them.
TEST_F(TabStripTest, BothSettersOfATabMarkItDirty) {
  typedef ITabPageItem<float> Tab;
  const std::vector<std::pair<const char*, std::function<void(Tab*)>>> setters = {
      {"page index", [](Tab* p_tab) { p_tab->setPageIndex(2); }},
      {"no page", [](Tab* p_tab) { p_tab->setPageIndex(NO_PAGE); }},
      {"exit button on", [](Tab* p_tab) { p_tab->setExitButton(TRUE); }},
      {"exit button off again", [](Tab* p_tab) { p_tab->setExitButton(FALSE); }},
  };
  Tab* tab = zor_createObject<Tab>();
  for (const auto& [name, set] : setters) {
    tab->setDirty(FALSE);
    set(tab);
    EXPECT_TRUE(tab->isDirty()) << name;
  }
  tab->release();
}

// The status reaches the button, "Buttons_Exit_Hidden" is the exit button's opposite and a checked
// tab is drawn above the others; a status of another number sets none and ranks 0.
TEST_F(TabStripTest, ARefreshGivesTheButtonTheStatusTheExitButtonAndTheDrawOrderRank) {
  struct Case {
    const char* m_name;
    ListItemStatusEnum m_status;
    bool_t m_exitButton;
    ButtonWidgetStatusEnum m_buttonStatus;
    bool_t m_exitHidden;
    int32_t m_rank;
  };
  const Case cases[] = {
      {"normal without exit button", ListItemStatusEnum::NORMAL, FALSE, ButtonWidgetStatusEnum::NORMAL, TRUE, 0},
      {"checked with exit button", ListItemStatusEnum::CHECK, TRUE, ButtonWidgetStatusEnum::CHECK, FALSE, 1},
      {"checked without exit button", ListItemStatusEnum::CHECK, FALSE, ButtonWidgetStatusEnum::CHECK, TRUE, 1},
      {"unknown status keeps the button's", static_cast<ListItemStatusEnum>(7), TRUE, ButtonWidgetStatusEnum::CHECK,
       FALSE, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    ITabPageItem<float>* tab = zor_createObject<ITabPageItem<float>>();
    Button<float>* button = new Button<float>();
    button->setStatus(ButtonWidgetStatusEnum::CHECK);
    button->setDrawOrderRank(5);
    tab->setText(String("Display 1"));
    tab->setStatus(c.m_status);
    tab->setExitButton(c.m_exitButton);
    EXPECT_TRUE(tab->updateInstanceElementToMatchItem(button));
    EXPECT_EQ(button->getStatus(), c.m_buttonStatus);
    EXPECT_EQ(button->value<bool_t>("Buttons_Exit_Hidden"), c.m_exitHidden);
    EXPECT_EQ(button->getDrawOrderRank(), c.m_rank);
    EXPECT_EQ(button->value<String>("Text_String"), String("Display 1")) << "the list item's refresh follows";
    button->release();
    tab->release();
  }
}

// A clean tab leaves its button alone; a null element or one that is no button gets the list
// item's refresh only.
TEST_F(TabStripTest, OnlyADirtyTabReachesItsButtonAndAnElementThatIsNoButtonGetsTheBaseOnly) {
  ITabPageItem<double>* tab = zor_createObject<ITabPageItem<double>>();
  zor_gui_test::fillTabPageItem<double>(tab);
  Button<double>* button = new Button<double>();
  button->setDrawOrderRank(5);
  button->forget();
  tab->setDirty(FALSE);
  EXPECT_TRUE(tab->updateInstanceElementToMatchItem(button));
  EXPECT_TRUE(button->calls().empty());
  EXPECT_EQ(button->getDrawOrderRank(), 5);
  tab->setDirty(TRUE);
  EXPECT_TRUE(tab->updateInstanceElementToMatchItem(nullptr));
  IWidget<double>* plain = GuiTest::widget<double>("Plain");
  plain->setDrawOrderRank(5);
  EXPECT_TRUE(tab->updateInstanceElementToMatchItem(plain));
  EXPECT_EQ(plain->getAlphaValue(), 0.5f);
  EXPECT_EQ(plain->getDrawOrderRank(), 5);
  plain->release();
  button->release();
  tab->release();
}

// A press on a tab as the screen GUI engine makes it: the page switch, then the check of the tab's
// button with a single selection, then the container view's refreshes of the items it changed.
// The tabs are shown by buttons of a real container view, as the list view's look shows them.
class Tabs {
 public:
  // One tab per entry of p_pages, a plain list item for a 'L' in p_kinds, each a SELECTION item;
  // the first one checked and refreshed.
  Tabs(const char* p_kinds, const std::vector<uint32_t>& p_pages) {
    m_view = zor_createObject<IContainerViewElement2D<float>>();
    EXPECT_NE(m_view, nullptr);
    for (size_t i = 0; i < p_pages.size(); ++i) {
      IListItem<float>* item = nullptr;
      if (p_kinds[i] == 'L') {
        item = zor_createObject<IListItem<float>>();
      } else {
        ITabPageItem<float>* tab = zor_createObject<ITabPageItem<float>>();
        tab->setPageIndex(p_pages[i]);
        item = tab;
      }
      item->setName(String("Tab"));
      item->setIndex(static_cast<uint32_t>(i));
      item->setBehavior(ListItemBehaviorEnum::SELECTION);
      EXPECT_TRUE(m_view->getMutableViewItems(FALSE)->pushBack(item));
      item->release();
      m_items.push_back(item);
    }
    m_view->getMutableViewItems(FALSE)->setDirty(TRUE);
    uint32_t depth = 0;
    m_view->unfoldViewItems(nullptr, depth);
    for (IListItem<float>* item : m_items) {
      IButtonWidget<float>* button = GuiTest::adopt(m_view, zor_createObject<IButtonWidget<float>>());
      button->setSignalEventToParent(1);
      button->getInstanceElement2DReserved()->setViewItem(item);
      m_buttons.push_back(button);
    }
    m_buttons[0]->setChecked(TRUE, SelectionModeEnum::NONE);
    refresh();
  }
  ~Tabs() {
    for (IButtonWidget<float>* button : m_buttons) {
      button->getInstanceElement2DReserved()->setViewItem(nullptr);
    }
    m_view->release();
  }
  Tabs(const Tabs&) = delete;
  Tabs& operator=(const Tabs&) = delete;

  // What the container view does with the items whose look changed.
  void refresh() {
    for (size_t i = 0; i < m_items.size(); ++i) {
      EXPECT_TRUE(m_items[i]->updateInstanceElementToMatchItem(m_buttons[i]));
      m_items[i]->setDirty(FALSE);
    }
  }
  void press(IListViewWidget<float>* p_strip, size_t p_tab) {
    (void)zor_switchTabPage<float>(p_strip, m_items[p_tab]);
    m_buttons[p_tab]->setChecked(TRUE, SelectionModeEnum::NONE);
  }

  IContainerViewElement2D<float>* m_view = nullptr;
  std::vector<IListItem<float>*> m_items;
  std::vector<IButtonWidget<float>*> m_buttons;
};

// A widget with client pages 0, 1 and 2, page 0 current.
template <typename W>
W* withPages(W* p_widget) {
  for (uint32_t page = 0; page < 3; ++page) {
    p_widget->setCurrentClientPage(page);
    IElement2D<float>* content = GuiTest::element("Content");
    EXPECT_TRUE(p_widget->pushBackToClientPage(content));
    content->release();
  }
  p_widget->setCurrentClientPage(0);
  return p_widget;
}

TEST_F(TabStripTest, APressSwitchesToTheTabsPageOnlyForATabWithAPageInATabStrip) {
  struct Case {
    const char* m_name;
    bool m_strip;
    const char* m_kinds;  // T tab page, L plain list item
    std::vector<uint32_t> m_pages;
    uint32_t m_pageAfter;
  };
  const Case cases[] = {
      {"a tab of page 2 in a strip", true, "TTT", {0, 1, 2}, 2},
      {"a tab of page 1 shown third", true, "TTT", {0, 2, 1}, 1},
      {"a tab without a page", true, "TTT", {0, 1, NO_PAGE}, 0},
      {"a tab in a plain list view", false, "TTT", {0, 1, 2}, 0},
      {"a plain list item in a strip", true, "TTL", {0, 1, 2}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    IListViewWidget<float>* view = c.m_strip ? withPages(zor_createObject<ITabStripWidget<float>>())
                                             : withPages(zor_createObject<IListViewWidget<float>>());
    Tabs tabs(c.m_kinds, c.m_pages);
    ASSERT_EQ(tabs.m_buttons[0]->getDrawOrderRank(), 1);
    tabs.press(view, 2);
    EXPECT_EQ(view->getCurrentClientPage(), c.m_pageAfter);
    auto* shown = dynamic_cast<IElement*>(view->getCurrentClientPageElement(FALSE));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getIndex(), c.m_pageAfter);
    // The pressed tab alone is checked, whatever the page did, and after the refreshes it alone
    // is drawn above the others.
    tabs.refresh();
    for (size_t i = 0; i < tabs.m_items.size(); ++i) {
      SCOPED_TRACE(i);
      const bool pressed = i == 2;
      EXPECT_EQ(tabs.m_items[i]->getStatus(), pressed ? ListItemStatusEnum::CHECK : ListItemStatusEnum::NORMAL);
      if (c.m_kinds[i] == 'T') {
        EXPECT_EQ(tabs.m_buttons[i]->getDrawOrderRank(), pressed ? 1 : 0);
      }
    }
    view->release();
  }
}

TEST_F(TabStripTest, TheSwitchNeedsATabAndAStripAndTakesAPageTheStripLacks) {
  ITabStripWidget<float>* strip = zor_createObject<ITabStripWidget<float>>();
  ITabPageItem<float>* tab = zor_createObject<ITabPageItem<float>>();
  EXPECT_FALSE(zor_switchTabPage<float>(nullptr, tab));
  EXPECT_FALSE(zor_switchTabPage<float>(strip, nullptr));
  // Which page an index without one shows is the widget base's business: the index is handed on.
  tab->setPageIndex(7);
  EXPECT_TRUE(zor_switchTabPage<float>(strip, tab));
  EXPECT_EQ(strip->getCurrentClientPage(), 7u);
  tab->release();
  strip->release();
}

// With ZOR_WRITE_GUI_LIST_SEEDS=<directory>, a filled strip holding a checked tab with an exit
// button, a tab without a page and a plain list item, in the four formats, as seeds of the list
// readers' fuzz target.
TEST_F(TabStripTest, WritesTheListReadersSeedsWhenAsked) {
  const char* seeds = getenv("ZOR_WRITE_GUI_LIST_SEEDS");
  if (seeds == nullptr) {
    GTEST_SKIP();
  }
  ITabStripWidget<float>* strip = zor_createObject<ITabStripWidget<float>>();
  zor_gui_test::fillTabStrip<float>(strip);
  ITabPageItem<float>* pageless = zor_createObject<ITabPageItem<float>>();
  pageless->setPageIndex(NO_PAGE);
  pageless->setBehavior(ListItemBehaviorEnum::SELECTION);
  EXPECT_TRUE(strip->getMutableListItems(FALSE)->pushBack(pageless));
  pageless->release();
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    Array<unsigned char> data;
    ASSERT_TRUE(zor_saveToData(strip, data, String(format), FALSE, String()));
    const std::string path = std::string(seeds) + "/strip." + format;
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    EXPECT_EQ(fwrite(data.getData(), 1, data.getSize(), file), data.getSize());
    fclose(file);
  }
  strip->release();
}

}  // namespace zor_tab_strip_test
