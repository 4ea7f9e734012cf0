// The wrapper level of IMemoryStream, for classes of other modules that extend the memory carrier:
// each own operation forwards to the inner object, seen as an IMemoryStream, with the same
// arguments and returns its result unchanged; nothing is checked. WMemoryStreamT<I, B> is that
// level for a class handed out as I that wraps a B; WMemoryStream wraps and is handed out as
// IMemoryStream itself.
//
// Its level services run on the inner object's companion for MemoryStream: init_This and
// release_This act on that level only. Streams are neither copied nor serialized, so it has no
// copy, read or write forms.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/stream/i_memory_stream.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WMemoryStreamT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_MEMORY_STREAM_OPERATIONS)

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getMemoryStreamReserved)
};

typedef WMemoryStreamT<IMemoryStream> WMemoryStream;

}  // namespace zor
