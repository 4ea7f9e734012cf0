// The 3x3 matrix value, mainly the affine transform of the plane in homogeneous coordinates.
// Elements are stored column by column (row r, column c at index 3c + r) and act on column
// vectors to their right: a point (x, y) is (x, y, 1), indices 6 and 7 are the translation.
// New transforms are multiplied on the right, so they act on a point first. Angles are degrees.
#pragma once

#include <cmath>

#include "zor_common/base/types.h"
#include "zor_common/math/matrix_product.h"
#include "zor_common/math/square_matrix_base.h"
#include "zor_common/math/value_arithmetic.h"
#include "zor_common/math/value_services.h"
#include "zor_common/math/value_type_names.h"
#include "zor_common/math/vector2.h"
#include "zor_common/math/vector3.h"

namespace zor {

template <typename T>
class Matrix3x3 : public SquareMatrixBase<Matrix3x3<T>, T, 3> {
  typedef SquareMatrixBase<Matrix3x3<T>, T, 3> Base;
  static_assert(std::is_floating_point_v<T>, "3x3 matrices exist for float and double");
  typedef ValueArithmetic<T> Arithmetic;

 public:
  static constexpr unsigned int ELEMENT_COUNT = 9;

  Matrix3x3() { init_This(); }
  // The nine elements in index order, column by column.
  Matrix3x3(T p_e0, T p_e1, T p_e2, T p_e3, T p_e4, T p_e5, T p_e6, T p_e7, T p_e8)
      : v{p_e0, p_e1, p_e2, p_e3, p_e4, p_e5, p_e6, p_e7, p_e8} {}

  void init_This() { setIdentity(); }
  void clear() { init_This(); }
  void copy_This(const Matrix3x3& p_other) {
    for (unsigned int i = 0; i < ELEMENT_COUNT; ++i) {
      v[i] = p_other.v[i];
    }
  }

  void setValue(unsigned int p_index, T p_value) {
    if (p_index < ELEMENT_COUNT) {
      v[p_index] = p_value;
    }
  }
  T getValue(unsigned int p_index) const { return p_index < ELEMENT_COUNT ? v[p_index] : static_cast<T>(0); }
  Vector3<T> getRow(unsigned int p_row) const {
    if (p_row > 2) {
      return Vector3<T>();
    }
    return Vector3<T>(v[p_row], v[p_row + 3], v[p_row + 6]);
  }
  Vector3<T> getColumn(unsigned int p_column) const {
    if (p_column > 2) {
      return Vector3<T>();
    }
    return Vector3<T>(v[3 * p_column], v[3 * p_column + 1], v[3 * p_column + 2]);
  }

  void setIdentity() {
    for (unsigned int i = 0; i < ELEMENT_COUNT; ++i) {
      v[i] = (i % 4 == 0) ? static_cast<T>(1) : static_cast<T>(0);
    }
  }
  void setZero() {
    for (unsigned int i = 0; i < ELEMENT_COUNT; ++i) {
      v[i] = static_cast<T>(0);
    }
  }

  void setTranslationPart(const Vector2<T>& p_translation) {
    v[6] = p_translation.x;
    v[7] = p_translation.y;
  }
  void setScalePart(const Vector2<T>& p_scale) {
    v[0] = p_scale.x;
    v[4] = p_scale.y;
  }
  // All three diagonal elements, the homogeneous one included.
  void setUniformScalePart(T p_scale) {
    v[0] = p_scale;
    v[4] = p_scale;
    v[8] = p_scale;
  }
  // The point (1, 0) goes to (cos, -sin): a positive angle turns from +x towards -y, the
  // opposite sense to Vector2::rotate and to the Z rotation of the 4x4 matrix.
  void setRotationPart(T p_angle) {
    T cosine;
    T sine;
    Arithmetic::getCosSinOfDegrees(p_angle, cosine, sine);
    v[0] = cosine;
    v[1] = -sine;
    v[3] = sine;
    v[4] = cosine;
  }

  // What translate(p_translation), rotate(p_angle) and scale(p_scale) in that order make of the
  // identity, written at once instead of through three products: the same values but for the
  // sign of a zero, and a layout walk builds one such matrix an element.
  void setTranslationRotationScale(const Vector2<T>& p_translation, T p_angle, const Vector2<T>& p_scale) {
    T cosine;
    T sine;
    if (p_angle == static_cast<T>(0)) {
      // What the cosine and sine of a zero angle give, its sign kept in the sine, without the
      // call: most elements of a page are not turned.
      cosine = static_cast<T>(1);
      sine = p_angle;
    } else {
      Arithmetic::getCosSinOfDegrees(p_angle, cosine, sine);
    }
    v[0] = cosine * p_scale.x;
    v[1] = -sine * p_scale.x;
    v[2] = 0;
    v[3] = sine * p_scale.y;
    v[4] = cosine * p_scale.y;
    v[5] = 0;
    v[6] = p_translation.x;
    v[7] = p_translation.y;
    v[8] = 1;
  }
  bool isIdentity() const {
    return v[0] == 1 && v[1] == 0 && v[2] == 0 && v[3] == 0 && v[4] == 1 && v[5] == 0 && v[6] == 0 && v[7] == 0 &&
           v[8] == 1;
  }

  void setTranslation(const Vector2<T>& p_translation) {
    setIdentity();
    setTranslationPart(p_translation);
  }
  void setScale(const Vector2<T>& p_scale) {
    setIdentity();
    setScalePart(p_scale);
  }
  void setUniformScale(T p_scale) {
    setIdentity();
    setUniformScalePart(p_scale);
  }
  void setRotation(T p_angle) {
    setIdentity();
    setRotationPart(p_angle);
  }

  void translate(const Vector2<T>& p_translation) {
    Matrix3x3 transform;
    transform.setTranslation(p_translation);
    *this = *this * transform;
  }
  // translate(p_translation) without the product when the bottom row is (0, 0, 1): the terms
  // the product forms then, summed in its order, so the result is the product's to the bit (an
  // infinity, a NaN and the sign of a zero included). A layout walk moves every element's local
  // matrix by its pivot.
  void translateAffine(const Vector2<T>& p_translation) {
    if (!(v[2] == static_cast<T>(0) && v[5] == static_cast<T>(0) && v[8] == static_cast<T>(1))) {
      translate(p_translation);
      return;
    }
    // A row of the result reads only the same row of the matrix.
    for (int row = 0; row < 2; ++row) {
      const T x = v[row];
      const T y = v[3 + row];
      v[row] = x * static_cast<T>(1) + y * static_cast<T>(0);
      v[3 + row] = x * static_cast<T>(0) + y * static_cast<T>(1);
      v[6 + row] = (x * p_translation.x + y * p_translation.y) + v[6 + row];
    }
    v[2] = 0;
    v[5] = 0;
    v[8] = 1;
  }
  void scale(const Vector2<T>& p_scale) {
    Matrix3x3 transform;
    transform.setScale(p_scale);
    *this = *this * transform;
  }
  // scale(p_scale) by the two columns it changes instead of a product: the same values but for
  // the sign of a zero.
  void scaleColumns(const Vector2<T>& p_scale) {
    v[0] *= p_scale.x;
    v[1] *= p_scale.x;
    v[2] *= p_scale.x;
    v[3] *= p_scale.y;
    v[4] *= p_scale.y;
    v[5] *= p_scale.y;
  }
  // Scales every element, translation and bottom row included (the factor's v[8] is s too).
  void uniformScale(T p_scale) {
    Matrix3x3 transform;
    transform.setUniformScale(p_scale);
    *this = *this * transform;
  }
  void rotate(T p_angle) {
    Matrix3x3 transform;
    transform.setRotation(p_angle);
    *this = *this * transform;
  }

  // Element-wise arithmetic, the matrix product and the comparisons come from the shared base;
  // the products with points below would otherwise hide its operator*.
  using Base::operator*;

  Vector3<T> operator*(const Vector3<T>& p_point) const {
    Vector3<T> result;
    result.x = (v[0] * p_point.x + v[3] * p_point.y) + v[6] * p_point.z;
    result.y = (v[1] * p_point.x + v[4] * p_point.y) + v[7] * p_point.z;
    if (zor_hasAffineBottomRow<T, 3>(v)) {
      result.z = p_point.z;
    } else {
      result.z = (v[2] * p_point.x + v[5] * p_point.y) + v[8] * p_point.z;
    }
    return result;
  }
  // The point (x, y, 1) through the matrix; the third component is dropped, not divided by.
  Vector2<T> transform(const Vector2<T>& p_point) const {
    const Vector3<T> result = *this * Vector3<T>(p_point.x, p_point.y, static_cast<T>(1));
    return Vector2<T>(result.x, result.y);
  }

  void transpose() {
    const Matrix3x3 old(*this);
    for (unsigned int column = 0; column < 3; ++column) {
      for (unsigned int row = 0; row < 3; ++row) {
        v[3 * column + row] = old.v[3 * row + column];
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
  // The inverse of a rigid motion: the linear block is taken to be orthonormal, not tested.
  void affineInverse() {
    const Matrix3x3 old(*this);
    v[0] = old.v[0];
    v[1] = old.v[3];
    v[2] = static_cast<T>(0);
    v[3] = old.v[1];
    v[4] = old.v[4];
    v[5] = static_cast<T>(0);
    v[6] = -(old.v[6] * old.v[0] + old.v[7] * old.v[1]);
    v[7] = -(old.v[3] * old.v[6] + old.v[4] * old.v[7]);
    v[8] = static_cast<T>(1);
  }
  void affineTransposedInverse() {
    const Matrix3x3 old(*this);
    v[0] = old.v[0];
    v[1] = old.v[1];
    v[2] = -(old.v[6] * old.v[0] + old.v[7] * old.v[1]);
    v[3] = old.v[3];
    v[4] = old.v[4];
    v[5] = -(old.v[3] * old.v[6] + old.v[4] * old.v[7]);
    v[6] = static_cast<T>(0);
    v[7] = static_cast<T>(0);
    v[8] = static_cast<T>(1);
  }

  // Translation, rotation and scale of an affine matrix. The scales are lengths (a mirror image
  // is not detected, a shear not separated), and the rotation is the direction of the image of
  // the x axis in the sense of Vector2::getAngle, the opposite of setRotationPart.
  void decompose(Vector2<T>& p_translation, T& p_rotation, Vector2<T>& p_scale) const {
    const Vector3<T> xPoint = *this * Vector3<T>(1, 0, 1);
    const Vector3<T> yPoint = *this * Vector3<T>(0, 1, 1);
    const Vector3<T> origin = *this * Vector3<T>(0, 0, 1);
    p_translation = Vector2<T>(origin.x, origin.y);
    Vector2<T> xAxis(xPoint.x - origin.x, xPoint.y - origin.y);
    const Vector2<T> yAxis(yPoint.x - origin.x, yPoint.y - origin.y);
    p_scale = Vector2<T>(xAxis.getModule(), yAxis.getModule());
    xAxis /= p_scale.x;
    p_rotation = xAxis.getAngle();
  }

  const String& getClassName() const { return zor_getNameAssociatedToType<Matrix3x3<T>>(); }

  T v[ELEMENT_COUNT];

 private:
  // a(r, c) of this matrix.
  T at(unsigned int p_row, unsigned int p_column) const { return v[3 * p_column + p_row]; }

  // Signed minor of the element at (row, column): the 2x2 determinant left after deleting that
  // row and column, as a(r1, c1) a(r2, c2) - a(r1, c2) a(r2, c1) over the remaining rows and
  // columns in ascending order.
  T cofactor(unsigned int p_row, unsigned int p_column) const {
    const unsigned int r1 = p_row == 0 ? 1 : 0;
    const unsigned int r2 = p_row == 2 ? 1 : 2;
    const unsigned int c1 = p_column == 0 ? 1 : 0;
    const unsigned int c2 = p_column == 2 ? 1 : 2;
    const T minor = at(r1, c1) * at(r2, c2) - at(r1, c2) * at(r2, c1);
    return ((p_row + p_column) % 2 == 0) ? minor : -minor;
  }

  bool_t invertTransposed() {
    const T determinant =
        (v[4] * v[8] - v[5] * v[7]) * v[0] - (v[1] * v[8] - v[2] * v[7]) * v[3] + (v[1] * v[5] - v[2] * v[4]) * v[6];
    if (determinant == static_cast<T>(0)) {
      return FALSE;
    }
    const T factor = static_cast<T>(1) / determinant;
    Matrix3x3 result;
    for (unsigned int column = 0; column < 3; ++column) {
      for (unsigned int row = 0; row < 3; ++row) {
        result.v[3 * column + row] = cofactor(row, column) * factor;
      }
    }
    *this = result;
    return TRUE;
  }
};

}  // namespace zor

ZOR_DEFINE_MATH_TYPE_NAME(zor::Matrix3x3<float>, "Matrix3x3{float}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::Matrix3x3<double>, "Matrix3x3{double}")

ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::Matrix3x3<float>, ZOR_VARIABLE_MATRIX3x3_FLOAT)
ZOR_DEFINE_MATH_VARIABLE_TYPE_ENUM(zor::Matrix3x3<double>, ZOR_VARIABLE_MATRIX3x3_DOUBLE)
