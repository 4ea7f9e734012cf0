/*
 * Creates, fills and retires a device buffer together with its block of memory. setUp comes first
 * and stores the device, usage and memory properties; resize then builds the buffer from them, and
 * writeWithStagingBuffer works only after a resize has succeeded. Handles that recorded commands
 * may still use go to the device's retireBuffer, while objects that failed halfway are destroyed
 * on the spot. VulkanBufferHolder forwards to the buffer it owns and answers FALSE when it has
 * none, and the index helpers turn a byte size into a count of indices.
 */
#include "lib_modules/zor_lib_vulkan/vulkan_buffer.h"

#include <cstring>

#include "lib_modules/zor_lib_vulkan/vulkan_graphics_device.h"
#include "zor_common/base/log.h"

namespace zor {

VulkanBuffer::VulkanBuffer()
    : m_buffer(VK_NULL_HANDLE), m_memory(VK_NULL_HANDLE), m_size(0), m_usage(0), m_properties(0), m_device(nullptr) {}

VulkanBuffer::~VulkanBuffer() {
  // Needs the device, so it has to run before the reference to it is dropped.
  releaseBuffer();
  if (m_device != nullptr) {
    m_device->release();
    m_device = nullptr;
  }
}

void VulkanBuffer::setUp(VulkanGraphicsDevice* p_device, VkBufferUsageFlags p_usage,
                         VkMemoryPropertyFlags p_properties) {
  // The new reference is taken before the old one goes: if the same device is passed again and
  // this object holds its last reference, releasing first would destroy it. p_device must not be
  // null.
  p_device->addRef();
  if (m_device != nullptr) {
    m_device->release();
  }
  m_device = p_device;
  m_usage = p_usage;
  m_properties = p_properties;
}

void VulkanBuffer::destroyBufferAndMemory() {
  if (m_device != nullptr) {
    m_device->retireBuffer(m_buffer, m_memory);
  }
  m_buffer = VK_NULL_HANDLE;
  m_memory = VK_NULL_HANDLE;
}

void VulkanBuffer::releaseBuffer() {
  destroyBufferAndMemory();
  m_buffer = VK_NULL_HANDLE;
  m_memory = VK_NULL_HANDLE;
  m_size = 0;
  // Usage and properties are cleared too, so setUp has to run again before the next resize.
  m_usage = 0;
  m_properties = 0;
}

bool_t VulkanBuffer::resize(size_t p_size) {
  if (m_device == nullptr) {
    return FALSE;
  }
  if (p_size == m_size && m_buffer != VK_NULL_HANDLE) {
    return TRUE;
  }
  VulkanDispatchTable& vk = m_device->getDispatchTable();
  const VkDevice device = m_device->getVkDevice();
  // The old buffer goes first, so each failure below leaves an empty object whose writes are
  // refused.
  destroyBufferAndMemory();
  m_size = 0;
  VkBufferCreateInfo info = {};
  info.sType = VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO;
  info.size = p_size;
  // The content arrives through vkCmdCopyBuffer, so the buffer must be a transfer target whatever
  // usage setUp was given.
  info.usage = m_usage | VK_BUFFER_USAGE_TRANSFER_DST_BIT;
  info.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
  VkResult result = vk.vkCreateBuffer(device, &info, nullptr, &m_buffer);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkCreateBuffer failed with error:0x%X", static_cast<unsigned int>(result));
    m_buffer = VK_NULL_HANDLE;
    return FALSE;
  }
  VkMemoryRequirements requirements = {};
  vk.vkGetBufferMemoryRequirements(device, m_buffer, &requirements);
  uint32_t type = 0;
  if (!m_device->findMemoryType(requirements.memoryTypeBits, m_properties, type)) {
    vk.vkDestroyBuffer(device, m_buffer, nullptr);
    m_buffer = VK_NULL_HANDLE;
    return FALSE;
  }
  m_memory = m_device->allocateDeviceMemory(requirements.size, type);
  // A failed allocation is turned into a result code so that both failures share one cleanup; only
  // the bind failure is logged here.
  result = m_memory != VK_NULL_HANDLE ? vk.vkBindBufferMemory(device, m_buffer, m_memory, 0) : VK_ERROR_OUT_OF_DEVICE_MEMORY;
  if (result != VK_SUCCESS) {
    if (m_memory != VK_NULL_HANDLE) {
      ZOR_LOG_WARN("vkBindBufferMemory failed with error:0x%X", static_cast<unsigned int>(result));
      m_device->releaseDeviceMemory(m_memory);
      m_memory = VK_NULL_HANDLE;
    }
    vk.vkDestroyBuffer(device, m_buffer, nullptr);
    m_buffer = VK_NULL_HANDLE;
    return FALSE;
  }
  m_size = p_size;
  return TRUE;
}

// With m_size 100 and p_size 40 the last offset accepted is 60. The test of p_size comes first, so
// the subtraction cannot go below zero.
bool_t VulkanBuffer::writeWithStagingBuffer(size_t p_offset, size_t p_size, const void* p_data) {
  // Written so that a large offset cannot wrap the sum round.
  if (p_data == nullptr || m_device == nullptr || m_buffer == VK_NULL_HANDLE || p_size > m_size ||
      p_offset > m_size - p_size) {
    return FALSE;
  }
  VulkanDispatchTable& vk = m_device->getDispatchTable();
  const VkDevice device = m_device->getVkDevice();
  VkBufferCreateInfo info = {};
  info.sType = VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO;
  info.size = p_size;
  info.usage = VK_BUFFER_USAGE_TRANSFER_SRC_BIT;
  info.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
  VkBuffer staging = VK_NULL_HANDLE;
  VkResult result = vk.vkCreateBuffer(device, &info, nullptr, &staging);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkCreateBuffer failed with error:0x%X", static_cast<unsigned int>(result));
    return FALSE;
  }
  VkMemoryRequirements requirements = {};
  vk.vkGetBufferMemoryRequirements(device, staging, &requirements);
  uint32_t type = 0;
  VkDeviceMemory memory = VK_NULL_HANDLE;
  if (m_device->findMemoryType(requirements.memoryTypeBits,
                               VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT, type)) {
    memory = m_device->allocateDeviceMemory(requirements.size, type);
  }
  if (memory == VK_NULL_HANDLE) {
    vk.vkDestroyBuffer(device, staging, nullptr);
    return FALSE;
  }
  // Any failure from here on gives the staging buffer and its block back at once.
  auto dropStaging = [&] {
    // No recorded command refers to the staging buffer yet, so it can go without waiting for the
    // GPU.
    vk.vkDestroyBuffer(device, staging, nullptr);
    m_device->releaseDeviceMemory(memory);
    return FALSE;
  };
  result = vk.vkBindBufferMemory(device, staging, memory, 0);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkBindBufferMemory failed with error:0x%X", static_cast<unsigned int>(result));
    return dropStaging();
  }
  void* mapping = nullptr;
  result = vk.vkMapMemory(device, memory, 0, requirements.size, 0, &mapping);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkMapMemory failed with error:0x%X", static_cast<unsigned int>(result));
    return dropStaging();
  }
  // The memory is host coherent, so no flush is needed before the unmap.
  memcpy(mapping, p_data, p_size);
  vk.vkUnmapMemory(device, memory);
  const VkCommandBuffer commands = m_device->getPreRenderingCommandBuffer();
  if (commands == VK_NULL_HANDLE) {
    return dropStaging();
  }
  VkBufferMemoryBarrier barrier = {};
  barrier.sType = VK_STRUCTURE_TYPE_BUFFER_MEMORY_BARRIER;
  // Makes the bytes written by memcpy visible to the copy recorded next.
  barrier.srcAccessMask = VK_ACCESS_HOST_WRITE_BIT;
  barrier.dstAccessMask = VK_ACCESS_TRANSFER_READ_BIT;
  barrier.srcQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
  barrier.dstQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
  barrier.buffer = staging;
  barrier.size = VK_WHOLE_SIZE;
  vk.vkCmdPipelineBarrier(commands, VK_PIPELINE_STAGE_HOST_BIT, VK_PIPELINE_STAGE_TRANSFER_BIT, 0, 0, nullptr, 1,
                          &barrier, 0, nullptr);
  VkBufferCopy region = {0, p_offset, p_size};
  vk.vkCmdCopyBuffer(commands, staging, m_buffer, 1, &region);
  // The recorded copy still reads the staging buffer, so the device takes over both handles and
  // dropStaging must not be used any more.
  m_device->addPendingStaging(staging, memory);
  return TRUE;
}

VulkanBufferHolder::~VulkanBufferHolder() {
  if (m_buffer != nullptr) {
    m_buffer->release();
    m_buffer = nullptr;
  }
}

void VulkanBufferHolder::releaseDeviceBuffer() {
  if (m_buffer != nullptr) {
    // Frees the Vulkan objects but keeps the VulkanBuffer itself, which goes with the holder.
    m_buffer->releaseBuffer();
  }
}

bool_t VulkanBufferHolder::uploadData(size_t p_offset, size_t p_size, const void* p_data) {
  return m_buffer != nullptr ? m_buffer->writeWithStagingBuffer(p_offset, p_size, p_data) : FALSE;
}

uint32_t zor_getVulkanIndexSize(VariableTypeEnum p_type) {
  switch (p_type) {
    case VariableTypeEnum::ZOR_VARIABLE_UINT16:
      return 2;
    case VariableTypeEnum::ZOR_VARIABLE_UINT32:
      return 4;
    default:
      return 0;
  }
}

uint32_t VulkanIndexBuffer::getIndexCount() const {
  const uint32_t indexSize = zor_getVulkanIndexSize(getIndexType());
  // The division rounds down: 10 bytes of 4-byte indices count as 2. An unknown type gives 0
  // instead of a division by zero.
  return indexSize != 0 ? static_cast<uint32_t>(getSize() / indexSize) : 0;
}

}  // namespace zor
