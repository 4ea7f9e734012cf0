// The forwarding wrapper of the sorted map of objects, the base of classes of other modules that
// extend it: it owns one map created through the core module's table and forwards every
// operation to it unchanged. WSortedMapOfObjectsT<K, I, B> is the level over any interface I
// derived from ISortedMapOfObjects<K>. The GUID_t map has no wrapper: it is used through its
// interface.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_sorted_map_of_objects.h"
#include "zor_common/runtime/object_factory_slots_core.h"
#include "zor_common/wrappers/w_collection_t.h"

namespace zor {

template <typename K, typename I = ISortedMapOfObjects<K>, typename B = I>
class WSortedMapOfObjectsT
    : public WIterableCollectionT<ISortedMapOfObjects<K>,
                                 WCollectionT<I, B, &ISortedMapOfObjects<K>::getSortedMapOfObjectsReserved>> {
  static_assert(std::is_base_of_v<ISortedMapOfObjects<K>, B>, "the sorted-map wrapper holds a sorted map of objects");
  static_assert(!std::is_same_v<K, GUID_t>, "the GUID_t sorted map is used through its interface");

 public:
  typedef typename ISortedMapOfObjects<K>::iterator iterator;
  typedef typename ISortedMapOfObjects<K>::const_iterator const_iterator;

  WSortedMapOfObjectsT() {}
  ~WSortedMapOfObjectsT() override {}

  bool_t insert(const K& p_key, IObject* p_object, IObject** p_old) override {
    return this->m_interfaceObject->insert(p_key, p_object, p_old);
  }
  bool_t remove(const K& p_key) override { return this->m_interfaceObject->remove(p_key); }
  IObject* find(const K& p_key) const override { return this->m_interfaceObject->find(p_key); }
  SortedMapOfObjectsReserved<K>* getSortedMapOfObjectsReserved() const override {
    return this->m_interfaceObject->getSortedMapOfObjectsReserved();
  }
};

template <typename K>
using WSortedMapOfObjects = WSortedMapOfObjectsT<K>;

}  // namespace zor
