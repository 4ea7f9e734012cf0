// An animation node: the element that an action moves, named and referenced by GUID, with the
// key tracks of its position, rotation and scale. Its operations follow IObject's and their order
// is frozen.
#pragma once

#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/animation_keys.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/object_guid_reference.h"

namespace zor {

template <typename T>
using AnimationNodeReserved = ObjectReserved;

#define ZOR_ANIMATION_NODE_OPERATIONS(X)                                                                     \
  X(PLAIN, const ObjectGUIDReference&, getNodeRef, (), (), const)                                            \
  X(PLAIN, ObjectGUIDReference&, getMutableNodeRef, (), (), )                                                \
  /* The GUID is copied and the node's reference left unbound. */                                           \
  X(PLAIN, void, setNodeRef, (const ObjectGUIDReference& p_ref), (p_ref), )                                  \
  X(PLAIN, const String&, getNodeName, (), (), const)                                                        \
  X(PLAIN, void, setNodeName, (const String& p_name), (p_name), )                                            \
  X(PLAIN, const Array<AnimationPositionKey<T>>&, getPositionKeys, (), (), const)                            \
  X(PLAIN, Array<AnimationPositionKey<T>>&, getMutablePositionKeys, (), (), )                                \
  X(PLAIN, void, setPositionKeys, (const Array<AnimationPositionKey<T>>& p_keys), (p_keys), )                \
  X(PLAIN, const Array<AnimationRotationKey<T>>&, getRotationKeys, (), (), const)                            \
  X(PLAIN, Array<AnimationRotationKey<T>>&, getMutableRotationKeys, (), (), )                                \
  X(PLAIN, void, setRotationKeys, (const Array<AnimationRotationKey<T>>& p_keys), (p_keys), )                \
  X(PLAIN, const Array<AnimationScaleKey<T>>&, getScaleKeys, (), (), const)                                  \
  X(PLAIN, Array<AnimationScaleKey<T>>&, getMutableScaleKeys, (), (), )                                      \
  X(PLAIN, void, setScaleKeys, (const Array<AnimationScaleKey<T>>& p_keys), (p_keys), )                      \
  X(PLAIN, AnimationNodeReserved<T>*, getAnimationNodeReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IAnimationNode, IObject, ZOR_ANIMATION_NODE_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IAnimationNode, "AnimationNode", Project, ANIMATION_NODE)
