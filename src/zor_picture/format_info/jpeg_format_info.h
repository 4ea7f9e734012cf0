// JpegFormatInfo, the JPEG save options of an image: the quality handed to the JPEG writer and
// whether the file is to be progressive, on top of the native-format description (format name,
// access type, file path, original bytes). The native-format levels live in the core module, so
// this class extends them through their wrapper: it owns one core NativeFormatInfo (made on
// construction; without the core classes the process ends), forwards the inherited operations to
// it and runs that object's level steps before its own.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_native_format_info.h"
#include "zor_common/object/i_object.h"
#include "zor_common/picture/i_jpeg_format_info.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/wrappers/w_native_format_info.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

struct JpegFormatInfoLevel {
  ZOR_CLASS_IDENTITY("JpegFormatInfo", ZOR_JPEG_FORMAT_INFO_CLASS_GUID)

  // Quality 80, not progressive. A value that is missing keeps its default, one that cannot be
  // read fails the read.
#define ZOR_JPEG_FORMAT_INFO_FIELDS(p_row)                                            \
  p_row(UInt8, m_quality, "quality", ATTRIBUTE, 80, GET_SET(getQuality, setQuality))                 \
  p_row(Boolean, m_progressive, "progressive", ATTRIBUTE, FALSE, GET_SET(isProgressive, setProgressive))
  ZOR_RECORD_FIELDS(JpegFormatInfoLevel, ZOR_JPEG_FORMAT_INFO_FIELDS)
#undef ZOR_JPEG_FORMAT_INFO_FIELDS
};

class JpegFormatInfo
    : public WrapperLevelT<JpegFormatInfo, WNativeFormatInfoT<IJpegFormatInfo, INativeFormatInfo>, JpegFormatInfoLevel> {
 public:
  // Any byte is kept: the writer clamps it to what it supports.
  JpegFormatInfoReserved* getJpegFormatInfoReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
