// An exact fraction kept as the two integer terms it was given, for quantities exchanged as an
// exact ratio (monitor refresh rates in millihertz over 1000). Nothing reduces, normalises the
// sign of, or orders the terms: 1/2 and 2/4 are different values.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/math/value_type_names.h"

namespace zor {

template <typename T>
class Rational {
 public:
  Rational() { init_This(); }
  // Both terms stored as given; a zero denominator is accepted.
  Rational(T p_numerator, T p_denominator) : m_numerator(p_numerator), m_denominator(p_denominator) {}
  Rational(const Rational& p_other) { copy_This(p_other); }

  void init_This() {
    m_numerator = 0;
    m_denominator = 0;
  }
  void clear() { init_This(); }
  void copy_This(const Rational& p_other) {
    m_numerator = p_other.m_numerator;
    m_denominator = p_other.m_denominator;
  }
  Rational& operator=(const Rational& p_other) {
    if (this != &p_other) {
      clear();
      copy_This(p_other);
    }
    return *this;
  }

  // Term-wise: true only when both numerators and both denominators are equal.
  bool_t operator==(const Rational& p_other) const {
    if (m_numerator != p_other.m_numerator) {
      return FALSE;
    }
    return m_denominator == p_other.m_denominator ? TRUE : FALSE;
  }
  bool_t operator!=(const Rational& p_other) const { return *this == p_other ? FALSE : TRUE; }

  const String& getClassName() const { return zor_getNameAssociatedToType<Rational<T>>(); }

  T m_numerator;
  T m_denominator;
};

}  // namespace zor

ZOR_DEFINE_MATH_TYPE_NAME(zor::Rational<int32_t>, "Rational{int32}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Rational<int64_t>, "Rational{int64}")
