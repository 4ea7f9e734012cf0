// The interface of a stream that reads through one input stream and writes through one output
// stream (over one file or one memory array they share a position). The order of the operations
// is the dispatch layout shared with plug-ins and is frozen: the reads, the writes, then the
// position and flush.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/stream/i_input_stream.h"
#include "zor_common/stream/i_output_stream.h"
#include "zor_common/stream/stream_reserved.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_IO_STREAM_OPERATIONS(X)                                                                                    \
  X(PLAIN, uint64_t, readBytes, (void* p_destination, uint64_t p_count), (p_destination, p_count), )                   \
  X(CHECKED, bool_t, readString, (String& p_text, uint64_t p_count), (p_text, p_count), )                              \
  X(CHECKED, bool_t, readLine, (String& p_line), (p_line), )                                                           \
  X(PLAIN, uint64_t, writeBytes, (const void* p_source, uint64_t p_count), (p_source, p_count), )                      \
  X(CHECKED, bool_t, writeString, (const String& p_text), (p_text), )                                                  \
  X(CHECKED, bool_t, writeLine, (const String& p_text), (p_text), )                                                    \
  /* The input stream's position, or the output stream's when there is no input stream. */                             \
  X(PLAIN, uint64_t, tell, (), (), )                                                                                   \
  /* Moves both streams; a shared position moves once. */                                                              \
  X(CHECKED, bool_t, seek, (int64_t p_distance, int p_origin), (p_distance, p_origin), )                               \
  X(PLAIN, bool_t, isSeekAvailable, (), (), const)                                                                     \
  X(PLAIN, void, flush, (), (), )                                                                                      \
  /* The streams held, no reference added; null when there is none. */                                                 \
  X(PLAIN, IInputStream*, getInputStream, (), (), const)                                                               \
  X(PLAIN, IOutputStream*, getOutputStream, (), (), const)                                                             \
  X(PLAIN, IOStreamReserved*, getIOStreamReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IIOStream, IObject, ZOR_IO_STREAM_OPERATIONS)

}  // namespace zor

// The interface's type name, a function-local constant built on first call.
ZOR_INTERFACE_TRAITS(IIOStream, "IOStream", Core, IO_STREAM)
