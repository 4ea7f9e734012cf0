/*
 * Checks how the changed parts of a frame are packed into a small image and put back. A diffmap
 * flags the blocks that differ between two frames, extractPackedBlocks copies those blocks into
 * the slots of a new image, and drawPackedBlocks copies them from the slots onto an older frame.
 * Both directions must walk the flagged blocks in the same order, because the slots carry no
 * positions of their own. The tests fix the slot grid and the order first, then run the whole path
 * in several formats, and last cover refused input.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "zor_common/picture/i_image.h"
#include "zor_picture/diffmap/diffmap.h"
#include "zor_picture/image/image.h"
#include "zor_picture/image/image_picture_fixture.h"

namespace zor_image_blocks_test {

using zor::ColorSpaceEnum;
using zor::Diffmap;
using zor::IDiffmap;
using zor::IImage;
using zor::Image;
using zor::PixelFormatEnum;
using zor_image_picture_test::captureLog;

class ImageBlocksTest : public zor_image_picture_test::PictureClasses {
 protected:
  void SetUp() override {
    PictureClasses::SetUp();
    zor_addObjectAllocator<Diffmap>();
  }
};

// The pattern depends only on the byte's index and the seed, so two calls with the same arguments
// give equal images. Values wrap at 256: with seed 0, byte 20 holds 260 - 256 = 4. The loop covers
// getSize bytes, row padding included.
Image* makeImage(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format, uint8_t p_seed) {
  Image* image = new Image();
  image->init(p_width, p_height, 0, p_format, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  for (uint64_t i = 0; i < image->getSize(); ++i) {
    image->getData()[i] = static_cast<uint8_t>(i * 13 + p_seed);
  }
  return image;
}

// Indices count the blocks row by row from the top left. In a map three blocks wide, index 3 is
// the first block of the second row.
Diffmap* makeMap(uint32_t p_width, uint32_t p_height, uint32_t p_blockWidth, uint32_t p_blockHeight,
                 const std::vector<uint32_t>& p_flagged) {
  Diffmap* map = new Diffmap();
  EXPECT_TRUE(map->init(p_width, p_height, p_blockWidth, p_blockHeight, 0));
  for (uint32_t index : p_flagged) {
    map->getData()[index] = 1;
  }
  return map;
}

TEST_F(ImageBlocksTest, TheSlotGridIsNearlySquareAndHoldsEveryBlock) {
  struct Case {
    uint32_t m_blocks;
    uint32_t m_columns;
    uint32_t m_rows;
  };
  // The grid may have more slots than blocks: 17 blocks get 7 x 3 = 21 slots, so four stay unused,
  // while 16 fill 4 x 4 exactly. The 80 x 12 frame has 20 x 4 = 80 blocks of 4 x 3 pixels, enough
  // for the largest case.
  const Case cases[] = {{1, 1, 1}, {2, 3, 1}, {5, 5, 1}, {6, 4, 2}, {10, 6, 2}, {16, 4, 4}, {17, 7, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_blocks);
    Image* frame = makeImage(80, 12, PixelFormatEnum::RGB_24, 1);
    std::vector<uint32_t> flagged;
    for (uint32_t i = 0; i < c.m_blocks; ++i) {
      flagged.push_back(i);
    }
    Diffmap* map = makeMap(80, 12, 4, 3, flagged);
    IImage* packed = frame->extractPackedBlocks(map);
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(packed->getWidth(), c.m_columns * 4);
    EXPECT_EQ(packed->getHeight(), c.m_rows * 3);
    EXPECT_EQ(packed->getFormat(), PixelFormatEnum::RGB_24);
    EXPECT_EQ(packed->getPitch(), zor::zor_getDefaultImagePitch(c.m_columns * 4, 24));
    packed->release();
    map->release();
    frame->release();
  }
}

TEST_F(ImageBlocksTest, BlocksFillTheSlotsInRowOrderClippedAndZeroPadded) {
  // 10 x 5 pixels in 4 x 4 blocks: 3 x 2 blocks; (1,0), (2,0) and (0,1) changed, the last two
  // reaching past the right and the bottom edge.
  Image* frame = new Image();
  frame->init(10, 5, 0, PixelFormatEnum::LUMINANCE_8, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  for (uint32_t y = 0; y < 5; ++y) {
    for (uint32_t x = 0; x < 10; ++x) {
      // The high hex digit is the row and the low one the column, so each expected byte below
      // tells where it came from: 0x29 is row 2, column 9.
      frame->getData()[y * frame->getPitch() + x] = static_cast<uint8_t>(y * 16 + x);
    }
  }
  Diffmap* map = makeMap(10, 5, 4, 4, {1, 2, 3});
  IImage* packed = frame->extractPackedBlocks(map);
  ASSERT_NE(packed, nullptr);
  ASSERT_EQ(packed->getWidth(), 12u);
  ASSERT_EQ(packed->getHeight(), 4u);
  // Three slots side by side. The first is the full block at x 4 to 7, the second has only columns
  // 8 and 9 and two zeros, and the third has only row 4 of the frame, with zeros beneath it.
  const std::vector<std::vector<uint8_t>> expected = {
      {0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0, 0, 0x40, 0x41, 0x42, 0x43},
      {0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0, 0, 0, 0, 0, 0},
      {0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0, 0, 0, 0, 0, 0},
      {0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0, 0, 0, 0, 0, 0},
  };
  for (uint32_t y = 0; y < 4; ++y) {
    // Steps by the pitch and compares 12 bytes, so any padding at the end of a row does not count.
    const uint8_t* row = packed->getData() + y * packed->getPitch();
    EXPECT_EQ(std::vector<uint8_t>(row, row + 12), expected[y]) << "row " << y;
  }
  packed->release();
  map->release();
  frame->release();
}

TEST_F(ImageBlocksTest, DrawingThePackedBlocksOverTheOldFrameGivesTheNewOne) {
  struct Case {
    const char* m_name;
    PixelFormatEnum m_format;
    uint32_t m_width, m_height, m_blockWidth, m_blockHeight;
  };
  // 100 pixels in blocks of 64 leave a second block 36 pixels wide, and 50 in blocks of 7 leave an
  // eighth only 1 pixel wide, so clipping is covered on the way out and on the way back.
  const Case cases[] = {
      {"64 x 64 blocks past both edges", PixelFormatEnum::RGBA_32, 100, 100, 64, 64},
      {"16 x 16 blocks", PixelFormatEnum::RGB_24, 96, 48, 16, 16},
      {"odd blocks", PixelFormatEnum::LUMINANCE_8, 50, 23, 7, 5},
      {"runs split over slot rows", PixelFormatEnum::LUMINANCE_16_LE, 64, 8, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    Image* previous = makeImage(c.m_width, c.m_height, c.m_format, 0);
    Image* current = makeImage(c.m_width, c.m_height, c.m_format, 0);
    // Change a pattern of blocks, runs of neighbours among them, by touching one pixel each.
    const uint32_t pixelBytes = current->getBitsPerPixel() / 8;
    // Rounds up, so a partly covered block counts: (50 - 1) / 7 + 1 = 8.
    const uint32_t hBlocks = (c.m_width - 1) / c.m_blockWidth + 1;
    const uint32_t vBlocks = (c.m_height - 1) / c.m_blockHeight + 1;
    for (uint32_t r = 0; r < vBlocks; ++r) {
      for (uint32_t b = 0; b < hBlocks; ++b) {
        // Leaves out every third block, which gives runs of two changed neighbours with gaps
        // between them.
        if ((r * hBlocks + b) % 3 == 2) {
          continue;
        }
        const uint32_t x = b * c.m_blockWidth + (b * 5) % c.m_blockWidth;
        const uint32_t y = r * c.m_blockHeight;
        // Keeps the touched pixel inside the image when the last block is clipped. In the 50 pixel
        // wide case, block 7 gives 49 + 35 % 7 = 49, the last column.
        if (x < c.m_width) {
          // XOR with a value other than zero is certain to change the byte, and the two images
          // were equal before, so exactly the touched blocks differ.
          current->getData()[y * current->getPitch() + x * pixelBytes] ^= 0x5A;
        }
      }
    }
    IDiffmap* map = current->extractDiffmap(nullptr, previous, c.m_blockWidth, c.m_blockHeight);
    ASSERT_NE(map, nullptr);
    ASSERT_GT(map->getNumOfBlocks(), 1u);
    IImage* packed = current->extractPackedBlocks(map);
    ASSERT_NE(packed, nullptr);
    // Makes sure that the frames differ beforehand; without it the final comparison would also
    // pass if nothing had been drawn.
    EXPECT_FALSE(previous->compare(current));
    EXPECT_TRUE(previous->drawPackedBlocks(packed, map));
    EXPECT_TRUE(previous->compare(current));
    packed->release();
    map->release();
    previous->release();
    current->release();
  }
}

TEST_F(ImageBlocksTest, RefusalsLogTheirReason) {
  Image* frame = makeImage(16, 16, PixelFormatEnum::RGB_24, 0);
  Image* other = makeImage(16, 16, PixelFormatEnum::BGR_24, 0);
  Diffmap* map = makeMap(16, 16, 4, 4, {0, 1, 2, 3, 4});
  Diffmap* unchanged = makeMap(16, 16, 4, 4, {});
  IImage* packed = frame->extractPackedBlocks(map);
  ASSERT_NE(packed, nullptr);
  Image* tooSmall = makeImage(16, 4, PixelFormatEnum::RGB_24, 0);

  struct Case {
    const char* m_expected;
    IImage* m_packed;
    IDiffmap* m_map;
  };
  // Each case has one thing wrong. The BGR image has room for 16 slots, so only its format is at
  // fault; the last image has the right format, but its 16 x 4 pixels hold four slots of 4 x 4 for
  // five flagged blocks.
  const Case draws[] = {
      {"Cannot draw NULL packed blocks", nullptr, map},
      {"Cannot draw packed blocks with NULL diffmap", packed, nullptr},
      {"Cannot draw packed blocks: packed blocks with different color format", other, map},
      {"Cannot draw packed blocks: packed blocks of 16 x 4 pixels hold 4 slots for 5 changed blocks", tooSmall, map},
  };
  // A refused draw must leave the frame as it was, so the checks have to come before any pixel is
  // written.
  const std::vector<uint8_t> before(frame->getData(), frame->getData() + frame->getSize());
  for (const Case& c : draws) {
    SCOPED_TRACE(c.m_expected);
    bool drawn = true;
    const std::string log = captureLog([&] { drawn = frame->drawPackedBlocks(c.m_packed, c.m_map); });
    EXPECT_FALSE(drawn);
    EXPECT_NE(log.find(c.m_expected), std::string::npos) << log;
  }
  EXPECT_EQ(std::vector<uint8_t>(frame->getData(), frame->getData() + frame->getSize()), before);

  std::string log = captureLog([&] { EXPECT_EQ(frame->extractPackedBlocks(nullptr), nullptr); });
  EXPECT_NE(log.find("Cannot extract packed blocks from NULL diffmap"), std::string::npos) << log;
  // A map without changes also gives null, but that is a normal outcome and nothing about packing
  // is logged. Callers cannot tell the two cases apart by the result alone.
  log = captureLog([&] { EXPECT_EQ(frame->extractPackedBlocks(unchanged), nullptr); });
  EXPECT_EQ(log.find("packed"), std::string::npos) << log;
  // With no flagged block there is nothing to draw, and this counts as success.
  EXPECT_TRUE(frame->drawPackedBlocks(packed, unchanged));

  tooSmall->release();
  packed->release();
  unchanged->release();
  map->release();
  other->release();
  frame->release();
}

}  // namespace zor_image_blocks_test
