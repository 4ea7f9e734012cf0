// The device's initialisation on lavapipe under Xvfb: what it chooses, what it refuses, the vendor,
// extension and failure paths reached by replacing entries of its dispatch table, and that a
// released device, initialised or not, leaves no Vulkan object behind (the validation layer
// reports any at the destruction of the device and the instance).
#include <cstring>
#include <string>
#include <vector>

#include "lib_modules/zor_lib_vulkan/vulkan_buffer.h"
#include "lib_modules/zor_lib_vulkan/vulkan_image_texture_2d.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/graphics/values/graphics_device_options.h"
#include "zor_common/variant/variable_descriptor.h"

#include "zor_lib_vulkan/vulkan_test_support.h"

namespace zor_vulkan_device_test {

using namespace zor;
using zor_vulkan_test::captureStdout;
using zor_vulkan_test::contains;

class VulkanDeviceInit : public zor_vulkan_test::VulkanWindowTest {
 protected:
  bool_t initialize(const GraphicsDeviceSettings& p_settings = GraphicsDeviceSettings()) {
    if (m_device == nullptr && newDevice() == nullptr) {
      return FALSE;
    }
    return m_device->initialize(m_window, p_settings);
  }
};

TEST_F(VulkanDeviceInit, InitialisesOnLavapipeWithOneQueueAndFourSamples) {
  ASSERT_TRUE(initialize());
  EXPECT_EQ(m_device->getGraphicsDeviceType(), GraphicsDeviceTypeEnum::VULKAN);
  EXPECT_EQ(m_device->getSampleCount(), VK_SAMPLE_COUNT_4_BIT);
  EXPECT_EQ(m_device->getPreferredBlockWidth(), 1u);
  EXPECT_EQ(m_device->getPreferredBlockHeight(), 1u);
  EXPECT_FALSE(m_device->hasSeparatePresentQueue());
  EXPECT_EQ(m_device->getGraphicsQueueFamily(), m_device->getPresentQueueFamily());
  EXPECT_NE(m_device->getGLSLGenerator(), nullptr);
  EXPECT_EQ(m_device->getGLSLGenerator()->getStorageBindingBase(), 3u);
  EXPECT_EQ(m_device->getGLSLGenerator()->getMaxImageTextures(), 8u);
  // Every one of the 148 entries was resolved.
  const VulkanDispatchTable& table = m_device->getDispatchTable();
  const void* const* entries = reinterpret_cast<const void* const*>(&table);
  static_assert(sizeof(VulkanDispatchTable) == VulkanDispatchTable::ENTRY_COUNT * sizeof(void*));
  for (uint32_t i = 0; i < VulkanDispatchTable::ENTRY_COUNT; ++i) {
    EXPECT_NE(entries[i], nullptr) << i;
  }
  const std::string log = captureStdout([&] { EXPECT_FALSE(initialize()); });
  EXPECT_TRUE(contains(log, "This graphics device has been already initialized")) << log;
}

TEST_F(VulkanDeviceInit, TheStandardUniformBlocksAreLaidOutInTheirOrder) {
  ASSERT_TRUE(initialize());
  const struct {
    const IUniformBufferDescriptor* m_descriptor;
    const char* m_name;
    const char* m_typeName;
    std::vector<std::string> m_variables;
  } blocks[] = {
      {m_device->getEnvironmentUniformBufferDescriptor(), "environment", "EnvironmentUBO",
       {"projectionMatrix", "worldViewMatrix", "time", "fogStartDistance", "fogEndDistance", "fogMaxDecay",
        "lightVolumeTransformMatrix", "lightVolumeEnabled"}},
      {m_device->getTransformUniformBufferDescriptor(), "transform", "TransformUBO", {"modelMatrix", "normalMatrix"}},
  };
  for (const auto& block : blocks) {
    SCOPED_TRACE(block.m_name);
    ASSERT_NE(block.m_descriptor, nullptr);
    EXPECT_EQ(block.m_descriptor->getName(), String(block.m_name));
    EXPECT_EQ(block.m_descriptor->getTypeName(), String(block.m_typeName));
    const Array<VariableDescriptor*>& variables = block.m_descriptor->getDescriptors();
    ASSERT_EQ(variables.getSize(), block.m_variables.size());
    for (size_t i = 0; i < variables.getSize(); ++i) {
      EXPECT_EQ(variables[i]->getName(), String(block.m_variables[i].c_str())) << i;
    }
  }
}

TEST_F(VulkanDeviceInit, RefusesANullWindow) {
  ASSERT_NE(newDevice(), nullptr);
  const std::string log = captureStdout([&] { EXPECT_FALSE(m_device->initialize(nullptr, GraphicsDeviceSettings())); });
  EXPECT_TRUE(contains(log, "window is NULL")) << log;
}

TEST_F(VulkanDeviceInit, ADriverManifestThatIsMissingFailsTheInitialisation) {
  setenv("VK_ICD_FILENAMES", "/nonexistent/zor_missing_icd.json", 1);
  std::string log = captureStdout([&] { EXPECT_FALSE(initialize()); });
  setenv("VK_ICD_FILENAMES", zor_vulkan_test::kLavapipeManifest, 1);
  EXPECT_TRUE(contains(log, "Cannot initialize without mandatory instance extension:") ||
              contains(log, "Cannot initialize with 0 instance extensions") ||
              contains(log, "Unable to find a compatible Vulkan installable client driver (ICD).") ||
              contains(log, "vkEnumeratePhysicalDevices reported zero accessible devices."))
      << log;
  // The same device object starts once the driver is there again.
  ASSERT_TRUE(initialize());
}

// The real entries a replacement forwards to, and what it changes.
struct Seam {
  PFN_vkGetPhysicalDeviceProperties m_properties = nullptr;
  PFN_vkEnumerateDeviceExtensionProperties m_extensions = nullptr;
  uint32_t m_vendorID = 0;
  // Reported in place of the device's own type when not VK_PHYSICAL_DEVICE_TYPE_MAX_ENUM.
  VkPhysicalDeviceType m_deviceType = VK_PHYSICAL_DEVICE_TYPE_MAX_ENUM;
  const char* m_droppedExtension = nullptr;
  const char* m_failingEntry = nullptr;
  PFN_vkCreateBuffer m_createBuffer = nullptr;
  // A storage buffer of this size fails its creation.
  VkDeviceSize m_failingStorageSize = 0;
  PFN_vkDestroyInstance m_destroyInstance = nullptr;
  uint32_t m_instancesDestroyed = 0;
};
Seam s_seam;

VkResult VKAPI_PTR createBufferFailingForOneStorageSize(VkDevice p_device, const VkBufferCreateInfo* p_info,
                                                        const VkAllocationCallbacks* p_allocator, VkBuffer* p_buffer) {
  if ((p_info->usage & VK_BUFFER_USAGE_STORAGE_BUFFER_BIT) != 0 && p_info->size == s_seam.m_failingStorageSize) {
    return VK_ERROR_OUT_OF_DEVICE_MEMORY;
  }
  return s_seam.m_createBuffer(p_device, p_info, p_allocator, p_buffer);
}

VkResult VKAPI_PTR failingCreateImage(VkDevice, const VkImageCreateInfo*, const VkAllocationCallbacks*, VkImage*) {
  return VK_ERROR_OUT_OF_DEVICE_MEMORY;
}

void VKAPI_PTR propertiesOfAnotherVendor(VkPhysicalDevice p_device, VkPhysicalDeviceProperties* p_properties) {
  s_seam.m_properties(p_device, p_properties);
  if (s_seam.m_vendorID != 0) {
    p_properties->vendorID = s_seam.m_vendorID;
  }
  if (s_seam.m_deviceType != VK_PHYSICAL_DEVICE_TYPE_MAX_ENUM) {
    p_properties->deviceType = s_seam.m_deviceType;
  }
}

VkResult VKAPI_PTR extensionsWithoutOne(VkPhysicalDevice p_device, const char* p_layer, uint32_t* p_count,
                                        VkExtensionProperties* p_properties) {
  VkResult result = s_seam.m_extensions(p_device, p_layer, p_count, p_properties);
  if (p_properties != nullptr && result == VK_SUCCESS) {
    uint32_t kept = 0;
    for (uint32_t i = 0; i < *p_count; ++i) {
      if (std::strcmp(p_properties[i].extensionName, s_seam.m_droppedExtension) != 0) {
        p_properties[kept++] = p_properties[i];
      }
    }
    *p_count = kept;
  }
  return result;
}

VkResult VKAPI_PTR failingCreateFence(VkDevice, const VkFenceCreateInfo*, const VkAllocationCallbacks*, VkFence*) {
  return VK_ERROR_OUT_OF_DEVICE_MEMORY;
}

VkResult VKAPI_PTR failingCreatePipelineCache(VkDevice, const VkPipelineCacheCreateInfo*,
                                              const VkAllocationCallbacks*, VkPipelineCache*) {
  return VK_ERROR_OUT_OF_HOST_MEMORY;
}

void VKAPI_PTR countedDestroyInstance(VkInstance p_instance, const VkAllocationCallbacks* p_allocator) {
  ++s_seam.m_instancesDestroyed;
  s_seam.m_destroyInstance(p_instance, p_allocator);
}

void replaceEntries(VulkanDispatchTable& p_table, VulkanDispatchLevelEnum p_level, void*) {
  if (p_level == VulkanDispatchLevelEnum::INSTANCE) {
    s_seam.m_destroyInstance = p_table.vkDestroyInstance;
    p_table.vkDestroyInstance = &countedDestroyInstance;
    s_seam.m_properties = p_table.vkGetPhysicalDeviceProperties;
    s_seam.m_extensions = p_table.vkEnumerateDeviceExtensionProperties;
    if (s_seam.m_vendorID != 0 || s_seam.m_deviceType != VK_PHYSICAL_DEVICE_TYPE_MAX_ENUM) {
      p_table.vkGetPhysicalDeviceProperties = &propertiesOfAnotherVendor;
    }
    if (s_seam.m_droppedExtension != nullptr) {
      p_table.vkEnumerateDeviceExtensionProperties = &extensionsWithoutOne;
    }
  } else if (s_seam.m_failingStorageSize != 0) {
    s_seam.m_createBuffer = p_table.vkCreateBuffer;
    p_table.vkCreateBuffer = &createBufferFailingForOneStorageSize;
  } else if (s_seam.m_failingEntry != nullptr && std::strcmp(s_seam.m_failingEntry, "vkCreateImage") == 0) {
    p_table.vkCreateImage = &failingCreateImage;
  } else if (s_seam.m_failingEntry != nullptr && std::strcmp(s_seam.m_failingEntry, "vkCreateFence") == 0) {
    p_table.vkCreateFence = &failingCreateFence;
  } else if (s_seam.m_failingEntry != nullptr && std::strcmp(s_seam.m_failingEntry, "vkCreatePipelineCache") == 0) {
    // The last creation of the initialisation: every object before it must go at release.
    p_table.vkCreatePipelineCache = &failingCreatePipelineCache;
  }
}

TEST_F(VulkanDeviceInit, TheVendorSetsTheTextureUpdateBlock) {
  const struct {
    uint32_t m_vendorID;
    uint32_t m_block;
  } cases[] = {{0x13B5, 32}, {0x14E4, 128}, {0x1010, 64}, {0x10DE, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_vendorID);
    s_seam = Seam();
    s_seam.m_vendorID = c.m_vendorID;
    ASSERT_NE(newDevice(), nullptr);
    m_device->setDispatchHook(&replaceEntries, nullptr);
    ASSERT_TRUE(m_device->initialize(m_window, GraphicsDeviceSettings()));
    EXPECT_EQ(m_device->getPreferredBlockWidth(), c.m_block);
    EXPECT_EQ(m_device->getPreferredBlockHeight(), c.m_block);
    m_device->release();
    m_device = nullptr;
  }
  EXPECT_EQ(zor_getVulkanVendorBlockSize(0), 1u);
}

// Asked for graphics hardware only, the device refuses lavapipe, a physical device of the CPU type,
// in one line, and takes one that reports itself a GPU; asked for nothing, it takes lavapipe.
TEST_F(VulkanDeviceInit, ForGraphicsHardwareOnlyADeviceOfTheCpuTypeIsRefusedInOneLine) {
  GraphicsDeviceSettings hardwareOnly;
  hardwareOnly.m_option1 = GRAPHICS_DEVICE_OPTION_HARDWARE_ONLY;
  const std::string refusal = "Vulkan offers no GPU, only a CPU emulation of one (llvmpipe";
  s_seam = Seam();
  ASSERT_NE(newDevice(), nullptr);
  m_device->setDispatchHook(&replaceEntries, nullptr);
  std::string log = captureStdout([&] { EXPECT_FALSE(initialize(hardwareOnly)); });
  EXPECT_EQ(log.find(refusal), log.rfind(refusal)) << log;
  EXPECT_TRUE(contains(log, refusal)) << log;
  EXPECT_TRUE(contains(log, "refused for GPU rendering")) << log;
  // Refused, the device object holds nothing of the driver's: its instance, with lavapipe's screen
  // and memory, went with the refusal, not when the last holder lets the object go.
  EXPECT_EQ(s_seam.m_instancesDestroyed, 1u);
  // The same device object, asked for nothing, starts on lavapipe.
  ASSERT_TRUE(initialize());
  m_device->release();
  m_device = nullptr;

  for (VkPhysicalDeviceType type : {VK_PHYSICAL_DEVICE_TYPE_INTEGRATED_GPU, VK_PHYSICAL_DEVICE_TYPE_DISCRETE_GPU,
                                    VK_PHYSICAL_DEVICE_TYPE_VIRTUAL_GPU}) {
    SCOPED_TRACE(static_cast<int>(type));
    s_seam = Seam();
    s_seam.m_deviceType = type;
    ASSERT_NE(newDevice(), nullptr);
    m_device->setDispatchHook(&replaceEntries, nullptr);
    log = captureStdout([&] { EXPECT_TRUE(m_device->initialize(m_window, hardwareOnly)); });
    EXPECT_FALSE(contains(log, refusal)) << log;
    m_device->release();
    m_device = nullptr;
  }
  s_seam = Seam();
}

TEST_F(VulkanDeviceInit, AMissingDeviceExtensionOrAFailingCreationFailsAndLeavesNothing) {
  const struct {
    const char* m_droppedExtension;
    const char* m_failingEntry;
    const char* m_expected;
  } cases[] = {
      {"VK_KHR_external_memory", nullptr, "Cannot initialize without mandatory device extension:VK_KHR_external_memory"},
      {"VK_KHR_swapchain", nullptr, "Cannot initialize without mandatory device extension:VK_KHR_swapchain"},
      {nullptr, "vkCreateFence", "vkCreateFence returned error: 0xFFFFFFFE"},
      {nullptr, "vkCreatePipelineCache", "vkCreatePipelineCache returned error: 0xFFFFFFFF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_expected);
    s_seam = Seam();
    s_seam.m_droppedExtension = c.m_droppedExtension;
    s_seam.m_failingEntry = c.m_failingEntry;
    ASSERT_NE(newDevice(), nullptr);
    m_device->setDispatchHook(&replaceEntries, nullptr);
    const std::string log =
        captureStdout([&] { EXPECT_FALSE(m_device->initialize(m_window, GraphicsDeviceSettings())); });
    EXPECT_TRUE(contains(log, c.m_expected)) << log;
    // The validation layer names any object left at the destruction of the device or instance.
    m_device->release();
    m_device = nullptr;
  }
}

TEST_F(VulkanDeviceInit, TheBuiltInResourcesAreMadeAndHoldNoReferenceOnTheDevice) {
  ASSERT_TRUE(initialize());
  // The test's own reference is the only one: the device and its own resources do not keep each
  // other alive.
  EXPECT_EQ(m_device->getRefCount(), 0u);
  IDeviceImageTexture2D* texture = m_device->getEmptyImageTexture2D();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->getWidth(), 32u);
  EXPECT_EQ(texture->getHeight(), 32u);
  EXPECT_EQ(texture->getGraphicsDevice(FALSE), m_device);
  const VulkanStorageBuffer* contours = dynamic_cast<VulkanStorageBuffer*>(m_device->getEmptyPathContoursStorageBuffer());
  const VulkanStorageBuffer* segments = dynamic_cast<VulkanStorageBuffer*>(m_device->getEmptyPathSegmentsStorageBuffer());
  ASSERT_NE(contours, nullptr);
  ASSERT_NE(segments, nullptr);
  EXPECT_EQ(contours->getSize(), 48u);
  EXPECT_EQ(segments->getSize(), 64u);
}

TEST_F(VulkanDeviceInit, AFailingBuiltInResourceFailsTheInitialisationAndLeavesNothing) {
  const struct {
    const char* m_failingEntry;
    VkDeviceSize m_failingStorageSize;
    const char* m_expected;
  } cases[] = {
      {"vkCreateImage", 0, "Unable to create Vulkan fallback texture"},
      {nullptr, 48, "Unable to create Vulkan fallback path contour buffer"},
      {nullptr, 64, "Unable to create Vulkan fallback path segment buffer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_expected);
    s_seam = Seam();
    s_seam.m_failingEntry = c.m_failingEntry;
    s_seam.m_failingStorageSize = c.m_failingStorageSize;
    ASSERT_NE(newDevice(), nullptr);
    m_device->setDispatchHook(&replaceEntries, nullptr);
    const std::string log =
        captureStdout([&] { EXPECT_FALSE(m_device->initialize(m_window, GraphicsDeviceSettings())); });
    EXPECT_TRUE(contains(log, c.m_expected)) << log;
    EXPECT_FALSE(m_device->getConventions().getState().m_initialized);
    // What was made before holds no reference on the device, and goes with it: the validation
    // layer names any object left at the destruction of the device.
    EXPECT_EQ(m_device->getRefCount(), 0u);
    m_device->release();
    m_device = nullptr;
  }
}

}  // namespace zor_vulkan_device_test
