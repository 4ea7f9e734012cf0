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
#include "zor_common/runtime/object_factory_slots_core.h"
#include "zor_common/wrappers/w_collection_t.h"

namespace zor {

template <typename K, typename I = IHashMapOfObjects<K>, typename B = I>
class WHashMapOfObjectsT
    : public WIterableCollectionT<IHashMapOfObjects<K>,
                                 WCollectionT<I, B, &IHashMapOfObjects<K>::getHashMapOfObjectsReserved>> {
  static_assert(!std::is_same_v<K, GUID_t>, "the GUID_t hash map of objects is used through its interface only");

 public:
  typedef typename IHashMapOfObjects<K>::iterator iterator;
  typedef typename IHashMapOfObjects<K>::const_iterator const_iterator;

  IObject* front() override { return this->m_interfaceObject->front(); }
  IObject* frontConst() const override { return this->m_interfaceObject->frontConst(); }
  IObject* back() override { return this->m_interfaceObject->back(); }
  IObject* backConst() const override { return this->m_interfaceObject->backConst(); }
  bool_t pushFront(const K& p_key, IObject* p_object, IObject** p_out) override {
    return this->m_interfaceObject->pushFront(p_key, p_object, p_out);
  }
  bool_t popFront() override { return this->m_interfaceObject->popFront(); }
  bool_t pushBack(const K& p_key, IObject* p_object, IObject** p_out) override {
    return this->m_interfaceObject->pushBack(p_key, p_object, p_out);
  }
  bool_t popBack() override { return this->m_interfaceObject->popBack(); }
  bool_t insert(const K& p_key, iterator& p_position, bool_t p_after, IObject* p_object, IObject** p_out) override {
    return this->m_interfaceObject->insert(p_key, p_position, p_after, p_object, p_out);
  }
  bool_t remove(iterator& p_position) override { return this->m_interfaceObject->remove(p_position); }
  bool_t remove(const K& p_key) override { return this->m_interfaceObject->remove(p_key); }
  bool_t remove(iterator& p_first, iterator& p_last) override {
    return this->m_interfaceObject->remove(p_first, p_last);
  }
  void swap(IHashMapOfObjects<K>* p_other) override { this->m_interfaceObject->swap(p_other); }
  iterator find(const K& p_key) override { return this->m_interfaceObject->find(p_key); }
  const_iterator findConst(const K& p_key) const override { return this->m_interfaceObject->findConst(p_key); }
  uint64_t count(const K& p_key) const override { return this->m_interfaceObject->count(p_key); }
  HashMapOfObjectsReserved<K>* getHashMapOfObjectsReserved() const override {
    return this->m_interfaceObject->getHashMapOfObjectsReserved();
  }
};

template <typename K>
using WHashMapOfObjects = WHashMapOfObjectsT<K>;

}  // namespace zor
