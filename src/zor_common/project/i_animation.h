// An animation: a total duration (a double in both instances) and its actions by name, which a
// 2D or 3D element plays by selecting one. Its operations follow IObject's and their order is
// frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/i_animation_action.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

template <typename T>
using AnimationReserved = ObjectReserved;

#define ZOR_ANIMATION_OPERATIONS(X)                                                                          \
  X(PLAIN, double, getDuration, (), (), const)                                                               \
  X(PLAIN, void, setDuration, (double p_duration), (p_duration), )                                           \
  /* The actions (IAnimationAction<T>) by name, or null. */                                                  \
  X(PLAIN, const IHashMapOfObjects<String>*, getActions, (), (), const)                                      \
  /* Created on first use; with p_addRef the caller receives a reference of its own. */                     \
  X(PLAIN, IHashMapOfObjects<String>*, getMutableActions, (bool_t p_addRef), (p_addRef), )                   \
  /* The entries of p_actions (not null) under their keys, cloned with p_clone, else shared. */              \
  X(PLAIN, void, setActionsItems, (const IHashMapOfObjects<String>* p_actions, bool_t p_clone),              \
    (p_actions, p_clone), )                                                                                  \
  X(PLAIN, void, releaseActions, (), (), )                                                                   \
  X(PLAIN, AnimationReserved<T>*, getAnimationReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IAnimation, IObject, ZOR_ANIMATION_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IAnimation, "Animation", Project, ANIMATION)
