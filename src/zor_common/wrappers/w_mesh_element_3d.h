// The wrapper level of IMeshElement3D<T>: each operation forwards to the inner object unchanged.
// WMeshElement3DT<T, I, B> is that level for a class handed out as I that wraps a B; WMeshElement3D<T>
// wraps and is handed out as IMeshElement3D<T> itself. The inner object is the project module's
// MeshElement3D<T>, created from the slot of its instance in the project table (empty until that
// class is built).
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_mesh_element_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/element_level_wrapper_services.h"
#include "zor_common/wrappers/w_polygon_hull_element_3d.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IMeshElement3D<T>, typename B = I>
class WMeshElement3DT : public WPolygonHullElement3DT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_MESH_ELEMENT_3D_OPERATIONS)

  ZOR_ELEMENT_LEVEL_WRAPPER_SERVICES(WMeshElement3DT, getMeshElement3DReserved)
};

template <typename T>
using WMeshElement3D = WMeshElement3DT<T>;

}  // namespace zor
