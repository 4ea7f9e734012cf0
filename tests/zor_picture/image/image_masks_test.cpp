/*
 * Exercises the Image operations that are steered by a mask or a rectangle: drawing a colour
 * through a mask, turning an AND mask into alpha, copying clipped rectangles, and filling with one
 * colour. Each test builds small images from packed bytes, runs one operation, and reads single
 * pixels or short runs back at their pitch offset. Much of the checking concerns what must stay
 * untouched, so images start from known bytes. Clipping down to nothing counts as success, while a
 * null or unsupported image fails with a log line.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zor_picture/image/image_picture_fixture.h"

namespace zor_image_masks_test {

using namespace zor;
using zor_image_picture_test::Bytes;
using zor_image_picture_test::bytesOf;
using zor_image_picture_test::captureLog;

class ImageMasksTest : public zor_image_picture_test::PictureClasses {
 protected:
  // An empty p_bytes leaves the image zeroed. Otherwise the bytes are split evenly over the rows,
  // so p_height must not be 0 and a row's share must fit the pitch. The caller releases the image.
  Image* make(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format, const Bytes& p_bytes) {
    Image* image = new Image();
    image->init(p_width, p_height, 0, p_format, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    memset(image->getData(), 0, image->getSize());
    // The row length comes from the list, not from the format: 32 bytes over 2 rows are 16 a row.
    const uint32_t rowBytes = static_cast<uint32_t>(p_bytes.size() / p_height);
    for (uint32_t row = 0; row < p_height && !p_bytes.empty(); ++row) {
      memcpy(image->getData() + row * image->getPitch(), p_bytes.data() + row * rowBytes, rowBytes);
    }
    return image;
  }
  // p_bytes is both the step per column and the number of bytes returned. At column 0 it may
  // therefore span several pixels, as with 8 for two RGBA pixels; at other columns it must be the
  // real pixel size.
  static Bytes pixel(const Image* p_image, uint32_t p_x, uint32_t p_y, uint32_t p_bytes) {
    const uint8_t* at = p_image->getData() + p_y * p_image->getPitch() + p_x * p_bytes;
    return Bytes(at, at + p_bytes);
  }
};

TEST_F(ImageMasksTest, DrawMaskWritesTheColourWordInNameOrderWhereTheMaskIsSet) {
  struct Case {
    PixelFormatEnum m_format;
    Bytes m_word;
  };
  // Opaque red in each byte order. The unused X byte is written as 0 although the colour's alpha
  // is 1.
  const Case cases[] = {
      {PixelFormatEnum::RGBA_32, {0xFF, 0x00, 0x00, 0xFF}},
      {PixelFormatEnum::BGRA_32, {0x00, 0x00, 0xFF, 0xFF}},
      {PixelFormatEnum::XRGB_32, {0x00, 0xFF, 0x00, 0x00}},
  };
  for (const Case& c : cases) {
    Image* image = make(3, 2, c.m_format, {});
    // Only the middle column of the top row is set.
    Image* mask = make(3, 2, PixelFormatEnum::ALPHA_8, {0, 9, 0, 0, 0, 0});
    // The mask value 9 counts as set just as 0xFF would: the colour is stored whole and not
    // weighted by the mask.
    EXPECT_TRUE(image->drawMask(Vector2<int>(0, 0), mask, Rect<int>(0, 0, 3, 2), ColorRGBA<float>(1, 0, 0, 1)));
    EXPECT_EQ(pixel(image, 1, 0, 4), c.m_word) << static_cast<int>(c.m_format);
    EXPECT_EQ(pixel(image, 0, 0, 4), Bytes(4, 0));
    EXPECT_EQ(pixel(image, 1, 1, 4), Bytes(4, 0));
    image->release();
    mask->release();
  }
}

TEST_F(ImageMasksTest, DrawMaskIsCutToTheMaskAndTheImage) {
  Image* image = make(4, 4, PixelFormatEnum::RGBA_32, {});
  Image* mask = make(3, 3, PixelFormatEnum::LUMINANCE_8, Bytes(9, 0xFF));
  // The rectangle runs past the image's corner and the position past the mask's: only the pixels
  // that pair a mask byte with an image pixel change.
  EXPECT_TRUE(image->drawMask(Vector2<int>(1, 1), mask, Rect<int>(2, 2, 10, 10), ColorRGBA<float>(0, 1, 0, 1)));
  for (uint32_t y = 0; y < 4; ++y) {
    for (uint32_t x = 0; x < 4; ++x) {
      const bool painted = x >= 2 && y >= 2;
      EXPECT_EQ(pixel(image, x, y, 4), painted ? Bytes({0, 0xFF, 0, 0xFF}) : Bytes(4, 0)) << x << "," << y;
    }
  }
  // A negative corner drops the columns before the edge from both sides.
  Image* other = make(2, 1, PixelFormatEnum::RGBA_32, {});
  Image* stripe = make(3, 1, PixelFormatEnum::LUMINANCE_8, {0, 0xFF, 0});
  // Mask column 0 belongs to image column -1 and is dropped, so the set column 1 lands on pixel 0
  // and the clear column 2 on pixel 1. Clipping the rectangle without moving along the mask would
  // leave pixel 0 unpainted.
  EXPECT_TRUE(other->drawMask(Vector2<int>(0, 0), stripe, Rect<int>(-1, 0, 3, 1), ColorRGBA<float>(1, 1, 1, 1)));
  EXPECT_EQ(pixel(other, 0, 0, 8), Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));
  image->release();
  mask->release();
  other->release();
  stripe->release();
}

TEST_F(ImageMasksTest, DrawMaskRefusals) {
  Image* rgba = make(2, 2, PixelFormatEnum::RGBA_32, {});
  Image* rgb = make(2, 2, PixelFormatEnum::RGB_24, {});
  // It has 32 bits a pixel like RGBA_32, so it gets past the size check and is refused for its
  // kind of format.
  Image* luminance32 = make(2, 2, PixelFormatEnum::LUMINANCE_32_LE, {});
  // All mask bytes are set and the colour below is white over zeroed images, so even a partial
  // draw with this mask would show in the byte comparison.
  Image* mask = make(2, 2, PixelFormatEnum::ALPHA_8, Bytes(4, 1));
  Image* wideMask = make(2, 2, PixelFormatEnum::LUMINANCE_16_LE, {});
  struct Case {
    Image* m_image;
    const IImage* m_mask;
    std::string m_line;
  };
  const Case cases[] = {
      {rgba, nullptr, "Cannot draw mask: NULL maskImage"},
      {rgba, wideMask, "Cannot draw mask: unsupported bpp:16"},
      {rgb, mask, "Cannot draw mask: unsupported bpp:24"},
      {luminance32, mask, "Cannot draw mask: destination is not an RGB image"},
  };
  for (const Case& c : cases) {
    // Copies the whole buffer, padding included, to show that a refused call wrote nowhere.
    const Bytes before = bytesOf(c.m_image);
    const std::string log = captureLog([&] {
      EXPECT_FALSE(c.m_image->drawMask(Vector2<int>(0, 0), c.m_mask, Rect<int>(0, 0, 2, 2), ColorRGBA<float>(1, 1, 1, 1)));
    });
    EXPECT_NE(log.find(c.m_line), std::string::npos) << c.m_line << ": " << log;
    EXPECT_EQ(bytesOf(c.m_image), before);
  }
  rgba->release();
  rgb->release();
  luminance32->release();
  mask->release();
  wideMask->release();
}

TEST_F(ImageMasksTest, AndMaskTurnsTransparentPixelsIntoAlpha) {
  // BGRA_32 bytes are B, G, R, A.
  Image* cursor = make(4, 2, PixelFormatEnum::BGRA_32,
                       {30, 20, 10, 0, 1, 0, 0, 0, 5, 5, 5, 0, 7, 7, 7, 128,  // under a set mask
                        9, 9, 9, 0, 9, 9, 9, 0, 9, 9, 9, 0, 9, 9, 9, 0});      // below the mask
  Image* mask = make(3, 1, PixelFormatEnum::LUMINANCE_8, {1, 1, 1});
  // Under a set mask byte a pixel of alpha 0 gets the mean of its colours as alpha: (30 + 20 + 10)
  // / 3 = 20. A single colour byte of 1 gives 1, not 0, so the pixel doesn't vanish. Column 3
  // keeps its 128: its alpha isn't 0, and it also lies past the mask's three columns.
  EXPECT_TRUE(cursor->simulateANDMask(mask));
  EXPECT_EQ(pixel(cursor, 0, 0, 4), Bytes({30, 20, 10, 20}));
  EXPECT_EQ(pixel(cursor, 1, 0, 4), Bytes({1, 0, 0, 1}));
  EXPECT_EQ(pixel(cursor, 2, 0, 4), Bytes({5, 5, 5, 5}));
  EXPECT_EQ(pixel(cursor, 3, 0, 4), Bytes({7, 7, 7, 128}));
  // Outside the mask's 3 x 1 nothing changes.
  EXPECT_EQ(pixel(cursor, 0, 1, 4), Bytes({9, 9, 9, 0}));
  cursor->release();
  mask->release();

  Image* row = make(2, 1, PixelFormatEnum::BGRA_32, {9, 9, 9, 0, 9, 9, 9, 0});
  Image* clear = make(2, 1, PixelFormatEnum::LUMINANCE_8, {0, 1});
  // A mask byte of 0 makes the transparent pixel opaque with 255, while 1 gives it the mean, 9.
  // The colour bytes stay the same in both.
  EXPECT_TRUE(row->simulateANDMask(clear));
  EXPECT_EQ(pixel(row, 0, 0, 8), Bytes({9, 9, 9, 255, 9, 9, 9, 9}));
  // A mask that is not one byte a pixel changes nothing.
  Image* wide = make(2, 1, PixelFormatEnum::RGBA_32, {});
  Image* transparent = make(2, 1, PixelFormatEnum::BGRA_32, {9, 9, 9, 0, 9, 9, 9, 0});
  // The unsuitable mask is ignored with a success result. It is all zeros, so reading it as a mask
  // would have raised the alpha to 255.
  EXPECT_TRUE(transparent->simulateANDMask(wide));
  EXPECT_EQ(pixel(transparent, 0, 0, 8), Bytes({9, 9, 9, 0, 9, 9, 9, 0}));
  row->release();
  clear->release();
  wide->release();
  transparent->release();
}

TEST_F(ImageMasksTest, AndMaskOnSixteenBitPixelsHonoursTheByteOrder) {
  // RGBA_4444: alpha in the low nibble; the big-endian pixel stores that nibble in its second byte.
  Image* little = make(1, 1, PixelFormatEnum::RGBA_4444_16_LE, {0x00, 0xF0});
  Image* big = make(1, 1, PixelFormatEnum::RGBA_4444_16_BE, {0xF0, 0x00});
  Image* mask = make(1, 1, PixelFormatEnum::LUMINANCE_8, {0});
  // Both images hold the word 0xF000, and a clear mask byte sets the low nibble, giving 0xF00F. In
  // memory that is 0F F0 for little-endian and F0 0F for big-endian.
  EXPECT_TRUE(little->simulateANDMask(mask));
  EXPECT_TRUE(big->simulateANDMask(mask));
  EXPECT_EQ(bytesOf(little)[0], 0x0F);
  EXPECT_EQ(bytesOf(big)[1], 0x0F);
  Image* rgb = make(1, 1, PixelFormatEnum::RGB_24, {});
  const std::string log = captureLog([&] { EXPECT_FALSE(rgb->simulateANDMask(mask)); });
  EXPECT_NE(log.find("Unsupported dst bits per pixel:24"), std::string::npos) << log;
  // The null mask is reported even though this destination's format would be refused as well.
  const std::string nullLog = captureLog([&] { EXPECT_FALSE(rgb->simulateANDMask(nullptr)); });
  EXPECT_NE(nullLog.find("srcImage is NULL"), std::string::npos) << nullLog;
  little->release();
  big->release();
  mask->release();
  rgb->release();
}

TEST_F(ImageMasksTest, CopyRectCopiesTheSmallerClippedRectangle) {
  // Pixel (x, y) of the 4 x 4 source holds y * 4 + x + 1, so each expected value names the pixel
  // it was copied from.
  Bytes source(16);
  for (uint8_t i = 0; i < 16; ++i) {
    source[i] = static_cast<uint8_t>(i + 1);
  }
  struct Case {
    const char* m_name;
    Rect<int> m_dst;
    Rect<int> m_src;
    Bytes m_expected;  // the 3 x 3 destination, one byte a pixel
  };
  // Both rectangles are clipped to their image and the smaller size wins. In "smaller source
  // decides" the destination keeps 2 x 2 and the source 1 x 2, so 11 and 15 go to column 1 of rows
  // 1 and 2. A negative source corner copies nothing at all, unlike the negative corner in
  // drawMask, which only loses the columns before the edge.
  const Case cases[] = {
      {"whole", Rect<int>(0, 0, 3, 3), Rect<int>(0, 0, 3, 3), {1, 2, 3, 5, 6, 7, 9, 10, 11}},
      {"smaller source decides", Rect<int>(1, 1, 9, 9), Rect<int>(2, 2, 1, 9), {0, 0, 0, 0, 11, 0, 0, 15, 0}},
      {"source past its edge", Rect<int>(0, 0, 3, 3), Rect<int>(3, 3, 5, 5), {16, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"source outside", Rect<int>(0, 0, 3, 3), Rect<int>(4, 0, 1, 1), Bytes(9, 0)},
      {"negative source", Rect<int>(0, 0, 3, 3), Rect<int>(-1, 0, 2, 2), Bytes(9, 0)},
      {"destination outside", Rect<int>(0, 3, 1, 1), Rect<int>(0, 0, 1, 1), Bytes(9, 0)},
      {"negative size", Rect<int>(0, 0, -2, 3), Rect<int>(0, 0, 3, 3), Bytes(9, 0)},
  };
  Image* src = make(4, 4, PixelFormatEnum::LUMINANCE_8, source);
  for (const Case& c : cases) {
    Image* dst = make(3, 3, PixelFormatEnum::LUMINANCE_8, Bytes(9, 0));
    // Rectangles that leave nothing to copy still return true; only the unchanged zeros show that
    // no pixel moved.
    EXPECT_TRUE(dst->copyRect(c.m_dst, src, 0, c.m_src)) << c.m_name;
    Bytes packed;
    for (uint32_t y = 0; y < 3; ++y) {
      // Reads a whole row of three one-byte pixels at once, leaving out the padding.
      const Bytes rowBytes = pixel(dst, 0, y, 3);
      packed.insert(packed.end(), rowBytes.begin(), rowBytes.end());
    }
    EXPECT_EQ(packed, c.m_expected) << c.m_name;
    dst->release();
  }
  src->release();
}

TEST_F(ImageMasksTest, CopyRectConvertsBetweenFormats) {
  Image* src = make(2, 1, PixelFormatEnum::RGB_24, {1, 2, 3, 4, 5, 6});
  Image* dst = make(3, 1, PixelFormatEnum::BGRA_32, {});
  // The source pixel 4, 5, 6 is reordered to B, G, R and gets an alpha of 255, as RGB_24 has none.
  // The destination rectangle is two pixels wide but the source only one, so the last pixel stays
  // zero.
  EXPECT_TRUE(dst->copyRect(Rect<int>(1, 0, 2, 1), src, 0, Rect<int>(1, 0, 1, 1)));
  EXPECT_EQ(pixel(dst, 0, 0, 12), Bytes({0, 0, 0, 0, 6, 5, 4, 255, 0, 0, 0, 0}));
  const std::string log = captureLog([&] { EXPECT_FALSE(dst->copyRect(Rect<int>(0, 0, 1, 1), nullptr, 0, Rect<int>(0, 0, 1, 1))); });
  EXPECT_NE(log.find("Cannot copy rect: NULL srcImage"), std::string::npos) << log;
  src->release();
  dst->release();
}

TEST_F(ImageMasksTest, ClearColorFillsEveryPixelAndLogsAnUnsupportedFormatAlsoForWidthZero) {
  Image* image = make(2, 2, PixelFormatEnum::RGBA_32, {});
  image->clearColor(ColorRGBA<float>(1, 0, 0, 1));
  // The last pixel is the one checked, since reaching it takes both the step to the next row and
  // the step along it.
  EXPECT_EQ(pixel(image, 1, 1, 4), Bytes({0xFF, 0, 0, 0xFF}));
  Image* indexed = new Image();
  // With a width of 0 there is no pixel to fill, so the log line below shows that the format is
  // judged even when there is nothing to write.
  indexed->init(0, 1, 0, PixelFormatEnum::INDEX_8, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  const std::string log = captureLog([&] { indexed->clearColor(ColorRGBA<float>(1, 1, 1, 1)); });
  EXPECT_NE(log.find("Unsupported pixel format:4"), std::string::npos) << log;
  image->release();
  indexed->release();
}

}  // namespace zor_image_masks_test
