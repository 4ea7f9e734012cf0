// The interface of the combined stream over one byte array: its input and output views share one
// position. Its own operations follow IIOStream's; their order is the dispatch layout shared with
// plug-ins and is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/stream/i_io_stream.h"
#include "zor_common/stream/i_memory_stream.h"
#include "zor_common/stream/stream_reserved.h"

namespace zor {

#define ZOR_IO_STREAM_MEMORY_OPERATIONS(X)                                                                             \
  /* Reads and writes the array from its start through two views; refused once a memory stream is */                   \
  /* set (a failed open sets none). */                                                                                 \
  X(CHECKED, bool_t, open, (Array<unsigned char>* p_array), (p_array), )                                               \
  /* Holds p_stream, with a reference of its own, in place of the one held before; makes no views. */                  \
  X(PLAIN, void, setMemoryStream, (IMemoryStream* p_stream), (p_stream), )                                             \
  X(PLAIN, IOStreamMemoryReserved*, getIOStreamMemoryReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IIOStreamMemory, IIOStream, ZOR_IO_STREAM_MEMORY_OPERATIONS)

}  // namespace zor

// The interface's type name, a function-local constant built on first call.
ZOR_INTERFACE_TRAITS(IIOStreamMemory, "IOStreamMemory", Core, IO_STREAM_MEMORY)
