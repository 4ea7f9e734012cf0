// A graph drawn in a frame: a run of double samples, the value range given by its bounds, and
// the interpolation that joins neighbouring samples. The samples and the range are double
// whatever T is; nothing is validated, and the interpolation keeps all 32 bits in memory while
// only its low byte travels.
#pragma once

#include <cstdint>

#include "zor_common/containers/array.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/math/interpolation_enum.h"
#include "zor_common/shape2d/shape2d.h"

namespace zor {

template <typename T>
class Graph2D : public Shape2D<T> {
 public:
  // The values are copied, never shared with the argument.
  Graph2D(const ExtVector2<T>& p_origin, const T& p_width, const T& p_height, double p_minRange, double p_maxRange,
          InterpolationEnum p_interpolation, const Array<double>& p_values)
      : Shape2D<T>(p_origin),
        width(p_width),
        height(p_height),
        minRange(p_minRange),
        maxRange(p_maxRange),
        interpolation(p_interpolation) {
    values.copy(&p_values);
  }

  ZOR_SHAPE_LEVEL_SERVICES(Graph2D, Shape2D<T>)
  ZOR_SHAPE_READ_SERVICE()
  const String& getClassName() const override { return zor_getNameAssociatedToType<Graph2D<T>>(); }
  uint32_t getID() const override { return 10; }

#define ZOR_GRAPH2D_FIELDS(p_row)                                                                           \
  p_row(Number, T, width, "width", 0) p_row(Number, T, height, "height", 0)                                 \
      p_row(Number, double, minRange, "minRange", 0) p_row(Number, double, maxRange, "maxRange", 0)         \
          p_row(Enum, InterpolationEnum, interpolation, "interpolation", InterpolationEnum::LINEAR,         \
                zor_convertInterpolationEnum) p_row(Values, double, values, "values")
  ZOR_SHAPE_FIELDS(Graph2D, ZOR_GRAPH2D_FIELDS)
#undef ZOR_GRAPH2D_FIELDS
};

}  // namespace zor
