// The wrapper level of IReadbackContext, the GPU read-back context, from which a device module
// derives its own: each own operation forwards to the inner object with the same arguments and
// returns its result unchanged. WReadbackContextT<I, B> is that level for a class handed out as I
// that wraps a B; WReadbackContext wraps and is handed out as IReadbackContext itself. The inner
// object is the picture module's ReadbackContext, created by its class GUID.
//
// Its level services run on the inner object's companion for ReadbackContext: init_This and
// release_This, on that level only.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/i_readback_context.h"
#include "zor_common/runtime/class_guids.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapped_object_by_class_guid.h"

namespace zor {

template <typename I, typename B = I>
class WReadbackContextT : public WObjectT<I, B> {
 public:
  uint64_t getAdapterID() const override { return this->m_interfaceObject->getAdapterID(); }
  bool_t initialize(void* p_device) override { return this->m_interfaceObject->initialize(p_device); }
  ReadbackContextReserved* getReadbackContextReserved() const override {
    return this->m_interfaceObject->getReadbackContextReserved();
  }

  // Creates the ReadbackContext once, by its class GUID, and makes this object its TLI object; a second
  // call keeps the first inner object. Without the picture classes the process ends.
  void initObjectInterface() {
    if (!zor_initWrappedObjectByClassGUID(this->m_interfaceObject, this, ZOR_READBACK_CONTEXT_CLASS_GUID)) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "interfaceReadbackContext != NULL");
    }
  }

  void init_This() { this->m_interfaceObject->getReadbackContextReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getReadbackContextReserved()->release_This(); }
};

typedef WReadbackContextT<IReadbackContext> WReadbackContext;

}  // namespace zor
