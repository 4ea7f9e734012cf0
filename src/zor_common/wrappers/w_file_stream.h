// The wrapper level of IFileStream, for classes of other modules that extend the file carrier: each
// own operation forwards to the inner object, seen as an IFileStream, with the same arguments and
// returns its result unchanged; nothing is checked. WFileStreamT<I, B> is that level for a class
// handed out as I that wraps a B; WFileStream wraps and is handed out as IFileStream itself.
//
// Its level services run on the inner object's companion for FileStream: init_This and release_This
// act on that level only. Streams are neither copied nor serialized, so it has no copy, read or
// write forms.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/stream/i_file_stream.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object_t.h"

namespace zor {

template <typename I, typename B = I>
class WFileStreamT : public WObjectT<I, B> {
 public:
  bool_t open(const String& p_path, AccessEnum p_access, bool_t p_truncate) override {
    return this->m_interfaceObject->open(p_path, p_access, p_truncate);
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
  void flush() override { this->m_interfaceObject->flush(); }
  void close() override { this->m_interfaceObject->close(); }
  uint64_t getSize() const override { return this->m_interfaceObject->getSize(); }
  AccessEnum getAccess() const override { return this->m_interfaceObject->getAccess(); }
  FileStreamReserved* getFileStreamReserved() const override {
    return this->m_interfaceObject->getFileStreamReserved();
  }

  void init_This() { this->m_interfaceObject->getFileStreamReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getFileStreamReserved()->release_This(); }
};

typedef WFileStreamT<IFileStream> WFileStream;

}  // namespace zor
