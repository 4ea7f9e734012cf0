// The interface of the file carrier: one open file read and written in 256 KiB blocks through a
// buffer of its own. It is no input or output stream itself; the file streams' views work through
// it (setFileStream). The order of the operations is the dispatch layout shared with plug-ins and
// is frozen.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/stream/access_enum.h"
#include "zor_common/stream/stream_reserved.h"
#include "zor_common/text/string.h"

namespace zor {

class IFileStream : public IObject {
 public:
  ~IFileStream() override = 0;

  // A relative path is taken under the current working directory. Reading needs an existing
  // file; writing empties or creates it; reading and writing empties or creates it with
  // p_truncate, and needs an existing file without.
  virtual bool_t open(const String& p_path, AccessEnum p_access, bool_t p_truncate) = 0;
  virtual uint64_t readBytes(void* p_destination, uint64_t p_count) = 0;
  virtual bool_t readString(String& p_text, uint64_t p_count) = 0;
  virtual uint64_t writeBytes(const void* p_source, uint64_t p_count) = 0;
  virtual bool_t writeString(const String& p_text) = 0;
  virtual uint64_t tell() = 0;
  virtual bool_t seek(int64_t p_distance, int p_origin) = 0;
  // Writes what waits in the buffer.
  virtual void flush() = 0;
  // Flushes and closes the file; the carrier can be opened again.
  virtual void close() = 0;
  // The file's length as the stream knows it, bytes still in the buffer included.
  virtual uint64_t getSize() const = 0;
  virtual AccessEnum getAccess() const = 0;
  virtual FileStreamReserved* getFileStreamReserved() const = 0;
};

inline IFileStream::~IFileStream() {}

}  // namespace zor

// The interface's type name, a function-local constant built on first call.
ZOR_INTERFACE_TRAITS(IFileStream, "FileStream", Core, FILE_STREAM)
