// A material node that gives one value of type ColorRGB<float>, stored under "value".
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/materials/i_material_node.h"
#include "zor_common/graphics/values/material_input.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_COLOR_RGB_MATERIAL_NODE_OPERATIONS(X)                                         \
  X(PLAIN, const MaterialInput<ColorRGB<float>>&, getValue, (), (), const)                \
  X(PLAIN, MaterialInput<ColorRGB<float>>&, getMutableValue, (), (), )                    \
  X(PLAIN, void, setValue, (const MaterialInput<ColorRGB<float>>& p_value), (p_value), )  \
  X(PLAIN, ColorRGBMaterialNodeReserved*, getColorRGBMaterialNodeReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IColorRGBMaterialNode, IMaterialNode, ZOR_COLOR_RGB_MATERIAL_NODE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IColorRGBMaterialNode, "ColorRGBMaterialNode", Graphics, COLOR_RGB_MATERIAL_NODE)
