// ZipCompressionInfo, the zip compression settings: a level, stored, copied and serialized only; the compressor
// always runs at the library's default level.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_zip_compression_info.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_core/format_info/compression_info.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct ZipCompressionInfoLevel {
  ZOR_CLASS_IDENTITY("ZipCompressionInfo", ZOR_ZIP_COMPRESSION_INFO_CLASS_GUID)

#define ZOR_ZIP_COMPRESSION_INFO_FIELDS(p_row) p_row(UInt32, m_level, "level", ATTRIBUTE, 0, GET_SET(getLevel, setLevel))
  ZOR_RECORD_FIELDS(ZipCompressionInfoLevel, ZOR_ZIP_COMPRESSION_INFO_FIELDS)
#undef ZOR_ZIP_COMPRESSION_INFO_FIELDS
};

// Built on the level helper's core: the settings' own getLevel takes the helper's accessor name.
class ZipCompressionInfo : public ObjectLevelCoreT<ZipCompressionInfo, CompressionInfoT<IZipCompressionInfo>,
                                               ZipCompressionInfoLevel> {
 public:
  ZipCompressionInfoReserved* getZipCompressionInfoReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
