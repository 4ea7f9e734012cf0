// The wrapper level of IOutputStream, for classes of other modules that extend an output stream:
// each own operation forwards to the inner object, seen as an IOutputStream, with the same
// arguments and returns its result unchanged; nothing is checked. WOutputStreamT<I, B> is that
// level for a class handed out as I that wraps a B; WOutputStream wraps and is handed out as
// IOutputStream itself.
//
// The level holds nothing of its own, so it adds no level services.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/stream/i_output_stream.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object_t.h"

namespace zor {

template <typename I, typename B = I>
class WOutputStreamT : public WObjectT<I, B> {
 public:
  uint64_t writeBytes(const void* p_source, uint64_t p_count) override {
    return this->m_interfaceObject->writeBytes(p_source, p_count);
  }
  bool_t writeString(const String& p_text) override { return this->m_interfaceObject->writeString(p_text); }
  bool_t writeLine(const String& p_text) override { return this->m_interfaceObject->writeLine(p_text); }
  uint64_t tell() override { return this->m_interfaceObject->tell(); }
  bool_t seek(int64_t p_distance, int p_origin) override { return this->m_interfaceObject->seek(p_distance, p_origin); }
  bool_t isSeekAvailable() const override { return this->m_interfaceObject->isSeekAvailable(); }
  void flush() override { this->m_interfaceObject->flush(); }
  OutputStreamReserved* getOutputStreamReserved() const override {
    return this->m_interfaceObject->getOutputStreamReserved();
  }
};

typedef WOutputStreamT<IOutputStream> WOutputStream;

}  // namespace zor
