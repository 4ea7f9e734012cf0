// The forwarding wrapper of the array of objects: the base of classes of other modules that
// extend the core's array. It owns one array created through the core module's table (by a class
// derived from it, which calls initObjectInterface from its constructor) and forwards every
// operation to it unchanged. WArrayOfObjectsT<I, B> is the level over any interface I derived
// from IArrayOfObjects.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/wrappers/w_collection_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WArrayOfObjectsT : public WSequenceCollectionT<I, B, &IArrayOfObjects::getArrayOfObjectsReserved> {
  static_assert(std::is_base_of_v<IArrayOfObjects, B>, "the array wrapper holds an array of objects");

 public:
  WArrayOfObjectsT() {}
  ~WArrayOfObjectsT() override {}

  ZOR_FORWARD_OPERATIONS(ZOR_ARRAY_OF_OBJECTS_OPERATIONS)
};

// Compiled once, in the common module.
extern template class WArrayOfObjectsT<IArrayOfObjects>;

typedef WArrayOfObjectsT<IArrayOfObjects> WArrayOfObjects;

}  // namespace zor
