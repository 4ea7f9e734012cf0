// The light the surface gives off.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/expression_node_reference.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/materials/i_material_stage.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/records/object_input_guid_reference.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

// Each entry gives a tag, return type, name, parameter list, the same parameters as call
// arguments, and a qualifier that stays empty for operations that may change the stage. The mask
// is read as an ExpressionNodeReference but set from a plain ObjectInputGUIDReference, so a caller
// cannot hand the result of getMask to setMask without a conversion.
#define ZOR_EMISSIVE_MATERIAL_STAGE_OPERATIONS(X)                                           \
  X(PLAIN, const ExpressionNodeReference<IMaterialNode>&, getMask, (), (), const)           \
  X(PLAIN, ExpressionNodeReference<IMaterialNode>&, getMutableMask, (), (), )               \
  X(PLAIN, void, setMask, (const ObjectInputGUIDReference& p_input), (p_input), )           \
  X(PLAIN, bool_t, isFromEmission, (), (), const)                                           \
  X(PLAIN, void, setFromEmission, (bool_t p_fromEmission), (p_fromEmission), )              \
  X(PLAIN, bool_t, isRadiateLight, (), (), const)                                           \
  X(PLAIN, void, setRadiateLight, (bool_t p_radiateLight), (p_radiateLight), )              \
  X(PLAIN, EmissiveMaterialStageReserved*, getEmissiveMaterialStageReserved, (), (), const)

// Receives the list macro by name, unexpanded, so the declaration can supply its own X. A changed
// signature therefore has to be made in the list.
ZOR_DECLARE_INTERFACE(IEmissiveMaterialStage, IMaterialStage, ZOR_EMISSIVE_MATERIAL_STAGE_OPERATIONS)

}  // namespace zor

// Used after the namespace closes, with the interface name left unqualified.
ZOR_INTERFACE_TRAITS(IEmissiveMaterialStage, "EmissiveMaterialStage", Graphics, EMISSIVE_MATERIAL_STAGE)
