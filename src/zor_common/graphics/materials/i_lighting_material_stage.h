// The inputs and factors of the lighting model.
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

// Extends a material stage with eight more node inputs, beside the one inherited from the base,
// and with two plain float factors, shininess and strength. An input is read as an
// ExpressionNodeReference but set from an ObjectInputGUIDReference, so a setter names a node
// rather than taking the node itself. Binding those names to nodes is the work of the material's
// relocateMaterialNodes, which covers this stage only while it is enabled; so set the inputs,
// enable the stage, then relocate. A change of GUID made later through a getMutable reference
// needs another relocation too.
#define ZOR_LIGHTING_MATERIAL_STAGE_OPERATIONS(X)                                           \
  X(PLAIN, const ExpressionNodeReference<IMaterialNode>&, getAmbient, (), (), const)        \
  X(PLAIN, ExpressionNodeReference<IMaterialNode>&, getMutableAmbient, (), (), )            \
  X(PLAIN, void, setAmbient, (const ObjectInputGUIDReference& p_input), (p_input), )        \
  X(PLAIN, const ExpressionNodeReference<IMaterialNode>&, getDiffuse, (), (), const)        \
  X(PLAIN, ExpressionNodeReference<IMaterialNode>&, getMutableDiffuse, (), (), )            \
  X(PLAIN, void, setDiffuse, (const ObjectInputGUIDReference& p_input), (p_input), )        \
  X(PLAIN, const ExpressionNodeReference<IMaterialNode>&, getSpecular, (), (), const)       \
  X(PLAIN, ExpressionNodeReference<IMaterialNode>&, getMutableSpecular, (), (), )           \
  X(PLAIN, void, setSpecular, (const ObjectInputGUIDReference& p_input), (p_input), )       \
  X(PLAIN, const ExpressionNodeReference<IMaterialNode>&, getMetallic, (), (), const)       \
  X(PLAIN, ExpressionNodeReference<IMaterialNode>&, getMutableMetallic, (), (), )           \
  X(PLAIN, void, setMetallic, (const ObjectInputGUIDReference& p_input), (p_input), )       \
  X(PLAIN, const ExpressionNodeReference<IMaterialNode>&, getRoughness, (), (), const)      \
  X(PLAIN, ExpressionNodeReference<IMaterialNode>&, getMutableRoughness, (), (), )          \
  X(PLAIN, void, setRoughness, (const ObjectInputGUIDReference& p_input), (p_input), )      \
  X(PLAIN, float, getShininess, (), (), const)                                              \
  X(PLAIN, void, setShininess, (float p_shininess), (p_shininess), )                        \
  X(PLAIN, float, getStrength, (), (), const)                                               \
  X(PLAIN, void, setStrength, (float p_strength), (p_strength), )                           \
  X(PLAIN, const ExpressionNodeReference<IMaterialNode>&, getNormalMap, (), (), const)      \
  X(PLAIN, ExpressionNodeReference<IMaterialNode>&, getMutableNormalMap, (), (), )          \
  X(PLAIN, void, setNormalMap, (const ObjectInputGUIDReference& p_input), (p_input), )      \
  X(PLAIN, const ExpressionNodeReference<IMaterialNode>&, getHeightMap, (), (), const)      \
  X(PLAIN, ExpressionNodeReference<IMaterialNode>&, getMutableHeightMap, (), (), )          \
  X(PLAIN, void, setHeightMap, (const ObjectInputGUIDReference& p_input), (p_input), )      \
  X(PLAIN, const ExpressionNodeReference<IMaterialNode>&, getLightMap, (), (), const)       \
  X(PLAIN, ExpressionNodeReference<IMaterialNode>&, getMutableLightMap, (), (), )           \
  X(PLAIN, void, setLightMap, (const ObjectInputGUIDReference& p_input), (p_input), )       \
  X(PLAIN, LightingMaterialStageReserved*, getLightingMaterialStageReserved, (), (), const)

// The base contributes its operations first, so its own list is part of this interface's layout:
// one operation added to IMaterialStage would shift all 29 declared here by one place. For the
// same reason the shininess and strength entries must stay between roughness and the normal map,
// at places 16 to 19 of this list, even though grouping them elsewhere would read better.
ZOR_DECLARE_INTERFACE(ILightingMaterialStage, IMaterialStage, ZOR_LIGHTING_MATERIAL_STAGE_OPERATIONS)

}  // namespace zor

// The interface name here must match the one declared above, and the string and upper-case token
// follow it without the leading I.
ZOR_INTERFACE_TRAITS(ILightingMaterialStage, "LightingMaterialStage", Graphics, LIGHTING_MATERIAL_STAGE)
