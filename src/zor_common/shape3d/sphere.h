// A sphere about its origin as a shape value, with an optional slice of the turn about the Y axis
// whose cut faces caps may close. Its fields are attributes of the text formats.
#pragma once

#include <cstdint>

#include "zor_common/layout/box.h"
#include "zor_common/layout/ext_vector3.h"
#include "zor_common/shape3d/shape3d.h"

namespace zor {

template <typename T>
class Sphere : public Shape3D<T> {
 public:
  Sphere(const ExtVector3<T>& p_origin, const T& p_radius, bool_t p_slice, const T& p_sliceFrom, const T& p_sliceTo,
         bool_t p_sliceStartCap, bool_t p_sliceEndCap)
      : Shape3D<T>(p_origin),
        radius(p_radius),
        slice(p_slice),
        sliceFrom(p_sliceFrom),
        sliceTo(p_sliceTo),
        sliceStartCap(p_sliceStartCap),
        sliceEndCap(p_sliceEndCap) {}

  ZOR_SHAPE_LEVEL_SERVICES(Sphere, Shape3D<T>)
  ZOR_SHAPE_READ_SERVICE()
  const String& getClassName() const override { return zor_getNameAssociatedToType<Sphere<T>>(); }
  uint32_t getID() const override { return 4; }

  // The box of the whole sphere, sliced or not, in its own frame.
  virtual void extractBoundingBox(Box<T>& p_box) const {
    p_box = Box<T>(-radius, -radius, -radius, radius + radius, radius + radius, radius + radius);
  }

#define ZOR_SPHERE_FIELDS(p_row)                                \
  p_row(Number, T, radius, "radius", 100)                       \
      p_row(Flag, bool_t, slice, "slice", FALSE)                \
      p_row(Number, T, sliceFrom, "sliceFrom", 0)               \
      p_row(Number, T, sliceTo, "sliceTo", 180)                 \
      p_row(Flag, bool_t, sliceStartCap, "sliceStartCap", TRUE) \
      p_row(Flag, bool_t, sliceEndCap, "sliceEndCap", TRUE)
  ZOR_SHAPE_FIELDS(Sphere, ZOR_SPHERE_FIELDS)
#undef ZOR_SPHERE_FIELDS
};

}  // namespace zor
