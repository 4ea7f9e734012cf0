// The tessellated form of a 2D shape: one list of vertices, the triangles and quadrilaterals that
// cover the shape as indices into it, and the shape's outlines as contours over the same
// vertices. The shape generator appends to the public fields directly; the hull validates no
// index and computes nothing but the transformation of its vertices.
#pragma once

#include <cstdint>

#include "zor_common/containers/array.h"
#include "zor_common/layout/ext_vector2.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/vector2.h"
#include "zor_common/shape2d/contour2d.h"
#include "zor_common/shape2d/poly_records2d.h"
#include "zor_common/shape2d/shape2d.h"

namespace zor {

template <typename T>
class PolygonHull2D : public Shape2D<T> {
 public:
  // Copies of the arrays; the record arrays are taken by reference but left as they are.
  PolygonHull2D(const ExtVector2<T>& p_origin, const Array<Vector2<T>>& p_points, Array<PolyTriangle2D<T>>& p_triangles,
                Array<PolyQuad2D<T>>& p_quads)
      : Shape2D<T>(p_origin) {
    points.copy(&p_points);
    triangles.copy(&p_triangles);
    quads.copy(&p_quads);
  }

  ZOR_SHAPE_LEVEL_SERVICES(PolygonHull2D, Shape2D<T>)
  ZOR_SHAPE_READ_SERVICE()
  const String& getClassName() const override { return zor_getNameAssociatedToType<PolygonHull2D<T>>(); }
  uint32_t getID() const override { return 11; }

  // The vertices only: the contours' normals, the records and the origin stay.
  virtual void transform(const Matrix3x3<T>& p_matrix) {
    for (size_t i = 0; i < points.getSize(); ++i) {
      points[i] = p_matrix.transform(points[i]);
    }
  }

#define ZOR_POLYGON_HULL2D_FIELDS(p_row)                                                                   \
  p_row(Points, Vector2<T>, points, "points") p_row(Records, PolyTriangle2D<T>, triangles, "triangles")    \
      p_row(Records, PolyQuad2D<T>, quads, "quads") p_row(Owned, Contour2D<T>, contours, "contours")
  ZOR_SHAPE_FIELDS(PolygonHull2D, ZOR_POLYGON_HULL2D_FIELDS)
#undef ZOR_POLYGON_HULL2D_FIELDS
};

}  // namespace zor
