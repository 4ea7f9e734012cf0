// Component arithmetic shared by the math and colour value types. Integer components wrap in
// their own width (formed in the unsigned type, so a wrap is never undefined behaviour), a
// division never traps, unsigned values are their own negation, and double intermediates
// (square roots, sines, angles) come back to a component by one fixed rule.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "zor_common/base/types.h"

namespace zor {

// Degrees become radians with this rounded constant, not the full-precision pi: results pinned
// elsewhere (a cosine of 90 degrees that is not quite 0) depend on it.
constexpr double ZOR_MATH_PI = 3.14159265;

template <typename T, bool = std::is_integral_v<T>>
struct ValueArithmeticBits {
  typedef T Type;
};

template <typename T>
struct ValueArithmeticBits<T, true> {
  typedef std::make_unsigned_t<T> Type;
};

template <typename T>
struct ValueArithmetic {
  static_assert(std::is_arithmetic_v<T>, "math values hold numbers");

  static constexpr bool IS_FLOATING = std::is_floating_point_v<T>;
  static constexpr bool IS_INTEGRAL = std::is_integral_v<T>;
  static constexpr bool IS_UNSIGNED = std::is_unsigned_v<T>;
  typedef typename ValueArithmeticBits<T>::Type Bits;

  static T add(T p_a, T p_b) {
    if constexpr (IS_INTEGRAL) {
      return static_cast<T>(static_cast<Bits>(static_cast<Bits>(p_a) + static_cast<Bits>(p_b)));
    } else {
      return p_a + p_b;
    }
  }

  static T subtract(T p_a, T p_b) {
    if constexpr (IS_INTEGRAL) {
      return static_cast<T>(static_cast<Bits>(static_cast<Bits>(p_a) - static_cast<Bits>(p_b)));
    } else {
      return p_a - p_b;
    }
  }

  static T multiply(T p_a, T p_b) {
    if constexpr (IS_INTEGRAL) {
      return static_cast<T>(static_cast<Bits>(static_cast<Bits>(p_a) * static_cast<Bits>(p_b)));
    } else {
      return p_a * p_b;
    }
  }

  // Floating components follow IEEE (a zero divisor gives an infinity or NaN). An integer
  // component keeps its value when the quotient does not exist (zero divisor) or does not fit
  // (the most negative value divided by -1), so no division traps.
  static T divide(T p_a, T p_b) {
    if constexpr (IS_INTEGRAL) {
      if (p_b == 0) {
        return p_a;
      }
      if constexpr (!IS_UNSIGNED) {
        if (p_a == std::numeric_limits<T>::min() && p_b == static_cast<T>(-1)) {
          return p_a;
        }
      }
      return static_cast<T>(p_a / p_b);
    } else {
      return p_a / p_b;
    }
  }

  // The rule of the in-place divisions: a divisor that compares equal to zero (+0 or -0)
  // leaves the component alone; a NaN divisor divides.
  static T divideUnlessZero(T p_a, T p_b) {
    if (p_b == static_cast<T>(0)) {
      return p_a;
    }
    return divide(p_a, p_b);
  }

  // Two's-complement negation for signed integers (the minimum stays the minimum), a sign flip
  // for floating values, and the value itself for unsigned integers.
  static T negate(T p_a) {
    if constexpr (IS_UNSIGNED) {
      return p_a;
    } else if constexpr (IS_INTEGRAL) {
      return static_cast<T>(static_cast<Bits>(static_cast<Bits>(0) - static_cast<Bits>(p_a)));
    } else {
      return -p_a;
    }
  }

  // A double intermediate as a component: rounded to the nearest float, kept for double,
  // truncated toward zero for integers. A negative integer result is taken modulo 2^N for
  // unsigned components (so -1 is all ones and products wrap as a signed -1 would); a NaN or a
  // result that does not fit gives 0.
  static T fromDouble(double p_value) {
    if constexpr (IS_FLOATING) {
      return static_cast<T>(p_value);
    } else {
      constexpr int WIDTH = std::numeric_limits<Bits>::digits;
      const double truncated = std::trunc(p_value);
      if constexpr (IS_UNSIGNED) {
        const double limit = std::ldexp(1.0, WIDTH);
        if (truncated >= 0.0 && truncated < limit) {
          return static_cast<T>(truncated);
        }
        if (truncated < 0.0 && truncated > -limit) {
          return static_cast<T>(static_cast<T>(0) - static_cast<T>(-truncated));
        }
        return static_cast<T>(0);
      } else {
        const double limit = std::ldexp(1.0, WIDTH);  // WIDTH excludes the sign bit: 2^31 or 2^63
        if (truncated >= -limit && truncated < limit) {
          return static_cast<T>(truncated);
        }
        return static_cast<T>(0);
      }
    }
  }

  // The square root of a component sum: in single precision for float, in double for double,
  // and for integers the double root of the sum (an unsigned sum read as unsigned) truncated.
  static T squareRoot(T p_value) {
    if constexpr (IS_FLOATING) {
      return std::sqrt(p_value);
    } else {
      return fromDouble(std::sqrt(static_cast<double>(p_value)));
    }
  }

  // Cosine and sine of an angle in degrees, computed in double on (angle x pi) / 180 and then
  // brought to the component type.
  static void getCosSinOfDegrees(T p_angle, T& p_cos, T& p_sin) {
    const double radians = static_cast<double>(p_angle) * ZOR_MATH_PI / 180.0;
    p_cos = fromDouble(std::cos(radians));
    p_sin = fromDouble(std::sin(radians));
  }
  // Rotates the pair (a, b) by the angle in degrees, counter-clockwise from a towards b:
  // a' = a cos - b sin, b' = a sin + b cos. A zero angle is not skipped.
  static void rotateInPlane(T& p_a, T& p_b, T p_angle) {
    T cosine;
    T sine;
    getCosSinOfDegrees(p_angle, cosine, sine);
    const T newA = subtract(multiply(p_a, cosine), multiply(p_b, sine));
    const T newB = add(multiply(p_a, sine), multiply(p_b, cosine));
    p_a = newA;
    p_b = newB;
  }
};

}  // namespace zor
