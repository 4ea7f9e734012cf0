// The built-in JPEG and QOI frame codecs after the picture module initialised: QOI pixel-exact,
// with LZ4 and zip over it; JPEG checked with libturbojpeg; and the refusals with their lines.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "zor_common/containers/list.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/negotiation/frame_codec_proposal.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/application/version.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/memory_shortage.h"
#include "zor_core/core_test_support.h"
#include "zor_picture/codec/jpeg_frame_decoder.h"
#include "zor_picture/codec/jpeg_frame_encoder.h"
#include "zor_picture/codec/qoi_frame_decoder.h"
#include "zor_picture/codec/qoi_frame_encoder.h"
#include "zor_picture/diffmap/diffmap.h"
#include "zor_picture/format_info/jpeg_format_info.h"
#include "zor_picture/frame/packed_frame_data.h"
#include "zor_picture/frame/unpacked_frame_data.h"
#include "zor_picture/image/image.h"
#include "zor_picture/io/image_libraries.h"
#include "zor_picture/picture_module.h"

namespace zor_built_in_codecs_test {

using zor::CompressionTypeEnum;
using zor::FrameCodecInfo;
using zor::IFrameDecoder;
using zor::IFrameDecoderContext;
using zor::IFrameEncoder;
using zor::IFrameEncoderContext;
using zor::IImage;
using zor::IObject;
using zor::IPackedFrameData;
using zor::IUnpackedFrameData;
using zor::String;

typedef std::vector<uint8_t> Bytes;

const zor::GUID_t& QOI_ENCODER = ZOR_QOI_FRAME_ENCODER_CLASS_GUID;
const zor::GUID_t& QOI_DECODER = ZOR_QOI_FRAME_DECODER_CLASS_GUID;
const zor::GUID_t& JPEG_ENCODER = ZOR_JPEG_FRAME_ENCODER_CLASS_GUID;
const zor::GUID_t& JPEG_DECODER = ZOR_JPEG_FRAME_DECODER_CLASS_GUID;

// A screen-like RGB picture: flat areas, a gradient and some noise, so every codec path works.
Bytes screenPixels(uint32_t p_width, uint32_t p_height) {
  Bytes pixels(size_t{p_width} * p_height * 3);
  uint32_t seed = 12345;
  for (uint32_t y = 0; y < p_height; ++y) {
    for (uint32_t x = 0; x < p_width; ++x) {
      uint8_t* p = &pixels[(size_t{y} * p_width + x) * 3];
      seed = seed * 1103515245u + 12345u;
      const bool flat = x < p_width / 2;
      p[0] = flat ? 200 : static_cast<uint8_t>(x * 255 / p_width);
      p[1] = flat ? 40 : static_cast<uint8_t>(y * 255 / p_height);
      p[2] = flat ? 90 : static_cast<uint8_t>((seed >> 16) & 0x0f);
    }
  }
  return pixels;
}

class BuiltInCodecs : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(zor::pictureInitialize(m_appData));
  }

  zor::Image* makeImage(uint32_t p_width, uint32_t p_height, const Bytes& p_pixels) {
    zor::Image* image = new zor::Image();
    image->init(p_width, p_height, 0, zor::PixelFormatEnum::RGB_24, zor::ColorSpaceEnum::RGB,
                zor::PixelFormatEnum::NONE, 0);
    for (uint32_t row = 0; row < p_height; ++row) {
      std::copy(p_pixels.begin() + row * p_width * 3, p_pixels.begin() + (row + 1) * p_width * 3,
                image->getData() + size_t{row} * image->getPitch());
    }
    return image;
  }

  // A frame holding p_image (and p_map when given); both keep their own references.
  IUnpackedFrameData* makeFrame(IImage* p_image, zor::IDiffmap* p_map = nullptr) {
    zor::UnpackedFrameData* frame = new zor::UnpackedFrameData();
    zor::UnpackedFrameDataReserved* reserved = frame->getUnpackedFrameDataReserved();
    if (p_image != nullptr) {
      reserved->setWidth(p_image->getWidth());
      reserved->setHeight(p_image->getHeight());
      reserved->setSystemMemory(p_image);
    }
    reserved->setDiffmap(p_map);
    return frame;
  }

  void makeCodec(const zor::GUID_t& p_encoderGUID, const zor::GUID_t& p_decoderGUID, const FrameCodecInfo& p_info) {
    releaseCodec();
    IObject* encoder = zor_createObjectFromGUIDAndTypeName(p_encoderGUID, String());
    IObject* decoder = zor_createObjectFromGUIDAndTypeName(p_decoderGUID, String());
    m_encoder = dynamic_cast<IFrameEncoder*>(encoder);
    m_decoder = dynamic_cast<IFrameDecoder*>(decoder);
    ASSERT_NE(m_encoder, nullptr);
    ASSERT_NE(m_decoder, nullptr);
    ASSERT_TRUE(m_encoder->initialize(p_info));
    ASSERT_TRUE(m_decoder->initialize(p_info));
    m_encoderContext = m_encoder->createFrameEncoderContext();
    m_decoderContext = m_decoder->createFrameDecoderContext();
  }

  void releaseCodec() {
    for (IObject* object : std::vector<IObject*>{m_encoderContext, m_decoderContext, m_encoder, m_decoder}) {
      if (object != nullptr) {
        object->release();
      }
    }
    m_encoder = nullptr;
    m_decoder = nullptr;
    m_encoderContext = nullptr;
    m_decoderContext = nullptr;
  }

  void TearDown() override {
    releaseCodec();
    InstalledApplicationData::TearDown();
  }

  static Bytes rowsOf(const IImage* p_image, size_t p_rowBytes) {
    Bytes out;
    for (uint32_t row = 0; row < p_image->getHeight(); ++row) {
      const uint8_t* start = p_image->getData() + size_t{row} * p_image->getPitch();
      out.insert(out.end(), start, start + p_rowBytes);
    }
    return out;
  }

  static Bytes bytesOf(const IPackedFrameData* p_packed) {
    const zor::Array<uint8_t>& data = p_packed->getPackedData();
    return Bytes(data.getData(), data.getData() + data.getSize());
  }

  static FrameCodecInfo infoWith(const char* p_name, std::vector<CompressionTypeEnum> p_compressions) {
    FrameCodecInfo info;
    info.m_codecName = p_name;
    for (CompressionTypeEnum compression : p_compressions) {
      info.m_compressions.pushBack(compression, nullptr);
    }
    return info;
  }

  IFrameEncoder* m_encoder = nullptr;
  IFrameDecoder* m_decoder = nullptr;
  IFrameEncoderContext* m_encoderContext = nullptr;
  IFrameDecoderContext* m_decoderContext = nullptr;
};

struct PackingCase {
  const char* m_name;
  std::vector<CompressionTypeEnum> m_compressions;
  const char* m_packing;  // null: the bytes are the QOI picture itself
};

TEST_F(BuiltInCodecs, QoiFramesComeBackPixelExactWhateverPackingWasAgreed) {
  const std::vector<PackingCase> cases = {
      {"none", {}, nullptr},
      {"rle is no packing", {CompressionTypeEnum::RLE}, nullptr},
      {"lz4", {CompressionTypeEnum::LZ4}, "lz4"},
      {"zip first", {CompressionTypeEnum::ZIP, CompressionTypeEnum::LZ4}, "zip"},
  };
  const Bytes pixels = screenPixels(67, 45);
  zor::Image* image = makeImage(67, 45, pixels);
  for (const PackingCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    makeCodec(QOI_ENCODER, QOI_DECODER, infoWith("qoi", c.m_compressions));
    IUnpackedFrameData* frame = makeFrame(image);
    IPackedFrameData* packed = m_encoderContext->encode(frame);
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(packed->getWidth(), 67u);
    EXPECT_EQ(packed->getHeight(), 45u);
    const Bytes wire = bytesOf(packed);
    if (c.m_packing == nullptr) {
      ASSERT_GE(wire.size(), 4u);
      EXPECT_EQ(std::string(wire.begin(), wire.begin() + 4), "qoif");
      EXPECT_EQ(packed->getUncompressedSize(), 0u);
    } else {
      // The wire bytes unpack with the named codec into a QOI picture of the stated size.
      Bytes original(packed->getUncompressedSize());
      ASSERT_GT(original.size(), 0u);
      EXPECT_EQ(zor_decompressData(String(c.m_packing), wire.data(), wire.size(), original.data(), original.size()),
                original.size());
      EXPECT_EQ(std::string(original.begin(), original.begin() + 4), "qoif");
    }
    IUnpackedFrameData* decoded = m_decoderContext->decode(packed);
    ASSERT_NE(decoded, nullptr);
    IImage* out = decoded->getSystemMemory(FALSE, FALSE);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(decoded->getWidth(), 67u);
    EXPECT_EQ(out->getFormat(), zor::PixelFormatEnum::RGB_24);
    EXPECT_EQ(rowsOf(out, 67 * 3), pixels);
    decoded->release();
    packed->release();
    frame->release();
  }
  image->release();
}

TEST_F(BuiltInCodecs, BgraFramesEncodeAsTheSaverWritesThemFrameAfterFrameAndAcrossSizes) {
  // The contexts keep their copy of a frame from one frame to the next: a second frame of the same
  // size must not carry the first one's pixels, and a frame of another size must not be cut to it.
  const struct {
    uint32_t m_width;
    uint32_t m_height;
    uint32_t m_seed;
  } frames[] = {{9, 6, 1}, {9, 6, 2}, {5, 11, 3}, {40, 24, 4}};
  for (const char* codec : {"qoi", "jpeg"}) {
    SCOPED_TRACE(codec);
    const bool qoi = std::string(codec) == "qoi";
    if (qoi) {
      makeCodec(QOI_ENCODER, QOI_DECODER, infoWith("qoi", {}));
    } else {
      makeCodec(JPEG_ENCODER, JPEG_DECODER, infoWith("jpeg", {}));
    }
    // The saver's options at the context's quality.
    zor::JpegFormatInfo* options = new zor::JpegFormatInfo();
    options->setQuality(m_encoderContext->getQuality());
    for (const auto& f : frames) {
      SCOPED_TRACE(f.m_seed);
      zor::Image* image = new zor::Image();
      image->init(f.m_width, f.m_height, 0, zor::PixelFormatEnum::BGRA_32, zor::ColorSpaceEnum::RGB,
                  zor::PixelFormatEnum::NONE, 0);
      uint32_t seed = f.m_seed;
      for (uint64_t i = 0; i < image->getSize(); ++i) {
        seed = seed * 1103515245u + 12345u;
        image->getData()[i] = static_cast<uint8_t>(seed >> 16);
      }
      zor::Array<unsigned char> expected;
      ASSERT_TRUE(zor_exportToData(ZOR_IMAGE_CLASS_GUID, image, expected, String(qoi ? "qoi" : "jpg"),
                                   qoi ? nullptr : options));
      IUnpackedFrameData* frame = makeFrame(image);
      IPackedFrameData* packed = m_encoderContext->encode(frame);
      ASSERT_NE(packed, nullptr);
      EXPECT_EQ(bytesOf(packed), Bytes(expected.getData(), expected.getData() + expected.getSize()));
      packed->release();
      frame->release();
      image->release();
    }
    options->release();
    releaseCodec();
  }
}

using zor_test::addressSpaceInUse;

// A server's frame that finds no memory for its picture is dropped with a WARN and the process
// goes on: the next frame, with memory back, encodes. The frame is large enough that the codec's
// block (an RGB frame) or the RGBA copy (a BGRA one) cannot be had under the bound. The child is a
// fresh process whose sanitizer, like the C library, answers such a request with null; its bound
// is counted from what it has mapped, as a sanitizer's shadow already maps terabytes.
TEST_F(BuiltInCodecs, AQoiFrameWithoutMemoryForItsPictureIsDroppedAndTheNextOneEncodes) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char* asanOptions = getenv("ASAN_OPTIONS");
  const std::string saved = asanOptions != nullptr ? asanOptions : "";
  setenv("ASAN_OPTIONS", (saved + (saved.empty() ? "" : ":") + "allocator_may_return_null=1").c_str(), 1);
  const struct {
    zor::PixelFormatEnum m_format;
    const char* m_refusal;
  } cases[] = {{zor::PixelFormatEnum::RGB_24, "Unable to save image to data in qoi format"},
               {zor::PixelFormatEnum::BGRA_32, "No memory for the 4096x4096 RGBA copy of the frame"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.m_format));
    const auto encodeWithoutMemory = [&]() -> int {
      makeCodec(QOI_ENCODER, QOI_DECODER, infoWith("qoi", {}));
      zor::Image* image = new zor::Image();
      image->init(4096, 4096, 0, c.m_format, zor::ColorSpaceEnum::RGB, zor::PixelFormatEnum::NONE, 0);
      std::fill(image->getData(), image->getData() + image->getSize(), uint8_t{0x3c});
      IUnpackedFrameData* frame = makeFrame(image);
      rlimit unbounded{};
      getrlimit(RLIMIT_AS, &unbounded);
      const uint64_t inUse = addressSpaceInUse();
      const rlimit bound{inUse + 40 * 1024 * 1024, unbounded.rlim_max};
      if (inUse == 0 || setrlimit(RLIMIT_AS, &bound) != 0) {
        return 1;
      }
      IPackedFrameData* packed = nullptr;
      const std::string log = zor_core_test::captureStdout([&] { packed = m_encoderContext->encode(frame); });
      if (packed != nullptr) {
        return 2;
      }
      if (!zor_core_test::contains(log, "WARN") || !zor_core_test::contains(log, c.m_refusal) ||
          !zor_core_test::contains(log, "Unable to encode qoi data")) {
        fprintf(stderr, "%s", log.c_str());
        return 3;
      }
      setrlimit(RLIMIT_AS, &unbounded);
      packed = m_encoderContext->encode(frame);
      zor::Array<unsigned char> expected;
      if (packed == nullptr || !zor_exportToData(ZOR_IMAGE_CLASS_GUID, image, expected, String("qoi"), nullptr) ||
          bytesOf(packed) != Bytes(expected.getData(), expected.getData() + expected.getSize())) {
        return 4;
      }
      packed->release();
      frame->release();
      image->release();
      releaseCodec();
      return 0;
    };
    EXPECT_EXIT(_exit(encodeWithoutMemory()), testing::ExitedWithCode(0), "");
  }
  if (asanOptions != nullptr) {
    setenv("ASAN_OPTIONS", saved.c_str(), 1);
  } else {
    unsetenv("ASAN_OPTIONS");
  }
}

// A JPEG frame whose converted copy (a BGRA frame's RGB one) or whose growing output (after a
// frame of the same size kept the copy) finds no memory is dropped with a WARN, and the process
// goes on: with memory back the same frame encodes.
TEST_F(BuiltInCodecs, AJpegFrameWithoutMemoryForItsCopyOrItsOutputIsDroppedAndTheNextOneEncodes) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  zor_test::NullOnExhaustion nullOnExhaustion;
  const struct {
    const char* m_name;
    zor::PixelFormatEnum m_format;
    uint32_t m_side;
    bool m_warm;
    uint64_t m_headroom;
  } cases[] = {{"the copy", zor::PixelFormatEnum::BGRA_32, 4096, false, 40u << 20},
               {"the output", zor::PixelFormatEnum::RGB_24, 2048, true, 1u << 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    const auto encodeWithoutMemory = [&]() -> int {
      makeCodec(JPEG_ENCODER, JPEG_DECODER, infoWith("jpeg", {}));
      zor::Image* image = new zor::Image();
      image->init(c.m_side, c.m_side, 0, c.m_format, zor::ColorSpaceEnum::RGB, zor::PixelFormatEnum::NONE, 0);
      uint32_t seed = 7;
      for (uint64_t i = 0; i < image->getSize(); ++i) {
        seed = seed * 1103515245u + 12345u;
        image->getData()[i] = static_cast<uint8_t>(seed >> 16);
      }
      IUnpackedFrameData* frame = makeFrame(image);
      IPackedFrameData* warm = c.m_warm ? m_encoderContext->encode(frame) : nullptr;
      if (c.m_warm && warm == nullptr) {
        return 1;
      }
      rlimit saved{};
      if (!zor_test::limitAddressSpace(c.m_headroom, &saved)) {
        return 2;
      }
      IPackedFrameData* packed = nullptr;
      const std::string log = zor_core_test::captureStdout([&] { packed = m_encoderContext->encode(frame); });
      if (packed != nullptr) {
        return 3;
      }
      if (!zor_core_test::contains(log, "WARN") ||
          !zor_core_test::contains(log, "Unable to encode jpeg data. The picture cannot be written")) {
        fprintf(stderr, "%s", log.c_str());
        return 4;
      }
      if (!zor_test::restoreAddressSpace(saved)) {
        return 5;
      }
      packed = m_encoderContext->encode(frame);
      if (packed == nullptr || (warm != nullptr && bytesOf(packed) != bytesOf(warm))) {
        return 6;
      }
      packed->release();
      if (warm != nullptr) {
        warm->release();
      }
      frame->release();
      image->release();
      releaseCodec();
      return 0;
    };
    EXPECT_EXIT(_exit(encodeWithoutMemory()), testing::ExitedWithCode(0), "");
  }
}

TEST_F(BuiltInCodecs, PackedQoiFramesWithAWrongOrMissingSizeAreRefusedWithTheirLines) {
  makeCodec(QOI_ENCODER, QOI_DECODER, infoWith("qoi", {CompressionTypeEnum::LZ4}));
  zor::Image* image = makeImage(16, 8, screenPixels(16, 8));
  IUnpackedFrameData* frame = makeFrame(image);
  IPackedFrameData* packed = m_encoderContext->encode(frame);
  ASSERT_NE(packed, nullptr);
  const uint32_t size = packed->getUncompressedSize();

  packed->getPackedFrameDataReserved()->setUncompressedSize(0);
  std::string log = zor_core_test::captureStdout([&] { EXPECT_EQ(m_decoderContext->decode(packed), nullptr); });
  EXPECT_NE(log.find("Unable to retrieve original data size. Cannot decode"), std::string::npos) << log;

  packed->getPackedFrameDataReserved()->setUncompressedSize(size + 1);
  log = zor_core_test::captureStdout([&] { EXPECT_EQ(m_decoderContext->decode(packed), nullptr); });
  const std::string line = "Original uncompressed data size:" + std::to_string(size + 1) +
                           " is different than decompressed data size:";
  EXPECT_NE(log.find(line), std::string::npos) << log;

  // The peer's size is bounded before anything is allocated: the 16 x 8 frame's largest QOI picture
  // takes 5 bytes a pixel, its header and its end marker.
  const uint32_t largest = 16 * 8 * 5 + 14 + 8;
  packed->getPackedFrameDataReserved()->setUncompressedSize(largest);
  log = zor_core_test::captureStdout([&] { EXPECT_EQ(m_decoderContext->decode(packed), nullptr); });
  EXPECT_NE(log.find("is different than decompressed data size:"), std::string::npos) << log;
  for (uint32_t beyond : {largest + 1, UINT32_MAX}) {
    packed->getPackedFrameDataReserved()->setUncompressedSize(beyond);
    log = zor_core_test::captureStdout([&] { EXPECT_EQ(m_decoderContext->decode(packed), nullptr); });
    EXPECT_NE(log.find("Original uncompressed data size:" + std::to_string(beyond) + " is beyond the " +
                       std::to_string(largest) + " bytes of the frame's largest picture. Cannot decode"),
              std::string::npos)
        << log;
  }

  packed->getPackedFrameDataReserved()->setUncompressedSize(size);
  packed->getPackedFrameDataReserved()->getMutablePackedData()->clear();
  const zor::Array<uint8_t> garbage = [] {
    zor::Array<uint8_t> bytes;
    const uint8_t values[] = {1, 2, 3};
    bytes.pushBackRange(values, 3);
    return bytes;
  }();
  packed->getPackedFrameDataReserved()->setPackedData(garbage);
  log = zor_core_test::captureStdout([&] { EXPECT_EQ(m_decoderContext->decode(packed), nullptr); });
  EXPECT_NE(log.find("Original uncompressed data size:"), std::string::npos) << log;

  log = zor_core_test::captureStdout([&] { EXPECT_EQ(m_decoderContext->decode(nullptr), nullptr); });
  EXPECT_NE(log.find("Cannot decode from NULL packedFrame"), std::string::npos) << log;
  packed->release();
  frame->release();
  image->release();
}

TEST_F(BuiltInCodecs, FramesWithoutContentOrWithForeignBytesAreRefused) {
  makeCodec(QOI_ENCODER, QOI_DECODER, infoWith("qoi", {}));
  IUnpackedFrameData* empty = makeFrame(nullptr);
  std::string log = zor_core_test::captureStdout([&] { EXPECT_EQ(m_encoderContext->encode(empty), nullptr); });
  EXPECT_NE(log.find("Cannot encode frame data with NULL content"), std::string::npos) << log;
  empty->release();

  zor::PackedFrameData* packed = new zor::PackedFrameData();
  zor::Array<uint8_t> bytes;
  const uint8_t values[] = {'n', 'o', 't', ' ', 'q', 'o', 'i', '!'};
  bytes.pushBackRange(values, sizeof(values));
  packed->getPackedFrameDataReserved()->setPackedData(bytes);
  log = zor_core_test::captureStdout([&] { EXPECT_EQ(m_decoderContext->decode(packed), nullptr); });
  EXPECT_NE(log.find("Unable to decode qoi data. Decoded object is NULL"), std::string::npos) << log;

  // A picture that is not the size the packed frame declares is not handed out as that frame.
  zor::Image* image = makeImage(16, 8, screenPixels(16, 8));
  IUnpackedFrameData* frame = makeFrame(image);
  IPackedFrameData* good = m_encoderContext->encode(frame);
  ASSERT_NE(good, nullptr);
  good->getPackedFrameDataReserved()->setWidth(32);
  log = zor_core_test::captureStdout([&] { EXPECT_EQ(m_decoderContext->decode(good), nullptr); });
  EXPECT_NE(log.find("Picture size:16x8 is not the frame size:32x8"), std::string::npos) << log;
  good->release();
  frame->release();
  image->release();
  packed->release();
}

// A few header bytes can state a picture of a gigabyte: a picture larger than any the encoder writes
// for the frame is refused before the decoder allocates or works on it.
TEST_F(BuiltInCodecs, PicturesStatedLargerThanTheFrameAreRefusedBeforeDecoding) {
  struct Case {
    const zor::GUID_t* m_encoder;
    const zor::GUID_t* m_decoder;
    const char* m_name;
    std::vector<CompressionTypeEnum> m_compressions;
    const char* m_codec;
    uint32_t m_width;  // each case its own, as the log folds a repeated line
  };
  const Case cases[] = {{&QOI_ENCODER, &QOI_DECODER, "qoi", {}, "qoi", 64},
                        {&QOI_ENCODER, &QOI_DECODER, "qoi", {CompressionTypeEnum::LZ4}, "qoi", 80},
                        {&JPEG_ENCODER, &JPEG_DECODER, "jpeg", {}, "jpeg", 64}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.m_name) + (c.m_compressions.empty() ? "" : " lz4"));
    makeCodec(*c.m_encoder, *c.m_decoder, infoWith(c.m_name, c.m_compressions));
    // One flat colour: the compressed QOI bytes stay within what a 16 x 8 frame may take, so only
    // the stated picture size gives the picture away.
    zor::Image* image = makeImage(c.m_width, 32, Bytes(size_t{c.m_width} * 32 * 3, 77));
    IUnpackedFrameData* frame = makeFrame(image);
    IPackedFrameData* packed = m_encoderContext->encode(frame);
    ASSERT_NE(packed, nullptr);
    packed->getPackedFrameDataReserved()->setWidth(16);
    packed->getPackedFrameDataReserved()->setHeight(8);
    const std::string log =
        zor_core_test::captureStdout([&] { EXPECT_EQ(m_decoderContext->decode(packed), nullptr); });
    EXPECT_NE(log.find(std::string("Unable to decode ") + c.m_codec +
                       " data. Picture size:" + std::to_string(c.m_width) +
                       "x32 is beyond the frame's largest picture"),
              std::string::npos)
        << log;
    packed->release();
    frame->release();
    image->release();
  }
}

// A frame as large as the decoders allow, whose JPEG states that size in its header and then holds
// no scan: the header is all the bytes there are, far too few for the picture's blocks, and the
// picture is refused before the decoder allocates for it.
TEST_F(BuiltInCodecs, JpegFramesTooShortForTheirBlocksAreRefusedBeforeDecoding) {
  makeCodec(JPEG_ENCODER, JPEG_DECODER, infoWith("jpeg", {}));
  std::ifstream in(ZOR_TEST_DATA_DIR "/images/rgb.jpg", std::ios::binary);
  Bytes jpeg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(jpeg.size(), 623u);
  // The frame header's height and width, then everything up to the scan data.
  jpeg[163] = 0x40, jpeg[164] = 0, jpeg[165] = 0x40, jpeg[166] = 0;
  jpeg.resize(623);
  zor::PackedFrameData* packed = new zor::PackedFrameData();
  zor::Array<uint8_t> bytes;
  bytes.pushBackRange(jpeg.data(), jpeg.size());
  packed->getPackedFrameDataReserved()->setPackedData(bytes);
  packed->getPackedFrameDataReserved()->setWidth(16384);
  packed->getPackedFrameDataReserved()->setHeight(16384);
  const std::string log = zor_core_test::captureStdout([&] { EXPECT_EQ(m_decoderContext->decode(packed), nullptr); });
  EXPECT_NE(log.find("623 bytes cannot hold a 16384x16384 jpeg image"), std::string::npos) << log;
  EXPECT_NE(log.find("Unable to decode jpeg data. Decoded object is NULL"), std::string::npos) << log;
  packed->release();
}

TEST_F(BuiltInCodecs, PackedBlocksWithAMapOfAnotherSizeGiveNoFrameAndChangedBlocksComeBackInPlace) {
  FrameCodecInfo info = infoWith("qoi", {});
  info.m_packedBlocks = TRUE;
  makeCodec(QOI_ENCODER, QOI_DECODER, info);
  zor::Image* image = makeImage(40, 20, screenPixels(40, 20));

  zor::Diffmap* wrongSize = new zor::Diffmap();
  ASSERT_TRUE(wrongSize->init(80, 20, 16, 16, 0));
  IUnpackedFrameData* frame = makeFrame(image, wrongSize);
  std::string log = zor_core_test::captureStdout([&] { EXPECT_EQ(m_encoderContext->encode(frame), nullptr); });
  EXPECT_NE(log.find("diffmap does not match"), std::string::npos) << log;
  frame->release();
  wrongSize->release();

  // A map without changes gives the blank block picture of at least 32 x 32.
  zor::Diffmap* unchanged = new zor::Diffmap();
  ASSERT_TRUE(unchanged->init(40, 20, 16, 16, 0));
  frame = makeFrame(image, unchanged);
  IPackedFrameData* packed = m_encoderContext->encode(frame);
  ASSERT_NE(packed, nullptr);
  EXPECT_EQ(packed->getWidth(), 40u);
  IObject* blank = zor_importFromData(ZOR_IMAGE_CLASS_GUID, zor::VariableTypeEnum(0), packed->getPackedData(),
                                      String("qoi"), nullptr);
  IImage* blankImage = dynamic_cast<IImage*>(blank);
  ASSERT_NE(blankImage, nullptr);
  EXPECT_EQ(blankImage->getWidth(), 32u);
  EXPECT_EQ(blankImage->getHeight(), 32u);
  EXPECT_EQ(rowsOf(blankImage, 32 * 3), Bytes(32 * 32 * 3, 0));
  blank->release();
  // A peer's frame size beyond the decoders' limit allocates no full-size picture, whatever its map.
  zor::Diffmap* huge = new zor::Diffmap();
  ASSERT_TRUE(huge->init(16384, 16385, 16384, 16384, 0));
  packed->getPackedFrameDataReserved()->setWidth(16384);
  packed->getPackedFrameDataReserved()->setHeight(16385);
  packed->getPackedFrameDataReserved()->setDiffmap(huge);
  log = zor_core_test::captureStdout([&] { EXPECT_EQ(m_decoderContext->decode(packed), nullptr); });
  EXPECT_NE(log.find("Unable to decode qoi data. Frame size:16384x16385 is beyond the decoders' limit"),
            std::string::npos)
      << log;
  huge->release();
  packed->release();
  frame->release();

  // A changed block travels packed and comes back in place in the full-size picture once the caller
  // hands the packed frame its map, as the display channel does; the other blocks of the stream's
  // new picture are blank, not whatever the heap's bytes held (the sanitizer's fill shows those).
  unchanged->getData()[0] = 1;
  frame = makeFrame(image, unchanged);
  IPackedFrameData* changed = m_encoderContext->encode(frame);
  ASSERT_NE(changed, nullptr);
  changed->getPackedFrameDataReserved()->setDiffmap(unchanged);
  IUnpackedFrameData* decoded = m_decoderContext->decode(changed);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->getWidth(), 40u);
  EXPECT_EQ(decoded->getHeight(), 20u);
  const IImage* picture = decoded->getSystemMemory(FALSE, FALSE);
  ASSERT_NE(picture, nullptr);
  for (uint32_t y = 0; y < 16; ++y) {
    const uint8_t* got = picture->getData() + static_cast<size_t>(y) * picture->getPitch();
    const uint8_t* sent = image->getData() + static_cast<size_t>(y) * image->getPitch();
    EXPECT_EQ(Bytes(got, got + 16 * 3), Bytes(sent, sent + 16 * 3)) << "row " << y;
    EXPECT_EQ(Bytes(got + 16 * 3, got + 40 * 3), Bytes(24 * 3, 0)) << "row " << y;
  }
  for (uint32_t y = 16; y < 20; ++y) {
    const uint8_t* got = picture->getData() + static_cast<size_t>(y) * picture->getPitch();
    EXPECT_EQ(Bytes(got, got + 40 * 3), Bytes(40 * 3, 0)) << "row " << y;
  }
  decoded->release();
  changed->release();
  frame->release();
  unchanged->release();
  image->release();
}

TEST_F(BuiltInCodecs, QoiEncoderAnswersLosslessProposalsAndAFixedQuality) {
  makeCodec(QOI_ENCODER, QOI_DECODER, infoWith("qoi", {}));
  EXPECT_EQ(std::string(m_encoder->getLibName().getData()), "qoi");
  EXPECT_EQ(m_encoder->getLibVersion(), zor_encodeVersion64(2025, 1, 11));
  EXPECT_EQ(std::string(m_encoder->getCodecName().getData()), "qoi");
  EXPECT_EQ(m_encoderContext->getQuality(), 255);
  EXPECT_FALSE(m_encoderContext->setQuality(10));
  EXPECT_EQ(m_encoderContext->getQuality(), 255);
  m_encoder->setAdapterID(9);
  zor::List<zor::FrameCodecProposal*> proposals;
  m_encoder->getCodecProposals(proposals);
  ASSERT_EQ(proposals.getSize(), 1u);
  zor::FrameCodecProposal* proposal = *proposals.beginConst();
  EXPECT_EQ(proposal->m_adapterID, 9u);
  EXPECT_EQ(proposal->m_lossless, zor::ProposalTypeEnum::MANDATORY);
  EXPECT_EQ(proposal->m_compressionZip, zor::ProposalTypeEnum::OPTIONAL);
  EXPECT_EQ(proposal->m_variableQuality, zor::ProposalTypeEnum::NONE);
  delete proposal;
  EXPECT_EQ(m_encoderContext->getEncoder(), m_encoder);
  EXPECT_TRUE(m_encoderContext->deinitialize());
  EXPECT_EQ(m_encoderContext->getEncoder(), nullptr);
}

// What stb_image_write makes of p_pixels at p_quality, for the frames to be compared with.
Bytes stbJpeg(const Bytes& p_pixels, int p_width, int p_height, int p_quality) {
  Bytes out;
  stbi_write_jpg_to_func(
      [](void* p_context, void* p_bytes, int p_size) {
        Bytes* bytes = static_cast<Bytes*>(p_context);
        bytes->insert(bytes->end(), static_cast<uint8_t*>(p_bytes), static_cast<uint8_t*>(p_bytes) + p_size);
      },
      &out, p_width, p_height, 3, p_pixels.data(), p_quality);
  return out;
}

TEST_F(BuiltInCodecs, JpegFramesDecodeWithLibjpegAtTheContextsQuality) {
  makeCodec(JPEG_ENCODER, JPEG_DECODER, infoWith("jpeg", {}));
  EXPECT_EQ(std::string(m_encoder->getLibName().getData()), "stb_image");
  EXPECT_EQ(m_encoderContext->getQuality(), 60);
  const Bytes pixels = screenPixels(64, 32);
  zor::Image* image = makeImage(64, 32, pixels);
  IUnpackedFrameData* frame = makeFrame(image);

  // The context's quality reaches the writer: each frame is the writer's own output at it, a
  // picture for the reference decoder, and the lower quality gives the smaller one.
  std::vector<size_t> sizes;
  for (uint8_t quality : {uint8_t{20}, uint8_t{85}}) {
    SCOPED_TRACE(int(quality));
    EXPECT_TRUE(m_encoderContext->setQuality(quality));
    IPackedFrameData* atQuality = m_encoderContext->encode(frame);
    ASSERT_NE(atQuality, nullptr);
    Bytes wire = bytesOf(atQuality);
    EXPECT_EQ(wire, stbJpeg(pixels, 64, 32, quality));
    tjhandle reference = tjInitDecompress();
    Bytes decoded(64 * 32 * 3);
    EXPECT_EQ(tjDecompress2(reference, wire.data(), wire.size(), decoded.data(), 64, 0, 32, TJPF_RGB, 0), 0);
    tjDestroy(reference);
    sizes.push_back(wire.size());
    atQuality->release();
  }
  EXPECT_LT(sizes[0], sizes[1]);
  IPackedFrameData* packed = m_encoderContext->encode(frame);
  ASSERT_NE(packed, nullptr);

  Bytes wire = bytesOf(packed);
  tjhandle reference = tjInitDecompress();
  int width = 0;
  int height = 0;
  int subsampling = 0;
  int colorspace = 0;
  ASSERT_EQ(tjDecompressHeader3(reference, wire.data(), wire.size(), &width, &height, &subsampling, &colorspace), 0);
  EXPECT_EQ(width, 64);
  EXPECT_EQ(height, 32);
  Bytes referencePixels(64 * 32 * 3);
  // Frames come back with each chroma sample over its own 2 x 2 pixels, the library's fast
  // upsampling.
  ASSERT_EQ(tjDecompress2(reference, wire.data(), wire.size(), referencePixels.data(), 64, 0, 32, TJPF_RGB,
                          TJFLAG_FASTUPSAMPLE),
            0);
  tjDestroy(reference);

  IUnpackedFrameData* decoded = m_decoderContext->decode(packed);
  ASSERT_NE(decoded, nullptr);
  const Bytes ours = rowsOf(decoded->getSystemMemory(FALSE, FALSE), 64 * 3);
  // Two decoders of one picture differ by rounding only; both stay near the source.
  for (size_t i = 0; i < ours.size(); ++i) {
    ASSERT_LE(std::abs(int(ours[i]) - int(referencePixels[i])), 8) << i;
  }
  long error = 0;
  for (size_t i = 0; i < pixels.size(); ++i) {
    error += std::abs(int(pixels[i]) - int(referencePixels[i]));
  }
  EXPECT_LT(error / long(pixels.size()), 8);
  decoded->release();
  packed->release();

  zor::PackedFrameData* foreign = new zor::PackedFrameData();
  std::string log = zor_core_test::captureStdout([&] { EXPECT_EQ(m_decoderContext->decode(foreign), nullptr); });
  EXPECT_NE(log.find("Unable to decode jpeg data. Decoded object is NULL"), std::string::npos) << log;
  foreign->release();
  frame->release();
  image->release();
}

Bytes readFixture(const std::string& p_name) {
  std::ifstream in(std::string(ZOR_TEST_DATA_DIR "/frames/") + p_name, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The peak signal-to-noise ratio of the RGB pixels of p_got against p_sent (rows p_width * 3 bytes)
// over the 32 x 32 blocks that p_blocks flags, every block when it is empty.
double blocksPsnr(const Bytes& p_got, const Bytes& p_sent, uint32_t p_width, uint32_t p_height,
                  const std::vector<uint8_t>& p_blocks) {
  const uint32_t across = (p_width + 31) / 32;
  double sum = 0.0;
  size_t count = 0;
  for (uint32_t y = 0; y < p_height; ++y) {
    for (uint32_t x = 0; x < p_width; ++x) {
      if (!p_blocks.empty() && p_blocks[(y / 32) * across + x / 32] == 0) {
        continue;
      }
      for (size_t c = 0; c < 3; ++c) {
        const size_t i = (size_t{y} * p_width + x) * 3 + c;
        const double d = double(p_got[i]) - double(p_sent[i]);
        sum += d * d;
        ++count;
      }
    }
  }
  return sum == 0.0 ? 200.0 : 10.0 * std::log10(255.0 * 255.0 * double(count) / sum);
}

// The road's frames as the built-in encoder wrote them (tests/data/frames; the source beside each
// as QOI): the test pattern of the road tests, 40 x 24 colour cells under white dashes, whole at
// the road's best quality and packed in 32 x 32 blocks; the rectangle the road test draws on it,
// its blocks packed alone at a low quality; a crop of the benchmarks' screen-like frame (475 x 171
// pixels from 760,380: text, a gradient and a photo-like area), of odd size and unpacked. Each comes back as close to the source as libjpeg-turbo's decode with
// the TurboJPEG plug-in's flags, whose chroma covers its own 2 x 2 pixels: smoothing it with the
// neighbouring samples (the library's default, and stb_image's) blurs the colour edges of the
// cells and mixes each packed block with the unrelated ones beside it in the packed picture.
TEST_F(BuiltInCodecs, RoadFramesDecodeAsCloseToTheScreenAsTheTurboJpegDecode) {
  struct FrameCase {
    const char* m_jpeg;
    const char* m_source;
    bool m_rectangle;  // the road test's rectangle drawn over the source
    uint32_t m_blockLeft, m_blockTop, m_blockRight, m_blockBottom;  // changed blocks; none: unpacked
    double m_floor;
  } cases[] = {
      {"road_pattern_q90.jpg", "road_pattern_q90.qoi", false, 0, 0, 39, 22, 40.5},
      {"road_rectangle_q60.jpg", "road_pattern_q90.qoi", true, 9, 6, 17, 10, 31.0},
      {"screen_q80.jpg", "screen_q80.qoi", false, 0, 0, 0, 0, 36.5},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.m_jpeg);
    const bool packedBlocks = c.m_blockRight != 0;
    FrameCodecInfo info = infoWith("jpeg", {});
    info.m_packedBlocks = packedBlocks ? TRUE : FALSE;
    makeCodec(JPEG_ENCODER, JPEG_DECODER, info);
    const Bytes sourceQoi = readFixture(c.m_source);
    zor::Array<uint8_t> sourceBytes;
    sourceBytes.pushBackRange(sourceQoi.data(), sourceQoi.size());
    IImage* source = dynamic_cast<IImage*>(
        zor_importFromData(ZOR_IMAGE_CLASS_GUID, zor::VariableTypeEnum(0), sourceBytes, String("qoi"), nullptr));
    ASSERT_NE(source, nullptr);
    ASSERT_EQ(source->getFormat(), zor::PixelFormatEnum::RGB_24);
    const uint32_t width = source->getWidth();
    const uint32_t height = source->getHeight();
    Bytes sent = rowsOf(source, size_t{width} * 3);
    source->release();
    if (c.m_rectangle) {
      auto fill = [&](uint32_t p_left, uint32_t p_top, uint32_t p_width, uint32_t p_height, uint32_t p_rgb) {
        for (uint32_t y = p_top; y < p_top + p_height; ++y) {
          for (uint32_t x = p_left; x < p_left + p_width; ++x) {
            uint8_t* pixel = &sent[(size_t{y} * width + x) * 3];
            pixel[0] = uint8_t(p_rgb >> 16), pixel[1] = uint8_t(p_rgb >> 8), pixel[2] = uint8_t(p_rgb);
          }
        }
      };
      fill(300, 200, 250, 130, 0x20c040);
      fill(301, 201, 10, 10, 0xff00ff);
    }

    const Bytes jpeg = readFixture(c.m_jpeg);
    ASSERT_FALSE(jpeg.empty());
    zor::PackedFrameData* packed = new zor::PackedFrameData();
    zor::Array<uint8_t> wire;
    wire.pushBackRange(jpeg.data(), jpeg.size());
    packed->getPackedFrameDataReserved()->setPackedData(wire);
    packed->getPackedFrameDataReserved()->setWidth(width);
    packed->getPackedFrameDataReserved()->setHeight(height);
    zor::Diffmap* map = nullptr;
    std::vector<uint8_t> blocks;
    if (packedBlocks) {
      map = new zor::Diffmap();
      ASSERT_TRUE(map->init(width, height, 32, 32, 0));
      for (uint32_t row = c.m_blockTop; row <= c.m_blockBottom; ++row) {
        for (uint32_t column = c.m_blockLeft; column <= c.m_blockRight; ++column) {
          map->getData()[row * map->getHBlocks() + column] = 1;
        }
      }
      blocks.assign(map->getData(), map->getData() + map->getSize());
      packed->getPackedFrameDataReserved()->setDiffmap(map);
    }

    IUnpackedFrameData* decoded = m_decoderContext->decode(packed);
    ASSERT_NE(decoded, nullptr);
    const IImage* picture = decoded->getSystemMemory(FALSE, FALSE);
    ASSERT_EQ(picture->getFormat(), zor::PixelFormatEnum::RGB_24);
    const Bytes ours = rowsOf(picture, size_t{width} * 3);
    decoded->release();

    // libjpeg-turbo's pictures of the same bytes, put in place by the same block walk.
    auto turboJpeg = [&](int p_flags) {
      tjhandle handle = tjInitDecompress();
      int pictureWidth = 0;
      int pictureHeight = 0;
      int subsampling = 0;
      int colorspace = 0;
      EXPECT_EQ(tjDecompressHeader3(handle, jpeg.data(), jpeg.size(), &pictureWidth, &pictureHeight, &subsampling,
                                    &colorspace),
                0);
      EXPECT_EQ(subsampling, TJSAMP_420);
      zor::Image* library = new zor::Image();
      library->init(uint32_t(pictureWidth), uint32_t(pictureHeight), 0, zor::PixelFormatEnum::RGB_24,
                    zor::ColorSpaceEnum::RGB, zor::PixelFormatEnum::NONE, 0);
      EXPECT_EQ(tjDecompress2(handle, jpeg.data(), jpeg.size(), library->getData(), pictureWidth,
                              int(library->getPitch()), pictureHeight, TJPF_RGB, p_flags),
                0);
      tjDestroy(handle);
      if (map == nullptr) {
        const Bytes rows = rowsOf(library, size_t{width} * 3);
        library->release();
        return rows;
      }
      zor::Image* frame = new zor::Image();
      frame->init(width, height, 0, zor::PixelFormatEnum::RGB_24, zor::ColorSpaceEnum::RGB, zor::PixelFormatEnum::NONE,
                  0);
      EXPECT_TRUE(frame->drawPackedBlocks(library, map));
      const Bytes rows = rowsOf(frame, size_t{width} * 3);
      frame->release();
      library->release();
      return rows;
    };
    const Bytes plugin = turboJpeg(TJFLAG_FASTUPSAMPLE | TJFLAG_FASTDCT);
    const Bytes smoothed = turboJpeg(0);
    const double oursDb = blocksPsnr(ours, sent, width, height, blocks);
    const double pluginDb = blocksPsnr(plugin, sent, width, height, blocks);
    const std::string figures = "built-in " + std::to_string(oursDb) + " dB, plug-in's flags " +
                                std::to_string(pluginDb) + " dB, smoothed " +
                                std::to_string(blocksPsnr(smoothed, sent, width, height, blocks)) + " dB";
    EXPECT_GE(oursDb, pluginDb - 1.0) << figures;
    EXPECT_GE(oursDb, c.m_floor) << figures;
    // The same reconstruction: the decoders differ by their transforms' rounding alone.
    EXPECT_GE(blocksPsnr(ours, plugin, width, height, blocks), 45.0) << figures;

    // A picture loaded under "jpg" keeps the library's smoothing, the decode every viewer of a
    // photograph shows.
    IImage* loaded = dynamic_cast<IImage*>(
        zor_importFromData(ZOR_IMAGE_CLASS_GUID, zor::VariableTypeEnum(0), wire, String("jpg"), nullptr));
    ASSERT_NE(loaded, nullptr);
    if (map == nullptr) {
      EXPECT_GE(blocksPsnr(rowsOf(loaded, size_t{width} * 3), smoothed, width, height, blocks), 45.0);
    }
    loaded->release();
    if (map != nullptr) {
      map->release();
    }
    packed->release();
  }
}

int g_jpegOptionsMade = 0;

IObject* countedJpegOptions() {
  ++g_jpegOptionsMade;
  return zor_objectAllocator<zor::JpegFormatInfo>();
}

// A context makes its options object at its first frame and keeps it: every later frame still
// gets the quality asked for then.
TEST_F(BuiltInCodecs, AJpegContextMakesItsOptionsOnceForAllItsFrames) {
  makeCodec(JPEG_ENCODER, JPEG_DECODER, infoWith("jpeg", {}));
  const zor::Pair<zor::GUID_t, String> key(ZOR_JPEG_FORMAT_INFO_CLASS_GUID, String());
  ASSERT_TRUE(m_appData->m_objectAllocatorsByGUID.remove(key));
  m_appData->m_objectAllocatorsByGUID.pushBack(key, &countedJpegOptions, nullptr);
  g_jpegOptionsMade = 0;
  const Bytes pixels = screenPixels(16, 16);
  zor::Image* image = makeImage(16, 16, pixels);
  IUnpackedFrameData* frame = makeFrame(image);
  for (uint8_t quality : {uint8_t{20}, uint8_t{85}, uint8_t{20}}) {
    SCOPED_TRACE(int(quality));
    EXPECT_TRUE(m_encoderContext->setQuality(quality));
    IPackedFrameData* packed = m_encoderContext->encode(frame);
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(bytesOf(packed), stbJpeg(pixels, 16, 16, quality));
    packed->release();
  }
  EXPECT_EQ(g_jpegOptionsMade, 1);
  frame->release();
  image->release();
}

TEST_F(BuiltInCodecs, JpegWithoutItsOptionsClassGivesNoFrame) {
  makeCodec(JPEG_ENCODER, JPEG_DECODER, infoWith("jpeg", {}));
  const zor::Pair<zor::GUID_t, String> key(ZOR_JPEG_FORMAT_INFO_CLASS_GUID, String());
  ASSERT_TRUE(m_appData->m_objectAllocatorsByGUID.remove(key));
  zor::Image* image = makeImage(8, 8, screenPixels(8, 8));
  IUnpackedFrameData* frame = makeFrame(image);
  std::string log = zor_core_test::captureStdout([&] { EXPECT_EQ(m_encoderContext->encode(frame), nullptr); });
  EXPECT_NE(log.find("No JPEG format info can be created"), std::string::npos) << log;
  EXPECT_NE(log.find("Unable to create zor::IJpegFormatInfo from class GUID"), std::string::npos) << log;
  EXPECT_NE(log.find("no class is registered under it"), std::string::npos) << log;

  // Another class under the GUID is made, refused and given back (the leak check sees it).
  m_appData->m_objectAllocatorsByGUID.pushBack(key, &zor_objectAllocator<zor::Image>, nullptr);
  log = zor_core_test::captureStdout([&] { EXPECT_EQ(m_encoderContext->encode(frame), nullptr); });
  EXPECT_NE(log.find("No JPEG format info can be created"), std::string::npos) << log;
  EXPECT_NE(log.find("class Image does not implement it"), std::string::npos) << log;
  frame->release();
  image->release();
}

}  // namespace zor_built_in_codecs_test
