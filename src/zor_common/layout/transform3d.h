// The local placement of a 3D element, over float and double: a base matrix and, applied on top
// of it by the geometry engines, a position, rotation angles about x, y and z, a scale and a skew.
// The value itself composes no matrix.
#pragma once

#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/layout/layout_type_names.h"
#include "zor_common/layout/layout_value_services.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/math/vector3.h"

namespace zor {

template <typename T>
class Transform3D {
  static_assert(std::is_floating_point_v<T>, "3D transforms exist for float and double");

 public:
  Transform3D() : baseMatrix(), position(), rotation(), scale(), skew() { init_This(); }
  Transform3D(const Transform3D& p_other) : baseMatrix(), position(), rotation(), scale(), skew() {
    copy_This(p_other);
  }

  void init_This() { scale = Vector3<T>(static_cast<T>(1), static_cast<T>(1), static_cast<T>(1)); }
  void release_This() {
    baseMatrix.clear();
    position.clear();
    rotation.clear();
    skew.clear();
  }
  void clear() {
    release_This();
    init_This();
  }
  void copy_This(const Transform3D& p_other) {
    baseMatrix = p_other.baseMatrix;
    position = p_other.position;
    rotation = p_other.rotation;
    scale = p_other.scale;
    skew = p_other.skew;
  }
  Transform3D& operator=(const Transform3D& p_other) {
    if (this != &p_other) {
      clear();
      copy_This(p_other);
    }
    return *this;
  }

  // Exact: a NaN anywhere makes a value unequal even to itself.
  bool_t compare_This(const Transform3D& p_other) const {
    if (!(baseMatrix == p_other.baseMatrix) || !(position == p_other.position) || !(rotation == p_other.rotation) ||
        !(scale == p_other.scale)) {
      return FALSE;
    }
    return skew == p_other.skew;
  }
  bool_t operator==(const Transform3D& p_other) const { return compare_This(p_other); }
  bool_t operator!=(const Transform3D& p_other) const { return compare_This(p_other) ? FALSE : TRUE; }

  const String& getClassName() const { return zor_getNameAssociatedToType<Transform3D<T>>(); }

  // A field by name, or a component of a vector field below it. The matrices name no elements, so
  // no path reaches below "baseMatrix".
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    String rest;
    switch (getFieldNames().findCase(p_path, rest)) {
      case 0:
        return rest.getLength() == 0 ? new VariableReference(zor_getVariableTypeEnum<Matrix4x4<T>>(), &baseMatrix)
                                     : nullptr;
      case 1:
        return LayoutSerialization::referMember(position, rest);
      case 2:
        return LayoutSerialization::referMember(rotation, rest);
      case 3:
        return LayoutSerialization::referMember(scale, rest);
      case 4:
        return LayoutSerialization::referMember(skew, rest);
      default:
        return nullptr;
    }
  }

  Matrix4x4<T> baseMatrix;
  Vector3<T> position;
  Vector3<T> rotation;
  Vector3<T> scale;
  Vector3<T> skew;

 private:
  static const LayoutFieldNames<5>& getFieldNames() {
    static const char* s_names[] = {"baseMatrix", "position", "rotation", "scale", "skew"};
    static const LayoutFieldNames<5>* const s_fieldNames = new LayoutFieldNames<5>(s_names);
    return *s_fieldNames;
  }
};

}  // namespace zor

ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Transform3D<float>, "Transform3D{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Transform3D<double>, "Transform3D{double}")
