#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/wrappers/w_object.h"

#include "zor_common/runtime/object_factory.h"

// A file that includes only w_object.h calls the root wrapper's creation without seeing the
// factory, so the creation it calls is compiled here, whether or not this file inlines it.
template zor::IObject* zor_createObject<zor::IObject>();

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
