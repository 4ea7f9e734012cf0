// The device's memory pool, its pending uploads, and the vertex, index and storage buffer
// operations.
#include <bit>

#include "lib_modules/zor_lib_vulkan/vulkan_buffer.h"
#include "lib_modules/zor_lib_vulkan/vulkan_graphics_device.h"
#include "zor_common/base/log.h"

namespace zor {

namespace {

// The exponent of the smallest power of two strictly above p_size: 0 takes class 1, 1023 class
// 1024, 1024 class 2048. Sizes of 2^63 and beyond have none.
bool_t sizeClassExponent(VkDeviceSize p_size, uint32_t& p_exponent) {
  // bit_width counts the bits p_size occupies, so 1 << exponent always lies strictly above p_size:
  // 3000 occupies 12 bits and lands in the 4096 class. An exact power of two therefore moves up to
  // the next class.
  p_exponent = static_cast<uint32_t>(std::bit_width(p_size));
  // A size of 2^63 or more gives exponent 64, and shifting a 64-bit one by 64 is undefined, so the
  // caller must not use the exponent after FALSE.
  return p_exponent < 64 ? TRUE : FALSE;
}

// Packs the size class into the upper 32 bits and the memory type into the lower 32, so blocks are
// shared only between requests that agree on both. Exponent 11 with type 2 gives 0xB00000002.
uint64_t blockKey(uint32_t p_exponent, uint32_t p_memoryTypeIndex) {
  return (static_cast<uint64_t>(p_exponent) << 32) | p_memoryTypeIndex;
}

}  // namespace

// Rounds the request up to its size class and takes a released block with the same class and
// memory type before asking Vulkan for a new one. The caller gets a whole block and hands it back
// through releaseDeviceMemory. VK_NULL_HANDLE means the device is absent, the size has no class,
// or the allocation failed.
VkDeviceMemory VulkanGraphicsDevice::allocateDeviceMemory(VkDeviceSize p_size, uint32_t p_memoryTypeIndex) {
  uint32_t exponent = 0;
  if (m_device == VK_NULL_HANDLE || !sizeClassExponent(p_size, exponent)) {
    ZOR_LOG_WARN("Unable to allocate device memory of size:%llu", static_cast<unsigned long long>(p_size));
    return VK_NULL_HANDLE;
  }
  const uint64_t key = blockKey(exponent, p_memoryTypeIndex);
  HashMap<uint64_t, Array<VkDeviceMemory>*>::iterator list = m_freeBlocks.find(key);
  // A list stays in the map after its last block is taken, so finding the key does not yet mean
  // that a block is available.
  if (list != m_freeBlocks.end() && !list->m_second->isEmpty()) {
    // The most recently released block.
    return list->m_second->popBack();
  }
  VkMemoryAllocateInfo info = {};
  info.sType = VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO;
  // Allocates the full class size and not p_size, because the block may later serve any other
  // request of the class.
  info.allocationSize = VkDeviceSize(1) << exponent;
  info.memoryTypeIndex = p_memoryTypeIndex;
  VkDeviceMemory memory = VK_NULL_HANDLE;
  const VkResult result = m_vk.vkAllocateMemory(m_device, &info, nullptr, &memory);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkAllocateMemory failed with error:0x%X", static_cast<unsigned int>(result));
    return VK_NULL_HANDLE;
  }
  // Recorded once, when the block is created. The entry stays while the block moves between its
  // users and the free list, and releaseDeviceMemory relies on it to find the right list.
  m_blockKeys.pushBack(memory, key, nullptr);
  return memory;
}

// Puts a block back on the free list of its key without returning it to the driver;
// releaseMemoryPool does that later. The next allocateDeviceMemory of the same class and type may
// hand the block out at once, so the GPU must be finished with it, and each block must be released
// only once per allocation.
void VulkanGraphicsDevice::releaseDeviceMemory(VkDeviceMemory p_memory) {
  if (p_memory == VK_NULL_HANDLE || m_device == VK_NULL_HANDLE) {
    return;
  }
  HashMap<VkDeviceMemory, uint64_t>::iterator found = m_blockKeys.find(p_memory);
  // A handle without a recorded key has no size class to be filed under, so it is freed directly.
  if (found == m_blockKeys.end()) {
    m_vk.vkFreeMemory(m_device, p_memory, nullptr);
    return;
  }
  HashMap<uint64_t, Array<VkDeviceMemory>*>::iterator list = m_freeBlocks.find(found->m_second);
  // The first release for a key creates its list. The map holds a raw pointer to it, which
  // releaseMemoryPool deletes.
  if (list == m_freeBlocks.end()) {
    m_freeBlocks.pushBack(found->m_second, new Array<VkDeviceMemory>(), nullptr);
    list = m_freeBlocks.find(found->m_second);
  }
  list->m_second->pushBack(p_memory);
}

// Picks the lowest memory type that is allowed by the mask and has all required flags; further
// flags on the type do no harm. With mask 0b0110, type 0 is skipped, type 1 is taken if its flags
// suffice, and otherwise type 2 is tried. p_index is left untouched when FALSE is returned.
bool_t VulkanGraphicsDevice::findMemoryType(uint32_t p_memoryTypeBits, VkMemoryPropertyFlags p_required,
                                            uint32_t& p_index) const {
  uint32_t bits = p_memoryTypeBits;
  for (uint32_t i = 0; i < m_memoryProperties.memoryTypeCount; ++i, bits >>= 1) {
    // Bit 0 stands for type i here, because the mask moves right by one with each step of the
    // loop. Comparing with p_required, instead of testing for nonzero, demands every flag and also
    // lets an empty requirement match.
    if ((bits & 1) != 0 && (m_memoryProperties.memoryTypes[i].propertyFlags & p_required) == p_required) {
      p_index = i;
      return TRUE;
    }
  }
  return FALSE;
}

// Only records the usage and memory properties on the new object. createBufferResource calls
// resize afterwards to give it a size.
VulkanBuffer* VulkanGraphicsDevice::createVulkanBuffer(VkBufferUsageFlags p_usage,
                                                       VkMemoryPropertyFlags p_properties) {
  VulkanBuffer* buffer = new VulkanBuffer();
  buffer->setUp(this, p_usage, p_properties);
  return buffer;
}

// Allocates one primary command buffer from p_pool and puts it in the recording state. It returns
// VK_NULL_HANDLE if either step fails; p_uploadWording changes only the text of the warning.
VkCommandBuffer VulkanGraphicsDevice::beginPrimaryCommandBuffer(VkCommandPool p_pool, VkCommandBufferUsageFlags p_flags,
                                                                bool_t p_uploadWording) {
  VkCommandBufferAllocateInfo info = {};
  info.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO;
  info.commandPool = p_pool;
  info.level = VK_COMMAND_BUFFER_LEVEL_PRIMARY;
  info.commandBufferCount = 1;
  VkCommandBuffer commands = VK_NULL_HANDLE;
  VkResult result = m_vk.vkAllocateCommandBuffers(m_device, &info, &commands);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN(p_uploadWording ? "vkAllocateCommandBuffers failed with error:0x%X"
                                 : "vkAllocateCommandBuffers returned error: 0x%X",
                 static_cast<unsigned int>(result));
    return VK_NULL_HANDLE;
  }
  VkCommandBufferBeginInfo begin = {};
  begin.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO;
  begin.flags = p_flags;
  result = m_vk.vkBeginCommandBuffer(commands, &begin);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN(p_uploadWording ? "vkBeginCommandBuffer failed with error:0x%X"
                                 : "vkBeginCommandBuffer returned error: 0x%X",
                 static_cast<unsigned int>(result));
    // The caller receives only a null handle on this path, so the buffer has to go back to its
    // pool here or nobody could free it.
    m_vk.vkFreeCommandBuffers(m_device, p_pool, 1, &commands);
    return VK_NULL_HANDLE;
  }
  return commands;
}

// Begins the upload command buffer on first use and returns the same one until
// releasePendingUploads drops it. A non-null m_preRenderingCommandBuffer is also the sign, read by
// the retire methods and submitPendingUploads, that recorded work is waiting. The result is null
// if the buffer could not be begun, and the next call tries again.
VkCommandBuffer VulkanGraphicsDevice::getPreRenderingCommandBuffer() {
  if (m_preRenderingCommandBuffer == VK_NULL_HANDLE) {
    m_preRenderingCommandBuffer = beginPrimaryCommandBuffer(m_graphicsCommandPool, 0, TRUE);
  }
  return m_preRenderingCommandBuffer;
}

// Queues a buffer and its memory to outlive the recorded uploads. The image and view stay null,
// which the Vulkan destroy calls in releasePendingUploads ignore.
void VulkanGraphicsDevice::addPendingStaging(VkBuffer p_buffer, VkDeviceMemory p_memory) {
  m_pendingStaging.pushBack(PendingStaging{p_buffer, p_memory, VK_NULL_HANDLE, VK_NULL_HANDLE});
}

// Gives up an image with its view and memory. While uploads are being recorded they may still
// refer to the image, so it joins the pending list and is destroyed only after the submission;
// otherwise it goes immediately.
void VulkanGraphicsDevice::retireImage(VkImage p_image, VkImageView p_view, VkDeviceMemory p_memory) {
  if (m_device == VK_NULL_HANDLE) {
    return;
  }
  if (m_preRenderingCommandBuffer != VK_NULL_HANDLE) {
    m_pendingStaging.pushBack(PendingStaging{VK_NULL_HANDLE, p_memory, p_image, p_view});
    return;
  }
  // The view goes before the image it was made from, and the memory goes last because the image is
  // bound to it until destroyed.
  m_vk.vkDestroyImageView(m_device, p_view, nullptr);
  m_vk.vkDestroyImage(m_device, p_image, nullptr);
  releaseDeviceMemory(p_memory);
}


// The buffer counterpart of retireImage. Either handle may be null, for example a buffer that
// never got its memory, and a call with both null does nothing.
void VulkanGraphicsDevice::retireBuffer(VkBuffer p_buffer, VkDeviceMemory p_memory) {
  if (m_device == VK_NULL_HANDLE || (p_buffer == VK_NULL_HANDLE && p_memory == VK_NULL_HANDLE)) {
    return;
  }
  if (m_preRenderingCommandBuffer != VK_NULL_HANDLE) {
    // A copy already recorded may read or write this buffer, so it waits in the same list as the
    // staging buffers.
    addPendingStaging(p_buffer, p_memory);
    return;
  }
  if (p_buffer != VK_NULL_HANDLE) {
    m_vk.vkDestroyBuffer(m_device, p_buffer, nullptr);
  }
  releaseDeviceMemory(p_memory);
}

// Ends the upload command buffer, submits it to the graphics queue and blocks until the GPU has
// run it. With nothing recorded it returns TRUE at once.
bool_t VulkanGraphicsDevice::submitPendingUploads() {
  if (m_preRenderingCommandBuffer == VK_NULL_HANDLE) {
    return TRUE;
  }
  VkResult result = m_vk.vkEndCommandBuffer(m_preRenderingCommandBuffer);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkEndCommandBuffer returned error: 0x%X", static_cast<unsigned int>(result));
    return FALSE;
  }
  // No flags are set, so the fence starts unsignaled and the wait below really waits for this
  // submission.
  VkFenceCreateInfo fenceInfo = {};
  fenceInfo.sType = VK_STRUCTURE_TYPE_FENCE_CREATE_INFO;
  VkFence fence = VK_NULL_HANDLE;
  result = m_vk.vkCreateFence(m_device, &fenceInfo, nullptr, &fence);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkCreateFence returned error: 0x%X", static_cast<unsigned int>(result));
    return FALSE;
  }
  VkSubmitInfo submit = {};
  submit.sType = VK_STRUCTURE_TYPE_SUBMIT_INFO;
  submit.commandBufferCount = 1;
  submit.pCommandBuffers = &m_preRenderingCommandBuffer;
  result = m_vk.vkQueueSubmit(m_graphicsQueue, 1, &submit, fence);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkQueueSubmit returned error: 0x%X", static_cast<unsigned int>(result));
  } else {
    // The largest timeout makes the wait last until the work completes or the driver reports an
    // error. Only after this may the staging buffers and retired images be destroyed.
    result = m_vk.vkWaitForFences(m_device, 1, &fence, VK_TRUE, UINT64_MAX);
    if (result != VK_SUCCESS) {
      ZOR_LOG_WARN("vkWaitForFences returned error: 0x%X", static_cast<unsigned int>(result));
    }
  }
  m_vk.vkDestroyFence(m_device, fence, nullptr);
  // The uploads ran (or never will): what they used goes back now, so that a write made after
  // this point records into a fresh command buffer instead of one already submitted.
  releasePendingUploads();
  // The result is that of the submission or, if that succeeded, of the wait. The pending work has
  // been dropped in both cases, so callers who get FALSE cannot repeat it by calling again.
  return result == VK_SUCCESS ? TRUE : FALSE;
}

// Frees the upload command buffer and everything that was kept alive for it. The GPU must no
// longer be running that buffer, which submitPendingUploads ensures by waiting on its fence first.
void VulkanGraphicsDevice::releasePendingUploads() {
  if (m_device == VK_NULL_HANDLE) {
    return;
  }
  if (m_preRenderingCommandBuffer != VK_NULL_HANDLE) {
    m_vk.vkFreeCommandBuffers(m_device, m_graphicsCommandPool, 1, &m_preRenderingCommandBuffer);
    // Clearing the handle makes the next getPreRenderingCommandBuffer begin a new buffer and lets
    // the retire methods destroy objects directly again.
    m_preRenderingCommandBuffer = VK_NULL_HANDLE;
  }
  for (size_t i = 0; i < m_pendingStaging.getSize(); ++i) {
    // An entry carries either a buffer or an image with its view; the handles it lacks are null,
    // and Vulkan ignores destroying those. The memory returns to the pool after the objects bound
    // to it are gone.
    m_vk.vkDestroyBuffer(m_device, m_pendingStaging[i].m_buffer, nullptr);
    m_vk.vkDestroyImageView(m_device, m_pendingStaging[i].m_view, nullptr);
    m_vk.vkDestroyImage(m_device, m_pendingStaging[i].m_image, nullptr);
    releaseDeviceMemory(m_pendingStaging[i].m_memory);
  }
  m_pendingStaging.clear();
}

// Returns the pooled memory to the driver. Pending uploads are released first because that moves
// their blocks onto the free lists, which the loop then empties; the other way round they would be
// filed into a pool already cleared.
void VulkanGraphicsDevice::releaseMemoryPool() {
  releasePendingUploads();
  for (HashMap<uint64_t, Array<VkDeviceMemory>*>::iterator it = m_freeBlocks.begin(); it != m_freeBlocks.end(); ++it) {
    Array<VkDeviceMemory>* list = it->m_second;
    for (size_t i = 0; i < list->getSize(); ++i) {
      m_vk.vkFreeMemory(m_device, (*list)[i], nullptr);
    }
    delete list;
  }
  m_freeBlocks.clear();
  // Blocks still in use are not on a free list and so are not freed above. With their keys
  // forgotten, a later releaseDeviceMemory frees them directly instead of pooling them.
  m_blockKeys.clear();
}

// Shared creation path of the vertex, index and storage buffers: check the device and size, make
// the resource, give its buffer p_size bytes and upload p_data. The caller gets a resource that
// passed every step or nullptr. p_texts is read by position, 0 for a zero size, 2 for a failed
// resize and 3 for a failed upload, so the order in the callers' arrays matters.
template <typename R, typename I>
R* VulkanGraphicsDevice::createBufferResource(const char* p_function, VkBufferUsageFlags p_usage, size_t p_size,
                                              void* p_data, const char* const (&p_texts)[4]) {
  if (!m_conventions.checkInitialized(p_function)) {
    return nullptr;
  }
  if (p_size == 0) {
    m_conventions.warn(p_function, p_texts[0]);
    return nullptr;
  }
  R* resource = new R();
  resource->setGraphicsDevice(m_conventions.getOwner());
  resource->m_buffer = createVulkanBuffer(p_usage, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT);
  if (!resource->m_buffer->resize(p_size)) {
    m_conventions.warn(p_function, p_texts[2]);
    // The resource already holds its buffer, so it is given up through release() and not merely
    // forgotten.
    resource->release();
    return nullptr;
  }
  // Through the resource's own upload: the update operation's checks have nothing to add here.
  if (!resource->uploadData(0, p_size, p_data)) {
    m_conventions.warn(p_function, p_texts[3]);
    resource->release();
    return nullptr;
  }
  return resource;
}

// The layout is attached only after the buffer exists and its data is uploaded, since
// createBufferResource may return nullptr.
IDeviceVertexBuffer* VulkanGraphicsDevice::createDeviceVertexBuffer(
    const SortedMap<uint32_t, VertexAttributeInfo>& p_layout, size_t p_size, void* p_data) {
  static const char* const texts[4] = {"Vertex buffer size is 0. Unable to create vertex buffer",
                                       "Unable to create buffer for vertex buffer", "Unable to resize the vertex buffer",
                                       "Unable to update vertex buffer data"};
  VulkanVertexBuffer* buffer = createBufferResource<VulkanVertexBuffer, IDeviceVertexBuffer>(
      ZOR_FUNCTION, VK_BUFFER_USAGE_VERTEX_BUFFER_BIT, p_size, p_data, texts);
  if (buffer != nullptr) {
    buffer->setVertexAttributesDescriptors(p_layout);
  }
  return buffer;
}

IDeviceIndexBuffer* VulkanGraphicsDevice::createDeviceIndexBuffer(VariableTypeEnum p_indexType, size_t p_size,
                                                                  void* p_data) {
  static const char* const texts[4] = {"Index buffer size is 0. Unable to create index buffer",
                                       "Unable to create buffer for index buffer", "Unable to resize the index buffer",
                                       "Unable to update index buffer data"};
  // The type is checked before any buffer is made. On an uninitialized device this test is passed
  // over, so that createBufferResource reports the missing initialization instead of the index
  // type.
  if (m_conventions.getState().m_initialized && zor_getVulkanIndexSize(p_indexType) == 0) {
    ZOR_LOG_WARN("Index type:%u is not supported, only 16-bit and 32-bit indices. Unable to create index buffer",
                 static_cast<unsigned int>(p_indexType));
    return nullptr;
  }
  VulkanIndexBuffer* buffer = createBufferResource<VulkanIndexBuffer, IDeviceIndexBuffer>(
      ZOR_FUNCTION, VK_BUFFER_USAGE_INDEX_BUFFER_BIT, p_size, p_data, texts);
  if (buffer != nullptr) {
    buffer->setIndexType(p_indexType);
  }
  return buffer;
}

// Needs no step after the shared creation path, as a storage buffer gets neither a layout nor an
// index type here.
IDeviceStorageBuffer* VulkanGraphicsDevice::createDeviceStorageBuffer(size_t p_size, void* p_data) {
  static const char* const texts[4] = {"Storage buffer size is 0. Unable to create storage buffer",
                                       "Unable to create buffer for storage buffer",
                                       "Unable to resize the storage buffer", "Unable to update storage buffer data"};
  return createBufferResource<VulkanStorageBuffer, IDeviceStorageBuffer>(
      ZOR_FUNCTION, VK_BUFFER_USAGE_STORAGE_BUFFER_BIT, p_size, p_data, texts);
}

namespace {

// The range check of a sub-data update: p_offset + p_size within p_bufferSize, without wrapping.
bool_t subDataInRange(size_t p_offset, size_t p_size, VkDeviceSize p_bufferSize) {
  // Subtracting avoids the overflow that p_offset + p_size could have, and the first test keeps
  // the subtraction from going below zero. For a 100-byte buffer, offset 90 with size 20 fails
  // because 90 > 80, while offset 80 passes.
  return p_size <= p_bufferSize && p_offset <= p_bufferSize - p_size ? TRUE : FALSE;
}

}  // namespace

bool_t VulkanGraphicsDevice::updateDeviceVertexBufferSubData(IDeviceVertexBuffer* p_buffer, size_t p_offset,
                                                             size_t p_size, void* p_data) {
  // The resource check comes before the static_cast, which tests nothing itself and would misread
  // a buffer of another class.
  if (!m_conventions.checkResource(ZOR_FUNCTION, DeviceResourceOperationEnum::UPDATE_VERTEX_BUFFER, p_buffer,
                                   ZOR_VULKAN_VERTEX_BUFFER_CLASS_GUID)) {
    return FALSE;
  }
  VulkanVertexBuffer* buffer = static_cast<VulkanVertexBuffer*>(p_buffer);
  // The range is tested here because uploadData is handed the offset and size unchanged; an update
  // outside the buffer is refused whole, not shortened.
  if (!subDataInRange(p_offset, p_size, buffer->getSize())) {
    ZOR_LOG_WARN("Vertex subdata range (offset:%u size:%u) is out of vertex buffer range (size:%u). Unable to update "
                 "vertex buffer data",
                 static_cast<unsigned int>(p_offset), static_cast<unsigned int>(p_size),
                 static_cast<unsigned int>(buffer->getSize()));
    return FALSE;
  }
  return buffer->uploadData(p_offset, p_size, p_data);
}

// Follows the same order as the vertex update: class check, cast, range check, upload. The index
// type plays no part, so offset and size are in bytes.
bool_t VulkanGraphicsDevice::updateDeviceIndexBufferSubData(IDeviceIndexBuffer* p_buffer, size_t p_offset,
                                                            size_t p_size, void* p_data) {
  if (!m_conventions.checkResource(ZOR_FUNCTION, DeviceResourceOperationEnum::UPDATE_INDEX_BUFFER, p_buffer,
                                   ZOR_VULKAN_INDEX_BUFFER_CLASS_GUID)) {
    return FALSE;
  }
  VulkanIndexBuffer* buffer = static_cast<VulkanIndexBuffer*>(p_buffer);
  if (!subDataInRange(p_offset, p_size, buffer->getSize())) {
    ZOR_LOG_WARN("Index subdata range (offset:%u size:%u) is out of index buffer range (size:%u). Unable to update "
                 "index buffer data",
                 static_cast<unsigned int>(p_offset), static_cast<unsigned int>(p_size),
                 static_cast<unsigned int>(buffer->getSize()));
    return FALSE;
  }
  return buffer->uploadData(p_offset, p_size, p_data);
}

// As for the other two buffer kinds, a refused resource or range returns FALSE before anything is
// uploaded.
bool_t VulkanGraphicsDevice::updateDeviceStorageBufferSubData(IDeviceStorageBuffer* p_buffer, size_t p_offset,
                                                              size_t p_size, void* p_data) {
  if (!m_conventions.checkResource(ZOR_FUNCTION, DeviceResourceOperationEnum::UPDATE_STORAGE_BUFFER, p_buffer,
                                   ZOR_VULKAN_STORAGE_BUFFER_CLASS_GUID)) {
    return FALSE;
  }
  VulkanStorageBuffer* buffer = static_cast<VulkanStorageBuffer*>(p_buffer);
  if (!subDataInRange(p_offset, p_size, buffer->getSize())) {
    ZOR_LOG_WARN("Storage subdata range (offset:%u size:%u) is out of storage buffer range (size:%u). Unable to "
                 "update storage buffer data",
                 static_cast<unsigned int>(p_offset), static_cast<unsigned int>(p_size),
                 static_cast<unsigned int>(buffer->getSize()));
    return FALSE;
  }
  return buffer->uploadData(p_offset, p_size, p_data);
}

// The common delete helper gets the class GUID to check against and a function that lets go of the
// device buffer. The cast in that function relies on the GUID naming the same class.
bool_t VulkanGraphicsDevice::deleteDeviceVertexBuffer(IDeviceVertexBuffer* p_buffer) {
  return zor_deleteDeviceResource(m_conventions, ZOR_FUNCTION, DeviceResourceOperationEnum::DELETE_VERTEX_BUFFER,
                                  p_buffer, ZOR_VULKAN_VERTEX_BUFFER_CLASS_GUID, [](IDeviceVertexBuffer* p_resource) {
                                    static_cast<VulkanVertexBuffer*>(p_resource)->releaseDeviceBuffer();
                                  });
}

// The GUID and the cast must stay a matching pair here too, since static_cast would accept any
// index buffer class.
bool_t VulkanGraphicsDevice::deleteDeviceIndexBuffer(IDeviceIndexBuffer* p_buffer) {
  return zor_deleteDeviceResource(m_conventions, ZOR_FUNCTION, DeviceResourceOperationEnum::DELETE_INDEX_BUFFER,
                                  p_buffer, ZOR_VULKAN_INDEX_BUFFER_CLASS_GUID, [](IDeviceIndexBuffer* p_resource) {
                                    static_cast<VulkanIndexBuffer*>(p_resource)->releaseDeviceBuffer();
                                  });
}

// Same scheme for storage buffers; only the device buffer is given up in the function passed
// along.
bool_t VulkanGraphicsDevice::deleteDeviceStorageBuffer(IDeviceStorageBuffer* p_buffer) {
  return zor_deleteDeviceResource(m_conventions, ZOR_FUNCTION, DeviceResourceOperationEnum::DELETE_STORAGE_BUFFER,
                                  p_buffer, ZOR_VULKAN_STORAGE_BUFFER_CLASS_GUID, [](IDeviceStorageBuffer* p_resource) {
                                    static_cast<VulkanStorageBuffer*>(p_resource)->releaseDeviceBuffer();
                                  });
}

}  // namespace zor
