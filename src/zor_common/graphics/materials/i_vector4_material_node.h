// A material node that gives one value of type Vector4<float>, stored under "value".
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

#define ZOR_VECTOR_4_MATERIAL_NODE_OPERATIONS(X)                                        \
  X(PLAIN, const MaterialInput<Vector4<float>>&, getValue, (), (), const)               \
  X(PLAIN, MaterialInput<Vector4<float>>&, getMutableValue, (), (), )                   \
  X(PLAIN, void, setValue, (const MaterialInput<Vector4<float>>& p_value), (p_value), ) \
  X(PLAIN, Vector4MaterialNodeReserved*, getVector4MaterialNodeReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IVector4MaterialNode, IMaterialNode, ZOR_VECTOR_4_MATERIAL_NODE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IVector4MaterialNode, "Vector4MaterialNode", Graphics, VECTOR_4_MATERIAL_NODE)
