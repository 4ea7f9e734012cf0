/*
 * Feeds short sequences of moves, lines, curves, arcs and closes to a GPUPathDataBuilder and
 * checks the contours, segments and bounds it leaves in the GPUPathData it was given. The builder
 * writes into the caller's path, and the tests read the results after finish(). Segments from
 * lines and quadratics are compared with zero tolerance, those from arcs within 1e-5.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/graphics/device/gpu_path_data.h"
#include "zor_graphics/paths/gpu_path_checks.h"
#include "zor_graphics/paths/gpu_path_data_builder.h"

namespace zor_gpu_path_data_builder_test {

using namespace zor_gpu_path_checks;
using zor::GPUPathData;
using zor::GPUPathDataBuilder;
using V = zor::Vector2<float>;

void expectBounds(const zor::Rect<float>& p_bounds, float p_x, float p_y, float p_width, float p_height) {
  EXPECT_EQ(p_bounds.x, p_x);
  EXPECT_EQ(p_bounds.y, p_y);
  EXPECT_EQ(p_bounds.width, p_width);
  EXPECT_EQ(p_bounds.height, p_height);
}

TEST(GPUPathDataBuilderTest, ContoursWithoutSegmentsAreDroppedButTheirPointsStayInThePathBounds) {
  GPUPathData path;
  GPUPathDataBuilder builder(path);
  builder.moveTo(V(1, 2));
  builder.moveTo(V(-3, 5));
  builder.lineTo(V(0, 0));
  builder.closePath();
  // After a close there is no current point: the line only starts a contour, which stays empty.
  builder.lineTo(V(7, 7));
  builder.finish();
  ASSERT_EQ(path.m_contours.getSize(), 1u);
  expectConsistent(path, "two moves");
  // The second line is the one closePath() adds, from (0, 0) back to the start (-3, 5).
  expectSegments(segmentsOf(path), {line({-3, 5}, {0, 0}), line({0, 0}, {-3, 5})}, 0, "two moves");
  EXPECT_TRUE(path.m_contours[0].m_closed);
  // The box spans x from -3 to 7 and y from 0 to 7, so it is 10 by 7; its corner (7, 7) comes from
  // the last contour, which was dropped.
  expectBounds(path.m_bounds, -3, 0, 10, 7);
}

TEST(GPUPathDataBuilderTest, CloseAddsALineOnlyWhereTheContourHasNotReturnedToItsStart) {
  GPUPathData path;
  GPUPathDataBuilder builder(path);
  builder.moveTo(V(0, 0));
  builder.lineTo(V(4, 0));
  builder.lineTo(V(0, 0));
  builder.closePath();
  builder.moveTo(V(10, 0));
  builder.lineTo(V(12, 0));
  builder.lineTo(V(12, 2));
  builder.closePath();
  builder.moveTo(V(20, 0));
  builder.lineTo(V(21, 0));
  builder.finish();
  const std::vector<Contour> contours = contoursOf(path);
  ASSERT_EQ(contours.size(), 3u);
  // The two lines already end on the start (0, 0), so closing adds no segment but still sets the
  // flag. The next contour ends at (12, 2) and gets a third line back to (10, 0).
  EXPECT_EQ(contours[0].segmentsCount, 2u);
  EXPECT_TRUE(contours[0].closed);
  EXPECT_EQ(contours[1].segmentsCount, 3u);
  EXPECT_TRUE(contours[1].closed);
  EXPECT_EQ(contours[2].segmentsCount, 1u);
  EXPECT_FALSE(contours[2].closed);
  expectConsistent(path, "three contours");
  expectBounds(path.m_contours[1].m_bounds, 10, 0, 2, 2);
  expectBounds(path.m_bounds, 0, 0, 21, 2);
}

TEST(GPUPathDataBuilderTest, ACurveWithoutACurrentPointOnlyMovesAndAQuadraticIsRaisedByTwoThirds) {
  GPUPathData path;
  GPUPathDataBuilder builder(path);
  // Only the end point (1, 1) is kept, as the start of a contour; the far control points must not
  // reach the bounds checked below.
  builder.cubicTo(V(100, 100), V(-100, -100), V(1, 1));
  builder.quadTo(V(6, 6), V(11, 1));
  builder.finish();
  ASSERT_EQ(path.m_contours.getSize(), 1u);
  EXPECT_EQ(path.m_contours[0].m_start.x, 1.0f);
  // 1 + 5 x 0.6666667f rounds to 4.3333335f; 1 + 5 x 2/3 would round to 4.333333f.
  expectSegments(segmentsOf(path), {cubic({1, 1}, {4.3333335f, 4.3333335f}, {7.6666665f, 4.3333335f}, {11, 1})}, 0,
                 "quadratic");
  // The box encloses the control points of the raised cubic: y runs from 1 to 4.3333335, although
  // the curve itself peaks at 3.5.
  expectBounds(path.m_bounds, 1, 1, 10, 3.3333335f);
}

TEST(GPUPathDataBuilderTest, NoOperationLeavesAnEmptyPathWithZeroBounds) {
  GPUPathData path;
  // Stale bounds, to show that an empty path has them overwritten with zeros.
  path.m_bounds = zor::Rect<float>(1, 2, 3, 4);
  GPUPathDataBuilder builder(path);
  builder.closePath();
  builder.finish();
  EXPECT_EQ(path.m_contours.getSize(), 0u);
  EXPECT_EQ(path.m_segments.getSize(), 0u);
  expectBounds(path.m_bounds, 0, 0, 0, 0);
}

struct ArcCase {
  const char* m_name;
  double m_angle0;
  double m_angle1;
  V m_radii;
  // The arc expected, from its smaller angle; no pieces means nothing at all is added.
  double m_from;
  double m_to;
  // The span divided by 90 and rounded up: 100 degrees takes 2 pieces, 360 takes 4.
  int m_pieces;
};

TEST(GPUPathDataBuilderTest, ArcsRunFromTheSmallerAngleInPiecesOfAtMostNinetyDegrees) {
  const ArcCase cases[] = {
      {"full turn", 0, 360, V(2, 1), 0, 360, 4},
      {"100 degrees", 0, 100, V(2, 1), 0, 100, 2},
      {"given backwards", 270, 90, V(2, 1), 90, 270, 2},
      {"one piece", 30, 90, V(2, 1), 30, 90, 1},
      {"equal angles", 45, 45, V(2, 1), 0, 0, 0},
      {"zero radius", 0, 90, V(0, 1), 0, 0, 0},
  };
  for (const ArcCase& c : cases) {
    GPUPathData path;
    GPUPathDataBuilder builder(path);
    builder.addArc(V(10, 20), c.m_radii, TRUE, c.m_angle0, c.m_angle1);
    if (c.m_pieces == 0) {
      // Not even a move: a line now has no current point to start from.
      builder.lineTo(V(0, 0));
      builder.finish();
      EXPECT_EQ(path.m_contours.getSize(), 0u) << c.m_name;
      EXPECT_EQ(path.m_segments.getSize(), 0u) << c.m_name;
      continue;
    }
    builder.finish();
    expectConsistent(path, c.m_name);
    expectSegments(segmentsOf(path), arcPieces({10, 20}, {c.m_radii.x, c.m_radii.y}, c.m_from, c.m_to, c.m_pieces),
                   1e-5, c.m_name);
  }
}

TEST(GPUPathDataBuilderTest, AnArcContinuingAContourIsJoinedToItByALine) {
  GPUPathData path;
  GPUPathDataBuilder builder(path);
  builder.moveTo(V(0, 0));
  // Angle 90 lies at (10, 0) + (0, 5) = (10, 5), where the joining line must end; the quarter turn
  // to 180 follows as one piece of the same contour.
  builder.addArc(V(10, 0), V(5, 5), FALSE, 90, 180);
  builder.finish();
  ASSERT_EQ(path.m_contours.getSize(), 1u);
  std::vector<Segment> expected = {line({0, 0}, {10, 5})};
  for (const Segment& piece : arcPieces({10, 0}, {5, 5}, 90, 180, 1)) {
    expected.push_back(piece);
  }
  expectSegments(segmentsOf(path), expected, 1e-5, "joined arc");
}

}  // namespace zor_gpu_path_data_builder_test
