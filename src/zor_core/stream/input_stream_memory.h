// InputStreamMemory, the input stream over a byte array: it reads through the memory stream it
// holds, which open creates over the array or setMemoryStream hands over.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/stream/i_input_stream_memory.h"
#include "zor_common/stream/i_memory_stream.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/stream/input_stream.h"
#include "zor_core/stream/stream_level.h"

namespace zor {

struct InputStreamMemoryLevel : CarrierViewLevelT<IMemoryStream> {
  ZOR_CLASS_IDENTITY("InputStreamMemory", ZOR_INPUT_STREAM_MEMORY_CLASS_GUID)
};

class InputStreamMemory
    : public ObjectLevelT<InputStreamMemory, InputStreamT<IInputStreamMemory>, InputStreamMemoryLevel> {
 public:
  uint64_t readBytes(void* p_destination, uint64_t p_count) override {
    IMemoryStream* memory = getLevel().m_carrier;
    return memory != nullptr ? memory->readBytes(p_destination, p_count) : 0;
  }
  bool_t readString(String& p_text, uint64_t p_count) override {
    IMemoryStream* memory = getLevel().m_carrier;
    return memory != nullptr ? memory->readString(p_text, p_count) : FALSE;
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

  // A memory stream made for the array is kept even when opening it fails, so a view is opened
  // once.
  bool_t open(Array<unsigned char>* p_array) override;
  void setMemoryStream(IMemoryStream* p_stream) override { getLevel().setCarrier(p_stream); }
  InputStreamMemoryReserved* getInputStreamMemoryReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
