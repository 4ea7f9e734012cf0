// The 3D hulls: the sizes the extrusion, the lathe, the solids of revolution and the boxes give,
// the caps' winding, points on the sphere, the final mirror, and the refusal of counts that
// build nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "zor_geometry/geometry_test_support.h"

namespace zor_hull_generation_test {

using zor::PolygonHull3D;
using zor::Vector2;
using zor::Vector3;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_geometry_test::makeSquare;
using zor_geometry_test::PolygonList;

template <typename T>
class HullGenerationTest : public zor_geometry_test::GeometryTypedTest<T> {};
TYPED_TEST_SUITE(HullGenerationTest, zor_geometry_test::Coordinates);

struct Sizes {
  size_t m_points;
  size_t m_triangles;
  size_t m_quads;
};

template <typename T>
void expectSizes(const PolygonHull3D<T>& p_hull, const Sizes& p_sizes) {
  EXPECT_EQ(p_hull.points.getSize(), p_sizes.m_points);
  EXPECT_EQ(p_hull.triangles.getSize(), p_sizes.m_triangles);
  EXPECT_EQ(p_hull.quads.getSize(), p_sizes.m_quads);
  for (size_t i = 0; i < p_hull.triangles.getSize(); ++i) {
    for (uint32_t index : p_hull.triangles[i].indices) {
      ASSERT_LT(index, p_hull.points.getSize()) << "triangle " << i;
    }
  }
  for (size_t i = 0; i < p_hull.quads.getSize(); ++i) {
    for (uint32_t index : p_hull.quads[i].indices) {
      ASSERT_LT(index, p_hull.points.getSize()) << "quad " << i;
    }
  }
}

// A closed profile of straight segments as the one polygon of a list.
template <typename T>
zor::Polygon2D<T>* profile(std::initializer_list<std::pair<double, double>> p_points) {
  return zor_geometry_test::makePolygon<T>(p_points);
}

TYPED_TEST(HullGenerationTest, TheExtrusionOfARingHasTwoCapsAndAWallPerStep) {
  typedef TypeParam T;
  PolygonList<T> ring{makeSquare<T>(0, 0, 10), makeSquare<T>(3, 3, 4)};
  zor::PolygonHull2D<T>* flat = this->m_generator->tessellatePolygons2DToPolygonHull2D(nullptr, ring.get(), TRUE, FALSE);
  ASSERT_NE(flat, nullptr);
  const size_t capTriangles = flat->triangles.getSize();
  zor::Extrusion<T> extrusion;
  extrusion.endTransform.position = Vector3<T>(0, 0, 5);
  PolygonHull3D<T>* hull = this->m_generator->generateExtrusionAsPolygonHull3D(nullptr, extrusion, ring.get(), FALSE, 2, 9);
  ASSERT_NE(hull, nullptr);
  expectSizes(*hull, {24, 2 * capTriangles, 16});
  // The start cap is the tessellation's triangles reversed, the end cap follows them.
  for (size_t j = 0; j < capTriangles; ++j) {
    const uint32_t* t = flat->triangles[j].indices;
    const uint32_t* start = hull->triangles[j].indices;
    const uint32_t* end = hull->triangles[capTriangles + j].indices;
    EXPECT_EQ(start[0], t[2]);
    EXPECT_EQ(start[1], t[1]);
    EXPECT_EQ(start[2], t[0]);
    EXPECT_EQ(end[0], t[0] + 8);
  }
  // The mirror: the end cap, moved to z = 5, lies at z = -5; the middle ring at -2.5.
  EXPECT_NEAR(hull->points[8].z, -5, 1e-5);
  EXPECT_NEAR(hull->points[16].z, -2.5, 1e-5);
  EXPECT_EQ(hull->points[0].y, -flat->points[0].y);
  // No normals until the caller asks.
  EXPECT_EQ(hull->quads[0].normal, Vector3<T>(0, 0, 0));
  hull->release();
  flat->release();
}

TYPED_TEST(HullGenerationTest, LathesRevolveTheirProfileAndNeedThreeSteps) {
  typedef TypeParam T;
  // A square that touches the axis along one side: that side makes nothing, its two ends fans.
  PolygonList<T> touching{profile<T>({{0, 0}, {0, 2}, {-2, 2}, {-2, 0}})};
  zor::Lathe<T> lathe;
  const std::string log = captureStdout([&] {
    EXPECT_EQ(this->m_generator->generateLatheAsPolygonHull3D(nullptr, lathe, touching.get(), FALSE, 2, 0), nullptr);
  });
  EXPECT_TRUE(contains(log, "Unable to generate lathe with steps:2")) << log;
  PolygonHull3D<T>* hull = this->m_generator->generateLatheAsPolygonHull3D(nullptr, lathe, touching.get(), FALSE, 3, 0);
  ASSERT_NE(hull, nullptr);
  // Two ring points per step and the two axis slots; a fan of 3 at each end; 3 quads of the wall.
  expectSizes(*hull, {3 * 2 + 2, 2 * 3, 3});
  hull->release();

  // Sliced from 0° to 180°: the two cut faces come first.
  lathe.slice = TRUE;
  hull = this->m_generator->generateLatheAsPolygonHull3D(nullptr, lathe, touching.get(), FALSE, 4, 0);
  ASSERT_NE(hull, nullptr);
  expectSizes(*hull, {2 * 4 + 2 + 3 * 2, 2 * 2 + 4 * 2, 4});
  hull->release();

  // Off the axis, a section gives quads only.
  PolygonList<T> apart{makeSquare<T>(-5, 0, 2)};
  lathe.slice = FALSE;
  hull = this->m_generator->generateLatheAsPolygonHull3D(nullptr, lathe, apart.get(), FALSE, 5, 0);
  ASSERT_NE(hull, nullptr);
  expectSizes(*hull, {5 * 4, 0, 5 * 4});
  hull->release();
}

TYPED_TEST(HullGenerationTest, ASphereHasAFanAtEachPoleAndEveryPointOnItsRadius) {
  typedef TypeParam T;
  zor::Sphere<T> sphere;
  sphere.radius = 3;
  const uint32_t n = 8;
  const uint32_t m = 6;
  PolygonHull3D<T>* hull = this->m_generator->generateSphereAsPolygonHull3D(nullptr, FALSE, sphere, n, m);
  ASSERT_NE(hull, nullptr);
  expectSizes(*hull, {n * (m - 1) + 2, 2 * n, n * (m - 2)});
  const double tolerance = sizeof(T) == sizeof(double) ? 1e-6 : 1e-5;
  for (size_t i = 0; i < hull->points.getSize(); ++i) {
    EXPECT_NEAR(hull->points[i].getModule(), 3, tolerance) << i;
  }
  hull->release();
}

TYPED_TEST(HullGenerationTest, TheOtherSolidsGiveTheirProfilesRevolution) {
  typedef TypeParam T;
  const uint32_t n = 6;
  zor::Torus<T> torus;
  PolygonHull3D<T>* hull = this->m_generator->generateTorusAsPolygonHull3D(nullptr, TRUE, torus, n, 8, 77);
  ASSERT_NE(hull, nullptr);
  expectSizes(*hull, {n * 8, 0, n * 8});
  hull->release();

  zor::Tube<T> tube;
  hull = this->m_generator->generateTubeAsPolygonHull3D(nullptr, FALSE, tube, n, 1, 1, 1);
  ASSERT_NE(hull, nullptr);
  // Four corners of the section: its inner wall is one band.
  expectSizes(*hull, {n * 4, 0, n * 4});
  hull->release();

  // Without fillets: a closed cylinder, fans at both ends, the side in two bands.
  zor::Capsule<T> capsule;
  hull = this->m_generator->generateCapsuleAsPolygonHull3D(nullptr, FALSE, capsule, n, 2, 4, 4);
  ASSERT_NE(hull, nullptr);
  expectSizes(*hull, {n * 3 + 2, 2 * n, n * 2});
  // Both hemispheres: the height grows by twice the radius.
  capsule.upperFillet = TRUE;
  capsule.lowerFillet = TRUE;
  ASSERT_EQ(this->m_generator->generateCapsuleAsPolygonHull3D(hull, FALSE, capsule, n, 2, 4, 4), hull);
  double low = 0;
  double high = 0;
  for (size_t i = 0; i < hull->points.getSize(); ++i) {
    low = std::min(low, static_cast<double>(hull->points[i].y));
    high = std::max(high, static_cast<double>(hull->points[i].y));
  }
  EXPECT_NEAR(high - low, capsule.height + 2 * capsule.radius, 1e-4);
  hull->release();

  zor::Cylinder<T> cylinder;
  cylinder.upperFillet = TRUE;
  cylinder.upperFilletRadius = 1000;
  hull = this->m_generator->generateCylinderAsPolygonHull3D(nullptr, FALSE, cylinder, n, 1, 2, 2);
  ASSERT_NE(hull, nullptr);
  // The fillet, clamped to the radius, ends on the axis: one ring point fewer than a narrower one.
  expectSizes(*hull, {n * 3 + 2, 2 * n, n * 2});
  hull->release();

  zor::Cone<T> cone;
  cone.lowerFillet = TRUE;
  hull = this->m_generator->generateConeAsPolygonHull3D(nullptr, FALSE, cone, n, 1, 1, 2);
  ASSERT_NE(hull, nullptr);
  // The upper radius 0 puts the tip on the axis: the side runs into a fan there.
  expectSizes(*hull, {n * 3 + 2, 2 * n, n * 2});
  hull->release();
}

TYPED_TEST(HullGenerationTest, BoxesHaveTheirFaceGridsAndRingsAndAreMirrored) {
  typedef TypeParam T;
  zor::Cuboid<T> cuboid;
  cuboid.width = 2;
  cuboid.height = 4;
  cuboid.depth = 6;
  PolygonHull3D<T>* hull = this->m_generator->generateCuboidAsPolygonHull3D(nullptr, TRUE, cuboid, 1, 1, 1);
  ASSERT_NE(hull, nullptr);
  expectSizes(*hull, {8, 0, 6});
  // The top grid's corner (0, 0) after the mirror, and every face pointing outwards.
  EXPECT_EQ(hull->points[0], Vector3<T>(-1, -2, 3));
  for (size_t q = 0; q < hull->quads.getSize(); ++q) {
    Vector3<T> centre(0, 0, 0);
    for (uint32_t index : hull->quads[q].indices) {
      centre = centre + hull->points[index] * static_cast<T>(0.25);
    }
    EXPECT_GT(hull->quads[q].normal.dotProduct(centre), 0) << "quad " << q;
  }
  ASSERT_EQ(this->m_generator->generateCuboidAsPolygonHull3D(hull, FALSE, cuboid, 1, 2, 1), hull);
  expectSizes(*hull, {12, 0, 10});
  // The ring of the middle slot at y = 0.
  EXPECT_EQ(hull->points[8].y, 0);
  hull->release();

  zor::RoundedCuboid<T> rounded;
  rounded.width = 2;
  rounded.height = 4;
  rounded.depth = 6;
  rounded.fillet = TRUE;
  rounded.filletRadius = 1;
  hull = this->m_generator->generateRoundedCuboidAsPolygonHull3D(nullptr, TRUE, rounded, 1, 1, 1, 1);
  ASSERT_NE(hull, nullptr);
  expectSizes(*hull, {32, 8, 18});
  EXPECT_EQ(hull->points[0].y, -3);
  hull->release();
  // Without fillet it is the cuboid, whatever its fillet count.
  rounded.fillet = FALSE;
  hull = this->m_generator->generateRoundedCuboidAsPolygonHull3D(nullptr, FALSE, rounded, 2, 3, 1, 0);
  ASSERT_NE(hull, nullptr);
  expectSizes(*hull, {2 * 6 + 2 * 6, 0, 2 * 2 + 3 * 6});
  hull->release();
}

TYPED_TEST(HullGenerationTest, CountsThatBuildNothingAreRefusedAndLeaveTheGivenHull) {
  typedef TypeParam T;
  PolygonList<T> square{makeSquare<T>(-3, 0, 2)};
  const zor::Extrusion<T> extrusion;
  const zor::Sphere<T> sphere;
  const zor::Cuboid<T> cuboid;
  zor::RoundedCuboid<T> rounded;
  rounded.fillet = TRUE;
  zor::Cylinder<T> cylinder;
  cylinder.lowerFillet = TRUE;
  zor::Tube<T> tube;
  tube.upperFillet = TRUE;
  typedef std::function<PolygonHull3D<T>*(zor::IShapeGenerator<T>&, PolygonHull3D<T>*)> Call;
  const std::vector<std::pair<Call, const char*>> cases = {
      {[&](zor::IShapeGenerator<T>& g, PolygonHull3D<T>* h) { return g.generateExtrusionAsPolygonHull3D(h, extrusion, square.get(), FALSE, 0, 0); },
       "Unable to generate extrusion with steps:0"},
      {[&](zor::IShapeGenerator<T>& g, PolygonHull3D<T>* h) { return g.generateSphereAsPolygonHull3D(h, FALSE, sphere, 8, 0); },
       "Unable to generate arc as polygon with segments:0"},
      {[&](zor::IShapeGenerator<T>& g, PolygonHull3D<T>* h) { return g.generateSphereAsPolygonHull3D(h, FALSE, sphere, 2, 8); },
       "Unable to generate lathe with steps:2"},
      {[&](zor::IShapeGenerator<T>& g, PolygonHull3D<T>* h) { return g.generateCuboidAsPolygonHull3D(h, FALSE, cuboid, 0, 1, 1); },
       "Unable to generate cuboid with segments:0/1/1/0"},
      {[&](zor::IShapeGenerator<T>& g, PolygonHull3D<T>* h) { return g.generateCuboidAsPolygonHull3D(h, FALSE, cuboid, 1, 0, 1); },
       "Unable to generate cuboid with segments:1/0/1/0"},
      {[&](zor::IShapeGenerator<T>& g, PolygonHull3D<T>* h) { return g.generateRoundedCuboidAsPolygonHull3D(h, FALSE, rounded, 1, 1, 1, 0); },
       "Unable to generate rounded cuboid with segments:1/1/1/0"},
      {[&](zor::IShapeGenerator<T>& g, PolygonHull3D<T>* h) { return g.generateCylinderAsPolygonHull3D(h, FALSE, cylinder, 8, 1, 1, 0); },
       "Unable to generate cylinder with fillet segments:1/0"},
      {[&](zor::IShapeGenerator<T>& g, PolygonHull3D<T>* h) { return g.generateTubeAsPolygonHull3D(h, FALSE, tube, 8, 1, 0, 1); },
       "Unable to generate tube with fillet segments:0/1"},
      // Outputs past 2^32 - 2 points, counted in 64 bits.
      {[&](zor::IShapeGenerator<T>& g, PolygonHull3D<T>* h) { return g.generateExtrusionAsPolygonHull3D(h, extrusion, square.get(), FALSE, 4294967295u, 0); },
       "Unable to generate extrusion with steps:4294967295"},
      {[&](zor::IShapeGenerator<T>& g, PolygonHull3D<T>* h) { return g.generateSphereAsPolygonHull3D(h, FALSE, sphere, 70000, 70000); },
       "Unable to generate lathe with steps:70000"},
      {[&](zor::IShapeGenerator<T>& g, PolygonHull3D<T>* h) { return g.generateCuboidAsPolygonHull3D(h, FALSE, cuboid, 70000, 1, 70000); },
       "Unable to generate cuboid with points:"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.second);
    PolygonHull3D<T> given;
    given.points.pushBack(Vector3<T>(1, 2, 3));
    const std::string log = captureStdout([&] { EXPECT_EQ(test.first(*this->m_generator, &given), nullptr); });
    EXPECT_TRUE(contains(log, test.second)) << log;
    ASSERT_EQ(given.points.getSize(), 1u);
    EXPECT_EQ(given.points[0], Vector3<T>(1, 2, 3));
    EXPECT_EQ(given.quads.getSize(), 0u);
  }
}

}  // namespace zor_hull_generation_test
