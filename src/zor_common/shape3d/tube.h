// A hollow cylinder along the Y axis as a shape value: an inner and an outer radius, caps and
// fillets at both ends, and an optional slice of the turn whose cut faces caps may close and
// fillets round. Its fields are child elements of the text formats, after the origin.
#pragma once

#include <cstdint>

#include "zor_common/layout/box.h"
#include "zor_common/layout/ext_vector3.h"
#include "zor_common/shape3d/shape3d.h"

namespace zor {

// Holds the parameters of a tube and works out one thing from them, its bounding box; no mesh is
// built here. The constructor fills the fields that the row list near the end of the class names,
// and the service macros work on the same shape level, with the origin kept in the Shape3D base.
// No call has to come before another, since the box is computed afresh from the current fields
// each time.
template <typename T>
class Tube : public Shape3D<T> {
 public:
  // Values are stored as given: the radii are not compared, and the slice angles and fillet radii
  // are kept even when their flags are FALSE. Many neighbouring parameters share a type, so two
  // swapped arguments still compile.
  Tube(const ExtVector3<T>& p_origin, const T& p_innerRadius, const T& p_outerRadius, const T& p_height,
       bool_t p_upperCap, bool_t p_upperFillet, const T& p_upperFilletRadius, bool_t p_lowerCap, bool_t p_lowerFillet,
       const T& p_lowerFilletRadius, bool_t p_slice, const T& p_sliceFrom, const T& p_sliceTo, bool_t p_sliceStartCap,
       bool_t p_sliceStartFillet, const T& p_sliceStartFilletRadius, bool_t p_sliceEndCap, bool_t p_sliceEndFillet,
       const T& p_sliceEndFilletRadius)
      : Shape3D<T>(p_origin),
        innerRadius(p_innerRadius),
        outerRadius(p_outerRadius),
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
        sliceStartFillet(p_sliceStartFillet),
        sliceStartFilletRadius(p_sliceStartFilletRadius),
        sliceEndCap(p_sliceEndCap),
        sliceEndFillet(p_sliceEndFillet),
        sliceEndFilletRadius(p_sliceEndFilletRadius) {}

  // The second argument names the direct base, as RoundedCuboid names Cuboid<T>, so it must change
  // along with the class's base.
  ZOR_SHAPE_LEVEL_SERVICES(Tube, Shape3D<T>)
  ZOR_SHAPE_READ_SERVICE()
  const String& getClassName() const override { return zor_getNameAssociatedToType<Tube<T>>(); }
  // Must differ from the other shapes' numbers, such as 7 for the cylinder and 8 for the cone.
  uint32_t getID() const override { return 9; }

  // The outer wall's box, whatever the inner radius.
  virtual void extractBoundingBox(Box<T>& p_box) const {
    // Lowest corner first, then the three sizes. An outer radius of 50 and a height of 100 give
    // the corner (-50, -50, -50) and sizes of 100 each. Slice and fillets change nothing, and the
    // origin is not added.
    p_box = Box<T>(-outerRadius, -height * T(0.5), -outerRadius, outerRadius + outerRadius, height,
                   outerRadius + outerRadius);
  }

// Each row gives the text form, type, member, text name and default. The rows keep the order of
// the constructor's initialisers.
#define ZOR_TUBE_FIELDS(p_row)                                                \
  p_row(Element, T, innerRadius, "innerRadius", 30)                           \
      p_row(Element, T, outerRadius, "outerRadius", 50)                       \
      p_row(Element, T, height, "height", 100)                                \
      p_row(Element, bool_t, upperCap, "upperCap", TRUE)                      \
      p_row(Element, bool_t, upperFillet, "upperFillet", FALSE)               \
      p_row(Element, T, upperFilletRadius, "upperFilletRadius", 10)           \
      p_row(Element, bool_t, lowerCap, "lowerCap", TRUE)                      \
      p_row(Element, bool_t, lowerFillet, "lowerFillet", FALSE)               \
      p_row(Element, T, lowerFilletRadius, "lowerFilletRadius", 10)           \
      p_row(Element, bool_t, slice, "slice", FALSE)                           \
      p_row(Element, T, sliceFrom, "sliceFrom", 0)                            \
      p_row(Element, T, sliceTo, "sliceTo", 180)                              \
      p_row(Element, bool_t, sliceStartCap, "sliceStartCap", TRUE)            \
      p_row(Element, bool_t, sliceStartFillet, "sliceStartFillet", FALSE)     \
      p_row(Element, T, sliceStartFilletRadius, "sliceStartFilletRadius", 10) \
      p_row(Element, bool_t, sliceEndCap, "sliceEndCap", TRUE)                \
      p_row(Element, bool_t, sliceEndFillet, "sliceEndFillet", FALSE)         \
      p_row(Element, T, sliceEndFilletRadius, "sliceEndFilletRadius", 10)
  // Expands the row list, so it has to stand between the list's definition and its #undef.
  ZOR_SHAPE_FIELDS(Tube, ZOR_TUBE_FIELDS)
#undef ZOR_TUBE_FIELDS
};

}  // namespace zor
