// The wrapper level of IGeometryEngine2D, the 2D scene layout engine: each operation of its list
// forwards to the inner object with the same arguments and returns its result unchanged, checking
// nothing. WGeometryEngine2DT<I, B> is that level for a class handed out as I that wraps a B;
// WGeometryEngine2D wraps and is handed out as IGeometryEngine2D itself. The inner object is the
// engine module's GeometryEngine2D, created by its class GUID and the empty template type name.
//
// Its level services are init_This and release_This, run on the inner object's companion.
#pragma once

#include "zor_common/engine/i_geometry_engine_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WGeometryEngine2DT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_GEOMETRY_ENGINE_2D_OPERATIONS)

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getGeometryEngine2DReserved)
};

typedef WGeometryEngine2DT<IGeometryEngine2D> WGeometryEngine2D;

}  // namespace zor
