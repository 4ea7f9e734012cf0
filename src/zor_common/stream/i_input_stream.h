// The interface of every stream that bytes and text are read from: files, memory arrays and the
// input half of a combined stream. Serializers, parsers and resources read through it.
//
// Positions are unsigned byte counts; a seek takes a signed distance and an origin (0 the start,
// 1 the current position, 2 the end). Text is UTF-8. The order of the operations is the dispatch
// layout shared with plug-ins and is frozen.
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

#define ZOR_INPUT_STREAM_OPERATIONS(X)                                                                                 \
  /* Copies up to p_count bytes from the position to p_destination (skipped when null) and */                          \
  /* advances by the count returned; a count of 0 asks for everything that remains. */                                 \
  X(PLAIN, uint64_t, readBytes, (void* p_destination, uint64_t p_count), (p_destination, p_count), )                   \
  /* Appends up to p_count UTF-8 characters (0: all that remain); false when no byte was read. */                      \
  X(CHECKED, bool_t, readString, (String& p_text, uint64_t p_count), (p_text, p_count), )                              \
  /* Appends the next line, its newline included; false when nothing was appended. */                                  \
  X(CHECKED, bool_t, readLine, (String& p_line), (p_line), )                                                           \
  X(PLAIN, uint64_t, tell, (), (), )                                                                                   \
  X(CHECKED, bool_t, seek, (int64_t p_distance, int p_origin), (p_distance, p_origin), )                               \
  X(PLAIN, bool_t, isSeekAvailable, (), (), const)                                                                     \
  X(PLAIN, InputStreamReserved*, getInputStreamReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IInputStream, IObject, ZOR_INPUT_STREAM_OPERATIONS)

}  // namespace zor

// The interface's type name, a function-local constant built on first call.
ZOR_INTERFACE_TRAITS(IInputStream, "InputStream", Core, INPUT_STREAM)
