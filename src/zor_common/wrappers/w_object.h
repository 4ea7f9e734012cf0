// The wrapper of the root interface: the base of classes of other modules that extend the root
// object (a class derived from WObject wraps an inner IObject, creates it in its constructor with
// initObjectInterface and overrides what it changes). A class that is handed out as an interface
// of its own over the root object derives from WObjectT<IX, IObject> instead.
#pragma once

#include "zor_common/object/i_object.h"
#include "zor_common/wrappers/w_object_t.h"

namespace zor {

typedef WObjectT<IObject> WObject;

// Compiled once, in the common module.
extern template class WObjectT<IObject>;

}  // namespace zor
