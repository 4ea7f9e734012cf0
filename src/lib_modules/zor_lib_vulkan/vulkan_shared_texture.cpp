/*
 * Stores a producer's shared-frame record and holds its frame through the record's own acquire and
 * release callbacks. Each stored record with a context owes one release, which is paid when
 * setSharedHandle replaces it or when release_This runs.
 */
#include "lib_modules/zor_lib_vulkan/vulkan_shared_texture.h"

#include "zor_common/base/log.h"

namespace zor {

void VulkanSharedTextureLevel::init_This() {
  m_originalTexture = nullptr;
  m_handle = VulkanSharedHandle();
}

void VulkanSharedTextureLevel::release_This() {
  if (m_handle.m_context != nullptr && m_handle.m_release != nullptr) {
    m_handle.m_release(m_handle.m_context);
  }
  // Clearing the record means that a second run finds a null context and releases nothing twice.
  init_This();
}

void* VulkanSharedTexture::getSharedHandle() const {
  const VulkanSharedHandle& handle = getLevel().m_handle;
  return handle.m_second != 0 ? const_cast<VulkanSharedHandle*>(&handle) : nullptr;
}

void VulkanSharedTexture::setSharedHandle(void* p_handle) {
  VulkanSharedHandle incoming = VulkanSharedHandle();
  const VulkanSharedHandle* record = static_cast<const VulkanSharedHandle*>(p_handle);
  if (record != nullptr && record->m_size >= sizeof(VulkanSharedHandle)) {
    incoming = *record;
    if (incoming.m_context != nullptr && incoming.m_acquire != nullptr) {
      incoming.m_acquire(incoming.m_context);
    }
  }
  VulkanSharedHandle& stored = getLevel().m_handle;
  if (stored.m_context != nullptr && stored.m_release != nullptr) {
    stored.m_release(stored.m_context);
  }
  stored = incoming;
  // The size is stamped on every stored record, so it reads 48 even when the producer passed a
  // larger one or none.
  stored.m_size = sizeof(VulkanSharedHandle);
  stored.m_padding = 0;
}

IImage* VulkanSharedTexture::copyToSystemMemory(IImage*) const {
  ZOR_LOG_WARN("Vulkan shared texture readback is not implemented");
  return nullptr;
}

bool_t VulkanSharedTexture::getDeviceInfo(uint32_t& p_first, uint32_t& p_second) const {
  p_first = 1;
  p_second = 0;
  return 3;
}

}  // namespace zor
