// IMeshElement3D<T>: a polygon-hull element drawn through mesh slices (IMeshSlice3D<T>), each a
// run of the hull's faces over a vertex list of its own. The 3D graphics engine rebuilds the
// vertex buffer of every dirty slice from the hull and the mesh graphics attribute in the slot the
// slice names, and attaches the storage buffer of bone matrices (64 bytes a matrix) it made.
// Graphics attributes: any slot a slice names; physics slots 1 and 2. The slice array follows the
// hull's sharing rule. Its operations follow IPolygonHullElement3D's and their order is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/geometry_element_3d_reserved.h"
#include "zor_common/project/i_polygon_hull_element_3d.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

// Named only: the graphics layer stands on this one, not the reverse.
class IDeviceStorageBuffer;

#define ZOR_MESH_ELEMENT_3D_OPERATIONS(X)                                                                  \
  /* Fills the bone channels of the slices from the bone bindings: the skeleton root is looked up */     \
  /* among the element's ancestors and each binding's node in its subtree, the root included (a */       \
  /* GUID not found is logged at WARN level and kept), each hull point keeps the four greatest weights, */ \
  /* and every slice of a private array that has all three bone channels copies the entries of */         \
  /* the point each vertex names. A weight whose point index is not below the hull's point count, */     \
  /* and a slice vertex naming a point beyond the hull, are skipped with a WARN: no entry from a */       \
  /* file reaches past the per-point tables. Nothing happens without a hull. */                           \
  X(PLAIN, void, calculateVertexAttributesForBones, (), (), )                                              \
  /* The array of IMeshSlice3D<T>, or null; no reference is added. */                                      \
  X(PLAIN, IArrayOfObjects*, getSlices, (), (), const)                                                     \
  X(PLAIN, IArrayOfObjects*, getMutableSlices, (bool_t p_addRef), (p_addRef), )                            \
  X(PLAIN, void, setSlices, (IArrayOfObjects * p_slices, bool_t p_shared), (p_slices, p_shared), )         \
  /* The bone matrices the 3D graphics engine attached, or null; no reference is added. */                 \
  X(PLAIN, IDeviceStorageBuffer*, getBonesMatricesStorageBuffer, (), (), const)                            \
  /* Takes a reference to p_buffer before dropping the one held; null leaves none. Run-time state: */      \
  /* never stored or copied, dropped by clear and with the element. */                                     \
  X(PLAIN, void, setBonesMatricesStorageBuffer, (IDeviceStorageBuffer * p_buffer), (p_buffer), )           \
  X(PLAIN, MeshElement3DReserved<T>*, getMeshElement3DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IMeshElement3D, IPolygonHullElement3D<T>, ZOR_MESH_ELEMENT_3D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IMeshElement3D, "MeshElement3D", Project, MESH_ELEMENT_3D)
