// A material node that gives one value of type Matrix4x4<float>, stored under "value".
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

#define ZOR_MATRIX_4X4_MATERIAL_NODE_OPERATIONS(X)                                          \
  X(PLAIN, const MaterialInput<Matrix4x4<float>>&, getValue, (), (), const)                 \
  X(PLAIN, MaterialInput<Matrix4x4<float>>&, getMutableValue, (), (), )                     \
  X(PLAIN, void, setValue, (const MaterialInput<Matrix4x4<float>>& p_value), (p_value), )   \
  X(PLAIN, Matrix4x4MaterialNodeReserved*, getMatrix4x4MaterialNodeReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IMatrix4x4MaterialNode, IMaterialNode, ZOR_MATRIX_4X4_MATERIAL_NODE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IMatrix4x4MaterialNode, "Matrix4x4MaterialNode", Graphics, MATRIX_4X4_MATERIAL_NODE)
