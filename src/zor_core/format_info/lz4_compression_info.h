// Lz4CompressionInfo, the LZ4 compression settings: an acceleration value, stored, copied and serialized only; the
// compressor always runs at the library's default.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_lz4_compression_info.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_core/format_info/compression_info.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct Lz4CompressionInfoLevel {
  ZOR_CLASS_IDENTITY("Lz4CompressionInfo", ZOR_LZ4_COMPRESSION_INFO_CLASS_GUID)

#define ZOR_LZ4_COMPRESSION_INFO_FIELDS(p_row) \
  p_row(UInt32, m_acceleration, "acceleration", ATTRIBUTE, 0, GET_SET(getAcceleration, setAcceleration))
  ZOR_RECORD_FIELDS(Lz4CompressionInfoLevel, ZOR_LZ4_COMPRESSION_INFO_FIELDS)
#undef ZOR_LZ4_COMPRESSION_INFO_FIELDS
};

class Lz4CompressionInfo : public ObjectLevelT<Lz4CompressionInfo, CompressionInfoT<ILz4CompressionInfo>,
                                               Lz4CompressionInfoLevel> {
 public:
  Lz4CompressionInfoReserved* getLz4CompressionInfoReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
