#include "zor_picture/format_info/jpeg_format_info.h"

#include "zor_common/text/string.h"

namespace zor {

namespace {

const String& getQualityKey() {
  static const String s_key("quality");
  return s_key;
}

const String& getProgressiveKey() {
  static const String s_key("progressive");
  return s_key;
}

}  // namespace

void JpegFormatInfoLevel::init_This() {
  m_quality = 80;
  m_progressive = FALSE;
}

void JpegFormatInfoLevel::copy_This(const JpegFormatInfoLevel& p_src) {
  m_quality = p_src.m_quality;
  m_progressive = p_src.m_progressive;
}

bool_t JpegFormatInfoLevel::readSerialized_This(IDeserializer* p_deserializer) {
  bool_t found = FALSE;
  return p_deserializer->readSingleUInt8Variable(getQualityKey(), found, m_quality, nullptr) &&
         p_deserializer->readSingleBooleanVariable(getProgressiveKey(), found, m_progressive, nullptr);
}

bool_t JpegFormatInfoLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                 bool_t p_structurePass, bool_t& p_flag) {
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleUInt8Variable(getQualityKey(), m_quality, p_flag) &&
           p_serializer->writeHeaderSingleBooleanVariable(getProgressiveKey(), m_progressive, p_flag);
  }
  // Both are simple values: the text formats write them with the attributes.
  if (!p_attributePass && !p_serializer->isBinary()) {
    return TRUE;
  }
  return p_serializer->writeSingleUInt8Variable(getQualityKey(), m_quality, FALSE, TRUE, nullptr) &&
         p_serializer->writeSingleBooleanVariable(getProgressiveKey(), m_progressive, TRUE, nullptr);
}

IObject* JpegFormatInfo::clone() const {
  JpegFormatInfo* copy = new JpegFormatInfo();
  copy->copyUnsafe(this);
  return copy;
}

}  // namespace zor
