// The ellipse of an ellipse element: its two semi-axes about the shape's origin.
#pragma once

#include <cstdint>

#include "zor_common/math/vector2.h"
#include "zor_common/shape2d/shape2d.h"

namespace zor {

template <typename T>
class Ellipse : public Shape2D<T> {
 public:
  Ellipse(const ExtVector2<T>& p_origin, const Vector2<T>& p_axis) : Shape2D<T>(p_origin), axis(p_axis) {}

  ZOR_SHAPE_LEVEL_SERVICES(Ellipse, Shape2D<T>)
  ZOR_SHAPE_READ_SERVICE()
  const String& getClassName() const override { return zor_getNameAssociatedToType<Ellipse<T>>(); }
  uint32_t getID() const override { return 4; }

#define ZOR_ELLIPSE_FIELDS(p_row) p_row(Member, Vector2<T>, axis, "axis")
  ZOR_SHAPE_FIELDS(Ellipse, ZOR_ELLIPSE_FIELDS)
#undef ZOR_ELLIPSE_FIELDS
};

}  // namespace zor
