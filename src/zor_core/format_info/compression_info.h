// CompressionInfo, the compression settings an object carries: the compressor's registered name
// as format name, and the size of the uncompressed bytes. CompressionInfoT<I> is that level over
// any interface derived from ICompressionInfo, so the LZ4 and zip settings derive from it;
// CompressionInfo is the class created for ICompressionInfo.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_compression_info.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_core/format_info/data_format_info.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct CompressionInfoLevel {
  ZOR_CLASS_IDENTITY("CompressionInfo", ZOR_COMPRESSION_INFO_CLASS_GUID)

#define ZOR_COMPRESSION_INFO_FIELDS(p_row) \
  p_row(UInt64, m_decompressSize, "decompressSize", ATTRIBUTE, 0, GET_SET(getDecompressSize, setDecompressSize))
  ZOR_RECORD_FIELDS(CompressionInfoLevel, ZOR_COMPRESSION_INFO_FIELDS)
#undef ZOR_COMPRESSION_INFO_FIELDS
};

// Built on the level helper's core, whose accessor does not clash with the zip settings' getLevel.
template <typename I>
class CompressionInfoT : public ObjectLevelCoreT<CompressionInfoT<I>, DataFormatInfoT<I>, CompressionInfoLevel> {
 public:
  CompressionInfoReserved* getCompressionInfoReserved() const override { return this->getLevelReserved(); }
};

class CompressionInfo : public CompressionInfoT<ICompressionInfo> {
 public:
  IObject* clone() const override;
};

}  // namespace zor
