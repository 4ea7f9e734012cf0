// The 4x4 matrix value, the homogeneous transform of 3D space and the projections of the
// graphics devices. Elements are stored column by column (row r, column c at index 4c + r) and
// act on column vectors to their right; indices 12 to 14 are the translation. New transforms
// are multiplied on the right, rotations are right-handed, angles are degrees, Euler angles
// (x, y, z) mean Z(z) x Y(y) x X(x), and a quaternion is a Vector4 with w the scalar part.
#pragma once

#include <cmath>
#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/matrix_product.h"
#include "zor_common/math/square_matrix_base.h"
#include "zor_common/math/value_arithmetic.h"
#include "zor_common/math/value_services.h"
#include "zor_common/math/value_type_names.h"
#include "zor_common/math/vector2.h"
#include "zor_common/math/vector3.h"
#include "zor_common/math/vector4.h"

namespace zor {

template <typename T>
class Matrix4x4 : public SquareMatrixBase<Matrix4x4<T>, T, 4> {
  typedef SquareMatrixBase<Matrix4x4<T>, T, 4> Base;
  static_assert(std::is_floating_point_v<T>, "4x4 matrices exist for float and double");
  typedef ValueArithmetic<T> Arithmetic;

 public:
  static constexpr unsigned int ELEMENT_COUNT = 16;

  Matrix4x4() { init_This(); }
  // The sixteen elements in index order, column by column.
  Matrix4x4(T p_e0, T p_e1, T p_e2, T p_e3, T p_e4, T p_e5, T p_e6, T p_e7, T p_e8, T p_e9, T p_e10, T p_e11, T p_e12,
            T p_e13, T p_e14, T p_e15)
      : v{p_e0, p_e1, p_e2, p_e3, p_e4, p_e5, p_e6, p_e7, p_e8, p_e9, p_e10, p_e11, p_e12, p_e13, p_e14, p_e15} {}
  // A plane transform as a transform of space that leaves z alone; the 3x3 bottom row is unused.
  explicit Matrix4x4(const Matrix3x3<T>& p_other) { embed(p_other); }

  void init_This() { setIdentity(); }
  void clear() { init_This(); }
  void copy_This(const Matrix4x4& p_other) {
    for (unsigned int i = 0; i < ELEMENT_COUNT; ++i) {
      v[i] = p_other.v[i];
    }
  }
  Matrix4x4& operator=(const Matrix3x3<T>& p_other) {
    embed(p_other);
    return *this;
  }

  void setValue(unsigned int p_index, T p_value) {
    if (p_index < ELEMENT_COUNT) {
      v[p_index] = p_value;
    }
  }
  T getValue(unsigned int p_index) const { return p_index < ELEMENT_COUNT ? v[p_index] : static_cast<T>(0); }
  Vector4<T> getRow(unsigned int p_row) const {
    if (p_row > 3) {
      return Vector4<T>();
    }
    return Vector4<T>(v[p_row], v[p_row + 4], v[p_row + 8], v[p_row + 12]);
  }
  Vector4<T> getColumn(unsigned int p_column) const {
    if (p_column > 3) {
      return Vector4<T>();
    }
    return Vector4<T>(v[4 * p_column], v[4 * p_column + 1], v[4 * p_column + 2], v[4 * p_column + 3]);
  }

  void setIdentity() {
    for (unsigned int i = 0; i < ELEMENT_COUNT; ++i) {
      v[i] = (i % 5 == 0) ? static_cast<T>(1) : static_cast<T>(0);
    }
  }
  void setZero() {
    for (unsigned int i = 0; i < ELEMENT_COUNT; ++i) {
      v[i] = static_cast<T>(0);
    }
  }

  // The part setters write only the elements they name.
  void setTranslationPart(const Vector3<T>& p_translation) {
    v[12] = p_translation.x;
    v[13] = p_translation.y;
    v[14] = p_translation.z;
  }
  void setScalePart(const Vector3<T>& p_scale) {
    v[0] = p_scale.x;
    v[5] = p_scale.y;
    v[10] = p_scale.z;
  }
  // Three elements; v[15] is not touched.
  void setUniformScalePart(T p_scale) {
    v[0] = p_scale;
    v[5] = p_scale;
    v[10] = p_scale;
  }
  void setRotationXPart(T p_angle) {
    T cosine;
    T sine;
    Arithmetic::getCosSinOfDegrees(p_angle, cosine, sine);
    v[5] = cosine;
    v[6] = sine;
    v[9] = -sine;
    v[10] = cosine;
  }
  void setRotationYPart(T p_angle) {
    T cosine;
    T sine;
    Arithmetic::getCosSinOfDegrees(p_angle, cosine, sine);
    v[0] = cosine;
    v[2] = -sine;
    v[8] = sine;
    v[10] = cosine;
  }
  void setRotationZPart(T p_angle) {
    T cosine;
    T sine;
    Arithmetic::getCosSinOfDegrees(p_angle, cosine, sine);
    v[0] = cosine;
    v[1] = sine;
    v[4] = -sine;
    v[5] = cosine;
  }
  // The axis is normalised on a copy; a zero axis gives the cosine on the diagonal, 0 elsewhere.
  void setRotationAxisPart(T p_angle, const Vector3<T>& p_axis) {
    T c;
    T s;
    Arithmetic::getCosSinOfDegrees(p_angle, c, s);
    Vector3<T> unit(p_axis);
    unit.normalize();
    const T x = unit.x;
    const T y = unit.y;
    const T z = unit.z;
    const T k = static_cast<T>(1) - c;
    v[0] = (static_cast<T>(1) - x * x) * c + x * x;
    v[1] = (x * y) * k + z * s;
    v[2] = (x * z) * k - y * s;
    v[4] = (x * y) * k - z * s;
    v[5] = (static_cast<T>(1) - y * y) * c + y * y;
    v[6] = (y * z) * k + x * s;
    v[8] = (x * z) * k + y * s;
    v[9] = (y * z) * k - x * s;
    v[10] = (static_cast<T>(1) - z * z) * c + z * z;
  }
  // Z(z) x Y(y) x X(x): a point is turned about X first, then Y, then Z.
  void setRotationEulerPart(T p_x, T p_y, T p_z) {
    T cx;
    T sx;
    T cy;
    T sy;
    T cz;
    T sz;
    Arithmetic::getCosSinOfDegrees(p_x, cx, sx);
    Arithmetic::getCosSinOfDegrees(p_y, cy, sy);
    Arithmetic::getCosSinOfDegrees(p_z, cz, sz);
    v[0] = cy * cz;
    v[1] = cy * sz;
    v[2] = -sy;
    v[4] = cz * (sx * sy) - cx * sz;
    v[5] = sz * (sx * sy) + cx * cz;
    v[6] = sx * cy;
    v[8] = cz * (cx * sy) + sx * sz;
    v[9] = sz * (cx * sy) - sx * cz;
    v[10] = cx * cy;
  }
  void setRotationEulerPart(const Vector3<T>& p_angles) { setRotationEulerPart(p_angles.x, p_angles.y, p_angles.z); }
  // Writes all sixteen elements. The block is the transpose of the matrix of p -> q p q^-1, so
  // (0, 0, sin(a/2), cos(a/2)) turns about Z by -a; q is not normalised first.
  void setRotationQuaternion(const Vector4<T>& p_quaternion) {
    const T x = p_quaternion.x;
    const T y = p_quaternion.y;
    const T z = p_quaternion.z;
    const T w = p_quaternion.w;
    const T two = static_cast<T>(2);
    const T one = static_cast<T>(1);
    v[0] = one - (y * y + z * z) * two;
    v[1] = (x * y - z * w) * two;
    v[2] = (x * z + y * w) * two;
    v[3] = static_cast<T>(0);
    v[4] = (x * y + z * w) * two;
    v[5] = one - (z * z + x * x) * two;
    v[6] = (y * z - x * w) * two;
    v[7] = static_cast<T>(0);
    v[8] = (x * z - y * w) * two;
    v[9] = (y * z + x * w) * two;
    v[10] = one - (y * y + x * x) * two;
    v[11] = static_cast<T>(0);
    v[12] = static_cast<T>(0);
    v[13] = static_cast<T>(0);
    v[14] = static_cast<T>(0);
    v[15] = one;
  }

  void setTranslation(const Vector3<T>& p_translation) {
    setIdentity();
    setTranslationPart(p_translation);
  }
  void setScale(const Vector3<T>& p_scale) {
    setIdentity();
    setScalePart(p_scale);
  }
  void setUniformScale(T p_scale) {
    setIdentity();
    setUniformScalePart(p_scale);
  }
  void setRotationAxis(T p_angle, const Vector3<T>& p_axis) {
    setIdentity();
    setRotationAxisPart(p_angle, p_axis);
  }
  void setRotationX(T p_angle) {
    setIdentity();
    setRotationXPart(p_angle);
  }
  void setRotationY(T p_angle) {
    setIdentity();
    setRotationYPart(p_angle);
  }
  void setRotationZ(T p_angle) {
    setIdentity();
    setRotationZPart(p_angle);
  }
  void setRotationEuler(T p_x, T p_y, T p_z) {
    setIdentity();
    setRotationEulerPart(p_x, p_y, p_z);
  }
  void setRotationEuler(const Vector3<T>& p_angles) {
    setIdentity();
    setRotationEulerPart(p_angles);
  }

  void translate(const Vector3<T>& p_translation) {
    Matrix4x4 transform;
    transform.setTranslationPart(p_translation);
    *this = *this * transform;
  }
  void scale(const Vector3<T>& p_scale) {
    Matrix4x4 transform;
    transform.setScalePart(p_scale);
    *this = *this * transform;
  }
  void uniformScale(T p_scale) {
    Matrix4x4 transform;
    transform.setUniformScalePart(p_scale);
    *this = *this * transform;
  }
  void rotateAxis(T p_angle, const Vector3<T>& p_axis) {
    Matrix4x4 transform;
    transform.setRotationAxisPart(p_angle, p_axis);
    *this = *this * transform;
  }
  void rotateX(T p_angle) {
    Matrix4x4 transform;
    transform.setRotationXPart(p_angle);
    *this = *this * transform;
  }
  void rotateY(T p_angle) {
    Matrix4x4 transform;
    transform.setRotationYPart(p_angle);
    *this = *this * transform;
  }
  void rotateZ(T p_angle) {
    Matrix4x4 transform;
    transform.setRotationZPart(p_angle);
    *this = *this * transform;
  }
  void rotateEuler(T p_x, T p_y, T p_z) {
    Matrix4x4 transform;
    transform.setRotationEulerPart(p_x, p_y, p_z);
    *this = *this * transform;
  }
  void rotateEuler(const Vector3<T>& p_angles) {
    Matrix4x4 transform;
    transform.setRotationEulerPart(p_angles);
    *this = *this * transform;
  }
  void rotateQuaternion(const Vector4<T>& p_quaternion) {
    Matrix4x4 transform;
    transform.setRotationQuaternion(p_quaternion);
    *this = *this * transform;
  }

  // The quaternion of the 3x3 block, not normalised; for a unit quaternion with w > 0 it gives
  // back what setRotationQuaternion was given.
  Vector4<T> getRotationQuaternion() const {
    const T one = static_cast<T>(1);
    const T two = static_cast<T>(2);
    const T quarter = static_cast<T>(0.25);
    const T trace = ((v[0] + v[5]) + v[10]) + one;
    if (trace > static_cast<T>(1e-8f)) {
      const T r = two * std::sqrt(trace);
      return Vector4<T>((v[9] - v[6]) / r, (v[2] - v[8]) / r, (v[4] - v[1]) / r, r * quarter);
    }
    if (v[0] > v[5] && v[0] > v[10]) {
      const T r = two * std::sqrt(((v[0] + one) - v[5]) - v[10]);
      return Vector4<T>(r * quarter, (v[4] + v[1]) / r, (v[2] + v[8]) / r, (v[9] - v[6]) / r);
    }
    if (v[5] > v[10]) {
      const T r = two * std::sqrt(((v[5] + one) - v[0]) - v[10]);
      return Vector4<T>((v[4] + v[1]) / r, r * quarter, (v[9] + v[6]) / r, (v[2] - v[8]) / r);
    }
    const T r = two * std::sqrt(((v[10] + one) - v[0]) - v[5]);
    return Vector4<T>((v[2] + v[8]) / r, (v[9] + v[6]) / r, r * quarter, (v[4] - v[1]) / r);
  }

  // Element-wise arithmetic, the matrix product and the comparisons come from the shared base;
  // the products with points below would otherwise hide its operator*.
  using Base::operator*;

  Vector4<T> operator*(const Vector4<T>& p_point) const {
    Vector4<T> result;
    result.x = ((v[0] * p_point.x + v[4] * p_point.y) + v[8] * p_point.z) + v[12] * p_point.w;
    result.y = ((v[1] * p_point.x + v[5] * p_point.y) + v[9] * p_point.z) + v[13] * p_point.w;
    result.z = ((v[2] * p_point.x + v[6] * p_point.y) + v[10] * p_point.z) + v[14] * p_point.w;
    if (zor_hasAffineBottomRow<T, 4>(v)) {
      result.w = p_point.w;
    } else {
      result.w = ((v[3] * p_point.x + v[7] * p_point.y) + v[11] * p_point.z) + v[15] * p_point.w;
    }
    return result;
  }
  // The point (x, y, z, 1) through the matrix; w is dropped, not divided by, so a projection
  // gives clip coordinates.
  Vector3<T> transform(const Vector3<T>& p_point) const {
    const Vector4<T> result = *this * Vector4<T>(p_point.x, p_point.y, p_point.z, static_cast<T>(1));
    return Vector3<T>(result.x, result.y, result.z);
  }

  void transpose() {
    const Matrix4x4 old(*this);
    for (unsigned int column = 0; column < 4; ++column) {
      for (unsigned int row = 0; row < 4; ++row) {
        v[4 * column + row] = old.v[4 * row + column];
      }
    }
  }
  // A singular matrix (determinant exactly 0) is left as it is.
  void transposedInverse() { invertTransposed(); }
  void inverse() {
    if (invertTransposed()) {
      transpose();
    }
  }
  // The inverse of a rigid motion: the 3x3 block is taken to be orthonormal, not tested.
  void affineInverse() {
    const Matrix4x4 old(*this);
    v[0] = old.v[0];
    v[1] = old.v[4];
    v[2] = old.v[8];
    v[3] = static_cast<T>(0);
    v[4] = old.v[1];
    v[5] = old.v[5];
    v[6] = old.v[9];
    v[7] = static_cast<T>(0);
    v[8] = old.v[2];
    v[9] = old.v[6];
    v[10] = old.v[10];
    v[11] = static_cast<T>(0);
    v[12] = old.inverseTranslation(0);
    v[13] = old.inverseTranslation(1);
    v[14] = old.inverseTranslation(2);
    v[15] = static_cast<T>(1);
  }
  void affineTransposedInverse() {
    const Matrix4x4 old(*this);
    v[3] = old.inverseTranslation(0);
    v[7] = old.inverseTranslation(1);
    v[11] = old.inverseTranslation(2);
    v[12] = static_cast<T>(0);
    v[13] = static_cast<T>(0);
    v[14] = static_cast<T>(0);
    v[15] = static_cast<T>(1);
  }

  // Projections. Eye space is right-handed with the camera looking along -z; the near plane
  // maps to clip depth -1 and the far plane to +1. Equal bounds leave the zero matrix; a far
  // plane of exactly -1 puts it at infinity.
  void setPerspective(T p_left, T p_right, T p_bottom, T p_top, T p_near, T p_far) {
    setZero();
    if (p_top == p_bottom || p_near == p_far || p_left == p_right) {
      return;
    }
    v[0] = (p_near + p_near) / (p_right - p_left);
    v[5] = (p_near + p_near) / (p_top - p_bottom);
    v[8] = (p_left + p_right) / (p_right - p_left);
    v[9] = (p_top + p_bottom) / (p_top - p_bottom);
    if (p_far == static_cast<T>(-1)) {
      v[10] = static_cast<T>(-0.999);
      v[11] = static_cast<T>(-1);
      v[14] = (p_near * static_cast<T>(-2)) * static_cast<T>(0.999);
    } else {
      v[10] = -(p_near + p_far) / (p_far - p_near);
      v[11] = static_cast<T>(-1);
      v[14] = -((p_far + p_far) * p_near) / (p_far - p_near);
    }
  }
  // A frustum symmetric about the axis of view, from the vertical field of view in degrees and
  // the aspect ratio (width / height).
  void setPerspective(T p_fovY, T p_aspect, T p_near, T p_far) {
    T halfHeight;
    if constexpr (std::is_same_v<T, float>) {
      const float angle = p_fovY * 0.017453292f;
      halfHeight = static_cast<float>(std::tan(static_cast<double>(angle) * 0.5)) * p_near;
    } else {
      halfHeight = std::tan((p_fovY * 0.0174532925) * 0.5) * p_near;
    }
    setPerspective(-halfHeight * p_aspect, halfHeight * p_aspect, -halfHeight, halfHeight, p_near, p_far);
  }
  // Nothing is tested: equal bounds give infinities or NaN.
  void setOrtho(T p_left, T p_right, T p_bottom, T p_top, T p_near, T p_far) {
    setIdentity();
    v[0] = static_cast<T>(2) / (p_right - p_left);
    v[12] = -(p_right + p_left) / (p_right - p_left);
    v[5] = static_cast<T>(2) / (p_top - p_bottom);
    v[13] = -(p_top + p_bottom) / (p_top - p_bottom);
    v[10] = static_cast<T>(-2) / (p_far - p_near);
    v[14] = -(p_far + p_near) / (p_far - p_near);
  }

  // Euler angles (x, y, z) of the rotation, not brought into a symmetric range: x in [-90, 270),
  // y in (-360, 0], z in [0, 360). The translation is added to the probe points, so the answer
  // is the rotation's only for a matrix without translation.
  void toEuler(Vector3<T>& p_angles) const {
    const Vector4<T> xPoint = *this * Vector4<T>(1, 0, 0, 1);
    const Vector4<T> zPoint = *this * Vector4<T>(0, 0, 1, 1);
    getEulerAngles(Vector3<T>(xPoint.x, xPoint.y, xPoint.z), Vector3<T>(zPoint.x, zPoint.y, zPoint.z), p_angles);
  }

  // Translation, Euler angles and scale of an affine matrix. Scales are lengths: a mirror image
  // is not detected and shear is not separated.
  void decompose(Vector3<T>& p_translation, Vector3<T>& p_rotation, Vector3<T>& p_scale) const {
    const Vector4<T> xPoint = *this * Vector4<T>(1, 0, 0, 1);
    const Vector4<T> yPoint = *this * Vector4<T>(0, 1, 0, 1);
    const Vector4<T> zPoint = *this * Vector4<T>(0, 0, 1, 1);
    const Vector4<T> originPoint = *this * Vector4<T>(0, 0, 0, 1);
    const Vector3<T> origin(originPoint.x, originPoint.y, originPoint.z);
    p_translation = origin;
    Vector3<T> xAxis = Vector3<T>(xPoint.x, xPoint.y, xPoint.z) - origin;
    Vector3<T> yAxis = Vector3<T>(yPoint.x, yPoint.y, yPoint.z) - origin;
    Vector3<T> zAxis = Vector3<T>(zPoint.x, zPoint.y, zPoint.z) - origin;
    p_scale = Vector3<T>(xAxis.getModule(), yAxis.getModule(), zAxis.getModule());
    xAxis /= p_scale.x;
    yAxis /= p_scale.y;
    zAxis /= p_scale.z;
    getEulerAngles(xAxis, zAxis, p_rotation);
  }

  // T(translation) x Z(z) x Y(y) x X(x) x S(scale): a point is scaled, turned about X, Y and Z,
  // then moved.
  void compose(const Vector3<T>& p_translation, const Vector3<T>& p_rotation, const Vector3<T>& p_scale) {
    setIdentity();
    Matrix4x4 factor;
    factor.setTranslation(p_translation);
    *this = *this * factor;
    factor.setRotationZ(p_rotation.z);
    *this = *this * factor;
    factor.setRotationY(p_rotation.y);
    *this = *this * factor;
    factor.setRotationX(p_rotation.x);
    *this = *this * factor;
    factor.setScale(p_scale);
    *this = *this * factor;
  }

  const String& getClassName() const { return zor_getNameAssociatedToType<Matrix4x4<T>>(); }

  T v[ELEMENT_COUNT];

 private:
  void embed(const Matrix3x3<T>& p_other) {
    const T zero = static_cast<T>(0);
    const T one = static_cast<T>(1);
    const T* a = p_other.v;
    const T elements[ELEMENT_COUNT] = {a[0], a[1], zero, zero, a[3], a[4], zero, zero,
                                       zero, zero, one,  zero, a[6], a[7], zero, one};
    for (unsigned int i = 0; i < ELEMENT_COUNT; ++i) {
      v[i] = elements[i];
    }
  }

  // Translation of the affine inverse, component p_axis: -(transposed block x old translation).
  T inverseTranslation(unsigned int p_axis) const {
    const unsigned int column = 4 * p_axis;
    return -((v[12] * v[column] + v[13] * v[column + 1]) + v[14] * v[column + 2]);
  }

  // Signed 3x3 minor of the element at (row, column), written out as the six triple products
  // of the remaining rows and columns taken in ascending order.
  T cofactor(unsigned int p_row, unsigned int p_column) const {
    unsigned int rows[3];
    unsigned int columns[3];
    for (unsigned int i = 0, r = 0, c = 0; i < 4; ++i) {
      if (i != p_row) {
        rows[r++] = i;
      }
      if (i != p_column) {
        columns[c++] = i;
      }
    }
    auto at = [&](unsigned int p_i, unsigned int p_j) { return v[4 * columns[p_j] + rows[p_i]]; };
    const T minor =
        ((((at(0, 0) * at(1, 1)) * at(2, 2) + (at(0, 1) * at(1, 2)) * at(2, 0)) + (at(0, 2) * at(1, 0)) * at(2, 1)) -
         (at(0, 2) * at(1, 1)) * at(2, 0)) -
        (at(0, 0) * at(1, 2)) * at(2, 1) - (at(0, 1) * at(1, 0)) * at(2, 2);
    return ((p_row + p_column) % 2 == 0) ? minor : -minor;
  }

  bool_t invertTransposed() {
    Matrix4x4 cofactors;
    for (unsigned int column = 0; column < 4; ++column) {
      for (unsigned int row = 0; row < 4; ++row) {
        cofactors.v[4 * column + row] = cofactor(row, column);
      }
    }
    const T determinant =
        ((cofactors.v[0] * v[0] + cofactors.v[1] * v[1]) + cofactors.v[2] * v[2]) + cofactors.v[3] * v[3];
    if (determinant == static_cast<T>(0)) {
      return FALSE;
    }
    *this = cofactors / determinant;
    return TRUE;
  }

  // Steps shared by toEuler and decompose: the heading of the image of the x axis, then its
  // pitch once turned back into the x-z plane, then the roll of the image of the z axis.
  static void getEulerAngles(Vector3<T> p_xAxis, Vector3<T> p_zAxis, Vector3<T>& p_angles) {
    const T zero = static_cast<T>(0);
    const T one = static_cast<T>(1);
    const T heading = Vector2<T>(p_xAxis.x, p_xAxis.y).getAngle();
    p_xAxis.rotateAxis(-heading, Vector3<T>(zero, zero, one));
    p_zAxis.rotateAxis(-heading, Vector3<T>(zero, zero, one));
    const T pitch = Vector2<T>(p_xAxis.x, p_xAxis.z).getAngle();
    p_zAxis.rotateAxis(pitch, Vector3<T>(zero, one, zero));
    const T roll = Vector2<T>(p_zAxis.y, p_zAxis.z).getAngle();
    p_angles = Vector3<T>(roll - static_cast<T>(90), -pitch, heading);
  }
};

}  // namespace zor

ZOR_DEFINE_MATH_TYPE_NAME(zor::Matrix4x4<float>, "Matrix4x4{float}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Matrix4x4<double>, "Matrix4x4{double}")

ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::Matrix4x4<float>, ZOR_VARIABLE_MATRIX4x4_FLOAT)
ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::Matrix4x4<double>, ZOR_VARIABLE_MATRIX4x4_DOUBLE)
