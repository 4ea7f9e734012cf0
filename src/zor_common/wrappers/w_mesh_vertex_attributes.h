// The wrapper level of IMeshVertexAttributes: each operation forwards to the inner object unchanged.
// WMeshVertexAttributesT<I, B> is that level for a class handed out as I that wraps a B; WMeshVertexAttributes
// wraps and is handed out as IMeshVertexAttributes itself. The inner object is the project module's
// MeshVertexAttributes, created from its slot in the project table (empty until that class is built).
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_mesh_vertex_attributes.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WMeshVertexAttributesT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_MESH_VERTEX_ATTRIBUTES_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WMeshVertexAttributesT, getMeshVertexAttributesReserved)
};

typedef WMeshVertexAttributesT<IMeshVertexAttributes> WMeshVertexAttributes;

}  // namespace zor
