// The list view: its saved form (keys, defaults, value types, held lists), what it writes into its
// look and the scroll pass from the sizes the look reports. Identity, copies and the four round
// trips of a filled widget are the module walk's.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "zor_common/layout/rect_size.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_common/project/element_classes.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/wrappers/w_list_view_widget.h"
#include "zor_core/core_test_support.h"
#include "zor_core/every_class_checks.h"
#include "zor_gui/lists/list_item_fill.h"
#include "zor_gui/support/recording_look.h"
#include "zor_gui/lists/list_view_widget.h"
#include "zor_gui/widgets/widget_test_support.h"
#include "zor_project/element/element_test_support.h"

namespace zor_list_view_widget_test {

using namespace zor;
using zor_gui_test::GuiTest;

// Checks the list view from three sides: the document it saves and reads, the variables its
// setters write into its look, and the bar ranges and offsets of its scroll pass. The document
// tests make the widget through the factory and compare it with what a load gives. The look tests
// use View, which records writes and answers with scripted sizes; forget() drops earlier records,
// so it comes right before the step under test. Objects are reference counted: a list holds its
// own reference to an entry, so the test releases its own after the push.
class ListViewWidgetTest : public GuiTest {};

// The recording look goes around the wrapper class, so a test reads the writes back as text lines
// such as "Bool HScrollBar_Hidden=TRUE", in the order they were made.
template <typename T>
using View = zor_gui_test::RecordingLook<WListViewWidget<T>>;

// A view whose look reports the visible size p_visible, the content size p_content and the
// average item size p_average.
template <typename T>
View<T>* view(RectSize<float> p_visible, RectSize<float> p_content, RectSize<float> p_average) {
  // The caller owns the returned view and must release it. The sizes are scripted before anything
  // runs the scroll pass, because the pass works from them; a view without them takes the short
  // path that the blind view below shows.
  View<T>* made = new View<T>();
  made->scriptFeedback("Temp_ContainerSizeOnScreen", p_visible);
  made->scriptFeedback("Temp_MaxContainerSize", p_content);
  made->scriptFeedback("Temp_AverageItemSize", p_average);
  return made;
}

using zor_gui_test::load;

// The order is part of the check, since the test below searches forward from one key to the next.
// The array size is fixed: dropping a name without lowering 48 would leave a null pointer at the
// end, which the loop would then append to a string.
const char* const KEYS[48] = {
    "backgroundColor", "backgroundImageID", "backgroundType", "itemTextColor", "itemTextFont",
    "itemBackgroundColor", "itemBackgroundImageID", "itemBackgroundType", "itemOutOfFocusTextColor",
    "itemOutOfFocusBackgroundColor", "itemOutOfFocusBackgroundImageID", "itemOutOfFocusBackgroundType",
    "itemMouseOnTextColor", "itemMouseOnBackgroundColor", "itemMouseOnBackgroundImageID",
    "itemMouseOnBackgroundType", "itemSelectedTextColor", "itemSelectedBackgroundColor",
    "itemSelectedBackgroundImageID", "itemSelectedBackgroundType", "itemSelectedOutOfFocusTextColor",
    "itemSelectedOutOfFocusBackgroundColor", "itemSelectedOutOfFocusBackgroundImageID",
    "itemSelectedOutOfFocusBackgroundType", "itemSelectedMouseOnTextColor", "itemSelectedMouseOnBackgroundColor",
    "itemSelectedMouseOnBackgroundImageID", "itemSelectedMouseOnBackgroundType", "border", "behavior",
    "multiSelection", "columns", "listItems", "marginLeft", "marginRight", "marginTop", "marginBottom",
    "marginNewline", "marginNewcolumn", "maxHeightInRows", "irregularItems", "editable", "hScroll",
    "hScrollAutoHide", "vScroll", "vScrollAutoHide", "lineCounter", "mouseWheel"};

TEST_F(ListViewWidgetTest, ANewViewWritesItsFortyEightKeysInOrderWithTheirDefaults) {
  IListViewWidget<float>* widget = zor_createObject<IListViewWidget<float>>();
  ASSERT_NE(widget, nullptr);
  // A missing list is written as nothing at all in XML; empty lists of its own show the two keys.
  EXPECT_EQ(zor_core_test::xmlOf(widget).find("<listItems"), std::string::npos);
  (void)widget->getMutableColumns(FALSE);
  (void)widget->getMutableListItems(FALSE);
  const std::string xml = zor_core_test::xmlOf(widget);
  // This anchors the walk at the first key, so the first round of the loop finds the same place
  // again.
  size_t at = xml.find("<backgroundColor");
  ASSERT_NE(at, std::string::npos) << xml;
  for (const char* key : KEYS) {
    // The search starts at the previous hit, so a key that is written ahead of its predecessor is
    // not found and fails here, although it is in the document.
    const size_t next = xml.find(std::string("<") + key, at);
    ASSERT_NE(next, std::string::npos) << key << "\n" << xml;
    at = next;
  }
  // The blanks around a value belong to the written form and so to the match. The font's family is
  // looked for bare, because it stands inside the longer text of the font.
  for (const char* text : {"<backgroundType> COLOR </backgroundType>", "<border> NORMAL </border>",
                           "<behavior> ROWS </behavior>", "<itemBackgroundType> NONE </itemBackgroundType>",
                           "<itemOutOfFocusBackgroundType> NONE </itemOutOfFocusBackgroundType>",
                           "<itemMouseOnBackgroundType> NONE </itemMouseOnBackgroundType>",
                           "<itemSelectedBackgroundType> COLOR </itemSelectedBackgroundType>",
                           "<itemSelectedOutOfFocusBackgroundType> COLOR </itemSelectedOutOfFocusBackgroundType>",
                           "<itemSelectedMouseOnBackgroundType> COLOR </itemSelectedMouseOnBackgroundType>",
                           "Liberation Sans"}) {
    EXPECT_NE(xml.find(text), std::string::npos) << text << "\n" << xml;
  }
  // The colour is compared without tolerance. Its parts are 153, 201 and 239 divided by 255, for
  // example 201 / 255 = 0.7882353.
  EXPECT_EQ(widget->getItemSelectedBackgroundColor(), ColorRGBA<float>(0.6f, 0.7882353f, 0.9372549f, 1.0f));
  EXPECT_EQ(widget->getItemTextFont().m_size, 10.0f);
  widget->release();
}

TEST_F(ListViewWidgetTest, TheDoubleViewWritesItsMarginsAsDoublesAndItsColoursAsFloats) {
  IListViewWidget<double>* wide = zor_createObject<IListViewWidget<double>>();
  IListViewWidget<float>* narrow = zor_createObject<IListViewWidget<float>>();

  ASSERT_NE(wide, nullptr);
  ASSERT_NE(narrow, nullptr);
  // A margin that a float cannot hold reads back exactly in the double view only.
  const double margin = 0.1;
  wide->setMarginLeft(margin);
  narrow->setMarginLeft(static_cast<float>(margin));
  // The colour is made of floats although the view is a double one, so it must come back equal
  // without any rounding.
  const ColorRGBA<float> colour(0.1f, 0.2f, 0.3f, 0.4f);
  wide->setItemTextColor(colour);
  for (const char* format : {"raw", "zbf"}) {
    SCOPED_TRACE(format);
    const std::string wideBytes = zor_core_test::document(wide, format);
    IObject* loaded = load(wideBytes, format);
    ASSERT_NE(loaded, nullptr);
    auto* read = dynamic_cast<IListViewWidget<double>*>(loaded);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getMarginLeft(), margin);
    EXPECT_EQ(read->getItemTextColor(), colour);
    // The same pointer then takes the narrow view's load, so the first object has to be released
    // before it is overwritten.
    loaded->release();
    loaded = load(zor_core_test::document(narrow, format), format);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(dynamic_cast<IListViewWidget<float>*>(loaded)->getMarginLeft(), static_cast<float>(margin));
    loaded->release();
  }
  wide->release();
  narrow->release();

}

TEST_F(ListViewWidgetTest, ASharedListIsNotSavedAndAnOwnOneIsClonedWithTheView) {
  IListViewWidget<float>* widget = zor_createObject<IListViewWidget<float>>();
  IListOfObjects* list = zor_createObject<IListOfObjects>();
  ASSERT_NE(widget, nullptr);
  ASSERT_NE(list, nullptr);
  // The second argument decides who owns the list: with TRUE the view holds the caller's list
  // itself, with FALSE it makes a separate one of its own.
  widget->setListItems(list, TRUE);
  EXPECT_EQ(widget->getListItems(), list);
  // A shared list leaves no trace in the document, so the loaded view has no list at all rather
  // than an empty one.
  IObject* loaded = load(zor_core_test::xmlOf(widget), "xml");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(dynamic_cast<IListViewWidget<float>*>(loaded)->getListItems(), nullptr);
  loaded->release();
  // A clone, unlike a saved document, keeps the sharing and points at the very same list.
  IObject* sharing = widget->clone();
  EXPECT_EQ(dynamic_cast<IListViewWidget<float>*>(sharing)->getListItems(), list);
  sharing->release();

  // Passing the same list with FALSE replaces the shared pointer by a separate list, which from
  // here on is saved and cloned together with the view.
  widget->setListItems(list, FALSE);
  IListOfObjects* own = widget->getListItems();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, list);
  IObject* owning = widget->clone();
  IListOfObjects* cloned = dynamic_cast<IListViewWidget<float>*>(owning)->getListItems();
  EXPECT_NE(cloned, nullptr);
  // The clone needs a list of its own; with a common one, a change in the copy would show in the
  // original.
  EXPECT_NE(cloned, own);
  owning->release();
  loaded = load(zor_core_test::xmlOf(widget), "xml");
  ASSERT_NE(loaded, nullptr);
  EXPECT_NE(dynamic_cast<IListViewWidget<float>*>(loaded)->getListItems(), nullptr);
  // The columns were neither set nor asked for through the mutable getter, so they stay null after
  // the load while the items come back.
  EXPECT_EQ(dynamic_cast<IListViewWidget<float>*>(loaded)->getColumns(), nullptr);
  loaded->release();
  // Replacing, clearing or emptying the items tells the engine once.
  auto* view = dynamic_cast<ListViewWidget<float>*>(widget);
  ASSERT_NE(view, nullptr);
  // Asking also resets the mark. Both setListItems calls above are answered by this one TRUE, and
  // the next question gets FALSE until the items change again.
  EXPECT_EQ(view->consumeItemsChanged(), TRUE);
  EXPECT_EQ(view->consumeItemsChanged(), FALSE);
  widget->clear();
  EXPECT_EQ(widget->getListItems(), nullptr);
  EXPECT_EQ(view->consumeItemsChanged(), TRUE);
  // The test still holds its first reference to the list, which the view's clear does not take
  // away.
  list->release();
  widget->release();
}

// The value for a missing key is not the value of a new view: a new one has NORMAL and ROWS, while
// a document without the two keys gives NONE and ICONS. Changing the constructor's defaults
// therefore must not change what such documents read as.
TEST_F(ListViewWidgetTest, ADocumentWithoutBorderAndBehaviorReadsNoneAndIcons) {
  IListViewWidget<float>* widget = zor_createObject<IListViewWidget<float>>();
  ASSERT_NE(widget, nullptr);
  // This value lies away from its default, so finding it after the load shows that the rest of the
  // document was still read.
  widget->setMultiSelection(TRUE);
  std::string xml = zor_core_test::xmlOf(widget);
  for (const char* line : {"<border> NORMAL </border>", "<behavior> ROWS </behavior>"}) {
    const size_t at = xml.find(line);
    ASSERT_NE(at, std::string::npos) << xml;
    // Exactly the matched element is cut out, so the XML stays well formed and the two keys are
    // absent instead of empty.
    xml.erase(at, std::string(line).size());
  }
  IObject* loaded = load(xml, "xml");
  ASSERT_NE(loaded, nullptr);
  auto* read = dynamic_cast<IListViewWidget<float>*>(loaded);
  EXPECT_EQ(read->getBorder(), BorderTypeEnum::NONE);
  EXPECT_EQ(read->getBehavior(), ListViewWidgetBehaviorEnum::ICONS);
  EXPECT_EQ(read->isMultiSelection(), TRUE);
  loaded->release();
  widget->release();
}

// The lists hold only list items and list columns: a document whose list holds another class is
// refused, whether the reader names the classes or only checks what it made.
TEST_F(ListViewWidgetTest, AListEntryThatIsNotAnItemFailsTheRead) {
  IListViewWidget<float>* widget = zor_createObject<IListViewWidget<float>>();
  IObject* stranger = zor_createObjectFromName(String("ScrollBarWidget{float}"));
  ASSERT_NE(widget, nullptr);
  ASSERT_NE(stranger, nullptr);
  // The list itself takes the foreign object without complaint; the refusal belongs to the reader,
  // which is why the widget can still be saved.
  EXPECT_TRUE(widget->getMutableListItems(FALSE)->pushBack(stranger));
  stranger->release();
  const std::string xml = zor_core_test::xmlOf(widget);
  IObject* trusted = load(xml, "xml");
  EXPECT_EQ(trusted, nullptr);
  // This runs only after the expectation above has failed, so that a wrongly accepted object is
  // not leaked as well.
  if (trusted != nullptr) {
    trusted->release();
  }
  const std::string root = zor_element_test::writeDocument("XmlSerializer", widget);
  // This second path gives the reader the set of classes a widget file may hold, while load above
  // is called without one. Both have to end in null.
  IObject* untrusted = zor_element_test::readDocument("XmlDeserializer", root, &zor_getWidgetFileClasses());
  EXPECT_EQ(untrusted, nullptr);
  if (untrusted != nullptr) {
    untrusted->release();
  }
  widget->release();
}

// Real items and columns of the view's own instance read back in their lists; one of the other
// instance, or of the other list's class, fails the read, trusted or not.
TEST_F(ListViewWidgetTest, TheListsHoldOnlyItemsAndColumnsOfTheViewsOwnInstance) {
  // One case names the class put into each list and says whether the document may be read. The
  // first case is the one that loads; the other four change a single entry, either its float or
  // double instance or its kind.
  struct Case {
    const char* m_name;
    const char* m_item;
    const char* m_column;
    bool m_reads;
  };
  const Case cases[] = {
      {"own instance", "ListItem{float}", "ListColumn2D{float}", true},
      {"item of the other instance", "ListItem{double}", "ListColumn2D{float}", false},
      {"column of the other instance", "ListItem{float}", "ListColumn2D{double}", false},
      {"column among the items", "ListColumn2D{float}", "ListColumn2D{float}", false},
      {"item among the columns", "ListItem{float}", "ListItem{float}", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    IListViewWidget<float>* widget = zor_createObject<IListViewWidget<float>>();
    // The two getters create the view's own lists, which is what makes them part of the saved
    // document. Each pair joins a list with the class of the one entry it receives.
    for (const auto& [list, name] : {std::pair{widget->getMutableListItems(FALSE), c.m_item},
                                     std::pair{widget->getMutableColumns(FALSE), c.m_column}}) {
      IObject* entry = zor_createObjectFromName(String(name));
      ASSERT_NE(entry, nullptr) << name;
      // An entry such as ListItem{double} is no view item of float, so the cast gives null and the
      // entry stays unnamed. Those cases are refused anyway and need no name.
      IViewItem<float>* item = dynamic_cast<IViewItem<float>*>(entry);
      if (item != nullptr) {
        item->setName(String("Display"));
      }
      EXPECT_TRUE(list->pushBack(entry));
      entry->release();
    }
    IObject* trusted = load(zor_core_test::xmlOf(widget), "xml");
    const std::string root = zor_element_test::writeDocument("XmlSerializer", widget);
    IObject* untrusted = zor_element_test::readDocument("XmlDeserializer", root, &zor_getWidgetFileClasses());
    // Both ways of reading must agree, so the same checks run on the two results. A refused case
    // ends at the null test and has nothing to release.
    for (IObject* read : {trusted, untrusted}) {
      EXPECT_EQ(read != nullptr, c.m_reads);
      if (read == nullptr) {
        continue;
      }
      auto* view = dynamic_cast<IListViewWidget<float>*>(read);
      ASSERT_NE(view, nullptr);
      // The sizes are asserted before the first entries are dereferenced, because begin() of an
      // empty list must not be read.
      ASSERT_EQ(view->getListItems()->getSize(), 1u);
      ASSERT_EQ(view->getColumns()->getSize(), 1u);
      EXPECT_NE(dynamic_cast<IListItem<float>*>(*view->getListItems()->begin()), nullptr);
      EXPECT_NE(dynamic_cast<IListColumn2D<float>*>(*view->getColumns()->begin()), nullptr);
      // The lookup by name shows that the item came back with its contents and not merely with its
      // class.
      EXPECT_NE(view->findListItemByNameAndIndex(String("Display"), IViewItem<float>::ANY_INDEX, FALSE), nullptr);
      read->release();
    }
    widget->release();
  }
}

// The lookups over a view of list items: items "Row" 0 to 5, "Row[3]" with index 3 and "Other" 2.
TEST_F(ListViewWidgetTest, TheLookupsFindItemsByNameAndIndexOrIndexRange) {
  IListViewWidget<float>* view = zor_createObject<IListViewWidget<float>>();
  IListOfObjects* items = view->getMutableListItems(FALSE);
  // Adds one item at the end of the view's list. The order of these calls matters, since the
  // expected texts below list the hits in the order of the list.
  auto add = [&](const char* p_name, uint32_t p_index) {
    IListItem<float>* item = zor_createObject<IListItem<float>>();
    item->setName(String(p_name));
    item->setIndex(p_index);
    EXPECT_TRUE(items->pushBack(item));
    item->release();
  };
  for (uint32_t i = 0; i < 6; ++i) {
    add("Row", i);
  }
  add("Row[3]", 3);
  add("Other", 2);
  // Turns a result into text such as "Row:2 Row:3" and gives up the result's reference, so the
  // list must not be used afterwards. A null result reads "(null)", which keeps it apart from an
  // empty list, whose text is "".
  auto describe = [](IListOfObjects* p_found) {
    std::string text;
    if (p_found == nullptr) {
      return std::string("(null)");
    }
    for (auto it = p_found->beginConst(); it != p_found->endConst(); ++it) {
      auto* item = dynamic_cast<IViewItem<float>*>(*it);
      text += (text.empty() ? "" : " ") + zor_gui_test::text(item->getName()) + ":" + std::to_string(item->getIndex());
    }
    p_found->release();
    return text;
  };
  // Given as the first index it leaves the range open below, and given as the last it leaves it
  // open above.
  constexpr uint32_t ANY = 0xFFFFFFFEu;
  struct RangeCase {
    const char* m_name;
    uint32_t m_first;
    uint32_t m_last;
    const char* m_found;
  };
  // Both ends of a range count, so 2..4 gives three plain rows. Asking for "Row" also finds
  // "Row[3]", while "Row[7]" at 3..3 finds plain "Row" with index 3 but not "Row[3]", so a
  // bracketed ending is not treated alike on both sides. Upper and lower case differ: "row" finds
  // nothing.
  const RangeCase ranges[] = {
      {"Row", 2, 4, "Row:2 Row:3 Row:4 Row[3]:3"},
      {"Row", ANY, 4, "Row:0 Row:1 Row:2 Row:3 Row:4 Row[3]:3"},
      {"Row", 5, ANY, "Row:5"},
      {"Row[7]", 3, 3, "Row:3"},
      {"row", ANY, ANY, ""},
      {"Other", 3, 4, ""},
  };
  for (const RangeCase& c : ranges) {
    SCOPED_TRACE(std::string(c.m_name) + " " + std::to_string(c.m_first) + ".." + std::to_string(c.m_last));
    // With null as the target the lookup makes the result list itself, and describe releases it.
    // The two cases without a hit still expect a list, not null.
    EXPECT_EQ(describe(view->findListItemsByNameAndIndexRange(String(c.m_name), c.m_first, c.m_last, FALSE, nullptr)),
              c.m_found);
  }
  // The single lookup compares names exactly.
  IViewItem<float>* found = view->findListItemByNameAndIndex(String("Row[3]"), 3, FALSE);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(zor_gui_test::text(found->getName()), "Row[3]");
  // The range lookup above takes "Row[7]" for "Row", but here "Row[9]" finds nothing although
  // "Row" with index 3 exists. In the next line the name fits and the index does not.
  EXPECT_EQ(view->findListItemByNameAndIndex(String("Row[9]"), 3, FALSE), nullptr);
  EXPECT_EQ(view->findListItemByNameAndIndex(String("Row"), 9, FALSE), nullptr);
  view->release();
  // Without items the given list comes back as it was, and null stays null.
  IListViewWidget<float>* empty = zor_createObject<IListViewWidget<float>>();
  EXPECT_EQ(empty->findListItemsByNameAndIndexRange(String("Row"), ANY, ANY, FALSE, nullptr), nullptr);
  // The lookup hands back the pointer it was given without a reference to release for it, so one
  // release is enough for both names.
  IListOfObjects* given = zor_createObject<IListOfObjects>();
  EXPECT_EQ(empty->findListItemsByNameAndIndexRange(String("Row"), ANY, ANY, FALSE, given), given);
  EXPECT_TRUE(given->isEmpty());
  given->release();
  empty->release();
}

TEST_F(ListViewWidgetTest, TheScrollPassSizesTheBarsAndKeepsTheOffsetWithinTheContent) {
  struct Case {
    float m_visible;
    float m_content;
    double m_offset;
    bool m_scrollable;
    double m_kept;
  };
  // The furthest offset is content minus visible size, 500 - 300 = 200. An offset of 250 is
  // therefore cut to 200, 120 stays, and -5 becomes 0. When the content is no wider than the view
  // the offset returns to 0 and the bar is switched off.
  const Case cases[] = {
      {300, 500, 250, true, 200},
      {300, 500, 120, true, 120},
      {300, 300, 40, false, 0},  // as wide as the view: nothing to scroll
      {300, 200, 40, false, 0},
      {300, 500, -5, true, 0},  // never before the content's start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.m_content) + " " + std::to_string(c.m_offset));
    View<double>* widget = view<double>(RectSize<float>(c.m_visible, 100), RectSize<float>(c.m_content, 400),
                                        RectSize<float>(50, 20));
    // The reference goes straight to the stored offset and so past the clamping of the setter;
    // only this way can the pass meet an offset that is out of range.
    widget->getMutableOffsetPositionX() = c.m_offset;
    widget->updateScrollBars();
    EXPECT_EQ(widget->value<bool_t>("HScrollBar_Enabled"), c.m_scrollable ? TRUE : FALSE);
    EXPECT_EQ(widget->value<bool_t>("HScrollBar_Hidden"), c.m_scrollable ? FALSE : TRUE);
    // The pass writes the corrected offset back into the widget, not only into the look, so the
    // bar, the container and the getter agree on it.
    EXPECT_EQ(widget->getOffsetPositionX(), c.m_kept);
    EXPECT_EQ(widget->value<float>("HScrollBar_Value"), static_cast<float>(c.m_kept));
    EXPECT_EQ(widget->value<float>("ContainerView_OffsetPosition_X"), static_cast<float>(c.m_kept));
    // The range and the steps of the horizontal bar are checked where there is something to
    // scroll. The steps expected there are 8 and 40, whatever the average width of 50.
    if (c.m_scrollable) {
      EXPECT_EQ(widget->value<float>("HScrollBar_Max"), c.m_content - c.m_visible);
      EXPECT_EQ(widget->value<float>("HScrollBar_SmallChange"), 8.0f);
      EXPECT_EQ(widget->value<float>("HScrollBar_LargeChange"), 40.0f);
    }
    // The vertical steps follow the average item.
    EXPECT_EQ(widget->value<float>("VScrollBar_SmallChange"), 20.0f);
    EXPECT_EQ(widget->value<float>("VScrollBar_LargeChange"), 100.0f);
    // The vertical range is 400 - 100 = 300 in every case, since the cases change only the widths.
    EXPECT_EQ(widget->value<float>("VScrollBar_Max"), 300.0f);
    EXPECT_EQ(widget->getVScrollBarSmallChange(), 20.0);
    widget->release();
  }
}

TEST_F(ListViewWidgetTest, ASwitchedOffVerticalBarKeepsItsFlagsAndAnIncompleteLookLeavesTheOffsets) {
  View<float>* widget = view<float>(RectSize<float>(300, 100), RectSize<float>(500, 400), RectSize<float>(50, 20));
  widget->setVScroll(FALSE);
  // Switching the bar off already writes its hidden flag, so the record is emptied to count the
  // writes of the pass alone.
  widget->forget();
  widget->updateScrollBars();
  // For a bar that is switched off the pass leaves the enabled flag alone and writes hidden once,
  // as TRUE, but it still keeps the range up to date.
  EXPECT_EQ(widget->writeCount("VScrollBar_Enabled"), 0u);
  EXPECT_EQ(widget->writeCount("VScrollBar_Hidden"), 1u);
  EXPECT_EQ(widget->value<bool_t>("VScrollBar_Hidden"), TRUE);
  EXPECT_EQ(widget->writeCount("VScrollBar_Max"), 1u);
  widget->release();

  // No sizes are scripted here, so the pass cannot work out a range. It writes the two hidden
  // flags and stops; clamping to an unknown size would have moved the offset of 12.
  View<float>* blind = new View<float>();
  blind->getMutableOffsetPositionX() = 12;
  blind->updateScrollBars();
  EXPECT_EQ(blind->writes(), (std::vector<std::string>{"Bool HScrollBar_Hidden=FALSE", "Bool VScrollBar_Hidden=FALSE"}));
  EXPECT_EQ(blind->getOffsetPositionX(), 12.0f);
  blind->release();
}

TEST_F(ListViewWidgetTest, TheOffsetSettersClampToTheLastSizes) {
  View<float>* widget = view<float>(RectSize<float>(300, 100), RectSize<float>(500, 400), RectSize<float>(50, 20));
  // The setters clamp to the sizes of the last pass, so one pass has to run before them. It leaves
  // 500 - 300 = 200 and 400 - 100 = 300 as the furthest offsets.
  widget->updateScrollBars();
  struct Case {
    float m_asked;
    float m_kept;
  };
  for (const Case& c : {Case{-5, 0}, Case{150, 150}, Case{900, 200}}) {
    SCOPED_TRACE(c.m_asked);
    widget->forget();
    // With FALSE the setter moves the container and leaves the bar's value unwritten, so one line
    // is expected. With TRUE, as for the vertical offset below, the bar's value follows too.
    widget->setOffsetPositionX(c.m_asked, FALSE);
    EXPECT_EQ(widget->getOffsetPositionX(), c.m_kept);
    EXPECT_EQ(widget->writes(), (std::vector<std::string>{"Float ContainerView_OffsetPosition_X=" +
                                                          std::to_string(static_cast<int>(c.m_kept))}));
  }
  widget->setOffsetPositionY(1000, TRUE);
  EXPECT_EQ(widget->getOffsetPositionY(), 300.0f);
  EXPECT_EQ(widget->value<float>("VScrollBar_Value"), 300.0f);
  widget->release();
}

TEST_F(ListViewWidgetTest, AnUnknownBehaviorIsKeptShownAsIconsAndWarnedOnce) {
  View<float>* widget = new View<float>();
  // The output is captured around the setter alone, so the count of warnings belongs to this one
  // call.
  const std::string log = zor_core_test::captureStdout(
      [&] { widget->setBehavior(static_cast<ListViewWidgetBehaviorEnum>(7)); });
  EXPECT_NE(log.find("Unsupported ListViewWidget behavior:7"), std::string::npos) << log;
  // The second search starts one character after the first hit, so it finds a text only if the
  // warning was printed twice.
  EXPECT_EQ(log.find("Unsupported", log.find("Unsupported") + 1), std::string::npos) << log;
  EXPECT_EQ(widget->value<int32_t>("ContainerView_ViewMode"), 0);
  // The unknown number survives in the widget while the look is given view mode 0; a later known
  // value is shown normally again.
  EXPECT_EQ(static_cast<int32_t>(widget->getBehavior()), 7);
  widget->setBehavior(ListViewWidgetBehaviorEnum::ROWS_COLUMNS);
  EXPECT_EQ(widget->value<int32_t>("ContainerView_ViewMode"), 2);
  widget->release();
}

TEST_F(ListViewWidgetTest, TheFontSetterWritesAllSevenFontVariables) {
  View<float>* widget = new View<float>();
  // The four flags stand for bold, italic, underline and strike-out, as the writes below show.
  // Only underline is TRUE, so mixing it up with a neighbour changes the list.
  FontDescription font(String("Mono"), 12.0f, FALSE, FALSE, TRUE, FALSE);
  widget->setItemTextFont(font);
  // The whole list is compared, which fixes the order and the number of writes as well. The raster
  // flag is written although the font was made without naming it.
  EXPECT_EQ(widget->writes(),
            (std::vector<std::string>{"String ContainerView_Item_Text_Font_Family=Mono",
                                      "Float ContainerView_Item_Text_Font_Size=12",
                                      "Bool ContainerView_Item_Text_Font_Bold=FALSE",
                                      "Bool ContainerView_Item_Text_Font_Italic=FALSE",
                                      "Bool ContainerView_Item_Text_Font_Underline=TRUE",
                                      "Bool ContainerView_Item_Text_Font_StrikeOut=FALSE",
                                      "Bool ContainerView_Item_Text_Font_Raster=FALSE"}));
  widget->release();
}

TEST_F(ListViewWidgetTest, SettersWriteTheirVariableSkipUnchangedValuesAndOnlyStoreWhileLocked) {
  View<float>* widget = new View<float>();
  widget->setItemSelectedMouseOnBackgroundType(BackgroundTypeEnum::IMAGE);
  widget->setMarginTop(2.5f);
  widget->setHScroll(FALSE);
  widget->setBackgroundType(BackgroundTypeEnum::IMAGE);
  // Most setters give one line, but the background type gives two, because it hides the colour and
  // shows the image. Switching a bar off is written as hidden TRUE, so the sense is reversed.
  EXPECT_EQ(widget->writes(), (std::vector<std::string>{"Int32 ContainerView_Item_Selected_MouseOn_Background_Type=2",
                                                        "Float ContainerView_MarginTop=2.5",
                                                        "Bool HScrollBar_Hidden=TRUE",
                                                        "Bool Background_Color_Hidden=TRUE",
                                                        "Bool Background_Image_Hidden=FALSE"}));
  widget->beginSkipUnchanged();
  widget->forget();
  // The margin is already 2.5, so this call writes nothing even though the record was emptied; the
  // following 3.0 is the one line left.
  widget->setMarginTop(2.5f);
  widget->setMarginTop(3.0f);
  EXPECT_EQ(widget->writes(), (std::vector<std::string>{"Float ContainerView_MarginTop=3"}));
  (void)widget->endSkipUnchanged();

  widget->lockAspectUpdate();
  widget->forget();
  widget->setItemOutOfFocusTextColor(ColorRGBA<float>(1, 0, 0, 1));
  widget->setBorder(BorderTypeEnum::THIN);
  widget->updateUnfoldedAspect();
  // While locked, even an explicit update must leave the container and the bars alone. Lines for
  // other variables are allowed, so the loop tests the names and not the count.
  for (const std::string& line : widget->writes()) {
    EXPECT_EQ(line.find("ContainerView_"), std::string::npos) << line;
    EXPECT_EQ(line.find("ScrollBar_"), std::string::npos) << line;
  }
  EXPECT_EQ(widget->getItemOutOfFocusTextColor(), ColorRGBA<float>(1, 0, 0, 1));
  (void)widget->unlockAspectUpdate();
  // The look refuses the thin border before the update runs, so the update has to fall back and
  // the feature ends as "Normal".
  widget->refusePart("ThinBorder");
  widget->forget();
  widget->updateUnfoldedAspect();
  // The colour was stored under the lock and reaches the look now, once. The raster flag was not
  // touched at all, which shows that the update writes the stored fields and not just the changed
  // ones.
  EXPECT_EQ(widget->writeCount("ContainerView_Item_OutOfFocus_Text_Color"), 1u);
  EXPECT_EQ(widget->writeCount("ContainerView_Item_Text_Font_Raster"), 1u);
  EXPECT_EQ(widget->getSelectedAspectFeature(), String("Normal"));
  widget->release();
}

TEST_F(ListViewWidgetTest, ItOwnsItsSeventyOneVariables) {
  View<float>* widget = new View<float>();
  for (const char* name : {"Background_Image_SubImageID", "ContainerView_Item_Selected_OutOfFocus_Background_Type",
                           "ContainerView_Item_Text_Font_StrikeOut", "VScrollBar_Max", "ContainerView_OffsetPosition_Y",
                           "Temp_AverageItemSize", "ContainerView_LineCounter", "PageIndex"}) {
    EXPECT_TRUE(widget->setFeedbackValue(String(name))) << name;
  }
  // Names are matched whole: a bare beginning such as "ContainerView" is refused, and so is
  // "SelectedOutOfFocus" without the underscore that the real names have.
  for (const char* name : {"HScrollBar_Min", "ContainerView", "ContainerView_Item_SelectedOutOfFocus_Text_Color"}) {
    EXPECT_FALSE(widget->setFeedbackValue(String(name))) << name;
  }
  widget->release();
}

// On a real instance element bound to a real template: the view's own variables reach the look's
// nodes but are never kept with the instance, while a declared variable of others is.
TEST_F(ListViewWidgetTest, ItsOwnVariablesReachTheLookButNeverTheInstancesStoredValues) {
  IMultiAspectElement2D<float>* look = zor_createObject<IMultiAspectElement2D<float>>();
  IElement2D<float>* bar = zor_createObject<IElement2D<float>>();
  bar->setName(String("HBar"));
  ASSERT_TRUE(look->pushBack(bar));
  IElementAspect* aspect = zor_createObject<IElementAspect>();
  aspect->setAction(String("Normal"));
  aspect->pushBackElementLayer(bar->getGUID());
  ASSERT_TRUE(look->pushBackAspect(aspect));
  aspect->release();
  bar->release();
  ITemplate2D<float>* source = zor_createObject<ITemplate2D<float>>();
  source->setContent(look);
  // The three variables drive the same node, so the only difference between them is whose they
  // are: two belong to the view, and "Other_Hidden" does not.
  for (const char* name : {"HScrollBar_Hidden", "ContainerView_LineCounter", "Other_Hidden"}) {
    VariableDescriptor* flag = zor_createBooleanVariableDescriptor(String(name), VariableCategoryEnum(), FALSE,
                                                                   static_cast<const bool_t*>(nullptr));
    flag->pushBackPropagationPath(String("nodes[HBar].hidden"));
    ASSERT_TRUE(source->insertVariableDescriptor(flag));
    flag->release();
  }
  IListViewWidget<float>* widget = zor_createObject<IListViewWidget<float>>();
  widget->getMutableReference().refObject(source, source->getGUID());
  widget->getMutableReference().setDirty(FALSE);
  widget->setUnfoldedAspect(look);
  // The look must be in place before this call, because the write has to travel along the
  // propagation path to the node that is examined next.
  widget->setHScroll(FALSE);
  IElement* shown = widget->getUnfoldedAspect()->findByNameAndIndex(String("HBar"), IElement::ANY_INDEX, FALSE);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isHidden(TRUE));
  // Setting one of the view's own variables through the general setter also reports success, yet
  // the value must not show up among the stored ones below.
  EXPECT_TRUE(widget->setAspectVariableValueBool(String("ContainerView_LineCounter"), TRUE));
  EXPECT_TRUE(widget->setAspectVariableValueBool(String("Other_Hidden"), TRUE));
  IObject* copy = load(zor_core_test::xmlOf(widget), "xml");
  ASSERT_NE(copy, nullptr);
  // The live widget and its reloaded copy must both pass, so neither the setter nor the document
  // may bring the view's own variables in. The count of 1 for "Other_Hidden" proves that the map
  // is really filled.
  for (IListViewWidget<float>* held : {widget, dynamic_cast<IListViewWidget<float>*>(copy)}) {
    AspectVariablesByName* stored = held->getAspectVariables(FALSE);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->count(String("HScrollBar_Hidden")), 0u);
    EXPECT_EQ(stored->count(String("ContainerView_LineCounter")), 0u);
    EXPECT_EQ(stored->count(String("Other_Hidden")), 1u);
  }
  copy->release();
  widget->release();
  source->release();
  look->release();
}

TEST_F(ListViewWidgetTest, WritesTheListReadersSeedsWhenAsked) {
  // Without the variable the test is skipped and touches no files. Its value is used as the
  // directory, which must exist already, since fopen does not create one.
  const char* seeds = getenv("ZOR_WRITE_GUI_LIST_SEEDS");
  if (seeds == nullptr) {
    GTEST_SKIP();
  }
  IListViewWidget<double>* widget = zor_createObject<IListViewWidget<double>>();
  widget->setBehavior(ListViewWidgetBehaviorEnum::ROWS_COLUMNS);
  widget->setBorder(BorderTypeEnum::THIN);
  widget->setMarginLeft(4.5);
  widget->setItemSelectedBackgroundImageGUIDRef(zor_makeGUID("7a1c2d3e-4f50-4617-8829-3a4b5c6d7e8f"));
  IListItem<double>* item = zor_createObject<IListItem<double>>();
  zor_gui_test::fillListItem<double>(item);
  EXPECT_TRUE(widget->getMutableListItems(FALSE)->pushBack(item));
  item->release();
  IListColumn2D<double>* column = zor_createObject<IListColumn2D<double>>();
  zor_gui_test::fillListColumn<double>(column);
  EXPECT_TRUE(widget->getMutableColumns(FALSE)->pushBack(column));
  column->release();
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    Array<unsigned char> data;
    ASSERT_TRUE(zor_saveToData(widget, data, String(format), FALSE, String()));
    const std::string path = std::string(seeds) + "/view." + format;
    // Binary mode keeps the bytes as they were saved, also on a platform that would translate line
    // ends in text mode.
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    EXPECT_EQ(fwrite(data.getData(), 1, data.getSize(), file), data.getSize());
    fclose(file);
  }
  widget->release();
}

}  // namespace zor_list_view_widget_test
