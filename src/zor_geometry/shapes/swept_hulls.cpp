/*
 * Turns flat polygons into 3D surfaces by sweeping their outline between two transforms, either
 * along a path or around the y axis. Both sweeps tessellate the polygons into a temporary flat
 * hull, count the output exactly, check and allocate it, then fill points and indices by position.
 * Because nothing is appended to the output arrays, the counting and the filling must agree edge
 * for edge. Triangles of the flat hull become end caps, while its contours become the walls
 * between successive levels. The flat hull is released on every path once it exists, and the
 * result is the caller's hull or a new one, or null on failure.
 */
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_geometry/shapes/shape_generation.h"

namespace zor {

namespace {

// The sizes an operation gives its output, checked against the output limit before anything is
// created or resized.
struct HullSizes {
  // Counts stay 64-bit so that a product such as steps times ring size is not cut to 32 bits
  // before it is compared with the limit.
  uint64_t m_points;
  uint64_t m_triangles;
  uint64_t m_quads;

  bool fits() const {
    return m_points <= ZOR_GEOMETRY_OUTPUT_LIMIT && m_triangles <= ZOR_GEOMETRY_OUTPUT_LIMIT &&
           m_quads <= ZOR_GEOMETRY_OUTPUT_LIMIT;
  }
};

// The hull in use (p_hull, or a new one), sized once; null when the arrays cannot be had.
template <typename T>
PolygonHull3D<T>* sizedHull(PolygonHull3D<T>* p_hull, const HullSizes& p_sizes, const char* p_what) {
  PolygonHull3D<T>* hull = p_hull != nullptr ? p_hull : new PolygonHull3D<T>();
  // A failure here can leave a hull passed in by the caller with some arrays already resized; it
  // is not released, since only a hull made here belongs to this function. The callers still have
  // to release their flat hull.
  if (!hull->points.resize(p_sizes.m_points) || !hull->triangles.resize(p_sizes.m_triangles) ||
      !hull->quads.resize(p_sizes.m_quads)) {
    ZOR_LOG_WARN("Unable to allocate %s with points:%llu", p_what, static_cast<unsigned long long>(p_sizes.m_points));
    if (hull != p_hull) {
      hull->release();
    }
    return nullptr;
  }
  return hull;
}

// Places a flat point in the z = 0 plane and moves it by the matrix, so the matrix alone decides
// where a level of the sweep lies.
template <typename T>
Vector3<T> lift(const Matrix4x4<T>& p_matrix, const Vector2<T>& p_point) {
  return p_matrix.transform(Vector3<T>(p_point.x, p_point.y, 0));
}

// Both ends of a cut or capped sweep: H's points through the start and the end matrix, and H's
// triangles, the start cap reversed so that both caps face outwards.
template <typename T>
void writeCaps(PolygonHull3D<T>& p_hull, const PolygonHull2D<T>& p_flat, const Matrix4x4<T>& p_start,
               const Matrix4x4<T>& p_end) {
  const size_t pointCount = p_flat.points.getSize();
  for (size_t i = 0; i < pointCount; ++i) {
    p_hull.points[i] = lift(p_start, p_flat.points[i]);
    p_hull.points[pointCount + i] = lift(p_end, p_flat.points[i]);
  }
  const size_t triangleCount = p_flat.triangles.getSize();
  const uint32_t offset = static_cast<uint32_t>(pointCount);
  for (size_t j = 0; j < triangleCount; ++j) {
    const uint32_t* t = p_flat.triangles[j].indices;
    uint32_t* start = p_hull.triangles[j].indices;
    start[0] = t[2];
    start[1] = t[1];
    start[2] = t[0];
    uint32_t* end = p_hull.triangles[triangleCount + j].indices;
    end[0] = t[0] + offset;
    end[1] = t[1] + offset;
    end[2] = t[2] + offset;
  }
}

template <typename T>
void setQuad(PolyQuad3D<T>& p_quad, uint32_t p_a, uint32_t p_b, uint32_t p_c, uint32_t p_d) {
  p_quad.indices[0] = p_a;
  p_quad.indices[1] = p_b;
  p_quad.indices[2] = p_c;
  p_quad.indices[3] = p_d;
}

template <typename T>
void setTriangle(PolyTriangle3D<T>& p_triangle, uint32_t p_a, uint32_t p_b, uint32_t p_c) {
  p_triangle.indices[0] = p_a;
  p_triangle.indices[1] = p_b;
  p_triangle.indices[2] = p_c;
}

// Every wall follows an outer contour as if it ran counter-clockwise and a hole as if it ran
// clockwise, by the contour's own flags.
template <typename T>
bool isFlipped(const Contour2D<T>& p_contour) {
  // An outer contour flips when it is clockwise, a hole when it is not: clockwise hole gives true
  // != true, so no flip, and counter-clockwise hole gives false != true, so a flip.
  return (p_contour.clockwise != FALSE) != (p_contour.hole != FALSE);
}

// Must come last: it releases the flat hull, whose points and contours the sweeps read until then.
// Negating both y and z is a half turn about x, not a reflection, so the winding written before
// stays valid.
template <typename T>
void finish(PolygonHull3D<T>& p_hull, PolygonHull2D<T>* p_flat) {
  p_flat->release();
  Matrix4x4<T> mirror;
  mirror.setScale(Vector3<T>(1, -1, -1));
  p_hull.transform(mirror);
}

}  // namespace

template <typename T>
PolygonHull3D<T>* SweptHulls<T>::extrusion(PolygonHull3D<T>* p_hull, const Extrusion<T>& p_extrusion,
                                           const List<Polygon2D<T>*>& p_polygons, bool_t p_skipPerturbation,
                                           uint32_t p_steps) {
  // One step is enough, as the walls then join the two caps directly; zero would also make n - 1
  // wrap and the step factor divide by zero.
  if (p_steps == 0) {
    ZOR_LOG_WARN("Unable to generate extrusion with steps:%u", p_steps);
    return nullptr;
  }
  PolygonHull2D<T>* flat = PolygonTessellation<T>::toHull2D(nullptr, p_polygons, TRUE, p_skipPerturbation);
  if (flat == nullptr) {
    return nullptr;
  }
  const uint64_t n = p_steps;
  const uint64_t pointCount = flat->points.getSize();
  const uint64_t triangleCount = flat->triangles.getSize();
  uint64_t ringSize = 0;
  for (size_t c = 0; c < flat->contours.getSize(); ++c) {
    const Contour2D<T>* contour = flat->contours[c];
    ZOR_ASSERT(contour != NULL);
    ringSize += contour->points.getSize();
  }
  // The caps hold levels 0 and n, so only n - 1 rings are added. A square with P = 4, a ring of 4
  // and n = 3 needs 8 + 2 * 4 = 16 points and 3 * 4 = 12 quads.
  const HullSizes sizes{2 * pointCount + (n - 1) * ringSize, 2 * triangleCount, n * ringSize};
  if (!sizes.fits()) {
    ZOR_LOG_WARN("Unable to generate extrusion with steps:%u", p_steps);
    flat->release();
    return nullptr;
  }
  PolygonHull3D<T>* hull = sizedHull(p_hull, sizes, "extrusion");
  if (hull == nullptr) {
    flat->release();
    return nullptr;
  }
  writeCaps(*hull, *flat, p_extrusion.startTransform.getTransformMatrix(), p_extrusion.endTransform.getTransformMatrix());

  // Level 0 is the start cap, level n the end cap, level s in between ring s - 1.
  const uint64_t P = pointCount;
  const uint64_t M = ringSize;
  // Cap levels are addressed by flat point index, rings by position along the contours. With P =
  // 4, M = 4 and n = 3, ring position 1 at level 2 is 8 + 4 + 1 = 13.
  const auto vertex = [&](uint64_t p_level, uint64_t p_index, uint64_t p_ringPosition) {
    if (p_level == 0) {
      return static_cast<uint32_t>(p_index);
    }
    if (p_level == n) {
      return static_cast<uint32_t>(P + p_index);
    }
    return static_cast<uint32_t>(2 * P + (p_level - 1) * M + p_ringPosition);
  };
  const T factor = static_cast<T>(1) / static_cast<T>(p_steps);
  uint64_t quad = 0;
  for (uint64_t s = 0; s < n; ++s) {
    const Matrix4x4<T> step = p_extrusion.startTransform.interpolate(p_extrusion.endTransform, static_cast<T>(s) * factor);
    uint64_t offset = 0;
    for (size_t c = 0; c < flat->contours.getSize(); ++c) {
      const Contour2D<T>& contour = *flat->contours[c];
      const uint64_t count = contour.points.getSize();
      const bool flip = isFlipped(contour);
      for (uint64_t k = 0; k < count; ++k) {
        const uint64_t a = contour.points[k].index;
        const uint64_t next = (k + 1) % count;
        const uint64_t b = contour.points[next].index;
        if (s >= 1) {
          // Level 0 was written with the caps and s stays below n, so this fills just the rings.
          // The quads below may already name level s + 1, whose points are filled on the next
          // pass.
          hull->points[vertex(s, a, offset + k)] = lift(step, flat->points[a]);
        }
        const uint32_t as = vertex(s, a, offset + k);
        const uint32_t bs = vertex(s, b, offset + next);
        const uint32_t an = vertex(s + 1, a, offset + k);
        const uint32_t bn = vertex(s + 1, b, offset + next);
        if (flip) {
          // The same four corners in the opposite order, which turns the wall's face round.
          setQuad(hull->quads[quad++], bs, as, an, bn);
        } else {
          setQuad(hull->quads[quad++], as, bs, bn, an);
        }
      }
      offset += count;
    }
  }
  finish(*hull, flat);
  return hull;
}

template <typename T>
PolygonHull3D<T>* SweptHulls<T>::lathe(PolygonHull3D<T>* p_hull, const Lathe<T>& p_lathe,
                                       const List<Polygon2D<T>*>& p_polygons, bool_t p_skipPerturbation,
                                       uint32_t p_steps) {
  // Unlike an extrusion, a lathe needs at least three steps, sliced or not.
  if (p_steps <= 2) {
    ZOR_LOG_WARN("Unable to generate lathe with steps:%u", p_steps);
    return nullptr;
  }
  PolygonHull2D<T>* flat = PolygonTessellation<T>::toHull2D(nullptr, p_polygons, TRUE, p_skipPerturbation);
  if (flat == nullptr) {
    return nullptr;
  }
  if (flat->triangles.isEmpty()) {
    flat->release();
    return nullptr;
  }
  const uint64_t n = p_steps;
  const uint64_t P = flat->points.getSize();
  const uint64_t R = flat->triangles.getSize();
  // The comparison with zero is exact: a point even slightly off the axis gets a ring of its own.
  const auto onAxis = [&](uint64_t p_index) { return flat->points[p_index].x == static_cast<T>(0); };

  // Per contour point its ring number (its place among the contour's points off the axis); the
  // counts of side edges, axis edges and ring points.
  Array<uint32_t> ringNumbers;
  Array<uint64_t> ringOffsets;
  uint64_t sideEdges = 0;
  uint64_t axisEdges = 0;
  uint64_t ringSize = 0;
  for (size_t c = 0; c < flat->contours.getSize(); ++c) {
    const Contour2D<T>* contour = flat->contours[c];
    ZOR_ASSERT(contour != NULL);
    ringOffsets.pushBack(ringSize);
    const uint64_t count = contour->points.getSize();
    uint32_t ring = 0;
    for (uint64_t k = 0; k < count; ++k) {
      const uint64_t a = contour->points[k].index;
      // Stored before the increment, so a point on the axis gets a number that is not used for it.
      // A contour of axis, off, off, axis gives 0, 0, 1, 2 and a ring of 2 points.
      ringNumbers.pushBack(ring);
      if (a < P && !onAxis(a)) {
        ++ring;
      }
      const uint64_t b = contour->points[(k + 1) % count].index;
      if (a >= P || b >= P) {
        continue;
      }
      const bool aOn = onAxis(a);
      const bool bOn = onAxis(b);
      // Two ends off the axis sweep a quad per step, one end a triangle per step, and an edge
      // lying on the axis sweeps no surface.
      if (!aOn && !bOn) {
        ++sideEdges;
      } else if (aOn != bOn) {
        ++axisEdges;
      }
    }
    ringSize += ring;
  }

  ShapeTransform3D<T> start = p_lathe.startTransform;
  ShapeTransform3D<T> end = p_lathe.endTransform;
  const bool sliced = p_lathe.slice != FALSE;
  if (sliced) {
    start.eulerRotation.y += p_lathe.sliceFrom;
    end.eulerRotation.y += p_lathe.sliceTo;
  } else {
    end.eulerRotation.y += static_cast<T>(360);
  }
  const uint64_t f = ringSize;
  const uint64_t d = axisEdges;
  // The contour axis, off, off, axis has one side edge, d = 2 and f = 2. For n = 4 the full turn
  // needs 4 * 2 + 2 = 10 points, 8 triangles and 4 quads. Sliced, with P = 4 and R = 2, it needs 8
  // + 2 + 3 * 2 = 16 points and 4 + 8 = 12 triangles.
  const HullSizes sizes = sliced ? HullSizes{2 * P + d + (n - 1) * f, 2 * R + n * d, n * sideEdges}
                                 : HullSizes{n * f + d, n * d, n * sideEdges};
  if (!sizes.fits()) {
    ZOR_LOG_WARN("Unable to generate lathe with steps:%u", p_steps);
    flat->release();
    return nullptr;
  }
  PolygonHull3D<T>* hull = sizedHull(p_hull, sizes, "lathe");
  if (hull == nullptr) {
    flat->release();
    return nullptr;
  }
  uint64_t triangle = 0;
  if (sliced) {
    writeCaps(*hull, *flat, start.getTransformMatrix(), end.getTransformMatrix());
    // The cut faces take the first 2R triangles, so the triangles around the axis follow them.
    triangle = 2 * R;
  }
  const uint64_t axisBase = sliced ? 2 * P : 0;
  const uint64_t ringBase = axisBase + d;
  // The vertex of a ring point at a level: a ring, or (sliced) the start or the end cut face.
  const auto vertex = [&](uint64_t p_level, uint64_t p_index, uint64_t p_ringPoint) {
    if (sliced) {
      if (p_level == 0) {
        return static_cast<uint32_t>(p_index);
      }
      if (p_level == n) {
        return static_cast<uint32_t>(P + p_index);
      }
      return static_cast<uint32_t>(ringBase + (p_level - 1) * f + p_ringPoint);
    }
    // The modulo closes a full turn: level n is ring 0 again, so the last step joins ring n - 1 to
    // the first ring without duplicate points.
    return static_cast<uint32_t>(ringBase + (p_level % n) * f + p_ringPoint);
  };
  const T factor = static_cast<T>(1) / static_cast<T>(p_steps);
  uint64_t quad = 0;
  for (uint64_t s = 0; s < n; ++s) {
    const Matrix4x4<T> step = start.interpolate(end, static_cast<T>(s) * factor);
    const bool ringLevel = !sliced || s >= 1;
    // Restarts at each step, so the same axis edge finds the same axis vertex every time; this
    // relies on the contours being walked in the same order.
    uint64_t axisSlot = 0;
    size_t numbered = 0;
    for (size_t c = 0; c < flat->contours.getSize(); ++c) {
      const Contour2D<T>& contour = *flat->contours[c];
      const uint64_t count = contour.points.getSize();
      const bool flip = isFlipped(contour);
      const uint64_t offset = ringOffsets[c];
      for (uint64_t k = 0; k < count; ++k) {
        const uint64_t next = (k + 1) % count;
        const uint64_t a = contour.points[k].index;
        const uint64_t b = contour.points[next].index;
        // The numbers of all contours lie in one array, so numbered skips those of earlier
        // contours, while offset skips their points within a ring.
        const uint64_t aRing = offset + ringNumbers[numbered + k];
        const uint64_t bRing = offset + ringNumbers[numbered + next];
        // The same edges are skipped as in the counting pass; a different test here would put the
        // indices out of step with the allocated sizes.
        if (a >= P || b >= P) {
          continue;
        }
        const bool aOn = onAxis(a);
        const bool bOn = onAxis(b);
        if (!aOn && ringLevel) {
          hull->points[vertex(s, a, aRing)] = lift(step, flat->points[a]);
        }
        if (!aOn && !bOn) {
          const uint32_t as = vertex(s, a, aRing);
          const uint32_t bs = vertex(s, b, bRing);
          const uint32_t an = vertex(s + 1, a, aRing);
          const uint32_t bn = vertex(s + 1, b, bRing);
          if (flip) {
            setQuad(hull->quads[quad++], bs, as, an, bn);
          } else {
            setQuad(hull->quads[quad++], as, bs, bn, an);
          }
        } else if (aOn != bOn) {
          const uint32_t z = static_cast<uint32_t>(axisBase + axisSlot);
          const uint64_t onIndex = aOn ? a : b;
          // One vertex per axis edge serves its triangles at all n steps, so it is written once,
          // placed by the start transform.
          if (s == 0) {
            hull->points[z] = step.transform(Vector3<T>(0, flat->points[onIndex].y, 0));
          }
          if (aOn) {
            const uint32_t bs = vertex(s, b, bRing);
            const uint32_t bn = vertex(s + 1, b, bRing);
            if (flip) {
              setTriangle(hull->triangles[triangle++], bs, z, bn);
            } else {
              // This is the quad as, bs, bn, an with as and an merged into the axis vertex, which
              // keeps the winding in line with the neighbouring quads.
              setTriangle(hull->triangles[triangle++], z, bs, bn);
            }
          } else {
            const uint32_t as = vertex(s, a, aRing);
            const uint32_t an = vertex(s + 1, a, aRing);
            if (flip) {
              setTriangle(hull->triangles[triangle++], z, as, an);
            } else {
              setTriangle(hull->triangles[triangle++], as, z, an);
            }
          }
          ++axisSlot;
        }
      }
      numbered += count;
    }
  }
  finish(*hull, flat);
  return hull;
}

template struct SweptHulls<float>;
template struct SweptHulls<double>;

}  // namespace zor
