// The Vulkan device against a bare Vulkan loop on the same loader and driver (lavapipe), at
// 1920 x 1080 in a window under Xvfb. Two pairs. "vulkan_frame": each frame uploads 10 % of the
// frame's 32 x 32 blocks into a texture, clears the frame and presents it. The bare loop converts
// the same blocks into one staging buffer, copies them with vkCmdCopyBufferToImage, and runs the
// same render pass as the device (a 4-sample colour target and a 4-sample D32S8 depth target
// cleared, the colour resolved into the swapchain image) before it presents in the device's
// present mode; the device adds its checks, its region walk and its frame cycle.
// "vulkan_drawn_frame": the same upload, then the frame drawn as one NEAREST textured rectangle and
// 1000 solid quads over it through a recorded 2D command buffer, against the bare loop drawing
// the same vertices with pipelines of the same SPIR-V (the device's generated shaders compiled by
// the same compiler) and the device's pipeline states, from one secondary command buffer recorded
// once (one vkCmdDrawIndexed for the picture, one for the quads). Each half reads back once that
// it drew the whole frame.
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench_core.h"
#include "bench_materials.h"
#include "bench_pairs.h"
#include "lib_modules/zor_lib_vulkan/vulkan_graphics_device.h"
#include "lib_modules/zor_lib_vulkan/vulkan_module.h"
#include "lib_modules/zor_lib_vulkan/vulkan_pipeline_description.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/graphics/device/i_device_command_buffer_2d.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/graphics/device/i_glsl_generator.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_color_rgba_material_node.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/programs/i_program_compiler.h"
#include "zor_common/records/object_input_guid_reference.h"
#include "zor_graphics/backend/texture_resolution.h"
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
  // 60 x 34 = 2040 blocks give 204 rectangles. Ten divides the 60 columns, so they sit in columns
  // 0, 10, 20, 30, 40 and 50 of each row. The last row starts at y = 1056 and std::min cuts it to
  // 24 pixels.
  for (int i = 0; i < columns * rows; i += 10) {
    const int x = (i % columns) * BLOCK;
    const int y = (i / columns) * BLOCK;
    blocks.push_back(Rect<int>(x, y, std::min(BLOCK, WIDTH - x), std::min(BLOCK, HEIGHT - y)));
  }
  return blocks;
}

// The source picture of both pairs, with one reference that the caller releases. The bytes are i *
// 7 modulo 256, so the first pixel is B 0, G 7, R 14. missingFromFrame reads the same image to
// know what should have been drawn.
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

// Builds the session at the first call and returns the same one afterwards, with m_window as the
// sign that it is built. A window that fails to start ends the run, so a later call finds it
// either absent or started.
Session& session() {
  static Session s_session;
  if (s_session.m_window == nullptr) {
    // Set before libVulkanInitialize, so that the value is in place when the loader looks for
    // drivers. It limits the loader to lavapipe, so both halves run on that driver whatever else
    // is installed.
    setenv("VK_ICD_FILENAMES", "/usr/share/vulkan/icd.d/lvp_icd.x86_64.json", 1);
    // The driver's Wayland client looks for a runtime directory: a private one keeps it quiet.
    static char s_runtime[] = "/tmp/zor_vulkan_bench_XXXXXX";
    // mkdtemp writes the final name over the X's, hence the writable array. When it fails the
    // variable keeps its old value and the run goes on.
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

// A device over the session's window, its window drawable current and ready to render; the run
// ends when either cannot be had, since no figure would mean anything.
VulkanGraphicsDevice* openDevice(Session& p_session, IDeviceDrawable*& p_drawable) {
  // The caller owns both the device and the drawable, and releases the drawable first. The order
  // here is fixed: the drawable is made on an initialised device, and is made current before
  // prepareForRendering.
  VulkanGraphicsDevice* device = new VulkanGraphicsDevice();
  if (!device->initialize(p_session.m_window, GraphicsDeviceSettings())) {
    abort();
  }
  p_drawable = device->createWindowDrawable(p_session.m_window);
  device->setDrawableForRendering(p_drawable);
  if (!device->prepareForRendering()) {
    abort();
  }
  return device;
}

// The device's half of vulkan_frame. Nothing is drawn between begin and end, so an iteration is
// the upload of the 204 blocks, the clear and the present. Device, texture and image are made
// before the timed loop.
void deviceFrames(benchmark::State& p_state) {
  Session& s = session();
  IDeviceDrawable* drawable = nullptr;
  VulkanGraphicsDevice* device = openDevice(s, drawable);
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
  X(vkCmdBeginRenderPass) X(vkCmdEndRenderPass) X(vkCreateDescriptorSetLayout) X(vkDestroyDescriptorSetLayout)     \
  X(vkCreatePipelineLayout) X(vkDestroyPipelineLayout) X(vkCreateShaderModule) X(vkDestroyShaderModule)          \
  X(vkCreateGraphicsPipelines) X(vkDestroyPipeline) X(vkCreateDescriptorPool) X(vkDestroyDescriptorPool)         \
  X(vkAllocateDescriptorSets) X(vkUpdateDescriptorSets) X(vkCreateSampler) X(vkDestroySampler)                  \
  X(vkCmdBindPipeline) X(vkCmdBindDescriptorSets) X(vkCmdBindVertexBuffers) X(vkCmdBindIndexBuffer)             \
  X(vkCmdPushConstants) X(vkCmdDrawIndexed) X(vkCmdSetViewport) X(vkCmdSetScissor) X(vkCmdSetStencilReference)  \
  X(vkCmdExecuteCommands) X(vkCmdCopyImageToBuffer)

// BARE_ENTRIES is expanded twice: here into one null pointer a name, and in the constructor of
// BareLoop into the lookup that fills it. A function added to the list gets both. vkCreateInstance
// is not in it, since it is needed before there is an instance to look names up with.
struct Bare {
#define BARE_MEMBER(p_name) PFN_##p_name p_name = nullptr;
  BARE_ENTRIES(BARE_MEMBER)
#undef BARE_MEMBER
};

// Gives the first memory type that the resource allows and that has at least the wanted
// properties. Bit i of p_bits stands for type i: with p_bits 6, binary 110, type 0 is passed over
// and types 1 and 2 are tested. When none fits the run ends, so callers need not check the index.
uint32_t memoryType(const VkPhysicalDeviceMemoryProperties& p_properties, uint32_t p_bits, VkMemoryPropertyFlags p_flags) {
  for (uint32_t i = 0; i < p_properties.memoryTypeCount; ++i) {
    if ((p_bits & (1u << i)) != 0 && (p_properties.memoryTypes[i].propertyFlags & p_flags) == p_flags) {
      return i;
    }
  }
  abort();
}

// Records the change of a colour image from one layout to another and makes what comes after it
// wait for what came before. The stages and access masks are broad, which spares a case for each
// use; the cost is that work does not overlap across it.
void barrier(Bare& p_vk, VkCommandBuffer p_commands, VkImage p_image, VkImageLayout p_from, VkImageLayout p_to) {
  VkImageMemoryBarrier b = {};
  b.sType = VK_STRUCTURE_TYPE_IMAGE_MEMORY_BARRIER;
  b.srcAccessMask = VK_ACCESS_MEMORY_WRITE_BIT;
  b.dstAccessMask = VK_ACCESS_MEMORY_READ_BIT | VK_ACCESS_MEMORY_WRITE_BIT;
  // VK_IMAGE_LAYOUT_UNDEFINED as the old layout lets the driver drop the contents, so it is fit
  // only for the first upload. Any other value has to be the layout the image is really in.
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
  // Plain handles without a destructor, so a Target can be returned and copied; whoever keeps it
  // calls destroyTarget once.
  VkImage m_image = VK_NULL_HANDLE;
  VkDeviceMemory m_memory = VK_NULL_HANDLE;
  VkImageView m_view = VK_NULL_HANDLE;
};

// A view of one level and one layer, owned by the caller. It serves the targets, the swapchain
// images and the sampled texture, so the aspect is a parameter: the depth target needs depth and
// stencil together.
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

// Makes an image, its memory and its view in the order Vulkan asks for: the requirements can be
// read only once the image exists, and the view made only once memory is bound. Used for the
// colour and the depth target.
Target sampledTarget(Bare& p_vk, VkDevice p_device, const VkPhysicalDeviceMemoryProperties& p_memory, VkExtent2D p_extent,
                     VkFormat p_format, VkImageUsageFlags p_usage, VkImageAspectFlags p_aspect) {
  VkImageCreateInfo info = {};
  info.sType = VK_STRUCTURE_TYPE_IMAGE_CREATE_INFO;
  info.imageType = VK_IMAGE_TYPE_2D;
  info.format = p_format;
  info.extent = VkExtent3D{p_extent.width, p_extent.height, 1};
  info.mipLevels = 1;
  info.arrayLayers = 1;
  // Has to equal the sample count given to VulkanFramePass and to the pipelines, else the
  // framebuffer or the draws would not match the pass.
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
  // The view goes before the image it looks at, and the memory last, when no image is bound to it.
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

// A host-visible, coherent buffer of p_size bytes, mapped.
VkBuffer hostBuffer(Bare& p_vk, VkDevice p_device, const VkPhysicalDeviceMemoryProperties& p_memory,
                    VkBufferUsageFlags p_usage, VkDeviceSize p_size, VkDeviceMemory& p_allocation, void** p_mapped) {
  VkBufferCreateInfo info = {};
  info.sType = VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO;
  info.size = p_size;
  info.usage = p_usage;
  VkBuffer buffer = VK_NULL_HANDLE;
  if (p_vk.vkCreateBuffer(p_device, &info, nullptr, &buffer) != VK_SUCCESS) {
    abort();
  }
  VkMemoryRequirements requirements = {};
  p_vk.vkGetBufferMemoryRequirements(p_device, buffer, &requirements);
  VkMemoryAllocateInfo allocation = {};
  allocation.sType = VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO;
  allocation.allocationSize = requirements.size;
  // Coherent memory is what lets the callers write through the pointer without a flush, and read a
  // frame back without an invalidate once the queue has finished.
  allocation.memoryTypeIndex = memoryType(p_memory, requirements.memoryTypeBits,
                                          VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT);
  p_vk.vkAllocateMemory(p_device, &allocation, nullptr, &p_allocation);
  p_vk.vkBindBufferMemory(p_device, buffer, p_allocation, 0);
  // The mapping stays for the life of the memory; vkFreeMemory ends it, so no caller unmaps. Each
  // caller destroys the buffer and frees p_allocation.
  p_vk.vkMapMemory(p_device, p_allocation, 0, VK_WHOLE_SIZE, 0, p_mapped);
  return buffer;
}

// What both bare loops share: their own instance, device and swapchain, the device's targets and
// render pass, the texture (the whole frame uploaded once, as the device creates it) with its
// staging buffer, and one frame cycle: the changed blocks converted and copied, the pass, the
// present.
struct BareLoop {
  // The constructor does the untimed set-up and leaves the texture in the layout frame() starts
  // from. The session's window has to outlive the object, as the surface is made on it.
  explicit BareLoop(Session& p_session);
  ~BareLoop();
  // A copy would hold the same Vulkan handles and destroy them a second time.
  BareLoop(const BareLoop&) = delete;
  BareLoop& operator=(const BareLoop&) = delete;

  // BGRX to RGBA, straight into the staging rows.
  void convert(const Rect<int>& p_block) {
    // The staging buffer is laid out as the whole frame, 1920 * 4 = 7680 bytes a row, while the
    // source rows are getPitch() apart. A block therefore keeps its place: the one at (320, 32)
    // starts at byte 32 * 7680 + 320 * 4 = 247040, the bufferOffset its copy region has.
    for (int y = p_block.y; y < p_block.y + p_block.height; ++y) {
      const uint8_t* from =
          m_image->getData() + static_cast<size_t>(y) * m_image->getPitch() + static_cast<size_t>(p_block.x) * 4;
      uint8_t* to = m_mapped + (static_cast<size_t>(y) * WIDTH + p_block.x) * 4;
      for (int x = 0; x < p_block.width; ++x, from += 4, to += 4) {
        // Blue and red change places and the unused fourth byte becomes opaque alpha: source bytes
        // 0, 7, 14, 21 turn into 14, 7, 0, 255.
        to[0] = from[2];
        to[1] = from[1];
        to[2] = from[0];
        to[3] = 255;
      }
    }
  }
  // One frame: p_inPass records inside the pass begun with p_contents; with p_readback the
  // swapchain image is also copied into it before the present.
  template <typename F>
  void frame(VkSubpassContents p_contents, const F& p_inPass, VkBuffer p_readback = VK_NULL_HANDLE);
  // The RGB of the swapchain image's pixel (p_x, p_y) in a buffer p_readback wrote.
  void rgbAt(const uint8_t* p_readback, int p_x, int p_y, int* p_rgb) const {
    // frame() copies the image with rows of m_extent.width pixels and no padding, in the
    // swapchain's B8G8R8A8 order, hence the reversed indices.
    const uint8_t* bgra = p_readback + (static_cast<size_t>(p_y) * m_extent.width + static_cast<size_t>(p_x)) * 4;
    p_rgb[0] = bgra[2];
    p_rgb[1] = bgra[1];
    p_rgb[2] = bgra[0];
  }

  Bare vk;
  VkInstance m_instance = VK_NULL_HANDLE;
  VkPhysicalDevice m_physical = VK_NULL_HANDLE;
  VkPhysicalDeviceMemoryProperties m_memory = {};
  VkDevice m_device = VK_NULL_HANDLE;
  VkQueue m_queue = VK_NULL_HANDLE;
  VkSurfaceKHR m_surface = VK_NULL_HANDLE;
  VkExtent2D m_extent = {};
  VkSwapchainKHR m_swapchain = VK_NULL_HANDLE;
  // The images belong to the swapchain and are not destroyed one by one. m_views and
  // m_framebuffers run parallel to them, so the acquired index selects the framebuffer as well as
  // the image.
  std::vector<VkImage> m_images;
  Target m_colourTarget;
  Target m_depthTarget;
  VkRenderPass m_pass = VK_NULL_HANDLE;
  std::vector<VkImageView> m_views;
  std::vector<VkFramebuffer> m_framebuffers;
  VkImage m_texture = VK_NULL_HANDLE;
  VkDeviceMemory m_textureMemory = VK_NULL_HANDLE;
  VkBuffer m_staging = VK_NULL_HANDLE;
  VkDeviceMemory m_stagingMemory = VK_NULL_HANDLE;
  uint8_t* m_mapped = nullptr;
  VkCommandPool m_pool = VK_NULL_HANDLE;
  // One command buffer, one staging buffer and one pair of semaphores serve every frame. That
  // works only because frame() waits for the queue to go idle before it returns.
  VkCommandBuffer m_commands = VK_NULL_HANDLE;
  VkSemaphore m_acquired = VK_NULL_HANDLE;
  VkSemaphore m_rendered = VK_NULL_HANDLE;
  IImage* m_image = nullptr;
  // Parallel lists: m_blocks says what to convert, m_regions where the same blocks are copied from
  // and to. Changing one without the other would upload stale blocks or miss changed ones.
  std::vector<Rect<int>> m_blocks;
  std::vector<VkBufferImageCopy> m_regions;
};

BareLoop::BareLoop(Session& p_session) {
  const char* instanceExtensions[] = {"VK_KHR_surface", "VK_KHR_xlib_surface"};
  VkInstanceCreateInfo instanceInfo = {};
  instanceInfo.sType = VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO;
  instanceInfo.enabledExtensionCount = 2;
  instanceInfo.ppEnabledExtensionNames = instanceExtensions;
  // This comes from the global loader table, so libVulkanInitialize must have run. Taking a
  // Session sees to that, since session() is where it is called.
  if (g_vulkanLoader.vkCreateInstance(&instanceInfo, nullptr, &m_instance) != VK_SUCCESS) {
    abort();
  }
// Device functions are looked up through the instance as well, so one macro serves both kinds. It
// has to run before the first call through vk, and the surface functions need the instance
// extensions enabled above.
#define BARE_RESOLVE(p_name) \
  vk.p_name = reinterpret_cast<PFN_##p_name>(g_vulkanLoader.vkGetInstanceProcAddr(m_instance, #p_name));
  BARE_ENTRIES(BARE_RESOLVE)
#undef BARE_RESOLVE
  uint32_t count = 1;
  vk.vkEnumeratePhysicalDevices(m_instance, &count, &m_physical);
  vk.vkGetPhysicalDeviceMemoryProperties(m_physical, &m_memory);
  const float priority = 0.0f;
  // queueFamilyIndex stays 0 from the initialiser, and vkGetDeviceQueue below asks for family 0,
  // queue 0. This one queue does the uploads, the drawing and the present, so the images need no
  // ownership transfer.
  VkDeviceQueueCreateInfo queueInfo = {};
  queueInfo.sType = VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO;
  queueInfo.queueCount = 1;
  queueInfo.pQueuePriorities = &priority;
  const char* deviceExtensions[] = {"VK_KHR_swapchain"};
  // The device's material pipelines shade by sample.
  VkPhysicalDeviceFeatures features = {};
  features.sampleRateShading = VK_TRUE;
  VkDeviceCreateInfo deviceInfo = {};
  deviceInfo.sType = VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO;
  deviceInfo.queueCreateInfoCount = 1;
  deviceInfo.pQueueCreateInfos = &queueInfo;
  deviceInfo.enabledExtensionCount = 1;
  deviceInfo.ppEnabledExtensionNames = deviceExtensions;
  deviceInfo.pEnabledFeatures = &features;
  if (vk.vkCreateDevice(m_physical, &deviceInfo, nullptr, &m_device) != VK_SUCCESS) {
    abort();
  }
  vk.vkGetDeviceQueue(m_device, 0, 0, &m_queue);
  VkXlibSurfaceCreateInfoKHR surfaceInfo = {};
  surfaceInfo.sType = VK_STRUCTURE_TYPE_XLIB_SURFACE_CREATE_INFO_KHR;
  surfaceInfo.dpy = reinterpret_cast<Display*>(p_session.m_window->getOSDisplay());
  surfaceInfo.window = static_cast<Window>(p_session.m_window->getOSWindow());
  vk.vkCreateXlibSurfaceKHR(m_instance, &surfaceInfo, nullptr, &m_surface);
  VkSurfaceCapabilitiesKHR capabilities = {};
  vk.vkGetPhysicalDeviceSurfaceCapabilitiesKHR(m_physical, m_surface, &capabilities);
  // The window's size as the surface reports it. The targets, the framebuffers, the clear area and
  // the readback use it, while the texture and the viewport of the draws keep WIDTH and HEIGHT.
  m_extent = capabilities.currentExtent;
  VkSwapchainCreateInfoKHR swapchainInfo = {};
  swapchainInfo.sType = VK_STRUCTURE_TYPE_SWAPCHAIN_CREATE_INFO_KHR;
  swapchainInfo.surface = m_surface;
  // A surface minimum of 1 becomes 2, a minimum of 3 stays 3. The driver may still make more, so
  // the real number is asked for after the swapchain is created.
  swapchainInfo.minImageCount = std::max(capabilities.minImageCount, 2u);
  swapchainInfo.imageFormat = VK_FORMAT_B8G8R8A8_UNORM;
  swapchainInfo.imageColorSpace = VK_COLOR_SPACE_SRGB_NONLINEAR_KHR;
  swapchainInfo.imageExtent = m_extent;
  swapchainInfo.imageArrayLayers = 1;
  swapchainInfo.imageUsage =
      VK_IMAGE_USAGE_TRANSFER_DST_BIT | VK_IMAGE_USAGE_TRANSFER_SRC_BIT | VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT;
  swapchainInfo.preTransform = VK_SURFACE_TRANSFORM_IDENTITY_BIT_KHR;
  swapchainInfo.compositeAlpha = VK_COMPOSITE_ALPHA_OPAQUE_BIT_KHR;
  // The device's choice without vertical sync: mailbox where listed, else immediate.
  swapchainInfo.presentMode = VK_PRESENT_MODE_IMMEDIATE_KHR;
  // Vulkan's usual two calls: the first, without an array, gives the number, the second fills an
  // array of that size. The swapchain images are fetched in the same way.
  count = 0;
  vk.vkGetPhysicalDeviceSurfacePresentModesKHR(m_physical, m_surface, &count, nullptr);
  std::vector<VkPresentModeKHR> modes(count);
  vk.vkGetPhysicalDeviceSurfacePresentModesKHR(m_physical, m_surface, &count, modes.data());
  for (VkPresentModeKHR mode : modes) {
    if (mode == VK_PRESENT_MODE_MAILBOX_KHR) {
      swapchainInfo.presentMode = mode;
    }
  }
  swapchainInfo.clipped = VK_TRUE;
  if (vk.vkCreateSwapchainKHR(m_device, &swapchainInfo, nullptr, &m_swapchain) != VK_SUCCESS) {
    abort();
  }
  count = 0;
  vk.vkGetSwapchainImagesKHR(m_device, m_swapchain, &count, nullptr);
  m_images.resize(count);
  vk.vkGetSwapchainImagesKHR(m_device, m_swapchain, &count, m_images.data());
  m_colourTarget = sampledTarget(vk, m_device, m_memory, m_extent, VK_FORMAT_B8G8R8A8_UNORM,
                                 VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT | VK_IMAGE_USAGE_TRANSFER_SRC_BIT,
                                 VK_IMAGE_ASPECT_COLOR_BIT);
  m_depthTarget = sampledTarget(vk, m_device, m_memory, m_extent, VK_FORMAT_D32_SFLOAT_S8_UINT,
                                VK_IMAGE_USAGE_DEPTH_STENCIL_ATTACHMENT_BIT | VK_IMAGE_USAGE_TRANSIENT_ATTACHMENT_BIT,
                                VK_IMAGE_ASPECT_DEPTH_BIT | VK_IMAGE_ASPECT_STENCIL_BIT);
  m_pass = renderPass(vk, m_device);
  for (VkImage swapchainImage : m_images) {
    m_views.push_back(imageView(vk, m_device, swapchainImage, VK_FORMAT_B8G8R8A8_UNORM, VK_IMAGE_ASPECT_COLOR_BIT));
    // The order is that of the pass's attachments: 4-sample colour, 4-sample depth, resolve image.
    // The clear values in frame() follow it too. The framebuffers share the two targets; only the
    // third entry changes.
    const VkImageView attachments[3] = {m_colourTarget.m_view, m_depthTarget.m_view, m_views.back()};
    VkFramebufferCreateInfo framebufferInfo = {};
    framebufferInfo.sType = VK_STRUCTURE_TYPE_FRAMEBUFFER_CREATE_INFO;
    framebufferInfo.renderPass = m_pass;
    framebufferInfo.attachmentCount = 3;
    framebufferInfo.pAttachments = attachments;
    framebufferInfo.width = m_extent.width;
    framebufferInfo.height = m_extent.height;
    framebufferInfo.layers = 1;
    VkFramebuffer framebuffer = VK_NULL_HANDLE;
    if (vk.vkCreateFramebuffer(m_device, &framebufferInfo, nullptr, &framebuffer) != VK_SUCCESS) {
      abort();
    }
    m_framebuffers.push_back(framebuffer);
  }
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
  vk.vkCreateImage(m_device, &textureInfo, nullptr, &m_texture);
  VkMemoryRequirements requirements = {};
  vk.vkGetImageMemoryRequirements(m_device, m_texture, &requirements);
  VkMemoryAllocateInfo allocation = {};
  allocation.sType = VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO;
  allocation.allocationSize = requirements.size;
  allocation.memoryTypeIndex = memoryType(m_memory, requirements.memoryTypeBits, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT);
  vk.vkAllocateMemory(m_device, &allocation, nullptr, &m_textureMemory);
  vk.vkBindImageMemory(m_device, m_texture, m_textureMemory, 0);
  m_staging = hostBuffer(vk, m_device, m_memory, VK_BUFFER_USAGE_TRANSFER_SRC_BIT,
                         static_cast<VkDeviceSize>(WIDTH) * HEIGHT * 4, m_stagingMemory,
                         reinterpret_cast<void**>(&m_mapped));
  VkCommandPoolCreateInfo poolInfo = {};
  poolInfo.sType = VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO;
  // Without this flag the pool would not allow vkResetCommandBuffer on a single buffer, which
  // frame() does every time.
  poolInfo.flags = VK_COMMAND_POOL_CREATE_RESET_COMMAND_BUFFER_BIT;
  vk.vkCreateCommandPool(m_device, &poolInfo, nullptr, &m_pool);
  VkCommandBufferAllocateInfo commandInfo = {};
  commandInfo.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO;
  commandInfo.commandPool = m_pool;
  commandInfo.level = VK_COMMAND_BUFFER_LEVEL_PRIMARY;
  commandInfo.commandBufferCount = 1;
  vk.vkAllocateCommandBuffers(m_device, &commandInfo, &m_commands);
  VkSemaphoreCreateInfo semaphoreInfo = {};
  semaphoreInfo.sType = VK_STRUCTURE_TYPE_SEMAPHORE_CREATE_INFO;
  vk.vkCreateSemaphore(m_device, &semaphoreInfo, nullptr, &m_acquired);
  vk.vkCreateSemaphore(m_device, &semaphoreInfo, nullptr, &m_rendered);
  m_image = frameImage();
  m_blocks = changedBlocks();
  for (const Rect<int>& b : m_blocks) {
    VkBufferImageCopy region = {};
    // The block's place in the whole-frame layout convert() writes. bufferRowLength counts pixels
    // and makes the copy step a full row of 1920; left at 0 it would take the rows as only 32
    // pixels long and read the wrong bytes.
    region.bufferOffset = static_cast<VkDeviceSize>(b.y) * WIDTH * 4 + static_cast<VkDeviceSize>(b.x) * 4;
    region.bufferRowLength = WIDTH;
    region.imageSubresource = VkImageSubresourceLayers{VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
    region.imageOffset = VkOffset3D{b.x, b.y, 0};
    region.imageExtent = VkExtent3D{static_cast<uint32_t>(b.width), static_cast<uint32_t>(b.height), 1};
    m_regions.push_back(region);
  }
  // The whole frame first, as the device's texture is made from it.
  convert(Rect<int>(0, 0, WIDTH, HEIGHT));
  VkCommandBufferBeginInfo begin = {};
  begin.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO;
  vk.vkBeginCommandBuffer(m_commands, &begin);
  // The new texture has nothing to keep, hence the undefined old layout. The second barrier leaves
  // it readable by shaders, which is the state frame() takes as given at its start.
  barrier(vk, m_commands, m_texture, VK_IMAGE_LAYOUT_UNDEFINED, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL);
  VkBufferImageCopy whole = {};
  whole.bufferRowLength = WIDTH;
  whole.imageSubresource = VkImageSubresourceLayers{VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
  whole.imageExtent = VkExtent3D{WIDTH, HEIGHT, 1};
  vk.vkCmdCopyBufferToImage(m_commands, m_staging, m_texture, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 1, &whole);
  barrier(vk, m_commands, m_texture, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL);
  vk.vkEndCommandBuffer(m_commands);
  VkSubmitInfo submit = {};
  submit.sType = VK_STRUCTURE_TYPE_SUBMIT_INFO;
  submit.commandBufferCount = 1;
  submit.pCommandBuffers = &m_commands;
  vk.vkQueueSubmit(m_queue, 1, &submit, VK_NULL_HANDLE);
  // m_commands and the staging buffer are used again by the first frame(), so the upload has to be
  // finished.
  vk.vkQueueWaitIdle(m_queue);
}

BareLoop::~BareLoop() {
  // No object may be destroyed while the device still uses it. After this wait, what refers to
  // something goes before it: framebuffers before their views and targets, views before the
  // swapchain, the device after its objects, the surface after its swapchain, the instance last.
  vk.vkDeviceWaitIdle(m_device);
  m_image->release();
  vk.vkDestroySemaphore(m_device, m_rendered, nullptr);
  vk.vkDestroySemaphore(m_device, m_acquired, nullptr);
  // Also frees the command buffers taken from it, the secondary one of bareDrawnFrames included.
  vk.vkDestroyCommandPool(m_device, m_pool, nullptr);
  for (size_t i = 0; i < m_framebuffers.size(); ++i) {
    vk.vkDestroyFramebuffer(m_device, m_framebuffers[i], nullptr);
    vk.vkDestroyImageView(m_device, m_views[i], nullptr);
  }
  vk.vkDestroyRenderPass(m_device, m_pass, nullptr);
  destroyTarget(vk, m_device, m_depthTarget);
  destroyTarget(vk, m_device, m_colourTarget);
  vk.vkDestroyBuffer(m_device, m_staging, nullptr);
  vk.vkFreeMemory(m_device, m_stagingMemory, nullptr);
  vk.vkDestroyImage(m_device, m_texture, nullptr);
  vk.vkFreeMemory(m_device, m_textureMemory, nullptr);
  vk.vkDestroySwapchainKHR(m_device, m_swapchain, nullptr);
  vk.vkDestroyDevice(m_device, nullptr);
  vk.vkDestroySurfaceKHR(m_instance, m_surface, nullptr);
  vk.vkDestroyInstance(m_instance, nullptr);
}

// One whole frame: convert, acquire, record, submit, present, wait. The lambda fills the pass, so
// the two bare halves differ in what they record there and share the rest.
template <typename F>
void BareLoop::frame(VkSubpassContents p_contents, const F& p_inPass, VkBuffer p_readback) {
  for (const Rect<int>& b : m_blocks) {
    convert(b);
  }
  uint32_t index = 0;
  // index is the swapchain image to draw to, and need not go round in order. m_acquired is
  // signalled when that image is free; with a timeout of UINT64_MAX the call waits as long as it
  // takes.
  vk.vkAcquireNextImageKHR(m_device, m_swapchain, UINT64_MAX, m_acquired, VK_NULL_HANDLE, &index);
  vk.vkResetCommandBuffer(m_commands, 0);
  VkCommandBufferBeginInfo begin = {};
  begin.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO;
  vk.vkBeginCommandBuffer(m_commands, &begin);
  // The texture goes from shader reading to copy target and back in each frame. The second barrier
  // also makes the draws in the pass wait for the copy, so they sample the new blocks.
  barrier(vk, m_commands, m_texture, VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL);
  vk.vkCmdCopyBufferToImage(m_commands, m_staging, m_texture, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL,
                            static_cast<uint32_t>(m_regions.size()), m_regions.data());
  barrier(vk, m_commands, m_texture, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL);
  // One value an attachment, in the framebuffer's order. The colour is that of the device's
  // halves, 51 102 153 in bytes. Depth 1 is the farthest, and stencil 0 is the reference the draws
  // compare with.
  VkClearValue clears[3] = {};
  clears[0].color = VkClearColorValue{{0.2f, 0.4f, 0.6f, 1.0f}};
  clears[1].depthStencil = VkClearDepthStencilValue{1.0f, 0};
  clears[2].color = clears[0].color;
  VkRenderPassBeginInfo passBegin = {};
  passBegin.sType = VK_STRUCTURE_TYPE_RENDER_PASS_BEGIN_INFO;
  passBegin.renderPass = m_pass;
  passBegin.framebuffer = m_framebuffers[index];
  passBegin.renderArea = VkRect2D{{0, 0}, m_extent};
  passBegin.clearValueCount = 3;
  passBegin.pClearValues = clears;
  // p_contents has to fit the lambda: inline for commands recorded directly, secondary command
  // buffers when p_inPass calls vkCmdExecuteCommands.
  vk.vkCmdBeginRenderPass(m_commands, &passBegin, p_contents);
  p_inPass(m_commands);
  vk.vkCmdEndRenderPass(m_commands);
  if (p_readback != VK_NULL_HANDLE) {
    // The pass leaves the image in the present layout, so the copy needs a change before it, and
    // the second barrier puts it back, as vkQueuePresentKHR requires that layout.
    barrier(vk, m_commands, m_images[index], VK_IMAGE_LAYOUT_PRESENT_SRC_KHR, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL);
    // Offset and row length stay 0, so the buffer receives tight rows, as rgbAt() expects.
    // p_readback has to hold m_extent.width * m_extent.height * 4 bytes.
    VkBufferImageCopy copy = {};
    copy.imageSubresource = VkImageSubresourceLayers{VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
    copy.imageExtent = VkExtent3D{m_extent.width, m_extent.height, 1};
    vk.vkCmdCopyImageToBuffer(m_commands, m_images[index], VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, p_readback, 1, &copy);
    barrier(vk, m_commands, m_images[index], VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, VK_IMAGE_LAYOUT_PRESENT_SRC_KHR);
  }
  vk.vkEndCommandBuffer(m_commands);
  // With all stages waiting, nothing in the command buffer starts before the image is acquired,
  // the upload included.
  const VkPipelineStageFlags stage = VK_PIPELINE_STAGE_ALL_COMMANDS_BIT;
  VkSubmitInfo submit = {};
  submit.sType = VK_STRUCTURE_TYPE_SUBMIT_INFO;
  submit.waitSemaphoreCount = 1;
  submit.pWaitSemaphores = &m_acquired;
  submit.pWaitDstStageMask = &stage;
  submit.commandBufferCount = 1;
  submit.pCommandBuffers = &m_commands;
  submit.signalSemaphoreCount = 1;
  submit.pSignalSemaphores = &m_rendered;
  vk.vkQueueSubmit(m_queue, 1, &submit, VK_NULL_HANDLE);
  VkPresentInfoKHR present = {};
  present.sType = VK_STRUCTURE_TYPE_PRESENT_INFO_KHR;
  present.waitSemaphoreCount = 1;
  present.pWaitSemaphores = &m_rendered;
  present.swapchainCount = 1;
  present.pSwapchains = &m_swapchain;
  present.pImageIndices = &index;
  vk.vkQueuePresentKHR(m_queue, &present);
  // From here the command buffer and the staging memory can be used again, and a readback can be
  // read. The wait also puts the finished drawing inside the measured time.
  vk.vkQueueWaitIdle(m_queue);
}

void bareFrames(benchmark::State& p_state) {
  // Set up outside the timed loop. The lambda records nothing, so the pass only clears and
  // resolves, like the device's empty frame.
  BareLoop bare(session());
  for (auto _ : p_state) {
    bare.frame(VK_SUBPASS_CONTENTS_INLINE, [](VkCommandBuffer) {});
  }
}

// The drawn frame: the solid quads on a grid over the picture.
constexpr int QUADS = 1000;
constexpr int16_t NEAREST = 0;
constexpr uint32_t MATERIAL_BITS = 0x02 | 0x08 | 0x10;
// The colour node's 0.2, 0.4 and 0.8 times 255: what an opaque quad leaves in an 8-bit target.
const int QUAD_RGB[3] = {51, 102, 204};



// The SPIR-V of a device material: its generated shaders through the compiler the device uses.
struct MaterialCode {
  std::vector<uint32_t> m_vertex;
  std::vector<uint32_t> m_fragment;
};

// The size comes in bytes and SPIR-V is made of 32-bit words, so 400 bytes become 100 words. The
// words are copied, so the result does not depend on the compiler, which codeOf uses a second time
// and then releases.
std::vector<uint32_t> compiled(IShaderProgramCompiler* p_compiler, const String& p_source, ShaderStageEnum p_stage) {
  if (!p_compiler->compile(String("shader"), String("main"), p_source, p_stage, ShaderStageEnum::NONE)) {
    abort();
  }
  size_t size = 0;
  const uint8_t* code = p_compiler->getCompiledCode(&size);
  std::vector<uint32_t> words(size / 4);
  std::memcpy(words.data(), code, words.size() * 4);
  return words;
}

// Generates the GLSL of both stages and compiles each. This is what lets the bare half draw with
// the same shaders: deviceDrawnFrames stores the result in the two globals below, and
// bareDrawnFrames builds its pipelines from them.
MaterialCode codeOf(VulkanGraphicsDevice* p_device, IDeviceMaterial* p_material) {
  String vertex;
  String fragment;
  if (!p_device->getGLSLGenerator()->convertDeviceMaterialToShaders(p_material, vertex, fragment)) {
    abort();
  }
  IShaderProgramCompiler* compiler = zor_createObjectAs<IShaderProgramCompiler>(String("ShadercCompiler"));
  if (compiler == nullptr) {
    abort();
  }
  MaterialCode code{compiled(compiler, vertex, ShaderStageEnum::VERTEX), compiled(compiler, fragment, ShaderStageEnum::FRAGMENT)};
  compiler->release();
  return code;
}

// The SPIR-V the device drew with, kept for the bare loop (the device's half runs first).
MaterialCode g_pictureCode;
MaterialCode g_colourCode;

// What a frame lacks of the whole drawn frame, empty when nothing: the picture at both ends of its
// last row (no quad reaches it) and the colour inside the first and the last quad. p_rgb gives the
// RGB drawn at a pixel.
template <typename F>
std::string missingFromFrame(const IImage* p_source, const F& p_rgb) {
  // Compares one pixel and returns an empty string when it fits, else a text with the place, the
  // drawn and the expected colour. A channel may be off by 2 of 255 for rounding: for 51, 53
  // passes and 54 does not.
  const auto probe = [&](int p_x, int p_y, const int* p_expected) {
    int rgb[3] = {};
    p_rgb(p_x, p_y, rgb);
    for (int c = 0; c < 3; ++c) {
      if (std::abs(rgb[c] - p_expected[c]) > 2) {
        return "(" + std::to_string(p_x) + ", " + std::to_string(p_y) + ") is " + std::to_string(rgb[0]) + " " +
               std::to_string(rgb[1]) + " " + std::to_string(rgb[2]) + ", not " + std::to_string(p_expected[0]) +
               " " + std::to_string(p_expected[1]) + " " + std::to_string(p_expected[2]);
      }
    }
    return std::string();
  };
  // With source rows of 7680 bytes the expected colours are 14 7 0 at x = 0 and 242 235 228 at x =
  // 1919. The background is 51 102 153, so a frame that was cleared but not drawn does not pass.
  for (int x : {0, WIDTH - 1}) {
    const uint8_t* bgrx =
        p_source->getData() + static_cast<size_t>(HEIGHT - 1) * p_source->getPitch() + static_cast<size_t>(x) * 4;
    const int expected[3] = {bgrx[2], bgrx[1], bgrx[0]};
    const std::string missing = probe(x, HEIGHT - 1, expected);
    if (!missing.empty()) {
      return missing;
    }
  }
  // The centre of a quad is tested because its edges may be blended with the picture by the
  // 4-sample resolve. Taking the first and the last catches a draw that stops short of the full
  // range.
  for (int quad : {0, QUADS - 1}) {
    const Rect<float> r = quadAt(quad);
    const std::string missing =
        probe(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2), QUAD_RGB);
    if (!missing.empty()) {
      return missing;
    }
  }
  return std::string();
}

void deviceDrawnFrames(benchmark::State& p_state) {
  Session& s = session();
  IDeviceDrawable* drawable = nullptr;
  VulkanGraphicsDevice* device = openDevice(s, drawable);
  device->setViewport(Rect<int>(0, 0, WIDTH, HEIGHT));
  device->setScissor(Rect<int>(0, 0, WIDTH, HEIGHT));
  IImage* image = frameImage();
  IDeviceImageTexture2D* texture =
      device->createDeviceImageTexture2DFromImage(WIDTH, HEIGHT, PixelFormatEnum::RGBA_32, image);
  Array<Rect<int>> changed;
  for (const Rect<int>& block : changedBlocks()) {
    changed.pushBack(block);
  }
  IImageTexture2D* resource = zor_createObject<IImageTexture2D>();
  resource->initImageData(WIDTH, HEIGHT, PixelFormatEnum::RGBA_32, PixelFormatEnum::NONE, 0);
  IHashMapOfObjects<IObject*>* resources = zor_createObject<IHashMapOfObjects<IObject*>>();
  // Ties the texture resource to the device texture already made. createDeviceMaterial gets this
  // map, so the image node's resource can lead to the texture the loop updates.
  resources->pushBack(resource, texture, nullptr);
  IImageTexture2DMaterialNode* imageNode = zor_createObject<IImageTexture2DMaterialNode>();
  imageNode->getMutableTexture().staticValue.refObject(resource, resource->getGUID());
  imageNode->getMutableFiltering().staticValue = NEAREST;
  IColorRGBAMaterialNode* colourNode = zor_createObject<IColorRGBAMaterialNode>();
  colourNode->getMutableValue().staticValue = ColorRGBA<float>(0.2f, 0.4f, 0.8f, 1);
  IDrawingAttribute* attributes[2] = {};
  IMaterialNode* nodes[2] = {imageNode, colourNode};
  MaterialCode* codes[2] = {&g_pictureCode, &g_colourCode};
  for (int i = 0; i < 2; ++i) {
    IMaterial* material = materialOf(nodes[i]);
    IDeviceMaterial* deviceMaterial = device->createDeviceMaterial(material, resources);
    if (deviceMaterial == nullptr) {
      abort();
    }
    *codes[i] = codeOf(device, deviceMaterial);
    attributes[i] = zor_createObject<IDrawingAttribute>();
    attributes[i]->setEnabled(TRUE);
    attributes[i]->setDeviceMaterial(deviceMaterial);
    // The attribute has been given the device material, so the local references go. The nodes are
    // released here too, and nodes[] must not be used after the loop.
    deviceMaterial->release();
    material->release();
    nodes[i]->release();
  }
  // Recorded once and replayed by frame(): an iteration pays for the replay and not for recording
  // 1001 rectangles. The picture has to be recorded first, as the quads lie over it.
  IDeviceCommandBuffer2D* buffer = device->beginCommandBuffer2D(nullptr, Draw2DEnvironment());
  device->cmdDraw2DRect(buffer, Rect<float>(0, 0, WIDTH, HEIGHT), Rect<float>(0, 0, WIDTH, HEIGHT), nullptr, nullptr,
                        attributes[0], nullptr);
  for (int i = 0; i < QUADS; ++i) {
    device->cmdDraw2DRect(buffer, Rect<float>(), quadAt(i), nullptr, nullptr, attributes[1], nullptr);
  }
  device->endCommandBuffer2D(buffer);
  const auto frame = [&]() {
    device->updateDeviceTexture2DSubImage(texture, Rect<int>(0, 0, WIDTH, HEIGHT), &changed, 0, 0, image);
    device->beginFrameRendering(ColorRGBA<float>(0.2f, 0.4f, 0.6f, 1.0f), 1.0f);
    device->execCommandBuffer2D(buffer);
    device->endFrameRendering(TRUE);
  };
  for (auto _ : p_state) {
    frame();
  }
  // One more frame, outside the timing, for the capture to read. A null capture counts as a failed
  // proof and is reported as such.
  frame();
  IImage* captured = device->captureFramebufferToImage(nullptr);
  const std::string missing =
      captured == nullptr ? std::string("its capture")
                          : missingFromFrame(image, [captured](int p_x, int p_y, int* p_rgb) {
                              // The capture is RGBA.
                              const uint8_t* rgba = captured->getData() + static_cast<size_t>(p_y) * captured->getPitch() +
                                                    static_cast<size_t>(p_x) * 4;
                              p_rgb[0] = rgba[0];
                              p_rgb[1] = rgba[1];
                              p_rgb[2] = rgba[2];
                            });
  if (!missing.empty()) {
    p_state.SkipWithError(("the device's frame lacks " + missing).c_str());
  }
  if (captured != nullptr) {
    captured->release();
  }
  device->submitPendingUploads();
  buffer->release();
  attributes[1]->release();
  attributes[0]->release();
  resources->release();
  resource->release();
  texture->release();
  image->release();
  drawable->release();
  device->release();
}

// The material pipeline the device makes, over modules of p_code.
VkPipeline materialPipeline(BareLoop& p_bare, VkPipelineLayout p_layout, const MaterialCode& p_code) {
  Bare& vk = p_bare.vk;
  VkShaderModule modules[2] = {};
  const std::vector<uint32_t>* words[2] = {&p_code.m_vertex, &p_code.m_fragment};
  for (int i = 0; i < 2; ++i) {
    VkShaderModuleCreateInfo info = {};
    info.sType = VK_STRUCTURE_TYPE_SHADER_MODULE_CREATE_INFO;
    info.codeSize = words[i]->size() * 4;
    info.pCode = words[i]->data();
    if (vk.vkCreateShaderModule(p_bare.m_device, &info, nullptr, &modules[i]) != VK_SUCCESS) {
      abort();
    }
  }
  VulkanPipelineDescription description(modules[0], modules[1], VK_SAMPLE_COUNT_4_BIT);
  // One vertex is seven floats, 28 bytes: the position at 0 and two pairs at 12 and 20. addRect in
  // bareDrawnFrames writes this layout, so the two have to change together. The attributes go to
  // shader locations 0, 6 and 7.
  const VkVertexInputBindingDescription binding = {0, 28, VK_VERTEX_INPUT_RATE_VERTEX};
  const VkVertexInputAttributeDescription attributes[3] = {
      {0, 0, VK_FORMAT_R32G32B32_SFLOAT, 0}, {6, 0, VK_FORMAT_R32G32_SFLOAT, 12}, {7, 0, VK_FORMAT_R32G32_SFLOAT, 20}};
  description.m_vertexInput.vertexBindingDescriptionCount = 1;
  description.m_vertexInput.pVertexBindingDescriptions = &binding;
  description.m_vertexInput.vertexAttributeDescriptionCount = 3;
  description.m_vertexInput.pVertexAttributeDescriptions = attributes;
  description.m_assembly.topology = VK_PRIMITIVE_TOPOLOGY_TRIANGLE_LIST;
  // Front faces are dropped, so the index order in addRect decides whether a rectangle is seen at
  // all.
  description.m_raster.cullMode = VK_CULL_MODE_FRONT_BIT;
  description.m_multisample.sampleShadingEnable = VK_TRUE;
  // Of 4 samples, 0.25 asks for at least one shaded sample a pixel.
  description.m_multisample.minSampleShading = 0.25f;
  VkStencilOpState stencil = {};
  stencil.failOp = VK_STENCIL_OP_KEEP;
  stencil.passOp = VK_STENCIL_OP_KEEP;
  stencil.depthFailOp = VK_STENCIL_OP_KEEP;
  // The test passes where the stencil equals the reference. The pass clears it to 0, the draws set
  // the reference to 0 and the operations keep the value, so no pixel is masked out.
  stencil.compareOp = VK_COMPARE_OP_EQUAL;
  stencil.compareMask = 0xFF;
  stencil.writeMask = 0xFF;
  description.m_depth.depthTestEnable = VK_TRUE;
  description.m_depth.depthWriteEnable = VK_TRUE;
  // The picture and the quads all have z = 0. Equal depth has to pass, or the quads would be
  // rejected by the depth the picture has just written.
  description.m_depth.depthCompareOp = VK_COMPARE_OP_LESS_OR_EQUAL;
  description.m_depth.stencilTestEnable = VK_TRUE;
  description.m_depth.front = stencil;
  description.m_depth.back = stencil;
  description.blendOver(VK_BLEND_FACTOR_SRC_ALPHA);
  description.addDynamicState(VK_DYNAMIC_STATE_STENCIL_REFERENCE);
  VkPipeline pipeline = VK_NULL_HANDLE;
  if (vk.vkCreateGraphicsPipelines(p_bare.m_device, VK_NULL_HANDLE, 1, &description.getCreateInfo(p_layout, p_bare.m_pass),
                                   nullptr, &pipeline) != VK_SUCCESS) {
    abort();
  }
  // A finished pipeline no longer needs its modules.
  vk.vkDestroyShaderModule(p_bare.m_device, modules[0], nullptr);
  vk.vkDestroyShaderModule(p_bare.m_device, modules[1], nullptr);
  return pipeline;
}

void bareDrawnFrames(benchmark::State& p_state) {
  // Without the device's half there is no SPIR-V to build pipelines from. Returning here, before
  // BareLoop is made, leaves nothing to clean up.
  if (g_pictureCode.m_fragment.empty() || g_colourCode.m_fragment.empty()) {
    p_state.SkipWithError("the device's half did not run first");
    return;
  }
  // Its destructor runs when the function returns, after the clean-up at the end has destroyed
  // what was made on its device.
  BareLoop bare(session());
  Bare& vk = bare.vk;
  const VkDevice device = bare.m_device;
  // The device's one set layout (3 uniform blocks, 3 storage buffers, 10 samplers) and push ranges.
  VkDescriptorSetLayoutBinding bindings[16] = {};
  for (uint32_t i = 0; i < 16; ++i) {
    bindings[i].binding = i;
    bindings[i].descriptorCount = 1;
    bindings[i].descriptorType = i < 3   ? VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER
                                 : i < 6 ? VK_DESCRIPTOR_TYPE_STORAGE_BUFFER
                                         : VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER;
    bindings[i].stageFlags =
        i < 6 ? VK_SHADER_STAGE_VERTEX_BIT | VK_SHADER_STAGE_FRAGMENT_BIT : VK_SHADER_STAGE_FRAGMENT_BIT;
  }
  VkDescriptorSetLayoutCreateInfo setInfo = {};
  setInfo.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_SET_LAYOUT_CREATE_INFO;
  setInfo.bindingCount = 16;
  setInfo.pBindings = bindings;
  VkDescriptorSetLayout setLayout = VK_NULL_HANDLE;
  vk.vkCreateDescriptorSetLayout(device, &setInfo, nullptr, &setLayout);
  // The vertex stage sees bytes 0 to 111, the fragment stage 64 to 119. They overlap from 64 to
  // 111, and Vulkan wants a push into shared bytes to name both stages, hence the flags in both
  // used below.
  const VkPushConstantRange ranges[2] = {{VK_SHADER_STAGE_VERTEX_BIT, 0, 112}, {VK_SHADER_STAGE_FRAGMENT_BIT, 64, 56}};
  VkPipelineLayoutCreateInfo layoutInfo = {};
  layoutInfo.sType = VK_STRUCTURE_TYPE_PIPELINE_LAYOUT_CREATE_INFO;
  layoutInfo.setLayoutCount = 1;
  layoutInfo.pSetLayouts = &setLayout;
  layoutInfo.pushConstantRangeCount = 2;
  layoutInfo.pPushConstantRanges = ranges;
  VkPipelineLayout layout = VK_NULL_HANDLE;
  vk.vkCreatePipelineLayout(device, &layoutInfo, nullptr, &layout);
  const VkPipeline pipelines[2] = {materialPipeline(bare, layout, g_pictureCode),
                                   materialPipeline(bare, layout, g_colourCode)};
  // The blocks the device binds: the 2D environment at 0, the identity transform at 256, an empty
  // material block at 512 and empty storage at 1024.
  VkDeviceMemory blocksMemory = VK_NULL_HANDLE;
  uint8_t* blocks = nullptr;
  const VkBuffer blocksBuffer =
      hostBuffer(vk, device, bare.m_memory, VK_BUFFER_USAGE_UNIFORM_BUFFER_BIT | VK_BUFFER_USAGE_STORAGE_BUFFER_BIT,
                 2048, blocksMemory, reinterpret_cast<void**>(&blocks));
  // The zeros serve as the empty material block and the empty storage; only the three matrices
  // below are written over them. A 4 x 4 float matrix takes 64 bytes, so projection and identity
  // fill bytes 0 to 127.
  std::memset(blocks, 0, 2048);
  Matrix4x4<float> projection;
  projection.setOrtho(0.0f, static_cast<float>(WIDTH), 0.0f, static_cast<float>(HEIGHT), -1.0f, 1.0f);
  Matrix4x4<float> identity;
  identity.setIdentity();
  std::memcpy(blocks, projection.v, 64);
  std::memcpy(blocks + 64, identity.v, 64);
  std::memcpy(blocks + 256, identity.v, 64);
  // The picture and the quads in one vertex buffer, as the device's vertices, and one index buffer.
  std::vector<float> vertices;
  std::vector<uint32_t> indices;
  // Adds four vertices and six indices. k is the number of vertices so far: 0 for the picture, 4
  // for the first quad, 4000 for the last. The indices are thus absolute and one buffer serves
  // both draws.
  const auto addRect = [&](const Rect<float>& p_r) {
    const uint32_t k = static_cast<uint32_t>(vertices.size() / 7);
    const float corners[4][4] = {{p_r.x, p_r.y, 0, 0},
                                 {p_r.x + p_r.width, p_r.y, 1, 0},
                                 {p_r.x, p_r.y + p_r.height, 0, 1},
                                 {p_r.x + p_r.width, p_r.y + p_r.height, 1, 1}};
    // The position with z 0, then the corner as 0 or 1, then the position again as a second pair:
    // the seven floats of the pipeline's binding.
    for (const float* c : corners) {
      vertices.insert(vertices.end(), {c[0], c[1], 0.0f, c[2], c[3], c[0], c[1]});
    }
    // Both triangles go round in the same direction, so culling treats them alike.
    indices.insert(indices.end(), {k, k + 1, k + 2, k + 3, k + 2, k + 1});
  };
  addRect(Rect<float>(0, 0, WIDTH, HEIGHT));
  for (int i = 0; i < QUADS; ++i) {
    addRect(quadAt(i));
  }
  VkDeviceMemory vertexMemory = VK_NULL_HANDLE;
  VkDeviceMemory indexMemory = VK_NULL_HANDLE;
  // Used for both buffers in turn; each is filled before the next call of hostBuffer overwrites
  // the pointer. 1001 rectangles make 4004 vertices, 112112 bytes, and 6006 indices, 24024 bytes.
  void* mapped = nullptr;
  const VkBuffer vertexBuffer = hostBuffer(vk, device, bare.m_memory, VK_BUFFER_USAGE_VERTEX_BUFFER_BIT,
                                           vertices.size() * 4, vertexMemory, &mapped);
  std::memcpy(mapped, vertices.data(), vertices.size() * 4);
  const VkBuffer indexBuffer =
      hostBuffer(vk, device, bare.m_memory, VK_BUFFER_USAGE_INDEX_BUFFER_BIT, indices.size() * 4, indexMemory, &mapped);
  std::memcpy(mapped, indices.data(), indices.size() * 4);
  // The texture's view and the NEAREST sampler of the picture's material.
  const VkImageView textureView = imageView(vk, device, bare.m_texture, VK_FORMAT_R8G8B8A8_UNORM, VK_IMAGE_ASPECT_COLOR_BIT);
  VkSamplerCreateInfo samplerInfo = {};
  samplerInfo.sType = VK_STRUCTURE_TYPE_SAMPLER_CREATE_INFO;
  samplerInfo.magFilter = VK_FILTER_NEAREST;
  samplerInfo.minFilter = VK_FILTER_NEAREST;
  samplerInfo.mipmapMode = VK_SAMPLER_MIPMAP_MODE_LINEAR;
  samplerInfo.addressModeU = VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE;
  samplerInfo.addressModeV = VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE;
  samplerInfo.addressModeW = VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE;
  samplerInfo.maxAnisotropy = 1.0f;
  samplerInfo.compareOp = VK_COMPARE_OP_NEVER;
  samplerInfo.borderColor = VK_BORDER_COLOR_FLOAT_OPAQUE_WHITE;
  VkSampler sampler = VK_NULL_HANDLE;
  vk.vkCreateSampler(device, &samplerInfo, nullptr, &sampler);
  // One set a material, every binding written.
  const VkDescriptorPoolSize sizes[3] = {{VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER, 6},
                                         {VK_DESCRIPTOR_TYPE_STORAGE_BUFFER, 6},
                                         {VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER, 20}};
  VkDescriptorPoolCreateInfo poolInfo = {};
  poolInfo.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_POOL_CREATE_INFO;
  // Two sets of 3 uniform, 3 storage and 10 sampler bindings need 6, 6 and 20 descriptors, which
  // is what the sizes above hold.
  poolInfo.maxSets = 2;
  poolInfo.poolSizeCount = 3;
  poolInfo.pPoolSizes = sizes;
  VkDescriptorPool pool = VK_NULL_HANDLE;
  vk.vkCreateDescriptorPool(device, &poolInfo, nullptr, &pool);
  const VkDescriptorSetLayout setLayouts[2] = {setLayout, setLayout};
  VkDescriptorSetAllocateInfo allocateInfo = {};
  allocateInfo.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_SET_ALLOCATE_INFO;
  allocateInfo.descriptorPool = pool;
  allocateInfo.descriptorSetCount = 2;
  allocateInfo.pSetLayouts = setLayouts;
  VkDescriptorSet sets[2] = {};
  vk.vkAllocateDescriptorSets(device, &allocateInfo, sets);
  // Entry i is for binding i. The three storage bindings share the zeros at 1024. The offsets are
  // multiples of 256, the strictest alignment Vulkan lets a device ask for.
  const VkDescriptorBufferInfo bufferInfos[6] = {{blocksBuffer, 0, 256},    {blocksBuffer, 256, 128},
                                                 {blocksBuffer, 512, 256},  {blocksBuffer, 1024, 256},
                                                 {blocksBuffer, 1024, 256}, {blocksBuffer, 1024, 256}};
  // The layout named here is the one frame() puts the texture in after the copy, before the pass
  // begins.
  const VkDescriptorImageInfo imageInfo = {sampler, textureView, VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL};
  for (VkDescriptorSet set : sets) {
    // Both sets get the same contents. The ten sampler bindings all hold the one texture, so each
    // has a valid descriptor whether a material samples it or not.
    VkWriteDescriptorSet writes[16] = {};
    for (uint32_t i = 0; i < 16; ++i) {
      writes[i].sType = VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET;
      writes[i].dstSet = set;
      writes[i].dstBinding = i;
      writes[i].descriptorCount = 1;
      writes[i].descriptorType = bindings[i].descriptorType;
      if (i < 6) {
        writes[i].pBufferInfo = &bufferInfos[i];
      } else {
        writes[i].pImageInfo = &imageInfo;
      }
    }
    vk.vkUpdateDescriptorSets(device, 16, writes, 0, nullptr);
  }
  // The secondary buffer, recorded once: the picture's draw, then the quads' in one draw.
  VkCommandBufferAllocateInfo commandInfo = {};
  commandInfo.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO;
  commandInfo.commandPool = bare.m_pool;
  commandInfo.level = VK_COMMAND_BUFFER_LEVEL_SECONDARY;
  commandInfo.commandBufferCount = 1;
  VkCommandBuffer secondary = VK_NULL_HANDLE;
  vk.vkAllocateCommandBuffers(device, &commandInfo, &secondary);
  // The framebuffer is left null because it changes with the swapchain image acquired. Naming the
  // pass is enough, and one recording then serves all framebuffers.
  VkCommandBufferInheritanceInfo inheritance = {};
  inheritance.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_INHERITANCE_INFO;
  inheritance.renderPass = bare.m_pass;
  VkCommandBufferBeginInfo begin = {};
  begin.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO;
  begin.flags = VK_COMMAND_BUFFER_USAGE_RENDER_PASS_CONTINUE_BIT;
  begin.pInheritanceInfo = &inheritance;
  vk.vkBeginCommandBuffer(secondary, &begin);
  // A secondary buffer inherits no viewport, scissor or bound pipeline from the primary, so what
  // the draws need is set in here.
  const VkViewport viewport = {0, 0, WIDTH, HEIGHT, 0.0f, 1.0f};
  vk.vkCmdSetViewport(secondary, 0, 1, &viewport);
  const VkRect2D scissor = {{0, 0}, {WIDTH, HEIGHT}};
  vk.vkCmdSetScissor(secondary, 0, 1, &scissor);
  const VkShaderStageFlags both = VK_SHADER_STAGE_VERTEX_BIT | VK_SHADER_STAGE_FRAGMENT_BIT;
  const float viewportSize[2] = {WIDTH, HEIGHT};
  const Matrix3x3<float> textureMatrices[2] = {
      zor_makeTextureMatrix(UVMapping2D(), 1.0f, WIDTH, HEIGHT, Rect<float>(0, 0, WIDTH, HEIGHT)),
      zor_makeTextureMatrix(UVMapping2D(), 1.0f, 1.0f, 1.0f, Rect<float>())};
  // The picture is indices 0 to 5, the quads the 6000 that follow from index 6.
  const uint32_t counts[2] = {6, QUADS * 6};
  const uint32_t firsts[2] = {0, 6};
  const VkDeviceSize noOffset = 0;
  for (int i = 0; i < 2; ++i) {
    // The pushes lie side by side: the 3 x 3 matrix in bytes 64 to 99, the bits in 100 to 103, the
    // viewport size in 104 to 111. Of the three only the matrix differs between the two draws.
    vk.vkCmdPushConstants(secondary, layout, both, 100, 4, &MATERIAL_BITS);
    vk.vkCmdPushConstants(secondary, layout, both, 104, 8, viewportSize);
    vk.vkCmdPushConstants(secondary, layout, both, 64, 36, textureMatrices[i].v);
    vk.vkCmdBindDescriptorSets(secondary, VK_PIPELINE_BIND_POINT_GRAPHICS, layout, 0, 1, &sets[i], 0, nullptr);
    vk.vkCmdBindPipeline(secondary, VK_PIPELINE_BIND_POINT_GRAPHICS, pipelines[i]);
    vk.vkCmdBindVertexBuffers(secondary, 0, 1, &vertexBuffer, &noOffset);
    vk.vkCmdBindIndexBuffer(secondary, indexBuffer, 0, VK_INDEX_TYPE_UINT32);
    vk.vkCmdSetStencilReference(secondary, VK_STENCIL_FACE_FRONT_AND_BACK, 0);
    vk.vkCmdDrawIndexed(secondary, counts[i], 1, firsts[i], 0, 0);
  }
  vk.vkEndCommandBuffer(secondary);
  // Needs a pass begun for secondary command buffers, which both calls of frame() below ask for.
  // The same recording can be executed again each time because frame() has waited for the earlier
  // run to end.
  const auto execute = [&](VkCommandBuffer p_commands) { vk.vkCmdExecuteCommands(p_commands, 1, &secondary); };
  for (auto _ : p_state) {
    bare.frame(VK_SUBPASS_CONTENTS_SECONDARY_COMMAND_BUFFERS, execute);
  }
  VkDeviceMemory readbackMemory = VK_NULL_HANDLE;
  uint8_t* readback = nullptr;
  const VkBuffer readbackBuffer =
      hostBuffer(vk, device, bare.m_memory, VK_BUFFER_USAGE_TRANSFER_DST_BIT,
                 static_cast<VkDeviceSize>(bare.m_extent.width) * bare.m_extent.height * 4, readbackMemory,
                 reinterpret_cast<void**>(&readback));
  // An extra, untimed frame. When it returns the queue is idle, and the memory is coherent, so
  // readback can be read at once.
  bare.frame(VK_SUBPASS_CONTENTS_SECONDARY_COMMAND_BUFFERS, execute, readbackBuffer);
  const std::string missing = missingFromFrame(
      bare.m_image, [&](int p_x, int p_y, int* p_rgb) { bare.rgbAt(readback, p_x, p_y, p_rgb); });
  if (!missing.empty()) {
    p_state.SkipWithError(("the bare frame lacks " + missing).c_str());
  }
  // What follows was made on the device of bare and has to go before its destructor runs.
  // Destroying the pool frees both sets, and each buffer goes before its memory.
  vk.vkDeviceWaitIdle(device);
  vk.vkDestroyBuffer(device, readbackBuffer, nullptr);
  vk.vkFreeMemory(device, readbackMemory, nullptr);
  vk.vkDestroyDescriptorPool(device, pool, nullptr);
  vk.vkDestroySampler(device, sampler, nullptr);
  vk.vkDestroyImageView(device, textureView, nullptr);
  for (VkBuffer b : {vertexBuffer, indexBuffer, blocksBuffer}) {
    vk.vkDestroyBuffer(device, b, nullptr);
  }
  for (VkDeviceMemory m : {vertexMemory, indexMemory, blocksMemory}) {
    vk.vkFreeMemory(device, m, nullptr);
  }
  vk.vkDestroyPipeline(device, pipelines[0], nullptr);
  vk.vkDestroyPipeline(device, pipelines[1], nullptr);
  vk.vkDestroyPipelineLayout(device, layout, nullptr);
  vk.vkDestroyDescriptorSetLayout(device, setLayout, nullptr);
}

const zor_bench::BenchPair g_frames("vulkan_frame", &deviceFrames, &bareFrames,
                                    [](benchmark::internal::Benchmark* p_bench) {
                                      p_bench->Unit(benchmark::kMillisecond);
                                    });
// Here the order of the halves matters: deviceDrawnFrames fills g_pictureCode and g_colourCode for
// the bare half. If the second runs alone, it ends with an error instead of a time.
const zor_bench::BenchPair g_drawnFrames("vulkan_drawn_frame", &deviceDrawnFrames, &bareDrawnFrames,
                                         [](benchmark::internal::Benchmark* p_bench) {
                                           p_bench->Unit(benchmark::kMillisecond);
                                         });

}  // namespace
