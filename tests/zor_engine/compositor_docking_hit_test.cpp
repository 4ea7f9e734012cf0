// A docking layout laid out by the compositor and hit-tested by the tester engine: the separator
// positions and uses the layout leaves in the docking element's companion are the bars the hit
// test finds, and they stay there after the frame has ended.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/layout/layout_enums.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/physics/i_hit_test_attribute.h"
#include "zor_common/physics/i_tester_engine.h"
#include "zor_common/project/i_docking_layout_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/view_element_reserved.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_physics/physics_module.h"
#include "compositor_test_fixture.h"

namespace zor_compositor_test {

namespace {

// Anchor values naming separator n of a docking layout.
uint8_t separator(uint8_t p_index) { return static_cast<uint8_t>(128 + p_index); }

}  // namespace

// The page: a docking element at (100, 50), 400 × 300, thickness 10, with a horizontal separator
// at y 100 and a vertical one at x 150. Pane "left" ends at the vertical separator (its width
// names it), pane "right" starts there (its x names it); "top" ends at the horizontal separator
// (its height names it) but nothing starts there, so that separator has no bar.
class CompositorDockingHitTest : public CompositorTest {
 protected:
  void SetUp() override {
    CompositorTest::SetUp();
    ASSERT_TRUE(zor::physicsInitialize(m_appData));
    m_docking = add<IDockingLayoutElement2D<float>>(root(), "docking");
    place(m_docking, 100, 50, 400, 300);
    m_docking->setThickness(10);
    Array<ExtPositionY<float>> ys;
    ExtPositionY<float> y;
    y.y = 100;
    y.yAnchor = static_cast<uint8_t>(PositionYAnchorEnum::TOP);
    ys.pushBack(y);
    m_docking->setHSeparators(ys);
    Array<ExtPositionX<float>> xs;
    ExtPositionX<float> x;
    x.x = 150;
    x.xAnchor = static_cast<uint8_t>(PositionXAnchorEnum::LEFT);
    xs.pushBack(x);
    m_docking->setVSeparators(xs);
    collide(m_docking, "docking");

    IElement2D<float>* left = add<IElement2D<float>>(m_docking, "left");
    place(left, 0, 200, 0, 100);
    left->getMutableBoundary().widthAnchor = separator(0);
    IElement2D<float>* right = add<IElement2D<float>>(m_docking, "right");
    place(right, 0, 200, 0, 100);
    right->getMutableBoundary().xAnchor = separator(0);
    right->getMutableBoundary().widthAnchor = static_cast<uint8_t>(SizeWidthAnchorEnum::RIGHT);
    IElement2D<float>* top = add<IElement2D<float>>(m_docking, "top");
    place(top, 0, 0, 400, 0);
    top->getMutableBoundary().heightAnchor = separator(0);
    m_left = left;
    m_right = right;
    m_top = top;
  }

  // Colliding, with a hit-test attribute in slot 0 that reports p_event.
  static void collide(IElement2D<float>* p_element, const char* p_event) {
    p_element->setCollision(TRUE);
    IHitTestAttribute* attribute = zor_createObject<IHitTestAttribute>();
    ASSERT_NE(attribute, nullptr);
    attribute->setEventString(String(p_event));
    p_element->setPhysicsAttribute(0, attribute);
    attribute->release();
  }

  // What the tester finds at p_point on the canvas as the last frame left it: "none", or the
  // event string and index on the element named.
  std::string hit(const Vector2<float>& p_point) {
    ITesterEngine* tester = zor_createObject<ITesterEngine>();
    EXPECT_NE(tester, nullptr);
    EXPECT_TRUE(tester->setResourcesHandler(m_handler));
    tester->setCurrentScene(m_canvas);
    HitTestEvent* event = tester->performHitTestToSceneFloat(p_point);
    tester->release();
    if (event == nullptr) {
      return "none";
    }
    IElement2D<float>* element = dynamic_cast<IElement2D<float>*>(event->getElement());
    const std::string text = std::string(event->getEventString().getData()) + " " +
                             std::to_string(event->getIndex()) + " on " +
                             (element != nullptr ? element->getName().getData() : "?");
    event->destroy();
    return text;
  }

  DockingLayoutElement2DReserved<float>* companion() const { return m_docking->getDockingLayoutElement2DReserved(); }

  IDockingLayoutElement2D<float>* m_docking = nullptr;
  IElement2D<float>* m_left = nullptr;
  IElement2D<float>* m_right = nullptr;
  IElement2D<float>* m_top = nullptr;
};

TEST_F(CompositorDockingHitTest, TheLayoutLeavesSeparatorsAndUsesInTheCompanion) {
  ASSERT_TRUE(frame());
  // The docking element is drawn first, then its panes in node order under it.
  const std::vector<RecordView> expected = {
      {0, m_docking, nullptr}, {0, m_left, m_docking}, {0, m_right, m_docking}, {0, m_top, m_docking}};
  EXPECT_EQ(records(), expected);
  m_engine->endIteration();
  DockingLayoutElement2DReserved<float>* c = companion();
  ASSERT_EQ(c->getHSeparatorPositions().getSize(), 1u);
  EXPECT_FLOAT_EQ(c->getHSeparatorPositions()[0], 100);
  ASSERT_EQ(c->getVSeparatorPositions().getSize(), 1u);
  EXPECT_FLOAT_EQ(c->getVSeparatorPositions()[0], 150);
  // The panes meet at the vertical separator, half the thickness either side of it.
  const Rect<float>& left = m_left->getElement2DReserved()->getSolvedRect();
  const Rect<float>& right = m_right->getElement2DReserved()->getSolvedRect();
  EXPECT_FLOAT_EQ(left.x + left.width, 145);
  EXPECT_FLOAT_EQ(right.x, 155);
  // Vertical separator 0: left's width (a size use), then right's x (a position use), both
  // marked by each other; right's width anchor names no separator.
  const Array<DockingLayoutElement2DReserved<float>::SeparatorSegment>& v = c->getVSeparatorSegments();
  ASSERT_EQ(v.getSize(), 2u);
  EXPECT_EQ(v[0].m_second, 0xC0000000u);
  EXPECT_EQ(v[1].m_second, 0xC0000000u);
  // A use's extent is the pane's solved y and height.
  EXPECT_FLOAT_EQ(v[0].m_first.x, left.y);
  EXPECT_FLOAT_EQ(v[0].m_first.y, left.height);
  EXPECT_FLOAT_EQ(v[1].m_first.x, right.y);
  // Horizontal separator 0: top's height only.
  const Array<DockingLayoutElement2DReserved<float>::SeparatorSegment>& h = c->getHSeparatorSegments();
  ASSERT_EQ(h.getSize(), 1u);
  EXPECT_EQ(h[0].m_second, 0x40000000u);
  // The next frame starts the uses afresh instead of adding to them.
  EXPECT_EQ(logOfFrame(), "");
  EXPECT_EQ(c->getVSeparatorSegments().getSize(), 2u);
  EXPECT_EQ(c->getHSeparatorSegments().getSize(), 1u);
}

TEST_F(CompositorDockingHitTest, TheTesterFindsTheBarWhereTheCompositorPutIt) {
  // Beside the docking element, a plain rectangle at (600, 50), 100 × 40: it is hit where it is
  // drawn, not where its position would be counted twice.
  IRectElement2D<float>* button = add<IRectElement2D<float>>(root(), "button");
  place(button, 600, 50, 100, 40);
  collide(button, "press");
  EXPECT_EQ(logOfFrame(), "");
  struct Case {
    const char* m_name;
    Vector2<float> m_point;
    const char* m_expected;
  };
  // The vertical bar: x 100 + 150 - 5 to 100 + 150 + 5, along the panes (y 50 + 205 to
  // 50 + 205 + 85: the solver keeps half the thickness clear of the docking element's edges).
  const Case cases[] = {
      {"the middle of the vertical bar", {250, 300}, "DockingLayoutVSeparator 0 on docking"},
      {"its left edge", {245, 260}, "DockingLayoutVSeparator 0 on docking"},
      {"its right edge", {255, 340}, "DockingLayoutVSeparator 0 on docking"},
      {"just left of it", {244.5f, 300}, "none"},
      {"beside the bar above the panes", {250, 240}, "none"},
      // The horizontal separator is named by a size anchor only: no bar.
      {"on the horizontal separator", {300, 150}, "none"},
      {"inside a pane", {150, 300}, "none"},
      {"the rectangle's near corner", {600, 50}, "press 0 on button"},
      {"its far corner", {700, 90}, "press 0 on button"},
      {"just past it", {700.5f, 60}, "none"},
      {"its own rectangle taken as element coordinates", {50, 20}, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    EXPECT_EQ(hit(c.m_point), c.m_expected);
  }
}

TEST_F(CompositorDockingHitTest, ABarAppearsWhenTheLayoutNamesTheSeparatorBothWays) {
  EXPECT_EQ(logOfFrame(), "");
  EXPECT_EQ(hit({300, 150}), "none");
  // A pane below the top one, starting at the horizontal separator.
  IElement2D<float>* bottom = add<IElement2D<float>>(m_docking, "bottom");
  place(bottom, 0, 0, 400, 100);
  bottom->getMutableBoundary().yAnchor = separator(0);
  EXPECT_EQ(logOfFrame(), "");
  // The horizontal bar: y 50 + 100 - 5 to 50 + 100 + 5, along x 100 to 500; it wins over the
  // vertical one where the two would cross.
  EXPECT_EQ(hit({300, 150}), "DockingLayoutHSeparator 0 on docking");
  EXPECT_EQ(hit({120, 145}), "DockingLayoutHSeparator 0 on docking");
  EXPECT_EQ(hit({300, 156}), "none");
}

}  // namespace zor_compositor_test
