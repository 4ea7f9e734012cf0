// The wrapper level of IIOStream, for classes of other modules that extend a combined stream: each
// own operation forwards to the inner object, seen as an IIOStream, with the same arguments and
// returns its result unchanged; nothing is checked. WIOStreamT<I, B> is that level for a class
// handed out as I that wraps a B; WIOStream wraps and is handed out as IIOStream itself.
//
// Its level services run on the inner object's companion for IOStream: init_This and release_This
// act on that level only. Streams are neither copied nor serialized, so it has no copy, read or
// write forms.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/stream/i_io_stream.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object_t.h"

namespace zor {

template <typename I, typename B = I>
class WIOStreamT : public WObjectT<I, B> {
 public:
  uint64_t readBytes(void* p_destination, uint64_t p_count) override {
    return this->m_interfaceObject->readBytes(p_destination, p_count);
  }
  bool_t readString(String& p_text, uint64_t p_count) override {
    return this->m_interfaceObject->readString(p_text, p_count);
  }
  bool_t readLine(String& p_line) override { return this->m_interfaceObject->readLine(p_line); }
  uint64_t writeBytes(const void* p_source, uint64_t p_count) override {
    return this->m_interfaceObject->writeBytes(p_source, p_count);
  }
  bool_t writeString(const String& p_text) override { return this->m_interfaceObject->writeString(p_text); }
  bool_t writeLine(const String& p_text) override { return this->m_interfaceObject->writeLine(p_text); }
  uint64_t tell() override { return this->m_interfaceObject->tell(); }
  bool_t seek(int64_t p_distance, int p_origin) override { return this->m_interfaceObject->seek(p_distance, p_origin); }
  bool_t isSeekAvailable() const override { return this->m_interfaceObject->isSeekAvailable(); }
  void flush() override { this->m_interfaceObject->flush(); }
  IInputStream* getInputStream() const override { return this->m_interfaceObject->getInputStream(); }
  IOutputStream* getOutputStream() const override { return this->m_interfaceObject->getOutputStream(); }
  IOStreamReserved* getIOStreamReserved() const override { return this->m_interfaceObject->getIOStreamReserved(); }

  void init_This() { this->m_interfaceObject->getIOStreamReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getIOStreamReserved()->release_This(); }
};

typedef WIOStreamT<IIOStream> WIOStream;

}  // namespace zor
