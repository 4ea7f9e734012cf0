// IBoneBinding3D<T>: ties one bone node, by GUID, to its offset matrix and to the weights with
// which it moves points of a mesh element's polygon hull. A weight names its point by index; the
// mesh element skips, with a WARN, every weight whose index is not below the hull's point count,
// so a binding read from a file never reaches past the hull. Its operations follow IObject's and
// their order is frozen.
#pragma once

#include "zor_common/containers/array.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/bone_weight.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/variant/object_guid_reference.h"

namespace zor {

template <typename T>
using BoneBinding3DReserved = ObjectReserved;

#define ZOR_BONE_BINDING_3D_OPERATIONS(X)                                                      \
  X(PLAIN, const Matrix4x4<T>&, getOffsetMatrix, (), (), const)                                \
  X(PLAIN, Matrix4x4<T>&, getMutableOffsetMatrix, (), (), )                                    \
  X(PLAIN, void, setOffsetMatrix, (const Matrix4x4<T>& p_matrix), (p_matrix), )                \
  X(PLAIN, const Array<BoneWeight<T>>&, getWeights, (), (), const)                             \
  X(PLAIN, Array<BoneWeight<T>>&, getMutableWeights, (), (), )                                 \
  /* Replaces the weights by a copy. */                                                        \
  X(PLAIN, void, setWeights, (const Array<BoneWeight<T>>& p_weights), (p_weights), )           \
  X(PLAIN, const ObjectGUIDReference&, getNodeRef, (), (), const)                              \
  X(PLAIN, ObjectGUIDReference&, getMutableNodeRef, (), (), )                                  \
  X(PLAIN, void, setNodeRef, (const ObjectGUIDReference& p_reference), (p_reference), )        \
  X(PLAIN, BoneBinding3DReserved<T>*, getBoneBinding3DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IBoneBinding3D, IObject, ZOR_BONE_BINDING_3D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IBoneBinding3D, "BoneBinding3D", Project, BONE_BINDING_3D)
