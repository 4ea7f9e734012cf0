// The wrapper level of IMaterialStage: each operation of its list forwards to the inner object
// with the same arguments and returns its result unchanged, checking nothing. WMaterialStageT<I,
// B> is that level for a class handed out as I that wraps a B; WMaterialStage wraps and is handed
// out as IMaterialStage itself. The inner object is the graphics module's MaterialStage, created
// from its slot in the graphics table.
//
// Its level services run on the inner object's companion for MaterialStage: init_This and
// release_This act on that level only, the copy, read and write forms on every level of the inner
// object up to it, base level first.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/materials/i_material_stage.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WMaterialStageT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_MATERIAL_STAGE_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WMaterialStageT, getMaterialStageReserved)
};

typedef WMaterialStageT<IMaterialStage> WMaterialStage;

}  // namespace zor
