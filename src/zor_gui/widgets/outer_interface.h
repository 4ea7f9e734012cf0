// The object a level of a gui class makes its element calls on: the outermost object around it
// (a class extending it through its wrapper, a test's recording look) as the level's interface I,
// or the level itself when nothing wraps it, so the operations of a class built on it are used.
#pragma once

#include "zor_common/object/i_object.h"

namespace zor {

template <typename I, typename L>
I* zor_getOuterInterface(const L* p_level) {
  IObject* tli = p_level->getTLIObject();
  I* outer = tli != nullptr ? dynamic_cast<I*>(tli) : nullptr;
  return outer != nullptr ? outer : const_cast<L*>(p_level);
}

}  // namespace zor
