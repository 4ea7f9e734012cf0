// A material node that gives one value of type float, stored under "value".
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

#define ZOR_SCALAR_MATERIAL_NODE_OPERATIONS(X)                                        \
  X(PLAIN, const MaterialInput<float>&, getValue, (), (), const)                      \
  X(PLAIN, MaterialInput<float>&, getMutableValue, (), (), )                          \
  X(PLAIN, void, setValue, (const MaterialInput<float>& p_value), (p_value), )        \
  X(PLAIN, ScalarMaterialNodeReserved*, getScalarMaterialNodeReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IScalarMaterialNode, IMaterialNode, ZOR_SCALAR_MATERIAL_NODE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IScalarMaterialNode, "ScalarMaterialNode", Graphics, SCALAR_MATERIAL_NODE)
