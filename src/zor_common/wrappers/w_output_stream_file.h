// The wrapper level of IOutputStreamFile, for classes of other modules that extend the output
// stream over a file: each own operation forwards to the inner object, seen as an
// IOutputStreamFile, with the same arguments and returns its result unchanged; nothing is checked.
// WOutputStreamFileT<I, B> is that level for a class handed out as I that wraps a B;
// WOutputStreamFile wraps and is handed out as IOutputStreamFile itself.
//
// Its level services run on the inner object's companion for OutputStreamFile: init_This and
// release_This act on that level only. Streams are neither copied nor serialized, so it has no
// copy, read or write forms.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/runtime/object_factory_slots_core.h"
#include "zor_common/stream/i_output_stream_file.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_output_stream.h"

namespace zor {

template <typename I, typename B = I>
class WOutputStreamFileT : public WOutputStreamT<I, B> {
 public:
  bool_t open(const String& p_path) override { return this->m_interfaceObject->open(p_path); }
  void setFileStream(IFileStream* p_stream) override { this->m_interfaceObject->setFileStream(p_stream); }
  OutputStreamFileReserved* getOutputStreamFileReserved() const override {
    return this->m_interfaceObject->getOutputStreamFileReserved();
  }

  void init_This() { this->m_interfaceObject->getOutputStreamFileReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getOutputStreamFileReserved()->release_This(); }
};

typedef WOutputStreamFileT<IOutputStreamFile> WOutputStreamFile;

}  // namespace zor
