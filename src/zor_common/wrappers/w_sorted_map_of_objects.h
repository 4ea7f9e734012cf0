// The forwarding wrapper of the sorted map of objects, the base of classes of other modules that
// extend it: it owns one map created through the core module's table and forwards every
// operation to it unchanged. WSortedMapOfObjectsT<K, I, B> is the level over any interface I
// derived from ISortedMapOfObjects<K>. The GUID_t map has no wrapper: it is used through its
// interface.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_sorted_map_of_objects.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/wrappers/w_collection_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename K, typename I = ISortedMapOfObjects<K>, typename B = I>
class WSortedMapOfObjectsT
    : public WCollectionT<I, B, &ISortedMapOfObjects<K>::getSortedMapOfObjectsReserved> {
  static_assert(std::is_base_of_v<ISortedMapOfObjects<K>, B>, "the sorted-map wrapper holds a sorted map of objects");
  static_assert(!std::is_same_v<K, GUID_t>, "the GUID_t sorted map is used through its interface");

 public:
  typedef typename ISortedMapOfObjects<K>::iterator iterator;
  typedef typename ISortedMapOfObjects<K>::const_iterator const_iterator;

  WSortedMapOfObjectsT() {}
  ~WSortedMapOfObjectsT() override {}

  ZOR_FORWARD_OPERATIONS(ZOR_SORTED_MAP_OF_OBJECTS_OPERATIONS)
};

template <typename K>
using WSortedMapOfObjects = WSortedMapOfObjectsT<K>;

}  // namespace zor
