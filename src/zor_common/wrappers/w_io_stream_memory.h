// The wrapper level of IIOStreamMemory, for classes of other modules that extend the combined
// stream over a byte array: each own operation forwards to the inner object, seen as an
// IIOStreamMemory, with the same arguments and returns its result unchanged; nothing is checked.
// WIOStreamMemoryT<I, B> is that level for a class handed out as I that wraps a B; WIOStreamMemory
// wraps and is handed out as IIOStreamMemory itself.
//
// Its level services run on the inner object's companion for IOStreamMemory: init_This and
// release_This act on that level only. Streams are neither copied nor serialized, so it has no
// copy, read or write forms.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/runtime/object_factory_slots_core.h"
#include "zor_common/stream/i_io_stream_memory.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_io_stream.h"

namespace zor {

template <typename I, typename B = I>
class WIOStreamMemoryT : public WIOStreamT<I, B> {
 public:
  bool_t open(Array<unsigned char>* p_array) override { return this->m_interfaceObject->open(p_array); }
  void setMemoryStream(IMemoryStream* p_stream) override { this->m_interfaceObject->setMemoryStream(p_stream); }
  IOStreamMemoryReserved* getIOStreamMemoryReserved() const override {
    return this->m_interfaceObject->getIOStreamMemoryReserved();
  }

  void init_This() { this->m_interfaceObject->getIOStreamMemoryReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getIOStreamMemoryReserved()->release_This(); }
};

typedef WIOStreamMemoryT<IIOStreamMemory> WIOStreamMemory;

}  // namespace zor
