// A node of a material graph. Every node is found by its own GUID, through the material's node
// map and every reference to it.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_MATERIAL_NODE_OPERATIONS(X)                                   \
  X(PLAIN, MaterialNodeReserved*, getMaterialNodeReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IMaterialNode, IObject, ZOR_MATERIAL_NODE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IMaterialNode, "MaterialNode", Graphics, MATERIAL_NODE)
