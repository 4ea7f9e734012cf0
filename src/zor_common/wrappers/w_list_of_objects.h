// The forwarding wrapper of the list of objects: the base of classes of other modules that extend
// the core's list. It owns one list created through the core module's table (by a class derived
// from it, which calls initObjectInterface from its constructor) and forwards every operation to
// it unchanged, iterators by value included. WListOfObjectsT<I, B> is the level over any
// interface I derived from IListOfObjects.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/runtime/object_factory_slots_core.h"
#include "zor_common/wrappers/w_collection_t.h"

namespace zor {

template <typename I, typename B = I>
class WListOfObjectsT
    : public WIterableCollectionT<IListOfObjects,
                                 WSequenceCollectionT<I, B, &IListOfObjects::getListOfObjectsReserved>> {
  static_assert(std::is_base_of_v<IListOfObjects, B>, "the list wrapper holds a list of objects");

 public:
  typedef IListOfObjects::iterator iterator;
  typedef IListOfObjects::const_iterator const_iterator;

  WListOfObjectsT() {}
  ~WListOfObjectsT() override {}

  IObject* front() override { return this->m_interfaceObject->front(); }
  IObject* frontConst() const override { return this->m_interfaceObject->frontConst(); }
  IObject* back() override { return this->m_interfaceObject->back(); }
  IObject* backConst() const override { return this->m_interfaceObject->backConst(); }
  bool_t pushFront(IObject* p_object) override { return this->m_interfaceObject->pushFront(p_object); }
  void popFront() override { this->m_interfaceObject->popFront(); }
  bool_t pushBack(IObject* p_object) override { return this->m_interfaceObject->pushBack(p_object); }
  void popBack() override { this->m_interfaceObject->popBack(); }
  void insert(iterator& p_position, bool_t p_after, IObject* p_object) override {
    this->m_interfaceObject->insert(p_position, p_after, p_object);
  }
  void remove(iterator& p_position) override { this->m_interfaceObject->remove(p_position); }
  void removeRange(iterator& p_first, iterator& p_last) override {
    this->m_interfaceObject->removeRange(p_first, p_last);
  }
  void swap(IListOfObjects* p_other) override { this->m_interfaceObject->swap(p_other); }
  iterator find(IObject* p_object) override { return this->m_interfaceObject->find(p_object); }
  const_iterator findConst(IObject* p_object) const override { return this->m_interfaceObject->findConst(p_object); }
  uint64_t count(IObject* p_object) const override { return this->m_interfaceObject->count(p_object); }
  ListOfObjectsReserved* getListOfObjectsReserved() const override {
    return this->m_interfaceObject->getListOfObjectsReserved();
  }
};

// Compiled once, in the common module.
extern template class WListOfObjectsT<IListOfObjects>;

typedef WListOfObjectsT<IListOfObjects> WListOfObjects;

}  // namespace zor
