#include "zor_remote/pipelines/frame_stage.h"

#include "zor_common/base/log.h"

namespace zor {

bool_t zor_beginFrameStageRequest(std::initializer_list<FrameStageNeed> p_needs, const char* p_verb,
                                  uint64_t p_frameID, uint8_t p_slice, const char* p_function) {
  for (const FrameStageNeed& need : p_needs) {
    if (need.m_object == nullptr) {
      zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "%s", need.m_refusal);
      return FALSE;
    }
  }
  zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::TRACE, p_function,
               "Start new async task to %s frame:%llu (slice:%u)", p_verb, (unsigned long long)p_frameID,
               (unsigned int)p_slice);
  return TRUE;
}

}  // namespace zor
