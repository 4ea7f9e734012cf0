// 3D hulls and their base: face normals by winding, skipped faces, the bounding box of the
// points, the transformation of the vertices, the value services with origins compared, and
// the fields by path.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "../support/expect_paths.h"
#include "../support/padded_arrays.h"
#include "zor_common/shape3d/polygon_hull3d.h"

namespace zor_polygon_hull3d_test {

using namespace zor;

// A face of three indices becomes a triangle and any other is read as a quad, so it needs at least
// four. Indices are not checked against the points, which lets a test build faces that point past
// them.
template <typename T>
PolygonHull3D<T> makeHull(const std::vector<Vector3<T>>& p_points, const std::vector<std::vector<uint32_t>>& p_faces) {
  PolygonHull3D<T> hull;
  for (const Vector3<T>& point : p_points) {
    hull.points.pushBack(point);
  }
  for (const std::vector<uint32_t>& face : p_faces) {
    if (face.size() == 3) {
      PolyTriangle3D<T> triangle;
      for (unsigned int i = 0; i < 3; ++i) {
        triangle.indices[i] = face[i];
      }
      // No face in these tests has the computed normal 7,7,7, so finding it later proves that the
      // face was left alone.
      triangle.normal = Vector3<T>(7, 7, 7);
      hull.triangles.pushBack(triangle);
    } else {
      PolyQuad3D<T> quad;
      for (unsigned int i = 0; i < 4; ++i) {
        quad.indices[i] = face[i];
      }
      quad.normal = Vector3<T>(7, 7, 7);
      hull.quads.pushBack(quad);
    }
  }
  return hull;
}

// The comparison is exact, but +0 and -0 count as equal here, so the sign of a zero component in a
// normal does not matter.
template <typename T>
void expectVector(const Vector3<T>& p_actual, T p_x, T p_y, T p_z, const char* p_what) {
  EXPECT_EQ(p_actual.x, p_x) << p_what;
  EXPECT_EQ(p_actual.y, p_y) << p_what;
  EXPECT_EQ(p_actual.z, p_z) << p_what;
}

template <typename T>
class PolygonHull3DTest : public ::testing::Test {};
typedef ::testing::Types<float, double> Widths;
TYPED_TEST_SUITE(PolygonHull3DTest, Widths);

TYPED_TEST(PolygonHull3DTest, FaceNormals) {
  typedef TypeParam T;
  const std::vector<Vector3<T>> corner = {Vector3<T>(0, 0, 0), Vector3<T>(1, 0, 0), Vector3<T>(0, 1, 0)};
  // The face under test is given by three or four indices into m_points. By the right-hand rule
  // the corner's edges (1,0,0) and (0,1,0) give (0,0,1), and swapping the last two indices turns
  // that to (0,0,-1). A quad takes its normal from its first three corners, so a fourth index of
  // 99 does no harm.
  struct Case {
    const char* m_name;
    std::vector<Vector3<T>> m_points;
    std::vector<uint32_t> m_face;
    Vector3<T> m_normal;
    T m_otherZ;  // of the triangle 0, 1, 2 beside the face
  };
  const Case cases[] = {
      {"counter-clockwise", corner, {0, 1, 2}, Vector3<T>(0, 0, 1), 1},
      {"clockwise", corner, {0, 2, 1}, Vector3<T>(0, 0, -1), 1},
      {"collinear", {Vector3<T>(0, 0, 0), Vector3<T>(2, 0, 0), Vector3<T>(4, 0, 0)}, {0, 1, 2}, Vector3<T>(0, 0, 0), 0},
      {"quad, fourth index past the points", corner, {0, 1, 2, 99}, Vector3<T>(0, 0, 1), 1},
      {"triangle index at the count", corner, {0, 1, 3}, Vector3<T>(7, 7, 7), 1},
      {"quad index at the count", corner, {3, 1, 2, 0}, Vector3<T>(7, 7, 7), 1},
  };
  for (const Case& c : cases) {
    // The good face 0, 1, 2 is added after the one under test, to show that a skipped face does
    // not stop those behind it.
    PolygonHull3D<T> hull = makeHull<T>(c.m_points, {c.m_face, {0, 1, 2}});
    // The call succeeds even when it skips a face. Only the hull without points below makes it
    // return false.
    ASSERT_TRUE(hull.calculateNormals()) << c.m_name;
    const Vector3<T>& normal = c.m_face.size() == 3 ? hull.triangles[0].normal : hull.quads[0].normal;
    expectVector<T>(normal, c.m_normal.x, c.m_normal.y, c.m_normal.z, c.m_name);
    // The added triangle is the last one in both layouts: at index 1 when the face under test is a
    // triangle, at index 0 when it is a quad. For the collinear points it is degenerate as well,
    // so its z is 0 and not NaN.
    expectVector<T>(hull.triangles[hull.triangles.getSize() - 1].normal, 0, 0, c.m_otherZ, "the other face is computed");
  }
  PolygonHull3D<T> noPoints = makeHull<T>({}, {{0, 1, 2}});
  EXPECT_FALSE(noPoints.calculateNormals());
  expectVector<T>(noPoints.triangles[0].normal, 7, 7, 7, "no points");
}

TYPED_TEST(PolygonHull3DTest, BoundingBoxAndTransform) {
  typedef TypeParam T;
  PolygonHull3D<T> hull = makeHull<T>({Vector3<T>(1, 2, 3), Vector3<T>(-1, 5, 0)}, {{0, 1, 0}});
  Box<T> box;
  ASSERT_TRUE(hull.extractBoundingBox(box));
  // A box is its lowest corner followed by its sizes. The points (1,2,3) and (-1,5,0) have the
  // minimum (-1,2,0) and the spans 1-(-1)=2, 5-2=3 and 3-0=3.
  EXPECT_TRUE(box == Box<T>(-1, 2, 0, 2, 3, 3));
  PolygonHull3D<T> single = makeHull<T>({Vector3<T>(4, 5, 6)}, {});
  ASSERT_TRUE(single.extractBoundingBox(box));
  EXPECT_TRUE(box == Box<T>(4, 5, 6, 0, 0, 0));
  // The box is filled with values beforehand to show that a hull without points returns false and
  // leaves the caller's box as it was.
  Box<T> kept(9, 9, 9, 9, 9, 9);
  EXPECT_FALSE(PolygonHull3D<T>().extractBoundingBox(kept));
  EXPECT_TRUE(kept == Box<T>(9, 9, 9, 9, 9, 9));

  Matrix4x4<T> matrix;
  matrix.setTranslation(Vector3<T>(1, 2, 3));
  // The translation is added to each point: (-1,5,0) becomes (0,7,3). The stored normal stays at
  // its marker 7,7,7, so the call does not recompute normals by itself.
  hull.transform(matrix);
  expectVector<T>(hull.points[0], 2, 4, 6, "moved 0");
  expectVector<T>(hull.points[1], 0, 7, 3, "moved 1");
  expectVector<T>(hull.triangles[0].normal, 7, 7, 7, "normal kept");
}

TYPED_TEST(PolygonHull3DTest, ValueServices) {
  typedef TypeParam T;
  Array<Vector3<T>> points;
  points.pushBack(Vector3<T>(0, 0, 0));
  Array<PolyTriangle3D<T>> triangles;
  triangles.pushBack(PolyTriangle3D<T>());
  Array<PolyQuad3D<T>> quads;
  PolygonHull3D<T> hull(ExtVector3<T>(), points, triangles, quads);
  // The hull takes a copy of the faces; had it moved them out of the argument, the size here would
  // be 0.
  EXPECT_EQ(triangles.getSize(), 1u) << "the argument keeps its faces";
  EXPECT_EQ(hull.triangles.getSize(), 1u);

  PolygonHull3D<T> copy(hull);
  EXPECT_TRUE(copy == hull);
  copy.origin.x = 1;
  EXPECT_TRUE(copy != hull) << "origins compare";
  // The copy is reset before each change, so that every inequality rests on one difference alone.
  copy = hull;
  // -0.0 equals 0.0 under the language's ==, so this inequality holds only if the comparison looks
  // at the bits.
  copy.points[0].x = -0.0;
  EXPECT_TRUE(copy != hull) << "-0 differs from +0";
  copy = hull;
  copy.triangles[0].indices[2] = 1;
  EXPECT_TRUE(copy != hull);
  // Through this reference the next assignment has the hull on both sides. An operator that
  // emptied its target before copying would lose the point.
  PolygonHull3D<T>& self = hull;
  hull = self;
  EXPECT_EQ(hull.points.getSize(), 1u);
  hull.clear();
  EXPECT_TRUE(hull == PolygonHull3D<T>());

  Shape3D<T> a;
  Shape3D<T> b;
  b.origin.z = 2;
  EXPECT_TRUE(a != b);
  b = a;
  EXPECT_TRUE(a == b);
  EXPECT_EQ(hull.getID(), 12u);
  EXPECT_STREQ(hull.getClassName().getData(), sizeof(T) == 4 ? "PolygonHull3D{float}" : "PolygonHull3D{double}");
}

// In double a triangle's three indices are followed by 4 bytes of padding before its normal,
// which the comparison must not see while it keeps the bit patterns' rule.
TEST(PolygonHull3DFacesTest, TrianglesCompareByTheirFieldsNotTheirPadding) {
  typedef PolyTriangle3D<double> E;
  // This returns a builder that places one triangle in storage given by the caller. The values are
  // captured by copy because the parameters are gone by the time the builder runs. The first two
  // indices follow p_index, so the elements of an array differ from one another.
  auto triangle = [](double p_normalX, uint32_t p_lastIndex) {
    return [p_normalX, p_lastIndex](void* p_place, size_t p_index) {
      E* built = new (p_place) E();
      built->indices[0] = static_cast<uint32_t>(p_index);
      built->indices[1] = static_cast<uint32_t>(p_index) + 1;
      built->indices[2] = p_lastIndex;
      built->normal = Vector3<double>(p_normalX, 0, 1);
    };
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Each row gives two builders and whether their arrays must compare equal. A NaN equals the same
  // NaN and +0 differs from -0, which is the reverse of the language's == in both cases.
  zor_test::expectArraysCompareByFields<PolygonHull3D<double>, E>(
      &PolygonHull3D<double>::triangles, 3,
      {{"the same triangles", triangle(0.5, 9), triangle(0.5, 9), true},
       {"the same NaN", triangle(nan, 9), triangle(nan, 9), true},
       {"+0 and -0", triangle(0.0, 9), triangle(-0.0, 9), false},
       {"another index", triangle(0.5, 9), triangle(0.5, 8), false}});
}

TYPED_TEST(PolygonHull3DTest, FieldsByPath) {
  typedef TypeParam T;
  PolygonHull3D<T> hull = makeHull<T>({Vector3<T>(0, 0, 0), Vector3<T>(1, 0, 0)}, {{0, 1, 0}, {0, 1, 0, 1}});
  const int u32 = static_cast<int>(zor_getVariableTypeEnum<uint32_t>());
  // The first list pairs a path with its type and the address it must lead to, so a copy of the
  // field would not do. "points" without an index leads to the first element. The second list
  // holds paths that must not resolve, among them points[2], just past the two points.
  zor_test::expectPaths(
      hull,
      {{"points", static_cast<int>(zor_getVariableTypeEnum<Vector3<T>>()), &hull.points[0]},
       {"points[1].x", static_cast<int>(zor_getVariableTypeEnum<T>()), &hull.points[1].x},
       {"triangles[0].normal", static_cast<int>(zor_getVariableTypeEnum<Vector3<T>>()), &hull.triangles[0].normal},
       {"triangles[0].indices[2]", u32, &hull.triangles[0].indices[2]},
       {"quads[0].indices[3]", u32, &hull.quads[0].indices[3]},
       {"quads[0].indices.y", u32, &hull.quads[0].indices[0]},
       {"quads[0].normal.y", static_cast<int>(zor_getVariableTypeEnum<T>()), &hull.quads[0].normal.y},
       {"origin", static_cast<int>(zor_getVariableTypeEnum<ExtVector3<T>>()), &hull.origin}},
      {"points[2]", "triangles", "triangles[0]", "triangles[0].indices[3]", "quads[0].indices[4]",
       "quads[0].indices[0].x", "quads[1].normal", "contours"});
  // Without any point there is no first element to refer to, so the same path that works above
  // gives null here.
  PolygonHull3D<T> empty;
  EXPECT_EQ(empty.getVariableReferenceByPath(String("points")), nullptr);
}

}  // namespace zor_polygon_hull3d_test
