// The viewer's caption and frame-rate log on a remote desktop that does not change: the one frame
// the server sends is reported, and the running page keeps its figures while nothing more comes.
#include <gtest/gtest.h>

#include <dirent.h>

#include <regex>
#include <thread>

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
};

TEST_F(ViewerCaption, AStillDesktopShowsItsFiguresAtOnceAndKeepsThem) {
  const unsigned long window = connectShowingPicture();
  ASSERT_NE(window, 0u);
  const std::regex figures(R"re(= "VYX Viewer 2026\.1 \(Framerate: \d+ fps, Network Latency : \d+ ms\)"$)re");
  const std::string shown = waitForCaption(window, figures, 3s);
  EXPECT_TRUE(std::regex_search(shown, figures)) << shown << "\n" << m_viewer.logText();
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
  EXPECT_TRUE(std::regex_search(later, figures)) << later << "\n" << m_viewer.logText();
}

}  // namespace viewer_caption
