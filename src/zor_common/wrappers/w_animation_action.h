// The wrapper level of IAnimationAction<T>: each operation forwards to the inner object unchanged.
// WAnimationActionT<T, I, B> is that level for a class handed out as I that wraps a B; WAnimationAction<T> wraps and
// is handed out as IAnimationAction<T> itself. The inner object is the project module's AnimationAction<T>, created
// from the slot of its instance in the project table (empty until that class is built).
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_animation_action.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IAnimationAction<T>, typename B = I>
class WAnimationActionT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_ANIMATION_ACTION_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WAnimationActionT, getAnimationActionReserved)
};

template <typename T>
using WAnimationAction = WAnimationActionT<T>;

}  // namespace zor
