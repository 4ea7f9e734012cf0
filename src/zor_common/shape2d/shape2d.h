// The root of the 2D shape values that GUI pages, scenes and material nodes hold: an anchored
// origin in the parent's space, against which each kind of shape gives its own geometry. Shapes
// are reference-counted values over float and double; a copy is made with the copy constructor
// or assignment, never with clone, which stays RefCountedData's.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/layout/ext_vector2.h"
#include "zor_common/math/value_services.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/shape2d/shape_type_names.h"
#include "zor_common/shape2d/shape_value_services.h"
#include "zor_common/text/string.h"

namespace zor {

template <typename T>
class Shape2D : public RefCountedData {
 public:
  explicit Shape2D(const ExtVector2<T>& p_origin) : origin(p_origin) {}
  ZOR_SHAPE_ROOT_SERVICES(Shape2D)

#define ZOR_SHAPE2D_FIELDS(p_row) p_row(Member, ExtVector2<T>, origin, "origin")
  ZOR_SHAPE_FIELDS(Shape2D, ZOR_SHAPE2D_FIELDS)
#undef ZOR_SHAPE2D_FIELDS
};

}  // namespace zor
