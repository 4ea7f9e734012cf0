// The interface of a stream that reads through one input stream and writes through one output
// stream (over one file or one memory array they share a position). The order of the operations
// is the dispatch layout shared with plug-ins and is frozen: the reads, the writes, then the
// position and flush.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/stream/i_input_stream.h"
#include "zor_common/stream/i_output_stream.h"
#include "zor_common/stream/stream_reserved.h"
#include "zor_common/text/string.h"

namespace zor {

class IIOStream : public IObject {
 public:
  ~IIOStream() override = 0;

  virtual uint64_t readBytes(void* p_destination, uint64_t p_count) = 0;
  virtual bool_t readString(String& p_text, uint64_t p_count) = 0;
  virtual bool_t readLine(String& p_line) = 0;
  virtual uint64_t writeBytes(const void* p_source, uint64_t p_count) = 0;
  virtual bool_t writeString(const String& p_text) = 0;
  virtual bool_t writeLine(const String& p_text) = 0;
  // The input stream's position, or the output stream's when there is no input stream.
  virtual uint64_t tell() = 0;
  // Moves both streams; a shared position moves once.
  virtual bool_t seek(int64_t p_distance, int p_origin) = 0;
  virtual bool_t isSeekAvailable() const = 0;
  virtual void flush() = 0;
  // The streams held, no reference added; null when there is none.
  virtual IInputStream* getInputStream() const = 0;
  virtual IOutputStream* getOutputStream() const = 0;
  virtual IOStreamReserved* getIOStreamReserved() const = 0;
};

inline IIOStream::~IIOStream() {}

}  // namespace zor

// The interface's type name, a function-local constant built on first call.
ZOR_INTERFACE_TRAITS(IIOStream, "IOStream", Core, IO_STREAM)
