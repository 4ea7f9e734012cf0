// The wrapper level of IInputStream, for classes of other modules that extend an input stream: each
// own operation forwards to the inner object, seen as an IInputStream, with the same arguments and
// returns its result unchanged; nothing is checked. WInputStreamT<I, B> is that level for a class
// handed out as I that wraps a B; WInputStream wraps and is handed out as IInputStream itself.
//
// The level holds nothing of its own, so it adds no level services.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/stream/i_input_stream.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object_t.h"

namespace zor {

template <typename I, typename B = I>
class WInputStreamT : public WObjectT<I, B> {
 public:
  uint64_t readBytes(void* p_destination, uint64_t p_count) override {
    return this->m_interfaceObject->readBytes(p_destination, p_count);
  }
  bool_t readString(String& p_text, uint64_t p_count) override {
    return this->m_interfaceObject->readString(p_text, p_count);
  }
  bool_t readLine(String& p_line) override { return this->m_interfaceObject->readLine(p_line); }
  uint64_t tell() override { return this->m_interfaceObject->tell(); }
  bool_t seek(int64_t p_distance, int p_origin) override { return this->m_interfaceObject->seek(p_distance, p_origin); }
  bool_t isSeekAvailable() const override { return this->m_interfaceObject->isSeekAvailable(); }
  InputStreamReserved* getInputStreamReserved() const override {
    return this->m_interfaceObject->getInputStreamReserved();
  }
};

typedef WInputStreamT<IInputStream> WInputStream;

}  // namespace zor
