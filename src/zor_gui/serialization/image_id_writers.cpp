#include "zor_gui/serialization/image_id_writers.h"

zor::bool_t zor_writeImageIDVariable(zor::ISerializer* p_serializer, const zor::String& p_name,
                                     const zor::ResourceID& p_value, zor::bool_t& p_flag) {
  return p_serializer->writeHeaderSingleStructureTypeVariable(p_name, &p_value, p_flag);
}

zor::bool_t zor_writeImageIDVariableValue(zor::ISerializer* p_serializer, const zor::ResourceID& p_value) {
  zor::bool_t flag = FALSE;
  const zor::bool_t written = p_value.writeSerialized(p_serializer, FALSE, flag);
  p_serializer->endWriteSingleVariable();
  return written;
}
