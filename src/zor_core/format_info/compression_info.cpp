#include "zor_core/format_info/compression_info.h"

namespace zor {

namespace {

const String& getDecompressSizeKey() {
  static const String s_key("decompressSize");
  return s_key;
}

}  // namespace

bool_t zor_readCompressionField(IDeserializer* p_deserializer, const String& p_key, uint64_t& p_value) {
  bool_t found = FALSE;
  return p_deserializer->readSingleUInt64Variable(p_key, found, p_value, nullptr);
}

bool_t zor_readCompressionField(IDeserializer* p_deserializer, const String& p_key, uint32_t& p_value) {
  bool_t found = FALSE;
  return p_deserializer->readSingleUInt32Variable(p_key, found, p_value, nullptr);
}

bool_t zor_writeCompressionField(ISerializer* p_serializer, const String& p_key, const uint64_t& p_value,
                                 bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleUInt64Variable(p_key, p_value, p_flag);
  }
  if (p_attributePass || p_serializer->isBinary()) {
    return p_serializer->writeSingleUInt64Variable(p_key, p_value, FALSE, TRUE, nullptr);
  }
  return TRUE;
}

bool_t zor_writeCompressionField(ISerializer* p_serializer, const String& p_key, const uint32_t& p_value,
                                 bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleUInt32Variable(p_key, p_value, p_flag);
  }
  if (p_attributePass || p_serializer->isBinary()) {
    return p_serializer->writeSingleUInt32Variable(p_key, p_value, FALSE, TRUE, nullptr);
  }
  return TRUE;
}

bool_t CompressionInfoLevel::readSerialized_This(IDeserializer* p_deserializer) {
  return zor_readCompressionField(p_deserializer, getDecompressSizeKey(), m_decompressSize);
}

bool_t CompressionInfoLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                  bool_t p_structurePass, bool_t& p_flag) {
  return zor_writeCompressionField(p_serializer, getDecompressSizeKey(), m_decompressSize, p_attributePass,
                                   p_structurePass, p_flag);
}

IObject* CompressionInfo::clone() const { return zor_cloneFormatInfo(this); }

}  // namespace zor
