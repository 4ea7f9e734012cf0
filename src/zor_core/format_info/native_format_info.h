// NativeFormatInfo, the description of data kept in a native, non-framework file format (an image
// or audio file): the format name it inherits and where the native bytes are, given by an access
// type. Other modules derive their per-format option classes from it through its wrapper.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_native_format_info.h"
#include "zor_common/runtime/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/format_info/data_format_info.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

// The converter handed to the serializers for "accessType": the names "DATA", "ORIGINAL_FILE"
// and "FILE_PATH" both ways. Any other name or value answers FALSE and writes nothing.
bool_t zor_convertNativeFormatAccessTypeEnum(String& p_name, uint8_t& p_value, bool_t p_toValue);

struct NativeFormatInfoLevel {
  ZOR_CLASS_IDENTITY("NativeFormatInfo", ZOR_NATIVE_FORMAT_INFO_CLASS_GUID)

  void init_This();
  void release_This();
  void copy_This(const NativeFormatInfoLevel& p_src);
  // "accessType", "filePath", "readOnly", "originalFile".
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  NativeFormatAccessTypeEnum m_accessType = NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_DATA;
  String m_filePath;
  bool_t m_readOnly = FALSE;
  Array<unsigned char> m_originalFile;
};

class NativeFormatInfo
    : public ObjectLevelT<NativeFormatInfo, DataFormatInfoT<INativeFormatInfo>, NativeFormatInfoLevel> {
 public:
  NativeFormatAccessTypeEnum getAccessType() const override { return getLevel().m_accessType; }
  void setAccessType(NativeFormatAccessTypeEnum p_accessType) override { getLevel().m_accessType = p_accessType; }
  const String& getFilePath() const override { return getLevel().m_filePath; }
  void setFilePath(const String& p_path) override { getLevel().m_filePath = p_path; }
  bool_t isReadOnly() const override { return getLevel().m_readOnly; }
  void setReadOnly(bool_t p_readOnly) override { getLevel().m_readOnly = p_readOnly; }
  const Array<unsigned char>& getOriginalFile() const override { return getLevel().m_originalFile; }
  Array<unsigned char>& getMutableOriginalFile() override { return getLevel().m_originalFile; }
  void setOriginalFile(const Array<unsigned char>& p_bytes) override { getLevel().m_originalFile.copy(&p_bytes); }
  NativeFormatInfoReserved* getNativeFormatInfoReserved() const override { return getLevelReserved(); }
};

// The number of byte values a text format puts on one line: the integer part of the square root
// of the count, so a block of bytes is written roughly square.
uint32_t zor_getBytesPerTextLine(size_t p_count);

}  // namespace zor
