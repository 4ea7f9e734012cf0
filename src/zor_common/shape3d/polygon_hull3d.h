// A 3D surface as a polygon mesh: vertex positions and triangular and quadrilateral faces that
// name them by index. The form the shape generator turns every parametric 3D shape into; the
// hull computes its face normals and bounding box and transforms its vertices, and builds no
// mesh itself. The origin is carried, never applied.
#pragma once

#include <cstdint>

#include "zor_common/containers/array.h"
#include "zor_common/layout/box.h"
#include "zor_common/layout/ext_vector3.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/math/vector3.h"
#include "zor_common/shape3d/shape3d.h"

namespace zor {

template <typename T>
class PolygonHull3D : public Shape3D<T> {
 public:
  // Copies of the arrays; the face arrays are taken by reference but left as they are.
  PolygonHull3D(const ExtVector3<T>& p_origin, const Array<Vector3<T>>& p_points, Array<PolyTriangle3D<T>>& p_triangles,
                Array<PolyQuad3D<T>>& p_quads)
      : Shape3D<T>(p_origin) {
    points.copy(&p_points);
    triangles.copy(&p_triangles);
    quads.copy(&p_quads);
  }

  ZOR_SHAPE_LEVEL_SERVICES(PolygonHull3D, Shape3D<T>)
  ZOR_SHAPE_READ_SERVICE()
  const String& getClassName() const override { return zor_getNameAssociatedToType<PolygonHull3D<T>>(); }
  uint32_t getID() const override { return 12; }

  // The vertices only, without division by w; the normals keep the old orientation until
  // calculateNormals runs again.
  virtual void transform(const Matrix4x4<T>& p_matrix) {
    for (size_t i = 0; i < points.getSize(); ++i) {
      points[i] = p_matrix.transform(points[i]);
    }
  }

  // Unit normals over the first three corners; a face with a corner past the points keeps its
  // normal, and a quad's fourth corner is neither tested nor used.
  virtual bool_t calculateNormals() {
    const size_t count = points.getSize();
    if (count == 0) {
      return FALSE;
    }
    for (size_t i = 0; i < triangles.getSize(); ++i) {
      setFaceNormal(triangles[i].indices, triangles[i].normal);
    }
    for (size_t i = 0; i < quads.getSize(); ++i) {
      setFaceNormal(quads[i].indices, quads[i].normal);
    }
    return TRUE;
  }

  // The box of every point, used by a face or not, in the hull's own coordinates.
  virtual bool_t extractBoundingBox(Box<T>& p_box) const {
    if (points.getSize() == 0) {
      return FALSE;
    }
    Vector3<T> low = points[0];
    Vector3<T> high = points[0];
    for (size_t i = 1; i < points.getSize(); ++i) {
      const Vector3<T>& p = points[i];
      low = Vector3<T>(p.x < low.x ? p.x : low.x, p.y < low.y ? p.y : low.y, p.z < low.z ? p.z : low.z);
      high = Vector3<T>(p.x > high.x ? p.x : high.x, p.y > high.y ? p.y : high.y, p.z > high.z ? p.z : high.z);
    }
    p_box = Box<T>(low.x, low.y, low.z, high.x - low.x, high.y - low.y, high.z - low.z);
    return TRUE;
  }

#define ZOR_POLYGON_HULL3D_FIELDS(p_row)                                                                   \
  p_row(Points, Vector3<T>, points, "points") p_row(Records, PolyTriangle3D<T>, triangles, "triangles")    \
      p_row(Records, PolyQuad3D<T>, quads, "quads")
  ZOR_SHAPE_FIELDS(PolygonHull3D, ZOR_POLYGON_HULL3D_FIELDS)
#undef ZOR_POLYGON_HULL3D_FIELDS

 private:
  void setFaceNormal(const uint32_t* p_indices, Vector3<T>& p_normal) const {
    const size_t count = points.getSize();
    if (p_indices[0] >= count || p_indices[1] >= count || p_indices[2] >= count) {
      return;
    }
    const Vector3<T>& a = points[p_indices[0]];
    const Vector3<T>& b = points[p_indices[1]];
    const Vector3<T>& c = points[p_indices[2]];
    const Vector3<T> ab(b.x - a.x, b.y - a.y, b.z - a.z);
    const Vector3<T> ac(c.x - a.x, c.y - a.y, c.z - a.z);
    p_normal = ab.crossProduct(ac);
    p_normal.normalize();
  }
};

}  // namespace zor
