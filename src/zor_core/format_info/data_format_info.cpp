#include "zor_core/format_info/data_format_info.h"

namespace zor {

namespace {

const String& getFormatNameKey() {
  static const String s_key("formatName");
  return s_key;
}

}  // namespace

bool_t DataFormatInfoLevel::readSerialized_This(IDeserializer* p_deserializer) {
  bool_t found = FALSE;
  return p_deserializer->readSingleStringVariable(getFormatNameKey(), found, m_formatName, nullptr);
}

bool_t DataFormatInfoLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                 bool_t p_structurePass, bool_t& p_flag) {
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleStringVariable(getFormatNameKey(), m_formatName, p_flag);
  }
  if (!p_attributePass && !p_serializer->isBinary()) {
    return TRUE;
  }
  return p_serializer->writeSingleStringVariable(getFormatNameKey(), m_formatName, TRUE, nullptr);
}

IObject* DataFormatInfo::clone() const { return zor_cloneFormatInfo(this); }

}  // namespace zor
