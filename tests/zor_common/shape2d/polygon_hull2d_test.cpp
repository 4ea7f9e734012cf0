// 2D polygon hulls as values: deep copies of their contours (null entries dropped), equality
// without the contours, the transformation of the vertices alone, and the fields by path.
#include <gtest/gtest.h>

#include "../support/expect_paths.h"
#include "zor_common/shape2d/polygon_hull2d.h"

namespace zor_polygon_hull2d_test {

using namespace zor;

// The contour comes straight from new as a raw pointer. The tests push it into a hull's contours
// and never delete it themselves, so the hull is what has to free it.
template <typename T>
Contour2D<T>* makeContour(uint32_t p_containerIndex) {
  Contour2D<T>* contour = new Contour2D<T>();
  PolyPoint2D<T> point;
  point.index = 1;
  point.normal = Vector2<T>(0.5, 0.5);
  contour->points.pushBack(point);
  contour->containerIndex = p_containerIndex;
  return contour;
}

// Quads stay empty, so a test can add one to make a difference.
template <typename T>
PolygonHull2D<T> makeHull() {
  Array<Vector2<T>> points;
  points.pushBack(Vector2<T>(0, 0));
  points.pushBack(Vector2<T>(1, 0));
  points.pushBack(Vector2<T>(1, 1));
  Array<PolyTriangle2D<T>> triangles;
  PolyTriangle2D<T> triangle;
  triangle.indices[0] = 0;
  triangle.indices[1] = 1;
  triangle.indices[2] = 2;
  triangles.pushBack(triangle);
  Array<PolyQuad2D<T>> quads;
  PolygonHull2D<T> hull(ExtVector2<T>(Vector2<T>(3, 4), 0, 0), points, triangles, quads);
  // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does not
  // compile in a function that returns a hull.
  EXPECT_EQ(triangles.getSize(), 1u) << "the argument keeps its records";
  return hull;
}

template <typename T>
class PolygonHull2DTest : public ::testing::Test {};
typedef ::testing::Types<float, double> Widths;
TYPED_TEST_SUITE(PolygonHull2DTest, Widths);

TYPED_TEST(PolygonHull2DTest, CopiesHoldTheirOwnContoursAndNoNullEntries) {
  typedef TypeParam T;
  // Held on the heap so that the source can go away before its copies do.
  PolygonHull2D<T>* source = new PolygonHull2D<T>(makeHull<T>());
  source->contours.pushBack(makeContour<T>(7));
  // The null sits between two real contours, so dropping it must move contour 8 from index 2 to
  // index 1.
  source->contours.pushBack(nullptr);
  source->contours.pushBack(makeContour<T>(8));
  PolygonHull2D<T> copy(*source);
  PolygonHull2D<T> assigned;
  // A contour that the assignment has to replace: appending would give three entries instead of
  // two.
  assigned.contours.pushBack(makeContour<T>(1));
  assigned = *source;
  for (PolygonHull2D<T>* hull : {&copy, &assigned}) {
    ASSERT_EQ(hull->contours.getSize(), 2u);
    // Different pointers with equal contents are what make the copy deep.
    EXPECT_NE(hull->contours[0], source->contours[0]);
    EXPECT_TRUE(*hull->contours[0] == *source->contours[0]);
    EXPECT_EQ(hull->contours[1]->containerIndex, 8u);
    EXPECT_TRUE(*hull == *source);
  }
  source->release();
  // Read after the source is released, so a contour shared with it would no longer be valid here.
  EXPECT_EQ(copy.contours[0]->points[0].normal.x, T(0.5));
  EXPECT_EQ(copy.contours[0]->getRefCount(), 0u) << "the copy is the one holder";

  // Self-assignment through a reference, which avoids compiler warnings. An assignment that
  // emptied its target before copying would lose the contours and points.
  PolygonHull2D<T>& self = copy;
  copy = self;
  EXPECT_EQ(copy.contours.getSize(), 2u);
  EXPECT_EQ(copy.points.getSize(), 3u);
}

TYPED_TEST(PolygonHull2DTest, EqualityLeavesOutTheContours) {
  typedef TypeParam T;
  PolygonHull2D<T> a = makeHull<T>();
  PolygonHull2D<T> b = makeHull<T>();
  b.contours.pushBack(makeContour<T>(2));
  EXPECT_TRUE(a == b);
  b.quads.pushBack(PolyQuad2D<T>());
  EXPECT_TRUE(a != b);
  // Takes the extra quad away again, so the origin is the only difference left for the next
  // comparison.
  b = a;
  b.origin.x = 9;
  EXPECT_TRUE(a != b);
  b.clear();
  EXPECT_TRUE(b == PolygonHull2D<T>());
  EXPECT_EQ(b.contours.getSize(), 0u);
}

TYPED_TEST(PolygonHull2DTest, TransformMovesTheVerticesOnly) {
  typedef TypeParam T;
  PolygonHull2D<T> hull = makeHull<T>();
  hull.contours.pushBack(makeContour<T>(0));
  Matrix3x3<T> matrix;
  matrix.setTranslation(Vector2<T>(2, 3));
  hull.transform(matrix);
  // The vertex (1, 1) moved by (2, 3) gives (3, 4), while the origin keeps its x of 3 instead of
  // becoming 5.
  EXPECT_EQ(hull.points[2].x, T(3));
  EXPECT_EQ(hull.points[2].y, T(4));
  EXPECT_EQ(hull.origin.x, T(3));
  EXPECT_EQ(hull.contours[0]->points[0].normal.x, T(0.5));
  EXPECT_EQ(hull.triangles[0].indices[2], 2u);
}

TYPED_TEST(PolygonHull2DTest, FieldsByPath) {
  typedef TypeParam T;
  PolygonHull2D<T> hull = makeHull<T>();
  hull.contours.pushBack(makeContour<T>(0));
  // The hull has three points, so points[3] is one past the end, and quads[0] has no record behind
  // it. A bare "points" resolves to the first element.
  zor_test::expectPaths(
      hull,
      {{"points", static_cast<int>(zor_getVariableTypeEnum<Vector2<T>>()), &hull.points[0]},
       {"points[2]", static_cast<int>(zor_getVariableTypeEnum<Vector2<T>>()), &hull.points[2]},
       {"points[2].x", static_cast<int>(zor_getVariableTypeEnum<T>()), &hull.points[2].x},
       {"triangles[0].indices[1]", static_cast<int>(zor_getVariableTypeEnum<uint32_t>()), &hull.triangles[0].indices[1]},
       {"origin", static_cast<int>(zor_getVariableTypeEnum<ExtVector2<T>>()), &hull.origin}},
      {"points[3]", "triangles", "triangles[0]", "quads[0].indices", "contours", "contours[0]"});
  PolygonHull2D<T> empty;
  // Without a first element there is no address to give, so the same path yields null.
  EXPECT_EQ(empty.getVariableReferenceByPath(String("points")), nullptr);
}

}  // namespace zor_polygon_hull2d_test
