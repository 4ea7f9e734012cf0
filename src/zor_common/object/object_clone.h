// A clone seen as the caller's own type, for the levels that copy their members by cloning them.
#pragma once

#include "zor_common/object/i_object.h"

// The clone of p_object as a T: null for a null object, and null (the clone released) when the
// clone is not a T, so a member never holds an object of another class.
template <typename T>
T* zor_cloneAs(const T* p_object) {
  if (p_object == nullptr) {
    return nullptr;
  }
  zor::IObject* copy = p_object->clone();
  T* typed = copy != nullptr ? dynamic_cast<T*>(copy) : nullptr;
  if (copy != nullptr && typed == nullptr) {
    copy->release();
  }
  return typed;
}
