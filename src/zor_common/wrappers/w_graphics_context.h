// The wrapper level of IGraphicsContext, the graphics context that programs draw through: each
// operation of its list forwards to the inner object with the same arguments and returns its result
// unchanged, checking nothing. WGraphicsContextT<I, B> is that level for a class handed out as I
// that wraps a B; WGraphicsContext wraps and is handed out as IGraphicsContext itself. The inner
// object is the graphics module's GraphicsContext, created from its slot in the graphics table.
//
// Its level services run on the inner object's companion for GraphicsContext: init_This and
// release_This act on that level only; the class is neither copied nor serialized at this level.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/device/i_graphics_context.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WGraphicsContextT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_GRAPHICS_CONTEXT_OPERATIONS)

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getGraphicsContextReserved)
};

typedef WGraphicsContextT<IGraphicsContext> WGraphicsContext;

}  // namespace zor
