// The first remote frame end to end: Xvfb shows a known picture, the framework's server side in a
// child process streams it over a secure transport, and a viewer connection in this process
// composes what it receives. The composed picture must equal the root window, follow a rectangle
// drawn later, and a mouse move the viewer sends must move the X server's pointer.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "e2e/road_support.h"
#include "zor_common/application/application_data.h"
#include "zor_system/system_test_support.h"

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
    char folder[] = "/tmp/zor_road_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    m_directory = folder;
    zor_system_test::XvfbServer::Options options;
    options.screen = "1280x720x24";
    m_xvfb = new zor_system_test::XvfbServer(options);
    ASSERT_FALSE(m_xvfb->getDisplay().empty()) << "Xvfb did not start";
    m_painter = new zor_road::XPainter(m_xvfb->getDisplay());
    ASSERT_TRUE(m_painter->isOpen());
    m_painter->drawPattern();
    m_options.display = m_xvfb->getDisplay();
    m_options.transport = GetParam().transport;
    m_options.codec = GetParam().codec;
    m_options.directory = m_directory;
    // The server child is forked before this process starts a thread of its own.
    ASSERT_TRUE(m_server.start(m_options)) << serverLog();
    m_log = fopen((m_directory + "/viewer.log").c_str(), "w");
    ASSERT_NE(m_log, nullptr);
    m_appData = zor_road::startRoadModules(m_log);
    ASSERT_NE(m_appData, nullptr);
  }
  void TearDown() override {
    delete m_viewer;
    m_viewer = nullptr;
    EXPECT_EQ(m_server.stop(), 0) << serverLog();
    if (m_appData != nullptr) {
      zor_setApplicationData(nullptr);
    }
    if (m_log != nullptr) {
      fclose(m_log);
    }
    delete m_painter;
    delete m_xvfb;
    // ZOR_ROAD_KEEP keeps the logs of the run for a look afterwards.
    if (getenv("ZOR_ROAD_KEEP") == nullptr) {
      (void)system(("rm -rf '" + m_directory + "'").c_str());
    } else {
      printf("kept %s\n", m_directory.c_str());
    }
  }
  std::string serverLog() const {
    return zor_road::tailOf(m_directory + "/server.log", 40);
  }
  // True once the composed picture and the root window agree: exactly, or for a lossy codec
  // within 30 dB.
  bool composedMatchesRoot(double p_seconds, std::string& p_why) {
    const bool lossless = std::string(GetParam().codec) == "qoi";
    Picture root = m_painter->grab();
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

  std::string m_directory;
  zor_system_test::XvfbServer* m_xvfb = nullptr;
  zor_road::XPainter* m_painter = nullptr;
  RoadServerOptions m_options;
  zor_road::RoadServerProcess m_server;
  FILE* m_log = nullptr;
  zor::ApplicationData* m_appData = nullptr;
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
  m_painter->fill(300, 200, 250, 130, 0x20c040);
  m_painter->fill(301, 201, 10, 10, 0xff00ff);
  m_painter->sync();
  ASSERT_TRUE(composedMatchesRoot(10.0, why)) << why << "\n" << serverLog();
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
  EXPECT_TRUE(zor_road::pollFor([&] { return m_painter->pointer(x, y) && x == 401 && y == 303; }, 10.0))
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
