// Boxes centred on their origin as shape values: the plain cuboid of three sizes, and the rounded
// cuboid, whose edges a fillet may round. Like every solid they hold parameters only: the geometry
// module makes their hulls. Their fields are attributes of the text formats.
#pragma once

#include <cstdint>

#include "zor_common/layout/box.h"
#include "zor_common/layout/ext_vector3.h"
#include "zor_common/shape3d/shape3d.h"

namespace zor {

template <typename T>
class Cuboid : public Shape3D<T> {
 public:
  Cuboid(const ExtVector3<T>& p_origin, const T& p_width, const T& p_height, const T& p_depth)
      : Shape3D<T>(p_origin), width(p_width), height(p_height), depth(p_depth) {}

  ZOR_SHAPE_LEVEL_SERVICES(Cuboid, Shape3D<T>)
  ZOR_SHAPE_READ_SERVICE()
  const String& getClassName() const override { return zor_getNameAssociatedToType<Cuboid<T>>(); }
  uint32_t getID() const override { return 2; }

  // The box of the whole solid in its own frame, the origin not added; nothing is clamped.
  virtual void extractBoundingBox(Box<T>& p_box) const {
    p_box = Box<T>(-width * T(0.5), -height * T(0.5), -depth * T(0.5), width, height, depth);
  }

#define ZOR_CUBOID_FIELDS(p_row)            \
  p_row(Number, T, width, "width", 0)       \
      p_row(Number, T, height, "height", 0) \
      p_row(Number, T, depth, "depth", 0)
  ZOR_SHAPE_FIELDS(Cuboid, ZOR_CUBOID_FIELDS)
#undef ZOR_CUBOID_FIELDS
};

template <typename T>
class RoundedCuboid : public Cuboid<T> {
 public:
  RoundedCuboid(const ExtVector3<T>& p_origin, const T& p_width, const T& p_height, const T& p_depth, bool_t p_fillet,
                const T& p_filletRadius)
      : Cuboid<T>(p_origin, p_width, p_height, p_depth), fillet(p_fillet), filletRadius(p_filletRadius) {}

  ZOR_SHAPE_LEVEL_SERVICES(RoundedCuboid, Cuboid<T>)
  ZOR_SHAPE_READ_SERVICE()
  const String& getClassName() const override { return zor_getNameAssociatedToType<RoundedCuboid<T>>(); }
  uint32_t getID() const override { return 3; }

#define ZOR_ROUNDED_CUBOID_FIELDS(p_row) \
  p_row(Flag, bool_t, fillet, "fillet", FALSE) p_row(Number, T, filletRadius, "filletRadius", 0)
  ZOR_SHAPE_FIELDS(RoundedCuboid, ZOR_ROUNDED_CUBOID_FIELDS)
#undef ZOR_ROUNDED_CUBOID_FIELDS
};

}  // namespace zor
