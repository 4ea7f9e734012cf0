// The parameters of a solid made by turning a 2D profile about the Y axis, through the whole turn
// or a slice of it between two angles in degrees: caps that close the cut faces, fillets that
// round their edges, with their radius and profile, and the placements of the profile at the two
// ends of the turn. The generators of the solids of revolution make their hulls through one. The
// profile is held beside the value by its owner. Every field is a child element of the text
// formats, after the origin.
#pragma once

#include <cstdint>

#include "zor_common/layout/ext_vector3.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/layout/shape_transform3d.h"
#include "zor_common/shape3d/shape3d.h"

namespace zor {

template <typename T>
class Lathe : public Shape3D<T> {
 public:
  Lathe(const ExtVector3<T>& p_origin, bool_t p_slice, const T& p_sliceFrom, const T& p_sliceTo, bool_t p_sliceStartCap,
        bool_t p_sliceStartFillet, const T& p_sliceStartFilletRadius, FilletTypeEnum p_sliceStartFilletType,
        bool_t p_sliceEndCap, bool_t p_sliceEndFillet, const T& p_sliceEndFilletRadius,
        FilletTypeEnum p_sliceEndFilletType, const ShapeTransform3D<T>& p_startTransform,
        const ShapeTransform3D<T>& p_endTransform)
      : Shape3D<T>(p_origin),
        slice(p_slice),
        sliceFrom(p_sliceFrom),
        sliceTo(p_sliceTo),
        sliceStartCap(p_sliceStartCap),
        sliceStartFillet(p_sliceStartFillet),
        sliceStartFilletRadius(p_sliceStartFilletRadius),
        sliceStartFilletType(p_sliceStartFilletType),
        sliceEndCap(p_sliceEndCap),
        sliceEndFillet(p_sliceEndFillet),
        sliceEndFilletRadius(p_sliceEndFilletRadius),
        sliceEndFilletType(p_sliceEndFilletType),
        startTransform(p_startTransform),
        endTransform(p_endTransform) {}

  ZOR_SHAPE_LEVEL_SERVICES(Lathe, Shape3D<T>)
  ZOR_SHAPE_READ_SERVICE()
  const String& getClassName() const override { return zor_getNameAssociatedToType<Lathe<T>>(); }
  uint32_t getID() const override { return 11; }

#define ZOR_LATHE_FIELDS(p_row)                                                                            \
  p_row(Element, bool_t, slice, "slice", FALSE)                                                            \
      p_row(Element, T, sliceFrom, "sliceFrom", 0)                                                         \
      p_row(Element, T, sliceTo, "sliceTo", 180)                                                           \
      p_row(Element, bool_t, sliceStartCap, "sliceStartCap", TRUE)                                         \
      p_row(Element, bool_t, sliceStartFillet, "sliceStartFillet", FALSE)                                  \
      p_row(Element, T, sliceStartFilletRadius, "sliceStartFilletRadius", 10)                              \
      p_row(Element, FilletTypeEnum, sliceStartFilletType, "sliceStartFilletType", FilletTypeEnum::LINEAR, \
            zor_convertFilletTypeEnum)                                                                     \
      p_row(Element, bool_t, sliceEndCap, "sliceEndCap", TRUE)                                             \
      p_row(Element, bool_t, sliceEndFillet, "sliceEndFillet", FALSE)                                      \
      p_row(Element, T, sliceEndFilletRadius, "sliceEndFilletRadius", 10)                                  \
      p_row(Element, FilletTypeEnum, sliceEndFilletType, "sliceEndFilletType", FilletTypeEnum::LINEAR,     \
            zor_convertFilletTypeEnum)                                                                     \
      p_row(Element, ShapeTransform3D<T>, startTransform, "startTransform")                                \
      p_row(Element, ShapeTransform3D<T>, endTransform, "endTransform")
  ZOR_SHAPE_FIELDS(Lathe, ZOR_LATHE_FIELDS)
#undef ZOR_LATHE_FIELDS
};

}  // namespace zor
