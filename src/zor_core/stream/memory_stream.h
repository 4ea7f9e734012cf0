// MemoryStream, the memory carrier: reads and writes a byte array that the caller owns, in place,
// at one position that never passes the array's end. A write past the end grows the array by its
// own allocation model, and fails, writing nothing, when the memory cannot be had; an array that
// may not grow cuts the write short. The input, output and
// combined memory streams work through one of these.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/stream/access_enum.h"
#include "zor_common/stream/i_memory_stream.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/stream/stream_level.h"

namespace zor {

struct MemoryStreamLevel : StreamLevelSteps {
  ZOR_CLASS_IDENTITY("MemoryStream", ZOR_MEMORY_STREAM_CLASS_GUID)

  // No array, ZOR_ACCESS_READ_WRITE, position 0.
  void init_This();
  // Gives back the array.
  void release_This();

  [[nodiscard]] bool_t open(Array<unsigned char>* p_array, AccessEnum p_access);
  uint64_t readBytes(void* p_destination, uint64_t p_count);
  [[nodiscard]] bool_t readString(String& p_text, uint64_t p_count);
  uint64_t writeBytes(const void* p_source, uint64_t p_count);
  [[nodiscard]] bool_t writeString(const String& p_text);
  [[nodiscard]] bool_t seek(int64_t p_distance, int p_origin);

  // The bytes between the position and the array's end.
  uint64_t getRemaining() const;

  Array<unsigned char>* m_array = nullptr;
  AccessEnum m_access = AccessEnum::ZOR_ACCESS_READ_WRITE;
  uint64_t m_position = 0;
};

class MemoryStream : public ObjectLevelT<MemoryStream, ObjectT<IMemoryStream>, MemoryStreamLevel> {
 public:
  bool_t open(Array<unsigned char>* p_array, AccessEnum p_access) override {
    return getLevel().open(p_array, p_access);
  }
  uint64_t readBytes(void* p_destination, uint64_t p_count) override {
    return getLevel().readBytes(p_destination, p_count);
  }
  bool_t readString(String& p_text, uint64_t p_count) override { return getLevel().readString(p_text, p_count); }
  uint64_t writeBytes(const void* p_source, uint64_t p_count) override {
    return getLevel().writeBytes(p_source, p_count);
  }
  bool_t writeString(const String& p_text) override { return getLevel().writeString(p_text); }
  uint64_t tell() override { return getLevel().m_position; }
  bool_t seek(int64_t p_distance, int p_origin) override { return getLevel().seek(p_distance, p_origin); }
  void close() override {
    getLevel().release_This();
    getLevel().init_This();
  }
  AccessEnum getAccess() const override { return getLevel().m_access; }
  MemoryStreamReserved* getMemoryStreamReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
