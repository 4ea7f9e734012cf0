// A stage of a material, fed by the node its input refers to. The references are bound to nodes
// only by the material's relocateMaterialNodes; reading and copying leave them unbound.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/expression_node_reference.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/records/object_input_guid_reference.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_MATERIAL_STAGE_OPERATIONS(X)                                           \
  X(PLAIN, const ExpressionNodeReference<IMaterialNode>&, getInput, (), (), const) \
  X(PLAIN, ExpressionNodeReference<IMaterialNode>&, getMutableInput, (), (), )     \
  /* Copies GUID, input index and bound object. */                                 \
  X(PLAIN, void, setInput, (const ObjectInputGUIDReference& p_input), (p_input), ) \
  X(PLAIN, bool_t, isEnabled, (), (), const)                                       \
  X(PLAIN, void, setEnabled, (bool_t p_enabled), (p_enabled), )                    \
  X(PLAIN, MaterialStageReserved*, getMaterialStageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IMaterialStage, IObject, ZOR_MATERIAL_STAGE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IMaterialStage, "MaterialStage", Graphics, MATERIAL_STAGE)
