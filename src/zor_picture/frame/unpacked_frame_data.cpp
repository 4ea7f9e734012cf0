#include "zor_picture/frame/unpacked_frame_data.h"

#include "zor_common/base/log.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace zor {

namespace {

// The setters' rule: the new object gains its reference before the held one loses its own, so
// setting the object already held keeps it alive.
template <typename T>
void replaceHeld(T*& p_held, T* p_object) {
  if (p_object != nullptr) {
    p_object->addRef();
  }
  if (p_held != nullptr) {
    p_held->release();
  }
  p_held = p_object;
}

template <typename T>
T* handOut(T* p_object, bool_t p_addRef) {
  if (p_addRef && p_object != nullptr) {
    p_object->addRef();
  }
  return p_object;
}

}  // namespace

void UnpackedFrameDataLevel::init_This() {
  m_width = 0;
  m_height = 0;
  m_videoFrameID = 0;
  m_systemMemory = nullptr;
  m_gpuMemory = nullptr;
  m_diffmap = nullptr;
}

void UnpackedFrameDataLevel::release_This() {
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

void UnpackedFrameDataLevel::setSystemMemory(IImage* p_image) { replaceHeld(m_systemMemory, p_image); }

void UnpackedFrameDataLevel::setGPUMemory(ISharedTexture* p_texture) { replaceHeld(m_gpuMemory, p_texture); }

void UnpackedFrameDataLevel::setDiffmap(IDiffmap* p_diffmap) { replaceHeld(m_diffmap, p_diffmap); }

IImage* UnpackedFrameData::getSystemMemory(bool_t p_addRef, bool_t p_fromGPU) const {
  // The read-back stores its image in the frame, which the const interface hides from callers.
  UnpackedFrameDataLevel& level = const_cast<UnpackedFrameDataLevel&>(getLevel());
  LockGuard<Mutex> guard(level.m_mutex);
  if (level.m_systemMemory != nullptr || !p_fromGPU || level.m_gpuMemory == nullptr) {
    return handOut(level.m_systemMemory, p_addRef);
  }
  IImage* image = level.m_gpuMemory->copyToSystemMemory(nullptr);
  if (image == nullptr) {
    ZOR_LOG_WARN("Unable to get system memory from GPU memory");
    return nullptr;
  }
  level.setSystemMemory(image);
  if (p_addRef) {
    // The creation reference goes to the caller.
    return image;
  }
  image->release();
  return image;
}

ISharedTexture* UnpackedFrameData::getGPUMemory(bool_t p_addRef) const {
  return handOut(getLevel().m_gpuMemory, p_addRef);
}

IDiffmap* UnpackedFrameData::getDiffmap(bool_t p_addRef) const { return handOut(getLevel().m_diffmap, p_addRef); }

}  // namespace zor
