/*
 * Checks two-component vector arithmetic, box comparison, lengths, angles and rotation, first for
 * six component types with shared values and then for the cases where integer and floating
 * instances part ways. Binary division and in-place division are tested apart because they treat a
 * floating zero divisor differently. Many floating results are compared exactly against the same
 * formula written out in the test, so the order of operations and the digits of pi are part of
 * what is pinned.
 */
#include "zor_common/math/vector2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using zor::Vector2;

template <typename T>
class MathVector2AllTypesTest : public testing::Test {};
// Each typed test below is compiled and run once per type in this list, so its values must be
// representable in all of them, including the unsigned ones.
typedef testing::Types<uint32_t, int32_t, uint64_t, int64_t, float, double> AllComponentTypes;
TYPED_TEST_SUITE(MathVector2AllTypesTest, AllComponentTypes);

// The operands keep every difference at zero or above and every quotient whole, so one expected
// value serves unsigned, signed and floating components alike.
TYPED_TEST(MathVector2AllTypesTest, ComponentWiseArithmetic) {
  typedef Vector2<TypeParam> V;
  const V a(6, 8);
  const V b(2, 4);
  EXPECT_TRUE(a + b == V(8, 12));
  EXPECT_TRUE(a - b == V(4, 4));
  EXPECT_TRUE(a * b == V(12, 32));
  EXPECT_TRUE(a / b == V(3, 2));
  EXPECT_TRUE(a + TypeParam(1) == V(7, 9));
  EXPECT_TRUE(a - TypeParam(1) == V(5, 7));
  EXPECT_TRUE(a * TypeParam(2) == V(12, 16));
  EXPECT_TRUE(a / TypeParam(2) == V(3, 4));
  // 6 x 2 + 8 x 4 = 44, and the squared length below is 36 + 64 = 100.
  EXPECT_EQ(a.dotProduct(b), TypeParam(44));
  EXPECT_EQ(a.getModuleSquare(), TypeParam(100));

  V value(a);
  value += b;
  EXPECT_TRUE(value == V(8, 12));
  // Subtracting b brings the value back to (6, 8), so the product is (12, 32) again.
  value -= b;
  value *= b;
  EXPECT_TRUE(value == V(12, 32));
  value *= TypeParam(2);
  EXPECT_TRUE(value == V(24, 64));
  value /= TypeParam(4);
  EXPECT_TRUE(value == V(6, 16));
  EXPECT_TRUE(+value == value);
}

TYPED_TEST(MathVector2AllTypesTest, InPlaceDivisionSkipsZeroDivisors) {
  typedef Vector2<TypeParam> V;
  V value(6, 8);
  value /= TypeParam(0);
  EXPECT_TRUE(value == V(6, 8));
  // Each component decides for itself: x has a zero divisor and stays 6, while y becomes 8 / 2 =
  // 4. The next division swaps the roles and gives 6 / 3 = 2 with y kept.
  value /= V(0, 2);
  EXPECT_TRUE(value == V(6, 4));
  value /= V(3, 0);
  EXPECT_TRUE(value == V(2, 4));
}

// In these cases a component passes when its difference is below twice the tolerance, as if both
// points had a box of that reach and the boxes had to overlap. With tolerance 1 a difference of 1
// passes and 2 fails; with tolerance 0 even equal points fail.
TYPED_TEST(MathVector2AllTypesTest, BoxCompareIsStrict) {
  typedef Vector2<TypeParam> V;
  EXPECT_FALSE(V(3, 3).boxCompare(V(3, 3), TypeParam(0)));
  EXPECT_TRUE(V(10, 15).boxCompare(V(11, 15), TypeParam(1)));
  EXPECT_FALSE(V(10, 15).boxCompare(V(12, 15), TypeParam(1)));
  EXPECT_FALSE(V(10, 15).boxCompare(V(10, 17), TypeParam(1)));
}

TEST(MathVector2Test, BoxCompareNearZero) {
  EXPECT_TRUE(Vector2<int>(0, 5).boxCompare(Vector2<int>(1, 5), 1));
  EXPECT_FALSE(Vector2<int>(0, 5).boxCompare(Vector2<int>(2, 5), 1));
  EXPECT_TRUE(Vector2<float>(0, 5).boxCompare(Vector2<float>(1, 5), 1));
  EXPECT_FALSE(Vector2<float>(0, 5).boxCompare(Vector2<float>(2, 5), 1));
  // 0 - 1 wraps to the maximum value in the unsigned instances.
  EXPECT_FALSE(Vector2<unsigned int>(0, 0).boxCompare(Vector2<unsigned int>(0, 0), 1));
  EXPECT_FALSE(Vector2<unsigned long>(0, 0).boxCompare(Vector2<unsigned long>(0, 0), 1));
  // Ordered comparisons with NaN are false, so a NaN component makes the test fail for any
  // tolerance.
  EXPECT_FALSE(Vector2<double>(std::nan(""), 0).boxCompare(Vector2<double>(0, 0), 1));
}

TEST(MathVector2Test, FloatingDivisionByZeroFollowsIeee) {
  const float infinity = std::numeric_limits<float>::infinity();
  const Vector2<float> divided = Vector2<float>(1, -1) / 0.0f;
  EXPECT_EQ(divided.x, infinity);
  EXPECT_EQ(divided.y, -infinity);
  // NaN compares unequal to everything, so the components need isnan rather than an equality
  // check.
  const Vector2<float> nan = Vector2<float>(0, 0) / 0.0f;
  EXPECT_TRUE(std::isnan(nan.x));
  EXPECT_TRUE(std::isnan(nan.y));
  const Vector2<double> byVector = Vector2<double>(1, 1) / Vector2<double>(0, 2);
  EXPECT_EQ(byVector.x, std::numeric_limits<double>::infinity());
  EXPECT_EQ(byVector.y, 0.5);

  Vector2<float> value(1, 2);
  // Negative zero equals zero and is skipped by the in-place form. NaN does not equal zero, so the
  // division below is carried out and x becomes NaN.
  value /= -0.0f;
  EXPECT_TRUE(value == Vector2<float>(1, 2));
  value /= std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(std::isnan(value.x));
}

// An integer quotient that does not exist or does not fit leaves the component unchanged.
TEST(MathVector2Test, IntegerDivisionNeverTraps) {
  EXPECT_TRUE(Vector2<int>(7, 9) / 0 == Vector2<int>(7, 9));
  EXPECT_TRUE(Vector2<unsigned long>(7, 9) / Vector2<unsigned long>(0, 3) == Vector2<unsigned long>(7, 3));
  // The quotient minimum / -1 would be 2147483648, one more than an int can hold, and C++ leaves
  // that division undefined. The other component is still divided.
  const int minimum = std::numeric_limits<int>::min();
  EXPECT_TRUE(Vector2<int>(minimum, 8) / -1 == Vector2<int>(minimum, -8));
  Vector2<long> value(std::numeric_limits<long>::min(), 8);
  value /= Vector2<long>(-1, -1);
  EXPECT_TRUE(value == Vector2<long>(std::numeric_limits<long>::min(), -8));
  // Integer quotients truncate toward zero: -7 / 2 is -3, not -4.
  EXPECT_TRUE(Vector2<int>(-7, 7) / 2 == Vector2<int>(-3, 3));
}

// Unsigned instances return the value as it is instead of wrapping it, and the signed minimum,
// whose positive counterpart does not fit, also stays as it is.
TEST(MathVector2Test, UnaryMinus) {
  EXPECT_TRUE(-Vector2<unsigned int>(3, 4) == Vector2<unsigned int>(3, 4));
  EXPECT_TRUE(-Vector2<unsigned long>(3, 4) == Vector2<unsigned long>(3, 4));
  EXPECT_TRUE(-Vector2<int>(3, -4) == Vector2<int>(-3, 4));
  EXPECT_TRUE(-Vector2<long>(3, -4) == Vector2<long>(-3, 4));
  // The sign bit is read because -0.0 == 0.0. Negating by subtracting from zero would fail here,
  // since 0.0 - 0.0 is positive zero.
  const Vector2<double> negatedZero = -Vector2<double>(0, -0.0);
  EXPECT_TRUE(std::signbit(negatedZero.x));
  EXPECT_FALSE(std::signbit(negatedZero.y));
  const int minimum = std::numeric_limits<int>::min();
  EXPECT_TRUE(-Vector2<int>(minimum, 0) == Vector2<int>(minimum, 0));
}

TEST(MathVector2Test, ModuleSquareWrapsInTheComponentWidth) {
  // 46341 squared is 2147488281, just above the int maximum, and wraps to -2147479015. The
  // expected value is computed unsigned because signed overflow is undefined.
  EXPECT_EQ(Vector2<int>(46341, 0).getModuleSquare(), static_cast<int>(static_cast<unsigned int>(46341u * 46341u)));
  EXPECT_LT(Vector2<int>(46341, 0).getModuleSquare(), 0);
}

TEST(MathVector2Test, GetAngleInDegrees) {
  // On the axes the result is exact; the zero vector gives 270.
  struct Case {
    double x;
    double y;
    double angle;
  };
  const Case exact[] = {{1, 0, 0}, {0, 5, 90}, {0, -5, 270}, {0, 0, 270}, {-1, 0, 180}};
  for (const Case& c : exact) {
    EXPECT_EQ(Vector2<double>(c.x, c.y).getAngle(), c.angle) << c.x << ", " << c.y;
    EXPECT_EQ(Vector2<float>(c.x, c.y).getAngle(), static_cast<float>(c.angle)) << c.x << ", " << c.y;
  }
  // Pi is taken as 3.14159265, which moves 225 by about 5e-8 degrees, so the diagonals need a
  // tolerance that the axes do not.
  EXPECT_NEAR(Vector2<double>(-1, -1).getAngle(), 225, 1e-6);
  EXPECT_NEAR(Vector2<double>(1, -1).getAngle(), 315, 1e-6);
  EXPECT_NEAR(Vector2<float>(-1, -1).getAngle(), 225, 1e-4);
  EXPECT_NEAR(Vector2<float>(1, -1).getAngle(), 315, 1e-4);
  // The arc tangent in degrees, then the quadrant: 180 added left of the y axis, 360 below.
  EXPECT_EQ(Vector2<double>(1, -1).getAngle(), std::atan(-1.0) * 180 / 3.14159265 + 360);
  EXPECT_EQ(Vector2<double>(-1, -1).getAngle(), std::atan(1.0) * 180 / 3.14159265 + 180);
  // In the first quadrant nothing is added. The float instance has to compute with float constants
  // to match this bit for bit.
  EXPECT_EQ(Vector2<float>(2, 1).getAngle(), std::atan(0.5f) * 180.0f / 3.1415927f);
}

// Integer instances return 0 here and normalize() leaves the value alone. Vector3 and Vector4
// differ: their integer lengths are computed and truncated.
TEST(MathVector2Test, IntegerInstancesComputeNoModuleAngleOrDistance) {
  EXPECT_EQ(Vector2<int>(3, 4).getModule(), 0);
  EXPECT_EQ(Vector2<unsigned long>(3, 4).getAngle(), 0u);
  EXPECT_EQ(Vector2<long>(3, 4).distance(Vector2<long>(0, 0)), 0);
  Vector2<int> value(3, 4);
  value.normalize();
  EXPECT_TRUE(value == Vector2<int>(3, 4));
}

TEST(MathVector2Test, ModuleDistanceAndNormalize) {
  EXPECT_EQ(Vector2<float>(3, 4).getModule(), 5.0f);
  EXPECT_EQ(Vector2<double>(1, 1).distance(Vector2<double>(4, 5)), 5.0);

  Vector2<float> value(3, 4);
  value.normalize();
  // The expected value multiplies by the reciprocal of the length. Dividing 3 by 5 directly may
  // round differently in the last bit.
  EXPECT_EQ(value.x, 3 * (1.0f / 5.0f));
  EXPECT_EQ(value.y, 4 * (1.0f / 5.0f));
  EXPECT_NEAR(value.x, 0.6f, 1e-6f);
  EXPECT_NEAR(value.y, 0.8f, 1e-6f);

  Vector2<double> zero(0, 0);
  // Dividing by a length of zero would turn both components into NaN, so the zero vector must come
  // back unchanged.
  zero.normalize();
  EXPECT_TRUE(zero == Vector2<double>(0, 0));
  Vector2<double> unit(0.6, 0.8);
  unit.normalize();
  EXPECT_EQ(unit.x, 0.6);
  Vector2<double> axis(1, 0);
  axis.normalize();
  EXPECT_TRUE(axis == Vector2<double>(1, 0));
}

TEST(MathVector2Test, Rotate) {
  Vector2<double> unchanged(0.1, 0.7);
  unchanged.rotate(0);
  EXPECT_TRUE(unchanged == Vector2<double>(0.1, 0.7));

  Vector2<float> quarter(1, 0);
  quarter.rotate(90);
  // The rounded pi leaves a tiny cosine at 90 degrees, so x is close to zero but not equal to it.
  EXPECT_NE(quarter.x, 0.0f);
  EXPECT_NEAR(quarter.x, 0.0f, 1e-7f);
  EXPECT_EQ(quarter.y, 1.0f);

  const double radians = 30 * 3.14159265 / 180;
  Vector2<double> turned(2, 1);
  turned.rotate(30);
  // Both results need the old x and y. Storing the new x before computing y would break the second
  // check.
  EXPECT_EQ(turned.x, 2 * std::cos(radians) - 1 * std::sin(radians));
  EXPECT_EQ(turned.y, 2 * std::sin(radians) + 1 * std::cos(radians));

  struct Case {
    int angle;
    Vector2<int> expected;
  };
  // Sine and cosine are truncated to integers before use. At 45 degrees both are about 0.707 and
  // become 0, so the vector collapses to (0, 0).
  const Case cases[] = {
      {90, Vector2<int>(0, 1)}, {180, Vector2<int>(-1, 0)}, {45, Vector2<int>(0, 0)}, {-90, Vector2<int>(0, -1)}};
  for (const Case& c : cases) {
    Vector2<int> value(1, 0);
    value.rotate(c.angle);
    EXPECT_TRUE(value == c.expected) << c.angle;
  }
  // The sine -1 becomes the all-ones value and the products wrap as a signed -1 would.
  Vector2<unsigned int> unsignedValue(5, 3);
  unsignedValue.rotate(90);
  EXPECT_TRUE(unsignedValue == Vector2<unsigned int>(0u - 3u, 5u));
  // Together with the first turn this makes 360 degrees. With cosine 0 and sine -1, x becomes 5
  // and y becomes -3 x -1 = 3, modulo 2 to the 32nd.
  unsignedValue.rotate(270);
  EXPECT_TRUE(unsignedValue == Vector2<unsigned int>(5u, 3u));
}

}  // namespace
