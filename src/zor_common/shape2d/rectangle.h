// The rectangle of a plane or a 2D rectangle element, and the rounded rectangle whose four
// corners may be rounded: extents from the shape's origin, read by the geometry engine.
#pragma once

#include <cstdint>

#include "zor_common/shape2d/shape2d.h"

namespace zor {

template <typename T>
class Rectangle : public Shape2D<T> {
 public:
  Rectangle(const ExtVector2<T>& p_origin, const T& p_width, const T& p_height)
      : Shape2D<T>(p_origin), width(p_width), height(p_height) {}

  ZOR_SHAPE_LEVEL_SERVICES(Rectangle, Shape2D<T>)
  ZOR_SHAPE_READ_SERVICE()
  const String& getClassName() const override { return zor_getNameAssociatedToType<Rectangle<T>>(); }
  uint32_t getID() const override { return 1; }

#define ZOR_RECTANGLE_FIELDS(p_row) \
  p_row(Number, T, width, "width", 0) p_row(Number, T, height, "height", 0)
  ZOR_SHAPE_FIELDS(Rectangle, ZOR_RECTANGLE_FIELDS)
#undef ZOR_RECTANGLE_FIELDS
};

// The radius is carried also when the corners are not rounded.
template <typename T>
class RoundedRectangle : public Rectangle<T> {
 public:
  RoundedRectangle(const ExtVector2<T>& p_origin, const T& p_width, const T& p_height, bool_t p_fillet,
                   const T& p_filletRadius)
      : Rectangle<T>(p_origin, p_width, p_height), fillet(p_fillet), filletRadius(p_filletRadius) {}

  ZOR_SHAPE_LEVEL_SERVICES(RoundedRectangle, Rectangle<T>)
  ZOR_SHAPE_READ_SERVICE()
  const String& getClassName() const override { return zor_getNameAssociatedToType<RoundedRectangle<T>>(); }
  uint32_t getID() const override { return 2; }

#define ZOR_ROUNDED_RECTANGLE_FIELDS(p_row) \
  p_row(Flag, bool_t, fillet, "fillet", FALSE) p_row(Number, T, filletRadius, "filletRadius", 0)
  ZOR_SHAPE_FIELDS(RoundedRectangle, ZOR_ROUNDED_RECTANGLE_FIELDS)
#undef ZOR_ROUNDED_RECTANGLE_FIELDS
};

}  // namespace zor
