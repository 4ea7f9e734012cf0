// The interface of the memory carrier: a byte array owned by the caller, read and written in
// place. It is no input or output stream itself; the memory streams' views work through it
// (setMemoryStream). The order of the operations is the dispatch layout shared with plug-ins and
// is frozen.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/stream/access_enum.h"
#include "zor_common/stream/stream_reserved.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_MEMORY_STREAM_OPERATIONS(X)                                                                                \
  /* Takes a reference on the array; refused for null or when already open. */                                         \
  X(CHECKED, bool_t, open, (Array<unsigned char>* p_array, AccessEnum p_access), (p_array, p_access), )                \
  X(PLAIN, uint64_t, readBytes, (void* p_destination, uint64_t p_count), (p_destination, p_count), )                   \
  X(CHECKED, bool_t, readString, (String& p_text, uint64_t p_count), (p_text, p_count), )                              \
  /* Writes through the array's replace, so a growable array grows and a fixed one cuts the */                         \
  /* write short. */                                                                                                   \
  X(PLAIN, uint64_t, writeBytes, (const void* p_source, uint64_t p_count), (p_source, p_count), )                      \
  X(CHECKED, bool_t, writeString, (const String& p_text), (p_text), )                                                  \
  X(PLAIN, uint64_t, tell, (), (), )                                                                                   \
  X(CHECKED, bool_t, seek, (int64_t p_distance, int p_origin), (p_distance, p_origin), )                               \
  /* Gives back the array; the carrier can be opened again. */                                                         \
  X(PLAIN, void, close, (), (), )                                                                                      \
  X(PLAIN, AccessEnum, getAccess, (), (), const)                                                                       \
  X(PLAIN, MemoryStreamReserved*, getMemoryStreamReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IMemoryStream, IObject, ZOR_MEMORY_STREAM_OPERATIONS)

}  // namespace zor

// The interface's type name, a function-local constant built on first call.
ZOR_INTERFACE_TRAITS(IMemoryStream, "MemoryStream", Core, MEMORY_STREAM)
