// Combines its inputs, in order, with its operator (ADDITION in a new node).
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
#include "zor_common/object/interface_operations.h"
#include "zor_common/records/object_input_guid_reference.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_OPERATOR_MATERIAL_NODE_OPERATIONS(X)                                             \
  X(PLAIN, MaterialOperatorEnum, getOperator, (), (), const)                                 \
  X(PLAIN, void, setOperator, (MaterialOperatorEnum p_operator), (p_operator), )             \
  X(PLAIN, const Array<ObjectInputGUIDReference>&, getInputs, (), (), const)                 \
  X(PLAIN, Array<ObjectInputGUIDReference>&, getMutableInputs, (), (), )                     \
  X(PLAIN, void, setInputs, (const Array<ObjectInputGUIDReference>& p_inputs), (p_inputs), ) \
  X(PLAIN, OperatorMaterialNodeReserved*, getOperatorMaterialNodeReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IOperatorMaterialNode, IMaterialNode, ZOR_OPERATOR_MATERIAL_NODE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IOperatorMaterialNode, "OperatorMaterialNode", Graphics, OPERATOR_MATERIAL_NODE)
