// The device around the drawing: window and offscreen drawables, the surface objects built for a
// window (swapchain or own frame image, targets, render pass, framebuffers, samplers), the frame
// cycle with its synchronisation and presentation, and the capture of the last frame.
#include <cmath>
#include <cstring>

#include "lib_modules/zor_lib_vulkan/vulkan_drawables.h"
#include "lib_modules/zor_lib_vulkan/vulkan_graphics_device.h"
#include "lib_modules/zor_lib_vulkan/vulkan_names.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/base/log.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/object_factory.h"

namespace zor {

namespace {

// The longest the device waits for the GPU or the presentation engine before it gives up.
constexpr uint64_t WAIT_NANOSECONDS = 5000000000ull;

// Works out the window's size in device pixels by multiplying both scalings into the surface
// rectangle. The position stays unscaled. The whole-number size is cut, not rounded: a width of
// 801 with a combined scale of 1.25 gives 1001.25 in p_rect and 1001 in p_width. A size below one
// pixel becomes 0, which resizeRenderingSurface refuses.
void windowTarget(IWindow* p_window, uint32_t& p_width, uint32_t& p_height, Rect<double>& p_rect) {
  const Rect<double>& rect = p_window->getSurfaceRect();
  const double scale = p_window->getLogicalToPixelScaling() * p_window->getPixelToOversizedScaling();
  p_rect = Rect<double>(rect.x, rect.y, rect.width * scale, rect.height * scale);
  p_width = static_cast<uint32_t>(std::trunc(p_rect.width));
  p_height = static_cast<uint32_t>(std::trunc(p_rect.height));
}

}  // namespace

// Records one layout change with its memory dependency for mip level 0 and layer 0 of a colour
// image. p_from must be the layout the image is really in, or VK_IMAGE_LAYOUT_UNDEFINED when its
// contents may be thrown away. The access masks must suit the stages they are paired with.
void zor_recordVulkanColourBarrier(VulkanDispatchTable& p_vk, VkCommandBuffer p_commands, VkImage p_image,
                                   VkImageLayout p_from, VkImageLayout p_to, VkAccessFlags p_srcAccess,
                                   VkAccessFlags p_dstAccess, VkPipelineStageFlags p_srcStages,
                                   VkPipelineStageFlags p_dstStages) {
  VkImageMemoryBarrier barrier = {};
  barrier.sType = VK_STRUCTURE_TYPE_IMAGE_MEMORY_BARRIER;
  barrier.srcAccessMask = p_srcAccess;
  barrier.dstAccessMask = p_dstAccess;
  barrier.oldLayout = p_from;
  barrier.newLayout = p_to;
  // The image stays with its queue family here. A move to the present family goes through
  // ownershipBarrier instead.
  barrier.srcQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
  barrier.dstQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
  barrier.image = p_image;
  barrier.subresourceRange = VkImageSubresourceRange{VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, 1};
  p_vk.vkCmdPipelineBarrier(p_commands, p_srcStages, p_dstStages, 0, 0, nullptr, 0, nullptr, 1, &barrier);
}

// Describes a copy of the full extent between two single-layer colour images. The offsets stay
// zero from the initialiser, so both images must be at least p_width by p_height.
VkImageCopy zor_getVulkanWholeImageCopy(uint32_t p_width, uint32_t p_height) {
  VkImageCopy region = {};
  region.srcSubresource = VkImageSubresourceLayers{VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
  region.dstSubresource = region.srcSubresource;
  region.extent = VkExtent3D{p_width, p_height, 1};
  return region;
}

// The device is told first, while the window is still held, because the Vulkan surface was made
// from that window and has to be destroyed before it. When no Vulkan device is found, only the
// window reference is given back.
VulkanWindowDrawable::~VulkanWindowDrawable() {
  VulkanGraphicsDevice* device = dynamic_cast<VulkanGraphicsDevice*>(getGraphicsDevice(FALSE));
  if (device != nullptr) {
    device->forgetDrawable(this);
  }
  if (m_window != nullptr) {
    m_window->setSwapChained(FALSE);
    m_window->release();
    m_window = nullptr;
  }
}

// Makes a drawable that holds its own reference to the window, together with a Vulkan surface and
// the pixel format chosen for it. No swapchain is made yet: prepareForRendering leads to that.
// Each failure returns nullptr, and once the drawable exists its release is the whole clean-up,
// since the destructor gives up both surface and window.
IDeviceDrawable* VulkanGraphicsDevice::createWindowDrawable(IWindow* p_window) {
  if (p_window == nullptr) {
    ZOR_LOG_WARN("window is NULL");
    return nullptr;
  }
  if (!m_conventions.checkInitialized(ZOR_FUNCTION)) {
    return nullptr;
  }
  VulkanWindowDrawable* drawable = new VulkanWindowDrawable();
  // Set before anything can fail, because the destructor looks the device up through it to have
  // the surface destroyed.
  drawable->setGraphicsDevice(m_conventions.getOwner());
  // Balanced by the release in the drawable's destructor, so the window outlives the surface built
  // on it.
  p_window->addRef();
  drawable->m_window = p_window;
  drawable->m_surface = createSurface(p_window);
  if (drawable->m_surface == VK_NULL_HANDLE) {
    drawable->release();
    return nullptr;
  }
  // The usual two-call query: the first call gets the number of formats, the second fills the
  // array and writes back how many it delivered.
  uint32_t count = 0;
  VkResult result = m_vk.vkGetPhysicalDeviceSurfaceFormatsKHR(m_physicalDevice, drawable->m_surface, &count, nullptr);
  Array<VkSurfaceFormatKHR> formats;
  if (result == VK_SUCCESS && count != 0) {
    formats.resize(count);
    result = m_vk.vkGetPhysicalDeviceSurfaceFormatsKHR(m_physicalDevice, drawable->m_surface, &count, formats.getData());
  }
  // VK_INCOMPLETE is accepted because the entries that were delivered are still valid and count
  // says how many there are. A surface with no formats at all is a failure, and stopping here
  // keeps formats[0] below from being read out of an empty array.
  if ((result != VK_SUCCESS && result != VK_INCOMPLETE) || count == 0) {
    ZOR_LOG_WARN("Unable to get formats from vulkan surface");
    drawable->release();
    return nullptr;
  }
  // A single undefined entry is Vulkan's way of saying that the surface has no preference, so the
  // device may pick the format itself.
  if (count == 1 && formats[0].format == VK_FORMAT_UNDEFINED) {
    drawable->m_format = VK_FORMAT_B8G8R8A8_UNORM;
    drawable->m_colorSpace = VK_COLOR_SPACE_SRGB_NONLINEAR_KHR;
  } else {
    // The first listed format is the fallback when none of the preferred ones is offered. The
    // outer loop runs in order of preference, not in the surface's order: for a surface listing
    // R8G8B8A8_SRGB and then R8G8B8A8_UNORM, the first candidate finds nothing, the second matches
    // index 1, and chosen stops later candidates. The UNORM formats lead, and they are also the
    // two that captureFramebufferToImage can read.
    drawable->m_format = formats[0].format;
    drawable->m_colorSpace = formats[0].colorSpace;
    bool_t chosen = FALSE;
    for (VkFormat preferred : {VK_FORMAT_B8G8R8A8_UNORM, VK_FORMAT_R8G8B8A8_UNORM, VK_FORMAT_B8G8R8A8_SRGB,
                               VK_FORMAT_R8G8B8A8_SRGB}) {
      for (uint32_t i = 0; i < count && !chosen; ++i) {
        if (formats[i].format == preferred) {
          drawable->m_format = formats[i].format;
          drawable->m_colorSpace = formats[i].colorSpace;
          chosen = TRUE;
        }
      }
    }
  }
  ZOR_LOG_INFO("Selected pixel format:%s with color space:%s for vulkan surface", getVkFormatName(drawable->m_format),
               getVkColorSpaceName(drawable->m_colorSpace));
  return drawable;
}

// Records the size and the owning device only. No Vulkan image or surface is created, and the
// requested pixel format is ignored.
IDeviceDrawable* VulkanGraphicsDevice::createOffscreenDrawable(int32_t p_width, int32_t p_height, PixelFormatEnum) {
  VulkanOffscreenDrawable* drawable = new VulkanOffscreenDrawable();
  drawable->setGraphicsDevice(m_conventions.getOwner());
  drawable->setWidth(p_width);
  drawable->setHeight(p_height);
  return drawable;
}

// Only notes the drawable, which may be null. Nothing is checked or built until
// prepareForRendering, which must follow a change of drawable before the next frame begins.
bool_t VulkanGraphicsDevice::setDrawableForRendering(IDeviceDrawable* p_drawable) {
  m_conventions.getState().m_currDrawable = p_drawable;
  return TRUE;
}

// Gives the current drawable as a window drawable, or nullptr when there is none or it is of
// another class. Callers use the null result to refuse drawables that have no surface to render
// to.
VulkanWindowDrawable* VulkanGraphicsDevice::currentWindowDrawable() const {
  IDeviceDrawable* drawable = m_conventions.getState().m_currDrawable;
  if (drawable == nullptr || !drawable->findClassGUID(ZOR_VULKAN_WINDOW_DRAWABLE_CLASS_GUID)) {
    return nullptr;
  }
  return dynamic_cast<VulkanWindowDrawable*>(drawable);
}

// Removes all that the device keeps for a drawable that is going away. The order matters: the GPU
// must be idle before the surface objects go, and Vulkan requires a swapchain to be destroyed
// before the surface it was created on.
void VulkanGraphicsDevice::forgetDrawable(VulkanWindowDrawable* p_drawable) {
  if (m_device == VK_NULL_HANDLE || !m_deviceLevelResolved) {
    return;
  }
  // The device holds surface objects for one drawable at a time, so forgetting another one needs
  // neither the wait nor the teardown.
  if (m_surfaceDrawable == p_drawable) {
    m_vk.vkDeviceWaitIdle(m_device);
    destroySurfaceObjects();
  }
  // Keeps later calls from using a pointer to the destroyed drawable. Until a new one is set,
  // prepareForRendering fails with its warning for a null drawable.
  if (m_conventions.getState().m_currDrawable == p_drawable) {
    m_conventions.getState().m_currDrawable = nullptr;
  }
  if (p_drawable->m_surface != VK_NULL_HANDLE) {
    m_vk.vkDestroySurfaceKHR(m_instance, p_drawable->m_surface, nullptr);
    p_drawable->m_surface = VK_NULL_HANDLE;
  }
}

// Brings the surface objects into line with the current window and is meant to run before
// beginFrameRendering, which refuses to start without a render pass, frame images and a fence.
// When nothing relevant has changed it returns at once, so calling it for each frame is cheap.
bool_t VulkanGraphicsDevice::prepareForRendering() {
  if (!m_conventions.checkInitialized(ZOR_FUNCTION)) {
    return FALSE;
  }
  IDeviceDrawable* current = m_conventions.getState().m_currDrawable;
  if (current == nullptr) {
    ZOR_LOG_WARN("Cannot prepare for rendering with NULL drawable");
    return FALSE;
  }
  VulkanWindowDrawable* drawable = currentWindowDrawable();
  if (drawable == nullptr) {
    ZOR_LOG_WARN("Drawable:0x%p is not a vulkan drawable, unable to update vulkan context", static_cast<void*>(current));
    return FALSE;
  }
  ZOR_ASSERT(drawable->m_window != NULL);
  uint32_t width = 0;
  uint32_t height = 0;
  Rect<double> rect;
  windowTarget(drawable->m_window, width, height, rect);
  const bool_t resizing = drawable->m_window->isResizing() ? TRUE : FALSE;
  // Only the size is compared, so moving a window rebuilds nothing. A change in the resizing state
  // does force a rebuild even at equal size, because it switches between the swapchain and the
  // device's own frame image.
  if (m_surfaceDrawable == drawable && rect.width == drawable->m_surfaceRect.width &&
      rect.height == drawable->m_surfaceRect.height && m_renderPassFormat == drawable->m_format &&
      resizing == m_windowResizing) {
    return TRUE;
  }
  if (!resizeRenderingSurface()) {
    ZOR_LOG_WARN("Unable to resize rendering surface");
    return FALSE;
  }
  // Stored after the rebuild has succeeded. If building for a new size fails, the old rectangle
  // still differs from the window's, and the next call tries again.
  drawable->m_surfaceRect = rect;
  return TRUE;
}

// Creates a single-level, single-layer 2D image and binds fresh memory to it. On failure, whatever
// was already made stays in p_image and p_memory, so the caller must pass both to
// destroyImageObjects. Both should hold null handles on entry, since earlier values are
// overwritten without being freed.
bool_t VulkanGraphicsDevice::createImage(VkFormat p_format, uint32_t p_width, uint32_t p_height,
                                         VkSampleCountFlagBits p_samples, VkImageTiling p_tiling,
                                         VkImageUsageFlags p_usage, VkMemoryPropertyFlags p_properties,
                                         VkImage& p_image, VkDeviceMemory& p_memory) {
  VkImageCreateInfo info = {};
  info.sType = VK_STRUCTURE_TYPE_IMAGE_CREATE_INFO;
  info.imageType = VK_IMAGE_TYPE_2D;
  info.format = p_format;
  info.extent = VkExtent3D{p_width, p_height, 1};
  info.mipLevels = 1;
  info.arrayLayers = 1;
  info.samples = p_samples;
  info.tiling = p_tiling;
  info.usage = p_usage;
  info.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
  info.initialLayout = VK_IMAGE_LAYOUT_UNDEFINED;
  VkResult result = m_vk.vkCreateImage(m_device, &info, nullptr, &p_image);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkCreateImage returned error: 0x%X", static_cast<unsigned int>(result));
    // A failed create call leaves the handle's value unreliable. Resetting it lets the later
    // destroy call treat it as nothing.
    p_image = VK_NULL_HANDLE;
    return FALSE;
  }
  VkMemoryRequirements requirements = {};
  m_vk.vkGetImageMemoryRequirements(m_device, p_image, &requirements);
  uint32_t type = 0;
  // The type has to be one the image allows, given by memoryTypeBits, and must also offer the
  // requested properties, such as host visibility for the frame copy.
  if (!findMemoryType(requirements.memoryTypeBits, p_properties, type)) {
    ZOR_LOG_WARN("Unable to get memory type from properties");
    return FALSE;
  }
  VkMemoryAllocateInfo allocation = {};
  allocation.sType = VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO;
  allocation.allocationSize = requirements.size;
  allocation.memoryTypeIndex = type;
  result = m_vk.vkAllocateMemory(m_device, &allocation, nullptr, &p_memory);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkAllocateMemory returned error: 0x%X", static_cast<unsigned int>(result));
    p_memory = VK_NULL_HANDLE;
    return FALSE;
  }
  result = m_vk.vkBindImageMemory(m_device, p_image, p_memory, 0);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkBindImageMemory returned error: 0x%X", static_cast<unsigned int>(result));
    return FALSE;
  }
  return TRUE;
}

// Makes a view of mip level 0 and layer 0 that the caller owns. Failure is reported as a null
// handle. The aspect must fit the format: a depth-only format must not be viewed with the stencil
// bit.
VkImageView VulkanGraphicsDevice::createView(VkImage p_image, VkFormat p_format, VkImageAspectFlags p_aspect) {
  VkImageViewCreateInfo info = {};
  info.sType = VK_STRUCTURE_TYPE_IMAGE_VIEW_CREATE_INFO;
  info.image = p_image;
  info.viewType = VK_IMAGE_VIEW_TYPE_2D;
  info.format = p_format;
  info.components = VkComponentMapping{VK_COMPONENT_SWIZZLE_R, VK_COMPONENT_SWIZZLE_G, VK_COMPONENT_SWIZZLE_B,
                                       VK_COMPONENT_SWIZZLE_A};
  info.subresourceRange = VkImageSubresourceRange{p_aspect, 0, 1, 0, 1};
  VkImageView view = VK_NULL_HANDLE;
  const VkResult result = m_vk.vkCreateImageView(m_device, &info, nullptr, &view);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkCreateImageView returned error: 0x%X", static_cast<unsigned int>(result));
    return VK_NULL_HANDLE;
  }
  return view;
}

// Joins createImage and createView for optimally tiled, device-local attachments. As with
// createImage, a failure can leave some of the three handles set, and freeing them is up to the
// caller.
bool_t VulkanGraphicsDevice::createImageWithView(VkFormat p_format, uint32_t p_width, uint32_t p_height,
                                                 VkSampleCountFlagBits p_samples, VkImageUsageFlags p_usage,
                                                 VkImageAspectFlags p_aspect, VkImage& p_image,
                                                 VkDeviceMemory& p_memory, VkImageView& p_view) {
  if (!createImage(p_format, p_width, p_height, p_samples, VK_IMAGE_TILING_OPTIMAL, p_usage,
                   VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT, p_image, p_memory)) {
    return FALSE;
  }
  p_view = createView(p_image, p_format, p_aspect);
  return p_view != VK_NULL_HANDLE ? TRUE : FALSE;
}

// Destroys in reverse order of creation: the view refers to the image, and the image is bound to
// the memory. Vulkan ignores null handles in these calls, so a partly built set can be passed, and
// resetting the handles makes a second call harmless. The GPU must have finished with the objects.
void VulkanGraphicsDevice::destroyImageObjects(VkImageView& p_view, VkImage& p_image, VkDeviceMemory& p_memory) {
  m_vk.vkDestroyImageView(m_device, p_view, nullptr);
  m_vk.vkDestroyImage(m_device, p_image, nullptr);
  m_vk.vkFreeMemory(m_device, p_memory, nullptr);
  p_view = VK_NULL_HANDLE;
  p_image = VK_NULL_HANDLE;
  p_memory = VK_NULL_HANDLE;
}

// For images that never had a view, such as the frame copy and the capture resolve target. The
// temporary null view is simply ignored.
void VulkanGraphicsDevice::destroyImageObjects(VkImage& p_image, VkDeviceMemory& p_memory) {
  VkImageView none = VK_NULL_HANDLE;
  destroyImageObjects(none, p_image, p_memory);
}

// Drops the records of all frame images. m_image itself is never destroyed here, because a
// swapchain's images belong to the swapchain. Only m_ownImage is freed, and that handle is null in
// a swapchain record.
void VulkanGraphicsDevice::destroyFrameImages() {
  for (size_t i = m_frameImages.getSize(); i > 0; --i) {
    FrameImage& record = m_frameImages[i - 1];
    // Freeing command buffers needs the pool they came from. If the pool is already gone, its
    // buffers went with it.
    if (record.m_ownershipCommands != VK_NULL_HANDLE && m_presentCommandPool != VK_NULL_HANDLE) {
      m_vk.vkFreeCommandBuffers(m_device, m_presentCommandPool, 1, &record.m_ownershipCommands);
    }
    m_vk.vkDestroyFramebuffer(m_device, record.m_framebuffer, nullptr);
    destroyImageObjects(record.m_view, record.m_ownImage, record.m_ownMemory);
  }
  m_frameImages.clear();
  // The acquired state and the index described images that no longer exist. Left as they were, the
  // next frame would skip acquiring and render into a stale index.
  m_imageAcquired = FALSE;
  m_imageSemaphorePending = FALSE;
  m_currentImage = 0;
}

// Tears down everything that depends on the current surface. The caller must have made the GPU
// idle first, as forgetDrawable and resizeRenderingSurface both do. The frame command buffer and
// fence are not touched here: resizeRenderingSurface renews them.
void VulkanGraphicsDevice::destroySurfaceObjects() {
  if (m_device == VK_NULL_HANDLE || !m_deviceLevelResolved) {
    return;
  }
  destroyImageObjects(m_frameCopy, m_frameCopyMemory);
  m_frameCopyValid = FALSE;
  destroyImageObjects(m_captureResolve, m_captureResolveMemory);
  releaseFilterPipelines();
  m_vk.vkDestroyRenderPass(m_device, m_renderPass, nullptr);
  m_renderPass = VK_NULL_HANDLE;
  // Clearing the format along with the pass makes buildRenderPass create a new one instead of
  // taking the old one as a match.
  m_renderPassFormat = VK_FORMAT_UNDEFINED;
  destroyImageObjects(m_depthView, m_depthImage, m_depthMemory);
  m_vk.vkDestroySampler(m_device, m_lightVolumeSampler, nullptr);
  m_vk.vkDestroySampler(m_device, m_fontSampler, nullptr);
  m_lightVolumeSampler = VK_NULL_HANDLE;
  m_fontSampler = VK_NULL_HANDLE;
  destroyImageObjects(m_colorView, m_colorImage, m_colorMemory);
  // The views of the swapchain's images have to go before the swapchain, which owns those images.
  destroyFrameImages();
  m_vk.vkDestroySwapchainKHR(m_device, m_swapchain, nullptr);
  m_swapchain = VK_NULL_HANDLE;
  m_surfaceDrawable = nullptr;
  m_surfaceWidth = 0;
  m_surfaceHeight = 0;
}

// Fills m_frameImages and sets the surface size that the targets and framebuffers are then built
// to. While the window is being resized there is one image owned by the device, otherwise one
// record for each swapchain image. The framebuffers are left null for buildFramebuffers.
bool_t VulkanGraphicsDevice::buildFrameImages(VulkanWindowDrawable* p_drawable, uint32_t p_width,
                                              uint32_t p_height) {
  if (m_windowResizing) {
    // One image of the device's own, shown through the window: no swapchain for every step.
    m_vk.vkDestroySwapchainKHR(m_device, m_swapchain, nullptr);
    m_swapchain = VK_NULL_HANDLE;
    destroyFrameImages();
    FrameImage record = {};
    if (!createImageWithView(
            p_drawable->m_format, p_width, p_height, VK_SAMPLE_COUNT_1_BIT,
            VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT | VK_IMAGE_USAGE_SAMPLED_BIT | VK_IMAGE_USAGE_TRANSFER_SRC_BIT,
            VK_IMAGE_ASPECT_COLOR_BIT, record.m_ownImage, record.m_ownMemory, record.m_view)) {
      // The record has not reached m_frameImages yet, so destroyFrameImages would not find what
      // was made for it. It is freed here instead.
      destroyImageObjects(record.m_view, record.m_ownImage, record.m_ownMemory);
      return FALSE;
    }
    // m_image is the handle the frame code works with in both modes. m_ownImage holds the same
    // handle here to mark that the device has to destroy it.
    record.m_image = record.m_ownImage;
    m_frameImages.pushBack(record);
    m_surfaceWidth = p_width;
    m_surfaceHeight = p_height;
    return TRUE;
  }
  VkSurfaceCapabilitiesKHR capabilities = {};
  VkResult result =
      m_vk.vkGetPhysicalDeviceSurfaceCapabilitiesKHR(m_physicalDevice, p_drawable->m_surface, &capabilities);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkGetPhysicalDeviceSurfaceCapabilitiesKHR returned error: 0x%X", static_cast<unsigned int>(result));
    return FALSE;
  }
  uint32_t count = 0;
  result = m_vk.vkGetPhysicalDeviceSurfacePresentModesKHR(m_physicalDevice, p_drawable->m_surface, &count, nullptr);
  Array<VkPresentModeKHR> modes;
  if (result == VK_SUCCESS && count != 0) {
    modes.resize(count);
    result =
        m_vk.vkGetPhysicalDeviceSurfacePresentModesKHR(m_physicalDevice, p_drawable->m_surface, &count, modes.getData());
  }
  if (result != VK_SUCCESS && result != VK_INCOMPLETE) {
    ZOR_LOG_WARN("vkGetPhysicalDeviceSurfacePresentModesKHR returned error: 0x%X", static_cast<unsigned int>(result));
    return FALSE;
  }
  // The surface normally dictates its extent, and then the requested size is not used. The value
  // 0xFFFFFFFF means that the swapchain decides, so the request is clamped to the allowed range: a
  // width of 5000 with a maximum of 4096 becomes 4096.
  VkExtent2D extent = capabilities.currentExtent;
  if (extent.width == 0xFFFFFFFFu) {
    extent.width = std::min(std::max(p_width, capabilities.minImageExtent.width), capabilities.maxImageExtent.width);
    extent.height =
        std::min(std::max(p_height, capabilities.minImageExtent.height), capabilities.maxImageExtent.height);
  }
  // Searches the modes the surface reported. With an empty list it answers false for each mode, so
  // creation stops below with a warning.
  const auto listed = [&](VkPresentModeKHR p_mode) {
    for (uint32_t i = 0; i < count; ++i) {
      if (modes[i] == p_mode) {
        return true;
      }
    }
    return false;
  };
  // Vertical sync accepts FIFO and nothing else. Without it the order is MAILBOX, then IMMEDIATE,
  // then FIFO, and the last is announced in the log because that frame rate is tied to the display
  // again.
  VkPresentModeKHR mode = VK_PRESENT_MODE_FIFO_KHR;
  if (m_conventions.getState().m_settings.m_verticalSync) {
    if (!listed(VK_PRESENT_MODE_FIFO_KHR)) {
      ZOR_LOG_WARN("Present mode specified is not supported.");
      return FALSE;
    }
  } else if (listed(VK_PRESENT_MODE_MAILBOX_KHR)) {
    mode = VK_PRESENT_MODE_MAILBOX_KHR;
  } else if (listed(VK_PRESENT_MODE_IMMEDIATE_KHR)) {
    mode = VK_PRESENT_MODE_IMMEDIATE_KHR;
  } else if (listed(VK_PRESENT_MODE_FIFO_KHR)) {
    ZOR_LOG_WARN("Present mode 0x%X is not supported. Fallback to VK_PRESENT_MODE_FIFO_KHR",
                 static_cast<unsigned int>(VK_PRESENT_MODE_MAILBOX_KHR));
  } else {
    ZOR_LOG_WARN("Present mode specified is not supported.");
    return FALSE;
  }
  // At least two images are requested, within the surface's limits. A maxImageCount of 0 means no
  // upper limit: a minimum of 1 with maximum 0 gives 2, a minimum of 3 with maximum 0 gives 3, and
  // a minimum and maximum of 1 give 1. The driver may still create more, which is why the real
  // count is queried later.
  uint32_t images = std::max(capabilities.minImageCount, 2u);
  if (capabilities.maxImageCount != 0) {
    images = std::min(images, capabilities.maxImageCount);
  }
  const VkCompositeAlphaFlagBitsKHR alphas[] = {
      VK_COMPOSITE_ALPHA_OPAQUE_BIT_KHR, VK_COMPOSITE_ALPHA_PRE_MULTIPLIED_BIT_KHR,
      VK_COMPOSITE_ALPHA_POST_MULTIPLIED_BIT_KHR, VK_COMPOSITE_ALPHA_INHERIT_BIT_KHR};
  // Takes the first alpha mode the surface supports, with opaque preferred so that the window does
  // not blend with what lies behind it.
  VkCompositeAlphaFlagBitsKHR alpha = VK_COMPOSITE_ALPHA_OPAQUE_BIT_KHR;
  for (VkCompositeAlphaFlagBitsKHR candidate : alphas) {
    if ((capabilities.supportedCompositeAlpha & candidate) != 0) {
      alpha = candidate;
      break;
    }
  }
  // The frame copy needs the images as transfer sources.
  if ((capabilities.supportedUsageFlags & VK_IMAGE_USAGE_TRANSFER_SRC_BIT) == 0) {
    ZOR_LOG_WARN("Surface images cannot be a transfer source. Unable to create swapchain");
    return FALSE;
  }
  VkSwapchainCreateInfoKHR info = {};
  info.sType = VK_STRUCTURE_TYPE_SWAPCHAIN_CREATE_INFO_KHR;
  info.surface = p_drawable->m_surface;
  info.minImageCount = images;
  info.imageFormat = p_drawable->m_format;
  info.imageColorSpace = p_drawable->m_colorSpace;
  info.imageExtent = extent;
  info.imageArrayLayers = 1;
  info.imageUsage = VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT | VK_IMAGE_USAGE_TRANSFER_SRC_BIT;
  info.imageSharingMode = VK_SHARING_MODE_EXCLUSIVE;
  // With the identity transform the frame is rendered upright and the presentation engine does any
  // rotation. Where identity is not offered, the current transform is given, which is a value the
  // surface accepts.
  info.preTransform = (capabilities.supportedTransforms & VK_SURFACE_TRANSFORM_IDENTITY_BIT_KHR) != 0
                          ? VK_SURFACE_TRANSFORM_IDENTITY_BIT_KHR
                          : capabilities.currentTransform;
  info.compositeAlpha = alpha;
  info.presentMode = mode;
  info.clipped = VK_TRUE;
  // A surface can have only one swapchain that is not retired, so the one in use is handed over
  // here. It still has to be destroyed separately, which happens below once the new one exists.
  info.oldSwapchain = m_swapchain;
  VkSwapchainKHR swapchain = VK_NULL_HANDLE;
  result = m_vk.vkCreateSwapchainKHR(m_device, &info, nullptr, &swapchain);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkCreateSwapchainKHR returned error: 0x%X", static_cast<unsigned int>(result));
    return FALSE;
  }
  // The old records hold views of the old swapchain's images, so they go before that swapchain.
  // This also empties the list, so index i below is the same for the swapchain images and the new
  // records.
  destroyFrameImages();
  m_vk.vkDestroySwapchainKHR(m_device, m_swapchain, nullptr);
  m_swapchain = swapchain;
  count = 0;
  result = m_vk.vkGetSwapchainImagesKHR(m_device, m_swapchain, &count, nullptr);
  Array<VkImage> swapchainImages;
  if (result == VK_SUCCESS) {
    swapchainImages.resize(count);
    result = m_vk.vkGetSwapchainImagesKHR(m_device, m_swapchain, &count, swapchainImages.getData());
  }
  if (result != VK_SUCCESS && result != VK_INCOMPLETE) {
    ZOR_LOG_WARN("vkGetSwapchainImagesKHR returned error: 0x%X", static_cast<unsigned int>(result));
    return FALSE;
  }
  for (uint32_t i = 0; i < count; ++i) {
    FrameImage record = {};
    record.m_image = swapchainImages[i];
    record.m_view = createView(record.m_image, p_drawable->m_format, VK_IMAGE_ASPECT_COLOR_BIT);
    // Stored before the view is checked, so that a failure part way leaves each finished view in
    // the list for destroyFrameImages to free. The list holds a copy of the record, which is why
    // the command buffer below is written to m_frameImages[i].
    m_frameImages.pushBack(record);
    if (record.m_view == VK_NULL_HANDLE) {
      return FALSE;
    }
    // Only needed when rendering and presenting use different queues: the image is created for
    // exclusive use, so ownership must be passed to the present family before it can be presented.
    if (m_separatePresentQueue) {
      m_frameImages[i].m_ownershipCommands = recordOwnershipTransfer(record.m_image);
      if (m_frameImages[i].m_ownershipCommands == VK_NULL_HANDLE) {
        return FALSE;
      }
    }
  }
  // Taken from the swapchain's extent and not from the window's size, since the two can differ
  // after the clamp or when the surface dictates its size.
  m_surfaceWidth = extent.width;
  m_surfaceHeight = extent.height;
  return TRUE;
}

// Records one half of a queue family ownership transfer. The same barrier has to run on both
// queues, first on the graphics queue as the release and then on the present queue as the acquire,
// with equal families and layouts. Sharing this method keeps the two halves matched. The layout is
// the one the frame's pass leaves the image in, so it does not change here.
void VulkanGraphicsDevice::ownershipBarrier(VkCommandBuffer p_commands, VkImage p_image) {
  VkImageMemoryBarrier barrier = {};
  barrier.sType = VK_STRUCTURE_TYPE_IMAGE_MEMORY_BARRIER;
  barrier.oldLayout = VK_IMAGE_LAYOUT_PRESENT_SRC_KHR;
  barrier.newLayout = VK_IMAGE_LAYOUT_PRESENT_SRC_KHR;
  barrier.srcQueueFamilyIndex = m_graphicsFamily;
  barrier.dstQueueFamilyIndex = m_presentFamily;
  barrier.image = p_image;
  barrier.subresourceRange = VkImageSubresourceRange{VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, 1};
  m_vk.vkCmdPipelineBarrier(p_commands, VK_PIPELINE_STAGE_BOTTOM_OF_PIPE_BIT, VK_PIPELINE_STAGE_BOTTOM_OF_PIPE_BIT, 0,
                            0, nullptr, 0, nullptr, 1, &barrier);
}

// Prepares the present queue's half of the transfer once for each swapchain image, so that
// endFrameRendering only has to submit it. The simultaneous-use flag allows a new submission while
// an earlier one is still pending. The buffer belongs to the frame image's record and is freed in
// destroyFrameImages.
VkCommandBuffer VulkanGraphicsDevice::recordOwnershipTransfer(VkImage p_image) {
  VkCommandBuffer commands =
      beginPrimaryCommandBuffer(m_presentCommandPool, VK_COMMAND_BUFFER_USAGE_SIMULTANEOUS_USE_BIT, FALSE);
  if (commands == VK_NULL_HANDLE) {
    return VK_NULL_HANDLE;
  }
  ownershipBarrier(commands, p_image);
  const VkResult result = m_vk.vkEndCommandBuffer(commands);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkEndCommandBuffer returned error: 0x%X", static_cast<unsigned int>(result));
    m_vk.vkFreeCommandBuffers(m_device, m_presentCommandPool, 1, &commands);
    return VK_NULL_HANDLE;
  }
  return commands;
}

// Rebuilds what is shared by all frame images: the multisampled colour target with its capture
// image, the two samplers, the depth buffer and the host-readable frame copy. It relies on the
// surface size set by buildFrameImages and on an idle GPU. Old objects are destroyed just before
// their replacements are made, so a failed build leaves handles that destroySurfaceObjects can
// clear.
bool_t VulkanGraphicsDevice::buildTargets(VulkanWindowDrawable* p_drawable) {
  destroyImageObjects(m_colorView, m_colorImage, m_colorMemory);
  destroyImageObjects(m_captureResolve, m_captureResolveMemory);
  // With one sample the frame image is the colour attachment itself: nothing to resolve. With
  // several, the target keeps the frame after the pass, for a capture to resolve when it is asked.
  if (m_sampleCount != VK_SAMPLE_COUNT_1_BIT) {
    if (!createImageWithView(p_drawable->m_format, m_surfaceWidth, m_surfaceHeight, m_sampleCount,
                             VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT | VK_IMAGE_USAGE_TRANSFER_SRC_BIT,
                             VK_IMAGE_ASPECT_COLOR_BIT, m_colorImage, m_colorMemory, m_colorView)) {
      return FALSE;
    }
    // A single-sample stop between the multisampled target and the frame copy.
    // copyLastFrameForCapture resolves into it and then copies out of it, hence both transfer
    // usages.
    if (!createImage(p_drawable->m_format, m_surfaceWidth, m_surfaceHeight, VK_SAMPLE_COUNT_1_BIT,
                     VK_IMAGE_TILING_OPTIMAL, VK_IMAGE_USAGE_TRANSFER_DST_BIT | VK_IMAGE_USAGE_TRANSFER_SRC_BIT,
                     VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT, m_captureResolve, m_captureResolveMemory)) {
      return FALSE;
    }
  }
  // One description serves both samplers: linear filtering for the font sampler, then only
  // magFilter and minFilter are switched to nearest for the light volume sampler. Clamping to the
  // edge keeps filtering from wrapping round to the opposite side.
  VkSamplerCreateInfo sampler = {};
  sampler.sType = VK_STRUCTURE_TYPE_SAMPLER_CREATE_INFO;
  sampler.magFilter = VK_FILTER_LINEAR;
  sampler.minFilter = VK_FILTER_LINEAR;
  sampler.mipmapMode = VK_SAMPLER_MIPMAP_MODE_LINEAR;
  sampler.addressModeU = VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE;
  sampler.addressModeV = VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE;
  sampler.addressModeW = VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE;
  sampler.maxAnisotropy = 1.0f;
  sampler.borderColor = VK_BORDER_COLOR_FLOAT_OPAQUE_WHITE;
  m_vk.vkDestroySampler(m_device, m_fontSampler, nullptr);
  m_fontSampler = VK_NULL_HANDLE;
  VkResult result = m_vk.vkCreateSampler(m_device, &sampler, nullptr, &m_fontSampler);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkCreateSampler for FontSampler returned error: 0x%X", static_cast<unsigned int>(result));
    m_fontSampler = VK_NULL_HANDLE;
    return FALSE;
  }
  sampler.magFilter = VK_FILTER_NEAREST;
  sampler.minFilter = VK_FILTER_NEAREST;
  m_vk.vkDestroySampler(m_device, m_lightVolumeSampler, nullptr);
  m_lightVolumeSampler = VK_NULL_HANDLE;
  result = m_vk.vkCreateSampler(m_device, &sampler, nullptr, &m_lightVolumeSampler);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkCreateSampler for LightVolumeSampler returned error: 0x%X", static_cast<unsigned int>(result));
    m_lightVolumeSampler = VK_NULL_HANDLE;
    return FALSE;
  }
  destroyImageObjects(m_depthView, m_depthImage, m_depthMemory);
  // The candidates stand in order of preference for ties, because the search below replaces its
  // choice only for a strictly smaller gap.
  const struct {
    VkFormat m_format;
    uint32_t m_depth;
    uint32_t m_stencil;
  } candidates[] = {{VK_FORMAT_D32_SFLOAT_S8_UINT, 32, 8},
                    {VK_FORMAT_D24_UNORM_S8_UINT, 24, 8},
                    {VK_FORMAT_D16_UNORM_S8_UINT, 16, 8},
                    {VK_FORMAT_D32_SFLOAT, 32, 0},
                    {VK_FORMAT_D16_UNORM, 16, 0}};
  const GraphicsDeviceSettings& settings = m_conventions.getState().m_settings;
  int chosen = -1;
  int64_t distance = 0;
  for (int i = 0; i < 5; ++i) {
    VkFormatProperties properties = {};
    m_vk.vkGetPhysicalDeviceFormatProperties(m_physicalDevice, candidates[i].m_format, &properties);
    // The stencil size has to match exactly, while the depth size may differ. A request for a
    // stencil size other than 0 or 8 therefore matches no candidate and the build fails.
    if ((properties.optimalTilingFeatures & VK_FORMAT_FEATURE_DEPTH_STENCIL_ATTACHMENT_BIT) == 0 ||
        candidates[i].m_stencil != settings.m_stencilBits) {
      continue;
    }
    // Picks the supported depth size nearest to the requested one. With 24 depth and 8 stencil
    // bits where D24 is unsupported, D32 and D16 both have a gap of 8, and D32 is kept because it
    // came first.
    const int64_t gap = std::llabs(static_cast<int64_t>(candidates[i].m_depth) - settings.m_depthBits);
    if (chosen < 0 || gap < distance) {
      chosen = i;
      distance = gap;
    }
  }
  if (chosen < 0) {
    ZOR_LOG_WARN("Unable to find a depth-stencil format with stencil:%u. Unable to create depth-stencil buffer",
                 static_cast<unsigned int>(settings.m_stencilBits));
    return FALSE;
  }
  m_depthFormat = candidates[chosen].m_format;
  if (distance == 0) {
    ZOR_LOG_DEBUG("Select optimal pixel format:%s for depth-stencil buffer:{depth:%u, stencil:%u}",
                  getVkFormatName(m_depthFormat), static_cast<unsigned int>(settings.m_depthBits),
                  static_cast<unsigned int>(settings.m_stencilBits));
  } else {
    ZOR_LOG_DEBUG("Unable to select optimal pixel format:%s for depth-stencil buffer:{depth:%u, stencil:%u}. Fallback "
                  "to pixel format:%s",
                  getVkFormatName(m_depthFormat), static_cast<unsigned int>(settings.m_depthBits),
                  static_cast<unsigned int>(settings.m_stencilBits), getVkFormatName(m_depthFormat));
  }
  // The view's aspect has to name just the parts the format has, so the stencil bit is left out
  // for the depth-only formats.
  const VkImageAspectFlags aspect = candidates[chosen].m_stencil != 0
                                        ? VK_IMAGE_ASPECT_DEPTH_BIT | VK_IMAGE_ASPECT_STENCIL_BIT
                                        : VK_IMAGE_ASPECT_DEPTH_BIT;
  // The sample count must equal that of the colour target, as both are attachments of one subpass.
  // The transient usage fits because the pass clears depth and stencil at its start and does not
  // store them. It also rules out sampling or copying this image.
  if (!createImageWithView(m_depthFormat, m_surfaceWidth, m_surfaceHeight, m_sampleCount,
                           VK_IMAGE_USAGE_DEPTH_STENCIL_ATTACHMENT_BIT | VK_IMAGE_USAGE_TRANSIENT_ATTACHMENT_BIT,
                           aspect, m_depthImage, m_depthMemory, m_depthView)) {
    return FALSE;
  }
  // The frame copy: host memory in the frame's own format and size.
  destroyImageObjects(m_frameCopy, m_frameCopyMemory);
  // The new image holds no frame yet, so a capture is refused until one has been completed.
  m_frameCopyValid = FALSE;
  // Linear tiling gives rows that the CPU can walk, and host-coherent memory lets it read the copy
  // through a mapping without invalidating caches first.
  if (!createImage(p_drawable->m_format, m_surfaceWidth, m_surfaceHeight, VK_SAMPLE_COUNT_1_BIT, VK_IMAGE_TILING_LINEAR,
                   VK_IMAGE_USAGE_TRANSFER_DST_BIT,
                   VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT, m_frameCopy,
                   m_frameCopyMemory)) {
    return FALSE;
  }
  // The driver decides where the rows start and how far apart they lie. A row of 801 pixels at 4
  // bytes needs 3204 bytes but may be padded to more, so readers use offset and rowPitch from here
  // and not a computed width.
  const VkImageSubresource subresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0};
  m_vk.vkGetImageSubresourceLayout(m_device, m_frameCopy, &subresource, &m_frameCopyLayout);
  return TRUE;
}

// Builds the description of the one-subpass frame render pass. The attachment numbers fixed here
// are a contract: buildFramebuffers lists its views and beginFrameRendering its clear values in
// the same order. m_info points into this object's own members, so it can be used only while the
// object is alive and in place.
VulkanFramePass::VulkanFramePass(VkFormat p_colour, VkFormat p_depth, VkSampleCountFlagBits p_samples)
    : m_attachments(),
      m_colour{0, VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL},
      m_depth{1, VK_IMAGE_LAYOUT_DEPTH_STENCIL_ATTACHMENT_OPTIMAL},
      m_resolve{2, VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL},
      m_subpass(),
      m_dependencies(),
      m_info() {
  const bool_t multisampled = p_samples != VK_SAMPLE_COUNT_1_BIT ? TRUE : FALSE;
  // 0: what is drawn into (the multisampled target, or the frame image itself with one sample).
  m_attachments[0].format = p_colour;
  m_attachments[0].samples = p_samples;
  m_attachments[0].loadOp = VK_ATTACHMENT_LOAD_OP_CLEAR;
  // Stored in both cases. With one sample this is the frame to present, and with several
  // copyLastFrameForCapture reads the target after the pass has ended.
  m_attachments[0].storeOp = VK_ATTACHMENT_STORE_OP_STORE;
  m_attachments[0].stencilLoadOp = VK_ATTACHMENT_LOAD_OP_DONT_CARE;
  m_attachments[0].stencilStoreOp = VK_ATTACHMENT_STORE_OP_DONT_CARE;
  // The previous contents are dropped, which costs nothing as the attachment is cleared anyway,
  // and it lets the pass accept the image in whatever layout it was left.
  m_attachments[0].initialLayout = VK_IMAGE_LAYOUT_UNDEFINED;
  // With one sample the frame image leaves the pass ready to present. With several, the target
  // stays a colour attachment, which is the old layout that copyLastFrameForCapture names in its
  // first barrier.
  m_attachments[0].finalLayout =
      multisampled ? VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL : VK_IMAGE_LAYOUT_PRESENT_SRC_KHR;
  // 1: depth and stencil.
  m_attachments[1].format = p_depth;
  m_attachments[1].samples = p_samples;
  m_attachments[1].loadOp = VK_ATTACHMENT_LOAD_OP_CLEAR;
  m_attachments[1].storeOp = VK_ATTACHMENT_STORE_OP_DONT_CARE;
  m_attachments[1].stencilLoadOp = VK_ATTACHMENT_LOAD_OP_CLEAR;
  m_attachments[1].stencilStoreOp = VK_ATTACHMENT_STORE_OP_DONT_CARE;
  m_attachments[1].initialLayout = VK_IMAGE_LAYOUT_UNDEFINED;
  m_attachments[1].finalLayout = VK_IMAGE_LAYOUT_DEPTH_STENCIL_ATTACHMENT_OPTIMAL;
  // 2: the frame image the samples resolve into.
  m_attachments[2].format = p_colour;
  m_attachments[2].samples = VK_SAMPLE_COUNT_1_BIT;
  // Nothing needs loading or clearing, since the resolve at the end of the subpass overwrites the
  // image.
  m_attachments[2].loadOp = VK_ATTACHMENT_LOAD_OP_DONT_CARE;
  m_attachments[2].storeOp = VK_ATTACHMENT_STORE_OP_STORE;
  m_attachments[2].stencilLoadOp = VK_ATTACHMENT_LOAD_OP_DONT_CARE;
  m_attachments[2].stencilStoreOp = VK_ATTACHMENT_STORE_OP_DONT_CARE;
  m_attachments[2].initialLayout = VK_IMAGE_LAYOUT_UNDEFINED;
  m_attachments[2].finalLayout = VK_IMAGE_LAYOUT_PRESENT_SRC_KHR;
  m_subpass.pipelineBindPoint = VK_PIPELINE_BIND_POINT_GRAPHICS;
  m_subpass.colorAttachmentCount = 1;
  m_subpass.pColorAttachments = &m_colour;
  // With one sample there is no resolve, and attachment 2 is then also left out of the count
  // below.
  m_subpass.pResolveAttachments = multisampled ? &m_resolve : nullptr;
  m_subpass.pDepthStencilAttachment = &m_depth;
  m_dependencies[0].srcSubpass = VK_SUBPASS_EXTERNAL;
  m_dependencies[0].dstSubpass = 0;
  m_dependencies[0].srcStageMask = VK_PIPELINE_STAGE_BOTTOM_OF_PIPE_BIT;
  m_dependencies[0].dstStageMask = VK_PIPELINE_STAGE_COLOR_ATTACHMENT_OUTPUT_BIT;
  m_dependencies[0].srcAccessMask = VK_ACCESS_MEMORY_READ_BIT;
  m_dependencies[0].dstAccessMask = VK_ACCESS_COLOR_ATTACHMENT_READ_BIT | VK_ACCESS_COLOR_ATTACHMENT_WRITE_BIT;
  m_dependencies[0].dependencyFlags = VK_DEPENDENCY_BY_REGION_BIT;
  m_dependencies[1].srcSubpass = 0;
  m_dependencies[1].dstSubpass = VK_SUBPASS_EXTERNAL;
  m_dependencies[1].srcStageMask = VK_PIPELINE_STAGE_COLOR_ATTACHMENT_OUTPUT_BIT;
  m_dependencies[1].dstStageMask = VK_PIPELINE_STAGE_BOTTOM_OF_PIPE_BIT;
  m_dependencies[1].srcAccessMask = VK_ACCESS_COLOR_ATTACHMENT_READ_BIT | VK_ACCESS_COLOR_ATTACHMENT_WRITE_BIT;
  m_dependencies[1].dstAccessMask = VK_ACCESS_MEMORY_READ_BIT;
  m_dependencies[1].dependencyFlags = VK_DEPENDENCY_BY_REGION_BIT;
  m_info.sType = VK_STRUCTURE_TYPE_RENDER_PASS_CREATE_INFO;
  // buildFramebuffers must use the same count, 3 with several samples and 2 with one. Vulkan
  // requires a framebuffer to match its render pass.
  m_info.attachmentCount = multisampled ? 3 : 2;
  m_info.pAttachments = m_attachments;
  m_info.subpassCount = 1;
  m_info.pSubpasses = &m_subpass;
  m_info.dependencyCount = 2;
  m_info.pDependencies = m_dependencies;
}

// Keeps the existing pass when the colour format is unchanged, so a plain resize does not replace
// it. Only that format is compared: a change of depth format or sample count has to go through
// destroySurfaceObjects, which clears m_renderPassFormat. It runs after buildTargets, which picks
// m_depthFormat.
bool_t VulkanGraphicsDevice::buildRenderPass(VkFormat p_format) {
  if (m_renderPass != VK_NULL_HANDLE && m_renderPassFormat == p_format) {
    return TRUE;
  }
  m_vk.vkDestroyRenderPass(m_device, m_renderPass, nullptr);
  m_renderPass = VK_NULL_HANDLE;
  m_renderPassFormat = VK_FORMAT_UNDEFINED;
  const VulkanFramePass pass(p_format, m_depthFormat, m_sampleCount);
  const VkResult result = m_vk.vkCreateRenderPass(m_device, &pass.m_info, nullptr, &m_renderPass);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkCreateRenderPass returned error: 0x%X", static_cast<unsigned int>(result));
    m_renderPass = VK_NULL_HANDLE;
    return FALSE;
  }
  m_renderPassFormat = p_format;
  return TRUE;
}

// Makes one framebuffer for each frame image, all sharing the same depth buffer and, with several
// samples, the same colour target. The records must hold no live framebuffers on entry, since the
// handles are overwritten.
bool_t VulkanGraphicsDevice::buildFramebuffers() {
  const bool_t multisampled = m_sampleCount != VK_SAMPLE_COUNT_1_BIT ? TRUE : FALSE;
  for (size_t i = 0; i < m_frameImages.getSize(); ++i) {
    FrameImage& record = m_frameImages[i];
    // The order follows VulkanFramePass. With four samples the three views are the shared target,
    // depth and the frame image to resolve into. With one sample the frame image comes first,
    // depth second, and the third entry is not counted.
    const VkImageView views[3] = {multisampled ? m_colorView : record.m_view, m_depthView, record.m_view};
    VkFramebufferCreateInfo info = {};
    info.sType = VK_STRUCTURE_TYPE_FRAMEBUFFER_CREATE_INFO;
    info.renderPass = m_renderPass;
    info.attachmentCount = multisampled ? 3 : 2;
    info.pAttachments = views;
    info.width = m_surfaceWidth;
    info.height = m_surfaceHeight;
    info.layers = 1;
    const VkResult result = m_vk.vkCreateFramebuffer(m_device, &info, nullptr, &record.m_framebuffer);
    if (result != VK_SUCCESS) {
      ZOR_LOG_WARN("vkCreateFramebuffer returned error: 0x%X", static_cast<unsigned int>(result));
      record.m_framebuffer = VK_NULL_HANDLE;
      return FALSE;
    }
  }
  return TRUE;
}

// Replaces the frame fence with one that is already signalled, so the next beginFrameRendering
// passes its wait at once. It is used whenever the old fence was reset but no submission will
// signal it. If creation fails the fence stays null and beginFrameRendering refuses to start. The
// GPU must not still be using the old fence.
void VulkanGraphicsDevice::renewFrameFence() {
  m_vk.vkDestroyFence(m_device, m_frameFence, nullptr);
  m_frameFence = VK_NULL_HANDLE;
  VkFenceCreateInfo info = {};
  info.sType = VK_STRUCTURE_TYPE_FENCE_CREATE_INFO;
  info.flags = VK_FENCE_CREATE_SIGNALED_BIT;
  const VkResult result = m_vk.vkCreateFence(m_device, &info, nullptr, &m_frameFence);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkCreateFence returned error: 0x%X", static_cast<unsigned int>(result));
    m_frameFence = VK_NULL_HANDLE;
  }
}

// Rebuilds all surface objects for the current window. It is reached from prepareForRendering and,
// when the swapchain is out of date, from the start and end of a frame. On success there is also a
// new command buffer and a signalled fence. After a failure a missing render pass, image list or
// fence keeps frames from starting.
bool_t VulkanGraphicsDevice::resizeRenderingSurface() {
  VulkanWindowDrawable* drawable = currentWindowDrawable();
  if (drawable == nullptr) {
    ZOR_LOG_WARN("Drawable:0x%p is not a vulkan drawable, unable to update vulkan context",
                 static_cast<void*>(m_conventions.getState().m_currDrawable));
    return FALSE;
  }
  ZOR_ASSERT(drawable->m_window != NULL);
  uint32_t width = 0;
  uint32_t height = 0;
  Rect<double> rect;
  windowTarget(drawable->m_window, width, height, rect);
  // Everything below destroys or replaces objects that a submitted frame might still be using.
  VkResult result = m_vk.vkDeviceWaitIdle(m_device);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkDeviceWaitIdle returned error: 0x%X", static_cast<unsigned int>(result));
    return FALSE;
  }
  // Objects built on another drawable's surface go first.
  if (m_surfaceDrawable != drawable) {
    destroySurfaceObjects();
  }
  m_surfaceDrawable = drawable;
  // Set before the build, because buildFrameImages decides by it between the device's own image
  // and a swapchain.
  m_windowResizing = drawable->m_window->isResizing() ? TRUE : FALSE;
  // Vulkan does not allow images with a zero extent, and a minimised window can report one.
  if (width == 0 || height == 0) {
    ZOR_LOG_WARN("Window surface size:%ux%u is empty, unable to create rendering surface", width, height);
    return FALSE;
  }
  // Framebuffers refer to the views that the next step destroys, so they go first. Nulling the
  // handles lets destroyFrameImages pass over them.
  for (size_t i = 0; i < m_frameImages.getSize(); ++i) {
    m_vk.vkDestroyFramebuffer(m_device, m_frameImages[i].m_framebuffer, nullptr);
    m_frameImages[i].m_framebuffer = VK_NULL_HANDLE;
  }
  // The order is fixed by what each step needs: the frame images set the surface size, the targets
  // use it and choose the depth format, the render pass uses that format, and the framebuffers
  // need the pass and all the views. The first failure skips the rest.
  if (!buildFrameImages(drawable, width, height) || !buildTargets(drawable) || !buildRenderPass(drawable->m_format) ||
      !buildFramebuffers()) {
    return FALSE;
  }
  refreshMaterialsForSurface();
  m_imageAcquired = FALSE;
  m_imageSemaphorePending = FALSE;
  // The old buffer may hold commands that name the destroyed framebuffers and images, so it is
  // replaced and not reused. Freeing a null handle here, as on the first build, does nothing.
  m_vk.vkFreeCommandBuffers(m_device, m_graphicsCommandPool, 1, &m_frameCommandBuffer);
  m_frameCommandBuffer = VK_NULL_HANDLE;
  VkCommandBufferAllocateInfo info = {};
  info.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO;
  info.commandPool = m_graphicsCommandPool;
  info.level = VK_COMMAND_BUFFER_LEVEL_PRIMARY;
  info.commandBufferCount = 1;
  result = m_vk.vkAllocateCommandBuffers(m_device, &info, &m_frameCommandBuffer);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkAllocateCommandBuffers returned error: 0x%X", static_cast<unsigned int>(result));
    m_frameCommandBuffer = VK_NULL_HANDLE;
    return FALSE;
  }
  renewFrameFence();
  return m_frameFence != VK_NULL_HANDLE ? TRUE : FALSE;
}

// Starts a frame: waits for the previous one, gets an image, submits pending uploads, then opens
// the command buffer and the render pass. m_frameRendering is set only when all of that has
// worked, so after a FALSE result the frame must not be drawn into or ended.
bool_t VulkanGraphicsDevice::beginFrameRendering(const ColorRGBA<float>& p_clearColor, float p_clearDepth) {
  if (!m_conventions.checkBeginFrame(ZOR_FUNCTION)) {
    return FALSE;
  }
  if (m_renderPass == VK_NULL_HANDLE || m_frameImages.isEmpty() || m_frameFence == VK_NULL_HANDLE) {
    ZOR_LOG_WARN("The device is not prepared for rendering, unable to begin the frame");
    return FALSE;
  }
  // The fence was given to the last frame's submission, so the command buffer is free for reuse
  // once this returns. A timeout is not VK_SUCCESS and fails the call too, with the fence left as
  // it was for another try.
  VkResult result = m_vk.vkWaitForFences(m_device, 1, &m_frameFence, VK_TRUE, WAIT_NANOSECONDS);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkWaitForFences returned error: 0x%X", static_cast<unsigned int>(result));
    return FALSE;
  }
  result = m_vk.vkResetFences(m_device, 1, &m_frameFence);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkResetFences returned error: 0x%X", static_cast<unsigned int>(result));
    return FALSE;
  }
  // A frame that ended early leaves its filters' objects to this one.
  releaseFrameFilters();
  // From here on a failure leaves a fence that nothing signals: it is replaced by a signalled one.
  const auto fail = [this] {
    // Without this the next frame would wait on the reset fence until the timeout and fail as
    // well.
    renewFrameFence();
    return FALSE;
  };
  // The device's own image is the only one in the list and needs no acquiring. With a swapchain,
  // an image still held from a frame that was not presented is used again, and acquiring is
  // skipped.
  if (m_windowResizing) {
    m_currentImage = 0;
  } else if (!m_imageAcquired) {
    result = m_vk.vkAcquireNextImageKHR(m_device, m_swapchain, WAIT_NANOSECONDS, m_imageAvailableSemaphore,
                                        VK_NULL_HANDLE, &m_currentImage);
    if (result == VK_ERROR_OUT_OF_DATE_KHR) {
      ZOR_LOG_DEBUG("SwapChain no longer compatible with window surface, recreate it");
      if (!resizeRenderingSurface()) {
        ZOR_LOG_WARN("Unable to recreate rendering surface to match window surface conditions");
        return fail();
      }
      // The rebuild installed a new fence that is already signalled, and a fence must be
      // unsignalled when it is handed to a queue submission. The failed acquire left the semaphore
      // untouched, so it can be used for the second try.
      m_vk.vkResetFences(m_device, 1, &m_frameFence);
      result = m_vk.vkAcquireNextImageKHR(m_device, m_swapchain, WAIT_NANOSECONDS, m_imageAvailableSemaphore,
                                          VK_NULL_HANDLE, &m_currentImage);
    }
    // A suboptimal image is still an image: the next preparation renews the swapchain.
    if (result != VK_SUCCESS && result != VK_SUBOPTIMAL_KHR) {
      ZOR_LOG_WARN("Unable to acquire next image with error: 0x%X", static_cast<unsigned int>(result));
      return fail();
    }
    // Two separate facts: the image is held until it is presented, while the semaphore is pending
    // only until the first submission that waits on it.
    m_imageAcquired = TRUE;
    m_imageSemaphorePending = TRUE;
  }
  // Uploads recorded before the frame; one made during the frame goes into a fresh command buffer
  // that the next frame submits.
  if (!submitPendingUploads()) {
    return fail();
  }
  result = m_vk.vkResetCommandBuffer(m_frameCommandBuffer, 0);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkResetCommandBuffer returned error: 0x%X", static_cast<unsigned int>(result));
    return fail();
  }
  VkCommandBufferBeginInfo begin = {};
  begin.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO;
  result = m_vk.vkBeginCommandBuffer(m_frameCommandBuffer, &begin);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkBeginCommandBuffer returned error: 0x%X", static_cast<unsigned int>(result));
    return fail();
  }
  // The alpha passed in is ignored and the frame is cleared as opaque. The entries follow the
  // attachment numbers of VulkanFramePass. The third belongs to the resolve image, which is not
  // cleared on load, so its value has no effect.
  m_frameClears[0].color = VkClearColorValue{{p_clearColor.r, p_clearColor.g, p_clearColor.b, 1.0f}};
  m_frameClears[1].depthStencil = VkClearDepthStencilValue{p_clearDepth, 0};
  m_frameClears[2].color = m_frameClears[0].color;
  beginFramePass();
  m_conventions.getState().m_frameRendering = TRUE;
  return TRUE;
}

// Opens the render pass on the current image with the clear values kept in m_frameClears. The
// contents are declared as secondary command buffers, so drawing has to be recorded in those and
// executed here: direct draw commands are not allowed in this pass.
void VulkanGraphicsDevice::beginFramePass() {
  VkRenderPassBeginInfo pass = {};
  pass.sType = VK_STRUCTURE_TYPE_RENDER_PASS_BEGIN_INFO;
  pass.renderPass = m_renderPass;
  pass.framebuffer = m_frameImages[m_currentImage].m_framebuffer;
  pass.renderArea = VkRect2D{{0, 0}, {m_surfaceWidth, m_surfaceHeight}};
  pass.clearValueCount = m_sampleCount != VK_SAMPLE_COUNT_1_BIT ? 3 : 2;
  pass.pClearValues = m_frameClears;
  m_vk.vkCmdBeginRenderPass(m_frameCommandBuffer, &pass, VK_SUBPASS_CONTENTS_SECONDARY_COMMAND_BUFFERS);
}

// Closes the pass, copies the frame to host memory where needed, submits, presents if asked, and
// then waits for the graphics queue. That wait makes the copy readable and lets the frame's filter
// objects be released. While the window is being resized there is no presentation, and the copy is
// drawn into the window instead.
void VulkanGraphicsDevice::endFrameRendering(bool_t p_present) {
  if (!m_conventions.checkEndFrame(ZOR_FUNCTION)) {
    return;
  }
  // Cleared before anything can fail, so an early return below still counts as the end of the
  // frame.
  m_conventions.getState().m_frameRendering = FALSE;
  m_vk.vkCmdEndRenderPass(m_frameCommandBuffer);
  if (copiesEveryFrame()) {
    // The frame image as rendered, copied into host memory before it is presented.
    const VkImage frame = m_frameImages[m_currentImage].m_image;
    // The pass has left the frame image in the present layout. It is moved to a transfer source
    // for the copy and must be moved back afterwards, because presentation and the ownership
    // barrier both expect the present layout.
    const VkImageCopy region = zor_getVulkanWholeImageCopy(m_surfaceWidth, m_surfaceHeight);
    zor_recordVulkanColourBarrier(m_vk, m_frameCommandBuffer, frame, VK_IMAGE_LAYOUT_PRESENT_SRC_KHR,
                                  VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, VK_ACCESS_MEMORY_READ_BIT,
                                  VK_ACCESS_TRANSFER_READ_BIT);
    // The old layout is given as undefined because the last frame's copy is about to be
    // overwritten in full.
    zor_recordVulkanColourBarrier(m_vk, m_frameCommandBuffer, m_frameCopy, VK_IMAGE_LAYOUT_UNDEFINED,
                                  VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 0, VK_ACCESS_TRANSFER_WRITE_BIT);
    m_vk.vkCmdCopyImage(m_frameCommandBuffer, frame, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, m_frameCopy,
                        VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 1, &region);
    // The general layout and the host-read access make the written pixels visible to the CPU once
    // the submission has finished.
    zor_recordVulkanColourBarrier(m_vk, m_frameCommandBuffer, m_frameCopy, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL,
                                  VK_IMAGE_LAYOUT_GENERAL, VK_ACCESS_TRANSFER_WRITE_BIT, VK_ACCESS_HOST_READ_BIT);
    zor_recordVulkanColourBarrier(m_vk, m_frameCommandBuffer, frame, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL,
                                  VK_IMAGE_LAYOUT_PRESENT_SRC_KHR, VK_ACCESS_TRANSFER_READ_BIT,
                                  VK_ACCESS_MEMORY_READ_BIT);
  }
  const bool_t usesSwapchain = m_windowResizing ? FALSE : TRUE;
  // A hand-over is needed only for a swapchain image that is really going to be presented on
  // another queue family. Its barrier is recorded last, since the graphics queue must not use the
  // image after releasing it.
  const bool_t transfersOwnership = usesSwapchain && p_present && m_separatePresentQueue ? TRUE : FALSE;
  if (transfersOwnership) {
    // The graphics queue's half of the hand-over; the present queue's half is the record's own.
    ownershipBarrier(m_frameCommandBuffer, m_frameImages[m_currentImage].m_image);
  }
  VkResult result = m_vk.vkEndCommandBuffer(m_frameCommandBuffer);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkEndCommandBuffer returned error: 0x%X", static_cast<unsigned int>(result));
    // The fence was reset at the start of the frame and now no submission will signal it.
    renewFrameFence();
    return;
  }
  // The acquired image's semaphore is waited on whether the frame is presented or not.
  const bool_t waitsForImage = usesSwapchain && m_imageSemaphorePending ? TRUE : FALSE;
  const bool_t presents = usesSwapchain && p_present ? TRUE : FALSE;
  // Only colour output has to wait for the image, so earlier stages such as vertex work may run
  // before it becomes available.
  const VkPipelineStageFlags stage = VK_PIPELINE_STAGE_COLOR_ATTACHMENT_OUTPUT_BIT;
  VkSubmitInfo submit = {};
  submit.sType = VK_STRUCTURE_TYPE_SUBMIT_INFO;
  submit.waitSemaphoreCount = waitsForImage ? 1 : 0;
  submit.pWaitSemaphores = &m_imageAvailableSemaphore;
  submit.pWaitDstStageMask = &stage;
  submit.commandBufferCount = 1;
  submit.pCommandBuffers = &m_frameCommandBuffer;
  // Signalled only when a present or ownership transfer will wait on it. A signal that nothing
  // consumes would leave the semaphore set, and it could not validly be signalled again by a later
  // frame.
  submit.signalSemaphoreCount = presents ? 1 : 0;
  submit.pSignalSemaphores = &m_renderFinishedSemaphore;
  result = m_vk.vkQueueSubmit(m_graphicsQueue, 1, &submit, m_frameFence);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkQueueSubmit returned error: 0x%X", static_cast<unsigned int>(result));
    renewFrameFence();
    return;
  }
  // The submission has taken over the wait. If this frame is not presented, the next one reuses
  // the image and must not wait on the semaphore again, as nothing would signal it.
  m_imageSemaphorePending = FALSE;
  if (transfersOwnership) {
    // The present queue's half of the hand-over. It waits for rendering, runs the acquire recorded
    // for this image and signals m_presentReadySemaphore, which gives the chain render, transfer,
    // present.
    VkSubmitInfo transfer = {};
    transfer.sType = VK_STRUCTURE_TYPE_SUBMIT_INFO;
    transfer.waitSemaphoreCount = 1;
    transfer.pWaitSemaphores = &m_renderFinishedSemaphore;
    transfer.pWaitDstStageMask = &stage;
    transfer.commandBufferCount = 1;
    transfer.pCommandBuffers = &m_frameImages[m_currentImage].m_ownershipCommands;
    transfer.signalSemaphoreCount = 1;
    transfer.pSignalSemaphores = &m_presentReadySemaphore;
    result = m_vk.vkQueueSubmit(m_presentQueue, 1, &transfer, VK_NULL_HANDLE);
    if (result != VK_SUCCESS) {
      ZOR_LOG_WARN("vkQueueSubmit returned error: 0x%X", static_cast<unsigned int>(result));
      m_vk.vkQueueWaitIdle(m_graphicsQueue);
      return;
    }
  }
  // Without a present the image stays acquired, and the next frame renders into it again.
  if (presents) {
    m_imageAcquired = FALSE;
  }
  if (presents) {
    VkPresentInfoKHR present = {};
    present.sType = VK_STRUCTURE_TYPE_PRESENT_INFO_KHR;
    present.waitSemaphoreCount = 1;
    // Presentation waits for the last link of the chain: the ownership transfer if there was one,
    // otherwise rendering itself.
    present.pWaitSemaphores = transfersOwnership ? &m_presentReadySemaphore : &m_renderFinishedSemaphore;
    present.swapchainCount = 1;
    present.pSwapchains = &m_swapchain;
    present.pImageIndices = &m_currentImage;
    result = m_vk.vkQueuePresentKHR(m_presentQueue, &present);
    if (result == VK_ERROR_OUT_OF_DATE_KHR) {
      ZOR_LOG_DEBUG("SwapChain no longer compatible with window surface, recreate it");
      if (!resizeRenderingSurface()) {
        ZOR_LOG_WARN("Unable to recreate rendering surface to match window surface conditions");
      }
    } else if (result != VK_SUCCESS && result != VK_SUBOPTIMAL_KHR) {
      ZOR_LOG_WARN("Unable to enqueue present with error: 0x%X", static_cast<unsigned int>(result));
    }
  }
  // The CPU waits here for each frame, so frames do not overlap on the graphics queue. The mapping
  // below and the release of the filters' objects depend on it.
  result = m_vk.vkQueueWaitIdle(m_graphicsQueue);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkQueueWaitIdle returned error: 0x%X", static_cast<unsigned int>(result));
  }
  // With several samples and no resizing nothing was copied above. The flag then says only that
  // the frame is complete, and copyLastFrameForCapture fills the copy when a capture asks for it.
  m_frameCopyValid = result == VK_SUCCESS ? TRUE : FALSE;
  // What the frame's filters drew with is no longer in use.
  releaseFrameFilters();
  if (m_windowResizing && m_frameCopyValid && m_surfaceDrawable != nullptr) {
    // The window shows the frame itself: rows of the copy's pitch, as wide as the drawable.
    void* mapping = nullptr;
    result = m_vk.vkMapMemory(m_device, m_frameCopyMemory, 0, VK_WHOLE_SIZE, 0, &mapping);
    if (result != VK_SUCCESS) {
      ZOR_LOG_WARN("vkMapMemory returned error: 0x%X", static_cast<unsigned int>(result));
    } else {
      IImage* image = zor_createObject<IImage>();
      ZOR_ASSERT(image != NULL);
      // The image is bound to the mapped memory, so the row pitch is passed along to step over any
      // padding between rows.
      image->bindFixedSizeData(static_cast<uint8_t*>(mapping) + m_frameCopyLayout.offset, m_surfaceWidth,
                               m_surfaceHeight, static_cast<uint32_t>(m_frameCopyLayout.rowPitch),
                               PixelFormatEnum::BGRA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
      if (!m_surfaceDrawable->m_window->drawImage(image)) {
        ZOR_LOG_WARN("Unable to show the frame in the window being resized");
      }
      // Released before the memory is unmapped, because its pixels lie in the mapping.
      image->release();
      m_vk.vkUnmapMemory(m_device, m_frameCopyMemory);
    }
  }
  // Uploads made during the frame stay recorded for the next one.
}

// Draws nothing and ignores the colour. The frame is cleared by the render pass with the values
// given to beginFrameRendering, and only the check for a running frame is made here.
void VulkanGraphicsDevice::clearColor(const ColorRGBA<float>&) { (void)m_conventions.checkFrameDrawing(ZOR_FUNCTION); }

// Like clearColor, this makes only the check. The depth value comes from beginFrameRendering.
void VulkanGraphicsDevice::clearDepth(float) { (void)m_conventions.checkFrameDrawing(ZOR_FUNCTION); }

// The copy is needed at once in two cases: during a resize the window is drawn from it, and with
// one sample the rendered image is given away by presenting. With four samples and no resizing the
// answer is FALSE, as the multisampled target keeps the frame for a later capture.
bool_t VulkanGraphicsDevice::copiesEveryFrame() const {
  return m_windowResizing || m_sampleCount == VK_SAMPLE_COUNT_1_BIT ? TRUE : FALSE;
}

// Makes sure the frame copy holds the last frame. If the frame already copied itself there is
// nothing to do. Otherwise the multisampled target is resolved into m_captureResolve, copied into
// host memory, and the call blocks until the GPU is done. It can be repeated for the same frame,
// since the target returns to its starting layout.
bool_t VulkanGraphicsDevice::copyLastFrameForCapture() {
  if (copiesEveryFrame()) {
    return TRUE;
  }
  VkCommandBuffer commands =
      beginPrimaryCommandBuffer(m_graphicsCommandPool, VK_COMMAND_BUFFER_USAGE_ONE_TIME_SUBMIT_BIT, FALSE);
  if (commands == VK_NULL_HANDLE) {
    return FALSE;
  }
  // The target is left as the last frame's pass stored it, and goes back so for the next capture.
  zor_recordVulkanColourBarrier(m_vk, commands, m_colorImage, VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL,
                                VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, VK_ACCESS_COLOR_ATTACHMENT_WRITE_BIT,
                                VK_ACCESS_TRANSFER_READ_BIT);
  // The resolve overwrites this image completely, so its old contents and layout do not matter.
  zor_recordVulkanColourBarrier(m_vk, commands, m_captureResolve, VK_IMAGE_LAYOUT_UNDEFINED,
                                VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 0, VK_ACCESS_TRANSFER_WRITE_BIT);
  // A plain image copy cannot change the sample count, so the samples are first averaged into the
  // single-sample image by a resolve.
  VkImageResolve resolve = {};
  resolve.srcSubresource = VkImageSubresourceLayers{VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
  resolve.dstSubresource = resolve.srcSubresource;
  resolve.extent = VkExtent3D{m_surfaceWidth, m_surfaceHeight, 1};
  m_vk.vkCmdResolveImage(commands, m_colorImage, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, m_captureResolve,
                         VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 1, &resolve);
  zor_recordVulkanColourBarrier(m_vk, commands, m_colorImage, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL,
                                VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL, VK_ACCESS_TRANSFER_READ_BIT,
                                VK_ACCESS_COLOR_ATTACHMENT_WRITE_BIT);
  zor_recordVulkanColourBarrier(m_vk, commands, m_captureResolve, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL,
                                VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, VK_ACCESS_TRANSFER_WRITE_BIT,
                                VK_ACCESS_TRANSFER_READ_BIT);
  zor_recordVulkanColourBarrier(m_vk, commands, m_frameCopy, VK_IMAGE_LAYOUT_UNDEFINED,
                                VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 0, VK_ACCESS_TRANSFER_WRITE_BIT);
  const VkImageCopy region = zor_getVulkanWholeImageCopy(m_surfaceWidth, m_surfaceHeight);
  m_vk.vkCmdCopyImage(commands, m_captureResolve, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, m_frameCopy,
                      VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 1, &region);
  zor_recordVulkanColourBarrier(m_vk, commands, m_frameCopy, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL,
                                VK_IMAGE_LAYOUT_GENERAL, VK_ACCESS_TRANSFER_WRITE_BIT, VK_ACCESS_HOST_READ_BIT);
  // Failures from here on are only logged and kept in result, so that each path reaches the
  // release of the command buffer below.
  VkResult result = m_vk.vkEndCommandBuffer(commands);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkEndCommandBuffer returned error: 0x%X", static_cast<unsigned int>(result));
  } else {
    VkSubmitInfo submit = {};
    submit.sType = VK_STRUCTURE_TYPE_SUBMIT_INFO;
    submit.commandBufferCount = 1;
    submit.pCommandBuffers = &commands;
    result = m_vk.vkQueueSubmit(m_graphicsQueue, 1, &submit, VK_NULL_HANDLE);
    if (result != VK_SUCCESS) {
      ZOR_LOG_WARN("vkQueueSubmit returned error: 0x%X", static_cast<unsigned int>(result));
    } else {
      // Takes the place of a fence. The command buffer must not be freed while in use, and the
      // caller maps the copy right after this returns.
      result = m_vk.vkQueueWaitIdle(m_graphicsQueue);
      if (result != VK_SUCCESS) {
        ZOR_LOG_WARN("vkQueueWaitIdle returned error: 0x%X", static_cast<unsigned int>(result));
      }
    }
  }
  m_vk.vkFreeCommandBuffers(m_device, m_graphicsCommandPool, 1, &commands);
  return result == VK_SUCCESS ? TRUE : FALSE;
}

// Reads the last finished frame into p_image, or into a new RGBA image of the surface's size when
// p_image is null. The caller then owns the new image. On failure the result is nullptr, and an
// image that was passed in is not released.
IImage* VulkanGraphicsDevice::captureFramebufferToImage(IImage* p_image) {
  VulkanWindowDrawable* drawable = currentWindowDrawable();
  if (drawable == nullptr) {
    ZOR_LOG_WARN("unsupported drawable:0x%p, unable to capture the framebuffer",
                 static_cast<void*>(m_conventions.getState().m_currDrawable));
    return nullptr;
  }
  // The copy must belong to a completed frame and to the drawable that is current now. The
  // on-demand copy is tried last, so no GPU work is submitted when the first two conditions
  // already fail.
  if (!m_frameCopyValid || drawable != m_surfaceDrawable || !copyLastFrameForCapture()) {
    ZOR_LOG_WARN("Unable to capture framebuffer to vulkan image");
    return nullptr;
  }
  // Only the two UNORM byte orders can be read. A surface that got one of the sRGB formats in
  // createWindowDrawable renders, but its capture ends here with nullptr.
  PixelFormatEnum format = PixelFormatEnum::NONE;
  if (m_renderPassFormat == VK_FORMAT_R8G8B8A8_UNORM) {
    format = PixelFormatEnum::RGBX_32;
  } else if (m_renderPassFormat == VK_FORMAT_B8G8R8A8_UNORM) {
    format = PixelFormatEnum::BGRX_32;
  } else {
    ZOR_LOG_WARN("Unable to capture from framebuffer, pixel format %s is unsupported",
                 getVkFormatName(m_renderPassFormat));
    return nullptr;
  }
  void* mapping = nullptr;
  const VkResult result = m_vk.vkMapMemory(m_device, m_frameCopyMemory, 0, VK_WHOLE_SIZE, 0, &mapping);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkMapMemory returned error: 0x%X", static_cast<unsigned int>(result));
    return nullptr;
  }
  IImage* frame = zor_createObject<IImage>();
  ZOR_ASSERT(frame != NULL);
  // Wraps the mapped memory without assuming tightly packed rows. This image is only the source of
  // the conversion below and must not outlive the mapping.
  frame->bindFixedSizeData(static_cast<uint8_t*>(mapping) + m_frameCopyLayout.offset, m_surfaceWidth, m_surfaceHeight,
                           static_cast<uint32_t>(m_frameCopyLayout.rowPitch), format, ColorSpaceEnum::RGB,
                           PixelFormatEnum::NONE, 0);
  // Remembered because p_image is overwritten below, and on failure only an image made here may be
  // released.
  const bool_t created = p_image == nullptr ? TRUE : FALSE;
  if (created) {
    p_image = zor_createObject<IImage>();
    ZOR_ASSERT(p_image != NULL);
    p_image->init(m_surfaceWidth, m_surfaceHeight, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB,
                  PixelFormatEnum::NONE, 0);
  }
  const bool_t converted = frame->convert(0, 0, 0, p_image, 0, FALSE);
  // The wrapper goes before the unmapping, as it refers to the mapped pixels. The converted result
  // lives in p_image and is not affected.
  frame->release();
  m_vk.vkUnmapMemory(m_device, m_frameCopyMemory);
  if (!converted) {
    ZOR_LOG_WARN("Unable to capture framebuffer to vulkan image");
    if (created) {
      p_image->release();
    }
    return nullptr;
  }
  return p_image;
}

}  // namespace zor
