// The compositor's layout of an element: whole pixels and the display scaling, numbers from a page
// that no pixel can hold, a scaling of 0, the effective scale under a process-hidden parent, the
// sizing of ellipses and circles, the inner area a framed rectangle gives its children, the previous
// visible sibling as neighbour, and the separator uses of a docking layout.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "zor_common/layout/layout_enums.h"
#include "zor_common/project/i_circle_element_2d.h"
#include "zor_common/project/i_ellipse_element_2d.h"
#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_common/project/i_rectangle_element_2d.h"
#include "zor_engine/compositor_docking.h"
#include "zor_common/project/unfolded_element_flags.h"
#include "zor_engine/compositor_test_fixture.h"

namespace zor_compositor_test {

using zor_core_test::captureStdout;
using zor_core_test::contains;

// The pixel position the element is drawn at: its world transform's translation.
float pixelX(const IElement2D<float>* p_element) { return p_element->getElement2DReserved()->getContentMatrix().v[6]; }

const char* const MENDED = "is not finite or beyond the 32-bit range in its layout";

TEST_F(CompositorTest, PixelsFollowTheScaleTruncatedTowardZeroWhenWholePixelsAreAsked) {
  struct Case {
    const char* m_name;
    double m_scaling;
    bool m_integer;
    bool m_scaleWidth;
    float m_x;
    float m_pivotX;
    float m_pixelX;
    float m_pivot;
    float m_pixelWidth;  // of a width of 10
  };
  const Case cases[] = {
      {"whole pixels", 1.5, true, true, 3, 0, 4, 0, 15},
      {"fractions kept", 1.5, false, true, 3, 0, 4.5f, 0, 15},
      {"a pivot of -0.6 truncated to 0", 1.5, true, true, 0, -0.4f, 0, 0, 15},
      {"a fractional pivot kept", 1.5, false, true, 0, -0.4f, 0.6f, -0.6f, 15},
      {"width without display scaling", 2, true, false, 3, 0, 6, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    root()->clearNodes();
    IElement2D<float>* element = add<IElement2D<float>>(root(), "element");
    place(element, c.m_x, 0, 10, 10);
    element->getMutableBoundary().origin.x = c.m_pivotX;
    element->setIntegerPixels(c.m_integer);
    element->setDisplayScalingWidth(c.m_scaleWidth);
    m_engine->setDisplayScaling(c.m_scaling);
    EXPECT_EQ(logOfFrame(), "");
    EXPECT_FLOAT_EQ(pixelX(element), c.m_pixelX);
    EXPECT_FLOAT_EQ(element->getElement2DReserved()->getSolvedOrigin().x, c.m_pivot);
    EXPECT_FLOAT_EQ(element->getElement2DReserved()->getSecondaryRect().width, c.m_pixelWidth);
    EXPECT_FLOAT_EQ(element->getElement2DReserved()->getDisplayScaling(), static_cast<float>(c.m_scaling));
  }
}

TEST_F(CompositorTest, NumbersNoPixelCanHoldCountAsZeroOrTheNearest32BitValueWithOneWarningPerElement) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* m_name;
    float m_x;
    float m_y;
    float m_pixelX;
  };
  const Case cases[] = {
      {"NaN", nan, nan, 0},
      {"infinity", std::numeric_limits<float>::infinity(), 0, 0},
      {"1e30", 1e30f, 1e30f, 2147483647.0f},
      {"-1e30", -1e30f, 0, -2147483648.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    root()->clearNodes();
    IElement2D<float>* element = add<IElement2D<float>>(root(), "element");
    place(element, c.m_x, c.m_y, 10, 10);
    const std::string log = logOfFrame();
    EXPECT_EQ(occurrences(log, MENDED), 1u) << log;
    EXPECT_FLOAT_EQ(pixelX(element), c.m_pixelX);
    EXPECT_TRUE(std::isfinite(element->getElement2DReserved()->getContentMatrix().v[7]));
  }
}

TEST_F(CompositorTest, AScalingOfZeroCountsAsOneWithAWarning) {
  IElement2D<float>* element = add<IElement2D<float>>(root(), "element");
  place(element, 3, 0, 10, 10);
  m_engine->setDisplayScaling(0);
  m_engine->setLogicalToPixelScaling(0);
  const std::string log = logOfFrame();
  EXPECT_TRUE(contains(log, "Display scaling is 0. Using 1 instead")) << log;
  EXPECT_TRUE(contains(log, "pixel to oversized scaling give 0. Using 1 instead")) << log;
  EXPECT_FLOAT_EQ(element->getElement2DReserved()->getDisplayScaling(), 1.0f);
  EXPECT_FLOAT_EQ(pixelX(element), 3.0f);
  EXPECT_TRUE(root()->getElement2DReserved()->getContentMatrix() == Matrix3x3<float>());
}

TEST_F(CompositorTest, AProcessHiddenParentLaysItsSubtreeOutAtScaleOne) {
  IElement2D<float>* hiddenParent = add<IElement2D<float>>(root(), "processHidden");
  IElement2D<float>* child = add<IElement2D<float>>(hiddenParent, "child");
  IElement2D<float>* sibling = add<IElement2D<float>>(root(), "sibling");
  hiddenParent->getElementReserved()->setHidingApplied(TRUE);
  m_engine->setDisplayScaling(2);
  EXPECT_EQ(logOfFrame(), "");
  EXPECT_FLOAT_EQ(hiddenParent->getElement2DReserved()->getDisplayScaling(), 1.0f);
  EXPECT_FLOAT_EQ(child->getElement2DReserved()->getDisplayScaling(), 1.0f);
  EXPECT_TRUE(UnfoldedElementFlags::isProcessHidden(child));
  EXPECT_FLOAT_EQ(sibling->getElement2DReserved()->getDisplayScaling(), 2.0f);
  EXPECT_FALSE(UnfoldedElementFlags::isProcessHidden(sibling));
}

TEST_F(CompositorTest, EffectiveFlagsCombineTheElementsOwnWithItsParents) {
  IElement2D<float>* parent = add<IElement2D<float>>(root(), "parent");
  IElement2D<float>* child = add<IElement2D<float>>(parent, "child");
  parent->setEnabled(FALSE);
  child->setCollision(FALSE);
  EXPECT_EQ(logOfFrame(), "");
  EXPECT_FALSE(UnfoldedElementFlags::isEnabled(parent));
  EXPECT_FALSE(UnfoldedElementFlags::isEnabled(child));
  EXPECT_TRUE(UnfoldedElementFlags::isCollision(parent));
  EXPECT_FALSE(UnfoldedElementFlags::isCollision(child));
  EXPECT_EQ(UnfoldedElementFlags::isVisible(child), parent->isVisible(FALSE) && child->isVisible(FALSE));
}

TEST_F(CompositorTest, ShapesTakeTheirSizeOrRadiiFromThePixelRectangle) {
  IEllipseElement2D<float>* ellipse = add<IEllipseElement2D<float>>(root(), "ellipse");
  ICircleElement2D<float>* circle = add<ICircleElement2D<float>>(root(), "circle");
  IRectangleElement2D<float>* rectangle = add<IRectangleElement2D<float>>(root(), "rectangle");
  place(ellipse, 0, 0, 100, 50);
  place(circle, 0, 0, 100, 50);
  place(rectangle, 0, 0, 100, 50);
  EXPECT_EQ(logOfFrame(), "");
  ASSERT_NE(rectangle->getRoundedRectangle(), nullptr);
  EXPECT_FLOAT_EQ(rectangle->getRoundedRectangle()->width, 100);
  EXPECT_FLOAT_EQ(rectangle->getRoundedRectangle()->height, 50);
  ASSERT_NE(ellipse->getEllipse(), nullptr);
  EXPECT_FLOAT_EQ(ellipse->getEllipse()->axis.x, 50);
  EXPECT_FLOAT_EQ(ellipse->getEllipse()->axis.y, 25);
  ASSERT_NE(circle->getCircle(), nullptr);
  EXPECT_FLOAT_EQ(circle->getCircle()->radius, 25);
  // Stretched instead, the shape keeps its geometry and its matrix scales it to the rectangle.
  ellipse->setStretchToBoundary(TRUE);
  ellipse->getMutableEllipse(FALSE)->axis = Vector2<float>(10, 10);
  place(ellipse, 0, 0, 40, 20);
  EXPECT_EQ(logOfFrame(), "");
  EXPECT_FLOAT_EQ(ellipse->getEllipse()->axis.x, 10);
  const Matrix3x3<float>& drawn = ellipse->getElement2DReserved()->getElementMatrix();
  EXPECT_FLOAT_EQ(drawn.v[0], 2.0f);
  EXPECT_FLOAT_EQ(drawn.v[4], 1.0f);
}

// A child stretched over its framed parent (LEFT, TOP, RIGHT, BOTTOM, nothing added) fills the
// frame's inner area: 9 in from the left and right, 1 from the top and 4 from the bottom of the
// frame picture, kept in pixels whatever the scaling.
TEST_F(CompositorTest, AChildStretchedOverAFramedRectangleFillsItsInnerArea) {
  struct Case {
    const char* m_name;
    double m_scaling;
    float m_x;  // of the area the child is laid out in
    float m_y;
    float m_width;
    float m_height;
    float m_pixelX;
    float m_pixelY;
  };
  const Case cases[] = {
      {"scale 1", 1, 9, 1, 282, 195, 109, 51},
      {"scale 2", 2, 4.5f, 0.5f, 291, 197.5f, 209, 101},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    root()->clearNodes();
    IFramedRectElement2D<float>* frame = add<IFramedRectElement2D<float>>(root(), "frame");
    place(frame, 100, 50, 300, 200);
    frame->setStretchToBoundary(FALSE);
    frame->setCropRect(Rect<float>(0, 0, 208, 132));
    frame->setOverRect(Rect<float>(0, 36, 208, 96));
    frame->setOuterRect(Rect<float>(6, 36, 193, 86));
    frame->setInnerRect(Rect<float>(15, 37, 175, 81));
    frame->setFilledRect(Rect<float>(11, 37, 183, 81));
    IElement2D<float>* child = add<IElement2D<float>>(frame, "child");
    ExtRect<float>& boundary = child->getMutableBoundary();
    boundary.widthAnchor = static_cast<uint8_t>(SizeWidthAnchorEnum::RIGHT);
    boundary.heightAnchor = static_cast<uint8_t>(SizeHeightAnchorEnum::BOTTOM);
    m_engine->setDisplayScaling(c.m_scaling);
    EXPECT_EQ(logOfFrame(), "");
    const Element2DReserved<float>* reserved = child->getElement2DReserved();
    EXPECT_FLOAT_EQ(reserved->getParentRect().x, c.m_x);
    EXPECT_FLOAT_EQ(reserved->getParentRect().y, c.m_y);
    EXPECT_FLOAT_EQ(reserved->getSolvedRect().width, c.m_width);
    EXPECT_FLOAT_EQ(reserved->getSolvedRect().height, c.m_height);
    EXPECT_FLOAT_EQ(pixelX(child), c.m_pixelX);
    EXPECT_FLOAT_EQ(reserved->getContentMatrix().v[7], c.m_pixelY);
  }
}

TEST_F(CompositorTest, APreviousAnchorFollowsThePreviousVisibleSibling) {
  IElement2D<float>* first = add<IElement2D<float>>(root(), "first");
  IElement2D<float>* hidden = add<IElement2D<float>>(root(), "hidden");
  IElement2D<float>* third = add<IElement2D<float>>(root(), "third");
  place(first, 10, 0, 20, 10);
  place(hidden, 100, 0, 50, 10);
  hidden->setHidden(TRUE);
  place(third, 5, 0, 10, 10);
  third->getMutableBoundary().xAnchor = static_cast<uint8_t>(PositionXAnchorEnum::PREV_RIGHT);
  EXPECT_EQ(logOfFrame(), "");
  EXPECT_FLOAT_EQ(third->getElement2DReserved()->getSolvedRect().x, 35);
  // A neighbour named by GUID that is not a sibling: the link is removed and the previous visible
  // sibling taken.
  GUID_t stranger{};
  stranger.m_bytes[0] = 7;
  third->getMutableHConstraintPrev().setGUID(stranger);
  const std::string log = logOfFrame();
  EXPECT_TRUE(contains(log, "Unable to find hConstraintPrev element 2D with guid:07000000-")) << log;
  EXPECT_FLOAT_EQ(third->getElement2DReserved()->getSolvedRect().x, 35);
  EXPECT_FALSE(third->getHConstraintPrev().isDirty());
}

// A layer that fills what a later sibling (a scroll bar) leaves, named as its next neighbour: the
// first frame already stops it at the bar, as every frame after does.
TEST_F(CompositorTest, ANextNeighbourBoundsTheElementFromTheFirstFrame) {
  IElement2D<float>* layer = add<IElement2D<float>>(root(), "layer");
  IElement2D<float>* bar = add<IElement2D<float>>(root(), "bar");
  place(layer, 0, 0, 0, 10);
  place(bar, 300, 0, 16, 10);
  layer->getMutableBoundary().widthAnchor = static_cast<uint8_t>(SizeWidthAnchorEnum::NEXT_LEFT);
  layer->getMutableHConstraintNext().setGUID(bar->getGUID());
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_EQ(logOfFrame(), "");
    EXPECT_EQ(layer->getHConstraintNext().getObject(), bar);
    EXPECT_FLOAT_EQ(layer->getElement2DReserved()->getSolvedRect().width, 300);
  }
  layer->getMutableHConstraintNext().refObject(nullptr, bar->getGUID());
}

TEST_F(CompositorTest, TwoElementsNamingEachOtherAsPreviousNeighboursAreLaidOutOnce) {
  IElement2D<float>* a = add<IElement2D<float>>(root(), "a");
  IElement2D<float>* b = add<IElement2D<float>>(root(), "b");
  place(a, 1, 0, 10, 10);
  place(b, 2, 0, 20, 10);
  a->getMutableBoundary().xAnchor = static_cast<uint8_t>(PositionXAnchorEnum::PREV_RIGHT);
  b->getMutableBoundary().xAnchor = static_cast<uint8_t>(PositionXAnchorEnum::PREV_RIGHT);
  a->getMutableHConstraintPrev().setGUID(b->getGUID());
  b->getMutableHConstraintPrev().setGUID(a->getGUID());
  // The first frame binds the references and falls back to the previous sibling.
  EXPECT_EQ(logOfFrame(), "");
  EXPECT_EQ(a->getHConstraintPrev().getObject(), b);
  EXPECT_EQ(b->getHConstraintPrev().getObject(), a);
  EXPECT_FLOAT_EQ(a->getElement2DReserved()->getSolvedRect().x, 1);
  EXPECT_FLOAT_EQ(b->getElement2DReserved()->getSolvedRect().x, 1 + 10 + 2);
  // Then a lays b out first, which finds a flagged already and takes a's last rectangle (b at 13,
  // a at 13 + 20 + 1); b's own turn computes it again after a's (at 34 + 10 + 2).
  ASSERT_TRUE(frame());
  const std::vector<RecordView> expected = {{0, a, nullptr}, {0, b, nullptr}};
  EXPECT_EQ(records(), expected);
  EXPECT_FLOAT_EQ(a->getElement2DReserved()->getSolvedRect().x, 34);
  EXPECT_FLOAT_EQ(b->getElement2DReserved()->getSolvedRect().x, 46);
  m_engine->endIteration();
  // Bound to each other, the two would keep each other alive.
  a->getMutableHConstraintPrev().refObject(nullptr, b->getGUID());
  b->getMutableHConstraintPrev().refObject(nullptr, a->getGUID());
}

TEST(CompositorDockingSeparators, EachUseMarksTheUsesOfTheOtherKindOnTheSameSeparator) {
  typedef DockingSeparators<float> D;
  const uint32_t position = D::POSITION_USE;
  const uint32_t size = D::SIZE_USE;
  Array<D::Use> uses;
  // A width anchor on separator 3, then an x anchor on it.
  D::recordUse(uses, 3, FALSE, Vector2<float>(0, 10));
  ASSERT_EQ(uses.getSize(), 1u);
  EXPECT_EQ(uses[0].m_second, 3u | size);
  D::recordUse(uses, 3, TRUE, Vector2<float>(10, 5));
  ASSERT_EQ(uses.getSize(), 2u);
  EXPECT_EQ(uses[0].m_second, 3u | size | position);
  EXPECT_EQ(uses[1].m_second, 3u | position | size);
  EXPECT_FLOAT_EQ(uses[1].m_first.x, 10);
  // Another separator is left alone, and an x anchor with no earlier use is a position use alone.
  D::recordUse(uses, 4, TRUE, Vector2<float>(0, 1));
  EXPECT_EQ(uses[2].m_second, 4u | position);
  EXPECT_EQ(uses[0].m_second, 3u | size | position);
  EXPECT_TRUE(D::namesSeparator(128));
  EXPECT_TRUE(D::namesSeparator(143));
  EXPECT_FALSE(D::namesSeparator(144));
  EXPECT_FALSE(D::namesSeparator(127));
}

}  // namespace zor_compositor_test
