/*
 * Creates an object from its class GUID alone by passing an empty type name along.
 */
#include "zor_common/wrappers/wrapped_object_by_class_guid.h"

#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"

zor::IObject* zor_createObjectFromClassGUID(const zor::GUID_t& p_classGUID) {
  static const zor::String s_noTypeName;
  return zor_createObjectFromGUIDAndTypeName(p_classGUID, s_noTypeName);
}
