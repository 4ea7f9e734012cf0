#include "zor_common/math/noise.h"

#include <cmath>

namespace {

// Remainder truncated toward zero (the sign of p_a), 0 for a period of 0. A period of -1 always
// divides exactly, which also keeps the most negative index from overflowing the division.
int32_t getRemainder(int32_t p_a, int32_t p_period) {
  if (p_period == 0 || p_period == -1) {
    return 0;
  }
  return p_a % p_period;
}

// The lattice index i brought into the period: i modulo p in 0 .. p - 1 for p >= 1. The sums
// wrap in 32 bits, as the lattice arithmetic does.
int32_t wrapIndex(int32_t p_index, int32_t p_period) {
  if (p_index >= p_period) {
    return getRemainder(p_index, p_period);
  }
  if (p_index >= 0) {
    return p_index;
  }
  const int32_t remainder = getRemainder(-1 - p_index, p_period);
  return static_cast<int32_t>(static_cast<uint32_t>(p_period) - 1u - static_cast<uint32_t>(remainder));
}

double getLatticeValue(int32_t p_n) {
  const uint32_t n = static_cast<uint32_t>(p_n);
  const uint32_t m = n ^ (n << 13);
  const uint32_t h = (m * (m * m * 15731u + 789221u) + 1376312589u) & 0x7FFFFFFFu;
  return static_cast<double>(h) * 4.656612873077393e-10;
}

template <typename F>
F getPointValue(int32_t p_index, int32_t p_seed, int32_t p_period) {
  const int32_t n =
      static_cast<int32_t>(static_cast<uint32_t>(p_seed) + static_cast<uint32_t>(wrapIndex(p_index, p_period)));
  return static_cast<F>(getLatticeValue(n));
}

// The lattice point at or below x and the weight of x between it and the next point, in [0, 1];
// a negative integer x gets the point below it with weight 1. False for a position with no
// lattice point (NaN, or a shifted position beyond the signed 32-bit range).
template <typename F>
bool getLatticePosition(F p_x, int32_t& p_index, F& p_weight) {
  const F shifted = p_x < static_cast<F>(0) ? p_x - static_cast<F>(1) : p_x;
  const double wide = static_cast<double>(shifted);
  if (!(wide > -2147483649.0 && wide < 2147483648.0)) {
    return false;
  }
  p_index = static_cast<int32_t>(shifted);
  if (p_x >= static_cast<F>(0)) {
    p_weight = shifted - static_cast<F>(p_index);
  } else {
    p_weight = static_cast<F>(1) - (static_cast<F>(p_index) - shifted);
  }
  return true;
}

// The index of the lattice point p_step places after p_index, wrapping in 32 bits.
int32_t getNextIndex(int32_t p_index, uint32_t p_step) {
  return static_cast<int32_t>(static_cast<uint32_t>(p_index) + p_step);
}

// The values of the C lattice points from the one at or below p_x on, and p_x's weight between
// the first two; false where p_x has no lattice position.
template <typename F, unsigned int C>
bool getLatticeValues(F p_x, int32_t p_seed, int32_t p_period, F (&p_values)[C], F& p_weight) {
  int32_t index;
  if (!getLatticePosition(p_x, index, p_weight)) {
    return false;
  }
  for (unsigned int i = 0; i < C; ++i) {
    p_values[i] = getPointValue<F>(getNextIndex(index, i), p_seed, p_period);
  }
  return true;
}

template <typename F>
F computeNoiseFirst(F p_x, int32_t p_seed, int32_t p_period) {
  F l[2];
  F t;
  if (!getLatticeValues(p_x, p_seed, p_period, l, t)) {
    return static_cast<F>(0);
  }
  return (l[1] - l[0]) * t + l[0];
}

template <typename F>
F computeNoiseSecond(F p_x, int32_t p_seed, int32_t p_period) {
  F l[3];
  F t;
  if (!getLatticeValues(p_x, p_seed, p_period, l, t)) {
    return static_cast<F>(0);
  }
  const F l0 = l[0];
  const F l1 = l[1];
  const F l2 = l[2];
  const F half = static_cast<F>(0.5);
  const F one = static_cast<F>(1);
  const F a = (l1 + l0) * half;
  const F b = (l1 + l2) * half;
  return ((t + t) * (one - t) * l1 + (one - t) * (one - t) * a) + t * t * b;
}

}  // namespace

float zor_noiseFirst(float p_x, int32_t p_seed, int32_t p_period) { return computeNoiseFirst(p_x, p_seed, p_period); }

double zor_noiseFirst(double p_x, int32_t p_seed, int32_t p_period) { return computeNoiseFirst(p_x, p_seed, p_period); }

float zor_noiseSecond(float p_x, int32_t p_seed, int32_t p_period) { return computeNoiseSecond(p_x, p_seed, p_period); }

double zor_noiseSecond(double p_x, int32_t p_seed, int32_t p_period) {
  return computeNoiseSecond(p_x, p_seed, p_period);
}

int32_t zor_mandelbrotSolve(double p_cx, double p_cy, int32_t p_maximum) {
  if (p_maximum <= 0) {
    return 0;
  }
  double zr = 0.0;
  double zi = 0.0;
  double zr2 = 0.0;
  double zi2 = 0.0;
  int32_t count = 0;
  for (;;) {
    zi = (zr + zr) * zi + p_cy;
    zr = (zr2 - zi2) + p_cx;
    zi2 = zi * zi;
    zr2 = zr * zr;
    if (zi2 + zr2 >= 4.0) {
      return count;
    }
    ++count;
    if (count == p_maximum) {
      return count;
    }
  }
}
