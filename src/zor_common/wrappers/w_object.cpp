#include "zor_common/runtime/object_factory_slots_core.h"
#include "zor_common/wrappers/w_object.h"

namespace zor {

template class WObjectT<IObject>;

// The level below releases the inner object; the check comes first so that the failure names
// the root wrapper.
WObject::~WObject() {
  if (m_interfaceObject == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_interfaceObject != NULL");
  }
}

}  // namespace zor
