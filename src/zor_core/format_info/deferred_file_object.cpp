#include "zor_core/format_info/deferred_file_object.h"

#include "zor_core/format_info/data_format_info.h"
#include "zor_core/format_info/file_path_fields.h"

namespace zor {

bool_t DeferredFileObjectLevel::readSerialized_This(IDeserializer* p_deserializer) {
  return zor_readFilePathFields(p_deserializer, m_filePath, m_readOnly);
}

bool_t DeferredFileObjectLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                     bool_t p_structurePass, bool_t& p_flag) {
  if (p_structurePass) {
    return zor_writeFilePathHeaders(p_serializer, m_filePath, m_readOnly, p_flag);
  }
  if (!p_attributePass && !p_serializer->isBinary()) {
    return TRUE;
  }
  return zor_writeFilePathFields(p_serializer, m_filePath, m_readOnly);
}

}  // namespace zor
