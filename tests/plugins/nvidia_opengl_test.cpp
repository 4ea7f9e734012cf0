// The NVIDIA plug-in's OpenGL side on Mesa's llvmpipe under an X server of the test's own: the EGL
// display registry, the upload context's texture, and the NV12 image the converter renders.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "nv_egl_display_registry.h"
#include "nvenc_nv12_converter.h"
#include "nvenc_upload_context.h"
#include "nvidia_opengl_support.h"
#include "zor_core/core_test_support.h"
#include "zor_picture/image/image.h"

namespace {

using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_plugins_test::GL_TEXTURE_2D_TARGET;
using zor_plugins_test::GL_TEXTURE_RECTANGLE_TARGET;

constexpr unsigned GL_RED_FORMAT = 0x1903;
constexpr unsigned GL_BGRA_FORMAT = 0x80E1;
constexpr unsigned GL_TEXTURE_WIDTH_PARAMETER = 0x1000;
constexpr unsigned GL_TEXTURE_HEIGHT_PARAMETER = 0x1001;
constexpr unsigned GL_TEXTURE_INTERNAL_FORMAT_PARAMETER = 0x1003;
// An int, unlike the constants above, because it is compared with the value level() returns.
constexpr int GL_R8_FORMAT = 0x8229;

struct DisplayCalls {
  int initialized = 0;
  int terminated = 0;
};
DisplayCalls s_calls;
unsigned int countInitialize(void*, int*, int*) {
  s_calls.initialized += 1;
  return 1;
}
// Returns 0 where the counting version returns 1, which is how an EGL initialisation reports
// failure.
unsigned int refuseInitialize(void*, int*, int*) { return 0; }
unsigned int countTerminate(void*) {
  s_calls.terminated += 1;
  return 1;
}

TEST(NvEGLDisplayRegistry, TerminatesADisplayWithItsLastUser) {
  s_calls = DisplayCalls();
  int display = 0;
  ASSERT_TRUE(zor::nvAcquireEGLDisplay(&display, &countInitialize));
  ASSERT_TRUE(zor::nvAcquireEGLDisplay(&display, &countInitialize));
  EXPECT_EQ(s_calls.initialized, 1);
  zor::nvReleaseEGLDisplay(&display, &countTerminate);
  EXPECT_EQ(s_calls.terminated, 0);
  zor::nvReleaseEGLDisplay(&display, &countTerminate);
  EXPECT_EQ(s_calls.terminated, 1);
  // Gone from the registry: another release is ignored, another acquisition initialises again.
  zor::nvReleaseEGLDisplay(&display, &countTerminate);
  EXPECT_EQ(s_calls.terminated, 1);
  int other = 0;
  // A refused initialisation must leave no entry behind. The release that follows therefore finds
  // no user of this display, and the count stays at 1.
  EXPECT_FALSE(zor::nvAcquireEGLDisplay(&other, &refuseInitialize));
  zor::nvReleaseEGLDisplay(&other, &countTerminate);
  EXPECT_EQ(s_calls.terminated, 1);
}

class NvidiaOpenGL : public zor_plugins_test::NvidiaOpenGLTest {
 protected:
  // The base class has to run first, since it starts the X server and sets DISPLAY for the
  // offscreen context. The tests call OpenGL straight after this, so they rely on that context
  // being current on their thread.
  void SetUp() override {
    NvidiaOpenGLTest::SetUp();
    m_upload = std::make_unique<NvEncUploadContext>();
    ASSERT_TRUE(m_upload->initializeOffscreen());
  }
  void TearDown() override {
    // The upload context goes while the X server it was opened on is still running.
    m_upload.reset();
    NvidiaOpenGLTest::TearDown();
  }

  std::unique_ptr<NvEncUploadContext> m_upload;
};

// A BGRA image over the caller's bytes with the pitch given.
zor::Image* boundImage(std::vector<uint8_t>& p_bytes, uint32_t p_width, uint32_t p_height, uint32_t p_pitch,
                       zor::PixelFormatEnum p_format) {
  // The size and pitch are not checked against the vector, which lets a test describe an image far
  // larger than its bytes. Callers keep the vector alive until they have released the image.
  zor::Image* image = new zor::Image();
  image->bindFixedSizeData(p_bytes.data(), p_width, p_height, p_pitch, p_format, zor::ColorSpaceEnum::RGB,
                           zor::PixelFormatEnum::NONE, 0);
  return image;
}

// The pixel (x, y) of a test pattern as blue, green, red.
void patternPixel(uint32_t p_x, uint32_t p_y, uint8_t p_bgr[3]) {
  // The channels follow different formulas, so a swapped channel or a shifted row shows up. Values
  // wrap at 256: at (36, 10) blue is 252 + 30 = 282, stored as 26.
  p_bgr[0] = static_cast<uint8_t>(p_x * 7 + p_y * 3);
  p_bgr[1] = static_cast<uint8_t>(p_x * 13 + 50);
  p_bgr[2] = static_cast<uint8_t>(p_y * 29 + p_x);
}

// Rows whose pitch is not a whole number of pixels go up one by one; the texture then holds exactly
// the image's pixels, whatever its layout.
TEST_F(NvidiaOpenGL, UploadsEveryLayoutPixelForPixel) {
  const struct {
    zor::PixelFormatEnum format;
    uint32_t bytesPerPixel;
    uint32_t padding;
    int order[3];  // byte offsets of blue, green, red
  } cases[] = {
      {zor::PixelFormatEnum::BGRA_32, 4, 0, {0, 1, 2}},
      {zor::PixelFormatEnum::BGRA_32, 4, 2, {0, 1, 2}},
      {zor::PixelFormatEnum::RGBA_32, 4, 8, {2, 1, 0}},
      {zor::PixelFormatEnum::RGB_24, 3, 1, {2, 1, 0}},
      {zor::PixelFormatEnum::BGR_24, 3, 0, {0, 1, 2}},
      {zor::PixelFormatEnum::RGBX_32, 4, 0, {2, 1, 0}},
  };
  const uint32_t width = 37;
  const uint32_t height = 11;
  for (const auto& c : cases) {
    // With 37 pixels, BGRA with 2 bytes of padding gives 150 and RGB with 1 gives 112, neither a
    // whole number of pixels. RGBA with 8 gives 156, exactly 39 pixels, and BGR without padding
    // gives 111, which is not a multiple of OpenGL's default row alignment of 4.
    const uint32_t pitch = width * c.bytesPerPixel + c.padding;
    // The padding keeps this filler, so padding bytes read as pixels would disturb the comparison.
    std::vector<uint8_t> bytes(size_t{pitch} * height, 0xEE);
    for (uint32_t y = 0; y < height; ++y) {
      for (uint32_t x = 0; x < width; ++x) {
        uint8_t bgr[3];
        patternPixel(x, y, bgr);
        uint8_t* pixel = bytes.data() + size_t{y} * pitch + size_t{x} * c.bytesPerPixel;
        for (int i = 0; i < 3; ++i) {
          pixel[c.order[i]] = bgr[i];
        }
        if (c.bytesPerPixel == 4) {
          pixel[3] = 255;
        }
      }
    }
    zor::Image* image = boundImage(bytes, width, height, pitch, c.format);
    ASSERT_TRUE(m_upload->upload(image)) << static_cast<int>(c.format) << " padding " << c.padding;
    image->release();
    const std::vector<uint8_t> texels =
        m_gl.read(GL_TEXTURE_2D_TARGET, m_upload->getTexture(), GL_BGRA_FORMAT, size_t{width} * height * 4);
    int wrong = 0;
    for (uint32_t y = 0; y < height; ++y) {
      for (uint32_t x = 0; x < width; ++x) {
        uint8_t bgr[3];
        patternPixel(x, y, bgr);
        // The texture is read back as BGRA whatever the source layout was, and alpha is left out
        // of the comparison. Counting the bad pixels gives one failure per layout instead of up to
        // 407.
        wrong += memcmp(texels.data() + (size_t{y} * width + x) * 4, bgr, 3) != 0 ? 1 : 0;
      }
    }
    EXPECT_EQ(wrong, 0) << static_cast<int>(c.format) << " padding " << c.padding;
    EXPECT_EQ(m_upload->getTextureWidth(), width);
  }
}

TEST_F(NvidiaOpenGL, UploadRefusesImagesItCannotReadWhole) {
  std::vector<uint8_t> bytes(64, 0);
  // The first two rows need 715827883 * 3 = 2147483649 and 536870912 * 4 = 2147483648 bytes, both
  // just above the largest signed 32-bit number. The buffer holds only 64 bytes, so the upload has
  // to refuse before it reads any pixel.
  const struct {
    uint32_t width, height, pitch;
    zor::PixelFormatEnum format;
  } cases[] = {
      {715827883, 1, 0, zor::PixelFormatEnum::RGB_24},
      {536870912, 1, 0, zor::PixelFormatEnum::BGRA_32},
      {8, 1, 31, zor::PixelFormatEnum::BGRA_32},  // pitch below width × 4
  };
  for (const auto& c : cases) {
    // A pitch of 0 in the table is passed on as 1.
    zor::Image* image = boundImage(bytes, c.width, c.height, c.pitch != 0 ? c.pitch : 1, c.format);
    std::string log = captureStdout([&] { EXPECT_FALSE(m_upload->upload(image)) << c.width; });
    EXPECT_EQ(log.find("WARN"), std::string::npos) << log;
    image->release();
  }
}

// A texture larger than the device allows fails in OpenGL: the size is forgotten, so the next
// upload specifies the texture afresh.
TEST_F(NvidiaOpenGL, AFailedUploadForgetsTheTextureSize) {
  std::vector<uint8_t> wide(size_t{40000} * 4, 0x80);
  zor::Image* image = boundImage(wide, 40000, 1, 40000 * 4, zor::PixelFormatEnum::BGRA_32);
  const std::string log = captureStdout([&] { EXPECT_FALSE(m_upload->upload(image)); });
  image->release();
  EXPECT_TRUE(contains(log, "Unable to upload CPU frame for NvEnc: OpenGL error 0x501")) << log;
  EXPECT_EQ(m_upload->getTextureWidth(), 0u);
  EXPECT_EQ(m_upload->getTextureHeight(), 0u);
  std::vector<uint8_t> small(16 * 4 * 4, 0x40);
  image = boundImage(small, 16, 4, 64, zor::PixelFormatEnum::BGRA_32);
  EXPECT_TRUE(m_upload->upload(image));
  image->release();
  EXPECT_EQ(m_upload->getTextureWidth(), 16u);
  // Byte 5 is the green of the second pixel. Finding 0x40 there shows that the new pixels arrived,
  // not merely that the size was noted.
  EXPECT_EQ(m_gl.read(GL_TEXTURE_2D_TARGET, m_upload->getTexture(), GL_BGRA_FORMAT, 16 * 4 * 4)[5], 0x40);
}

TEST_F(NvidiaOpenGL, ASharedContextSeesTheObjectsOfTheCurrentOne) {
  NvEncUploadContext alone;
  // Nothing current on this thread: nothing to share with.
  EXPECT_TRUE(m_upload->getHandle().makeCurrent(m_upload->getHandle().display, 0, nullptr) != 0);
  // Sharing starts from whatever context is current on the calling thread, so without one there
  // must be a refusal.
  EXPECT_FALSE(alone.initializeShared());

  NvEncOpenGLContextGuard guard;
  ASSERT_TRUE(guard.makeCurrent(&m_upload->getHandle()));
  unsigned texture = 0;
  m_gl.glGenTextures(1, &texture);
  // glGenTextures only reserves a name. The first bind creates the object, and without it
  // glIsTexture would say no in any context.
  m_gl.glBindTexture(GL_TEXTURE_2D_TARGET, texture);
  m_gl.glBindTexture(GL_TEXTURE_2D_TARGET, 0);
  NvEncUploadContext shared;
  ASSERT_TRUE(shared.initializeShared());
  // The first context has to stay current until initializeShared has run, and is let go before the
  // shared one is made current on the same thread.
  guard.release();
  NvEncOpenGLContextGuard sharedGuard;
  ASSERT_TRUE(sharedGuard.makeCurrent(&shared.getHandle()));
  EXPECT_TRUE(m_gl.glIsTexture(texture));
  m_gl.glDeleteTextures(1, &texture);
}

TEST_F(NvidiaOpenGL, TheNV12TextureHoldsLumaAndHalfHeightChroma) {
  // The texture is half as high again as the even-sized picture: 1080 + 540 = 1620, and 769
  // becomes 770, so 770 + 385 = 1155.
  const struct {
    uint32_t width, height, textureWidth, textureHeight;
  } cases[] = {
      {1920, 1080, 1920, 1620},
      {1367, 769, 1368, 1155},
  };
  for (const auto& c : cases) {
    NvEncNV12Converter converter;
    ASSERT_TRUE(converter.initialize(c.width, c.height));
    EXPECT_EQ(converter.getWidth(), c.textureWidth);
    const unsigned texture = converter.getTexture();
    EXPECT_EQ(m_gl.level(GL_TEXTURE_RECTANGLE_TARGET, texture, GL_TEXTURE_WIDTH_PARAMETER), int(c.textureWidth));
    EXPECT_EQ(m_gl.level(GL_TEXTURE_RECTANGLE_TARGET, texture, GL_TEXTURE_HEIGHT_PARAMETER), int(c.textureHeight));
    EXPECT_EQ(m_gl.level(GL_TEXTURE_RECTANGLE_TARGET, texture, GL_TEXTURE_INTERNAL_FORMAT_PARAMETER), GL_R8_FORMAT);
  }
}

// Eight colour bars (white, yellow, cyan, green, magenta, red, blue, black) and a row of grey
// steps, converted from a 2D and from a rectangle texture, even and odd sizes.
struct Rgb {
  uint8_t r, g, b;
};

Rgb barPixel(uint32_t p_x, uint32_t p_y, uint32_t p_width) {
  static const Rgb BARS[8] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                              {255, 0, 255},   {255, 0, 0},   {0, 0, 255},   {0, 0, 0}};
  // Each fifth row is a ramp from 0 in the first column to 255 in the last, so the width must be
  // above 1. The other rows split the width in eight: 64 gives bars of 8 pixels, while at 37 the
  // first bar covers columns 0 to 4.
  if (p_y % 5 == 4) {
    const uint8_t grey = static_cast<uint8_t>(p_x * 255 / (p_width - 1));
    return {grey, grey, grey};
  }
  return BARS[p_x * 8 / p_width];
}

TEST_F(NvidiaOpenGL, ConvertsColourBarsToLimitedRangeBT709) {
  const struct {
    unsigned target;
    uint32_t width, height;
  } cases[] = {
      {GL_TEXTURE_2D_TARGET, 64, 20},
      {GL_TEXTURE_RECTANGLE_TARGET, 64, 20},
      {GL_TEXTURE_2D_TARGET, 37, 15},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> bgra(size_t{c.width} * c.height * 4);
    for (uint32_t y = 0; y < c.height; ++y) {
      for (uint32_t x = 0; x < c.width; ++x) {
        const Rgb p = barPixel(x, y, c.width);
        uint8_t* o = bgra.data() + (size_t{y} * c.width + x) * 4;
        o[0] = p.b, o[1] = p.g, o[2] = p.r, o[3] = 255;
      }
    }
    unsigned input = 0;
    m_gl.glGenTextures(1, &input);
    m_gl.glBindTexture(c.target, input);
    m_gl.glTexImage2D(c.target, 0, 0x8058 /* GL_RGBA8 */, int(c.width), int(c.height), 0, GL_BGRA_FORMAT, 0x1401,
                      bgra.data());
    m_gl.glBindTexture(c.target, 0);
    NvEncNV12Converter converter;
    ASSERT_TRUE(converter.initialize(c.width, c.height));
    ASSERT_TRUE(converter.convert(c.target, input, c.width, c.height));
    const uint32_t w = converter.getWidth();
    const uint32_t h = converter.getHeight();
    const std::vector<uint8_t> nv12 =
        m_gl.read(GL_TEXTURE_RECTANGLE_TARGET, converter.getTexture(), GL_RED_FORMAT, size_t{w} * (h + h / 2));
    m_gl.glDeleteTextures(1, &input);
    // The padding column and row repeat the last ones.
    auto source = [&](uint32_t x, uint32_t y) {
      // For 37x15 the converter works at 38x16, so column 37 takes its colour from column 36 and
      // row 15 from row 14.
      return barPixel(x < c.width ? x : c.width - 1, y < c.height ? y : c.height - 1, c.width);
    };
    int wrong = 0;
    for (uint32_t y = 0; y < h; ++y) {
      for (uint32_t x = 0; x < w; ++x) {
        const Rgb p = source(x, y);
        // The BT.709 weights add up to 1, so white gives 16 + 219 = 235 and black 16. The
        // tolerance of one code leaves room for rounding on the way.
        const double luma = 16.0 + 219.0 * (0.2126 * p.r + 0.7152 * p.g + 0.0722 * p.b) / 255.0;
        wrong += std::fabs(nv12[size_t{y} * w + x] - luma) > 1.0 ? 1 : 0;
      }
    }
    for (uint32_t y = 0; y < h / 2; ++y) {
      for (uint32_t x = 0; x < w; ++x) {
        // Cb and Cr alternate along a chroma row, so both samples of a pair belong to the same two
        // columns: x = 4 and x = 5 both average columns 4 and 5, over two source rows.
        const uint32_t bx = (x / 2) * 2;
        double r = 0, g = 0, b = 0;
        for (uint32_t dy = 0; dy < 2; ++dy) {
          for (uint32_t dx = 0; dx < 2; ++dx) {
            const Rgb p = source(bx + dx, y * 2 + dy);
            r += p.r / 255.0 / 4, g += p.g / 255.0 / 4, b += p.b / 255.0 / 4;
          }
        }
        const double luma = 0.2126 * r + 0.7152 * g + 0.0722 * b;
        // The divisors are 2 * (1 - 0.0722) and 2 * (1 - 0.2126), which bring each difference into
        // -0.5 to 0.5. Pure blue thus gives 128 + 224 * 0.5 = 240 for Cb.
        const double chroma = 128.0 + 224.0 * (x % 2 == 0 ? (b - luma) / 1.8556 : (r - luma) / 1.5748);
        wrong += std::fabs(nv12[size_t{h + y} * w + x] - chroma) > 1.0 ? 1 : 0;
      }
    }
    EXPECT_EQ(wrong, 0) << c.target << " " << c.width << "x" << c.height;
    // White and black bars at their exact codes.
    EXPECT_EQ(nv12[0], 235);
    EXPECT_EQ(nv12[size_t{h} * w], 128);
    EXPECT_EQ(nv12[size_t{h} * w + 1], 128);
    // Two columns past the bar's start and rounded down to even, so the index lands on a Cb sample
    // whose whole block is black. Width 64 gives 56 + 2 = 58, and width 37 gives 32 + 2 = 34.
    const uint32_t blackX = (c.width * 7 / 8 + 2) & ~1u;
    EXPECT_EQ(nv12[blackX], 16);
    EXPECT_EQ(nv12[size_t{h} * w + blackX], 128);
  }
}

TEST_F(NvidiaOpenGL, TheConverterRefusesOtherTargets) {
  NvEncNV12Converter converter;
  // Initialised first, so that the refusal can only come from the call to convert and not from a
  // converter that was never set up.
  ASSERT_TRUE(converter.initialize(16, 16));
  EXPECT_FALSE(converter.convert(0x8513 /* GL_TEXTURE_CUBE_MAP */, 1, 16, 16));
}

}  // namespace
