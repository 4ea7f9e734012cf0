/*
 * Checks four-component vectors as plain tuples, as points whose w is carried along, and as
 * quaternions for slerp. Arithmetic, lengths and normalization use all four components, while box
 * comparison ignores w and rotations leave it unchanged. Typed tests share whole-number cases
 * across six component types, and the plain tests pin truncation, NaN and exact floating formulas.
 * The slerp cases cover both the arc blend and the linear blend for quaternions that are close
 * together.
 */
#include "zor_common/math/vector4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using zor::Vector3;
using zor::Vector4;

template <typename T>
class MathVector4AllTypesTest : public testing::Test {};
typedef testing::Types<uint32_t, int32_t, uint64_t, int64_t, float, double> AllComponentTypes;
TYPED_TEST_SUITE(MathVector4AllTypesTest, AllComponentTypes);

// The dot product is 16 + 27 + 50 + 48 = 141. Differences stay positive so that the unsigned
// instances share the expectations.
TYPED_TEST(MathVector4AllTypesTest, ComponentWiseArithmetic) {
  typedef Vector4<TypeParam> V;
  const V a(8, 9, 10, 12);
  const V b(2, 3, 5, 4);
  EXPECT_TRUE(a + b == V(10, 12, 15, 16));
  EXPECT_TRUE(a - b == V(6, 6, 5, 8));
  EXPECT_TRUE(a * b == V(16, 27, 50, 48));
  EXPECT_TRUE(a / b == V(4, 3, 2, 3));
  EXPECT_TRUE(a + TypeParam(1) == V(9, 10, 11, 13));
  EXPECT_TRUE(a - TypeParam(1) == V(7, 8, 9, 11));
  EXPECT_TRUE(a * TypeParam(2) == V(16, 18, 20, 24));
  // Dividing by 1 keeps the expectation the same for all types. Halving 3 or 5 would truncate in
  // the integer instances but not in the floating ones.
  EXPECT_TRUE(b / TypeParam(1) == b);
  EXPECT_EQ(a.dotProduct(b), TypeParam(141));
  EXPECT_EQ(V(1, 2, 2, 4).getModuleSquare(), TypeParam(25));
  EXPECT_EQ(V(1, 2, 2, 4).getModule(), TypeParam(5));
  EXPECT_EQ(V(2, 3, 3, 5).distance(V(1, 1, 1, 1)), TypeParam(5));

  V value(8, 9, 10, 11);
  // The zero divisors sit in y and w, so those keep 9 and 11, while x becomes 4 and z becomes 2.
  value /= V(2, 0, 5, 0);
  EXPECT_TRUE(value == V(4, 9, 2, 11));
  value /= TypeParam(0);
  EXPECT_TRUE(value == V(4, 9, 2, 11));
  value *= TypeParam(2);
  EXPECT_TRUE(value == V(8, 18, 4, 22));
  // Halving returns to (4, 9, 2, 11), adding and subtracting b cancel out, and the product with
  // (2, 3, 5, 4) is (8, 27, 10, 44).
  value /= TypeParam(2);
  value += b;
  value -= b;
  value *= b;
  EXPECT_TRUE(value == V(8, 27, 10, 44));
}

TEST(MathVector4Test, DivisionByZero) {
  const Vector4<float> divided = Vector4<float>(1, 2, 3, 4) / 0.0f;
  const float infinity = std::numeric_limits<float>::infinity();
  // Equal infinities compare equal, so the whole vector can be checked at once, which would not
  // work for NaN.
  EXPECT_TRUE(divided == Vector4<float>(infinity, infinity, infinity, infinity));
  Vector4<float> value(1, 2, 3, 4);
  value /= 0.0f;
  EXPECT_TRUE(value == Vector4<float>(1, 2, 3, 4));
  EXPECT_TRUE(Vector4<int>(1, 2, 3, 4) / 0 == Vector4<int>(1, 2, 3, 4));
  // Only the first quotient does not fit in a long, so it alone keeps its value while the rest
  // change sign.
  EXPECT_TRUE(Vector4<long>(std::numeric_limits<long>::min(), 2, 3, 4) / -1 ==
              Vector4<long>(std::numeric_limits<long>::min(), -2, -3, -4));
}

TEST(MathVector4Test, UnaryMinus) {
  EXPECT_TRUE(-Vector4<unsigned int>(1, 2, 3, 4) == Vector4<unsigned int>(1, 2, 3, 4));
  EXPECT_TRUE(-Vector4<int>(1, 2, 3, 4) == Vector4<int>(-1, -2, -3, -4));
  // The sign of w is read to show that the fourth component is negated too, including when it is
  // zero.
  EXPECT_TRUE(std::signbit((-Vector4<double>(0, 0, 0, 0)).w));
  EXPECT_TRUE(+Vector4<int>(1, 2, 3, 4) == Vector4<int>(1, 2, 3, 4));
}

TEST(MathVector4Test, BoxCompareIgnoresW) {
  // The w components differ by 100 and have no effect. The other differences of 1 are below 2 x
  // 0.6, but in the next check they are not below 2 x 0.5.
  EXPECT_TRUE(Vector4<double>(0, 0, 0, 0).boxCompare(Vector4<double>(1, 1, 1, 100), 0.6));
  EXPECT_FALSE(Vector4<double>(0, 0, 0, 0).boxCompare(Vector4<double>(1, 1, 1, 100), 0.5));
  EXPECT_FALSE(Vector4<float>(1, 1, 1, 1).boxCompare(Vector4<float>(1, 1, 1, 1), 0));
}

TEST(MathVector4Test, Normalize) {
  Vector4<double> zero(0, 0, 0, 0);
  zero.normalize();
  EXPECT_TRUE(zero == Vector4<double>(0, 0, 0, 0));
  // The length 5 comes from y and w together, so leaving w out of the sum would give 3 and a
  // different result.
  Vector4<float> value(0, 3, 0, 4);
  value.normalize();
  EXPECT_TRUE(value == Vector4<float>(0, 3.0f / 5.0f, 0, 4.0f / 5.0f));
  EXPECT_NEAR(value.y, 0.6f, 1e-6f);
  EXPECT_NEAR(value.w, 0.8f, 1e-6f);
  Vector4<int> integer(0, 3, 0, 4);
  integer.normalize();
  EXPECT_TRUE(integer == Vector4<int>(0, 0, 0, 0));
}

TEST(MathVector4Test, GetAngle) {
  // The digits beyond 90 come from dividing by 3.14159265 instead of a fuller pi. A more precise
  // constant would break this check. Near 90 a float is too coarse to hold the excess, so the next
  // line expects exactly 90.
  EXPECT_EQ(Vector4<double>(1, 0, 0, 0).getAngle(Vector4<double>(0, 1, 0, 0)), 90.00000010283999);
  EXPECT_EQ(Vector4<float>(1, 0, 0, 0).getAngle(Vector4<float>(0, 1, 0, 0)), 90.0f);
  EXPECT_EQ(Vector4<int>(1, 0, 0, 0).getAngle(Vector4<int>(0, 1, 0, 0)), 90);
  // There is no shortcut for equal vectors, and a zero vector gives NaN (0 for integers).
  EXPECT_EQ(Vector4<double>(1, 0, 0, 0).getAngle(Vector4<double>(1, 0, 0, 0)), 0.0);
  EXPECT_TRUE(std::isnan(Vector4<double>(0, 0, 0, 0).getAngle(Vector4<double>(1, 0, 0, 0))));
  EXPECT_EQ(Vector4<int>(0, 0, 0, 0).getAngle(Vector4<int>(1, 0, 0, 0)), 0);
}

TEST(MathVector4Test, RotationsLeaveWAlone) {
  Vector4<int> value(1, 0, 0, 1);
  value.rotateZ(90);
  EXPECT_TRUE(value == Vector4<int>(0, 1, 0, 1));
  Vector4<int> half(3, 3, 3, 3);
  // The truncated sine and cosine are both 0 and wipe out x and y. z lies on the rotation axis and
  // w takes no part, so both stay 3.
  half.rotateZ(45);
  EXPECT_TRUE(half == Vector4<int>(0, 0, 3, 3));
  Vector4<int> aroundX(0, 1, 0, 7);
  aroundX.rotateX(90);
  EXPECT_TRUE(aroundX == Vector4<int>(0, 0, 1, 7));
  Vector4<int> aroundY(0, 0, 1, 7);
  aroundY.rotateY(90);
  EXPECT_TRUE(aroundY == Vector4<int>(1, 0, 0, 7));

  const double radians = 40 * 3.14159265 / 180;
  Vector4<double> turned(1, 2, 3, 9);
  turned.rotateY(40);
  EXPECT_EQ(turned.x, 1 * std::cos(radians) + 3 * std::sin(radians));
  EXPECT_EQ(turned.z, 3 * std::cos(radians) - 1 * std::sin(radians));
  EXPECT_EQ(turned.w, 9.0);
}

TEST(MathVector4Test, RotateAxis) {
  const Vector3<double> axis(0, 0, 5);
  Vector4<double> value(1, 0, 0, 2);
  value.rotateAxis(90, axis);
  EXPECT_TRUE(axis == Vector3<double>(0, 0, 5));
  // The angle becomes radians as angle / 180 x pi.
  EXPECT_EQ(value.x, std::cos(90.0 / 180.0 * 3.14159265));
  // rotateAxis divides by 180 before multiplying by pi, whereas the rotateY check above multiplies
  // first. The two orders can round differently, and these comparisons are exact.
  EXPECT_EQ(value.y, std::sin(90.0 / 180.0 * 3.14159265));
  EXPECT_EQ(value.z, 0.0);
  EXPECT_EQ(value.w, 2.0);

  Vector4<int> integer(1, 0, 0, 4);
  // The integer axis normalizes to (0, 0, 1) because 3 / 3 = 1, so the quarter turn has no
  // truncation loss.
  integer.rotateAxis(90, Vector3<int>(0, 0, 3));
  EXPECT_TRUE(integer == Vector4<int>(0, 1, 0, 4));

  Vector4<float> tilted(0, 1, 0, 1);
  // A third of a turn about the diagonal moves the axes round in a cycle, x to y, y to z and z to
  // x, so (0, 1, 0) lands on (0, 0, 1).
  tilted.rotateAxis(120, Vector3<float>(1, 1, 1));
  EXPECT_NEAR(tilted.x, 0.0f, 1e-6f);
  EXPECT_NEAR(tilted.y, 0.0f, 1e-6f);
  EXPECT_NEAR(tilted.z, 1.0f, 1e-6f);
}

TEST(MathVector4Test, SlerpOfPinnedQuaternions) {
  const Vector4<double> identity(0, 0, 0, 1);
  const Vector4<double> halfTurnZ(0, 0, 1, 0);
  // The dot product of the two is 0, so the arc is 90 degrees and at the middle both weights are
  // sin 45 / sin 90, about 0.7071.
  const Vector4<double> halfway = Vector4<double>::slerp(identity, halfTurnZ, 0.5);
  EXPECT_EQ(halfway.x, 0.0);
  EXPECT_EQ(halfway.y, 0.0);
  EXPECT_EQ(halfway.z, 0.7071067811865475);
  EXPECT_EQ(halfway.w, 0.7071067811865475);

  // d = -1 negates the second quaternion and then blends linearly.
  const Vector4<double> opposite = Vector4<double>::slerp(identity, Vector4<double>(0, 0, 0, -1), 0.5);
  // After the negation both ends are (0, 0, 0, 1), so any blend whose weights add up to 1 gives
  // that value back.
  EXPECT_TRUE(opposite == Vector4<double>(0, 0, 0, 1));

  const Vector4<float> q(0.1f, 0.2f, 0.3f, 0.9f);
  // The squares of q add up to 0.95, so it is not quite a unit quaternion. Blending it with itself
  // must still return it exactly.
  EXPECT_TRUE(Vector4<float>::slerp(q, q, 0.7f) == q);
  EXPECT_TRUE(Vector4<double>::slerp(identity, halfTurnZ, 0) == identity);
  // The end is reached only within rounding, whereas a factor of 0 returns the first quaternion
  // exactly.
  const Vector4<double> end = Vector4<double>::slerp(identity, halfTurnZ, 1);
  EXPECT_NEAR(end.z, 1.0, 1e-15);
  EXPECT_NEAR(end.w, 0.0, 1e-15);
}

TEST(MathVector4Test, SlerpOfCloseQuaternionsBlendsLinearly) {
  const Vector4<double> a(0, 0, 0, 1);
  const Vector4<double> b(0, 0, 0.1, 0.995);
  const Vector4<double> blended = Vector4<double>::slerp(a, b, 0.25);
  // The dot product is 0.995, close enough for the linear blend. z becomes 0.025 and w 0.99875,
  // and the result is not scaled back to unit length.
  EXPECT_EQ(blended.z, 0.25 * 0.1 + 0.75 * 0.0);
  EXPECT_EQ(blended.w, 0.25 * 0.995 + 0.75 * 1.0);

  const Vector4<float> af(0, 0, 0, 1);
  const Vector4<float> bf(0, 0, 0.1f, 0.995f);
  const Vector4<float> blendedFloat = Vector4<float>::slerp(af, bf, 0.25f);
  EXPECT_EQ(blendedFloat.w, 0.25f * 0.995f + 0.75f * 1.0f);
}

// Unsigned weights beyond the arc cosine's domain have no value: they become 0.
TEST(MathVector4Test, SlerpOfUnsignedQuaternionsStaysDefined) {
  const Vector4<unsigned int> a(1, 1, 0, 0);
  const Vector4<unsigned int> b(1, 1, 1, 0);
  // The dot product is 1 + 1 = 2, for which the arc cosine is NaN. The result is therefore all
  // zeros, even though a factor of 1 would otherwise lead to b.
  EXPECT_TRUE(Vector4<unsigned int>::slerp(a, b, 1) == Vector4<unsigned int>(0, 0, 0, 0));
}

}  // namespace
