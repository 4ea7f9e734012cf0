// The viewer's caption and frame-rate log on a remote desktop that does not change: the one frame
// the server sends is reported, the running page keeps its figures while nothing more comes, and
// their latency follows the line's round trips, those of the connection alone.
#include <gtest/gtest.h>

#include <dirent.h>

#include <regex>
#include <thread>

#include "e2e/desktop_activity.h"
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

// The viewer draws its window's title bar itself, from the caption it gives the window manager, on
// every device it draws with and at every display scaling. When its figures change without a frame
// to draw (a still desktop, motion that stopped), the bar drawn must change with them: the bar's
// caption as the window shows it equals the one a redraw that the test forces paints, while the
// window manager still reads the same caption.
struct CaptionCase {
  WindowDevice m_device;
  // The viewer's screen resolution: 96 dpi, a display scaling of 1, or 120, a factor of 1.25 that
  // the window's decoration rounds up to 2.
  int m_dpi;
};

inline void PrintTo(const CaptionCase& p_case, std::ostream* p_out) {
  *p_out << p_case.m_device.m_name << " at " << p_case.m_dpi << " dpi";
}

class ViewerCaptionOnDevice : public ViewerCaption, public testing::WithParamInterface<CaptionCase> {
 protected:
  int viewerDpi() const override { return GetParam().m_dpi; }

  // The decoration's whole step of display scaling: its title bar and buttons grow by it.
  int scaling() const { return viewerDpi() > 96 ? 2 : 1; }
  int titleButton() const { return 46 * scaling(); }
  int clientTop() const { return kClientLeft + (kClientTop - kClientLeft) * scaling(); }
  // The caption's end of the bar, wide enough for the longest figures at the bar's scaling and
  // short of the buttons of any window the viewer fits to the server's screen (1280 wide), so that
  // a resize leaves it the same size.
  int captionPartWidth() const { return scaling() == 1 ? 640 : 960; }

  // The title bar's rows of p_window; empty while it cannot be read.
  RgbPicture grabBar(unsigned long p_window) {
    XWindowAttributes attributes;
    Display* display = m_viewerDesktop.connection();
    if (XGetWindowAttributes(display, p_window, &attributes) == 0 || attributes.map_state != IsViewable ||
        attributes.width < captionPartWidth() + 3 * titleButton() + 2 * kClientLeft) {
      return RgbPicture();
    }
    return grabDrawable(display, p_window, 0, 0, attributes.width, clientTop());
  }
  RgbPicture captionPart(const RgbPicture& p_bar) const {
    return p_bar.crop(kClientLeft, kClientLeft, captionPartWidth(), clientTop() - kClientLeft);
  }
  // WM_NAME as the window manager reads it; empty when the window has none.
  std::string windowName(unsigned long p_window) {
    char* name = nullptr;
    std::string text;
    if (XFetchName(m_viewerDesktop.connection(), p_window, &name) != 0 && name != nullptr) {
      text = name;
      XFree(name);
    }
    return text;
  }
  static bool samePicture(const RgbPicture& p_a, const RgbPicture& p_b) { return differingShare(p_a, p_b, 8) == 0.0; }

  // The caption part of a redraw the test forces: the pointer on the maximize button, which the
  // window paints hovered, so that a bar seen hovered was drawn after the pointer came. The pointer
  // then rests on the bar's empty stretch before the buttons, and the hover goes with another
  // redraw. The buttons are found again in each grab, as the viewer may still be fitting its window.
  // Empty when the hovered button did not show.
  RgbPicture forcedRedraw(unsigned long p_window) {
    const std::string id = std::to_string(p_window);
    const int button = titleButton();
    auto buttonsOf = [&](const RgbPicture& p_bar) { return p_bar.width - kClientLeft - 3 * button; };
    auto hovered = [&](const RgbPicture& p_bar) {
      const uint8_t* pixel = p_bar.at(buttonsOf(p_bar) + button + 4, kClientLeft + 3);
      return std::abs(pixel[0] - 229) <= 4 && std::abs(pixel[1] - 229) <= 4 && std::abs(pixel[2] - 229) <= 4;
    };
    // Moves the pointer to p_offset from the buttons' left of p_bar's width, once a width.
    int placedFor = 0;
    auto place = [&](const RgbPicture& p_bar, int p_offset) {
      if (p_bar.width != placedFor) {
        placedFor = p_bar.width;
        EXPECT_EQ(xdotool("mousemove --window " + id + " " + std::to_string(buttonsOf(p_bar) + p_offset) + " " +
                          std::to_string(clientTop() / 2)),
                  0);
      }
    };
    RgbPicture part;
    if (!waitUntil(
            [&] {
              const RgbPicture bar = grabBar(p_window);
              if (bar.empty()) {
                return false;
              }
              if (hovered(bar)) {
                part = captionPart(bar);
                return true;
              }
              place(bar, button * 3 / 2);
              return false;
            },
            20s, 20ms)) {
      return RgbPicture();
    }
    placedFor = 0;
    EXPECT_TRUE(waitUntil(
        [&] {
          const RgbPicture bar = grabBar(p_window);
          if (bar.empty() || hovered(bar)) {
            if (!bar.empty()) {
              place(bar, -8);
            }
            return false;
          }
          return true;
        },
        20s, 20ms))
        << "the maximize button stays hovered";
    return part;
  }

  // Watches p_window until its caption is one that p_figures matches and the bar drawn no longer
  // shows one of the caption parts seen under the captions before (the viewer has drawn since the
  // caption changed), or p_timeout has passed; then forces a redraw. What differs between the bar
  // as it was and the redraw, the caption unchanged; empty when they are the same.
  std::string barFollowsCaption(unsigned long p_window, const std::regex& p_figures,
                                std::chrono::milliseconds p_timeout) {
    const auto deadline = std::chrono::steady_clock::now() + p_timeout;
    std::vector<RgbPicture> earlier;
    std::string name;
    RgbPicture part;
    std::string unseen = "the caption never read as the figures awaited";
    for (int attempt = 0; attempt < 3; ++attempt) {
      bool drawn = false;
      part = RgbPicture();
      while (!drawn && std::chrono::steady_clock::now() < deadline) {
        const std::string before = windowName(p_window);
        const RgbPicture seen = captionPart(grabBar(p_window));
        if (seen.empty() || windowName(p_window) != before) {
          std::this_thread::sleep_for(20ms);
          continue;
        }
        const bool known = std::any_of(earlier.begin(), earlier.end(),
                                       [&](const RgbPicture& p_earlier) { return samePicture(p_earlier, seen); });
        if (!std::regex_search(before, p_figures)) {
          if (!known) {
            earlier.push_back(seen);
          }
        } else {
          name = before;
          part = seen;
          drawn = !known;
        }
        if (!drawn) {
          std::this_thread::sleep_for(20ms);
        }
      }
      if (part.empty()) {
        return unseen + ": \"" + windowName(p_window) + "\"";
      }
      const RgbPicture redrawn = forcedRedraw(p_window);
      if (redrawn.empty()) {
        return "no forced redraw showed";
      }
      if (windowName(p_window) == name) {
        if (samePicture(part, redrawn)) {
          return std::string();
        }
        return "the bar drawn under \"" + name + "\" is not the one a redraw paints (" +
               std::to_string(differingShare(part, redrawn, 8)) + " of its pixels differ)";
      }
      // The figures changed during the redraw: the bar of the ones after them is watched instead.
      unseen = "the figures changed while the bar was redrawn, and then no more";
      earlier.push_back(part);
      earlier.push_back(redrawn);
    }
    return "the figures kept changing while the bar was redrawn";
  }
};

// A still desktop: the first figures come with the one frame, the next ones a second later with
// none. Then the server's desktop moves for a while and stops: the figures after the last frame
// come with none either.
TEST_P(ViewerCaptionOnDevice, TheDrawnBarFollowsTheFiguresWithoutAFrame) {
  const WindowDevice& device = GetParam().m_device;
  const unsigned long window = startViewerOnDevice(device);
  ASSERT_NE(window, 0u);
  const std::regex still(R"re(\(Framerate: 0 fps, Network Latency : \d+ ms\)$)re");
  const std::string stillProblem = barFollowsCaption(window, still, 60s);
  if (deviceRefused(device, m_viewer.logMessages())) {
    GTEST_SKIP() << "Vulkan on lavapipe does not start: the viewer's own choice refuses it";
  }
  ASSERT_EQ(deviceChoiceProblem(device, m_viewer.logMessages()), "") << m_viewer.logText();
  EXPECT_EQ(stillProblem, "") << m_viewer.logText();

  DesktopActivity activity;
  ASSERT_TRUE(activity.start(m_serverDesktop.display(), m_serverDesktop.probe().window()));
  const std::regex moving(R"re(\(Framerate: ([2-9]|[1-9]\d+) fps, )re");
  const bool moved = waitUntil([&] { return std::regex_search(windowName(window), moving); }, 30s);
  activity.stop();
  ASSERT_TRUE(moved) << windowName(window) << "\n" << m_viewer.logText();
  EXPECT_EQ(barFollowsCaption(window, still, 30s), "") << m_viewer.logText();
}

// The viewer's own choice (the software device here) and OpenGL on llvmpipe, with Vulkan on
// lavapipe where the viewer takes it, each at a display scaling of 1 and at a fractional one.
INSTANTIATE_TEST_SUITE_P(Devices, ViewerCaptionOnDevice,
                         testing::ValuesIn([] {
                           std::vector<CaptionCase> cases;
                           for (const int dpi : {96, 120}) {
                             for (const WindowDevice& device : windowDevices()) {
                               if (std::string(device.m_name) != "SoftwareRendering") {
                                 cases.push_back({device, dpi});
                               }
                             }
                           }
                           return cases;
                         }()),
                         [](const testing::TestParamInfo<CaptionCase>& p_info) {
                           return std::string(p_info.param.m_device.m_name) + "At" +
                                  std::to_string(p_info.param.m_dpi) + "dpi";
                         });

}  // namespace viewer_caption
