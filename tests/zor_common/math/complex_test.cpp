/*
 * Pins down a complex number type whose operators treat the real and imaginary parts as two
 * independent components, so * and / are not the algebraic complex operations. Compound division
 * skips a part whose divisor is zero, while binary division gives infinity or NaN. The remaining
 * tests cover modulus, phase, normalizing, box comparison and rotation. Several expected values
 * repeat the arithmetic of the implementation so that they match to the last bit.
 */
#include "zor_common/math/complex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using zor::Complex;

TEST(MathComplexTest, OperatorsWorkPartByPart) {
  const Complex<double> a(1, 2);
  const Complex<double> b(3, 4);
  // 1 * 3 and 2 * 4 give (3, 8); the algebraic product would be (-5, 10).
  EXPECT_TRUE(a * b == Complex<double>(3, 8));
  EXPECT_TRUE(a + 1.0 == Complex<double>(2, 3));
  EXPECT_TRUE(a - 1.0 == Complex<double>(0, 1));
  EXPECT_TRUE(a + b == Complex<double>(4, 6));
  EXPECT_TRUE(b - a == Complex<double>(2, 2));
  EXPECT_TRUE(b / a == Complex<double>(3, 2));
  EXPECT_TRUE(a * 2.0 == Complex<double>(2, 4));
  EXPECT_TRUE(b / 2.0 == Complex<double>(1.5, 2));
  // The operands are checked last to show that no binary operator changed them.
  EXPECT_TRUE(a == Complex<double>(1, 2));
  EXPECT_TRUE(b == Complex<double>(3, 4));
}

TEST(MathComplexTest, DivisionByZero) {
  Complex<double> value(4, 6);
  // The real part becomes 4 / 2 = 2, and the 6 stays because its divisor is zero.
  value /= Complex<double>(2, 0);
  EXPECT_TRUE(value == Complex<double>(2, 6));

  const Complex<double> quotient = Complex<double>(4, 6) / Complex<double>(2, 0);
  EXPECT_EQ(quotient.m_real, 2.0);
  EXPECT_EQ(quotient.m_imaginary, std::numeric_limits<double>::infinity());

  Complex<double> scaled(4, 6);
  scaled /= 0.0;
  EXPECT_TRUE(scaled == Complex<double>(4, 6));
  // Negative zero counts as zero too.
  scaled /= -0.0;
  EXPECT_TRUE(scaled == Complex<double>(4, 6));
  scaled /= 2.0;
  EXPECT_TRUE(scaled == Complex<double>(2, 3));

  const Complex<float> nan = Complex<float>(0, 1) / 0.0f;
  EXPECT_TRUE(std::isnan(nan.m_real));
  EXPECT_EQ(nan.m_imaginary, std::numeric_limits<float>::infinity());
}

TEST(MathComplexTest, CompoundOperators) {
  Complex<float> value(1, 2);
  value += Complex<float>(1, 1);
  EXPECT_TRUE(value == Complex<float>(2, 3));
  value -= Complex<float>(0, 1);
  EXPECT_TRUE(value == Complex<float>(2, 2));
  value *= 3.0f;
  EXPECT_TRUE(value == Complex<float>(6, 6));
  value *= Complex<float>(2, 0.5f);
  EXPECT_TRUE(value == Complex<float>(12, 3));
  // 12 is kept for its zero divisor, and 3 / 3 gives 1.
  value /= Complex<float>(0, 3);
  EXPECT_TRUE(value == Complex<float>(12, 1));
}

TEST(MathComplexTest, NegationAndConjugate) {
  const Complex<double> negated = -Complex<double>(0, 2);
  EXPECT_TRUE(std::signbit(negated.m_real));
  EXPECT_EQ(negated.m_imaginary, -2.0);
  EXPECT_TRUE(+Complex<double>(1, 2) == Complex<double>(1, 2));

  Complex<double> value(1, 0);
  value.conjugate();
  // Conjugating flips the sign even of a zero, which == can't show.
  EXPECT_TRUE(std::signbit(value.m_imaginary));
  EXPECT_TRUE(value == Complex<double>(1, 0));
}

TEST(MathComplexTest, ModulusDistanceAndDot) {
  EXPECT_EQ(Complex<double>(3, 4).getModule(), 5.0);
  EXPECT_EQ(Complex<float>(3, 4).getModule(), 5.0f);
  EXPECT_EQ(Complex<double>(0, 0).getModule(), 0.0);
  // The differences are 3 and 4, hence a distance of 5.
  EXPECT_EQ(Complex<double>(1, 1).distance(Complex<double>(4, 5)), 5.0);
  EXPECT_EQ(Complex<double>(1, 2).dotProduct(Complex<double>(3, 4)), 11.0);
}

TEST(MathComplexTest, PhaseRangesFromMinusHalfPiToThreeHalvesPi) {
  // EXPECT_EQ below needs this same rounded constant. A more precise pi differs by about 4e-9 and
  // would fail the exact comparisons.
  const double pi = 3.14159265;
  struct Case {
    double r;
    double i;
    double phase;
  };
  // With a real part of zero the phase is pi / 2 for a positive imaginary part and -pi / 2
  // otherwise, the origin included. A negative real part adds pi to the arc tangent, so (-1, -1)
  // gives about 5 pi / 4 and not -3 pi / 4.
  const Case cases[] = {
      {0, 2, pi / 2},           {0, -2, -pi / 2}, {0, 0, -pi / 2}, {-1, 0, pi}, {-1, -1, std::atan(1.0) + pi},
      {1, -1, std::atan(-1.0)}, {1, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Complex<double>(c.r, c.i).getPhase(), c.phase) << c.r << ", " << c.i;
  }
  // The arc tangent is exact, only the added pi is the rounded constant.
  EXPECT_NEAR(Complex<double>(-1, -1).getPhase(), 5 * pi / 4, 1e-8);
  EXPECT_NEAR(Complex<double>(1, -1).getPhase(), -pi / 4, 1e-8);
  // Single precision uses the float nearest to 3.14159265.
  EXPECT_EQ(Complex<float>(0, 1).getPhase(), 3.1415927f / 2);
  EXPECT_EQ(Complex<float>(-1, 0).getPhase(), 3.1415927f);
}

TEST(MathComplexTest, Normalize) {
  Complex<double> value(3, 4);
  // FALSE means the value was not yet of unit length and has been scaled; it doesn't signal an
  // error.
  EXPECT_FALSE(value.normalize());
  // The parts are multiplied by the reciprocal of the modulus. In doubles 3 * (1.0 / 5.0) isn't
  // exactly 0.6, hence the tolerance in the later checks.
  EXPECT_EQ(value.m_real, 3 * (1.0 / 5.0));
  EXPECT_EQ(value.m_imaginary, 4 * (1.0 / 5.0));
  EXPECT_NEAR(value.m_real, 0.6, 1e-15);
  EXPECT_NEAR(value.m_imaginary, 0.8, 1e-15);

  Complex<double> unit(1, 0);
  // TRUE means nothing had to be done, which holds for unit length and also for zero, where no
  // direction exists.
  EXPECT_TRUE(unit.normalize());
  EXPECT_TRUE(unit == Complex<double>(1, 0));
  Complex<double> zero(0, 0);
  EXPECT_TRUE(zero.normalize());
  EXPECT_TRUE(zero == Complex<double>(0, 0));

  // A NaN modulus matches neither 0 nor 1, so scaling goes ahead and the imaginary part becomes
  // NaN too.
  Complex<double> nan(std::nan(""), 1);
  EXPECT_FALSE(nan.normalize());
  EXPECT_TRUE(std::isnan(nan.m_imaginary));
}

TEST(MathComplexTest, BoxCompare) {
  // The limit is twice the given size and is exclusive: 1.9 is below 2 * 1, but 2 is not. With
  // size 0 even equal values therefore fail.
  EXPECT_TRUE(Complex<double>(0, 0).boxCompare(Complex<double>(1.9, 0), 1));
  EXPECT_FALSE(Complex<double>(0, 0).boxCompare(Complex<double>(2, 0), 1));
  EXPECT_FALSE(Complex<double>(0, 0).boxCompare(Complex<double>(0, 2), 1));
  EXPECT_FALSE(Complex<double>(1, 1).boxCompare(Complex<double>(1, 1), 0));
  EXPECT_FALSE(Complex<double>(std::nan(""), 0).boxCompare(Complex<double>(0, 0), 1));
}

TEST(MathComplexTest, Rephase) {
  Complex<double> value(0.1, 0.3);
  value.rephase(0);
  EXPECT_TRUE(value == Complex<double>(0.1, 0.3));

  Complex<double> turned(1, 2);
  turned.rephase(0.5);
  // Both parts come from the old pair (1, 2). Storing the new real part before computing the
  // imaginary one would break the second check.
  EXPECT_EQ(turned.m_real, 1 * std::cos(0.5) - 2 * std::sin(0.5));
  EXPECT_EQ(turned.m_imaginary, 1 * std::sin(0.5) + 2 * std::cos(0.5));

  Complex<float> quarter(1, 0);
  // The float quarter turn is rounded, so its cosine isn't exactly zero and the results need a
  // tolerance.
  quarter.rephase(3.1415927f / 2);
  EXPECT_NEAR(quarter.m_real, 0.0f, 1e-6f);
  EXPECT_NEAR(quarter.m_imaginary, 1.0f, 1e-6f);
}

}  // namespace
