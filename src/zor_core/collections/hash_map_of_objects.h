// HashMapOfObjects<K>, the core implementation of IHashMapOfObjects<K>: framework objects under
// unique keys in an entry order that insertions choose. The map holds one reference on each
// non-null object it stores and serialises nothing but its GUID. It is compiled once for every key
// of the collection key table (hash_map_of_objects.cpp); other code uses those instances.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/text/wrapped_string.h"
#include "zor_core/collections/collection_reserved_t.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

// The entries are not serialised; the root level carries the GUID.
template <typename K>
struct HashMapOfObjectsLevel : TransientLevelSteps {
  ZOR_COLLECTION_IDENTITY(IHashMapOfObjects<K>, ZOR_HASH_MAP_OF_OBJECTS_CLASS_GUID, K)

  // The map's constructor sets it up.
  void init_This() {}
  // Releases every object in entry order, then frees the entries and the bucket array.
  void release_This();
  // Appends the source's entries in its order, as clones with p_clone or shared with a reference
  // added. A key this map holds already keeps its entry, and what was taken for the refused one
  // is given back: that happens only when the companion copies without clearing first.
  void copy_This(const HashMapOfObjectsLevel& p_src, bool_t p_clone = TRUE);

  HashMap<K, IObject*> m_map;
};

template <typename K>
class HashMapOfObjects
    : public ObjectLevelT<HashMapOfObjects<K>, ObjectT<IHashMapOfObjects<K>>, HashMapOfObjectsLevel<K>,
                          MapOfObjectsReservedT> {
  typedef ObjectLevelT<HashMapOfObjects<K>, ObjectT<IHashMapOfObjects<K>>, HashMapOfObjectsLevel<K>,
                       MapOfObjectsReservedT>
      Helper;

 public:
  typedef typename IHashMapOfObjects<K>::iterator iterator;
  typedef typename IHashMapOfObjects<K>::const_iterator const_iterator;

  HashMapOfObjects() {}
  ~HashMapOfObjects() override {}

  IObject* clone() const override;
  // Only the object level is reset before the GUID is read: the entries stay.
  bool_t readSerialized(IDeserializer* p_deserializer) override;

  // Every non-null object is visited after the map itself, with the caller's flag; keys never are,
  // so a GUID_t map keeps filing its objects under the GUIDs they had.
  void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const override;
  void collectGUIDsWhereAvailable(bool_t p_recursive, List<GUID_t>& p_out) const override;
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override;

  void setItems(const IHashMapOfObjects<K>* p_src, bool_t p_clone) override;
  iterator begin() override { return map().begin(); }
  const_iterator beginConst() const override { return map().beginConst(); }
  iterator end() override { return map().end(); }
  const_iterator endConst() const override { return map().endConst(); }
  bool_t isEmpty() const override { return map().isEmpty(); }
  uint64_t getSize() const override { return map().getSize(); }
  IObject* front() override { return map().front(); }
  IObject* frontConst() const override { return map().frontConst(); }
  IObject* back() override { return map().back(); }
  IObject* backConst() const override { return map().backConst(); }
  // p_out receives the object now under the key without a reference: p_object when it was stored,
  // the present one when the key was refused (null for a refused NaN key).
  bool_t pushFront(const K& p_key, IObject* p_object, IObject** p_out) override;
  bool_t popFront() override;
  bool_t pushBack(const K& p_key, IObject* p_object, IObject** p_out) override;
  bool_t popBack() override;
  bool_t insert(const K& p_key, iterator& p_position, bool_t p_after, IObject* p_object, IObject** p_out) override;
  // False, with nothing released, for the end position or a position of another map.
  bool_t remove(iterator& p_position) override;
  bool_t remove(const K& p_key) override;
  // The entry at p_last stays; with p_last at the end position everything from p_first goes.
  // False when the walk reaches the end without meeting p_last: what it passed is removed.
  bool_t remove(iterator& p_first, iterator& p_last) override;
  // An object that is not a map of this key type is refused with a warning.
  void swap(IHashMapOfObjects<K>* p_other) override;
  iterator find(const K& p_key) override { return map().find(p_key); }
  const_iterator findConst(const K& p_key) const override { return map().findConst(p_key); }
  uint64_t count(const K& p_key) const override { return map().count(p_key); }
  HashMapOfObjectsReserved<K>* getHashMapOfObjectsReserved() const override { return this->getLevelReserved(); }

 private:
  HashMap<K, IObject*>& map() { return this->getLevel().m_map; }
  const HashMap<K, IObject*>& map() const { return this->getLevel().m_map; }
  // The stored object gets its reference; p_out the object now under the key.
  bool_t finishInsertion(bool_t p_stored, IObject* p_object, IObject** p_existing, IObject** p_out);
};

#define ZOR_DECLARE_HASH_MAP_OF_OBJECTS(p_unused, p_key) \
  extern template struct HashMapOfObjectsLevel<p_key>;   \
  extern template class HashMapOfObjects<p_key>;
ZOR_FOR_EACH_COLLECTION_KEY(ZOR_DECLARE_HASH_MAP_OF_OBJECTS, )
#undef ZOR_DECLARE_HASH_MAP_OF_OBJECTS

}  // namespace zor
