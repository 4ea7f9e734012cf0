// Paths as splines and splines as polygons: the exact points of lines as cubic segments, the
// cubic spline of a closed path sampled without a wrapping segment, the arc conversion's
// segments and centres, and the Bézier sampling's steps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "zor_geometry/geometry_test_support.h"
#include "zor_geometry/shapes/shape_generation.h"

namespace zor_spline_conversion_test {

using zor::ExtVector2;
using zor::Vector2;

// Each test builds a path, has the base fixture's generator turn it into splines, and compares the
// resulting points with values worked out by hand; some go on to sample a spline into a polygon.
// The tests run once for each coordinate type. The splines collect in one list shared by the
// helper and the teardown, and whatever is still listed when a test ends gets released there. A
// test that clears the list therefore has to release those splines itself, exactly once.
template <typename T>
class SplineConversionTest : public zor_geometry_test::GeometryTypedTest<T> {
 protected:
  void TearDown() override {
    for (auto it = m_splines.beginConst(); it != m_splines.endConst(); ++it) {
      (*it)->release();
    }
    zor_geometry_test::GeometryTypedTest<T>::TearDown();
  }
  // Returns a copy of the list's pointers, so they stay usable after m_splines is cleared. The
  // check is an EXPECT because ASSERT macros only compile in functions that return void.
  std::vector<zor::Spline2D<T>*> convert(const zor::Path2D<T>& p_path, bool p_lines, uint32_t p_segments) {
    EXPECT_TRUE(this->m_generator->convertPath2DToSplines2D(p_path, m_splines, p_lines ? TRUE : FALSE, p_segments));
    std::vector<zor::Spline2D<T>*> splines;
    for (auto it = m_splines.beginConst(); it != m_splines.endConst(); ++it) {
      splines.push_back(*it);
    }
    return splines;
  }

  zor::List<zor::Spline2D<T>*> m_splines;
};
TYPED_TEST_SUITE(SplineConversionTest, zor_geometry_test::Coordinates);

template <typename T>
ExtVector2<T> at(double p_x, double p_y) {
  return ExtVector2<T>(Vector2<T>(static_cast<T>(p_x), static_cast<T>(p_y)), 0, 0);
}

// A tolerance of 0 demands exact coordinates. The size assertion keeps the loop in bounds, but it
// only leaves this helper: the calling test carries on after a mismatch.
template <typename T>
void expectPoints(const zor::Array<Vector2<T>>& p_points, const std::vector<std::pair<double, double>>& p_expected,
                  double p_tolerance) {
  ASSERT_EQ(p_points.getSize(), p_expected.size());
  for (size_t i = 0; i < p_expected.size(); ++i) {
    SCOPED_TRACE("point " + std::to_string(i));
    EXPECT_NEAR(p_points[i].x, p_expected[i].first, p_tolerance);
    EXPECT_NEAR(p_points[i].y, p_expected[i].second, p_tolerance);
  }
}

// Two sides of a right angle and a close. The close marks the spline as closed without adding a
// point for the way back to (0, 0).
template <typename T>
void drawCorner(zor::Path2D<T>& p_path) {
  p_path.moveTo(at<T>(0, 0));
  p_path.lineTo(at<T>(10, 0));
  p_path.lineTo(at<T>(10, 10));
  p_path.close();
}

TYPED_TEST(SplineConversionTest, LinesBecomeCubicSegmentsAndTheClosedSplineSamplesWithoutWrapping) {
  typedef TypeParam T;
  zor::Path2D<T> path;
  drawCorner(path);
  const std::vector<zor::Spline2D<T>*> splines = this->convert(path, false, 0);
  ASSERT_EQ(splines.size(), 1u);
  EXPECT_EQ(splines[0]->type, zor::SplineTypeEnum::BEZIER_CUBIC);
  EXPECT_TRUE(splines[0]->closed);
  // A start point plus three points per line makes 1 + 3 * 2 = 7. The inner control points sit
  // 0.25 and 0.75 units from the line's start, not at those fractions of its length of 10.
  expectPoints(splines[0]->points, {{0, 0}, {0.25, 0}, {0.75, 0}, {10, 0}, {10, 0.25}, {10, 0.75}, {10, 10}}, 0);

  // Two curved segments at four steps: nothing runs from (10, 10) back through (0.25, 0).
  zor::Polygon2D<T>* polygon = this->m_generator->convertSpline2DToPolygon2D(nullptr, *splines[0], 4);
  ASSERT_NE(polygon, nullptr);
  // The start plus two segments of four steps: 1 + 2 * 4 = 9. Index 4 is thus the corner at x = 10
  // and index 8 the path's end.
  ASSERT_EQ(polygon->points.getSize(), 9u);
  EXPECT_EQ(polygon->points[0], Vector2<T>(0, 0));
  EXPECT_NEAR(polygon->points[4].x, 10, 1e-5);
  EXPECT_NEAR(polygon->points[8].x, 10, 1e-5);
  EXPECT_NEAR(polygon->points[8].y, 10, 1e-5);
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_GE(polygon->points[i].x, polygon->points[0].x) << i;
    // Every sample has to lie on the bottom side or the right side; a segment cutting back across
    // the corner would break both conditions.
    EXPECT_TRUE(polygon->points[i].y <= static_cast<T>(1e-5) || polygon->points[i].x >= static_cast<T>(9.99)) << i;
  }
  polygon->release();
}

TYPED_TEST(SplineConversionTest, LinesRequestedGiveThePlainPointsAndAZeroLengthLineKeepsItsEnd) {
  typedef TypeParam T;
  zor::Path2D<T> path;
  drawCorner(path);
  // Drawing on after the close starts a second spline, hence the two results below.
  path.lineTo(at<T>(10, 10));
  const std::vector<zor::Spline2D<T>*> lines = this->convert(path, true, 4);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->type, zor::SplineTypeEnum::LINEAR);
  expectPoints(lines[0]->points, {{0, 0}, {10, 0}, {10, 10}}, 0);
  // After the close the current point is still (10, 10): the line has no length.
  this->m_splines.clear();
  const std::vector<zor::Spline2D<T>*> curves = this->convert(path, false, 4);
  ASSERT_EQ(curves.size(), 2u);
  expectPoints(curves[1]->points, {{10, 10}, {10, 10}, {10, 10}}, 0);
  EXPECT_FALSE(curves[1]->closed);
  // These two left the list when it was cleared, so the teardown no longer reaches them; the
  // curves are still listed and are released there.
  lines[1]->release();
  lines[0]->release();
}

TYPED_TEST(SplineConversionTest, AnArcIsSixtyOrThreeHundredDegreesAboutTheCentreItsFlagsChoose) {
  typedef TypeParam T;
  struct Case {
    bool m_largeArc;
    size_t m_segments;
    double m_centreY;
    double m_degreesPerSegment;
  };
  const double root3 = std::sqrt(3.0);
  // Start and end are 2 apart, so with radius 2 the centre lies sqrt(4 - 1) = sqrt(3) from the
  // chord's middle (1, 0), on either side. The small arc spans 60 degrees in one segment, the
  // large one 300 in four of 75.
  for (const Case& test : {Case{false, 1, root3, 60}, Case{true, 4, -root3, 75}}) {
    SCOPED_TRACE(test.m_largeArc ? "large" : "small");
    this->m_splines.clear();
    zor::Path2D<T> path;
    path.moveTo(at<T>(0, 0));
    path.arc(Vector2<T>(2, 2), 0, test.m_largeArc ? TRUE : FALSE, TRUE, at<T>(2, 0));
    const std::vector<zor::Spline2D<T>*> splines = this->convert(path, false, 0);
    ASSERT_EQ(splines.size(), 1u);
    const zor::Array<Vector2<T>>& points = splines[0]->points;
    ASSERT_EQ(points.getSize(), 1 + 3 * test.m_segments);
    // Every segment's end lies on the circle of radius 2 about the centre, each one share of the
    // sweep from the one before (a chord of 4 sin(share / 2)); the last is (2, 0).
    const double chord = 4 * std::sin(test.m_degreesPerSegment * M_PI / 360);
    for (size_t s = 1; s <= test.m_segments; ++s) {
      const double x = points[3 * s].x - 1.0;
      const double y = points[3 * s].y - test.m_centreY;
      EXPECT_NEAR(x * x + y * y, 4.0, 1e-4) << s;
      const double dx = static_cast<double>(points[3 * s].x) - points[3 * (s - 1)].x;
      const double dy = static_cast<double>(points[3 * s].y) - points[3 * (s - 1)].y;
      EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), chord, 1e-4) << s;
    }
    EXPECT_NEAR(points[3 * test.m_segments].x, 2, 1e-5);
    EXPECT_NEAR(points[3 * test.m_segments].y, 0, 1e-5);
    // Released only after the last assertion: an earlier fatal failure leaves the spline listed
    // for the teardown. The clear at the next pass, or after the loop, prevents a second release.
    splines[0]->release();
  }
  this->m_splines.clear();
}

TYPED_TEST(SplineConversionTest, AnArcWithoutRadiusIsItsChord) {
  typedef TypeParam T;
  zor::Path2D<T> path;
  path.moveTo(at<T>(0, 0));
  path.arc(Vector2<T>(0, 2), 0, FALSE, TRUE, at<T>(4, 0));
  const std::vector<zor::Spline2D<T>*> splines = this->convert(path, false, 0);
  ASSERT_EQ(splines.size(), 1u);
  // With one radius zero the result is the same as for a straight line to (4, 0), control points
  // included.
  expectPoints(splines[0]->points, {{0, 0}, {0.25, 0}, {0.75, 0}, {4, 0}}, 0);
}

TYPED_TEST(SplineConversionTest, CubicSamplingTakesItsStepsAndNoneForZero) {
  typedef TypeParam T;
  zor::Array<Vector2<T>> points;
  const Vector2<T> p0(0, 0), p1(1, 2), p2(3, 2), p3(4, 0);
  zor::SplineConversion<T>::pushBackCubicBezierPoints(points, p0, p1, p2, p3, 0);
  EXPECT_EQ(points.getSize(), 0u);
  zor::SplineConversion<T>::pushBackCubicBezierPoints(points, p0, p1, p2, p3, 4);
  // The start point is not appended, so four steps give t = 0.25, 0.5, 0.75 and 1.
  ASSERT_EQ(points.getSize(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const double t = 0.25 * static_cast<double>(i + 1);
    const double u = 1 - t;
    // The Bernstein form without the p0 term, which is zero here. At t = 0.5, x is 0.375 + 1.125 +
    // 0.5 = 2 and y is 0.75 + 0.75 = 1.5.
    EXPECT_NEAR(points[i].x, 3 * u * u * t * 1 + 3 * u * t * t * 3 + t * t * t * 4, 1e-5) << t;
    EXPECT_NEAR(points[i].y, 3 * u * u * t * 2 + 3 * u * t * t * 2, 1e-5) << t;
  }
}

TYPED_TEST(SplineConversionTest, ASplineOfAnotherTypeKeepsThePolygonsPointsAndAnEmptyPathGivesNothing) {
  typedef TypeParam T;
  zor::Spline2D<T> spline;
  spline.type = zor::SplineTypeEnum::NURBS_CUBIC;
  spline.width = 3;
  spline.points.pushBack(Vector2<T>(1, 1));
  zor::Polygon2D<T> polygon;
  polygon.points.pushBack(Vector2<T>(9, 9));
  // A polygon passed in is filled and returned itself, so this one on the stack needs no release.
  // The width is still taken over although no points are added.
  EXPECT_EQ(this->m_generator->convertSpline2DToPolygon2D(&polygon, spline, 4), &polygon);
  EXPECT_EQ(polygon.width, 3);
  expectPoints(polygon.points, {{9, 9}}, 0);
  zor::Path2D<T> empty;
  EXPECT_FALSE(this->m_generator->convertPath2DToSplines2D(empty, this->m_splines, TRUE, 4));
  EXPECT_TRUE(this->m_splines.isEmpty());
}

}  // namespace zor_spline_conversion_test
