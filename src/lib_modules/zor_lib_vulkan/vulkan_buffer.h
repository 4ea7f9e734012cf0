// VulkanBuffer, the device-local buffer every Vulkan buffer resource carries, and the vertex, index
// and storage buffer resources over it. A buffer owns exactly one block of the device's memory
// pool, bound at offset 0; a write copies the data into a staging buffer of its own whose copy is
// recorded into the device's pre-rendering command buffer, so that a write never waits for the GPU.
#pragma once

#include <cstddef>
#include <cstdint>

#include "lib_modules/zor_lib_vulkan/vulkan_api.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_lib_vulkan.h"
#include "zor_common/wrappers/w_device_index_buffer.h"
#include "zor_common/wrappers/w_device_storage_buffer.h"
#include "zor_common/wrappers/w_device_vertex_buffer.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

class VulkanGraphicsDevice;

struct VulkanBufferLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("VulkanBuffer", ZOR_VULKAN_BUFFER_CLASS_GUID)
};

class VulkanBuffer : public ObjectLevelT<VulkanBuffer, ObjectT<IObject>, VulkanBufferLevel> {
 public:
  VulkanBuffer();
  ~VulkanBuffer() override;

  // Holds one reference to p_device until the buffer is destroyed.
  void setUp(VulkanGraphicsDevice* p_device, VkBufferUsageFlags p_usage, VkMemoryPropertyFlags p_properties);
  // Destroys the buffer and gives its block back; the device reference stays.
  void releaseBuffer();
  // (Re)creates the buffer with exactly p_size bytes; the old content is not kept. The current
  // size answers true at once.
  bool_t resize(size_t p_size);
  // Schedules the copy of p_size bytes of p_data to p_offset; false, without a message, for null
  // data or a range beyond the buffer.
  bool_t writeWithStagingBuffer(size_t p_offset, size_t p_size, const void* p_data);

  VkBuffer getVkBuffer() const { return m_buffer; }
  VkDeviceMemory getVkDeviceMemory() const { return m_memory; }
  VkDeviceSize getSize() const { return m_size; }

 private:
  // Through the device, which keeps them until the uploads already recorded have run.
  void destroyBufferAndMemory();

  VkBuffer m_buffer;
  VkDeviceMemory m_memory;
  VkDeviceSize m_size;
  VkBufferUsageFlags m_usage;
  VkMemoryPropertyFlags m_properties;
  VulkanGraphicsDevice* m_device;
};

// What the three resources share: the carried VulkanBuffer, owned.
class VulkanBufferHolder {
 public:
  VulkanBufferHolder() : m_buffer(nullptr) {}
  ~VulkanBufferHolder();
  VulkanBufferHolder(const VulkanBufferHolder&) = delete;
  VulkanBufferHolder& operator=(const VulkanBufferHolder&) = delete;

  void releaseDeviceBuffer();
  bool_t uploadData(size_t p_offset, size_t p_size, const void* p_data);
  VkBuffer getVkBuffer() const { return m_buffer != nullptr ? m_buffer->getVkBuffer() : VK_NULL_HANDLE; }
  VkDeviceMemory getVkDeviceMemory() const {
    return m_buffer != nullptr ? m_buffer->getVkDeviceMemory() : VK_NULL_HANDLE;
  }
  VkDeviceSize getSize() const { return m_buffer != nullptr ? m_buffer->getSize() : 0; }

  VulkanBuffer* m_buffer;
};

struct VulkanVertexBufferLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("VulkanVertexBuffer", ZOR_VULKAN_VERTEX_BUFFER_CLASS_GUID)
};

class VulkanVertexBuffer : public WrapperLevelT<VulkanVertexBuffer, WDeviceVertexBuffer, VulkanVertexBufferLevel>,
                           public VulkanBufferHolder {};

struct VulkanIndexBufferLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("VulkanIndexBuffer", ZOR_VULKAN_INDEX_BUFFER_CLASS_GUID)
};

// The bytes of one index of p_type: 2 or 4; 0 for any other type (Vulkan 1.0 has no 8-bit indices).
uint32_t zor_getVulkanIndexSize(VariableTypeEnum p_type);

class VulkanIndexBuffer : public WrapperLevelT<VulkanIndexBuffer, WDeviceIndexBuffer, VulkanIndexBufferLevel>,
                          public VulkanBufferHolder {
 public:
  // The size divided by the size of the buffer's index type.
  uint32_t getIndexCount() const override;
};

struct VulkanStorageBufferLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("VulkanStorageBuffer", ZOR_VULKAN_STORAGE_BUFFER_CLASS_GUID)
};

class VulkanStorageBuffer
    : public WrapperLevelT<VulkanStorageBuffer, WDeviceStorageBuffer, VulkanStorageBufferLevel>,
      public VulkanBufferHolder {};

}  // namespace zor
