// IPolygonHullElement3D<T>: a 3D element that owns a tessellated polygon hull, with the bone
// bindings and the skeleton root that skin it. Its bounding box is the hull's (a hull without
// points gives a cleared box; without a hull the box stays out of date), and it keeps the hull's
// points transformed by the last matrix asked for. Graphics attributes: none; physics slots 1
// (read by the 3D physics engine) and 2.
//
// Sharing: the hull and the bone-binding list are private to the element or shared with others. A
// setter given p_shared keeps the object it was given with a reference added, taken before the
// held one is released, and otherwise a copy of it (a hull built by copy, the list's clone); a
// member created by its getMutable form is private. A copy of the element shares such a member
// when the source shares it or is a template source, and then counts it as shared too; otherwise
// it owns a copy. The bone bindings' weights name hull points by index; a weight whose index is not
// below the hull's point count is skipped with a WARN wherever the element reads it, so no weight
// from a file reaches past the hull's per-point tables. Its operations follow IElement3D's and
// their order is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/math/vector3.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/geometry_element_3d_reserved.h"
#include "zor_common/project/i_element_3d.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/shape3d/polygon_hull3d.h"
#include "zor_common/variant/object_guid_reference.h"

namespace zor {

#define ZOR_POLYGON_HULL_ELEMENT_3D_OPERATIONS(X)                                                            \
  /* The hull, or null; no reference is added. */                                                            \
  X(PLAIN, PolygonHull3D<T>*, getPolygonHull3D, (), (), const)                                               \
  /* Creates a private default hull when none is held; with p_update marks the bounding box out */          \
  /* of date and drops the transformed points; with p_addRef adds a reference for the caller. */            \
  X(PLAIN, PolygonHull3D<T>*, getMutablePolygonHull3D, (bool_t p_addRef, bool_t p_update), (p_addRef, p_update), ) \
  /* Null leaves none, not shared. Always marks the box out of date and drops the transformed points. */    \
  X(PLAIN, void, setPolygonHull3D, (PolygonHull3D<T> * p_hull, bool_t p_shared), (p_hull, p_shared), )       \
  /* The list of IBoneBinding3D<T>, or null; no reference is added. */                                       \
  X(PLAIN, IListOfObjects*, getBoneBindings, (), (), const)                                                  \
  X(PLAIN, IListOfObjects*, getMutableBoneBindings, (bool_t p_addRef), (p_addRef), )                         \
  X(PLAIN, void, setBoneBindings, (IListOfObjects * p_bindings, bool_t p_shared), (p_bindings, p_shared), )  \
  /* The element at the root of the skeleton, by GUID. */                                                    \
  X(PLAIN, const ObjectGUIDReference&, getSkeletonRootNode, (), (), const)                                   \
  X(PLAIN, ObjectGUIDReference&, getMutableSkeletonRootNode, (), (), )                                       \
  X(PLAIN, void, setSkeletonRootNode, (const ObjectGUIDReference& p_reference), (p_reference), )             \
  /* The hull's points transformed by p_matrix, in the hull's order, in an array the element owns. */       \
  /* The same matrix as last time gives the cached array unchanged; another refills it. Without a */        \
  /* hull or points the array keeps what it held. */                                                         \
  X(PLAIN, Array<Vector3<T>>*, getTransformedPoints, (const Matrix4x4<T>& p_matrix), (p_matrix), )           \
  X(PLAIN, PolygonHullElement3DReserved<T>*, getPolygonHullElement3DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IPolygonHullElement3D, IElement3D<T>, ZOR_POLYGON_HULL_ELEMENT_3D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IPolygonHullElement3D, "PolygonHullElement3D", Project, POLYGON_HULL_ELEMENT_3D)
