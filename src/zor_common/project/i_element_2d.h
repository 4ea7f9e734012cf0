// IElement2D<T>: an element of a 2D scene. Beyond the element, a transform, an anchored boundary
// and an offset rectangle that the compositor solves with four constraint neighbours named by
// GUID, layout flags, an animation with one selected action and its playback state, the
// run-time flags of the compositor and the drawing engines, and the conversion of points through
// the content matrix. Its operations follow IElement's and their order is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/rect.h"
#include "zor_common/layout/transform2d.h"
#include "zor_common/math/vector2.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/element_2d_reserved.h"
#include "zor_common/project/i_animation.h"
#include "zor_common/project/i_element.h"
#include "zor_common/project/project_enums.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/object_guid_reference.h"

namespace zor {

#define ZOR_ELEMENT_2D_CONSTRAINT_OPERATIONS(X, p_name)                                                      \
  X(PLAIN, const ObjectGUIDReference&, get##p_name, (), (), const)                                           \
  X(PLAIN, ObjectGUIDReference&, getMutable##p_name, (), (), )                                               \
  X(PLAIN, void, set##p_name, (const ObjectGUIDReference& p_reference), (p_reference), )

#define ZOR_ELEMENT_2D_OPERATIONS(X)                                                                         \
  X(PLAIN, const Transform2D<T>&, getTransform, (), (), const)                                               \
  X(PLAIN, Transform2D<T>&, getMutableTransform, (), (), )                                                   \
  X(PLAIN, void, setTransform, (const Transform2D<T>& p_transform), (p_transform), )                         \
  X(PLAIN, const ExtRect<T>&, getBoundary, (), (), const)                                                    \
  X(PLAIN, ExtRect<T>&, getMutableBoundary, (), (), )                                                        \
  X(PLAIN, void, setBoundary, (const ExtRect<T>& p_boundary), (p_boundary), )                                \
  X(PLAIN, const Rect<T>&, getOffsetRect, (), (), const)                                                     \
  X(PLAIN, Rect<T>&, getMutableOffsetRect, (), (), )                                                         \
  X(PLAIN, void, setOffsetRect, (const Rect<T>& p_rect), (p_rect), )                                         \
  X(PLAIN, bool_t, isStretchToBoundary, (), (), const)                                                       \
  X(PLAIN, void, setStretchToBoundary, (bool_t p_value), (p_value), )                                        \
  /* IMAGE: the compositor takes the size from the image of graphics attribute 0. */                         \
  X(PLAIN, FitToResourceEnum, getFitToResourceWidth, (), (), const)                                          \
  X(PLAIN, void, setFitToResourceWidth, (FitToResourceEnum p_value), (p_value), )                            \
  X(PLAIN, FitToResourceEnum, getFitToResourceHeight, (), (), const)                                         \
  X(PLAIN, void, setFitToResourceHeight, (FitToResourceEnum p_value), (p_value), )                           \
  X(PLAIN, bool_t, isClipContent, (), (), const)                                                             \
  X(PLAIN, void, setClipContent, (bool_t p_value), (p_value), )                                              \
  /* Compose with the parent's content matrix; without, the element's matrix is its transform. */           \
  X(PLAIN, bool_t, isParentTransform, (), (), const)                                                         \
  X(PLAIN, void, setParentTransform, (bool_t p_value), (p_value), )                                          \
  X(PLAIN, bool_t, isIntegerPixels, (), (), const)                                                           \
  X(PLAIN, void, setIntegerPixels, (bool_t p_value), (p_value), )                                            \
  X(PLAIN, bool_t, isDisplayScalingWidth, (), (), const)                                                     \
  X(PLAIN, void, setDisplayScalingWidth, (bool_t p_value), (p_value), )                                      \
  X(PLAIN, bool_t, isDisplayScalingHeight, (), (), const)                                                    \
  X(PLAIN, void, setDisplayScalingHeight, (bool_t p_value), (p_value), )                                     \
  ZOR_ELEMENT_2D_CONSTRAINT_OPERATIONS(X, HConstraintPrev)                                                   \
  ZOR_ELEMENT_2D_CONSTRAINT_OPERATIONS(X, VConstraintPrev)                                                   \
  ZOR_ELEMENT_2D_CONSTRAINT_OPERATIONS(X, HConstraintNext)                                                   \
  ZOR_ELEMENT_2D_CONSTRAINT_OPERATIONS(X, VConstraintNext)                                                   \
  /* No reference added. */                                                                                  \
  X(PLAIN, IAnimation<T>*, getAnimation, (), (), const)                                                      \
  /* Keeps a reference to p_animation (null allowed) and drops the selected action; the selected */          \
  /* name and the playback state stay. */                                                                    \
  X(PLAIN, void, setAnimation, (IAnimation<T>* p_animation), (p_animation), )                                \
  X(PLAIN, const String&, getSelectedAnimationAction, (), (), const)                                         \
  /* Stores the name and sets the time to 0. TRUE without holding an action when there is no */             \
  /* animation or action map or the name is empty; FALSE when the map has no action of that name. */         \
  X(PLAIN, bool_t, selectAnimationAction, (const String& p_name), (p_name), )                                \
  X(PLAIN, double, getAnimationTime, (), (), const)                                                          \
  X(PLAIN, void, setAnimationTime, (double p_time), (p_time), )                                              \
  X(PLAIN, AnimationStatusEnum, getAnimationStatus, (), (), const)                                           \
  X(PLAIN, void, setAnimationStatus, (AnimationStatusEnum p_status), (p_status), )                           \
  X(PLAIN, AnimationCycleEnum, getAnimationCycle, (), (), const)                                             \
  X(PLAIN, void, setAnimationCycle, (AnimationCycleEnum p_cycle), (p_cycle), )                               \
  X(PLAIN, bool_t, isPlayBackwards, (), (), const)                                                           \
  X(PLAIN, void, setPlayBackwards, (bool_t p_value), (p_value), )                                            \
  /* Kept, never copied or stored; nothing reads it. */                                                      \
  X(PLAIN, bool_t, isElement2DStateFlag, (), (), const)                                                      \
  X(PLAIN, void, setElement2DStateFlag, (bool_t p_value), (p_value), )                                       \
  /* Raised by the compositor with a new matrix; the 2D drawing engines rebuild and clear it. */              \
  X(PLAIN, bool_t, isGraphicsUpdated, (), (), const)                                                         \
  X(PLAIN, void, setGraphicsUpdated, (bool_t p_value), (p_value), )                                          \
  /* Raised once the compositor computed the element in an iteration, cleared after it. */                  \
  X(PLAIN, bool_t, isTransformUpdated, (), (), const)                                                        \
  X(PLAIN, void, setTransformUpdated, (bool_t p_value), (p_value), )                                         \
  /* Through the content matrix: (x, y, 1) multiplied and divided by the third component. */                 \
  X(PLAIN, Vector2<T>, convertLocalToScreen, (const Vector2<T>& p_point), (p_point), const)                  \
  /* The same through the content matrix's inverse. */                                                       \
  X(PLAIN, Vector2<T>, convertScreenToLocal, (const Vector2<T>& p_point), (p_point), const)                  \
  X(PLAIN, Element2DReserved<T>*, getElement2DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IElement2D, IElement, ZOR_ELEMENT_2D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IElement2D, "Element2D", Project, ELEMENT_2D)
