// The wrapper level of IAnimationNode<T>: each operation forwards to the inner object unchanged.
// WAnimationNodeT<T, I, B> is that level for a class handed out as I that wraps a B; WAnimationNode<T> wraps and
// is handed out as IAnimationNode<T> itself. The inner object is the project module's AnimationNode<T>, created
// from the slot of its instance in the project table (empty until that class is built).
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_animation_node.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IAnimationNode<T>, typename B = I>
class WAnimationNodeT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_ANIMATION_NODE_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WAnimationNodeT, getAnimationNodeReserved)
};

template <typename T>
using WAnimationNode = WAnimationNodeT<T>;

}  // namespace zor
