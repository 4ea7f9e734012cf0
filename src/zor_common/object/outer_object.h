// The object that stands for an implementation towards callers and callbacks: its top-level
// object seen as the implementation's interface, or the implementation itself when it has no
// top-level object of that interface.
//
// An object that nothing wraps is its own top-level object, the common case on hot paths: it is
// answered without the cross cast, whose type-name comparisons cost more than the call they
// serve.
#pragma once

#include "zor_common/object/i_object.h"

namespace zor {

template <class Interface, class Implementation>
Interface* zor_getOuterObject(const Implementation* p_object) {
  Implementation* object = const_cast<Implementation*>(p_object);
  IObject* top = object->getTLIObject();
  if (top == nullptr || top == static_cast<IObject*>(object)) {
    return object;
  }
  Interface* outer = dynamic_cast<Interface*>(top);
  return outer != nullptr ? outer : object;
}

}  // namespace zor
