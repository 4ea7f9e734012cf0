// A piece of an elliptic outline between two angles in degrees (0 along +x, 90 along +y), closed
// through its centre into a pie slice unless told otherwise: an arc element, a sphere's profile.
#pragma once

#include <cstdint>

#include "zor_common/math/vector2.h"
#include "zor_common/shape2d/shape2d.h"

namespace zor {

template <typename T>
class Arc : public Shape2D<T> {
 public:
  Arc(const ExtVector2<T>& p_origin, const Vector2<T>& p_axis, const T& p_startAngle, const T& p_endAngle,
      bool_t p_closed)
      : Shape2D<T>(p_origin), axis(p_axis), startAngle(p_startAngle), endAngle(p_endAngle), closed(p_closed) {}

  ZOR_SHAPE_LEVEL_SERVICES(Arc, Shape2D<T>)
  ZOR_SHAPE_READ_SERVICE()
  const String& getClassName() const override { return zor_getNameAssociatedToType<Arc<T>>(); }
  uint32_t getID() const override { return 5; }

#define ZOR_ARC_FIELDS(p_row)                                                                           \
  p_row(Member, Vector2<T>, axis, "axis") p_row(Number, T, startAngle, "startAngle", 0)                 \
      p_row(Number, T, endAngle, "endAngle", 0) p_row(Flag, bool_t, closed, "closed", TRUE)
  ZOR_SHAPE_FIELDS(Arc, ZOR_ARC_FIELDS)
#undef ZOR_ARC_FIELDS
};

}  // namespace zor
