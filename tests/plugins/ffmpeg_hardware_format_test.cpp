// The FFmpeg decoder on a VAAPI device that this machine lacks: its format negotiation, with the
// lists of formats a decoder offers, and its codec table with a device probe standing in for the
// device, which decides whether the VAAPI forms are offered and chosen.
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <string>
#include <vector>

#include "zor_common/containers/list.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/negotiation/frame_codec_proposal.h"
#include "zor_common/negotiation/frame_codec_request.h"
#include "zor_common/picture/i_frame_encoder.h"
#include "zor_common/runtime/object_factory.h"

#include "ffmpeg_frame_decoder.h"
#include "plugin_host_support.h"
#include "zor_common/base/log.h"
#include "zor_core/core_test_support.h"

namespace {

class HardwareFormat : public zor_plugins_test::PluginHostTest {
 protected:
  HardwareFormat() : PluginHostTest(ZOR_FFMPEG_PLUGIN_PATH, "zor_ffmpeg") {}
};

// A device probe that opens nothing and answers as the test says, counting the codecs it is asked
// for; the default probe is back when the test ends.
struct FakeDeviceProbe {
  static inline bool s_validates = false;
  static inline std::vector<AVCodecID> s_asked;

  explicit FakeDeviceProbe(bool p_validates) {
    s_validates = p_validates;
    s_asked.clear();
    zor::FFmpegFrameDecoder::setVAAPIDeviceProbe(&probe);
  }
  ~FakeDeviceProbe() { zor::FFmpegFrameDecoder::setVAAPIDeviceProbe(nullptr); }

  static bool probe(AVCodecContext* p_codecContext) {
    s_asked.push_back(p_codecContext->codec_id);
    return s_validates;
  }
};

// What the viewer keeps of the decoder's requests for a proposal: the best rated one that matches.
struct Chosen {
  bool m_found = false;
  zor::FrameCodecInfo m_info;
};

Chosen choose(zor::IFrameDecoder* p_decoder, const zor::FrameCodecProposal& p_proposal) {
  Chosen chosen;
  int bestRating = -1;
  zor::List<zor::FrameCodecRequest*> requests;
  p_decoder->getCodecRequests(requests);
  for (const zor::FrameCodecRequest* request : requests) {
    zor::FrameCodecInfo info;
    if (p_proposal.matchWithCodecRequest(*request, info) && static_cast<int>(request->m_rating) > bestRating) {
      bestRating = static_cast<int>(request->m_rating);
      info.m_codecImplementation = request->m_codecImplementation;
      info.m_codecOptions = request->m_codecOptions;
      info.m_hardwareDeviceName = request->m_hardwareDeviceName;
      chosen.m_found = true;
      chosen.m_info = info;
    }
    delete request;
  }
  return chosen;
}

std::string textOf(const zor::String& p_text) { return p_text.getData() != nullptr ? p_text.getData() : ""; }

// With a device that validates, VP9 is decoded on it rather than in software and H.264 is decoded
// at all; without one, nothing VAAPI is offered and H.264 is refused.
TEST_F(HardwareFormat, AValidatedDeviceMakesTheVAAPIFormsOfferedAndChosen) {
  ASSERT_EQ(initializePlugin(m_appData), 1);
  zor::IFrameEncoder* encoder = dynamic_cast<zor::IFrameEncoder*>(
      zor_createObjectFromGUIDAndTypeName(zor::ZOR_FFMPEG_FRAME_ENCODER_CLASS_GUID, zor::String()));
  ASSERT_NE(encoder, nullptr);
  zor::List<zor::FrameCodecProposal*> proposals;
  encoder->getCodecProposals(proposals);
  const zor::FrameCodecProposal* vp9 = nullptr;
  for (const zor::FrameCodecProposal* proposal : proposals) {
    if (textOf(proposal->m_codecName) == "vp9") {
      vp9 = proposal;
    }
  }
  ASSERT_NE(vp9, nullptr);
  // A server's H.264 proposal, which no encoder here can make: VP9's form under the other name.
  zor::FrameCodecProposal h264(*vp9);
  h264.m_codecName = "h264";
  h264.m_codecImplementation = "h264_vaapi";
  h264.m_hardwareDeviceName = "vaapi";

  const struct {
    bool validates;
    size_t offered;
    const char* vp9Implementation;
    const char* vp9Device;
  } cases[] = {
      {true, 5, "vp9", "vaapi"},
      {false, 3, "vp9", ""},
  };
  for (const auto& c : cases) {
    FakeDeviceProbe probe(c.validates);
    zor::FFmpegFrameDecoder* decoder = new zor::FFmpegFrameDecoder();
    zor::List<zor::FrameCodecRequest*> requests;
    decoder->getCodecRequests(requests);
    EXPECT_EQ(requests.getSize(), c.offered) << c.validates;
    size_t vaapiOffered = 0;
    for (const zor::FrameCodecRequest* request : requests) {
      if (textOf(request->m_hardwareDeviceName) == "vaapi") {
        ++vaapiOffered;
        EXPECT_EQ(request->m_rating, zor::FrameCodecRatingEnum::ULTRA_FAST) << textOf(request->m_codecName);
      }
      delete request;
    }
    EXPECT_EQ(vaapiOffered, c.validates ? 2u : 0u);
    // The device is asked for the two VAAPI entries only, once each: the table is built once.
    EXPECT_EQ(probe.s_asked, (std::vector<AVCodecID>{AV_CODEC_ID_VP9, AV_CODEC_ID_H264})) << c.validates;

    const Chosen chosenVP9 = choose(decoder, *vp9);
    ASSERT_TRUE(chosenVP9.m_found) << c.validates;
    EXPECT_EQ(textOf(chosenVP9.m_info.m_codecImplementation), c.vp9Implementation) << c.validates;
    EXPECT_EQ(textOf(chosenVP9.m_info.m_hardwareDeviceName), c.vp9Device) << c.validates;
    EXPECT_TRUE(decoder->initialize(chosenVP9.m_info)) << c.validates;

    const Chosen chosenH264 = choose(decoder, h264);
    EXPECT_EQ(chosenH264.m_found, c.validates);
    // The viewer's choice when the device validates; asked for regardless, it is refused without one.
    zor::FrameCodecInfo h264Info = chosenH264.m_info;
    h264Info.m_codecName = "h264";
    h264Info.m_codecImplementation = "h264";
    h264Info.m_hardwareDeviceName = "vaapi";
    bool_t initialized = FALSE;
    const std::string log = zor_core_test::captureStdout([&] {
      initialized = decoder->initialize(h264Info);
      ZOR_LOG_INFO("%d", c.validates ? 1 : 0);
    });
    EXPECT_EQ(initialized != FALSE, c.validates) << log;
    EXPECT_EQ(zor_core_test::contains(log, "FFmpeg H.264 requires a supported hardware decoder"), !c.validates) << log;
    EXPECT_EQ(probe.s_asked.size(), 2u) << "the table was built again";
    decoder->release();
  }
  for (zor::FrameCodecProposal* proposal : proposals) {
    delete proposal;
  }
  encoder->release();
}

TEST_F(HardwareFormat, TheSurfaceFormatWhenOfferedElseSoftwareForVP9Only) {
  m_appData->setLogLevel(zor::LogLevelEnum::DEBUG);
  const struct {
    const char* name;
    AVCodecID codec;
    bool vaapi;
    std::vector<AVPixelFormat> offered;
    AVPixelFormat chosen;
    const char* line;
  } cases[] = {
      {"surfaces offered", AV_CODEC_ID_VP9, true, {AV_PIX_FMT_VAAPI, AV_PIX_FMT_YUV420P}, AV_PIX_FMT_VAAPI, nullptr},
      {"surfaces offered second", AV_CODEC_ID_H264, true, {AV_PIX_FMT_YUV420P, AV_PIX_FMT_VAAPI}, AV_PIX_FMT_VAAPI,
       nullptr},
      {"VP9 without surfaces", AV_CODEC_ID_VP9, true, {AV_PIX_FMT_YUV420P, AV_PIX_FMT_NV12}, AV_PIX_FMT_YUV420P,
       "FFmpeg VAAPI format unavailable; decoding into system memory"},
      {"H.264 without surfaces", AV_CODEC_ID_H264, true, {AV_PIX_FMT_YUV420P}, AV_PIX_FMT_NONE,
       "Unable to get hw pixel format"},
      {"no device", AV_CODEC_ID_VP9, false, {AV_PIX_FMT_YUV420P}, AV_PIX_FMT_NONE, "Unable to get hw pixel format"},
      {"nothing offered", AV_CODEC_ID_VP9, true, {}, AV_PIX_FMT_NONE, "Unable to get hw pixel format"},
  };
  for (const auto& c : cases) {
    zor::FFmpegDecoderState state;
    if (c.vaapi) {
      state.m_hardwareFormat = AV_PIX_FMT_VAAPI;
      state.m_deviceType = AV_HWDEVICE_TYPE_VAAPI;
    }
    AVCodecContext* codecContext = avcodec_alloc_context3(avcodec_find_decoder(c.codec));
    ASSERT_NE(codecContext, nullptr);
    codecContext->opaque = &state;
    std::vector<AVPixelFormat> offered = c.offered;
    offered.push_back(AV_PIX_FMT_NONE);
    AVPixelFormat chosen = AV_PIX_FMT_NB;
    // The case's name ends the capture: the logger folds a line repeated from the case before.
    const std::string log = zor_core_test::captureStdout([&] {
      chosen = zor::FFmpegFrameDecoderContext::getHardwareFormat(codecContext, offered.data());
      ZOR_LOG_INFO("%s", c.name);
    });
    EXPECT_EQ(chosen, c.chosen) << c.name;
    if (c.line != nullptr) {
      EXPECT_TRUE(zor_core_test::contains(log, c.line)) << c.name << "\n" << log;
    } else {
      EXPECT_EQ(zor_plugins_test::countWarnings(log), 0u) << c.name << "\n" << log;
      EXPECT_FALSE(zor_core_test::contains(log, "hw pixel format")) << c.name << "\n" << log;
      EXPECT_FALSE(zor_core_test::contains(log, "VAAPI format unavailable")) << c.name << "\n" << log;
    }
    avcodec_free_context(&codecContext);
  }
}

}  // namespace
