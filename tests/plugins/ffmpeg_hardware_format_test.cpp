// The FFmpeg decoder's format negotiation on a VAAPI device, with the lists of formats a decoder
// offers: no device is needed to see which one it takes.
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <string>
#include <vector>

#include "ffmpeg_frame_decoder.h"
#include "plugin_host_support.h"
#include "zor_common/base/log.h"
#include "zor_core/core_test_support.h"

namespace {

class HardwareFormat : public zor_plugins_test::PluginHostTest {
 protected:
  HardwareFormat() : PluginHostTest(ZOR_FFMPEG_PLUGIN_PATH, "zor_ffmpeg") {}
};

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
