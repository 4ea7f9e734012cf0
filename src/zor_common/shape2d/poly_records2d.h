// The pieces of a tessellated 2D shape, each naming positions by index into an array of 2D
// positions that its owner holds: a point of an outline and its normal, an edge of an outline and
// its normal, a triangle and a quadrilateral of the surface. Plain values held in arrays; nothing
// checks an index against the positions when it is stored, the algorithms that use them skip one
// that is out of range.
#pragma once

#include <cstdint>

#include "zor_common/math/vector2.h"
#include "zor_common/shape2d/shape_type_names.h"
#include "zor_common/shape2d/shape_value_services.h"

namespace zor {

template <typename T>
class PolyPoint2D {
 public:
  ZOR_SHAPE_RECORD_SERVICES(PolyPoint2D)

#define ZOR_POLY_POINT2D_FIELDS(p_row) \
  p_row(Number, uint32_t, index, "index", 0u) p_row(Member, Vector2<T>, normal, "normal")
  ZOR_SHAPE_FIELDS(PolyPoint2D, ZOR_POLY_POINT2D_FIELDS)
#undef ZOR_POLY_POINT2D_FIELDS
};

// An edge runs from indices[0] to indices[1].
template <typename T>
class PolyEdge2D {
 public:
  ZOR_SHAPE_RECORD_SERVICES(PolyEdge2D)

#define ZOR_POLY_EDGE2D_FIELDS(p_row) \
  p_row(Run, uint32_t[2], indices, "indices") p_row(Member, Vector2<T>, normal, "normal")
  ZOR_SHAPE_FIELDS(PolyEdge2D, ZOR_POLY_EDGE2D_FIELDS)
#undef ZOR_POLY_EDGE2D_FIELDS
};

// T only names the type: both instances hold the same indices.
template <typename T>
class PolyTriangle2D {
 public:
  ZOR_SHAPE_RECORD_SERVICES(PolyTriangle2D)

#define ZOR_POLY_TRIANGLE2D_FIELDS(p_row) p_row(Run, uint32_t[3], indices, "indices")
  ZOR_SHAPE_FIELDS(PolyTriangle2D, ZOR_POLY_TRIANGLE2D_FIELDS)
#undef ZOR_POLY_TRIANGLE2D_FIELDS
};

template <typename T>
class PolyQuad2D {
 public:
  ZOR_SHAPE_RECORD_SERVICES(PolyQuad2D)

#define ZOR_POLY_QUAD2D_FIELDS(p_row) p_row(Run, uint32_t[4], indices, "indices")
  ZOR_SHAPE_FIELDS(PolyQuad2D, ZOR_POLY_QUAD2D_FIELDS)
#undef ZOR_POLY_QUAD2D_FIELDS
};

}  // namespace zor
