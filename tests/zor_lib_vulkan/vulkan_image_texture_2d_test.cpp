// Image textures on lavapipe: the copy regions of changed rectangles by block size, the staging
// bytes of a converted image, the copies recorded (counted through the dispatch table), the
// refusals of bad rectangles with nothing staged, and the shared-texture entry.
#include <vector>

#include "lib_modules/zor_lib_vulkan/vulkan_image_texture_2d.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/i_shared_texture.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_lib_vulkan/vulkan_test_support.h"

namespace zor_vulkan_texture_test {

using namespace zor;
using zor_vulkan_test::captureStdout;
using zor_vulkan_test::contains;

TEST(VulkanCopyRegions, ChangedRectanglesSnapToBlocksAndMergeWithinABlockRow) {
  const auto region = [](int x, int y, int w, int h) {
    TextureRegion r;
    r.m_srcX = r.m_dstX = x;
    r.m_srcY = r.m_dstY = y;
    r.m_width = w;
    r.m_height = h;
    return r;
  };
  const struct {
    const char* m_name;
    uint32_t m_block;
    std::vector<TextureRegion> m_regions;
    std::vector<Rect<int>> m_copies;
  } cases[] = {
      {"one small rectangle takes its block", 32, {region(5, 5, 2, 2)}, {Rect<int>(0, 0, 32, 32)}},
      {"two in one block are one copy", 32, {region(5, 5, 2, 2), region(20, 20, 3, 3)}, {Rect<int>(0, 0, 32, 32)}},
      {"neighbouring blocks of a row merge", 32, {region(30, 0, 4, 1)}, {Rect<int>(0, 0, 64, 32)}},
      {"the edges clip to the texture", 32, {region(95, 65, 5, 5)}, {Rect<int>(64, 64, 36, 6)}},
      {"a last block alone is clipped", 32, {region(97, 0, 3, 3)}, {Rect<int>(96, 0, 4, 32)}},
      {"one block row each", 32, {region(0, 30, 1, 4)}, {Rect<int>(0, 0, 32, 32), Rect<int>(0, 32, 32, 32)}},
      {"a 1 x 1 block copies the regions as they are", 1, {region(5, 5, 2, 2), region(7, 7, 1, 1)},
       {Rect<int>(5, 5, 2, 2), Rect<int>(7, 7, 1, 1)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    Array<TextureRegion> regions;
    for (const TextureRegion& r : c.m_regions) {
      regions.pushBack(r);
    }
    Array<Rect<int>> copies;
    zor_getVulkanCopyRegions(regions, 100, 70, c.m_block, c.m_block, copies);
    ASSERT_EQ(copies.getSize(), c.m_copies.size());
    for (size_t i = 0; i < c.m_copies.size(); ++i) {
      EXPECT_EQ(copies[i].x, c.m_copies[i].x) << i;
      EXPECT_EQ(copies[i].y, c.m_copies[i].y) << i;
      EXPECT_EQ(copies[i].width, c.m_copies[i].width) << i;
      EXPECT_EQ(copies[i].height, c.m_copies[i].height) << i;
    }
  }
}

struct Recorded {
  PFN_vkCmdCopyBufferToImage m_copy = nullptr;
  PFN_vkCmdCopyImage m_copyImage = nullptr;
  std::vector<VkBufferImageCopy> m_regions;
  std::vector<VkImageCopy> m_imageCopies;
};
Recorded s_recorded;

void VKAPI_PTR recordingCopy(VkCommandBuffer p_commands, VkBuffer p_buffer, VkImage p_image, VkImageLayout p_layout,
                             uint32_t p_count, const VkBufferImageCopy* p_regions) {
  s_recorded.m_regions.insert(s_recorded.m_regions.end(), p_regions, p_regions + p_count);
  s_recorded.m_copy(p_commands, p_buffer, p_image, p_layout, p_count, p_regions);
}

void VKAPI_PTR recordingImageCopy(VkCommandBuffer p_commands, VkImage p_src, VkImageLayout p_srcLayout, VkImage p_dst,
                                  VkImageLayout p_dstLayout, uint32_t p_count, const VkImageCopy* p_regions) {
  s_recorded.m_imageCopies.insert(s_recorded.m_imageCopies.end(), p_regions, p_regions + p_count);
  s_recorded.m_copyImage(p_commands, p_src, p_srcLayout, p_dst, p_dstLayout, p_count, p_regions);
}

void recordCopies(VulkanDispatchTable& p_table, VulkanDispatchLevelEnum p_level, void*) {
  if (p_level == VulkanDispatchLevelEnum::DEVICE) {
    s_recorded.m_copy = p_table.vkCmdCopyBufferToImage;
    p_table.vkCmdCopyBufferToImage = &recordingCopy;
    s_recorded.m_copyImage = p_table.vkCmdCopyImage;
    p_table.vkCmdCopyImage = &recordingImageCopy;
  }
}

class VulkanTexture : public zor_vulkan_test::VulkanWindowTest {
 protected:
  void SetUp() override {
    VulkanWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    s_recorded = Recorded();
    ASSERT_NE(newDevice(), nullptr);
    m_device->setDispatchHook(&recordCopies, nullptr);
    ASSERT_TRUE(m_device->initialize(m_window, GraphicsDeviceSettings()));
    // The device's own defaults are uploaded at initialisation: not what these tests record.
    ASSERT_TRUE(m_device->submitPendingUploads());
    s_recorded.m_regions.clear();
    s_recorded.m_imageCopies.clear();
  }
  void TearDown() override {
    if (m_device != nullptr) {
      // What textures released before their uploads ran left behind goes with the submission.
      EXPECT_TRUE(m_device->submitPendingUploads());
      EXPECT_EQ(m_device->getPendingStagingCount(), 0u);
    }
    VulkanWindowTest::TearDown();
  }
  // A BGRA_32 image whose pixel (x, y) is (b = x, g = y, r = x + y, a = 200).
  IImage* gradient(uint32_t p_width, uint32_t p_height) {
    IImage* image = zor_createObject<IImage>();
    image->init(p_width, p_height, 0, PixelFormatEnum::BGRA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    for (uint32_t y = 0; y < p_height; ++y) {
      uint8_t* row = image->getData() + y * image->getPitch();
      for (uint32_t x = 0; x < p_width; ++x) {
        row[x * 4 + 0] = static_cast<uint8_t>(x);
        row[x * 4 + 1] = static_cast<uint8_t>(y);
        row[x * 4 + 2] = static_cast<uint8_t>(x + y);
        row[x * 4 + 3] = 200;
      }
    }
    return image;
  }
};

TEST_F(VulkanTexture, ABGRAImageMakesAnRGBATextureWhoseStagingHoldsTheConvertedPixels) {
  IImage* image = gradient(40, 30);
  IDeviceImageTexture2D* created = m_device->createDeviceImageTexture2DFromImage(40, 30, PixelFormatEnum::BGRA_32, image);
  ASSERT_NE(created, nullptr);
  VulkanImageTexture2D* texture = dynamic_cast<VulkanImageTexture2D*>(created);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->getFormat(), PixelFormatEnum::RGBA_32);
  EXPECT_EQ(texture->getSamplingLayout(), VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL);
  Array<uint8_t> staged;
  ASSERT_TRUE(texture->readStaging(staged));
  ASSERT_EQ(staged.getSize(), 40u * 30u * 4u);
  for (uint32_t y = 0; y < 30; ++y) {
    for (uint32_t x = 0; x < 40; ++x) {
      const uint8_t* p = staged.getData() + (y * 40 + x) * 4;
      ASSERT_EQ(p[0], x + y) << x << "," << y;
      ASSERT_EQ(p[1], y) << x << "," << y;
      ASSERT_EQ(p[2], x) << x << "," << y;
      ASSERT_EQ(p[3], 200) << x << "," << y;
    }
  }
  // Without rectangles one copy of the whole texture.
  ASSERT_EQ(s_recorded.m_regions.size(), 1u);
  EXPECT_EQ(s_recorded.m_regions[0].imageExtent.width, 40u);
  EXPECT_EQ(s_recorded.m_regions[0].imageExtent.height, 30u);
  image->release();
  created->release();
}

TEST_F(VulkanTexture, AChangedRectangleIsCopiedAsItsBlockOnABlockDevice) {
  IImage* image = gradient(100, 70);
  IDeviceImageTexture2D* texture = m_device->createDeviceImageTexture2DFromImage(100, 70, PixelFormatEnum::RGBA_32, image);
  ASSERT_NE(texture, nullptr);
  m_device->setPreferredBlockSize(32, 32);
  s_recorded.m_regions.clear();
  Array<Rect<int>> changed;
  changed.pushBack(Rect<int>(5, 5, 2, 2));
  ASSERT_TRUE(m_device->updateDeviceTexture2DSubImage(texture, Rect<int>(0, 0, 100, 70), &changed, 0, 0, image));
  ASSERT_EQ(s_recorded.m_regions.size(), 1u);
  const VkBufferImageCopy& region = s_recorded.m_regions[0];
  EXPECT_EQ(region.imageOffset.x, 0);
  EXPECT_EQ(region.imageOffset.y, 0);
  EXPECT_EQ(region.imageExtent.width, 32u);
  EXPECT_EQ(region.imageExtent.height, 32u);
  EXPECT_EQ(region.bufferOffset, 0u);
  EXPECT_EQ(region.bufferRowLength, 100u);
  // The same rectangle at 1 x 1: exactly itself, at its byte offset in the staging rows.
  m_device->setPreferredBlockSize(1, 1);
  s_recorded.m_regions.clear();
  ASSERT_TRUE(m_device->updateDeviceTexture2DSubImage(texture, Rect<int>(0, 0, 100, 70), &changed, 0, 0, image));
  ASSERT_EQ(s_recorded.m_regions.size(), 1u);
  EXPECT_EQ(s_recorded.m_regions[0].imageOffset.x, 5);
  EXPECT_EQ(s_recorded.m_regions[0].imageExtent.width, 2u);
  EXPECT_EQ(s_recorded.m_regions[0].bufferOffset, 5u * 4 + 5u * 400);
  image->release();
  texture->release();
}

TEST_F(VulkanTexture, BadRectanglesFromAPeerAreRefusedWithNothingStaged) {
  IImage* image = gradient(100, 50);
  IDeviceImageTexture2D* texture = m_device->createDeviceImageTexture2DFromImage(100, 50, PixelFormatEnum::RGBA_32, image);
  ASSERT_NE(texture, nullptr);
  s_recorded.m_regions.clear();
  const struct {
    Rect<int> m_source;
    int32_t m_x;
    int32_t m_y;
    bool m_withImage;
    const char* m_expected;
  } cases[] = {
      {Rect<int>(10, 0, 100, 50), 0, 0, true,
       "src x:10 + src width:100 is greater than subimage width:100. Unable to update texture data"},
      {Rect<int>(0, 10, 100, 50), 0, 0, true,
       "src y:10 + src height:50 is greater than subimage height:50. Unable to update texture data"},
      {Rect<int>(0, 0, 50, 20), 60, 0, true,
       "dst x:60 + src width:50 is greater than texture width:100. Unable to update texture data"},
      {Rect<int>(0, 0, 100, 50), 0, 0, false, "Subimage is NULL. Unable to update texture data"},
      {Rect<int>(-5, 0, 10, 10), 0, 0, true, "Unable to update texture data"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_expected);
    const std::string log = captureStdout([&] {
      EXPECT_FALSE(m_device->updateDeviceTexture2DSubImage(texture, c.m_source, nullptr, c.m_x, c.m_y,
                                                           c.m_withImage ? image : nullptr));
    });
    EXPECT_TRUE(contains(log, c.m_expected)) << log;
  }
  EXPECT_TRUE(s_recorded.m_regions.empty());
  // Changed rectangles are clipped to the source: one wholly outside moves nothing.
  Array<Rect<int>> changed;
  changed.pushBack(Rect<int>(200, 200, 10, 10));
  EXPECT_TRUE(m_device->updateDeviceTexture2DSubImage(texture, Rect<int>(0, 0, 100, 50), &changed, 0, 0, image));
  EXPECT_TRUE(s_recorded.m_regions.empty());
  image->release();
  texture->release();
}

TEST_F(VulkanTexture, ACopyMovesChangedRectanglesRelativeToItsSourceAndChecksBothSides) {
  IImage* image = gradient(200, 200);
  IDeviceImageTexture2D* source = m_device->createDeviceImageTexture2DFromImage(200, 200, PixelFormatEnum::RGBA_32, image);
  IDeviceImageTexture2D* target = m_device->createDeviceImageTexture2DFromImage(60, 60, PixelFormatEnum::RGBA_32, nullptr);
  ASSERT_NE(source, nullptr);
  ASSERT_NE(target, nullptr);
  // The target has no content yet: a first upload gives it its image layout.
  IImage* small = gradient(60, 60);
  ASSERT_TRUE(m_device->updateDeviceTexture2DSubImage(target, Rect<int>(0, 0, 60, 60), nullptr, 0, 0, small));
  Array<Rect<int>> changed;
  changed.pushBack(Rect<int>(5, 5, 10, 10));
  ASSERT_TRUE(m_device->copyDeviceTexture2D(target, Rect<int>(100, 100, 50, 50), &changed, 0, 0, source));
  ASSERT_EQ(s_recorded.m_imageCopies.size(), 1u);
  const VkImageCopy& copy = s_recorded.m_imageCopies[0];
  EXPECT_EQ(copy.srcOffset.x, 105);
  EXPECT_EQ(copy.srcOffset.y, 105);
  EXPECT_EQ(copy.dstOffset.x, 5);
  EXPECT_EQ(copy.dstOffset.y, 5);
  EXPECT_EQ(copy.extent.width, 10u);
  const struct {
    Rect<int> m_source;
    int32_t m_x;
    const char* m_expected;
  } cases[] = {
      {Rect<int>(180, 0, 30, 10), 0, "src x:180 + src width:30 is greater than src texture width:200"},
      {Rect<int>(0, 0, 30, 10), 40, "dst x:40 + src width:30 is greater than dst texture width:60"},
  };
  for (const auto& c : cases) {
    const std::string log =
        captureStdout([&] { EXPECT_FALSE(m_device->copyDeviceTexture2D(target, c.m_source, nullptr, c.m_x, 0, source)); });
    EXPECT_TRUE(contains(log, c.m_expected)) << log;
  }
  std::string log =
      captureStdout([&] { EXPECT_FALSE(m_device->copyDeviceTexture2D(target, Rect<int>(0, 0, 1, 1), nullptr, 0, 0, nullptr)); });
  EXPECT_TRUE(contains(log, "Src device texture is NULL. Unable to copy")) << log;
  log = captureStdout([&] { EXPECT_FALSE(m_device->copyDeviceTexture2D(target, Rect<int>(0, 0, 1, 1), nullptr, 0, 0, target)); });
  EXPECT_TRUE(contains(log, "Unable to copy a device texture into itself")) << log;
  EXPECT_EQ(s_recorded.m_imageCopies.size(), 1u);
  small->release();
  image->release();
  target->release();
  source->release();
}

TEST_F(VulkanTexture, ATextureResourceFillsItsDeviceTextureAndOneSubTexturePerAtlasCell) {
  IImageTexture2D* resource = zor_createObject<IImageTexture2D>();
  ASSERT_NE(resource, nullptr);
  resource->initImageData(32, 16, PixelFormatEnum::BGRX_32, PixelFormatEnum::NONE, 0);
  resource->buildTextureAtlasRects(2, 1);
  IDeviceImageTexture2D* texture = m_device->createDeviceImageTexture2D(resource);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->getWidth(), 32u);
  EXPECT_EQ(texture->getHeight(), 16u);
  EXPECT_EQ(texture->getFormat(), PixelFormatEnum::ABGR_32);
  ASSERT_NE(texture->getTextureAtlas(), nullptr);
  ASSERT_EQ(texture->getTextureAtlas()->getSize(), 2u);
  std::string log = captureStdout([&] { EXPECT_EQ(m_device->createDeviceImageTexture2D(nullptr), nullptr); });
  EXPECT_TRUE(contains(log, "System resource is NULL. Unable to create device texture")) << log;
  log = captureStdout([&] { EXPECT_FALSE(m_device->updateImageTexture2D(texture, nullptr)); });
  EXPECT_TRUE(contains(log, "System resource is NULL. Unable to update device texture")) << log;
  texture->release();
  resource->release();
}

TEST_F(VulkanTexture, ATextureReleasedBeforeItsUploadRanKeepsItsImageUntilThen) {
  IImage* image = gradient(64, 64);
  IDeviceImageTexture2D* texture = m_device->createDeviceImageTexture2DFromImage(64, 64, PixelFormatEnum::RGBA_32, image);
  ASSERT_NE(texture, nullptr);
  texture->release();
  // The image, its view, its memory and the staging buffer wait for the recorded copy.
  EXPECT_GE(m_device->getPendingStagingCount(), 2u);
  EXPECT_TRUE(m_device->submitPendingUploads());
  // A device released with uploads still recorded frees them too (the validation layer names
  // any object left at the destruction of the device).
  texture = m_device->createDeviceImageTexture2DFromImage(64, 64, PixelFormatEnum::RGBA_32, image);
  ASSERT_NE(texture, nullptr);
  texture->release();
  m_device->release();
  m_device = nullptr;
  image->release();
}

TEST_F(VulkanTexture, NoImageAndNoSizeIsRefusedAndSharedTexturesAreNotImported) {
  std::string log = captureStdout(
      [&] { EXPECT_EQ(m_device->createDeviceImageTexture2DFromImage(0, 0, PixelFormatEnum::RGBA_32, nullptr), nullptr); });
  EXPECT_TRUE(contains(log, "Image is NULL. Unable to set values from image")) << log;
  EXPECT_TRUE(contains(log, "Unable to update texture data")) << log;
  log = captureStdout([&] { EXPECT_EQ(m_device->createDeviceImageTexture2DFromSharedTexture(nullptr), nullptr); });
  EXPECT_TRUE(contains(log, "Unable to create device texture from NULL shared texture")) << log;
  IObject* shared = zor_createObjectFromName(String("VulkanSharedTexture"));
  ASSERT_NE(shared, nullptr);
  log = captureStdout([&] {
    EXPECT_EQ(m_device->createDeviceImageTexture2DFromSharedTexture(dynamic_cast<ISharedTexture*>(shared)), nullptr);
  });
  EXPECT_TRUE(contains(log, "Shared texture is not supported")) << log;
  shared->release();
  // A texture made without pixels, deleted, keeps its size and format recorded.
  IDeviceImageTexture2D* texture = m_device->createDeviceImageTexture2DFromImage(8, 8, PixelFormatEnum::RGBA_32, nullptr);
  ASSERT_NE(texture, nullptr);
  EXPECT_TRUE(m_device->deleteDeviceImageTexture2D(texture));
  EXPECT_EQ(dynamic_cast<VulkanImageTexture2D*>(texture)->getVkImage(), VK_NULL_HANDLE);
  EXPECT_EQ(texture->getWidth(), 8u);
  texture->release();
}

}  // namespace zor_vulkan_texture_test
