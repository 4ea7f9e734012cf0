// The four-component vector value: a point or direction in homogeneous coordinates, a packed
// record of four numbers, and a rotation quaternion with (x, y, z) the vector part and w the
// scalar part (the identity rotation is (0, 0, 0, 1)). It is exactly its four components, so an
// array of them is a packed table. Arithmetic is component-wise; there is no quaternion product.
#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/math/component_fields.h"
#include "zor_common/math/value_arithmetic.h"
#include "zor_common/math/value_services.h"
#include "zor_common/math/value_type_names.h"
#include "zor_common/math/vector3.h"

namespace zor {

template <typename T>
class Vector4 : public ComponentWise<Vector4<T>, T, 4> {
  typedef ValueArithmetic<T> Arithmetic;
  friend class ComponentFields<Vector4<T>, T, 4>;

 public:
  Vector4() { this->init_This(); }
  Vector4(T p_x, T p_y, T p_z, T p_w) : x(p_x), y(p_y), z(p_z), w(p_w) {}

  using ComponentWise<Vector4<T>, T, 4>::dotProduct;
  T getModuleSquare() const { return this->dotProduct(*this); }
  T getModule() const { return Arithmetic::squareRoot(getModuleSquare()); }
  T distance(const Vector4& p_other) const { return (*this - p_other).getModule(); }

  // Degrees; the arc cosine is always taken, so a vector of module 0 gives NaN (0 for integers).
  T getAngle(const Vector4& p_other) const {
    const T modules = Arithmetic::multiply(p_other.getModule(), getModule());
    const double cosine = static_cast<double>(this->dotProduct(p_other)) / static_cast<double>(modules);
    return Arithmetic::fromDouble(std::acos(cosine) * 180.0 / ZOR_MATH_PI);
  }

  // Whether cubes of half-size e around the two points overlap; w takes no part.
  bool_t boxCompare(const Vector4& p_other, T p_tolerance) const {
    return (overlaps(x, p_other.x, p_tolerance) && overlaps(y, p_other.y, p_tolerance) &&
            overlaps(z, p_other.z, p_tolerance))
               ? TRUE
               : FALSE;
  }

  // Divides each component by the module; a zero module leaves the value.
  void normalize() {
    const T module = getModule();
    if (module == static_cast<T>(0)) {
      return;
    }
    *this = *this / module;
  }

  // Right-handed rotations of (x, y, z); w is left alone.
  void rotateX(T p_angle) { Arithmetic::rotateInPlane(y, z, p_angle); }
  // x' = x cos + z sin and z' = z cos - x sin, the plane (z, x).
  void rotateY(T p_angle) { Arithmetic::rotateInPlane(z, x, p_angle); }
  void rotateZ(T p_angle) { Arithmetic::rotateInPlane(x, y, p_angle); }

  // Rotates (x, y, z) about the axis (normalised on a copy) by the right-hand rule; w is left
  // alone. The angle becomes radians as angle / 180 x pi here, unlike the axis rotations.
  void rotateAxis(T p_angle, const Vector3<T>& p_axis) {
    const double radians = static_cast<double>(p_angle) / 180.0 * ZOR_MATH_PI;
    const T cosine = Arithmetic::fromDouble(std::cos(radians));
    const T sine = Arithmetic::fromDouble(std::sin(radians));
    Vector3<T> xyz(x, y, z);
    xyz.rotateAxisBy(cosine, sine, p_axis);
    x = xyz.x;
    y = xyz.y;
    z = xyz.z;
  }

  // Spherical interpolation of two quaternions, t = 0 giving a and t = 1 giving b (or -b when
  // the two lie more than a half turn apart). Close quaternions blend linearly; neither the
  // inputs nor the result are normalised.
  static Vector4 slerp(const Vector4& p_a, const Vector4& p_b, T p_t) {
    if (p_a == p_b) {
      return p_a;
    }
    Vector4 q(p_b);
    T d = q.dotProduct(p_a);
    if (d < static_cast<T>(0)) {
      q = -q;
      d = Arithmetic::negate(d);
    }
    const T oneMinusD = Arithmetic::subtract(static_cast<T>(1), d);
    bool spherical;
    if constexpr (std::is_same_v<T, float>) {
      spherical = oneMinusD > 0.1f;
    } else {
      spherical = static_cast<double>(oneMinusD) > 0.1;
    }
    T k0;
    T k1;
    if (spherical) {
      const double theta = std::acos(static_cast<double>(d));
      const double sigma = std::sin(theta);
      const double t = static_cast<double>(p_t);
      k0 = Arithmetic::fromDouble(std::sin((1.0 - t) * theta) / sigma);
      k1 = Arithmetic::fromDouble(std::sin(t * theta) / sigma);
    } else {
      k0 = Arithmetic::subtract(static_cast<T>(1), p_t);
      k1 = p_t;
    }
    return Vector4(blend(k0, k1, p_a.x, q.x), blend(k0, k1, p_a.y, q.y), blend(k0, k1, p_a.z, q.z),
                   blend(k0, k1, p_a.w, q.w));
  }

  const String& getClassName() const { return zor_getNameAssociatedToType<Vector4<T>>(); }


  T x;
  T y;
  T z;
  T w;

 private:
  // The fields in key order.
  static constexpr T Vector4::*FIELDS[4] = {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};

  static const ValueFieldNames<4>& getFieldNames() {
    static const char* s_names[] = {"x", "y", "z", "w"};
    static const ValueFieldNames<4> s_fieldNames(s_names);
    return s_fieldNames;
  }

  static T blend(T p_k0, T p_k1, T p_a, T p_q) {
    return Arithmetic::add(Arithmetic::multiply(p_k1, p_q), Arithmetic::multiply(p_k0, p_a));
  }

  static bool overlaps(T p_a, T p_b, T p_tolerance) {
    return Arithmetic::add(p_a, p_tolerance) > Arithmetic::subtract(p_b, p_tolerance) &&
           Arithmetic::add(p_b, p_tolerance) > Arithmetic::subtract(p_a, p_tolerance);
  }
};

}  // namespace zor

ZOR_DEFINE_MATH_TYPE_NAME(zor::Vector4<uint32_t>, "Vector4{uint32}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Vector4<int32_t>, "Vector4{int32}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Vector4<uint64_t>, "Vector4{uint64}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Vector4<int64_t>, "Vector4{int64}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Vector4<float>, "Vector4{float}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Vector4<double>, "Vector4{double}")

ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::Vector4<uint32_t>, ZOR_VARIABLE_VECTOR4_UINT32)
ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::Vector4<int32_t>, ZOR_VARIABLE_VECTOR4_INT32)
ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::Vector4<uint64_t>, ZOR_VARIABLE_VECTOR4_UINT64)
ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::Vector4<int64_t>, ZOR_VARIABLE_VECTOR4_INT64)
ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::Vector4<float>, ZOR_VARIABLE_VECTOR4_FLOAT)
ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::Vector4<double>, ZOR_VARIABLE_VECTOR4_DOUBLE)
