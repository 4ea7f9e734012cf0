#include "zor_common/math/scalar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using zor::Scalar;

TEST(MathScalarTest, DefaultIsZero) {
  EXPECT_EQ(Scalar<uint64_t>().m_value, 0u);
  EXPECT_EQ(Scalar<double>().m_value, 0.0);
  EXPECT_FALSE(std::signbit(Scalar<float>().m_value));
}

TEST(MathScalarTest, UnsignedArithmeticWrapsAndNegationKeepsTheValue) {
  EXPECT_EQ((-Scalar<uint32_t>(5)).m_value, 5u);
  EXPECT_EQ((Scalar<uint32_t>(0) - Scalar<uint32_t>(1)).m_value, 4294967295u);
  EXPECT_EQ((Scalar<uint32_t>(0) - 1u).m_value, 4294967295u);
  EXPECT_EQ((Scalar<uint64_t>(0xFFFFFFFFFFFFFFFFull) + 2ull).m_value, 1u);
  EXPECT_EQ((Scalar<uint32_t>(7) / 2u).m_value, 3u);
}

TEST(MathScalarTest, SignedArithmetic) {
  const int32_t minimum = std::numeric_limits<int32_t>::min();
  EXPECT_EQ((-Scalar<int32_t>(minimum)).m_value, minimum);
  EXPECT_EQ((-Scalar<int32_t>(3)).m_value, -3);
  EXPECT_EQ((Scalar<int64_t>(-7) / 2).m_value, -3);
  EXPECT_EQ((Scalar<int64_t>(-7) / Scalar<int64_t>(2)).m_value, -3);
  EXPECT_EQ((Scalar<int32_t>(std::numeric_limits<int32_t>::max()) + 1).m_value, minimum);
  EXPECT_EQ((Scalar<int32_t>(65536) * 65536).m_value, 0);
  EXPECT_EQ((Scalar<int32_t>(6) * Scalar<int32_t>(-7)).m_value, -42);
}

// Integer quotients that do not exist or do not fit leave the value unchanged in both forms.
TEST(MathScalarTest, IntegerDivisionNeverTraps) {
  Scalar<int32_t> value(7);
  value /= 0;
  EXPECT_EQ(value.m_value, 7);
  value /= Scalar<int32_t>(0);
  EXPECT_EQ(value.m_value, 7);
  EXPECT_EQ((Scalar<int32_t>(7) / 0).m_value, 7);
  EXPECT_EQ((Scalar<uint64_t>(9) / Scalar<uint64_t>(0)).m_value, 9u);

  const int64_t minimum = std::numeric_limits<int64_t>::min();
  EXPECT_EQ((Scalar<int64_t>(minimum) / -1).m_value, minimum);
  Scalar<int64_t> inPlace(minimum);
  inPlace /= -1;
  EXPECT_EQ(inPlace.m_value, minimum);
  inPlace /= 2;
  EXPECT_EQ(inPlace.m_value, minimum / 2);
}

TEST(MathScalarTest, FloatingDivision) {
  EXPECT_EQ((Scalar<float>(1) / 0.0f).m_value, std::numeric_limits<float>::infinity());
  Scalar<float> value(1);
  value /= 0.0f;
  EXPECT_EQ(value.m_value, 1.0f);
  Scalar<double> other(1);
  other /= -0.0;
  EXPECT_EQ(other.m_value, 1.0);
  other /= std::nan("");
  EXPECT_TRUE(std::isnan(other.m_value));
}

TEST(MathScalarTest, FloatingNegationFlipsTheSign) {
  const Scalar<double> negated = -Scalar<double>(0);
  EXPECT_TRUE(std::signbit(negated.m_value));
  EXPECT_TRUE(negated == Scalar<double>(0));
  EXPECT_FALSE(std::signbit((-negated).m_value));
}

TEST(MathScalarTest, CompoundOperators) {
  Scalar<int32_t> value(10);
  value += Scalar<int32_t>(5);
  EXPECT_EQ(value.m_value, 15);
  value -= Scalar<int32_t>(20);
  EXPECT_EQ(value.m_value, -5);
  value *= 3;
  EXPECT_EQ(value.m_value, -15);
  value *= Scalar<int32_t>(-2);
  EXPECT_EQ(value.m_value, 30);
  value /= Scalar<int32_t>(4);
  EXPECT_EQ(value.m_value, 7);
  EXPECT_EQ((+value).m_value, 7);
}

}  // namespace
