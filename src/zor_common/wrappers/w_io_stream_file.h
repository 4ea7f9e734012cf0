// The wrapper level of IIOStreamFile, for classes of other modules that extend the combined stream
// over a file: each own operation forwards to the inner object, seen as an IIOStreamFile, with the
// same arguments and returns its result unchanged; nothing is checked. WIOStreamFileT<I, B> is that
// level for a class handed out as I that wraps a B; WIOStreamFile wraps and is handed out as
// IIOStreamFile itself.
//
// Its level services run on the inner object's companion for IOStreamFile: init_This and
// release_This act on that level only. Streams are neither copied nor serialized, so it has no
// copy, read or write forms.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/runtime/object_factory_slots_core.h"
#include "zor_common/stream/i_io_stream_file.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_io_stream.h"

namespace zor {

template <typename I, typename B = I>
class WIOStreamFileT : public WIOStreamT<I, B> {
 public:
  bool_t open(const String& p_path, bool_t p_truncate) override {
    return this->m_interfaceObject->open(p_path, p_truncate);
  }
  void setFileStream(IFileStream* p_stream) override { this->m_interfaceObject->setFileStream(p_stream); }
  IOStreamFileReserved* getIOStreamFileReserved() const override {
    return this->m_interfaceObject->getIOStreamFileReserved();
  }

  void init_This() { this->m_interfaceObject->getIOStreamFileReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getIOStreamFileReserved()->release_This(); }
};

typedef WIOStreamFileT<IIOStreamFile> WIOStreamFile;

}  // namespace zor
