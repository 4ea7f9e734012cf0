#include "zor_core/format_info/file_path_fields.h"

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

bool_t zor_readFilePathFields(IDeserializer* p_deserializer, String& p_filePath, bool_t& p_readOnly) {
  bool_t found = FALSE;
  return p_deserializer->readSingleStringVariable(getFilePathKey(), found, p_filePath, nullptr) &&
         p_deserializer->readSingleBooleanVariable(getReadOnlyKey(), found, p_readOnly, nullptr);
}

bool_t zor_writeFilePathHeaders(ISerializer* p_serializer, const String& p_filePath, const bool_t& p_readOnly,
                                bool_t& p_flag) {
  return p_serializer->writeHeaderSingleStringVariable(getFilePathKey(), p_filePath, p_flag) &&
         p_serializer->writeHeaderSingleBooleanVariable(getReadOnlyKey(), p_readOnly, p_flag);
}

bool_t zor_writeFilePathFields(ISerializer* p_serializer, const String& p_filePath, const bool_t& p_readOnly) {
  return p_serializer->writeSingleStringVariable(getFilePathKey(), p_filePath, TRUE, nullptr) &&
         p_serializer->writeSingleBooleanVariable(getReadOnlyKey(), p_readOnly, TRUE, nullptr);
}

}  // namespace zor
