// Picks one implementation among several of a back-end interface (screen capture, clipboard
// manager, display layout manager): those whose validate is false are dropped, and the one with
// the strictly highest priority is kept, so the first of equals wins and a class reporting
// INT32_MIN, the base classes' value, is never kept.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"

namespace zor {

// Takes the one reference to each of p_count candidates (null entries skipped), in the order
// they were created; the chosen one is returned with that reference and every other released.
// Null when none is valid with a priority above INT32_MIN.
template <typename I>
I* zor_chooseImplementation(I* const* p_candidates, size_t p_count) {
  I* chosen = nullptr;
  int32_t best = INT32_MIN;
  for (size_t i = 0; i < p_count; ++i) {
    I* candidate = p_candidates[i];
    if (candidate == nullptr) {
      continue;
    }
    if (candidate->validate()) {
      const int32_t priority = candidate->getPriority();
      if (priority > best) {
        if (chosen != nullptr) {
          chosen->release();
        }
        chosen = candidate;
        best = priority;
        continue;
      }
    }
    candidate->release();
  }
  return chosen;
}

// Creates each of p_classNames by name, in order (a name that makes no I is skipped), and
// chooses among them.
template <typename I>
I* zor_createBestImplementation(const Array<String>& p_classNames) {
  Array<I*> candidates;
  for (size_t i = 0; i < p_classNames.getSize(); ++i) {
    IObject* object = zor_createObjectFromName(p_classNames[i]);
    I* candidate = dynamic_cast<I*>(object);
    if (candidate == nullptr && object != nullptr) {
      object->release();
    }
    candidates.pushBack(candidate);
  }
  return zor_chooseImplementation<I>(candidates.getData(), candidates.getSize());
}

}  // namespace zor
