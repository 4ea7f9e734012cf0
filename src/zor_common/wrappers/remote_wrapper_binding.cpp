#include "zor_common/wrappers/remote_wrapper_binding.h"

#include "zor_common/base/log.h"
#include "zor_common/text/string.h"

void zor_failRemoteWrapperBinding(const char* p_function, const char* p_className) {
  zor::String condition("interface");
  condition += p_className;
  condition += " != NULL";
  zor_failAssertion(ZOR_MODULE_NAME, p_function, condition.getData());
}

void zor_failRemoteWrapperCopy(const char* p_function) { zor_failAssertion(ZOR_MODULE_NAME, p_function, "p_src != NULL"); }

void zor_failRemoteSessionWrapperBinding(const char* p_function) {
  zor_failAssertion(ZOR_MODULE_NAME, p_function, "m_interfaceObject != NULL");
}
