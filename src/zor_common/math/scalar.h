// One number wrapped so that it can be handled like the other value types: it has a type name
// and a field of its own, and the arithmetic of its element type. Variant values carry their
// integer and floating values as Scalar structures.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/math/value_arithmetic.h"
#include "zor_common/math/value_services.h"
#include "zor_common/math/value_type_names.h"

namespace zor {

template <typename T>
class Scalar {
  typedef ValueArithmetic<T> Arithmetic;

 public:
  Scalar() { init_This(); }
  explicit Scalar(T p_value) : m_value(p_value) {}

  void init_This() { m_value = 0; }
  void clear() { init_This(); }
  void copy_This(const Scalar& p_other) { m_value = p_other.m_value; }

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

  // Serialized and reached by path as "v".
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    T* const fields[] = {&m_value};
    return ValueServices::referFields(getFieldNames(), p_path, fields);
  }
  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    T* const fields[] = {&m_value};
    return ValueServices::readFields(p_deserializer, getFieldNames(), fields);
  }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
    return ValueServices::writeInPasses(*this, p_serializer, p_header, p_flag);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header,
                              bool_t& p_flag) const {
    const T* const fields[] = {&m_value};
    return ValueServices::writeFields(p_serializer, p_attributePass, p_header, p_flag, getFieldNames(), fields);
  }

  T m_value;

 private:
  static const ValueFieldNames<1>& getFieldNames() {
    static const char* s_names[] = {"v"};
    static const ValueFieldNames<1> s_fieldNames(s_names);
    return s_fieldNames;
  }
};

}  // namespace zor

ZOR_DEFINE_MATH_TYPE_NAME(zor::Scalar<uint32_t>, "Scalar{uint32}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Scalar<int32_t>, "Scalar{int32}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Scalar<uint64_t>, "Scalar{uint64}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Scalar<int64_t>, "Scalar{int64}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Scalar<float>, "Scalar{float}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Scalar<double>, "Scalar{double}")
