/*
 * Turns a set of polygons into triangles, flat or placed in space. The points of all polygons go
 * to one tessellator as contours, slightly displaced unless the caller skips that, and the result
 * is translated back to the points handed in. The flat form appends to a given hull; the spatial
 * form runs the flat one into a temporary hull, copies it at z = 0 and turns it over.
 */
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_geometry/shapes/shape_generation.h"
#include "zor_geometry/tessellation/contour_extraction.h"
#include "zor_geometry/tessellation/glu_tessellator.h"

namespace zor {

// Returns null when there are too many points or the tessellation fails, in both cases before a
// given hull is touched.
template <typename T>
PolygonHull2D<T>* PolygonTessellation<T>::toHull2D(PolygonHull2D<T>* p_hull, const List<Polygon2D<T>*>& p_polygons,
                                                   bool_t p_generateContours, bool_t p_skipPerturbation) {
  GluTessellator tessellator;
  // The points as handed in, after the origin shift and before the perturbation, by input number.
  Array<Vector2<T>> inputPoints;
  Array<double> buffer;
  Array<double> exact;
  uint64_t total = 0;
  for (auto it = p_polygons.beginConst(); it != p_polygons.endConst(); ++it) {
    total += (*it)->points.getSize();
  }
  const uint64_t existing = p_hull != nullptr ? p_hull->points.getSize() : 0;
  // The tessellator numbers its vertices in 32-bit signed integers.
  if (total > static_cast<uint64_t>(INT32_MAX) || existing + total > ZOR_GEOMETRY_OUTPUT_LIMIT) {
    ZOR_LOG_WARN("Unable to tessellate points:%llu", static_cast<unsigned long long>(total));
    return nullptr;
  }
  for (auto it = p_polygons.beginConst(); it != p_polygons.endConst(); ++it) {
    const Polygon2D<T>& polygon = **it;
    const size_t n = polygon.points.getSize();
    // An empty polygon adds no contour and no input points, so the numbering of the others is not
    // disturbed.
    if (n == 0) {
      continue;
    }
    Vector2<T> offset(0, 0);
    polygon.origin.solveVector(offset, Vector2<T>(0, 0), Rect<T>(0, 0, polygon.width, polygon.height));
    buffer.resize(2 * n);
    exact.resize(2 * n);
    for (size_t i = 0; i < n; ++i) {
      const Vector2<T> p = polygon.points[i] - offset;
      double x = static_cast<double>(p.x);
      double y = static_cast<double>(p.y);
      exact[2 * i] = x;
      exact[2 * i + 1] = y;
      if (!p_skipPerturbation) {
        // A 7 × 7 grid of displacements of 1e-9 over the first 49 points of a polygon; the
        // tessellator moves every repeat of a point to its first copy's displacement, so that an
        // edge traced again still lies on its first trace.
        inputPoints.pushBack(p);
        // Point 10 moves by 3e-9 in x and 1e-9 in y; point 49 gets the same displacement as point
        // 0.
        x += static_cast<double>(i % 7) * 1e-9;
        y += static_cast<double>((i / 7) % 7) * 1e-9;
      }
      buffer[2 * i] = x;
      buffer[2 * i + 1] = y;
    }
    tessellator.addContour(buffer.getData(), n, exact.getData());
  }

  TessellationOutput output;
  int status = 0;
  if (!tessellator.tessellate(output, &status)) {
    ZOR_LOG_WARN("Unable to tessellate with error:%d", status);
    return nullptr;
  }

  PolygonHull2D<T>* hull = p_hull != nullptr ? p_hull : new PolygonHull2D<T>();
  // Taken before any point is appended: the tessellator counts its vertices from 0, so with 10
  // points already in the hull its triangle 0, 1, 2 becomes 10, 11, 12.
  const uint32_t base = static_cast<uint32_t>(hull->points.getSize());
  const size_t vertexCount = output.m_vertexIndices.getSize();
  for (size_t k = 0; k < vertexCount; ++k) {
    const int32_t input = output.m_vertexIndices[k];
    // The flag has to be tested first, because inputPoints stays empty when the perturbation is
    // skipped. A vertex without an input number has only its output coordinates.
    if (!p_skipPerturbation && input != TessellationOutput::UNDEFINED) {
      // The exact input point, not its perturbed copy.
      hull->points.pushBack(inputPoints[static_cast<size_t>(input)]);
    } else {
      hull->points.pushBack(
          Vector2<T>(static_cast<T>(output.m_vertices[2 * k]), static_cast<T>(output.m_vertices[2 * k + 1])));
    }
  }
  const size_t elementCount = output.m_elements.getSize() / 3;
  const int32_t* elements = output.m_elements.getData();
  for (size_t e = 0; e < elementCount; ++e) {
    const int32_t* corners = elements + 3 * e;
    // A negative corner names no vertex and would turn into a huge index once converted to
    // unsigned.
    if (corners[0] < 0 || corners[1] < 0 || corners[2] < 0) {
      continue;
    }
    PolyTriangle2D<T> triangle;
    for (int c = 0; c < 3; ++c) {
      triangle.indices[c] = base + static_cast<uint32_t>(corners[c]);
    }
    hull->triangles.pushBack(triangle);
  }
  if (p_generateContours) {
    // Gets the tessellator's own numbering together with base, and so looks only at the triangles
    // of this call, not at those the hull held before.
    ContourExtraction<T>::extract(elements, elementCount, hull->points, base, hull->contours);
  }
  return hull;
}

// Unlike the flat form this replaces the points and triangles of a given hull. If the tessellation
// fails, that hull is left as it was.
template <typename T>
PolygonHull3D<T>* PolygonTessellation<T>::toHull3D(PolygonHull3D<T>* p_hull, const List<Polygon2D<T>*>& p_polygons,
                                                   bool_t p_skipPerturbation) {
  PolygonHull2D<T>* flat = toHull2D(nullptr, p_polygons, FALSE, p_skipPerturbation);
  if (flat == nullptr) {
    return nullptr;
  }
  PolygonHull3D<T>* hull = p_hull != nullptr ? p_hull : new PolygonHull3D<T>();
  const size_t pointCount = flat->points.getSize();
  const size_t triangleCount = flat->triangles.getSize();
  hull->points.resize(pointCount);
  hull->triangles.resize(triangleCount);
  for (size_t i = 0; i < pointCount; ++i) {
    hull->points[i] = Vector3<T>(flat->points[i].x, flat->points[i].y, 0);
  }
  for (size_t i = 0; i < triangleCount; ++i) {
    for (int c = 0; c < 3; ++c) {
      hull->triangles[i].indices[c] = flat->triangles[i].indices[c];
    }
  }
  // A half turn about the x axis: (3, 2, 0) becomes (3, −2, 0), and a triangle that faced +z now
  // faces −z with its index order unchanged.
  Matrix4x4<T> mirror;
  mirror.setScale(Vector3<T>(1, -1, -1));
  hull->transform(mirror);
  flat->release();
  return hull;
}

template struct PolygonTessellation<float>;
template struct PolygonTessellation<double>;

}  // namespace zor
