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
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/stream/stream_reserved.h"
#include "zor_common/text/string.h"

namespace zor {

class IOutputStream : public IObject {
 public:
  ~IOutputStream() override = 0;

  // Writes p_count bytes at the position and advances by the count returned, which is short when
  // the carrier took fewer.
  virtual uint64_t writeBytes(const void* p_source, uint64_t p_count) = 0;
  // The text's bytes without its terminating NUL; false when no byte was written.
  virtual bool_t writeString(const String& p_text) = 0;
  // The text, then a newline only when the text was written.
  virtual bool_t writeLine(const String& p_text) = 0;
  virtual uint64_t tell() = 0;
  virtual bool_t seek(int64_t p_distance, int p_origin) = 0;
  virtual bool_t isSeekAvailable() const = 0;
  virtual void flush() = 0;
  virtual OutputStreamReserved* getOutputStreamReserved() const = 0;
};

inline IOutputStream::~IOutputStream() {}

}  // namespace zor

// The interface's type name, a function-local constant built on first call.
ZOR_INTERFACE_TRAITS(IOutputStream, "OutputStream", Core, OUTPUT_STREAM)
