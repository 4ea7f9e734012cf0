// Applies the named shader function to its inputs.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/materials/i_material_node.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/records/object_input_guid_reference.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_FUNCTION_MATERIAL_NODE_OPERATIONS(X)                                             \
  X(PLAIN, const String&, getFunctionName, (), (), const)                                    \
  X(PLAIN, void, setFunctionName, (const String& p_name), (p_name), )                        \
  X(PLAIN, const Array<ObjectInputGUIDReference>&, getInputs, (), (), const)                 \
  X(PLAIN, Array<ObjectInputGUIDReference>&, getMutableInputs, (), (), )                     \
  X(PLAIN, void, setInputs, (const Array<ObjectInputGUIDReference>& p_inputs), (p_inputs), ) \
  X(PLAIN, FunctionMaterialNodeReserved*, getFunctionMaterialNodeReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IFunctionMaterialNode, IMaterialNode, ZOR_FUNCTION_MATERIAL_NODE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IFunctionMaterialNode, "FunctionMaterialNode", Graphics, FUNCTION_MATERIAL_NODE)
