// A decoder's block becomes the image's pixel memory when its rows sit at the image's pitch and
// is copied otherwise; either way the image is the one the copy gives, and a block the image
// cannot own is refused with the image left as it was.
#include <gtest/gtest.h>

#include <cstring>

#include "zor_common/containers/typed_buffer.h"
#include "zor_picture/io/decoded_image.h"
#include "zor_picture/io/image_io_fixture.h"

namespace zor_decoded_image_test {

using zor::PixelFormatEnum;
using zor_image_io_test::Bytes;

// Byte i holds (i * 7 + 3) modulo 256. As 7 is odd, no value repeats within 256 bytes, so a row
// read from the wrong offset shows up: with rows of 48 bytes, the first starts with 3 and the
// second with 83.
Bytes patternOf(size_t p_size) {
  Bytes pixels(p_size);
  for (size_t i = 0; i < p_size; ++i) {
    pixels[i] = static_cast<uint8_t>(i * 7 + 3);
  }
  return pixels;
}

// The block comes from zor::getAllocator(), the allocator the adopting calls below are checked
// against. The caller has to hand the block over or free it through that same allocator.
unsigned char* blockOf(const Bytes& p_pixels) {
  unsigned char* block = zor::allocNewArray<unsigned char>(zor::getAllocator(), p_pixels.size());
  memcpy(block, p_pixels.data(), p_pixels.size());
  return block;
}

class DecodedImage : public zor_image_io_test::ImageIo {};

TEST_F(DecodedImage, AHandedOverBlockGivesTheImageACopyGives) {
  struct Case {
    uint32_t width;
    uint32_t height;
    int channels;
    bool adopted;  // rows of whole 16-byte multiples need no padding
  };
  // 16 RGB pixels make 48 bytes, already a multiple of 16, while 5 make 15 and need a padding
  // byte. The 4x1 case shows that even a single short row is copied.
  const Case cases[] = {
      {16, 3, 4, true}, {16, 2, 3, true}, {8, 2, 2, true}, {32, 1, 1, true},
      {5, 2, 3, false}, {4, 1, 1, false}, {3, 3, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "x" << c.channels);
    const size_t rowBytes = size_t{c.width} * static_cast<size_t>(c.channels);
    const Bytes pixels = patternOf(rowBytes * c.height);
    unsigned char* block = blockOf(pixels);
    zor::IImage* copied = own(zor::createImageFromDecodedPixels(c.width, c.height, c.channels, pixels.data()));
    // The test never frees the block after this call, whether it was adopted or copied, so from
    // here on the pointer is only compared as an address and the expected bytes come from pixels.
    zor::IImage* handed = own(zor::createImageFromDecodedBlock(c.width, c.height, c.channels, block));
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->getData() == block, c.adopted);
    EXPECT_EQ(handed->getFormat(), copied->getFormat());
    EXPECT_EQ(handed->getColorSpace(), copied->getColorSpace());
    EXPECT_EQ(handed->getPalette(), nullptr);
    EXPECT_EQ(handed->getWidth(), copied->getWidth());
    EXPECT_EQ(handed->getHeight(), copied->getHeight());
    EXPECT_EQ(handed->getPitch(), copied->getPitch());
    EXPECT_EQ(handed->getSize(), copied->getSize());
    // Padding is left out of the comparison, since its bytes are not part of the picture.
    EXPECT_EQ(zor_image_io_test::packedPixels(handed, rowBytes), pixels);
    // The adopted block is the image's own: it is replaced and freed as the image changes size.
    handed->init(c.width * 3, c.height + 1, 0, handed->getFormat(), zor::ColorSpaceEnum::RGB, PixelFormatEnum::NONE,
                 0);
    ASSERT_NE(handed->getData(), nullptr);
    ASSERT_EQ(handed->getSize(), uint64_t{handed->getPitch()} * (c.height + 1));
    // Writing the last byte shows that the memory really grew with the stated size. For 16x3x4 the
    // block had 192 bytes, and the resized 48x4 image needs at least 768.
    handed->getData()[handed->getSize() - 1] = 1;
  }
}

TEST_F(DecodedImage, LoadedQoiRowsWithAndWithoutPaddingMatchTheSavedImage) {
  struct Case {
    uint32_t width;
    uint32_t height;
    PixelFormatEnum format;
    size_t channels;
  };
  const Case cases[] = {
      {16, 3, PixelFormatEnum::RGBA_32, 4},
      {32, 2, PixelFormatEnum::RGB_24, 3},
      {5, 2, PixelFormatEnum::RGB_24, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    const size_t rowBytes = c.width * c.channels;
    const Bytes pixels = patternOf(rowBytes * c.height);
    // This asks for a pitch equal to the row, 15 bytes for the 5-pixel case. makeImage copies row
    // by row at the pitch the image reports, so the source is filled correctly whatever pitch it
    // gets.
    zor::Image* source = makeImage(c.width, c.height, c.format, pixels, static_cast<uint32_t>(rowBytes));
    zor::Array<unsigned char> encoded;
    ASSERT_TRUE(zor_exportToData(ZOR_IMAGE_CLASS_GUID, source, encoded, zor::String("qoi"), nullptr));
    zor::IImage* loaded = importData(zor_image_io_test::toBytes(encoded), "qoi");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getFormat(), c.format);
    EXPECT_EQ(zor_image_io_test::packedPixels(loaded, rowBytes), pixels);
  }
}

TEST_F(DecodedImage, ABlockTheImageCannotOwnIsRefusedAndTheImageKept) {
  const Bytes pixels = patternOf(64 * 2);
  uint8_t bound[128] = {};
  zor::Allocator other{zor_malloc, zor_realloc, zor_free};
  struct Case {
    const char* name;
    uint64_t size;
    const zor::Allocator* allocator;
    bool boundImage;
  };
  // Each case breaks one condition of an otherwise acceptable call: 16x2 RGBA pixels take 64 * 2 =
  // 128 bytes, so both 127 and 129 must be refused.
  const Case cases[] = {
      {"one byte short", 127, zor::getAllocator(), false},
      {"one byte over", 129, zor::getAllocator(), false},
      {"another allocator", 128, &other, false},
      {"bound pixels", 128, zor::getAllocator(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zor::Image* image = makeImage(2, 1, PixelFormatEnum::RGB_24, Bytes{1, 2, 3, 4, 5, 6});
    // Binding keeps the size, format and 16-byte pitch of the image it replaces, so the same
    // expectations serve all the cases.
    if (c.boundImage) {
      image->bindFixedSizeData(bound, 2, 1, 16, PixelFormatEnum::RGB_24, zor::ColorSpaceEnum::RGB,
                               PixelFormatEnum::NONE, 0);
    }
    // Taken after any binding, so that it is the address the refused call must leave in place.
    const uint8_t* held = image->getData();
    const uint64_t heldSize = image->getSize();
    unsigned char* block = blockOf(pixels);
    EXPECT_FALSE(image->adoptPixels(16, 2, PixelFormatEnum::RGBA_32, zor::ColorSpaceEnum::RGB, block, c.size, 128,
                                    c.allocator));
    EXPECT_EQ(image->getData(), held);
    EXPECT_EQ(image->getSize(), heldSize);
    EXPECT_EQ(image->getWidth(), 2u);
    EXPECT_EQ(image->getPitch(), 16u);
    EXPECT_EQ(image->getFormat(), PixelFormatEnum::RGB_24);
    // A refused block still belongs to the caller. It is freed with its real length and allocator,
    // not the values the case stated.
    zor::freeNewArray(zor::getAllocator(), block, 128);
  }
}

}  // namespace zor_decoded_image_test
