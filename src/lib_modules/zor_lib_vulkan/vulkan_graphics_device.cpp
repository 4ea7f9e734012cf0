/*
 * Brings the Vulkan graphics device up and takes it down again. initialize runs a fixed chain:
 * instance, physical device, queue families, logical device, layouts, frame objects and last the
 * built-in resources, with later steps using handles that earlier ones stored in members. The
 * function table m_vk is filled along the way, its instance entries after the instance and its
 * device entries after the logical device. A failing step just returns false; destroyVulkanObjects
 * then clears up from whatever state was reached, judging by null handles and
 * m_deviceLevelResolved. The same method serves a retry and the destructor.
 */
#include "lib_modules/zor_lib_vulkan/vulkan_graphics_device.h"

#include <iterator>

#include "lib_modules/zor_lib_vulkan/vulkan_buffer.h"
#include "lib_modules/zor_lib_vulkan/vulkan_image_texture_2d.h"
#include "lib_modules/zor_lib_vulkan/vulkan_module.h"
#include "lib_modules/zor_lib_vulkan/vulkan_uniform_buffer.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/base/log.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/graphics/device/gpu_path_data.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/graphics/device/i_device_storage_buffer.h"
#include "zor_common/graphics/values/graphics_device_options.h"
#include "zor_common/graphics/materials/i_uniform_buffer.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_window.h"
#include "zor_common/system/system_enums.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/variant/variable_factories.h"

// The platform structures after the framework's headers, so that Xlib's macros reach none of them.
#include <X11/Xlib.h>
#include <vulkan/vulkan_wayland.h>
#include <vulkan/vulkan_xlib.h>

namespace zor {

namespace {

// On a Vulkan 1.0 instance the device extension VK_KHR_external_memory needs the instance extension
// VK_KHR_external_memory_capabilities, which in turn needs VK_KHR_get_physical_device_properties2:
// both are mandatory with it.
const char* const kInstanceExtensions[] = {"VK_KHR_surface", "VK_KHR_xlib_surface", "VK_KHR_wayland_surface",
                                           "VK_KHR_get_physical_device_properties2",
                                           "VK_KHR_external_memory_capabilities"};
// choosePhysicalDevice checks these names and createLogicalDevice enables them from the same
// array, so a name added here is both required and switched on. kInstanceExtensions works the same
// way within createInstance.
const char* const kDeviceExtensions[] = {"VK_KHR_swapchain", "VK_KHR_external_memory"};

// The extension names a count-then-list enumeration reports, or false with its lines logged.
template <typename F>
bool_t enumerateExtensions(F p_enumerate, const char* p_function, const char* p_emptyMessage,
                           HashSet<String>& p_names) {
  // The first call passes no list and only asks for the number of extensions; the second fills an
  // array of that size.
  uint32_t count = 0;
  VkResult result = p_enumerate(&count, nullptr);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("%s returned error: 0x%X", p_function, static_cast<unsigned int>(result));
    return FALSE;
  }
  if (count == 0) {
    ZOR_LOG_WARN("%s", p_emptyMessage);
    return FALSE;
  }
  Array<VkExtensionProperties> properties;
  properties.resize(count);
  result = p_enumerate(&count, properties.getData());
  // VK_INCOMPLETE means that more extensions exist than the array holds, which can happen if the
  // list grew between the two calls. The names that did fit are still valid, so it is accepted; a
  // mandatory name that was cut off would then be reported by checkMandatory.
  if (result != VK_SUCCESS && result != VK_INCOMPLETE) {
    ZOR_LOG_WARN("%s returned error: 0x%X", p_function, static_cast<unsigned int>(result));
    return FALSE;
  }
  // The second call rewrites count to the number of entries it wrote, so the loop goes by count
  // and not by the size of the array, which may be larger.
  for (uint32_t i = 0; i < count; ++i) {
    p_names.pushBack(String(properties[i].extensionName), nullptr);
  }
  return TRUE;
}

// N is deduced from the array, so the whole list is checked without a separate length. The check
// ends at the first missing name, and only that one is logged.
template <size_t N>
bool_t checkMandatory(const HashSet<String>& p_names, const char* const (&p_wanted)[N], const char* p_kind) {
  for (const char* name : p_wanted) {
    if (!p_names.check(String(name))) {
      ZOR_LOG_WARN("Cannot initialize without mandatory %s extension:%s", p_kind, name);
      return FALSE;
    }
  }
  return TRUE;
}

}  // namespace

// Gives one number that choosePhysicalDevice stores as both block width and block height. A vendor
// that is not listed gets 1, never 0.
uint32_t zor_getVulkanVendorBlockSize(uint32_t p_vendorID) {
  switch (p_vendorID) {
    case 0x13B5:
      return 32;
    case 0x14E4:
      return 128;
    case 0x1010:
      return 64;
    default:
      return 1;
  }
}

// Only sets null handles and defaults here; the Vulkan objects are made by initialize. m_fonts
// takes its log tag from m_conventions, and C++ initialises members in the order of their
// declaration, so m_conventions must stay declared before m_fonts in the class.
VulkanGraphicsDevice::VulkanGraphicsDevice()
    : m_conventions(DeviceBackEndEnum::VULKAN, this),
      m_fonts(zor_getSystemFontFunctions(), m_conventions.getIdentity().m_logTag, 1),
      m_dispatchHook(nullptr),
      m_dispatchHookContext(nullptr),
      m_instance(VK_NULL_HANDLE),
      m_physicalDevice(VK_NULL_HANDLE),
      m_device(VK_NULL_HANDLE),
      m_deviceLevelResolved(FALSE),
      m_properties(),
      m_memoryProperties(),
      m_graphicsFamily(0),
      m_graphicsQueue(VK_NULL_HANDLE),
      m_presentFamily(0),
      m_presentQueue(VK_NULL_HANDLE),
      m_separatePresentQueue(FALSE),
      m_probeSurface(VK_NULL_HANDLE),
      m_frameFence(VK_NULL_HANDLE),
      m_imageAvailableSemaphore(VK_NULL_HANDLE),
      m_renderFinishedSemaphore(VK_NULL_HANDLE),
      m_presentReadySemaphore(VK_NULL_HANDLE),
      m_presentCommandPool(VK_NULL_HANDLE),
      m_graphicsCommandPool(VK_NULL_HANDLE),
      m_frameCommandBuffer(VK_NULL_HANDLE),
      m_pipelineCache(VK_NULL_HANDLE),
      m_sampleCount(VK_SAMPLE_COUNT_1_BIT),
      m_descriptorSetLayout(VK_NULL_HANDLE),
      m_pipelineLayout(VK_NULL_HANDLE),
      m_preRenderingCommandBuffer(VK_NULL_HANDLE),
      m_surfaceDrawable(nullptr),
      m_swapchain(VK_NULL_HANDLE),
      m_currentImage(0),
      m_imageAcquired(FALSE),
      m_imageSemaphorePending(FALSE),
      m_windowResizing(FALSE),
      m_surfaceWidth(0),
      m_surfaceHeight(0),
      m_renderPassFormat(VK_FORMAT_UNDEFINED),
      m_renderPass(VK_NULL_HANDLE),
      m_colorImage(VK_NULL_HANDLE),
      m_colorMemory(VK_NULL_HANDLE),
      m_colorView(VK_NULL_HANDLE),
      m_depthFormat(VK_FORMAT_UNDEFINED),
      m_depthImage(VK_NULL_HANDLE),
      m_depthMemory(VK_NULL_HANDLE),
      m_depthView(VK_NULL_HANDLE),
      m_fontSampler(VK_NULL_HANDLE),
      m_lightVolumeSampler(VK_NULL_HANDLE),
      m_frameCopy(VK_NULL_HANDLE),
      m_frameCopyMemory(VK_NULL_HANDLE),
      m_frameCopyLayout(),
      m_frameCopyValid(FALSE),
      m_captureResolve(VK_NULL_HANDLE),
      m_captureResolveMemory(VK_NULL_HANDLE),
      m_environmentUniformBufferDescriptor(nullptr),
      m_transformUniformBufferDescriptor(nullptr),
      m_glslGenerator(nullptr) {
  m_glslGenerator = zor_createObject<IGLSLGenerator>();
  if (m_glslGenerator == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_glslGenerator != NULL");
  }
  // These numbers must agree with the bindings in createLayouts. Storage buffers start at binding
  // 3 and take 3 bindings, 3 to 5. One mask, one light volume and 8 image textures make 10
  // samplers, which is the size of the range 6 to 15 there. Changing a count on one side alone
  // would make generated shaders and the descriptor set layout disagree.
  m_glslGenerator->setStorageBindingBase(3);
  m_glslGenerator->setStorageBindingCount(3);
  m_glslGenerator->setImageTextureMaskCount(1);
  m_glslGenerator->setLightVolumeTextureCount(1);
  m_glslGenerator->setMaxImageTextures(8);
}

VulkanGraphicsDevice::~VulkanGraphicsDevice() {
  // The count has wrapped past its last holder; one reference back lets the own resources give
  // theirs without destroying the device a second time.
  addRef();
  // Runs before destroyVulkanObjects, while the logical device and the function table are still
  // there.
  releaseDrawingObjects();
  destroyVulkanObjects();
  // The two descriptors are framework objects and not Vulkan handles. destroyVulkanObjects leaves
  // them alone so that they survive a failed or repeated initialisation, and they are given back
  // only here. The loop goes over the addresses of the members so that it can null them too.
  for (IUniformBufferDescriptor** descriptor : {&m_transformUniformBufferDescriptor, &m_environmentUniformBufferDescriptor}) {
    if (*descriptor != nullptr) {
      (*descriptor)->release();
      *descriptor = nullptr;
    }
  }
  if (m_glslGenerator != nullptr) {
    m_glslGenerator->release();
    m_glslGenerator = nullptr;
  }
}

// The string is built on the first call and lives until the program ends, so the returned
// reference stays valid even after this device is gone. getName and getDescription do the same.
const String& VulkanGraphicsDevice::getLongName() const {
  static const String s_name(zor_getDeviceIdentity(DeviceBackEndEnum::VULKAN).m_longName);
  return s_name;
}

const String& VulkanGraphicsDevice::getName() const {
  static const String s_name(zor_getDeviceIdentity(DeviceBackEndEnum::VULKAN).m_name);
  return s_name;
}

const String& VulkanGraphicsDevice::getDescription() const {
  static const String s_description(zor_getDeviceIdentity(DeviceBackEndEnum::VULKAN).m_description);
  return s_description;
}

// The answer depends on the back end alone and reads nothing from the chosen physical device.
void VulkanGraphicsDevice::getCapabilities(HashMap<uint32_t, uint32_t>& p_capabilities) const {
  zor_fillDeviceCapabilities(DeviceBackEndEnum::VULKAN, p_capabilities);
}

// Called right after a level has been resolved, so that a replaced entry is in place before the
// next Vulkan call. The device pass writes its entries after the INSTANCE call, so a device-level
// entry has to be replaced during the DEVICE call; set earlier, it would be overwritten.
void VulkanGraphicsDevice::runDispatchHook(VulkanDispatchLevelEnum p_level) {
  if (m_dispatchHook != nullptr) {
    m_dispatchHook(m_vk, p_level, m_dispatchHookContext);
  }
}

bool_t VulkanGraphicsDevice::initialize(IWindow* p_window, const GraphicsDeviceSettings& p_settings) {
  DeviceState& state = m_conventions.getState();
  // This test must stay ahead of the cleanup below, which would otherwise tear down a device that
  // is in use.
  if (state.m_initialized) {
    ZOR_LOG_WARN("This graphics device has been already initialized");
    return FALSE;
  }
  if (p_window == nullptr) {
    ZOR_LOG_WARN("window is NULL");
    return FALSE;
  }
  // A device that failed once starts again from nothing.
  destroyVulkanObjects();
  // The loader's entry points are global and are filled elsewhere. Without vkCreateInstance there
  // is no way to start, so this is tested before any Vulkan object is made.
  if (g_vulkanLoader.vkCreateInstance == nullptr) {
    ZOR_LOG_WARN("Component module libVulkan is not initialized");
    return FALSE;
  }
  if (!createDeviceObjects(p_window, p_settings)) {
    // A device that failed or refused holds nothing of the driver's: its instance, and with it
    // all the driver made for it, goes now, not when the last holder lets the device go.
    state.m_initialized = FALSE;
    destroyVulkanObjects();
    return FALSE;
  }
  return TRUE;
}

// Runs the creation steps in the order of their dependencies and stops at the first that fails. It
// cleans nothing up itself; initialize does that for every failure.
bool_t VulkanGraphicsDevice::createDeviceObjects(IWindow* p_window, const GraphicsDeviceSettings& p_settings) {
  DeviceState& state = m_conventions.getState();
  const bool_t hardwareOnly = (p_settings.m_option1 & GRAPHICS_DEVICE_OPTION_HARDWARE_ONLY) != 0 ? TRUE : FALSE;
  // The order is fixed by the data: the physical device comes from the instance, the families need
  // both of them and the window's surface, and the logical device needs the chosen families. The
  // || stops the chain at the first failure.
  if (!createInstance() || !choosePhysicalDevice(hardwareOnly) || !chooseQueueFamilies(p_window) ||
      !createLogicalDevice()) {
    return FALSE;
  }
  state.m_settings = p_settings;
  if (!createLayouts() || !createFrameObjects()) {
    return FALSE;
  }
  // Has to come before createBuiltInResources, which passes m_transformUniformBufferDescriptor on
  // when it makes the transform buffer.
  createStandardUniformBlocks();
  // Already set while the built-in resources are being created through the owner's ordinary create
  // methods. If one of them fails, initialize sets it back to FALSE.
  state.m_initialized = TRUE;
  return createBuiltInResources();
}

// Keeps a resource that itself refers to this device without letting the two hold each other
// alive. The references that p_create adds to the device are measured as the rise in its count and
// then given back. For example, if the count goes from 5 to 6, m_deviceReferences becomes 1 and
// one release brings the count back to 5. p_create must therefore not change the count for any
// other reason, and neither may another thread in the meantime.
template <typename R, typename Create>
void VulkanGraphicsDevice::holdOwnResource(OwnResource<R>& p_own, Create p_create) {
  // Lets go of a resource held from before, so that the count read next starts from a settled
  // state.
  dropOwnResource(p_own);
  const uint32_t before = getRefCount();
  p_own.m_resource = p_create();
  p_own.m_deviceReferences = getRefCount() - before;
  for (uint32_t i = 0; i < p_own.m_deviceReferences; ++i) {
    release();
  }
}

// The reverse of holdOwnResource. The device references are restored before the resource is
// released, because the resource gives them back as it goes; in the other order the device's count
// would fall too low and could end the device in the middle of its own cleanup. With an empty
// holder both steps do nothing, so repeated calls are harmless.
template <typename R>
void VulkanGraphicsDevice::dropOwnResource(OwnResource<R>& p_own) {
  for (uint32_t i = 0; i < p_own.m_deviceReferences; ++i) {
    addRef();
  }
  p_own.m_deviceReferences = 0;
  if (p_own.m_resource != nullptr) {
    p_own.m_resource->release();
    p_own.m_resource = nullptr;
  }
}

// Creates the transform uniform buffer and the fallback texture and path buffers, each through
// holdOwnResource so that they do not keep the device alive. A failure returns at once and leaves
// the ones already made to destroyVulkanObjects.
bool_t VulkanGraphicsDevice::createBuiltInResources() {
  holdOwnResource(m_transformDeviceUniformBuffer, [this]() {
    IUniformBuffer* values = zor_createObject<IUniformBuffer>();
    if (values == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "uniformBuffer != NULL");
    }
    values->setName(String("transform"));
    // Index 0 is modelMatrix and index 1 is normalMatrix, the same names in the same order as in
    // the descriptor built by createStandardUniformBlocks. Keep the two lists in step.
    const char* const names[2] = {"modelMatrix", "normalMatrix"};
    for (uint32_t i = 0; i < 2; ++i) {
      VariableValue* value = new VariableValue(VariableTypeEnum::ZOR_VARIABLE_MATRIX4x4_FLOAT);
      value->setName(String(names[i]));
      value->setValueMatrix4x4Float(Matrix4x4<float>());
      values->setUniform(i, value);
    }
    // The create method is reached through the owner and returns a more general type. The cast
    // gives null for a failed creation, which the test after the lambda turns into an error.
    VulkanUniformBuffer* buffer =
        dynamic_cast<VulkanUniformBuffer*>(
            m_conventions.getOwner()->createDeviceUniformBuffer(values, m_transformUniformBufferDescriptor));
    // The local reference is given up whether or not the buffer was created.
    values->release();
    return buffer;
  });
  if (m_transformDeviceUniformBuffer.m_resource == nullptr) {
    ZOR_LOG_WARN("Unable to create Vulkan transform uniform buffer");
    return FALSE;
  }
  holdOwnResource(m_emptyImageTexture2D, [this]() {
    IImage* image = zor_createObject<IImage>();
    if (image == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "image != NULL");
    }
    // A 32 by 32 image in opaque black: the colour channels are 0 and alpha is 1.
    image->init(32, 32, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    image->clearColor(ColorRGBA<float>(0.0f, 0.0f, 0.0f, 1.0f));
    VulkanImageTexture2D* texture = dynamic_cast<VulkanImageTexture2D*>(
        m_conventions.getOwner()->createDeviceImageTexture2DFromImage(32, 32, PixelFormatEnum::RGBA_32, image));
    image->release();
    return texture;
  });
  if (m_emptyImageTexture2D.m_resource == nullptr) {
    ZOR_LOG_WARN("Unable to create Vulkan fallback texture");
    return FALSE;
  }
  holdOwnResource(m_emptyPathContoursStorageBuffer, [this]() {
    // One default-constructed element is uploaded because a Vulkan buffer cannot have size 0. The
    // segment buffer below follows the same pattern.
    GPUPathContourShaderData contour;
    return dynamic_cast<VulkanStorageBuffer*>(m_conventions.getOwner()->createDeviceStorageBuffer(sizeof(contour), &contour));
  });
  if (m_emptyPathContoursStorageBuffer.m_resource == nullptr) {
    ZOR_LOG_WARN("Unable to create Vulkan fallback path contour buffer");
    return FALSE;
  }
  holdOwnResource(m_emptyPathSegmentsStorageBuffer, [this]() {
    GPUPathSegmentShaderData segment;
    return dynamic_cast<VulkanStorageBuffer*>(m_conventions.getOwner()->createDeviceStorageBuffer(sizeof(segment), &segment));
  });
  if (m_emptyPathSegmentsStorageBuffer.m_resource == nullptr) {
    ZOR_LOG_WARN("Unable to create Vulkan fallback path segment buffer");
    return FALSE;
  }
  return TRUE;
}

// Checks the mandatory extensions, creates the instance and resolves the instance-level functions.
// Until that last step m_vk is empty, so the calls before it go through g_vulkanLoader.
bool_t VulkanGraphicsDevice::createInstance() {
  HashSet<String> names;
  if (!enumerateExtensions(
          [](uint32_t* p_count, VkExtensionProperties* p_properties) {
            return g_vulkanLoader.vkEnumerateInstanceExtensionProperties(nullptr, p_count, p_properties);
          },
          "vkEnumerateInstanceExtensionProperties", "Cannot initialize with 0 instance extensions", names) ||
      !checkMandatory(names, kInstanceExtensions, "instance")) {
    return FALSE;
  }
  VkApplicationInfo application = {};
  application.sType = VK_STRUCTURE_TYPE_APPLICATION_INFO;
  application.pApplicationName = "VyxVkGfxContext";
  application.pEngineName = "VyxVkGfxContext";
  application.apiVersion = VK_MAKE_VERSION(1, 0, 0);
  VkInstanceCreateInfo info = {};
  info.sType = VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO;
  info.pApplicationInfo = &application;
  // The count is taken from the array itself, so it follows when an extension is added.
  info.enabledExtensionCount = static_cast<uint32_t>(std::size(kInstanceExtensions));
  info.ppEnabledExtensionNames = kInstanceExtensions;
  const VkResult result = g_vulkanLoader.vkCreateInstance(&info, nullptr, &m_instance);
  if (result == VK_ERROR_INCOMPATIBLE_DRIVER) {
    ZOR_LOG_WARN("Unable to find a compatible Vulkan installable client driver (ICD).");
  } else if (result == VK_ERROR_EXTENSION_NOT_PRESENT) {
    ZOR_LOG_WARN("Unable to find a specified extension library. Make sure your layers path is set appropriately.");
  } else if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkCreateInstance failed with err:0x%X", static_cast<unsigned int>(result));
  }
  if (result != VK_SUCCESS) {
    // The handle has no defined value after a failed call. Nulling it keeps destroyVulkanObjects
    // from destroying an instance that was never made.
    m_instance = VK_NULL_HANDLE;
    return FALSE;
  }
  // On failure the instance stays in m_instance, and destroyVulkanObjects destroys it through the
  // table or, if that entry is missing, through the loader.
  if (!m_vk.resolveInstanceLevel(g_vulkanLoader.vkGetInstanceProcAddr, m_instance)) {
    return FALSE;
  }
  runDispatchHook(VulkanDispatchLevelEnum::INSTANCE);
  return TRUE;
}

// Picks the physical device, checks its extensions and derives the sample count and block size
// from its properties. Needs the instance-level functions resolved by createInstance.
bool_t VulkanGraphicsDevice::choosePhysicalDevice(bool_t p_hardwareOnly) {
  uint32_t count = 0;
  VkResult result = m_vk.vkEnumeratePhysicalDevices(m_instance, &count, nullptr);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkEnumeratePhysicalDevices returned error: 0x%X", static_cast<unsigned int>(result));
    return FALSE;
  }
  if (count == 0) {
    ZOR_LOG_WARN("vkEnumeratePhysicalDevices reported zero accessible devices.");
    return FALSE;
  }
  Array<VkPhysicalDevice> devices;
  devices.resize(count);
  result = m_vk.vkEnumeratePhysicalDevices(m_instance, &count, devices.getData());
  if (result != VK_SUCCESS && result != VK_INCOMPLETE) {
    ZOR_LOG_WARN("vkEnumeratePhysicalDevices returned error: 0x%X", static_cast<unsigned int>(result));
    return FALSE;
  }
  // The first device the loader lists, no scoring; for hardware only, the first that is not an
  // emulation on the processor (Mesa's lavapipe, SwiftShader report the CPU type).
  m_physicalDevice = VK_NULL_HANDLE;
  // The loop condition ends the search as soon as a device is chosen. With a CPU device first and
  // a GPU second, hardware only takes the second, while without that option the first is taken.
  for (uint32_t i = 0; i < count && m_physicalDevice == VK_NULL_HANDLE; ++i) {
    VkPhysicalDeviceProperties properties = {};
    m_vk.vkGetPhysicalDeviceProperties(devices[i], &properties);
    if (!p_hardwareOnly || properties.deviceType != VK_PHYSICAL_DEVICE_TYPE_CPU) {
      m_physicalDevice = devices[i];
    }
  }
  // Reached only when hardware was demanded and each listed device is of the CPU type, so naming
  // the first one is enough for the message.
  if (m_physicalDevice == VK_NULL_HANDLE) {
    VkPhysicalDeviceProperties first = {};
    m_vk.vkGetPhysicalDeviceProperties(devices[0], &first);
    // Makes sure that the name ends within its array before it is turned into a String; the text
    // comes from the driver and is also escaped for the log.
    first.deviceName[VK_MAX_PHYSICAL_DEVICE_NAME_SIZE - 1] = '\0';
    ZOR_LOG_WARN("Vulkan offers no GPU, only a CPU emulation of one (%s%s): refused for GPU rendering",
                 zor_escapeLogText(String(first.deviceName)).getData(), count > 1 ? " and others of the CPU type" : "");
    return FALSE;
  }
  HashSet<String> names;
  const VkPhysicalDevice physical = m_physicalDevice;
  VulkanDispatchTable& vk = m_vk;
  if (!enumerateExtensions(
          [&](uint32_t* p_count, VkExtensionProperties* p_properties) {
            return vk.vkEnumerateDeviceExtensionProperties(physical, nullptr, p_count, p_properties);
          },
          "vkEnumerateDeviceExtensionProperties", "Cannot initialize with 0 device extensions", names) ||
      !checkMandatory(names, kDeviceExtensions, "device")) {
    return FALSE;
  }
  m_vk.vkGetPhysicalDeviceProperties(m_physicalDevice, &m_properties);
  // Colour and depth attachments of one pass need a sample count that both support, so the two
  // masks are intersected and the highest common bit wins. If colour allows 1, 2, 4, 8 and 64
  // (0x4F) and depth allows 1, 2, 4 and 8 (0x0F), the common mask is 0x0F and the result is 8. If
  // no candidate matches, it stays at 1.
  const VkSampleCountFlags counts =
      m_properties.limits.framebufferColorSampleCounts & m_properties.limits.framebufferDepthSampleCounts;
  m_sampleCount = VK_SAMPLE_COUNT_1_BIT;
  for (VkSampleCountFlagBits candidate : {VK_SAMPLE_COUNT_64_BIT, VK_SAMPLE_COUNT_32_BIT, VK_SAMPLE_COUNT_16_BIT,
                                          VK_SAMPLE_COUNT_8_BIT, VK_SAMPLE_COUNT_4_BIT, VK_SAMPLE_COUNT_2_BIT}) {
    if ((counts & candidate) != 0) {
      m_sampleCount = candidate;
      break;
    }
  }
  const uint32_t block = zor_getVulkanVendorBlockSize(m_properties.vendorID);
  m_conventions.getState().m_blockWidth = block;
  m_conventions.getState().m_blockHeight = block;
  return TRUE;
}

// Creates a surface for the window's display system: Wayland when the window says so, and Xlib for
// every other type. The caller owns the result and must destroy it before the instance. Failure is
// logged and returned as a null handle.
VkSurfaceKHR VulkanGraphicsDevice::createSurface(IWindow* p_window) {
  VkSurfaceKHR surface = VK_NULL_HANDLE;
  if (p_window->getSystemDisplayType() == SystemDisplayTypeEnum::WAYLAND) {
    // The window is told about the swapchain before the surface is created on it.
    p_window->setSwapChained(TRUE);
    VkWaylandSurfaceCreateInfoKHR info = {};
    info.sType = VK_STRUCTURE_TYPE_WAYLAND_SURFACE_CREATE_INFO_KHR;
    info.display = reinterpret_cast<wl_display*>(p_window->getOSDisplay());
    info.surface = reinterpret_cast<wl_surface*>(p_window->getOSWindow());
    const VkResult result = m_vk.vkCreateWaylandSurfaceKHR(m_instance, &info, nullptr, &surface);
    if (result != VK_SUCCESS) {
      ZOR_LOG_WARN("vkCreateWaylandSurfaceKHR returned error: 0x%X", static_cast<unsigned int>(result));
      return VK_NULL_HANDLE;
    }
    return surface;
  }
  VkXlibSurfaceCreateInfoKHR info = {};
  info.sType = VK_STRUCTURE_TYPE_XLIB_SURFACE_CREATE_INFO_KHR;
  info.dpy = reinterpret_cast<Display*>(p_window->getOSDisplay());
  // An X11 window is an integer id, hence the static_cast, while the Wayland surface above is a
  // pointer.
  info.window = static_cast<Window>(p_window->getOSWindow());
  const VkResult result = m_vk.vkCreateXlibSurfaceKHR(m_instance, &info, nullptr, &surface);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkCreateXlibSurfaceKHR returned error: 0x%X", static_cast<unsigned int>(result));
    return VK_NULL_HANDLE;
  }
  return surface;
}

// Chooses one family for graphics and one for presenting, which may be the same. Whether a family
// can present depends on the surface, so a probe surface is made from the window just for this
// question. It stays in m_probeSurface until createLogicalDevice destroys it, or
// destroyVulkanObjects does after a failure.
bool_t VulkanGraphicsDevice::chooseQueueFamilies(IWindow* p_window) {
  uint32_t count = 0;
  m_vk.vkGetPhysicalDeviceQueueFamilyProperties(m_physicalDevice, &count, nullptr);
  if (count == 0) {
    return FALSE;
  }
  m_queueFamilies.resize(count);
  m_vk.vkGetPhysicalDeviceQueueFamilyProperties(m_physicalDevice, &count, m_queueFamilies.getData());
  m_probeSurface = createSurface(p_window);
  if (m_probeSurface == VK_NULL_HANDLE) {
    return FALSE;
  }
  Array<VkBool32> presents;
  presents.resize(count);
  for (uint32_t i = 0; i < count; ++i) {
    // Preset to no, so a query that fails without writing an answer counts as a family that cannot
    // present.
    presents[i] = VK_FALSE;
    m_vk.vkGetPhysicalDeviceSurfaceSupportKHR(m_physicalDevice, i, m_probeSurface, &presents[i]);
  }
  const VkQueueFlags wanted = VK_QUEUE_GRAPHICS_BIT | VK_QUEUE_TRANSFER_BIT;
  uint32_t graphics = UINT32_MAX;
  uint32_t present = UINT32_MAX;
  // Prefers a family that can do both, since one queue then serves drawing and presenting. The
  // first family with the wanted flags is remembered, but a later one that can also present
  // replaces it. If family 0 only draws and family 1 draws and presents, both choices become 1.
  for (uint32_t i = 0; i < count; ++i) {
    if ((m_queueFamilies[i].queueFlags & wanted) == wanted) {
      if (graphics == UINT32_MAX) {
        graphics = i;
      }
      if (presents[i] == VK_TRUE) {
        graphics = i;
        present = i;
        break;
      }
    }
  }
  // No family does both, so the first that can present is taken, and createLogicalDevice will then
  // ask for two queues.
  if (present == UINT32_MAX) {
    for (uint32_t i = 0; i < count; ++i) {
      if (presents[i] == VK_TRUE) {
        present = i;
        break;
      }
    }
  }
  if (graphics == UINT32_MAX) {
    ZOR_LOG_WARN("Unable to find graphics queue. Logical device initialization failure");
    return FALSE;
  }
  if (present == UINT32_MAX) {
    ZOR_LOG_WARN("Unable to find present queue. Logical device initialization failure");
    return FALSE;
  }
  m_graphicsFamily = graphics;
  m_presentFamily = present;
  return TRUE;
}

// Creates the logical device, resolves the device-level functions and fetches the queues. The
// probe surface has done its work by then and is destroyed.
bool_t VulkanGraphicsDevice::createLogicalDevice() {
  VkPhysicalDeviceFeatures features = {};
  m_vk.vkGetPhysicalDeviceFeatures(m_physicalDevice, &features);
  // Both queue descriptions point to this variable, so it has to live until vkCreateDevice has
  // returned.
  const float priority = 0.0f;
  VkDeviceQueueCreateInfo queues[2] = {};
  for (VkDeviceQueueCreateInfo& queue : queues) {
    queue.sType = VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO;
    queue.queueCount = 1;
    queue.pQueuePriorities = &priority;
  }
  queues[0].queueFamilyIndex = m_graphicsFamily;
  queues[1].queueFamilyIndex = m_presentFamily;
  // Vulkan does not allow the same family twice in this list, so the second description counts
  // only when the families differ. The flag also decides whether createFrameObjects makes the
  // extra semaphore and the present command pool.
  m_separatePresentQueue = m_presentFamily != m_graphicsFamily ? TRUE : FALSE;
  VkDeviceCreateInfo info = {};
  info.sType = VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO;
  info.queueCreateInfoCount = m_separatePresentQueue ? 2 : 1;
  info.pQueueCreateInfos = queues;
  info.enabledExtensionCount = static_cast<uint32_t>(std::size(kDeviceExtensions));
  info.ppEnabledExtensionNames = kDeviceExtensions;
  // Every feature the device has.
  info.pEnabledFeatures = &features;
  const VkResult result = m_vk.vkCreateDevice(m_physicalDevice, &info, nullptr, &m_device);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkCreateDevice returned error: 0x%X", static_cast<unsigned int>(result));
    m_device = VK_NULL_HANDLE;
    return FALSE;
  }
  // The device already exists here. After a failure m_deviceLevelResolved stays FALSE, and
  // destroyVulkanObjects then skips the calls whose entries may still be null.
  if (!m_vk.resolveDeviceLevel(m_device)) {
    return FALSE;
  }
  m_deviceLevelResolved = TRUE;
  runDispatchHook(VulkanDispatchLevelEnum::DEVICE);
  m_vk.vkGetDeviceQueue(m_device, m_graphicsFamily, 0, &m_graphicsQueue);
  if (m_separatePresentQueue) {
    m_vk.vkGetDeviceQueue(m_device, m_presentFamily, 0, &m_presentQueue);
  } else {
    // With one shared family both members name the same queue, so code that presents can use
    // m_presentQueue in either case.
    m_presentQueue = m_graphicsQueue;
  }
  m_vk.vkDestroySurfaceKHR(m_instance, m_probeSurface, nullptr);
  m_probeSurface = VK_NULL_HANDLE;
  m_vk.vkGetPhysicalDeviceMemoryProperties(m_physicalDevice, &m_memoryProperties);
  return TRUE;
}

// Defines the one descriptor set layout and the pipeline layout built on it. The 16 bindings are
// fixed: 0 to 2 uniform buffers, 3 to 5 storage buffers, 6 to 15 image samplers. The samplers are
// visible to the fragment stage only, the buffers to both stages. The constructor gives the shader
// generator matching numbers.
bool_t VulkanGraphicsDevice::createLayouts() {
  VkDescriptorSetLayoutBinding bindings[16] = {};
  for (uint32_t i = 0; i < 16; ++i) {
    bindings[i].binding = i;
    bindings[i].descriptorCount = 1;
    if (i < 3) {
      bindings[i].descriptorType = VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER;
      bindings[i].stageFlags = VK_SHADER_STAGE_VERTEX_BIT | VK_SHADER_STAGE_FRAGMENT_BIT;
    } else if (i < 6) {
      bindings[i].descriptorType = VK_DESCRIPTOR_TYPE_STORAGE_BUFFER;
      bindings[i].stageFlags = VK_SHADER_STAGE_VERTEX_BIT | VK_SHADER_STAGE_FRAGMENT_BIT;
    } else {
      bindings[i].descriptorType = VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER;
      bindings[i].stageFlags = VK_SHADER_STAGE_FRAGMENT_BIT;
    }
  }
  VkDescriptorSetLayoutCreateInfo setInfo = {};
  setInfo.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_SET_LAYOUT_CREATE_INFO;
  setInfo.bindingCount = 16;
  setInfo.pBindings = bindings;
  VkResult result = m_vk.vkCreateDescriptorSetLayout(m_device, &setInfo, nullptr, &m_descriptorSetLayout);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkCreateDescriptorSetLayout returned error: 0x%X", static_cast<unsigned int>(result));
    m_descriptorSetLayout = VK_NULL_HANDLE;
    return FALSE;
  }
  // The vertex range reaches the viewport size the generated vertex shaders read at 104 and 108.
  const VkPushConstantRange ranges[2] = {{VK_SHADER_STAGE_VERTEX_BIT, 0, 112}, {VK_SHADER_STAGE_FRAGMENT_BIT, 64, 56}};
  VkPipelineLayoutCreateInfo layoutInfo = {};
  layoutInfo.sType = VK_STRUCTURE_TYPE_PIPELINE_LAYOUT_CREATE_INFO;
  layoutInfo.setLayoutCount = 1;
  layoutInfo.pSetLayouts = &m_descriptorSetLayout;
  layoutInfo.pushConstantRangeCount = 2;
  layoutInfo.pPushConstantRanges = ranges;
  result = m_vk.vkCreatePipelineLayout(m_device, &layoutInfo, nullptr, &m_pipelineLayout);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkCreatePipelineLayout returned error: 0x%X", static_cast<unsigned int>(result));
    m_pipelineLayout = VK_NULL_HANDLE;
    return FALSE;
  }
  return TRUE;
}

// Creates the fence, semaphores, command pools, frame command buffer and pipeline cache. A handle
// whose creation failed is set back to null, because destroyVulkanObjects passes these members to
// the destroy functions, which ignore null but not garbage.
bool_t VulkanGraphicsDevice::createFrameObjects() {
  VkFenceCreateInfo fenceInfo = {};
  fenceInfo.sType = VK_STRUCTURE_TYPE_FENCE_CREATE_INFO;
  // Created signalled, so a wait on it before anything has been submitted returns at once and does
  // not block for ever.
  fenceInfo.flags = VK_FENCE_CREATE_SIGNALED_BIT;
  VkResult result = m_vk.vkCreateFence(m_device, &fenceInfo, nullptr, &m_frameFence);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkCreateFence returned error: 0x%X", static_cast<unsigned int>(result));
    m_frameFence = VK_NULL_HANDLE;
    return FALSE;
  }
  VkSemaphoreCreateInfo semaphoreInfo = {};
  semaphoreInfo.sType = VK_STRUCTURE_TYPE_SEMAPHORE_CREATE_INFO;
  VkSemaphore* semaphores[3] = {&m_imageAvailableSemaphore, &m_renderFinishedSemaphore, &m_presentReadySemaphore};
  // The order of the array matters: m_presentReadySemaphore is last, so it is left out, and stays
  // null, when drawing and presenting share a family.
  for (uint32_t i = 0; i < (m_separatePresentQueue ? 3u : 2u); ++i) {
    result = m_vk.vkCreateSemaphore(m_device, &semaphoreInfo, nullptr, semaphores[i]);
    if (result != VK_SUCCESS) {
      ZOR_LOG_WARN("vkCreateSemaphore returned error: 0x%X", static_cast<unsigned int>(result));
      *semaphores[i] = VK_NULL_HANDLE;
      return FALSE;
    }
  }
  VkCommandPoolCreateInfo poolInfo = {};
  poolInfo.sType = VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO;
  // A command pool belongs to a single queue family, so a separate present family needs its own.
  // This pool is made before the flags are set below and therefore does not allow its buffers to
  // be reset one by one.
  if (m_separatePresentQueue) {
    poolInfo.queueFamilyIndex = m_presentFamily;
    result = m_vk.vkCreateCommandPool(m_device, &poolInfo, nullptr, &m_presentCommandPool);
    if (result != VK_SUCCESS) {
      ZOR_LOG_WARN("vkCreateCommandPool returned error: 0x%X", static_cast<unsigned int>(result));
      m_presentCommandPool = VK_NULL_HANDLE;
      return FALSE;
    }
  }
  // The frame command buffer is reset every frame.
  poolInfo.flags = VK_COMMAND_POOL_CREATE_RESET_COMMAND_BUFFER_BIT;
  poolInfo.queueFamilyIndex = m_graphicsFamily;
  result = m_vk.vkCreateCommandPool(m_device, &poolInfo, nullptr, &m_graphicsCommandPool);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkCreateCommandPool returned error: 0x%X", static_cast<unsigned int>(result));
    m_graphicsCommandPool = VK_NULL_HANDLE;
    return FALSE;
  }
  VkCommandBufferAllocateInfo bufferInfo = {};
  bufferInfo.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO;
  bufferInfo.commandPool = m_graphicsCommandPool;
  bufferInfo.level = VK_COMMAND_BUFFER_LEVEL_PRIMARY;
  bufferInfo.commandBufferCount = 1;
  result = m_vk.vkAllocateCommandBuffers(m_device, &bufferInfo, &m_frameCommandBuffer);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkAllocateCommandBuffers returned error: 0x%X", static_cast<unsigned int>(result));
    m_frameCommandBuffer = VK_NULL_HANDLE;
    return FALSE;
  }
  VkPipelineCacheCreateInfo cacheInfo = {};
  cacheInfo.sType = VK_STRUCTURE_TYPE_PIPELINE_CACHE_CREATE_INFO;
  result = m_vk.vkCreatePipelineCache(m_device, &cacheInfo, nullptr, &m_pipelineCache);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkCreatePipelineCache returned error: 0x%X", static_cast<unsigned int>(result));
    m_pipelineCache = VK_NULL_HANDLE;
    return FALSE;
  }
  return TRUE;
}

// Describes the two standard uniform blocks, environment and transform, as lists of named and
// typed variables. A descriptor that is already there is kept, because it outlives
// destroyVulkanObjects and a second initialisation would otherwise leak it or fill it twice.
void VulkanGraphicsDevice::createStandardUniformBlocks() {
  if (m_environmentUniformBufferDescriptor == nullptr) {
    m_environmentUniformBufferDescriptor = zor_createObject<IUniformBufferDescriptor>();
    if (m_environmentUniformBufferDescriptor == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_environmentUniformBufferDescriptor != NULL");
    }
    IUniformBufferDescriptor* environment = m_environmentUniformBufferDescriptor;
    environment->setName(String("environment"));
    environment->setTypeName(String("EnvironmentUBO"));
    const VariableCategoryEnum matrix = VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_MATRIX;
    const VariableCategoryEnum scalar = VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR;
    // The variables are appended one after another, so the order of these calls is the order of
    // the members in the block. Insert or move one only together with the code that relies on that
    // order.
    environment->pushBackDescriptor(
        zor_createVariableDescriptor<Matrix4x4<float>>(String("projectionMatrix"), matrix, FALSE, nullptr));
    environment->pushBackDescriptor(
        zor_createVariableDescriptor<Matrix4x4<float>>(String("worldViewMatrix"), matrix, FALSE, nullptr));
    environment->pushBackDescriptor(zor_createVariableDescriptor<float>(String("time"), scalar, FALSE, nullptr));
    environment->pushBackDescriptor(
        zor_createVariableDescriptor<float>(String("fogStartDistance"), scalar, FALSE, nullptr));
    environment->pushBackDescriptor(
        zor_createVariableDescriptor<float>(String("fogEndDistance"), scalar, FALSE, nullptr));
    environment->pushBackDescriptor(zor_createVariableDescriptor<ColorRGB<float>>(
        String("fogMaxDecay"), VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_COLOR, FALSE, nullptr));
    environment->pushBackDescriptor(
        zor_createVariableDescriptor<Matrix4x4<float>>(String("lightVolumeTransformMatrix"), matrix, FALSE, nullptr));
    environment->pushBackDescriptor(
        zor_createVariableDescriptor<unsigned int>(String("lightVolumeEnabled"), scalar, FALSE, nullptr));
  }
  if (m_transformUniformBufferDescriptor == nullptr) {
    m_transformUniformBufferDescriptor = zor_createObject<IUniformBufferDescriptor>();
    if (m_transformUniformBufferDescriptor == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_transformUniformBufferDescriptor != NULL");
    }
    IUniformBufferDescriptor* transform = m_transformUniformBufferDescriptor;
    transform->setName(String("transform"));
    transform->setTypeName(String("TransformUBO"));
    const VariableCategoryEnum matrix = VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_MATRIX;
    // The same order as the values set in createBuiltInResources.
    transform->pushBackDescriptor(
        zor_createVariableDescriptor<Matrix4x4<float>>(String("modelMatrix"), matrix, FALSE, nullptr));
    transform->pushBackDescriptor(
        zor_createVariableDescriptor<Matrix4x4<float>>(String("normalMatrix"), matrix, FALSE, nullptr));
  }
}

// Destroys whatever initialisation has made so far and puts the members back to their empty state.
// It works after a failure at any step and may be called again, since all it tests is null by
// then. The order runs from dependent to owner: resources, objects of the device, the device, the
// surface, the instance.
void VulkanGraphicsDevice::destroyVulkanObjects() {
  // The own resources first, while the objects they name are still there; in the reverse order of
  // their creation.
  dropOwnResource(m_emptyPathSegmentsStorageBuffer);
  dropOwnResource(m_emptyPathContoursStorageBuffer);
  dropOwnResource(m_emptyImageTexture2D);
  dropOwnResource(m_transformDeviceUniformBuffer);
  // Only with the whole device level resolved are the functions used in this block known to be
  // non-null.
  if (m_device != VK_NULL_HANDLE && m_deviceLevelResolved) {
    // Vulkan objects must not be destroyed while the GPU still uses them, so all submitted work is
    // awaited first.
    m_vk.vkDeviceWaitIdle(m_device);
    releaseFilterResources();
    destroySurfaceObjects();
    releaseMemoryPool();
    m_vk.vkDestroyPipelineCache(m_device, m_pipelineCache, nullptr);
    // The destroy calls around this accept a null handle, but vkFreeCommandBuffers needs a valid
    // pool. A buffer that exists implies a pool that exists, so this one test covers both.
    if (m_frameCommandBuffer != VK_NULL_HANDLE) {
      m_vk.vkFreeCommandBuffers(m_device, m_graphicsCommandPool, 1, &m_frameCommandBuffer);
    }
    m_vk.vkDestroyCommandPool(m_device, m_graphicsCommandPool, nullptr);
    m_vk.vkDestroyCommandPool(m_device, m_presentCommandPool, nullptr);
    m_vk.vkDestroySemaphore(m_device, m_presentReadySemaphore, nullptr);
    m_vk.vkDestroySemaphore(m_device, m_renderFinishedSemaphore, nullptr);
    m_vk.vkDestroySemaphore(m_device, m_imageAvailableSemaphore, nullptr);
    m_vk.vkDestroyFence(m_device, m_frameFence, nullptr);
    m_vk.vkDestroyPipelineLayout(m_device, m_pipelineLayout, nullptr);
    m_vk.vkDestroyDescriptorSetLayout(m_device, m_descriptorSetLayout, nullptr);
  }
  // Tested apart from the block above: if resolving the device level stopped halfway,
  // vkDestroyDevice, the first device entry in the list, may still have been loaded, and the
  // device can then be destroyed.
  if (m_device != VK_NULL_HANDLE && m_vk.vkDestroyDevice != nullptr) {
    m_vk.vkDestroyDevice(m_device, nullptr);
  }
  // The probe surface is still set only if initialisation failed between chooseQueueFamilies and
  // the end of createLogicalDevice; otherwise the handle is null and the call does nothing. A
  // surface has to go before its instance.
  if (m_instance != VK_NULL_HANDLE && m_vk.vkDestroySurfaceKHR != nullptr) {
    m_vk.vkDestroySurfaceKHR(m_instance, m_probeSurface, nullptr);
  }
  if (m_instance != VK_NULL_HANDLE) {
    // Without the instance level resolved, the loader's own entry gives the destroy function.
    PFN_vkDestroyInstance destroyInstance = m_vk.vkDestroyInstance;
    // vkDestroyInstance is the first entry to be resolved, so it is missing only if that very
    // lookup failed.
    if (destroyInstance == nullptr && g_vulkanLoader.vkGetInstanceProcAddr != nullptr) {
      destroyInstance =
          reinterpret_cast<PFN_vkDestroyInstance>(g_vulkanLoader.vkGetInstanceProcAddr(m_instance, "vkDestroyInstance"));
    }
    if (destroyInstance != nullptr) {
      destroyInstance(m_instance, nullptr);
    }
  }
  // Nulling the handles makes a second call harmless and lets initialize start over on the same
  // object.
  m_instance = VK_NULL_HANDLE;
  m_physicalDevice = VK_NULL_HANDLE;
  m_device = VK_NULL_HANDLE;
  m_deviceLevelResolved = FALSE;
  m_graphicsQueue = VK_NULL_HANDLE;
  m_presentQueue = VK_NULL_HANDLE;
  m_separatePresentQueue = FALSE;
  m_probeSurface = VK_NULL_HANDLE;
  m_frameFence = VK_NULL_HANDLE;
  m_imageAvailableSemaphore = VK_NULL_HANDLE;
  m_renderFinishedSemaphore = VK_NULL_HANDLE;
  m_presentReadySemaphore = VK_NULL_HANDLE;
  m_presentCommandPool = VK_NULL_HANDLE;
  m_graphicsCommandPool = VK_NULL_HANDLE;
  m_frameCommandBuffer = VK_NULL_HANDLE;
  m_pipelineCache = VK_NULL_HANDLE;
  m_descriptorSetLayout = VK_NULL_HANDLE;
  m_pipelineLayout = VK_NULL_HANDLE;
  m_queueFamilies.clear();
  // Comes last because the destroy calls above go through this table. Emptying it also keeps
  // entries of the old instance and device from being used with new ones.
  m_vk.clear();
}

}  // namespace zor
