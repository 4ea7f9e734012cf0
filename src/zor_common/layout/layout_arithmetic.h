// The arithmetic with which the anchored layout values are resolved. Floating instances follow
// IEEE in T. Integer instances work in T without widening, wrapping instead of overflowing, and
// never trap: the numbers come from page files, so a zero divisor gives 0 and a double that T
// cannot hold is clamped to T's range (NaN gives 0).
#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

#include "zor_common/math/value_arithmetic.h"

namespace zor {

template <typename T>
struct LayoutArithmetic {
  static constexpr bool IS_INTEGRAL = std::is_integral_v<T>;

  static T add(T p_a, T p_b) { return ValueArithmetic<T>::add(p_a, p_b); }
  static T subtract(T p_a, T p_b) { return ValueArithmetic<T>::subtract(p_a, p_b); }
  static T multiply(T p_a, T p_b) { return ValueArithmetic<T>::multiply(p_a, p_b); }

  // Integers truncate toward zero.
  static T divide(T p_a, T p_b) {
    if constexpr (IS_INTEGRAL) {
      if (p_b == 0) {
        return 0;
      }
      if (p_a == std::numeric_limits<T>::min() && p_b == static_cast<T>(-1)) {
        return p_a;
      }
      return static_cast<T>(p_a / p_b);
    } else {
      return p_a / p_b;
    }
  }

  // Integers: a / 2 truncated toward zero; floating: 0.5 x a.
  static T half(T p_a) {
    if constexpr (IS_INTEGRAL) {
      return static_cast<T>(p_a / 2);
    } else {
      return static_cast<T>(0.5) * p_a;
    }
  }

  // (p_extent x p_value) / 100: the product first, then the quotient.
  static T percent(T p_extent, T p_value) { return divide(multiply(p_extent, p_value), static_cast<T>(100)); }

  static T fromDouble(double p_value) {
    if constexpr (IS_INTEGRAL) {
      if (std::isnan(p_value)) {
        return 0;
      }
      const double truncated = std::trunc(p_value);
      // 2^31 or 2^63: the first value above T's range, exactly representable in double.
      const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
      if (truncated >= limit) {
        return std::numeric_limits<T>::max();
      }
      if (truncated < -limit) {
        return std::numeric_limits<T>::min();
      }
      return static_cast<T>(truncated);
    } else {
      return static_cast<T>(p_value);
    }
  }
};

}  // namespace zor
