#include "zor_common/application/module_function_table.h"

void zor_logMissingModuleFunction(const char* p_function, const char* p_name, const char* p_failure) {
  zor_printLog(ZOR_MODULE_NAME, FALSE, zor::LogLevelEnum::WARN, p_function,
               "Function pointer %s is NULL, unable to execute. Return %s", p_name, p_failure);
}
