// VulkanUniformBuffer, the Vulkan device's uniform buffer: a device-local buffer holding a uniform
// buffer's values in the std140 placement of the block that receives them, made on the first
// update whose layout is not empty and resized, then restaged, by every later update.
#pragma once

#include <cstdint>

#include "lib_modules/zor_lib_vulkan/vulkan_buffer.h"
#include "zor_common/reflection/class_guids_lib_vulkan.h"
#include "zor_common/wrappers/w_device_uniform_buffer.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

struct VulkanUniformBufferLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("VulkanUniformBuffer", ZOR_VULKAN_UNIFORM_BUFFER_CLASS_GUID)
};

class VulkanUniformBuffer
    : public WrapperLevelT<VulkanUniformBuffer, WDeviceUniformBuffer, VulkanUniformBufferLevel>,
      public VulkanBufferHolder {
 public:
  VulkanUniformBuffer() = default;
  VulkanUniformBuffer(const VulkanUniformBuffer&) = delete;
  VulkanUniformBuffer& operator=(const VulkanUniformBuffer&) = delete;
  // Asks its device to delete it first, while the device is still its owner.
  ~VulkanUniformBuffer() override;

  uint32_t m_bindingPoint = 0;
};

// The buffer when it is one of this device's uniform buffers, else null.
inline VulkanUniformBuffer* zor_getVulkanUniformBuffer(IDeviceUniformBuffer* p_buffer) {
  if (p_buffer == nullptr || !p_buffer->findClassGUID(ZOR_VULKAN_UNIFORM_BUFFER_CLASS_GUID)) {
    return nullptr;
  }
  return dynamic_cast<VulkanUniformBuffer*>(p_buffer);
}

}  // namespace zor
