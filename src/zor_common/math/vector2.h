// The two-component vector value: a point or a direction in a plane, over 32- and 64-bit
// unsigned and signed integers, float and double. Arithmetic is component-wise (a product of
// two vectors is not a dot product); angles are in degrees, measured from +x towards +y.
#pragma once

#include <cmath>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/math/component_fields.h"
#include "zor_common/math/value_arithmetic.h"
#include "zor_common/math/value_services.h"
#include "zor_common/math/value_type_names.h"

namespace zor {

template <typename T>
class Vector2 : public ComponentWise<Vector2<T>, T, 2> {
  typedef ValueArithmetic<T> Arithmetic;
  friend class ComponentFields<Vector2<T>, T, 2>;

 public:
  Vector2() { this->init_This(); }
  Vector2(T p_x, T p_y) : x(p_x), y(p_y) {}

  using ComponentWise<Vector2<T>, T, 2>::dotProduct;
  T getModuleSquare() const { return this->dotProduct(*this); }

  // The module, the distance and the angle are computed for floating components only; the
  // integer instances answer 0, so normalize leaves an integer vector as it is.
  T getModule() const {
    if constexpr (Arithmetic::IS_FLOATING) {
      return std::sqrt(x * x + y * y);
    } else {
      return static_cast<T>(0);
    }
  }

  T distance(const Vector2& p_other) const {
    if constexpr (Arithmetic::IS_FLOATING) {
      const T dx = x - p_other.x;
      const T dy = y - p_other.y;
      return std::sqrt(dx * dx + dy * dy);
    } else {
      return static_cast<T>(0);
    }
  }

  // Degrees in [0, 360); the zero vector gives 270.
  T getAngle() const {
    if constexpr (Arithmetic::IS_FLOATING) {
      if (x == static_cast<T>(0)) {
        return y > static_cast<T>(0) ? static_cast<T>(90) : static_cast<T>(270);
      }
      const T angle = std::atan(y / x) * static_cast<T>(180) / static_cast<T>(ZOR_MATH_PI);
      if (x < static_cast<T>(0)) {
        return angle + static_cast<T>(180);
      }
      if (y < static_cast<T>(0)) {
        return angle + static_cast<T>(360);
      }
      return angle;
    } else {
      return static_cast<T>(0);
    }
  }

  // Multiplies by the reciprocal of the module; a module of exactly 1 or 0 leaves the vector.
  void normalize() {
    const T module = getModule();
    if (module == static_cast<T>(1) || module == static_cast<T>(0)) {
      return;
    }
    const T factor = static_cast<T>(1) / module;
    x = x * factor;
    y = y * factor;
  }

  // Turns the vector about the origin, positive from +x towards +y. Integer instances get a sine
  // and cosine truncated to -1, 0 or 1.
  void rotate(T p_angle) {
    if (p_angle == static_cast<T>(0)) {
      return;
    }
    Arithmetic::rotateInPlane(x, y, p_angle);
  }

  // Whether squares of half-size tolerance around the two points overlap; strict comparisons
  // formed in T, so a tolerance of 0 never holds and unsigned sides may wrap.
  bool_t boxCompare(const Vector2& p_other, T p_tolerance) const {
    return (overlaps(x, p_other.x, p_tolerance) && overlaps(y, p_other.y, p_tolerance)) ? TRUE : FALSE;
  }

  const String& getClassName() const { return zor_getNameAssociatedToType<Vector2<T>>(); }


  T x;
  T y;

 private:
  // The fields in key order.
  static constexpr T Vector2::*FIELDS[2] = {&Vector2::x, &Vector2::y};

  static const ValueFieldNames<2>& getFieldNames() {
    static const char* s_names[] = {"x", "y"};
    static const ValueFieldNames<2> s_fieldNames(s_names);
    return s_fieldNames;
  }

  static bool overlaps(T p_a, T p_b, T p_tolerance) {
    return Arithmetic::add(p_a, p_tolerance) > Arithmetic::subtract(p_b, p_tolerance) &&
           Arithmetic::subtract(p_a, p_tolerance) < Arithmetic::add(p_b, p_tolerance);
  }
};

}  // namespace zor

ZOR_DEFINE_MATH_TYPE_NAME(zor::Vector2<uint32_t>, "Vector2{uint32}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Vector2<int32_t>, "Vector2{int32}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Vector2<uint64_t>, "Vector2{uint64}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Vector2<int64_t>, "Vector2{int64}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Vector2<float>, "Vector2{float}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Vector2<double>, "Vector2{double}")

ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::Vector2<uint32_t>, ZOR_VARIABLE_VECTOR2_UINT32)
ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::Vector2<int32_t>, ZOR_VARIABLE_VECTOR2_INT32)
ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::Vector2<uint64_t>, ZOR_VARIABLE_VECTOR2_UINT64)
ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::Vector2<int64_t>, ZOR_VARIABLE_VECTOR2_INT64)
ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::Vector2<float>, ZOR_VARIABLE_VECTOR2_FLOAT)
ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::Vector2<double>, ZOR_VARIABLE_VECTOR2_DOUBLE)
