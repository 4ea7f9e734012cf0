// A cylinder along the Y axis as a shape value: its upper end at y = -height/2, its lower end at
// +height/2, caps that close and fillets that round each end, and an optional slice of the turn.
// Its fields are child elements of the text formats, after the origin.
#pragma once

#include <cstdint>

#include "zor_common/layout/box.h"
#include "zor_common/layout/ext_vector3.h"
#include "zor_common/shape3d/shape3d.h"

namespace zor {

template <typename T>
class Cylinder : public Shape3D<T> {
 public:
  Cylinder(const ExtVector3<T>& p_origin, const T& p_radius, const T& p_height, bool_t p_upperCap, bool_t p_upperFillet,
           const T& p_upperFilletRadius, bool_t p_lowerCap, bool_t p_lowerFillet, const T& p_lowerFilletRadius,
           bool_t p_slice, const T& p_sliceFrom, const T& p_sliceTo, bool_t p_sliceStartCap, bool_t p_sliceEndCap)
      : Shape3D<T>(p_origin),
        radius(p_radius),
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

  ZOR_SHAPE_LEVEL_SERVICES(Cylinder, Shape3D<T>)
  ZOR_SHAPE_READ_SERVICE()
  const String& getClassName() const override { return zor_getNameAssociatedToType<Cylinder<T>>(); }
  uint32_t getID() const override { return 7; }

  // The box of the whole cylinder in its own frame.
  virtual void extractBoundingBox(Box<T>& p_box) const {
    p_box = Box<T>(-radius, -height * T(0.5), -radius, radius + radius, height, radius + radius);
  }

#define ZOR_CYLINDER_FIELDS(p_row)                                  \
  p_row(Element, T, radius, "radius", 50)                           \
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
  ZOR_SHAPE_FIELDS(Cylinder, ZOR_CYLINDER_FIELDS)
#undef ZOR_CYLINDER_FIELDS
};

}  // namespace zor
