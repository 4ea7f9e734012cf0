// The wrapper level of IDeferredFileObject, for classes of other modules that extend the
// deferred-file record: each own operation forwards to the inner object with the same arguments
// and returns its result unchanged. WDeferredFileObjectT<I, B> is that level for a class handed
// out as I that wraps a B; WDeferredFileObject wraps and is handed out as IDeferredFileObject.
//
// Its level services run on the inner object's companion for DeferredFileObject: init_This and
// release_This act on that level only, the copy, read and write forms on every level of the inner
// object up to it, base level first.
#pragma once

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_deferred_file_object.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WDeferredFileObjectT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_DEFERRED_FILE_OBJECT_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WDeferredFileObjectT, getDeferredFileObjectReserved)
};

typedef WDeferredFileObjectT<IDeferredFileObject> WDeferredFileObject;

}  // namespace zor
