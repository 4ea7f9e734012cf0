#include "zor_common/math/noise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const double LATTICE_0 = 0.6408954919315875;
const double LATTICE_1 = 0.6131865256465971;
const double LATTICE_15 = 0.14062113547697663;

TEST(MathNoiseTest, FirstNoiseWithSeedZeroAndPeriodSixteen) {
  struct Case {
    double x;
    double noise;
  };
  const Case cases[] = {
      {0, LATTICE_0},
      {0.5, 0.6270410087890923},
      {1, LATTICE_1},
      {16.25, 0.6339682503603399},
      {0.25, 0.6339682503603399},
      {-0.75, 0.26568972459062934},
      {15.25, 0.26568972459062934},
      {-1, LATTICE_15},
      {16, LATTICE_0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zor_noiseFirst(c.x, 0, 16), c.noise) << c.x;
  }
}

TEST(MathNoiseTest, SecondNoiseWithSeedZeroAndPeriodSixteen) {
  EXPECT_EQ(zor_noiseSecond(0.0, 0, 16), 0.6270410087890923);
  EXPECT_EQ(zor_noiseSecond(0.5, 0, 16), 0.5841497756773606);
  EXPECT_EQ(zor_noiseSecond(1.0, 0, 16), 0.4831850426271558);
  EXPECT_EQ(zor_noiseSecond(16.5, 0, 16), 0.5841497756773606);
}

TEST(MathNoiseTest, FloatFormsComputeInSinglePrecision) {
  EXPECT_EQ(zor_noiseFirst(0.0f, 0, 16), static_cast<float>(LATTICE_0));
  EXPECT_EQ(zor_noiseFirst(1.0f, 0, 16), static_cast<float>(LATTICE_1));
  const float l0 = static_cast<float>(LATTICE_0);
  const float l1 = static_cast<float>(LATTICE_1);
  EXPECT_EQ(zor_noiseFirst(0.5f, 0, 16), (l1 - l0) * 0.5f + l0);
  EXPECT_EQ(zor_noiseSecond(0.0f, 0, 16), (l1 + l0) * 0.5f);
  EXPECT_NEAR(zor_noiseSecond(0.5f, 0, 16), 0.5841497756773606, 1e-6);
}

TEST(MathNoiseTest, PeriodWrapsNegativeIndices) {
  // With period 4 the indices -6 .. 6 map to 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2.
  const int expected[] = {2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2};
  for (int i = -6; i <= 6; ++i) {
    EXPECT_EQ(zor_noiseFirst(static_cast<double>(i), 0, 4), zor_noiseFirst(static_cast<double>(expected[i + 6]), 0, 4))
        << i;
  }
}

TEST(MathNoiseTest, SeedShiftsTheLattice) {
  // Lattice point 0 with seed 15 is lattice value 15; the seed is added after wrapping.
  EXPECT_EQ(zor_noiseFirst(0.0, 15, 16), LATTICE_15);
  EXPECT_EQ(zor_noiseFirst(16.0, 15, 16), LATTICE_15);
  EXPECT_EQ(zor_noiseFirst(0.0, 1, 16), LATTICE_1);
}

TEST(MathNoiseTest, PeriodZeroIsConstantFromZeroUp) {
  for (double x : {0.0, 0.3, 5.5, 1000.25}) {
    EXPECT_EQ(zor_noiseFirst(x, 1, 0), LATTICE_1) << x;
    // The spline weights sum to 1 only up to rounding.
    EXPECT_NEAR(zor_noiseSecond(x, 1, 0), LATTICE_1, 1e-15) << x;
  }
  // Negative lattice points take the value of seed - 1.
  EXPECT_EQ(zor_noiseFirst(-5.0, 1, 0), LATTICE_0);
}

TEST(MathNoiseTest, ValuesStayInTheUnitInterval) {
  for (int step = -200; step <= 200; ++step) {
    const double x = step * 0.37;
    const double first = zor_noiseFirst(x, 7, 16);
    const double second = zor_noiseSecond(x, 7, 16);
    EXPECT_GE(first, 0.0);
    EXPECT_LT(first, 1.0);
    EXPECT_GE(second, 0.0);
    EXPECT_LT(second, 1.0);
  }
}

TEST(MathNoiseTest, PositionsWithoutALatticePointGiveZero) {
  EXPECT_EQ(zor_noiseFirst(std::nan(""), 0, 16), 0.0);
  EXPECT_EQ(zor_noiseSecond(1e300, 0, 16), 0.0);
  EXPECT_EQ(zor_noiseFirst(-1e20f, 0, 16), 0.0f);
  EXPECT_EQ(zor_noiseFirst(std::numeric_limits<double>::infinity(), 0, 16), 0.0);
  // The largest lattice index still works; its neighbours wrap.
  const double last = zor_noiseSecond(2147483647.5, 3, std::numeric_limits<int32_t>::max());
  EXPECT_GE(last, 0.0);
  EXPECT_LT(last, 1.0);
  const double first = zor_noiseFirst(-2147483647.5, 3, std::numeric_limits<int32_t>::min());
  EXPECT_GE(first, 0.0);
  EXPECT_LT(first, 1.0);
}

TEST(MathMandelbrotTest, EscapeCounts) {
  struct Case {
    double cx;
    double cy;
    int32_t count;
  };
  const Case cases[] = {
      {0, 0, 100}, {-1, 0, 100},  {0, 1, 100},  {2, 0, 0},        {-2, 0, 0},
      {1, 0, 1},   {0.5, 0.5, 4}, {0.3, 0, 11}, {-0.75, 0.1, 32},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zor_mandelbrotSolve(c.cx, c.cy, 100), c.count) << c.cx << ", " << c.cy;
  }
  EXPECT_EQ(zor_mandelbrotSolve(0, 0, 0), 0);
  EXPECT_EQ(zor_mandelbrotSolve(0.3, 0, -5), 0);
  EXPECT_EQ(zor_mandelbrotSolve(std::nan(""), 0, 25), 25);
}

}  // namespace
