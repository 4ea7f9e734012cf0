#include "nvenc_runtime.h"

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/os/dynamic_library.h"
#include "zor_common/text/string.h"

namespace zor {

nvenc::FunctionList& nvEncodeFunctions() {
  static nvenc::FunctionList s_functions = {};
  return s_functions;
}

const char* nvEncStatusName(nvenc::Status p_status) {
  static const char* const NAMES[] = {
      "success",         "no encode device",       "unsupported device",      "invalid encoder device",
      "invalid device",  "device does not exist",  "invalid ptr",             "invalid event",
      "invalid param",   "invalid call",           "out of memory",           "encoder not initialized",
      "unsupported param", "lock busy",            "not enough buffer",       "invalid version",
      "map failed",      "need more input",        "encoder busy",            "event not registered",
      "generic error",   "incompatible client key", "unimplemented",          "resource register failed",
      "resource not registered", "resource not mapped",
  };
  if (p_status < 0 || static_cast<size_t>(p_status) >= sizeof(NAMES) / sizeof(NAMES[0])) {
    return "unknown";
  }
  return NAMES[p_status];
}

}  // namespace zor

zor::bool_t initializeNvEnc12_2(void* p_hLibNvEnc) {
  ZOR_ASSERT(p_hLibNvEnc != NULL);
  auto createInstance = reinterpret_cast<zor::nvenc::CreateInstanceFunction>(
      zor_getProcAddress(p_hLibNvEnc, zor::String(zor::nvenc::CREATE_INSTANCE_NAME)));
  if (createInstance == nullptr) {
    ZOR_LOG_WARN("Unable to get NvEncodeAPICreateInstance function");
    return FALSE;
  }
  zor::nvenc::FunctionList& functions = zor::nvEncodeFunctions();
  memset(&functions, 0, sizeof(functions));
  functions.version = zor::nvenc::FUNCTION_LIST_VERSION;
  const zor::nvenc::Status status = createInstance(&functions);
  if (status != zor::nvenc::SUCCESS) {
    ZOR_LOG_WARN("Unable to create NvEnc instance with error:%s", zor::nvEncStatusName(status));
    return FALSE;
  }
  return TRUE;
}
