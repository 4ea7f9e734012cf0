// The forwarding wrapper of the array of objects: the base of classes of other modules that
// extend the core's array. It owns one array created through the core module's table (by a class
// derived from it, which calls initObjectInterface from its constructor) and forwards every
// operation to it unchanged. WArrayOfObjectsT<I, B> is the level over any interface I derived
// from IArrayOfObjects.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/runtime/object_factory_slots_core.h"
#include "zor_common/wrappers/w_collection_t.h"

namespace zor {

template <typename I, typename B = I>
class WArrayOfObjectsT : public WSequenceCollectionT<I, B, &IArrayOfObjects::getArrayOfObjectsReserved> {
  static_assert(std::is_base_of_v<IArrayOfObjects, B>, "the array wrapper holds an array of objects");

 public:
  WArrayOfObjectsT() {}
  ~WArrayOfObjectsT() override {}

  void setItems(const IArrayOfObjects* p_src, bool_t p_clone) override {
    this->m_interfaceObject->setItems(p_src, p_clone);
  }
  void replace(uint32_t p_position, IObject* p_object) override {
    this->m_interfaceObject->replace(p_position, p_object);
  }
  IObject* get(uint32_t p_position) override { return this->m_interfaceObject->get(p_position); }
  void pushBack(IObject* p_object) override { this->m_interfaceObject->pushBack(p_object); }
  void popBack(IObject** p_out, uint64_t p_count) override { this->m_interfaceObject->popBack(p_out, p_count); }
  IObject** getData() const override { return this->m_interfaceObject->getData(); }
  uint64_t getSize() const override { return this->m_interfaceObject->getSize(); }
  uint64_t getAllocatedSize() const override { return this->m_interfaceObject->getAllocatedSize(); }
  ArrayOfObjectsReserved* getArrayOfObjectsReserved() const override {
    return this->m_interfaceObject->getArrayOfObjectsReserved();
  }
};

// Compiled once, in the common module.
extern template class WArrayOfObjectsT<IArrayOfObjects>;

typedef WArrayOfObjectsT<IArrayOfObjects> WArrayOfObjects;

}  // namespace zor
