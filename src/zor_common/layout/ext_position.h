// Anchored positions along x, y and z, over float and double: a coordinate and the position anchor
// that says what it is measured from. Docking layouts keep their separator positions as lists of
// x and y positions, which the compositor resolves with solvePosition.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/layout/ext_axis_solver.h"
#include "zor_common/layout/ext_axis_value.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/layout/layout_type_names.h"
#include "zor_common/layout/rect.h"

namespace zor {

template <typename T>
class ExtPositionX {
  ZOR_EXT_AXIS_VALUE_SERVICES(ExtPositionX, x, xAnchor, 0, zor_convertPositionXAnchorEnum)

  // Measured from the rectangle's left edge; only "ABSOLUTE" adds its x. An anchor it does not
  // resolve leaves p_out as it was and gives FALSE.
  bool_t solvePosition(T& p_out, const Rect<T>& p_rect) const {
    return ExtAxisSolver<T>::solveAgainstParent(x, xAnchor, p_rect.x, p_rect.width, p_out);
  }

  T x;
  uint8_t xAnchor;
};

template <typename T>
class ExtPositionY {
  ZOR_EXT_AXIS_VALUE_SERVICES(ExtPositionY, y, yAnchor, 0, zor_convertPositionYAnchorEnum)

  // Measured from the rectangle's top edge; only "ABSOLUTE" adds its y.
  bool_t solvePosition(T& p_out, const Rect<T>& p_rect) const {
    return ExtAxisSolver<T>::solveAgainstParent(y, yAnchor, p_rect.y, p_rect.height, p_out);
  }

  T y;
  uint8_t yAnchor;
};

template <typename T>
class ExtPositionZ {
  ZOR_EXT_AXIS_VALUE_SERVICES(ExtPositionZ, z, zAnchor, 0, zor_convertPositionZAnchorEnum)

  T z;
  uint8_t zAnchor;
};

}  // namespace zor

ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtPositionX<float>, "ExtPositionX{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtPositionX<double>, "ExtPositionX{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtPositionY<float>, "ExtPositionY{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtPositionY<double>, "ExtPositionY{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtPositionZ<float>, "ExtPositionZ{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtPositionZ<double>, "ExtPositionZ{double}")

ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtPositionX<float>, ZOR_VARIABLE_EXT_POSITION_X_FLOAT)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtPositionX<double>, ZOR_VARIABLE_EXT_POSITION_X_DOUBLE)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtPositionY<float>, ZOR_VARIABLE_EXT_POSITION_Y_FLOAT)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtPositionY<double>, ZOR_VARIABLE_EXT_POSITION_Y_DOUBLE)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtPositionZ<float>, ZOR_VARIABLE_EXT_POSITION_Z_FLOAT)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtPositionZ<double>, ZOR_VARIABLE_EXT_POSITION_Z_DOUBLE)
