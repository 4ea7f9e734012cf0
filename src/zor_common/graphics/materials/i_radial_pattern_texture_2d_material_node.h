// A gradient between two circles.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/materials/i_pattern_texture_2d_material_node.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

// Declared but not defined here, which is enough because the rows below pass circles only by
// reference. Code that reads or builds a circle needs the full template.
template <typename T>
class Circle;

// Each row gives a call kind, return type, name, parenthesised parameters, the same arguments for
// forwarding, and a qualifier; the empty last argument marks an operation that is not const. The
// getMutable rows return a reference, so a circle can be changed in place without its setter being
// called.
#define ZOR_RADIAL_PATTERN_TEXTURE_2D_MATERIAL_NODE_OPERATIONS(X)                                                     \
  X(PLAIN, const Circle<float>&, getStartCircle, (), (), const)                                                       \
  X(PLAIN, Circle<float>&, getMutableStartCircle, (), (), )                                                           \
  X(PLAIN, void, setStartCircle, (const Circle<float>& p_circle), (p_circle), )                                       \
  X(PLAIN, const Circle<float>&, getEndCircle, (), (), const)                                                         \
  X(PLAIN, Circle<float>&, getMutableEndCircle, (), (), )                                                             \
  X(PLAIN, void, setEndCircle, (const Circle<float>& p_circle), (p_circle), )                                         \
  X(PLAIN, RadialPatternTexture2DMaterialNodeReserved*, getRadialPatternTexture2DMaterialNodeReserved, (), (), const)

// The base is the pattern node, not IMaterialNode directly, so the transform, extend mode and
// colour stops come from there and these rows follow them.
ZOR_DECLARE_INTERFACE(IRadialPatternTexture2DMaterialNode, IPatternTexture2DMaterialNode,
                      ZOR_RADIAL_PATTERN_TEXTURE_2D_MATERIAL_NODE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IRadialPatternTexture2DMaterialNode, "RadialPatternTexture2DMaterialNode", Graphics, RADIAL_PATTERN_TEXTURE_2D_MATERIAL_NODE)
