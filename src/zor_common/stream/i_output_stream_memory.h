// The interface of the output stream over a byte array: encoded images, audio data and serialized
// objects are produced into memory through it. Its own operations follow IOutputStream's; their
// order is the dispatch layout shared with plug-ins and is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/stream/i_memory_stream.h"
#include "zor_common/stream/i_output_stream.h"
#include "zor_common/stream/stream_reserved.h"

namespace zor {

#define ZOR_OUTPUT_STREAM_MEMORY_OPERATIONS(X)                                                                         \
  /* Writes into the array from its start; refused once a memory stream is set, even by a failed */                    \
  /* open. */                                                                                                          \
  X(CHECKED, bool_t, open, (Array<unsigned char>* p_array), (p_array), )                                               \
  /* Writes through p_stream from now on, with a reference of its own; the one held before is */                       \
  /* given back. */                                                                                                    \
  X(PLAIN, void, setMemoryStream, (IMemoryStream* p_stream), (p_stream), )                                             \
  X(PLAIN, OutputStreamMemoryReserved*, getOutputStreamMemoryReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IOutputStreamMemory, IOutputStream, ZOR_OUTPUT_STREAM_MEMORY_OPERATIONS)

}  // namespace zor

// The interface's type name, a function-local constant built on first call.
ZOR_INTERFACE_TRAITS(IOutputStreamMemory, "OutputStreamMemory", Core, OUTPUT_STREAM_MEMORY)
