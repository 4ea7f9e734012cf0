// Anchored extents along x, y and z, over float and double: a width, height or depth and the size
// anchor that says how it is obtained. They are carried, compared and serialized; what their
// anchors mean is up to their users. A default dimension is anchored at the far edge (8).
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/layout/ext_axis_value.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/layout/layout_type_names.h"

namespace zor {

template <typename T>
class ExtDimensionWidth {
  ZOR_EXT_AXIS_VALUE_SERVICES(ExtDimensionWidth, width, widthAnchor, 8, zor_convertSizeWidthAnchorEnum)

  T width;
  uint8_t widthAnchor;
};

template <typename T>
class ExtDimensionHeight {
  ZOR_EXT_AXIS_VALUE_SERVICES(ExtDimensionHeight, height, heightAnchor, 8, zor_convertSizeHeightAnchorEnum)

  T height;
  uint8_t heightAnchor;
};

template <typename T>
class ExtDimensionDepth {
  ZOR_EXT_AXIS_VALUE_SERVICES(ExtDimensionDepth, depth, depthAnchor, 8, zor_convertSizeDepthAnchorEnum)

  T depth;
  uint8_t depthAnchor;
};

}  // namespace zor

ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtDimensionWidth<float>, "ExtDimensionWidth{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtDimensionWidth<double>, "ExtDimensionWidth{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtDimensionHeight<float>, "ExtDimensionHeight{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtDimensionHeight<double>, "ExtDimensionHeight{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtDimensionDepth<float>, "ExtDimensionDepth{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtDimensionDepth<double>, "ExtDimensionDepth{double}")

ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtDimensionWidth<float>, ZOR_VARIABLE_EXT_DIMENSION_WIDTH_FLOAT)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtDimensionWidth<double>, ZOR_VARIABLE_EXT_DIMENSION_WIDTH_DOUBLE)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtDimensionHeight<float>, ZOR_VARIABLE_EXT_DIMENSION_HEIGHT_FLOAT)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtDimensionHeight<double>, ZOR_VARIABLE_EXT_DIMENSION_HEIGHT_DOUBLE)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtDimensionDepth<float>, ZOR_VARIABLE_EXT_DIMENSION_DEPTH_FLOAT)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtDimensionDepth<double>, ZOR_VARIABLE_EXT_DIMENSION_DEPTH_DOUBLE)
