// The interface of the combined stream over one file opened for reading and writing: its input
// and output views share the file's one position and block buffer. Its own operations follow
// IIOStream's; their order is the dispatch layout shared with plug-ins and is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/stream/i_file_stream.h"
#include "zor_common/stream/i_io_stream.h"
#include "zor_common/stream/stream_reserved.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_IO_STREAM_FILE_OPERATIONS(X)                                                                               \
  /* Opens the file for reading and writing (emptied or created with p_truncate, else it must */                       \
  /* exist) and makes the two views over it; refused once a file stream is set. */                                     \
  X(CHECKED, bool_t, open, (const String& p_path, bool_t p_truncate), (p_path, p_truncate), )                          \
  /* Holds p_stream, with a reference of its own, in place of the one held before; makes no views. */                  \
  X(PLAIN, void, setFileStream, (IFileStream* p_stream), (p_stream), )                                                 \
  X(PLAIN, IOStreamFileReserved*, getIOStreamFileReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IIOStreamFile, IIOStream, ZOR_IO_STREAM_FILE_OPERATIONS)

}  // namespace zor

// The interface's type name, a function-local constant built on first call.
ZOR_INTERFACE_TRAITS(IIOStreamFile, "IOStreamFile", Core, IO_STREAM_FILE)
