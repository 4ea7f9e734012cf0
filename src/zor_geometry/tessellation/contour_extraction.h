// Recovers the outlines of a triangulated area: the edges that only one triangle uses, grouped
// into regions of triangles that share edges, traced into closed contours, each contour measured
// and every contour of a region that is smaller than the region's largest flagged as a hole.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/containers/array.h"
#include "zor_common/math/vector2.h"
#include "zor_common/shape2d/contour2d.h"

namespace zor {

template <typename T>
struct ContourExtraction {
  // p_elements holds three vertex numbers per triangle, a negative one standing for a missing
  // corner; a contour names vertex v as p_base + v in p_points, over which its area is taken.
  // The new contours are appended to p_contours, which owns them, region by region (regions in
  // the order of their lowest triangle), each region's in tracing order.
  static void extract(const int32_t* p_elements, size_t p_elementCount, const Array<Vector2<T>>& p_points,
                      uint32_t p_base, Array<Contour2D<T>*>& p_contours);
};

}  // namespace zor
