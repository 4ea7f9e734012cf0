#include "zor_core/format_info/deferred_file_object.h"

#include "zor_core/format_info/data_format_info.h"

namespace zor {

namespace {

const String& getFilePathKey() {
  static const String s_key("filePath");
  return s_key;
}

const String& getReadOnlyKey() {
  static const String s_key("readOnly");
  return s_key;
}

}  // namespace

bool_t DeferredFileObjectLevel::readSerialized_This(IDeserializer* p_deserializer) {
  bool_t found = FALSE;
  return p_deserializer->readSingleStringVariable(getFilePathKey(), found, m_filePath, nullptr) &&
         p_deserializer->readSingleBooleanVariable(getReadOnlyKey(), found, m_readOnly, nullptr);
}

bool_t DeferredFileObjectLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                     bool_t p_structurePass, bool_t& p_flag) {
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleStringVariable(getFilePathKey(), m_filePath, p_flag) &&
           p_serializer->writeHeaderSingleBooleanVariable(getReadOnlyKey(), m_readOnly, p_flag);
  }
  if (!p_attributePass && !p_serializer->isBinary()) {
    return TRUE;
  }
  return p_serializer->writeSingleStringVariable(getFilePathKey(), m_filePath, TRUE, nullptr) &&
         p_serializer->writeSingleBooleanVariable(getReadOnlyKey(), m_readOnly, TRUE, nullptr);
}

IObject* DeferredFileObject::clone() const { return zor_cloneFormatInfo(this); }

}  // namespace zor
