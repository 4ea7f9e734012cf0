/*
 * Tests how an image describes, allocates, borrows, copies and gives up its pixel bytes, palette
 * and format infos. The usual pattern is to create an image with new, drive it through init or
 * bindFixedSizeData, compare the getters with hand-worked byte counts, and release it. Refused
 * calls are checked twice: through the captured log text and through the state that must not have
 * changed. The tests that limit memory or abort do their work in a child process, so that neither
 * effect reaches the other tests. The later tests go through the wrapper, which must have
 * initObjectInterface called before its image methods are used.
 */
#include "zor_picture/image/image.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstring>

#include "zor_common/support/memory_shortage.h"
#include "zor_picture/image/image_picture_fixture.h"
#include "zor_common/wrappers/w_image.h"
#include "zor_core/format_info/data_format_info.h"

namespace zor_image_test {

using zor::ColorRGBA;
using zor::ColorSpaceEnum;
using zor::Image;
using zor::PixelFormatEnum;
using zor_image_picture_test::bytesOf;
using zor_image_picture_test::Bytes;
using zor_image_picture_test::captureLog;

class ImageTest : public zor_image_picture_test::PictureClasses {};

TEST_F(ImageTest, ANewImageIsEmptyLuminanceInRGB) {
  Image* image = new Image();
  EXPECT_EQ(image->getWidth(), 0u);
  EXPECT_EQ(image->getHeight(), 0u);
  EXPECT_EQ(image->getPitch(), 0u);
  EXPECT_EQ(image->getFormat(), PixelFormatEnum::LUMINANCE_8);
  EXPECT_EQ(image->getColorSpace(), ColorSpaceEnum::RGB);
  EXPECT_EQ(image->getData(), nullptr);
  EXPECT_EQ(image->getPalette(), nullptr);
  EXPECT_EQ(image->getClassName(), "Image");
  EXPECT_TRUE(image->findClassGUID(ZOR_IMAGE_CLASS_GUID));
  EXPECT_EQ(image->findInterfaceObjectByClassGUID(ZOR_IMAGE_CLASS_GUID), image);
  image->release();
}

TEST_F(ImageTest, InitGivesTheDefaultPitchAndThePlanesTheirBytes) {
  struct Case {
    uint32_t m_width;
    uint32_t m_height;
    PixelFormatEnum m_format;
    uint32_t m_pitch;
    uint64_t m_size;
  };
  // The fourth and fifth values are the expected pitch and size. Rows are padded: 100 RGB_24
  // pixels take 300 bytes and become 304, while three one-bit pixels stay at a single byte. An
  // empty 0 x 0 image still reports pitch 1 and size 1. NV12 reaches the same 3072 bytes as I420
  // because its one interleaved chroma plane of 64 x 16 holds both chroma parts.
  const Case cases[] = {
      {0, 0, PixelFormatEnum::RGBA_32, 1, 1},
      // 33 four-bit pixels are 17 bytes, rounded up to 32.
      {33, 1, PixelFormatEnum::INDEX_4, 32, 32},
      {100, 10, PixelFormatEnum::RGBA_32, 400, 4000},
      {100, 10, PixelFormatEnum::RGB_24, 304, 3040},
      {3, 2, PixelFormatEnum::LUMINANCE_1, 1, 2},
      // 64 x 32 luma bytes, then two 32 x 16 chroma planes.
      {64, 32, PixelFormatEnum::YUV_I420, 64, 3072},
      {64, 32, PixelFormatEnum::YUV_NV12, 64, 3072},
      {64, 32, PixelFormatEnum::YUV_I444, 64, 6144},
  };
  for (const Case& c : cases) {
    Image* image = new Image();
    // The third argument is the pitch; 0 asks init to work out the default one.
    image->init(c.m_width, c.m_height, 0, c.m_format, ColorSpaceEnum::BT_709, PixelFormatEnum::NONE, 0);
    EXPECT_EQ(image->getWidth(), c.m_width);
    EXPECT_EQ(image->getHeight(), c.m_height);
    // Format and width are added to the message because a failure inside the loop would not
    // otherwise tell which case it belongs to.
    EXPECT_EQ(image->getPitch(), c.m_pitch) << static_cast<int>(c.m_format) << " " << c.m_width;
    EXPECT_EQ(image->getSize(), c.m_size) << static_cast<int>(c.m_format) << " " << c.m_width;
    EXPECT_EQ(image->getFormat(), c.m_format);
    EXPECT_EQ(image->getColorSpace(), ColorSpaceEnum::BT_709);
    image->release();
  }
  // A pitch given is kept.
  Image* image = new Image();
  image->init(10, 3, 64, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  EXPECT_EQ(image->getPitch(), 64u);
  // The size follows the given pitch, not the pixels: 64 x 3 = 192, although ten RGBA_32 pixels
  // fill only 40 bytes of a row.
  EXPECT_EQ(image->getSize(), 192u);
  image->release();
}

TEST_F(ImageTest, InitKeepsTheFirstBytesAndRefusesAFormatWithoutDescriptor) {
  Image* image = new Image();
  image->init(4, 1, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  // Four RGBA_32 pixels make one row of 16 bytes, numbered 1 to 16 so that a lost or moved byte
  // shows.
  for (uint32_t i = 0; i < 16; ++i) {
    image->getData()[i] = static_cast<uint8_t>(i + 1);
  }
  // The second row doubles the size to 32 while the pitch stays 16, so the old row keeps its
  // place. Only those first 16 bytes are compared; the content of the added row is left open.
  image->init(4, 2, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  EXPECT_EQ(image->getSize(), 32u);
  EXPECT_EQ(Bytes(image->getData(), image->getData() + 16),
            (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
  const std::string log = captureLog([&] {
    // Width, height, format and colour space all differ from the current ones, so a refusal that
    // came after a partial update would be caught by the checks below.
    image->init(8, 8, 0, PixelFormatEnum::XY_64_LE, ColorSpaceEnum::BT_601, PixelFormatEnum::NONE, 0);
  });
  EXPECT_NE(log.find("Unable to init: format has invalid descriptor"), std::string::npos);
  EXPECT_EQ(image->getWidth(), 4u);
  EXPECT_EQ(image->getHeight(), 2u);
  EXPECT_EQ(image->getFormat(), PixelFormatEnum::RGBA_32);
  EXPECT_EQ(image->getColorSpace(), ColorSpaceEnum::RGB);
  EXPECT_EQ(image->getSize(), 32u);
  image->release();
}

// Pixels the memory left cannot give fail tryInit with a WARN, and the image keeps what it had;
// a size that fits is then taken.
TEST_F(ImageTest, TryInitWithoutMemoryForThePixelsKeepsTheImageAsItWas) {
  // In this style the child starts the test program afresh and runs this test again up to the
  // EXPECT_EXIT, instead of going on from a fork of a possibly threaded process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  zor_test::NullOnExhaustion nullOnExhaustion;
  // Runs in the child only. The return value becomes the exit code, so 1 to 4 tell which step
  // failed and 0 means that all of them held.
  const auto initWithoutMemory = []() -> int {
    Image* image = new Image();
    image->init(4, 2, 0, PixelFormatEnum::RGB_24, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    image->getData()[0] = 0x42;
    // The limit is set after the small image exists, so that image gets its bytes normally. The
    // argument is 32 MiB, while the request below needs 8192 x 8192 x 4 = 268435456 bytes, eight
    // times as much.
    if (!zor_test::limitAddressSpace(32u << 20)) {
      return 1;
    }
    // Starts as TRUE so that the check below passes only if tryInit really returned false.
    zor::bool_t initialised = TRUE;
    const std::string log = captureLog([&] {
      initialised = image->tryInit(8192, 8192, 0, PixelFormatEnum::BGRA_32, ColorSpaceEnum::RGB,
                                   PixelFormatEnum::NONE, 0);
    });
    if (initialised || log.find("WARN") == std::string::npos ||
        log.find("no memory for the 268435456 bytes of a 8192x8192 image") == std::string::npos) {
      // Written to stderr because the exit code alone cannot show which message was logged; the
      // test framework prints the child's stderr when the expectation fails.
      fprintf(stderr, "%s", log.c_str());
      return 2;
    }
    if (image->getWidth() != 4 || image->getHeight() != 2 || image->getFormat() != PixelFormatEnum::RGB_24 ||
        image->getData()[0] != 0x42) {
      return 3;
    }
    // A failed attempt must not leave the image unusable: 64 x 64 x 4 = 16384 bytes fit under the
    // same limit.
    if (!image->tryInit(64, 64, 0, PixelFormatEnum::BGRA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0) ||
        image->getSize() != 64u * 64 * 4) {
      return 4;
    }
    image->release();
    return 0;
  };
  // _exit ends the child at once with the lambda's result, without running exit handlers or static
  // destructors under the memory limit.
  EXPECT_EXIT(_exit(initWithoutMemory()), testing::ExitedWithCode(0), "");
}

TEST_F(ImageTest, AnIndexedFormatGetsItsPaletteAndLosesItForAnotherFormat) {
  Image* image = new Image();
  image->init(4, 4, 0, PixelFormatEnum::INDEX_8, ColorSpaceEnum::RGB, PixelFormatEnum::RGB_24, 0);
  ASSERT_NE(image->getPalette(), nullptr);
  // A count of 0 asks for the full range of the index: 8 bits give 256 entries, and at three bytes
  // each that is 768 bytes.
  EXPECT_EQ(image->getPalette()->getNumOfIndices(), 256u);
  EXPECT_EQ(image->getPalette()->getFormat(), PixelFormatEnum::RGB_24);
  EXPECT_EQ(image->getPalette()->getSize(), 768u);
  // The same palette object takes the new count; no palette format leaves it as it is.
  zor::IPalette* palette = image->getPalette();
  image->init(4, 4, 0, PixelFormatEnum::INDEX_4, ColorSpaceEnum::RGB, PixelFormatEnum::RGBA_64_LE, 5);
  EXPECT_EQ(image->getPalette(), palette);
  EXPECT_EQ(palette->getNumOfIndices(), 5u);
  EXPECT_EQ(palette->getFormat(), PixelFormatEnum::RGBA_64_LE);
  image->init(4, 4, 0, PixelFormatEnum::INDEX_8, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  EXPECT_EQ(palette->getNumOfIndices(), 5u);
  // The palette format passed here has no effect, since RGB_24 pixels are not indexed. The local
  // palette pointer must not be used after this call, because the image no longer holds that
  // object.
  image->init(4, 4, 0, PixelFormatEnum::RGB_24, ColorSpaceEnum::RGB, PixelFormatEnum::RGB_24, 0);
  EXPECT_EQ(image->getPalette(), nullptr);
  image->release();
}

TEST_F(ImageTest, BoundBytesStayTheCallers) {
  // Two rows of 8 bytes and 4 spare ones. The bind is expected to count 16, pitch times height,
  // and not the whole array.
  uint8_t pixels[2 * 8 + 4];
  memset(pixels, 0x5A, sizeof(pixels));
  Image* image = new Image();
  image->init(4, 4, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::BT_601, PixelFormatEnum::NONE, 0);
  image->bindFixedSizeData(pixels, 2, 2, 8, PixelFormatEnum::RGBA_32, ColorSpaceEnum::BT_709, PixelFormatEnum::NONE,
                           0);
  EXPECT_EQ(image->getData(), pixels);
  EXPECT_EQ(image->getSize(), 16u);
  EXPECT_EQ(image->getPitch(), 8u);
  // The colour space is not taken over by a bind.
  EXPECT_EQ(image->getColorSpace(), ColorSpaceEnum::BT_601);
  // init on bound bytes changes only the description.
  image->init(1, 2, 0, PixelFormatEnum::LUMINANCE_8, ColorSpaceEnum::BT_709_FR, PixelFormatEnum::NONE, 0);
  EXPECT_EQ(image->getData(), pixels);
  // The size is still the one from the bind. The new pitch of 16 over two rows describes 32 bytes,
  // so on a bound image the description and the byte count can differ.
  EXPECT_EQ(image->getSize(), 16u);
  EXPECT_EQ(image->getPitch(), 16u);
  EXPECT_EQ(image->getFormat(), PixelFormatEnum::LUMINANCE_8);
  EXPECT_EQ(image->getColorSpace(), ColorSpaceEnum::BT_709_FR);
  // A bound image keeps its model.
  image->setAllocationModel(6, 0x100);
  // The condition reads 0 while the bytes belong to the caller, and setAllocationModel leaves it
  // so.
  EXPECT_EQ(image->getLevel().m_data.getAllocCondition(), 0u);
  // A clear forgets the bytes without freeing them.
  image->clear();
  EXPECT_EQ(image->getData(), nullptr);
  EXPECT_EQ(image->getLevel().m_data.getAllocCondition(), 1u);
  EXPECT_EQ(pixels[0], 0x5A);
  image->setAllocationModel(6, 0x100);
  EXPECT_EQ(image->getLevel().m_data.getAllocCondition(), 6u);
  EXPECT_EQ(image->getLevel().m_data.getAllocStep(), 0x100u);
  // Only the two owning models are taken.
  image->setAllocationModel(0, 0);
  // 0 is the value a bound image shows; it comes from a bind and cannot be asked for here, so the
  // 6 set before remains.
  EXPECT_EQ(image->getLevel().m_data.getAllocCondition(), 6u);
  image->release();
}

// The size of a bound planar frame covers all its planes, which the caller holds.
TEST_F(ImageTest, ABoundPlanarFrameCountsEveryPlane) {
  // 64 x 32 = 2048 luma bytes and two chroma planes of 512 make 3072; pitch times height alone
  // would miss the chroma.
  std::vector<uint8_t> frame(3072);
  Image* image = new Image();
  image->bindFixedSizeData(frame.data(), 64, 32, 64, PixelFormatEnum::YUV_I420, ColorSpaceEnum::BT_601,
                           PixelFormatEnum::NONE, 0);
  EXPECT_EQ(image->getSize(), 3072u);
  const std::string log = captureLog([&] {
    image->bindFixedSizeData(frame.data(), 64, 32, 64, PixelFormatEnum::CMYK_32, ColorSpaceEnum::BT_601,
                             PixelFormatEnum::NONE, 0);
  });
  EXPECT_NE(log.find("Unable to bind fixed data: format has invalid descriptor"), std::string::npos);
  EXPECT_EQ(image->getFormat(), PixelFormatEnum::YUV_I420);
  image->release();
}

TEST_F(ImageTest, ACopyOwnsItsBytesAndClonesWhatItHolds) {
  uint8_t pixels[4] = {1, 2, 3, 4};
  Image* source = new Image();
  // This init sets up the two-entry palette and BT_709. The bind that follows swaps in the
  // caller's pixels but keeps both, because it passes no palette format and does not take over a
  // colour space.
  source->init(2, 2, 2, PixelFormatEnum::INDEX_8, ColorSpaceEnum::BT_709, PixelFormatEnum::RGB_24, 2);
  source->bindFixedSizeData(pixels, 2, 2, 2, PixelFormatEnum::INDEX_8, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  // Two RGB_24 entries are 6 bytes.
  memset(source->getPalette()->getData(), 7, 6);
  zor::DataFormatInfo* info = new zor::DataFormatInfo();
  info->setFormatName("png");
  source->setColorDataFormatInfo(info);
  // The source took its own reference, so the creator can let go here and the info lives on with
  // the source.
  info->release();

  Image* copy = new Image();
  // The copy starts with another size, format and colour space, so the values checked below can
  // only come from copyUnsafe.
  copy->init(9, 9, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  copy->copyUnsafe(source);
  EXPECT_EQ(copy->getWidth(), 2u);
  EXPECT_EQ(copy->getPitch(), 2u);
  EXPECT_EQ(copy->getFormat(), PixelFormatEnum::INDEX_8);
  EXPECT_EQ(copy->getColorSpace(), ColorSpaceEnum::BT_709);
  EXPECT_EQ(bytesOf(copy), (Bytes{1, 2, 3, 4}));
  EXPECT_NE(copy->getData(), pixels);
  // The source is bound and shows 0; the copy shows 1 because it holds bytes of its own.
  EXPECT_EQ(copy->getLevel().m_data.getAllocCondition(), 1u);
  ASSERT_NE(copy->getPalette(), nullptr);
  EXPECT_NE(copy->getPalette(), source->getPalette());
  // Writing to the copy's palette and reading the source's proves that the entries are separate,
  // not just the palette objects.
  copy->getPalette()->getData()[0] = 99;
  EXPECT_EQ(source->getPalette()->getData()[0], 7);
  ASSERT_NE(copy->getColorDataFormatInfo(FALSE), nullptr);
  EXPECT_NE(copy->getColorDataFormatInfo(FALSE), source->getColorDataFormatInfo(FALSE));
  EXPECT_EQ(copy->getColorDataFormatInfo(FALSE)->getFormatName(), "png");
  EXPECT_EQ(copy->getAlphaDataFormatInfo(FALSE), nullptr);

  zor::IImage* clone = dynamic_cast<zor::IImage*>(source->clone());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(bytesOf(clone), (Bytes{1, 2, 3, 4}));
  EXPECT_NE(clone->getPalette(), source->getPalette());
  clone->release();
  copy->release();
  source->release();
}

TEST_F(ImageTest, FormatInfosAreHeldByOneReference) {
  Image* image = new Image();
  zor::DataFormatInfo* info = new zor::DataFormatInfo();
  image->setAlphaDataFormatInfo(info);
  // The count leaves out the creator's own hold: a new object stands at 0, and the image's
  // reference makes it 1.
  EXPECT_EQ(info->getRefCount(), 1u);
  image->setAlphaDataFormatInfo(info);
  EXPECT_EQ(info->getRefCount(), 1u);
  // TRUE adds a reference that the caller must release, as done below; FALSE only lends the
  // pointer.
  EXPECT_EQ(image->getAlphaDataFormatInfo(TRUE), info);
  EXPECT_EQ(info->getRefCount(), 2u);
  info->release();
  EXPECT_EQ(image->getAlphaDataFormatInfo(FALSE), info);
  EXPECT_EQ(info->getRefCount(), 1u);
  image->setAlphaDataFormatInfo(nullptr);
  EXPECT_EQ(info->getRefCount(), 0u);
  EXPECT_EQ(image->getAlphaDataFormatInfo(TRUE), nullptr);
  // At count 0 the creator still holds the info, which is why it could be read above. This release
  // gives up that last hold.
  info->release();
  image->release();
}

TEST_F(ImageTest, ClearColorFillsEveryPixel) {
  Image* image = new Image();
  image->init(3, 2, 16, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  memset(image->getData(), 0x11, image->getSize());
  image->clearColor(ColorRGBA<float>(1, 0, 0, 1));
  // Three pixels fill 12 of the 16 bytes in a row; the last four are padding, which clearColor
  // must leave at 0x11.
  const Bytes row = {0xff, 0, 0, 0xff, 0xff, 0, 0, 0xff, 0xff, 0, 0, 0xff, 0x11, 0x11, 0x11, 0x11};
  Bytes expected = row;
  expected.insert(expected.end(), row.begin(), row.end());
  EXPECT_EQ(bytesOf(image), expected);
  // Bound rows that would run past the caller's bytes are refused.
  uint8_t small[8];
  memset(small, 0x22, sizeof(small));
  // Two RGBA_32 pixels need 8 bytes a row, but the pitch is 2 and the bound size is 2 x 2 = 4. The
  // second row would run from byte 2 to byte 10, past the end of the array.
  image->bindFixedSizeData(small, 2, 2, 2, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  const std::string log = captureLog([&] { image->clearColor(ColorRGBA<float>(1, 1, 1, 1)); });
  EXPECT_NE(log.find("Unable to clear"), std::string::npos);
  EXPECT_EQ(Bytes(small, small + 8), Bytes(8, 0x22));
  image->release();
}

TEST_F(ImageTest, TheWrapperCreatesAnImageByItsClassGUID) {
  zor::WImage* wrapper = new zor::WImage();
  wrapper->initObjectInterface();
  EXPECT_EQ(wrapper->getClassName(), "Image");
  EXPECT_TRUE(wrapper->findClassGUID(ZOR_IMAGE_CLASS_GUID));
  wrapper->init(5, 2, 0, PixelFormatEnum::RGB_24, ColorSpaceEnum::BT_601, PixelFormatEnum::NONE, 0);
  // Five RGB_24 pixels are 15 bytes, padded to 16, and two rows make 32.
  EXPECT_EQ(wrapper->getPitch(), 16u);
  EXPECT_EQ(wrapper->getSize(), 32u);
  EXPECT_EQ(wrapper->getBitsPerPixel(), 24u);
  EXPECT_EQ(wrapper->getColorSpace(), ColorSpaceEnum::BT_601);
  // The inner image reaches the wrapper as its outermost object.
  zor::IObject* inner = wrapper->findInterfaceObjectByClassGUID(ZOR_IMAGE_CLASS_GUID);
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->getTLIObject(), wrapper);
  // A second call keeps the first image.
  wrapper->initObjectInterface();
  EXPECT_EQ(wrapper->findInterfaceObjectByClassGUID(ZOR_IMAGE_CLASS_GUID), inner);
  wrapper->release();
  // Comparing addresses checks that repeated calls return the same string object, so a reference
  // to the name can be kept. The pointer argument is null because its type alone selects the name.
  EXPECT_EQ(&zor_getNameAssociatedToType<zor::IImage>(nullptr), &zor_getNameAssociatedToType<zor::IImage>(nullptr));
  EXPECT_EQ(zor_getNameAssociatedToType<zor::IImage>(nullptr), "Image");
  EXPECT_EQ(zor_getNameAssociatedToType<zor::IPalette>(nullptr), "Palette");
}

TEST_F(ImageTest, AWrapperWithoutTheImageClassEndsTheProcess) {
  // The statement runs in a child, so clearing the application data does not touch the parent.
  // Stdout is redirected to stderr first because the framework matches the pattern against stderr
  // only, and the assert text must be found whichever stream it is written to.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        zor_setApplicationData(nullptr);
        zor::WImage* wrapper = new zor::WImage();
        wrapper->initObjectInterface();
      },
      testing::KilledBySignal(SIGABRT), "assert\\(interfaceImage != NULL\\)");
}

}  // namespace zor_image_test
