// Contours over a positions array: area and orientation, outward edge and point normals, the
// offset along them, and the records' values and paths; out-of-range indices are skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "zor_common/shape2d/contour2d.h"
#include "zor_common/shape2d/poly_records2d.h"
#include "../support/expect_paths.h"
#include "../support/padded_arrays.h"

namespace zor_contour2d_test {

using namespace zor;

struct Edge {
  uint32_t m_from;
  uint32_t m_to;
};

template <typename T>
Array<Vector2<T>> unitSquare() {
  Array<Vector2<T>> positions;
  for (const auto& p : std::vector<std::pair<T, T>>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
    positions.pushBack(Vector2<T>(p.first, p.second));
  }
  return positions;
}

template <typename T>
Contour2D<T> makeContour(const std::vector<uint32_t>& p_points, const std::vector<Edge>& p_edges) {
  Contour2D<T> contour;
  for (uint32_t index : p_points) {
    PolyPoint2D<T> point;
    point.index = index;
    contour.points.pushBack(point);
  }
  for (const Edge& e : p_edges) {
    PolyEdge2D<T> edge;
    edge.indices[0] = e.m_from;
    edge.indices[1] = e.m_to;
    contour.edges.pushBack(edge);
  }
  return contour;
}

const std::vector<Edge> FORWARD = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
const std::vector<Edge> BACKWARD = {{0, 3}, {3, 2}, {2, 1}, {1, 0}};

template <typename T>
void expectVector(const Vector2<T>& p_actual, T p_x, T p_y, const char* p_what) {
  EXPECT_EQ(p_actual.x, p_x) << p_what;
  EXPECT_EQ(p_actual.y, p_y) << p_what;
}

template <typename T>
class Contour2DTest : public ::testing::Test {};
typedef ::testing::Types<float, double> Widths;
TYPED_TEST_SUITE(Contour2DTest, Widths);

TYPED_TEST(Contour2DTest, TheUnitSquareInEitherWindingAndAsAHole) {
  typedef TypeParam T;
  struct Case {
    const char* m_name;
    const std::vector<Edge>* m_edges;
    bool_t m_hole;
    T m_signedArea;
    bool_t m_clockwise;
    T m_sign;  // +1 outward, -1 inward
  };
  const Case cases[] = {
      {"counter-clockwise", &FORWARD, FALSE, 1, FALSE, 1},
      {"clockwise", &BACKWARD, FALSE, -1, TRUE, 1},
      {"hole", &FORWARD, TRUE, 1, FALSE, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    Array<Vector2<T>> positions = unitSquare<T>();
    Contour2D<T> contour = makeContour<T>({0, 1, 2, 3}, *c.m_edges);
    contour.hole = c.m_hole;
    EXPECT_EQ(contour.calculateArea(positions), c.m_signedArea);
    EXPECT_EQ(contour.area, T(1));
    EXPECT_EQ(contour.clockwise, c.m_clockwise);
    ASSERT_TRUE(contour.calculateNormals(positions));
    // Edge normals by the edge's start position: below (0,1), right (1,2), above (2,3), left (3,0).
    const T s = c.m_sign;
    for (size_t i = 0; i < contour.edges.getSize(); ++i) {
      const PolyEdge2D<T>& edge = contour.edges[i];
      const uint32_t low = std::min(edge.indices[0], edge.indices[1]);
      const uint32_t high = std::max(edge.indices[0], edge.indices[1]);
      const Vector2<T>& n = edge.normal;
      if (low == 0 && high == 1) {
        expectVector<T>(n, 0, -s, "bottom");
      } else if (low == 1 && high == 2) {
        expectVector<T>(n, s, 0, "right");
      } else if (low == 2 && high == 3) {
        expectVector<T>(n, 0, s, "top");
      } else {
        expectVector<T>(n, -s, 0, "left");
      }
    }
    const T h = s * T(0.5);
    expectVector<T>(contour.points[0].normal, -h, -h, "point 0");
    expectVector<T>(contour.points[1].normal, h, -h, "point 1");
    expectVector<T>(contour.points[2].normal, h, h, "point 2");
    expectVector<T>(contour.points[3].normal, -h, h, "point 3");
    if (c.m_hole == FALSE && c.m_edges == &FORWARD) {
      ASSERT_TRUE(contour.expand(positions, 2));
      expectVector<T>(positions[0], -1, -1, "moved 0");
      expectVector<T>(positions[1], 2, -1, "moved 1");
      expectVector<T>(positions[2], 2, 2, "moved 2");
      expectVector<T>(positions[3], -1, 2, "moved 3");
    }
  }
}

TYPED_TEST(Contour2DTest, IndicesPastThePositionsAreLeftOutEverywhere) {
  typedef TypeParam T;
  Array<Vector2<T>> positions = unitSquare<T>();
  // A fifth edge and point name position 4, one past the end.
  std::vector<Edge> edges = FORWARD;
  edges.push_back({2, 4});
  Contour2D<T> contour = makeContour<T>({0, 1, 2, 3, 4}, edges);
  contour.edges[4].normal = Vector2<T>(7, 7);
  contour.points[4].normal = Vector2<T>(5, 5);
  EXPECT_EQ(contour.calculateArea(positions), T(1));
  ASSERT_TRUE(contour.calculateNormals(positions));
  expectVector<T>(contour.edges[4].normal, 7, 7, "skipped edge");
  expectVector<T>(contour.points[4].normal, 5, 5, "skipped point");
  // Position 2 is touched by edges 1 and 2 only: the skipped edge joins no junction.
  expectVector<T>(contour.points[2].normal, T(0.5), T(0.5), "point 2");
  ASSERT_TRUE(contour.expand(positions, 2));
  EXPECT_EQ(positions.getSize(), 4u);
  expectVector<T>(positions[2], 2, 2, "moved 2");
}

TYPED_TEST(Contour2DTest, DegenerateContoursChangeNothing) {
  typedef TypeParam T;
  Array<Vector2<T>> positions = unitSquare<T>();
  {
    SCOPED_TRACE("two edges");
    Contour2D<T> contour = makeContour<T>({0, 1}, {{0, 1}, {1, 2}});
    contour.area = 9;
    contour.clockwise = FALSE;
    EXPECT_EQ(contour.calculateArea(positions), T(0));
    EXPECT_EQ(contour.area, T(9));
    EXPECT_EQ(contour.clockwise, FALSE);
  }
  {
    SCOPED_TRACE("never measured: clockwise by default flips every normal to the left");
    Contour2D<T> contour = makeContour<T>({0}, FORWARD);
    ASSERT_TRUE(contour.calculateNormals(positions));
    expectVector<T>(contour.edges[0].normal, 0, 1, "edge 0->1");
  }
  {
    SCOPED_TRACE("no edges, no points, no positions");
    Contour2D<T> noEdges = makeContour<T>({0, 1}, {});
    EXPECT_FALSE(noEdges.expand(positions, 2));
    EXPECT_FALSE(noEdges.calculateNormals(positions));
    expectVector<T>(positions[0], 0, 0, "unmoved");
    Contour2D<T> noPoints = makeContour<T>({}, FORWARD);
    EXPECT_FALSE(noPoints.calculateNormals(positions));
    Contour2D<T> square = makeContour<T>({0}, FORWARD);
    Array<Vector2<T>> none;
    EXPECT_FALSE(square.calculateNormals(none));
    EXPECT_FALSE(square.expand(none, 1));
  }
}

TYPED_TEST(Contour2DTest, ValueServices) {
  typedef TypeParam T;
  Contour2D<T> fresh;
  EXPECT_EQ(fresh.points.getSize(), 0u);
  EXPECT_EQ(fresh.area, T(0));
  EXPECT_EQ(fresh.clockwise, TRUE);
  EXPECT_EQ(fresh.hole, FALSE);
  EXPECT_EQ(fresh.containerIndex, 0u);

  Contour2D<T> a = makeContour<T>({0, 1, 2, 3}, FORWARD);
  a.points[1].normal = Vector2<T>(0.5, -0.5);
  a.area = 3;
  a.hole = TRUE;
  a.containerIndex = 4;
  Contour2D<T> copy(a);
  EXPECT_TRUE(copy == a);
  copy.edges[3].indices[1] = 2;
  EXPECT_TRUE(copy != a) << "an index differs";
  copy = a;
  EXPECT_TRUE(copy == a);
  copy.containerIndex = 5;
  EXPECT_TRUE(copy != a);
  Contour2D<T>& self = a;
  a = self;
  EXPECT_EQ(a.points.getSize(), 4u);
  EXPECT_EQ(a.points[1].normal.y, T(-0.5));
  a.clear();
  EXPECT_TRUE(a == fresh);

  Contour2D<T> five = makeContour<T>({0, 1, 2, 3, 4}, FORWARD);
  const int u32 = static_cast<int>(zor_getVariableTypeEnum<uint32_t>());
  zor_test::expectPaths(five,
                        {{"points[0].normal", static_cast<int>(zor_getVariableTypeEnum<Vector2<T>>()),
                          &five.points[0].normal},
                         {"points[4].index", u32, &five.points[4].index},
                         {"edges[3].indices[1]", u32, &five.edges[3].indices[1]},
                         {"edges[0].normal.y", static_cast<int>(zor_getVariableTypeEnum<T>()), &five.edges[0].normal.y}},
                        {"points[0]", "points[5].normal", "points", "edges", "area", "hole", "containerIndex"});
}

TYPED_TEST(Contour2DTest, RecordValueServicesAndPaths) {
  typedef TypeParam T;
  PolyPoint2D<T> point;
  point.index = 4;
  point.normal = Vector2<T>(0.5, -0.5);
  PolyPoint2D<T> pointCopy(point);
  EXPECT_TRUE(pointCopy == point);
  point.clear();
  EXPECT_EQ(point.index, 0u);
  EXPECT_EQ(point.normal.x, T(0));
  EXPECT_EQ(point.normal.y, T(0));
  EXPECT_TRUE(pointCopy != point);

  PolyTriangle2D<T> triangle;
  PolyQuad2D<T> quad;
  PolyEdge2D<T> edge;
  const int u32 = static_cast<int>(zor_getVariableTypeEnum<uint32_t>());
  zor_test::expectPaths(triangle,
                        {{"indices[2]", u32, &triangle.indices[2]},
                         {"indices", u32, &triangle.indices[0]},
                         {"indices.x", u32, &triangle.indices[0]}},
                        {"indices[3]", "indices[1].x", "normal"});
  zor_test::expectPaths(quad, {{"indices[3]", u32, &quad.indices[3]}}, {"indices[4]"});
  zor_test::expectPaths(edge, {{"indices[1]", u32, &edge.indices[1]}}, {"indices[2]"});
  zor_test::expectPaths(point,
                        {{"normal.x", static_cast<int>(zor_getVariableTypeEnum<T>()), &point.normal.x},
                         {"index", u32, &point.index}},
                        {"index.x", "position"});
}

// In double a point's index is followed by 4 bytes of padding before its normal, which the
// comparison must not see while it keeps the bit patterns' rule.
TEST(Contour2DRecordsTest, PointsCompareByTheirFieldsNotTheirPadding) {
  typedef PolyPoint2D<double> E;
  auto point = [](double p_normalX, uint32_t p_firstIndex) {
    return [p_normalX, p_firstIndex](void* p_place, size_t p_index) {
      E* built = new (p_place) E();
      built->index = p_firstIndex + static_cast<uint32_t>(p_index);
      built->normal = Vector2<double>(p_normalX, 0.5);
    };
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  zor_test::expectArraysCompareByFields<Contour2D<double>, E>(&Contour2D<double>::points, 3,
                                                               {{"the same points", point(0.5, 1), point(0.5, 1), true},
                                                                {"the same NaN", point(nan, 1), point(nan, 1), true},
                                                                {"+0 and -0", point(0.0, 1), point(-0.0, 1), false},
                                                                {"another index", point(0.5, 1), point(0.5, 2), false}});
}

}  // namespace zor_contour2d_test
