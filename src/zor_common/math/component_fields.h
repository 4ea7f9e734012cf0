// The services of a value made of N fields of one type T, from its table of fields: zeroing,
// copying, exact comparison, field paths and serialization (ComponentFields), and for the number
// values the component-wise arithmetic on top (ComponentWise).
// A value D derives from one of them with itself, supplies FIELDS (pointers to its N fields in key
// order) and getFieldNames() (their keys), and befriends ComponentFields. The bases have no fields
// and no copy operations of their own, so D keeps its declared fields, its size and its trivial
// copy. How one field is read, written and reached by path comes from the rules R: numbers by
// default, nested values with the layout's member rules.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/math/bit_patterns.h"
#include "zor_common/math/value_arithmetic.h"
#include "zor_common/math/value_services.h"

namespace zor {

template <typename D, typename T, unsigned int N, typename R = NumberFieldRules>
class ComponentFields {
 public:
  // Every field to its zero value; a value whose defaults are not zero declares its own init_This.
  void release_This() {
    for (unsigned int i = 0; i < N; ++i) {
      field(self(), i) = T();
    }
  }
  void init_This() { release_This(); }
  void clear() {
    release_This();
    self().init_This();
  }
  void copy_This(const D& p_other) {
    for (unsigned int i = 0; i < N; ++i) {
      field(self(), i) = field(p_other, i);
    }
  }

  // Exact, field by field in key order: a NaN anywhere makes a value unequal even to itself.
  // Hidden friends taking the value on both sides, so that C++20's reversed candidates are the same
  // function and no comparison is ambiguous.
  friend bool_t operator==(const D& p_left, const D& p_right) {
    for (unsigned int i = 0; i < N; ++i) {
      if (!(field(p_left, i) == field(p_right, i))) {
        return FALSE;
      }
    }
    return TRUE;
  }
  friend bool_t operator!=(const D& p_left, const D& p_right) { return p_left == p_right ? FALSE : TRUE; }
  // The same fields by their bit patterns (zor_compareBitPatterns).
  bool_t compareBitPatterns(const D& p_other) const {
    for (unsigned int i = 0; i < N; ++i) {
      if (!zor_compareBitPatterns(field(self(), i), field(p_other, i))) {
        return FALSE;
      }
    }
    return TRUE;
  }

  // A path is a field's key, and for a nested field what follows it goes on into that field.
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    String rest;
    const unsigned int fieldCase = D::getFieldNames().findCase(p_path, rest);
    if (fieldCase >= N) {
      return nullptr;
    }
    return R::refer(field(self(), fieldCase), rest);
  }

  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  // Stops at the first failed read; a missing key leaves its field as it was.
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    for (unsigned int i = 0; i < N; ++i) {
      if (!R::read(p_deserializer, D::getFieldNames().getKey(i), field(self(), i))) {
        return FALSE;
      }
    }
    return TRUE;
  }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
    return ValueServices::writeInPasses(self(), p_serializer, p_header, p_flag);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header, bool_t& p_flag) const {
    for (unsigned int i = 0; i < N; ++i) {
      if (!R::write(p_serializer, p_firstPass, p_header, p_flag, D::getFieldNames().getKey(i), field(self(), i))) {
        return FALSE;
      }
    }
    return TRUE;
  }

 protected:
  static T& field(D& p_value, unsigned int p_index) { return p_value.*D::FIELDS[p_index]; }
  static const T& field(const D& p_value, unsigned int p_index) { return p_value.*D::FIELDS[p_index]; }
  const D& self() const { return static_cast<const D&>(*this); }
  D& self() { return static_cast<D&>(*this); }
};

// Arithmetic is component by component with the wrapping, non-trapping rules of ValueArithmetic; a
// product or quotient of two values is not a dot product. The scalar forms apply the number to
// every component.
template <typename D, typename T, unsigned int N>
class ComponentWise : public ComponentFields<D, T, N> {
  typedef ComponentFields<D, T, N> Fields;
  typedef ValueArithmetic<T> Arithmetic;

 public:
  D operator+(const D& p_other) const { return combine(p_other, &Arithmetic::add); }
  D operator-(const D& p_other) const { return combine(p_other, &Arithmetic::subtract); }
  D operator*(const D& p_other) const { return combine(p_other, &Arithmetic::multiply); }
  D operator/(const D& p_other) const { return combine(p_other, &Arithmetic::divide); }
  D operator+(T p_value) const { return apply(p_value, &Arithmetic::add); }
  D operator-(T p_value) const { return apply(p_value, &Arithmetic::subtract); }
  D operator*(T p_value) const { return apply(p_value, &Arithmetic::multiply); }
  D operator/(T p_value) const { return apply(p_value, &Arithmetic::divide); }

  void operator+=(const D& p_other) { Fields::self() = *this + p_other; }
  void operator-=(const D& p_other) { Fields::self() = *this - p_other; }
  void operator*=(const D& p_other) { Fields::self() = *this * p_other; }
  // A component whose divisor compares equal to zero keeps its value; a NaN divisor divides.
  void operator/=(const D& p_other) { Fields::self() = combine(p_other, &Arithmetic::divideUnlessZero); }
  void operator*=(T p_value) { Fields::self() = *this * p_value; }
  // A zero divisor leaves the value as it is.
  void operator/=(T p_value) {
    if (p_value == static_cast<T>(0)) {
      return;
    }
    Fields::self() = *this / p_value;
  }

  D operator+() const { return Fields::self(); }
  D operator-() const {
    D result(Fields::self());
    for (unsigned int i = 0; i < N; ++i) {
      Fields::field(result, i) = Arithmetic::negate(Fields::field(result, i));
    }
    return result;
  }

 protected:
  // The sum of the component products, added up in component order; public only in the values
  // that have a dot product (the vectors).
  T dotProduct(const D& p_other) const {
    T sum = Arithmetic::multiply(Fields::field(Fields::self(), 0), Fields::field(p_other, 0));
    for (unsigned int i = 1; i < N; ++i) {
      sum = Arithmetic::add(sum, Arithmetic::multiply(Fields::field(Fields::self(), i), Fields::field(p_other, i)));
    }
    return sum;
  }

 private:
  typedef T (*Operation)(T, T);

  D combine(const D& p_other, Operation p_operation) const {
    D result(Fields::self());
    for (unsigned int i = 0; i < N; ++i) {
      Fields::field(result, i) = p_operation(Fields::field(result, i), Fields::field(p_other, i));
    }
    return result;
  }
  D apply(T p_value, Operation p_operation) const {
    D result(Fields::self());
    for (unsigned int i = 0; i < N; ++i) {
      Fields::field(result, i) = p_operation(Fields::field(result, i), p_value);
    }
    return result;
  }
};

}  // namespace zor
