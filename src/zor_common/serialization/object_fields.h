// The write of a nested object field that the object levels share: declared in the header pass,
// written in the second pass of a two-pass format, null as the serializer's null object.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/text/string.h"

namespace zor {

namespace ObjectFields {

template <typename T>
bool_t writeObject(ISerializer* p_serializer, const String& p_key, T* p_object, bool_t p_attributePass,
                   bool_t p_structurePass, bool_t& p_flag) {
  if (p_structurePass) {
    p_flag = TRUE;
    return p_serializer->writeHeaderSingleObject<T>(p_key, p_object, p_flag);
  }
  if (!RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeSingleObject<T>(p_key, p_object);
}

}  // namespace ObjectFields

}  // namespace zor
