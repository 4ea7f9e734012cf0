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
#include "zor_common/math/matrix4x4.h"
#include "zor_common/math/vector3.h"
#include "zor_common/math/vector4.h"

namespace zor {

template <typename T>
class ShapeTransform3D {
  static_assert(std::is_floating_point_v<T>, "shape transforms exist for float and double");
  static constexpr unsigned int FIELD_COUNT = 8;

 public:
  ShapeTransform3D() { init_This(); }
  ShapeTransform3D(const ShapeTransform3D& p_other) { copy_This(p_other); }

  void init_This() {
    scale = Vector3<T>(static_cast<T>(1), static_cast<T>(1), static_cast<T>(1));
    postScale = Vector3<T>(static_cast<T>(1), static_cast<T>(1), static_cast<T>(1));
  }
  void release_This() {
    for (Vector3<T> ShapeTransform3D::*field : FIELDS) {
      (this->*field).clear();
    }
  }
  void clear() {
    release_This();
    init_This();
  }
  void copy_This(const ShapeTransform3D& p_other) {
    for (Vector3<T> ShapeTransform3D::*field : FIELDS) {
      this->*field = p_other.*field;
    }
  }
  ShapeTransform3D& operator=(const ShapeTransform3D& p_other) {
    if (this != &p_other) {
      clear();
      copy_This(p_other);
    }
    return *this;
  }

  // Exact, the skews included: a NaN anywhere makes a value unequal even to itself.
  bool_t compare_This(const ShapeTransform3D& p_other) const {
    for (Vector3<T> ShapeTransform3D::*field : FIELDS) {
      if (!(this->*field == p_other.*field)) {
        return FALSE;
      }
    }
    return TRUE;
  }
  bool_t operator==(const ShapeTransform3D& p_other) const { return compare_This(p_other); }
  bool_t operator!=(const ShapeTransform3D& p_other) const { return compare_This(p_other) ? FALSE : TRUE; }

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

  // A field by name, or one of its components below it.
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    return LayoutSerialization::referMembers(getFieldNames(), p_path, *this, FIELDS);
  }

  // A missing key leaves its field as it was.
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    return LayoutSerialization::readMembers(p_deserializer, getFieldNames(), *this, FIELDS);
  }
  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  // Every field is nested: the text formats get them all in the second pass.
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header, bool_t& p_flag) const {
    return LayoutSerialization::writeMembers(p_serializer, p_firstPass, p_header, p_flag, getFieldNames(), *this,
                                             FIELDS);
  }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
    return ValueServices::writeInPasses(*this, p_serializer, p_header, p_flag);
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
  // The fields in key order.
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
