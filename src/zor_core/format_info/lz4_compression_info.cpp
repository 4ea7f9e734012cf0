#include "zor_core/format_info/lz4_compression_info.h"

namespace zor {

namespace {

const String& getAccelerationKey() {
  static const String s_key("acceleration");
  return s_key;
}

}  // namespace

bool_t Lz4CompressionInfoLevel::readSerialized_This(IDeserializer* p_deserializer) {
  return zor_readCompressionField(p_deserializer, getAccelerationKey(), m_acceleration);
}

bool_t Lz4CompressionInfoLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                  bool_t p_structurePass, bool_t& p_flag) {
  return zor_writeCompressionField(p_serializer, getAccelerationKey(), m_acceleration, p_attributePass, p_structurePass, p_flag);
}

}  // namespace zor
