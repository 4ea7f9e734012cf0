// IOStreamMemory, the combined stream over one byte array: open makes one memory stream and an
// input and an output memory stream over it, so reads and writes share one position.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/stream/i_io_stream_memory.h"
#include "zor_common/stream/i_memory_stream.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/stream/io_stream.h"
#include "zor_core/stream/stream_level.h"

namespace zor {

struct IOStreamMemoryLevel : CarrierViewLevelT<IMemoryStream> {
  ZOR_CLASS_IDENTITY("IOStreamMemory", ZOR_IO_STREAM_MEMORY_CLASS_GUID)
};

class IOStreamMemory : public ObjectLevelT<IOStreamMemory, IOStreamT<IIOStreamMemory>, IOStreamMemoryLevel> {
 public:
  // A failed open keeps no memory stream, so it can be tried again.
  bool_t open(Array<unsigned char>* p_array) override;
  void setMemoryStream(IMemoryStream* p_stream) override { getLevel().setCarrier(p_stream); }
  IOStreamMemoryReserved* getIOStreamMemoryReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
