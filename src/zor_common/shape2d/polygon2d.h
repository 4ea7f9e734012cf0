// An outline as an ordered list of vertices in a frame of the given width and height, the form
// in which outlines reach the tessellation. The frame and the vertices are unrelated: any count
// of vertices, inside or outside the frame, is a value.
#pragma once

#include <cstdint>

#include "zor_common/containers/array.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/vector2.h"
#include "zor_common/shape2d/shape2d.h"

namespace zor {

template <typename T>
class Polygon2D : public Shape2D<T> {
 public:
  // The vertices are copied, never shared with the argument.
  Polygon2D(const ExtVector2<T>& p_origin, const T& p_width, const T& p_height, const Array<Vector2<T>>& p_points)
      : Shape2D<T>(p_origin), width(p_width), height(p_height) {
    points.copy(&p_points);
  }

  ZOR_SHAPE_LEVEL_SERVICES(Polygon2D, Shape2D<T>)
  ZOR_SHAPE_READ_SERVICE()
  const String& getClassName() const override { return zor_getNameAssociatedToType<Polygon2D<T>>(); }
  uint32_t getID() const override { return 6; }

  // Every vertex through the matrix, in place; the frame and the origin stay.
  virtual void transform(const Matrix3x3<T>& p_matrix) {
    for (size_t i = 0; i < points.getSize(); ++i) {
      points[i] = p_matrix.transform(points[i]);
    }
  }

#define ZOR_POLYGON2D_FIELDS(p_row)                                                              \
  p_row(Number, T, width, "width", 0) p_row(Number, T, height, "height", 0)                      \
      p_row(Points, Vector2<T>, points, "points")
  ZOR_SHAPE_FIELDS(Polygon2D, ZOR_POLYGON2D_FIELDS)
#undef ZOR_POLYGON2D_FIELDS
};

}  // namespace zor
