#include "zor_core/format_info/zip_compression_info.h"

namespace zor {

namespace {

const String& getLevelKey() {
  static const String s_key("level");
  return s_key;
}

}  // namespace

bool_t ZipCompressionInfoLevel::readSerialized_This(IDeserializer* p_deserializer) {
  return zor_readCompressionField(p_deserializer, getLevelKey(), m_level);
}

bool_t ZipCompressionInfoLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                  bool_t p_structurePass, bool_t& p_flag) {
  return zor_writeCompressionField(p_serializer, getLevelKey(), m_level, p_attributePass, p_structurePass, p_flag);
}

}  // namespace zor
