// The per-device table of the Vulkan entry points the device uses, one member per function in a
// frozen order, filled in two passes during the device's initialisation: the instance-level
// entries through vkGetInstanceProcAddr once the instance exists, the device-level ones through the
// table's own vkGetDeviceProcAddr once the logical device exists. Every entry is mandatory. The
// table is the device's one way into Vulkan, and so the seam through which a test replaces a
// single entry (a counting vkAllocateMemory, a failing vkQueueSubmit).
#pragma once

#include <cstdint>

#include "lib_modules/zor_lib_vulkan/vulkan_api.h"
#include "zor_common/base/types.h"

// Every entry in member order with the level it is resolved at.
#define ZOR_VULKAN_DISPATCH_ENTRIES(p_entry) \
  p_entry(INSTANCE, vkDestroyInstance) \
  p_entry(INSTANCE, vkEnumeratePhysicalDevices) \
  p_entry(INSTANCE, vkGetPhysicalDeviceFeatures) \
  p_entry(INSTANCE, vkGetPhysicalDeviceFormatProperties) \
  p_entry(INSTANCE, vkGetPhysicalDeviceImageFormatProperties) \
  p_entry(INSTANCE, vkGetPhysicalDeviceProperties) \
  p_entry(INSTANCE, vkGetPhysicalDeviceQueueFamilyProperties) \
  p_entry(INSTANCE, vkGetPhysicalDeviceMemoryProperties) \
  p_entry(INSTANCE, vkGetInstanceProcAddr) \
  p_entry(INSTANCE, vkGetDeviceProcAddr) \
  p_entry(INSTANCE, vkCreateDevice) \
  p_entry(DEVICE, vkDestroyDevice) \
  p_entry(INSTANCE, vkEnumerateDeviceExtensionProperties) \
  p_entry(INSTANCE, vkEnumerateDeviceLayerProperties) \
  p_entry(DEVICE, vkGetDeviceQueue) \
  p_entry(DEVICE, vkQueueSubmit) \
  p_entry(DEVICE, vkQueueWaitIdle) \
  p_entry(DEVICE, vkDeviceWaitIdle) \
  p_entry(DEVICE, vkAllocateMemory) \
  p_entry(DEVICE, vkFreeMemory) \
  p_entry(DEVICE, vkMapMemory) \
  p_entry(DEVICE, vkUnmapMemory) \
  p_entry(DEVICE, vkFlushMappedMemoryRanges) \
  p_entry(DEVICE, vkInvalidateMappedMemoryRanges) \
  p_entry(DEVICE, vkGetDeviceMemoryCommitment) \
  p_entry(DEVICE, vkBindBufferMemory) \
  p_entry(DEVICE, vkBindImageMemory) \
  p_entry(DEVICE, vkGetBufferMemoryRequirements) \
  p_entry(DEVICE, vkGetImageMemoryRequirements) \
  p_entry(DEVICE, vkGetImageSparseMemoryRequirements) \
  p_entry(INSTANCE, vkGetPhysicalDeviceSparseImageFormatProperties) \
  p_entry(DEVICE, vkQueueBindSparse) \
  p_entry(DEVICE, vkCreateFence) \
  p_entry(DEVICE, vkDestroyFence) \
  p_entry(DEVICE, vkResetFences) \
  p_entry(DEVICE, vkGetFenceStatus) \
  p_entry(DEVICE, vkWaitForFences) \
  p_entry(DEVICE, vkCreateSemaphore) \
  p_entry(DEVICE, vkDestroySemaphore) \
  p_entry(DEVICE, vkCreateQueryPool) \
  p_entry(DEVICE, vkDestroyQueryPool) \
  p_entry(DEVICE, vkGetQueryPoolResults) \
  p_entry(DEVICE, vkCreateBuffer) \
  p_entry(DEVICE, vkDestroyBuffer) \
  p_entry(DEVICE, vkCreateImage) \
  p_entry(DEVICE, vkDestroyImage) \
  p_entry(DEVICE, vkGetImageSubresourceLayout) \
  p_entry(DEVICE, vkCreateImageView) \
  p_entry(DEVICE, vkDestroyImageView) \
  p_entry(DEVICE, vkCreateCommandPool) \
  p_entry(DEVICE, vkDestroyCommandPool) \
  p_entry(DEVICE, vkResetCommandPool) \
  p_entry(DEVICE, vkAllocateCommandBuffers) \
  p_entry(DEVICE, vkFreeCommandBuffers) \
  p_entry(DEVICE, vkBeginCommandBuffer) \
  p_entry(DEVICE, vkEndCommandBuffer) \
  p_entry(DEVICE, vkResetCommandBuffer) \
  p_entry(DEVICE, vkCmdCopyBuffer) \
  p_entry(DEVICE, vkCmdCopyImage) \
  p_entry(DEVICE, vkCmdCopyBufferToImage) \
  p_entry(DEVICE, vkCmdCopyImageToBuffer) \
  p_entry(DEVICE, vkCmdUpdateBuffer) \
  p_entry(DEVICE, vkCmdFillBuffer) \
  p_entry(DEVICE, vkCmdPipelineBarrier) \
  p_entry(DEVICE, vkCmdBeginQuery) \
  p_entry(DEVICE, vkCmdEndQuery) \
  p_entry(DEVICE, vkCmdResetQueryPool) \
  p_entry(DEVICE, vkCmdWriteTimestamp) \
  p_entry(DEVICE, vkCmdCopyQueryPoolResults) \
  p_entry(DEVICE, vkCmdExecuteCommands) \
  p_entry(DEVICE, vkCreateEvent) \
  p_entry(DEVICE, vkDestroyEvent) \
  p_entry(DEVICE, vkGetEventStatus) \
  p_entry(DEVICE, vkSetEvent) \
  p_entry(DEVICE, vkResetEvent) \
  p_entry(DEVICE, vkCreateBufferView) \
  p_entry(DEVICE, vkDestroyBufferView) \
  p_entry(DEVICE, vkCreateShaderModule) \
  p_entry(DEVICE, vkDestroyShaderModule) \
  p_entry(DEVICE, vkCreatePipelineCache) \
  p_entry(DEVICE, vkDestroyPipelineCache) \
  p_entry(DEVICE, vkGetPipelineCacheData) \
  p_entry(DEVICE, vkMergePipelineCaches) \
  p_entry(DEVICE, vkCreateComputePipelines) \
  p_entry(DEVICE, vkDestroyPipeline) \
  p_entry(DEVICE, vkCreatePipelineLayout) \
  p_entry(DEVICE, vkDestroyPipelineLayout) \
  p_entry(DEVICE, vkCreateSampler) \
  p_entry(DEVICE, vkDestroySampler) \
  p_entry(DEVICE, vkCreateDescriptorSetLayout) \
  p_entry(DEVICE, vkDestroyDescriptorSetLayout) \
  p_entry(DEVICE, vkCreateDescriptorPool) \
  p_entry(DEVICE, vkDestroyDescriptorPool) \
  p_entry(DEVICE, vkResetDescriptorPool) \
  p_entry(DEVICE, vkAllocateDescriptorSets) \
  p_entry(DEVICE, vkFreeDescriptorSets) \
  p_entry(DEVICE, vkUpdateDescriptorSets) \
  p_entry(DEVICE, vkCmdBindPipeline) \
  p_entry(DEVICE, vkCmdBindDescriptorSets) \
  p_entry(DEVICE, vkCmdClearColorImage) \
  p_entry(DEVICE, vkCmdDispatch) \
  p_entry(DEVICE, vkCmdDispatchIndirect) \
  p_entry(DEVICE, vkCmdSetEvent) \
  p_entry(DEVICE, vkCmdResetEvent) \
  p_entry(DEVICE, vkCmdWaitEvents) \
  p_entry(DEVICE, vkCmdPushConstants) \
  p_entry(DEVICE, vkCreateGraphicsPipelines) \
  p_entry(DEVICE, vkCreateFramebuffer) \
  p_entry(DEVICE, vkDestroyFramebuffer) \
  p_entry(DEVICE, vkCreateRenderPass) \
  p_entry(DEVICE, vkDestroyRenderPass) \
  p_entry(DEVICE, vkGetRenderAreaGranularity) \
  p_entry(DEVICE, vkCmdSetViewport) \
  p_entry(DEVICE, vkCmdSetScissor) \
  p_entry(DEVICE, vkCmdSetLineWidth) \
  p_entry(DEVICE, vkCmdSetDepthBias) \
  p_entry(DEVICE, vkCmdSetBlendConstants) \
  p_entry(DEVICE, vkCmdSetDepthBounds) \
  p_entry(DEVICE, vkCmdSetStencilCompareMask) \
  p_entry(DEVICE, vkCmdSetStencilWriteMask) \
  p_entry(DEVICE, vkCmdSetStencilReference) \
  p_entry(DEVICE, vkCmdBindIndexBuffer) \
  p_entry(DEVICE, vkCmdBindVertexBuffers) \
  p_entry(DEVICE, vkCmdDraw) \
  p_entry(DEVICE, vkCmdDrawIndexed) \
  p_entry(DEVICE, vkCmdDrawIndirect) \
  p_entry(DEVICE, vkCmdDrawIndexedIndirect) \
  p_entry(DEVICE, vkCmdBlitImage) \
  p_entry(DEVICE, vkCmdClearDepthStencilImage) \
  p_entry(DEVICE, vkCmdClearAttachments) \
  p_entry(DEVICE, vkCmdResolveImage) \
  p_entry(DEVICE, vkCmdBeginRenderPass) \
  p_entry(DEVICE, vkCmdNextSubpass) \
  p_entry(DEVICE, vkCmdEndRenderPass) \
  p_entry(INSTANCE, vkDestroySurfaceKHR) \
  p_entry(INSTANCE, vkGetPhysicalDeviceSurfaceSupportKHR) \
  p_entry(INSTANCE, vkGetPhysicalDeviceSurfaceCapabilitiesKHR) \
  p_entry(INSTANCE, vkGetPhysicalDeviceSurfaceFormatsKHR) \
  p_entry(INSTANCE, vkGetPhysicalDeviceSurfacePresentModesKHR) \
  p_entry(DEVICE, vkCreateSwapchainKHR) \
  p_entry(DEVICE, vkDestroySwapchainKHR) \
  p_entry(DEVICE, vkGetSwapchainImagesKHR) \
  p_entry(DEVICE, vkAcquireNextImageKHR) \
  p_entry(DEVICE, vkQueuePresentKHR) \
  p_entry(INSTANCE, vkCreateXlibSurfaceKHR) \
  p_entry(INSTANCE, vkGetPhysicalDeviceXlibPresentationSupportKHR) \
  p_entry(INSTANCE, vkCreateWaylandSurfaceKHR) \
  p_entry(INSTANCE, vkGetPhysicalDeviceWaylandPresentationSupportKHR)

namespace zor {

enum class VulkanDispatchLevelEnum : uint32_t { INSTANCE = 0, DEVICE = 1 };

struct VulkanDispatchTable {
#define ZOR_VULKAN_DISPATCH_MEMBER(p_level, p_name) PFN_##p_name p_name = nullptr;
  ZOR_VULKAN_DISPATCH_ENTRIES(ZOR_VULKAN_DISPATCH_MEMBER)
#undef ZOR_VULKAN_DISPATCH_MEMBER

  static constexpr uint32_t ENTRY_COUNT = 148;
  static constexpr uint32_t INSTANCE_ENTRY_COUNT = 23;

  // Every entry of the instance level in member order through p_getInstanceProcAddr. The first
  // that is missing logs "Unable to load <name> with vkGetInstanceProcAddr" and answers false.
  bool_t resolveInstanceLevel(PFN_vkGetInstanceProcAddr p_getInstanceProcAddr, VkInstance p_instance);
  // Every entry of the device level through this table's vkGetDeviceProcAddr; the first missing
  // one logs "Unable to load <name> with vkGetDeviceProcAddr" and answers false.
  bool_t resolveDeviceLevel(VkDevice p_device);
  // Every entry back to null.
  void clear() { *this = VulkanDispatchTable(); }
};

}  // namespace zor
