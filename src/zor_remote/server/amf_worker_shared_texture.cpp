#include "zor_remote/server/amf_worker_shared_texture.h"

#include <cstring>

namespace zor {

AMFFrameHandle AMFFrameHandle::of(CaptureVulkanImage* p_image) {
  AMFFrameHandle handle;
  if (p_image != nullptr) {
    handle.m_device = p_image->getDevice()->getDescription();
    handle.m_surface = p_image->getSurface();
    handle.m_image = p_image;
    handle.m_addRef = &AMFFrameHandle::addRefImage;
    handle.m_release = &AMFFrameHandle::releaseImage;
    handle.m_mutex = &p_image->getDevice()->getMutex();
  }
  return handle;
}

void AMFFrameHandle::addRefImage(CaptureVulkanImage* p_image) {
  if (p_image != nullptr) {
    p_image->addRef();
  }
}

void AMFFrameHandle::releaseImage(CaptureVulkanImage* p_image) {
  if (p_image != nullptr) {
    p_image->release();
  }
}

void AMFWorkerSharedTextureLevel::init_This() { m_handle = AMFFrameHandle(); }

void AMFWorkerSharedTextureLevel::release_This() {
  CaptureVulkanImage* image = m_handle.m_image;
  m_handle = AMFFrameHandle();
  AMFFrameHandle::releaseImage(image);
}

void* AMFWorkerSharedTexture::getOriginalTexture() const {
  const AMFFrameHandle& handle = getLevel().m_handle;
  if (handle.m_surface == nullptr) {
    return nullptr;
  }
  return reinterpret_cast<void*>(handle.m_surface->m_image);
}

void* AMFWorkerSharedTexture::getSharedHandle() const {
  const AMFFrameHandle& handle = getLevel().m_handle;
  return handle.m_image != nullptr ? const_cast<AMFFrameHandle*>(&handle) : nullptr;
}

void AMFWorkerSharedTexture::setSharedHandle(void* p_handle) {
  if (p_handle == nullptr) {
    return;
  }
  AMFFrameHandle incoming;
  const AMFFrameHandle* given = static_cast<const AMFFrameHandle*>(p_handle);
  if (given->m_size < sizeof(AMFFrameHandle)) {
    return;
  }
  memcpy(&incoming, given, sizeof(incoming));
  // Only this module's functions are trusted to manage the image's lifetime.
  if (incoming.m_addRef != &AMFFrameHandle::addRefImage || incoming.m_release != &AMFFrameHandle::releaseImage) {
    return;
  }
  incoming.m_size = sizeof(AMFFrameHandle);
  AMFFrameHandle::addRefImage(incoming.m_image);
  CaptureVulkanImage* old = getLevel().m_handle.m_image;
  getLevel().m_handle = incoming;
  AMFFrameHandle::releaseImage(old);
}

IImage* AMFWorkerSharedTexture::copyToSystemMemory(IImage* p_dst) const {
  CaptureVulkanImage* image = getLevel().m_handle.m_image;
  if (image == nullptr) {
    return nullptr;
  }
  IImage* readBack = image->getDevice()->readBack(image);
  if (readBack == nullptr || p_dst == nullptr) {
    return readBack;
  }
  p_dst->init(readBack->getWidth(), readBack->getHeight(), readBack->getPitch(), readBack->getFormat(),
              readBack->getColorSpace(), PixelFormatEnum::NONE, 0);
  IImage* result = nullptr;
  if (p_dst->getData() != nullptr) {
    memcpy(p_dst->getData(), readBack->getData(), static_cast<size_t>(readBack->getSize()));
    result = p_dst;
  }
  readBack->release();
  return result;
}

bool_t AMFWorkerSharedTexture::getDeviceInfo(uint32_t& p_type, uint32_t& p_second) const {
  p_type = 1;
  p_second = 1;
  return TRUE;
}

}  // namespace zor
