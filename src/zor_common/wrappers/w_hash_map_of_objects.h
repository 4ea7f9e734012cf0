// The wrapper level of IHashMapOfObjects<K>, for classes of other modules that extend the hash map
// of objects: each own operation forwards to the inner map with the same arguments and returns its
// result unchanged, iterators included. WHashMapOfObjectsT<K, I, B> is that level for a class
// handed out as I that wraps a B; WHashMapOfObjects<K> wraps and is handed out as
// IHashMapOfObjects<K>. The GUID_t member is the tree nodes' GUID index, used through its interface
// alone, and has no wrapper.
//
// The maps serialise nothing of their own, so the level has no read or write steps: init_This,
// release_This and copy_Backwards run on the inner map's companion.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/wrappers/w_collection_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename K, typename I = IHashMapOfObjects<K>, typename B = I>
class WHashMapOfObjectsT
    : public WCollectionT<I, B, &IHashMapOfObjects<K>::getHashMapOfObjectsReserved> {
  static_assert(!std::is_same_v<K, GUID_t>, "the GUID_t hash map of objects is used through its interface only");

 public:
  typedef typename IHashMapOfObjects<K>::iterator iterator;
  typedef typename IHashMapOfObjects<K>::const_iterator const_iterator;

  ZOR_FORWARD_OPERATIONS(ZOR_HASH_MAP_OF_OBJECTS_OPERATIONS)
};

template <typename K>
using WHashMapOfObjects = WHashMapOfObjectsT<K>;

}  // namespace zor
