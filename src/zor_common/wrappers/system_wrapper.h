// How the system wrappers make their inner object: by the class GUID of the wrapped class and an
// empty type name, which gives the base class the system module registers under that GUID. The
// system interfaces have no creation slots, so a wrapper does not go through zor_createObject.
#pragma once

#include <type_traits>

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"

namespace zor {

// Once: an inner object already held is kept. Without a registered class the process ends with
// p_condition ("interfaceScreenCapture != NULL" ...), logged under the common module's name as
// every wrapper assertion is. The new object dispatches its own virtual calls through p_owner.
template <typename B>
void zor_initSystemInterfaceObject(B*& p_held, const GUID_t& p_classGUID, const char* p_condition,
                                   IObject* p_owner) {
  if (p_held != nullptr) {
    return;
  }
  static const String s_emptyTypeName;
  IObject* created = zor_createObjectFromGUIDAndTypeName(p_classGUID, s_emptyTypeName);
  B* typed = dynamic_cast<B*>(created);
  if (typed == nullptr) {
    if (created != nullptr) {
      created->release();
    }
    zor_failAssertion("common", ZOR_FUNCTION, p_condition);
  }
  typed->setTLIObject(p_owner);
  p_held = typed;
}

}  // namespace zor

// One system wrapper level over interface p_interface (list p_operations), wrapping the class of
// p_guid, whose companion is reached through p_reserved.
#define ZOR_SYSTEM_WRAPPER_LEVEL(p_level, p_operations, p_guid, p_condition, p_reserved)                        \
  template <typename I, typename B = I>                                                                          \
  class p_level : public WObjectT<I, B> {                                                                        \
   public:                                                                                                       \
    ZOR_FORWARD_OPERATIONS(p_operations)                                                                         \
                                                                                                                 \
    void initObjectInterface() {                                                                                 \
      zor_initSystemInterfaceObject(this->m_interfaceObject, p_guid, p_condition, static_cast<IObject*>(this)); \
    }                                                                                                            \
    void init_This() { this->m_interfaceObject->p_reserved()->init_This(); }                                     \
    void release_This() { this->m_interfaceObject->p_reserved()->release_This(); }                               \
  };
