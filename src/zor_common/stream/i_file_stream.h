// The interface of the file carrier: one open file read and written in 256 KiB blocks through a
// buffer of its own. It is no input or output stream itself; the file streams' views work through
// it (setFileStream). The order of the operations is the dispatch layout shared with plug-ins and
// is frozen.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/stream/access_enum.h"
#include "zor_common/stream/stream_reserved.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_FILE_STREAM_OPERATIONS(X)                                                                                  \
  /* A relative path is taken under the current working directory. Reading needs an existing */                        \
  /* file; writing empties or creates it; reading and writing empties or creates it with */                            \
  /* p_truncate, and needs an existing file without. */                                                                \
  X(CHECKED, bool_t, open,                                                                                             \
    (const String& p_path, AccessEnum p_access, bool_t p_truncate), (p_path, p_access, p_truncate), )                  \
  X(PLAIN, uint64_t, readBytes, (void* p_destination, uint64_t p_count), (p_destination, p_count), )                   \
  X(CHECKED, bool_t, readString, (String& p_text, uint64_t p_count), (p_text, p_count), )                              \
  X(PLAIN, uint64_t, writeBytes, (const void* p_source, uint64_t p_count), (p_source, p_count), )                      \
  X(CHECKED, bool_t, writeString, (const String& p_text), (p_text), )                                                  \
  X(PLAIN, uint64_t, tell, (), (), )                                                                                   \
  X(CHECKED, bool_t, seek, (int64_t p_distance, int p_origin), (p_distance, p_origin), )                               \
  /* Writes what waits in the buffer. */                                                                               \
  X(PLAIN, void, flush, (), (), )                                                                                      \
  /* Flushes and closes the file; the carrier can be opened again. */                                                  \
  X(PLAIN, void, close, (), (), )                                                                                      \
  /* The file's length as the stream knows it, bytes still in the buffer included. */                                  \
  X(PLAIN, uint64_t, getSize, (), (), const)                                                                           \
  X(PLAIN, AccessEnum, getAccess, (), (), const)                                                                       \
  X(PLAIN, FileStreamReserved*, getFileStreamReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IFileStream, IObject, ZOR_FILE_STREAM_OPERATIONS)

}  // namespace zor

// The interface's type name, a function-local constant built on first call.
ZOR_INTERFACE_TRAITS(IFileStream, "FileStream", Core, FILE_STREAM)
