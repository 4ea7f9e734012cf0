// The wrapper level of IOutputStream, for classes of other modules that extend an output stream:
// each own operation forwards to the inner object, seen as an IOutputStream, with the same
// arguments and returns its result unchanged; nothing is checked. WOutputStreamT<I, B> is that
// level for a class handed out as I that wraps a B; WOutputStream wraps and is handed out as
// IOutputStream itself.
//
// The level holds nothing of its own, so it adds no level services.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/stream/i_output_stream.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WOutputStreamT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_OUTPUT_STREAM_OPERATIONS)
};

typedef WOutputStreamT<IOutputStream> WOutputStream;

}  // namespace zor
