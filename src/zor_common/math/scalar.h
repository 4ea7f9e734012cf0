// One number wrapped so that it can be handled like the other value types: it has a type name
// and a field of its own, and the arithmetic of its element type. Variant values carry their
// integer and floating values as Scalar structures.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/math/value_arithmetic.h"
#include "zor_common/math/value_type_names.h"

namespace zor {

template <typename T>
class Scalar {
  typedef ValueArithmetic<T> Arithmetic;

 public:
  Scalar() { init_This(); }
  explicit Scalar(T p_value) : m_value(p_value) {}
  Scalar(const Scalar& p_other) { copy_This(p_other); }

  void init_This() { m_value = 0; }
  void clear() { init_This(); }
  void copy_This(const Scalar& p_other) { m_value = p_other.m_value; }
  Scalar& operator=(const Scalar& p_other) {
    if (this != &p_other) {
      clear();
      copy_This(p_other);
    }
    return *this;
  }

  Scalar operator+(const Scalar& p_other) const { return Scalar(Arithmetic::add(m_value, p_other.m_value)); }
  Scalar operator+(T p_value) const { return Scalar(Arithmetic::add(m_value, p_value)); }
  Scalar operator-(const Scalar& p_other) const { return Scalar(Arithmetic::subtract(m_value, p_other.m_value)); }
  Scalar operator-(T p_value) const { return Scalar(Arithmetic::subtract(m_value, p_value)); }
  Scalar operator*(T p_value) const { return Scalar(Arithmetic::multiply(m_value, p_value)); }
  Scalar operator*(const Scalar& p_other) const { return Scalar(Arithmetic::multiply(m_value, p_other.m_value)); }
  // Floating values divide also by zero (IEEE); an integer value stays as it is where the
  // quotient does not exist.
  Scalar operator/(T p_value) const { return Scalar(Arithmetic::divide(m_value, p_value)); }
  Scalar operator/(const Scalar& p_other) const { return Scalar(Arithmetic::divide(m_value, p_other.m_value)); }

  void operator+=(const Scalar& p_other) { m_value = Arithmetic::add(m_value, p_other.m_value); }
  void operator-=(const Scalar& p_other) { m_value = Arithmetic::subtract(m_value, p_other.m_value); }
  void operator*=(T p_value) { m_value = Arithmetic::multiply(m_value, p_value); }
  void operator*=(const Scalar& p_other) { m_value = Arithmetic::multiply(m_value, p_other.m_value); }
  void operator/=(T p_value) { m_value = Arithmetic::divideUnlessZero(m_value, p_value); }
  void operator/=(const Scalar& p_other) { m_value = Arithmetic::divideUnlessZero(m_value, p_other.m_value); }

  Scalar operator-() const { return Scalar(Arithmetic::negate(m_value)); }
  Scalar operator+() const { return *this; }

  bool_t operator==(const Scalar& p_other) const { return m_value == p_other.m_value ? TRUE : FALSE; }
  bool_t operator!=(const Scalar& p_other) const { return *this == p_other ? FALSE : TRUE; }

  const String& getClassName() const { return zor_getNameAssociatedToType<Scalar<T>>(); }

  T m_value;
};

}  // namespace zor

ZOR_DEFINE_MATH_TYPE_NAME(zor::Scalar<uint32_t>, "Scalar{uint32}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Scalar<int32_t>, "Scalar{int32}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Scalar<uint64_t>, "Scalar{uint64}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Scalar<int64_t>, "Scalar{int64}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Scalar<float>, "Scalar{float}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Scalar<double>, "Scalar{double}")
