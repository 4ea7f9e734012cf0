// The TurboJPEG plug-in loaded into a test host: its "jpeg" codec checked against libturbojpeg
// called directly, the built-in "jpeg" codec and hostile frames.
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
#include "plugin_host_support.h"
#include "zor_common/support/memory_shortage.h"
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

using zor_plugins_test::BGRA_OFFSETS;
using zor_plugins_test::Bytes;
using zor_plugins_test::RGBA_OFFSETS;
using zor_plugins_test::bytesOf;
using zor_plugins_test::makeFrame;
using zor_plugins_test::makeImage;
using zor_plugins_test::makePacked;
using zor_plugins_test::psnr;

// The tests push synthetic screen pictures through an encoder context and a decoder context and
// compare what comes out with a reference: libturbojpeg called with the same parameters, the
// source pixels by PSNR, or the decode of a fresh context. The fixture initialises the plug-in in
// the host and owns one codec pair, which makeCodec replaces and releaseCodec lets go. Images,
// frames, maps and packed frames belong to the test that made them and are released by hand.
// Failures are read from the log, which the host writes to stdout.
constexpr zor::GUID_t DECODER_GUID = zor_makeGUID("e67b6b5f-fc3d-4d39-a701-3e25b9475e69");
constexpr zor::GUID_t ENCODER_GUID = zor_makeGUID("c25dcab8-6c9b-45e5-95fe-2b1ad75b1ed2");

// The bytes are BGRA rows without padding, p_width * 4 bytes each, which is why callers can hand
// them to libturbojpeg with that pitch and index them directly.
Bytes screenPixels(uint32_t p_width, uint32_t p_height) {
  return zor_picture_test::ScreenFrame(p_width, p_height).bgra();
}

class HostTest : public zor_plugins_test::PluginHostTest {
 protected:
  HostTest() : PluginHostTest(ZOR_TURBOJPEG_PLUGIN_PATH, "zor_turbojpeg") {}
};

// Codec objects are made after the plug-in has registered its classes and are released before the
// host's application data is cleared, hence the order in SetUp and TearDown.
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

  // Encoder and decoder are initialised with the same info, so both sides agree on whether a frame
  // travels whole or as packed blocks. The other fields keep their defaults.
  static FrameCodecInfo info(bool p_packedBlocks) {
    FrameCodecInfo info;
    info.m_codecName = "jpeg";
    info.m_packedBlocks = p_packedBlocks ? TRUE : FALSE;
    return info;
  }

  // The plug-in's encoder and decoder, or the built-in ones, each initialised with p_info.
  void makeCodec(const zor::GUID_t& p_encoder, const zor::GUID_t& p_decoder, const FrameCodecInfo& p_info) {
    // Letting the former pair go first allows several calls in one test, as the crossing test does
    // for its four combinations.
    releaseCodec();
    // dynamic_cast passes a null through and also gives null for an object of another class, so
    // the assertions below catch both a failed creation and a wrong GUID.
    m_encoder = dynamic_cast<IFrameEncoder*>(zor_createObjectFromGUIDAndTypeName(p_encoder, String()));
    m_decoder = dynamic_cast<IFrameDecoder*>(zor_createObjectFromGUIDAndTypeName(p_decoder, String()));
    ASSERT_NE(m_encoder, nullptr);
    ASSERT_NE(m_decoder, nullptr);
    // The contexts are created from codecs that have already accepted the info.
    ASSERT_TRUE(m_encoder->initialize(p_info));
    ASSERT_TRUE(m_decoder->initialize(p_info));
    m_encoderContext = m_encoder->createFrameEncoderContext();
    m_decoderContext = m_decoder->createFrameDecoderContext();
    ASSERT_NE(m_encoderContext, nullptr);
    ASSERT_NE(m_decoderContext, nullptr);
  }

  void releaseCodec() {
    // Contexts go before the codecs that created them. Null entries are skipped, which covers a
    // makeCodec that stopped halfway and a test that never called it.
    for (IObject* object : std::vector<IObject*>{m_encoderContext, m_decoderContext, m_encoder, m_decoder}) {
      if (object != nullptr) {
        object->release();
      }
    }
    // Clearing the pointers makes a second call harmless: TearDown calls this again whatever the
    // test did.
    m_encoder = nullptr;
    m_decoder = nullptr;
    m_encoderContext = nullptr;
    m_decoderContext = nullptr;
  }

  // The fixture holds one reference to each of these four objects, given back in releaseCodec.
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
  // The adapter is set before the proposals are asked for, because the proposal must carry the
  // same number.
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
  // The lists hold plain pointers to objects the caller owns, so they are deleted here, once the
  // last expectation has read them.
  for (zor::FrameCodecRequest* r : requests) {
    delete r;
  }
  for (zor::FrameCodecProposal* p : proposals) {
    delete p;
  }

  EXPECT_STREQ(m_decoder->getLibName().getData(), "turbojpeg");
  EXPECT_EQ(m_encoder->getLibVersion(), zor_encodeVersion64(3, 1, 0));
  // 60 is the quality of a context nobody has set; the byte comparison with the library in the
  // next test depends on it.
  EXPECT_EQ(m_encoderContext->getQuality(), 60);
  // A value above the range is accepted and clamped, not refused: 150 returns true and reads back
  // as 100. Zero is within the range and is kept.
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
  // With a null buffer and a size of 0 the library allocates the output itself, so tjFree must
  // release it. Equal bytes need equal parameters: 4:2:0 subsampling, the context's untouched
  // quality of 60 and the fast DCT.
  ASSERT_EQ(tjCompress2(compressor, source.data(), int(width), int(width * 4), int(height), TJPF_BGRA, &expected,
                        &expectedSize, TJSAMP_420, 60, TJFLAG_FASTDCT),
            0);
  EXPECT_EQ(bytesOf(packed), Bytes(expected, expected + expectedSize));
  tjFree(expected);
  tjDestroy(compressor);

  IUnpackedFrameData* decoded = m_decoderContext->decode(packed);
  ASSERT_NE(decoded, nullptr);
  // With FALSE as the first argument the caller gets no reference of its own, so only the frame is
  // released below. The held-picture test passes TRUE and releases the image separately.
  IImage* decodedImage = decoded->getSystemMemory(FALSE, TRUE);
  ASSERT_NE(decodedImage, nullptr);
  EXPECT_EQ(decodedImage->getFormat(), zor::PixelFormatEnum::RGBA_32);
  EXPECT_EQ(decodedImage->getColorSpace(), zor::ColorSpaceEnum::RGB);
  ASSERT_EQ(decodedImage->getWidth(), width);
  ASSERT_EQ(decodedImage->getHeight(), height);
  Bytes library(size_t{width} * height * 4);
  tjhandle decompressor = tjInitDecompress();
  const Bytes jpeg = bytesOf(packed);
  // The fast upsampling and fast DCT flags change the decoded values, so the reference must use
  // the flags the plug-in uses for the pixels to be identical.
  ASSERT_EQ(tjDecompress2(decompressor, jpeg.data(), jpeg.size(), library.data(), int(width), int(width * 4),
                          int(height), TJPF_RGBA, TJFLAG_FASTUPSAMPLE | TJFLAG_FASTDCT),
            0);
  tjDestroy(decompressor);
  Bytes ours;
  for (uint32_t row = 0; row < height; ++row) {
    // Rows are copied one by one because the image's pitch may be larger than width * 4, while the
    // library's buffer has no padding.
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

// A stream's pictures are decompressed into frames the context keeps: a picture still held is never
// written, and one let go serves the next frame.

// A frame whose output buffer the memory left cannot give is dropped with a WARN, and the process
// goes on: with memory back the same frame encodes.
TEST_F(TurboJpegCodec, AFrameWithoutMemoryForItsOutputIsDroppedAndTheNextOneEncodes) {
  // In this style gtest starts the test program again for the child and runs this test from its
  // beginning, rather than continuing from a fork of the running process. The codec above is
  // therefore made in the child too.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  zor_test::NullOnExhaustion nullOnExhaustion;
  makeCodec(ENCODER_GUID, DECODER_GUID, info(false));
  // This runs in the child process, where a failed expectation would not reach the parent. Each
  // way to fail has its own exit code instead: 1 the limit could not be set, 2 a frame came out, 3
  // the log lacks the message, 4 the limit could not be lifted, 5 the second encode failed.
  const auto encodeWithoutMemory = [&]() -> int {
    // The picture, 4096 x 4096 x 4 bytes or 64 MiB, is allocated before the limit is set, so the
    // shortage meets the encoder and not the test's own setup.
    zor::Image* image = makeImage(4096, 4096, screenPixels(4096, 4096));
    IUnpackedFrameData* frame = makeFrame(image);
    rlimit saved{};
    // 8u << 20 is 8 MiB.
    if (!zor_test::limitAddressSpace(8u << 20, &saved)) {
      return 1;
    }
    IPackedFrameData* packed = nullptr;
    const std::string log = captureStdout([&] { packed = m_encoderContext->encode(frame); });
    if (packed != nullptr) {
      return 2;
    }
    if (log.find("WARN") == std::string::npos ||
        log.find("Unable to encode jpeg data. No buffer for a picture of 4096x4096") == std::string::npos) {
      // gtest captures the child's stderr and prints it when the exit code is wrong, so the log
      // ends up in the failure message.
      fprintf(stderr, "%s", log.c_str());
      return 3;
    }
    if (!zor_test::restoreAddressSpace(saved)) {
      return 4;
    }
    // The same context and frame are used again, which shows that the failed attempt left both
    // usable.
    packed = m_encoderContext->encode(frame);
    if (packed == nullptr || packed->getWidth() != 4096) {
      return 5;
    }
    packed->release();
    frame->release();
    image->release();
    return 0;
  };
  // _exit ends the child at once, without running exit handlers or static destructors. The address
  // space limit applies to the child alone, so the tests after this one are not affected.
  EXPECT_EXIT(_exit(encodeWithoutMemory()), testing::ExitedWithCode(0), "");
}
// Reuse is observed through addresses: while a reference to a picture is held, later decodes must
// return other addresses, and once it is dropped the same address must come back with the new
// frame's pixels.
TEST_F(TurboJpegCodec, APictureStillHeldIsNeverWrittenAndAFreedOneComesBack) {
  makeCodec(ENCODER_GUID, DECODER_GUID, info(false));
  Bytes pixels[2] = {screenPixels(64, 32), screenPixels(64, 32)};
  // The second picture is the inverse of the first, for example 200 becomes 55, so a stray write
  // of one over the other shows up in the bytes.
  for (uint8_t& value : pixels[1]) {
    value = static_cast<uint8_t>(255 - value);
  }
  IPackedFrameData* packed[2] = {};
  Bytes decodedAlone[2];
  for (int i = 0; i < 2; ++i) {
    zor::Image* image = makeImage(64, 32, pixels[i]);
    IUnpackedFrameData* frame = makeFrame(image);
    packed[i] = m_encoderContext->encode(frame);
    frame->release();
    image->release();
    ASSERT_NE(packed[i], nullptr);
    // The reference pixels come from a new context per picture, which has no earlier picture to
    // reuse.
    IFrameDecoderContext* fresh = m_decoder->createFrameDecoderContext();
    IUnpackedFrameData* decoded = fresh->decode(packed[i]);
    ASSERT_NE(decoded, nullptr);
    const IImage* picture = decoded->getSystemMemory(FALSE, FALSE);
    decodedAlone[i] = Bytes(picture->getData(), picture->getData() + picture->getSize());
    decoded->release();
    fresh->release();
  }
  // If the two decoded pictures were equal, the content checks below could not tell an overwritten
  // picture from an intact one.
  ASSERT_NE(decodedAlone[0], decodedAlone[1]);
  IUnpackedFrameData* held = m_decoderContext->decode(packed[0]);
  ASSERT_NE(held, nullptr);
  // TRUE takes a reference for the test, so the image outlives the frame released on the next line
  // and counts as still in use.
  IImage* heldImage = held->getSystemMemory(TRUE, FALSE);
  held->release();
  // Several rounds give the context the chance to cycle through the pictures it keeps; none of
  // them may be the held one.
  for (int i = 0; i < 8; ++i) {
    IUnpackedFrameData* decoded = m_decoderContext->decode(packed[1]);
    ASSERT_NE(decoded, nullptr);
    EXPECT_NE(decoded->getSystemMemory(FALSE, FALSE), heldImage);
    decoded->release();
  }
  EXPECT_EQ(Bytes(heldImage->getData(), heldImage->getData() + heldImage->getSize()), decodedAlone[0]);
  heldImage->release();
  IUnpackedFrameData* decoded = m_decoderContext->decode(packed[1]);
  ASSERT_NE(decoded, nullptr);
  // Only the address is kept, without a reference: one would mark the picture as in use and
  // prevent the reuse that is tested next.
  const IImage* picture = decoded->getSystemMemory(FALSE, FALSE);
  decoded->release();
  decoded = m_decoderContext->decode(packed[0]);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->getSystemMemory(FALSE, FALSE), picture);
  // The reused picture last held the inverted pixels, so this also shows that the new frame
  // replaced them completely.
  EXPECT_EQ(Bytes(picture->getData(), picture->getData() + picture->getSize()), decodedAlone[0]);
  decoded->release();
  packed[0]->release();
  packed[1]->release();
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
  // Blocks of 32 x 32 divide the frame into 8 x 4, and the last argument starts each of them as
  // unchanged.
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
  // Reading the header is enough to see what was sent: the JPEG measures one 32 x 32 block,
  // although the packed frame states 256 x 128.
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
    // Blocks are numbered row by row: 9 is column 1 of row 1, at pixel (32, 32), and 30 is column
    // 6 of row 3, at pixel (192, 96). The three lie in different rows and columns, so a block put
    // in the wrong place is noticed.
    map->getData()[block] = 1;
  }
  frame = makeFrame(image, map);
  IPackedFrameData* packed = m_encoderContext->encode(frame);
  ASSERT_NE(packed, nullptr);
  EXPECT_EQ(packed->getWidth(), width);
  EXPECT_EQ(packed->getHeight(), height);
  // The decoder needs the map that was used for encoding to put the blocks back where they came
  // from.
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
      // The source has no padding, so its pixel index is y * width + bx. The decoded row above
      // goes through the image's own pitch instead.
      expected.insert(expected.end(), source.begin() + (size_t{y} * width + bx) * 4,
                      source.begin() + (size_t{y} * width + bx + 32) * 4);
    }
    if (isChanged) {
      // 33 dB corresponds to a root mean square luma error of about 5.7 levels out of 255, over
      // the 1024 pixels of the block.
      EXPECT_GE(psnr(ours.data(), RGBA_OFFSETS, 4, expected.data(), BGRA_OFFSETS, 4, 32 * 32), 33.0) << block;
    } else {
      // Unchanged blocks must be zero in all four channels, alpha included: 32 * 32 * 4 = 4096
      // bytes.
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
      // The trace adds the direction and the mode to a failure, since the same expectations run
      // for four combinations.
      SCOPED_TRACE(std::string(pair.name) + (packedBlocks ? ", packed blocks" : ", whole"));
      makeCodec(pair.encoder, pair.decoder, info(packedBlocks));
      ASSERT_TRUE(m_encoderContext->setQuality(90));
      zor::Image* image = makeImage(width, height, source);
      zor::Diffmap* map = nullptr;
      if (packedBlocks) {
        map = new zor::Diffmap();
        // The last argument marks each block as changed, so the whole picture is sent and can be
        // compared as a whole. Blocks of 64 x 64 fit 320 x 192 exactly, as 5 x 3.
        ASSERT_TRUE(map->init(width, height, 64, 64, 1));
      }
      IUnpackedFrameData* frame = makeFrame(image, map);
      IPackedFrameData* packed = m_encoderContext->encode(frame);
      ASSERT_NE(packed, nullptr);
      // For whole frames the map is null here, which matches a codec made without packed blocks.
      packed->getPackedFrameDataReserved()->setDiffmap(map);
      IUnpackedFrameData* decoded = m_decoderContext->decode(packed);
      ASSERT_NE(decoded, nullptr);
      IImage* out = decoded->getSystemMemory(FALSE, TRUE);
      ASSERT_EQ(out->getWidth(), width);
      ASSERT_EQ(out->getHeight(), height);
      // The decoded format may have three or four bytes a pixel. Red, green and blue are read at
      // offsets 0, 1 and 2 either way, so only the stride passed to psnr changes.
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
  // The empty pixel vector makes makeImage skip its copy, which assumes four bytes a pixel: it
  // would write 64 bytes a row, while 16 pixels of this format need 32.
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
  // These bytes are a valid JPEG of 64 x 64; several cases below pair them with a false size or
  // cut them short.
  const Bytes jpeg = bytesOf(good);
  zor::Image* large = makeImage(1920, 1080, screenPixels(1920, 1080));
  IUnpackedFrameData* largeFrame = makeFrame(large);
  IPackedFrameData* largePacked = m_encoderContext->encode(largeFrame);
  ASSERT_NE(largePacked, nullptr);
  const Bytes largeJpeg = bytesOf(largePacked);
  Bytes random(512);
  uint32_t seed = 99;
  for (uint8_t& byte : random) {
    // A fixed seed gives the same bytes in each run, so a failure can be repeated. The unsigned
    // arithmetic wraps by definition, and the byte is taken from bits 16 to 23.
    seed = seed * 1103515245u + 12345u;
    byte = static_cast<uint8_t>(seed >> 16);
  }
  // FF D8 is the JPEG start of image marker, so the decoder gets past the first check and meets
  // the noise behind it.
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
    // The count must be exactly one: a silent refusal fails the test, and so does a frame that
    // warns twice.
    size_t warnings = 0;
    for (size_t at = log.find("WARN "); at != std::string::npos; at = log.find("WARN ", at + 1)) {
      ++warnings;
    }
    EXPECT_EQ(warnings, 1u) << c.name << "\n" << log;
    packed->release();
    // The good frame goes through the same context after each bad one, so any state a failure left
    // behind is tied to the case that caused it.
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
  // The map describes 128 x 64, which is 4 x 2 blocks, while the frame says 64 x 64, or 2 x 2. The
  // JPEG bytes themselves are valid, so the map is the reason for the refusal.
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
