/*
 * Opens a Vulkan device that can share BGRA frames as file descriptors, imports such frames as
 * images and copies them into CPU memory on request. initialize has one attempt to load the
 * libraries, pick a GPU and create the device with its command objects; importFrame and readBack
 * then record into the same command buffer and wait on the same fence, so both hold the device's
 * mutex throughout. Each image holds a reference on its device, which keeps the device alive until
 * the last image is gone. A submission that fails or times out marks the device lost, after which
 * these methods refuse work and the destructors leave the Vulkan objects alone.
 */
#include "zor_remote/server/capture_vulkan_device.h"

#include <unistd.h>

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/os/dynamic_library.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_picture/codec/amf_runtime.h"

namespace zor {

namespace {

// createFrameImage refuses sizes outside these inclusive bounds before it asks Vulkan for an
// image.
constexpr uint32_t MIN_FRAME_WIDTH = 16;
constexpr uint32_t MAX_FRAME_WIDTH = 8192;
constexpr uint32_t MIN_FRAME_HEIGHT = 16;
constexpr uint32_t MAX_FRAME_HEIGHT = 4320;
// Sizes the stack arrays for queue families and queue requests, so a larger reported count has to
// be refused before those arrays are filled.
constexpr uint32_t MAX_QUEUE_FAMILIES = 64;
constexpr uint32_t MAX_DEVICE_EXTENSIONS = 4096;
// Sizes both the name table and the list of enabled extensions; raising it enlarges the stack
// frames of the functions that hold them.
constexpr uint32_t MAX_RUNTIME_EXTENSIONS = 256;
// Used for the format query during initialization and again for each frame image, so the driver's
// answer applies to the images made later. The two uses must stay the same.
constexpr VkImageUsageFlags FRAME_USAGE = 0x8F;

// Leaves -1 behind, so a second call does nothing. Setting a descriptor to -1 beforehand is
// likewise how importFrame keeps it from being closed after Vulkan has taken it.
void closeDescriptor(int& p_fd) {
  if (p_fd >= 0) {
    ::close(p_fd);
    p_fd = -1;
  }
}

// Assembles the value with the lowest byte first, whatever the host's byte order: bytes 1, 2, 0, 0
// give 513. Each byte is widened to unsigned before its shift, so the top byte never lands in a
// sign bit.
uint32_t readU32(const uint8_t* p_bytes) {
  return uint32_t{p_bytes[0]} | uint32_t{p_bytes[1]} << 8 | uint32_t{p_bytes[2]} << 16 | uint32_t{p_bytes[3]} << 24;
}

void writeU32(uint8_t* p_bytes, uint32_t p_value) {
  for (int i = 0; i < 4; ++i) {
    p_bytes[i] = static_cast<uint8_t>(p_value >> (8 * i));
  }
}

// Names the only two device functions that may stay unresolved when external semaphores are off.
// The strings must match the names in the device function list exactly.
bool isSemaphoreFdCall(const char* p_name) {
  return strcmp(p_name, "vkGetSemaphoreFdKHR") == 0 || strcmp(p_name, "vkImportSemaphoreFdKHR") == 0;
}

bool hasExtension(const VkExtensionProperties* p_list, uint32_t p_count, const char* p_name) {
  for (uint32_t i = 0; i < p_count; ++i) {
    if (strcmp(p_list[i].extensionName, p_name) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Owns copies of the extension names the AMF runtime asks for. The entries of m_names point into
// m_storage, which is why copying is disabled, and the object has to outlive the device creation
// that reads those pointers.
struct CaptureVulkanDevice::RuntimeExtensionNames {
  RuntimeExtensionNames() = default;
  RuntimeExtensionNames(const RuntimeExtensionNames&) = delete;
  RuntimeExtensionNames& operator=(const RuntimeExtensionNames&) = delete;
  ~RuntimeExtensionNames() { delete[] m_storage; }

  uint32_t m_count = 0;
  // One block of fixed-size rows, so a single delete[] frees all the names.
  char (*m_storage)[VK_MAX_EXTENSION_NAME_SIZE] = nullptr;
  const char* m_names[MAX_RUNTIME_EXTENSIONS] = {};
};

// Decodes the fixed wire layout: four 32-bit fields, a 64-bit size, two 16-byte identifiers, then
// the rectangles from offset 56. Column 2 of rectangle 1 is read at 56 + (1 * 4 + 2) * 4 = 80. The
// buffer must hold 56 + 16 * MAX_RECTANGLES bytes; values are taken as they come, and isInRange
// judges them afterwards.
void AMFFrameDescriptor::readWire(const uint8_t* p_bytes) {
  m_format = readU32(p_bytes);
  m_memoryTypeIndex = readU32(p_bytes + 4);
  m_rectangleCount = readU32(p_bytes + 8);
  m_fullFrame = readU32(p_bytes + 12);
  // The low half comes first, as writeWire stores it, and the high half is widened before it is
  // shifted up.
  m_allocationSize = uint64_t{readU32(p_bytes + 16)} | uint64_t{readU32(p_bytes + 20)} << 32;
  memcpy(m_deviceUUID, p_bytes + 24, 16);
  memcpy(m_driverUUID, p_bytes + 40, 16);
  for (uint32_t r = 0; r < MAX_RECTANGLES; ++r) {
    for (uint32_t c = 0; c < 4; ++c) {
      m_rectangles[r][c] = static_cast<int32_t>(readU32(p_bytes + 56 + (r * 4 + c) * 4));
    }
  }
}

// Mirrors readWire offset for offset, so a change to one needs the same change in the other. All
// MAX_RECTANGLES slots are written whatever m_rectangleCount says, which keeps the length
// constant.
void AMFFrameDescriptor::writeWire(uint8_t* p_bytes) const {
  writeU32(p_bytes, m_format);
  writeU32(p_bytes + 4, m_memoryTypeIndex);
  writeU32(p_bytes + 8, m_rectangleCount);
  writeU32(p_bytes + 12, m_fullFrame);
  writeU32(p_bytes + 16, static_cast<uint32_t>(m_allocationSize));
  writeU32(p_bytes + 20, static_cast<uint32_t>(m_allocationSize >> 32));
  memcpy(p_bytes + 24, m_deviceUUID, 16);
  memcpy(p_bytes + 40, m_driverUUID, 16);
  for (uint32_t r = 0; r < MAX_RECTANGLES; ++r) {
    for (uint32_t c = 0; c < 4; ++c) {
      writeU32(p_bytes + 56 + (r * 4 + c) * 4, static_cast<uint32_t>(m_rectangles[r][c]));
    }
  }
}

// importFrame calls this before it uses any other field. The memory type limit of 31 follows from
// Vulkan's 32 memory types, and m_fullFrame is a flag that may only be 0 or 1.
bool_t AMFFrameDescriptor::isInRange() const {
  return m_format == VK_FORMAT_B8G8R8A8_UNORM && m_memoryTypeIndex <= 31 && m_allocationSize >= 1 &&
         m_allocationSize <= MAX_ALLOCATION_SIZE && m_rectangleCount <= MAX_RECTANGLES && m_fullFrame <= 1;
}

CaptureVulkanDevice::~CaptureVulkanDevice() {
  // A lost device may hang in any call: its objects are left to the process's end.
  if (!isLost()) {
    // Each handle is tested because initialization may have stopped at any step. Children go
    // before the device and the device before the instance; the command buffer is freed with its
    // pool.
    if (m_fence != VK_NULL_HANDLE) {
      m_vk.vkDestroyFence(m_description.m_device, m_fence, nullptr);
    }
    if (m_commandPool != VK_NULL_HANDLE) {
      m_vk.vkDestroyCommandPool(m_description.m_device, m_commandPool, nullptr);
    }
    if (m_description.m_device != VK_NULL_HANDLE) {
      m_vk.vkDestroyDevice(m_description.m_device, nullptr);
    }
    if (m_description.m_instance != VK_NULL_HANDLE) {
      m_vk.vkDestroyInstance(m_description.m_instance, nullptr);
    }
    // Unloaded after the last Vulkan call, since the function pointers in m_vk lead into this
    // library.
    if (m_library != nullptr) {
      zor_freeLibrary(m_library);
    }
    if (m_amfLibrary != nullptr) {
      zor_freeLibrary(m_amfLibrary);
    }
  }
}

// Anything but VK_SUCCESS counts as failure, including positive status codes such as
// VK_INCOMPLETE. The result is logged together with the step's name.
bool_t CaptureVulkanDevice::checkVulkan(VkResult p_result, const char* p_step) {
  if (p_result == VK_SUCCESS) {
    return TRUE;
  }
  ZOR_LOG_WARN("AMF GPU transfer: %s failed (%d)", p_step, static_cast<int>(p_result));
  return FALSE;
}

// Runs the setup at most once. A later call returns FALSE even when the first one succeeded, and a
// failed attempt is not repeated; what it had created stays in the members until the destructor.
bool_t CaptureVulkanDevice::initialize(const AMFFrameDescriptor* p_descriptor, uint32_t p_vendorID,
                                       bool_t p_amfInterop, bool_t p_semaphores) {
  LockGuard<RecursiveMutex> guard(m_mutex);
  if (m_initializeTried || isLost()) {
    return FALSE;
  }
  // Set before the work starts, so that a failed attempt also counts as the one attempt.
  m_initializeTried = TRUE;
  return initializeLocked(p_descriptor, p_vendorID, p_amfInterop, p_semaphores);
}

// Goes through the runtime's factory to a temporary context and asks its extended interface which
// Vulkan device extensions it needs. A runtime that needs none gives TRUE with a count of zero; a
// missing library, interface or valid name gives FALSE.
bool_t CaptureVulkanDevice::queryRuntimeExtensions(RuntimeExtensionNames& p_names) {
  // The library stays loaded in m_amfLibrary after this query and is only freed by the destructor.
  m_amfLibrary = zor_loadLibrary(String(amf::AMF_RUNTIME_LIBRARY), FALSE, FALSE, FALSE, TRUE);
  if (m_amfLibrary == nullptr) {
    return FALSE;
  }
  const amf::AMFInit_Fn init =
      reinterpret_cast<amf::AMFInit_Fn>(zor_getProcAddress(m_amfLibrary, String(amf::AMF_INIT_NAME)));
  amf::AMFFactory* factory = nullptr;
  if (init == nullptr || init(amf::AMF_REQUESTED_VERSION, &factory) != amf::AMF_OK || factory == nullptr) {
    return FALSE;
  }
  amf::AMFContext* context = nullptr;
  if (factory->CreateContext(&context) != amf::AMF_OK || context == nullptr) {
    return FALSE;
  }
  amf::AMFContext1* extended = nullptr;
  bool found = context->QueryInterface(amf::AMFInterfaceID::CONTEXT1, reinterpret_cast<void**>(&extended)) ==
                   amf::AMF_OK &&
               extended != nullptr;
  if (found) {
    // The first call only obtains the count, which must fit the local array before the second call
    // fills it. The count is checked again afterwards because the second call writes it too.
    size_t count = 0;
    found = extended->GetVulkanDeviceExtensions(&count, nullptr) == amf::AMF_OK && count <= MAX_RUNTIME_EXTENSIONS;
    const char* names[MAX_RUNTIME_EXTENSIONS] = {};
    if (found && count > 0) {
      found = extended->GetVulkanDeviceExtensions(&count, names) == amf::AMF_OK && count <= MAX_RUNTIME_EXTENSIONS;
    }
    if (found && count > 0) {
      p_names.m_storage = new char[count][VK_MAX_EXTENSION_NAME_SIZE];
      for (size_t i = 0; found && i < count; ++i) {
        // A name that does not end within Vulkan's bound is no extension's.
        const size_t length = names[i] != nullptr ? strnlen(names[i], VK_MAX_EXTENSION_NAME_SIZE) : 0;
        // An accepted name has 1 to 255 characters, which leaves room for the terminator that the
        // copy of length + 1 bytes brings along. A null pointer was given length 0 and fails here.
        found = length > 0 && length < VK_MAX_EXTENSION_NAME_SIZE;
        if (found) {
          memcpy(p_names.m_storage[i], names[i], length + 1);
          p_names.m_names[i] = p_names.m_storage[i];
        }
      }
      // One bad name empties the whole list, so a caller never sees a partly filled set.
      p_names.m_count = found ? static_cast<uint32_t>(count) : 0;
    }
    // QueryInterface handed out a reference of its own, so this interface is released separately
    // from the context it came from.
    extended->Release();
  }
  context->Terminate();
  context->Release();
  return found ? TRUE : FALSE;
}

// Succeeds only when exactly one GPU passes the filters: none leaves nothing to use, and two would
// make the choice ambiguous. A vendor of 0 accepts every vendor, and a null descriptor skips the
// identifier test. The members are filled on each match, so they mean something only when the
// result is TRUE.
bool_t CaptureVulkanDevice::choosePhysicalDevice(const AMFFrameDescriptor* p_descriptor, uint32_t p_vendorID) {
  uint32_t count = 0;
  if (m_vk.vkEnumeratePhysicalDevices(m_description.m_instance, &count, nullptr) != VK_SUCCESS || count == 0 ||
      count > 64) {
    return FALSE;
  }
  VkPhysicalDevice devices[64] = {};
  // If more devices have appeared since the count was taken, Vulkan returns VK_INCOMPLETE, which
  // is treated as a failure here.
  if (m_vk.vkEnumeratePhysicalDevices(m_description.m_instance, &count, devices) != VK_SUCCESS) {
    return FALSE;
  }
  uint32_t qualifying = 0;
  for (uint32_t i = 0; i < count; ++i) {
    VkPhysicalDeviceIDProperties ids = {};
    ids.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_ID_PROPERTIES;
    VkPhysicalDeviceProperties2 properties = {};
    properties.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_PROPERTIES_2;
    // Chaining the ID structure makes the single query below return the device and driver UUIDs
    // along with the ordinary properties.
    properties.pNext = &ids;
    m_vk.vkGetPhysicalDeviceProperties2(devices[i], &properties);
    if (properties.properties.apiVersion < VK_API_VERSION_1_1) {
      continue;
    }
    if (p_vendorID != 0 && properties.properties.vendorID != p_vendorID) {
      continue;
    }
    // Both identifiers have to match, because Vulkan lets opaque descriptors be shared only
    // between the same physical device and driver build.
    if (p_descriptor != nullptr && (memcmp(ids.deviceUUID, p_descriptor->m_deviceUUID, VK_UUID_SIZE) != 0 ||
                                    memcmp(ids.driverUUID, p_descriptor->m_driverUUID, VK_UUID_SIZE) != 0)) {
      continue;
    }
    ++qualifying;
    m_description.m_physicalDevice = devices[i];
    memcpy(m_deviceUUID, ids.deviceUUID, VK_UUID_SIZE);
    memcpy(m_driverUUID, ids.driverUUID, VK_UUID_SIZE);
  }
  return qualifying == 1 ? TRUE : FALSE;
}

// Builds everything in dependency order: loader, instance, physical device, extension list,
// queues, features, logical device, sharing checks, then command objects. Any step may return
// FALSE and leave earlier handles in the members, where the destructor finds them. The caller
// holds the mutex.
bool_t CaptureVulkanDevice::initializeLocked(const AMFFrameDescriptor* p_descriptor, uint32_t p_vendorID,
                                             bool_t p_amfInterop, bool_t p_semaphores) {
  m_library = zor_loadLibrary(String("libvulkan.so.1"), FALSE, FALSE, FALSE, TRUE);
  if (m_library == nullptr) {
    return FALSE;
  }
  m_vk.vkGetInstanceProcAddr =
      reinterpret_cast<PFN_vkGetInstanceProcAddr>(zor_getProcAddress(m_library, String("vkGetInstanceProcAddr")));
  if (m_vk.vkGetInstanceProcAddr == nullptr) {
    return FALSE;
  }
  // These two functions are resolved with a null instance, because they are needed before an
  // instance exists.
  m_vk.vkCreateInstance =
      reinterpret_cast<PFN_vkCreateInstance>(m_vk.vkGetInstanceProcAddr(VK_NULL_HANDLE, "vkCreateInstance"));
  m_vk.vkEnumerateInstanceVersion = reinterpret_cast<PFN_vkEnumerateInstanceVersion>(
      m_vk.vkGetInstanceProcAddr(VK_NULL_HANDLE, "vkEnumerateInstanceVersion"));
  uint32_t loaderVersion = 0;
  // A Vulkan 1.0 loader does not offer vkEnumerateInstanceVersion, so a null pointer here already
  // means the loader is too old.
  if (m_vk.vkCreateInstance == nullptr || m_vk.vkEnumerateInstanceVersion == nullptr ||
      m_vk.vkEnumerateInstanceVersion(&loaderVersion) != VK_SUCCESS || loaderVersion < VK_API_VERSION_1_1) {
    return FALSE;
  }

  VkApplicationInfo application = {};
  application.sType = VK_STRUCTURE_TYPE_APPLICATION_INFO;
  application.pApplicationName = "VYX GPU capture";
  // Asks for 1.3 when the loader has it and for 1.1 otherwise; a 1.2 loader therefore gets 1.1.
  application.apiVersion = loaderVersion >= VK_API_VERSION_1_3 ? VK_API_VERSION_1_3 : VK_API_VERSION_1_1;
  const char* const instanceExtensions[] = {"VK_KHR_get_physical_device_properties2",
                                            "VK_KHR_external_memory_capabilities",
                                            "VK_KHR_external_semaphore_capabilities", "VK_KHR_surface"};
  VkInstanceCreateInfo instanceInfo = {};
  instanceInfo.sType = VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO;
  instanceInfo.pApplicationInfo = &application;
  // Must equal the number of names in instanceExtensions.
  instanceInfo.enabledExtensionCount = 4;
  instanceInfo.ppEnabledExtensionNames = instanceExtensions;
  if (!checkVulkan(m_vk.vkCreateInstance(&instanceInfo, nullptr, &m_description.m_instance), "create instance")) {
    // The handle is cleared so that the destructor does not try to destroy an instance that was
    // never made.
    m_description.m_instance = VK_NULL_HANDLE;
    return FALSE;
  }
  bool resolved = true;
#define ZOR_CAPTURE_VULKAN_RESOLVE_INSTANCE(p_name)                                                        \
  m_vk.p_name = reinterpret_cast<PFN_##p_name>(m_vk.vkGetInstanceProcAddr(m_description.m_instance, #p_name)); \
  resolved = resolved && m_vk.p_name != nullptr;
  // Expands once per function in the list, and a single missing one makes resolved false. The GPU
  // is chosen only after that test, since choosing it calls through these pointers.
  ZOR_CAPTURE_VULKAN_INSTANCE_FUNCTIONS(ZOR_CAPTURE_VULKAN_RESOLVE_INSTANCE)
#undef ZOR_CAPTURE_VULKAN_RESOLVE_INSTANCE
  if (!resolved || !choosePhysicalDevice(p_descriptor, p_vendorID)) {
    return FALSE;
  }
  VkPhysicalDevice physical = m_description.m_physicalDevice;

  uint32_t extensionCount = 0;
  if (m_vk.vkEnumerateDeviceExtensionProperties(physical, nullptr, &extensionCount, nullptr) != VK_SUCCESS ||
      extensionCount > MAX_DEVICE_EXTENSIONS) {
    return FALSE;
  }
  VkExtensionProperties* available = new VkExtensionProperties[extensionCount > 0 ? extensionCount : 1];
  // Frees the list on each of the many returns below, including the early failures.
  struct AvailableOwner {
    VkExtensionProperties* m_list;
    ~AvailableOwner() { delete[] m_list; }
  } availableOwner{available};
  if (m_vk.vkEnumerateDeviceExtensionProperties(physical, nullptr, &extensionCount, available) != VK_SUCCESS) {
    return FALSE;
  }
  // Two slots for the descriptor extensions added here plus the most the runtime may name, so the
  // list cannot overflow even when no names coincide.
  const char* enabled[2 + MAX_RUNTIME_EXTENSIONS] = {};
  uint32_t enabledCount = 0;
  if (!hasExtension(available, extensionCount, "VK_KHR_external_memory_fd")) {
    return FALSE;
  }
  enabled[enabledCount++] = "VK_KHR_external_memory_fd";
  if (p_semaphores) {
    if (!hasExtension(available, extensionCount, "VK_KHR_external_semaphore_fd")) {
      return FALSE;
    }
    enabled[enabledCount++] = "VK_KHR_external_semaphore_fd";
  }
  // Remembered for the rest of the object's life: it decides which functions must resolve and
  // whether importFrame demands a semaphore descriptor.
  m_externalSemaphores = p_semaphores;
  // The runtime's names are copied: its context goes before the device is made.
  RuntimeExtensionNames runtimeNames;
  if (p_amfInterop) {
    if (!queryRuntimeExtensions(runtimeNames)) {
      return FALSE;
    }
    // Adds the runtime's names after the ones already chosen and skips duplicates. They are not
    // compared with the available list; if the device lacks one, vkCreateDevice fails and the
    // setup ends there.
    for (uint32_t i = 0; i < runtimeNames.m_count; ++i) {
      bool present = false;
      for (uint32_t e = 0; e < enabledCount; ++e) {
        present = present || strcmp(enabled[e], runtimeNames.m_names[i]) == 0;
      }
      if (!present) {
        enabled[enabledCount++] = runtimeNames.m_names[i];
      }
    }
  }
  // The foreign family is only named when its extension is on; the core external family serves
  // otherwise.
  m_foreignQueueFamily = FALSE;
  for (uint32_t i = 0; i < enabledCount; ++i) {
    if (strcmp(enabled[i], "VK_EXT_queue_family_foreign") == 0) {
      m_foreignQueueFamily = TRUE;
    }
  }

  uint32_t familyCount = 0;
  m_vk.vkGetPhysicalDeviceQueueFamilyProperties(physical, &familyCount, nullptr);
  if (familyCount < 1 || familyCount > MAX_QUEUE_FAMILIES) {
    return FALSE;
  }
  VkQueueFamilyProperties families[MAX_QUEUE_FAMILIES] = {};
  m_vk.vkGetPhysicalDeviceQueueFamilyProperties(physical, &familyCount, families);
  // Each queue request points at this one value, so it has to stay alive until the device is
  // created.
  const float priority = 1.0f;
  VkDeviceQueueCreateInfo queues[MAX_QUEUE_FAMILIES] = {};
  uint32_t queueCount = 0;
  uint32_t chosen = UINT32_MAX;
  constexpr VkQueueFlags WORK = VK_QUEUE_GRAPHICS_BIT | VK_QUEUE_COMPUTE_BIT | VK_QUEUE_TRANSFER_BIT;
  // Requests one queue from every family that can do graphics, compute or transfer work, while
  // picking one compute family for this class. With family 0 graphics and compute, 1 compute only
  // and 2 transfer only, three queues are requested and chosen moves from 0 to 1. Among equally
  // suitable families the first is kept.
  for (uint32_t i = 0; i < familyCount; ++i) {
    if (families[i].queueCount >= 1 && (families[i].queueFlags & WORK) != 0) {
      VkDeviceQueueCreateInfo& queue = queues[queueCount++];
      queue.sType = VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO;
      queue.queueFamilyIndex = i;
      queue.queueCount = 1;
      queue.pQueuePriorities = &priority;
    }
    if ((families[i].queueFlags & VK_QUEUE_COMPUTE_BIT) == 0) {
      continue;
    }
    // A compute family without graphics is preferred: it stays clear of the broker's rendering.
    if (chosen == UINT32_MAX ||
        ((families[chosen].queueFlags & VK_QUEUE_GRAPHICS_BIT) != 0 &&
         (families[i].queueFlags & VK_QUEUE_GRAPHICS_BIT) == 0)) {
      chosen = i;
    }
  }
  // A chosen family without queues got no request in the loop above, so there would be no queue to
  // fetch from it later.
  if (chosen == UINT32_MAX || families[chosen].queueCount < 1) {
    return FALSE;
  }
  m_queueFamily = chosen;

  // The features of the runtime's extensions that need them are asked for and passed on as the
  // device reports them.
  VkPhysicalDeviceSynchronization2Features synchronization2 = {};
  synchronization2.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_SYNCHRONIZATION_2_FEATURES;
  VkPhysicalDeviceDescriptorIndexingFeatures descriptorIndexing = {};
  descriptorIndexing.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_DESCRIPTOR_INDEXING_FEATURES;
  VkPhysicalDeviceShaderAtomicInt64Features atomicInt64 = {};
  atomicInt64.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_SHADER_ATOMIC_INT64_FEATURES;
  VkPhysicalDeviceCoherentMemoryFeaturesAMD coherentMemory = {};
  coherentMemory.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_COHERENT_MEMORY_FEATURES_AMD;
  // Pairs each extension with the feature structure it needs. The cast relies on Vulkan's
  // convention that such structures begin with sType and pNext, which lets the loop below link
  // them without knowing their types.
  const struct FeatureLink {
    const char* m_extension;
    VkBaseOutStructure* m_features;
  } featureLinks[] = {
      {"VK_KHR_synchronization2", reinterpret_cast<VkBaseOutStructure*>(&synchronization2)},
      {"VK_EXT_descriptor_indexing", reinterpret_cast<VkBaseOutStructure*>(&descriptorIndexing)},
      {"VK_KHR_shader_atomic_int64", reinterpret_cast<VkBaseOutStructure*>(&atomicInt64)},
      {"VK_AMD_device_coherent_memory", reinterpret_cast<VkBaseOutStructure*>(&coherentMemory)},
  };
  VkPhysicalDeviceFeatures2 features = {};
  features.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_FEATURES_2;
  // Pushes the structure of each enabled extension onto the front of the chain. With
  // synchronization2 and atomic int64 enabled, the chain reads features, atomicInt64,
  // synchronization2. The break keeps a structure from being linked twice, which would make it
  // point at itself.
  for (const FeatureLink& link : featureLinks) {
    for (uint32_t e = 0; e < enabledCount; ++e) {
      if (strcmp(enabled[e], link.m_extension) == 0) {
        link.m_features->pNext = static_cast<VkBaseOutStructure*>(features.pNext);
        features.pNext = link.m_features;
        break;
      }
    }
  }
  m_vk.vkGetPhysicalDeviceFeatures2(physical, &features);
  VkDeviceCreateInfo deviceInfo = {};
  deviceInfo.sType = VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO;
  // The feature chain goes in through pNext, so pEnabledFeatures stays null: Vulkan does not allow
  // both. The structures in the chain must live until the device has been created.
  deviceInfo.pNext = &features;
  deviceInfo.queueCreateInfoCount = queueCount;
  deviceInfo.pQueueCreateInfos = queues;
  deviceInfo.enabledExtensionCount = enabledCount;
  deviceInfo.ppEnabledExtensionNames = enabled;
  if (!checkVulkan(m_vk.vkCreateDevice(physical, &deviceInfo, nullptr, &m_description.m_device), "create device")) {
    m_description.m_device = VK_NULL_HANDLE;
    return FALSE;
  }
  // The semaphore descriptor calls belong to an extension that is only enabled with external
  // semaphores; without it they cannot resolve and are never called.
#define ZOR_CAPTURE_VULKAN_RESOLVE_DEVICE(p_name)                                                        \
  m_vk.p_name = reinterpret_cast<PFN_##p_name>(m_vk.vkGetDeviceProcAddr(m_description.m_device, #p_name)); \
  resolved = resolved && (m_vk.p_name != nullptr || (!m_externalSemaphores && isSemaphoreFdCall(#p_name)));
  ZOR_CAPTURE_VULKAN_DEVICE_FUNCTIONS(ZOR_CAPTURE_VULKAN_RESOLVE_DEVICE)
#undef ZOR_CAPTURE_VULKAN_RESOLVE_DEVICE
  if (!resolved) {
    // Without vkDestroyDevice the device cannot be torn down; it goes with the process.
    if (m_vk.vkDestroyDevice == nullptr) {
      // Clearing the handle keeps the destructor from calling through the null pointer.
      m_description.m_device = VK_NULL_HANDLE;
    }
    return FALSE;
  }
  // Kept for findMemoryType and for the coherence test in readBack.
  m_vk.vkGetPhysicalDeviceMemoryProperties(physical, &m_memoryProperties);
  // Index 0 is the only valid one, as a single queue was requested from each family.
  m_vk.vkGetDeviceQueue(m_description.m_device, m_queueFamily, 0, &m_queue);

  // Asks the driver whether an image of this format, tiling and usage can travel as an opaque
  // descriptor. The values repeat those in describeFrameImage and have to change together with
  // them, or the answer would concern a different image.
  VkPhysicalDeviceExternalImageFormatInfo externalImage = {};
  externalImage.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_EXTERNAL_IMAGE_FORMAT_INFO;
  externalImage.handleType = VK_EXTERNAL_MEMORY_HANDLE_TYPE_OPAQUE_FD_BIT;
  VkPhysicalDeviceImageFormatInfo2 formatInfo = {};
  formatInfo.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_IMAGE_FORMAT_INFO_2;
  formatInfo.pNext = &externalImage;
  formatInfo.format = VK_FORMAT_B8G8R8A8_UNORM;
  formatInfo.type = VK_IMAGE_TYPE_2D;
  formatInfo.tiling = VK_IMAGE_TILING_OPTIMAL;
  formatInfo.usage = FRAME_USAGE;
  VkExternalImageFormatProperties externalProperties = {};
  externalProperties.sType = VK_STRUCTURE_TYPE_EXTERNAL_IMAGE_FORMAT_PROPERTIES;
  VkImageFormatProperties2 formatProperties = {};
  formatProperties.sType = VK_STRUCTURE_TYPE_IMAGE_FORMAT_PROPERTIES_2;
  formatProperties.pNext = &externalProperties;
  if (m_vk.vkGetPhysicalDeviceImageFormatProperties2(physical, &formatInfo, &formatProperties) != VK_SUCCESS) {
    return FALSE;
  }
  constexpr VkExternalMemoryFeatureFlags BOTH_WAYS =
      VK_EXTERNAL_MEMORY_FEATURE_EXPORTABLE_BIT | VK_EXTERNAL_MEMORY_FEATURE_IMPORTABLE_BIT;
  // Being only exportable or only importable is not enough; both bits must be set.
  if ((externalProperties.externalMemoryProperties.externalMemoryFeatures & BOTH_WAYS) != BOTH_WAYS) {
    return FALSE;
  }
  if (m_externalSemaphores) {
    VkPhysicalDeviceExternalSemaphoreInfo semaphoreInfo = {};
    semaphoreInfo.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_EXTERNAL_SEMAPHORE_INFO;
    semaphoreInfo.handleType = VK_EXTERNAL_SEMAPHORE_HANDLE_TYPE_OPAQUE_FD_BIT;
    VkExternalSemaphoreProperties semaphoreProperties = {};
    semaphoreProperties.sType = VK_STRUCTURE_TYPE_EXTERNAL_SEMAPHORE_PROPERTIES;
    m_vk.vkGetPhysicalDeviceExternalSemaphoreProperties(physical, &semaphoreInfo, &semaphoreProperties);
    constexpr VkExternalSemaphoreFeatureFlags SEMAPHORE_BOTH_WAYS =
        VK_EXTERNAL_SEMAPHORE_FEATURE_EXPORTABLE_BIT | VK_EXTERNAL_SEMAPHORE_FEATURE_IMPORTABLE_BIT;
    if ((semaphoreProperties.externalSemaphoreFeatures & SEMAPHORE_BOTH_WAYS) != SEMAPHORE_BOTH_WAYS) {
      return FALSE;
    }
  }

  VkCommandPoolCreateInfo poolInfo = {};
  poolInfo.sType = VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO;
  // Lets beginCommands reset the single command buffer on its own instead of resetting the whole
  // pool.
  poolInfo.flags = VK_COMMAND_POOL_CREATE_RESET_COMMAND_BUFFER_BIT;
  poolInfo.queueFamilyIndex = m_queueFamily;
  if (!checkVulkan(m_vk.vkCreateCommandPool(m_description.m_device, &poolInfo, nullptr, &m_commandPool),
                   "create command pool")) {
    m_commandPool = VK_NULL_HANDLE;
    return FALSE;
  }
  VkCommandBufferAllocateInfo bufferInfo = {};
  bufferInfo.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO;
  bufferInfo.commandPool = m_commandPool;
  bufferInfo.level = VK_COMMAND_BUFFER_LEVEL_PRIMARY;
  bufferInfo.commandBufferCount = 1;
  if (!checkVulkan(m_vk.vkAllocateCommandBuffers(m_description.m_device, &bufferInfo, &m_commandBuffer),
                   "allocate commands")) {
    return FALSE;
  }
  // Created as the last step, so a non-null m_fence tells importFrame that initialization ran to
  // its end. It starts unsignaled, and submitAndWait resets it before each submission.
  VkFenceCreateInfo fenceInfo = {};
  fenceInfo.sType = VK_STRUCTURE_TYPE_FENCE_CREATE_INFO;
  if (!checkVulkan(m_vk.vkCreateFence(m_description.m_device, &fenceInfo, nullptr, &m_fence), "create fence")) {
    m_fence = VK_NULL_HANDLE;
    return FALSE;
  }
  return TRUE;
}

// Bit i of p_allowed admits memory type i, and the type must carry all the requested flags. With
// p_allowed 10, types 1 and 3 are candidates; if only type 3 has the flags, the result is 3. The
// lowest match wins, and UINT32_MAX means there is none.
uint32_t CaptureVulkanDevice::findMemoryType(uint32_t p_allowed, VkMemoryPropertyFlags p_flags) const {
  for (uint32_t i = 0; i < m_memoryProperties.memoryTypeCount && i < 32; ++i) {
    if ((p_allowed & (1u << i)) != 0 && (m_memoryProperties.memoryTypes[i].propertyFlags & p_flags) == p_flags) {
      return i;
    }
  }
  return UINT32_MAX;
}

// Fills both structures and links them, so the caller must keep p_external alive for as long as it
// uses p_info. Sharing an image by descriptor requires the same creation parameters on both sides,
// so a change here has to be matched by whoever exports the frames.
void CaptureVulkanDevice::describeFrameImage(uint32_t p_width, uint32_t p_height,
                                             VkExternalMemoryImageCreateInfo& p_external, VkImageCreateInfo& p_info) {
  p_external = {};
  p_external.sType = VK_STRUCTURE_TYPE_EXTERNAL_MEMORY_IMAGE_CREATE_INFO;
  p_external.handleTypes = VK_EXTERNAL_MEMORY_HANDLE_TYPE_OPAQUE_FD_BIT;
  p_info = {};
  p_info.sType = VK_STRUCTURE_TYPE_IMAGE_CREATE_INFO;
  p_info.pNext = &p_external;
  p_info.imageType = VK_IMAGE_TYPE_2D;
  p_info.format = VK_FORMAT_B8G8R8A8_UNORM;
  p_info.extent = {p_width, p_height, 1};
  p_info.mipLevels = 1;
  p_info.arrayLayers = 1;
  p_info.samples = VK_SAMPLE_COUNT_1_BIT;
  p_info.tiling = VK_IMAGE_TILING_OPTIMAL;
  p_info.usage = FRAME_USAGE;
  p_info.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
  // Vulkan demands this initial layout for images backed by external memory; the real contents
  // become usable through the barrier in importFrame.
  p_info.initialLayout = VK_IMAGE_LAYOUT_UNDEFINED;
}

// Returns an image without memory bound to it, owned by the caller, along with its memory needs
// and the device-local type chosen for it. On failure nothing is left behind and the result is
// VK_NULL_HANDLE.
VkImage CaptureVulkanDevice::createFrameImage(uint32_t p_width, uint32_t p_height,
                                              VkMemoryRequirements& p_requirements, uint32_t& p_typeIndex) {
  if (p_width < MIN_FRAME_WIDTH || p_width > MAX_FRAME_WIDTH || p_height < MIN_FRAME_HEIGHT ||
      p_height > MAX_FRAME_HEIGHT) {
    return VK_NULL_HANDLE;
  }
  VkExternalMemoryImageCreateInfo external = {};
  VkImageCreateInfo info = {};
  describeFrameImage(p_width, p_height, external, info);
  VkImage image = VK_NULL_HANDLE;
  if (!checkVulkan(m_vk.vkCreateImage(m_description.m_device, &info, nullptr, &image), "create frame image")) {
    return VK_NULL_HANDLE;
  }
  m_vk.vkGetImageMemoryRequirements(m_description.m_device, image, &p_requirements);
  p_typeIndex = findMemoryType(p_requirements.memoryTypeBits, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT);
  // The same size limit that isInRange sets for a descriptor, applied here to what this driver
  // asks for.
  if (p_requirements.size > AMFFrameDescriptor::MAX_ALLOCATION_SIZE || p_typeIndex == UINT32_MAX) {
    m_vk.vkDestroyImage(m_description.m_device, image, nullptr);
    return VK_NULL_HANDLE;
  }
  return image;
}

// Import and read-back share this one command buffer. Resetting it is allowed only because
// submitAndWait does not succeed before the GPU has finished with it, and because the callers hold
// the mutex.
bool_t CaptureVulkanDevice::beginCommands() {
  if (!checkVulkan(m_vk.vkResetCommandBuffer(m_commandBuffer, 0), "reset commands")) {
    return FALSE;
  }
  VkCommandBufferBeginInfo begin = {};
  begin.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO;
  begin.flags = VK_COMMAND_BUFFER_USAGE_ONE_TIME_SUBMIT_BIT;
  return checkVulkan(m_vk.vkBeginCommandBuffer(m_commandBuffer, &begin), "begin commands");
}

// Closes the recorded commands, submits them and blocks until the GPU is done, so TRUE means the
// results are complete. Either semaphore may be null, in which case its count is 0 and Vulkan
// ignores the pointer beside it.
bool_t CaptureVulkanDevice::submitAndWait(VkSemaphore p_wait, VkSemaphore p_signal) {
  if (!checkVulkan(m_vk.vkEndCommandBuffer(m_commandBuffer), "end commands") ||
      !checkVulkan(m_vk.vkResetFences(m_description.m_device, 1, &m_fence), "reset fence")) {
    return FALSE;
  }
  // Holds back all of the recorded work until the wait semaphore is signaled, not just one
  // pipeline stage.
  const VkPipelineStageFlags waitStage = VK_PIPELINE_STAGE_ALL_COMMANDS_BIT;
  VkSubmitInfo submit = {};
  submit.sType = VK_STRUCTURE_TYPE_SUBMIT_INFO;
  submit.waitSemaphoreCount = p_wait != VK_NULL_HANDLE ? 1 : 0;
  submit.pWaitSemaphores = &p_wait;
  submit.pWaitDstStageMask = &waitStage;
  submit.commandBufferCount = 1;
  submit.pCommandBuffers = &m_commandBuffer;
  submit.signalSemaphoreCount = p_signal != VK_NULL_HANDLE ? 1 : 0;
  submit.pSignalSemaphores = &p_signal;
  VkResult result = m_vk.vkQueueSubmit(m_queue, 1, &submit, m_fence);
  if (result == VK_SUCCESS) {
    result = m_vk.vkWaitForFences(m_description.m_device, 1, &m_fence, VK_TRUE, TRANSFER_TIMEOUT_NS);
  }
  // A timeout lands here too. The GPU may then still be using the command buffer and the image, so
  // neither can be reused or destroyed, and the device is given up as lost.
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("AMF GPU transfer: %s failed (%d)", "complete GPU transfer", static_cast<int>(result));
    markLost();
    return FALSE;
  }
  return TRUE;
}

// Takes over both descriptors whatever the outcome: those that Vulkan does not accept are closed
// on return. The new image goes to the caller, who must release it; null means the frame was
// refused or a step failed.
CaptureVulkanImage* CaptureVulkanDevice::importFrame(uint32_t p_width, uint32_t p_height,
                                                     const AMFFrameDescriptor& p_descriptor, int p_memoryFD,
                                                     int p_semaphoreFD) {
  LockGuard<RecursiveMutex> guard(m_mutex);
  int memoryFD = p_memoryFD;
  int semaphoreFD = p_semaphoreFD;
  // Holds references to the locals, so setting one of them to -1 further down withdraws that
  // descriptor from the closing.
  struct CloseOnExit {
    int& m_memory;
    int& m_semaphore;
    ~CloseOnExit() {
      closeDescriptor(m_memory);
      closeDescriptor(m_semaphore);
    }
  } closeOnExit{memoryFD, semaphoreFD};
  // The identifiers are compared again here because initialize may have chosen the GPU without a
  // descriptor, and each frame brings its own.
  if (isLost() || m_description.m_device == VK_NULL_HANDLE || m_fence == VK_NULL_HANDLE ||
      !p_descriptor.isInRange() || memoryFD < 0 || (m_externalSemaphores && semaphoreFD < 0) ||
      memcmp(p_descriptor.m_deviceUUID, m_deviceUUID, VK_UUID_SIZE) != 0 ||
      memcmp(p_descriptor.m_driverUUID, m_driverUUID, VK_UUID_SIZE) != 0) {
    return nullptr;
  }
  VkDevice device = m_description.m_device;
  VkMemoryRequirements requirements = {};
  uint32_t typeIndex = 0;
  VkImage vkImage = createFrameImage(p_width, p_height, requirements, typeIndex);
  if (vkImage == VK_NULL_HANDLE) {
    return nullptr;
  }
  // From here on the image object owns vkImage and whatever is added to it, so releasing it is the
  // only cleanup the failure paths need.
  CaptureVulkanImage* image = new CaptureVulkanImage(this);
  AMFVulkanSurfaceDescription& surface = image->m_surface;
  surface.m_image = vkImage;
  surface.m_width = p_width;
  surface.m_height = p_height;
  surface.m_allocationSize = static_cast<int64_t>(requirements.size);
  image->m_memoryTypeIndex = typeIndex;
  // Vulkan requires the size and memory type of an opaque import to equal those of the export. A
  // difference shows that the two sides do not describe the same image.
  if (p_descriptor.m_allocationSize != requirements.size || p_descriptor.m_memoryTypeIndex != typeIndex) {
    image->release();
    return nullptr;
  }

  VkImportMemoryFdInfoKHR importMemory = {};
  importMemory.sType = VK_STRUCTURE_TYPE_IMPORT_MEMORY_FD_INFO_KHR;
  importMemory.handleType = VK_EXTERNAL_MEMORY_HANDLE_TYPE_OPAQUE_FD_BIT;
  importMemory.fd = memoryFD;
  // Ties the allocation to this one image. The structures are chained from allocate to dedicated
  // to importMemory, so the allocation imports the sender's memory instead of reserving new
  // memory.
  VkMemoryDedicatedAllocateInfo dedicated = {};
  dedicated.sType = VK_STRUCTURE_TYPE_MEMORY_DEDICATED_ALLOCATE_INFO;
  dedicated.pNext = &importMemory;
  dedicated.image = vkImage;
  VkMemoryAllocateInfo allocate = {};
  allocate.sType = VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO;
  allocate.pNext = &dedicated;
  allocate.allocationSize = requirements.size;
  allocate.memoryTypeIndex = typeIndex;
  if (m_vk.vkAllocateMemory(device, &allocate, nullptr, &surface.m_memory) != VK_SUCCESS) {
    // Reset so that the image's destructor does not free memory it never received.
    surface.m_memory = VK_NULL_HANDLE;
    image->release();
    return nullptr;
  }
  // A successful import owns the descriptor.
  memoryFD = -1;
  if (m_vk.vkBindImageMemory(device, vkImage, surface.m_memory, 0) != VK_SUCCESS) {
    image->release();
    return nullptr;
  }
  if (m_externalSemaphores) {
    VkSemaphoreCreateInfo semaphoreInfo = {};
    semaphoreInfo.sType = VK_STRUCTURE_TYPE_SEMAPHORE_CREATE_INFO;
    if (m_vk.vkCreateSemaphore(device, &semaphoreInfo, nullptr, &image->m_frameSemaphore) != VK_SUCCESS) {
      image->m_frameSemaphore = VK_NULL_HANDLE;
      image->release();
      return nullptr;
    }
    VkImportSemaphoreFdInfoKHR importSemaphore = {};
    importSemaphore.sType = VK_STRUCTURE_TYPE_IMPORT_SEMAPHORE_FD_INFO_KHR;
    importSemaphore.semaphore = image->m_frameSemaphore;
    importSemaphore.handleType = VK_EXTERNAL_SEMAPHORE_HANDLE_TYPE_OPAQUE_FD_BIT;
    importSemaphore.fd = semaphoreFD;
    if (m_vk.vkImportSemaphoreFdKHR(device, &importSemaphore) != VK_SUCCESS) {
      image->release();
      return nullptr;
    }
    // As with the memory, a successful import transfers the descriptor to Vulkan, and closing it
    // here as well could hit an unrelated file that has since got the same number.
    semaphoreFD = -1;
  }

  if (!beginCommands()) {
    image->release();
    return nullptr;
  }
  // Takes ownership of the image from the external queue family for this device's queue. The
  // layout is GENERAL on both sides, so the contents are kept. The source access mask is 0 because
  // Vulkan ignores it on the acquiring side.
  VkImageMemoryBarrier acquire = {};
  acquire.sType = VK_STRUCTURE_TYPE_IMAGE_MEMORY_BARRIER;
  acquire.srcAccessMask = 0;
  acquire.dstAccessMask = VK_ACCESS_MEMORY_READ_BIT;
  acquire.oldLayout = VK_IMAGE_LAYOUT_GENERAL;
  acquire.newLayout = VK_IMAGE_LAYOUT_GENERAL;
  acquire.srcQueueFamilyIndex = getAcquireSourceFamily();
  acquire.dstQueueFamilyIndex = m_queueFamily;
  acquire.image = vkImage;
  acquire.subresourceRange = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, 1};
  m_vk.vkCmdPipelineBarrier(m_commandBuffer, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT,
                            0, 0, nullptr, 0, nullptr, 1, &acquire);
  // The submission waits for the frame's semaphore, so the image is taken over only after the
  // sender has signaled it. If that never happens the wait times out, the device is marked lost
  // and the release leaves the Vulkan objects alone.
  if (!submitAndWait(image->m_frameSemaphore, VK_NULL_HANDLE)) {
    image->release();
    return nullptr;
  }
  // Stored only now that the import is complete.
  image->m_descriptor = p_descriptor;
  surface.m_layout = VK_IMAGE_LAYOUT_GENERAL;
  return image;
}

// Copies the image through a temporary host-visible buffer into a tightly packed BGRA picture. The
// result carries a reference for the caller, and null means failure.
IImage* CaptureVulkanDevice::readBack(CaptureVulkanImage* p_image) {
  LockGuard<RecursiveMutex> guard(m_mutex);
  if (p_image == nullptr || isLost() || p_image->m_device != this) {
    return nullptr;
  }
  // The copy is made once per image and then shared, so later changes to the GPU image do not show
  // up in it.
  if (p_image->m_copy != nullptr) {
    p_image->m_copy->addRef();
    return p_image->m_copy;
  }
  VkDevice device = m_description.m_device;
  AMFVulkanSurfaceDescription& surface = p_image->m_surface;
  // Widened before multiplying; a 1920 by 1080 frame needs 8294400 bytes.
  const VkDeviceSize bytes = VkDeviceSize{surface.m_width} * surface.m_height * 4;
  VkBufferCreateInfo bufferInfo = {};
  bufferInfo.sType = VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO;
  bufferInfo.size = bytes;
  bufferInfo.usage = VK_BUFFER_USAGE_TRANSFER_DST_BIT;
  bufferInfo.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
  VkBuffer buffer = VK_NULL_HANDLE;
  if (m_vk.vkCreateBuffer(device, &bufferInfo, nullptr, &buffer) != VK_SUCCESS) {
    return nullptr;
  }
  VkDeviceMemory memory = VK_NULL_HANDLE;
  // Frees the buffer and its memory on every return, unless the device was lost. The memory is
  // held by reference because it is allocated only later, and the buffer is destroyed before the
  // memory it is bound to.
  struct BufferOwner {
    CaptureVulkanDevice* m_owner;
    VkBuffer m_buffer;
    VkDeviceMemory& m_memory;
    ~BufferOwner() {
      if (m_owner->isLost()) {
        return;
      }
      m_owner->m_vk.vkDestroyBuffer(m_owner->m_description.m_device, m_buffer, nullptr);
      if (m_memory != VK_NULL_HANDLE) {
        m_owner->m_vk.vkFreeMemory(m_owner->m_description.m_device, m_memory, nullptr);
      }
    }
  } bufferOwner{this, buffer, memory};
  VkMemoryRequirements requirements = {};
  m_vk.vkGetBufferMemoryRequirements(device, buffer, &requirements);
  const uint32_t typeIndex = findMemoryType(requirements.memoryTypeBits, VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT);
  if (typeIndex == UINT32_MAX) {
    return nullptr;
  }
  VkMemoryAllocateInfo allocate = {};
  allocate.sType = VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO;
  allocate.allocationSize = requirements.size;
  allocate.memoryTypeIndex = typeIndex;
  if (m_vk.vkAllocateMemory(device, &allocate, nullptr, &memory) != VK_SUCCESS) {
    memory = VK_NULL_HANDLE;
    return nullptr;
  }
  if (m_vk.vkBindBufferMemory(device, buffer, memory, 0) != VK_SUCCESS) {
    return nullptr;
  }
  AMFVulkanSync& sync = surface.m_sync;
  // Earlier work on the surface must finish before the image is read. The fence is dropped after a
  // successful wait so that the next reader does not wait for it again.
  if (sync.m_fence != VK_NULL_HANDLE) {
    if (m_vk.vkWaitForFences(device, 1, &sync.m_fence, VK_TRUE, TRANSFER_TIMEOUT_NS) != VK_SUCCESS) {
      markLost();
      return nullptr;
    }
    sync.m_fence = VK_NULL_HANDLE;
  }
  // Only this one synchronization record is handled here, so a surface with another linked to it
  // is refused.
  if (sync.m_next != nullptr) {
    return nullptr;
  }

  if (!beginCommands()) {
    return nullptr;
  }
  const VkImageSubresourceRange range = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, 1};
  // Makes earlier writes visible to the copy and moves the image into the layout used for transfer
  // reads. The image stays with the same queue family, hence the ignored family indices.
  VkImageMemoryBarrier toSource = {};
  toSource.sType = VK_STRUCTURE_TYPE_IMAGE_MEMORY_BARRIER;
  toSource.srcAccessMask = VK_ACCESS_MEMORY_WRITE_BIT;
  toSource.dstAccessMask = VK_ACCESS_TRANSFER_READ_BIT;
  toSource.oldLayout = VK_IMAGE_LAYOUT_GENERAL;
  toSource.newLayout = VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL;
  toSource.srcQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
  toSource.dstQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
  toSource.image = surface.m_image;
  toSource.subresourceRange = range;
  m_vk.vkCmdPipelineBarrier(m_commandBuffer, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, VK_PIPELINE_STAGE_TRANSFER_BIT, 0, 0,
                            nullptr, 0, nullptr, 1, &toSource);
  // The buffer row length and image height stay 0, which Vulkan takes as tightly packed rows, so
  // each row is width * 4 bytes as the picture expects.
  VkBufferImageCopy region = {};
  region.imageSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
  region.imageExtent = {surface.m_width, surface.m_height, 1};
  m_vk.vkCmdCopyImageToBuffer(m_commandBuffer, surface.m_image, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, buffer, 1,
                              &region);
  // Waiting on the fence alone does not make the copied bytes visible to the CPU; this barrier
  // does.
  VkBufferMemoryBarrier toHost = {};
  toHost.sType = VK_STRUCTURE_TYPE_BUFFER_MEMORY_BARRIER;
  toHost.srcAccessMask = VK_ACCESS_TRANSFER_WRITE_BIT;
  toHost.dstAccessMask = VK_ACCESS_HOST_READ_BIT;
  toHost.srcQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
  toHost.dstQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
  toHost.buffer = buffer;
  toHost.size = VK_WHOLE_SIZE;
  m_vk.vkCmdPipelineBarrier(m_commandBuffer, VK_PIPELINE_STAGE_TRANSFER_BIT, VK_PIPELINE_STAGE_HOST_BIT, 0, 0, nullptr,
                            1, &toHost, 0, nullptr);
  // Starts from the first barrier and reverses it, so that the next user finds the image in
  // GENERAL again, the layout that importFrame recorded.
  VkImageMemoryBarrier back = toSource;
  back.srcAccessMask = VK_ACCESS_TRANSFER_READ_BIT;
  back.dstAccessMask = VK_ACCESS_MEMORY_READ_BIT | VK_ACCESS_MEMORY_WRITE_BIT;
  back.oldLayout = VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL;
  back.newLayout = VK_IMAGE_LAYOUT_GENERAL;
  m_vk.vkCmdPipelineBarrier(m_commandBuffer, VK_PIPELINE_STAGE_TRANSFER_BIT, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, 0, 0,
                            nullptr, 0, nullptr, 1, &back);
  // Waits on the semaphore only if an earlier submission signaled it; otherwise the wait could
  // never end. The same semaphore is signaled again by this submission, for the next user to wait
  // on.
  const VkSemaphore wait = sync.m_submitted ? sync.m_semaphore : VK_NULL_HANDLE;
  if (!submitAndWait(wait, sync.m_semaphore)) {
    return nullptr;
  }
  if (sync.m_semaphore != VK_NULL_HANDLE) {
    sync.m_submitted = true;
  }
  // Counts finished GPU copies, even when mapping or creating the picture fails afterwards.
  ++m_readBacks;

  void* mapped = nullptr;
  if (m_vk.vkMapMemory(device, memory, 0, VK_WHOLE_SIZE, 0, &mapped) != VK_SUCCESS || mapped == nullptr) {
    return nullptr;
  }
  // In memory that is not coherent the CPU may still hold stale cached data, so the mapped range
  // is invalidated before it is read.
  if ((m_memoryProperties.memoryTypes[typeIndex].propertyFlags & VK_MEMORY_PROPERTY_HOST_COHERENT_BIT) == 0) {
    VkMappedMemoryRange mappedRange = {};
    mappedRange.sType = VK_STRUCTURE_TYPE_MAPPED_MEMORY_RANGE;
    mappedRange.memory = memory;
    mappedRange.size = VK_WHOLE_SIZE;
    (void)m_vk.vkInvalidateMappedMemoryRanges(device, 1, &mappedRange);
  }
  IImage* copy = zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID);
  if (copy != nullptr) {
    copy->init(surface.m_width, surface.m_height, surface.m_width * 4, PixelFormatEnum::BGRA_32, ColorSpaceEnum::RGB,
               PixelFormatEnum::NONE, 0);
    // Missing data after init is treated as a failed allocation, and the unusable picture is
    // dropped.
    if (copy->getData() == nullptr) {
      copy->release();
      copy = nullptr;
    } else {
      memcpy(copy->getData(), mapped, static_cast<size_t>(bytes));
    }
  }
  // Unmapped before the null test, so both outcomes pass through here.
  m_vk.vkUnmapMemory(device, memory);
  if (copy == nullptr) {
    return nullptr;
  }
  // The creation reference stays with the image, whose destructor releases it, and the added one
  // belongs to the caller.
  p_image->m_copy = copy;
  copy->addRef();
  return copy;
}

// The reference keeps the device and its mutex alive until this image's destructor has finished
// with them.
CaptureVulkanImage::CaptureVulkanImage(CaptureVulkanDevice* p_device) : m_device(p_device) {
  m_device->addRef();
}

CaptureVulkanImage::~CaptureVulkanImage() {
  {
    // The lock covers only this inner block. It has to be given up before the device is released
    // at the end, since that may destroy the device together with the mutex.
    LockGuard<RecursiveMutex> guard(m_device->m_mutex);
    if (!m_device->isLost()) {
      const CaptureVulkanFunctions& vk = m_device->m_vk;
      VkDevice device = m_device->m_description.m_device;
      if (m_frameSemaphore != VK_NULL_HANDLE) {
        vk.vkDestroySemaphore(device, m_frameSemaphore, nullptr);
      }
      // The image is destroyed before the memory bound to it.
      if (m_surface.m_image != VK_NULL_HANDLE) {
        vk.vkDestroyImage(device, m_surface.m_image, nullptr);
      }
      if (m_surface.m_memory != VK_NULL_HANDLE) {
        vk.vkFreeMemory(device, m_surface.m_memory, nullptr);
      }
    }
  }
  // The CPU copy does not depend on Vulkan, so it is released even when the device is lost.
  if (m_copy != nullptr) {
    m_copy->release();
  }
  m_device->release();
}

}  // namespace zor
