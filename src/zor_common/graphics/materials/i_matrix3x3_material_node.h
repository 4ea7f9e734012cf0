// A material node that gives one value of type Matrix3x3<float>, stored under "value".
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

#define ZOR_MATRIX_3X3_MATERIAL_NODE_OPERATIONS(X)                                          \
  X(PLAIN, const MaterialInput<Matrix3x3<float>>&, getValue, (), (), const)                 \
  X(PLAIN, MaterialInput<Matrix3x3<float>>&, getMutableValue, (), (), )                     \
  X(PLAIN, void, setValue, (const MaterialInput<Matrix3x3<float>>& p_value), (p_value), )   \
  X(PLAIN, Matrix3x3MaterialNodeReserved*, getMatrix3x3MaterialNodeReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IMatrix3x3MaterialNode, IMaterialNode, ZOR_MATRIX_3X3_MATERIAL_NODE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IMatrix3x3MaterialNode, "Matrix3x3MaterialNode", Graphics, MATRIX_3X3_MATERIAL_NODE)
