// A ring swept by a circle about the Y axis as a shape value, with an optional slice of the turn
// whose cut faces caps may close and fillets round. Its fields are child elements of the text
// formats, after the origin.
#pragma once

#include <cstdint>

#include "zor_common/layout/box.h"
#include "zor_common/layout/ext_vector3.h"
#include "zor_common/shape3d/shape3d.h"

namespace zor {

template <typename T>
class Torus : public Shape3D<T> {
 public:
  Torus(const ExtVector3<T>& p_origin, const T& p_ringRadius, const T& p_tubeRadius, bool_t p_slice,
        const T& p_sliceFrom, const T& p_sliceTo, bool_t p_sliceStartCap, bool_t p_sliceStartFillet,
        const T& p_sliceStartFilletRadius, bool_t p_sliceEndCap, bool_t p_sliceEndFillet,
        const T& p_sliceEndFilletRadius)
      : Shape3D<T>(p_origin),
        ringRadius(p_ringRadius),
        tubeRadius(p_tubeRadius),
        slice(p_slice),
        sliceFrom(p_sliceFrom),
        sliceTo(p_sliceTo),
        sliceStartCap(p_sliceStartCap),
        sliceStartFillet(p_sliceStartFillet),
        sliceStartFilletRadius(p_sliceStartFilletRadius),
        sliceEndCap(p_sliceEndCap),
        sliceEndFillet(p_sliceEndFillet),
        sliceEndFilletRadius(p_sliceEndFilletRadius) {}

  ZOR_SHAPE_LEVEL_SERVICES(Torus, Shape3D<T>)
  ZOR_SHAPE_READ_SERVICE()
  const String& getClassName() const override { return zor_getNameAssociatedToType<Torus<T>>(); }
  uint32_t getID() const override { return 5; }

  // The box of the whole ring, sliced or not, in its own frame.
  virtual void extractBoundingBox(Box<T>& p_box) const {
    const T outer = ringRadius + tubeRadius;
    p_box = Box<T>(-outer, -tubeRadius, -outer, outer + outer, tubeRadius + tubeRadius, outer + outer);
  }

#define ZOR_TORUS_FIELDS(p_row)                                               \
  p_row(Element, T, ringRadius, "ringRadius", 200)                            \
      p_row(Element, T, tubeRadius, "tubeRadius", 50)                         \
      p_row(Element, bool_t, slice, "slice", FALSE)                           \
      p_row(Element, T, sliceFrom, "sliceFrom", 0)                            \
      p_row(Element, T, sliceTo, "sliceTo", 180)                              \
      p_row(Element, bool_t, sliceStartCap, "sliceStartCap", TRUE)            \
      p_row(Element, bool_t, sliceStartFillet, "sliceStartFillet", FALSE)     \
      p_row(Element, T, sliceStartFilletRadius, "sliceStartFilletRadius", 10) \
      p_row(Element, bool_t, sliceEndCap, "sliceEndCap", TRUE)                \
      p_row(Element, bool_t, sliceEndFillet, "sliceEndFillet", FALSE)         \
      p_row(Element, T, sliceEndFilletRadius, "sliceEndFilletRadius", 10)
  ZOR_SHAPE_FIELDS(Torus, ZOR_TORUS_FIELDS)
#undef ZOR_TORUS_FIELDS
};

}  // namespace zor
