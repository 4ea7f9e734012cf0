// The wrapper level of IDraw3DRenderingLayer, the 3D rendering layer: each operation of its list
// forwards to the inner object with the same arguments and returns its result unchanged, checking
// nothing. WDraw3DRenderingLayerT<I, B> is that level for a class handed out as I that wraps a B;
// WDraw3DRenderingLayer wraps and is handed out as IDraw3DRenderingLayer itself. The inner object
// is the graphics module's Draw3DRenderingLayer, created from its slot in the graphics table.
//
// Its level services run on the inner object's companion for Draw3DRenderingLayer: init_This and
// release_This act on that level only; the class is neither copied nor serialized at this level.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/device/i_draw_3d_rendering_layer.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WDraw3DRenderingLayerT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_DRAW_3D_RENDERING_LAYER_OPERATIONS)

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getDraw3DRenderingLayerReserved)
};

typedef WDraw3DRenderingLayerT<IDraw3DRenderingLayer> WDraw3DRenderingLayer;

}  // namespace zor
