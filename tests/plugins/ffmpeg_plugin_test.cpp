// The FFmpeg plug-in loaded into a test host: its log bridge, its codec tables on a machine
// without a VAAPI device, VP9 and MPEG-1 round trips over a screen-like sequence checked against
// libavcodec called directly, odd sizes and hostile frames.
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
}

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "plugin_host_support.h"
#include "zor_common/application/picture_functions.h"
#include "zor_common/base/log.h"
#include "zor_common/containers/list.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/negotiation/frame_codec_proposal.h"
#include "zor_common/negotiation/frame_codec_request.h"
#include "zor_common/picture/i_frame_decoder.h"
#include "zor_common/picture/i_frame_decoder_context.h"
#include "zor_common/picture/i_frame_encoder.h"
#include "zor_common/picture/i_frame_encoder_context.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/screen_frame.h"
#include "zor_core/core_test_support.h"
#include "zor_picture/diffmap/diffmap.h"

namespace {

using zor::ColorSpaceEnum;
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
using zor_core_test::contains;
using zor_plugins_test::BGRA_OFFSETS;
using zor_plugins_test::Bytes;
using zor_plugins_test::bytesOf;
using zor_plugins_test::countWarnings;
using zor_plugins_test::makeFrame;
using zor_plugins_test::makeImage;
using zor_plugins_test::makePacked;
using zor_plugins_test::pixelsOf;
using zor_plugins_test::psnr;
using zor_plugins_test::RGBA_OFFSETS;

// Passed with an empty type name to zor_createObjectFromGUIDAndTypeName, which makes the plug-in's
// codecs. SetUp asks for them only after initializePlugin has answered 1.
constexpr zor::GUID_t FFMPEG_DECODER_GUID = zor_makeGUID("999bc88e-a780-4b21-a85c-eef13c553370");
constexpr zor::GUID_t FFMPEG_ENCODER_GUID = zor_makeGUID("34a75fed-1d36-4ea9-9756-43bb88c2ba21");

// A desktop over which a line is typed, one glyph cell a frame, while the pointer moves.
class ScreenSequence {
 public:
  // The desktop starts as the ScreenFrame picture in BGRA. Sides must be more than 12 wide and 18
  // high, because frame() takes remainders by m_width - 12 and m_height - 18 in unsigned
  // arithmetic.
  ScreenSequence(uint32_t p_width, uint32_t p_height)
      : m_width(p_width), m_height(p_height), m_desktop(zor_picture_test::ScreenFrame(p_width, p_height).bgra()) {}

  // Each call types one more cell into m_desktop for good, so calls are to be made once per index
  // and in order from 0. A skipped index leaves a gap in the text of later frames.
  Bytes frame(uint32_t p_index) {
    // The typed text stays; the pointer is drawn over a copy.
    const uint32_t cell = 7;
    // Typing starts 40 pixels in, moves one cell a frame and wraps before the right edge. At width
    // 1280, frame 0 types at 40 and frame 59 at 40 + 413 = 453.
    const uint32_t x = (40 + p_index * cell) % (m_width - cell);
    // The glyph is 5 pixels wide in a cell of 7, so 2 pixels of the old desktop stay between
    // neighbours. It goes into m_desktop before the copy is taken, so this frame shows it too.
    fill(m_desktop, x, m_height / 2, cell - 2, 9, 20, 20, 20);
    Bytes picture = m_desktop;
    // The pointer starts a quarter of the way in and moves 5 right and 3 down a frame: at 1280x720
    // it goes from (320, 180) to (615, 357) in frame 59. The remainder keeps its 12x18 box inside
    // the picture.
    const uint32_t pointerX = (m_width / 4 + p_index * 5) % (m_width - 12);
    const uint32_t pointerY = (m_height / 4 + p_index * 3) % (m_height - 18);
    fill(picture, pointerX, pointerY, 12, 18, 0, 0, 0);
    // White over black leaves a dark edge of 1 pixel at the left and top and 3 at the right and
    // bottom, which gives the encoder a sharp moving outline.
    fill(picture, pointerX + 1, pointerY + 1, 8, 14, 255, 255, 255);
    return picture;
  }

 private:
  // Takes the colour as red, green, blue but stores it as blue, green, red, opaque alpha, the BGRA
  // order of the pictures. A rectangle past the right or bottom edge is clipped by the loop
  // conditions.
  void fill(Bytes& p_picture, uint32_t p_x, uint32_t p_y, uint32_t p_w, uint32_t p_h, uint8_t p_r, uint8_t p_g,
            uint8_t p_b) const {
    for (uint32_t row = p_y; row < p_y + p_h && row < m_height; ++row) {
      for (uint32_t column = p_x; column < p_x + p_w && column < m_width; ++column) {
        // The row is widened to size_t before the multiplication, so the offset is not computed in
        // 32 bits.
        uint8_t* pixel = &p_picture[(size_t{row} * m_width + column) * 4];
        pixel[0] = p_b;
        pixel[1] = p_g;
        pixel[2] = p_r;
        pixel[3] = 255;
      }
    }
  }

  uint32_t m_width;
  uint32_t m_height;
  // The typed text gathers here from frame to frame; the pointer is never drawn into it.
  Bytes m_desktop;
};

// libavcodec's own decoder of a codec, fed the plug-in's packets, and its pictures converted by
// the picture module's converter as the plug-in is meant to convert them.
class DirectDecoder {
 public:
  // A failure to open is kept in m_open rather than reported here, so a test can assert it. The
  // one frame allocated here is used again by each decode().
  explicit DirectDecoder(const char* p_name) {
    const AVCodec* codec = avcodec_find_decoder_by_name(p_name);
    m_context = avcodec_alloc_context3(codec);
    m_context->flags |= AV_CODEC_FLAG_LOW_DELAY;
    m_open = avcodec_open2(m_context, codec, nullptr) >= 0;
    m_frame = av_frame_alloc();
  }
  // Both calls take the pointer's address, free what it points to and set it to null.
  ~DirectDecoder() {
    av_frame_free(&m_frame);
    avcodec_free_context(&m_context);
  }

  // The RGBA pixels of p_width x p_height, empty when the packet gives no picture.
  Bytes decode(const Bytes& p_packet, uint32_t p_width, uint32_t p_height) {
    // av_new_packet adds the zeroed padding that libavcodec's bitstream readers may read past the
    // end of the data, so the bytes are copied into it rather than pointed at.
    AVPacket* packet = av_packet_alloc();
    av_new_packet(packet, static_cast<int>(p_packet.size()));
    memcpy(packet->data, p_packet.data(), p_packet.size());
    const bool sent = avcodec_send_packet(m_context, packet) >= 0;
    // The packet can go at once, whether or not it was accepted: its data is reference counted,
    // and the decoder keeps a reference of its own for as long as it needs one.
    av_packet_free(&packet);
    // One packet is sent and one picture asked for. A refused packet and a decoder that still
    // wants more input both end as an empty result, which compares unequal to any real picture.
    if (!sent || avcodec_receive_frame(m_context, m_frame) < 0) {
      return Bytes();
    }
    // Taken from the decoded frame rather than from the caller, so a test can see the size the
    // stream was really coded at, such as 1282x722 for a 1281x721 picture.
    m_codedWidth = static_cast<uint32_t>(m_frame->width);
    m_codedHeight = static_cast<uint32_t>(m_frame->height);
    Bytes rgba(size_t{p_width} * p_height * 4);
    // Converts only the size asked for, while the line sizes step over any coded columns beyond
    // it. The I420 and BT.601 arguments match what info() is given for the round trips; another
    // matrix would break the byte-for-byte comparison.
    zor_picture_convertYUVToRGB(p_width, p_height, m_frame->data[0], m_frame->data[1], m_frame->data[2], 1, 1, 1,
                                uint32_t(m_frame->linesize[0]), uint32_t(m_frame->linesize[1]),
                                uint32_t(m_frame->linesize[2]), rgba.data(), 4, p_width * 4, FALSE,
                                zor::PixelPlanesModelEnum::I420, ColorSpaceEnum::BT_601);
    // Gives the picture's buffers back to the decoder; the conversion above must be done by then,
    // since it reads from them.
    av_frame_unref(m_frame);
    return rgba;
  }

  bool m_open = false;
  // The coded size stays 0 until decode() has given a picture, and afterwards holds the size of
  // the latest one.
  uint32_t m_codedWidth = 0;
  uint32_t m_codedHeight = 0;

 private:
  AVCodecContext* m_context = nullptr;
  AVFrame* m_frame = nullptr;
};

// Loads the plug-in for each test and holds one encoder and one decoder from it. A test agrees on
// a codec with makeCodec(), which puts fresh contexts in place, then passes frames through
// encode() and m_decoderContext.
class FFmpegPlugin : public zor_plugins_test::PluginHostTest {
 protected:
  FFmpegPlugin() : PluginHostTest(ZOR_FFMPEG_PLUGIN_PATH, "zor_ffmpeg") {}

  void SetUp() override {
    PluginHostTest::SetUp();
    // Several tests look for lines logged at DEBUG, such as FFmpeg's own warnings, so the level is
    // set before the plug-in starts.
    m_appData->setLogLevel(zor::LogLevelEnum::DEBUG);
    ASSERT_EQ(initializePlugin(m_appData), 1);
    // The factory gives an IObject, and the cast gives null both for no object and for one that is
    // not an encoder, so a single check below covers the two.
    m_encoder = dynamic_cast<IFrameEncoder*>(zor_createObjectFromGUIDAndTypeName(FFMPEG_ENCODER_GUID, String()));
    m_decoder = dynamic_cast<IFrameDecoder*>(zor_createObjectFromGUIDAndTypeName(FFMPEG_DECODER_GUID, String()));
    ASSERT_NE(m_encoder, nullptr);
    ASSERT_NE(m_decoder, nullptr);
  }
  void TearDown() override {
    // The contexts go first, then the encoder and decoder that made them, and only then does the
    // base class take down the host.
    releaseContexts();
    m_encoder->release();
    m_decoder->release();
    PluginHostTest::TearDown();
  }

  // The options are the encoder table's for its implementations.
  static FrameCodecInfo info(const char* p_name, const char* p_implementation, ColorSpaceEnum p_colorSpace) {
    // Keyed by implementation, so a decoder info for "vp9" gets no options while the libvpx
    // encoder gets its list. For MPEG-1 the name and implementation are the same on both sides, so
    // its decoder info carries the encoder's option too.
    const char* options = "";
    if (strcmp(p_implementation, "libvpx-vp9") == 0) {
      // lag-in-frames=0 is what makes libvpx give a packet for each frame at once. The test of an
      // encoder that keeps its frame leaves this option out and gets no packet.
      options = "crf=32,deadline=realtime,cpu-used=8,threads=8,lag-in-frames=0";
    } else if (strcmp(p_name, "mpeg1video") == 0 && strcmp(p_implementation, "mpeg1video") == 0) {
      options = "strict=unofficial";
    }
    FrameCodecInfo info;
    info.m_codecName = p_name;
    info.m_codecImplementation = p_implementation;
    info.m_codecOptions = options;
    // One colour space and one planes model make this an agreed result rather than a list to
    // choose from.
    info.m_colorSpaces.pushBack(p_colorSpace, nullptr);
    info.m_planesModels.pushBack(zor::PixelPlanesModelEnum::I420, nullptr);
    info.m_video = TRUE;
    info.m_variableQuality = TRUE;
    return info;
  }

  // The encoder agreed on p_encoder, the decoder on p_decoder, and one context of each.
  void makeCodec(const FrameCodecInfo& p_encoder, const FrameCodecInfo& p_decoder) {
    // Contexts of the codec agreed before are released before the encoder and decoder are
    // initialized anew. Tests call this repeatedly, and each call starts a new stream on both
    // sides.
    releaseContexts();
    ASSERT_TRUE(m_encoder->initialize(p_encoder));
    ASSERT_TRUE(m_decoder->initialize(p_decoder));
    m_encoderContext = m_encoder->createFrameEncoderContext();
    m_decoderContext = m_decoder->createFrameDecoderContext();
    ASSERT_NE(m_encoderContext, nullptr);
    ASSERT_NE(m_decoderContext, nullptr);
  }

  // Sets both pointers to null after the release, so makeCodec() followed by TearDown() does not
  // release a context twice. Before the first makeCodec() it does nothing.
  void releaseContexts() {
    if (m_encoderContext != nullptr) {
      m_encoderContext->release();
    }
    if (m_decoderContext != nullptr) {
      m_decoderContext->release();
    }
    m_encoderContext = nullptr;
    m_decoderContext = nullptr;
  }

  // Wraps the pixels in an image and a frame, encodes once and drops both. The packet belongs to
  // the caller, who must release it; it is null when the encoder gives none.
  IPackedFrameData* encode(uint32_t p_width, uint32_t p_height, const Bytes& p_bgra) {
    zor::Image* image = makeImage(p_width, p_height, p_bgra);
    IUnpackedFrameData* frame = makeFrame(image);
    IPackedFrameData* packed = m_encoderContext->encode(frame);
    frame->release();
    image->release();
    return packed;
  }

  IFrameEncoder* m_encoder = nullptr;
  IFrameDecoder* m_decoder = nullptr;
  // Null until makeCodec() and replaced by each call to it, whereas the encoder and decoder above
  // last for the whole test.
  IFrameEncoderContext* m_encoderContext = nullptr;
  IFrameDecoderContext* m_decoderContext = nullptr;
};

// FFmpeg's warnings and errors reach the framework log at DEBUG, one line each: FFmpeg's closing
// newline is the line's end, and a control byte inside the message is shown escaped. Its notices
// do not reach the log.
TEST_F(FFmpegPlugin, TheLibrarysWarningsReachTheLogAtDebug) {
  const std::string log = captureStdout([] {
    av_log(nullptr, AV_LOG_WARNING, "a warning %d\n", 7);
    // The newline and the escape byte inside the argument must come out as the visible texts \n
    // and \x1b, so that a name taken from a stream cannot start a log line of its own.
    av_log(nullptr, AV_LOG_ERROR, "a stream named %s\n", "x\ny\x1b");
    av_log(nullptr, AV_LOG_INFO, "a notice %d\n", 8);
  });
  EXPECT_TRUE(contains(log, "DEBUG zor_ffmpeg.so")) << log;
  // 24 and 16 are the numeric values of AV_LOG_WARNING and AV_LOG_ERROR.
  EXPECT_TRUE(contains(log, "level:24 message:a warning 7\n")) << log;
  EXPECT_TRUE(contains(log, "level:16 message:a stream named x\\ny\\x1b\n")) << log;
  // An empty line would mean that FFmpeg's closing newline was written as well as the logger's
  // own.
  EXPECT_FALSE(contains(log, "\n\n")) << log;
  EXPECT_FALSE(contains(log, "a notice")) << log;
}

// Order counts as well as content: the entries are compared with the expected ones by position,
// first for the decoder's requests and then for the encoder's proposals.
TEST_F(FFmpegPlugin, TablesOfferTheSoftwareCodecsOnly) {
  zor::List<zor::FrameCodecRequest*> requests;
  m_decoder->getCodecRequests(requests);
  const struct {
    const char* name;
    const char* implementation;
    zor::FrameCodecRatingEnum rating;
  } expectedRequests[] = {
      {"vp9", "vp9", zor::FrameCodecRatingEnum::FAST},
      {"vp9", "libvpx-vp9", zor::FrameCodecRatingEnum::NORMAL},
      {"mpeg1video", "mpeg1video", zor::FrameCodecRatingEnum::FAST},
  };
  // Fatal, because the loop below takes expectedRequests by index and a fourth request would read
  // past its end.
  ASSERT_EQ(requests.getSize(), 3u);
  size_t index = 0;
  for (const zor::FrameCodecRequest* request : requests) {
    const auto& expected = expectedRequests[index++];
    EXPECT_STREQ(request->m_codecName.getData(), expected.name);
    EXPECT_STREQ(request->m_codecImplementation.getData(), expected.implementation);
    EXPECT_EQ(request->m_rating, expected.rating) << expected.implementation;
    EXPECT_EQ(request->m_hardwareDeviceName.getLength(), 0u);
    EXPECT_EQ(int(request->m_colorSpaceBT601), 7);
    EXPECT_EQ(int(request->m_colorSpaceBT601FullRange), 3);
    EXPECT_EQ(int(request->m_colorSpaceBT709), 9);
    EXPECT_EQ(int(request->m_colorSpaceBT709FullRange), 5);
    EXPECT_EQ(request->m_planesModel420, zor::RequestTypeEnum::MANDATORY);
    EXPECT_EQ(request->m_video, zor::RequestTypeEnum::MANDATORY);
    // The list holds plain pointers that the caller owns, so each request is deleted once checked;
    // the proposals below are treated the same way.
    delete request;
  }

  // Set before the proposals are asked for, since each of them is expected to carry the adapter's
  // ID.
  m_encoder->setAdapterID(0x8086);
  zor::List<zor::FrameCodecProposal*> proposals;
  m_encoder->getCodecProposals(proposals);
  const char* expectedProposals[] = {"libvpx-vp9", "mpeg1video"};
  ASSERT_EQ(proposals.getSize(), 2u);
  index = 0;
  for (const zor::FrameCodecProposal* proposal : proposals) {
    EXPECT_STREQ(proposal->m_codecImplementation.getData(), expectedProposals[index++]);
    EXPECT_EQ(proposal->m_adapterID, 0x8086u);
    EXPECT_EQ(proposal->m_colorSpaceBT601, zor::ProposalTypeEnum::OPTIONAL);
    EXPECT_EQ(proposal->m_colorSpaceBT601FullRange, zor::ProposalTypeEnum::OPTIONAL);
    // The decoder's table rates BT.709 but the encoder does not offer it, in step with its refusal
    // to initialize for BT.709 in the colour space test.
    EXPECT_EQ(proposal->m_colorSpaceBT709, zor::ProposalTypeEnum::NONE);
    EXPECT_EQ(proposal->m_colorSpaceBT709FullRange, zor::ProposalTypeEnum::NONE);
    delete proposal;
  }

  // H.264 is decoded on a VAAPI device only, and none validates here.
  // The logger folds a repeated line, so each refusal is checked on its own decoder.
  for (const char* device : {"", "vaapi"}) {
    IFrameDecoder* decoder =
        dynamic_cast<IFrameDecoder*>(zor_createObjectFromGUIDAndTypeName(FFMPEG_DECODER_GUID, String()));
    ASSERT_NE(decoder, nullptr);
    FrameCodecInfo h264 = info("h264", "h264", ColorSpaceEnum::BT_601);
    h264.m_hardwareDeviceName = device;
    // Starts as TRUE so that the check below can only pass if initialize() itself answered FALSE.
    bool_t initialized = TRUE;
    const std::string log = captureStdout([&] {
      initialized = decoder->initialize(h264);
      // A line that differs between the two passes comes after the refusal, so the second refusal
      // does not directly follow an identical line and get folded.
      ZOR_LOG_INFO("%s", device);
    });
    EXPECT_FALSE(initialized) << device;
    EXPECT_TRUE(contains(log, "FFmpeg H.264 requires a supported hardware decoder")) << device << "\n" << log;
    decoder->release();
  }
  // Nothing H.264 is offered or accepted by the encoder either.
  EXPECT_FALSE(m_encoder->initialize(info("h264", "h264_vaapi", ColorSpaceEnum::BT_601)));
}

// 60 frames of typing under a moving pointer: one packet a frame, IDs 1 to 60, pixels the
// library's decoding of the same packets, every frame readable.
TEST_F(FFmpegPlugin, RoundTripsOverAScreenSequence) {
  const uint32_t width = 1280;
  const uint32_t height = 720;
  const struct {
    const char* name;
    const char* encoder;
    const char* decoder;
    double lowestQuality;
  } codecs[] = {
      // At the default quality; MPEG-1's intra frames at qp 9 give 32 dB on this desktop's text.
      {"vp9", "libvpx-vp9", "vp9", 35.0},
      {"mpeg1video", "mpeg1video", "mpeg1video", 31.0},
  };
  for (const auto& codec : codecs) {
    makeCodec(info(codec.name, codec.encoder, ColorSpaceEnum::BT_601),
              info(codec.name, codec.decoder, ColorSpaceEnum::BT_601));
    // Made anew for each codec and fed every packet from the first, because later packets are
    // coded against earlier pictures.
    DirectDecoder direct(codec.decoder);
    ASSERT_TRUE(direct.m_open);
    ScreenSequence sequence(width, height);
    double lowest = 99;
    for (uint32_t index = 0; index < 60; ++index) {
      const Bytes source = sequence.frame(index);
      IPackedFrameData* packed = encode(width, height, source);
      ASSERT_NE(packed, nullptr) << codec.encoder << " frame " << index;
      // IDs start at 1, so index 0 carries ID 1 and index 59 carries ID 60. The decoder must hand
      // on the same number.
      EXPECT_EQ(packed->getVideoFrameID(), index + 1);
      EXPECT_EQ(packed->getWidth(), width);
      EXPECT_GT(packed->getPackedData().getSize(), 0u);
      IUnpackedFrameData* decoded = m_decoderContext->decode(packed);
      ASSERT_NE(decoded, nullptr) << codec.decoder << " frame " << index;
      EXPECT_EQ(decoded->getVideoFrameID(), index + 1);
      // The image is not released here, and its pixels are copied out before the decoded frame is
      // released.
      IImage* image = decoded->getSystemMemory(FALSE, TRUE);
      ASSERT_NE(image, nullptr);
      EXPECT_EQ(image->getFormat(), zor::PixelFormatEnum::RGBA_32);
      const Bytes ours = pixelsOf(image);
      // Equality is exact, not within a tolerance: both sides decode the same packet with
      // libavcodec and convert it with the same matrix. If the direct decoder gives no picture,
      // its empty result fails this check too.
      EXPECT_TRUE(ours == direct.decode(bytesOf(packed), width, height)) << codec.decoder << " frame " << index;
      // The two pictures differ in byte order, so each comes with its own channel offsets. This
      // measures the loss against the source, which the comparison above cannot show.
      const double frameQuality =
          psnr(ours.data(), RGBA_OFFSETS, 4, source.data(), BGRA_OFFSETS, 4, size_t{width} * height);
      // Keeps the worst frame, so one bad picture among the 60 fails the limit instead of being
      // averaged away.
      lowest = std::min(lowest, frameQuality);
      decoded->release();
      packed->release();
    }
    EXPECT_GE(lowest, codec.lowestQuality) << codec.encoder;
    // A new size starts a new stream.
    IPackedFrameData* resized = encode(320, 180, zor_picture_test::ScreenFrame(320, 180).bgra());
    ASSERT_NE(resized, nullptr);
    // The same encoder context had reached ID 60; after the change from 1280x720 to 320x180 its
    // count begins again at 1.
    EXPECT_EQ(resized->getVideoFrameID(), 1u);
    resized->release();
  }
}

// Odd sides are coded at the next even ones, and the frames keep their own size both ways.
TEST_F(FFmpegPlugin, OddSizesKeepTheirOwnSize) {
  const struct {
    uint32_t width;
    uint32_t height;
  } sizes[] = {{1281, 721}, {1919, 1079}};
  // One pair of contexts serves both sizes, so the second size also passes through a change of
  // size in the middle of use.
  makeCodec(info("vp9", "libvpx-vp9", ColorSpaceEnum::BT_601), info("vp9", "vp9", ColorSpaceEnum::BT_601));
  for (const auto& size : sizes) {
    const Bytes source = zor_picture_test::ScreenFrame(size.width, size.height).bgra();
    IPackedFrameData* packed = encode(size.width, size.height, source);
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(packed->getWidth(), size.width);
    EXPECT_EQ(packed->getHeight(), size.height);
    // A new direct decoder for each size can read the packet alone, because the new size has
    // started a new stream.
    DirectDecoder direct("vp9");
    EXPECT_FALSE(direct.decode(bytesOf(packed), size.width, size.height).empty());
    // The packet states 1281x721 while the stream inside is coded at 1282x722; for 1919x1079 it is
    // 1920x1080. These fields are filled by the decode() just above.
    EXPECT_EQ(direct.m_codedWidth, size.width + 1);
    EXPECT_EQ(direct.m_codedHeight, size.height + 1);
    IUnpackedFrameData* decoded = m_decoderContext->decode(packed);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->getWidth(), size.width);
    IImage* image = decoded->getSystemMemory(FALSE, TRUE);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), size.width);
    EXPECT_EQ(image->getHeight(), size.height);
    EXPECT_EQ(image->getFormat(), zor::PixelFormatEnum::RGBA_32);
    EXPECT_GE(
        psnr(pixelsOf(image).data(), RGBA_OFFSETS, 4, source.data(), BGRA_OFFSETS, 4, size_t{size.width} * size.height),
        35.0);
    decoded->release();
    packed->release();
  }
}

// The quality sets the codec's crf or qp, held to the codecs' range; BT.709 is never encoded.
TEST_F(FFmpegPlugin, QualityAndColourSpaceOfTheEncoder) {
  const Bytes source = zor_picture_test::ScreenFrame(64, 64).bgra();
  // The expected values lie on a falling line: crf goes from 50 at quality 0 to 15 at 100, so 60
  // gives 50 - 60 * 35 / 100 = 29. For qp, from 20 to 2, 60 gives 20 - 10.8 = 9.2, expected as 9.
  // A quality of 200 is treated as 100.
  const struct {
    const char* name;
    const char* implementation;
    uint8_t quality;
    const char* line;
  } cases[] = {
      {"vp9", "libvpx-vp9", 60, "Set crf value:29 (quality:60)"},
      {"vp9", "libvpx-vp9", 100, "Set crf value:15 (quality:100)"},
      {"vp9", "libvpx-vp9", 0, "Set crf value:50 (quality:0)"},
      {"vp9", "libvpx-vp9", 200, "Set crf value:15 (quality:100)"},
      {"mpeg1video", "mpeg1video", 60, "Set qp value:9 (quality:60)"},
      {"mpeg1video", "mpeg1video", 100, "Set qp value:2 (quality:100)"},
      {"mpeg1video", "mpeg1video", 0, "Set qp value:20 (quality:0)"},
  };
  for (const auto& c : cases) {
    makeCodec(info(c.name, c.implementation, ColorSpaceEnum::BT_601), info(c.name, c.name, ColorSpaceEnum::BT_601));
    // Read before setQuality(), so it shows the default that a new context starts with.
    EXPECT_EQ(m_encoderContext->getQuality(), 60);
    // A quality above 100 is accepted too and held to the range, not refused.
    ASSERT_TRUE(m_encoderContext->setQuality(c.quality));
    IPackedFrameData* packed = nullptr;
    // Only the encoding is captured, so the line has to come when the frame is encoded, not when
    // the quality is set.
    const std::string log = captureStdout([&] { packed = encode(64, 64, source); });
    ASSERT_NE(packed, nullptr) << c.line;
    EXPECT_TRUE(contains(log, c.line)) << log;
    packed->release();
  }

  // An encoder whose agreed colour space is BT.709 refuses it and encodes nothing, without a line.
  for (ColorSpaceEnum colorSpace : {ColorSpaceEnum::BT_709, ColorSpaceEnum::BT_709_FR}) {
    IFrameEncoder* encoder =
        dynamic_cast<IFrameEncoder*>(zor_createObjectFromGUIDAndTypeName(FFMPEG_ENCODER_GUID, String()));
    ASSERT_NE(encoder, nullptr);
    EXPECT_FALSE(encoder->initialize(info("vp9", "libvpx-vp9", colorSpace)));
    // A context can still be made from an encoder that refused its info; the refusal then shows as
    // encode() giving null.
    IFrameEncoderContext* context = encoder->createFrameEncoderContext();
    zor::Image* image = makeImage(64, 64, source);
    IUnpackedFrameData* frame = makeFrame(image);
    const std::string log = captureStdout([&] { EXPECT_EQ(context->encode(frame), nullptr); });
    // The capture covers encode() alone, so this says nothing of what initialize() may have logged
    // before it.
    EXPECT_EQ(log, "");
    frame->release();
    image->release();
    context->release();
    encoder->release();
  }
}

// The quality reaches the stream: a stream opened at 100 spends far more bytes on the same frames
// than one opened at 0 (libvpx reads its crf only when it opens).
TEST_F(FFmpegPlugin, TheQualityReachesTheStream) {
  const struct {
    const char* name;
    const char* implementation;
  } codecs[] = {{"vp9", "libvpx-vp9"}, {"mpeg1video", "mpeg1video"}};
  for (const auto& codec : codecs) {
    size_t bytes[2] = {0, 0};
    const uint8_t qualities[2] = {0, 100};
    for (int index = 0; index < 2; ++index) {
      makeCodec(info(codec.name, codec.implementation, ColorSpaceEnum::BT_601),
                info(codec.name, codec.name, ColorSpaceEnum::BT_601));
      ASSERT_TRUE(m_encoderContext->setQuality(qualities[index]));
      // Started afresh for each quality, so both streams get the same three frames and differ in
      // quality alone.
      ScreenSequence sequence(320, 180);
      for (uint32_t frame = 0; frame < 3; ++frame) {
        IPackedFrameData* packed = encode(320, 180, sequence.frame(frame));
        ASSERT_NE(packed, nullptr) << codec.implementation;
        bytes[index] += packed->getPackedData().getSize();
        packed->release();
      }
    }
    // The larger total must exceed one and a half times the smaller: with 1000 bytes at quality 0,
    // more than 1500 are needed at 100. Multiplying before dividing keeps the integer result
    // close.
    EXPECT_GT(bytes[1], bytes[0] * 3 / 2) << codec.implementation << ": " << bytes[0] << " bytes at 0, " << bytes[1]
                                          << " at 100";
  }
}

// The converters read BGRA: a frame of another layout is converted first. An encoder that keeps a
// frame gives no packet and uses up no video frame ID.
TEST_F(FFmpegPlugin, FramesTheEncoderCannotReadAsTheyAreOrKeeps) {
  const uint32_t side = 64;
  const Bytes bgra = zor_picture_test::ScreenFrame(side, side).bgra();
  Bytes rgba = bgra;
  for (size_t at = 0; at < rgba.size(); at += 4) {
    // Swapping the first and third byte of each pixel turns BGRA into RGBA, so the picture is the
    // same in another layout.
    std::swap(rgba[at], rgba[at + 2]);
  }
  makeCodec(info("vp9", "libvpx-vp9", ColorSpaceEnum::BT_601), info("vp9", "vp9", ColorSpaceEnum::BT_601));
  zor::Image* image = makeImage(side, side, rgba, zor::PixelFormatEnum::RGBA_32);
  IUnpackedFrameData* frame = makeFrame(image);
  IPackedFrameData* packed = m_encoderContext->encode(frame);
  ASSERT_NE(packed, nullptr);
  IUnpackedFrameData* decoded = m_decoderContext->decode(packed);
  ASSERT_NE(decoded, nullptr);
  // Compared with the BGRA original: had the encoder read the RGBA bytes as BGRA, red and blue
  // would be exchanged and the quality would drop.
  EXPECT_GE(psnr(pixelsOf(decoded->getSystemMemory(FALSE, TRUE)).data(), RGBA_OFFSETS, 4, bgra.data(), BGRA_OFFSETS, 4,
                 size_t{side} * side),
            35.0);
  decoded->release();
  packed->release();
  frame->release();
  image->release();

  // No pixels are given for the 16-bit image, so only the packet and its ID are checked, not the
  // picture.
  image = makeImage(side, side, Bytes(), zor::PixelFormatEnum::RGB_565_16_LE);
  frame = makeFrame(image);
  std::string log = captureStdout([&] { packed = m_encoderContext->encode(frame); });
  // The picture module converts this layout; the frame is then encoded as any other.
  ASSERT_NE(packed, nullptr) << log;
  // The second frame at the same size in the same context, so the count goes on from the RGBA
  // frame's 1.
  EXPECT_EQ(packed->getVideoFrameID(), 2u);
  packed->release();
  frame->release();
  image->release();

  // libvpx looking ahead keeps its first frames.
  FrameCodecInfo lookingAhead = info("vp9", "libvpx-vp9", ColorSpaceEnum::BT_601);
  // The usual options without lag-in-frames=0, which leaves libvpx free to hold frames back.
  lookingAhead.m_codecOptions = "deadline=realtime,cpu-used=8";
  makeCodec(lookingAhead, info("vp9", "vp9", ColorSpaceEnum::BT_601));
  image = makeImage(side, side, bgra);
  frame = makeFrame(image);
  log = captureStdout([&] { packed = m_encoderContext->encode(frame); });
  EXPECT_EQ(packed, nullptr);
  // The text in brackets is the system's message for EAGAIN, with which libavcodec says that it
  // needs more input before it can give a packet.
  EXPECT_TRUE(contains(log, "Incomplete data (Resource temporarily unavailable) for encoding frame. Skip this frame"))
      << log;
  frame->release();
  image->release();
}

// What a peer can send: each gives no frame, with one WARN, and the next good frame decodes.
TEST_F(FFmpegPlugin, HostileFramesGiveNoFrameAndTheContextGoesOn) {
  const struct {
    const char* name;
    const char* encoder;
  } codecs[] = {{"vp9", "libvpx-vp9"}, {"mpeg1video", "mpeg1video"}};
  for (const auto& codec : codecs) {
    makeCodec(info(codec.name, codec.encoder, ColorSpaceEnum::BT_601),
              info(codec.name, codec.name, ColorSpaceEnum::BT_601));
    // The first packet of a new stream, so it can be decoded without any other. That is why it can
    // be decoded again after each bad case.
    IPackedFrameData* good = encode(64, 64, zor_picture_test::ScreenFrame(64, 64).bgra());
    ASSERT_NE(good, nullptr);
    const Bytes stream = bytesOf(good);
    Bytes random(512);
    // A fixed seed gives the same bytes in each run, so a failure can be repeated. Unsigned
    // overflow wraps, and bits 16 to 23 become the byte: the first seed is 1873839200, which gives
    // 176.
    uint32_t seed = 99;
    for (uint8_t& byte : random) {
      seed = seed * 1103515245u + 12345u;
      byte = static_cast<uint8_t>(seed >> 16);
    }
    // Each case pairs a stated size with bytes, so the size and the stream can be wrong
    // separately. For VP9 the cut in the picture is replaced by an empty packet, which makes it
    // the same input as "no bytes".
    const struct {
      const char* name;
      uint32_t width;
      uint32_t height;
      Bytes bytes;
    } cases[] = {
        {"1920x1080 stated over a 64x64 stream", 1920, 1080, stream},
        {"32x32 stated over a 64x64 stream", 32, 32, stream},
        {"a stream cut in its headers", 64, 64, Bytes(stream.begin(), stream.begin() + 12)},
        // VP9's last tile runs to the end of the packet, so a cut there is not seen in the
        // bitstream; MPEG-1's slices are, and its concealed picture is dropped.
        {"a stream cut in its picture", 64, 64,
         strcmp(codec.name, "mpeg1video") == 0 ? Bytes(stream.begin(), stream.begin() + stream.size() / 4) : Bytes()},
        {"random bytes", 64, 64, random},
        {"no bytes", 64, 64, Bytes()},
        {"a zero side", 64, 0, stream},
        {"a side above the limit", 16385, 64, stream},
    };
    for (const auto& c : cases) {
      IPackedFrameData* packed = makePacked(c.width, c.height, c.bytes);
      IUnpackedFrameData* decoded = nullptr;
      const std::string log = captureStdout([&] { decoded = m_decoderContext->decode(packed); });
      // Not fatal, so that the packet is still released and the remaining cases run.
      EXPECT_EQ(decoded, nullptr) << codec.name << ": " << c.name;
      if (decoded != nullptr) {
        decoded->release();
      }
      EXPECT_EQ(countWarnings(log), 1u) << codec.name << ": " << c.name << "\n" << log;
      packed->release();
      // Uses the same context that has just met the bad packet, which shows that no case leaves it
      // unable to decode.
      decoded = m_decoderContext->decode(good);
      EXPECT_NE(decoded, nullptr) << codec.name << " after " << c.name;
      if (decoded != nullptr) {
        decoded->release();
      }
    }
    std::string log = captureStdout([&] { EXPECT_EQ(m_decoderContext->decode(nullptr), nullptr); });
    EXPECT_TRUE(contains(log, "Cannot decode from NULL packedFrame")) << log;
    // A map that does not describe the frame goes no further.
    zor::Diffmap* wrong = new zor::Diffmap();
    // The map is made for 128x64 while the packet states 64x64. The stream itself is the good one,
    // so only the map can be the reason for the refusal.
    ASSERT_TRUE(wrong->init(128, 64, 32, 32, 1));
    IPackedFrameData* packed = makePacked(64, 64, stream, wrong);
    log = captureStdout([&] { EXPECT_EQ(m_decoderContext->decode(packed), nullptr); });
    EXPECT_TRUE(contains(log, "Cannot decode video frame whose diffmap does not match the frame")) << log;
    packed->release();
    // The test holds its own reference to the map and drops it after the packet that was made with
    // it.
    wrong->release();
    good->release();
  }
}

// A context belongs to one decoder or encoder of this plug-in, once; a stream whose options FFmpeg
// refuses is opened by neither side, each saying so once at WARN, naming its own side.
TEST_F(FFmpegPlugin, ContextsCheckTheirStartAndTheirStreamsOptions) {
  makeCodec(info("vp9", "libvpx-vp9", ColorSpaceEnum::BT_601), info("vp9", "vp9", ColorSpaceEnum::BT_601));
  // Runs the same steps on either side's context. makeCodec() hands it over initialized, so a
  // second start must fail first; the foreign codec is tried only after deinitialize(), or the
  // refusal would again be "Already initialized".
  auto checkStartAndEnd = [](auto* p_context, auto* p_codec, const char* p_builtInName, const char* p_notFFmpeg) {
    std::string log = captureStdout([&] { EXPECT_FALSE(p_context->initialize(p_codec)); });
    EXPECT_TRUE(contains(log, "Already initialized. Cannot initialize")) << log;
    EXPECT_TRUE(p_context->deinitialize());
    log = captureStdout([&] { EXPECT_FALSE(p_context->deinitialize()); });
    EXPECT_TRUE(contains(log, "Not initialized. Cannot deinitialize")) << log;
    // decltype(p_codec) is the interface pointer of the side being checked, so the built-in JPEG
    // codec is cast to a decoder or an encoder as fits.
    auto* builtIn = dynamic_cast<decltype(p_codec)>(zor_createObjectFromName(String(p_builtInName)));
    ASSERT_NE(builtIn, nullptr);
    log = captureStdout([&] { EXPECT_FALSE(p_context->initialize(builtIn)); });
    EXPECT_TRUE(contains(log, p_notFFmpeg)) << p_builtInName << "\n" << log;
    builtIn->release();
  };
  checkStartAndEnd(m_decoderContext, m_decoder, "JpegFrameDecoder", "Frame decoder is not ffmpeg. Cannot initialize");
  checkStartAndEnd(m_encoderContext, m_encoder, "JpegFrameEncoder", "Frame encoder is not ffmpeg. Cannot initialize");

  FrameCodecInfo encoderInfo = info("vp9", "libvpx-vp9", ColorSpaceEnum::BT_601);
  FrameCodecInfo decoderInfo = info("vp9", "vp9", ColorSpaceEnum::BT_601);
  makeCodec(encoderInfo, decoderInfo);
  // Made while the options are still valid, so that the decoder's later refusal can come only from
  // its own options and not from a bad packet.
  IPackedFrameData* good = encode(64, 64, zor_picture_test::ScreenFrame(64, 64).bgra());
  ASSERT_NE(good, nullptr);
  // A key with no value is not a well-formed option list. makeCodec() still succeeds with it, and
  // the failure comes when the first frame opens the stream.
  encoderInfo.m_codecOptions = "crf";
  decoderInfo.m_codecOptions = "threads";
  makeCodec(encoderInfo, decoderInfo);
  IPackedFrameData* packed = nullptr;
  std::string log = captureStdout([&] { packed = encode(64, 64, zor_picture_test::ScreenFrame(64, 64).bgra()); });
  EXPECT_EQ(packed, nullptr);
  EXPECT_EQ(countWarnings(log), 1u) << log;
  EXPECT_TRUE(contains(log, "Unable to set options:crf for ffmpeg encoder:libvpx-vp9 with error:")) << log;
  IUnpackedFrameData* decoded = nullptr;
  // The good packet comes from the earlier contexts, since the encoder with the broken options
  // gives none.
  log = captureStdout([&] { decoded = m_decoderContext->decode(good); });
  EXPECT_EQ(decoded, nullptr);
  EXPECT_EQ(countWarnings(log), 1u) << log;
  EXPECT_TRUE(contains(log, "Unable to set options:threads for ffmpeg decoder:vp9 with error:")) << log;
  good->release();
}

}  // namespace
