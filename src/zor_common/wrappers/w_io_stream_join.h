// The wrapper level of IIOStreamJoin, for classes of other modules that extend the join of an input
// and an output stream: each own operation forwards to the inner object, seen as an IIOStreamJoin,
// with the same arguments and returns its result unchanged; nothing is checked. WIOStreamJoinT<I,
// B> is that level for a class handed out as I that wraps a B; WIOStreamJoin wraps and is handed
// out as IIOStreamJoin itself.
//
// The level holds nothing of its own, so it adds no level services.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/stream/i_io_stream_join.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_io_stream.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WIOStreamJoinT : public WIOStreamT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_IO_STREAM_JOIN_OPERATIONS)
};

typedef WIOStreamJoinT<IIOStreamJoin> WIOStreamJoin;

}  // namespace zor
