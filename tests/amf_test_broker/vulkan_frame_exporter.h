// What a capture broker does on its GPU, for the tests: a Vulkan device on lavapipe that fills a
// BGRA image with given pixels and exports its memory as an opaque file descriptor, with the
// frame descriptor the capture expects for it.
#pragma once

#include <cstdint>
#include <vector>

#include "zor_remote/server/capture_vulkan_device.h"

namespace amf_test_broker {

class VulkanFrameExporter {
 public:
  VulkanFrameExporter();
  ~VulkanFrameExporter();
  VulkanFrameExporter(const VulkanFrameExporter&) = delete;
  VulkanFrameExporter& operator=(const VulkanFrameExporter&) = delete;

  bool ready() const { return m_device != VK_NULL_HANDLE; }
  // A new image holding p_bgra (p_width × p_height × 4 bytes); its memory descriptor (owned by the
  // caller) and the descriptor that goes with it. False on any failure.
  bool exportFrame(uint32_t p_width, uint32_t p_height, const std::vector<uint8_t>& p_bgra, int& p_memoryFD,
                   zor::AMFFrameDescriptor& p_descriptor);

 private:
  uint32_t findMemoryType(uint32_t p_allowed, VkMemoryPropertyFlags p_flags) const;

  VkInstance m_instance = VK_NULL_HANDLE;
  VkPhysicalDevice m_physical = VK_NULL_HANDLE;
  VkDevice m_device = VK_NULL_HANDLE;
  VkQueue m_queue = VK_NULL_HANDLE;
  uint32_t m_family = 0;
  VkCommandPool m_pool = VK_NULL_HANDLE;
  VkPhysicalDeviceMemoryProperties m_memory = {};
  uint8_t m_deviceUUID[16] = {};
  uint8_t m_driverUUID[16] = {};
  struct Frame {
    VkImage image;
    VkDeviceMemory memory;
  };
  std::vector<Frame> m_frames;
  PFN_vkGetInstanceProcAddr m_getInstanceProcAddr = nullptr;
  void* m_library = nullptr;
};

// Pixels a test can recognise: every byte depends on the position and the seed.
std::vector<uint8_t> makePattern(uint32_t p_width, uint32_t p_height, uint8_t p_seed);

}  // namespace amf_test_broker
