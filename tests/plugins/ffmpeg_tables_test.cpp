// The FFmpeg plug-in's codec tables asked for from two threads at once, through every call that
// builds them: each table is built once, under its guard, and both threads see the same one.
#include <gtest/gtest.h>

#include <cstdint>
#include <latch>
#include <thread>
#include <vector>

#include "ffmpeg_class_guids.h"
#include "plugin_host_support.h"
#include "zor_common/containers/list.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/negotiation/frame_codec_proposal.h"
#include "zor_common/negotiation/frame_codec_request.h"
#include "zor_common/picture/i_frame_decoder.h"
#include "zor_common/picture/i_frame_encoder.h"
#include "zor_common/runtime/object_factory.h"

namespace {

class FFmpegTables : public zor_plugins_test::PluginHostTest {
 protected:
  FFmpegTables() : PluginHostTest(ZOR_FFMPEG_PLUGIN_PATH, "zor_ffmpeg") {}
};

zor::FrameCodecInfo codecInfo(const char* p_name, const char* p_implementation, const char* p_device) {
  zor::FrameCodecInfo info;
  info.m_codecName = p_name;
  info.m_codecImplementation = p_implementation;
  info.m_hardwareDeviceName = p_device;
  info.m_colorSpaces.pushBack(zor::ColorSpaceEnum::BT_601, nullptr);
  info.m_planesModels.pushBack(zor::PixelPlanesModelEnum::I420, nullptr);
  info.m_video = TRUE;
  return info;
}

// The first call on each object builds its table (a second build would leak the first, and the
// two builds would race on it). Each thread starts with a different call, so both ways in meet.
TEST_F(FFmpegTables, AreBuiltOnceForThreadsAskingAtOnce) {
  ASSERT_EQ(initializePlugin(m_appData), 1);
  zor::IFrameDecoder* decoder = dynamic_cast<zor::IFrameDecoder*>(
      zor_createObjectFromGUIDAndTypeName(zor::ZOR_FFMPEG_FRAME_DECODER_CLASS_GUID, zor::String()));
  zor::IFrameEncoder* encoder = dynamic_cast<zor::IFrameEncoder*>(
      zor_createObjectFromGUIDAndTypeName(zor::ZOR_FFMPEG_FRAME_ENCODER_CLASS_GUID, zor::String()));
  ASSERT_NE(decoder, nullptr);
  ASSERT_NE(encoder, nullptr);
  struct Seen {
    size_t m_requests = 0;
    size_t m_proposals = 0;
    bool m_h264Accepted = true;
    bool m_vp9Accepted = false;
  } seen[2];
  std::latch start(2);
  std::vector<std::thread> threads;
  for (int index = 0; index < 2; ++index) {
    threads.emplace_back([&, index] {
      Seen& mine = seen[index];
      // How many entries a table offered; the copies it handed out are deleted.
      auto countOffered = [](auto& p_entries) {
        const size_t count = p_entries.getSize();
        for (auto* entry : p_entries) {
          delete entry;
        }
        return count;
      };
      auto askRequests = [&] {
        zor::List<zor::FrameCodecRequest*> requests;
        decoder->getCodecRequests(requests);
        mine.m_requests = countOffered(requests);
      };
      auto askProposals = [&] {
        zor::List<zor::FrameCodecProposal*> proposals;
        encoder->getCodecProposals(proposals);
        mine.m_proposals = countOffered(proposals);
      };
      start.arrive_and_wait();
      if (index == 0) {
        askRequests();
        askProposals();
      } else {
        // The decoder's H.264 check and the encoder's agreement read the tables too.
        mine.m_h264Accepted = decoder->initialize(codecInfo("h264", "h264", "vaapi")) != FALSE;
        mine.m_vp9Accepted = encoder->initialize(codecInfo("vp9", "libvpx-vp9", "")) != FALSE;
        askProposals();
        askRequests();
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  for (const Seen& mine : seen) {
    EXPECT_EQ(mine.m_requests, 3u);
    EXPECT_EQ(mine.m_proposals, 2u);
  }
  EXPECT_FALSE(seen[1].m_h264Accepted);
  EXPECT_TRUE(seen[1].m_vp9Accepted);
  decoder->release();
  encoder->release();
}

}  // namespace
