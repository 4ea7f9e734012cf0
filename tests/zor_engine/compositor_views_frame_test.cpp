// Compositor frames over the real container view: a page holding a container view with rows of
// items drawn by a template of the "Templates" category, laid out by the compositor's own
// call-backs, and what the frame leaves: the records in drawing order and each row's rectangle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_view_item.h"
#include "compositor_test_fixture.h"
#include "zor_project/views/container_view_test_support.h"

namespace zor_compositor_test {

namespace {

using zor_container_view_test::ItemLook;

class CompositorViewsFrameTest : public CompositorTest {
 protected:
  void SetUp() override {
    CompositorTest::SetUp();
    m_rows = new ItemLook(false);
    EXPECT_TRUE(m_templates->pushBackResource(m_rows->m_template));
    m_container = add<IContainerViewElement2D<float>>(root(), "view");
    place(m_container, 10, 20, 200, 300);
    m_items = add<IElement2D<float>>(m_container, "ContainerViewElement2DItemsContainer");
  }
  void TearDown() override {
    delete m_rows;
    CompositorTest::TearDown();
  }

  // A row of 200 × 20 named "Row" with index p_index, drawn by the row look (its reference names
  // the look, unbound), appended to p_parent (a list or a row), which holds the only reference.
  template <typename P>
  IViewItem<float>* addRow(P* p_parent, uint32_t p_index) {
    IViewItem<float>* item = zor_createObject<IViewItem<float>>();
    item->setName(String("Row"));
    item->setIndex(p_index);
    item->getMutableItemBoundary().m_fixedSize = RectSize<float>(200, 20);
    item->getMutableAspectTemplate()->setGUID(m_rows->m_template->getGUID());
    EXPECT_TRUE(p_parent->pushBack(item));
    item->release();
    return item;
  }
  // p_count rows with indices from 0.
  void addRows(uint32_t p_count) {
    IListOfObjects* list = m_container->getMutableViewItems(FALSE);
    for (uint32_t i = 0; i < p_count; ++i) {
      (void)addRow(list, i);
    }
    list->setDirty(TRUE);
  }
  // The indices of the rows drawn, in drawing order, each followed by its look's content.
  std::vector<uint32_t> drawnRows() const {
    std::vector<uint32_t> indices;
    const std::vector<RecordView> list = records();
    for (size_t i = 0; i < list.size(); ++i) {
      if (std::string(list[i].m_element->getName().getData()) == "Row") {
        indices.push_back(list[i].m_element->getIndex());
        EXPECT_TRUE(i + 1 < list.size() && list[i + 1].m_parent == list[i].m_element) << "row " << indices.back();
      }
    }
    return indices;
  }

  // The records as "type name" strings, the element's name after its type.
  std::vector<std::string> recordNames() const {
    std::vector<std::string> names;
    for (const RecordView& record : records()) {
      names.push_back(std::to_string(record.m_type) + " " + record.m_element->getName().getData());
    }
    return names;
  }

  ItemLook* m_rows = nullptr;
  IContainerViewElement2D<float>* m_container = nullptr;
  IElement2D<float>* m_items = nullptr;
};

TEST_F(CompositorViewsFrameTest, AContainerViewDrawsItsRowsInsideItsItemsContainer) {
  addRows(3);
  const std::vector<std::string> expected = {"0 view", "0 ContainerViewElement2DItemsContainer",
                                             "0 Row", "0 Unnamed", "0 Row", "0 Unnamed", "0 Row", "0 Unnamed"};
  // Twice: the second frame finds the rows' elements from the first and lists them once.
  for (int frameIndex = 0; frameIndex < 2; ++frameIndex) {
    SCOPED_TRACE(frameIndex);
    ASSERT_TRUE(frame());
    EXPECT_EQ(recordNames(), expected);
    // Row i lies at y 20 i in the items container, which fills the view; on the page it is at
    // (10, 20 + 20 i), its template's content over it.
    const std::vector<RecordView> list = records();
    uint32_t row = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      if (std::string(list[i].m_element->getName().getData()) != "Row") {
        continue;
      }
      SCOPED_TRACE(row);
      const Element2DReserved<float>* placed = list[i].m_element->getElement2DReserved();
      EXPECT_EQ(placed->getSolvedRect(), Rect<float>(0, 20.0f * row, 200, 20));
      EXPECT_FLOAT_EQ(placed->getElementMatrix().v[6], 10);
      EXPECT_FLOAT_EQ(placed->getElementMatrix().v[7], 20 + 20.0f * row);
      EXPECT_EQ(list[i].m_parent, m_items);
      const Element2DReserved<float>* content = list[i + 1].m_element->getElement2DReserved();
      EXPECT_FLOAT_EQ(content->getElementMatrix().v[7], 20 + 20.0f * row);
      ++row;
    }
    EXPECT_EQ(row, 3u);
    m_engine->endIteration();
  }
}

// Rows past the view's height are not placed: of 30 rows of 20 in a view 300 high, those that
// start inside it are drawn, each once, and none that starts below it.
TEST_F(CompositorViewsFrameTest, OnlyTheRowsOnScreenAreDrawn) {
  addRows(30);
  ASSERT_TRUE(frame());
  std::vector<float> tops;
  for (const RecordView& record : records()) {
    if (std::string(record.m_element->getName().getData()) == "Row") {
      tops.push_back(record.m_element->getElement2DReserved()->getSolvedRect().y);
    }
  }
  ASSERT_GE(tops.size(), 15u);
  EXPECT_LT(tops.size(), 30u);
  for (size_t i = 0; i < tops.size(); ++i) {
    EXPECT_FLOAT_EQ(tops[i], 20.0f * static_cast<float>(i));
    EXPECT_LE(tops[i], 300);
  }
  m_engine->endIteration();
}

// Scrolled frames: the items container holds exactly the rows a frame draws, in drawing order,
// whether the frame placed other rows than the one before (scrolled) or the same ones (steady), so
// no row of an earlier frame is left in it or drawn, and none of this frame's is missing.
TEST_F(CompositorViewsFrameTest, TheItemsHoldTheRowsOfEachFrameWhenScrolledAndWhenSteady) {
  addRows(30);
  struct Step {
    float m_offset;
    uint32_t m_firstRow;
  };
  // A row whose bottom edge touches the top of the view is placed: at 100, row 4 is the first.
  const Step steps[] = {{0, 0}, {100, 4}, {100, 4}, {0, 0}, {0, 0}, {60, 2}};
  std::vector<std::vector<uint32_t>> drawn;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.m_offset);
    m_container->setOffsetPosition(Vector2<float>(0, step.m_offset));
    ASSERT_TRUE(frame());
    std::vector<const IElement2D<float>*> rows;
    std::vector<uint32_t> indices;
    for (const RecordView& record : records()) {
      if (std::string(record.m_element->getName().getData()) == "Row") {
        rows.push_back(record.m_element);
        indices.push_back(record.m_element->getIndex());
      }
    }
    ASSERT_FALSE(indices.empty());
    EXPECT_EQ(indices.front(), step.m_firstRow);
    for (size_t i = 1; i < indices.size(); ++i) {
      EXPECT_EQ(indices[i], indices[i - 1] + 1);
    }
    std::vector<const IElement2D<float>*> children;
    IListOfObjects* nodes = m_items->getNodes();
    ASSERT_NE(nodes, nullptr);
    for (IListOfObjects::iterator it = nodes->begin(); it != nodes->end(); ++it) {
      children.push_back(dynamic_cast<const IElement2D<float>*>(*it));
    }
    EXPECT_EQ(children, rows);
    drawn.push_back(indices);
    m_engine->endIteration();
  }
  EXPECT_EQ(drawn[2], drawn[1]);
  EXPECT_EQ(drawn[3], drawn[0]);
  EXPECT_EQ(drawn[4], drawn[0]);
}

// Rows that become shown after the first frame, under a parent opened then as a click opens it,
// have their looks bound before they are laid out: the frame that shows them draws them, in tree
// order between their parent and the row after it.
TEST_F(CompositorViewsFrameTest, RowsShownUnderAParentOpenedLaterAreBoundAndDrawn) {
  m_container->setTreeViewMode(TreeViewModeEnum::INDENTATION);
  IListOfObjects* list = m_container->getMutableViewItems(FALSE);
  IViewItem<float>* parent = addRow(list, 0);
  (void)addRow(list, 3);
  IViewItem<float>* first = addRow(parent, 1);
  IViewItem<float>* second = addRow(parent, 2);
  list->setDirty(TRUE);
  ASSERT_TRUE(frame());
  EXPECT_EQ(drawnRows(), (std::vector<uint32_t>{0, 3}));
  m_engine->endIteration();

  parent->setOpened(TRUE);
  list->setDirty(TRUE);
  ASSERT_TRUE(frame());
  EXPECT_EQ(drawnRows(), (std::vector<uint32_t>{0, 1, 2, 3}));
  for (IViewItem<float>* child : {first, second}) {
    EXPECT_EQ(child->getAspectTemplate().getObject(), m_rows->m_template) << child->getIndex();
  }
  m_engine->endIteration();
}

}  // namespace

}  // namespace zor_compositor_test
