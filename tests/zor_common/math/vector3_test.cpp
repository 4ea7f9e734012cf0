/*
 * Checks three-component vectors: arithmetic, products, lengths, angles, and rotation about the
 * coordinate axes or a given axis. Typed tests run the shared cases for six component types, and
 * the plain tests pin what truncation, wrapping and NaN do to single instances. Unlike Vector2,
 * integer instances do compute lengths, angles and normalized values, so truncated intermediates
 * carry through into their results. Several floating expectations repeat the formula exactly and
 * are sensitive to the order of operations.
 */
#include "zor_common/math/vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using zor::Vector3;

template <typename T>
class MathVector3AllTypesTest : public testing::Test {};
typedef testing::Types<uint32_t, int32_t, uint64_t, int64_t, float, double> AllComponentTypes;
TYPED_TEST_SUITE(MathVector3AllTypesTest, AllComponentTypes);

// The numbers are chosen so that roots and quotients are whole in every type, for example 4 + 9 +
// 36 = 49 with root 7.
TYPED_TEST(MathVector3AllTypesTest, ComponentWiseArithmetic) {
  typedef Vector3<TypeParam> V;
  const V a(6, 8, 8);
  const V b(2, 4, 1);
  EXPECT_TRUE(a + b == V(8, 12, 9));
  EXPECT_TRUE(a - b == V(4, 4, 7));
  EXPECT_TRUE(a * b == V(12, 32, 8));
  EXPECT_TRUE(a / b == V(3, 2, 8));
  EXPECT_TRUE(a + TypeParam(1) == V(7, 9, 9));
  EXPECT_TRUE(a - TypeParam(1) == V(5, 7, 7));
  EXPECT_TRUE(a * TypeParam(2) == V(12, 16, 16));
  EXPECT_TRUE(a / TypeParam(2) == V(3, 4, 4));
  EXPECT_EQ(a.dotProduct(b), TypeParam(52));
  EXPECT_EQ(V(2, 3, 6).getModuleSquare(), TypeParam(49));
  EXPECT_EQ(V(2, 3, 6).getModule(), TypeParam(7));
  // The larger point comes first, which keeps the differences from going below zero in unsigned
  // types. The squares 9 + 16 + 144 give 169, with root 13.
  EXPECT_EQ(V(3, 4, 12).distance(V(0, 0, 0)), TypeParam(13));

  V value(6, 8, 8);
  value /= TypeParam(0);
  EXPECT_TRUE(value == V(6, 8, 8));
  // The middle divisor is zero and leaves 8 as it is, while the others give 6 / 2 = 3 and 8 / 4 =
  // 2.
  value /= V(2, 0, 4);
  EXPECT_TRUE(value == V(3, 8, 2));
  value += b;
  value -= b;
  value *= b;
  EXPECT_TRUE(value == V(6, 32, 2));
  value *= TypeParam(2);
  value /= TypeParam(2);
  EXPECT_TRUE(value == V(6, 32, 2));
}

TYPED_TEST(MathVector3AllTypesTest, RotationsAboutTheAxesOfIntegerAndFloatingInstances) {
  typedef Vector3<TypeParam> V;
  V aroundZ(1, 0, 5);
  aroundZ.rotateZ(TypeParam(90));
  // Integer instances give exactly 0 here, but floating ones keep a small cosine left by the
  // rounded pi. The cast to double lets one tolerance check serve all types.
  EXPECT_NEAR(static_cast<double>(aroundZ.x), 0, 1e-7);
  EXPECT_EQ(aroundZ.y, TypeParam(1));
  EXPECT_EQ(aroundZ.z, TypeParam(5));
  V aroundX(0, 1, 0);
  aroundX.rotateX(TypeParam(90));
  EXPECT_NEAR(static_cast<double>(aroundX.y), 0, 1e-7);
  EXPECT_EQ(aroundX.z, TypeParam(1));
  V aroundY(0, 0, 1);
  aroundY.rotateY(TypeParam(90));
  EXPECT_EQ(aroundY.x, TypeParam(1));
  EXPECT_NEAR(static_cast<double>(aroundY.z), 0, 1e-7);
  V aroundAxis(1, 0, 0);
  // The axis has length 7 and must be brought to unit length first. Integer components survive
  // that because 7 / 7 = 1.
  aroundAxis.rotateAxis(TypeParam(90), V(0, 0, 7));
  EXPECT_NEAR(static_cast<double>(aroundAxis.x), 0, 1e-7);
  EXPECT_NEAR(static_cast<double>(aroundAxis.y), 1, 1e-7);
  EXPECT_EQ(aroundAxis.z, TypeParam(0));
}

TEST(MathVector3Test, CrossProductIsRightHanded) {
  EXPECT_TRUE(Vector3<int>(1, 0, 0).crossProduct(Vector3<int>(0, 1, 0)) == Vector3<int>(0, 0, 1));
  EXPECT_TRUE(Vector3<int>(0, 1, 0).crossProduct(Vector3<int>(1, 0, 0)) == Vector3<int>(0, 0, -1));
  // The components are 2 x 6 - 3 x 5 = -3, 3 x 4 - 1 x 6 = 6 and 1 x 5 - 2 x 4 = -3. Swapping the
  // operands would flip each sign.
  EXPECT_TRUE(Vector3<double>(1, 2, 3).crossProduct(Vector3<double>(4, 5, 6)) == Vector3<double>(-3, 6, -3));
}

TEST(MathVector3Test, IntegerRotationsMatchThePinnedResults) {
  Vector3<int> aroundZ(1, 0, 5);
  aroundZ.rotateZ(90);
  EXPECT_TRUE(aroundZ == Vector3<int>(0, 1, 5));
  Vector3<int> aroundX(0, 1, 0);
  aroundX.rotateX(90);
  EXPECT_TRUE(aroundX == Vector3<int>(0, 0, 1));
  Vector3<int> aroundY(0, 0, 1);
  aroundY.rotateY(90);
  EXPECT_TRUE(aroundY == Vector3<int>(1, 0, 0));
  Vector3<int> aroundAxis(1, 0, 0);
  aroundAxis.rotateAxis(90, Vector3<int>(0, 0, 7));
  EXPECT_TRUE(aroundAxis == Vector3<int>(0, 1, 0));
  // Sine and cosine of 45 degrees truncate to 0.
  Vector3<int> half(4, 4, 4);
  half.rotateZ(45);
  EXPECT_TRUE(half == Vector3<int>(0, 0, 4));
  // A negative sine is all ones in the unsigned instances and wraps like -1.
  Vector3<unsigned int> unsignedValue(5, 3, 1);
  // With cosine 0 and sine -1, x becomes 0 - 3 x -1 = 3 and y becomes 5 x -1, the wrapped form of
  // -5.
  unsignedValue.rotateZ(270);
  EXPECT_TRUE(unsignedValue == Vector3<unsigned int>(3u, 0u - 5u, 1u));
}

TEST(MathVector3Test, FloatingRotationsFollowTheFormulas) {
  const double radians = 40 * 3.14159265 / 180;
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  Vector3<double> value(1, 2, 3);
  value.rotateX(40);
  EXPECT_EQ(value.y, 2 * c - 3 * s);
  EXPECT_EQ(value.z, 2 * s + 3 * c);
  // The vector is set again because rotateX changed it, and the next expectations start from (1,
  // 2, 3).
  value = Vector3<double>(1, 2, 3);
  value.rotateY(40);
  // The sine signs are the other way round from rotateX: here x gains z times the sine and z loses
  // x times the sine. This is what turns +z toward +x at 90 degrees.
  EXPECT_EQ(value.x, 1 * c + 3 * s);
  EXPECT_EQ(value.z, 3 * c - 1 * s);

  // The axis rotation equals the axis formula about a unit axis (within rounding) and leaves
  // the caller's axis untouched.
  const Vector3<double> axis(0, 0, 3);
  Vector3<double> turned(1, 2, 3);
  turned.rotateAxis(40, axis);
  EXPECT_TRUE(axis == Vector3<double>(0, 0, 3));
  EXPECT_NEAR(turned.x, 1 * c - 2 * s, 1e-15);
  EXPECT_NEAR(turned.y, 1 * s + 2 * c, 1e-15);
  EXPECT_EQ(turned.z, 3.0);

  // A zero angle is not skipped: infinity meets the zero sine.
  const float infinity = std::numeric_limits<float>::infinity();
  Vector3<float> infinite(0, infinity, 0);
  // The new z is infinity x 0 + 0 x 1, which is NaN, while y stays infinite because it is
  // multiplied by a cosine of 1.
  infinite.rotateX(0);
  EXPECT_EQ(infinite.x, 0.0f);
  EXPECT_EQ(infinite.y, infinity);
  EXPECT_TRUE(std::isnan(infinite.z));
}

TEST(MathVector3Test, GetAngle) {
  EXPECT_EQ(Vector3<float>(1, 2, 3).getAngle(Vector3<float>(1, 2, 3)), 0.0f);
  // The true angle is about 0.007 degrees, yet the result must be exactly 0, so nearly equal
  // vectors count as having the same direction.
  EXPECT_EQ(Vector3<float>(1, 2, 3).getAngle(Vector3<float>(1.0005f, 2, 3)), 0.0f);
  EXPECT_NEAR(Vector3<float>(1, 0, 0).getAngle(Vector3<float>(0, 2, 0)), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector3<double>(1, 0, 0).getAngle(Vector3<double>(-1, 0, 0)), 180.0, 1e-6);
  // The conversion uses the short pi, so the exact expectation lies slightly above 90. The integer
  // instance below truncates that to 90.
  EXPECT_EQ(Vector3<double>(1, 0, 0).getAngle(Vector3<double>(0, 2, 0)), std::acos(0.0) * 180 / 3.14159265);
  EXPECT_EQ(Vector3<int>(1, 0, 0).getAngle(Vector3<int>(0, 1, 0)), 90);
  // The real angle is 45 degrees. The length of (1, 1, 0) truncates from 1.41 to 1, so the cosine
  // is 1 / (1 x 1) = 1 and its arc cosine is 0.
  EXPECT_EQ(Vector3<int>(1, 1, 0).getAngle(Vector3<int>(1, 0, 0)), 0);
  // The zero length makes the cosine 0 / 0, and floating instances pass that NaN on to the caller.
  EXPECT_TRUE(std::isnan(Vector3<double>(0, 0, 0).getAngle(Vector3<double>(1, 0, 0))));
  // No angle exists against a zero integer vector: the NaN intermediate gives 0.
  EXPECT_EQ(Vector3<int>(0, 0, 0).getAngle(Vector3<int>(1, 0, 0)), 0);
}

TEST(MathVector3Test, IntegerModuleIsTruncated) {
  // The root of 3 is about 1.73 and loses its fraction.
  EXPECT_EQ(Vector3<int>(1, 1, 1).getModule(), 1);
  EXPECT_EQ(Vector3<int>(2, 3, 6).getModule(), 7);
  EXPECT_EQ(Vector3<unsigned int>(0x10000u, 0, 0).getModule(), 0u);  // the square wraps to 0
  // A sum of squares that wrapped negative has no root: 0.
  EXPECT_EQ(Vector3<int>(46341, 0, 0).getModule(), 0);
  // The square 2147488281 is too large for an int but fits in 32 unsigned bits, so the same
  // component has a correct root here.
  EXPECT_EQ(Vector3<unsigned int>(46341, 0, 0).getModule(), 46341u);
}

TEST(MathVector3Test, Normalize) {
  Vector3<double> zero(0, 0, 0);
  zero.normalize();
  EXPECT_TRUE(zero == Vector3<double>(0, 0, 0));
  Vector3<float> value(0, 3, 4);
  value.normalize();
  // The expected value is a direct division by the length, whereas the Vector2 test expects a
  // multiplication by the reciprocal. The two can differ in the last bit.
  EXPECT_EQ(value.y, 3.0f / 5.0f);
  EXPECT_EQ(value.z, 4.0f / 5.0f);
  EXPECT_NEAR(value.y, 0.6f, 1e-6f);
  Vector3<int> integer(3, 4, 0);
  // Each component is divided by 5 as an integer, and 3 / 5 and 4 / 5 are both 0, so the direction
  // is lost. A vector along one axis, as in the next case, keeps it.
  integer.normalize();
  EXPECT_TRUE(integer == Vector3<int>(0, 0, 0));
  Vector3<int> along(0, 0, 7);
  along.normalize();
  EXPECT_TRUE(along == Vector3<int>(0, 0, 1));
}

TEST(MathVector3Test, BoxCompareAndUnaryMinus) {
  EXPECT_FALSE(Vector3<double>(1, 2, 3).boxCompare(Vector3<double>(1, 2, 3), 0));
  // The x and z differences of 1 are below twice the tolerance, 1.2. In the next case the limit is
  // exactly 1 and the strict comparison fails.
  EXPECT_TRUE(Vector3<double>(1, 2, 3).boxCompare(Vector3<double>(2, 2, 2), 0.6));
  EXPECT_FALSE(Vector3<double>(1, 2, 3).boxCompare(Vector3<double>(1, 2, 4), 0.5));
  // Subtracting the tolerance from 0 wraps to the largest unsigned value, so even equal points
  // fail. At 5 there is room to subtract 1 and the comparison passes.
  EXPECT_FALSE(Vector3<unsigned int>(0, 0, 0).boxCompare(Vector3<unsigned int>(0, 0, 0), 1));
  EXPECT_TRUE(Vector3<unsigned int>(5, 5, 5).boxCompare(Vector3<unsigned int>(5, 5, 5), 1));
  EXPECT_TRUE(-Vector3<unsigned long>(1, 2, 3) == Vector3<unsigned long>(1, 2, 3));
  EXPECT_TRUE(-Vector3<long>(1, -2, 3) == Vector3<long>(-1, 2, -3));
  EXPECT_TRUE(std::signbit((-Vector3<float>(0, 0, 0)).z));
}

TEST(MathVector3Test, IntegerDivisionNeverTraps) {
  EXPECT_TRUE(Vector3<int>(1, 2, 3) / 0 == Vector3<int>(1, 2, 3));
  // The components are judged one by one: the first quotient does not fit, the second does not
  // exist, and the third is still computed as 6 / 2 = 3.
  EXPECT_TRUE(Vector3<int>(std::numeric_limits<int>::min(), 4, 6) / Vector3<int>(-1, 0, 2) ==
              Vector3<int>(std::numeric_limits<int>::min(), 4, 3));
}

}  // namespace
