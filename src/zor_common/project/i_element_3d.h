// IElement3D<T>: an element of a 3D scene. Beyond the element, a transform and whether it
// composes with the parent's, a depth-buffer flag, an animation with one selected action and its
// playback state, the numbering of a subtree's 3D elements and the collection of one matrix each
// in that order, the copy of another element's actions bound to the elements of this subtree, and
// the bounding box that shape elements give. Its operations follow IElement's and their order is
// frozen.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/box.h"
#include "zor_common/layout/transform3d.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/math/vector4.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/element_3d_reserved.h"
#include "zor_common/project/i_animation.h"
#include "zor_common/project/i_element.h"
#include "zor_common/project/project_enums.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_ELEMENT_3D_OPERATIONS(X)                                                                         \
  /* The element takes p_counter as its matrix index and increments it, then its 3D children do, */          \
  /* depth first in child order; other children and their subtrees are skipped. */                           \
  X(PLAIN, void, assignMatrixIndex, (uint32_t & p_counter), (p_counter), )                                   \
  /* Appends p_root x (global x offset), then the children's in the order of assignMatrixIndex. */           \
  X(PLAIN, void, collectMatrices, (const Matrix4x4<T>& p_root, Array<Matrix4x4<T>>& p_matrices),             \
    (p_root, p_matrices), )                                                                                  \
  X(PLAIN, const Transform3D<T>&, getTransform, (), (), const)                                               \
  X(PLAIN, Transform3D<T>&, getMutableTransform, (), (), )                                                   \
  X(PLAIN, void, setTransform, (const Transform3D<T>& p_transform), (p_transform), )                         \
  X(PLAIN, bool_t, isParentTransform, (), (), const)                                                         \
  X(PLAIN, void, setParentTransform, (bool_t p_value), (p_value), )                                          \
  X(PLAIN, bool_t, isClearDepthBuffer, (), (), const)                                                        \
  X(PLAIN, void, setClearDepthBuffer, (bool_t p_value), (p_value), )                                         \
  /* As for a 2D element. */                                                                                 \
  X(PLAIN, IAnimation<T>*, getAnimation, (), (), const)                                                      \
  X(PLAIN, void, setAnimation, (IAnimation<T>* p_animation), (p_animation), )                                \
  X(PLAIN, const String&, getSelectedAnimationAction, (), (), const)                                         \
  X(PLAIN, bool_t, selectAnimationAction, (const String& p_name), (p_name), )                                \
  X(PLAIN, double, getAnimationTime, (), (), const)                                                          \
  X(PLAIN, void, setAnimationTime, (double p_time), (p_time), )                                              \
  X(PLAIN, AnimationStatusEnum, getAnimationStatus, (), (), const)                                           \
  X(PLAIN, void, setAnimationStatus, (AnimationStatusEnum p_status), (p_status), )                           \
  X(PLAIN, AnimationCycleEnum, getAnimationCycle, (), (), const)                                             \
  X(PLAIN, void, setAnimationCycle, (AnimationCycleEnum p_cycle), (p_cycle), )                               \
  X(PLAIN, bool_t, isPlayBackwards, (), (), const)                                                           \
  X(PLAIN, void, setPlayBackwards, (bool_t p_value), (p_value), )                                            \
  /* Raised for every element after each iteration of the 3D geometry engine, cleared once it */             \
  /* computed the element. */                                                                                \
  X(PLAIN, bool_t, isUpdatePending, (), (), const)                                                           \
  X(PLAIN, void, setUpdatePending, (bool_t p_value), (p_value), )                                            \
  /* Clones every action of p_source's animation into this element's (made when missing), each */           \
  /* node bound to the 3D element of its name in this subtree or cleared, and adds the durations. */         \
  /* FALSE for a null source; TRUE with nothing done when the source has no actions. */                      \
  X(CHECKED, bool_t, copyAnimationFromElement3D, (const IElement3D<T>* p_source), (p_source), )              \
  X(PLAIN, const Box<T>&, getBoundingBox, (), (), const)                                                     \
  X(PLAIN, const Array<Vector4<T>>&, getBoundingBoxPoints, (), (), const)                                    \
  X(PLAIN, void, updateBoundingBoxPoints, (), (), )                                                          \
  X(PLAIN, Element3DReserved<T>*, getElement3DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IElement3D, IElement, ZOR_ELEMENT_3D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IElement3D, "Element3D", Project, ELEMENT_3D)
