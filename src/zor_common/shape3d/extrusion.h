// The parameters of a solid made by carrying a 2D profile from a start placement to an end
// placement: caps that close the two ends, fillets that round the edges between a cap and the
// side, with their radius and profile, and the two placements. The profile is held beside the
// value by its owner; the geometry module makes the hull. Every field is a child element of the
// text formats, after the origin.
#pragma once

#include <cstdint>

#include "zor_common/layout/ext_vector3.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/layout/shape_transform3d.h"
#include "zor_common/shape3d/shape3d.h"

namespace zor {

template <typename T>
class Extrusion : public Shape3D<T> {
 public:
  Extrusion(const ExtVector3<T>& p_origin, bool_t p_startCap, bool_t p_startFillet, const T& p_startFilletRadius,
            FilletTypeEnum p_startFilletType, bool_t p_endCap, bool_t p_endFillet, const T& p_endFilletRadius,
            FilletTypeEnum p_endFilletType, const ShapeTransform3D<T>& p_startTransform,
            const ShapeTransform3D<T>& p_endTransform)
      : Shape3D<T>(p_origin),
        startCap(p_startCap),
        startFillet(p_startFillet),
        startFilletRadius(p_startFilletRadius),
        startFilletType(p_startFilletType),
        endCap(p_endCap),
        endFillet(p_endFillet),
        endFilletRadius(p_endFilletRadius),
        endFilletType(p_endFilletType),
        startTransform(p_startTransform),
        endTransform(p_endTransform) {}

  ZOR_SHAPE_LEVEL_SERVICES(Extrusion, Shape3D<T>)
  ZOR_SHAPE_READ_SERVICE()
  const String& getClassName() const override { return zor_getNameAssociatedToType<Extrusion<T>>(); }
  uint32_t getID() const override { return 10; }

#define ZOR_EXTRUSION_FIELDS(p_row)                                                              \
  p_row(Element, bool_t, startCap, "startCap", TRUE)                                             \
      p_row(Element, bool_t, startFillet, "startFillet", FALSE)                                  \
      p_row(Element, T, startFilletRadius, "startFilletRadius", 10)                              \
      p_row(Element, FilletTypeEnum, startFilletType, "startFilletType", FilletTypeEnum::LINEAR, \
            zor_convertFilletTypeEnum)                                                           \
      p_row(Element, bool_t, endCap, "endCap", TRUE)                                             \
      p_row(Element, bool_t, endFillet, "endFillet", FALSE)                                      \
      p_row(Element, T, endFilletRadius, "endFilletRadius", 10)                                  \
      p_row(Element, FilletTypeEnum, endFilletType, "endFilletType", FilletTypeEnum::LINEAR,     \
            zor_convertFilletTypeEnum)                                                           \
      p_row(Element, ShapeTransform3D<T>, startTransform, "startTransform")                      \
      p_row(Element, ShapeTransform3D<T>, endTransform, "endTransform")
  ZOR_SHAPE_FIELDS(Extrusion, ZOR_EXTRUSION_FIELDS)
#undef ZOR_EXTRUSION_FIELDS
};

}  // namespace zor
