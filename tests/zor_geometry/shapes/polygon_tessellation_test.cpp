// Polygons tessellated together under the odd winding rule: the status of refused input, the
// area a ring covers and its contours, crossings and exact input points, a given hull's
// numbering, and the flat 3D form. The tessellator decides the numbering and the order of the
// triangles, so the checks are properties of the result.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "zor_geometry/geometry_test_support.h"
#include "zor_geometry/tessellation/glu_tessellator.h"

namespace zor_polygon_tessellation_test {

using zor::Vector2;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_geometry_test::makePolygon;
using zor_geometry_test::makeSquare;
using zor_geometry_test::PolygonList;

template <typename T>
class PolygonTessellationTest : public zor_geometry_test::GeometryTypedTest<T> {};
TYPED_TEST_SUITE(PolygonTessellationTest, zor_geometry_test::Coordinates);

template <typename T>
double triangleArea(const zor::PolygonHull2D<T>& p_hull, size_t p_triangle) {
  const uint32_t* i = p_hull.triangles[p_triangle].indices;
  const Vector2<T>& a = p_hull.points[i[0]];
  const Vector2<T>& b = p_hull.points[i[1]];
  const Vector2<T>& c = p_hull.points[i[2]];
  return std::fabs((static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                   (static_cast<double>(c.x) - a.x) * (static_cast<double>(b.y) - a.y)) /
         2;
}

template <typename T>
double coveredArea(const zor::PolygonHull2D<T>& p_hull) {
  double sum = 0;
  for (size_t t = 0; t < p_hull.triangles.getSize(); ++t) {
    sum += triangleArea(p_hull, t);
  }
  return sum;
}

// The area of the outline through points p_first to p_last - 1 of p_polygon.
template <typename T>
double polygonArea(const zor::Polygon2D<T>& p_polygon, size_t p_first, size_t p_last) {
  double sum = 0;
  for (size_t i = p_first; i < p_last; ++i) {
    const Vector2<T>& a = p_polygon.points[i];
    const Vector2<T>& b = p_polygon.points[i + 1 < p_last ? i + 1 : p_first];
    sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::fabs(sum) / 2;
}

template <typename T>
void expectIndicesBelowPoints(const zor::PolygonHull2D<T>& p_hull) {
  for (size_t t = 0; t < p_hull.triangles.getSize(); ++t) {
    for (uint32_t index : p_hull.triangles[t].indices) {
      ASSERT_LT(index, p_hull.points.getSize());
    }
  }
}

// p_polygon with its origin at (-1, 0): each point is shifted by +1 in x before tessellation.
template <typename T>
zor::Polygon2D<T>* shifted(zor::Polygon2D<T>* p_polygon) {
  p_polygon->origin = zor::ExtVector2<T>(Vector2<T>(-1, 0), 0, 0);
  return p_polygon;
}

TYPED_TEST(PolygonTessellationTest, RefusedInputGivesNullWithItsStatus) {
  typedef TypeParam T;
  const T nan = std::numeric_limits<T>::quiet_NaN();
  struct Case {
    const char* m_name;
    std::vector<zor::Polygon2D<T>*> m_polygons;
    bool m_skipPerturbation;
    const char* m_message;
  };
  const std::vector<Case> cases = {
      {"no polygon", {}, false, "Unable to tessellate with error:0"},
      {"polygons without points", {new zor::Polygon2D<T>(), new zor::Polygon2D<T>()}, false,
       "Unable to tessellate with error:0"},
      {"a coordinate past 2^23", {makePolygon<T>({{0, 0}, {8388609, 0}, {0, 1}})}, true,
       "Unable to tessellate with error:2"},
      {"a coordinate its origin shifts past 2^23", {shifted(makePolygon<T>({{0, 0}, {8388608, 0}, {0, 1}}))}, true,
       "Unable to tessellate with error:2"},
      {"a coordinate that is not a number", {makePolygon<T>({{0, 0}, {nan, 0}, {0, 1}})}, false,
       "Unable to tessellate with error:2"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.m_name);
    zor::List<zor::Polygon2D<T>*> list;
    for (zor::Polygon2D<T>* polygon : test.m_polygons) {
      list.pushBack(polygon);
    }
    zor::PolygonHull2D<T> given;
    given.points.pushBack(Vector2<T>(5, 5));
    // The log folds a line that repeats the one before it.
    this->m_appData->m_logLastLine = zor::String();
    const std::string log = captureStdout([&] {
      EXPECT_EQ(this->m_generator->tessellatePolygons2DToPolygonHull2D(&given, list, TRUE, test.m_skipPerturbation),
                nullptr);
      EXPECT_EQ(this->m_generator->tessellatePolygons2DToPolygonHull3D(nullptr, list, test.m_skipPerturbation), nullptr);
    });
    EXPECT_TRUE(contains(log, test.m_message)) << log;
    EXPECT_EQ(given.points.getSize(), 1u);
    EXPECT_EQ(given.triangles.getSize(), 0u);
    for (zor::Polygon2D<T>* polygon : test.m_polygons) {
      polygon->release();
    }
  }
  // The limit itself is accepted when nothing moves the point past it.
  PolygonList<T> atLimit{makePolygon<T>({{0, 0}, {8388608, 0}, {0, 1}})};
  zor::PolygonHull2D<T>* hull = this->m_generator->tessellatePolygons2DToPolygonHull2D(nullptr, atLimit.get(), FALSE, TRUE);
  ASSERT_NE(hull, nullptr);
  EXPECT_EQ(hull->triangles.getSize(), 1u);
  hull->release();
}

TYPED_TEST(PolygonTessellationTest, ASquareWithAHoleCoversTheRingAndHasAnOuterContourAndAHole) {
  typedef TypeParam T;
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "opposite windings" : "same winding");
    PolygonList<T> polygons{makeSquare<T>(0, 0, 10), makeSquare<T>(3, 3, 4, reversed)};
    zor::PolygonHull2D<T>* hull = this->m_generator->tessellatePolygons2DToPolygonHull2D(nullptr, polygons.get(), TRUE, FALSE);
    ASSERT_NE(hull, nullptr);
    expectIndicesBelowPoints(*hull);
    EXPECT_NEAR(coveredArea(*hull), 100 - 16, 1e-6);
    // One region: an outer contour and a hole, each a closed ring of four edges.
    ASSERT_EQ(hull->contours.getSize(), 2u);
    int holes = 0;
    for (size_t c = 0; c < 2; ++c) {
      const zor::Contour2D<T>& contour = *hull->contours[c];
      ASSERT_EQ(contour.edges.getSize(), 4u);
      ASSERT_EQ(contour.points.getSize(), 4u);
      for (size_t e = 0; e < 4; ++e) {
        EXPECT_EQ(contour.edges[e].indices[0], contour.points[e].index);
        EXPECT_EQ(contour.edges[e].indices[1], contour.points[(e + 1) % 4].index);
      }
      EXPECT_NEAR(contour.area, contour.hole ? 16 : 100, 1e-6);
      holes += contour.hole ? 1 : 0;
    }
    EXPECT_EQ(holes, 1);
    hull->release();
  }
}

TYPED_TEST(PolygonTessellationTest, OverlappingSquaresLeaveTheOverlapEmptyAndCrossingsKeepTheirCoordinates) {
  typedef TypeParam T;
  PolygonList<T> polygons{makeSquare<T>(0, 0, 4), makeSquare<T>(2, 2, 4)};
  zor::PolygonHull2D<T>* hull = this->m_generator->tessellatePolygons2DToPolygonHull2D(nullptr, polygons.get(), TRUE, FALSE);
  ASSERT_NE(hull, nullptr);
  expectIndicesBelowPoints(*hull);
  EXPECT_NEAR(coveredArea(*hull), 16 + 16 - 2 * 4, 1e-6);
  // No triangle lies inside the overlap (2, 2) to (4, 4).
  for (size_t t = 0; t < hull->triangles.getSize(); ++t) {
    double cx = 0;
    double cy = 0;
    for (uint32_t index : hull->triangles[t].indices) {
      cx += hull->points[index].x / 3.0;
      cy += hull->points[index].y / 3.0;
    }
    EXPECT_FALSE(cx > 2 && cx < 4 && cy > 2 && cy < 4) << cx << ", " << cy;
  }
  // The two crossings, (4, 2) and (2, 4), are points of their own.
  int crossings = 0;
  for (size_t i = 0; i < hull->points.getSize(); ++i) {
    const Vector2<T>& p = hull->points[i];
    if ((std::fabs(p.x - 4) < 1e-6 && std::fabs(p.y - 2) < 1e-6) || (std::fabs(p.x - 2) < 1e-6 && std::fabs(p.y - 4) < 1e-6)) {
      ++crossings;
    }
  }
  EXPECT_EQ(crossings, 2);
  hull->release();
}

TYPED_TEST(PolygonTessellationTest, InputPointsComeBackExactlyAlsoWhenARepeatedPointSharesADisplacement) {
  typedef TypeParam T;
  // Two loops that meet at one point, which the outline visits at positions 0 and 49: the two
  // visits reach the tessellator with the same displacement. Points 0 to 48 run round a circle
  // left of the meeting point, 49 to 59 round one right of it; no edges cross.
  zor::Polygon2D<T>* loops = new zor::Polygon2D<T>();
  const double pi = 3.14159265358979;
  for (int i = 0; i < 49; ++i) {
    const double angle = 2 * pi * i / 49;
    loops->points.pushBack(Vector2<T>(static_cast<T>(-5.1 + 5.1 * std::cos(angle)), static_cast<T>(5.1 * std::sin(angle))));
  }
  for (int i = 0; i < 11; ++i) {
    const double angle = pi - 2 * pi * i / 11;
    loops->points.pushBack(Vector2<T>(static_cast<T>(3.3 + 3.3 * std::cos(angle)), static_cast<T>(3.3 * std::sin(angle))));
  }
  loops->points[49] = loops->points[0];
  PolygonList<T> polygons{loops};
  zor::PolygonHull2D<T>* hull = this->m_generator->tessellatePolygons2DToPolygonHull2D(nullptr, polygons.get(), FALSE, FALSE);
  ASSERT_NE(hull, nullptr);
  expectIndicesBelowPoints(*hull);
  ASSERT_GT(hull->triangles.getSize(), 0u);
  for (size_t i = 0; i < hull->points.getSize(); ++i) {
    bool exact = false;
    for (size_t j = 0; j < loops->points.getSize() && !exact; ++j) {
      exact = hull->points[i] == loops->points[j];
    }
    EXPECT_TRUE(exact) << "point " << i << " (" << hull->points[i].x << ", " << hull->points[i].y << ")";
  }
  EXPECT_NEAR(coveredArea(*hull), polygonArea(*loops, 0, 49) + polygonArea(*loops, 49, 60), 1e-3);
  hull->release();
}

TYPED_TEST(PolygonTessellationTest, APointRepeatedAtTheSameDisplacementMergesIntoTheExactInputPoint) {
  typedef TypeParam T;
  // The same loops as above, met at positions 1 and 50, which share a displacement that is not
  // zero: the tessellator merges the two copies where they meet, and the merged point is still
  // the input's.
  zor::Polygon2D<T>* loops = new zor::Polygon2D<T>();
  const double pi = 3.14159265358979;
  for (int i = 0; i < 50; ++i) {
    const double angle = 2 * pi * (i - 1) / 49;
    loops->points.pushBack(Vector2<T>(static_cast<T>(-5.1 + 5.1 * std::cos(angle)), static_cast<T>(5.1 * std::sin(angle))));
  }
  for (int i = 0; i < 10; ++i) {
    const double angle = pi - 2 * pi * i / 10;
    loops->points.pushBack(Vector2<T>(static_cast<T>(3.3 + 3.3 * std::cos(angle)), static_cast<T>(3.3 * std::sin(angle))));
  }
  loops->points[50] = loops->points[1];
  PolygonList<T> polygons{loops};
  zor::PolygonHull2D<T>* hull = this->m_generator->tessellatePolygons2DToPolygonHull2D(nullptr, polygons.get(), FALSE, FALSE);
  ASSERT_NE(hull, nullptr);
  for (size_t i = 0; i < hull->points.getSize(); ++i) {
    bool exact = false;
    for (size_t j = 0; j < loops->points.getSize() && !exact; ++j) {
      exact = hull->points[i] == loops->points[j];
    }
    EXPECT_TRUE(exact) << "point " << i << " (" << hull->points[i].x << ", " << hull->points[i].y << ")";
  }
  hull->release();
}

// A segment traced up and back covers nothing. Displaced for the sweep, the two traces cross, and
// the sweep put the crossing thousands of times the displacement off the segment, with slivers
// along all of it through that point; each crossing now lies on the undisplaced outline.
TYPED_TEST(PolygonTessellationTest, ASegmentTracedThereAndBackCoversNoArea) {
  typedef TypeParam T;
  const T x = static_cast<T>(94.3671846884);
  // Points on the way up, each visited again on the way down.
  for (int points : {6, 13, 17, 20}) {
    SCOPED_TRACE(points);
    zor::Polygon2D<T>* contour = new zor::Polygon2D<T>();
    for (int k = 0; k < points; ++k) {
      contour->points.pushBack(Vector2<T>(x, static_cast<T>(static_cast<double>(x) * k / (points - 1))));
    }
    for (int k = points - 1; k >= 0; --k) {
      contour->points.pushBack(contour->points[static_cast<size_t>(k)]);
    }
    PolygonList<T> polygons{contour};
    zor::PolygonHull2D<T>* hull =
        this->m_generator->tessellatePolygons2DToPolygonHull2D(nullptr, polygons.get(), FALSE, FALSE);
    ASSERT_NE(hull, nullptr);
    expectIndicesBelowPoints(*hull);
    EXPECT_LE(coveredArea(*hull), 1e-9);
    for (size_t i = 0; i < hull->points.getSize(); ++i) {
      EXPECT_EQ(hull->points[i].x, x) << "point " << i << " at y " << hull->points[i].y;
    }
    hull->release();
  }
}

// Outlines that trace their edges again, forwards and back, and along stretches of other edges,
// through repeated points. Displaced apart, such edges crossed one another at slivers of angles
// and the sweep lost track of the inside: the first covered 9 % more than its region. Each
// area is the even-odd region's, from slabs between the abscissas of the corners and crossings
// (sampling a 2000 × 2000 grid agrees within 0.01 %); every coordinate is exact in float.
TYPED_TEST(PolygonTessellationTest, OutlinesThatRetraceTheirEdgesCoverTheirEvenOddAreaPerturbedOrNot) {
  typedef TypeParam T;
  struct Case {
    const char* m_name;
    std::vector<std::pair<double, double>> m_points;
    double m_area;
  };
  const std::vector<Case> cases = {
      {"the diagonal traced six times",
       {{107.41796875, 107.41796875}, {107.41796875, 107.41796875}, {-0.00390625, -0.00390625},
        {107.00390625, 107.41796875}, {107.41796875, 126.40625}, {-0.00390625, -0.00390625},
        {104.41796875, -100.5078125}, {-0.00390625, -0.00390625}, {107.41796875, 107.41796875},
        {107.41796875, 107.41796875}, {-0.00390625, -0.00390625}, {104.41796875, -100.5078125},
        {-0.00390625, -0.00390625}, {-22.00390625, -22.00390625}, {107.41796875, 107.41796875},
        {104.41796875, -100.5078125}, {-0.00390625, -0.00390625}, {107.99609375, 107.41796875},
        {126.40625, -0.39453125}, {-0.00390625, 107.99609375}, {104.41796875, -100.5078125},
        {-0.00390625, -0.00390625}, {-0.00390625, -0.08984375}, {-39.28125, 110.41796875},
        {107.41796875, 107.41796875}},
       12566.899648},
      {"the diagonal and its extension traced four times",
       {{104.41796875, -100.5078125}, {-22.00390625, -22.00390625}, {-22.00390625, -22.00390625},
        {107.41796875, 107.41796875}, {-0.00390625, -0.00390625}, {-0.00390625, 107.99609375},
        {-22.00390625, -22.00390625}, {-0.00390625, 107.99609375}, {-39.28125, 110.41796875},
        {-0.00390625, 107.99609375}, {-22.00390625, -22.00390625}, {107.41796875, 107.41796875},
        {-0.00390625, -0.00390625}, {-22.00390625, -22.00390625}, {107.41796875, 107.41796875},
        {126.40625, -0.39453125}, {-0.00390625, -0.08984375}, {-0.00390625, 107.99609375}},
       13931.330918},
      {"spokes traced there and back",
       {{-0.00390625, -0.00390625}, {-22.00390625, -22.00390625}, {126.40625, -0.39453125},
        {-0.00390625, -0.08984375}, {104.41796875, -100.5078125}, {126.40625, -0.39453125},
        {-0.00390625, -0.08984375}, {107.41796875, 107.41796875}, {107.00390625, 107.41796875},
        {104.41796875, -100.5078125}, {107.00390625, 107.41796875}, {107.00390625, 107.41796875},
        {-0.00390625, 107.99609375}, {-39.28125, 110.41796875}, {104.41796875, -100.5078125},
        {-0.00390625, -0.08984375}, {-22.00390625, -22.00390625}, {107.41796875, 126.40625},
        {-22.00390625, -22.00390625}, {107.00390625, 107.41796875}, {-0.00390625, -0.08984375},
        {-0.00390625, 107.99609375}, {107.99609375, 107.41796875}, {-39.28125, 110.41796875},
        {107.41796875, 107.41796875}},
       6860.834303},
      {"stretches of one line between six of its points",
       {{23, 34.25}, {-57.875, -99.25}, {118, -110.5}, {71, 22.25}, {60, 25}, {118, -110.5}, {23, 34.25},
        {-6, 41.5}, {12, 37}, {-57.875, -99.25}, {92, 17}, {-57.875, -99.25}, {-6, 41.5}, {71, 22.25},
        {12, 37}, {12, 37}, {-6, 41.5}, {12, 37}, {-6, 41.5}, {60, 25}, {92, 17}, {12, 37}, {71, 22.25},
        {60, 25}, {118, -110.5}, {118, -110.5}, {12, 37}, {-6, 41.5}, {12, 37}, {60, 25}, {92, 17},
        {23, 34.25}, {12, 37}, {71, 22.25}, {60, 25}, {71, 22.25}, {71, 22.25}},
       15902.842535},
      {"stretches of one line that the undisplaced sweep misplaced",
       {{16, -46.25}, {61, -12.5}, {115.375, -121.75}, {-102, 13.75}, {-50, -95.75}, {9, -51.5}, {9, -51.5},
        {16, -46.25}, {-48, -94.25}, {-102, 13.75}, {-23, -75.5}, {61, -12.5}, {-102, 13.75}, {-102, 13.75},
        {-23, -75.5}, {-23, -75.5}, {-48, -94.25}, {-102, 13.75}, {16, -46.25}, {61, -12.5}, {-48, -94.25},
        {16, -46.25}, {115.375, -121.75}, {9, -51.5}, {61, -12.5}, {-22, -74.75}, {66, -8.75}, {-48, -94.25}},
       11099.900460},
  };
  // The sweep weighs a crossing from its edges' ends in float, and a float hull rounds it again.
  const double tolerance = sizeof(T) == sizeof(float) ? 1e-2 : 1e-3;
  for (const Case& test : cases) {
    for (bool skipPerturbation : {false, true}) {
      SCOPED_TRACE(std::string(test.m_name) + (skipPerturbation ? ", unperturbed" : ", perturbed"));
      zor::Polygon2D<T>* contour = new zor::Polygon2D<T>();
      for (const auto& point : test.m_points) {
        contour->points.pushBack(Vector2<T>(static_cast<T>(point.first), static_cast<T>(point.second)));
      }
      PolygonList<T> polygons{contour};
      zor::PolygonHull2D<T>* hull =
          this->m_generator->tessellatePolygons2DToPolygonHull2D(nullptr, polygons.get(), FALSE, skipPerturbation);
      ASSERT_NE(hull, nullptr);
      expectIndicesBelowPoints(*hull);
      EXPECT_NEAR(coveredArea(*hull), test.m_area, tolerance);
      hull->release();
    }
  }
}

TYPED_TEST(PolygonTessellationTest, AGivenHullKeepsItsPointsAndTheNewIndicesFollowThem) {
  typedef TypeParam T;
  zor::PolygonHull2D<T> hull;
  for (int i = 0; i < 4; ++i) {
    hull.points.pushBack(Vector2<T>(-1, static_cast<T>(i)));
  }
  PolygonList<T> polygons{makeSquare<T>(0, 0, 1)};
  ASSERT_EQ(this->m_generator->tessellatePolygons2DToPolygonHull2D(&hull, polygons.get(), TRUE, TRUE), &hull);
  ASSERT_EQ(hull.points.getSize(), 8u);
  EXPECT_EQ(hull.points[0], Vector2<T>(-1, 0));
  ASSERT_EQ(hull.triangles.getSize(), 2u);
  EXPECT_NEAR(coveredArea(hull), 1, 1e-6);
  for (size_t t = 0; t < 2; ++t) {
    for (uint32_t index : hull.triangles[t].indices) {
      EXPECT_GE(index, 4u);
    }
  }
  ASSERT_EQ(hull.contours.getSize(), 1u);
  EXPECT_NEAR(hull.contours[0]->area, 1, 1e-6);
  for (size_t p = 0; p < hull.contours[0]->points.getSize(); ++p) {
    EXPECT_GE(hull.contours[0]->points[p].index, 4u);
  }
}

TYPED_TEST(PolygonTessellationTest, EachPolygonIsShiftedByItsOwnOriginAndTheFlatHullIsMirrored) {
  typedef TypeParam T;
  zor::Polygon2D<T>* centred = makeSquare<T>(0, 0, 4);
  centred->width = 4;
  centred->height = 4;
  centred->origin = zor::ExtVector2<T>(Vector2<T>(0, 0), 2, 2);
  PolygonList<T> shifted{centred};
  zor::PolygonHull2D<T>* flat = this->m_generator->tessellatePolygons2DToPolygonHull2D(nullptr, shifted.get(), FALSE, FALSE);
  ASSERT_NE(flat, nullptr);
  for (size_t i = 0; i < flat->points.getSize(); ++i) {
    EXPECT_EQ(std::fabs(flat->points[i].x), 2);
    EXPECT_EQ(std::fabs(flat->points[i].y), 2);
  }
  flat->release();

  PolygonList<T> unit{makeSquare<T>(0, 0, 1)};
  zor::PolygonHull2D<T>* reference = this->m_generator->tessellatePolygons2DToPolygonHull2D(nullptr, unit.get(), FALSE, FALSE);
  zor::PolygonHull3D<T>* hull = this->m_generator->tessellatePolygons2DToPolygonHull3D(nullptr, unit.get(), FALSE);
  ASSERT_NE(hull, nullptr);
  ASSERT_EQ(hull->points.getSize(), reference->points.getSize());
  ASSERT_EQ(hull->triangles.getSize(), reference->triangles.getSize());
  for (size_t i = 0; i < hull->points.getSize(); ++i) {
    EXPECT_EQ(hull->points[i].x, reference->points[i].x);
    EXPECT_EQ(hull->points[i].y, -reference->points[i].y);
    EXPECT_TRUE(hull->points[i].y >= -1 && hull->points[i].y <= 0);
    EXPECT_EQ(hull->points[i].z, 0);
  }
  for (size_t t = 0; t < hull->triangles.getSize(); ++t) {
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(hull->triangles[t].indices[c], reference->triangles[t].indices[c]);
    }
  }
  hull->release();
  reference->release();
}

// The regular star of p_points points on a circle of radius 100 around (p_x, p_y) joining every
// p_step-th of them; with p_step 2 and an odd number of points its edges cross p_points times.
template <typename T>
zor::Polygon2D<T>* makeStar(int p_points, int p_step, double p_x, double p_y) {
  zor::Polygon2D<T>* polygon = new zor::Polygon2D<T>();
  for (int i = 0; i < p_points; ++i) {
    const double angle = 2 * M_PI * static_cast<double>((i * p_step) % p_points) / p_points;
    polygon->points.pushBack(
        Vector2<T>(static_cast<T>(p_x + 100 * std::cos(angle)), static_cast<T>(p_y + 100 * std::sin(angle))));
  }
  return polygon;
}

// 4096 points may cross or touch in 1024 places: one more is refused before the tessellator
// sees them, as are edges too dense to count and points lying inside edges too often.
TYPED_TEST(PolygonTessellationTest, OutlinesWhoseEdgesMeetInTooManyPlacesAreRefused) {
  typedef TypeParam T;
  ASSERT_EQ(zor::GluTessellator::meetingLimit(4096), 1024u);
  PolygonList<T> under{makeStar<T>(1019, 2, 0, 0), makeStar<T>(5, 2, 1000, 0), makeStar<T>(3072, 1, 0, 1000)};
  PolygonList<T> over{makeStar<T>(1025, 2, 0, 0), makeStar<T>(3071, 1, 0, 1000)};
  // 6003 long parallel edges that never meet, each overlapping every other in x and y.
  zor::Polygon2D<T>* comb = new zor::Polygon2D<T>();
  for (int i = 0; i < 3000; ++i) {
    comb->points.pushBack(Vector2<T>(0, static_cast<T>(i)));
    comb->points.pushBack(Vector2<T>(1000, static_cast<T>(i + 1000.5)));
  }
  comb->points.pushBack(Vector2<T>(1010, 4000.5));
  comb->points.pushBack(Vector2<T>(1010, -10));
  comb->points.pushBack(Vector2<T>(-10, -10));
  PolygonList<T> dense{comb};
  // 200 spokes along one line from one point, each out and back: they share that point, so they
  // meet nowhere else, but 39800 times a point lies inside a spoke, where 400 points may have 10485.
  zor::Polygon2D<T>* fan = new zor::Polygon2D<T>();
  for (int k = 1; k <= 200; ++k) {
    fan->points.pushBack(Vector2<T>(0, 0));
    fan->points.pushBack(Vector2<T>(static_cast<T>(k), 0));
  }
  PolygonList<T> spokes{fan};

  zor::PolygonHull2D<T>* hull = this->m_generator->tessellatePolygons2DToPolygonHull2D(nullptr, under.get(), FALSE, FALSE);
  ASSERT_NE(hull, nullptr);
  expectIndicesBelowPoints(*hull);
  hull->release();

  struct Case {
    const char* m_name;
    const PolygonList<T>& m_polygons;
    const char* m_warning;
  };
  const Case cases[] = {
      {"one meeting too many", over,
       "Unable to tessellate points:4096 whose edges cross or touch in more than 1024 places"},
      {"edges too dense to count", dense,
       "Unable to tessellate points:6003 whose edges overlap too densely to count where they cross"},
      {"points inside edges too often", spokes, "Unable to tessellate points:400 of which more than 10485 lie inside its edges"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.m_name);
    zor::PolygonHull2D<T> given;
    given.points.pushBack(Vector2<T>(5, 5));
    this->m_appData->m_logLastLine = zor::String();
    const std::string log = captureStdout([&] {
      EXPECT_EQ(this->m_generator->tessellatePolygons2DToPolygonHull2D(&given, test.m_polygons.get(), TRUE, FALSE),
                nullptr);
    });
    EXPECT_TRUE(contains(log, test.m_warning)) << log;
    EXPECT_TRUE(contains(log, "Unable to tessellate with error:2")) << log;
    EXPECT_EQ(given.points.getSize(), 1u);
    EXPECT_EQ(given.triangles.getSize(), 0u);
  }
}

// Two threads tessellate with one generator at the same time, each into its own hulls.
TYPED_TEST(PolygonTessellationTest, TwoThreadsTessellateAtOnceWithOneGenerator) {
  typedef TypeParam T;
  zor::IShapeGenerator<T>* generator = this->m_generator;
  const auto work = [generator](double p_offset, double* p_area) {
    PolygonList<T> polygons{makeSquare<T>(p_offset, 0, 10), makeSquare<T>(p_offset + 3, 3, 4)};
    double area = 0;
    for (int round = 0; round < 20; ++round) {
      zor::PolygonHull2D<T>* hull = generator->tessellatePolygons2DToPolygonHull2D(nullptr, polygons.get(), TRUE, FALSE);
      area += hull != nullptr ? coveredArea(*hull) : 0;
      if (hull != nullptr) {
        hull->release();
      }
    }
    *p_area = area;
  };
  double first = 0;
  double second = 0;
  std::thread other(work, 100.0, &second);
  work(0.0, &first);
  other.join();
  EXPECT_NEAR(first, 20 * 84.0, 1e-4);
  EXPECT_NEAR(second, 20 * 84.0, 1e-4);
}

}  // namespace zor_polygon_tessellation_test
