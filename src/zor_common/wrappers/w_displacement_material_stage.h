// The wrapper level of IDisplacementMaterialStage: each operation of its list forwards to the
// inner object with the same arguments and returns its result unchanged, checking nothing.
// WDisplacementMaterialStageT<I, B> is that level for a class handed out as I that wraps a B;
// WDisplacementMaterialStage wraps and is handed out as IDisplacementMaterialStage itself. The
// inner object is the graphics module's DisplacementMaterialStage, created from its slot in the
// graphics table.
//
// Its level services run on the inner object's companion for DisplacementMaterialStage: init_This
// and release_This act on that level only, the copy, read and write forms on every level of the
// inner object up to it, base level first.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/materials/i_displacement_material_stage.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_material_stage.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WDisplacementMaterialStageT : public WMaterialStageT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_DISPLACEMENT_MATERIAL_STAGE_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WDisplacementMaterialStageT, getDisplacementMaterialStageReserved)
};

typedef WDisplacementMaterialStageT<IDisplacementMaterialStage> WDisplacementMaterialStage;

}  // namespace zor
