// The root of the 3D shape values and the face records of 3D hulls. A shape holds an anchored
// origin in its parent's space, against which each kind gives its own geometry; shapes are
// reference-counted values over float and double, copied with the copy constructor or
// assignment, never with clone. The records are plain values held in arrays.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/layout/ext_vector3.h"
#include "zor_common/math/value_services.h"
#include "zor_common/math/vector3.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/shape2d/shape_type_names.h"
#include "zor_common/shape2d/shape_value_services.h"
#include "zor_common/text/string.h"

namespace zor {

template <typename T>
class Shape3D : public RefCountedData {
 public:
  explicit Shape3D(const ExtVector3<T>& p_origin) : origin(p_origin) {}
  ZOR_SHAPE_ROOT_SERVICES(Shape3D)

#define ZOR_SHAPE3D_FIELDS(p_row) p_row(Member, ExtVector3<T>, origin, "origin")
  ZOR_SHAPE_FIELDS(Shape3D, ZOR_SHAPE3D_FIELDS)
#undef ZOR_SHAPE3D_FIELDS
};

// A triangular face: its normal follows the right-hand rule over the first, second and third
// index.
template <typename T>
class PolyTriangle3D {
 public:
  ZOR_SHAPE_RECORD_SERVICES(PolyTriangle3D)

#define ZOR_POLY_TRIANGLE3D_FIELDS(p_row) \
  p_row(Run, uint32_t[3], indices, "indices") p_row(Member, Vector3<T>, normal, "normal")
  ZOR_SHAPE_FIELDS(PolyTriangle3D, ZOR_POLY_TRIANGLE3D_FIELDS)
#undef ZOR_POLY_TRIANGLE3D_FIELDS
};

template <typename T>
class PolyQuad3D {
 public:
  ZOR_SHAPE_RECORD_SERVICES(PolyQuad3D)

#define ZOR_POLY_QUAD3D_FIELDS(p_row) \
  p_row(Run, uint32_t[4], indices, "indices") p_row(Member, Vector3<T>, normal, "normal")
  ZOR_SHAPE_FIELDS(PolyQuad3D, ZOR_POLY_QUAD3D_FIELDS)
#undef ZOR_POLY_QUAD3D_FIELDS
};

}  // namespace zor
