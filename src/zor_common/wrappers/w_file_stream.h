// The wrapper level of IFileStream, for classes of other modules that extend the file carrier: each
// own operation forwards to the inner object, seen as an IFileStream, with the same arguments and
// returns its result unchanged; nothing is checked. WFileStreamT<I, B> is that level for a class
// handed out as I that wraps a B; WFileStream wraps and is handed out as IFileStream itself.
//
// Its level services run on the inner object's companion for FileStream: init_This and release_This
// act on that level only. Streams are neither copied nor serialized, so it has no copy, read or
// write forms.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/stream/i_file_stream.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WFileStreamT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_FILE_STREAM_OPERATIONS)

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getFileStreamReserved)
};

typedef WFileStreamT<IFileStream> WFileStream;

}  // namespace zor
