// The encoding runtime as the plug-in holds it: the process-wide function list that the plug-in's
// initialisation fills once and every session reads afterwards, and the status texts of its
// failure messages.
#pragma once

#include <cstdint>

#include "runtime/nvenc_api.h"
#include "zor_common/base/types.h"

// Resolves NvEncodeAPICreateInstance in the opened runtime and fills nvEncodeFunctions; false, with
// a WARN, when the function is missing or refuses.
zor::bool_t initializeNvEnc12_2(void* p_hLibNvEnc);

namespace zor {

zor::nvenc::FunctionList& nvEncodeFunctions();
// "success" .. "resource not mapped" for 0 to 25, "unknown" otherwise.
const char* nvEncStatusName(zor::nvenc::Status p_status);

}  // namespace zor
