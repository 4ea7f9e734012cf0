// The loaders decode the fixture files of every format into plain 8-bit images, from files and
// from bytes, and refuse bytes of another format, oversized headers and truncated data with their
// lines before any decoder allocates.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zor_picture/io/image_bytes_checks.h"
#include "zor_picture/io/image_io_fixture.h"
#include "zor_picture/io/image_loaders.h"
#include "zor_picture/io/peer_image_import.h"

namespace zor_image_loaders_test {

using zor::PixelFormatEnum;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_image_io_test::Bytes;
using zor_image_io_test::fixturePath;
using zor_image_io_test::readFile;

#if defined(__SANITIZE_ADDRESS__)
#define ZOR_TEST_HEAP_FILLED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOR_TEST_HEAP_FILLED 1
#endif
#endif

struct FixtureCase {
  const char* m_file;
  const char* m_format;
  PixelFormatEnum m_pixelFormat;
  uint32_t m_width;
  uint32_t m_height;
  Bytes m_pixels;  // rows packed tight
};

const FixtureCase kFixtures[] = {
    {"gray.png", "png", PixelFormatEnum::LUMINANCE_8, 2, 2, {10, 200, 30, 40}},
    {"gray_alpha.png", "png", PixelFormatEnum::LUMINANCE_ALPHA_16, 2, 2, {10, 255, 200, 128, 30, 0, 40, 64}},
    {"rgba.png", "png", PixelFormatEnum::RGBA_32, 2, 2, {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 64, 1, 2, 3, 4}},
    // 16 bits a channel come back as the high bytes.
    {"rgb16.png", "png", PixelFormatEnum::RGB_24, 2, 1, {0x12, 0x56, 0x9a, 0xff, 0x00, 0x80}},
    // Stored bottom-up in B, G, R with padded rows.
    {"rgb.bmp", "bmp", PixelFormatEnum::RGB_24, 3, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {"rgb.tga", "tga", PixelFormatEnum::RGB_24, 2, 1, {1, 2, 3, 4, 5, 6}},
    {"rgb.ppm", "ppm", PixelFormatEnum::RGB_24, 2, 1, {1, 2, 3, 4, 5, 6}},
    // 1.0, 0.5, 0.25 through the library's default gamma of 2.2.
    {"rgb.hdr", "hdr", PixelFormatEnum::RGB_24, 1, 1, {255, 186, 136}},
    {"rgb.qoi", "qoi", PixelFormatEnum::RGB_24, 2, 1, {9, 8, 7, 6, 5, 4}},
    {"rgba.qoi", "qoi", PixelFormatEnum::RGBA_32, 1, 2, {1, 2, 3, 4, 250, 251, 252, 253}},
};

class ImageLoaders : public zor_image_io_test::ImageIo {
 protected:
  void expectImage(const zor::IImage* p_image, const FixtureCase& p_case) {
    ASSERT_NE(p_image, nullptr);
    EXPECT_EQ(p_image->getFormat(), p_case.m_pixelFormat);
    EXPECT_EQ(p_image->getColorSpace(), zor::ColorSpaceEnum::RGB);
    EXPECT_EQ(p_image->getPalette(), nullptr);
    EXPECT_EQ(p_image->getWidth(), p_case.m_width);
    EXPECT_EQ(p_image->getHeight(), p_case.m_height);
    EXPECT_EQ(zor_image_io_test::packedPixels(p_image, p_case.m_pixels.size() / p_case.m_height), p_case.m_pixels);
  }
};

TEST_F(ImageLoaders, EveryFixtureDecodesFromItsFileAndItsBytes) {
  for (const FixtureCase& c : kFixtures) {
    SCOPED_TRACE(c.m_file);
    expectImage(importFile(fixturePath(c.m_file), ""), c);
    expectImage(importData(readFile(fixturePath(c.m_file)), c.m_format), c);
  }
}

TEST_F(ImageLoaders, RowsLandInTheImagesOwnPitchAndTheRestOfEachRowIsLeftAlone) {
  // 3 RGB pixels: 9 bytes a row in rows of the image's 16-byte pitch.
  zor::IImage* image = importData(readFile(fixturePath("rgb.bmp")), "bmp");
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->getPitch(), 16u);
  EXPECT_EQ(image->getData()[16], 10);
  const zor::Image* fresh = makeImage(3, 2, PixelFormatEnum::RGB_24, Bytes());
  ASSERT_EQ(image->getSize(), fresh->getSize());
  // A new image's row padding is what the heap gave. AddressSanitizer fills every new block with
  // one byte, so there both paddings are known and equal when the loader left them alone; without
  // it the two blocks hold whatever was there before.
#if defined(ZOR_TEST_HEAP_FILLED)
  for (uint32_t i = 9; i < 16; ++i) {
    EXPECT_EQ(image->getData()[i], fresh->getData()[i]) << i;
    EXPECT_EQ(image->getData()[16 + i], fresh->getData()[16 + i]) << i;
  }
#endif
}

TEST_F(ImageLoaders, TheWildcardNameLetsTheDecoderPickTheFormat) {
  zor::IImage* image = importData(readFile(fixturePath("rgb.jpg")), "???");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getFormat(), PixelFormatEnum::RGB_24);
  EXPECT_EQ(image->getWidth(), 8u);
  // A flat 200, 100, 50 block survives JPEG within a step or two.
  EXPECT_NEAR(image->getData()[0], 200, 3);
  EXPECT_NEAR(image->getData()[1], 100, 3);
  EXPECT_NEAR(image->getData()[2], 50, 3);
}

Bytes operator+(Bytes p_left, const Bytes& p_right) {
  p_left.insert(p_left.end(), p_right.begin(), p_right.end());
  return p_left;
}

// A copy of p_bytes with the big-endian 32-bit value p_value at p_offset.
Bytes patched32(Bytes p_bytes, size_t p_offset, uint32_t p_value) {
  for (int i = 0; i < 4; ++i) {
    p_bytes[p_offset + static_cast<size_t>(i)] = static_cast<uint8_t>(p_value >> (24 - 8 * i));
  }
  return p_bytes;
}

struct RefusalCase {
  const char* m_name;
  Bytes m_bytes;
  const char* m_format;
  const char* m_line;  // empty: nothing logged
};

TEST_F(ImageLoaders, RefusedBytesGiveNullWithTheirLine) {
  const Bytes png = readFile(fixturePath("rgba.png"));
  const Bytes gray = readFile(fixturePath("gray.png"));
  const Bytes qoi = readFile(fixturePath("rgb.qoi"));
  const Bytes jpeg = readFile(fixturePath("rgb.jpg"));
  Bytes fourChannelsCut(qoi);
  fourChannelsCut.resize(qoi.size() - 1);
  Bytes twoChannels(qoi);
  twoChannels[12] = 2;
  // A header of 4000 x 4000 pixels closed right after it: a few bytes cannot describe them.
  Bytes bigHeaderSmallBody = patched32(patched32(qoi, 4, 4000), 8, 4000);
  const RefusalCase cases[] = {
      {"jpeg bytes declared png", jpeg, "png",
       "Unable to load image (format:png) from data: the bytes are not in that format"},
      {"png bytes declared tga", png, "tga",
       "Unable to load image (format:tga) from data: the bytes are not in that format"},
      {"png bytes declared qoi", png, "qoi",
       "Unable to load image (format:qoi) from data: the bytes are not in that format"},
      // One channel, so the library itself would still take it.
      {"png header over the limit", patched32(patched32(gray, 16, 20000), 20, 20000), "png",
       "Unable to load image (format:png) from data: 20000x20000 pixels exceed the limit of 16384x16384"},
      {"qoi header over the limit", patched32(patched32(qoi, 4, 20000), 8, 20000), "qoi",
       "Unable to load image from data: 20000x20000 pixels exceed the limit of 16384x16384"},
      {"pnm width past an int", zor_image_io_test::toBytesOf("P6\n2 10000000000\n255\n\x01\x02\x03"), "???",
       "Unable to load image (format:?\?\?) from data: a pnm header number is out of range"},
      // A table of more than 256 codes, which the library would write past its table for.
      {"jpeg huffman table overcount", readFile(fixturePath("huffman_overcount.jpg")), "jpg",
       "Unable to load image (format:jpg) from data: a jpeg Huffman table has more than 256 codes"},
      {"truncated png", Bytes(png.begin(), png.begin() + 40), "png",
       "Unable to load image (format:png) from data with error:"},
      // The library takes fill bytes before the start-of-image marker.
      {"jpeg huffman table overcount after a fill byte", Bytes{0xFF} + readFile(fixturePath("huffman_overcount.jpg")),
       "???", "Unable to load image (format:?\?\?) from data: a jpeg Huffman table has more than 256 codes"},
      // The library reads zeros for the counts past the end, and 512 codes from these (not next to the other
      // Huffman row: the log folds a repeated line).
      {"jpeg huffman counts cut by the end",
       zor_image_io_test::toBytesOf(std::string("\xFF\xD8\xFF\xC4\x00\x20\x10"
                                                "\x40\x40\x40\x40\x40\x40\x40\x40",
                                                15)),
       "jpg", "Unable to load image (format:jpg) from data: a jpeg Huffman table has more than 256 codes"},
      {"truncated qoi", fourChannelsCut, "qoi", "Unable to load image from data: 29 bytes cannot hold a 2x1 qoi image"},
      {"qoi body too small for its header", bigHeaderSmallBody, "qoi",
       "Unable to load image from data: 30 bytes cannot hold a 4000x4000 qoi image"},
      {"two-channel qoi", twoChannels, "qoi", "Unable to load unsupported number of channels:2 from data"},
      {"empty stb data", Bytes(), "???", "Unable to load image (format:?\?\?) from data with error:"},
      {"empty qoi data", Bytes(), "qoi", "Unable to load image from data"},
      {"no loader for gif", png, "gif", ""},
      {"names are lower case", png, "PNG", ""},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    zor::IImage* image = nullptr;
    const std::string log = captureStdout([&] { image = importData(c.m_bytes, c.m_format); });
    EXPECT_EQ(image, nullptr);
    if (c.m_line[0] == 0) {
      EXPECT_EQ(log, "");
    } else {
      EXPECT_TRUE(contains(log, c.m_line)) << log;
    }
  }
}

// An IDAT chunk of length 0, CRC included.
const Bytes kEmptyIdat = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};

// The offset of the first chunk of type p_type in p_png.
size_t findChunk(const Bytes& p_png, const char* p_type) {
  size_t position = 8;
  while (position + 8 <= p_png.size() && memcmp(p_png.data() + position + 4, p_type, 4) != 0) {
    position += 12 + ((size_t{p_png[position]} << 24) | (size_t{p_png[position + 1]} << 16) |
                      (size_t{p_png[position + 2]} << 8) | p_png[position + 3]);
  }
  return position;
}

// p_bytes up to p_offset, then p_insert, then p_bytes from p_resume on.
Bytes spliced(const Bytes& p_bytes, size_t p_offset, const Bytes& p_insert, size_t p_resume) {
  Bytes out(p_bytes.begin(), p_bytes.begin() + static_cast<std::ptrdiff_t>(p_offset));
  out.insert(out.end(), p_insert.begin(), p_insert.end());
  out.insert(out.end(), p_bytes.begin() + static_cast<std::ptrdiff_t>(p_resume), p_bytes.end());
  return out;
}

// The library would copy an empty IDAT chunk that comes before any image data into a null buffer
// (UndefinedBehaviorSanitizer stops the test there); the loader hands it a copy without such
// chunks, which decodes to the picture of the same file without them.
TEST_F(ImageLoaders, EmptyIdatChunksBeforeTheImageDataAreLeftOutOfWhatTheDecoderReads) {
  const Bytes gray = readFile(fixturePath("gray.png"));
  const size_t idat = findChunk(gray, "IDAT");
  const size_t iend = findChunk(gray, "IEND");
  ASSERT_LT(idat, iend);
  Bytes twoEmpty(kEmptyIdat);
  twoEmpty.insert(twoEmpty.end(), kEmptyIdat.begin(), kEmptyIdat.end());
  const Bytes header(gray.begin(), gray.begin() + static_cast<std::ptrdiff_t>(idat));
  const Bytes withoutData = spliced(gray, idat, Bytes(), iend);
  struct Case {
    const char* m_name;
    Bytes m_bytes;
    const char* m_format;
    bool m_copied;
    Bytes m_copy;    // the copy the decoder reads, when there is one
    bool m_decodes;  // to gray.png's picture; else refused with the library's line
  };
  const Case cases[] = {
      {"one empty before the data", spliced(gray, idat, kEmptyIdat, idat), "png", true, gray, true},
      {"two empty before the data, no format named", spliced(gray, idat, twoEmpty, idat), "???", true, gray, true},
      // Once the buffer exists an empty chunk is harmless, so the bytes are read as they are.
      {"empty after the data", spliced(gray, iend, kEmptyIdat, iend), "png", false, Bytes(), true},
      {"no empty chunk", gray, "png", false, Bytes(), true},
      {"only an empty chunk", spliced(gray, idat, kEmptyIdat, iend), "png", true, withoutData, false},
      // Cut inside the empty chunk's CRC.
      {"cut in the empty chunk", spliced(gray, idat, Bytes(kEmptyIdat.begin(), kEmptyIdat.end() - 2), gray.size()),
       "png", true, header, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    zor::Array<unsigned char> copy;
    ASSERT_EQ(zor_copyPngWithoutLeadingEmptyIdat(c.m_bytes.data(), c.m_bytes.size(), copy), c.m_copied ? TRUE : FALSE);
    EXPECT_EQ(zor_image_io_test::toBytes(copy), c.m_copy);
    zor::IImage* image = nullptr;
    const std::string log = captureStdout([&] { image = importData(c.m_bytes, c.m_format); });
    if (c.m_decodes) {
      expectImage(image, kFixtures[0]);
    } else {
      EXPECT_EQ(image, nullptr);
      EXPECT_TRUE(contains(log, "Unable to load image (format:png) from data with error:")) << log;
    }
  }
}

TEST_F(ImageLoaders, AnEmptyFormatNameIsRefusedWithoutALine) {
  const zor::Array<unsigned char> bytes = zor_image_io_test::toArray(readFile(fixturePath("rgb.qoi")));
  const zor::String none;
  const std::string log = captureStdout([&] {
    EXPECT_EQ(zor::stbLoadImageFromData(zor::VariableTypeEnum::ZOR_VARIABLE_NONE, bytes, none, nullptr), nullptr);
    EXPECT_EQ(zor::qoiLoadImageFromData(zor::VariableTypeEnum::ZOR_VARIABLE_NONE, bytes, none, nullptr), nullptr);
  });
  EXPECT_EQ(log, "");
}

TEST_F(ImageLoaders, FilesAreRefusedWhenMissingOversizedOrCut) {
  const Bytes qoi = readFile(fixturePath("rgb.qoi"));
  // A file passes the guards against the decoder's faults as bytes from a peer do.
  zor_image_io_test::writeFile(scratch("huffman.jpg"), readFile(fixturePath("huffman_overcount.jpg")));
  zor_image_io_test::writeFile(scratch("big.qoi"), patched32(patched32(qoi, 4, 20000), 8, 20000));
  zor_image_io_test::writeFile(scratch("big.png"), patched32(patched32(readFile(fixturePath("gray.png")), 16, 20000), 20, 20000));
  zor_image_io_test::writeFile(scratch("cut.qoi"), Bytes(qoi.begin(), qoi.end() - 3));
  zor_image_io_test::writeFile(scratch("long.qoi"), [&] {
    Bytes longer(qoi);
    longer.resize(200, 0);
    return longer;
  }());
  const std::string missing = scratch("missing.png");
  const std::string missingQoi = scratch("missing.qoi");
  struct {
    std::string m_path;
    std::string m_line;
  } cases[] = {
      {missing, "Unable to load image from file:" + missing + " with error:can't fopen"},
      {missingQoi, "Unable to load image from file:" + missingQoi},
      {scratch("big.png"), "Unable to load image from file:" + scratch("big.png") +
                               ": 20000x20000 pixels exceed the limit of 16384x16384"},
      {scratch("big.qoi"),
       "Unable to load image from file:" + scratch("big.qoi") + ": 20000x20000 pixels exceed the limit of 16384x16384"},
      {scratch("cut.qoi"), "Unable to load image from file:" + scratch("cut.qoi") + ": 27 bytes cannot hold a 2x1 qoi image"},
      {scratch("long.qoi"),
       "Unable to load image from file:" + scratch("long.qoi") + ": 200 bytes cannot hold a 2x1 qoi image"},
      {scratch("huffman.jpg"),
       "Unable to load image from file:" + scratch("huffman.jpg") + ": a jpeg Huffman table has more than 256 codes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_path);
    zor::IImage* image = nullptr;
    const std::string log = captureStdout([&] { image = importFile(c.m_path, ""); });
    EXPECT_EQ(image, nullptr);
    EXPECT_TRUE(contains(log, c.m_line)) << log;
  }
}

TEST_F(ImageLoaders, PeerImagesDecodeOnlyInTheFormatsTheUseAccepts) {
  const zor::Array<unsigned char> png = zor_image_io_test::toArray(readFile(fixturePath("rgba.png")));
  const zor::String accepted("png, bmp");
  zor::IImage* image = own(zor_importPeerImageFromData(png, zor::String("png"), accepted));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getFormat(), PixelFormatEnum::RGBA_32);

  for (const char* format : {"???", "jpg", "pn", "bmp, png", ""}) {
    SCOPED_TRACE(format);
    zor::IObject* refused = nullptr;
    const std::string log =
        captureStdout([&] { refused = zor_importPeerImageFromData(png, zor::String(format), accepted); });
    EXPECT_EQ(refused, nullptr);
    EXPECT_TRUE(contains(log, std::string("Unable to load image in format:") + format +
                                  ", the accepted formats are:png, bmp"))
        << log;
  }
  // An accepted name still has to match the bytes.
  zor::IObject* mismatched = nullptr;
  const std::string log = captureStdout([&] { mismatched = zor_importPeerImageFromData(png, zor::String("bmp"), accepted); });
  EXPECT_EQ(mismatched, nullptr);
  EXPECT_TRUE(contains(log, "(format:bmp) from data: the bytes are not in that format")) << log;
}

}  // namespace zor_image_loaders_test
