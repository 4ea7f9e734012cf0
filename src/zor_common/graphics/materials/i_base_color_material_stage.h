// The stage that gives the surface its colour.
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

#define ZOR_BASE_COLOR_MATERIAL_STAGE_OPERATIONS(X)                                           \
  X(PLAIN, BaseColorMaterialStageReserved*, getBaseColorMaterialStageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IBaseColorMaterialStage, IMaterialStage, ZOR_BASE_COLOR_MATERIAL_STAGE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IBaseColorMaterialStage, "BaseColorMaterialStage", Graphics, BASE_COLOR_MATERIAL_STAGE)
