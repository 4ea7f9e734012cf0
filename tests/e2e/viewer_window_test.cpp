// The viewer on a real X server with a window manager, as a person sees it: where its window
// opens, what it logs on the way, how it ends when the window manager closes the window, and how
// it ends when a GUI file is missing; its own title bar on every device it draws with, dragged and
// closed through its button with xdotool. The screen is 1920 x 1200 at 96 dpi, so that the window
// system's scaling is 1, but for the cases at other resolutions.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/prctl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "e2e/picture_locator.h"
#include "e2e/scaled_weston.h"
#include "e2e/viewer_desktops.h"
#include "e2e/viewer_devices.h"
#include "e2e/viewer_process.h"
#include "zor_common/memory/heap.h"
#include "zor_common/support/required_tool.h"
#include "zor_picture/io/image_libraries.h"
#include "zor_system/xvfb_server.h"

namespace {

using namespace std::chrono_literals;
using viewer_e2e::componentModules;

constexpr const char* kCaption = "VYX Viewer 2026.1";
using viewer_road::kClientLeft;
using viewer_road::kClientTop;
constexpr int kDecorationWidth = 2;
constexpr int kDecorationHeight = 34;
// The size the pages are designed at, and how close a drawn page is to its design: at most this
// share of its pixels differ by more than 8 in a channel.
constexpr int kPageWidth = 1600;
constexpr int kPageHeight = 900;
constexpr double kShare = 0.005;
constexpr int kTolerance = 8;

// RGB rows from the top.
typedef std::vector<uint8_t> Picture;

Picture readPicture(const std::string& p_path, int p_width, int p_height) {
  int width = 0;
  int height = 0;
  int channels = 0;
  unsigned char* pixels = stbi_load(p_path.c_str(), &width, &height, &channels, 3);
  Picture picture;
  if (pixels != nullptr && width == p_width && height == p_height) {
    picture.assign(pixels, pixels + static_cast<size_t>(width) * height * 3);
  }
  if (pixels != nullptr) {
    zor_free(pixels);
  }
  return picture;
}

double differingShare(const Picture& p_a, const Picture& p_b) {
  size_t differing = 0;
  for (size_t i = 0; i + 2 < p_a.size() && i + 2 < p_b.size(); i += 3) {
    for (size_t c = 0; c < 3; ++c) {
      if (std::abs(int(p_a[i + c]) - int(p_b[i + c])) > kTolerance) {
        ++differing;
        break;
      }
    }
  }
  return p_a.empty() ? 1.0 : double(differing) / double(p_a.size() / 3);
}

// What xwininfo tells of a top-level window.
struct WindowInfo {
  unsigned long m_id = 0;
  int m_x = 0;
  int m_y = 0;
  int m_width = 0;
  int m_height = 0;
};

class ViewerWindow : public viewer_e2e::ViewerProcess {
 protected:
  void SetUp() override {
    viewer_e2e::ViewerProcess::SetUp();
    ASSERT_EQ(m_desktop.start("1920x1200x24", dpi()), "");
    m_display = m_desktop.connection();
  }

  // The viewer's screen's resolution; 0 for Xvfb's default.
  virtual int dpi() const { return 96; }

  void TearDown() override {
    stopViewer();
    m_display = nullptr;
    m_desktop.end();
    viewer_e2e::ViewerProcess::TearDown();
  }

  // The viewer's window by its caption, once xwininfo finds it (at most p_timeout).
  std::optional<WindowInfo> waitForWindow(std::chrono::milliseconds p_timeout) {
    const std::string command =
        "xwininfo -display " + m_desktop.display() + " -name '" + kCaption + "' 2>/dev/null";
    const auto deadline = std::chrono::steady_clock::now() + p_timeout;
    do {
      std::string text;
      if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof(buffer), pipe) != nullptr) {
          text += buffer;
        }
        pclose(pipe);
      }
      WindowInfo info;
      const size_t id = text.find("Window id: ");
      if (id != std::string::npos &&
          sscanf(text.c_str() + id, "Window id: %lx", &info.m_id) == 1 &&
          field(text, "Absolute upper-left X:", info.m_x) && field(text, "Absolute upper-left Y:", info.m_y) &&
          field(text, "Width:", info.m_width) && field(text, "Height:", info.m_height)) {
        return info;
      }
      std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
  }

  // The viewer's window once the window manager has placed it: the window is found as soon as it
  // exists, at the screen's corner, and moved to its place a little later (on a busy machine,
  // later still), so its place is read again until it has left the corner, for at most 20 s.
  std::optional<WindowInfo> waitForPlacedWindow(std::chrono::milliseconds p_timeout) {
    std::optional<WindowInfo> window = waitForWindow(p_timeout);
    if (!window.has_value()) {
      return window;
    }
    (void)viewer_road::waitUntil(
        [&] {
          const std::optional<WindowInfo> again = waitForWindow(1s);
          if (again.has_value()) {
            window = again;
          }
          return window->m_x > 0 && window->m_y > 0;
        },
        std::chrono::seconds(20), std::chrono::milliseconds(100));
    return window;
  }

  static bool field(const std::string& p_text, const std::string& p_name, int& p_value) {
    const size_t at = p_text.find(p_name);
    return at != std::string::npos && sscanf(p_text.c_str() + at + p_name.size(), "%d", &p_value) == 1;
  }

  // Asks the window manager to close the window, as its close button does.
  void closeThroughTheWindowManager(unsigned long p_window) {
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = p_window;
    event.xclient.message_type = XInternAtom(m_display, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    // Source indication: a pager or other direct user action.
    event.xclient.data.l[1] = 2;
    XSendEvent(m_display, DefaultRootWindow(m_display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(m_display);
  }

  // The pixels of p_window's rectangle (p_x, p_y, p_width, p_height); empty when the server
  // refuses.
  Picture capture(unsigned long p_window, int p_x, int p_y, int p_width, int p_height) {
    Picture picture;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(m_display, p_window, &attributes) == 0 || attributes.map_state != IsViewable ||
        attributes.width < p_x + p_width || attributes.height < p_y + p_height) {
      return picture;
    }
    XImage* image = XGetImage(m_display, p_window, p_x, p_y, p_width, p_height, AllPlanes, ZPixmap);
    if (image == nullptr) {
      return picture;
    }
    picture.reserve(static_cast<size_t>(p_width) * p_height * 3);
    for (int y = 0; y < p_height; ++y) {
      for (int x = 0; x < p_width; ++x) {
        const unsigned long pixel = XGetPixel(image, x, y);
        picture.push_back(static_cast<uint8_t>((pixel & image->red_mask) >> 16));
        picture.push_back(static_cast<uint8_t>((pixel & image->green_mask) >> 8));
        picture.push_back(static_cast<uint8_t>(pixel & image->blue_mask));
      }
    }
    XDestroyImage(image);
    return picture;
  }

  bool hasMessage(const std::string& p_message) {
    const std::vector<std::string> messages = logMessages();
    return std::find(messages.begin(), messages.end(), p_message) != messages.end();
  }

  viewer_road::ViewerDesktop m_desktop;
  // The test's own connection to the desktop, m_desktop's.
  Display* m_display = nullptr;
};

TEST_F(ViewerWindow, OpensOnTheScreenAndEndsWhenTheWindowManagerClosesIt) {
  installBesideTheProgram();
  startViewer({"--software-rendering"}, m_desktop.display());
  const std::optional<WindowInfo> window = waitForPlacedWindow(60s);
  ASSERT_TRUE(window.has_value()) << logText();

  // The window's client area is 15 % in from the screen's top left and 70 % of its size; the
  // window's own decoration (its border and title bar) lies around it, inside the X window.
  const int clientX = 1920 * 15 / 100;
  const int clientY = 1200 * 15 / 100;
  const int clientWidth = 1920 * 70 / 100;
  const int clientHeight = 1200 * 70 / 100;
  EXPECT_LE(window->m_x, clientX);
  EXPECT_GE(window->m_x, clientX - 4);
  EXPECT_LE(window->m_y, clientY);
  EXPECT_GE(window->m_y, clientY - 48);
  EXPECT_GE(window->m_x + window->m_width, clientX + clientWidth);
  EXPECT_LE(window->m_x + window->m_width, clientX + clientWidth + 4);
  EXPECT_GE(window->m_y + window->m_height, clientY + clientHeight);
  EXPECT_LE(window->m_y + window->m_height, clientY + clientHeight + 4);

  // The frame-rate log is opened once the pages, their handlers and the state are in place.
  const std::string logPath = logFilePath();
  ASSERT_FALSE(logPath.empty());
  const std::string framerateLog = logPath.substr(0, logPath.size() - 4) + "_framerate.log";
  struct stat info;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (stat(framerateLog.c_str(), &info) != 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(50ms);
  }
  ASSERT_EQ(stat(framerateLog.c_str(), &info), 0) << logText();

  // The start-up logged on the way: the modules in their order, the decoding and the device.
  std::vector<std::string> expected = {"INFO vyxviewer Initialize component module:core"};
  for (const std::string& name : componentModules()) {
    expected.push_back("INFO vyxviewer Initialize component module:" + name);
  }
  expected.push_back("INFO vyxviewer Selected software decoding");
  std::vector<std::string> started;
  for (const std::string& message : logMessages()) {
    if (std::find(expected.begin(), expected.end(), message) != expected.end()) {
      started.push_back(message);
    }
  }
  EXPECT_EQ(started, expected) << logText();
  EXPECT_TRUE(hasMessage("INFO vyxviewer Selected software rendering")) << logText();

  // The state written at start-up is written again when the viewer ends.
  const std::string state = userDataDirectory() + "/state.xml";
  const bool savedAtStart = stat(state.c_str(), &info) == 0;
  EXPECT_TRUE(savedAtStart) << logText();
  if (savedAtStart) {
    ASSERT_EQ(unlink(state.c_str()), 0);
  }

  closeThroughTheWindowManager(window->m_id);
  EXPECT_EQ(waitForExit(30s), 0) << logText();
  EXPECT_NE(logText().find("Application window has been closed"), std::string::npos) << logText();
  ASSERT_EQ(stat(state.c_str(), &info), 0) << logText();
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// With no host given the host page shows: its client area, sized to the page design, is the
// design's picture of the page as a fresh start shows it (nothing typed, no error), over the
// viewer's own background.
TEST_F(ViewerWindow, ShowsTheHostPageAsDesigned) {
  const Picture expected =
      readPicture(std::string(ZOR_TEST_DATA_DIR) + "/vyxviewer/connect_host_fresh.png", kPageWidth, kPageHeight);
  ASSERT_FALSE(expected.empty());
  installBesideTheProgram();
  startViewer({"--software-rendering"}, m_desktop.display());
  const std::optional<WindowInfo> window = waitForWindow(60s);
  ASSERT_TRUE(window.has_value()) << logText();
  XResizeWindow(m_display, window->m_id, kPageWidth + kDecorationWidth, kPageHeight + kDecorationHeight);
  XFlush(m_display);

  // The page is drawn again at the new size within a few turns; each look is bounded.
  double share = 1.0;
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (std::chrono::steady_clock::now() < deadline) {
    share = differingShare(capture(window->m_id, kClientLeft, kClientTop, kPageWidth, kPageHeight), expected);
    if (share <= kShare) {
      break;
    }
    std::this_thread::sleep_for(200ms);
  }
  EXPECT_LE(share, kShare) << logText();
}

TEST_F(ViewerWindow, EndsWhenAFormWindowFileIsMissing) {
  copyGuiFiles("about.zwg");
  placeOpenAL();
  EXPECT_EQ(runViewer({"--software-rendering"}, m_desktop.display()), 1);
  const std::vector<std::string> messages = logMessages();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(),
            "ERROR vyxviewer Unable to load form window from: data\\about.zwg. File doesn't exist or corrupted")
      << logText();
}

// The viewer on screens of other resolutions, Xvfb's default without -dpi among them: the window
// takes 15 % in and 70 % of the screen in its pixels at every scale factor, inside the screen, its
// title bar is drawn across its top, 32 rows for each whole step of the display scaling (the scale
// factor rounded up: 1 at 96 dpi, 2 from 100 to 192 dpi) below the frame border's row, and the host
// page's widgets (their white boxes, 420 x 112 in the design: the title, the host box and the hint)
// lie wholly inside the window below the bar, at least at their design's size.
class ViewerWindowAtDpi : public ViewerWindow, public testing::WithParamInterface<int> {
 protected:
  int dpi() const override { return GetParam(); }
};

TEST_P(ViewerWindowAtDpi, OpensInsideTheScreenWithTheHostPageInsideTheWindow) {
  installBesideTheProgram();
  startViewer({"--software-rendering"}, m_desktop.display());
  const std::optional<WindowInfo> window = waitForPlacedWindow(60s);
  ASSERT_TRUE(window.has_value()) << logText();
  // The client area in pixels; the window's own decoration, which grows with the display scaling,
  // lies around it.
  const int clientX = 1920 * 15 / 100;
  const int clientY = 1200 * 15 / 100;
  const int clientWidth = 1920 * 70 / 100;
  const int clientHeight = 1200 * 70 / 100;
  EXPECT_GE(window->m_x, 0);
  EXPECT_GE(window->m_y, 0);
  EXPECT_LE(window->m_x + window->m_width, 1920);
  EXPECT_LE(window->m_y + window->m_height, 1200);
  EXPECT_LE(window->m_x, clientX);
  EXPECT_GE(window->m_x, clientX - 4);
  EXPECT_LE(window->m_y, clientY);
  EXPECT_GE(window->m_y, clientY - 2 * kClientTop - 4);
  EXPECT_GE(window->m_x + window->m_width, clientX + clientWidth);
  EXPECT_LE(window->m_x + window->m_width, clientX + clientWidth + 4);
  EXPECT_GE(window->m_y + window->m_height, clientY + clientHeight);
  EXPECT_LE(window->m_y + window->m_height, clientY + clientHeight + 4);

  const int displayScaling = dpi() == 0 || dpi() > 96 ? 2 : 1;
  const int clientTop = kClientLeft + 32 * displayScaling;
  std::string problem;
  EXPECT_TRUE(viewer_road::waitUntil(
      [&] {
        const viewer_road::RgbPicture grab = viewer_road::grabWindow(m_display, window->m_id);
        const int barBottom = viewer_road::titleBarBottom(grab);
        problem = barBottom == clientTop ? viewer_road::widgetsInside(viewer_road::belowTitleBar(grab),
                                                                      viewer_road::kWidgetWhite, 420, 112)
                                         : "the title bar ends at row " + std::to_string(barBottom) + ", not " +
                                               std::to_string(clientTop);
        return problem.empty();
      },
      30s, 200ms))
      << problem << "\n"
      << logText();
}

INSTANTIATE_TEST_SUITE_P(Resolutions, ViewerWindowAtDpi, testing::ValuesIn(viewer_road::viewerDpis()),
                         [](const testing::TestParamInfo<int>& p_info) {
                           return p_info.param == 0 ? std::string("XvfbDefault") : std::to_string(p_info.param) + "dpi";
                         });

using viewer_road::titleBarProblem;
using viewer_road::WindowDevice;

class ViewerWindowOnDevice : public ViewerWindow, public testing::WithParamInterface<WindowDevice> {
 protected:
  // The viewer's window's place on the screen.
  std::optional<std::pair<int, int>> screenPlace(unsigned long p_window) {
    int x = 0;
    int y = 0;
    ::Window child = 0;
    if (XTranslateCoordinates(m_display, p_window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child) == 0) {
      return std::nullopt;
    }
    return std::make_pair(x, y);
  }

  int xdotool(const std::string& p_arguments) {
    int status = -1;
    (void)viewer_road::runOnDisplay(m_desktop.display(), "timeout 20 xdotool " + p_arguments, &status);
    return status;
  }
};

// On every device the window has its own title bar with the caption and the three buttons above
// the host page, whose widgets lie below it; a drag of the bar moves the window by as much, and a
// click on the close button ends the viewer as the window manager's close does.
TEST_P(ViewerWindowOnDevice, HasItsTitleBarWhoseDragMovesAndWhoseCloseButtonEndsIt) {
  const WindowDevice& device = GetParam();
  installBesideTheProgram();
  std::string runtime;
  std::string nothing;
  ASSERT_EQ(viewer_road::makeDeviceDirectories(m_root, runtime, nothing), "");
  {
    viewer_e2e::ScopedEnvironment scoped(viewer_road::deviceEnvironment(device, runtime, nothing));
    startViewer(device.m_arguments, m_desktop.display());
  }
  const std::optional<WindowInfo> window = waitForPlacedWindow(60s);
  ASSERT_TRUE(window.has_value()) << logText();
  // The state is read once the device is chosen.
  ASSERT_TRUE(waitForLogMessage(
      "WARN vyxviewer Unable to load application state from state.xml: file doesn't exist or corrupted", 60s))
      << logText();
  if (viewer_road::deviceRefused(device, logMessages())) {
    GTEST_SKIP() << "Vulkan on lavapipe does not start: the viewer's own choice refuses it";
  }
  EXPECT_EQ(viewer_road::deviceChoiceProblem(device, logMessages()), "") << logText();

  std::string problem;
  EXPECT_TRUE(viewer_road::waitUntil(
      [&] {
        const viewer_road::RgbPicture grab = viewer_road::grabWindow(m_display, window->m_id);
        problem = titleBarProblem(grab);
        if (problem.empty()) {
          // The host page's background from the first row below the bar, its widgets there.
          const uint8_t* client = grab.at(grab.width / 2, kClientTop);
          if (client[0] != 0xc1 || client[1] != 0xcf || client[2] != 0xfd) {
            problem = "the host page does not start below the title bar";
          } else {
            problem = viewer_road::widgetsInside(viewer_road::belowTitleBar(grab), viewer_road::kWidgetWhite, 420,
                                                 112);
          }
        }
        return problem.empty();
      },
      30s, 200ms))
      << problem << "\n"
      << logText();

  // A press on the caption's stretch of the bar, moves by 100 x 60 in steps, the release.
  const std::optional<std::pair<int, int>> from = screenPlace(window->m_id);
  ASSERT_TRUE(from.has_value());
  const int pressX = from->first + window->m_width / 2;
  const int pressY = from->second + kClientTop / 2;
  ASSERT_EQ(xdotool("mousemove " + std::to_string(pressX) + " " + std::to_string(pressY)), 0);
  std::this_thread::sleep_for(300ms);
  ASSERT_EQ(xdotool("mousedown 1"), 0);
  for (int step = 1; step <= 5; ++step) {
    std::this_thread::sleep_for(200ms);
    ASSERT_EQ(xdotool("mousemove " + std::to_string(pressX + 20 * step) + " " + std::to_string(pressY + 12 * step)),
              0);
  }
  std::this_thread::sleep_for(300ms);
  ASSERT_EQ(xdotool("mouseup 1"), 0);
  std::optional<std::pair<int, int>> to;
  EXPECT_TRUE(viewer_road::waitUntil(
      [&] {
        to = screenPlace(window->m_id);
        return to.has_value() && to->first == from->first + 100 && to->second == from->second + 60;
      },
      20s, 200ms))
      << (to ? std::to_string(to->first) + ", " + std::to_string(to->second) : std::string("no place")) << " from "
      << from->first << ", " << from->second << "\n"
      << logText();

  // The close button: the rightmost 46 columns of the bar, beside the frame border.
  const std::optional<std::pair<int, int>> place = screenPlace(window->m_id);
  ASSERT_TRUE(place.has_value());
  ASSERT_EQ(xdotool("mousemove " + std::to_string(place->first + window->m_width - kClientLeft - 23) + " " +
                    std::to_string(place->second + kClientTop / 2)),
            0);
  std::this_thread::sleep_for(300ms);
  ASSERT_EQ(xdotool("click 1"), 0);
  // A GPU device in software releases slowly under the sanitizers on a busy machine.
  EXPECT_EQ(waitForExit(60s), 0) << logText();
  EXPECT_NE(logText().find("Application window has been closed"), std::string::npos) << logText();
}

INSTANTIATE_TEST_SUITE_P(Devices, ViewerWindowOnDevice, testing::ValuesIn(viewer_road::windowDevices()),
                         [](const testing::TestParamInfo<WindowDevice>& p_info) { return p_info.param.m_name; });

// The viewer on a compositor that scales its output itself: Weston's X11 back end in an Xvfb of
// its own, the output's logical size shown at its scale in the Xvfb's pixels, the viewer on its
// Wayland socket alone; read back from the Xvfb, where every logical unit is scale x scale pixels.
// Outputs small and large at scale 2, and one at scale 1; on each the host page's widgets are
// drawn at the largest scale of their logical size that fits the window, which is 1 where the
// design has room.
struct ScaledOutput {
  int m_width;
  int m_height;
  int m_scale;
  // The least scale of the widgets' logical size: the one that fits, less the rounding of a pixel.
  double m_widgets;
};

class ViewerOnScaledWeston : public viewer_e2e::ViewerProcess, public testing::WithParamInterface<ScaledOutput> {
 protected:
  void SetUp() override {
    viewer_e2e::ViewerProcess::SetUp();
    const std::string problem = m_weston.start(GetParam().m_width, GetParam().m_height, GetParam().m_scale);
    if (problem == "weston") {
      ZOR_MISSING_TEST_TOOL("weston", "it did not open its socket within 20 s");
    }
    ASSERT_EQ(problem, "");
  }

  void TearDown() override {
    stopViewer();
    viewer_e2e::ViewerProcess::TearDown();
  }

  viewer_road::ScaledWeston m_weston;
};

// What is amiss with the host page on the output, below the shell's panel; empty when nothing is.
// The window takes 70 % of the output's pixels with its own decoration around, one logical unit
// scale x scale pixels, and lies inside the output; the page's widgets, the white boxes of the
// label, the text box and the hint, and the Connect button at the end of the box's row, lie inside
// the window at their design's proportions, at least p_widgets times their logical size; nothing
// but the shell's background is drawn outside the window, the pointer aside, and no surface
// without content (a black square) shows over the window or beside it.
std::string hostPageOnOutput(const viewer_road::RgbPicture& p_output, int p_outputHeight, int p_scale,
                             double p_widgets) {
  // The host page's background is the window's client area, the viewer's own decoration (frame
  // border and title bar, one logical unit scale x scale pixels) around it; the button's face is
  // the one widget of its colour.
  constexpr unsigned long kPageBackground = 0xc1cffd;
  constexpr unsigned long kButtonFace = 0xdce0e8;
  const std::optional<viewer_road::PictureLocation> client = viewer_road::colorBox(p_output, kPageBackground);
  std::optional<viewer_road::PictureLocation> frame = client;
  if (frame) {
    frame->x -= p_scale * kClientLeft;
    frame->y -= p_scale * kClientTop;
    frame->width += p_scale * kDecorationWidth;
    frame->height += p_scale * kDecorationHeight;
  }
  const int wantedWidth = p_output.width * 70 / 100 + p_scale * kDecorationWidth;
  const int wantedHeight = p_outputHeight * 70 / 100 + p_scale * kDecorationHeight;
  std::string problem = viewer_road::boxInside(p_output, frame, wantedWidth - 4, wantedHeight - 4);
  if (!problem.empty()) {
    return "the window: " + problem;
  }
  if (frame->width > wantedWidth + 4 || frame->height > wantedHeight + 4) {
    return "the window is larger than 70 % of the output: " + std::to_string(frame->width) + "x" +
           std::to_string(frame->height);
  }
  const viewer_road::RgbPicture window = p_output.crop(client->x, client->y, client->width, client->height);
  const std::optional<viewer_road::PictureLocation> column = viewer_road::colorBox(window, viewer_road::kWidgetWhite);
  const double widgets = p_widgets * p_scale;
  problem = viewer_road::boxInside(window, column, widgets * 420, widgets * 112);
  if (!problem.empty()) {
    return "the label, box and hint: " + problem;
  }
  // The face lies inside the button's rim, a few pixels in from its design's box, at the right end
  // of the column, between the title and the hint.
  const std::optional<viewer_road::PictureLocation> button = viewer_road::colorBox(window, kButtonFace);
  if (!button) {
    return "the Connect button does not show";
  }
  if (std::abs(button->x + button->width - column->x - column->width) > 4 * p_scale + 4 || button->y < column->y ||
      button->y + button->height > column->y + column->height || button->width < widgets * 80 ||
      button->height < widgets * 16) {
    return "the Connect button is not whole at the end of the box's row: (" + std::to_string(button->x) + ", " +
           std::to_string(button->y) + ") " + std::to_string(button->width) + "x" + std::to_string(button->height);
  }
  int outside = 0;
  for (int y = 0; y < p_output.height; ++y) {
    for (int x = 0; x < p_output.width; ++x) {
      // The compositor's scaling blends the window's edge into a ring of up to scale - 1 pixels.
      const int ring = p_scale - 1;
      const bool inWindow = x >= frame->x - ring && x < frame->x + frame->width + ring && y >= frame->y - ring &&
                            y < frame->y + frame->height + ring;
      if (!inWindow && !viewer_road::locator_detail::closeTo(p_output.at(x, y), viewer_road::ScaledWeston::kBackground,
                                                             8)) {
        ++outside;
      }
    }
  }
  if (outside > 32 * 32 * p_scale * p_scale) {
    return std::to_string(outside) + " pixels are drawn outside the window";
  }
  // A black block 8 units across, far more than any stroke of the page's text.
  const int side = 8 * p_scale;
  std::vector<int> run(p_output.width, 0);
  std::vector<int> rows(p_output.width, 0);
  for (int y = 0; y < p_output.height; ++y) {
    int across = 0;
    for (int x = 0; x < p_output.width; ++x) {
      across = viewer_road::locator_detail::closeTo(p_output.at(x, y), 0x000000, 8) ? across + 1 : 0;
      run[x] = across;
      rows[x] = run[x] >= side ? rows[x] + 1 : 0;
      if (rows[x] >= side) {
        return "a black block is drawn at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
  }
  return std::string();
}

TEST_P(ViewerOnScaledWeston, TheWindowLiesInsideTheOutputWithEveryWidgetOfTheHostPageInsideIt) {
  installBesideTheProgram();
  startViewer({"--software-rendering"}, std::string(), m_weston.socket());
  const int scale = GetParam().m_scale;
  // Below the shell's panel, 32 units high.
  const int panel = 32 * scale;
  std::string problem;
  EXPECT_TRUE(viewer_road::waitUntil(
      [&] {
        problem = hostPageOnOutput(m_weston.grabOutput().crop(0, panel, m_weston.width(), m_weston.height() - panel),
                                   m_weston.height(), scale, GetParam().m_widgets);
        return problem.empty();
      },
      30s, 200ms))
      << problem << "\n"
      << logText();
}

INSTANTIATE_TEST_SUITE_P(Outputs, ViewerOnScaledWeston,
                         // 960 x 540 fits the widgets at 670 / 1026 of their size and 1280 x 800 at
                         // 894 / 1026, bound by the column's right edge and the room beside it.
                         testing::Values(ScaledOutput{960, 540, 2, 0.64}, ScaledOutput{1280, 800, 2, 0.86},
                                         ScaledOutput{1920, 1200, 2, 1.0}, ScaledOutput{1280, 800, 1, 0.86}),
                         [](const testing::TestParamInfo<ScaledOutput>& p_info) {
                           return std::to_string(p_info.param.m_width) + "x" + std::to_string(p_info.param.m_height) +
                                  "AtScale" + std::to_string(p_info.param.m_scale);
                         });

}  // namespace
