// The interface of a combined stream made of any input stream and any output stream given to it
// once. The order of the operations is the dispatch layout shared with plug-ins and is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/stream/i_io_stream.h"
#include "zor_common/stream/stream_reserved.h"

namespace zor {

#define ZOR_IO_STREAM_JOIN_OPERATIONS(X)                                                                               \
  /* Takes a reference on each; refused when streams are already held, when either is null, or */                      \
  /* when one can seek and the other cannot. */                                                                        \
  X(CHECKED, bool_t, setInputOutputStreams, (IInputStream* p_input, IOutputStream* p_output), (p_input, p_output), )   \
  X(PLAIN, IOStreamJoinReserved*, getIOStreamJoinReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IIOStreamJoin, IIOStream, ZOR_IO_STREAM_JOIN_OPERATIONS)

}  // namespace zor

// The interface's type name, a function-local constant built on first call.
ZOR_INTERFACE_TRAITS(IIOStreamJoin, "IOStreamJoin", Core, IO_STREAM_JOIN)
