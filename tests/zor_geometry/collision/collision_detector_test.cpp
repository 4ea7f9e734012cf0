// The collision detector's boundary rules, in both instances: one table of contact cases, each
// run through the operation it names, with the contact, the normal and the depth (or the segment
// parameter) it must give.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "zor_geometry/geometry_test_support.h"

namespace zor_collision_detector_test {

using zor::Vector3;

// Checks a collision detector against contacts worked out by hand, once for each coordinate type
// of the suite. contactCases returns a table of closures, each calling one detector operation; the
// first test runs them with outputs preset to a marker value and, where a contact is found, once
// more with null outputs. The second test uses a hull of two faces to show which face wins. Both
// reach the detector through the fixture's m_detector, and hullOf builds the hulls from plain
// index lists.
template <typename T>
class CollisionDetectorTest : public zor_geometry_test::GeometryTypedTest<T> {};
TYPED_TEST_SUITE(CollisionDetectorTest, zor_geometry_test::Coordinates);

// One case: the test, run with the outputs, and what it must answer. For segment tests the
// depth column holds the parameter t.
template <typename T>
struct ContactCase {
  std::string m_name;
  // Takes the detector, then the normal and the depth or t; either output may be null.
  std::function<zor::bool_t(const zor::ICollisionDetector<T>&, Vector3<T>*, T*)> m_run;
  bool m_contact;
  // For a case without contact this and m_depth are only fillers: the test moves on before reading
  // them.
  Vector3<T> m_normal;
  T m_depth;
};

// Takes doubles and casts them, so one set of literals serves both coordinate types without
// narrowing errors.
template <typename T>
Vector3<T> v(double p_x, double p_y, double p_z) {
  return Vector3<T>(static_cast<T>(p_x), static_cast<T>(p_y), static_cast<T>(p_z));
}

// The unit triangle in the plane z = 0, its face normal +z.
template <typename T>
struct Triangle {
  // The order a, b, c fixes the sign of the normal: (b - a) x (c - a) = (1, 0, 0) x (0, 1, 0) =
  // (0, 0, 1).
  Vector3<T> a = v<T>(0, 0, 0);
  Vector3<T> b = v<T>(1, 0, 0);
  Vector3<T> c = v<T>(0, 1, 0);
};

// A face of three indices becomes a triangle and any other a quad, so a face that is not a
// triangle must list four. Indices are copied without a check against the points, which lets a
// case build a hull with faces that point past its array.
template <typename T>
zor::PolygonHull3D<T> hullOf(std::vector<Vector3<T>> p_points, std::vector<std::vector<uint32_t>> p_faces) {
  zor::PolygonHull3D<T> hull;
  for (const Vector3<T>& point : p_points) {
    hull.points.pushBack(point);
  }
  for (const std::vector<uint32_t>& face : p_faces) {
    if (face.size() == 3) {
      zor::PolyTriangle3D<T> triangle;
      std::copy(face.begin(), face.end(), triangle.indices);
      hull.triangles.pushBack(triangle);
    } else {
      zor::PolyQuad3D<T> quad;
      std::copy(face.begin(), face.end(), quad.indices);
      hull.quads.pushBack(quad);
    }
  }
  return hull;
}

// The closures run after this function has returned, so they capture by value. The hulls sit
// behind shared pointers: a closure copies the pointer, and the hull lives as long as the closure
// does.
template <typename T>
std::vector<ContactCase<T>> contactCases() {
  typedef const zor::ICollisionDetector<T>& D;
  const Triangle<T> tri;
  // A depth is the sum of the radii less the distance: unit spheres 1.5 apart give 2 - 1.5 = 0.5,
  // and coincident centres with radii 1 and 2 give 3. A triangle adds no radius of its own.
  const T r = 1;
  // A quad folded along its diagonal q0-q2: its halves have different normals.
  const Vector3<T> q0 = v<T>(0, 0, 0), q1 = v<T>(1, 0, 0.5), q2 = v<T>(1, 1, 0), q3 = v<T>(0, 1, 0);
  // The cross product is (-0.5, 0.5, 1) before it is normalised, while the half q0, q2, q3 lies
  // flat with normal (0, 0, 1). A segment down through (0.5, 0.5, 0) hits the shared diagonal, so
  // the normal shows which half answered.
  Vector3<T> firstHalf = (q1 - q0).crossProduct(q2 - q0);
  firstHalf.normalize();
  // The unit triangle as a hull, and a copy whose own points lie far off.
  const auto hull = std::make_shared<zor::PolygonHull3D<T>>(hullOf<T>({tri.a, tri.b, tri.c}, {{0, 1, 2}}));
  // Same face indices as the unit hull, with points 100 further along x. Paired with nearPoints, a
  // sphere or capsule near the origin must touch and one at x = 100.25 must not, which shows which
  // array was read.
  const auto farHull = std::make_shared<zor::PolygonHull3D<T>>(
      hullOf<T>({v<T>(100, 0, 0), v<T>(101, 0, 0), v<T>(100, 1, 0)}, {{0, 1, 2}}));
  const auto nearPoints = std::make_shared<zor::Array<Vector3<T>>>(hull->points);
  // A triangle that names a point past the array, then one without area through the sphere.
  const auto badHull = std::make_shared<zor::PolygonHull3D<T>>(hullOf<T>(
      {tri.a, tri.b, tri.c, v<T>(0.2, 0.2, 0), v<T>(0.4, 0.4, 0)}, {{0, 1, 5}, {3, 4, 3}, {0, 1, 7, 2}}));
  // Half a unit over the inside of the unit triangle, so r gives a depth of 0.5. The bad hull gets
  // a sphere of its own, 0.1 from the line that {3, 4, 3} collapses to; indices 5 and 7 lie past
  // its five points, so no face is left to touch.
  const Vector3<T> above = v<T>(0.25, 0.25, 0.5);
  // Limits differ by operation: spheres at a distance equal to the reach do not touch, while a
  // capsule at exactly its radius from a triangle does, with depth 0. Where the distance is 0 and
  // gives no direction, another normal stands in: (1, 0, 0) for coincident centres, the face
  // normal for a centre on the triangle. A hull reports the opposite sign to a lone triangle, -z
  // against +z from the same side. Segment ends count, so t = 1 is a hit, but a segment lying in
  // the plane is not.
  return {
      {"touching spheres do not collide",
       [=](D d, Vector3<T>* n, T* depth) { return d.detectSphereToSphereCollision(v<T>(0, 0, 0), r, v<T>(2, 0, 0), r, n, depth); },
       false, {}, 0},
      {"overlapping spheres point from the first to the second",
       [=](D d, Vector3<T>* n, T* depth) { return d.detectSphereToSphereCollision(v<T>(0, 0, 0), r, v<T>(0, 1.5, 0), r, n, depth); },
       true, v<T>(0, 1, 0), static_cast<T>(0.5)},
      {"coincident centres",
       [=](D d, Vector3<T>* n, T* depth) { return d.detectSphereToSphereCollision(v<T>(3, 3, 3), r, v<T>(3, 3, 3), 2, n, depth); },
       true, v<T>(1, 0, 0), 3},
      {"a sphere exactly one radius from a triangle does not touch",
       [=](D d, Vector3<T>* n, T* depth) { return d.detectSphereToTriangleCollision(v<T>(0.25, 0.25, 1), r, tri.a, tri.b, tri.c, n, depth); },
       false, {}, 0},
      {"a sphere centre on the triangle takes the face normal",
       [=](D d, Vector3<T>* n, T* depth) { return d.detectSphereToTriangleCollision(v<T>(0.25, 0.25, 0), r, tri.a, tri.b, tri.c, n, depth); },
       true, v<T>(0, 0, 1), 1},
      {"a capsule exactly its radius from a triangle touches with depth 0",
       [=](D d, Vector3<T>* n, T* depth) { return d.detectCapsuleToTriangleCollision(v<T>(0.25, 0.25, 1), v<T>(0.25, 0.25, 3), r, tri.a, tri.b, tri.c, n, depth); },
       true, v<T>(0, 0, 1), 0},
      {"a capsule through the triangle takes the face normal",
       [=](D d, Vector3<T>* n, T* depth) { return d.detectCapsuleToTriangleCollision(v<T>(0.25, 0.25, -1), v<T>(0.25, 0.25, 1), r, tri.a, tri.b, tri.c, n, depth); },
       true, v<T>(0, 0, 1), 1},
      {"a degenerate capsule is a sphere against a triangle",
       [=](D d, Vector3<T>* n, T* depth) { return d.detectCapsuleToTriangleCollision(v<T>(0.25, 0.25, 0.5), v<T>(0.25, 0.25, 0.5), r, tri.a, tri.b, tri.c, n, depth); },
       true, v<T>(0, 0, 1), static_cast<T>(0.5)},
      {"two degenerate capsules at one centre",
       [=](D d, Vector3<T>* n, T* depth) { return d.detectCapsuleToCapsuleCollision(v<T>(1, 2, 3), v<T>(1, 2, 3), r, v<T>(1, 2, 3), v<T>(1, 2, 3), r, n, depth); },
       true, v<T>(1, 0, 0), 2},
      {"crossed capsules point from the first axis to the second",
       [=](D d, Vector3<T>* n, T* depth) { return d.detectCapsuleToCapsuleCollision(v<T>(-1, 0, 0), v<T>(1, 0, 0), r, v<T>(0, -1, 1), v<T>(0, 1, 1), r, n, depth); },
       true, v<T>(0, 0, 1), 1},
      {"a segment in the plane of the triangle never meets it",
       [=](D d, Vector3<T>* n, T* t) { return d.detectSegmentToTriangleIntersection(v<T>(-1, 0.25, 0), v<T>(2, 0.25, 0), tri.a, tri.b, tri.c, nullptr, n, t); },
       false, {}, 0},
      {"a segment ending on the triangle meets it at t = 1",
       [=](D d, Vector3<T>* n, T* t) { return d.detectSegmentToTriangleIntersection(v<T>(0.25, 0.25, 2), v<T>(0.25, 0.25, 0), tri.a, tri.b, tri.c, nullptr, n, t); },
       true, v<T>(0, 0, 1), 1},
      {"a segment across a quad's diagonal takes the first half",
       [=](D d, Vector3<T>* n, T* t) { return d.detectSegmentToQuadIntersection(v<T>(0.5, 0.5, 1), v<T>(0.5, 0.5, -1), q0, q1, q2, q3, nullptr, n, t); },
       true, firstHalf, static_cast<T>(0.5)},
      {"a sphere against the hull points into it",
       [=](D d, Vector3<T>* n, T* depth) { return d.detectSphereToPolygonHullCollision(above, r, *hull, nullptr, n, depth); },
       true, v<T>(0, 0, -1), static_cast<T>(0.5)},
      {"a segment through the hull points into it",
       [=](D d, Vector3<T>* n, T* t) { return d.detectSegmentToPolygonHullIntersection(v<T>(0.25, 0.25, 1), v<T>(0.25, 0.25, -1), *hull, nullptr, nullptr, n, t); },
       true, v<T>(0, 0, -1), static_cast<T>(0.5)},
      {"a caller's point array stands for the hull's own",
       [=](D d, Vector3<T>* n, T* depth) { return d.detectCapsuleToPolygonHullCollision(above, above, r, *farHull, nearPoints.get(), n, depth); },
       true, v<T>(0, 0, -1), static_cast<T>(0.5)},
      {"the hull's own points are not read when an array is given",
       [=](D d, Vector3<T>* n, T* depth) { return d.detectSphereToPolygonHullCollision(v<T>(100.25, 0.25, 0.5), r, *farHull, nearPoints.get(), n, depth); },
       false, {}, 0},
      {"faces past the points and faces without area are skipped",
       [=](D d, Vector3<T>* n, T* depth) { return d.detectSphereToPolygonHullCollision(v<T>(0.3, 0.3, 0.1), r, *badHull, nullptr, n, depth); },
       false, {}, 0},
      {"a hull without points touches nothing",
       [=](D d, Vector3<T>* n, T* depth) { return d.detectCapsuleToPolygonHullCollision(above, above, r, zor::PolygonHull3D<T>(), nullptr, n, depth); },
       false, {}, 0},
  };
}

TYPED_TEST(CollisionDetectorTest, AnswersEveryBoundaryCaseAsItsRuleSays) {
  typedef TypeParam T;
  const T tolerance = static_cast<T>(1e-5);
  for (const ContactCase<T>& contact : contactCases<T>()) {
    SCOPED_TRACE(contact.m_name);
    const Vector3<T> untouched = v<T>(7, 7, 7);
    // No case expects 7 in the normal or the depth, so a miss that writes to its outputs is caught
    // by the checks below.
    Vector3<T> normal = untouched;
    T depth = 7;
    const bool hit = contact.m_run(*this->m_detector, &normal, &depth) != FALSE;
    ASSERT_EQ(hit, contact.m_contact);
    if (!hit) {
      EXPECT_EQ(normal, untouched);
      EXPECT_EQ(depth, 7);
      continue;
    }
    EXPECT_NEAR(normal.x, contact.m_normal.x, tolerance);
    EXPECT_NEAR(normal.y, contact.m_normal.y, tolerance);
    EXPECT_NEAR(normal.z, contact.m_normal.z, tolerance);
    EXPECT_NEAR(depth, contact.m_depth, tolerance);
    // Every output is optional.
    EXPECT_TRUE(contact.m_run(*this->m_detector, nullptr, nullptr));
  }
}

// The segment runs from z = 2 to z = -2, a length of 4, so it meets the quad at t = 1/4 and the
// triangle at t = 2/4. The quad must win although the triangle is listed first: order in the hull
// does not decide.
TYPED_TEST(CollisionDetectorTest, ASegmentGivesItsPointAndTheNearestHullFaceWins) {
  typedef TypeParam T;
  // Two parallel faces; the segment reaches the one at z = 1 first.
  const zor::PolygonHull3D<T> hull = hullOf<T>(
      {v<T>(0, 0, 0), v<T>(2, 0, 0), v<T>(0, 2, 0), v<T>(0, 0, 1), v<T>(2, 0, 1), v<T>(2, 2, 1), v<T>(0, 2, 1)},
      {{0, 1, 2}, {3, 4, 5, 6}});
  Vector3<T> point;
  T t = 0;
  ASSERT_TRUE(this->m_detector->detectSegmentToPolygonHullIntersection(v<T>(0.5, 0.5, 2), v<T>(0.5, 0.5, -2), hull,
                                                                       nullptr, &point, nullptr, &t));
  EXPECT_NEAR(t, static_cast<T>(0.25), 1e-6);
  EXPECT_NEAR(point.z, 1, 1e-6);
  // The deeper of two sphere contacts wins.
  Vector3<T> normal;
  T depth = 0;
  // The centre is 0.25 below the quad and 0.75 above the triangle, so the depths are 1 - 0.25 =
  // 0.75 and 1 - 0.75 = 0.25.
  ASSERT_TRUE(this->m_detector->detectSphereToPolygonHullCollision(v<T>(0.5, 0.5, 0.75), 1, hull, nullptr, &normal, &depth));
  EXPECT_NEAR(depth, static_cast<T>(0.75), 1e-6);
}

}  // namespace zor_collision_detector_test
