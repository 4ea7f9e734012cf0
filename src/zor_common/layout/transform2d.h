// The local placement of a 2D element, over float and double: a base matrix and, applied on top
// of it by the geometry engines, a position, a rotation angle, a scale and a skew. The value
// itself composes no matrix.
#pragma once

#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/layout/layout_type_names.h"
#include "zor_common/layout/transform_services.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/vector2.h"

namespace zor {

template <typename T>
class Transform2D {
  static_assert(std::is_floating_point_v<T>, "2D transforms exist for float and double");

 public:
  Transform2D() : baseMatrix(), position(), scale(), skew() { init_This(); }
  Transform2D(const Transform2D& p_other) : baseMatrix(), position(), scale(), skew() { copy_This(p_other); }

  void init_This() {
    rotation = 0;
    scale = Vector2<T>(static_cast<T>(1), static_cast<T>(1));
  }
  void release_This() {
    baseMatrix.clear();
    position.clear();
    skew.clear();
  }
  void clear() {
    release_This();
    init_This();
  }

  // Every field goes out in the passes of the nested members, the plain rotation included; a missing key leaves its
  // field as it was.
  ZOR_TRANSFORM_SERVICES(Transform2D)

  Matrix3x3<T> baseMatrix;
  Vector2<T> position;
  T rotation;
  Vector2<T> scale;
  Vector2<T> skew;
};

}  // namespace zor

ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Transform2D<float>, "Transform2D{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Transform2D<double>, "Transform2D{double}")
