// An animation action: a named clip with a duration (a double in both instances) and one
// animation node per element it moves. An element selects it by name. Its operations follow
// IObject's and their order is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/i_animation_node.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

template <typename T>
using AnimationActionReserved = ObjectReserved;

#define ZOR_ANIMATION_ACTION_OPERATIONS(X)                                                                   \
  X(PLAIN, const String&, getName, (), (), const)                                                            \
  X(PLAIN, void, setName, (const String& p_name), (p_name), )                                                \
  X(PLAIN, double, getDuration, (), (), const)                                                               \
  X(PLAIN, void, setDuration, (double p_duration), (p_duration), )                                           \
  /* The nodes (IAnimationNode<T>), or null. */                                                              \
  X(PLAIN, const IArrayOfObjects*, getNodes, (), (), const)                                                  \
  /* Created on first use; with p_addRef the caller receives a reference of its own. */                     \
  X(PLAIN, IArrayOfObjects*, getMutableNodes, (bool_t p_addRef), (p_addRef), )                               \
  /* The items of p_nodes (not null), cloned with p_clone, else shared. */                                   \
  X(PLAIN, void, setNodesItems, (const IArrayOfObjects* p_nodes, bool_t p_clone), (p_nodes, p_clone), )      \
  X(PLAIN, void, releaseNodes, (), (), )                                                                     \
  X(PLAIN, AnimationActionReserved<T>*, getAnimationActionReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IAnimationAction, IObject, ZOR_ANIMATION_ACTION_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IAnimationAction, "AnimationAction", Project, ANIMATION_ACTION)
