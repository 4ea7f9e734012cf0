// The local placement of a 3D element, over float and double: a base matrix and, applied on top
// of it by the geometry engines, a position, rotation angles about x, y and z, a scale and a skew.
// The value itself composes no matrix.
#pragma once

#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/layout/layout_type_names.h"
#include "zor_common/layout/transform_services.h"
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

  // Every field goes out in the passes of the nested members; a missing key leaves its field as
  // it was.
  ZOR_TRANSFORM_SERVICES(Transform3D)

  Matrix4x4<T> baseMatrix;
  Vector3<T> position;
  Vector3<T> rotation;
  Vector3<T> scale;
  Vector3<T> skew;
};

}  // namespace zor

ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Transform3D<float>, "Transform3D{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Transform3D<double>, "Transform3D{double}")
