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

namespace zor {

template <typename K>
class IHashMultiMapOfObjects : public IObject {
 public:
  typedef typename HashMultiMapBase<K, IObject*, Hash<K>, EqualTo<K>>::iterator iterator;
  typedef typename HashMultiMapBase<K, IObject*, Hash<K>, EqualTo<K>>::const_iterator const_iterator;

  ~IHashMultiMapOfObjects() override = 0;

  // Clears the map and appends the source's keys and objects in their order: clones with p_clone,
  // else the same objects with a reference added. The map itself as the source changes nothing.
  virtual void setItems(const IHashMultiMapOfObjects* p_src, bool_t p_clone) = 0;
  virtual iterator begin() = 0;
  virtual const_iterator beginConst() const = 0;
  virtual iterator end() = 0;
  virtual const_iterator endConst() const = 0;
  virtual bool_t isEmpty() const = 0;
  // The number of keys, not of objects.
  virtual uint64_t getSize() const = 0;
  // The objects of the first or last key; null on an empty map.
  virtual Array<IObject*>* front() = 0;
  virtual const Array<IObject*>* frontConst() const = 0;
  virtual Array<IObject*>* back() = 0;
  virtual const Array<IObject*>* backConst() const = 0;
  // Appends the object to the key's array, taking a reference on it, and returns the array;
  // p_existed, when given, tells whether the key was present. A NaN key is refused: null.
  virtual Array<IObject*>* pushFront(const K& p_key, IObject* p_object, bool_t* p_existed) = 0;
  // Drops the first key with its objects without releasing them; the number of objects dropped.
  virtual uint64_t popFront() = 0;
  virtual Array<IObject*>* pushBack(const K& p_key, IObject* p_object, bool_t* p_existed) = 0;
  virtual uint64_t popBack() = 0;
  // Releases the key's objects and removes the key; the number of objects removed (nulls
  // included), 0 at the end position or for an absent key. A removed position is not usable.
  virtual uint64_t remove(iterator& p_position) = 0;
  virtual uint64_t remove(const K& p_key) = 0;
  // Releases and removes the keys from p_first up to, not including, p_last; the number of
  // objects removed.
  virtual uint64_t removeRange(iterator& p_first, iterator& p_last) = 0;
  // Exchanges the contents with another map of this class and key type; no reference changes.
  virtual void swap(IHashMultiMapOfObjects* p_other) = 0;
  virtual iterator find(const K& p_key) = 0;
  virtual const_iterator findConst(const K& p_key) const = 0;
  // The number of objects under the key, nulls included.
  virtual uint64_t count(const K& p_key) const = 0;
  virtual HashMultiMapOfObjectsReserved<K>* getHashMultiMapOfObjectsReserved() const = 0;
};

template <typename K>
inline IHashMultiMapOfObjects<K>::~IHashMultiMapOfObjects() {}

}  // namespace zor

ZOR_COLLECTION_TRAITS(IHashMultiMapOfObjects, "HashMultiMapOfObjects", HASH_MULTI_MAP_OF_OBJECTS, KEYS_BUT_GUID)
