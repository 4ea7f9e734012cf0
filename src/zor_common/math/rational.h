// An exact fraction kept as the two integer terms it was given, for quantities exchanged as an
// exact ratio (monitor refresh rates in millihertz over 1000). Nothing reduces, normalises the
// sign of, or orders the terms: 1/2 and 2/4 are different values.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/math/value_services.h"
#include "zor_common/math/value_type_names.h"

namespace zor {

template <typename T>
class Rational {
 public:
  Rational() { init_This(); }
  // Both terms stored as given; a zero denominator is accepted.
  Rational(T p_numerator, T p_denominator) : m_numerator(p_numerator), m_denominator(p_denominator) {}

  void init_This() {
    m_numerator = 0;
    m_denominator = 0;
  }
  void clear() { init_This(); }
  void copy_This(const Rational& p_other) {
    m_numerator = p_other.m_numerator;
    m_denominator = p_other.m_denominator;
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

  // Serialized and reached by path as "n" (numerator) then "d" (denominator).
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    T* const fields[] = {&m_numerator, &m_denominator};
    return ValueServices::referFields(getFieldNames(), p_path, fields);
  }
  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    T* const fields[] = {&m_numerator, &m_denominator};
    return ValueServices::readFields(p_deserializer, getFieldNames(), fields);
  }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
    return ValueServices::writeInPasses(*this, p_serializer, p_header, p_flag);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header,
                              bool_t& p_flag) const {
    const T* const fields[] = {&m_numerator, &m_denominator};
    return ValueServices::writeFields(p_serializer, p_attributePass, p_header, p_flag, getFieldNames(), fields);
  }

  T m_numerator;
  T m_denominator;

 private:
  static const ValueFieldNames<2>& getFieldNames() {
    static const char* s_names[] = {"n", "d"};
    static const ValueFieldNames<2> s_fieldNames(s_names);
    return s_fieldNames;
  }
};

}  // namespace zor

ZOR_DEFINE_MATH_TYPE_NAME(zor::Rational<int32_t>, "Rational{int32}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Rational<int64_t>, "Rational{int64}")
