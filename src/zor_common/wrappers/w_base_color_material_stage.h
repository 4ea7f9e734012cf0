// The wrapper level of IBaseColorMaterialStage: each operation of its list forwards to the inner
// object with the same arguments and returns its result unchanged, checking nothing.
// WBaseColorMaterialStageT<I, B> is that level for a class handed out as I that wraps a B;
// WBaseColorMaterialStage wraps and is handed out as IBaseColorMaterialStage itself. The inner
// object is the graphics module's BaseColorMaterialStage, created from its slot in the graphics
// table.
//
// Its level services run on the inner object's companion for BaseColorMaterialStage: init_This and
// release_This act on that level only, the copy, read and write forms on every level of the inner
// object up to it, base level first.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_material_stage.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WBaseColorMaterialStageT : public WMaterialStageT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_BASE_COLOR_MATERIAL_STAGE_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WBaseColorMaterialStageT, getBaseColorMaterialStageReserved)
};

typedef WBaseColorMaterialStageT<IBaseColorMaterialStage> WBaseColorMaterialStage;

}  // namespace zor
