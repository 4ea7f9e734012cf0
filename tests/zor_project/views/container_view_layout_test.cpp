// The container view's layout pass: where it places the items of each mode, what it measures and
// publishes, the ancestor it sizes to its content, how it keeps, recycles and makes the elements
// of the items on screen, which look it hands to them, and what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/project/project_enums.h"
#include "zor_common/variant/variable_value.h"
#include "zor_core/core_test_support.h"
#include "zor_project/views/container_view_test_support.h"
#include "zor_project/views/view_test_support.h"

namespace zor_container_view_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// Drives the layout through whole passes and compares what it publishes with placements worked out
// by hand or by a plain walk down the list. A test brings the container to a known state, adds
// items, calls pass() with the screen rectangle, then reads placed(), size() and elementOf(). The
// fake counts references, measures and relayouts, so a count taken before a pass and compared
// after it tells reused elements from new ones. Recycling, kept sizes and cleared look flags need
// a second pass over the same container to show.
class ContainerViewLayoutTest : public ContainerViewFixture {};

// One row of the layout table. The defaults describe five 50 x 20 rows in a 200 x 100 rectangle,
// so a case names just what differs. The cases use designated initializers, which C++ accepts in
// declaration order alone: moving a field here means reordering the cases too.
struct LayoutCase {
  const char* m_what;
  int32_t m_viewMode = 1;
  int32_t m_treeViewMode = 0;
  float m_margins[4] = {0, 0, 0, 0};
  float m_offset[2] = {0, 0};
  bool m_marginNewline = false;
  // Far wider than any rectangle in the table, so icons do not wrap on this limit unless a case
  // lowers it.
  float m_maxHorizontalSpace = 65536;
  uint32_t m_maxHeightInRows = 0;
  bool m_irregular = false;
  // The items add the content the fake reports (30 x 12, wider by 5 per index) to their size.
  bool m_addContent = false;
  // An opened chain of three items, each the only child of the one before, in place of a list.
  bool m_chain = false;
  // The parent is sized to the content's height.
  bool m_contentHeightTarget = false;
  float m_rect[2] = {200, 100};
  uint32_t m_items = 5;
  float m_itemSize[2] = {50, 20};
  // Above zero it replaces the width of item 0 after the items are made; zero leaves that item
  // like the others.
  float m_firstWidth = 0;
  std::vector<Placed> m_placed;
  // Height of the whole list, not of the part on screen: 100 rows of 20 give 2000 although six are
  // placed.
  float m_contentHeight = 0;
  uint32_t m_measuredWidth = 0;
  // Negative means that no ancestor is resized, and the test then expects no relayout at all.
  float m_targetHeight = -1;
};

// Expected rows p_first to p_last, both included. p_y is where row 0 would lie, not the first row
// returned: rowsFrom(1, 6, 0, -30, 50, 20) starts with row 1 at -30 + 20 = -10. It suits lists of
// equal heights whose indices match their positions.
std::vector<Placed> rowsFrom(uint32_t p_first, uint32_t p_last, float p_x, float p_y, float p_width, float p_height) {
  std::vector<Placed> rows;
  for (uint32_t i = p_first; i <= p_last; ++i) {
    rows.push_back({i, p_x, p_y + p_height * static_cast<float>(i), p_width, p_height});
  }
  return rows;
}

// Runs one pass per case and checks the placements, the three published sizes, the resized parent
// and the links of each element made.
TEST_F(ContainerViewLayoutTest, PlacesMeasuresAndSizesEveryModeAsItsCaseSays) {
  // Edges count as on screen: in a height of 100, row 5 starts at exactly 100 and is still placed.
  // Icons wrap when the next one would cross the limit: with 40 wide icons and a limit of 100, the
  // third would end at 120 and starts a new row at x 0. A first icon of 150 wraps as well, so row
  // one stays empty yet counts in the content height, 3 x 10 = 30.
  const LayoutCase cases[] = {
      {.m_what = "rows touching either edge count",
       .m_items = 100,
       .m_placed = rowsFrom(0, 5, 0, 0, 50, 20),
       .m_contentHeight = 2000,
       .m_measuredWidth = 50},
      {.m_what = "rows scrolled by 30",
       .m_offset = {0, 30},
       .m_items = 100,
       .m_placed = rowsFrom(1, 6, 0, -30, 50, 20),
       .m_contentHeight = 2000,
       .m_measuredWidth = 50},
      {.m_what = "rows inside margins, scrolled sideways",
       .m_margins = {5, 7, 3, 2},
       .m_offset = {2, 0},
       .m_items = 3,
       .m_placed = rowsFrom(0, 2, 3, 3, 50, 20),
       .m_contentHeight = 60,
       .m_measuredWidth = 50},
      {.m_what = "an unknown view mode lays rows out",
       .m_viewMode = 7,
       .m_items = 2,
       .m_placed = rowsFrom(0, 1, 0, 0, 50, 20),
       .m_contentHeight = 40,
       .m_measuredWidth = 50},
      {.m_what = "icons wrap after the horizontal limit",
       .m_viewMode = 0,
       .m_maxHorizontalSpace = 100,
       .m_itemSize = {40, 10},
       .m_placed = {{0, 0, 0, 40, 10}, {1, 40, 0, 40, 10}, {2, 0, 10, 40, 10}, {3, 40, 10, 40, 10},
                    {4, 0, 20, 40, 10}},
       .m_contentHeight = 30,
       .m_measuredWidth = 40},
      {.m_what = "icons wrap at the right margin",
       .m_viewMode = 0,
       .m_margins = {10, 10, 0, 0},
       .m_marginNewline = true,
       .m_rect = {100, 100},
       .m_items = 3,
       .m_itemSize = {40, 10},
       .m_placed = {{0, 10, 0, 40, 10}, {1, 50, 0, 40, 10}, {2, 10, 10, 40, 10}},
       .m_contentHeight = 20,
       .m_measuredWidth = 40},
      {.m_what = "a first icon wider than the limit leaves the first row empty",
       .m_viewMode = 0,
       .m_maxHorizontalSpace = 100,
       .m_items = 2,
       .m_itemSize = {40, 10},
       .m_firstWidth = 150,
       .m_placed = {{0, 0, 10, 150, 10}, {1, 0, 20, 40, 10}},
       .m_contentHeight = 30,
       .m_measuredWidth = 150},
      {.m_what = "indented rows shift by their depth",
       .m_treeViewMode = 1,
       .m_chain = true,
       .m_placed = {{0, 4, 0, 50, 20}, {1, 24, 20, 50, 20}, {2, 44, 40, 50, 20}},
       .m_contentHeight = 60,
       .m_measuredWidth = 50},
      {.m_what = "rows and columns are never indented",
       .m_viewMode = 2,
       .m_treeViewMode = 1,
       .m_chain = true,
       .m_placed = rowsFrom(0, 2, 0, 0, 50, 20),
       .m_contentHeight = 60,
       .m_measuredWidth = 50},
      {.m_what = "an unknown tree mode indents nothing",
       .m_treeViewMode = 9,
       .m_items = 2,
       .m_placed = rowsFrom(0, 1, 0, 0, 50, 20),
       .m_contentHeight = 40,
       .m_measuredWidth = 50},
      {.m_what = "content sizes measured once stand for every item",
       .m_addContent = true,
       .m_items = 3,
       .m_itemSize = {10, 4},
       .m_placed = rowsFrom(0, 2, 0, 0, 40, 16),
       .m_contentHeight = 48,
       .m_measuredWidth = 40},
      {.m_what = "irregular items are measured one by one",
       .m_irregular = true,
       .m_addContent = true,
       .m_items = 3,
       .m_itemSize = {10, 4},
       .m_placed = {{0, 0, 0, 40, 16}, {1, 0, 16, 45, 16}, {2, 0, 32, 50, 16}},
       .m_contentHeight = 48,
       .m_measuredWidth = 50},
      {.m_what = "more items than the row limit: five rows of content and the allowance",
       .m_maxHeightInRows = 5,
       .m_contentHeightTarget = true,
       .m_items = 8,
       .m_placed = rowsFrom(0, 5, 0, 0, 50, 20),
       .m_contentHeight = 160,
       .m_measuredWidth = 66,
       .m_targetHeight = 103},
      {.m_what = "as many items as the row limit: no allowance",
       .m_maxHeightInRows = 5,
       .m_contentHeightTarget = true,
       .m_items = 5,
       .m_placed = rowsFrom(0, 4, 0, 0, 50, 20),
       .m_contentHeight = 100,
       .m_measuredWidth = 50,
       .m_targetHeight = 103},
      {.m_what = "margins and the target's own height add to the content height",
       .m_margins = {0, 0, 4, 6},
       .m_contentHeightTarget = true,
       .m_items = 2,
       .m_placed = rowsFrom(0, 1, 0, 4, 50, 20),
       .m_contentHeight = 40,
       .m_measuredWidth = 50,
       .m_targetHeight = 57},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.m_what);
    // Gives each case a fresh fixture. Tearing down first keeps the calls paired with the SetUp
    // and TearDown that googletest itself makes around the test body. Pointers taken from the
    // fixture must not be carried from one case to the next.
    TearDown();
    SetUp();
    m_container->setViewMode(static_cast<ViewModeEnum>(c.m_viewMode));
    m_container->setTreeViewMode(static_cast<TreeViewModeEnum>(c.m_treeViewMode));
    m_container->setMarginLeft(c.m_margins[0]);
    m_container->setMarginRight(c.m_margins[1]);
    m_container->setMarginTop(c.m_margins[2]);
    m_container->setMarginBottom(c.m_margins[3]);
    m_container->setOffsetPosition(Vector2<float>(c.m_offset[0], c.m_offset[1]));
    m_container->setMarginNewline(c.m_marginNewline ? TRUE : FALSE);
    m_container->setMaxHorizontalSpace(c.m_maxHorizontalSpace);
    m_container->setMaxHeightInRows(c.m_maxHeightInRows);
    m_container->setIrregularItems(c.m_irregular ? TRUE : FALSE);
    // Matters where m_addContent is set. An item of 10 x 4 then becomes 40 x 16, and with
    // irregular items index 1 gets 10 + 30 + 5 = 45 and index 2 gets 50. Without the irregular
    // flag, the 40 measured for the first item serves them all.
    m_fake.m_contentWidth = 30;
    m_fake.m_contentHeight = 12;
    m_fake.m_widthStep = 5;
    std::vector<IViewItem<float>*> items;
    if (c.m_chain) {
      items = addItems(1, *m_rows, c.m_itemSize[0], c.m_itemSize[1]);
      // Each child goes under the item added last, which is opened so that the child is unfolded
      // and gets a row. The index equals the depth, which lets the expected placements name the
      // chain as 0, 1, 2.
      for (uint32_t depth = 1; depth < 3; ++depth) {
        IViewItem<float>* child = zor_createObject<IViewItem<float>>();
        child->setName(String("Item"));
        child->setIndex(depth);
        child->getMutableItemBoundary().m_fixedSize = RectSize<float>(c.m_itemSize[0], c.m_itemSize[1]);
        m_rows->bind(child);
        items.back()->setOpened(TRUE);
        ASSERT_TRUE(items.back()->pushBack(child));
        items.push_back(child);
        // Drops the reference from creation. The raw pointer kept in items stays usable because
        // the parent item now holds the child.
        child->release();
      }
    } else {
      items = addItems(c.m_items, *m_rows, c.m_itemSize[0], c.m_itemSize[1]);
    }
    if (c.m_firstWidth > 0) {
      items[0]->getMutableItemBoundary().m_fixedSize.width = c.m_firstWidth;
    }
    for (IViewItem<float>* item : items) {
      item->getMutableItemBoundary().m_addContentWidth = c.m_addContent ? TRUE : FALSE;
      item->getMutableItemBoundary().m_addContentHeight = c.m_addContent ? TRUE : FALSE;
    }
    if (c.m_contentHeightTarget) {
      // Both settings are needed for the height cases: the container names the ancestor to resize,
      // and that ancestor's anchor says that its height follows the content.
      m_container->setParentToResize(1);
      m_parent->getMutableBoundary().heightAnchor = static_cast<uint8_t>(SizeHeightAnchorEnum::CONTENT_HEIGHT);
      m_parent->getMutableBoundary().height = 0;
    }
    const Rect<float> rect(0, 0, c.m_rect[0], c.m_rect[1]);
    pass(rect);
    // Compares order as well as geometry, so a row placed correctly but published out of turn
    // fails too.
    EXPECT_EQ(placed(), c.m_placed);
    EXPECT_EQ(size("tempMaxContainerSize"), RectSize<float>(static_cast<float>(c.m_measuredWidth), c.m_contentHeight));
    // The published screen size is the rectangle less the margins: margins of 5, 7, 3 and 2 leave
    // 188 x 95 of 200 x 100.
    EXPECT_EQ(size("tempContainerSizeOnScreen"),
              RectSize<float>(c.m_rect[0] - c.m_margins[0] - c.m_margins[1], c.m_rect[1] - c.m_margins[2] - c.m_margins[3]));
    // Rows average over every row, icons over those on screen.
    const size_t sized = c.m_viewMode == 0 ? c.m_placed.size() : items.size();
    // The oversized first icon shows that the empty row weighs in: a content height of 30 over two
    // icons averages 15, not 10. With nothing to divide by, the expected average is 1.
    const float average = sized == 0 ? 1.0f : c.m_contentHeight / static_cast<float>(sized);
    EXPECT_EQ(size("tempAverageItemSize").height, average);
    if (c.m_targetHeight >= 0) {
      EXPECT_EQ(m_parent->getElement2DReserved()->getContentRect().height, c.m_targetHeight);
      // Exactly one relayout, and of the resized parent itself: a second one would mean that the
      // pass repeats the work.
      EXPECT_EQ(m_fake.m_relayouts, 1u);
      EXPECT_EQ(m_fake.m_lastRelayout, m_parent);
    } else {
      EXPECT_EQ(m_fake.m_relayouts, 0u);
    }
    // Every element is a clone linked under the items' container, showing its item's name.
    for (IViewItem<float>* item : items) {
      IInstanceElement2D<float>* element = elementOf(item);
      // Items off screen have no element, so the link checks below cover the items that were
      // placed.
      if (element == nullptr) {
        continue;
      }
      // getParent hands out a reference of its own, which is why it is released below once
      // compared.
      ITreeNodeListOfObjects* parent = element->getParent(1);
      EXPECT_EQ(parent, static_cast<ITreeNodeListOfObjects*>(m_itemsContainer));
      if (parent != nullptr) {
        parent->release();
      }
      EXPECT_EQ(element->getIndex(), item->getIndex());
      EXPECT_EQ(element->getParentToResize(), 2u);
      EXPECT_FALSE(item->isDirty());
    }
  }
}

// A row template drawing the widest rows plus the shortcut sizes a ROWS parent to its content.
TEST_F(ContainerViewLayoutTest, ParentWidthFollowsTheWidestRowAndShortcutOnlyInRows) {
  for (ViewModeEnum mode : {ViewModeEnum::ROWS, ViewModeEnum::ICONS, ViewModeEnum::ROWS_COLUMNS}) {
    SCOPED_TRACE(static_cast<int>(mode));
    TearDown();
    SetUp();
    m_container->setViewMode(mode);
    m_container->setMarginLeft(3);
    m_container->setMarginRight(5);
    m_container->setParentToResize(1);
    m_parent->getMutableBoundary().widthAnchor = static_cast<uint8_t>(SizeWidthAnchorEnum::CONTENT_WIDTH);
    m_parent->getMutableBoundary().width = 0;
    m_parent->getElement2DReserved()->setContentRect(Rect<float>(0, 0, 1, 1));
    m_fake.m_shortcutWidth = 12;
    std::vector<IViewItem<float>*> items = addItems(2, *m_rows, 50, 20);
    pass(Rect<float>(0, 0, 200, 100));
    // Checked in each mode: the shortcut is measured and kept on the item even where the parent's
    // width does not follow it.
    EXPECT_EQ(items[0]->getShortcutWidth(), 12.0f);
    const float expected = mode == ViewModeEnum::ROWS ? 50 + 3 + 5 + 12 + 32 : 1;
    EXPECT_EQ(m_parent->getElement2DReserved()->getContentRect().width, expected);
    EXPECT_EQ(m_fake.m_relayouts, mode == ViewModeEnum::ROWS ? 1u : 0u);
  }
}

// The height of 90 is chosen with the row height: rows 0 to 4 are on screen and row 5, at 100, is
// not. Scrolling by 25 puts the end of row 0 at -5 and row 5 at 75, so one row leaves as one
// enters and five elements are enough throughout.
TEST_F(ContainerViewLayoutTest, ScrollingByOneRowKeepsElementsAndRecyclesTheOneThatLeft) {
  std::vector<IViewItem<float>*> items = addItems(100, *m_rows, 50, 20);
  pass(Rect<float>(0, 0, 200, 90));
  ASSERT_EQ(placed(), rowsFrom(0, 4, 0, 0, 50, 20));
  std::vector<IInstanceElement2D<float>*> before;
  for (uint32_t i = 0; i <= 4; ++i) {
    before.push_back(elementOf(items[i]));
  }
  // Counters are taken after the first pass, which has to clone and measure; from here on they
  // must stand still.
  const uint32_t references = m_fake.m_references;
  const uint32_t measures = m_fake.m_measures;

  // Row 0 ends above the top edge.
  m_container->setOffsetPosition(Vector2<float>(0, 25));
  pass(Rect<float>(0, 0, 200, 90));
  EXPECT_EQ(placed(), rowsFrom(1, 5, 0, -25, 50, 20));
  EXPECT_EQ(m_fake.m_references, references) << "nothing cloned";
  EXPECT_EQ(m_fake.m_measures, measures) << "nothing measured";
  for (uint32_t i = 1; i <= 4; ++i) {
    EXPECT_EQ(elementOf(items[i]), before[i]) << i;
  }
  EXPECT_EQ(elementOf(items[0]), nullptr);
  // The element freed by row 0 must be wholly handed over: the same object, now pointing to item
  // 5, carrying its index, with the item no longer dirty.
  IInstanceElement2D<float>* recycled = elementOf(items[5]);
  EXPECT_EQ(recycled, before[0]);
  EXPECT_EQ(recycled->getInstanceElement2DReserved()->getViewItem(FALSE), items[5]);
  EXPECT_EQ(recycled->getIndex(), 5u);
  EXPECT_FALSE(items[5]->isDirty());

  // Back again, and a jump to the end: still nothing cloned.
  m_container->setOffsetPosition(Vector2<float>(0, 0));
  pass(Rect<float>(0, 0, 200, 90));
  // At this offset row 94 ends at 1900 - 1915 = -15 and row 95 at 5, so the rows on screen are 95
  // to 99. None of them was shown before, and the five existing elements still have to serve them
  // all.
  m_container->setOffsetPosition(Vector2<float>(0, 1915));
  pass(Rect<float>(0, 0, 200, 90));
  EXPECT_EQ(placed(), rowsFrom(95, 99, 0, -1915, 50, 20));
  EXPECT_EQ(m_fake.m_references, references);
}

// The layout keeps the size of every unfolded item beside the list and finds the rows on screen
// from it: each change of an item's size or hidden flag, and each change of the list, shows in
// the next pass (a stale size would put every later row in the wrong place).
TEST_F(ContainerViewLayoutTest, EveryChangeOfAnItemsSizeOrPlaceShowsInTheNextPass) {
  typedef std::vector<IViewItem<float>*> Items;
  // The change is a plain function pointer, which a lambda converts to only when it captures
  // nothing. Whatever a change needs therefore has to come in through the three parameters.
  struct Case {
    const char* m_what;
    void (*m_change)(IContainerViewElement2D<float>* p_container, const Items& p_items, const ItemLook& p_look);
    // The indices laid out, with their heights, from the top.
    std::vector<std::pair<uint32_t, float>> m_rows;
    // Item 0 is 40 high from the start.
    bool m_firstTall = false;
  };
  const Case cases[] = {
      {"nothing", [](IContainerViewElement2D<float>*, const Items&, const ItemLook&) {},
       {{0, 20}, {1, 20}, {2, 20}, {3, 20}, {4, 20}}},
      {"set boundary",
       [](IContainerViewElement2D<float>*, const Items& p_items, const ItemLook&) {
         // Takes a copy and hands it back through the setter; the next case writes through the
         // mutable reference instead, where no setter runs after the new height is stored. The
         // layout has to notice both.
         ItemBoundary<float> boundary = p_items[1]->getItemBoundary();
         boundary.m_fixedSize.height = 30;
         p_items[1]->setItemBoundary(boundary);
       },
       {{0, 20}, {1, 30}, {2, 20}, {3, 20}, {4, 20}}},
      {"boundary changed in place",
       [](IContainerViewElement2D<float>*, const Items& p_items, const ItemLook&) {
         p_items[2]->getMutableItemBoundary().m_fixedSize.height = 5;
       },
       {{0, 20}, {1, 20}, {2, 5}, {3, 20}, {4, 20}}},
      {"maximum height",
       [](IContainerViewElement2D<float>*, const Items& p_items, const ItemLook&) {
         // The fixed height stays 20; the maximum caps it, and the row takes 10.
         p_items[0]->getMutableItemBoundary().m_maxHeight = 10;
       },
       {{0, 10}, {1, 20}, {2, 20}, {3, 20}, {4, 20}}},
      {"hidden",
       [](IContainerViewElement2D<float>*, const Items& p_items, const ItemLook&) { p_items[1]->setHidden(TRUE); },
       {{0, 20}, {2, 20}, {3, 20}, {4, 20}}},
      {"hidden by path",
       [](IContainerViewElement2D<float>*, const Items& p_items, const ItemLook&) {
         // The value is created here and so released here, after the item has taken what it needs
         // from it.
         VariableValue* hidden = zor_createBooleanVariableValue(String("hidden"), TRUE);
         EXPECT_TRUE(p_items[3]->setVariableValue(String("hidden"), hidden));
         hidden->release();
       },
       {{0, 20}, {1, 20}, {2, 20}, {4, 20}}},
      {"inserted",
       [](IContainerViewElement2D<float>* p_container, const Items&, const ItemLook& p_look) {
         IViewItem<float>* added = zor_createObject<IViewItem<float>>();
         // Index 9 differs from the item's place in the list, which shows that rows follow list
         // order and not the index: 9 comes first at y 0 and item 0 moves down to 40.
         added->setIndex(9);
         added->getMutableItemBoundary().m_fixedSize = RectSize<float>(50, 40);
         p_look.bind(added);
         IListOfObjects* items = p_container->getMutableViewItems(FALSE);
         EXPECT_TRUE(items->pushFront(added));
         added->release();
         // The list is changed directly, not through the container, so each such change marks it
         // dirty by hand to announce it to the next pass.
         items->setDirty(TRUE);
       },
       {{9, 40}, {0, 20}, {1, 20}, {2, 20}, {3, 20}, {4, 20}}},
      {"removed",
       [](IContainerViewElement2D<float>* p_container, const Items& p_items, const ItemLook&) {
         IListOfObjects* items = p_container->getMutableViewItems(FALSE);
         auto it = items->find(p_items[1]);
         items->remove(it);
         items->setDirty(TRUE);
       },
       {{0, 20}, {2, 20}, {3, 20}, {4, 20}}},
      {"moved to the end",
       [](IContainerViewElement2D<float>* p_container, const Items& p_items, const ItemLook&) {
         IListOfObjects* items = p_container->getMutableViewItems(FALSE);
         IViewItem<float>* first = p_items[0];
         // Keeps the item alive between remove and pushBack, when the list no longer holds it. The
         // matching release comes after the list has it again.
         first->addRef();
         auto it = items->find(first);
         items->remove(it);
         EXPECT_TRUE(items->pushBack(first));
         first->release();
         items->setDirty(TRUE);
       },
       {{1, 20}, {2, 20}, {3, 20}, {4, 20}, {0, 40}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_what);
    // The container is shared by the cases here, so sizes kept for the previous list must not leak
    // into the new one either.
    m_container->releaseViewItems();
    const Items items = addItems(5, *m_rows, 50, 20);
    if (c.m_firstTall) {
      items[0]->getMutableItemBoundary().m_fixedSize.height = 40;
    }
    pass(Rect<float>(0, 0, 200, 300));
    ASSERT_EQ(placed().size(), 5u);
    // Makes sure that the first pass has really used the sizes, since the change below must
    // replace values already in use.
    EXPECT_EQ(placed()[1].m_y, c.m_firstTall ? 40.0f : 20.0f);
    c.m_change(m_container, items, *m_rows);
    pass(Rect<float>(0, 0, 200, 300));
    std::vector<Placed> expected;
    float y = 0;
    for (const auto& row : c.m_rows) {
      expected.push_back({row.first, 0, y, 50, row.second});
      y += row.second;
    }
    EXPECT_EQ(placed(), expected);
    EXPECT_EQ(size("tempMaxContainerSize").height, y);
  }
}

// The rows on screen are found from the heights above them, kept beside the sizes: scrolled
// anywhere, with hidden rows, a height changed after a warm pass or a negative height (which
// breaks their order, so the pass walks the rows from the top), the rows placed are the ones a
// walk down the list from the top finds on screen, at the places it finds.
TEST_F(ContainerViewLayoutTest, ScrolledRowsAreTheOnesAWalkFromTheTopFindsOnScreen) {
  struct Case {
    const char* m_what;
    float m_offset;
    // Item 2 grows by 11 after the warm pass.
    bool m_growAfterWarmPass = false;
    // Item 3 is -10 high.
    bool m_negative = false;
  };
  const Case cases[] = {
      {"at the top", 0},
      {"half a row in", 37.5f},
      {"far down", 200},
      {"far down, a row above grown after a warm pass", 200, true},
      {"past the end", 1000},
      {"a negative height", 37.5f, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_what);
    m_container->releaseViewItems();
    m_container->setOffsetPosition(Vector2<float>(0, 0));
    const std::vector<IViewItem<float>*> items = addItems(40, *m_rows, 50, 20);
    std::vector<float> heights;
    for (uint32_t i = 0; i < items.size(); ++i) {
      // Heights repeat as 5, 8, 11, 14, 17, 20, 23, so neighbouring rows differ and a search that
      // is off by one gives a wrong position. Offset 37.5 falls inside item 3, which spans 24 to
      // 38.
      heights.push_back(5.0f + static_cast<float>(i % 7) * 3.0f);
      items[i]->getMutableItemBoundary().m_fixedSize.height = heights[i];
    }
    // Two hidden neighbours take no height, so item 7 follows directly on item 4, at 55.
    items[5]->setHidden(TRUE);
    items[6]->setHidden(TRUE);
    if (c.m_negative) {
      // The minimum has to lie below -10 for the negative height to come through. Item 3 then
      // starts at 24 and ends at 14, so the row ends no longer rise down the list.
      items[3]->getMutableItemBoundary().m_minHeight = -50;
      items[3]->getMutableItemBoundary().m_fixedSize.height = -10;
      heights[3] = -10;
    }
    // The warm pass, at offset 0, fills the kept heights. Growing item 2 after it moves each later
    // row by 11, which a pass relying on the old sums would miss.
    pass(Rect<float>(0, 0, 200, 100));
    if (c.m_growAfterWarmPass) {
      heights[2] += 11;
      items[2]->getMutableItemBoundary().m_fixedSize.height = heights[2];
    }
    m_container->setOffsetPosition(Vector2<float>(0, c.m_offset));
    pass(Rect<float>(0, 0, 200, 100));
    std::vector<Placed> expected;
    // The walk starts above the screen by the offset. Heights and offsets are whole or half
    // numbers, which float adds exactly, so the comparison needs no tolerance.
    float y = -c.m_offset;
    for (uint32_t i = 0; i < items.size(); ++i) {
      if (i == 5 || i == 6) {
        continue;
      }
      // Same rule as the layout: a row that merely touches the top or bottom edge is on screen.
      if (y + heights[i] >= 0 && y <= 100) {
        expected.push_back({i, 0, y, 50, heights[i]});
      }
      y += heights[i];
    }
    EXPECT_EQ(placed(), expected);
    // Adding the offset back turns the end of the walk into the full content height, whatever the
    // scroll position.
    EXPECT_EQ(size("tempMaxContainerSize").height, y + c.m_offset);
  }
}

// Five rows fill the first pass and the items of the other template start just below. Scrolling by
// 25 frees the element of row 0 while item 5 comes in, so an element is on offer, but of the wrong
// template, and a clone has to be made.
TEST_F(ContainerViewLayoutTest, ElementsOfAnotherTemplateAreNotRecycled) {
  std::vector<IViewItem<float>*> rows = addItems(5, *m_rows, 50, 20);
  std::vector<IViewItem<float>*> icons = addItems(5, *m_icons, 50, 20, 5);
  pass(Rect<float>(0, 0, 200, 90));
  IInstanceElement2D<float>* firstRow = elementOf(rows[0]);
  const uint32_t references = m_fake.m_references;
  m_container->setOffsetPosition(Vector2<float>(0, 25));
  pass(Rect<float>(0, 0, 200, 90));
  IInstanceElement2D<float>* icon = elementOf(icons[0]);
  ASSERT_NE(icon, nullptr);
  EXPECT_NE(icon, firstRow);
  EXPECT_EQ(icon->getReference().getGUID(), m_icons->m_template->getGUID());
  EXPECT_EQ(m_fake.m_references, references + 1) << "one clone for the icon";
}

// Names of the variables that the element's look has set. Callers compare them as a list, so their
// order counts.
std::vector<std::string> variablesOf(IInstanceElement2D<float>* p_element) {
  return zor_view_test::namesOf(p_element != nullptr ? p_element->getAspectVariables(FALSE) : nullptr);
}

bool has(const std::vector<std::string>& p_names, const char* p_name) {
  for (const std::string& name : p_names) {
    if (name == p_name) {
      return true;
    }
  }
  return false;
}

// The first pass hands over the whole look, a pass without changes hands over nothing, and after
// one group has changed the rebuilt elements carry that group alone, plus the shortcut offset
// measured by then.
TEST_F(ContainerViewLayoutTest, LookGroupsReachPrototypesOnlyWhenChangedAndEveryPassClearsTheFlags) {
  std::vector<IViewItem<float>*> items = addItems(3, *m_rows, 50, 20);
  pass(Rect<float>(0, 0, 200, 100));
  std::vector<std::string> first = variablesOf(elementOf(items[0]));
  for (const char* name : {"Text_Font_Family", "Text_Font_Size", "Text_Color", "Background_Color_Hidden",
                           "Background_Color", "Selected_Text_Color", "Selected_MouseOn_Background_Color"}) {
    EXPECT_TRUE(has(first, name)) << name;
  }
  EXPECT_FALSE(has(first, "Background_Image")) << "COLOR shows no image";
  EXPECT_FALSE(has(first, "Shortcut_Offset_X")) << "not measured before the first pass";
  const uint32_t references = m_fake.m_references;
  pass(Rect<float>(0, 0, 200, 100));
  EXPECT_EQ(m_fake.m_references, references) << "no flag left set: no prototype rebuilt";

  // One group changed through its path; a new item then rebuilds every element.
  m_container->setItemSelectedBackgroundType(BackgroundTypeEnum::IMAGE);
  // Any known GUID would do; the template's is at hand and is looked for again in the variables
  // below.
  m_container->setItemSelectedBackgroundImageGUID(m_rows->m_template->getGUID());
  m_container->setItemSelectedBackgroundSubImageID(3);
  VariableValue* value = new VariableValue(VariableTypeEnum::ZOR_VARIABLE_INT32);
  value->setValueInt32(static_cast<int32_t>(BackgroundTypeEnum::IMAGE));
  (void)m_container->setVariableValueByPath(String("itemSelectedBackgroundType"), value);
  value->release();
  addItems(1, *m_rows, 50, 20, 3);
  pass(Rect<float>(0, 0, 200, 100));
  // Fetched again because the pass has replaced the elements; a pointer from before it must not be
  // used. The names in first are copies and are not affected.
  IInstanceElement2D<float>* rebuilt = elementOf(items[0]);
  ASSERT_NE(rebuilt, nullptr);
  // The exact list also proves what is absent: no text or plain background variable comes back,
  // since their flags were cleared by the first pass.
  EXPECT_EQ(variablesOf(rebuilt),
            (std::vector<std::string>{"Selected_Background_Color_Hidden", "Selected_Background_Image_Hidden",
                                      "Selected_Background_Image", "Selected_Background_Image_SubImageID",
                                      "Shortcut_Offset_X"}));
  AspectVariablesByName* variables = rebuilt->getAspectVariables(FALSE);
  auto image = variables->find(String("Selected_Background_Image"));
  ASSERT_NE(image, variables->end());
  EXPECT_EQ(image->m_second->getValue()->getValueGUID(), m_rows->m_template->getGUID());
  auto hidden = variables->find(String("Selected_Background_Color_Hidden"));
  ASSERT_NE(hidden, variables->end());
  // With an image as the selected background, the colour has to be hidden.
  EXPECT_TRUE(hidden->m_second->getValue()->getValueBool());
  auto offset = variables->find(String("Shortcut_Offset_X"));
  ASSERT_NE(offset, variables->end());
  // The measured row width of 50 and a further 32 make 82. Before the first pass there was no
  // width to build it from.
  EXPECT_EQ(offset->m_second->getValue()->getValueFloat(), 50.0f + 32.0f);
}

// The first pass has already cleared the look flags, so the new template cannot rely on them. It
// has to receive the full look and show its item within the same pass.
TEST_F(ContainerViewLayoutTest, ATemplateFirstUsedAfterAPassShowsItsItemsInTheSamePass) {
  addItems(2, *m_rows, 50, 20);
  pass(Rect<float>(0, 0, 200, 100));
  std::vector<IViewItem<float>*> icons = addItems(1, *m_icons, 50, 20, 2);
  pass(Rect<float>(0, 0, 200, 100));
  IInstanceElement2D<float>* icon = elementOf(icons[0]);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->getReference().getGUID(), m_icons->m_template->getGUID());
  EXPECT_NE(icon->getUnfoldedAspect(), nullptr);
  // It never had the look: it takes all of it.
  const std::vector<std::string> names = variablesOf(icon);
  EXPECT_TRUE(has(names, "Text_Color"));
  EXPECT_TRUE(has(names, "Selected_MouseOn_Background_Color"));
  EXPECT_EQ(placed().size(), 3u);
}

// Distinguishes two ways of having no element. Item 1 has lost its template but still takes its
// 20, while hidden item 2 takes nothing, so item 3 lands at 20 + 20 = 40.
TEST_F(ContainerViewLayoutTest, ItemsWithoutTemplateKeepTheirPlaceWithoutElement) {
  std::vector<IViewItem<float>*> items = addItems(3, *m_rows, 50, 20);
  items[1]->getMutableAspectTemplate()->clear();
  items[2]->setHidden(TRUE);
  addItems(1, *m_rows, 50, 20, 3);
  pass(Rect<float>(0, 0, 200, 100));
  EXPECT_EQ(placed(), (std::vector<Placed>{{0, 0, 0, 50, 20}, {3, 0, 40, 50, 20}}));
}

// Separates having no list from having an empty one. Without a list the published elements go and
// the content and average sizes fall to zero, while the screen size still follows the new
// rectangle.
TEST_F(ContainerViewLayoutTest, WithoutUnfoldedItemsTheResultGoesAndTheSizesReset) {
  addItems(3, *m_rows, 50, 20);
  pass(Rect<float>(0, 0, 200, 100));
  ASSERT_NE(m_container->getUnfoldedElements(FALSE), nullptr);
  m_container->releaseViewItems();
  pass(Rect<float>(0, 0, 120, 80));
  EXPECT_EQ(m_container->getUnfoldedElements(FALSE), nullptr);
  EXPECT_EQ(size("tempContainerSizeOnScreen"), RectSize<float>(120, 80));
  EXPECT_EQ(size("tempMaxContainerSize"), RectSize<float>(0, 0));
  EXPECT_EQ(size("tempAverageItemSize"), RectSize<float>(0, 0));

  // An empty list: no element, content height 0, an average height of 1.
  m_container->getMutableViewItems(FALSE)->setDirty(TRUE);
  pass(Rect<float>(0, 0, 120, 80));
  EXPECT_TRUE(placed().empty());
  EXPECT_EQ(size("tempMaxContainerSize").height, 0.0f);
  EXPECT_EQ(size("tempAverageItemSize").height, 1.0f);
}

TEST_F(ContainerViewLayoutTest, AMissingArgumentIsLoggedAndChangesNothing) {
  addItems(3, *m_rows, 50, 20);
  uint32_t level = 0;
  // Unfolds the items without a layout pass. There is now something to lay out, so a missing
  // result below comes from the refused argument and not from an empty container.
  m_container->unfoldViewItems(nullptr, level);
  ICanvasReserved<float>* canvas = m_canvas->getCanvasReserved();
  struct Case {
    const char* m_message;
    ICanvasReserved<float>* m_canvas;
    IElement2D<float>* m_itemsContainer;
    IObject* m_compositor;
    UpdateItemReference_FUNC<float> m_reference;
    UpdateItemTransform_FUNC<float> m_transform;
  };
  // Past the first case, each leaves out a single argument. The first leaves out all of them and
  // expects the canvas message, so the canvas is checked before the rest.
  const Case cases[] = {
      {"Canvas reserved is NULL", nullptr, nullptr, nullptr, nullptr, nullptr},
      {"Items container is NULL", canvas, nullptr, m_compositor, &fakeUpdateReference, &fakeUpdateTransform},
      {"Compositor is NULL", canvas, m_itemsContainer, nullptr, &fakeUpdateReference, &fakeUpdateTransform},
      {"Update reference callback is NULL", canvas, m_itemsContainer, m_compositor, nullptr, &fakeUpdateTransform},
      {"Update transform callback is NULL", canvas, m_itemsContainer, m_compositor, &fakeUpdateReference, nullptr},
  };
  for (const Case& c : cases) {
    const std::string log = captureStdout([&] {
      m_container->unfoldElementsOnScreen(c.m_canvas, Rect<float>(0, 0, 100, 100), c.m_itemsContainer, c.m_compositor,
                                          c.m_reference, c.m_transform);
    });
    EXPECT_TRUE(contains(log, c.m_message)) << log;
    EXPECT_TRUE(contains(log, "WARN")) << log;
    EXPECT_EQ(m_container->getUnfoldedElements(FALSE), nullptr);
  }
  // Taken after all the cases: none of the refused calls got as far as making or measuring an
  // element.
  EXPECT_EQ(m_fake.m_references + m_fake.m_measures, 0u);
}

}  // namespace zor_container_view_test
