// The wrapper level of IOutputStreamFile, for classes of other modules that extend the output
// stream over a file: each own operation forwards to the inner object, seen as an
// IOutputStreamFile, with the same arguments and returns its result unchanged; nothing is checked.
// WOutputStreamFileT<I, B> is that level for a class handed out as I that wraps a B;
// WOutputStreamFile wraps and is handed out as IOutputStreamFile itself.
//
// Its level services run on the inner object's companion for OutputStreamFile: init_This and
// release_This act on that level only. Streams are neither copied nor serialized, so it has no
// copy, read or write forms.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/stream/i_output_stream_file.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_output_stream.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WOutputStreamFileT : public WOutputStreamT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_OUTPUT_STREAM_FILE_OPERATIONS)

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getOutputStreamFileReserved)
};

typedef WOutputStreamFileT<IOutputStreamFile> WOutputStreamFile;

}  // namespace zor
