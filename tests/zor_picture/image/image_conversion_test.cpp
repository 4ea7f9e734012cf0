/*
 * Checks conversion between pixel formats, both into a second image with convert and in place with
 * changeFormat. Sources are small images with known bytes, destinations are filled with 0xEE, and
 * results are compared byte by byte. Indexed images are followed through their palette, which is
 * looked up during conversion or converted on its own. The refusal tests capture the log, look for
 * the reason and confirm that the destination or the old image is intact.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zor_picture/image/image.h"
#include "zor_picture/image/image_picture_fixture.h"

namespace zor_image_conversion_test {

using zor::ColorSpaceEnum;
using zor::Image;
using zor::PixelFormatEnum;
using zor_image_picture_test::bytesOf;
using zor_image_picture_test::Bytes;
using zor_image_picture_test::captureLog;

class ImageConversionTest : public zor_image_picture_test::PictureClasses {
 protected:
  // A tightly packed image of the given bytes.
  static Image* makeImage(uint32_t p_width, uint32_t p_height, uint32_t p_pitch, PixelFormatEnum p_format,
                          const Bytes& p_bytes) {
    Image* image = new Image();
    image->init(p_width, p_height, p_pitch, p_format, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    // p_bytes has to cover the whole buffer, pitch times height, and not just the pixels: 3 x 2 at
    // a pitch of 3 takes 6 bytes. The caller owns the returned image.
    EXPECT_EQ(image->getSize(), p_bytes.size());
    memcpy(image->getData(), p_bytes.data(), p_bytes.size());
    return image;
  }
  // The filler marks bytes that the conversion did not reach, which the offset and refusal tests
  // rely on.
  static Image* makeBlank(uint32_t p_width, uint32_t p_height, uint32_t p_pitch, PixelFormatEnum p_format,
                          uint8_t p_filler = 0xEE) {
    Image* image = new Image();
    image->init(p_width, p_height, p_pitch, p_format, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    memset(image->getData(), p_filler, image->getSize());
    return image;
  }
};

TEST_F(ImageConversionTest, PixelsConvertIntoTheDestinationsFormat) {
  struct Case {
    const char* m_name;
    PixelFormatEnum m_from;
    Bytes m_source;
    PixelFormatEnum m_to;
    bool m_premultiply;
    Bytes m_expected;
  };
  // Missing channels get defaults: alpha becomes 255, and a format with alpha alone gets white as
  // its colour. Luminance is a copy of red, not a weighted sum, so pure red gives 255.
  // Premultiplying scales the colours by alpha and drops the fraction: 200 * 128 / 255 is 100.4,
  // stored as 100, and alpha itself stays 128.
  const Case cases[] = {
      {"BGRA to RGBA", PixelFormatEnum::BGRA_32, {10, 20, 30, 40}, PixelFormatEnum::RGBA_32, false, {30, 20, 10, 40}},
      {"RGB_24 is opaque", PixelFormatEnum::RGB_24, {1, 2, 3}, PixelFormatEnum::RGBA_32, false, {1, 2, 3, 255}},
      {"alpha only is white", PixelFormatEnum::ALPHA_8, {77}, PixelFormatEnum::RGBA_32, false, {255, 255, 255, 77}},
      {"RGBA to luminance takes red", PixelFormatEnum::RGBA_32, {255, 0, 0, 128}, PixelFormatEnum::LUMINANCE_8, false,
       {255}},
      {"premultiplied", PixelFormatEnum::RGBA_32, {200, 100, 50, 128}, PixelFormatEnum::RGBA_32, true,
       {100, 50, 25, 128}},
  };
  for (const Case& c : cases) {
    // With a single pixel the row is the pixel, so its byte count serves as the pitch.
    Image* source = makeImage(1, 1, static_cast<uint32_t>(c.m_source.size()), c.m_from, c.m_source);
    Image* destination = makeBlank(1, 1, static_cast<uint32_t>(c.m_expected.size()), c.m_to);
    // The arguments are source offset, width, height, destination, destination offset and the
    // premultiply flag. A width and height of 0 stand for the whole image.
    EXPECT_TRUE(source->convert(0, 0, 0, destination, 0, c.m_premultiply ? TRUE : FALSE)) << c.m_name;
    EXPECT_EQ(bytesOf(destination), c.m_expected) << c.m_name;
    destination->release();
    source->release();
  }
}

// The palette's entries stand for the indices; this converter reads an RGB_24 entry as R, G, B.
TEST_F(ImageConversionTest, IndexedPixelsConvertThroughThePalette) {
  Image* source = new Image();
  // The palette holds two RGB_24 entries, the 6 bytes copied below.
  source->init(3, 1, 3, PixelFormatEnum::INDEX_8, ColorSpaceEnum::RGB, PixelFormatEnum::RGB_24, 2);
  const Bytes entries = {10, 20, 30, 40, 50, 60};
  memcpy(source->getPalette()->getData(), entries.data(), entries.size());
  // The indices are 1, 0, 1. The explicit length matters because the literal contains a zero byte.
  memcpy(source->getData(), "\x01\x00\x01", 3);
  Image* destination = makeBlank(3, 1, 12, PixelFormatEnum::RGBA_32);
  EXPECT_TRUE(source->convert(0, 0, 0, destination, 0, FALSE));
  // Index 1 selects the second entry, 40, 50, 60, and index 0 the first. The entries have no
  // alpha, so each pixel becomes opaque.
  EXPECT_EQ(bytesOf(destination), (Bytes{40, 50, 60, 255, 10, 20, 30, 255, 40, 50, 60, 255}));
  // Only byte and 16-bit indices are read.
  Image* nibbles = new Image();
  // Two 4-bit indices share one byte, hence the pitch of 1.
  nibbles->init(2, 1, 1, PixelFormatEnum::INDEX_4, ColorSpaceEnum::RGB, PixelFormatEnum::RGB_24, 0);
  const std::string log = captureLog([&] { EXPECT_FALSE(nibbles->convert(0, 0, 0, destination, 0, FALSE)); });
  EXPECT_NE(log.find("Pixel format:3 incompatible with palette"), std::string::npos) << log;
  nibbles->release();
  destination->release();
  source->release();
}

TEST_F(ImageConversionTest, TheBlockIsCutToBothImagesAndStartsAtTheOffsets) {
  // 3 x 2 LUMINANCE_8 into a 2 x 2 RGB_24: the third column does not fit.
  Image* source = makeImage(3, 2, 3, PixelFormatEnum::LUMINANCE_8, {1, 2, 3, 4, 5, 6});
  Image* destination = makeBlank(2, 2, 6, PixelFormatEnum::RGB_24);
  // The requested 10 x 10 block is larger than either image and is cut down without an error. The
  // second output row starts with 4, not 3, because the source advances by its own pitch even when
  // a column is left out.
  EXPECT_TRUE(source->convert(0, 10, 10, destination, 0, FALSE));
  EXPECT_EQ(bytesOf(destination), (Bytes{1, 1, 1, 2, 2, 2, 4, 4, 4, 5, 5, 5}));
  // One pixel from the second column of the source into the second pixel of the destination.
  Image* other = makeBlank(2, 2, 6, PixelFormatEnum::RGB_24);
  // Offsets count bytes, not pixels: 1 skips one LUMINANCE_8 pixel, and 3 skips one RGB_24 pixel.
  EXPECT_TRUE(source->convert(1, 1, 1, other, 3, FALSE));
  EXPECT_EQ(bytesOf(other), (Bytes{0xEE, 0xEE, 0xEE, 2, 2, 2, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));
  other->release();
  destination->release();
  source->release();
}

TEST_F(ImageConversionTest, RefusalsNameTheirReasonAndWriteNothing) {
  // Never initialised, so it has no pixels. It serves as the source in one case and as the
  // destination in another.
  Image* empty = new Image();
  Image* source = makeImage(1, 1, 4, PixelFormatEnum::RGBA_32, {1, 2, 3, 4});
  Image* destination = makeBlank(1, 1, 2, PixelFormatEnum::LUMINANCE_ALPHA_16);
  struct Case {
    const Image* m_source;
    Image* m_destination;
    const char* m_line;
  };
  // The last case has valid images on both sides, so the format is the reason left for refusing
  // it: 253 is the number logged for LUMINANCE_ALPHA_16.
  const Case cases[] = {
      {empty, destination, "srcImage has no content"},
      {source, nullptr, "dstImage is NULL"},
      {source, empty, "dstImage has no content"},
      {source, destination, "Unsupported dst pixel format:253"},
  };
  for (const Case& c : cases) {
    const std::string log = captureLog([&] { EXPECT_FALSE(c.m_source->convert(0, 0, 0, c.m_destination, 0, FALSE)); });
    EXPECT_NE(log.find(c.m_line), std::string::npos) << c.m_line << ": " << log;
  }
  // One check after the loop is enough, since the same destination is used in the first and last
  // case and is not refilled between them.
  EXPECT_EQ(bytesOf(destination), (Bytes{0xEE, 0xEE}));
  destination->release();
  source->release();
  empty->release();
}

TEST_F(ImageConversionTest, ChangeFormatReplacesThePixels) {
  Image* image = makeImage(2, 1, 8, PixelFormatEnum::BGRA_32, {1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_TRUE(image->changeFormat(PixelFormatEnum::RGB_24, PixelFormatEnum::NONE));
  EXPECT_EQ(image->getFormat(), PixelFormatEnum::RGB_24);
  EXPECT_EQ(image->getWidth(), 2u);
  // The default pitch of the new format.
  EXPECT_EQ(image->getPitch(), 16u);
  // The row has 6 pixel bytes in a pitch of 16, so the comparison stops before the padding. Blue
  // and red change places and alpha is dropped: 1, 2, 3, 4 becomes 3, 2, 1.
  EXPECT_EQ(Bytes(image->getData(), image->getData() + 6), (Bytes{3, 2, 1, 7, 6, 5}));
  image->release();
}

TEST_F(ImageConversionTest, AnIndexedImageBecomesItsColoursAndDropsThePalette) {
  Image* image = new Image();
  // BT_709 differs from the RGB used in the other tests, which lets the test show that the colour
  // space is carried over to the new pixels.
  image->init(2, 1, 2, PixelFormatEnum::INDEX_8, ColorSpaceEnum::BT_709, PixelFormatEnum::RGB_24, 2);
  memcpy(image->getPalette()->getData(), "\x0a\x14\x1e\x28\x32\x3c", 6);
  memcpy(image->getData(), "\x01\x00", 2);
  // A palette format is passed as well, but the new pixel format has no indices, so the result has
  // no palette.
  EXPECT_TRUE(image->changeFormat(PixelFormatEnum::RGB_24, PixelFormatEnum::RGB_24));
  EXPECT_EQ(image->getPalette(), nullptr);
  EXPECT_EQ(image->getColorSpace(), ColorSpaceEnum::BT_709);
  // The indices 1 and 0 are replaced by the second entry and then the first.
  EXPECT_EQ(Bytes(image->getData(), image->getData() + 6), (Bytes{40, 50, 60, 10, 20, 30}));
  image->release();
}

// Without a new pixel format only the palette changes: its entries are converted.
TEST_F(ImageConversionTest, APaletteFormatAloneChangesThePalette) {
  Image* image = new Image();
  image->init(2, 1, 2, PixelFormatEnum::INDEX_8, ColorSpaceEnum::RGB, PixelFormatEnum::RGB_24, 1);
  // Converting the palette itself takes the third byte of an RGB_24 entry as red, unlike convert,
  // which reads R, G, B. So 00 00 FF turns into 0xF800, the five red bits of 565, stored as 00 F8.
  memcpy(image->getPalette()->getData(), "\x00\x00\xff", 3);
  EXPECT_TRUE(image->changeFormat(PixelFormatEnum::NONE, PixelFormatEnum::RGB_565_16_LE));
  EXPECT_EQ(image->getFormat(), PixelFormatEnum::INDEX_8);
  EXPECT_EQ(image->getPalette()->getFormat(), PixelFormatEnum::RGB_565_16_LE);
  EXPECT_EQ(Bytes(image->getPalette()->getData(), image->getPalette()->getData() + 2), (Bytes{0x00, 0xF8}));
  image->release();
}

// changeFormat either succeeds completely or leaves format, pitch, pixels and palette as they
// were.
TEST_F(ImageConversionTest, AFailedChangeKeepsTheOldImage) {
  Image* image = makeImage(2, 1, 8, PixelFormatEnum::RGBA_32, {1, 2, 3, 4, 5, 6, 7, 8});
  // Kept to show that the buffer is the same one afterwards, not a new one with equal contents.
  const uint8_t* pixels = image->getData();
  const std::string log = captureLog([&] {
    // The three attempts differ in kind: a destination format convert refuses, a CMYK format, and
    // a change from direct colours to indices.
    EXPECT_FALSE(image->changeFormat(PixelFormatEnum::LUMINANCE_ALPHA_16, PixelFormatEnum::NONE));
    EXPECT_FALSE(image->changeFormat(PixelFormatEnum::CMYK_32, PixelFormatEnum::NONE));
    EXPECT_FALSE(image->changeFormat(PixelFormatEnum::INDEX_8, PixelFormatEnum::RGB_24));
  });
  EXPECT_NE(log.find("Unsupported dst pixel format:253"), std::string::npos) << log;
  EXPECT_EQ(image->getFormat(), PixelFormatEnum::RGBA_32);
  EXPECT_EQ(image->getPitch(), 8u);
  EXPECT_EQ(image->getData(), pixels);
  EXPECT_EQ(bytesOf(image), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(image->getPalette(), nullptr);
  // Bound bytes are never replaced.
  uint8_t bound[4] = {9, 9, 9, 9};
  // Switches the image to memory owned by the test. The array must outlive the image's use of it,
  // and it does, as the image is released before the array goes out of scope.
  image->bindFixedSizeData(bound, 1, 1, 4, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  const std::string boundLog =
      captureLog([&] { EXPECT_FALSE(image->changeFormat(PixelFormatEnum::RGB_24, PixelFormatEnum::NONE)); });
  EXPECT_NE(boundLog.find("Unable to change format"), std::string::npos);
  // The image must still point at the caller's array, in the old format.
  EXPECT_EQ(image->getData(), bound);
  EXPECT_EQ(image->getFormat(), PixelFormatEnum::RGBA_32);
  image->release();
}

}  // namespace zor_image_conversion_test
