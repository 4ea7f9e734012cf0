// VulkanImageTexture2D: an RGBA8 image in optimal tiling with a staging buffer of its own that
// lives as long as the image and holds the texture's pixels as RGBA_32 rows. An update converts
// only the regions it is given into the mapped staging buffer and records their copies into the
// device's pre-rendering command buffer; on GPUs that prefer larger blocks the regions are first
// snapped to whole blocks and merged, trading copied area for fewer copies.
#pragma once

#include <cstddef>
#include <cstdint>

#include "lib_modules/zor_lib_vulkan/vulkan_api.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/rect.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/reflection/class_guids_lib_vulkan.h"
#include "zor_common/wrappers/w_device_image_texture_2d.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_graphics/backend/texture_update_rules.h"

namespace zor {

class VulkanGraphicsDevice;

// The copy regions of p_regions for a texture of p_width x p_height and a block of p_blockWidth x
// p_blockHeight: with a 1 x 1 block the regions themselves; otherwise every block a region touches,
// merged into one rectangle per run of touched blocks in a block row and clipped to the texture.
void zor_getVulkanCopyRegions(const Array<TextureRegion>& p_regions, uint32_t p_width, uint32_t p_height,
                              uint32_t p_blockWidth, uint32_t p_blockHeight, Array<Rect<int>>& p_copies);

struct VulkanImageTexture2DLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("VulkanImageTexture2D", ZOR_VULKAN_IMAGE_TEXTURE_2D_CLASS_GUID)
};

class VulkanImageTexture2D
    : public WrapperLevelT<VulkanImageTexture2D, WDeviceImageTexture2D, VulkanImageTexture2DLevel> {
 public:
  VulkanImageTexture2D();
  ~VulkanImageTexture2D() override;

  // Width, height or format 0 are the image's. A new size or format (or no image yet) creates the
  // storage again, the old content dropped. With an image, p_source of it moves to (p_dstX,
  // p_dstY), or its changed rectangles relative to p_source; without one only the storage is made.
  bool_t update(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format, const Rect<int>& p_source,
                const Array<Rect<int>>* p_changed, IImage* p_image, uint32_t p_dstX, uint32_t p_dstY);
  // Copies p_source of p_src to (p_dstX, p_dstY) on the GPU, changed rectangles relative to
  // p_source; recorded into the device's pre-rendering command buffer like an upload.
  bool_t copyFromTexture(const Rect<int>& p_source, const Array<Rect<int>>* p_changed, VulkanImageTexture2D* p_src,
                         uint32_t p_dstX, uint32_t p_dstY);
  // Destroys the image, its view and the staging buffer (after the uploads already recorded have
  // run); width, height and format stay recorded.
  void releaseDeviceResources();

  VkImage getVkImage() const { return m_image; }
  VkImageView getVkImageView() const { return m_view; }
  VkImageLayout getSamplingLayout() const { return m_samplingLayout; }
  // The staging bytes: RGBA_32 rows of width x 4 bytes, valid until the next update.
  bool_t readStaging(Array<uint8_t>& p_bytes);

 private:
  VulkanGraphicsDevice* device() const;
  bool_t createStorage(uint32_t p_width, uint32_t p_height);

  VkImage m_image;
  VkImageLayout m_samplingLayout;
  // The layout the image is in once the commands recorded so far have run: undefined until its
  // first upload or copy, whatever the image was created for.
  VkImageLayout m_layout;
  VkDeviceMemory m_imageMemory;
  VkImageView m_view;
  uint32_t m_rowPitch;
  VkBuffer m_staging;
  VkDeviceMemory m_stagingMemory;
};

}  // namespace zor
