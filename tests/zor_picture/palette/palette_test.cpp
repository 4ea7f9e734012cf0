/*
 * Checks a palette's life cycle on raw bytes: creation, sizing, copying, format conversion, and
 * what survives a call that fails. The tests fill a palette through its data pointer and compare
 * its count, format and bytes after each operation. The later tests repeat part of this through a
 * wrapper object, which must pass calls on to an inner palette and stay the object that the inner
 * one reports as its outer. Objects are made with new and given back with release.
 */
#include "zor_picture/palette/palette.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "zor_common/wrappers/w_palette.h"
#include "zor_picture/image/image_picture_fixture.h"

namespace zor_palette_test {

using zor::Palette;
using zor::PixelFormatEnum;

typedef std::vector<uint8_t> Bytes;

// Returns a copy, so the result stays valid after the palette changes. A palette without data
// gives an empty vector, with no arithmetic on the null pointer.
Bytes bytesOf(const Palette& p_palette) {
  const uint8_t* data = p_palette.getData();
  return data == nullptr ? Bytes() : Bytes(data, data + p_palette.getSize());
}

// The size check keeps memcpy inside the palette's buffer. A mismatch leaves only this function:
// the calling test is marked as failed but runs on with the palette unfilled.
void fill(Palette& p_palette, const Bytes& p_bytes) {
  ASSERT_EQ(p_palette.getSize(), p_bytes.size());
  memcpy(p_palette.getData(), p_bytes.data(), p_bytes.size());
}

TEST(PaletteTest, ANewPaletteIsEmptyInABGR32) {
  Palette* palette = new Palette();
  EXPECT_EQ(palette->getNumOfIndices(), 0u);
  EXPECT_EQ(palette->getFormat(), PixelFormatEnum::ABGR_32);
  EXPECT_EQ(palette->getSize(), 0u);
  EXPECT_EQ(palette->getData(), nullptr);
  EXPECT_EQ(palette->getClassName(), "Palette");
  EXPECT_TRUE(palette->findClassGUID(ZOR_PALETTE_CLASS_GUID));
  EXPECT_EQ(palette->findInterfaceObjectByClassGUID(ZOR_PALETTE_CLASS_GUID), palette);
  // Clearing after a real init must lead back to the state checked above, the format included, and
  // not just drop the data.
  palette->init(16, PixelFormatEnum::RGB_24);
  palette->clear();
  EXPECT_EQ(palette->getNumOfIndices(), 0u);
  EXPECT_EQ(palette->getFormat(), PixelFormatEnum::ABGR_32);
  EXPECT_EQ(palette->getData(), nullptr);
  palette->release();
}

TEST(PaletteTest, TheByteSizeFollowsTheCountAndTheFormat) {
  struct Case {
    uint32_t m_count;
    PixelFormatEnum m_format;
    uint64_t m_size;
  };
  // Three 4-bit entries take 12 bits: the remainder is dropped.
  const Case cases[] = {{256, PixelFormatEnum::ABGR_32, 1024},
                        {16, PixelFormatEnum::RGB_24, 48},
                        {3, PixelFormatEnum::INDEX_4, 1},
                        {5, PixelFormatEnum::RGBA_128_LE_FLOAT, 80}};
  // The size is count * bits per entry / 8: 256 * 32 / 8 = 1024, 16 * 24 / 8 = 48, 5 * 128 / 8 =
  // 80, and 3 * 4 / 8 gives 1.
  for (const Case& c : cases) {
    Palette* palette = new Palette();
    palette->init(c.m_count, c.m_format);
    EXPECT_EQ(palette->getNumOfIndices(), c.m_count);
    EXPECT_EQ(palette->getFormat(), c.m_format);
    EXPECT_EQ(palette->getSize(), c.m_size) << c.m_count;
    palette->release();
  }
}

TEST(PaletteTest, ResizeKeepsTheFormatAndTheFirstEntries) {
  Palette* palette = new Palette();
  palette->init(16, PixelFormatEnum::RGB_24);
  Bytes entries(48);
  for (size_t i = 0; i < entries.size(); ++i) {
    // The largest value is 47 * 5 = 235, so nothing wraps and all 48 bytes differ; an entry kept
    // from the wrong place would show.
    entries[i] = static_cast<uint8_t>(i * 5);
  }
  fill(*palette, entries);
  // Eight entries of three bytes remain, so the first 24 of the 48 bytes must be unchanged.
  palette->resize(8);
  EXPECT_EQ(palette->getFormat(), PixelFormatEnum::RGB_24);
  EXPECT_EQ(palette->getNumOfIndices(), 8u);
  EXPECT_EQ(bytesOf(*palette), Bytes(entries.begin(), entries.begin() + 24));
  // A format without a descriptor changes nothing.
  testing::internal::CaptureStdout();
  // 9999 is 0x270F, the number expected in the log. The palette already holds eight entries, so a
  // partly applied init would show in the count, format or bytes.
  palette->init(16, static_cast<PixelFormatEnum>(9999));
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Unsupported pixel format 0x270F"), std::string::npos);
  EXPECT_EQ(palette->getNumOfIndices(), 8u);
  EXPECT_EQ(palette->getFormat(), PixelFormatEnum::RGB_24);
  EXPECT_EQ(bytesOf(*palette), Bytes(entries.begin(), entries.begin() + 24));
  palette->release();
}

TEST(PaletteTest, CopiesAndClonesOwnTheirBytes) {
  Palette* source = new Palette();
  source->init(2, PixelFormatEnum::RGB_24);
  fill(*source, {1, 2, 3, 4, 5, 6});
  Palette* copy = new Palette();
  // The copy starts with another count, format and size (7 bytes against 6), so all three have to
  // be replaced.
  copy->init(7, PixelFormatEnum::LUMINANCE_8);
  copy->copyUnsafe(source);
  EXPECT_EQ(copy->getNumOfIndices(), 2u);
  EXPECT_EQ(copy->getFormat(), PixelFormatEnum::RGB_24);
  EXPECT_EQ(bytesOf(*copy), (Bytes{1, 2, 3, 4, 5, 6}));
  // Writing to the copy and then reading the source proves that the two do not share a buffer.
  copy->getData()[0] = 99;
  EXPECT_EQ(source->getData()[0], 1);
  zor::IPalette* clone = dynamic_cast<zor::IPalette*>(source->clone());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->getFormat(), PixelFormatEnum::RGB_24);
  EXPECT_NE(clone->getData(), source->getData());
  EXPECT_EQ(memcmp(clone->getData(), source->getData(), 6), 0);
  clone->release();
  copy->release();
  source->release();
}

TEST(PaletteTest, ConvertWritesOnlyTheDestinationsBytes) {
  Palette* source = new Palette();
  source->init(4, PixelFormatEnum::RGB_565_16_LE);
  fill(*source, {0x00, 0xF8, 0x10, 0x84, 0x1F, 0x00, 0xE0, 0x07});
  Palette* destination = new Palette();
  destination->init(2, PixelFormatEnum::RGB_24);
  // The destination's count sets the limit: two of the four source entries are converted. 0xF800
  // is full red, stored as B, G, R; 0x8410 has the fields 16, 32, 16 and becomes 0x80 three times.
  EXPECT_TRUE(source->convert(destination));
  EXPECT_EQ(destination->getNumOfIndices(), 2u);
  EXPECT_EQ(bytesOf(*destination), (Bytes{0x00, 0x00, 0xFF, 0x80, 0x80, 0x80}));
  destination->release();
  source->release();
}

TEST(PaletteTest, ChangeFormatConvertsTheEntriesInPlace) {
  Palette* palette = new Palette();
  palette->init(4, PixelFormatEnum::RGB_24);
  // B, G, R: red, green, blue, white.
  fill(*palette, {0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255});
  // Each entry shrinks from three bytes to two, low byte first: red is 0xF800 and is stored as 00
  // F8, green is 0x07E0 and is stored as E0 07.
  EXPECT_TRUE(palette->changeFormat(PixelFormatEnum::RGB_565_16_LE));
  EXPECT_EQ(palette->getFormat(), PixelFormatEnum::RGB_565_16_LE);
  EXPECT_EQ(palette->getNumOfIndices(), 4u);
  EXPECT_EQ(bytesOf(*palette), (Bytes{0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0xFF, 0xFF}));
  palette->release();
}

// A change that cannot convert keeps the palette as it was, entries included.
TEST(PaletteTest, AFailedChangeFormatKeepsTheOldPalette) {
  Palette* palette = new Palette();
  palette->init(256, PixelFormatEnum::ABGR_32);
  Bytes entries(1024);
  for (size_t i = 0; i < entries.size(); ++i) {
    entries[i] = static_cast<uint8_t>(i);
  }
  fill(*palette, entries);
  testing::internal::CaptureStdout();
  // The two calls fail with different messages, so both texts are looked for in the log. The state
  // is compared once, after both failures.
  EXPECT_FALSE(palette->changeFormat(PixelFormatEnum::RGB_24));
  EXPECT_FALSE(palette->changeFormat(static_cast<PixelFormatEnum>(9999)));
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("Unsupported pixel format:506"), std::string::npos);
  EXPECT_NE(log.find("Unsupported pixel format 0x270F"), std::string::npos);
  EXPECT_EQ(palette->getFormat(), PixelFormatEnum::ABGR_32);
  EXPECT_EQ(palette->getNumOfIndices(), 256u);
  EXPECT_EQ(bytesOf(*palette), entries);
  palette->release();
}

}  // namespace zor_palette_test

namespace zor_palette_test {

class WrappedPaletteTest : public zor_image_picture_test::PictureClasses {};

// A class of another module extends the palette through its wrapper: its own overrides answer,
// everything else reaches the picture module's palette.
class CountingPalette : public zor::WPalette {
 public:
  // The wrapper is set up by this call and not by WPalette's constructor alone; the last test
  // makes the same call on a plain WPalette.
  CountingPalette() { initObjectInterface(); }
  // Counts the call and then passes it on; without the forward the inner palette would keep its
  // four entries.
  void resize(uint32_t p_numOfIndices) override {
    ++m_resizes;
    zor::WPalette::resize(p_numOfIndices);
  }
  int m_resizes = 0;
};

TEST_F(WrappedPaletteTest, TheWrapperForwardsToThePaletteItCreated) {
  CountingPalette* palette = new CountingPalette();
  EXPECT_EQ(palette->getClassName(), "Palette");
  palette->init(4, PixelFormatEnum::RGB_24);
  palette->resize(2);
  EXPECT_EQ(palette->m_resizes, 1);
  EXPECT_EQ(palette->getNumOfIndices(), 2u);
  EXPECT_EQ(palette->getSize(), 6u);
  EXPECT_EQ(palette->getFormat(), PixelFormatEnum::RGB_24);
  // The explicit length is needed because the literal contains zero bytes. Reversing the channel
  // order turns 00 00 FF into FF 00 00, and the second entry the other way round.
  memcpy(palette->getData(), "\x00\x00\xff\xff\x00\x00", 6);
  EXPECT_TRUE(palette->changeFormat(PixelFormatEnum::BGR_24));
  EXPECT_EQ(Bytes(palette->getData(), palette->getData() + 6), (Bytes{0xff, 0x00, 0x00, 0x00, 0x00, 0xff}));
  // The lookup by class GUID yields the inner object, whose top-level object must be the wrapper.
  zor::IObject* inner = palette->findInterfaceObjectByClassGUID(ZOR_PALETTE_CLASS_GUID);
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->getTLIObject(), palette);
  // The level services reach the inner palette's companion.
  palette->release_This();
  palette->init_This();
  EXPECT_EQ(palette->getNumOfIndices(), 0u);
  EXPECT_EQ(palette->getFormat(), PixelFormatEnum::ABGR_32);
  EXPECT_EQ(palette->getData(), nullptr);
  palette->release();
}

TEST_F(WrappedPaletteTest, CopyingFromNothingEndsTheProcess) {
  // The block runs in a child process, and the pattern is matched against that child's standard
  // error. Pointing standard output there lets the matcher see messages written to either stream.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        zor::WPalette* palette = new zor::WPalette();
        palette->initObjectInterface();
        palette->copy_Backwards(nullptr);
      },
      testing::KilledBySignal(SIGABRT), "assert\\(p_src != NULL\\)");
}

}  // namespace zor_palette_test
