#include "zor_system/capture/screen_data.h"

#include "zor_common/base/log.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace zor {

void ScreenDataLevel::init_This() {
  m_width = 0;
  m_height = 0;
  m_systemMemory = nullptr;
  m_gpuMemory = nullptr;
  m_diffmap = nullptr;
}

void ScreenDataLevel::release_This() {
  if (m_systemMemory != nullptr) {
    m_systemMemory->release();
  }
  if (m_gpuMemory != nullptr) {
    m_gpuMemory->release();
  }
  if (m_diffmap != nullptr) {
    m_diffmap->release();
  }
}

IImage* ScreenData::getSystemMemory(bool_t p_addRef, bool_t p_fromGPU) const {
  // The read-back stores its image in the frame, which the const interface hides from callers.
  ScreenDataLevel& level = const_cast<ScreenDataLevel&>(getLevel());
  LockGuard<Mutex> guard(level.m_mutex);
  if (level.m_systemMemory != nullptr || !p_fromGPU || level.m_gpuMemory == nullptr) {
    return zor_handOut(level.m_systemMemory, p_addRef);
  }
  IImage* image = level.m_gpuMemory->copyToSystemMemory(nullptr);
  if (image == nullptr) {
    ZOR_LOG_WARN("Unable to get system memory from GPU memory");
    return nullptr;
  }
  zor_replaceHeld(level.m_systemMemory, image);
  if (p_addRef) {
    // The creation reference goes to the caller.
    return image;
  }
  image->release();
  return image;
}

}  // namespace zor
