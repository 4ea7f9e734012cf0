/*
 * Pins down the arithmetic, comparison and copying of the colour types. Operators work on each
 * component separately, alpha included, and nothing is clamped to the range 0 to 1. The main trap
 * is division: the compound form leaves a component alone when its divisor is zero, while the
 * binary form divides and yields infinity or NaN. Most checks use exact ==, so the inputs are
 * chosen to give results without rounding.
 */
#include "zor_common/math/color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using zor::ColorRGB;
using zor::ColorRGBA;
using zor::ColorRGBAStop;

TEST(MathColorTest, DefaultsAreAllZero) {
  const ColorRGBA<float> transparent;
  EXPECT_TRUE(transparent == ColorRGBA<float>(0, 0, 0, 0));
  const ColorRGBAStop<double> stop;
  EXPECT_TRUE(stop.color == ColorRGBA<double>(0, 0, 0, 0));
  EXPECT_EQ(stop.offset, 0.0);
  EXPECT_TRUE(ColorRGB<double>() == ColorRGB<double>(0, 0, 0));
}

TEST(MathColorTest, ComponentWiseArithmeticIncludesAlpha) {
  const ColorRGBA<float> a(0.5f, 0.25f, 1, 0.5f);
  const ColorRGBA<float> b(0.25f, 0.25f, 0.5f, 0.25f);
  // The blue sum 1 + 0.5 stays 1.5, above the usual maximum of 1.
  EXPECT_TRUE(a + b == ColorRGBA<float>(0.75f, 0.5f, 1.5f, 0.75f));
  EXPECT_TRUE(a - b == ColorRGBA<float>(0.25f, 0, 0.5f, 0.25f));
  EXPECT_TRUE(a * b == ColorRGBA<float>(0.125f, 0.0625f, 0.5f, 0.125f));
  EXPECT_TRUE(a / b == ColorRGBA<float>(2, 1, 2, 2));
  EXPECT_TRUE(a + 1.0f == ColorRGBA<float>(1.5f, 1.25f, 2, 1.5f));
  EXPECT_TRUE(a - 0.25f == ColorRGBA<float>(0.25f, 0, 0.75f, 0.25f));
  EXPECT_TRUE(a * 2.0f == ColorRGBA<float>(1, 0.5f, 2, 1));
  EXPECT_TRUE(a / 2.0f == ColorRGBA<float>(0.25f, 0.125f, 0.5f, 0.25f));

  ColorRGBA<float> value(a);
  // Adding and subtracting b restores a exactly. Multiplying by b then gives (0.125, 0.0625, 0.5,
  // 0.125), and the factor 8 below turns that into (1, 0.5, 4, 1).
  value += b;
  value -= b;
  value *= b;
  EXPECT_TRUE(value == a * b);
  value *= 8.0f;
  EXPECT_TRUE(value == ColorRGBA<float>(1, 0.5f, 4, 1));
  EXPECT_TRUE(+value == value);

  const ColorRGB<double> rgb(1, 2, 3);
  EXPECT_TRUE(rgb + ColorRGB<double>(1, 1, 1) == ColorRGB<double>(2, 3, 4));
  EXPECT_TRUE(rgb * 2.0 == ColorRGB<double>(2, 4, 6));
  EXPECT_TRUE(rgb - 1.0 == ColorRGB<double>(0, 1, 2));
  EXPECT_TRUE(rgb + 1.0 == ColorRGB<double>(2, 3, 4));
  EXPECT_TRUE(rgb / ColorRGB<double>(1, 2, 3) == ColorRGB<double>(1, 1, 1));
  EXPECT_TRUE(rgb * ColorRGB<double>(1, 2, 3) == ColorRGB<double>(1, 4, 9));
  EXPECT_TRUE(rgb - ColorRGB<double>(1, 2, 3) == ColorRGB<double>(0, 0, 0));
}

TEST(MathColorTest, DivisionByZero) {
  ColorRGB<double> value(1, 2, 3);
  // A zero scalar divisor makes the compound form a no-op.
  value /= 0.0;
  EXPECT_TRUE(value == ColorRGB<double>(1, 2, 3));
  const double infinity = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(ColorRGB<double>(1, 2, 3) / 0.0 == ColorRGB<double>(infinity, infinity, infinity));
  // The binary form follows IEEE rules: 0 / 0 is NaN, while 2 / 0 and 3 / 0 are infinite.
  const ColorRGB<double> withNan = ColorRGB<double>(0, 2, 3) / 0.0;
  EXPECT_TRUE(std::isnan(withNan.r));
  EXPECT_EQ(withNan.g, infinity);
  EXPECT_EQ(withNan.b, infinity);

  ColorRGB<double> skipping(6, 6, 6);
  // Zero is tested per component: 6 / 2 = 3, the middle 6 stays, and 6 / 3 = 2.
  skipping /= ColorRGB<double>(2, 0, 3);
  EXPECT_TRUE(skipping == ColorRGB<double>(3, 6, 2));
  // A NaN divisor doesn't count as zero, so it is applied and spreads into r.
  skipping /= ColorRGB<double>(std::nan(""), 1, 1);
  EXPECT_TRUE(std::isnan(skipping.r));

  ColorRGBA<float> rgba(6, 6, 6, 6);
  // Negative zero compares equal to zero and is skipped as well.
  rgba /= ColorRGBA<float>(2, -0.0f, 3, 0);
  EXPECT_TRUE(rgba == ColorRGBA<float>(3, 6, 2, 6));
  rgba /= 0.0f;
  EXPECT_TRUE(rgba == ColorRGBA<float>(3, 6, 2, 6));
}

TEST(MathColorTest, EqualityAndNegation) {
  const double nan = std::nan("");
  EXPECT_FALSE(ColorRGB<double>(nan, 0, 0) == ColorRGB<double>(nan, 0, 0));
  EXPECT_TRUE(ColorRGB<double>(-0.0, 0, 0) == ColorRGB<double>(0, 0, 0));
  const ColorRGB<double> negated = -ColorRGB<double>(0, 0, 0);
  // The sign bit has to be read directly, since == treats -0.0 and 0.0 as equal.
  EXPECT_TRUE(std::signbit(negated.r) && std::signbit(negated.g) && std::signbit(negated.b));
  EXPECT_TRUE(negated == ColorRGB<double>(0, 0, 0));
  EXPECT_TRUE(-ColorRGBA<float>(1, -2, 3, -4) == ColorRGBA<float>(-1, 2, -3, 4));
  EXPECT_TRUE(ColorRGBA<float>(1, 2, 3, 4) != ColorRGBA<float>(1, 2, 3, 5));
  // Unsigned components are their own negation.
  EXPECT_TRUE(-ColorRGB<uint32_t>(1, 2, 3) == ColorRGB<uint32_t>(1, 2, 3));
  // Ordinary unsigned negation would wrap 1 round to the largest 64-bit value; here each component
  // comes back unchanged.
  EXPECT_TRUE(-ColorRGBA<uint64_t>(1, 2, 3, 4) == ColorRGBA<uint64_t>(1, 2, 3, 4));
}

TEST(MathColorTest, StopCopiesColourAndOffset) {
  const ColorRGBAStop<float> stop(ColorRGBA<float>(1, 0.5f, 0.25f, 1), 0.75f);
  EXPECT_TRUE(stop.color == ColorRGBA<float>(1, 0.5f, 0.25f, 1));
  EXPECT_EQ(stop.offset, 0.75f);
  const ColorRGBAStop<float> copy(stop);
  EXPECT_TRUE(copy.color == stop.color);
  EXPECT_EQ(copy.offset, 0.75f);
  ColorRGBAStop<float> assigned;
  assigned = stop;
  EXPECT_TRUE(assigned.color == stop.color);
  EXPECT_EQ(assigned.offset, 0.75f);
  // The reference makes the next line a self-assignment, which must leave colour and offset
  // intact.
  ColorRGBAStop<float>& alias = assigned;
  assigned = alias;
  EXPECT_TRUE(assigned.color == stop.color);
  EXPECT_EQ(assigned.offset, 0.75f);
}

}  // namespace
