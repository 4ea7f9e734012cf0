// The stage that gives the surface its opacity.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/materials/i_material_stage.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_OPACITY_MATERIAL_STAGE_OPERATIONS(X)                                          \
  X(PLAIN, OpacityMaterialStageReserved*, getOpacityMaterialStageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IOpacityMaterialStage, IMaterialStage, ZOR_OPACITY_MATERIAL_STAGE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IOpacityMaterialStage, "OpacityMaterialStage", Graphics, OPACITY_MATERIAL_STAGE)
