// The wrapper level of IGeometryEngine3D, the 3D scene layout engine: each operation of its list
// forwards to the inner object with the same arguments and returns its result unchanged, checking
// nothing. WGeometryEngine3DT<I, B> is that level for a class handed out as I that wraps a B;
// WGeometryEngine3D wraps and is handed out as IGeometryEngine3D itself. The inner object is the
// engine module's GeometryEngine3D, created by its class GUID and the empty template type name.
//
// Its level services are init_This and release_This, run on the inner object's companion.
#pragma once

#include "zor_common/engine/i_geometry_engine_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WGeometryEngine3DT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_GEOMETRY_ENGINE_3D_OPERATIONS)

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getGeometryEngine3DReserved)
};

typedef WGeometryEngine3DT<IGeometryEngine3D> WGeometryEngine3D;

}  // namespace zor
