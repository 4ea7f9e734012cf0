// The first remote frame end to end: Xvfb shows a known picture, the framework's server side in a
// child process streams it over a secure transport, and a viewer connection in this process
// composes what it receives. The composed picture must equal the root window, follow a rectangle
// drawn later, and a mouse move the viewer sends must move the X server's pointer.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "e2e/road_support.h"

namespace zor_first_remote_frame_test {

using zor_road::Picture;
using zor_road::RoadServerOptions;

struct RoadCase {
  const char* transport;
  const char* codec;
};

void PrintTo(const RoadCase& p_case, std::ostream* p_out) { *p_out << p_case.transport << " " << p_case.codec; }

class FirstRemoteFrame : public testing::TestWithParam<RoadCase> {
 protected:
  void SetUp() override {
    ASSERT_EQ(m_scene.startDisplay("/tmp/zor_road_XXXXXX", m_options), "");
    m_options.transport = GetParam().transport;
    m_options.codec = GetParam().codec;
    // The server child is forked before this process starts a thread of its own.
    ASSERT_TRUE(m_server.start(m_options)) << serverLog();
    ASSERT_EQ(m_scene.startModules(), "");
  }
  void TearDown() override {
    delete m_viewer;
    m_viewer = nullptr;
    EXPECT_EQ(m_server.stop(), 0) << serverLog();
    m_scene.end();
  }
  std::string serverLog() const { return m_scene.serverLog(); }
  // True once the composed picture and the root window agree: exactly, or for a lossy codec
  // within 30 dB.
  bool composedMatchesRoot(double p_seconds, std::string& p_why) {
    const bool lossless = std::string(GetParam().codec) == "qoi";
    Picture root = m_scene.painter->grab();
    const bool matched = m_frames.waitFor(
        [&] {
          if (m_frames.frames == 0) {
            return false;
          }
          return lossless ? m_frames.composed.firstDifference(root).empty() : m_frames.composed.psnr(root) >= 30.0;
        },
        p_seconds);
    std::lock_guard<std::mutex> lock(m_frames.mutex);
    p_why = "frames:" + std::to_string(m_frames.frames) + " first difference:" +
            m_frames.composed.firstDifference(root) + " psnr:" + std::to_string(m_frames.composed.psnr(root));
    for (const std::string& problem : m_frames.problems) {
      p_why += "; " + problem;
    }
    return matched;
  }

  zor_road::RoadScene m_scene;
  RoadServerOptions m_options;
  zor_road::RoadServerProcess m_server;
  zor_road::ViewerFrames m_frames;
  zor_road::RoadViewer* m_viewer = nullptr;
};

TEST_P(FirstRemoteFrame, TheComposedPictureFollowsTheDisplayAndAMouseMoveGoesBack) {
  m_viewer = new zor_road::RoadViewer(m_frames);
  const std::string connected = m_viewer->connect(m_options, m_server.port());
  ASSERT_EQ(connected, "") << serverLog();
  ASSERT_EQ(m_viewer->startFirstScreen(), "") << serverLog();
  std::string why;
  ASSERT_TRUE(composedMatchesRoot(10.0, why)) << why << "\n" << serverLog();

  // A rectangle drawn now arrives in frames whose changed blocks cover it.
  m_frames.clearChangedArea();
  m_scene.painter->fill(300, 200, 250, 130, 0x20c040);
  m_scene.painter->fill(301, 201, 10, 10, 0xff00ff);
  m_scene.painter->sync();
  ASSERT_TRUE(composedMatchesRoot(10.0, why)) << why << "\n" << serverLog();
  // A lossy picture passes the match once most of the rectangle is in, so the frames carrying
  // the rest may still be on their way: wait for them before reading the area.
  (void)m_frames.waitFor(
      [&] {
        return m_frames.changedLeft <= 300 && m_frames.changedTop <= 200 && m_frames.changedRight >= 550 &&
               m_frames.changedBottom >= 330;
      },
      10.0);
  {
    std::lock_guard<std::mutex> lock(m_frames.mutex);
    EXPECT_LE(m_frames.changedLeft, 300);
    EXPECT_LE(m_frames.changedTop, 200);
    EXPECT_GE(m_frames.changedRight, 550);
    EXPECT_GE(m_frames.changedBottom, 330);
  }

  ASSERT_TRUE(m_viewer->moveMouse(401.0, 303.0));
  int x = -1;
  int y = -1;
  EXPECT_TRUE(zor_road::pollFor([&] { return m_scene.painter->pointer(x, y) && x == 401 && y == 303; }, 10.0))
      << x << "," << y << "\n" << serverLog();
}

INSTANTIATE_TEST_SUITE_P(Transports, FirstRemoteFrame,
                         testing::Values(RoadCase{"OpenSSLWSServerTransport", "qoi"},
                                         RoadCase{"OpenSSLServerTransport", "qoi"},
                                         RoadCase{"OpenSSLWSServerTransport", "jpeg"}),
                         [](const testing::TestParamInfo<RoadCase>& p_info) {
                           return std::string(p_info.param.transport == std::string("OpenSSLWSServerTransport")
                                                  ? "Wss"
                                                  : "Tls") +
                                  (p_info.param.codec == std::string("qoi") ? "Qoi" : "Jpeg");
                         });

}  // namespace zor_first_remote_frame_test
