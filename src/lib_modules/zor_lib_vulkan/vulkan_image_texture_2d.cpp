/*
 * Backs a 2D texture with a Vulkan image and a host-visible staging buffer, and implements the
 * graphics device's create, update, copy and delete operations on it. Pixels are converted to
 * 32-bit RGBA in the mapped staging buffer, then a buffer-to-image copy is recorded into the
 * device's pre-rendering command buffer. Copies between textures use the same command buffer but
 * bypass staging. The layout left by the last recorded barrier is kept on each texture, because
 * the next barrier starts from it. A texture needs its graphics device set before its first
 * update, and its storage is rebuilt when size or format changes.
 */
#include "lib_modules/zor_lib_vulkan/vulkan_image_texture_2d.h"

#include <cstring>

#include "lib_modules/zor_lib_vulkan/vulkan_graphics_device.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/base/log.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/pixel_format_descriptor.h"
#include "zor_common/runtime/object_factory.h"

namespace zor {

namespace {

// The largest side an image of this device takes; beyond it the staging size would not fit.
constexpr uint32_t MAX_TEXTURE_SIDE = 16384;

// Covers the single mip level and single layer that createStorage gives the image, so the two have
// to change together if mipmaps are ever added.
VkImageSubresourceRange colourRange() { return VkImageSubresourceRange{VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, 1}; }

}  // namespace

// Turns transfer regions into the rectangles to upload. With blocks larger than one pixel, it
// marks each block a region touches in a grid, then joins neighbouring marked blocks of a row into
// one rectangle. Overlapping regions therefore produce no duplicate copies. Runs are not joined
// vertically, so a region spanning three block rows gives three rectangles.
void zor_getVulkanCopyRegions(const Array<TextureRegion>& p_regions, uint32_t p_width, uint32_t p_height,
                              uint32_t p_blockWidth, uint32_t p_blockHeight, Array<Rect<int>>& p_copies) {
  p_copies.clear();
  // With no block size to respect, the regions pass through one to one, and overlapping ones stay
  // separate.
  if (p_blockWidth <= 1 && p_blockHeight <= 1) {
    for (size_t i = 0; i < p_regions.getSize(); ++i) {
      const TextureRegion& r = p_regions[i];
      p_copies.pushBack(Rect<int>(r.m_dstX, r.m_dstY, r.m_width, r.m_height));
    }
    return;
  }
  // Reached when at least one side exceeds 1; the other may still be 0, and counting it as 1
  // avoids dividing by zero below.
  const uint32_t bw = p_blockWidth != 0 ? p_blockWidth : 1;
  const uint32_t bh = p_blockHeight != 0 ? p_blockHeight : 1;
  // Rounds up so that a partial block at the edge gets its own cell: a width of 10 with blocks of
  // 4 gives (10 + 3) / 4 = 3 columns.
  const uint32_t columns = (p_width + bw - 1) / bw;
  const uint32_t rows = (p_height + bh - 1) / bh;
  Array<uint8_t> touched;
  touched.resize(static_cast<size_t>(columns) * rows);
  // The scan below treats any nonzero cell as touched, so the grid has to start cleared.
  memset(touched.getData(), 0, touched.getSize());
  for (size_t i = 0; i < p_regions.getSize(); ++i) {
    const TextureRegion& r = p_regions[i];
    // The regions lie inside the texture and are never empty.
    const uint32_t x0 = static_cast<uint32_t>(r.m_dstX) / bw;
    const uint32_t y0 = static_cast<uint32_t>(r.m_dstY) / bh;
    // The last block is inclusive, hence the minus one: with blocks of 4, a region at x 5 of width
    // 3 ends at pixel 7, in block 1. Without it, pixel 8 would wrongly mark block 2 too.
    const uint32_t x1 = static_cast<uint32_t>(r.m_dstX + r.m_width - 1) / bw;
    const uint32_t y1 = static_cast<uint32_t>(r.m_dstY + r.m_height - 1) / bh;
    for (uint32_t y = y0; y <= y1 && y < rows; ++y) {
      for (uint32_t x = x0; x <= x1 && x < columns; ++x) {
        touched[static_cast<size_t>(y) * columns + x] = 1;
      }
    }
  }
  for (uint32_t y = 0; y < rows; ++y) {
    uint32_t x = 0;
    while (x < columns) {
      if (touched[static_cast<size_t>(y) * columns + x] == 0) {
        ++x;
        continue;
      }
      // The current cell is known to be marked, so the run is at least one block long and x moves
      // forward on each pass.
      uint32_t end = x;
      while (end < columns && touched[static_cast<size_t>(y) * columns + end] != 0) {
        ++end;
      }
      const uint32_t left = x * bw;
      const uint32_t top = y * bh;
      // Edge blocks are cut to the texture: for width 10 and blocks of 4, a run over block 2 alone
      // starts at 8 and ends at 10 rather than 12, giving a width of 2.
      const uint32_t right = end * bw < p_width ? end * bw : p_width;
      const uint32_t bottom = top + bh < p_height ? top + bh : p_height;
      p_copies.pushBack(Rect<int>(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                                  static_cast<int>(bottom - top)));
      x = end;
    }
  }
}

// Starts with no storage at all; the null image is what makes the first update call createStorage.
VulkanImageTexture2D::VulkanImageTexture2D()
    : m_image(VK_NULL_HANDLE),
      m_samplingLayout(VK_IMAGE_LAYOUT_UNDEFINED),
      m_layout(VK_IMAGE_LAYOUT_UNDEFINED),
      m_imageMemory(VK_NULL_HANDLE),
      m_view(VK_NULL_HANDLE),
      m_rowPitch(0),
      m_staging(VK_NULL_HANDLE),
      m_stagingMemory(VK_NULL_HANDLE) {}

VulkanImageTexture2D::~VulkanImageTexture2D() { releaseDeviceResources(); }

// Gives null when no device is set or when it is not a Vulkan one, so callers that can run in that
// state test the result.
VulkanGraphicsDevice* VulkanImageTexture2D::device() const {
  return dynamic_cast<VulkanGraphicsDevice*>(getGraphicsDevice(FALSE));
}

// Hands the handles to the device to retire instead of destroying them here, since commands
// already recorded by update or copyFromTexture may still name them. Fields are reset afterwards,
// so a repeated call, such as the destructor after a delete, passes only null handles. Width,
// height and format are left alone; a null image is enough to force a rebuild.
void VulkanImageTexture2D::releaseDeviceResources() {
  VulkanGraphicsDevice* owner = device();
  if (owner != nullptr) {
    owner->retireImage(m_image, m_view, m_imageMemory);
    owner->retireBuffer(m_staging, m_stagingMemory);
  }
  m_image = VK_NULL_HANDLE;
  m_samplingLayout = VK_IMAGE_LAYOUT_UNDEFINED;
  m_layout = VK_IMAGE_LAYOUT_UNDEFINED;
  m_imageMemory = VK_NULL_HANDLE;
  m_view = VK_NULL_HANDLE;
  m_rowPitch = 0;
  m_staging = VK_NULL_HANDLE;
  m_stagingMemory = VK_NULL_HANDLE;
}

// Builds the image, its memory and view, then the staging buffer and its memory. Needs a non-null
// device, which update checks first. On failure it returns at once and leaves whatever was already
// created in the fields, so the caller must call releaseDeviceResources, as update does.
bool_t VulkanImageTexture2D::createStorage(uint32_t p_width, uint32_t p_height) {
  VulkanGraphicsDevice* owner = device();
  VulkanDispatchTable& vk = owner->getDispatchTable();
  const VkDevice handle = owner->getVkDevice();
  VkImageCreateInfo info = {};
  info.sType = VK_STRUCTURE_TYPE_IMAGE_CREATE_INFO;
  info.imageType = VK_IMAGE_TYPE_2D;
  // The image is 8-bit RGBA whatever format the texture reports; update converts source pixels to
  // match.
  info.format = VK_FORMAT_R8G8B8A8_UNORM;
  info.extent = VkExtent3D{p_width, p_height, 1};
  info.mipLevels = 1;
  info.arrayLayers = 1;
  info.samples = VK_SAMPLE_COUNT_1_BIT;
  info.tiling = VK_IMAGE_TILING_OPTIMAL;
  // Transfer destination serves uploads and copies into this texture, transfer source lets
  // copyFromTexture read from it, and sampled lets shaders use it.
  info.usage = VK_IMAGE_USAGE_TRANSFER_SRC_BIT | VK_IMAGE_USAGE_TRANSFER_DST_BIT | VK_IMAGE_USAGE_SAMPLED_BIT;
  info.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
  info.initialLayout = VK_IMAGE_LAYOUT_UNDEFINED;
  VkResult result = vk.vkCreateImage(handle, &info, nullptr, &m_image);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkCreateImage failed with error:0x%X", static_cast<unsigned int>(result));
    // The output handle cannot be relied on after a failed create, and a stale value here would
    // later be handed to the device for retiring.
    m_image = VK_NULL_HANDLE;
    return FALSE;
  }
  // Four bytes per pixel with no padding, so a width of 640 gives a pitch of 2560 bytes. This
  // describes rows of the staging buffer, not of the image, whose optimal tiling has no layout the
  // host can address.
  m_rowPitch = p_width * 4;
  // The same layout in which update and copyFromTexture leave the image once their copy has been
  // recorded.
  m_samplingLayout = VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL;
  VkMemoryRequirements requirements = {};
  vk.vkGetImageMemoryRequirements(handle, m_image, &requirements);
  uint32_t type = 0;
  if (!owner->findMemoryType(requirements.memoryTypeBits, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT, type)) {
    return FALSE;
  }
  m_imageMemory = owner->allocateDeviceMemory(requirements.size, type);
  if (m_imageMemory == VK_NULL_HANDLE) {
    ZOR_LOG_WARN("Cannot allocate device memory");
    return FALSE;
  }
  // Memory has to be bound before the view is created, as Vulkan does not allow a view of an image
  // without backing memory.
  result = vk.vkBindImageMemory(handle, m_image, m_imageMemory, 0);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkBindImageMemory failed with error:0x%X", static_cast<unsigned int>(result));
    return FALSE;
  }
  VkImageViewCreateInfo view = {};
  view.sType = VK_STRUCTURE_TYPE_IMAGE_VIEW_CREATE_INFO;
  view.image = m_image;
  view.viewType = VK_IMAGE_VIEW_TYPE_2D;
  view.format = VK_FORMAT_R8G8B8A8_UNORM;
  view.components = VkComponentMapping{VK_COMPONENT_SWIZZLE_R, VK_COMPONENT_SWIZZLE_G, VK_COMPONENT_SWIZZLE_B,
                                       VK_COMPONENT_SWIZZLE_A};
  view.subresourceRange = colourRange();
  result = vk.vkCreateImageView(handle, &view, nullptr, &m_view);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkCreateImageView failed with error:0x%X", static_cast<unsigned int>(result));
    m_view = VK_NULL_HANDLE;
    return FALSE;
  }
  VkBufferCreateInfo staging = {};
  staging.sType = VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO;
  // The cast comes before the multiplication so that the product is computed in 64 bits; 640 by
  // 480 needs 2560 * 480 = 1228800 bytes.
  staging.size = static_cast<VkDeviceSize>(m_rowPitch) * p_height;
  staging.usage = VK_BUFFER_USAGE_TRANSFER_SRC_BIT;
  staging.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
  result = vk.vkCreateBuffer(handle, &staging, nullptr, &m_staging);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkCreateBuffer failed with error:0x%X", static_cast<unsigned int>(result));
    m_staging = VK_NULL_HANDLE;
    return FALSE;
  }
  vk.vkGetBufferMemoryRequirements(handle, m_staging, &requirements);
  // Host-visible memory is needed for mapping, and coherent memory lets update and readStaging
  // skip explicit flush and invalidate calls.
  if (!owner->findMemoryType(requirements.memoryTypeBits,
                             VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT, type)) {
    ZOR_LOG_WARN("Unable to find memory type for staging buffer");
    return FALSE;
  }
  // The allocation uses the size Vulkan reports, which may be larger than the buffer size asked
  // for above.
  m_stagingMemory = owner->allocateDeviceMemory(requirements.size, type);
  if (m_stagingMemory == VK_NULL_HANDLE) {
    ZOR_LOG_WARN("Cannot allocate device memory");
    return FALSE;
  }
  result = vk.vkBindBufferMemory(handle, m_staging, m_stagingMemory, 0);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkBindBufferMemory failed with error:0x%X", static_cast<unsigned int>(result));
    return FALSE;
  }
  return TRUE;
}

// Makes sure storage fits the requested size and format, then converts the changed parts of the
// image into staging and records their upload. A zero size or NONE format is filled in from the
// image. If mapping, conversion or getting the command buffer fails, the storage is dropped too,
// so the next successful call starts with a new image.
bool_t VulkanImageTexture2D::update(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format,
                                    const Rect<int>& p_source, const Array<Rect<int>>* p_changed, IImage* p_image,
                                    uint32_t p_dstX, uint32_t p_dstY) {
  VulkanGraphicsDevice* owner = device();
  if (owner == nullptr) {
    return FALSE;
  }
  if (p_width == 0 || p_height == 0 || p_format == PixelFormatEnum::NONE) {
    if (p_image == nullptr) {
      ZOR_LOG_WARN("Image is NULL. Unable to set values from image");
      return FALSE;
    }
    // Each missing value is filled on its own: a request of 0 by 32 with a 64 by 48 image becomes
    // 64 by 32.
    p_width = p_width != 0 ? p_width : p_image->getWidth();
    p_height = p_height != 0 ? p_height : p_image->getHeight();
    p_format = p_format != PixelFormatEnum::NONE ? p_format : p_image->getFormat();
  }
  PixelFormatDescriptor descriptor;
  // The descriptor itself is not used afterwards; the lookup serves to reject unknown formats
  // before existing storage is released.
  if (!zor_getPixelFormatDescriptor(p_format, descriptor)) {
    ZOR_LOG_WARN("Cannot get color descriptor from internal format:0x%X", static_cast<unsigned int>(p_format));
    return FALSE;
  }
  if (p_width > MAX_TEXTURE_SIDE || p_height > MAX_TEXTURE_SIDE) {
    ZOR_LOG_WARN("Texture size:%ux%u is greater than %u. Unable to update vulkan image", p_width, p_height,
                 MAX_TEXTURE_SIDE);
    return FALSE;
  }
  // Old storage goes before the new size is stored. If createStorage then fails, the texture
  // already reports the new size, but the null image still forces a rebuild on the next call.
  if (m_image == VK_NULL_HANDLE || p_width != getWidth() || p_height != getHeight() || p_format != getFormat()) {
    releaseDeviceResources();
    setWidth(p_width);
    setHeight(p_height);
    setFormat(p_format);
    if (!createStorage(p_width, p_height)) {
      releaseDeviceResources();
      return FALSE;
    }
  }
  // Without pixels the call only guarantees storage. A new image then stays in the undefined
  // layout, and an existing one keeps its content.
  if (p_image == nullptr) {
    return TRUE;
  }
  VulkanDispatchTable& vk = owner->getDispatchTable();
  const VkDevice handle = owner->getVkDevice();
  void* mapping = nullptr;
  VkResult result = vk.vkMapMemory(handle, m_stagingMemory, 0, static_cast<VkDeviceSize>(m_rowPitch) * p_height, 0,
                                   &mapping);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkMapMemory failed with error:0x%X", static_cast<unsigned int>(result));
    releaseDeviceResources();
    return FALSE;
  }
  const TextureTransferSizes sizes{p_image->getWidth(), p_image->getHeight(), p_width, p_height};
  Array<TextureRegion> regions;
  zor_getTextureTransferRegions(p_source, p_changed, static_cast<int32_t>(p_dstX), static_cast<int32_t>(p_dstY), sizes,
                                regions);
  // Wraps the mapped staging memory as an RGBA image of the full texture size, so that the
  // conversions below write straight into the buffer.
  IImage* staged = zor_createObject<IImage>();
  ZOR_ASSERT(staged != NULL);
  staged->bindFixedSizeData(mapping, p_width, p_height, m_rowPitch, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB,
                            PixelFormatEnum::NONE, 0);
  PixelFormatDescriptor sourceDescriptor;
  // An unreadable source format, or one below 8 bits per pixel, gives 0 here. The loop is then
  // skipped and the update fails.
  const uint32_t sourceBytes =
      zor_getPixelFormatDescriptor(p_image->getFormat(), sourceDescriptor) ? sourceDescriptor.m_bitsPerPixel / 8 : 0;
  bool_t converted = sourceBytes != 0 ? TRUE : FALSE;
  for (size_t i = 0; converted && i < regions.getSize(); ++i) {
    const TextureRegion& r = regions[i];
    // Both offsets are in bytes. For a source pitch of 256 and 3 bytes per pixel, source position
    // (2, 3) is 3 * 256 + 2 * 3 = 774; in a 64-pixel-wide texture, destination (10, 5) is 5 * 256
    // + 10 * 4 = 1320.
    const size_t from = static_cast<size_t>(r.m_srcY) * p_image->getPitch() + static_cast<size_t>(r.m_srcX) * sourceBytes;
    const size_t to = static_cast<size_t>(r.m_dstY) * m_rowPitch + static_cast<size_t>(r.m_dstX) * 4;
    converted = p_image->convert(from, static_cast<uint32_t>(r.m_width), static_cast<uint32_t>(r.m_height), staged, to,
                                 FALSE);
  }
  // The wrapper was given the mapped pointer, so it is released before that pointer stops being
  // valid.
  staged->release();
  vk.vkUnmapMemory(handle, m_stagingMemory);
  if (!converted) {
    ZOR_LOG_WARN("Unable to copy subimage data and to update vulkan image");
    releaseDeviceResources();
    return FALSE;
  }
  Array<Rect<int>> copies;
  // Block rounding can widen a copy past the regions just converted. Those extra texels come from
  // whatever the staging buffer already holds, so the buffer has to outlive a single update.
  zor_getVulkanCopyRegions(regions, p_width, p_height, owner->getPreferredBlockWidth(),
                           owner->getPreferredBlockHeight(), copies);
  // Nothing to upload counts as success, and since no barrier is recorded, m_layout stays as it
  // was.
  if (copies.isEmpty()) {
    return TRUE;
  }
  const VkCommandBuffer commands = owner->getPreRenderingCommandBuffer();
  if (commands == VK_NULL_HANDLE) {
    releaseDeviceResources();
    return FALSE;
  }
  // Makes the host's writes visible to the transfer stage. The offset stays 0 from the
  // initialiser, so together with the whole size it covers the entire buffer.
  VkBufferMemoryBarrier staging = {};
  staging.sType = VK_STRUCTURE_TYPE_BUFFER_MEMORY_BARRIER;
  staging.srcAccessMask = VK_ACCESS_HOST_WRITE_BIT;
  staging.dstAccessMask = VK_ACCESS_TRANSFER_READ_BIT;
  staging.srcQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
  staging.dstQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
  staging.buffer = m_staging;
  staging.size = VK_WHOLE_SIZE;
  vk.vkCmdPipelineBarrier(commands, VK_PIPELINE_STAGE_HOST_BIT, VK_PIPELINE_STAGE_TRANSFER_BIT, 0, 0, nullptr, 1,
                          &staging, 0, nullptr);
  // A texture made without pixels has never left the undefined layout, whether created now or not.
  zor_recordVulkanColourBarrier(vk, commands, m_image, m_layout, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 0,
                                VK_ACCESS_TRANSFER_WRITE_BIT, VK_PIPELINE_STAGE_HOST_BIT,
                                VK_PIPELINE_STAGE_TRANSFER_BIT);
  // All the rectangles in one copy command: the driver walks them in one go.
  Array<VkBufferImageCopy> bufferCopies;
  bufferCopies.resize(copies.getSize());
  for (size_t i = 0; i < copies.getSize(); ++i) {
    const Rect<int>& c = copies[i];
    VkBufferImageCopy& region = bufferCopies[i];
    // Zeroing leaves bufferImageHeight at 0, which tells Vulkan to take the row count from the
    // image extent.
    region = VkBufferImageCopy{};
    // Staging mirrors the texture position for position, so the rectangle's place in the image
    // also gives its place in the buffer: with a pitch of 256, (8, 4) starts at 32 + 1024 = 1056.
    region.bufferOffset = static_cast<VkDeviceSize>(c.x) * 4 + static_cast<VkDeviceSize>(c.y) * m_rowPitch;
    // Vulkan wants this in texels, not bytes. It must be the full row, because a rectangle is
    // usually narrower than the texture and 0 would mean tightly packed rows.
    region.bufferRowLength = m_rowPitch / 4;
    region.imageSubresource = VkImageSubresourceLayers{VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
    region.imageOffset = VkOffset3D{c.x, c.y, 0};
    region.imageExtent = VkExtent3D{static_cast<uint32_t>(c.width), static_cast<uint32_t>(c.height), 1};
  }
  vk.vkCmdCopyBufferToImage(commands, m_staging, m_image, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL,
                            static_cast<uint32_t>(bufferCopies.getSize()), bufferCopies.getData());
  zor_recordVulkanColourBarrier(vk, commands, m_image, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL,
                                VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL, VK_ACCESS_TRANSFER_WRITE_BIT,
                                VK_ACCESS_SHADER_READ_BIT, VK_PIPELINE_STAGE_TRANSFER_BIT,
                                VK_PIPELINE_STAGE_FRAGMENT_SHADER_BIT);
  // Set when the commands are recorded, not when they run, so it holds for later commands that
  // follow in recording order.
  m_layout = VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL;
  return TRUE;
}

// Records a GPU copy from another texture, using exact regions without block rounding. Both
// textures must already have images, since this never creates storage. The staging buffer of
// either side is neither read nor written.
bool_t VulkanImageTexture2D::copyFromTexture(const Rect<int>& p_source, const Array<Rect<int>>* p_changed,
                                             VulkanImageTexture2D* p_src, uint32_t p_dstX, uint32_t p_dstY) {
  VulkanGraphicsDevice* owner = device();
  if (owner == nullptr) {
    return FALSE;
  }
  if (p_src == nullptr) {
    ZOR_LOG_WARN("Src device texture is NULL");
    return FALSE;
  }
  if (m_image == VK_NULL_HANDLE || p_src->m_image == VK_NULL_HANDLE) {
    ZOR_LOG_WARN("Unable to copy a device texture without image");
    return FALSE;
  }
  // Both sides change layout for the copy: one image cannot be in both at once.
  if (p_src == this) {
    ZOR_LOG_WARN("Unable to copy a device texture into itself");
    return FALSE;
  }
  const TextureTransferSizes sizes{p_src->getWidth(), p_src->getHeight(), getWidth(), getHeight()};
  Array<TextureRegion> regions;
  zor_getTextureTransferRegions(p_source, p_changed, static_cast<int32_t>(p_dstX), static_cast<int32_t>(p_dstY), sizes,
                                regions);
  // Returning before any barrier is recorded keeps both tracked layouts correct.
  if (regions.isEmpty()) {
    return TRUE;
  }
  const VkCommandBuffer commands = owner->getPreRenderingCommandBuffer();
  // Nothing has been recorded or changed yet, so unlike update this failure leaves both textures'
  // storage in place.
  if (commands == VK_NULL_HANDLE) {
    return FALSE;
  }
  VulkanDispatchTable& vk = owner->getDispatchTable();
  // The source has to leave its current layout as well, and its tracked layout is the barrier's
  // starting point, so its pixels survive the change.
  zor_recordVulkanColourBarrier(vk, commands, p_src->m_image, p_src->m_layout, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL,
                                VK_ACCESS_TRANSFER_WRITE_BIT, VK_ACCESS_TRANSFER_READ_BIT,
                                VK_PIPELINE_STAGE_TRANSFER_BIT, VK_PIPELINE_STAGE_TRANSFER_BIT);
  zor_recordVulkanColourBarrier(vk, commands, m_image, m_layout, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 0,
                                VK_ACCESS_TRANSFER_WRITE_BIT, VK_PIPELINE_STAGE_TOP_OF_PIPE_BIT,
                                VK_PIPELINE_STAGE_TRANSFER_BIT);
  for (size_t i = 0; i < regions.getSize(); ++i) {
    const TextureRegion& r = regions[i];
    VkImageCopy copy = {};
    copy.srcSubresource = VkImageSubresourceLayers{VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
    copy.dstSubresource = copy.srcSubresource;
    copy.srcOffset = VkOffset3D{r.m_srcX, r.m_srcY, 0};
    copy.dstOffset = VkOffset3D{r.m_dstX, r.m_dstY, 0};
    copy.extent = VkExtent3D{static_cast<uint32_t>(r.m_width), static_cast<uint32_t>(r.m_height), 1};
    vk.vkCmdCopyImage(commands, p_src->m_image, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, m_image,
                      VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 1, &copy);
  }
  zor_recordVulkanColourBarrier(vk, commands, m_image, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL,
                                VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL, VK_ACCESS_TRANSFER_WRITE_BIT,
                                VK_ACCESS_SHADER_READ_BIT, VK_PIPELINE_STAGE_TRANSFER_BIT,
                                VK_PIPELINE_STAGE_FRAGMENT_SHADER_BIT);
  // The source was only read, so there are no writes to make available; the barrier just returns
  // it to the layout shaders sample from.
  zor_recordVulkanColourBarrier(vk, commands, p_src->m_image, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL,
                                VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL, 0, VK_ACCESS_SHADER_READ_BIT,
                                VK_PIPELINE_STAGE_TRANSFER_BIT, VK_PIPELINE_STAGE_FRAGMENT_SHADER_BIT);
  m_layout = VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL;
  // The source's field is updated along with this texture's; otherwise its next barrier would name
  // a layout the image is no longer in.
  p_src->m_layout = VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL;
  return TRUE;
}

// Copies out the staging bytes, not the image itself, so pixels that arrived through
// copyFromTexture do not appear. The result is tightly packed RGBA rows. It fails without storage,
// and p_bytes is resized only once mapping has succeeded.
bool_t VulkanImageTexture2D::readStaging(Array<uint8_t>& p_bytes) {
  VulkanGraphicsDevice* owner = device();
  if (owner == nullptr || m_stagingMemory == VK_NULL_HANDLE) {
    return FALSE;
  }
  const size_t size = static_cast<size_t>(m_rowPitch) * getHeight();
  void* mapping = nullptr;
  if (owner->getDispatchTable().vkMapMemory(owner->getVkDevice(), m_stagingMemory, 0, size, 0, &mapping) != VK_SUCCESS) {
    return FALSE;
  }
  p_bytes.resize(size);
  memcpy(p_bytes.getData(), mapping, size);
  owner->getDispatchTable().vkUnmapMemory(owner->getVkDevice(), m_stagingMemory);
  return TRUE;
}

// The device's texture operations.

bool_t VulkanGraphicsDevice::updateDeviceTexture2DSubImage(IDeviceImageTexture2D* p_texture,
                                                           const Rect<int>& p_source,
                                                           const Array<Rect<int>>* p_changed, int32_t p_x,
                                                           int32_t p_y, IImage* p_image) {
  if (!m_conventions.checkResource(ZOR_FUNCTION, DeviceResourceOperationEnum::UPDATE_TEXTURE_2D_SUB_IMAGE, p_texture,
                                   ZOR_VULKAN_IMAGE_TEXTURE_2D_CLASS_GUID)) {
    return FALSE;
  }
  // With no image the sizes are not filled in from the textures, and the check below receives the
  // null image as well.
  TextureTransferSizes sizes;
  if (p_image != nullptr) {
    sizes = TextureTransferSizes{p_image->getWidth(), p_image->getHeight(), p_texture->getWidth(),
                                 p_texture->getHeight()};
  }
  if (!zor_checkTextureTransfer(ZOR_MODULE_NAME, ZOR_FUNCTION, TextureTransferEnum::UPDATE, p_image, p_source, p_x,
                                p_y, sizes)) {
    return FALSE;
  }
  // The offsets become unsigned only after the transfer check has accepted them. As the texture's
  // own size and format are passed in, update rebuilds storage only when there is no image.
  VulkanImageTexture2D* texture = dynamic_cast<VulkanImageTexture2D*>(p_texture);
  // The texture keeps its size and format: this never resizes it.
  if (texture == nullptr ||
      !texture->update(p_texture->getWidth(), p_texture->getHeight(), p_texture->getFormat(), p_source, p_changed,
                       p_image, static_cast<uint32_t>(p_x), static_cast<uint32_t>(p_y))) {
    ZOR_LOG_WARN("Unable to update texture data with sub image");
    return FALSE;
  }
  return TRUE;
}

bool_t VulkanGraphicsDevice::copyDeviceTexture2D(IDeviceImageTexture2D* p_destination, const Rect<int>& p_source,
                                                 const Array<Rect<int>>* p_changed, int32_t p_x, int32_t p_y,
                                                 IDeviceImageTexture2D* p_sourceTexture) {
  if (!m_conventions.checkInitialized(ZOR_FUNCTION,
                                      "This graphics device has not been initialized yet. Unable to copy texture data")) {
    return FALSE;
  }
  // Arguments are evaluated before checkOwned runs, so the null tests here are needed for a null
  // texture to reach its own message. The destination is checked first, and the source only if
  // that passes.
  if (!m_conventions.checkOwned(
          ZOR_FUNCTION, p_destination, p_destination != nullptr ? p_destination->getGraphicsDevice(FALSE) : nullptr,
          "Dst device texture is NULL. Unable to copy",
          "Dst device texture has been created by a different graphics device. Unable to copy", "p_dstTexture",
          DeviceResourceKindEnum::IMAGE_TEXTURE_2D, ZOR_VULKAN_IMAGE_TEXTURE_2D_CLASS_GUID) ||
      !m_conventions.checkOwned(
          ZOR_FUNCTION, p_sourceTexture,
          p_sourceTexture != nullptr ? p_sourceTexture->getGraphicsDevice(FALSE) : nullptr,
          "Src device texture is NULL. Unable to copy",
          "Src device texture has been created by a different graphics device. Unable to copy", "p_srcTexture",
          DeviceResourceKindEnum::IMAGE_TEXTURE_2D, ZOR_VULKAN_IMAGE_TEXTURE_2D_CLASS_GUID)) {
    return FALSE;
  }
  const TextureTransferSizes sizes{p_sourceTexture->getWidth(), p_sourceTexture->getHeight(),
                                   p_destination->getWidth(), p_destination->getHeight()};
  if (!zor_checkTextureTransfer(ZOR_MODULE_NAME, ZOR_FUNCTION, TextureTransferEnum::COPY, nullptr, p_source, p_x, p_y,
                                sizes)) {
    return FALSE;
  }
  VulkanImageTexture2D* destination = dynamic_cast<VulkanImageTexture2D*>(p_destination);
  // A source that is not a Vulkan texture becomes null in the cast, and copyFromTexture rejects
  // it.
  if (destination == nullptr ||
      !destination->copyFromTexture(p_source, p_changed, dynamic_cast<VulkanImageTexture2D*>(p_sourceTexture),
                                    static_cast<uint32_t>(p_x), static_cast<uint32_t>(p_y))) {
    ZOR_LOG_WARN("Unable to copy between device textures");
    return FALSE;
  }
  return TRUE;
}

// Ignores the requested pixel format and stores RGBA_32. A zero width or height is taken from the
// image; without an image, a zero size makes the creation fail.
IDeviceImageTexture2D* VulkanGraphicsDevice::createDeviceImageTexture2DFromImage(int32_t p_width, int32_t p_height,
                                                                                 PixelFormatEnum,
                                                                                 IImage* p_image) {
  if (!m_conventions.checkInitialized(ZOR_FUNCTION)) {
    return nullptr;
  }
  VulkanImageTexture2D* texture = new VulkanImageTexture2D();
  // Has to come before update, which finds its Vulkan device through the texture and fails when
  // none is set.
  texture->setGraphicsDevice(m_conventions.getOwner());
  const Rect<int> whole(0, 0, p_image != nullptr ? static_cast<int>(p_image->getWidth()) : 0,
                        p_image != nullptr ? static_cast<int>(p_image->getHeight()) : 0);
  // Negative sizes are refused before the cast, which would turn -1 into 4294967295.
  if (p_width < 0 || p_height < 0 ||
      !texture->update(static_cast<uint32_t>(p_width), static_cast<uint32_t>(p_height), PixelFormatEnum::RGBA_32, whole,
                       nullptr, p_image, 0, 0)) {
    ZOR_LOG_WARN("Unable to update texture data");
    texture->release();
    return nullptr;
  }
  return texture;
}

// Uploads the system texture's image, limited to its secondary rectangles when it has any to
// offer, then refreshes the atlas. Without an image, update only makes sure storage of the right
// size exists.
bool_t VulkanGraphicsDevice::updateImageTexture2D(IDeviceImageTexture2D* p_texture, IImageTexture2D* p_source) {
  if (!zor_checkDeviceResourceUpdate(m_conventions, ZOR_FUNCTION, DeviceResourceOperationEnum::UPDATE_IMAGE_TEXTURE_2D,
                                     p_texture, p_source, "System resource is NULL. Unable to update device texture",
                                     ZOR_VULKAN_IMAGE_TEXTURE_2D_CLASS_GUID)) {
    return FALSE;
  }
  VulkanImageTexture2D* texture = dynamic_cast<VulkanImageTexture2D*>(p_texture);
  IImage* image = p_source->getImage();
  const Rect<int> whole(0, 0, image != nullptr ? static_cast<int>(image->getWidth()) : 0,
                        image != nullptr ? static_cast<int>(image->getHeight()) : 0);
  if (texture == nullptr || !texture->update(p_source->getWidth(), p_source->getHeight(), PixelFormatEnum::ABGR_32,
                                             whole, p_source->getSecondaryRects(), image, 0, 0)) {
    ZOR_LOG_WARN("Unable to update texture data");
    return FALSE;
  }
  // Runs only after the pixels were updated, so a failed upload leaves the atlas sub textures
  // untouched.
  zor_updateDeviceTextureAtlas(*this, m_conventions, ZOR_FUNCTION, p_texture, p_source,
                               "Unable to create texture atlas sub textures",
                               "Unable to update texture atlas sub textures");
  return TRUE;
}

IDeviceImageTexture2D* VulkanGraphicsDevice::createDeviceImageTexture2D(IImageTexture2D* p_source) {
  if (!m_conventions.checkCreation(ZOR_FUNCTION, p_source, "System resource is NULL. Unable to create device texture")) {
    return nullptr;
  }
  // The device and system texture are attached first, because updateImageTexture2D checks the new
  // texture as it would an existing one. On failure the half-built texture is released and the
  // caller gets null.
  VulkanImageTexture2D* texture = new VulkanImageTexture2D();
  texture->setGraphicsDevice(m_conventions.getOwner());
  texture->setTexture(p_source);
  if (!updateImageTexture2D(texture, p_source)) {
    texture->release();
    return nullptr;
  }
  return texture;
}

// Creation from a shared texture is unsupported, so the result is null for any argument; only the
// logged message differs.
IDeviceImageTexture2D* VulkanGraphicsDevice::createDeviceImageTexture2DFromSharedTexture(ISharedTexture* p_shared) {
  if (p_shared == nullptr) {
    ZOR_LOG_WARN("Unable to create device texture from NULL shared texture");
  } else {
    ZOR_LOG_WARN("Shared texture is not supported");
  }
  return nullptr;
}

bool_t VulkanGraphicsDevice::deleteDeviceImageTexture2D(IDeviceImageTexture2D* p_texture) {
  return zor_deleteDeviceResource(m_conventions, ZOR_FUNCTION, DeviceResourceOperationEnum::DELETE_IMAGE_TEXTURE_2D,
                                  p_texture, ZOR_VULKAN_IMAGE_TEXTURE_2D_CLASS_GUID,
                                  [](IDeviceImageTexture2D* p_resource) {
                                    // Gives up the Vulkan resources right away rather than waiting
                                    // for the object's destructor, which then finds null handles.
                                    VulkanImageTexture2D* texture = dynamic_cast<VulkanImageTexture2D*>(p_resource);
                                    if (texture != nullptr) {
                                      texture->releaseDeviceResources();
                                    }
                                  });
}

}  // namespace zor
