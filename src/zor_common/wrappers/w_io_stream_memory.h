// The wrapper level of IIOStreamMemory, for classes of other modules that extend the combined
// stream over a byte array: each own operation forwards to the inner object, seen as an
// IIOStreamMemory, with the same arguments and returns its result unchanged; nothing is checked.
// WIOStreamMemoryT<I, B> is that level for a class handed out as I that wraps a B; WIOStreamMemory
// wraps and is handed out as IIOStreamMemory itself.
//
// Its level services run on the inner object's companion for IOStreamMemory: init_This and
// release_This act on that level only. Streams are neither copied nor serialized, so it has no
// copy, read or write forms.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/stream/i_io_stream_memory.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_io_stream.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WIOStreamMemoryT : public WIOStreamT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_IO_STREAM_MEMORY_OPERATIONS)

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getIOStreamMemoryReserved)
};

typedef WIOStreamMemoryT<IIOStreamMemory> WIOStreamMemory;

}  // namespace zor
