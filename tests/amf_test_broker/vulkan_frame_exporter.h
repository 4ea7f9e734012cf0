// What a capture broker does on its GPU, for the tests: a Vulkan device on lavapipe that fills a
// BGRA image with given pixels and exports its memory as an opaque file descriptor, with the
// frame descriptor the capture expects for it. The device is set up as the capture sets up its own
// (a device of its own, in an instance of its own) and chooses memory types the same way; what is
// the broker's alone is the export, the upload and the release to the importer.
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
  // What the broker calls beyond the capture device's table.
  struct Extra {
    PFN_vkFreeCommandBuffers vkFreeCommandBuffers = nullptr;
    PFN_vkQueueWaitIdle vkQueueWaitIdle = nullptr;
    PFN_vkCmdCopyBufferToImage vkCmdCopyBufferToImage = nullptr;
  };

  zor::CaptureVulkanDevice* m_gpu = nullptr;
  VkDevice m_device = VK_NULL_HANDLE;
  VkCommandPool m_pool = VK_NULL_HANDLE;
  Extra m_extra;
  struct Frame {
    VkImage image;
    VkDeviceMemory memory;
  };
  std::vector<Frame> m_frames;
};

// Pixels a test can recognise: every byte depends on the position and the seed.
std::vector<uint8_t> makePattern(uint32_t p_width, uint32_t p_height, uint8_t p_seed);

}  // namespace amf_test_broker
