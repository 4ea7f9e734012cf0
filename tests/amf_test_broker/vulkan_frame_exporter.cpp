/*
 * Makes device-local Vulkan images filled with given BGRA pixels and hands their memory out as
 * opaque file descriptors, with a descriptor of what an importer needs to know. The constructor
 * sets up the device, a few extra entry points and one command pool. Each export then creates an
 * image, uploads the pixels through a temporary buffer, releases the image to an external queue
 * family and waits for the queue before it asks for the descriptor. Images and their memory pile
 * up in m_frames and are freed only by the destructor.
 */
#include "vulkan_frame_exporter.h"

#include <cstring>

namespace amf_test_broker {

// Tightly packed rows, four bytes a pixel, each value wrapping at 256. With width 4 and seed 2,
// pixel 5 (column 1, row 1) gets blue 5 * 3 + 2 = 17, green 1 * 7 = 7, red 1 * 5 + 2 = 7 and alpha
// 255. Green does not depend on the seed, and seeds are bytes, so ids 256 apart give the same
// picture.
std::vector<uint8_t> makePattern(uint32_t p_width, uint32_t p_height, uint8_t p_seed) {
  std::vector<uint8_t> bgra(size_t{p_width} * p_height * 4);
  for (size_t i = 0; i < bgra.size(); i += 4) {
    const size_t pixel = i / 4;
    bgra[i] = static_cast<uint8_t>(pixel * 3 + p_seed);
    bgra[i + 1] = static_cast<uint8_t>(pixel / p_width * 7);
    bgra[i + 2] = static_cast<uint8_t>(pixel % p_width * 5 + p_seed);
    bgra[i + 3] = 255;
  }
  return bgra;
}

VulkanFrameExporter::VulkanFrameExporter() {
  m_gpu = new zor::CaptureVulkanDevice();
  if (!m_gpu->initialize(nullptr, 0, FALSE, FALSE)) {
    return;
  }
  const zor::CaptureVulkanFunctions& f = m_gpu->getFunctions();
  const VkDevice device = m_gpu->getDescription()->m_device;
  m_extra.vkFreeCommandBuffers =
      reinterpret_cast<PFN_vkFreeCommandBuffers>(f.vkGetDeviceProcAddr(device, "vkFreeCommandBuffers"));
  m_extra.vkQueueWaitIdle = reinterpret_cast<PFN_vkQueueWaitIdle>(f.vkGetDeviceProcAddr(device, "vkQueueWaitIdle"));
  m_extra.vkCmdCopyBufferToImage =
      reinterpret_cast<PFN_vkCmdCopyBufferToImage>(f.vkGetDeviceProcAddr(device, "vkCmdCopyBufferToImage"));
  VkCommandPoolCreateInfo poolInfo = {};
  poolInfo.sType = VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO;
  poolInfo.queueFamilyIndex = m_gpu->getQueueFamily();
  // The pool is created last in this chain, after the entry points are known to be there, so the
  // failure path has no pool to destroy.
  if (m_extra.vkFreeCommandBuffers == nullptr || m_extra.vkQueueWaitIdle == nullptr ||
      m_extra.vkCmdCopyBufferToImage == nullptr ||
      f.vkCreateCommandPool(device, &poolInfo, nullptr, &m_pool) != VK_SUCCESS) {
    m_pool = VK_NULL_HANDLE;
    return;
  }
  // Set last: the destructor takes a non-null m_device as the sign that the pool exists and has to
  // be destroyed.
  m_device = device;
}

// Needs no wait of its own, because exportFrame drains the queue after its submission. The device
// wrapper is released last, since the destroy calls go through its function table and device.
VulkanFrameExporter::~VulkanFrameExporter() {
  if (m_device != VK_NULL_HANDLE) {
    const zor::CaptureVulkanFunctions& f = m_gpu->getFunctions();
    for (const Frame& frame : m_frames) {
      f.vkDestroyImage(m_device, frame.image, nullptr);
      f.vkFreeMemory(m_device, frame.memory, nullptr);
    }
    f.vkDestroyCommandPool(m_device, m_pool, nullptr);
  }
  m_gpu->release();
}

// On success the caller owns p_memoryFD and closes it; on failure it is -1 and p_descriptor is
// left as it was.
bool VulkanFrameExporter::exportFrame(uint32_t p_width, uint32_t p_height, const std::vector<uint8_t>& p_bgra,
                                      int& p_memoryFD, zor::AMFFrameDescriptor& p_descriptor) {
  const zor::CaptureVulkanFunctions& f = m_gpu->getFunctions();
  p_memoryFD = -1;
  // The pixels must fill the image exactly: 4 by 2 needs 32 bytes. The upload copies the whole
  // extent from a buffer of just this size.
  if (!ready() || p_bgra.size() != size_t{p_width} * p_height * 4) {
    return false;
  }
  VkExternalMemoryImageCreateInfo external = {};
  VkImageCreateInfo info = {};
  zor::CaptureVulkanDevice::describeFrameImage(p_width, p_height, external, info);
  Frame frame{VK_NULL_HANDLE, VK_NULL_HANDLE};
  if (f.vkCreateImage(m_device, &info, nullptr, &frame.image) != VK_SUCCESS) {
    return false;
  }
  VkMemoryRequirements requirements = {};
  f.vkGetImageMemoryRequirements(m_device, frame.image, &requirements);
  const uint32_t type = m_gpu->findMemoryType(requirements.memoryTypeBits, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT);
  VkExportMemoryAllocateInfo exportInfo = {};
  exportInfo.sType = VK_STRUCTURE_TYPE_EXPORT_MEMORY_ALLOCATE_INFO;
  exportInfo.handleTypes = VK_EXTERNAL_MEMORY_HANDLE_TYPE_OPAQUE_FD_BIT;
  // The chain runs allocate, dedicated, exportInfo. A dedicated allocation belongs to this one
  // image and must have exactly the size the image requires, so requirements.size is passed on
  // unrounded and reported in the descriptor.
  VkMemoryDedicatedAllocateInfo dedicated = {};
  dedicated.sType = VK_STRUCTURE_TYPE_MEMORY_DEDICATED_ALLOCATE_INFO;
  dedicated.pNext = &exportInfo;
  dedicated.image = frame.image;
  VkMemoryAllocateInfo allocate = {};
  allocate.sType = VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO;
  allocate.pNext = &dedicated;
  allocate.allocationSize = requirements.size;
  allocate.memoryTypeIndex = type;
  if (f.vkAllocateMemory(m_device, &allocate, nullptr, &frame.memory) != VK_SUCCESS) {
    f.vkDestroyImage(m_device, frame.image, nullptr);
    return false;
  }
  // From here the destructor owns the image and its memory, so later failures return without
  // freeing them.
  m_frames.push_back(frame);
  f.vkBindImageMemory(m_device, frame.image, frame.memory, 0);

  VkBufferCreateInfo bufferInfo = {};
  bufferInfo.sType = VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO;
  bufferInfo.size = p_bgra.size();
  bufferInfo.usage = VK_BUFFER_USAGE_TRANSFER_SRC_BIT;
  VkBuffer buffer = VK_NULL_HANDLE;
  f.vkCreateBuffer(m_device, &bufferInfo, nullptr, &buffer);
  VkMemoryRequirements bufferRequirements = {};
  f.vkGetBufferMemoryRequirements(m_device, buffer, &bufferRequirements);
  VkMemoryAllocateInfo bufferAllocate = {};
  bufferAllocate.sType = VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO;
  bufferAllocate.allocationSize = bufferRequirements.size;
  // Host-coherent memory makes the memcpy visible to the device without an explicit flush.
  bufferAllocate.memoryTypeIndex = m_gpu->findMemoryType(
      bufferRequirements.memoryTypeBits, VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT);
  VkDeviceMemory bufferMemory = VK_NULL_HANDLE;
  f.vkAllocateMemory(m_device, &bufferAllocate, nullptr, &bufferMemory);
  f.vkBindBufferMemory(m_device, buffer, bufferMemory, 0);
  void* mapped = nullptr;
  f.vkMapMemory(m_device, bufferMemory, 0, VK_WHOLE_SIZE, 0, &mapped);
  memcpy(mapped, p_bgra.data(), p_bgra.size());
  f.vkUnmapMemory(m_device, bufferMemory);

  VkCommandBufferAllocateInfo commandInfo = {};
  commandInfo.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO;
  commandInfo.commandPool = m_pool;
  commandInfo.level = VK_COMMAND_BUFFER_LEVEL_PRIMARY;
  commandInfo.commandBufferCount = 1;
  VkCommandBuffer commands = VK_NULL_HANDLE;
  f.vkAllocateCommandBuffers(m_device, &commandInfo, &commands);
  VkCommandBufferBeginInfo begin = {};
  begin.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO;
  f.vkBeginCommandBuffer(commands, &begin);
  VkImageMemoryBarrier toTransfer = {};
  toTransfer.sType = VK_STRUCTURE_TYPE_IMAGE_MEMORY_BARRIER;
  toTransfer.dstAccessMask = VK_ACCESS_TRANSFER_WRITE_BIT;
  // The old content may be discarded, as the copy overwrites the whole image.
  toTransfer.oldLayout = VK_IMAGE_LAYOUT_UNDEFINED;
  toTransfer.newLayout = VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL;
  toTransfer.srcQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
  toTransfer.dstQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
  toTransfer.image = frame.image;
  toTransfer.subresourceRange = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, 1};
  f.vkCmdPipelineBarrier(commands, VK_PIPELINE_STAGE_TOP_OF_PIPE_BIT, VK_PIPELINE_STAGE_TRANSFER_BIT, 0, 0, nullptr,
                         0, nullptr, 1, &toTransfer);
  // Row length and image height stay 0, which means tightly packed rows, as makePattern lays them
  // out.
  VkBufferImageCopy region = {};
  region.imageSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
  region.imageExtent = {p_width, p_height, 1};
  m_extra.vkCmdCopyBufferToImage(commands, buffer, frame.image, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 1, &region);
  // Released to whoever imports it, in the layout the capture expects.
  VkImageMemoryBarrier release = toTransfer;
  release.srcAccessMask = VK_ACCESS_TRANSFER_WRITE_BIT;
  // No access is named on the receiving side: the importer's matching acquire barrier sets its
  // own.
  release.dstAccessMask = 0;
  release.oldLayout = VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL;
  release.newLayout = VK_IMAGE_LAYOUT_GENERAL;
  release.srcQueueFamilyIndex = m_gpu->getQueueFamily();
  release.dstQueueFamilyIndex = VK_QUEUE_FAMILY_EXTERNAL;
  f.vkCmdPipelineBarrier(commands, VK_PIPELINE_STAGE_TRANSFER_BIT, VK_PIPELINE_STAGE_BOTTOM_OF_PIPE_BIT, 0, 0,
                         nullptr, 0, nullptr, 1, &release);
  f.vkEndCommandBuffer(commands);
  VkSubmitInfo submit = {};
  submit.sType = VK_STRUCTURE_TYPE_SUBMIT_INFO;
  submit.commandBufferCount = 1;
  submit.pCommandBuffers = &commands;
  f.vkQueueSubmit(m_gpu->getQueue(), 1, &submit, VK_NULL_HANDLE);
  // The pixels are in place before the descriptor leaves this method, and the command buffer and
  // staging buffer are no longer in use when they are freed below.
  m_extra.vkQueueWaitIdle(m_gpu->getQueue());
  m_extra.vkFreeCommandBuffers(m_device, m_pool, 1, &commands);
  f.vkDestroyBuffer(m_device, buffer, nullptr);
  f.vkFreeMemory(m_device, bufferMemory, nullptr);

  VkMemoryGetFdInfoKHR getFd = {};
  getFd.sType = VK_STRUCTURE_TYPE_MEMORY_GET_FD_INFO_KHR;
  getFd.memory = frame.memory;
  // Must be a handle type the memory was allocated for in exportInfo.
  getFd.handleType = VK_EXTERNAL_MEMORY_HANDLE_TYPE_OPAQUE_FD_BIT;
  if (f.vkGetMemoryFdKHR(m_device, &getFd, &p_memoryFD) != VK_SUCCESS) {
    p_memoryFD = -1;
    return false;
  }
  // Starts from a fresh descriptor, so rectangles of an earlier frame do not carry over; the
  // caller adds its own afterwards.
  p_descriptor = zor::AMFFrameDescriptor();
  p_descriptor.m_format = VK_FORMAT_B8G8R8A8_UNORM;
  p_descriptor.m_memoryTypeIndex = type;
  p_descriptor.m_allocationSize = requirements.size;
  // Opaque descriptors can only be imported by a device and driver with the same UUIDs, so both
  // travel with the frame.
  memcpy(p_descriptor.m_deviceUUID, m_gpu->getDeviceUUID(), 16);
  memcpy(p_descriptor.m_driverUUID, m_gpu->getDriverUUID(), 16);
  return true;
}

}  // namespace amf_test_broker
