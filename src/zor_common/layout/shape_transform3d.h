// Places the 2D profile of a generated 3D shape (an extrusion or a lathe holds one at each end):
// an offset and a scale applied first, two rotations (one blended component by component, one
// blended along the shortest arc), a post-scale and a position. The shape generator takes the
// matrix of each end and interpolates between them for the rings in between. Angles are Euler
// angles in degrees, turned about x, then y, then z. The skews are carried but not applied.
#pragma once

#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/layout/layout_type_names.h"
#include "zor_common/layout/layout_value_services.h"
#include "zor_common/math/component_fields.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/math/vector3.h"
#include "zor_common/math/vector4.h"

namespace zor {

template <typename T>
class ShapeTransform3D : public ComponentFields<ShapeTransform3D<T>, Vector3<T>, 8, MemberFieldRules> {
  friend class ComponentFields<ShapeTransform3D<T>, Vector3<T>, 8, MemberFieldRules>;

  static_assert(std::is_floating_point_v<T>, "shape transforms exist for float and double");
  static constexpr unsigned int FIELD_COUNT = 8;

 public:
  ShapeTransform3D() { init_This(); }

  // Unit scales, everything else zero.
  void init_This() {
    scale = Vector3<T>(static_cast<T>(1), static_cast<T>(1), static_cast<T>(1));
    postScale = Vector3<T>(static_cast<T>(1), static_cast<T>(1), static_cast<T>(1));
  }

  // Exact, the skews included: a NaN anywhere makes a value unequal even to itself.
  bool_t compare_This(const ShapeTransform3D& p_other) const { return *this == p_other; }

  const String& getClassName() const { return zor_getNameAssociatedToType<ShapeTransform3D<T>>(); }

  // T(position) S(postScale) E(slerpRotation) E(eulerRotation) S(scale) T(offset): a profile point
  // is moved by the offset first and by the position last.
  Matrix4x4<T> getTransformMatrix() const {
    Matrix4x4<T> matrix;
    matrix.translate(position);
    matrix.scale(postScale);
    matrix.rotateEuler(slerpRotation);
    matrix.rotateEuler(eulerRotation);
    matrix.scale(scale);
    matrix.translate(offset);
    return matrix;
  }

  // The matrix of the blend from this transform (t = 0) to p_other (t = 1): every vector blended
  // linearly (the Euler angles too), the slerp rotations through quaternions along the shorter
  // arc. t is not clamped, and the quaternion is not renormalised.
  Matrix4x4<T> interpolate(const ShapeTransform3D& p_other, T p_t) const {
    const T s = static_cast<T>(1) - p_t;
    const Vector3<T> blendedPosition = p_other.position * p_t + position * s;
    const Vector3<T> blendedOffset = p_other.offset * p_t + offset * s;
    const Vector3<T> blendedEulerRotation = p_other.eulerRotation * p_t + eulerRotation * s;
    const Vector3<T> blendedScale = p_other.scale * p_t + scale * s;
    const Vector3<T> blendedPostScale = p_other.postScale * p_t + postScale * s;
    const Vector4<T> rotation = Vector4<T>::slerp(getSlerpQuaternion(), p_other.getSlerpQuaternion(), p_t);

    Matrix4x4<T> matrix;
    matrix.translate(blendedPosition);
    matrix.scale(blendedPostScale);
    matrix.rotateQuaternion(rotation);
    matrix.rotateEuler(blendedEulerRotation);
    matrix.scale(blendedScale);
    matrix.translate(blendedOffset);
    return matrix;
  }

  Vector3<T> position;
  Vector3<T> offset;
  Vector3<T> eulerRotation;
  Vector3<T> slerpRotation;
  Vector3<T> scale;
  Vector3<T> postScale;
  Vector3<T> skew;
  Vector3<T> postSkew;

 private:
  // The fields in key order, each reached by its key and then by the vector's own paths. They
  // are nested values: the text formats get them in the second pass.
  static constexpr Vector3<T> ShapeTransform3D::*FIELDS[FIELD_COUNT] = {
      &ShapeTransform3D::position,      &ShapeTransform3D::offset,  &ShapeTransform3D::eulerRotation,
      &ShapeTransform3D::slerpRotation, &ShapeTransform3D::scale,   &ShapeTransform3D::postScale,
      &ShapeTransform3D::skew,          &ShapeTransform3D::postSkew};

  static const ValueFieldNames<FIELD_COUNT>& getFieldNames() {
    static const char* s_names[] = {"position", "offset",    "eulerRotation", "slerpRotation",
                                    "scale",    "postScale", "skew",          "postSkew"};
    static const ValueFieldNames<FIELD_COUNT>* const s_fieldNames = new ValueFieldNames<FIELD_COUNT>(s_names);
    return *s_fieldNames;
  }

  Vector4<T> getSlerpQuaternion() const {
    Matrix4x4<T> rotation;
    rotation.rotateEuler(slerpRotation);
    return rotation.getRotationQuaternion();
  }
};

}  // namespace zor

ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ShapeTransform3D<float>, "ShapeTransform3D{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ShapeTransform3D<double>, "ShapeTransform3D{double}")
