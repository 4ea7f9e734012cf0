// The GPU side of the broker capture: a small Vulkan device of its own on the broker's GPU that
// takes over frames another process rendered (memory and semaphore passed as file descriptors) and
// reads them back into system memory when a consumer needs pixels. Vulkan is reached through the
// loader library opened at run time; nothing links against it.
#pragma once

#define VK_NO_PROTOTYPES
#include <vulkan/vulkan.h>

#include <cstddef>
#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/zor_threading/recursive_mutex.h"

namespace zor {

class IImage;

// What the broker sends along with every frame; little-endian on the wire, read field by field.
struct AMFFrameDescriptor {
  static constexpr size_t WIRE_SIZE = 2104;
  static constexpr uint32_t MAX_RECTANGLES = 128;
  static constexpr uint64_t MAX_ALLOCATION_SIZE = 536870912;

  uint32_t m_format = 0;
  uint32_t m_memoryTypeIndex = 0;
  uint32_t m_rectangleCount = 0;
  uint32_t m_fullFrame = 0;
  uint64_t m_allocationSize = 0;
  uint8_t m_deviceUUID[16] = {};
  uint8_t m_driverUUID[16] = {};
  // Left, top, right, bottom; right and bottom exclusive.
  int32_t m_rectangles[MAX_RECTANGLES][4] = {};

  // Exactly WIRE_SIZE bytes.
  void readWire(const uint8_t* p_bytes);
  void writeWire(uint8_t* p_bytes) const;
  // Format 44, memory type at most 31, size 1 to 512 MiB, at most 128 rectangles, flag 0 or 1.
  bool_t isInRange() const;
};

// The device description a consumer hands to the media runtime.
struct AMFVulkanDeviceDescription {
  size_t m_size = sizeof(AMFVulkanDeviceDescription);
  void* m_next = nullptr;
  VkInstance m_instance = VK_NULL_HANDLE;
  VkPhysicalDevice m_physicalDevice = VK_NULL_HANDLE;
  VkDevice m_device = VK_NULL_HANDLE;
};
static_assert(sizeof(AMFVulkanDeviceDescription) == 40);

// How the consumers of a surface order their work on it.
struct AMFVulkanSync {
  size_t m_size = sizeof(AMFVulkanSync);
  void* m_next = nullptr;
  VkSemaphore m_semaphore = VK_NULL_HANDLE;
  bool m_submitted = false;
  VkFence m_fence = VK_NULL_HANDLE;
};
static_assert(sizeof(AMFVulkanSync) == 40);

struct AMFVulkanSurfaceDescription {
  size_t m_size = sizeof(AMFVulkanSurfaceDescription);
  void* m_next = nullptr;
  VkImage m_image = VK_NULL_HANDLE;
  VkDeviceMemory m_memory = VK_NULL_HANDLE;
  int64_t m_allocationSize = 0;
  uint32_t m_format = VK_FORMAT_B8G8R8A8_UNORM;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
  uint32_t m_layout = VK_IMAGE_LAYOUT_UNDEFINED;
  uint32_t m_usage = 93;
  uint32_t m_access = 0;
  AMFVulkanSync m_sync;
};
static_assert(sizeof(AMFVulkanSurfaceDescription) == 104);

// Every entry point the device resolves; one missing fails the initialisation.
#define ZOR_CAPTURE_VULKAN_INSTANCE_FUNCTIONS(X)                                                          \
  X(vkDestroyInstance) X(vkGetDeviceProcAddr) X(vkEnumeratePhysicalDevices) X(vkGetPhysicalDeviceProperties2) \
  X(vkGetPhysicalDeviceMemoryProperties) X(vkGetPhysicalDeviceQueueFamilyProperties)                        \
  X(vkEnumerateDeviceExtensionProperties) X(vkGetPhysicalDeviceImageFormatProperties2)                      \
  X(vkGetPhysicalDeviceExternalSemaphoreProperties) X(vkGetPhysicalDeviceFeatures2) X(vkCreateDevice)
#define ZOR_CAPTURE_VULKAN_DEVICE_FUNCTIONS(X)                                                                  \
  X(vkDestroyDevice) X(vkGetDeviceQueue) X(vkCreateImage) X(vkDestroyImage) X(vkGetImageMemoryRequirements)     \
  X(vkBindImageMemory) X(vkAllocateMemory) X(vkFreeMemory) X(vkGetMemoryFdKHR) X(vkCreateSemaphore)             \
  X(vkDestroySemaphore) X(vkGetSemaphoreFdKHR) X(vkImportSemaphoreFdKHR) X(vkCreateCommandPool)                 \
  X(vkDestroyCommandPool) X(vkAllocateCommandBuffers) X(vkResetCommandBuffer) X(vkBeginCommandBuffer)           \
  X(vkEndCommandBuffer) X(vkCreateFence) X(vkDestroyFence) X(vkResetFences) X(vkWaitForFences) X(vkQueueSubmit) \
  X(vkCmdPipelineBarrier) X(vkCmdCopyImage) X(vkCmdClearColorImage) X(vkCmdCopyImageToBuffer) X(vkCreateBuffer) \
  X(vkDestroyBuffer) X(vkGetBufferMemoryRequirements) X(vkBindBufferMemory) X(vkMapMemory) X(vkUnmapMemory)     \
  X(vkInvalidateMappedMemoryRanges)

struct CaptureVulkanFunctions {
#define ZOR_CAPTURE_VULKAN_MEMBER(p_name) PFN_##p_name p_name = nullptr;
  PFN_vkGetInstanceProcAddr vkGetInstanceProcAddr = nullptr;
  PFN_vkCreateInstance vkCreateInstance = nullptr;
  PFN_vkEnumerateInstanceVersion vkEnumerateInstanceVersion = nullptr;
  ZOR_CAPTURE_VULKAN_INSTANCE_FUNCTIONS(ZOR_CAPTURE_VULKAN_MEMBER)
  ZOR_CAPTURE_VULKAN_DEVICE_FUNCTIONS(ZOR_CAPTURE_VULKAN_MEMBER)
#undef ZOR_CAPTURE_VULKAN_MEMBER
};

class CaptureVulkanImage;

class CaptureVulkanDevice : public RefCountedData {
 public:
  static constexpr uint32_t AMD_VENDOR_ID = 0x1002;
  static constexpr uint64_t TRANSFER_TIMEOUT_NS = 1500000000;

  CaptureVulkanDevice() = default;
  CaptureVulkanDevice(const CaptureVulkanDevice&) = delete;
  CaptureVulkanDevice& operator=(const CaptureVulkanDevice&) = delete;
  ~CaptureVulkanDevice() override;

  // Builds the device once: on the GPU the descriptor names (any GPU of the vendor, 0 for any
  // vendor, without one), with the media runtime's device extensions when p_amfInterop, and with
  // opaque-fd semaphores when p_semaphores.
  bool_t initialize(const AMFFrameDescriptor* p_descriptor, uint32_t p_vendorID, bool_t p_amfInterop,
                    bool_t p_semaphores);
  // Takes over one frame; both descriptors are consumed or closed whatever the outcome. The image
  // comes with one reference.
  CaptureVulkanImage* importFrame(uint32_t p_width, uint32_t p_height, const AMFFrameDescriptor& p_descriptor,
                                  int p_memoryFD, int p_semaphoreFD);
  // The frame in system memory with one added reference; the first call copies it off the GPU,
  // later calls return that copy.
  IImage* readBack(CaptureVulkanImage* p_image);

  bool_t isLost() const { return m_lost.get() != 0; }
  bool_t hasExternalSemaphores() const { return m_externalSemaphores; }
  RecursiveMutex& getMutex() { return m_mutex; }
  AMFVulkanDeviceDescription* getDescription() { return &m_description; }
  const uint8_t* getDeviceUUID() const { return m_deviceUUID; }
  const uint8_t* getDriverUUID() const { return m_driverUUID; }
  const CaptureVulkanFunctions& getFunctions() const { return m_vk; }
  // The table every call of the device goes through, for a test to replace an entry with one that
  // brings about what the software driver never does (a fence that never signals). Changed only
  // between operations, under the device's mutex.
  CaptureVulkanFunctions& getDispatch() { return m_vk; }
  uint32_t getQueueFamily() const { return m_queueFamily; }
  // The queue family the acquire barrier takes a frame from.
  uint32_t getAcquireSourceFamily() const { return m_foreignQueueFamily ? VK_QUEUE_FAMILY_FOREIGN_EXT : VK_QUEUE_FAMILY_EXTERNAL; }
  // How many images were copied off the GPU by this device.
  uint32_t getReadBackCount() const { return m_readBacks; }
  VkQueue getQueue() const { return m_queue; }
  // The lowest memory type allowed by p_allowed that has every one of p_flags, or UINT32_MAX.
  uint32_t findMemoryType(uint32_t p_allowed, VkMemoryPropertyFlags p_flags) const;
  // A frame image as the device takes it over, which is also how a broker must make it: 2D
  // B8G8R8A8_UNORM, one level and layer, optimal tiling, usage 0x8F, memory of the opaque-file-
  // descriptor kind described by p_external.
  static void describeFrameImage(uint32_t p_width, uint32_t p_height, VkExternalMemoryImageCreateInfo& p_external,
                                 VkImageCreateInfo& p_info);

 private:
  friend class CaptureVulkanImage;

  bool_t initializeLocked(const AMFFrameDescriptor* p_descriptor, uint32_t p_vendorID, bool_t p_amfInterop,
                          bool_t p_semaphores);
  struct RuntimeExtensionNames;

  bool_t choosePhysicalDevice(const AMFFrameDescriptor* p_descriptor, uint32_t p_vendorID);
  // Opens the media runtime and asks a context of it for the device extensions it needs.
  bool_t queryRuntimeExtensions(RuntimeExtensionNames& p_names);
  bool_t checkVulkan(VkResult p_result, const char* p_step);
  // The frame image of the given size with its memory requirements, or VK_NULL_HANDLE.
  VkImage createFrameImage(uint32_t p_width, uint32_t p_height, VkMemoryRequirements& p_requirements,
                           uint32_t& p_typeIndex);
  // Submits the recorded command buffer and waits for the fence; a failure loses the device.
  bool_t submitAndWait(VkSemaphore p_wait, VkSemaphore p_signal);
  bool_t beginCommands();
  void markLost() { m_lost.exchange(1); }

  AMFVulkanDeviceDescription m_description;
  void* m_library = nullptr;
  void* m_amfLibrary = nullptr;
  bool_t m_initializeTried = FALSE;
  uint8_t m_deviceUUID[16] = {};
  uint8_t m_driverUUID[16] = {};
  uint32_t m_queueFamily = 0;
  VkQueue m_queue = VK_NULL_HANDLE;
  VkCommandPool m_commandPool = VK_NULL_HANDLE;
  VkCommandBuffer m_commandBuffer = VK_NULL_HANDLE;
  VkFence m_fence = VK_NULL_HANDLE;
  bool_t m_externalSemaphores = FALSE;
  bool_t m_foreignQueueFamily = FALSE;
  VkPhysicalDeviceMemoryProperties m_memoryProperties = {};
  RecursiveMutex m_mutex;
  Atomic<uint32_t> m_lost;
  uint32_t m_readBacks = 0;
  CaptureVulkanFunctions m_vk;
};

// One imported frame: its image, memory and semaphore on the device, and its system-memory copy
// once read back.
class CaptureVulkanImage : public RefCountedData {
 public:
  explicit CaptureVulkanImage(CaptureVulkanDevice* p_device);
  CaptureVulkanImage(const CaptureVulkanImage&) = delete;
  CaptureVulkanImage& operator=(const CaptureVulkanImage&) = delete;
  ~CaptureVulkanImage() override;

  CaptureVulkanDevice* getDevice() const { return m_device; }
  AMFVulkanSurfaceDescription* getSurface() { return &m_surface; }
  const AMFFrameDescriptor& getDescriptor() const { return m_descriptor; }

 private:
  friend class CaptureVulkanDevice;

  CaptureVulkanDevice* m_device;
  AMFVulkanSurfaceDescription m_surface;
  uint32_t m_memoryTypeIndex = 0;
  VkSemaphore m_frameSemaphore = VK_NULL_HANDLE;
  AMFFrameDescriptor m_descriptor;
  IImage* m_copy = nullptr;
};

}  // namespace zor
