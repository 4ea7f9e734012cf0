// A gradient pattern in texture space, sampled with a texture-coordinate attribute through a
// transform; the colour stops are not stored.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/materials/i_material_node.h"
#include "zor_common/graphics/values/material_enums.h"
#include "zor_common/graphics/values/material_input.h"
#include "zor_common/math/color.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_PATTERN_TEXTURE_2D_MATERIAL_NODE_OPERATIONS(X)                                                \
  X(PLAIN, uint32_t, getTexCoordIndex, (), (), const)                                                     \
  X(PLAIN, void, setTexCoordIndex, (uint32_t p_index), (p_index), )                                       \
  X(PLAIN, const MaterialInput<Matrix3x3<float>>&, getTransform, (), (), const)                           \
  X(PLAIN, MaterialInput<Matrix3x3<float>>&, getMutableTransform, (), (), )                               \
  X(PLAIN, void, setTransform, (const MaterialInput<Matrix3x3<float>>& p_transform), (p_transform), )     \
  X(PLAIN, TextureExtendEnum, getExtend, (), (), const)                                                   \
  X(PLAIN, void, setExtend, (TextureExtendEnum p_extend), (p_extend), )                                   \
  X(PLAIN, const Array<ColorRGBAStop<float>>&, getColorStops, (), (), const)                              \
  X(PLAIN, Array<ColorRGBAStop<float>>&, getMutableColorStops, (), (), )                                  \
  X(PLAIN, void, setColorStops, (const Array<ColorRGBAStop<float>>& p_stops), (p_stops), )                \
  X(PLAIN, PatternTexture2DMaterialNodeReserved*, getPatternTexture2DMaterialNodeReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IPatternTexture2DMaterialNode, IMaterialNode, ZOR_PATTERN_TEXTURE_2D_MATERIAL_NODE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IPatternTexture2DMaterialNode, "PatternTexture2DMaterialNode", Graphics, PATTERN_TEXTURE_2D_MATERIAL_NODE)
