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

  ZOR_WRAPPER_LEVEL_SERVICES(WDynamicResourceT, getDynamicResourceReserved)
};

typedef WDynamicResourceT<IDynamicResource> WDynamicResource;

}  // namespace zor
