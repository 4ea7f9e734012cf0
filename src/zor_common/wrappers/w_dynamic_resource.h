// The wrapper level of IDynamicResource, for classes of other modules that extend the dynamic resources: each own
// operation forwards to the inner object with the same arguments and returns its result
// unchanged. WDynamicResourceT<I, B> is that level for a class handed out as I that wraps a B; WDynamicResource wraps and
// is handed out as IDynamicResource itself.
//
// Its level services run on the inner object's companion for DynamicResource: init_This and release_This act
// on that level only, the copy, read and write forms on every level of the inner object up to it,
// base level first.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/resources/i_dynamic_resource.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/wrappers/w_resource.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WDynamicResourceT : public WResourceT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_DYNAMIC_RESOURCE_OPERATIONS)

  void init_This() { this->m_interfaceObject->getDynamicResourceReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getDynamicResourceReserved()->release_This(); }
  void copy_Backwards(const WDynamicResourceT* p_src) {
    if (p_src == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");
    }
    this->m_interfaceObject->getDynamicResourceReserved()->copy_This(p_src->m_interfaceObject);
  }
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {
    return this->m_interfaceObject->getDynamicResourceReserved()->readSerialized_This(p_deserializer);
  }
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                   bool_t& p_flag) {
    return this->m_interfaceObject->getDynamicResourceReserved()->writeSerialized_This(p_serializer, p_attributePass,
                                                                          p_structurePass, p_flag);
  }
};

typedef WDynamicResourceT<IDynamicResource> WDynamicResource;

}  // namespace zor
