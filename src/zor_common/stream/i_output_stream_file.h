// The interface of the output stream over a file: saved data files and received transfers are
// written through it. Its own operations follow IOutputStream's; their order is the dispatch
// layout shared with plug-ins and is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/stream/i_file_stream.h"
#include "zor_common/stream/i_output_stream.h"
#include "zor_common/stream/stream_reserved.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_OUTPUT_STREAM_FILE_OPERATIONS(X)                                                                           \
  /* Creates or empties the file for writing; refused once a file stream is set, even by a failed */                   \
  /* open. */                                                                                                          \
  X(CHECKED, bool_t, open, (const String& p_path), (p_path), )                                                         \
  /* Writes through p_stream from now on, with a reference of its own; the one held before is */                       \
  /* given back. */                                                                                                    \
  X(PLAIN, void, setFileStream, (IFileStream* p_stream), (p_stream), )                                                 \
  X(PLAIN, OutputStreamFileReserved*, getOutputStreamFileReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IOutputStreamFile, IOutputStream, ZOR_OUTPUT_STREAM_FILE_OPERATIONS)

}  // namespace zor

// The interface's type name, a function-local constant built on first call.
ZOR_INTERFACE_TRAITS(IOutputStreamFile, "OutputStreamFile", Core, OUTPUT_STREAM_FILE)
