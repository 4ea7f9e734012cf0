// The element-wise arithmetic, products, comparisons, field paths and serialization that the 3x3
// and 4x4 matrices share.
// A matrix derives from it with itself as M; the base has no fields, so the matrix keeps its
// layout (the N x N elements v, column by column).
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/math/matrix_product.h"
#include "zor_common/math/value_services.h"

namespace zor {

template <typename M, typename T, unsigned int N>
class SquareMatrixBase {
 public:
  M operator+(const M& p_other) const { return combine(p_other, [](T a, T b) { return a + b; }); }
  M operator-(const M& p_other) const { return combine(p_other, [](T a, T b) { return a - b; }); }
  M operator*(const M& p_other) const {
    M result;
    zor_multiplySquareMatrices<T, N>(self().v, p_other.v, result.v);
    return result;
  }
  M operator*(T p_value) const {
    M result;
    for (unsigned int i = 0; i < N * N; ++i) {
      result.v[i] = self().v[i] * p_value;
    }
    return result;
  }
  // Multiplies by the reciprocal; a divisor of exactly 0 or 1 gives an unchanged copy.
  M operator/(T p_value) const {
    if (p_value == static_cast<T>(0) || p_value == static_cast<T>(1)) {
      return self();
    }
    return *this * (static_cast<T>(1) / p_value);
  }
  M operator-() const {
    M result;
    for (unsigned int i = 0; i < N * N; ++i) {
      result.v[i] = -self().v[i];
    }
    return result;
  }

  // The compound forms compute into a temporary first, so the operand may be this matrix.
  void operator+=(const M& p_other) { mutableSelf() = *this + p_other; }
  void operator-=(const M& p_other) { mutableSelf() = *this - p_other; }
  void operator*=(const M& p_other) { mutableSelf() = *this * p_other; }
  void operator*=(T p_value) { mutableSelf() = *this * p_value; }
  void operator/=(T p_value) { mutableSelf() = *this / p_value; }

  // Hidden friends taking the matrix on both sides, so that C++20's reversed candidates are the
  // same function and no comparison is ambiguous.
  friend bool_t operator==(const M& p_left, const M& p_right) {
    for (unsigned int i = 0; i < N * N; ++i) {
      if (!(p_left.v[i] == p_right.v[i])) {
        return FALSE;
      }
    }
    return TRUE;
  }
  friend bool_t operator!=(const M& p_left, const M& p_right) { return p_left == p_right ? FALSE : TRUE; }

  // Serialized as the array "v" of the N x N elements in index order (N to a line in text
  // formats); reached by path as "v" (element 0) or "v[i]" (element i).
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    return ValueServices::referArray(getFieldNames(), p_path, mutableSelf().v);
  }
  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  // Elements that the read does not fill keep their values.
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    return ValueServices::readArrayField(p_deserializer, getFieldNames().getKey(0), N * N, mutableSelf().v);
  }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
    return ValueServices::writeInPasses(*this, p_serializer, p_header, p_flag);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header,
                              bool_t& p_flag) const {
    return ValueServices::writeArray(p_serializer, p_attributePass, p_header, p_flag, getFieldNames().getKey(0),
                                     self().v, N);
  }

 private:
  static const ValueFieldNames<2>& getFieldNames() {
    static const char* s_names[] = {"v", "v[i]"};
    static const ValueFieldNames<2> s_fieldNames(s_names);
    return s_fieldNames;
  }

  const M& self() const { return static_cast<const M&>(*this); }
  M& mutableSelf() { return static_cast<M&>(*this); }
  template <typename F>
  M combine(const M& p_other, F p_operation) const {
    M result;
    for (unsigned int i = 0; i < N * N; ++i) {
      result.v[i] = p_operation(self().v[i], p_other.v[i]);
    }
    return result;
  }
};

}  // namespace zor
