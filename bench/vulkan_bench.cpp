// The Vulkan device against a bare Vulkan loop on the same loader and driver (lavapipe), at
// 1920 x 1080 in a window under Xvfb: each frame uploads 10 % of the frame's 32 x 32 blocks into a
// texture, clears the frame and presents it. The bare loop converts the same blocks into one
// staging buffer, copies them with vkCmdCopyBufferToImage, and runs the same render pass as the
// device (a 4-sample colour target and a 4-sample D32S8 depth target cleared, the colour resolved
// into the swapchain image) before it presents in the device's present mode; the device adds its
// checks, its region walk and its frame cycle.
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "lib_modules/zor_lib_vulkan/vulkan_graphics_device.h"
#include "lib_modules/zor_lib_vulkan/vulkan_module.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/graphics/device/i_device_drawable.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/i_window.h"
#include "zor_system/system_module.h"
#include "zor_system/xvfb_server.h"

#include <vulkan/vulkan_xlib.h>

namespace {

using namespace zor;

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;
constexpr int BLOCK = 32;

// One block in ten of the frame's 60 x 34 grid, spread over the frame.
std::vector<Rect<int>> changedBlocks() {
  std::vector<Rect<int>> blocks;
  const int columns = (WIDTH + BLOCK - 1) / BLOCK;
  const int rows = (HEIGHT + BLOCK - 1) / BLOCK;
  for (int i = 0; i < columns * rows; i += 10) {
    const int x = (i % columns) * BLOCK;
    const int y = (i / columns) * BLOCK;
    blocks.push_back(Rect<int>(x, y, std::min(BLOCK, WIDTH - x), std::min(BLOCK, HEIGHT - y)));
  }
  return blocks;
}

IImage* frameImage() {
  IImage* image = zor_createObject<IImage>();
  image->init(WIDTH, HEIGHT, 0, PixelFormatEnum::BGRX_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  for (uint64_t i = 0; i < image->getSize(); ++i) {
    image->getData()[i] = static_cast<uint8_t>(i * 7);
  }
  return image;
}

// The X server, the window and the module, shared by both halves.
struct Session {
  zor_system_test::XvfbServer* m_server = nullptr;
  ISystemDisplay* m_display = nullptr;
  IWindow* m_window = nullptr;
};

Session& session() {
  static Session s_session;
  if (s_session.m_window == nullptr) {
    setenv("VK_ICD_FILENAMES", "/usr/share/vulkan/icd.d/lvp_icd.x86_64.json", 1);
    // The driver's Wayland client looks for a runtime directory: a private one keeps it quiet.
    static char s_runtime[] = "/tmp/zor_vulkan_bench_XXXXXX";
    if (mkdtemp(s_runtime) != nullptr) {
      setenv("XDG_RUNTIME_DIR", s_runtime, 1);
    }
    zor_system_test::XvfbServer::Options options;
    options.screen = "2048x1200x24";
    options.dpi = 96;
    s_session.m_server = new zor_system_test::XvfbServer(options);
    installCore();
    ApplicationData* appData = installBenchApplicationData();
    if (s_session.m_server->getDisplay().empty() || !systemInitialize(appData) || !libVulkanInitialize(appData)) {
      abort();
    }
    s_session.m_display = zor_createObjectAs<ISystemDisplay>(String("X11SystemDisplay"));
    if (s_session.m_display == nullptr || !s_session.m_display->start(String(s_session.m_server->getDisplay().c_str()), FALSE)) {
      abort();
    }
    s_session.m_window = s_session.m_display->createWindow();
    s_session.m_window->setDecoration(FALSE);
    s_session.m_window->setRect(Rect<double>(0, 0, WIDTH, HEIGHT), FALSE);
    if (!s_session.m_window->start()) {
      abort();
    }
  }
  return s_session;
}

void deviceFrames(benchmark::State& p_state) {
  Session& s = session();
  VulkanGraphicsDevice* device = new VulkanGraphicsDevice();
  if (!device->initialize(s.m_window, GraphicsDeviceSettings())) {
    abort();
  }
  IDeviceDrawable* drawable = device->createWindowDrawable(s.m_window);
  device->setDrawableForRendering(drawable);
  if (!device->prepareForRendering()) {
    abort();
  }
  IImage* image = frameImage();
  IDeviceImageTexture2D* texture = device->createDeviceImageTexture2DFromImage(WIDTH, HEIGHT, PixelFormatEnum::RGBA_32, image);
  Array<Rect<int>> changed;
  for (const Rect<int>& block : changedBlocks()) {
    changed.pushBack(block);
  }
  for (auto _ : p_state) {
    device->updateDeviceTexture2DSubImage(texture, Rect<int>(0, 0, WIDTH, HEIGHT), &changed, 0, 0, image);
    device->beginFrameRendering(ColorRGBA<float>(0.2f, 0.4f, 0.6f, 1.0f), 1.0f);
    device->endFrameRendering(TRUE);
  }
  device->submitPendingUploads();
  texture->release();
  image->release();
  drawable->release();
  device->release();
}

// The entry points the bare loop calls, fetched as the device fetches them.
#define BARE_ENTRIES(X)                                                                                         \
  X(vkDestroyInstance) X(vkEnumeratePhysicalDevices) X(vkGetPhysicalDeviceMemoryProperties) X(vkCreateDevice)   \
  X(vkDestroyDevice) X(vkGetDeviceQueue) X(vkCreateXlibSurfaceKHR) X(vkDestroySurfaceKHR)                       \
  X(vkGetPhysicalDeviceSurfaceCapabilitiesKHR) X(vkCreateSwapchainKHR) X(vkDestroySwapchainKHR)                 \
  X(vkGetSwapchainImagesKHR) X(vkAcquireNextImageKHR) X(vkQueuePresentKHR) X(vkCreateBuffer) X(vkDestroyBuffer) \
  X(vkCreateImage) X(vkDestroyImage) X(vkGetBufferMemoryRequirements) X(vkGetImageMemoryRequirements)           \
  X(vkAllocateMemory) X(vkFreeMemory) X(vkBindBufferMemory) X(vkBindImageMemory) X(vkMapMemory)                 \
  X(vkCreateCommandPool) X(vkDestroyCommandPool) X(vkAllocateCommandBuffers) X(vkBeginCommandBuffer)            \
  X(vkEndCommandBuffer) X(vkResetCommandBuffer) X(vkCmdPipelineBarrier) X(vkCmdCopyBufferToImage)               \
  X(vkQueueSubmit) X(vkQueueWaitIdle) X(vkCreateSemaphore) X(vkDestroySemaphore)                                \
  X(vkDeviceWaitIdle) X(vkGetPhysicalDeviceSurfacePresentModesKHR) X(vkCreateImageView) X(vkDestroyImageView)   \
  X(vkCreateRenderPass) X(vkDestroyRenderPass) X(vkCreateFramebuffer) X(vkDestroyFramebuffer)                   \
  X(vkCmdBeginRenderPass) X(vkCmdEndRenderPass)

struct Bare {
#define BARE_MEMBER(p_name) PFN_##p_name p_name = nullptr;
  BARE_ENTRIES(BARE_MEMBER)
#undef BARE_MEMBER
};

uint32_t memoryType(const VkPhysicalDeviceMemoryProperties& p_properties, uint32_t p_bits, VkMemoryPropertyFlags p_flags) {
  for (uint32_t i = 0; i < p_properties.memoryTypeCount; ++i) {
    if ((p_bits & (1u << i)) != 0 && (p_properties.memoryTypes[i].propertyFlags & p_flags) == p_flags) {
      return i;
    }
  }
  abort();
}

void barrier(Bare& p_vk, VkCommandBuffer p_commands, VkImage p_image, VkImageLayout p_from, VkImageLayout p_to) {
  VkImageMemoryBarrier b = {};
  b.sType = VK_STRUCTURE_TYPE_IMAGE_MEMORY_BARRIER;
  b.srcAccessMask = VK_ACCESS_MEMORY_WRITE_BIT;
  b.dstAccessMask = VK_ACCESS_MEMORY_READ_BIT | VK_ACCESS_MEMORY_WRITE_BIT;
  b.oldLayout = p_from;
  b.newLayout = p_to;
  b.srcQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
  b.dstQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
  b.image = p_image;
  b.subresourceRange = VkImageSubresourceRange{VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, 1};
  p_vk.vkCmdPipelineBarrier(p_commands, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, 0, 0,
                            nullptr, 0, nullptr, 1, &b);
}

// A device-local image and its view, as the device makes its targets.
struct Target {
  VkImage m_image = VK_NULL_HANDLE;
  VkDeviceMemory m_memory = VK_NULL_HANDLE;
  VkImageView m_view = VK_NULL_HANDLE;
};

VkImageView imageView(Bare& p_vk, VkDevice p_device, VkImage p_image, VkFormat p_format, VkImageAspectFlags p_aspect) {
  VkImageViewCreateInfo info = {};
  info.sType = VK_STRUCTURE_TYPE_IMAGE_VIEW_CREATE_INFO;
  info.image = p_image;
  info.viewType = VK_IMAGE_VIEW_TYPE_2D;
  info.format = p_format;
  info.subresourceRange = VkImageSubresourceRange{p_aspect, 0, 1, 0, 1};
  VkImageView view = VK_NULL_HANDLE;
  if (p_vk.vkCreateImageView(p_device, &info, nullptr, &view) != VK_SUCCESS) {
    abort();
  }
  return view;
}

Target sampledTarget(Bare& p_vk, VkDevice p_device, const VkPhysicalDeviceMemoryProperties& p_memory, VkExtent2D p_extent,
                     VkFormat p_format, VkImageUsageFlags p_usage, VkImageAspectFlags p_aspect) {
  VkImageCreateInfo info = {};
  info.sType = VK_STRUCTURE_TYPE_IMAGE_CREATE_INFO;
  info.imageType = VK_IMAGE_TYPE_2D;
  info.format = p_format;
  info.extent = VkExtent3D{p_extent.width, p_extent.height, 1};
  info.mipLevels = 1;
  info.arrayLayers = 1;
  info.samples = VK_SAMPLE_COUNT_4_BIT;
  info.tiling = VK_IMAGE_TILING_OPTIMAL;
  info.usage = p_usage;
  Target target;
  if (p_vk.vkCreateImage(p_device, &info, nullptr, &target.m_image) != VK_SUCCESS) {
    abort();
  }
  VkMemoryRequirements requirements = {};
  p_vk.vkGetImageMemoryRequirements(p_device, target.m_image, &requirements);
  VkMemoryAllocateInfo allocation = {};
  allocation.sType = VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO;
  allocation.allocationSize = requirements.size;
  allocation.memoryTypeIndex = memoryType(p_memory, requirements.memoryTypeBits, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT);
  p_vk.vkAllocateMemory(p_device, &allocation, nullptr, &target.m_memory);
  p_vk.vkBindImageMemory(p_device, target.m_image, target.m_memory, 0);
  target.m_view = imageView(p_vk, p_device, target.m_image, p_format, p_aspect);
  return target;
}

void destroyTarget(Bare& p_vk, VkDevice p_device, Target& p_target) {
  p_vk.vkDestroyImageView(p_device, p_target.m_view, nullptr);
  p_vk.vkDestroyImage(p_device, p_target.m_image, nullptr);
  p_vk.vkFreeMemory(p_device, p_target.m_memory, nullptr);
}

// The device's own pass, as lavapipe gives it: 4-sample colour and depth cleared, the colour
// resolved into the swapchain image.
VkRenderPass renderPass(Bare& p_vk, VkDevice p_device) {
  const VulkanFramePass description(VK_FORMAT_B8G8R8A8_UNORM, VK_FORMAT_D32_SFLOAT_S8_UINT, VK_SAMPLE_COUNT_4_BIT);
  VkRenderPass pass = VK_NULL_HANDLE;
  if (p_vk.vkCreateRenderPass(p_device, &description.m_info, nullptr, &pass) != VK_SUCCESS) {
    abort();
  }
  return pass;
}

void bareFrames(benchmark::State& p_state) {
  Session& s = session();
  Bare vk;
  const char* instanceExtensions[] = {"VK_KHR_surface", "VK_KHR_xlib_surface"};
  VkInstanceCreateInfo instanceInfo = {};
  instanceInfo.sType = VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO;
  instanceInfo.enabledExtensionCount = 2;
  instanceInfo.ppEnabledExtensionNames = instanceExtensions;
  VkInstance instance = VK_NULL_HANDLE;
  if (g_vulkanLoader.vkCreateInstance(&instanceInfo, nullptr, &instance) != VK_SUCCESS) {
    abort();
  }
#define BARE_RESOLVE(p_name) \
  vk.p_name = reinterpret_cast<PFN_##p_name>(g_vulkanLoader.vkGetInstanceProcAddr(instance, #p_name));
  BARE_ENTRIES(BARE_RESOLVE)
#undef BARE_RESOLVE
  uint32_t count = 1;
  VkPhysicalDevice physical = VK_NULL_HANDLE;
  vk.vkEnumeratePhysicalDevices(instance, &count, &physical);
  VkPhysicalDeviceMemoryProperties memory = {};
  vk.vkGetPhysicalDeviceMemoryProperties(physical, &memory);
  const float priority = 0.0f;
  VkDeviceQueueCreateInfo queueInfo = {};
  queueInfo.sType = VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO;
  queueInfo.queueCount = 1;
  queueInfo.pQueuePriorities = &priority;
  const char* deviceExtensions[] = {"VK_KHR_swapchain"};
  VkDeviceCreateInfo deviceInfo = {};
  deviceInfo.sType = VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO;
  deviceInfo.queueCreateInfoCount = 1;
  deviceInfo.pQueueCreateInfos = &queueInfo;
  deviceInfo.enabledExtensionCount = 1;
  deviceInfo.ppEnabledExtensionNames = deviceExtensions;
  VkDevice device = VK_NULL_HANDLE;
  if (vk.vkCreateDevice(physical, &deviceInfo, nullptr, &device) != VK_SUCCESS) {
    abort();
  }
  VkQueue queue = VK_NULL_HANDLE;
  vk.vkGetDeviceQueue(device, 0, 0, &queue);
  VkXlibSurfaceCreateInfoKHR surfaceInfo = {};
  surfaceInfo.sType = VK_STRUCTURE_TYPE_XLIB_SURFACE_CREATE_INFO_KHR;
  surfaceInfo.dpy = reinterpret_cast<Display*>(s.m_window->getOSDisplay());
  surfaceInfo.window = static_cast<Window>(s.m_window->getOSWindow());
  VkSurfaceKHR surface = VK_NULL_HANDLE;
  vk.vkCreateXlibSurfaceKHR(instance, &surfaceInfo, nullptr, &surface);
  VkSurfaceCapabilitiesKHR capabilities = {};
  vk.vkGetPhysicalDeviceSurfaceCapabilitiesKHR(physical, surface, &capabilities);
  VkSwapchainCreateInfoKHR swapchainInfo = {};
  swapchainInfo.sType = VK_STRUCTURE_TYPE_SWAPCHAIN_CREATE_INFO_KHR;
  swapchainInfo.surface = surface;
  swapchainInfo.minImageCount = std::max(capabilities.minImageCount, 2u);
  swapchainInfo.imageFormat = VK_FORMAT_B8G8R8A8_UNORM;
  swapchainInfo.imageColorSpace = VK_COLOR_SPACE_SRGB_NONLINEAR_KHR;
  swapchainInfo.imageExtent = capabilities.currentExtent;
  swapchainInfo.imageArrayLayers = 1;
  swapchainInfo.imageUsage = VK_IMAGE_USAGE_TRANSFER_DST_BIT | VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT;
  swapchainInfo.preTransform = VK_SURFACE_TRANSFORM_IDENTITY_BIT_KHR;
  swapchainInfo.compositeAlpha = VK_COMPOSITE_ALPHA_OPAQUE_BIT_KHR;
  // The device's choice without vertical sync: mailbox where listed, else immediate.
  swapchainInfo.presentMode = VK_PRESENT_MODE_IMMEDIATE_KHR;
  count = 0;
  vk.vkGetPhysicalDeviceSurfacePresentModesKHR(physical, surface, &count, nullptr);
  std::vector<VkPresentModeKHR> modes(count);
  vk.vkGetPhysicalDeviceSurfacePresentModesKHR(physical, surface, &count, modes.data());
  for (VkPresentModeKHR mode : modes) {
    if (mode == VK_PRESENT_MODE_MAILBOX_KHR) {
      swapchainInfo.presentMode = mode;
    }
  }
  swapchainInfo.clipped = VK_TRUE;
  VkSwapchainKHR swapchain = VK_NULL_HANDLE;
  if (vk.vkCreateSwapchainKHR(device, &swapchainInfo, nullptr, &swapchain) != VK_SUCCESS) {
    abort();
  }
  count = 0;
  vk.vkGetSwapchainImagesKHR(device, swapchain, &count, nullptr);
  std::vector<VkImage> images(count);
  vk.vkGetSwapchainImagesKHR(device, swapchain, &count, images.data());
  Target colourTarget = sampledTarget(vk, device, memory, capabilities.currentExtent, VK_FORMAT_B8G8R8A8_UNORM,
                                      VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT | VK_IMAGE_USAGE_TRANSFER_SRC_BIT,
                                      VK_IMAGE_ASPECT_COLOR_BIT);
  Target depthTarget = sampledTarget(vk, device, memory, capabilities.currentExtent, VK_FORMAT_D32_SFLOAT_S8_UINT,
                                     VK_IMAGE_USAGE_DEPTH_STENCIL_ATTACHMENT_BIT | VK_IMAGE_USAGE_TRANSIENT_ATTACHMENT_BIT,
                                     VK_IMAGE_ASPECT_DEPTH_BIT | VK_IMAGE_ASPECT_STENCIL_BIT);
  const VkRenderPass pass = renderPass(vk, device);
  std::vector<VkImageView> views;
  std::vector<VkFramebuffer> framebuffers;
  for (VkImage swapchainImage : images) {
    views.push_back(imageView(vk, device, swapchainImage, VK_FORMAT_B8G8R8A8_UNORM, VK_IMAGE_ASPECT_COLOR_BIT));
    const VkImageView attachments[3] = {colourTarget.m_view, depthTarget.m_view, views.back()};
    VkFramebufferCreateInfo framebufferInfo = {};
    framebufferInfo.sType = VK_STRUCTURE_TYPE_FRAMEBUFFER_CREATE_INFO;
    framebufferInfo.renderPass = pass;
    framebufferInfo.attachmentCount = 3;
    framebufferInfo.pAttachments = attachments;
    framebufferInfo.width = capabilities.currentExtent.width;
    framebufferInfo.height = capabilities.currentExtent.height;
    framebufferInfo.layers = 1;
    VkFramebuffer framebuffer = VK_NULL_HANDLE;
    if (vk.vkCreateFramebuffer(device, &framebufferInfo, nullptr, &framebuffer) != VK_SUCCESS) {
      abort();
    }
    framebuffers.push_back(framebuffer);
  }
  // The texture and its one staging buffer.
  VkImageCreateInfo textureInfo = {};
  textureInfo.sType = VK_STRUCTURE_TYPE_IMAGE_CREATE_INFO;
  textureInfo.imageType = VK_IMAGE_TYPE_2D;
  textureInfo.format = VK_FORMAT_R8G8B8A8_UNORM;
  textureInfo.extent = VkExtent3D{WIDTH, HEIGHT, 1};
  textureInfo.mipLevels = 1;
  textureInfo.arrayLayers = 1;
  textureInfo.samples = VK_SAMPLE_COUNT_1_BIT;
  textureInfo.tiling = VK_IMAGE_TILING_OPTIMAL;
  textureInfo.usage = VK_IMAGE_USAGE_TRANSFER_DST_BIT | VK_IMAGE_USAGE_SAMPLED_BIT;
  VkImage texture = VK_NULL_HANDLE;
  vk.vkCreateImage(device, &textureInfo, nullptr, &texture);
  VkMemoryRequirements requirements = {};
  vk.vkGetImageMemoryRequirements(device, texture, &requirements);
  VkMemoryAllocateInfo allocation = {};
  allocation.sType = VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO;
  allocation.allocationSize = requirements.size;
  allocation.memoryTypeIndex = memoryType(memory, requirements.memoryTypeBits, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT);
  VkDeviceMemory textureMemory = VK_NULL_HANDLE;
  vk.vkAllocateMemory(device, &allocation, nullptr, &textureMemory);
  vk.vkBindImageMemory(device, texture, textureMemory, 0);
  VkBufferCreateInfo stagingInfo = {};
  stagingInfo.sType = VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO;
  stagingInfo.size = static_cast<VkDeviceSize>(WIDTH) * HEIGHT * 4;
  stagingInfo.usage = VK_BUFFER_USAGE_TRANSFER_SRC_BIT;
  VkBuffer staging = VK_NULL_HANDLE;
  vk.vkCreateBuffer(device, &stagingInfo, nullptr, &staging);
  vk.vkGetBufferMemoryRequirements(device, staging, &requirements);
  allocation.allocationSize = requirements.size;
  allocation.memoryTypeIndex = memoryType(memory, requirements.memoryTypeBits,
                                          VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT);
  VkDeviceMemory stagingMemory = VK_NULL_HANDLE;
  vk.vkAllocateMemory(device, &allocation, nullptr, &stagingMemory);
  vk.vkBindBufferMemory(device, staging, stagingMemory, 0);
  uint8_t* mapped = nullptr;
  vk.vkMapMemory(device, stagingMemory, 0, VK_WHOLE_SIZE, 0, reinterpret_cast<void**>(&mapped));
  VkCommandPoolCreateInfo poolInfo = {};
  poolInfo.sType = VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO;
  poolInfo.flags = VK_COMMAND_POOL_CREATE_RESET_COMMAND_BUFFER_BIT;
  VkCommandPool pool = VK_NULL_HANDLE;
  vk.vkCreateCommandPool(device, &poolInfo, nullptr, &pool);
  VkCommandBufferAllocateInfo commandInfo = {};
  commandInfo.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO;
  commandInfo.commandPool = pool;
  commandInfo.level = VK_COMMAND_BUFFER_LEVEL_PRIMARY;
  commandInfo.commandBufferCount = 1;
  VkCommandBuffer commands = VK_NULL_HANDLE;
  vk.vkAllocateCommandBuffers(device, &commandInfo, &commands);
  VkSemaphoreCreateInfo semaphoreInfo = {};
  semaphoreInfo.sType = VK_STRUCTURE_TYPE_SEMAPHORE_CREATE_INFO;
  VkSemaphore acquired = VK_NULL_HANDLE;
  VkSemaphore rendered = VK_NULL_HANDLE;
  vk.vkCreateSemaphore(device, &semaphoreInfo, nullptr, &acquired);
  vk.vkCreateSemaphore(device, &semaphoreInfo, nullptr, &rendered);
  IImage* image = frameImage();
  const std::vector<Rect<int>> blocks = changedBlocks();
  std::vector<VkBufferImageCopy> regions;
  for (const Rect<int>& b : blocks) {
    VkBufferImageCopy region = {};
    region.bufferOffset = static_cast<VkDeviceSize>(b.y) * WIDTH * 4 + static_cast<VkDeviceSize>(b.x) * 4;
    region.bufferRowLength = WIDTH;
    region.imageSubresource = VkImageSubresourceLayers{VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
    region.imageOffset = VkOffset3D{b.x, b.y, 0};
    region.imageExtent = VkExtent3D{static_cast<uint32_t>(b.width), static_cast<uint32_t>(b.height), 1};
    regions.push_back(region);
  }
  bool first = true;
  for (auto _ : p_state) {
    // BGRX to RGBA, block by block, straight into the staging rows.
    for (const Rect<int>& b : blocks) {
      for (int y = b.y; y < b.y + b.height; ++y) {
        const uint8_t* from = image->getData() + static_cast<size_t>(y) * image->getPitch() + static_cast<size_t>(b.x) * 4;
        uint8_t* to = mapped + (static_cast<size_t>(y) * WIDTH + b.x) * 4;
        for (int x = 0; x < b.width; ++x, from += 4, to += 4) {
          to[0] = from[2];
          to[1] = from[1];
          to[2] = from[0];
          to[3] = 255;
        }
      }
    }
    uint32_t index = 0;
    vk.vkAcquireNextImageKHR(device, swapchain, UINT64_MAX, acquired, VK_NULL_HANDLE, &index);
    vk.vkResetCommandBuffer(commands, 0);
    VkCommandBufferBeginInfo begin = {};
    begin.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO;
    vk.vkBeginCommandBuffer(commands, &begin);
    barrier(vk, commands, texture, first ? VK_IMAGE_LAYOUT_UNDEFINED : VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL,
            VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL);
    vk.vkCmdCopyBufferToImage(commands, staging, texture, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL,
                              static_cast<uint32_t>(regions.size()), regions.data());
    barrier(vk, commands, texture, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL);
    VkClearValue clears[3] = {};
    clears[0].color = VkClearColorValue{{0.2f, 0.4f, 0.6f, 1.0f}};
    clears[1].depthStencil = VkClearDepthStencilValue{1.0f, 0};
    clears[2].color = clears[0].color;
    VkRenderPassBeginInfo passBegin = {};
    passBegin.sType = VK_STRUCTURE_TYPE_RENDER_PASS_BEGIN_INFO;
    passBegin.renderPass = pass;
    passBegin.framebuffer = framebuffers[index];
    passBegin.renderArea = VkRect2D{{0, 0}, capabilities.currentExtent};
    passBegin.clearValueCount = 3;
    passBegin.pClearValues = clears;
    vk.vkCmdBeginRenderPass(commands, &passBegin, VK_SUBPASS_CONTENTS_INLINE);
    vk.vkCmdEndRenderPass(commands);
    vk.vkEndCommandBuffer(commands);
    first = false;
    const VkPipelineStageFlags stage = VK_PIPELINE_STAGE_ALL_COMMANDS_BIT;
    VkSubmitInfo submit = {};
    submit.sType = VK_STRUCTURE_TYPE_SUBMIT_INFO;
    submit.waitSemaphoreCount = 1;
    submit.pWaitSemaphores = &acquired;
    submit.pWaitDstStageMask = &stage;
    submit.commandBufferCount = 1;
    submit.pCommandBuffers = &commands;
    submit.signalSemaphoreCount = 1;
    submit.pSignalSemaphores = &rendered;
    vk.vkQueueSubmit(queue, 1, &submit, VK_NULL_HANDLE);
    VkPresentInfoKHR present = {};
    present.sType = VK_STRUCTURE_TYPE_PRESENT_INFO_KHR;
    present.waitSemaphoreCount = 1;
    present.pWaitSemaphores = &rendered;
    present.swapchainCount = 1;
    present.pSwapchains = &swapchain;
    present.pImageIndices = &index;
    vk.vkQueuePresentKHR(queue, &present);
    vk.vkQueueWaitIdle(queue);
  }
  vk.vkDeviceWaitIdle(device);
  image->release();
  vk.vkDestroySemaphore(device, rendered, nullptr);
  vk.vkDestroySemaphore(device, acquired, nullptr);
  vk.vkDestroyCommandPool(device, pool, nullptr);
  for (size_t i = 0; i < framebuffers.size(); ++i) {
    vk.vkDestroyFramebuffer(device, framebuffers[i], nullptr);
    vk.vkDestroyImageView(device, views[i], nullptr);
  }
  vk.vkDestroyRenderPass(device, pass, nullptr);
  destroyTarget(vk, device, depthTarget);
  destroyTarget(vk, device, colourTarget);
  vk.vkDestroyBuffer(device, staging, nullptr);
  vk.vkFreeMemory(device, stagingMemory, nullptr);
  vk.vkDestroyImage(device, texture, nullptr);
  vk.vkFreeMemory(device, textureMemory, nullptr);
  vk.vkDestroySwapchainKHR(device, swapchain, nullptr);
  vk.vkDestroyDevice(device, nullptr);
  vk.vkDestroySurfaceKHR(instance, surface, nullptr);
  vk.vkDestroyInstance(instance, nullptr);
}

const zor_bench::BenchPair g_frames("vulkan_frame", &deviceFrames, &bareFrames,
                                    [](benchmark::internal::Benchmark* p_bench) {
                                      p_bench->Unit(benchmark::kMillisecond);
                                    });

}  // namespace
