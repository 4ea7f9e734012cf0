// The image codecs answer exactly to the format names they are registered under: every listed name
// reaches a loader or a saver, and other names ("gif", upper case, "jpeg" for saving, "???" for
// files) reach none.
#include <gtest/gtest.h>

#include <string>

#include "zor_picture/io/image_io_fixture.h"

namespace zor_image_codec_registration_test {

using zor_core_test::captureStdout;
using zor_image_io_test::Bytes;

class ImageCodecRegistration : public zor_image_io_test::ImageIo {};

TEST_F(ImageCodecRegistration, EachListedNameReachesACallbackAndNoOtherDoes) {
  // Bytes of no format: a loader that is reached says why it refused them, naming the format or
  // the file, so no two lines repeat.
  const Bytes junk = {'x', 'y', 'z'};
  for (const char* name : {"bmp", "jpg", "jpeg", "png", "tga", "psd", "pnm", "ppm", "pgm", "pic", "hdr", "???",
                           "qoi"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(captureStdout([&] { EXPECT_EQ(importData(junk, name), nullptr); }), "");
    const bool fileLoader = std::string(name) != "???";
    const std::string path = scratch(std::string("missing-") + name);
    EXPECT_EQ(captureStdout([&] { EXPECT_EQ(importFile(path, name), nullptr); }) != "", fileLoader);
  }
  for (const char* name : {"gif", "PNG", "Qoi"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(captureStdout([&] { EXPECT_EQ(importData(junk, name), nullptr); }), "");
    EXPECT_EQ(captureStdout([&] { EXPECT_EQ(importFile(scratch("missing"), name), nullptr); }), "");
  }

  zor::Image* image = makeImage(2, 1, zor::PixelFormatEnum::RGBA_32, {1, 2, 3, 4, 5, 6, 7, 8});
  for (const char* name : {"bmp", "jpg", "png", "tga", "hdr", "qoi"}) {
    SCOPED_TRACE(name);
    zor::Array<unsigned char> data;
    EXPECT_TRUE(zor_exportToData(ZOR_IMAGE_CLASS_GUID, image, data, zor::String(name), nullptr));
    EXPECT_TRUE(zor_exportToFile(ZOR_IMAGE_CLASS_GUID, image, zor::String(scratch(std::string("out.") + name).c_str()),
                                 zor::String(name), nullptr));
  }
  for (const char* name : {"jpeg", "gif", "PNG", "ppm"}) {
    SCOPED_TRACE(name);
    zor::Array<unsigned char> data;
    EXPECT_FALSE(zor_exportToData(ZOR_IMAGE_CLASS_GUID, image, data, zor::String(name), nullptr));
    EXPECT_FALSE(zor_exportToFile(ZOR_IMAGE_CLASS_GUID, image, zor::String(scratch("out").c_str()),
                                  zor::String(name), nullptr));
  }
}

}  // namespace zor_image_codec_registration_test
