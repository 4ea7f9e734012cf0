// HashMultiMapOfObjects<K>: the core module's implementation of IHashMultiMapOfObjects<K>, a hash
// multi-map of object pointers (HashMultiMap, which never counts references) plus the reference
// rules of the object collections: a reference is taken on every non-null object stored, given
// back by the removals, clear and destruction, and passed to the caller by the pops. It is also
// the child container of TreeNodeHashMultiMapOfObjects<K>.
//
// The entries are not serialised, so reading resets the object root alone and keeps them. The
// class is instantiated once for each non-GUID key of the key table, in its .cpp.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_multi_map_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/collections/collection_reserved_t.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

template <typename K>
struct HashMultiMapOfObjectsLevel : TransientLevelSteps {
  ZOR_COLLECTION_IDENTITY(IHashMultiMapOfObjects<K>, ZOR_HASH_MULTI_MAP_OF_OBJECTS_CLASS_GUID, K)

  // The item map is constructed empty by the object's constructor.
  void init_This() {}
  // Every non-null object released once, entries in order and objects in array order.
  void release_This();
  // Appends the source's keys and objects: clones with p_clone, else shared with a reference
  // added. A copy from this level itself adds nothing.
  void copy_This(const HashMultiMapOfObjectsLevel& p_src, bool_t p_clone = TRUE);

  HashMultiMap<K, IObject*> m_items;
};

template <typename K>
class HashMultiMapOfObjects
    : public ObjectLevelT<HashMultiMapOfObjects<K>, ObjectT<IHashMultiMapOfObjects<K>>, HashMultiMapOfObjectsLevel<K>,
                          MapOfObjectsReservedT> {
  typedef ObjectT<IHashMultiMapOfObjects<K>> Root;

 public:
  typedef typename IHashMultiMapOfObjects<K>::iterator iterator;
  typedef typename IHashMultiMapOfObjects<K>::const_iterator const_iterator;

  IObject* clone() const override;
  // A member of the family with another key type shares the class GUID, but its entries cannot be
  // read as this one's: it is refused with a warning and nothing changes.
  void copyUnsafe(const IObject* p_src) override;
  void collectResourceGUIDReferences(bool_t p_flag, HashMultiSet<String, GUID_t>& p_out) const override;
  void collectGUIDsWhereAvailable(bool_t p_flag, List<GUID_t>& p_out) const override;
  void replaceGUIDsWhereAvailable(bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map) override;
  // The object root's: the entries are neither read nor cleared.
  bool_t readSerialized(IDeserializer* p_deserializer) override {
    Root::clear();
    return this->readSerialized_Backwards(p_deserializer);
  }

  void setItems(const IHashMultiMapOfObjects<K>* p_src, bool_t p_clone) override;
  iterator begin() override { return items().begin(); }
  const_iterator beginConst() const override { return items().beginConst(); }
  iterator end() override { return items().end(); }
  const_iterator endConst() const override { return items().endConst(); }
  bool_t isEmpty() const override { return items().isEmpty(); }
  uint64_t getSize() const override { return items().getSize(); }
  Array<IObject*>* front() override { return items().front(); }
  const Array<IObject*>* frontConst() const override { return items().frontConst(); }
  Array<IObject*>* back() override { return items().back(); }
  const Array<IObject*>* backConst() const override { return items().backConst(); }
  Array<IObject*>* pushFront(const K& p_key, IObject* p_object, bool_t* p_existed) override;
  uint64_t popFront() override;
  Array<IObject*>* pushBack(const K& p_key, IObject* p_object, bool_t* p_existed) override;
  uint64_t popBack() override;
  uint64_t remove(iterator& p_position) override;
  uint64_t remove(const K& p_key) override;
  uint64_t removeRange(iterator& p_first, iterator& p_last) override;
  void swap(IHashMultiMapOfObjects<K>* p_other) override;
  iterator find(const K& p_key) override { return items().find(p_key); }
  const_iterator findConst(const K& p_key) const override { return items().findConst(p_key); }
  uint64_t count(const K& p_key) const override { return items().count(p_key); }
  HashMultiMapOfObjectsReserved<K>* getHashMultiMapOfObjectsReserved() const override {
    return this->getLevelReserved();
  }

 private:
  HashMultiMap<K, IObject*>& items() { return this->getLevel().m_items; }
  const HashMultiMap<K, IObject*>& items() const { return this->getLevel().m_items; }
};

#define ZOR_DECLARE_HASH_MULTI_MAP_OF_OBJECTS(p_unused, p_key) extern template class HashMultiMapOfObjects<p_key>;
ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_DECLARE_HASH_MULTI_MAP_OF_OBJECTS, )
#undef ZOR_DECLARE_HASH_MULTI_MAP_OF_OBJECTS

}  // namespace zor
