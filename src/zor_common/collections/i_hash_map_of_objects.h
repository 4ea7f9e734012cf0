// IHashMapOfObjects<K>: framework objects under unique keys, kept in an entry order of their own
// that insertions choose and hashing never changes. It exists for the twelve key types of the
// collection key table; the GUID_t member is the GUID index of the tree nodes and has no wrapper.
// The map holds one reference on each non-null object; nothing it gives out carries an added
// reference, and popFront and popBack hand the map's reference to whoever read the object before.
// Keys hash, compare and are stored as the hash containers do it (Hash<K>, EqualTo<K>); a pointer
// key is an address only. The entries are not serialised: the map writes and reads its GUID
// alone. Its own operations follow IObject's in this frozen order.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/collections/collection_reserved.h"
#include "zor_common/collections/collection_type_name.h"
#include "zor_common/containers/hash.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"

namespace zor {

#define ZOR_HASH_MAP_OF_OBJECTS_OPERATIONS(X)                                                                          \
  /* Clears the map and appends the source's entries in their order: clones with p_clone, else the */                  \
  /* same objects with a reference added. The map itself as the source changes nothing. */                             \
  X(PLAIN, void, setItems, (const IHashMapOfObjects<K>* p_src, bool_t p_clone), (p_src, p_clone), )                    \
  X(PLAIN, iterator, begin, (), (), )                                                                                  \
  X(PLAIN, const_iterator, beginConst, (), (), const)                                                                  \
  X(PLAIN, iterator, end, (), (), )                                                                                    \
  X(PLAIN, const_iterator, endConst, (), (), const)                                                                    \
  X(PLAIN, bool_t, isEmpty, (), (), const)                                                                             \
  X(PLAIN, uint64_t, getSize, (), (), const)                                                                           \
  /* Null on an empty map. */                                                                                          \
  X(PLAIN, IObject*, front, (), (), )                                                                                  \
  X(PLAIN, IObject*, frontConst, (), (), const)                                                                        \
  X(PLAIN, IObject*, back, (), (), )                                                                                   \
  X(PLAIN, IObject*, backConst, (), (), const)                                                                         \
  /* False, with nothing stored and no reference taken, when the key is present. p_out, when */                        \
  /* given, receives the object now under the key (the one stored, or the one that kept it). */                        \
  X(CHECKED, bool_t, pushFront, (const K& p_key, IObject* p_object, IObject** p_out), (p_key, p_object, p_out), )      \
  /* Unlinks the first entry without releasing its object; false on an empty map. */                                   \
  X(CHECKED, bool_t, popFront, (), (), )                                                                               \
  X(CHECKED, bool_t, pushBack, (const K& p_key, IObject* p_object, IObject** p_out), (p_key, p_object, p_out), )       \
  X(CHECKED, bool_t, popBack, (), (), )                                                                                \
  /* Before the position, or after it with p_after; at the end position the entry is appended. */                      \
  X(CHECKED, bool_t, insert,                                                                                           \
    (const K& p_key, iterator& p_position, bool_t p_after, IObject* p_object, IObject** p_out),                        \
    (p_key, p_position, p_after, p_object, p_out), )                                                                   \
  /* Releases the entry's object and removes the entry. */                                                             \
  X(CHECKED, bool_t, remove, (iterator& p_position), (p_position), )                                                   \
  X(CHECKED, bool_t, remove, (const K& p_key), (p_key), )                                                              \
  /* Releases and removes the entries from p_first up to, not including, p_last. */                                    \
  X(CHECKED, bool_t, remove, (iterator& p_first, iterator& p_last), (p_first, p_last), )                               \
  /* Exchanges the contents; no reference changes. */                                                                  \
  X(PLAIN, void, swap, (IHashMapOfObjects<K>* p_other), (p_other), )                                                   \
  X(PLAIN, iterator, find, (const K& p_key), (p_key), )                                                                \
  X(PLAIN, const_iterator, findConst, (const K& p_key), (p_key), const)                                                \
  /* 1 or 0. */                                                                                                        \
  X(PLAIN, uint64_t, count, (const K& p_key), (p_key), const)                                                          \
  X(PLAIN, HashMapOfObjectsReserved<K>*, getHashMapOfObjectsReserved, (), (), const)

ZOR_DECLARE_KEYED_INTERFACE(IHashMapOfObjects, IObject, ZOR_HASH_MAP_OF_OBJECTS_OPERATIONS,
    typedef typename HashMapBase<K, IObject*, Hash<K>, EqualTo<K>>::iterator iterator;
    typedef typename HashMapBase<K, IObject*, Hash<K>, EqualTo<K>>::const_iterator const_iterator;)

}  // namespace zor

ZOR_COLLECTION_TRAITS(IHashMapOfObjects, "HashMapOfObjects", HASH_MAP_OF_OBJECTS, ALL_KEYS)
