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
#include "zor_common/runtime/object_factory_slots_core.h"
#include "zor_common/wrappers/w_collection_t.h"

namespace zor {

template <typename K, typename I = IHashMultiMapOfObjects<K>, typename B = I>
class WHashMultiMapOfObjectsT
    : public WIterableCollectionT<IHashMultiMapOfObjects<K>, WCollectionT<I, B, &B::getHashMultiMapOfObjectsReserved>> {
 public:
  typedef typename IHashMultiMapOfObjects<K>::iterator iterator;
  typedef typename IHashMultiMapOfObjects<K>::const_iterator const_iterator;

  Array<IObject*>* front() override { return this->m_interfaceObject->front(); }
  const Array<IObject*>* frontConst() const override { return this->m_interfaceObject->frontConst(); }
  Array<IObject*>* back() override { return this->m_interfaceObject->back(); }
  const Array<IObject*>* backConst() const override { return this->m_interfaceObject->backConst(); }
  Array<IObject*>* pushFront(const K& p_key, IObject* p_object, bool_t* p_existed) override {
    return this->m_interfaceObject->pushFront(p_key, p_object, p_existed);
  }
  uint64_t popFront() override { return this->m_interfaceObject->popFront(); }
  Array<IObject*>* pushBack(const K& p_key, IObject* p_object, bool_t* p_existed) override {
    return this->m_interfaceObject->pushBack(p_key, p_object, p_existed);
  }
  uint64_t popBack() override { return this->m_interfaceObject->popBack(); }
  uint64_t remove(iterator& p_position) override { return this->m_interfaceObject->remove(p_position); }
  uint64_t remove(const K& p_key) override { return this->m_interfaceObject->remove(p_key); }
  uint64_t removeRange(iterator& p_first, iterator& p_last) override {
    return this->m_interfaceObject->removeRange(p_first, p_last);
  }
  void swap(IHashMultiMapOfObjects<K>* p_other) override { this->m_interfaceObject->swap(p_other); }
  iterator find(const K& p_key) override { return this->m_interfaceObject->find(p_key); }
  const_iterator findConst(const K& p_key) const override { return this->m_interfaceObject->findConst(p_key); }
  uint64_t count(const K& p_key) const override { return this->m_interfaceObject->count(p_key); }
  HashMultiMapOfObjectsReserved<K>* getHashMultiMapOfObjectsReserved() const override {
    return this->m_interfaceObject->getHashMultiMapOfObjectsReserved();
  }
};

template <typename K>
using WHashMultiMapOfObjects = WHashMultiMapOfObjectsT<K>;

}  // namespace zor
