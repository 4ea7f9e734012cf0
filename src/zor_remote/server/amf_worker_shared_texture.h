// AMFWorkerSharedTexture: one broker frame left on the GPU in the capture's own Vulkan device. Its
// shared handle gives a consumer the device, the surface and the device's lock, and keeps the frame
// alive while the consumer holds a copy of it; the pixels reach system memory only when asked.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/wrappers/w_shared_texture.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_remote/server/capture_vulkan_device.h"

namespace zor {

// What getSharedHandle hands out and setSharedHandle takes.
struct AMFFrameHandle {
  uint32_t m_size = sizeof(AMFFrameHandle);
  uint32_t m_reserved = 0;
  AMFVulkanDeviceDescription* m_device = nullptr;
  AMFVulkanSurfaceDescription* m_surface = nullptr;
  CaptureVulkanImage* m_image = nullptr;
  void (*m_addRef)(CaptureVulkanImage*) = nullptr;
  void (*m_release)(CaptureVulkanImage*) = nullptr;
  // Held by a consumer for as long as it works on the device.
  RecursiveMutex* m_mutex = nullptr;

  // The handle of p_image, whose reference the caller keeps.
  static AMFFrameHandle of(CaptureVulkanImage* p_image);
  static void addRefImage(CaptureVulkanImage* p_image);
  static void releaseImage(CaptureVulkanImage* p_image);
};
static_assert(sizeof(AMFFrameHandle) == 56);

struct AMFWorkerSharedTextureLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("AMFWorkerSharedTexture", ZOR_AMF_WORKER_SHARED_TEXTURE_CLASS_GUID)

  AMFWorkerSharedTextureLevel() = default;
  AMFWorkerSharedTextureLevel(const AMFWorkerSharedTextureLevel&) = delete;
  AMFWorkerSharedTextureLevel& operator=(const AMFWorkerSharedTextureLevel&) = delete;

  void init_This();
  void release_This();

  AMFFrameHandle m_handle;
};

class AMFWorkerSharedTexture
    : public WrapperLevelT<AMFWorkerSharedTexture, WSharedTexture, AMFWorkerSharedTextureLevel> {
 public:
  IReadbackContext* getReadbackContext(uint8_t) const override { return nullptr; }
  void setReadbackContext(IReadbackContext*) override {}
  // The frame's VkImage, or null without one.
  void* getOriginalTexture() const override;
  void setOriginalTexture(void*) override {}
  void* getSharedHandle() const override;
  // Takes only a handle made by this module; it holds the new frame before it drops the old one.
  void setSharedHandle(void* p_handle) override;
  IImage* copyToSystemMemory(IImage* p_dst) const override;
  // A Vulkan device: version 1.1.
  bool_t getDeviceInfo(uint32_t& p_type, uint32_t& p_second) const override;
};

}  // namespace zor
