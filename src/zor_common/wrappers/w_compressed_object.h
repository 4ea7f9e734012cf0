// The wrapper level of ICompressedObject, for classes of other modules that extend the
// compressed-object record: each own operation forwards to the inner object with the same arguments
// and returns its result unchanged. WCompressedObjectT<I, B> is that level for a class handed
// out as I that wraps a B; WCompressedObject wraps and is handed out as ICompressedObject.
//
// Its level services run on the inner object's companion for CompressedObject: init_This and
// release_This act on that level only, the copy, read and write forms on every level of the inner
// object up to it, base level first.
#pragma once

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_compressed_object.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WCompressedObjectT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_COMPRESSED_OBJECT_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WCompressedObjectT, getCompressedObjectReserved)
};

typedef WCompressedObjectT<ICompressedObject> WCompressedObject;

}  // namespace zor
