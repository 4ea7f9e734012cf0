// The class GUID that stands for an interface when a reader checks that an object it created is
// what the field asks for (findClassGUID): the class GUID of the row that the interface's traits
// line names, read from its module's class-GUID header. Reading a nested object of an interface
// without a traits line, or whose module's class GUIDs are not included, does not compile.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/serialization/object_entries.h"

namespace zor {

template <typename I>
  requires HasInterfaceTraits<I>
struct InterfaceClassGUID<I> {
  static const GUID_t& get() { return InterfaceTraits<I>::template getClassGUID<>(); }
};

}  // namespace zor
