// The wrapper level of IInputStreamFile, for classes of other modules that extend the input stream
// over a file: each own operation forwards to the inner object, seen as an IInputStreamFile, with
// the same arguments and returns its result unchanged; nothing is checked. WInputStreamFileT<I, B>
// is that level for a class handed out as I that wraps a B; WInputStreamFile wraps and is handed
// out as IInputStreamFile itself.
//
// Its level services run on the inner object's companion for InputStreamFile: init_This and
// release_This act on that level only. Streams are neither copied nor serialized, so it has no
// copy, read or write forms.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/stream/i_input_stream_file.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_input_stream.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WInputStreamFileT : public WInputStreamT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_INPUT_STREAM_FILE_OPERATIONS)

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getInputStreamFileReserved)
};

typedef WInputStreamFileT<IInputStreamFile> WInputStreamFile;

}  // namespace zor
