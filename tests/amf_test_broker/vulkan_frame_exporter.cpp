#include "vulkan_frame_exporter.h"

#include <dlfcn.h>

#include <cstring>

namespace amf_test_broker {

namespace {

#define EXPORTER_FUNCTIONS(X)                                                                                  \
  X(vkEnumeratePhysicalDevices) X(vkGetPhysicalDeviceProperties2) X(vkGetPhysicalDeviceMemoryProperties)       \
  X(vkGetPhysicalDeviceQueueFamilyProperties) X(vkCreateDevice) X(vkDestroyInstance) X(vkGetDeviceProcAddr)    \
  X(vkDestroyDevice) X(vkGetDeviceQueue) X(vkCreateImage) X(vkDestroyImage) X(vkGetImageMemoryRequirements)    \
  X(vkBindImageMemory) X(vkAllocateMemory) X(vkFreeMemory) X(vkGetMemoryFdKHR) X(vkCreateCommandPool)          \
  X(vkDestroyCommandPool) X(vkAllocateCommandBuffers) X(vkFreeCommandBuffers) X(vkBeginCommandBuffer)          \
  X(vkEndCommandBuffer) X(vkQueueSubmit) X(vkQueueWaitIdle) X(vkCmdPipelineBarrier) X(vkCmdCopyBufferToImage)  \
  X(vkCreateBuffer) X(vkDestroyBuffer) X(vkGetBufferMemoryRequirements) X(vkBindBufferMemory) X(vkMapMemory)   \
  X(vkUnmapMemory)

struct Functions {
#define EXPORTER_MEMBER(p_name) PFN_##p_name p_name = nullptr;
  EXPORTER_FUNCTIONS(EXPORTER_MEMBER)
#undef EXPORTER_MEMBER
};

Functions& vk() {
  static Functions s_functions;
  return s_functions;
}

}  // namespace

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
  m_library = dlopen("libvulkan.so.1", RTLD_NOW | RTLD_LOCAL);
  if (m_library == nullptr) {
    return;
  }
  m_getInstanceProcAddr = reinterpret_cast<PFN_vkGetInstanceProcAddr>(dlsym(m_library, "vkGetInstanceProcAddr"));
  auto createInstance =
      reinterpret_cast<PFN_vkCreateInstance>(m_getInstanceProcAddr(VK_NULL_HANDLE, "vkCreateInstance"));
  VkApplicationInfo application = {};
  application.sType = VK_STRUCTURE_TYPE_APPLICATION_INFO;
  application.pApplicationName = "test broker";
  application.apiVersion = VK_API_VERSION_1_1;
  VkInstanceCreateInfo instanceInfo = {};
  instanceInfo.sType = VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO;
  instanceInfo.pApplicationInfo = &application;
  if (createInstance == nullptr || createInstance(&instanceInfo, nullptr, &m_instance) != VK_SUCCESS) {
    m_instance = VK_NULL_HANDLE;
    return;
  }
  Functions& f = vk();
#define EXPORTER_RESOLVE(p_name) \
  f.p_name = reinterpret_cast<PFN_##p_name>(m_getInstanceProcAddr(m_instance, #p_name));
  EXPORTER_FUNCTIONS(EXPORTER_RESOLVE)
#undef EXPORTER_RESOLVE
  uint32_t count = 1;
  if (f.vkEnumeratePhysicalDevices(m_instance, &count, &m_physical) < 0 || count == 0) {
    return;
  }
  VkPhysicalDeviceIDProperties ids = {};
  ids.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_ID_PROPERTIES;
  VkPhysicalDeviceProperties2 properties = {};
  properties.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_PROPERTIES_2;
  properties.pNext = &ids;
  f.vkGetPhysicalDeviceProperties2(m_physical, &properties);
  memcpy(m_deviceUUID, ids.deviceUUID, 16);
  memcpy(m_driverUUID, ids.driverUUID, 16);
  f.vkGetPhysicalDeviceMemoryProperties(m_physical, &m_memory);
  uint32_t families = 0;
  f.vkGetPhysicalDeviceQueueFamilyProperties(m_physical, &families, nullptr);
  std::vector<VkQueueFamilyProperties> list(families);
  f.vkGetPhysicalDeviceQueueFamilyProperties(m_physical, &families, list.data());
  for (m_family = 0; m_family < families && (list[m_family].queueFlags & VK_QUEUE_TRANSFER_BIT) == 0 &&
                     (list[m_family].queueFlags & VK_QUEUE_GRAPHICS_BIT) == 0;
       ++m_family) {
  }
  const float priority = 1.0f;
  VkDeviceQueueCreateInfo queue = {};
  queue.sType = VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO;
  queue.queueFamilyIndex = m_family;
  queue.queueCount = 1;
  queue.pQueuePriorities = &priority;
  const char* extensions[] = {"VK_KHR_external_memory_fd"};
  VkDeviceCreateInfo deviceInfo = {};
  deviceInfo.sType = VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO;
  deviceInfo.queueCreateInfoCount = 1;
  deviceInfo.pQueueCreateInfos = &queue;
  deviceInfo.enabledExtensionCount = 1;
  deviceInfo.ppEnabledExtensionNames = extensions;
  if (f.vkCreateDevice(m_physical, &deviceInfo, nullptr, &m_device) != VK_SUCCESS) {
    m_device = VK_NULL_HANDLE;
    return;
  }
  f.vkGetMemoryFdKHR = reinterpret_cast<PFN_vkGetMemoryFdKHR>(f.vkGetDeviceProcAddr(m_device, "vkGetMemoryFdKHR"));
  f.vkGetDeviceQueue(m_device, m_family, 0, &m_queue);
  VkCommandPoolCreateInfo poolInfo = {};
  poolInfo.sType = VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO;
  poolInfo.queueFamilyIndex = m_family;
  f.vkCreateCommandPool(m_device, &poolInfo, nullptr, &m_pool);
}

VulkanFrameExporter::~VulkanFrameExporter() {
  Functions& f = vk();
  if (m_device != VK_NULL_HANDLE) {
    for (const Frame& frame : m_frames) {
      f.vkDestroyImage(m_device, frame.image, nullptr);
      f.vkFreeMemory(m_device, frame.memory, nullptr);
    }
    f.vkDestroyCommandPool(m_device, m_pool, nullptr);
    f.vkDestroyDevice(m_device, nullptr);
  }
  if (m_instance != VK_NULL_HANDLE) {
    f.vkDestroyInstance(m_instance, nullptr);
  }
}

uint32_t VulkanFrameExporter::findMemoryType(uint32_t p_allowed, VkMemoryPropertyFlags p_flags) const {
  for (uint32_t i = 0; i < m_memory.memoryTypeCount; ++i) {
    if ((p_allowed & (1u << i)) != 0 && (m_memory.memoryTypes[i].propertyFlags & p_flags) == p_flags) {
      return i;
    }
  }
  return UINT32_MAX;
}

bool VulkanFrameExporter::exportFrame(uint32_t p_width, uint32_t p_height, const std::vector<uint8_t>& p_bgra,
                                      int& p_memoryFD, zor::AMFFrameDescriptor& p_descriptor) {
  Functions& f = vk();
  p_memoryFD = -1;
  if (!ready() || p_bgra.size() != size_t{p_width} * p_height * 4) {
    return false;
  }
  VkExternalMemoryImageCreateInfo external = {};
  external.sType = VK_STRUCTURE_TYPE_EXTERNAL_MEMORY_IMAGE_CREATE_INFO;
  external.handleTypes = VK_EXTERNAL_MEMORY_HANDLE_TYPE_OPAQUE_FD_BIT;
  VkImageCreateInfo info = {};
  info.sType = VK_STRUCTURE_TYPE_IMAGE_CREATE_INFO;
  info.pNext = &external;
  info.imageType = VK_IMAGE_TYPE_2D;
  info.format = VK_FORMAT_B8G8R8A8_UNORM;
  info.extent = {p_width, p_height, 1};
  info.mipLevels = 1;
  info.arrayLayers = 1;
  info.samples = VK_SAMPLE_COUNT_1_BIT;
  info.tiling = VK_IMAGE_TILING_OPTIMAL;
  info.usage = 0x8F;
  info.initialLayout = VK_IMAGE_LAYOUT_UNDEFINED;
  Frame frame{VK_NULL_HANDLE, VK_NULL_HANDLE};
  if (f.vkCreateImage(m_device, &info, nullptr, &frame.image) != VK_SUCCESS) {
    return false;
  }
  VkMemoryRequirements requirements = {};
  f.vkGetImageMemoryRequirements(m_device, frame.image, &requirements);
  const uint32_t type = findMemoryType(requirements.memoryTypeBits, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT);
  VkExportMemoryAllocateInfo exportInfo = {};
  exportInfo.sType = VK_STRUCTURE_TYPE_EXPORT_MEMORY_ALLOCATE_INFO;
  exportInfo.handleTypes = VK_EXTERNAL_MEMORY_HANDLE_TYPE_OPAQUE_FD_BIT;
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
  bufferAllocate.memoryTypeIndex = findMemoryType(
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
  toTransfer.oldLayout = VK_IMAGE_LAYOUT_UNDEFINED;
  toTransfer.newLayout = VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL;
  toTransfer.srcQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
  toTransfer.dstQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
  toTransfer.image = frame.image;
  toTransfer.subresourceRange = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, 1};
  f.vkCmdPipelineBarrier(commands, VK_PIPELINE_STAGE_TOP_OF_PIPE_BIT, VK_PIPELINE_STAGE_TRANSFER_BIT, 0, 0, nullptr,
                         0, nullptr, 1, &toTransfer);
  VkBufferImageCopy region = {};
  region.imageSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
  region.imageExtent = {p_width, p_height, 1};
  f.vkCmdCopyBufferToImage(commands, buffer, frame.image, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 1, &region);
  // Released to whoever imports it, in the layout the capture expects.
  VkImageMemoryBarrier release = toTransfer;
  release.srcAccessMask = VK_ACCESS_TRANSFER_WRITE_BIT;
  release.dstAccessMask = 0;
  release.oldLayout = VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL;
  release.newLayout = VK_IMAGE_LAYOUT_GENERAL;
  release.srcQueueFamilyIndex = m_family;
  release.dstQueueFamilyIndex = VK_QUEUE_FAMILY_EXTERNAL;
  f.vkCmdPipelineBarrier(commands, VK_PIPELINE_STAGE_TRANSFER_BIT, VK_PIPELINE_STAGE_BOTTOM_OF_PIPE_BIT, 0, 0,
                         nullptr, 0, nullptr, 1, &release);
  f.vkEndCommandBuffer(commands);
  VkSubmitInfo submit = {};
  submit.sType = VK_STRUCTURE_TYPE_SUBMIT_INFO;
  submit.commandBufferCount = 1;
  submit.pCommandBuffers = &commands;
  f.vkQueueSubmit(m_queue, 1, &submit, VK_NULL_HANDLE);
  f.vkQueueWaitIdle(m_queue);
  f.vkFreeCommandBuffers(m_device, m_pool, 1, &commands);
  f.vkDestroyBuffer(m_device, buffer, nullptr);
  f.vkFreeMemory(m_device, bufferMemory, nullptr);

  VkMemoryGetFdInfoKHR getFd = {};
  getFd.sType = VK_STRUCTURE_TYPE_MEMORY_GET_FD_INFO_KHR;
  getFd.memory = frame.memory;
  getFd.handleType = VK_EXTERNAL_MEMORY_HANDLE_TYPE_OPAQUE_FD_BIT;
  if (f.vkGetMemoryFdKHR == nullptr || f.vkGetMemoryFdKHR(m_device, &getFd, &p_memoryFD) != VK_SUCCESS) {
    p_memoryFD = -1;
    return false;
  }
  p_descriptor = zor::AMFFrameDescriptor();
  p_descriptor.m_format = VK_FORMAT_B8G8R8A8_UNORM;
  p_descriptor.m_memoryTypeIndex = type;
  p_descriptor.m_allocationSize = requirements.size;
  memcpy(p_descriptor.m_deviceUUID, m_deviceUUID, 16);
  memcpy(p_descriptor.m_driverUUID, m_driverUUID, 16);
  return true;
}

}  // namespace amf_test_broker
