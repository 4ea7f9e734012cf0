// The savers write every format to memory and to files; what they write is read back by decoders
// that are not ours (libturbojpeg, the QOI codec, file(1) and the formats' header bytes), QOI
// pixel for pixel, and JPEG at the quality of its save options. Refusals log their lines and write
// nothing.
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <cstdlib>
#include <string>

#include "zor_common/memory/heap.h"
#include "zor_common/object/i_native_format_info.h"
#include "zor_picture/format_info/jpeg_format_info.h"
#include "zor_picture/io/image_io_fixture.h"
#include "zor_picture/io/image_libraries.h"
#include "zor_picture/io/image_savers.h"
#include "zor_picture/io/saver_copy.h"

namespace zor_image_savers_test {

using zor::PixelFormatEnum;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_image_io_test::Bytes;

// A 4 x 2 RGBA picture with distinct, opaque and translucent pixels.
const Bytes kRgba = {255, 0,  0,  255, 0,  255, 0,  255, 0,   0,   255, 255, 10,  20,  30,  128,
                     40,  50, 60, 255, 70, 80,  90, 0,   100, 110, 120, 255, 130, 140, 150, 200};

// Adds two shorthands to the image fixture that reach the savers through the class-wide export
// calls with null save options. Tests that need options, or one particular saver, call those
// functions directly instead.
class ImageSavers : public zor_image_io_test::ImageIo {
 protected:
  // Exports into an array created for this call, so p_out holds one saver's output and nothing
  // older. p_out is overwritten on failure too, so the result has to be checked before the bytes
  // mean anything.
  zor::bool_t saveToData(zor::IObject* p_image, const char* p_format, Bytes& p_out) {
    zor::Array<unsigned char> data;
    const zor::bool_t saved =
        zor_exportToData(ZOR_IMAGE_CLASS_GUID, p_image, data, zor::String(p_format), nullptr);
    p_out = zor_image_io_test::toBytes(data);
    return saved;
  }
  // Passes the same null options as saveToData, so that the two outputs can be compared byte for
  // byte.
  zor::bool_t saveToFile(zor::IObject* p_image, const std::string& p_path, const char* p_format) {
    return zor_exportToFile(ZOR_IMAGE_CLASS_GUID, p_image, zor::String(p_path.c_str()), zor::String(p_format),
                            nullptr);
  }
};

// What file(1) and the first bytes say of each format's output.
struct FormatCase {
  // Serves as the name given to the saver and as the extension of the scratch file.
  const char* m_format;
  // Compared as a prefix: the test cuts the output to this length and ignores what follows.
  Bytes m_leading;
  // Looked for anywhere in the output of file(1), so it need not be the whole description.
  const char* m_fileSays;
};

TEST_F(ImageSavers, EveryFormatIsWrittenToDataAndToTheSameBytesInAFile) {
  zor::Image* image = makeImage(4, 2, PixelFormatEnum::RGBA_32, kRgba);
  // The qoi entry is the whole 14-byte QOI header: the magic, width 4 and height 2 as big-endian
  // 32-bit numbers, then 4 channels and colour space 1, which is linear.
  const FormatCase cases[] = {
      {"png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, "PNG image data, 4 x 2, 8-bit/color RGBA"},
      {"bmp", {'B', 'M'}, "PC bitmap"},
      // No colour map, run-length encoded true colour.
      {"tga", {0, 0, 10}, "Targa image data - RGBA - RLE 4 x 2 x 32"},
      {"jpg", {0xFF, 0xD8, 0xFF}, "JPEG image data"},
      {"qoi", {'q', 'o', 'i', 'f', 0, 0, 0, 4, 0, 0, 0, 2, 4, 1}, "QOI image data 4x2"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.m_format);
    Bytes data;
    ASSERT_TRUE(saveToData(image, c.m_format, data));
    // Has to stop the test on short output, because the next line steps m_leading.size() bytes
    // into data and would run past its end.
    ASSERT_GE(data.size(), c.m_leading.size());
    EXPECT_EQ(Bytes(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(c.m_leading.size())), c.m_leading);
    const std::string path = scratch(std::string("out.") + c.m_format);
    ASSERT_TRUE(saveToFile(image, path, c.m_format));
    // Compares whole files, so the memory and file paths of a saver must agree on more than the
    // header.
    EXPECT_EQ(zor_image_io_test::readFile(path), data);
    // The -b switch leaves the file name out of the answer, so the extension in the path cannot
    // satisfy the match. The quotes keep the path one shell word.
    const std::string says = zor_image_io_test::runCommand("file -b '" + path + "'");
    EXPECT_TRUE(contains(says, c.m_fileSays)) << says;
  }
}

TEST_F(ImageSavers, QoiOutputDecodesPixelExactWithTheCodecAndBackThroughTheLoader) {
  zor::Image* image = makeImage(4, 2, PixelFormatEnum::RGBA_32, kRgba);
  Bytes data;
  ASSERT_TRUE(saveToData(image, "qoi", data));
  qoi_desc description = {};
  // A channel count of 0 asks the decoder for the file's own, so the check for 4 below tells what
  // the saver wrote rather than what the test requested.
  void* pixels = qoi_decode(data.data(), static_cast<int>(data.size()), &description, 0);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(description.width, 4u);
  EXPECT_EQ(description.height, 2u);
  EXPECT_EQ(description.channels, 4);
  EXPECT_EQ(description.colorspace, QOI_LINEAR);
  // The decoded buffer carries no length; 4 x 2 pixels of 4 bytes make the 32 bytes of kRgba. The
  // header checks above do not stop the test, but they do tell a wrong size from wrong pixels.
  EXPECT_EQ(Bytes(static_cast<uint8_t*>(pixels), static_cast<uint8_t*>(pixels) + kRgba.size()), kRgba);
  // The decoder hands its buffer over to the caller, and it goes back through zor_free, not free.
  zor_free(pixels);

  zor::IImage* loaded = importData(data, "qoi");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->getFormat(), PixelFormatEnum::RGBA_32);
  // 16 is one row without padding, 4 pixels of 4 bytes.
  EXPECT_EQ(zor_image_io_test::packedPixels(loaded, 16), kRgba);
}

// Checks the default twice: an independent decoder must return nearly the source colour, and the
// bytes must equal a direct encoding at quality 80. The first shows a valid picture, the second
// pins the quality number, which the tolerance alone would not.
TEST_F(ImageSavers, JpegDecodesWithLibjpegAtTheDefaultQualityOf80) {
  Bytes rgb;
  // One flat colour leaves no detail for JPEG to lose, so what remains is rounding, and the narrow
  // tolerance below can hold.
  for (int i = 0; i < 16 * 16; ++i) {
    rgb.insert(rgb.end(), {200, 100, 50});
  }
  zor::Image* image = makeImage(16, 16, PixelFormatEnum::RGB_24, rgb);
  Bytes data;
  ASSERT_TRUE(saveToData(image, "jpg", data));

  tjhandle decoder = tjInitDecompress();
  int width = 0;
  int height = 0;
  int subsampling = 0;
  int colorspace = 0;
  ASSERT_EQ(tjDecompressHeader3(decoder, data.data(), data.size(), &width, &height, &subsampling, &colorspace), 0);
  EXPECT_EQ(width, 16);
  EXPECT_EQ(height, 16);
  Bytes decoded(rgb.size());
  // A pitch of 0 means rows packed at width times pixel size, here 48 bytes, which matches a
  // buffer the size of rgb.
  ASSERT_EQ(tjDecompress2(decoder, data.data(), data.size(), decoded.data(), 16, 0, 16, TJPF_RGB, 0), 0);
  tjDestroy(decoder);
  for (size_t i = 0; i < decoded.size(); ++i) {
    ASSERT_NEAR(decoded[i], rgb[i], 4) << i;
  }

  // The library at quality 80 writes the same bytes.
  Bytes reference;
  // The writer delivers its output in pieces, so the callback has to append to the vector rather
  // than assign.
  stbi_write_jpg_to_func(
      [](void* p_context, void* p_bytes, int p_size) {
        Bytes* out = static_cast<Bytes*>(p_context);
        out->insert(out->end(), static_cast<uint8_t*>(p_bytes), static_cast<uint8_t*>(p_bytes) + p_size);
      },
      &reference, 16, 16, 3, rgb.data(), 80);
  EXPECT_EQ(data, reference);
}

struct JpegOptionsCase {
  const char* m_name;
  // Borrowed: the test holds the reference and releases it after the loop.
  zor::IDataFormatInfo* m_info;
  int m_quality;  // what the writer must be given
};

// JPEG save options give the writer their quality, in memory and in a file; a format info of
// another class leaves the default. A progressive request still gives the writer's baseline file.
TEST_F(ImageSavers, JpegTakesTheQualityOfItsSaveOptions) {
  Bytes rgb;
  for (int i = 0; i < 16 * 16; ++i) {
    // Over the 256 pixels i runs from 0 to 255 and fits a byte: red climbs while green falls, from
    // 0, 255, 90 to 255, 0, 90.
    rgb.insert(rgb.end(), {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 90});
  }
  zor::Image* image = makeImage(16, 16, PixelFormatEnum::RGB_24, rgb);
  zor::JpegFormatInfo* low = new zor::JpegFormatInfo();
  low->setQuality(30);
  zor::JpegFormatInfo* progressive = new zor::JpegFormatInfo();
  progressive->setQuality(95);
  progressive->setProgressive(TRUE);
  // A format info that is not a JpegFormatInfo. It must neither make the save fail nor be read as
  // if it carried a quality.
  zor::INativeFormatInfo* other = zor_createObject<zor::INativeFormatInfo>();
  const JpegOptionsCase cases[] = {
      {"quality 30", low, 30}, {"progressive asked", progressive, 95}, {"not JPEG options", other, 80}};
  for (const JpegOptionsCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    Bytes reference;
    stbi_write_jpg_to_func(
        [](void* p_context, void* p_bytes, int p_size) {
          Bytes* out = static_cast<Bytes*>(p_context);
          out->insert(out->end(), static_cast<uint8_t*>(p_bytes), static_cast<uint8_t*>(p_bytes) + p_size);
        },
        &reference, 16, 16, 3, rgb.data(), c.m_quality);
    zor::Array<unsigned char> data;
    // Calls the export directly, since saveToData passes null options.
    ASSERT_TRUE(zor_exportToData(ZOR_IMAGE_CLASS_GUID, image, data, zor::String("jpg"), c.m_info));
    EXPECT_EQ(zor_image_io_test::toBytes(data), reference);
    // The three cases share this path, so a save has to replace the file left by the case before
    // it.
    const std::string path = scratch("options.jpg");
    ASSERT_TRUE(zor_exportToFile(ZOR_IMAGE_CLASS_GUID, image, zor::String(path.c_str()), zor::String("jpg"), c.m_info));
    EXPECT_EQ(zor_image_io_test::readFile(path), reference);
  }
  // Released after the last case, because the same object is passed to both exports and has to
  // outlive them.
  low->release();
  progressive->release();
  other->release();
}

TEST_F(ImageSavers, PaddedRowsGoToPngByPitchAndToQoiThroughAPackedCopy) {
  // 4 RGBA pixels a row in rows of 32 bytes: the padding must not reach the files.
  Bytes padded;
  for (int row = 0; row < 2; ++row) {
    // Row 1 starts at byte 16 of the packed source but at byte 32 of the padded one.
    padded.insert(padded.end(), kRgba.begin() + row * 16, kRgba.begin() + row * 16 + 16);
    // The value 0xEE occurs nowhere in kRgba, so a padding byte taken for a pixel cannot pass
    // unnoticed.
    padded.insert(padded.end(), 16, 0xEE);
  }
  zor::Image* image = makeImage(4, 2, PixelFormatEnum::RGBA_32, padded, 32);
  // Without this check an image that had repacked its rows would pass the test with no padding
  // involved.
  ASSERT_EQ(image->getPitch(), 32u);
  for (const char* format : {"png", "qoi"}) {
    SCOPED_TRACE(format);
    Bytes data;
    ASSERT_TRUE(saveToData(image, format, data));
    zor::IImage* loaded = importData(data, format);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(zor_image_io_test::packedPixels(loaded, 16), kRgba);
  }
}

TEST_F(ImageSavers, OtherPixelFormatsAreSavedThroughAPlainCopy) {
  // BGRA bytes of the first two pixels of kRgba.
  const Bytes bgra = {0, 0, 255, 255, 0, 255, 0, 255};
  zor::Image* image = makeImage(2, 1, PixelFormatEnum::BGRA_32, bgra);
  // The formats here are lossless, so the comparison can be exact; jpg could not join the list.
  for (const char* format : {"png", "qoi", "bmp", "tga"}) {
    SCOPED_TRACE(format);
    Bytes data;
    ASSERT_TRUE(saveToData(image, format, data));
    zor::IImage* loaded = importData(data, format);
    ASSERT_NE(loaded, nullptr);
    // Red then green, both opaque, back in RGBA order: a saver that took the BGRA bytes as they
    // are would return blue first.
    EXPECT_EQ(zor_image_io_test::packedPixels(loaded, 8), Bytes(kRgba.begin(), kRgba.begin() + 8));
  }
  // HDR takes floats, so even RGB_24 is converted; 255 comes back as 1.0.
  zor::Image* rgb = makeImage(1, 1, PixelFormatEnum::RGB_24, {255, 255, 255});
  Bytes hdr;
  ASSERT_TRUE(saveToData(rgb, "hdr", hdr));
  EXPECT_EQ(std::string(hdr.begin(), hdr.begin() + 11), "#?RADIANCE\n");
  int width = 0;
  int height = 0;
  int channels = 0;
  // With 0 as the wanted channel count the loader reports its own, which is 3 for Radiance.
  float* floats = stbi_loadf_from_memory(hdr.data(), static_cast<int>(hdr.size()), &width, &height, &channels, 0);
  ASSERT_NE(floats, nullptr);
  EXPECT_EQ(channels, 3);
  // Full scale survives the shared-exponent encoding exactly: 1.0 is stored as mantissa 128 with
  // exponent 129, and 128 * 2^(129 - 136) is 1.0 again.
  EXPECT_FLOAT_EQ(floats[0], 1.0f);
  stbi_image_free(floats);
}

// Takes an explicitly converted copy as the reference: saving the BGRA image itself must give the
// same QOI bytes as saving its RGBA conversion, in memory and in a file. Equal bytes ask for more
// than equal pixels.
TEST_F(ImageSavers, BgraGoesToQoiAsTheConvertedRgbaCopyWouldWhateverItsPitch) {
  // Every byte value in every channel, translucent and transparent alpha included, so a swapped
  // or dropped channel changes the picture.
  const uint32_t width = 7;
  const uint32_t height = 5;
  // A packed pitch of 28 bytes and a padded one of 40.
  for (uint32_t pitch : {width * 4, width * 4 + 12}) {
    SCOPED_TRACE(pitch);
    Bytes bgra(size_t{pitch} * height, 0xEE);
    for (uint32_t row = 0; row < height; ++row) {
      for (uint32_t byte = 0; byte < width * 4; ++byte) {
        // Neighbouring bytes differ by 37 modulo 256, so the four channels of a pixel are all
        // different; the first pixel is 0, 37, 74, 111. The 12 bytes past the pixels of a padded
        // row keep 0xEE.
        bgra[size_t{row} * pitch + byte] = static_cast<uint8_t>((row * width * 4 + byte) * 37 + row);
      }
    }
    zor::Image* image = makeImage(width, height, PixelFormatEnum::BGRA_32, bgra, pitch);
    zor::IImage* converted = zor::createConvertedSaverCopy(image, PixelFormatEnum::RGBA_32);
    ASSERT_NE(converted, nullptr);
    Bytes expected;
    ASSERT_TRUE(saveToData(converted, "qoi", expected));
    // The copy belongs to the caller and is not needed once its bytes are in expected.
    converted->release();
    Bytes data;
    ASSERT_TRUE(saveToData(image, "qoi", data));
    EXPECT_EQ(data, expected);
    const std::string path = scratch("bgra.qoi");
    ASSERT_TRUE(saveToFile(image, path, "qoi"));
    EXPECT_EQ(zor_image_io_test::readFile(path), expected);
  }
}

TEST_F(ImageSavers, DataSaversWriteFromTheStartOrAppend) {
  zor::Image* image = makeImage(4, 2, PixelFormatEnum::RGBA_32, kRgba);
  Bytes alone;
  ASSERT_TRUE(saveToData(image, "qoi", alone));
  zor::Array<unsigned char> data = zor_image_io_test::toArray({1, 2, 3});
  // Called directly with an array that already holds three bytes. The QOI saver must keep them and
  // put its output behind them, giving 1, 2, 3, 'q', 'o', 'i', 'f' and so on.
  ASSERT_TRUE(zor::qoiSaveImageToData(image, data, zor::String("qoi"), nullptr));
  Bytes expected = {1, 2, 3};
  expected.insert(expected.end(), alone.begin(), alone.end());
  EXPECT_EQ(zor_image_io_test::toBytes(data), expected);

  Bytes png;
  ASSERT_TRUE(saveToData(image, "png", png));
  zor::Array<unsigned char> reused;
  // This array starts empty, so the direct call must give exactly what the export gives.
  ASSERT_TRUE(zor::stbSaveImageToData(image, reused, zor::String("png"), nullptr));
  EXPECT_EQ(zor_image_io_test::toBytes(reused), png);
}

struct RefusalCase {
  const char* m_name;
  // Chooses the saver called directly: the QOI one when true, the stb one when false.
  bool m_qoi;
  zor::IObject* m_image;
  const char* m_format;
  bool m_toFile;
  // Matched as a part of the log, and a std::string because some lines contain the scratch path.
  std::string m_line;  // empty: nothing logged
};

TEST_F(ImageSavers, RefusalsReturnFalseWithTheirLine) {
  zor::Image* rgba = makeImage(4, 2, PixelFormatEnum::RGBA_32, kRgba);
  zor::Image* gray = makeImage(2, 1, PixelFormatEnum::LUMINANCE_8, {1, 2});
  zor::Image* empty = makeImage(0, 0, PixelFormatEnum::RGBA_32, Bytes());
  const std::string path = scratch("refused.img");
  // Format names count exactly as spelt: "jpeg" and "PNG" are refused although "jpg" and "png" are
  // saved elsewhere in these tests. The two savers do not stand in for each other either, so the
  // QOI one refuses "png".
  const RefusalCase cases[] = {
      {"stb, empty format", false, rgba, "", false, ""},
      {"qoi, empty format", true, rgba, "", false, ""},
      {"stb, null image to data", false, nullptr, "png", false, "Unable to save NULL image to data"},
      {"qoi, null image to file", true, nullptr, "qoi", true, "Unable to save NULL image to file: " + path},
      {"jpeg is no saver name", false, rgba, "jpeg", false, "Unable to save image to data in unsupported jpeg format"},
      {"upper case", false, rgba, "PNG", true, "Unable to save image to file: " + path + " in unsupported PNG format"},
      {"qoi saver, png name", true, rgba, "png", false, "Unable to save image to data in unsupported png format"},
      {"grey to qoi", true, gray, "qoi", false, "Unable to save unsupported number of channels: 1"},
      // The empty image has a pitch of its own, so it goes through a copy.
      {"empty image to qoi", true, empty, "qoi", false, "Unable to save image to data in qoi format"},
      {"empty image to qoi file", true, empty, "qoi", true, "Unable to save image: " + path + " in qoi format"},
      // Apart from its twin: the log drops a line that repeats the one before.
      {"grey to qoi file", true, gray, "qoi", true, "Unable to save unsupported number of channels: 1"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    // Starts as TRUE so that the FALSE expected below must come from the saver.
    zor::bool_t saved = TRUE;
    zor::Array<unsigned char> data;
    const zor::String format(c.m_format);
    const zor::String file(path.c_str());
    // The capture spans just the one call, so the log holds that saver's lines and no others.
    const std::string log = captureStdout([&] {
      if (c.m_toFile) {
        saved = c.m_qoi ? zor::qoiSaveImageToFile(c.m_image, file, format, nullptr)
                    : zor::stbSaveImageToFile(c.m_image, file, format, nullptr);
      } else {
        saved = c.m_qoi ? zor::qoiSaveImageToData(c.m_image, data, format, nullptr)
                    : zor::stbSaveImageToData(c.m_image, data, format, nullptr);
      }
    });
    EXPECT_FALSE(saved);
    // For the cases that save to data, a refusal must leave the array empty, with no partial
    // header.
    EXPECT_EQ(data.getSize(), 0u);
    // An empty text is found in any log, so silence needs an exact comparison of its own.
    if (c.m_line.empty()) {
      EXPECT_EQ(log, "");
    } else {
      EXPECT_TRUE(contains(log, c.m_line)) << log;
    }
  }
}

}  // namespace zor_image_savers_test
