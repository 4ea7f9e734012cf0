// IHashMultiMapOfObjects<K>: any number of framework objects filed under each key, for the eleven
// key types of the collection key table that are not GUID_t. Each key has one entry holding the
// array of its objects in the order they were added; the entries keep an order of their own, in
// which a new key goes first (pushFront) or last (pushBack), while a further object under a present
// key always joins the end of that key's array. The map holds one reference on each non-null
// object; nothing it gives out carries an added reference, and popFront and popBack hand the
// references of the dropped key to whoever read its objects before. Keys hash and compare as the
// hash containers do it (Hash<K>, EqualTo<K>); a pointer key is an address only. The entries are
// not serialised: the map writes and reads its GUID alone. Its own operations follow IObject's in
// this frozen order.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/collections/collection_reserved.h"
#include "zor_common/collections/collection_type_name.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash.h"
#include "zor_common/containers/hash_multi_map.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"

namespace zor {

#define ZOR_HASH_MULTI_MAP_OF_OBJECTS_OPERATIONS(X)                                                                    \
  /* Clears the map and appends the source's keys and objects in their order: clones with p_clone, */                  \
  /* else the same objects with a reference added. The map itself as the source changes nothing. */                    \
  X(PLAIN, void, setItems, (const IHashMultiMapOfObjects<K>* p_src, bool_t p_clone), (p_src, p_clone), )               \
  X(PLAIN, iterator, begin, (), (), )                                                                                  \
  X(PLAIN, const_iterator, beginConst, (), (), const)                                                                  \
  X(PLAIN, iterator, end, (), (), )                                                                                    \
  X(PLAIN, const_iterator, endConst, (), (), const)                                                                    \
  X(PLAIN, bool_t, isEmpty, (), (), const)                                                                             \
  /* The number of keys, not of objects. */                                                                            \
  X(PLAIN, uint64_t, getSize, (), (), const)                                                                           \
  /* The objects of the first or last key; null on an empty map. */                                                    \
  X(PLAIN, Array<IObject*>*, front, (), (), )                                                                          \
  X(PLAIN, const Array<IObject*>*, frontConst, (), (), const)                                                          \
  X(PLAIN, Array<IObject*>*, back, (), (), )                                                                           \
  X(PLAIN, const Array<IObject*>*, backConst, (), (), const)                                                           \
  /* Appends the object to the key's array, taking a reference on it, and returns the array; */                        \
  /* p_existed, when given, tells whether the key was present. A NaN key is refused: null. */                          \
  X(PLAIN, Array<IObject*>*, pushFront,                                                                                \
    (const K& p_key, IObject* p_object, bool_t* p_existed), (p_key, p_object, p_existed), )                            \
  /* Drops the first key with its objects without releasing them; the number of objects dropped. */                    \
  X(PLAIN, uint64_t, popFront, (), (), )                                                                               \
  X(PLAIN, Array<IObject*>*, pushBack,                                                                                 \
    (const K& p_key, IObject* p_object, bool_t* p_existed), (p_key, p_object, p_existed), )                            \
  X(PLAIN, uint64_t, popBack, (), (), )                                                                                \
  /* Releases the key's objects and removes the key; the number of objects removed (nulls */                           \
  /* included), 0 at the end position or for an absent key. A removed position is not usable. */                       \
  X(PLAIN, uint64_t, remove, (iterator& p_position), (p_position), )                                                   \
  X(PLAIN, uint64_t, remove, (const K& p_key), (p_key), )                                                              \
  /* Releases and removes the keys from p_first up to, not including, p_last; the number of */                         \
  /* objects removed. */                                                                                               \
  X(PLAIN, uint64_t, removeRange, (iterator& p_first, iterator& p_last), (p_first, p_last), )                          \
  /* Exchanges the contents with another map of this class and key type; no reference changes. */                      \
  X(PLAIN, void, swap, (IHashMultiMapOfObjects<K>* p_other), (p_other), )                                              \
  X(PLAIN, iterator, find, (const K& p_key), (p_key), )                                                                \
  X(PLAIN, const_iterator, findConst, (const K& p_key), (p_key), const)                                                \
  /* The number of objects under the key, nulls included. */                                                           \
  X(PLAIN, uint64_t, count, (const K& p_key), (p_key), const)                                                          \
  X(PLAIN, HashMultiMapOfObjectsReserved<K>*, getHashMultiMapOfObjectsReserved, (), (), const)

ZOR_DECLARE_KEYED_INTERFACE(IHashMultiMapOfObjects, IObject, ZOR_HASH_MULTI_MAP_OF_OBJECTS_OPERATIONS,
    typedef typename HashMultiMapBase<K, IObject*, Hash<K>, EqualTo<K>>::iterator iterator;
    typedef typename HashMultiMapBase<K, IObject*, Hash<K>, EqualTo<K>>::const_iterator const_iterator;)

}  // namespace zor

ZOR_COLLECTION_TRAITS(IHashMultiMapOfObjects, "HashMultiMapOfObjects", HASH_MULTI_MAP_OF_OBJECTS, KEYS_BUT_GUID)
