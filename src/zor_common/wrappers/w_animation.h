// The wrapper level of IAnimation<T>: each operation forwards to the inner object unchanged.
// WAnimationT<T, I, B> is that level for a class handed out as I that wraps a B; WAnimation<T> wraps and
// is handed out as IAnimation<T> itself. The inner object is the project module's Animation<T>, created
// from the slot of its instance in the project table (empty until that class is built).
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_animation.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IAnimation<T>, typename B = I>
class WAnimationT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_ANIMATION_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WAnimationT, getAnimationReserved)
};

template <typename T>
using WAnimation = WAnimationT<T>;

}  // namespace zor
