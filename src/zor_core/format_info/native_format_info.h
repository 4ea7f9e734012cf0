// NativeFormatInfo, the description of data kept in a native, non-framework file format (an image
// or audio file): the format name it inherits and where the native bytes are, given by an access
// type. Other modules derive their per-format option classes from it through its wrapper.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_native_format_info.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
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

  // A missing "accessType" reads as DATA; the original bytes go in the element pass.
#define ZOR_NATIVE_FORMAT_INFO_FIELDS(p_row)                                                       \
  p_row(Enum8<NativeFormatAccessTypeEnum>, m_accessType, "accessType", ATTRIBUTE,                  \
        NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_DATA, GET_SET(getAccessType, setAccessType),            \
        &zor_convertNativeFormatAccessTypeEnum)                                                    \
  p_row(String, m_filePath, "filePath", ATTRIBUTE, String(), GET_SET(getFilePath, setFilePath))                    \
  p_row(Boolean, m_readOnly, "readOnly", ATTRIBUTE, FALSE, GET_SET(isReadOnly, setReadOnly))                       \
  p_row(Bytes, m_originalFile, "originalFile", ELEMENT, Array<unsigned char>(), GET(getOriginalFile))
  ZOR_RECORD_FIELDS(NativeFormatInfoLevel, ZOR_NATIVE_FORMAT_INFO_FIELDS)
#undef ZOR_NATIVE_FORMAT_INFO_FIELDS
};

class NativeFormatInfo
    : public ObjectLevelT<NativeFormatInfo, DataFormatInfoT<INativeFormatInfo>, NativeFormatInfoLevel> {
 public:
  Array<unsigned char>& getMutableOriginalFile() override { return getLevel().m_originalFile; }
  void setOriginalFile(const Array<unsigned char>& p_bytes) override { getLevel().m_originalFile.copy(&p_bytes); }
  NativeFormatInfoReserved* getNativeFormatInfoReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
