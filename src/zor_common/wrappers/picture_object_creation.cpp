#include "zor_common/wrappers/picture_object_creation.h"

#include "zor_common/text/string.h"

void zor_failPictureObjectCreation(const char* p_className) {
  zor::String condition("interface");
  condition += p_className;
  condition += " != NULL";
  zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, condition.getData());
}
