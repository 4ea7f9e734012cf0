/*
 * Checks the turning of 2D shapes into paths of line and cubic segments grouped in contours. One
 * table pairs a factory for a shape with the outline worked out by hand for it; one test compares
 * each row with that outline, and another runs the same rows through a single reused path to show
 * that results don't depend on what the path held before. The remaining tests cover bounds, circle
 * closing, shapes that give no outline, and the packing of a path into shader data. A row with
 * tolerance 0 is compared bit for bit as floats, the others after very short lines are dropped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/graphics/device/gpu_path_data.h"
#include "zor_common/graphics/values/graphics_functions.h"
#include "zor_common/shape2d/arc.h"
#include "zor_common/shape2d/circle.h"
#include "zor_common/shape2d/ellipse.h"
#include "zor_common/shape2d/graph2d.h"
#include "zor_common/shape2d/path2d.h"
#include "zor_common/shape2d/polygon2d.h"
#include "zor_common/shape2d/polygon_hull2d.h"
#include "zor_common/shape2d/rectangle.h"
#include "zor_common/shape2d/spline2d.h"
#include "zor_graphics/graphics_test_support.h"
#include "zor_graphics/paths/gpu_path_checks.h"
#include "zor_graphics/paths/gpu_path_conversion.h"

namespace zor_gpu_path_conversion_test {

using namespace zor;
using namespace zor_gpu_path_checks;
using V = Vector2<float>;
using ShapePtr = std::unique_ptr<Shape2D<float>>;

class GPUPathConversionTest : public zor_graphics_test::GraphicsTest {};

// Half the size plus the given value. As the origin of a 10 by 5 rectangle, (0, 0) with this
// anchor means (5, 2.5), and since the origin is subtracted the outline runs from -5 to 5 and from
// -2.5 to 2.5.
constexpr uint8_t CENTER = 2;
// The full size plus the given value, so -1 in a shape 10 wide means 9.
constexpr uint8_t FAR_SIDE = 1;
// The value is an offset from the point before it in the list, after that point's own anchors were
// resolved.
constexpr uint8_t PREVIOUS = 5;

ExtVector2<float> at(float p_x, float p_y, uint8_t p_xAnchor = 0, uint8_t p_yAnchor = 0) {
  return ExtVector2<float>(V(p_x, p_y), p_xAnchor, p_yAnchor);
}

// Callers name P explicitly because it decides the element type: arrayOf<double>({0, 1}) holds
// doubles, where deduction from the braces would give ints.
template <typename P>
Array<P> arrayOf(std::initializer_list<P> p_items) {
  Array<P> out;
  for (const P& item : p_items) {
    out.pushBack(item);
  }
  return out;
}

ShapePtr svgPath(const ExtVector2<float>& p_origin, const char* p_svg) {
  auto path = std::make_unique<Path2D<float>>(p_origin, 20.0f, 20.0f);
  // EXPECT and not ASSERT, since gtest's fatal macros need a function returning void. A text that
  // fails to parse is reported here and the path is still returned, so the comparisons after it
  // may fail as well.
  EXPECT_TRUE(path->pushBackSVGPath(String(p_svg))) << p_svg;
  return path;
}

std::vector<Segment> join(std::initializer_list<std::vector<Segment>> p_parts) {
  std::vector<Segment> out;
  for (const std::vector<Segment>& part : p_parts) {
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

struct ConversionCase {
  const char* m_name;
  // Called inside the running test, so no shape is built during static initialization, and each
  // call gives a new shape that the caller owns.
  std::function<ShapePtr()> m_make;
  // The converter's expected answer. Rows with false list no contours and no segments, which makes
  // the comparison check that the path was left empty.
  bool m_result;
  // Compared whole where the outline has no arc (tolerance 0); with arcs, only their count and
  // closed flags, since rounding decides whether hairline joins appear.
  std::vector<Contour> m_contours;
  // In drawing order and relative to the shape's origin: the polygon at (1, 1) with a point (5, 1)
  // expects (4, 0).
  std::vector<Segment> m_segments;
  // Also selects the kind of comparison: 0 checks contour ranges and keeps every segment, anything
  // else ignores the ranges and filters hairlines first.
  double m_tolerance;
};

// Two thirds, for writing a quadratic curve as a cubic: each inner control point lies this far
// from its end towards the quadratic's control point. From (9, 9) with control (5, 13), the first
// is about (6.33, 11.67). It is a float so that the expected points round in float arithmetic, as
// the exact comparison of that row needs. The smooth T curve after it mirrors (5, 13) about (1,
// 9), which gives the control (-3, 5).
const float K = 0.6666667f;

// Zeros as a contour's first segment and count in rows with arcs are placeholders that no test
// compares. Both tests that loop over the table rely on the row name in their failure messages.
const ConversionCase CASES[] = {
    {"rectangle about its centre", [] { return std::make_unique<Rectangle<float>>(at(0, 0, CENTER, CENTER), 10.0f, 5.0f); },
     true, {{0, 4, true}},
     {line({-5, -2.5}, {5, -2.5}), line({5, -2.5}, {5, 2.5}), line({5, 2.5}, {-5, 2.5}), line({-5, 2.5}, {-5, -2.5})}, 0},
    {"rounded rectangle, radius clamped to half the smaller side",
     [] { return std::make_unique<RoundedRectangle<float>>(at(0, 0), 10.0f, 6.0f, TRUE, 10.0f); }, true, {{0, 0, true}},
     join({arcPieces({3, 3}, {3, 3}, 180, 270, 1), {line({3, 0}, {7, 0})}, arcPieces({7, 3}, {3, 3}, 270, 360, 1),
           arcPieces({7, 3}, {3, 3}, 0, 90, 1), {line({7, 6}, {3, 6})}, arcPieces({3, 3}, {3, 3}, 90, 180, 1)}),
     1e-5},
    {"rounded rectangle without a radius",
     [] { return std::make_unique<RoundedRectangle<float>>(at(0, 0), 4.0f, 2.0f, TRUE, 0.0f); }, true, {{0, 4, true}},
     {line({0, 0}, {4, 0}), line({4, 0}, {4, 2}), line({4, 2}, {0, 2}), line({0, 2}, {0, 0})}, 0},
    {"circle", [] { return std::make_unique<Circle<float>>(at(0, 0), 2.0f); }, true, {{0, 0, true}},
     arcPieces({2, 2}, {2, 2}, 0, 360, 4), 1e-5},
    {"ellipse about its centre", [] { return std::make_unique<Ellipse<float>>(at(0, 0, CENTER, CENTER), V(4, 2)); }, true,
     {{0, 0, true}}, arcPieces({0, 0}, {4, 2}, 0, 360, 4), 1e-5},
    {"pie slice", [] { return std::make_unique<Arc<float>>(at(0, 0), V(3, 3), 0.0f, 90.0f, TRUE); }, true,
     {{0, 0, true}}, join({arcPieces({3, 3}, {3, 3}, 0, 90, 1), {line({3, 6}, {3, 3}), line({3, 3}, {6, 3})}}), 1e-5},
    {"open arc", [] { return std::make_unique<Arc<float>>(at(0, 0), V(3, 3), 0.0f, 90.0f, FALSE); }, true,
     {{0, 0, false}}, arcPieces({3, 3}, {3, 3}, 0, 90, 1), 1e-5},
    {"polygon, always closed",
     [] { return std::make_unique<Polygon2D<float>>(at(1, 1), 4.0f, 3.0f, arrayOf<V>({V(1, 1), V(5, 1), V(1, 4)})); },
     true, {{0, 3, true}}, {line({0, 0}, {4, 0}), line({4, 0}, {0, 3}), line({0, 3}, {0, 0})}, 0},
    {"polygon without points", [] { return std::make_unique<Polygon2D<float>>(at(0, 0), 4.0f, 3.0f, Array<V>()); },
     false, {}, {}, 0},
    {"linear spline",
     [] {
       // Three points without closing give two lines; the last argument is what would add the
       // third.
       return std::make_unique<Spline2D<float>>(at(0, 0), 10.0f, 10.0f, SplineTypeEnum::LINEAR,
                                                arrayOf<V>({V(0, 0), V(3, 4), V(6, 0)}), FALSE);
     },
     true, {{0, 2, false}}, {line({0, 0}, {3, 4}), line({3, 4}, {6, 0})}, 0},
    {"curved spline, not converted",
     [] {
       // Same points as the linear spline, but the cubic type makes the converter answer false
       // with nothing added to the path.
       return std::make_unique<Spline2D<float>>(at(0, 0), 10.0f, 10.0f, SplineTypeEnum::BEZIER_CUBIC,
                                                arrayOf<V>({V(0, 0), V(3, 4), V(6, 0)}), TRUE);
     },
     false, {}, {}, 0},
    {"anchored spline, any type",
     [] {
       // With a size of 10 by 10 the points resolve to (1, 1), then (1 + 4, 1 + 0) = (5, 1), then
       // (10 - 1, 10 - 1) = (9, 9). They are joined by straight lines in spite of the cubic type,
       // and the closing flag adds the line back to (1, 1).
       return std::make_unique<ExtSpline2D<float>>(
           at(0, 0), 10.0f, 10.0f, SplineTypeEnum::BEZIER_CUBIC,
           arrayOf<ExtVector2<float>>({at(1, 1), at(4, 0, PREVIOUS, PREVIOUS), at(-1, -1, FAR_SIDE, FAR_SIDE)}), TRUE);
     },
     true, {{0, 3, true}}, {line({1, 1}, {5, 1}), line({5, 1}, {9, 9}), line({9, 9}, {1, 1})}, 0},
    // The module's pi is a little short of pi, so a half-turn comes out just over 180 degrees and
    // takes three pieces.
    {"path with a clockwise half-turn arc", [] { return svgPath(at(0, 0), "M0 0 A10 10 0 0 1 20 0 Z"); }, true,
     {{0, 0, true}}, join({arcPieces({10, 0}, {10, 10}, 180, 360, 3), {line({20, 0}, {0, 0})}}), 1e-5},
    {"path with a counter-clockwise half-turn arc", [] { return svgPath(at(0, 0), "M0 0 A10 10 0 0 0 20 0"); }, true,
     {{0, 0, false}}, arcPieces({10, 0}, {10, 10}, 180, 0, 3), 1e-5},
    // The large arc goes the long way round the other centre, and still ends at its end point.
    {"path with a large arc", [] { return svgPath(at(0, 0), "M0 0 A10 10 0 1 1 10 10"); }, true, {{0, 0, false}},
     arcPieces({10, 0}, {10, 10}, 180, 450, 3), 1e-5},
    {"path with a small arc", [] { return svgPath(at(0, 0), "M0 0 A10 10 0 0 1 10 10"); }, true, {{0, 0, false}},
     arcPieces({0, 10}, {10, 10}, 270, 360, 2), 1e-5},
    // Relative points are measured from the current point in the path's own frame, before the
    // origin is taken off.
    {"path of lines and curves, relative and smooth", [] { return svgPath(at(1, 1), "M2 2 l4 0 S10 6 10 10 Q6 14 2 10 T2 2 Z"); },
     true, {{0, 4, true}},
     {line({1, 1}, {5, 1}), cubic({5, 1}, {5, 1}, {9, 5}, {9, 9}),
      cubic({9, 9}, {9 + (5 - 9) * K, 9 + (13 - 9) * K}, {1 + (5 - 1) * K, 9 + (13 - 9) * K}, {1, 9}),
      cubic({1, 9}, {1 + (-3 - 1) * K, 9 + (5 - 9) * K}, {1 + (-3 - 1) * K, 1 + (5 - 1) * K}, {1, 1})},
     0},
    {"arc to the current point", [] { return svgPath(at(0, 0), "M5 5 A3 3 0 0 1 5 5"); }, true, {{0, 1, false}},
     {line({5, 5}, {5, 5})}, 0},
    {"graph",
     [] {
       // Values spread evenly over the width, and height grows upwards while y grows downwards:
       // the minimum 0 lands at y = 50 and the maximum 1 at y = 0. The quadratic setting still
       // gives a plain line here.
       return std::make_unique<Graph2D<float>>(at(0, 0), 100.0f, 50.0f, 0.0, 1.0, InterpolationEnum::QUADRATIC,
                                               arrayOf<double>({0, 1}));
     },
     true, {{0, 1, false}}, {line({0, 50}, {100, 0})}, 0},
    {"graph of one value",
     [] {
       // A line needs two points, so one value leaves nothing to draw.
       return std::make_unique<Graph2D<float>>(at(0, 0), 100.0f, 50.0f, 0.0, 1.0, InterpolationEnum::LINEAR,
                                               arrayOf<double>({0.5}));
     },
     false, {}, {}, 0},
    {"graph of a zero range",
     [] {
       // Minimum and maximum are both 1.0, so a value's place between them would need a division
       // by zero.
       return std::make_unique<Graph2D<float>>(at(0, 0), 100.0f, 50.0f, 1.0, 1.0, InterpolationEnum::LINEAR,
                                               arrayOf<double>({0, 1}));
     },
     false, {}, {}, 0},
    // A wider sweep than a full turn read from a document is a full turn.
    {"arc of a hundred turns", [] { return std::make_unique<Arc<float>>(at(0, 0), V(1, 1), 0.0f, 36000.0f, FALSE); },
     true, {{0, 0, false}}, arcPieces({1, 1}, {1, 1}, 0, 360, 4), 1e-5},
    {"arc with a NaN angle",
     [] {
       // Comparisons with NaN are false, so a limit on the sweep alone would not stop it; the row
       // pins that the answer is false and that no segment with NaN points comes out.
       return std::make_unique<Arc<float>>(at(0, 0), V(1, 1), 0.0f, std::numeric_limits<float>::quiet_NaN(), FALSE);
     },
     false, {}, {}, 0},
};

TEST_F(GPUPathConversionTest, EveryShapeKindGivesItsGoldenOutline) {
  const Rect<float> rect(0, 0, 20, 20);
  for (const ConversionCase& c : CASES) {
    ShapePtr shape = c.m_make();
    GPUPathData path;
    EXPECT_EQ(extern_buildGPUPathDataFromShape2D(shape.get(), rect, path) != FALSE, c.m_result) << c.m_name;
    // The ID and the rectangle are expected in rows that answer false too.
    EXPECT_EQ(path.m_shapeID, shape->getID()) << c.m_name;
    EXPECT_TRUE(path.m_shapeRect == rect) << c.m_name;
    // A fatal failure in this helper returns only from the helper, so the checks below still run.
    expectConsistent(path, c.m_name);
    const std::vector<Contour> contours = contoursOf(path);
    // Fatal because the loop below indexes the expected contours by the actual count.
    ASSERT_EQ(contours.size(), c.m_contours.size()) << c.m_name;
    for (size_t i = 0; i < contours.size(); ++i) {
      EXPECT_EQ(contours[i].closed, c.m_contours[i].closed) << c.m_name;
      if (c.m_tolerance == 0) {
        EXPECT_EQ(contours[i].firstSegment, c.m_contours[i].firstSegment) << c.m_name;
        EXPECT_EQ(contours[i].segmentsCount, c.m_contours[i].segmentsCount) << c.m_name;
      }
    }
    const std::vector<Segment> segments = segmentsOf(path);
    // Hairlines must stay in exact rows: the arc to the current point is expected as one line of
    // zero length from (5, 5) to (5, 5), which the filter would drop.
    expectSegments(c.m_tolerance == 0 ? segments : withoutHairlines(segments), c.m_segments, c.m_tolerance, c.m_name);
  }
}

TEST_F(GPUPathConversionTest, TheRectangleBoundsAndACircleClosedOnlyWhereRoundingLeavesAGap) {
  Rectangle<float> rectangle(at(5, 2.5), 10, 5);
  GPUPathData path;
  ASSERT_TRUE(extern_buildGPUPathDataFromShape2D(&rectangle, Rect<float>(0, 0, 10, 5), path));
  // The origin (5, 2.5) is taken off the 10 by 5 rectangle, leaving its corner at (-5, -2.5).
  // These values are exact in binary, so equality is fair.
  EXPECT_TRUE(path.m_bounds == Rect<float>(-5, -2.5, 10, 5));
  EXPECT_TRUE(path.m_contours[0].m_bounds == Rect<float>(-5, -2.5, 10, 5));

  Circle<float> circle(at(0, 0), 3);
  ASSERT_TRUE(extern_buildGPUPathDataFromShape2D(&circle, Rect<float>(0, 0, 6, 6), path));
  // The path still held the rectangle's contour, so a count of one also shows that it was
  // replaced.
  ASSERT_EQ(path.m_contours.getSize(), 1u);
  const uint32_t count = path.m_contours[0].m_segmentsCount;
  // Four quarter-turn cubics, plus a closing line when the last cubic misses the start.
  ASSERT_TRUE(count == 4 || count == 5) << count;
  for (uint32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(path.m_segments[i].m_type, GPUPathSegment::TYPE_CUBIC);
  }
  const V& start = path.m_contours[0].m_start;
  const V& end = path.m_segments[3].m_p3;
  // Ties the fifth segment to an exact comparison: any difference in x or y calls for the closing
  // line, and no difference means there must be none.
  EXPECT_EQ(count == 5, !(start.x == end.x && start.y == end.y));
}

bool sameRect(const Rect<float>& p_a, const Rect<float>& p_b) {
  return p_a.x == p_b.x && p_a.y == p_b.y && p_a.width == p_b.width && p_a.height == p_b.height;
}

// Every field of both paths alike, bounds included.
void expectSamePath(const GPUPathData& p_actual, const GPUPathData& p_expected, const std::string& p_case) {
  EXPECT_TRUE(sameRect(p_actual.m_bounds, p_expected.m_bounds)) << p_case;
  EXPECT_TRUE(sameRect(p_actual.m_shapeRect, p_expected.m_shapeRect)) << p_case;
  EXPECT_EQ(p_actual.m_shapeID, p_expected.m_shapeID) << p_case;
  // Guards the indexing below; on a mismatch only this helper ends, and the caller goes on to its
  // next row.
  ASSERT_EQ(p_actual.m_contours.getSize(), p_expected.m_contours.getSize()) << p_case;
  for (size_t i = 0; i < p_actual.m_contours.getSize(); ++i) {
    const GPUPathContour& a = p_actual.m_contours[i];
    const GPUPathContour& e = p_expected.m_contours[i];
    EXPECT_TRUE(a.m_firstSegment == e.m_firstSegment && a.m_segmentsCount == e.m_segmentsCount &&
                a.m_closed == e.m_closed && a.m_start == e.m_start && a.m_end == e.m_end &&
                sameRect(a.m_bounds, e.m_bounds))
        << p_case << " contour " << i;
  }
  ASSERT_EQ(p_actual.m_segments.getSize(), p_expected.m_segments.getSize()) << p_case;
  for (size_t i = 0; i < p_actual.m_segments.getSize(); ++i) {
    const GPUPathSegment& a = p_actual.m_segments[i];
    const GPUPathSegment& e = p_expected.m_segments[i];
    EXPECT_TRUE(a.m_type == e.m_type && a.m_p0 == e.m_p0 && a.m_p1 == e.m_p1 && a.m_p2 == e.m_p2 &&
                a.m_p3 == e.m_p3 && a.m_contourIndex == e.m_contourIndex && sameRect(a.m_bounds, e.m_bounds))
        << p_case << " segment " << i;
  }
}

// A device converts its shapes into one path over and over: what the path held before must not
// show through, and its buffers are kept rather than grown into again.
TEST_F(GPUPathConversionTest, ShapesConvertedIntoOnePathGiveWhatAFreshPathGivesAndKeepItsStorage) {
  const Rect<float> rect(0, 0, 20, 20);
  // More segments and contours than any shape of the table.
  std::string text;
  // Each round starts a new contour with a line and a curve, so the whole text gives 64 contours
  // and 128 segments.
  for (int i = 0; i < 64; ++i) {
    text += "M" + std::to_string(i) + " 0 L" + std::to_string(i) + " 1 C1 2 3 4 5 6 ";
  }
  ShapePtr large = svgPath(at(0, 0), text.c_str());
  GPUPathData reused;
  ASSERT_TRUE(extern_buildGPUPathDataFromShape2D(large.get(), rect, reused));
  // Taken after the largest conversion, when the buffers have reached the size that nothing later
  // in the test exceeds.
  const GPUPathSegment* segmentStorage = reused.m_segments.getData();
  const GPUPathContour* contourStorage = reused.m_contours.getData();
  // The second pass lets the first row follow the last one, which answers false, instead of the
  // large path.
  for (int pass = 0; pass < 2; ++pass) {
    for (const ConversionCase& c : CASES) {
      ShapePtr shape = c.m_make();
      GPUPathData fresh;
      const bool_t expected = extern_buildGPUPathDataFromShape2D(shape.get(), rect, fresh);
      EXPECT_EQ(extern_buildGPUPathDataFromShape2D(shape.get(), rect, reused), expected) << c.m_name;
      expectSamePath(reused, fresh, c.m_name);
    }
  }
  // Needs the full capacity again, so unchanged addresses show that neither the small shapes nor
  // the rows answering false gave the buffers up.
  ASSERT_TRUE(extern_buildGPUPathDataFromShape2D(large.get(), rect, reused));
  EXPECT_EQ(reused.m_segments.getData(), segmentStorage);
  EXPECT_EQ(reused.m_contours.getData(), contourStorage);
}

TEST_F(GPUPathConversionTest, KindsNotConvertedAndANullShapeAnswerFalse) {
  // Four distinct nonzero values, so a stored rectangle can't be mistaken for an empty one.
  const Rect<float> rect(1, 2, 3, 4);
  GPUPathData path;
  Shape2D<float> plain(at(0, 0));
  Array<PolyTriangle2D<float>> triangles;
  Array<PolyQuad2D<float>> quads;
  PolygonHull2D<float> hull(at(0, 0), arrayOf<V>({V(0, 0), V(1, 0), V(0, 1)}), triangles, quads);
  for (Shape2D<float>* shape : std::initializer_list<Shape2D<float>*>{&plain, &hull}) {
    // Leaves something behind on purpose: the path must come back empty even when the shape is not
    // converted.
    path.m_segments.pushBack(GPUPathSegment());
    EXPECT_FALSE(extern_buildGPUPathDataFromShape2D(shape, rect, path));
    EXPECT_EQ(path.m_shapeID, shape->getID());
    EXPECT_TRUE(path.m_shapeRect == rect);
    EXPECT_TRUE(path.m_segments.isEmpty());
    EXPECT_TRUE(path.m_contours.isEmpty());
  }
  // Without a shape the given rectangle is not stored either. The path still carries the hull's
  // rectangle at this point, so the zeros below must have been written by this call.
  EXPECT_FALSE(extern_buildGPUPathDataFromShape2D(nullptr, rect, path));
  EXPECT_EQ(path.m_shapeID, 0u);
  EXPECT_TRUE(path.m_shapeRect == Rect<float>(0, 0, 0, 0));
}

TEST_F(GPUPathConversionTest, TheGraphicsTableServesConversionAndPacking) {
  // Three values over a width of 100 land at (0, 50), (50, 0) and (100, 50), which makes two lines
  // in one contour.
  Graph2D<float> graph(at(0, 0), 100, 50, 0, 1, InterpolationEnum::LINEAR, arrayOf<double>({0, 1, 0}));
  GPUPathData path;
  ASSERT_TRUE(zor_graphics_buildGPUPathDataFromShape2D(&graph, Rect<float>(0, 0, 100, 50), path));
  Array<GPUPathContourShaderData> contours;
  Array<GPUPathSegmentShaderData> segments;
  ASSERT_TRUE(zor_graphics_buildGPUPathShaderData(path, contours, segments));
  EXPECT_EQ(contours.getSize(), 1u);
  ASSERT_EQ(segments.getSize(), 2u);
  // The packed segment keeps its end point in z and w, here the graph's last point (100, 50).
  EXPECT_EQ(segments[1].m_p2p3.z, 100.0f);
  EXPECT_EQ(segments[1].m_p2p3.w, 50.0f);
}

}  // namespace zor_gpu_path_conversion_test
