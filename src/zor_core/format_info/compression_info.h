// CompressionInfo, the compression settings an object carries: the compressor's registered name
// as format name, and the size of the uncompressed bytes. CompressionInfoT<I> is that level over
// any interface derived from ICompressionInfo, so the LZ4 and zip settings derive from it;
// CompressionInfo is the class created for ICompressionInfo.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_compression_info.h"
#include "zor_common/runtime/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/format_info/data_format_info.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

// Reads or writes one unsigned 32-bit or 64-bit field of a compression level: decimal, as an
// attribute, without converter.
bool_t zor_readCompressionField(IDeserializer* p_deserializer, const String& p_key, uint64_t& p_value);
bool_t zor_readCompressionField(IDeserializer* p_deserializer, const String& p_key, uint32_t& p_value);
bool_t zor_writeCompressionField(ISerializer* p_serializer, const String& p_key, const uint64_t& p_value,
                                 bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
bool_t zor_writeCompressionField(ISerializer* p_serializer, const String& p_key, const uint32_t& p_value,
                                 bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);

struct CompressionInfoLevel {
  ZOR_CLASS_IDENTITY("CompressionInfo", ZOR_COMPRESSION_INFO_CLASS_GUID)

  void init_This() { m_decompressSize = 0; }
  void release_This() {}
  void copy_This(const CompressionInfoLevel& p_src) { m_decompressSize = p_src.m_decompressSize; }
  // "decompressSize".
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  uint64_t m_decompressSize = 0;
};

// Built on the level helper's core, whose accessor does not clash with the zip settings' getLevel.
template <typename I>
class CompressionInfoT : public ObjectLevelCoreT<CompressionInfoT<I>, DataFormatInfoT<I>, CompressionInfoLevel> {
 public:
  uint64_t getDecompressSize() const override { return this->getOwnLevel().m_decompressSize; }
  void setDecompressSize(uint64_t p_size) override { this->getOwnLevel().m_decompressSize = p_size; }
  CompressionInfoReserved* getCompressionInfoReserved() const override { return this->getLevelReserved(); }
};

class CompressionInfo : public CompressionInfoT<ICompressionInfo> {
 public:
  IObject* clone() const override;
};

}  // namespace zor
