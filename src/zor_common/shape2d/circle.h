// The circle of a circle element, a radial pattern or a torus's cross-section: a radius about
// the shape's origin.
#pragma once

#include <cstdint>

#include "zor_common/shape2d/shape2d.h"

namespace zor {

template <typename T>
class Circle : public Shape2D<T> {
 public:
  Circle(const ExtVector2<T>& p_origin, const T& p_radius) : Shape2D<T>(p_origin), radius(p_radius) {}

  ZOR_SHAPE_LEVEL_SERVICES(Circle, Shape2D<T>)
  ZOR_SHAPE_READ_SERVICE()
  const String& getClassName() const override { return zor_getNameAssociatedToType<Circle<T>>(); }
  uint32_t getID() const override { return 3; }

#define ZOR_CIRCLE_FIELDS(p_row) p_row(Number, T, radius, "radius", 0)
  ZOR_SHAPE_FIELDS(Circle, ZOR_CIRCLE_FIELDS)
#undef ZOR_CIRCLE_FIELDS
};

}  // namespace zor
