/*
 * Checks extractDiffmap, which compares two images block by block and yields a map with one byte
 * per block. Given no map, it creates one that flags the changed blocks; given a map, it narrows
 * the flags already set. The helpers build a patterned image and a copy at a chosen pitch, then
 * the tests flip single bytes in the copy and predict which flags result. Refused calls must
 * return null, log a reason and leave a given map as it was.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "zor_picture/diffmap/diffmap.h"
#include "zor_picture/image/image.h"
#include "zor_picture/image/image_picture_fixture.h"

namespace zor_image_diffmap_test {

using zor::ColorSpaceEnum;
using zor::Diffmap;
using zor::IDiffmap;
using zor::Image;
using zor::PixelFormatEnum;
using zor_image_picture_test::captureLog;

class ImageDiffmapTest : public zor_image_picture_test::PictureClasses {
 protected:
  // The base class is set up first, then an allocator for Diffmap is added, as several tests have
  // extractDiffmap create the map itself.
  void SetUp() override {
    PictureClasses::SetUp();
    zor_addObjectAllocator<Diffmap>();
  }
};

// Fills the whole buffer, padding and further planes included. Since 7 is odd, the pattern i * 7 +
// 3 repeats only after 256 bytes, so nearby bytes differ and reading at a wrong position does not
// go unnoticed.
Image* makeImage(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format, uint32_t p_pitch = 0) {
  Image* image = new Image();
  image->init(p_width, p_height, p_pitch, p_format, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  for (uint64_t i = 0; i < image->getSize(); ++i) {
    image->getData()[i] = static_cast<uint8_t>(i * 7 + 3);
  }
  return image;
}

// A copy of p_image's pixels at another pitch, padding filled differently.
Image* copyAtPitch(const Image* p_image, uint32_t p_pitch) {
  // p_pitch must be at least the bytes of one row. For a planar format just the first getHeight()
  // rows are copied, so the chroma planes keep the filler 0xEE.
  Image* copy = new Image();
  copy->init(p_image->getWidth(), p_image->getHeight(), p_pitch, p_image->getFormat(), ColorSpaceEnum::RGB,
             PixelFormatEnum::NONE, 0);
  memset(copy->getData(), 0xEE, copy->getSize());
  const uint32_t rowBytes = p_image->getWidth() * p_image->getBitsPerPixel() / 8;
  for (uint32_t y = 0; y < p_image->getHeight(); ++y) {
    memcpy(copy->getData() + y * p_pitch, p_image->getData() + y * p_image->getPitch(), rowBytes);
  }
  return copy;
}

// Blocks are stored row by row, so the block in column c of row r is at r * getHBlocks() + c.
std::vector<uint8_t> blocksOf(const IDiffmap* p_map) {
  return std::vector<uint8_t>(p_map->getData(), p_map->getData() + p_map->getSize());
}

TEST_F(ImageDiffmapTest, ANewMapFlagsExactlyTheBlocksWithAChangedUnit) {
  struct Case {
    const char* m_name;
    PixelFormatEnum m_format;
    uint32_t m_width, m_height, m_blockWidth, m_blockHeight;
    uint32_t m_x, m_y, m_byteInPixel;
    uint32_t m_hBlocks, m_vBlocks;
  };
  // Block counts round up: 40 pixels in blocks of 16 need 3 columns, and 30 rows in blocks of 8
  // need 4. The clipped case has 100 pixels in blocks of 64, so its second column is only 36
  // pixels wide.
  const Case cases[] = {
      {"8-bit", PixelFormatEnum::LUMINANCE_8, 40, 30, 16, 8, 17, 9, 0, 3, 4},
      {"16-bit high byte", PixelFormatEnum::LUMINANCE_16_LE, 40, 30, 16, 8, 39, 29, 1, 3, 4},
      {"24-bit last byte", PixelFormatEnum::RGB_24, 40, 30, 16, 8, 0, 0, 2, 3, 4},
      {"spare byte of XRGB", PixelFormatEnum::XRGB_32, 40, 30, 16, 8, 20, 0, 0, 3, 4},
      {"clipped last column", PixelFormatEnum::RGBA_32, 100, 50, 64, 64, 70, 10, 3, 2, 1},
      {"Y plane of 4:2:0", PixelFormatEnum::YUV_I420, 32, 16, 8, 8, 9, 15, 0, 4, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    Image* current = makeImage(c.m_width, c.m_height, c.m_format);
    // The different pitch forces the comparison to step through each image by its own row length.
    Image* previous = copyAtPitch(current, current->getPitch() + 16);
    // Equal pixels still produce a map, with all flags 0, and not a null result.
    IDiffmap* same = current->extractDiffmap(nullptr, previous, c.m_blockWidth, c.m_blockHeight);
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->getHBlocks(), c.m_hBlocks);
    EXPECT_EQ(same->getVBlocks(), c.m_vBlocks);
    EXPECT_EQ(blocksOf(same), std::vector<uint8_t>(c.m_hBlocks * c.m_vBlocks, 0));
    same->release();

    const uint32_t pixelBytes = current->getBitsPerPixel() / 8;
    // Flipping one bit guarantees a difference, whatever value the pattern put there.
    previous->getData()[c.m_y * previous->getPitch() + c.m_x * pixelBytes + c.m_byteInPixel] ^= 0x40;
    IDiffmap* changed = current->extractDiffmap(nullptr, previous, c.m_blockWidth, c.m_blockHeight);
    ASSERT_NE(changed, nullptr);
    std::vector<uint8_t> expected(c.m_hBlocks * c.m_vBlocks, 0);
    // For the 8-bit case, pixel 17, 9 lies in column 1 and row 1 of a grid 3 blocks wide, which is
    // index 4. A new map marks a change with 1.
    expected[(c.m_y / c.m_blockHeight) * c.m_hBlocks + c.m_x / c.m_blockWidth] = 1;
    EXPECT_EQ(blocksOf(changed), expected);
    changed->release();
    current->release();
    previous->release();
  }
}

TEST_F(ImageDiffmapTest, PaddingAndChromaPlanesAreNotCompared) {
  Image* current = makeImage(20, 8, PixelFormatEnum::YUV_I420);
  Image* previous = copyAtPitch(current, current->getPitch());
  // The U and V planes follow the Y plane; padding of the Y rows sits past the width.
  for (uint64_t i = current->getPitch() * 8; i < previous->getSize(); ++i) {
    previous->getData()[i] ^= 0xFF;
  }
  // Byte 25 is padding of the first row only while the pitch is greater than 25; with a tighter
  // pitch it would be a pixel of the next row.
  previous->getData()[25] ^= 0xFF;
  IDiffmap* map = current->extractDiffmap(nullptr, previous, 8, 8);
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->isEmpty());
  map->release();
  current->release();
  previous->release();
}

// A given map says which blocks to look at. Flags of equal blocks are cleared, flags of differing
// blocks keep their value, and a 0 stays 0 even where pixels differ.
TEST_F(ImageDiffmapTest, AGivenMapKeepsOnlyTheFlagsWhosePixelsDiffer) {
  Image* current = makeImage(48, 16, PixelFormatEnum::RGBA_32);
  Image* previous = copyAtPitch(current, current->getPitch());
  Diffmap* map = new Diffmap();
  // 48 x 16 pixels in blocks of 16 x 8 make 3 columns and 2 rows, so index 4 is the middle block
  // of the second row and index 5 the one to its right.
  ASSERT_TRUE(map->init(48, 16, 16, 8, 255));
  map->getData()[4] = 0;
  map->getData()[5] = 7;
  const uint32_t references = map->getRefCount();
  // Block 1 of row 0 and block 1 of row 1 (whose flag is cleared by the caller) differ.
  previous->getData()[0 * previous->getPitch() + 20 * 4] ^= 1;
  previous->getData()[9 * previous->getPitch() + 20 * 4] ^= 1;
  // Column 40 of row 9 falls in block 5, whose flag of 7 must therefore survive as 7 and not turn
  // into 1 or 255.
  previous->getData()[9 * previous->getPitch() + 40 * 4] ^= 1;
  IDiffmap* result = current->extractDiffmap(map, previous, 16, 8);
  EXPECT_EQ(result, map);
  EXPECT_EQ(blocksOf(map), (std::vector<uint8_t>{0, 255, 0, 0, 0, 7}));
  // The returned pointer is the given map with no reference added, so the caller releases it once.
  EXPECT_EQ(map->getRefCount(), references);

  Diffmap* empty = new Diffmap();
  ASSERT_TRUE(empty->init(48, 16, 16, 8, 0));
  // The images still differ in three blocks, but with no flag set there is nothing to keep.
  EXPECT_EQ(current->extractDiffmap(empty, previous, 16, 8), empty);
  EXPECT_TRUE(empty->isEmpty());
  empty->release();
  map->release();
  current->release();
  previous->release();
}

TEST_F(ImageDiffmapTest, RefusalsLogTheirReasonAndLeaveAGivenMapAlone) {
  Image* rgb = makeImage(16, 16, PixelFormatEnum::RGB_24);
  Image* bgr = makeImage(16, 16, PixelFormatEnum::BGR_24);
  Image* smaller = makeImage(16, 8, PixelFormatEnum::RGB_24);
  Image* wide = makeImage(16, 16, PixelFormatEnum::RGB_48_LE);
  // Same size, format and pixels as the original, which leaves the 48-bit format as the reason for
  // refusal.
  Image* wideCopy = copyAtPitch(wide, wide->getPitch());
  Diffmap* given = new Diffmap();
  ASSERT_TRUE(given->init(16, 16, 8, 8, 3));
  const uint32_t references = given->getRefCount();
  struct Case {
    const char* m_expected;
    const Image* m_current;
    const Image* m_previous;
    IDiffmap* m_map;
    uint32_t m_blockWidth;
  };
  // Each row breaks one condition. RGB_24 and BGR_24 agree in size and depth, so only the channel
  // order separates them, and the block width of 0 is paired with an image compared to itself.
  const Case cases[] = {
      {"Unable to calculate diffmap: prevImage is NULL", rgb, nullptr, nullptr, 8},
      {"Unable to calculate diffmap: prevImage has different color format", rgb, bgr, given, 8},
      {"Unable to calculate diffmap: size mismatch (currImage {width: 16, height: 16}, prevImage {width: 16, "
       "height: 8})",
       rgb, smaller, nullptr, 8},
      {"Unable to calculate diffmap: cannot create new diffmap with given arguments", rgb, rgb, nullptr, 0},
      {"Unsupported bits per plane:48", wide, wideCopy, nullptr, 8},
      // The log collapses a repeated line: only the result and the map are checked.
      {"", wide, wideCopy, given, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_expected);
    // A non-null starting value, never dereferenced, so that the null checked below must come from
    // the call.
    IDiffmap* result = reinterpret_cast<IDiffmap*>(1);
    const std::string log = captureLog([&] { result = c.m_current->extractDiffmap(c.m_map, c.m_previous, c.m_blockWidth, 8); });
    EXPECT_EQ(result, nullptr);
    if (*c.m_expected != '\0') {
      EXPECT_NE(log.find(c.m_expected), std::string::npos) << log;
    }
  }
  // A refusal must neither keep nor drop a reference to the given map, and its four flags must
  // still be 3.
  EXPECT_EQ(given->getRefCount(), references);
  EXPECT_EQ(blocksOf(given), std::vector<uint8_t>(4, 3));
  given->release();
  for (Image* image : {rgb, bgr, smaller, wide, wideCopy}) {
    image->release();
  }
}

}  // namespace zor_image_diffmap_test
