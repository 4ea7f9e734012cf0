// A truncated cone along the Y axis as a shape value, a radius for each end (by default a point at
// the upper end), with the caps, fillets and slice of the cylinder. Its fields are child elements
// of the text formats, after the origin.
#pragma once

#include <cstdint>

#include "zor_common/layout/box.h"
#include "zor_common/layout/ext_vector3.h"
#include "zor_common/shape3d/shape3d.h"

namespace zor {

template <typename T>
class Cone : public Shape3D<T> {
 public:
  Cone(const ExtVector3<T>& p_origin, const T& p_upperRadius, const T& p_lowerRadius, const T& p_height,
       bool_t p_upperCap, bool_t p_upperFillet, const T& p_upperFilletRadius, bool_t p_lowerCap, bool_t p_lowerFillet,
       const T& p_lowerFilletRadius, bool_t p_slice, const T& p_sliceFrom, const T& p_sliceTo, bool_t p_sliceStartCap,
       bool_t p_sliceEndCap)
      : Shape3D<T>(p_origin),
        upperRadius(p_upperRadius),
        lowerRadius(p_lowerRadius),
        height(p_height),
        upperCap(p_upperCap),
        upperFillet(p_upperFillet),
        upperFilletRadius(p_upperFilletRadius),
        lowerCap(p_lowerCap),
        lowerFillet(p_lowerFillet),
        lowerFilletRadius(p_lowerFilletRadius),
        slice(p_slice),
        sliceFrom(p_sliceFrom),
        sliceTo(p_sliceTo),
        sliceStartCap(p_sliceStartCap),
        sliceEndCap(p_sliceEndCap) {}

  ZOR_SHAPE_LEVEL_SERVICES(Cone, Shape3D<T>)
  ZOR_SHAPE_READ_SERVICE()
  const String& getClassName() const override { return zor_getNameAssociatedToType<Cone<T>>(); }
  uint32_t getID() const override { return 8; }

  // The wider end's radius; the lower one when they are equal or either is NaN.
  virtual void extractBoundingBox(Box<T>& p_box) const {
    const T radius = upperRadius > lowerRadius ? upperRadius : lowerRadius;
    p_box = Box<T>(-radius, -height * T(0.5), -radius, radius + radius, height, radius + radius);
  }

#define ZOR_CONE_FIELDS(p_row)                                      \
  p_row(Element, T, upperRadius, "upperRadius", 0)                  \
      p_row(Element, T, lowerRadius, "lowerRadius", 50)             \
      p_row(Element, T, height, "height", 100)                      \
      p_row(Element, bool_t, upperCap, "upperCap", TRUE)            \
      p_row(Element, bool_t, upperFillet, "upperFillet", FALSE)     \
      p_row(Element, T, upperFilletRadius, "upperFilletRadius", 10) \
      p_row(Element, bool_t, lowerCap, "lowerCap", TRUE)            \
      p_row(Element, bool_t, lowerFillet, "lowerFillet", FALSE)     \
      p_row(Element, T, lowerFilletRadius, "lowerFilletRadius", 10) \
      p_row(Element, bool_t, slice, "slice", FALSE)                 \
      p_row(Element, T, sliceFrom, "sliceFrom", 0)                  \
      p_row(Element, T, sliceTo, "sliceTo", 180)                    \
      p_row(Element, bool_t, sliceStartCap, "sliceStartCap", TRUE)  \
      p_row(Element, bool_t, sliceEndCap, "sliceEndCap", TRUE)
  ZOR_SHAPE_FIELDS(Cone, ZOR_CONE_FIELDS)
#undef ZOR_CONE_FIELDS
};

}  // namespace zor
