// The interface of the memory carrier: a byte array owned by the caller, read and written in
// place. It is no input or output stream itself; the memory streams' views work through it
// (setMemoryStream). The order of the operations is the dispatch layout shared with plug-ins and
// is frozen.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/stream/access_enum.h"
#include "zor_common/stream/stream_reserved.h"
#include "zor_common/text/string.h"

namespace zor {

class IMemoryStream : public IObject {
 public:
  ~IMemoryStream() override = 0;

  // Takes a reference on the array; refused for null or when already open.
  virtual bool_t open(Array<unsigned char>* p_array, AccessEnum p_access) = 0;
  virtual uint64_t readBytes(void* p_destination, uint64_t p_count) = 0;
  virtual bool_t readString(String& p_text, uint64_t p_count) = 0;
  // Writes through the array's replace, so a growable array grows and a fixed one cuts the
  // write short.
  virtual uint64_t writeBytes(const void* p_source, uint64_t p_count) = 0;
  virtual bool_t writeString(const String& p_text) = 0;
  virtual uint64_t tell() = 0;
  virtual bool_t seek(int64_t p_distance, int p_origin) = 0;
  // Gives back the array; the carrier can be opened again.
  virtual void close() = 0;
  virtual AccessEnum getAccess() const = 0;
  virtual MemoryStreamReserved* getMemoryStreamReserved() const = 0;
};

inline IMemoryStream::~IMemoryStream() {}

}  // namespace zor

// The interface's type name, a function-local constant built on first call.
ZOR_INTERFACE_TRAITS(IMemoryStream, "MemoryStream", Core, MEMORY_STREAM)
