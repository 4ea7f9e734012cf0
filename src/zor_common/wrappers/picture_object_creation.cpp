#include "zor_common/wrappers/picture_object_creation.h"

#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"

zor::IObject* zor_createPictureObject(const zor::GUID_t& p_classGUID, const char* p_className) {
  static const zor::String s_emptyTypeName;
  zor::IObject* created = zor_createObjectFromGUIDAndTypeName(p_classGUID, s_emptyTypeName);
  if (created == nullptr) {
    zor::String condition("interface");
    condition += p_className;
    condition += " != NULL";
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, condition.getData());
  }
  return created;
}
