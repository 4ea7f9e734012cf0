// Every vector kernel level against the portable rule on the same random frames: the bytes of the
// whole buffers must be identical, odd sizes, bottom-up rows and 3-byte pixels included.
#include <gtest/gtest.h>

#include "yuv_test_support.h"
#include "zor_picture/yuv/yuv_block_rule.h"
#include "zor_picture/yuv/yuv_coefficients.h"
#include "zor_picture/yuv/yuv_converters.h"
#include "zor_picture/yuv/yuv_kernels.h"

namespace zor_yuv_kernel_levels_test {

using namespace zor_yuv_test;

const uint32_t WIDTHS[] = {1, 2, 3, 7, 15, 16, 17, 33, 49, 64, 67};
const uint32_t HEIGHTS[] = {1, 2, 3, 6};

struct Alignment {
  const char* name;
  uint32_t widthAlignment;
  uint32_t heightAlignment;
};

// The second leaves odd widths without a spare chroma column and gives odd heights a chroma row.
const Alignment ALIGNMENTS[] = {{"default", 0, 0}, {"tight width, even height", 1, 2}};

// Large enough for every layout of these sizes; the rest of the buffer must stay as it was too.
size_t planesBufferSize(uint32_t p_width, uint32_t p_height) { return 4 * (p_width + 16) * (p_height + 2) + 64; }

struct Conversion {
  PixelPlanesModelEnum model;
  ColorSpaceEnum colorSpace;
  uint32_t bytesPerPixel;
  bool bgr;
  uint32_t width;
  uint32_t height;
  Alignment alignment;
  bool bottomUp;

  std::string describe() const {
    return std::string(modelName(model)) + " space " + std::to_string(static_cast<int>(colorSpace)) + " bpp " +
           std::to_string(bytesPerPixel) + (bgr ? " bgr " : " ") + std::to_string(width) + "x" +
           std::to_string(height) + " " + alignment.name + (bottomUp ? " bottom-up" : "");
  }
};

template <typename F>
void forEachConversion(F p_body) {
  uint32_t seed = 1;
  for (PixelPlanesModelEnum model : ALL_MODELS) {
    for (ColorSpaceEnum colorSpace : ALL_COLOR_SPACES) {
      for (uint32_t bytesPerPixel : {3u, 4u}) {
        for (bool bgr : {false, true}) {
          for (uint32_t width : WIDTHS) {
            for (uint32_t height : HEIGHTS) {
              for (const Alignment& alignment : ALIGNMENTS) {
                // Bottom-up rows on every other case keep the run short and still cover both.
                const bool bottomUp = (seed % 2) == 0;
                p_body(Conversion{model, colorSpace, bytesPerPixel, bgr, width, height, alignment, bottomUp}, seed++);
              }
            }
          }
        }
      }
    }
  }
}

std::vector<KernelLevelEnum> vectorLevels() {
  std::vector<KernelLevelEnum> levels = availableLevels();
  levels.erase(levels.begin());
  return levels;
}

// A padded pitch, so that bytes between rows must not be read into the result either.
int32_t packedPitch(const Conversion& p_conversion) {
  const int32_t pitch = static_cast<int32_t>(p_conversion.width * p_conversion.bytesPerPixel + 5);
  return p_conversion.bottomUp ? -pitch : pitch;
}

Bytes convertToYUV(KernelLevelEnum p_level, const Conversion& p_conversion, const Bytes& p_packed,
                   const Bytes& p_initialPlanes) {
  ForcedLevel forced(p_level);
  Bytes planes = p_initialPlanes;
  EXPECT_TRUE(zor::extern_convertRGBToYUV(
      p_conversion.width, p_conversion.height, p_packed.data(), p_conversion.bytesPerPixel,
      static_cast<uint32_t>(packedPitch(p_conversion)), p_conversion.bgr, planes.data(), nullptr, nullptr,
      p_conversion.alignment.widthAlignment, p_conversion.alignment.heightAlignment, 0, 0, 0, 0, p_conversion.model,
      p_conversion.colorSpace));
  return planes;
}

Bytes convertToRGB(KernelLevelEnum p_level, const Conversion& p_conversion, const Bytes& p_planes,
                   const Bytes& p_initialPacked) {
  ForcedLevel forced(p_level);
  Bytes packed = p_initialPacked;
  EXPECT_TRUE(zor::extern_convertYUVToRGB(
      p_conversion.width, p_conversion.height, p_planes.data(), nullptr, nullptr, p_conversion.alignment.widthAlignment,
      p_conversion.alignment.heightAlignment, 0, 0, 0, 0, packed.data(), p_conversion.bytesPerPixel,
      static_cast<uint32_t>(packedPitch(p_conversion)), p_conversion.bgr, p_conversion.model, p_conversion.colorSpace));
  return packed;
}

TEST(YUVKernelLevels, RGBToYUVLevelsWriteThePortableBytes) {
  forEachConversion([](const Conversion& p_conversion, uint32_t p_seed) {
    const int32_t pitch = packedPitch(p_conversion);
    const size_t packedSize = static_cast<size_t>(pitch < 0 ? -pitch : pitch) * p_conversion.height;
    const Bytes packed = randomBytes(packedSize, p_seed);
    const Bytes initialPlanes = randomBytes(planesBufferSize(p_conversion.width, p_conversion.height), ~p_seed);
    const Bytes expected = convertToYUV(KernelLevelEnum::PORTABLE, p_conversion, packed, initialPlanes);
    ASSERT_NE(expected, initialPlanes) << p_conversion.describe();
    for (KernelLevelEnum level : vectorLevels()) {
      ASSERT_EQ(convertToYUV(level, p_conversion, packed, initialPlanes), expected)
          << levelName(level) << " " << p_conversion.describe();
    }
  });
}

TEST(YUVKernelLevels, YUVToRGBLevelsWriteThePortableBytes) {
  forEachConversion([](const Conversion& p_conversion, uint32_t p_seed) {
    const int32_t pitch = packedPitch(p_conversion);
    const size_t packedSize = static_cast<size_t>(pitch < 0 ? -pitch : pitch) * p_conversion.height;
    // Every byte value, Y below 16 and chroma at both ends included.
    const Bytes planes = randomBytes(planesBufferSize(p_conversion.width, p_conversion.height), p_seed);
    const Bytes initialPacked = randomBytes(packedSize, ~p_seed);
    const Bytes expected = convertToRGB(KernelLevelEnum::PORTABLE, p_conversion, planes, initialPacked);
    for (KernelLevelEnum level : vectorLevels()) {
      ASSERT_EQ(convertToRGB(level, p_conversion, planes, initialPacked), expected)
          << levelName(level) << " " << p_conversion.describe();
    }
  });
}

// Frames at the ends of the byte range, where clamps and saturating steps decide the bytes, over
// widths around the vector steps (32 and 16 columns and the rest): every level writes the portable
// bytes in both directions.
TEST(YUVKernelLevels, ExtremeFramesWriteThePortableBytes) {
  struct Content {
    const char* name;
    uint8_t (*byteAt)(size_t p_index);
  };
  const Content contents[] = {
      {"all 0", [](size_t) -> uint8_t { return 0; }},
      {"all 255", [](size_t) -> uint8_t { return 255; }},
      {"0 and 255 in runs of 3", [](size_t p_index) -> uint8_t { return (p_index / 3) % 2 == 0 ? 0 : 255; }},
      {"0 and 255 in runs of 5", [](size_t p_index) -> uint8_t { return (p_index / 5) % 2 == 0 ? 255 : 0; }},
  };
  for (const Content& content : contents) {
    for (PixelPlanesModelEnum model : ALL_MODELS) {
      for (ColorSpaceEnum colorSpace : ALL_COLOR_SPACES) {
        for (bool bgr : {false, true}) {
          for (uint32_t width : {31u, 32u, 48u, 63u, 97u}) {
            for (uint32_t height : {2u, 5u}) {
              const Conversion conversion{model, colorSpace, 4, bgr, width, height, ALIGNMENTS[width % 2], height == 5};
              const int32_t pitch = packedPitch(conversion);
              const size_t packedSize = static_cast<size_t>(pitch < 0 ? -pitch : pitch) * height;
              Bytes packed(packedSize), planes(planesBufferSize(width, height));
              for (size_t i = 0; i < packed.size(); ++i) packed[i] = content.byteAt(i);
              for (size_t i = 0; i < planes.size(); ++i) planes[i] = content.byteAt(i);
              const Bytes initialPlanes = randomBytes(planes.size(), width * height);
              const Bytes initialPacked = randomBytes(packedSize, width + height);
              const Bytes expectedPlanes = convertToYUV(KernelLevelEnum::PORTABLE, conversion, packed, initialPlanes);
              const Bytes expectedPacked = convertToRGB(KernelLevelEnum::PORTABLE, conversion, planes, initialPacked);
              for (KernelLevelEnum level : vectorLevels()) {
                ASSERT_EQ(convertToYUV(level, conversion, packed, initialPlanes), expectedPlanes)
                    << content.name << " " << levelName(level) << " " << conversion.describe();
                ASSERT_EQ(convertToRGB(level, conversion, planes, initialPacked), expectedPacked)
                    << content.name << " " << levelName(level) << " " << conversion.describe();
              }
            }
          }
        }
      }
    }
  }
}

// Random frames seldom put a sum exactly on a rounding boundary. Here every pixel's luma sum, or
// every uniform block's U or V sum, is 32767 or 32768 above a multiple of 65536: the last value
// rounded down and the first rounded up, which every level must round as the portable rule does.
TEST(YUVKernelLevels, SumsOnTheRoundingBoundaryRoundAsThePortableRule) {
  constexpr uint32_t width = 64, height = 2;
  struct Colour {
    uint8_t r, g, b;
  };
  auto boundaryColours = [](const zor::YUVCoefficientSet& p_set, bool p_chroma) {
    std::vector<Colour> colours;
    for (uint32_t c = 0; c < (1u << 24) && colours.size() < width; c += 7) {
      const int32_t r = static_cast<int32_t>(c >> 16), g = (c >> 8) & 255, b = c & 255;
      const int32_t sums[2] = {p_chroma ? p_set.uR * r + p_set.uG * g + p_set.uB * b
                                        : p_set.yR * r + p_set.yG * g + p_set.yB * b,
                               p_set.vR * r + p_set.vG * g + p_set.vB * b};
      for (int i = 0; i < (p_chroma ? 2 : 1); ++i) {
        if ((sums[i] & 0xFFFF) == 32767 || (sums[i] & 0xFFFF) == 32768) {
          colours.push_back(Colour{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)});
          break;
        }
      }
    }
    return colours;
  };
  for (ColorSpaceEnum colorSpace : ALL_COLOR_SPACES) {
    uint32_t setIndex = 0;
    ASSERT_TRUE(zor::zor_getYUVCoefficientSetOf(colorSpace, setIndex));
    for (bool chroma : {false, true}) {
      const std::vector<Colour> colours = boundaryColours(zor::YUV_COEFFICIENT_SETS[setIndex], chroma);
      ASSERT_EQ(colours.size(), width);
      for (PixelPlanesModelEnum model : ALL_MODELS) {
        for (bool bgr : {false, true}) {
          const Conversion conversion{model, colorSpace, 4, bgr, width, height, ALIGNMENTS[0], false};
          const size_t pitch = static_cast<size_t>(packedPitch(conversion));
          Bytes packed(pitch * height, 0);
          for (uint32_t y = 0; y < height; ++y) {
            for (uint32_t x = 0; x < width; ++x) {
              // Luma: a boundary colour per pixel; chroma: one per 2x2 block.
              const Colour& c = colours[chroma ? x / 2 : (x + y * width / 2) % width];
              uint8_t* pixel = &packed[y * pitch + 4 * x];
              pixel[0] = bgr ? c.b : c.r;
              pixel[1] = c.g;
              pixel[2] = bgr ? c.r : c.b;
              pixel[3] = static_cast<uint8_t>(x * 37 + y);
            }
          }
          const Bytes initialPlanes(planesBufferSize(width, height), 0xEE);
          const Bytes expected = convertToYUV(KernelLevelEnum::PORTABLE, conversion, packed, initialPlanes);
          for (KernelLevelEnum level : vectorLevels()) {
            ASSERT_EQ(convertToYUV(level, conversion, packed, initialPlanes), expected)
                << (chroma ? "chroma " : "luma ") << levelName(level) << " " << conversion.describe();
          }
        }
      }
    }
  }
}

// The vector kernels move an interleaved chroma pair as one unit; chroma pointers that are not one
// byte apart must still get the portable rule's samples where the caller put them.
TEST(YUVKernelLevels, InterleavedChromaPlanesApartGetThePortableSamples) {
  constexpr uint32_t width = 48, height = 4;
  const Bytes packed = randomBytes(width * height * 4, 7);
  struct Result {
    Bytes chromaU, chromaV, back;
  };
  for (PixelPlanesModelEnum model : {PixelPlanesModelEnum::NV12, PixelPlanesModelEnum::NV21}) {
    auto convert = [&](KernelLevelEnum p_level) {
      ForcedLevel forced(p_level);
      Bytes luma(width * height, 0);
      Result result{Bytes(width * height / 2, 0), Bytes(width * height / 2, 0), Bytes(width * height * 4, 0)};
      EXPECT_TRUE(zor::extern_convertRGBToYUV(width, height, packed.data(), 4, 0, TRUE, luma.data(),
                                              result.chromaU.data(), result.chromaV.data(), 0, 0, 0, 0, 0, 0, model,
                                              ColorSpaceEnum::BT_601));
      EXPECT_TRUE(zor::extern_convertYUVToRGB(width, height, luma.data(), result.chromaU.data(), result.chromaV.data(),
                                              0, 0, 0, 0, 0, 0, result.back.data(), 4, 0, TRUE, model,
                                              ColorSpaceEnum::BT_601));
      return result;
    };
    const Result portable = convert(KernelLevelEnum::PORTABLE);
    // Each sample lands at an even offset of its own plane; the odd bytes stay untouched.
    for (size_t i = 1; i < portable.chromaU.size(); i += 2) {
      ASSERT_EQ(portable.chromaU[i], 0) << modelName(model);
      ASSERT_EQ(portable.chromaV[i], 0) << modelName(model);
    }
    for (KernelLevelEnum level : vectorLevels()) {
      const Result result = convert(level);
      EXPECT_EQ(result.chromaU, portable.chromaU) << modelName(model) << " " << levelName(level);
      EXPECT_EQ(result.chromaV, portable.chromaV) << modelName(model) << " " << levelName(level);
      EXPECT_EQ(result.back, portable.back) << modelName(model) << " " << levelName(level);
    }
  }
}

// Frames one and two rows high, one to three pixels wide, in the default layout and planes of
// exactly its size: every pixel at every level is the portable per-pixel rule over its own Y and
// its block's chroma (for one row, the half chroma row each plane of that layout ends in).
TEST(YUVKernelLevels, OneAndTwoRowFramesConvertEveryPixelByThePixelRule) {
  uint32_t seed = 500;
  for (PixelPlanesModelEnum model : ALL_MODELS) {
    for (ColorSpaceEnum colorSpace : ALL_COLOR_SPACES) {
      uint32_t setIndex = 0;
      ASSERT_TRUE(zor::zor_getYUVCoefficientSetOf(colorSpace, setIndex));
      const zor::YUVCoefficientSet& set = zor::YUV_COEFFICIENT_SETS[setIndex];
      for (uint32_t bytesPerPixel : {3u, 4u}) {
        for (uint32_t height : {1u, 2u}) {
          for (uint32_t width : {1u, 2u, 3u}) {
            const DefaultFrame frame(model, width, height);
            const Bytes planes = randomBytes(frame.totalSize, ++seed);
            Bytes expected(size_t{width} * height * bytesPerPixel);
            for (uint32_t y = 0; y < height; ++y) {
              for (uint32_t x = 0; x < width; ++x) {
                zor::yuv_kernels::convertYUVPixel(set, planes[frame.y(x, y)], planes[frame.u(x / 2, 0)],
                                                  planes[frame.v(x / 2, 0)],
                                                  &expected[(size_t{y} * width + x) * bytesPerPixel], bytesPerPixel,
                                                  false);
              }
            }
            for (KernelLevelEnum level : availableLevels()) {
              ForcedLevel forced(level);
              Bytes packed(expected.size(), 0xEE);
              ASSERT_TRUE(zor::extern_convertYUVToRGB(width, height, planes.data(), nullptr, nullptr, 0, 0, 0, 0, 0, 0,
                                                      packed.data(), bytesPerPixel, 0, FALSE, model, colorSpace));
              EXPECT_EQ(packed, expected) << levelName(level) << " " << modelName(model) << " space "
                                          << static_cast<int>(colorSpace) << " bpp " << bytesPerPixel << " "
                                          << width << "x" << height;
            }
          }
        }
      }
    }
  }
}

TEST(YUVKernelLevels, TheProbesChooseUnlessALevelIsForced) {
  const KernelLevelEnum best = availableLevels().back();
  EXPECT_EQ(zor::yuv_kernels::getRGBToYUVLevel(), best);
  // YUV to RGB has no SSSE3 or AVX-VNNI kernel and runs the one below.
  const KernelLevelEnum bestBack = best == KernelLevelEnum::SSSE3     ? KernelLevelEnum::SSE2
                                   : best == KernelLevelEnum::AVX_VNNI ? KernelLevelEnum::AVX2
                                                                      : best;
  EXPECT_EQ(zor::yuv_kernels::getYUVToRGBLevel(), bestBack);
  {
    ForcedLevel forced(KernelLevelEnum::PORTABLE);
    EXPECT_EQ(zor::yuv_kernels::getRGBToYUVLevel(), KernelLevelEnum::PORTABLE);
    EXPECT_EQ(zor::yuv_kernels::getYUVToRGBLevel(), KernelLevelEnum::PORTABLE);
  }
  if (zor::zor_isSSSE3Available()) {
    // The other direction has no SSSE3 kernel and runs the SSE2 one.
    ForcedLevel forced(KernelLevelEnum::SSSE3);
    EXPECT_EQ(zor::yuv_kernels::getRGBToYUVLevel(), KernelLevelEnum::SSSE3);
    EXPECT_EQ(zor::yuv_kernels::getYUVToRGBLevel(), KernelLevelEnum::SSE2);
  }
  if (zor::zor_isAVXVNNIAvailable()) {
    // The plain AVX2 kernel stays reachable below the one the probes choose.
    ForcedLevel forced(KernelLevelEnum::AVX2);
    EXPECT_EQ(zor::yuv_kernels::getRGBToYUVLevel(), KernelLevelEnum::AVX2);
    EXPECT_EQ(zor::yuv_kernels::getYUVToRGBLevel(), KernelLevelEnum::AVX2);
  }
  {
    // A level the processor does not offer is lowered to the best it does.
    ForcedLevel forced(KernelLevelEnum::AVX_VNNI);
    EXPECT_EQ(zor::yuv_kernels::getRGBToYUVLevel(), best);
    EXPECT_EQ(zor::yuv_kernels::getYUVToRGBLevel(), bestBack);
  }
  EXPECT_EQ(zor::yuv_kernels::getRGBToYUVLevel(), best);
}

}  // namespace zor_yuv_kernel_levels_test
