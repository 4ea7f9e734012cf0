// The TurboJPEG plug-in loaded into a test host: its entry points and version check, its classes
// as the host creates them, and its "jpeg" codec checked against libturbojpeg called directly, the
// built-in "jpeg" codec and hostile frames.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "zor_common/application/version.h"
#include "zor_common/containers/list.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/negotiation/frame_codec_proposal.h"
#include "zor_common/negotiation/frame_codec_request.h"
#include "zor_common/picture/i_frame_decoder.h"
#include "zor_common/picture/i_frame_decoder_context.h"
#include "zor_common/picture/i_frame_encoder.h"
#include "zor_common/picture/i_frame_encoder_context.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/screen_frame.h"
#include "zor_core/core_test_support.h"
#include "zor_picture/diffmap/diffmap.h"
#include "zor_picture/frame/packed_frame_data.h"
#include "zor_picture/frame/unpacked_frame_data.h"
#include "zor_picture/image/image.h"
#include "zor_picture/picture_module.h"

namespace {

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
using zor_core_test::captureStdout;

typedef std::vector<uint8_t> Bytes;

constexpr zor::GUID_t DECODER_GUID = zor_makeGUID("e67b6b5f-fc3d-4d39-a701-3e25b9475e69");
constexpr zor::GUID_t DECODER_CONTEXT_GUID = zor_makeGUID("825f5318-9f11-46a5-90cf-f7c95eb8ce54");
constexpr zor::GUID_t ENCODER_GUID = zor_makeGUID("c25dcab8-6c9b-45e5-95fe-2b1ad75b1ed2");
constexpr zor::GUID_t ENCODER_CONTEXT_GUID = zor_makeGUID("af702ba3-6f72-4613-bb7c-b93f4f853800");

// A new instance of the plug-in, as a viewer process has it: its own copy of the framework has
// adopted no host yet. Each test loads a copy of the library under a name of its own (the library
// has no soname, so the copy loads as another library) and keeps it loaded: objects it made may
// outlive the test's host.
void* loadPluginInstance() {
  static int s_instance = 0;
  const std::string path =
      std::string(testing::TempDir()) + "zor_turbojpeg_" + std::to_string(getpid()) + "_" + std::to_string(++s_instance) + ".so";
  std::ifstream source(ZOR_TURBOJPEG_PLUGIN_PATH, std::ios::binary);
  std::ofstream copy(path, std::ios::binary);
  copy << source.rdbuf();
  copy.close();
  if (!source.good() || !copy.good()) {
    return nullptr;
  }
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  unlink(path.c_str());
  return handle;
}

Bytes screenPixels(uint32_t p_width, uint32_t p_height) {
  return zor_picture_test::ScreenFrame(p_width, p_height).bgra();
}

// PSNR of the luma (BT.601) of two pictures, each with p_stride bytes a pixel and its red, green
// and blue at the given offsets.
double psnr(const uint8_t* p_a, const int p_aOffsets[3], size_t p_aStride, const uint8_t* p_b,
            const int p_bOffsets[3], size_t p_bStride, size_t p_pixels) {
  auto luma = [](const uint8_t* p_pixel, const int p_offsets[3]) {
    return 0.299 * p_pixel[p_offsets[0]] + 0.587 * p_pixel[p_offsets[1]] + 0.114 * p_pixel[p_offsets[2]];
  };
  double sum = 0;
  for (size_t i = 0; i < p_pixels; ++i) {
    const double d = luma(p_a + i * p_aStride, p_aOffsets) - luma(p_b + i * p_bStride, p_bOffsets);
    sum += d * d;
  }
  const double mse = sum / double(p_pixels);
  return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

const int BGRA_OFFSETS[3] = {2, 1, 0};
const int RGBA_OFFSETS[3] = {0, 1, 2};

class HostTest : public testing::Test {
 protected:
  void SetUp() override {
    m_library = loadPluginInstance();
    ASSERT_NE(m_library, nullptr) << dlerror();
    m_appData = new zor::ApplicationData(TRUE, FALSE);
    m_appData->m_logStream = stdout;
    m_appData->m_logFileOpened = TRUE;
    m_appData->m_coreInitializeFunction = &zor::coreInitialize;
    m_appData->m_pictureInitializeFunction = &zor::pictureInitialize;
    zor_setApplicationData(m_appData);
    ASSERT_TRUE(m_appData->commonInitialize());
    ASSERT_TRUE(m_appData->coreInitialize());
    ASSERT_TRUE(m_appData->pictureInitialize());
  }
  void TearDown() override { zor_setApplicationData(nullptr); }

  template <typename F>
  F entry(const char* p_name) const {
    return reinterpret_cast<F>(dlsym(m_library, p_name));
  }

  uint8_t initializePlugin(void* p_applicationData) const {
    auto initialize = entry<uint8_t (*)(void*)>("zor_plugin_initialize");
    return initialize != nullptr ? initialize(p_applicationData) : 0;
  }

  void* m_library = nullptr;
  zor::ApplicationData* m_appData = nullptr;
};

TEST_F(HostTest, EntryPointsAnswerThePlugInsConstants) {
  const struct {
    const char* entryPoint;
    const char* text;
  } texts[] = {
      {"zor_plugin_getName", "TurboJpeg"},
      {"zor_plugin_getLongName", "TurboJpeg Plugin Module v1.5.0 (Orvantis Framework)"},
      {"zor_plugin_getGUID", "60c5562f-5434-45a1-a686-c9e00a534885"},
      {"zor_plugin_getDescription",
       "Plugin Module which makes use of turbojpeg library for decoding and encoding frames"},
      {"zor_plugin_getNamespace", "ZOR"},
      {"zor_plugin_getDependenciesComponentModules", "common, core, picture"},
      {"zor_plugin_getDependenciesPluginModules", ""},
  };
  for (const auto& expected : texts) {
    auto getter = entry<const char* (*)()>(expected.entryPoint);
    ASSERT_NE(getter, nullptr) << expected.entryPoint;
    EXPECT_STREQ(getter(), expected.text) << expected.entryPoint;
  }
  EXPECT_EQ(entry<uint64_t (*)()>("zor_plugin_getVersion")(), 0x10000050000u);
  int ignored = 7;
  EXPECT_EQ(entry<uint8_t (*)(const char*, int*)>("zor_plugin_isExtensionSupported")("enum_public_objects", &ignored),
            0);
  EXPECT_EQ(entry<void* (*)(const char*)>("zor_plugin_getProcAddress")("enumPublicObjects"), nullptr);
}

// The host's framework version decides: the major and minor parts must match the plug-in's 1.5,
// and a refusal registers nothing.
TEST_F(HostTest, InitializeAcceptsOnlyAHostOfTheSameMinorVersion) {
  const struct {
    unsigned major, minor, patch;
    uint8_t result;
    const char* line;
  } cases[] = {
      {1, 5, 9, 1, nullptr},
      {1, 4, 0, 0,
       "Application framework version:1.4.0 is incompatible with module framework version:1.5.0. Cannot "
       "initialize plugin module: turbojpeg"},
      {2, 5, 0, 0,
       "Application framework version:2.5.0 is incompatible with module framework version:1.5.0. Cannot "
       "initialize plugin module: turbojpeg"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    m_appData->m_frameworkVersion = zor_encodeVersion64(c.major, c.minor, c.patch);
    uint8_t result = 9;
    const std::string log = captureStdout([&] { result = initializePlugin(m_appData); });
    EXPECT_EQ(result, c.result) << c.major << "." << c.minor << "." << c.patch << "\n" << log;
    if (c.line != nullptr) {
      EXPECT_TRUE(zor_core_test::contains(log, c.line)) << log;
    }
    IObject* decoder = zor_createObjectFromName(String("TurboJpegFrameDecoder"));
    EXPECT_EQ(decoder != nullptr, c.result == 1);
    if (decoder != nullptr) {
      decoder->release();
    }
  }
  const std::string log = captureStdout([&] { EXPECT_EQ(initializePlugin(nullptr), 0); });
  EXPECT_TRUE(zor_core_test::contains(log, "Application data is NULL, cannot initialize plugin module: turbojpeg"))
      << log;
}

TEST_F(HostTest, TheFourClassesAreMadeByNameAndByGUID) {
  ASSERT_EQ(initializePlugin(m_appData), 1);
  const struct {
    const char* name;
    zor::GUID_t guid;
  } classes[] = {
      {"TurboJpegFrameDecoder", DECODER_GUID},
      {"TurboJpegFrameDecoderContext", DECODER_CONTEXT_GUID},
      {"TurboJpegFrameEncoder", ENCODER_GUID},
      {"TurboJpegFrameEncoderContext", ENCODER_CONTEXT_GUID},
  };
  for (const auto& c : classes) {
    IObject* byName = zor_createObjectFromName(String(c.name));
    IObject* byGUID = zor_createObjectFromGUIDAndTypeName(c.guid, String());
    ASSERT_NE(byName, nullptr) << c.name;
    ASSERT_NE(byGUID, nullptr) << c.name;
    EXPECT_STREQ(byName->getClassName().getData(), c.name);
    EXPECT_TRUE(byGUID->getClassGUID() == c.guid) << c.name;
    byName->release();
    byGUID->release();
  }
}

class TurboJpegCodec : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_EQ(initializePlugin(m_appData), 1);
  }
  void TearDown() override {
    releaseCodec();
    HostTest::TearDown();
  }

  static FrameCodecInfo info(bool p_packedBlocks) {
    FrameCodecInfo info;
    info.m_codecName = "jpeg";
    info.m_packedBlocks = p_packedBlocks ? TRUE : FALSE;
    return info;
  }

  // The plug-in's encoder and decoder, or the built-in ones, each initialised with p_info.
  void makeCodec(const zor::GUID_t& p_encoder, const zor::GUID_t& p_decoder, const FrameCodecInfo& p_info) {
    releaseCodec();
    m_encoder = dynamic_cast<IFrameEncoder*>(zor_createObjectFromGUIDAndTypeName(p_encoder, String()));
    m_decoder = dynamic_cast<IFrameDecoder*>(zor_createObjectFromGUIDAndTypeName(p_decoder, String()));
    ASSERT_NE(m_encoder, nullptr);
    ASSERT_NE(m_decoder, nullptr);
    ASSERT_TRUE(m_encoder->initialize(p_info));
    ASSERT_TRUE(m_decoder->initialize(p_info));
    m_encoderContext = m_encoder->createFrameEncoderContext();
    m_decoderContext = m_decoder->createFrameDecoderContext();
    ASSERT_NE(m_encoderContext, nullptr);
    ASSERT_NE(m_decoderContext, nullptr);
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

  static zor::Image* makeImage(uint32_t p_width, uint32_t p_height, const Bytes& p_bgra,
                               zor::PixelFormatEnum p_format = zor::PixelFormatEnum::BGRA_32) {
    zor::Image* image = new zor::Image();
    image->init(p_width, p_height, 0, p_format, zor::ColorSpaceEnum::RGB, zor::PixelFormatEnum::NONE, 0);
    if (!p_bgra.empty()) {
      for (uint32_t row = 0; row < p_height; ++row) {
        memcpy(image->getData() + size_t{row} * image->getPitch(), p_bgra.data() + size_t{row} * p_width * 4,
               size_t{p_width} * 4);
      }
    }
    return image;
  }

  static IUnpackedFrameData* makeFrame(IImage* p_image, zor::IDiffmap* p_map = nullptr) {
    zor::UnpackedFrameData* frame = new zor::UnpackedFrameData();
    zor::UnpackedFrameDataReserved* reserved = frame->getUnpackedFrameDataReserved();
    reserved->setWidth(p_image->getWidth());
    reserved->setHeight(p_image->getHeight());
    reserved->setSystemMemory(p_image);
    reserved->setDiffmap(p_map);
    return frame;
  }

  static IPackedFrameData* makePacked(uint32_t p_width, uint32_t p_height, const Bytes& p_bytes,
                                      zor::IDiffmap* p_map = nullptr) {
    zor::PackedFrameData* packed = new zor::PackedFrameData();
    zor::PackedFrameDataReserved* reserved = packed->getPackedFrameDataReserved();
    reserved->setWidth(p_width);
    reserved->setHeight(p_height);
    reserved->setDiffmap(p_map);
    zor::Array<uint8_t>* data = reserved->getMutablePackedData();
    data->resize(p_bytes.size());
    if (!p_bytes.empty()) {
      memcpy(data->getData(), p_bytes.data(), p_bytes.size());
    }
    return packed;
  }

  static Bytes bytesOf(const IPackedFrameData* p_packed) {
    const zor::Array<uint8_t>& data = p_packed->getPackedData();
    return Bytes(data.getData(), data.getData() + data.getSize());
  }

  IFrameEncoder* m_encoder = nullptr;
  IFrameDecoder* m_decoder = nullptr;
  IFrameEncoderContext* m_encoderContext = nullptr;
  IFrameDecoderContext* m_decoderContext = nullptr;
};

TEST_F(TurboJpegCodec, RequestAndProposalOfferJpegAndTheQualityIsHeldAtOneHundred) {
  makeCodec(ENCODER_GUID, DECODER_GUID, info(false));
  zor::List<zor::FrameCodecRequest*> requests;
  m_decoder->getCodecRequests(requests);
  ASSERT_EQ(requests.getSize(), 1u);
  const zor::FrameCodecRequest* request = *requests.beginConst();
  zor::List<zor::FrameCodecProposal*> proposals;
  m_encoder->setAdapterID(0x1002);
  m_encoder->getCodecProposals(proposals);
  ASSERT_EQ(proposals.getSize(), 1u);
  const zor::FrameCodecProposal* proposal = *proposals.beginConst();

  EXPECT_STREQ(request->m_codecName.getData(), "jpeg");
  EXPECT_EQ(request->m_rating, zor::FrameCodecRatingEnum::SUPER_FAST);
  EXPECT_EQ(request->m_planesModelSingle, zor::RequestTypeEnum::MANDATORY);
  EXPECT_EQ(request->m_planesModel420, zor::RequestTypeEnum::MANDATORY);
  EXPECT_EQ(request->m_colorSpaceRGB, zor::RequestTypeEnum::MANDATORY);
  EXPECT_EQ(request->m_variableQuality, zor::RequestTypeEnum::MANDATORY);
  EXPECT_EQ(request->m_packedBlocks, zor::RequestTypeEnum::OPTIONAL);
  EXPECT_EQ(request->m_multiSlice, zor::RequestTypeEnum::OPTIONAL);
  EXPECT_EQ(request->m_colorSpaceBT709, zor::RequestTypeEnum::NONE);
  EXPECT_STREQ(proposal->m_codecName.getData(), "jpeg");
  EXPECT_EQ(proposal->m_rating, zor::FrameCodecRatingEnum::SUPER_FAST);
  EXPECT_EQ(proposal->m_adapterID, 0x1002u);
  EXPECT_EQ(proposal->m_variableQuality, zor::ProposalTypeEnum::MANDATORY);
  EXPECT_EQ(proposal->m_packedBlocks, zor::ProposalTypeEnum::OPTIONAL);
  EXPECT_EQ(proposal->m_colorSpaceBT709, zor::ProposalTypeEnum::NONE);
  for (zor::FrameCodecRequest* r : requests) {
    delete r;
  }
  for (zor::FrameCodecProposal* p : proposals) {
    delete p;
  }

  EXPECT_STREQ(m_decoder->getLibName().getData(), "turbojpeg");
  EXPECT_EQ(m_encoder->getLibVersion(), zor_encodeVersion64(3, 1, 0));
  EXPECT_EQ(m_encoderContext->getQuality(), 60);
  EXPECT_TRUE(m_encoderContext->setQuality(150));
  EXPECT_EQ(m_encoderContext->getQuality(), 100);
  EXPECT_TRUE(m_encoderContext->setQuality(0));
  EXPECT_EQ(m_encoderContext->getQuality(), 0);
}

// A 1080p frame: the plug-in's bytes are the library's for the same parameters, its decoded pixels
// the library's decoding of those bytes, and quality 60 keeps the screen readable (PSNR on luma).
TEST_F(TurboJpegCodec, FramesAreTheLibrarysBytesAndPixels) {
  makeCodec(ENCODER_GUID, DECODER_GUID, info(false));
  const uint32_t width = 1920;
  const uint32_t height = 1080;
  const Bytes source = screenPixels(width, height);
  zor::Image* image = makeImage(width, height, source);
  IUnpackedFrameData* frame = makeFrame(image);
  IPackedFrameData* packed = m_encoderContext->encode(frame);
  ASSERT_NE(packed, nullptr);
  EXPECT_EQ(packed->getWidth(), width);
  EXPECT_EQ(packed->getHeight(), height);

  tjhandle compressor = tjInitCompress();
  unsigned char* expected = nullptr;
  unsigned long expectedSize = 0;
  ASSERT_EQ(tjCompress2(compressor, source.data(), int(width), int(width * 4), int(height), TJPF_BGRA, &expected,
                        &expectedSize, TJSAMP_420, 60, TJFLAG_FASTDCT),
            0);
  EXPECT_EQ(bytesOf(packed), Bytes(expected, expected + expectedSize));
  tjFree(expected);
  tjDestroy(compressor);

  IUnpackedFrameData* decoded = m_decoderContext->decode(packed);
  ASSERT_NE(decoded, nullptr);
  IImage* decodedImage = decoded->getSystemMemory(FALSE, TRUE);
  ASSERT_NE(decodedImage, nullptr);
  EXPECT_EQ(decodedImage->getFormat(), zor::PixelFormatEnum::RGBA_32);
  EXPECT_EQ(decodedImage->getColorSpace(), zor::ColorSpaceEnum::RGB);
  ASSERT_EQ(decodedImage->getWidth(), width);
  ASSERT_EQ(decodedImage->getHeight(), height);
  Bytes library(size_t{width} * height * 4);
  tjhandle decompressor = tjInitDecompress();
  const Bytes jpeg = bytesOf(packed);
  ASSERT_EQ(tjDecompress2(decompressor, jpeg.data(), jpeg.size(), library.data(), int(width), int(width * 4),
                          int(height), TJPF_RGBA, TJFLAG_FASTUPSAMPLE | TJFLAG_FASTDCT),
            0);
  tjDestroy(decompressor);
  Bytes ours;
  for (uint32_t row = 0; row < height; ++row) {
    const uint8_t* start = decodedImage->getData() + size_t{row} * decodedImage->getPitch();
    ours.insert(ours.end(), start, start + size_t{width} * 4);
  }
  EXPECT_TRUE(ours == library);
  // The library's own decoding of its own bytes gives 32.6 dB on this frame at quality 60.
  EXPECT_GE(psnr(ours.data(), RGBA_OFFSETS, 4, source.data(), BGRA_OFFSETS, 4, size_t{width} * height), 32.0);

  decoded->release();
  packed->release();
  frame->release();
  image->release();
}

// With packed blocks, three changed blocks come back in place and the rest of the frame is blank;
// a map without changes sends one cleared block; either way the packed frame states the whole size.
TEST_F(TurboJpegCodec, PackedBlocksComeBackInPlace) {
  makeCodec(ENCODER_GUID, DECODER_GUID, info(true));
  ASSERT_TRUE(m_encoderContext->setQuality(100));
  const uint32_t width = 256;
  const uint32_t height = 128;
  const Bytes source = screenPixels(width, height);
  zor::Image* image = makeImage(width, height, source);
  zor::Diffmap* map = new zor::Diffmap();
  ASSERT_TRUE(map->init(width, height, 32, 32, 0));

  IUnpackedFrameData* frame = makeFrame(image, map);
  IPackedFrameData* blank = m_encoderContext->encode(frame);
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->getWidth(), width);
  EXPECT_EQ(blank->getHeight(), height);
  int blankWidth = 0;
  int blankHeight = 0;
  int subsampling = 0;
  int colorSpace = 0;
  tjhandle decompressor = tjInitDecompress();
  const Bytes blankBytes = bytesOf(blank);
  ASSERT_EQ(tjDecompressHeader3(decompressor, blankBytes.data(), blankBytes.size(), &blankWidth, &blankHeight,
                                &subsampling, &colorSpace),
            0);
  tjDestroy(decompressor);
  EXPECT_EQ(blankWidth, 32);
  EXPECT_EQ(blankHeight, 32);
  blank->release();
  frame->release();

  const uint32_t changed[3] = {0, 9, 30};  // of 8 x 4 blocks
  for (uint32_t block : changed) {
    map->getData()[block] = 1;
  }
  frame = makeFrame(image, map);
  IPackedFrameData* packed = m_encoderContext->encode(frame);
  ASSERT_NE(packed, nullptr);
  EXPECT_EQ(packed->getWidth(), width);
  EXPECT_EQ(packed->getHeight(), height);
  packed->getPackedFrameDataReserved()->setDiffmap(map);
  IUnpackedFrameData* decoded = m_decoderContext->decode(packed);
  ASSERT_NE(decoded, nullptr);
  IImage* out = decoded->getSystemMemory(FALSE, TRUE);
  ASSERT_EQ(out->getWidth(), width);
  ASSERT_EQ(out->getHeight(), height);
  for (uint32_t block = 0; block < 32; ++block) {
    const bool isChanged = block == 0 || block == 9 || block == 30;
    const uint32_t bx = (block % 8) * 32;
    const uint32_t by = (block / 8) * 32;
    Bytes ours;
    Bytes expected;
    for (uint32_t y = by; y < by + 32; ++y) {
      const uint8_t* row = out->getData() + size_t{y} * out->getPitch() + size_t{bx} * 4;
      ours.insert(ours.end(), row, row + 32 * 4);
      expected.insert(expected.end(), source.begin() + (size_t{y} * width + bx) * 4,
                      source.begin() + (size_t{y} * width + bx + 32) * 4);
    }
    if (isChanged) {
      EXPECT_GE(psnr(ours.data(), RGBA_OFFSETS, 4, expected.data(), BGRA_OFFSETS, 4, 32 * 32), 33.0) << block;
    } else {
      EXPECT_EQ(ours, Bytes(32 * 32 * 4, 0)) << block;
    }
  }
  decoded->release();
  packed->release();
  frame->release();
  map->release();
  image->release();
}

// Frames cross between the plug-in and the built-in "jpeg" codec both ways, whole or as packed
// blocks.
TEST_F(TurboJpegCodec, FramesCrossToAndFromTheBuiltInCodec) {
  const uint32_t width = 320;
  const uint32_t height = 192;
  const Bytes source = screenPixels(width, height);
  const struct {
    zor::GUID_t encoder;
    zor::GUID_t decoder;
    const char* name;
  } pairs[] = {
      {ENCODER_GUID, ZOR_JPEG_FRAME_DECODER_CLASS_GUID, "plug-in to built-in"},
      {ZOR_JPEG_FRAME_ENCODER_CLASS_GUID, DECODER_GUID, "built-in to plug-in"},
  };
  for (const auto& pair : pairs) {
    for (bool packedBlocks : {false, true}) {
      SCOPED_TRACE(std::string(pair.name) + (packedBlocks ? ", packed blocks" : ", whole"));
      makeCodec(pair.encoder, pair.decoder, info(packedBlocks));
      ASSERT_TRUE(m_encoderContext->setQuality(90));
      zor::Image* image = makeImage(width, height, source);
      zor::Diffmap* map = nullptr;
      if (packedBlocks) {
        map = new zor::Diffmap();
        ASSERT_TRUE(map->init(width, height, 64, 64, 1));
      }
      IUnpackedFrameData* frame = makeFrame(image, map);
      IPackedFrameData* packed = m_encoderContext->encode(frame);
      ASSERT_NE(packed, nullptr);
      packed->getPackedFrameDataReserved()->setDiffmap(map);
      IUnpackedFrameData* decoded = m_decoderContext->decode(packed);
      ASSERT_NE(decoded, nullptr);
      IImage* out = decoded->getSystemMemory(FALSE, TRUE);
      ASSERT_EQ(out->getWidth(), width);
      ASSERT_EQ(out->getHeight(), height);
      const uint32_t channels = zor::PixelFormatEnum::RGBA_32 == out->getFormat() ? 4 : 3;
      Bytes ours;
      for (uint32_t row = 0; row < height; ++row) {
        const uint8_t* start = out->getData() + size_t{row} * out->getPitch();
        ours.insert(ours.end(), start, start + size_t{width} * channels);
      }
      EXPECT_GE(psnr(ours.data(), RGBA_OFFSETS, channels, source.data(), BGRA_OFFSETS, 4, size_t{width} * height),
                35.0);
      decoded->release();
      packed->release();
      frame->release();
      if (map != nullptr) {
        map->release();
      }
      image->release();
    }
  }
}

TEST_F(TurboJpegCodec, AFormatWithoutAJpegFormIsRefused) {
  makeCodec(ENCODER_GUID, DECODER_GUID, info(false));
  zor::Image* image = makeImage(16, 16, Bytes(), zor::PixelFormatEnum::RGB_565_16_LE);
  IUnpackedFrameData* frame = makeFrame(image);
  const std::string log = captureStdout([&] { EXPECT_EQ(m_encoderContext->encode(frame), nullptr); });
  EXPECT_TRUE(zor_core_test::contains(log, "Image format:400 incompatible with turbojpeg formats")) << log;
  const std::string nullLog = captureStdout([&] { EXPECT_EQ(m_encoderContext->encode(nullptr), nullptr); });
  EXPECT_TRUE(zor_core_test::contains(nullLog, "Cannot encode frame data with NULL content")) << nullLog;
  frame->release();
  image->release();
}

// What a peer can send: each gives no frame, with one WARN, and the next good frame decodes.
TEST_F(TurboJpegCodec, HostileFramesGiveNoFrameAndTheContextGoesOn) {
  makeCodec(ENCODER_GUID, DECODER_GUID, info(false));
  zor::Image* image = makeImage(64, 64, screenPixels(64, 64));
  IUnpackedFrameData* frame = makeFrame(image);
  IPackedFrameData* good = m_encoderContext->encode(frame);
  ASSERT_NE(good, nullptr);
  const Bytes jpeg = bytesOf(good);
  zor::Image* large = makeImage(1920, 1080, screenPixels(1920, 1080));
  IUnpackedFrameData* largeFrame = makeFrame(large);
  IPackedFrameData* largePacked = m_encoderContext->encode(largeFrame);
  ASSERT_NE(largePacked, nullptr);
  const Bytes largeJpeg = bytesOf(largePacked);
  Bytes random(512);
  uint32_t seed = 99;
  for (uint8_t& byte : random) {
    seed = seed * 1103515245u + 12345u;
    byte = static_cast<uint8_t>(seed >> 16);
  }
  random[0] = 0xFF;
  random[1] = 0xD8;

  const struct {
    const char* name;
    uint32_t width;
    uint32_t height;
    Bytes bytes;
  } cases[] = {
      {"a picture larger than its frame", 64, 64, largeJpeg},
      {"a picture smaller than its frame", 1920, 1080, jpeg},
      {"a truncated stream", 64, 64, Bytes(jpeg.begin(), jpeg.begin() + jpeg.size() / 3)},
      {"random bytes after the start marker", 64, 64, random},
      {"no bytes", 64, 64, Bytes()},
      {"a zero side", 0, 64, jpeg},
      {"a side above the limit", 16385, 64, jpeg},
  };
  for (const auto& c : cases) {
    IPackedFrameData* packed = makePacked(c.width, c.height, c.bytes);
    const std::string log = captureStdout([&] { EXPECT_EQ(m_decoderContext->decode(packed), nullptr) << c.name; });
    size_t warnings = 0;
    for (size_t at = log.find("WARN "); at != std::string::npos; at = log.find("WARN ", at + 1)) {
      ++warnings;
    }
    EXPECT_EQ(warnings, 1u) << c.name << "\n" << log;
    packed->release();
    IUnpackedFrameData* decoded = m_decoderContext->decode(good);
    EXPECT_NE(decoded, nullptr) << c.name;
    if (decoded != nullptr) {
      decoded->release();
    }
  }
  const std::string log = captureStdout([&] { EXPECT_EQ(m_decoderContext->decode(nullptr), nullptr); });
  EXPECT_TRUE(zor_core_test::contains(log, "Cannot decode from NULL packedFrame")) << log;

  // Packed blocks whose map does not describe the frame.
  makeCodec(ENCODER_GUID, DECODER_GUID, info(true));
  zor::Diffmap* wrong = new zor::Diffmap();
  ASSERT_TRUE(wrong->init(128, 64, 32, 32, 1));
  IPackedFrameData* packed = makePacked(64, 64, jpeg, wrong);
  const std::string mapLog = captureStdout([&] { EXPECT_EQ(m_decoderContext->decode(packed), nullptr); });
  EXPECT_TRUE(zor_core_test::contains(mapLog, "The diffmap does not match the frame")) << mapLog;
  packed->release();
  wrong->release();

  largePacked->release();
  largeFrame->release();
  large->release();
  good->release();
  frame->release();
  image->release();
}

}  // namespace
