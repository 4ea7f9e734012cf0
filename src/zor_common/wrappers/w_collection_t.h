// What every object collection wrapper adds to the root wrapper: the collection level's object
// services run on the inner object's companion, which the interface's last operation (Getter)
// hands out (Getter, a pointer to that operation). init_This and release_This act on the collection level only; copy_Backwards copies
// every level of the inner object from the source wrapper's, cloning the items with p_clone.
// The sequential families' wrappers add the read and write steps of their companions.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/wrappers/w_object_t.h"

namespace zor {

template <typename I, typename B, auto Getter>
class WCollectionT : public WObjectT<I, B> {
 public:
  typedef std::remove_pointer_t<decltype((std::declval<const B*>()->*Getter)())> Reserved;

  // Written out rather than with ZOR_WRAPPER_LEVEL_SERVICES: the companion comes through the
  // Getter pointer and the copy carries the clone flag.
  void init_This() { getReserved()->init_This(); }
  void release_This() { getReserved()->release_This(); }
  void copy_Backwards(const WCollectionT* p_src, bool_t p_clone) {
    if (p_src == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");
    }
    getReserved()->copy_This(p_src->m_interfaceObject, p_clone);
  }

 protected:
  Reserved* getReserved() const { return (this->m_interfaceObject->*Getter)(); }
};

// Lists, arrays and the tree nodes over them; Extra is the tree nodes' flag of absent children.
template <typename I, typename B, auto Getter, typename... Extra>
class WSequenceCollectionT : public WCollectionT<I, B, Getter> {
 public:
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {
    return this->getReserved()->readSerialized_This(p_deserializer);
  }
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                   bool_t& p_flag, Extra... p_extra) {
    return this->getReserved()->writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag,
                                                     p_extra...);
  }
};

}  // namespace zor
