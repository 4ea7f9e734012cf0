// The object a widget level makes its element calls on: the outermost object that wraps it, as
// the level's own interface, so that a class built over the level has its operations used; the
// level itself when nothing wraps it.
#pragma once

#include "zor_common/object/i_object.h"

namespace zor {

template <typename I, typename Level>
I* zor_getOutermostInterface(const Level* p_level) {
  IObject* tli = p_level->getTLIObject();
  I* outer = tli != nullptr ? dynamic_cast<I*>(tli) : nullptr;
  return outer != nullptr ? outer : const_cast<Level*>(p_level);
}

}  // namespace zor
