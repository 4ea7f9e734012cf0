#include "zor_common/math/rational.h"

#include <gtest/gtest.h>

namespace {

using zor::Rational;

TEST(MathRationalTest, DefaultIsZeroOverZero) {
  const Rational<int32_t> value;
  EXPECT_EQ(value.m_numerator, 0);
  EXPECT_EQ(value.m_denominator, 0);
  EXPECT_TRUE(value == Rational<int32_t>());
  EXPECT_TRUE(value == Rational<int32_t>(0, 0));
}

TEST(MathRationalTest, TermsAreStoredAsGiven) {
  const Rational<int32_t> zeroDenominator(1, 0);
  EXPECT_EQ(zeroDenominator.m_numerator, 1);
  EXPECT_EQ(zeroDenominator.m_denominator, 0);
  const Rational<int64_t> negative(-5, -10);
  EXPECT_EQ(negative.m_numerator, -5);
  EXPECT_EQ(negative.m_denominator, -10);
}

// Equality compares terms, not values: nothing is reduced or sign-normalised.
TEST(MathRationalTest, EqualityComparesTheTerms) {
  struct Case {
    Rational<int32_t> a;
    Rational<int32_t> b;
    bool equal;
  };
  const Case cases[] = {
      {Rational<int32_t>(59940, 1000), Rational<int32_t>(2997, 50), false},
      {Rational<int32_t>(1, 2), Rational<int32_t>(2, 4), false},
      {Rational<int32_t>(-1, 2), Rational<int32_t>(1, -2), false},
      {Rational<int32_t>(60000, 1000), Rational<int32_t>(60000, 1000), true},
      {Rational<int32_t>(1, 2), Rational<int32_t>(1, 3), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal ? 1 : 0) << c.a.m_numerator << "/" << c.a.m_denominator;
    EXPECT_EQ(c.a != c.b, c.equal ? 0 : 1) << c.a.m_numerator << "/" << c.a.m_denominator;
  }
}

TEST(MathRationalTest, AssignmentCopiesAndClearResets) {
  Rational<int64_t> value(7, 3);
  Rational<int64_t> copy;
  copy = value;
  EXPECT_TRUE(copy == Rational<int64_t>(7, 3));
  const Rational<int64_t> constructed(value);
  EXPECT_TRUE(constructed == value);
  value.clear();
  EXPECT_TRUE(value == Rational<int64_t>(0, 0));
}

}  // namespace
