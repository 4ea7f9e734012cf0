// The wrapper level of IHashMultiMapOfObjects<K>, for classes of other modules that extend the
// hash multi-map of objects: each own operation forwards to the inner map with the same arguments
// and returns its result unchanged, iterators included. WHashMultiMapOfObjectsT<K, I, B> is that
// level for a class handed out as I that wraps a B; WHashMultiMapOfObjects<K> wraps and is handed
// out as IHashMultiMapOfObjects<K>. The collection level's object services come from
// WCollectionT; the map serialises nothing of its own, so there are no read and write steps.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_multi_map_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/wrappers/w_collection_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename K, typename I = IHashMultiMapOfObjects<K>, typename B = I>
class WHashMultiMapOfObjectsT
    : public WCollectionT<I, B, &B::getHashMultiMapOfObjectsReserved> {
 public:
  typedef typename IHashMultiMapOfObjects<K>::iterator iterator;
  typedef typename IHashMultiMapOfObjects<K>::const_iterator const_iterator;

  ZOR_FORWARD_OPERATIONS(ZOR_HASH_MULTI_MAP_OF_OBJECTS_OPERATIONS)
};

template <typename K>
using WHashMultiMapOfObjects = WHashMultiMapOfObjectsT<K>;

}  // namespace zor
