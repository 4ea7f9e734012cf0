// OutputStreamMemory, the output stream over a byte array: it writes through the memory stream it
// holds, which open creates over the array or setMemoryStream hands over.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/stream/i_memory_stream.h"
#include "zor_common/stream/i_output_stream_memory.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/stream/output_stream.h"
#include "zor_core/stream/stream_level.h"

namespace zor {

struct OutputStreamMemoryLevel : CarrierViewLevelT<IMemoryStream> {
  ZOR_CLASS_IDENTITY("OutputStreamMemory", ZOR_OUTPUT_STREAM_MEMORY_CLASS_GUID)
};

class OutputStreamMemory
    : public ObjectLevelT<OutputStreamMemory, OutputStreamT<IOutputStreamMemory>, OutputStreamMemoryLevel> {
 public:
  uint64_t writeBytes(const void* p_source, uint64_t p_count) override {
    IMemoryStream* memory = getLevel().m_carrier;
    return memory != nullptr ? memory->writeBytes(p_source, p_count) : 0;
  }
  bool_t writeString(const String& p_text) override {
    IMemoryStream* memory = getLevel().m_carrier;
    return memory != nullptr ? memory->writeString(p_text) : FALSE;
  }
  uint64_t tell() override {
    IMemoryStream* memory = getLevel().m_carrier;
    return memory != nullptr ? memory->tell() : 0;
  }
  bool_t seek(int64_t p_distance, int p_origin) override {
    IMemoryStream* memory = getLevel().m_carrier;
    return memory != nullptr ? memory->seek(p_distance, p_origin) : FALSE;
  }
  bool_t isSeekAvailable() const override { return getLevel().m_carrier != nullptr ? TRUE : FALSE; }
  // The bytes are in the array as soon as they are written.
  void flush() override {}

  // A memory stream made for the array is kept even when opening it fails, so a view is opened
  // once.
  bool_t open(Array<unsigned char>* p_array) override;
  void setMemoryStream(IMemoryStream* p_stream) override { getLevel().setCarrier(p_stream); }
  OutputStreamMemoryReserved* getOutputStreamMemoryReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
