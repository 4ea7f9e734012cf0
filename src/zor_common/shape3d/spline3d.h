// A 3D curve as a shape value: its control points, the kind of spline they describe and whether
// the curve is closed. The type is only carried: the consumers read the points by it, and
// nothing here evaluates the curve.
#pragma once

#include <cstdint>

#include "zor_common/containers/array.h"
#include "zor_common/layout/ext_vector3.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/math/vector3.h"
#include "zor_common/shape3d/shape3d.h"

namespace zor {

template <typename T>
class Spline3D : public Shape3D<T> {
 public:
  Spline3D(const ExtVector3<T>& p_origin, SplineTypeEnum p_type, const Array<Vector3<T>>& p_points, bool_t p_closed)
      : Shape3D<T>(p_origin), type(p_type), closed(p_closed) {
    points.copy(&p_points);
  }

  ZOR_SHAPE_LEVEL_SERVICES(Spline3D, Shape3D<T>)
  ZOR_SHAPE_READ_SERVICE()
  const String& getClassName() const override { return zor_getNameAssociatedToType<Spline3D<T>>(); }
  uint32_t getID() const override { return 1; }

  // Every point through the matrix without division by w, in place.
  virtual void transform(const Matrix4x4<T>& p_matrix) {
    for (size_t i = 0; i < points.getSize(); ++i) {
      points[i] = p_matrix.transform(points[i]);
    }
  }

#define ZOR_SPLINE3D_FIELDS(p_row)                                                                   \
  p_row(Enum, SplineTypeEnum, type, "type", SplineTypeEnum::BEZIER_CUBIC, zor_convertSplineTypeEnum) \
      p_row(Points, Vector3<T>, points, "points")                                                    \
      p_row(Flag, bool_t, closed, "closed", FALSE)
  ZOR_SHAPE_FIELDS(Spline3D, ZOR_SPLINE3D_FIELDS)
#undef ZOR_SPLINE3D_FIELDS
};

}  // namespace zor
