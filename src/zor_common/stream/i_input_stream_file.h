// The interface of the input stream over a file: data files, configuration files, certificates
// and received transfers are read through it. Its own operations follow IInputStream's; their
// order is the dispatch layout shared with plug-ins and is frozen.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/stream/i_file_stream.h"
#include "zor_common/stream/i_input_stream.h"
#include "zor_common/stream/stream_reserved.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_INPUT_STREAM_FILE_OPERATIONS(X)                                                                            \
  /* Opens an existing file for reading; refused once a file stream is set, even by a failed open. */                  \
  X(CHECKED, bool_t, open, (const String& p_path), (p_path), )                                                         \
  /* The file's size, 0 without a file stream. */                                                                      \
  X(PLAIN, uint64_t, getFileSize, (), (), const)                                                                       \
  /* Reads through p_stream from now on, with a reference of its own; the one held before is */                        \
  /* given back. */                                                                                                    \
  X(PLAIN, void, setFileStream, (IFileStream* p_stream), (p_stream), )                                                 \
  X(PLAIN, InputStreamFileReserved*, getInputStreamFileReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IInputStreamFile, IInputStream, ZOR_INPUT_STREAM_FILE_OPERATIONS)

}  // namespace zor

// The interface's type name, a function-local constant built on first call.
ZOR_INTERFACE_TRAITS(IInputStreamFile, "InputStreamFile", Core, INPUT_STREAM_FILE)
