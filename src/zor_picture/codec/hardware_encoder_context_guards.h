// The checks a hardware encoder context makes before it takes its encoder or lets it go: one
// encoder at a time, and only an encoder of its own class. The refusals are logged under the
// caller's module and function, as if the caller had logged them itself.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/i_frame_encoder.h"

namespace zor {

// p_encoder shared into p_held unless p_held holds one already or p_encoder is not of p_class;
// p_encoderName is the encoder's name in the refusal.
inline bool_t zor_takeHardwareEncoder(const char* p_module, const char* p_function, RefPtr<IFrameEncoder>& p_held,
                                      IFrameEncoder* p_encoder, const GUID_t& p_class, const char* p_encoderName) {
  if (p_held) {
    zor_printLog(p_module, FALSE, LogLevelEnum::WARN, p_function, "Already initialized. Cannot initialize");
    return FALSE;
  }
  if (p_encoder == nullptr || !(p_encoder->getClassGUID() == p_class)) {
    zor_printLog(p_module, FALSE, LogLevelEnum::WARN, p_function, "Frame encoder is not %s. Cannot initialize",
                 p_encoderName);
    return FALSE;
  }
  p_held = RefPtr<IFrameEncoder>::share(p_encoder);
  return TRUE;
}

// p_held dropped, unless it holds nothing.
inline bool_t zor_dropHardwareEncoder(const char* p_module, const char* p_function, RefPtr<IFrameEncoder>& p_held) {
  if (!p_held) {
    zor_printLog(p_module, FALSE, LogLevelEnum::WARN, p_function, "Not initialized. Cannot deinitialize");
    return FALSE;
  }
  p_held.reset();
  return TRUE;
}

}  // namespace zor
