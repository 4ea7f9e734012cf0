// The viewer's caption and frame-rate log on a remote desktop that does not change: the one frame
// the server sends is reported, the running page keeps its figures while nothing more comes, and
// their latency follows the line's round trips, those of the connection alone.
#include <gtest/gtest.h>

#include <dirent.h>

#include <regex>
#include <thread>

#include "e2e/link_forwarder.h"
#include "e2e/viewer_road.h"

namespace viewer_caption {

using namespace viewer_road;

class ViewerCaption : public ViewerRoad {
 protected:
  // The frame-rate log beside the viewer's log file; empty until the log file is there.
  std::string framerateLogText() const {
    const std::string directory = m_viewer.userDataDirectory() + "/log";
    std::string text;
    if (DIR* dir = opendir(directory.c_str())) {
      while (dirent* entry = readdir(dir)) {
        if (std::regex_match(entry->d_name, std::regex(R"(vyxviewer_\d{4}-\d{2}-\d{2}_\d{9}_framerate\.log)"))) {
          text = readWholeFile(directory + "/" + entry->d_name);
        }
      }
      closedir(dir);
    }
    return text;
  }

  // A caption with the connection's figures.
  static const std::regex& figures() {
    static const std::regex pattern(R"re(= "VYX Viewer 2026\.1 \(Framerate: \d+ fps, Network Latency : \d+ ms\)"$)re");
    return pattern;
  }
  // The pings the server received.
  size_t pingsReceived() const {
    const std::vector<std::string> lines = recordLines();
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), "@200"));
  }
};

// The first figures take in the round trips of the connection's start, while the server starts its
// channels; a second later the latency is the line's own, a millisecond or so over loopback.
TEST_F(ViewerCaption, AStillDesktopShowsItsFiguresAtOnceAndKeepsThemWithTheLinesLatency) {
  const unsigned long window = connectShowingPicture();
  ASSERT_NE(window, 0u);
  const std::string shown = waitForCaption(window, figures(), 3s);
  EXPECT_TRUE(std::regex_search(shown, figures())) << shown << "\n" << m_viewer.logText();
  const std::regex lineLatency(R"re(Network Latency : [0-5] ms\)"$)re");
  const std::string settled = waitForCaption(window, lineLatency, 20s);
  EXPECT_TRUE(std::regex_search(settled, lineLatency)) << settled;
  std::string logged;
  EXPECT_TRUE(waitUntil(
      [&] {
        logged = framerateLogText();
        return std::regex_search(logged, std::regex(R"(^\d{4}-\d{2}-\d{2} [0-9:.]+, \d+\n)"));
      },
      3s))
      << logged;

  // Nothing more comes from the desktop; the running page keeps the figures it showed.
  std::this_thread::sleep_for(60s);
  const std::string later = caption(window);
  EXPECT_TRUE(std::regex_search(later, figures())) << later << "\n" << m_viewer.logText();
}

// The first connection's line is held for ten seconds, so that its round trip takes as long, and
// cut once the viewer has measured it; the connection made again over the same line shows none of
// it: its first figures hold its own round trips, which take well under a second.
TEST_F(ViewerCaption, AConnectionMadeAgainShowsNoRoundTripOfTheOneBefore) {
  m_options.connections = 0;
  startServer();
  LinkForwarder line;
  ASSERT_EQ(line.start(m_server.port()), "");
  const unsigned long window =
      startViewer({"--software-rendering", "--host", "127.0.0.1:" + std::to_string(line.port()),
                   "--security-self-signed-certificates", m_certificate});
  ASSERT_NE(window, 0u);
  ASSERT_EQ(xdotool("windowfocus --sync " + std::to_string(window)), 0);
  std::string name = waitForCaption(window, figures(), 30s);
  ASSERT_TRUE(std::regex_search(name, figures())) << name << "\n" << m_viewer.logText();

  line.pause();
  std::this_thread::sleep_for(10s);
  const size_t held = pingsReceived();
  line.resume();
  // A ping after the held one's answer has reached the server: the viewer has measured the round
  // trip that took the hold's length.
  ASSERT_TRUE(waitUntil([&] { return pingsReceived() >= held + 2; }, 10s)) << recordText();
  line.drop();
  ASSERT_TRUE(waitForHostPage(window, 20s)) << m_viewer.logText();
  const std::regex plain(R"re(= "VYX Viewer 2026\.1"$)re");
  name = waitForCaption(window, plain, 10s);
  ASSERT_TRUE(std::regex_search(name, plain)) << name;

  // The host box commits the host it still shows.
  ASSERT_EQ(xdotool("key Return"), 0);
  name = waitForCaption(window, figures(), 30s);
  ASSERT_TRUE(std::regex_search(name, figures())) << name << "\n" << m_viewer.logText();
  EXPECT_TRUE(std::regex_search(name, std::regex(R"re(Network Latency : \d{1,3} ms\)"$)re"))) << name;
  EXPECT_EQ(line.connections(), 2u);
}

}  // namespace viewer_caption
