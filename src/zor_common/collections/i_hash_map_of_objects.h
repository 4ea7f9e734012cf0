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

namespace zor {

template <typename K>
class IHashMapOfObjects : public IObject {
 public:
  typedef typename HashMapBase<K, IObject*, Hash<K>, EqualTo<K>>::iterator iterator;
  typedef typename HashMapBase<K, IObject*, Hash<K>, EqualTo<K>>::const_iterator const_iterator;

  ~IHashMapOfObjects() override = 0;

  // Clears the map and appends the source's entries in their order: clones with p_clone, else the
  // same objects with a reference added. The map itself as the source changes nothing.
  virtual void setItems(const IHashMapOfObjects* p_src, bool_t p_clone) = 0;
  virtual iterator begin() = 0;
  virtual const_iterator beginConst() const = 0;
  virtual iterator end() = 0;
  virtual const_iterator endConst() const = 0;
  virtual bool_t isEmpty() const = 0;
  virtual uint64_t getSize() const = 0;
  // Null on an empty map.
  virtual IObject* front() = 0;
  virtual IObject* frontConst() const = 0;
  virtual IObject* back() = 0;
  virtual IObject* backConst() const = 0;
  // False, with nothing stored and no reference taken, when the key is present. p_out, when
  // given, receives the object now under the key (the one stored, or the one that kept it).
  virtual bool_t pushFront(const K& p_key, IObject* p_object, IObject** p_out) = 0;
  // Unlinks the first entry without releasing its object; false on an empty map.
  virtual bool_t popFront() = 0;
  virtual bool_t pushBack(const K& p_key, IObject* p_object, IObject** p_out) = 0;
  virtual bool_t popBack() = 0;
  // Before the position, or after it with p_after; at the end position the entry is appended.
  virtual bool_t insert(const K& p_key, iterator& p_position, bool_t p_after, IObject* p_object,
                        IObject** p_out) = 0;
  // Releases the entry's object and removes the entry.
  virtual bool_t remove(iterator& p_position) = 0;
  virtual bool_t remove(const K& p_key) = 0;
  // Releases and removes the entries from p_first up to, not including, p_last.
  virtual bool_t remove(iterator& p_first, iterator& p_last) = 0;
  // Exchanges the contents; no reference changes.
  virtual void swap(IHashMapOfObjects* p_other) = 0;
  virtual iterator find(const K& p_key) = 0;
  virtual const_iterator findConst(const K& p_key) const = 0;
  // 1 or 0.
  virtual uint64_t count(const K& p_key) const = 0;
  virtual HashMapOfObjectsReserved<K>* getHashMapOfObjectsReserved() const = 0;
};

template <typename K>
inline IHashMapOfObjects<K>::~IHashMapOfObjects() {}

}  // namespace zor

ZOR_COLLECTION_TRAITS(IHashMapOfObjects, "HashMapOfObjects", HASH_MAP_OF_OBJECTS, ALL_KEYS)
