// The wrapper level of IMemoryStream, for classes of other modules that extend the memory carrier:
// each own operation forwards to the inner object, seen as an IMemoryStream, with the same
// arguments and returns its result unchanged; nothing is checked. WMemoryStreamT<I, B> is that
// level for a class handed out as I that wraps a B; WMemoryStream wraps and is handed out as
// IMemoryStream itself.
//
// Its level services run on the inner object's companion for MemoryStream: init_This and
// release_This act on that level only. Streams are neither copied nor serialized, so it has no
// copy, read or write forms.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/stream/i_memory_stream.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object_t.h"

namespace zor {

template <typename I, typename B = I>
class WMemoryStreamT : public WObjectT<I, B> {
 public:
  bool_t open(Array<unsigned char>* p_array, AccessEnum p_access) override {
    return this->m_interfaceObject->open(p_array, p_access);
  }
  uint64_t readBytes(void* p_destination, uint64_t p_count) override {
    return this->m_interfaceObject->readBytes(p_destination, p_count);
  }
  bool_t readString(String& p_text, uint64_t p_count) override {
    return this->m_interfaceObject->readString(p_text, p_count);
  }
  uint64_t writeBytes(const void* p_source, uint64_t p_count) override {
    return this->m_interfaceObject->writeBytes(p_source, p_count);
  }
  bool_t writeString(const String& p_text) override { return this->m_interfaceObject->writeString(p_text); }
  uint64_t tell() override { return this->m_interfaceObject->tell(); }
  bool_t seek(int64_t p_distance, int p_origin) override { return this->m_interfaceObject->seek(p_distance, p_origin); }
  void close() override { this->m_interfaceObject->close(); }
  AccessEnum getAccess() const override { return this->m_interfaceObject->getAccess(); }
  MemoryStreamReserved* getMemoryStreamReserved() const override {
    return this->m_interfaceObject->getMemoryStreamReserved();
  }

  void init_This() { this->m_interfaceObject->getMemoryStreamReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getMemoryStreamReserved()->release_This(); }
};

typedef WMemoryStreamT<IMemoryStream> WMemoryStream;

}  // namespace zor
