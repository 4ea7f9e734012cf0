// A gradient from a start point to an end point.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/materials/i_pattern_texture_2d_material_node.h"
#include "zor_common/math/vector2.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

// Adds two points, the start and the end of a gradient, to the 2D pattern texture node it derives
// from. Each point can be read, replaced whole by its setter, or edited in place through its
// getMutable reference, for instance to move one coordinate and keep the other.
#define ZOR_LINEAR_PATTERN_TEXTURE_2D_MATERIAL_NODE_OPERATIONS(X)                                                     \
  X(PLAIN, const Vector2<float>&, getStartPoint, (), (), const)                                                       \
  X(PLAIN, Vector2<float>&, getMutableStartPoint, (), (), )                                                           \
  X(PLAIN, void, setStartPoint, (const Vector2<float>& p_point), (p_point), )                                         \
  X(PLAIN, const Vector2<float>&, getEndPoint, (), (), const)                                                         \
  X(PLAIN, Vector2<float>&, getMutableEndPoint, (), (), )                                                             \
  X(PLAIN, void, setEndPoint, (const Vector2<float>& p_point), (p_point), )                                           \
  X(PLAIN, LinearPatternTexture2DMaterialNodeReserved*, getLinearPatternTexture2DMaterialNodeReserved, (), (), const)

// These seven operations come after those of the pattern node and its own bases, so an addition to
// any of those interfaces moves them.
ZOR_DECLARE_INTERFACE(ILinearPatternTexture2DMaterialNode, IPatternTexture2DMaterialNode,
                      ZOR_LINEAR_PATTERN_TEXTURE_2D_MATERIAL_NODE_OPERATIONS)

}  // namespace zor

// Kept outside namespace zor, like the same call in the sibling headers.
ZOR_INTERFACE_TRAITS(ILinearPatternTexture2DMaterialNode, "LinearPatternTexture2DMaterialNode", Graphics, LINEAR_PATTERN_TEXTURE_2D_MATERIAL_NODE)
