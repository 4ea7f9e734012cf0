// ISortedMapOfObjects<K>: framework objects under unique keys, walked in ascending key order. It
// exists for the twelve key types of the collection key table; the GUID_t member has no wrapper.
// The map holds one reference on each non-null object; nothing it gives out carries an added
// reference, except the object that an insertion displaces when the caller asks for it. Keys
// order and are stored as the sorted container does it (its comparator for K); a pointer key is
// an address only, and an IObject* key is never counted. The entries are not serialised: the map
// writes and reads its GUID alone. Its own operations follow IObject's in this frozen order.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/collections/collection_reserved.h"
#include "zor_common/collections/collection_type_name.h"
#include "zor_common/containers/sorted_map.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"

namespace zor {

#define ZOR_SORTED_MAP_OF_OBJECTS_OPERATIONS(X)                                                                        \
  /* Clears the map and fills it with the source's entries: clones with p_clone, else the same */                      \
  /* objects with a reference added. The map itself as the source changes nothing. */                                  \
  X(PLAIN, void, setItems, (const ISortedMapOfObjects<K>* p_src, bool_t p_clone), (p_src, p_clone), )                  \
  /* Any insertion, removal or copy into the map makes its iterators unusable. */                                      \
  X(PLAIN, iterator, begin, (), (), )                                                                                  \
  X(PLAIN, const_iterator, beginConst, (), (), const)                                                                  \
  X(PLAIN, iterator, end, (), (), )                                                                                    \
  X(PLAIN, const_iterator, endConst, (), (), const)                                                                    \
  X(PLAIN, bool_t, isEmpty, (), (), const)                                                                             \
  X(PLAIN, uint64_t, getSize, (), (), const)                                                                           \
  /* Files p_object (null allowed) under the key, with a reference added. The object that the key */                   \
  /* held goes to *p_old with the map's reference when p_old is given, else it is released; *p_old */                  \
  /* is left alone when the key was absent. False only for a key that can never be found again (a */                   \
  /* NaN), which stores nothing. */                                                                                    \
  X(CHECKED, bool_t, insert, (const K& p_key, IObject* p_object, IObject** p_old), (p_key, p_object, p_old), )         \
  /* Releases the key's object and removes the entry; false when the key is absent. */                                 \
  X(CHECKED, bool_t, remove, (const K& p_key), (p_key), )                                                              \
  /* Null for an absent key as for a key filed with null. */                                                           \
  X(PLAIN, IObject*, find, (const K& p_key), (p_key), const)                                                           \
  X(PLAIN, SortedMapOfObjectsReserved<K>*, getSortedMapOfObjectsReserved, (), (), const)

ZOR_DECLARE_KEYED_INTERFACE(ISortedMapOfObjects, IObject, ZOR_SORTED_MAP_OF_OBJECTS_OPERATIONS,
    typedef K KeyType;
    typedef typename SortedMap<K, IObject*>::iterator iterator;
    typedef typename SortedMap<K, IObject*>::const_iterator const_iterator;)

}  // namespace zor

ZOR_COLLECTION_TRAITS(ISortedMapOfObjects, "SortedMapOfObjects", SORTED_MAP_OF_OBJECTS, ALL_KEYS)
