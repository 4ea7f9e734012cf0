// A complex number in floating point. Its operators work part by part, as on a two-component
// vector (the product of two values multiplies the real parts together and the imaginary parts
// together); the complex operations proper are the named ones: modulus, phase, rotation by an
// angle and conjugation. Every computation is carried out in T.
#pragma once

#include <cmath>
#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/math/value_arithmetic.h"
#include "zor_common/math/value_services.h"
#include "zor_common/math/value_type_names.h"

namespace zor {

template <typename T>
class Complex {
  static_assert(std::is_floating_point_v<T>, "complex numbers exist for float and double");

 public:
  Complex() { init_This(); }
  Complex(T p_real, T p_imaginary) : m_real(p_real), m_imaginary(p_imaginary) {}

  void init_This() {
    m_real = 0;
    m_imaginary = 0;
  }
  void clear() { init_This(); }
  void copy_This(const Complex& p_other) {
    m_real = p_other.m_real;
    m_imaginary = p_other.m_imaginary;
  }

  Complex operator+(const Complex& p_other) const {
    return Complex(m_real + p_other.m_real, m_imaginary + p_other.m_imaginary);
  }
  // The scalar goes to both parts.
  Complex operator+(T p_value) const { return Complex(m_real + p_value, m_imaginary + p_value); }
  Complex operator-(const Complex& p_other) const {
    return Complex(m_real - p_other.m_real, m_imaginary - p_other.m_imaginary);
  }
  Complex operator-(T p_value) const { return Complex(m_real - p_value, m_imaginary - p_value); }
  Complex operator*(T p_value) const { return Complex(m_real * p_value, m_imaginary * p_value); }
  Complex operator*(const Complex& p_other) const {
    return Complex(m_real * p_other.m_real, m_imaginary * p_other.m_imaginary);
  }
  Complex operator/(T p_value) const { return Complex(m_real / p_value, m_imaginary / p_value); }
  Complex operator/(const Complex& p_other) const {
    return Complex(m_real / p_other.m_real, m_imaginary / p_other.m_imaginary);
  }

  void operator+=(const Complex& p_other) {
    m_real += p_other.m_real;
    m_imaginary += p_other.m_imaginary;
  }
  void operator-=(const Complex& p_other) {
    m_real -= p_other.m_real;
    m_imaginary -= p_other.m_imaginary;
  }
  void operator*=(T p_value) {
    m_real *= p_value;
    m_imaginary *= p_value;
  }
  void operator*=(const Complex& p_other) {
    m_real *= p_other.m_real;
    m_imaginary *= p_other.m_imaginary;
  }
  void operator/=(T p_value) {
    if (p_value == static_cast<T>(0)) {
      return;
    }
    m_real /= p_value;
    m_imaginary /= p_value;
  }
  // Each part skips its own zero divisor.
  void operator/=(const Complex& p_other) {
    m_real = ValueArithmetic<T>::divideUnlessZero(m_real, p_other.m_real);
    m_imaginary = ValueArithmetic<T>::divideUnlessZero(m_imaginary, p_other.m_imaginary);
  }

  Complex operator-() const { return Complex(-m_real, -m_imaginary); }
  Complex operator+() const { return *this; }

  bool_t operator==(const Complex& p_other) const {
    if (!(m_real == p_other.m_real)) {
      return FALSE;
    }
    return m_imaginary == p_other.m_imaginary ? TRUE : FALSE;
  }
  bool_t operator!=(const Complex& p_other) const { return *this == p_other ? FALSE : TRUE; }

  T getModule() const { return std::sqrt(m_real * m_real + m_imaginary * m_imaginary); }

  // In radians, from -pi/2 up to 3pi/2: a value in the third quadrant gives an angle above pi.
  T getPhase() const {
    const T pi = static_cast<T>(ZOR_MATH_PI);
    if (m_real == static_cast<T>(0)) {
      return m_imaginary > static_cast<T>(0) ? pi / static_cast<T>(2) : -pi / static_cast<T>(2);
    }
    T phase = std::atan(m_imaginary / m_real);
    if (m_real < static_cast<T>(0)) {
      phase += pi;
    }
    return phase;
  }

  T distance(const Complex& p_other) const {
    const T real = m_real - p_other.m_real;
    const T imaginary = m_imaginary - p_other.m_imaginary;
    return std::sqrt(real * real + imaginary * imaginary);
  }

  // Whether the tolerance boxes around the two values overlap: each part may differ by less than
  // twice the tolerance. Strict comparisons, so a tolerance of 0 is never met and NaN fails.
  bool_t boxCompare(const Complex& p_other, T p_tolerance) const {
    return (m_real + p_tolerance > p_other.m_real - p_tolerance &&
            p_other.m_real + p_tolerance > m_real - p_tolerance &&
            m_imaginary + p_tolerance > p_other.m_imaginary - p_tolerance &&
            p_other.m_imaginary + p_tolerance > m_imaginary - p_tolerance)
               ? TRUE
               : FALSE;
  }

  // True when the value was left as it is (modulus exactly 1 or 0), false after scaling.
  bool_t normalize() {
    const T module = getModule();
    if (module == static_cast<T>(1) || module == static_cast<T>(0)) {
      return TRUE;
    }
    const T factor = static_cast<T>(1) / module;
    m_real *= factor;
    m_imaginary *= factor;
    return FALSE;
  }

  // Turns the value by an angle in radians.
  void rephase(T p_angle) {
    if (p_angle == static_cast<T>(0)) {
      return;
    }
    const T sine = std::sin(p_angle);
    const T cosine = std::cos(p_angle);
    const T real = m_real * cosine - m_imaginary * sine;
    const T imaginary = m_real * sine + m_imaginary * cosine;
    m_real = real;
    m_imaginary = imaginary;
  }

  void conjugate() { m_imaginary = -m_imaginary; }

  T dotProduct(const Complex& p_other) const { return m_real * p_other.m_real + m_imaginary * p_other.m_imaginary; }

  const String& getClassName() const { return zor_getNameAssociatedToType<Complex<T>>(); }

  // Serialized and reached by path as "r" (real part) then "i" (imaginary part).
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    T* const fields[] = {&m_real, &m_imaginary};
    return ValueServices::referFields(getFieldNames(), p_path, fields);
  }
  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    T* const fields[] = {&m_real, &m_imaginary};
    return ValueServices::readFields(p_deserializer, getFieldNames(), fields);
  }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
    return ValueServices::writeInPasses(*this, p_serializer, p_header, p_flag);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header,
                              bool_t& p_flag) const {
    const T* const fields[] = {&m_real, &m_imaginary};
    return ValueServices::writeFields(p_serializer, p_attributePass, p_header, p_flag, getFieldNames(), fields);
  }

  T m_real;
  T m_imaginary;

 private:
  static const ValueFieldNames<2>& getFieldNames() {
    static const char* s_names[] = {"r", "i"};
    static const ValueFieldNames<2> s_fieldNames(s_names);
    return s_fieldNames;
  }
};

}  // namespace zor

ZOR_DEFINE_MATH_TYPE_NAME(zor::Complex<float>, "Complex{float}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Complex<double>, "Complex{double}")
