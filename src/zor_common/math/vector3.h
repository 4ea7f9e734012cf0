// The three-component vector value: a point or a direction in space, over 32- and 64-bit
// unsigned and signed integers, float and double. Arithmetic is component-wise; the geometry
// (cross product, angles, rotations about the axes and about any direction) is right-handed with
// angles in degrees. Unlike the two-component vectors, integer instances compute modules,
// distances and angles in double and truncate the results back to T.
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
class Vector3 : public ComponentWise<Vector3<T>, T, 3> {
  typedef ValueArithmetic<T> Arithmetic;
  friend class ComponentFields<Vector3<T>, T, 3>;

 public:
  Vector3() { this->init_This(); }
  Vector3(T p_x, T p_y, T p_z) : x(p_x), y(p_y), z(p_z) {}

  // Right-handed: (1, 0, 0) x (0, 1, 0) is (0, 0, 1).
  Vector3 crossProduct(const Vector3& p_other) const {
    return Vector3(Arithmetic::subtract(Arithmetic::multiply(y, p_other.z), Arithmetic::multiply(z, p_other.y)),
                   Arithmetic::subtract(Arithmetic::multiply(z, p_other.x), Arithmetic::multiply(x, p_other.z)),
                   Arithmetic::subtract(Arithmetic::multiply(x, p_other.y), Arithmetic::multiply(y, p_other.x)));
  }

  using ComponentWise<Vector3<T>, T, 3>::dotProduct;
  T getModuleSquare() const { return this->dotProduct(*this); }

  T getModule() const { return Arithmetic::squareRoot(getModuleSquare()); }

  T distance(const Vector3& p_other) const { return (*this - p_other).getModule(); }

  // Degrees from 0 to 180. Vectors closer than 0.001 (0 for the integer instances, so only a
  // negative distance counts) give 0 without an arc cosine.
  T getAngle(const Vector3& p_other) const {
    const T distanceToOther = distance(p_other);
    if (distanceToOther < static_cast<T>(0.001)) {
      return static_cast<T>(0);
    }
    const T product = this->dotProduct(p_other);
    const T modules = Arithmetic::multiply(p_other.getModule(), getModule());
    const double cosine = static_cast<double>(product) / static_cast<double>(modules);
    return Arithmetic::fromDouble(std::acos(cosine) * 180.0 / ZOR_MATH_PI);
  }

  // Divides each component by the module (no reciprocal, no shortcut for a module of 1); a zero
  // module leaves the vector. Integer instances divide by the truncated module.
  void normalize() {
    const T module = getModule();
    if (module == static_cast<T>(0)) {
      return;
    }
    *this = *this / module;
  }

  // Rotations about the coordinate axes, counter-clockwise when the axis points at the viewer.
  // A zero angle is not skipped: an infinite component meets the zero sine and gives NaN.
  void rotateX(T p_angle) { Arithmetic::rotateInPlane(y, z, p_angle); }
  // x' = x cos + z sin and z' = z cos - x sin, the plane (z, x).
  void rotateY(T p_angle) { Arithmetic::rotateInPlane(z, x, p_angle); }
  void rotateZ(T p_angle) { Arithmetic::rotateInPlane(x, y, p_angle); }

  // Right-handed rotation about a direction (Rodrigues); the axis is normalised on a copy and a
  // zero axis stays zero.
  void rotateAxis(T p_angle, const Vector3& p_axis) {
    T cosine;
    T sine;
    Arithmetic::getCosSinOfDegrees(p_angle, cosine, sine);
    rotateAxisBy(cosine, sine, p_axis);
  }
  // The same rotation from the angle's cosine and sine, for callers that derive them their own way.
  void rotateAxisBy(T p_cosine, T p_sine, const Vector3& p_axis) {
    const T cosine = p_cosine;
    const T sine = p_sine;
    const T k = Arithmetic::subtract(static_cast<T>(1), cosine);
    Vector3 unit(p_axis);
    unit.normalize();
    const T ux = unit.x;
    const T uy = unit.y;
    const T uz = unit.z;
    const T r11 = Arithmetic::add(triple(k, ux, ux), cosine);
    const T r12 = Arithmetic::subtract(triple(k, ux, uy), Arithmetic::multiply(uz, sine));
    const T r13 = Arithmetic::add(triple(k, ux, uz), Arithmetic::multiply(uy, sine));
    const T r21 = Arithmetic::add(triple(k, ux, uy), Arithmetic::multiply(uz, sine));
    const T r22 = Arithmetic::add(triple(k, uy, uy), cosine);
    const T r23 = Arithmetic::subtract(triple(k, uy, uz), Arithmetic::multiply(ux, sine));
    const T r31 = Arithmetic::subtract(triple(k, ux, uz), Arithmetic::multiply(uy, sine));
    const T r32 = Arithmetic::add(triple(k, uy, uz), Arithmetic::multiply(ux, sine));
    const T r33 = Arithmetic::add(triple(k, uz, uz), cosine);
    const T newX = row(r11, r12, r13);
    const T newY = row(r21, r22, r23);
    const T newZ = row(r31, r32, r33);
    x = newX;
    y = newY;
    z = newZ;
  }

  // Whether cubes of half-size tolerance around the two points overlap; strict comparisons
  // formed in T, so a tolerance of 0 never holds and unsigned sides may wrap.
  bool_t boxCompare(const Vector3& p_other, T p_tolerance) const {
    return (overlaps(x, p_other.x, p_tolerance) && overlaps(y, p_other.y, p_tolerance) &&
            overlaps(z, p_other.z, p_tolerance))
               ? TRUE
               : FALSE;
  }

  const String& getClassName() const { return zor_getNameAssociatedToType<Vector3<T>>(); }


  T x;
  T y;
  T z;

 private:
  // The fields in key order.
  static constexpr T Vector3::*FIELDS[3] = {&Vector3::x, &Vector3::y, &Vector3::z};

  static const ValueFieldNames<3>& getFieldNames() {
    static const char* s_names[] = {"x", "y", "z"};
    static const ValueFieldNames<3> s_fieldNames(s_names);
    return s_fieldNames;
  }

  static T triple(T p_k, T p_a, T p_b) { return Arithmetic::multiply(Arithmetic::multiply(p_k, p_a), p_b); }

  // One row of the rotation applied to the old components: (x r1 + y r2) + z r3.
  T row(T p_r1, T p_r2, T p_r3) const {
    return Arithmetic::add(Arithmetic::add(Arithmetic::multiply(x, p_r1), Arithmetic::multiply(y, p_r2)),
                           Arithmetic::multiply(z, p_r3));
  }

  static bool overlaps(T p_a, T p_b, T p_tolerance) {
    return Arithmetic::add(p_a, p_tolerance) > Arithmetic::subtract(p_b, p_tolerance) &&
           Arithmetic::subtract(p_a, p_tolerance) < Arithmetic::add(p_b, p_tolerance);
  }
};

}  // namespace zor

ZOR_DEFINE_MATH_TYPE_NAME(zor::Vector3<uint32_t>, "Vector3{uint32}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Vector3<int32_t>, "Vector3{int32}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Vector3<uint64_t>, "Vector3{uint64}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Vector3<int64_t>, "Vector3{int64}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Vector3<float>, "Vector3{float}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Vector3<double>, "Vector3{double}")

ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::Vector3<uint32_t>, ZOR_VARIABLE_VECTOR3_UINT32)
ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::Vector3<int32_t>, ZOR_VARIABLE_VECTOR3_INT32)
ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::Vector3<uint64_t>, ZOR_VARIABLE_VECTOR3_UINT64)
ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::Vector3<int64_t>, ZOR_VARIABLE_VECTOR3_INT64)
ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::Vector3<float>, ZOR_VARIABLE_VECTOR3_FLOAT)
ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::Vector3<double>, ZOR_VARIABLE_VECTOR3_DOUBLE)
