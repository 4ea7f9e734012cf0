// The interface of every stream that bytes and text are written to: files, memory arrays and the
// output half of a combined stream. Serializers and writers write through it.
//
// Positions are unsigned byte counts; a seek takes a signed distance and an origin (0 the start,
// 1 the current position, 2 the end). The order of the operations is the dispatch layout shared
// with plug-ins and is frozen.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/stream/stream_reserved.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_OUTPUT_STREAM_OPERATIONS(X)                                                                                \
  /* Writes p_count bytes at the position and advances by the count returned, which is short when */                   \
  /* the carrier took fewer. */                                                                                        \
  X(PLAIN, uint64_t, writeBytes, (const void* p_source, uint64_t p_count), (p_source, p_count), )                      \
  /* The text's bytes without its terminating NUL; false when no byte was written. */                                  \
  X(CHECKED, bool_t, writeString, (const String& p_text), (p_text), )                                                  \
  /* The text, then a newline only when the text was written. */                                                       \
  X(CHECKED, bool_t, writeLine, (const String& p_text), (p_text), )                                                    \
  X(PLAIN, uint64_t, tell, (), (), )                                                                                   \
  X(CHECKED, bool_t, seek, (int64_t p_distance, int p_origin), (p_distance, p_origin), )                               \
  X(PLAIN, bool_t, isSeekAvailable, (), (), const)                                                                     \
  X(PLAIN, void, flush, (), (), )                                                                                      \
  X(PLAIN, OutputStreamReserved*, getOutputStreamReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IOutputStream, IObject, ZOR_OUTPUT_STREAM_OPERATIONS)

}  // namespace zor

// The interface's type name, a function-local constant built on first call.
ZOR_INTERFACE_TRAITS(IOutputStream, "OutputStream", Core, OUTPUT_STREAM)
