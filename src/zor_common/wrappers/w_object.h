// The wrapper of the root interface: the base of classes of other modules that extend the root
// object (a class derived from WObject wraps an inner IObject, creates it in its constructor with
// initObjectInterface and overrides what it changes). A class that is handed out as an interface
// of its own over the root object derives from WObjectT<IX, IObject> instead.
#pragma once

#include "zor_common/object/i_object.h"
#include "zor_common/wrappers/w_object_t.h"

namespace zor {

// Compiled once, in the common module.
extern template class WObjectT<IObject>;

class WObject : public WObjectT<IObject> {
 public:
  WObject() = default;
  // Compiled in the common module, so that a wrapper destroyed without an inner object is
  // reported under this class and that module, whichever module derives from it.
  ~WObject() override;
};

}  // namespace zor
