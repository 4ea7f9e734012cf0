// 2D splines as shape values: control points in a layout box of the given width and height, the
// kind of spline they describe and whether the curve is closed. The plain spline holds plain
// points; the anchored one holds points measured from an edge, the centre or a percentage of the
// box, and resolves into a plain spline with solveSpline2D. The type is only carried: the
// consumers read the points by it.
#pragma once

#include <cstdint>

#include "zor_common/containers/array.h"
#include "zor_common/layout/ext_vector2.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/vector2.h"
#include "zor_common/shape2d/shape2d.h"

namespace zor {

template <typename T>
class Spline2D : public Shape2D<T> {
 public:
  Spline2D(const ExtVector2<T>& p_origin, const T& p_width, const T& p_height, SplineTypeEnum p_type,
           const Array<Vector2<T>>& p_points, bool_t p_closed)
      : Shape2D<T>(p_origin), width(p_width), height(p_height), type(p_type), closed(p_closed) {
    points.copy(&p_points);
  }

  ZOR_SHAPE_LEVEL_SERVICES(Spline2D, Shape2D<T>)
  ZOR_SHAPE_READ_SERVICE()
  const String& getClassName() const override { return zor_getNameAssociatedToType<Spline2D<T>>(); }
  uint32_t getID() const override { return 7; }

  // Every point through the matrix, in place.
  virtual void transform(const Matrix3x3<T>& p_matrix) {
    for (size_t i = 0; i < points.getSize(); ++i) {
      points[i] = p_matrix.transform(points[i]);
    }
  }

#define ZOR_SPLINE2D_FIELDS(p_row)                                                                          \
  p_row(Number, T, width, "width", 0) p_row(Number, T, height, "height", 0)                                 \
      p_row(Enum, SplineTypeEnum, type, "type", SplineTypeEnum::BEZIER_CUBIC, zor_convertSplineTypeEnum)    \
          p_row(Points, Vector2<T>, points, "points") p_row(Flag, bool_t, closed, "closed", FALSE)
  ZOR_SHAPE_FIELDS(Spline2D, ZOR_SPLINE2D_FIELDS)
#undef ZOR_SPLINE2D_FIELDS
};

template <typename T>
class ExtSpline2D : public Shape2D<T> {
 public:
  ExtSpline2D(const ExtVector2<T>& p_origin, const T& p_width, const T& p_height, SplineTypeEnum p_type,
              const Array<ExtVector2<T>>& p_points, bool_t p_closed)
      : Shape2D<T>(p_origin), width(p_width), height(p_height), type(p_type), closed(p_closed) {
    points.copy(&p_points);
  }

  ZOR_SHAPE_LEVEL_SERVICES(ExtSpline2D, Shape2D<T>)
  ZOR_SHAPE_READ_SERVICE()
  const String& getClassName() const override { return zor_getNameAssociatedToType<ExtSpline2D<T>>(); }
  uint32_t getID() const override { return 8; }

  // Every point's x and y through the matrix, in place; the anchors stay.
  virtual void transform(const Matrix3x3<T>& p_matrix) {
    for (size_t i = 0; i < points.getSize(); ++i) {
      const Vector2<T> moved = p_matrix.transform(points[i]);
      points[i].x = moved.x;
      points[i].y = moved.y;
    }
  }

  // Appends the resolved points to p_out's, against the box from (0, 0) of this spline's width
  // and height; each point is resolved against the previous resolved one, the first against
  // (0, 0), so the offsets of PREV_LEFT and PREV_TOP follow one another. An anchor the solver
  // does not know leaves the coordinates it did not reach at 0. The origin, box, type and closed
  // flag are copied, the origin unresolved.
  virtual void solveSpline2D(Spline2D<T>& p_out) const {
    p_out.origin = this->origin;
    p_out.width = width;
    p_out.height = height;
    p_out.type = type;
    p_out.closed = closed;
    const Rect<T> box(0, 0, width, height);
    Vector2<T> reference(0, 0);
    for (size_t i = 0; i < points.getSize(); ++i) {
      Vector2<T> resolved(0, 0);
      points[i].solveVector(resolved, reference, box);
      p_out.points.pushBackRange(&resolved, 1);
      reference = resolved;
    }
  }

#define ZOR_EXT_SPLINE2D_FIELDS(p_row)                                                                      \
  p_row(Number, T, width, "width", 0) p_row(Number, T, height, "height", 0)                                 \
      p_row(Enum, SplineTypeEnum, type, "type", SplineTypeEnum::BEZIER_CUBIC, zor_convertSplineTypeEnum)    \
          p_row(Points, ExtVector2<T>, points, "points") p_row(Flag, bool_t, closed, "closed", FALSE)
  ZOR_SHAPE_FIELDS(ExtSpline2D, ZOR_EXT_SPLINE2D_FIELDS)
#undef ZOR_EXT_SPLINE2D_FIELDS
};

}  // namespace zor
