// The forwarding wrapper of the list of objects: the base of classes of other modules that extend
// the core's list. It owns one list created through the core module's table (by a class derived
// from it, which calls initObjectInterface from its constructor) and forwards every operation to
// it unchanged, iterators by value included. WListOfObjectsT<I, B> is the level over any
// interface I derived from IListOfObjects.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/wrappers/w_collection_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WListOfObjectsT
    : public WSequenceCollectionT<I, B, &IListOfObjects::getListOfObjectsReserved> {
  static_assert(std::is_base_of_v<IListOfObjects, B>, "the list wrapper holds a list of objects");

 public:
  typedef IListOfObjects::iterator iterator;
  typedef IListOfObjects::const_iterator const_iterator;

  WListOfObjectsT() {}
  ~WListOfObjectsT() override {}

  ZOR_FORWARD_OPERATIONS(ZOR_LIST_OF_OBJECTS_OPERATIONS)
};

// Compiled once, in the common module.
extern template class WListOfObjectsT<IListOfObjects>;

typedef WListOfObjectsT<IListOfObjects> WListOfObjects;

}  // namespace zor
