// The question about the server's certificate as a person meets it on a small screen: the viewer's
// own first window on a 1366 x 768 and a 1024 x 768 screen, and a window of 700 x 600, at a display
// scaling of 1 and 2, on the default device and on OpenGL. The form is shrunk to a window lower
// than it; its first look shows both its buttons whole inside the window, as the design draws
// them; the certificate's details read beside their scroll bar, whose slide the wheel over them
// carries to the track's end as they scroll to their last lines; and a click on Trust connects. A
// window that grows once the form is up (maximized) or is made smaller keeps the buttons inside too.
// The test framework before Xlib, whose macros (None, Bool) would rename its declarations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "apps/vyxviewer/resources/page_layout.h"
#include "e2e/viewer_road.h"

namespace {

using namespace viewer_road;

// What the window does once the form is up, before Trust is clicked.
enum class Then { NOTHING, MAXIMIZE, SHRINK };

struct TrustFormCase {
  const char* m_name;
  // The viewer's screen, as Xvfb takes it.
  const char* m_screen;
  // 96 dpi, a scaling of 1, or 0 for Xvfb's default (about 100), which the window rounds up to 2.
  int m_dpi;
  // The window's outer size the case gives it on the host page; 0 keeps the viewer's first window.
  int m_width;
  int m_height;
  Then m_then;
  WindowDevice m_device;
};

inline void PrintTo(const TrustFormCase& p_case, std::ostream* p_out) {
  *p_out << p_case.m_name << " on " << p_case.m_device.m_name;
}

// The window a smaller one is made once the form is up.
constexpr int kShrunkWidth = 700;
constexpr int kShrunkHeight = 600;

// A button is drawn whole as the design draws it when at most this share of its pixels differ by
// more than kTolerance in a channel.
constexpr double kButtonShare = 0.02;
constexpr int kTolerance = 24;

class ViewerTrustForm : public ViewerRoad, public testing::WithParamInterface<TrustFormCase> {
 protected:
  int viewerDpi() const override { return GetParam().m_dpi; }
  std::string viewerScreen() const override { return GetParam().m_screen; }

  // The first row of the client area below the window's own title bar, which doubles at 2.
  int clientTop() const { return kClientLeft + (kClientTop - kClientLeft) * (GetParam().m_dpi == 96 ? 1 : 2); }

  // Asks the window manager to maximize p_window, as its maximize button does.
  void maximize(unsigned long p_window) {
    Display* display = m_viewerDesktop.connection();
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = p_window;
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;
    event.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    event.xclient.data.l[2] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    event.xclient.data.l[3] = 1;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
  }

  // Resizes p_window to p_width x p_height outside until the window manager holds it there.
  bool resizeTo(unsigned long p_window, int p_width, int p_height) {
    return waitUntil(
        [&] {
          int width = 0;
          int height = 0;
          if (windowSize(p_window, width, height) && width == p_width && height == p_height) {
            return true;
          }
          XResizeWindow(m_viewerDesktop.connection(), p_window, p_width, p_height);
          XSync(m_viewerDesktop.connection(), False);
          return false;
        },
        20s, 200ms);
  }

  int click(unsigned long p_window, int p_x, int p_y) {
    return xdotool("mousemove --window " + std::to_string(p_window) + " " + std::to_string(p_x) + " " +
                   std::to_string(p_y) + " sleep 0.2 click 1");
  }

  // The host typed into the host page and committed, as a person does, in the text box in the
  // middle of the window.
  std::string askForTheServer(unsigned long p_window) {
    int width = 0;
    int height = 0;
    if (!windowSize(p_window, width, height)) {
      return "the window's size is unknown";
    }
    const vyx_layout::Box box =
        vyx_layout::placedOnPage(vyx_layout::kHostTextBox, static_cast<float>(width - 2 * kClientLeft),
                                 static_cast<float>(height - clientTop() - kClientLeft));
    return commitInTextBox(p_window, kClientLeft + static_cast<int>(box.m_x), clientTop() + static_cast<int>(box.m_y),
                           static_cast<int>(box.m_width), static_cast<int>(box.m_height), hostArgument());
  }

  // What keeps the form's buttons from being whole inside the window in p_grab, a whole window's:
  // the form's grey client area, found below the window's middle, gives the scale the form is drawn
  // at (its width against the design's) and its size; the form lies in the middle of the window,
  // where the viewer places it for the window as it is (a window that just changed still shows it
  // where it was); Trust and Reject lie where the layout puts them in a client area of that size,
  // wholly inside the window, and show as the design draws them (at a scale of 1) or with their
  // resting face (at another). Empty when nothing does; p_trust is then the middle of Trust.
  std::string buttonsProblem(const RgbPicture& p_grab, int& p_trustX, int& p_trustY) {
    static const RgbPicture design = readViewerPicture("trust_cert.png");
    if (design.empty()) {
      return "no design picture";
    }
    const std::optional<PictureLocation> body = middleColorBox(p_grab, kFormGrey, p_grab.height / 2);
    if (!body.has_value()) {
      return "no form shows";
    }
    const std::string where = " in a form whose client area is " + std::to_string(body->width) + "x" +
                              std::to_string(body->height) + " at (" + std::to_string(body->x) + ", " +
                              std::to_string(body->y) + ") of a " + std::to_string(p_grab.width) + "x" +
                              std::to_string(p_grab.height) + " window";
    // The form is never narrower than its design in these windows.
    const double scale = body->width / static_cast<double>(vyx_layout::kFormClientWidth);
    if (scale < 0.99 || body->y < clientTop()) {
      return "the form is not whole in the window:" + where;
    }
    const int clientWidth = p_grab.width - 2 * kClientLeft;
    const int clientHeight = p_grab.height - clientTop() - kClientLeft;
    const double formX = body->x - scale * vyx_layout::kFormClientOrigin.m_x - kClientLeft;
    const double formY = body->y - scale * vyx_layout::kFormClientOrigin.m_y - clientTop();
    const double formWidth = body->width + scale * vyx_layout::kFormFrameWidth;
    const double formHeight = body->height + scale * vyx_layout::kFormFrameHeight;
    if (std::abs(2 * formX + formWidth - clientWidth) > 4 || std::abs(2 * formY + formHeight - clientHeight) > 4) {
      return "the form is not in the middle of the window:" + where;
    }
    const bool designScale = scale < 1.01;
    for (const vyx_layout::Box* box : {&vyx_layout::kOkButton, &vyx_layout::kCancelButton}) {
      const char* name = box == &vyx_layout::kOkButton ? "Trust" : "Reject";
      const vyx_layout::Box at = vyx_layout::placedInForm(*box, static_cast<float>(body->width / scale),
                                                          static_cast<float>(body->height / scale));
      const int x = body->x + static_cast<int>(std::lround(scale * at.m_x));
      const int y = body->y + static_cast<int>(std::lround(scale * at.m_y));
      const int width = static_cast<int>(scale * at.m_width);
      const int height = static_cast<int>(scale * at.m_height);
      const std::string button = std::string(name) + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      if (x < kClientLeft || y < clientTop() || x + width > p_grab.width - kClientLeft ||
          y + height > p_grab.height - kClientLeft) {
        return button + " is not wholly inside the window:" + where;
      }
      const RgbPicture shown = p_grab.crop(x, y, width, height);
      if (designScale) {
        const RgbPicture expected =
            design.crop(static_cast<int>(vyx_layout::kFormLeft + vyx_layout::kFormClientOrigin.m_x + box->m_x),
                        static_cast<int>(vyx_layout::kFormTop + vyx_layout::kFormClientOrigin.m_y + box->m_y), width,
                        height);
        const double share = differingShare(shown, expected, kTolerance);
        if (share > kButtonShare) {
          return button + " is not drawn whole, " + std::to_string(share) + " of it unlike the design:" + where;
        }
      } else {
        // Its frame and caption aside, a button is its resting face.
        size_t face = 0;
        for (size_t i = 0; i + 2 < shown.rgb.size(); i += 3) {
          face += std::abs(shown.rgb[i] - 220) <= 8 && std::abs(shown.rgb[i + 1] - 224) <= 8 &&
                          std::abs(shown.rgb[i + 2] - 232) <= 8
                      ? 1
                      : 0;
        }
        if (face * 10 < shown.rgb.size() / 3 * 6) {
          return button + " does not show its face:" + where;
        }
      }
      if (box == &vyx_layout::kOkButton) {
        p_trustX = x + width / 2;
        p_trustY = y + height / 2;
      }
    }
    return std::string();
  }

  // The certificate's details box in p_grab, a whole window's, where the layout puts it in the
  // form's client area; its scroll bar is the columns right of the box's last white column. False
  // when no form shows.
  struct Details {
    RgbPicture m_box;
    // The box's place in the window.
    int m_x = 0;
    int m_y = 0;
    // The bar's first column and its width, in the box.
    int m_barX = 0;
    int m_barWidth = 0;
    // The scale the form is drawn at.
    double m_scale = 1.0;
  };
  bool findDetails(const RgbPicture& p_grab, Details& p_details) {
    const std::optional<PictureLocation> body = middleColorBox(p_grab, kFormGrey, p_grab.height / 2);
    if (!body.has_value()) {
      return false;
    }
    const double scale = body->width / static_cast<double>(vyx_layout::kFormClientWidth);
    p_details.m_scale = scale;
    const vyx_layout::Box at = vyx_layout::placedInForm(vyx_layout::kCertTextBox, static_cast<float>(body->width / scale),
                                                        static_cast<float>(body->height / scale));
    // Inside the box's frame.
    const int inset = static_cast<int>(std::lround(2 * scale));
    p_details.m_x = body->x + static_cast<int>(std::lround(scale * at.m_x)) + inset;
    p_details.m_y = body->y + static_cast<int>(std::lround(scale * at.m_y)) + inset;
    p_details.m_box = p_grab.crop(p_details.m_x, p_details.m_y,
                                  static_cast<int>(scale * at.m_width) - 2 * inset,
                                  static_cast<int>(scale * at.m_height) - 2 * inset);
    const RgbPicture& box = p_details.m_box;
    if (box.empty()) {
      return false;
    }
    // The bar's faces hold a white column or two, so its edge is where three white columns meet
    // it, read at a quarter, the middle and three quarters of its height.
    p_details.m_barX = box.width;
    for (int y : {box.height / 4, box.height / 2, box.height * 3 / 4}) {
      int x = box.width - 1;
      while (x > box.width / 2 &&
             !(isWhite(box.at(x, y)) && isWhite(box.at(x - 1, y)) && isWhite(box.at(x - 2, y)))) {
        --x;
      }
      p_details.m_barX = std::min(p_details.m_barX, x + 1);
    }
    p_details.m_barWidth = box.width - p_details.m_barX;
    return p_details.m_barWidth > 4;
  }
  static bool isWhite(const uint8_t* p_pixel) { return p_pixel[0] > 240 && p_pixel[1] > 240 && p_pixel[2] > 240; }
  static bool isInk(const uint8_t* p_pixel) { return p_pixel[0] + p_pixel[1] + p_pixel[2] < 3 * 128; }
  static bool unlike(const uint8_t* p_a, const uint8_t* p_b) {
    return std::abs(p_a[0] - p_b[0]) > kTolerance || std::abs(p_a[1] - p_b[1]) > kTolerance ||
           std::abs(p_a[2] - p_b[2]) > kTolerance;
  }

  // What keeps the details from reading beside their bar: a text wrapped to the width under the bar
  // leaves ink in the columns right before it, where the text's margin keeps a wrapped one clear.
  static std::string wrapProblem(const Details& p_details) {
    const RgbPicture& box = p_details.m_box;
    // The rows beside the bar's track, clear of its end buttons and of the box's frame.
    for (int y = 2 * p_details.m_barWidth; y < box.height - 2 * p_details.m_barWidth; ++y) {
      for (int x = p_details.m_barX - 2; x < p_details.m_barX; ++x) {
        if (isInk(box.at(x, y))) {
          return "the details' text runs under the scroll bar at row " + std::to_string(y) + " of the box";
        }
      }
    }
    return std::string();
  }

  // Whether the details, scrolled to their end, end at the box's bottom. Their text ends with a
  // line break, so the line a box at their end shows last is empty: under the ink of the line above
  // it stand that empty line, clipped by the frame at most by a few rows, and less than a line the
  // box's height leaves over. That is more than 1.2 and less than 2.32 of the lines' pitch at every
  // size these windows take (the ink of the closing "=====" sits in the middle of its line). A box
  // whose range did not follow its growth shows a further blank line under them; one that did not
  // follow its shrinking hides the empty line, and their ink ends within a line of the bottom.
  static bool showsLastLineAtTheBottom(const Details& p_details) {
    const RgbPicture& box = p_details.m_box;
    // The rows where the ink of a line starts: the pitch is the step most of them are apart, the
    // one between two lines that both start with a capital.
    std::vector<int> starts;
    int lastInk = -1;
    bool above = false;
    for (int y = 0; y < box.height; ++y) {
      bool ink = false;
      for (int x = 0; x < p_details.m_barX - 2 && !ink; ++x) {
        ink = isInk(box.at(x, y));
      }
      if (ink && !above) {
        starts.push_back(y);
      }
      lastInk = ink ? y : lastInk;
      above = ink;
    }
    std::vector<int> steps;
    for (size_t i = 1; i < starts.size(); ++i) {
      steps.push_back(starts[i] - starts[i - 1]);
    }
    int pitch = 0;
    long most = 0;
    for (int step : steps) {
      const long count = std::count(steps.begin(), steps.end(), step);
      if (count > most) {
        most = count;
        pitch = step;
      }
    }
    const int under = box.height - lastInk;
    return lastInk >= 0 && pitch > 0 && under * 5 > pitch * 6 && under * 25 < pitch * 58;
  }

  // The row of the track a few rows in from its end button at the top (p_top) or at the bottom.
  static int trackRow(const Details& p_details, bool p_top) {
    return p_top ? 2 * p_details.m_barWidth : p_details.m_box.height - 2 * p_details.m_barWidth;
  }
  // Whether row p_y of the bar's inside differs from row p_reference anywhere: the slide's rows
  // against the bare track's.
  static bool unlikeRow(const Details& p_details, int p_y, int p_reference) {
    const RgbPicture& box = p_details.m_box;
    for (int x = p_details.m_barX + 2; x < box.width - 1; ++x) {
      if (unlike(box.at(x, p_y), box.at(x, p_reference))) {
        return true;
      }
    }
    return false;
  }
  // The share of the track's rows, between the bar's end buttons, that differ from row p_reference.
  static double slideShare(const Details& p_details, int p_reference) {
    int rows = 0;
    int slide = 0;
    for (int y = trackRow(p_details, true); y <= trackRow(p_details, false); ++y, ++rows) {
      slide += unlikeRow(p_details, y, p_reference) ? 1 : 0;
    }
    return rows > 0 ? slide / static_cast<double>(rows) : 0.0;
  }

  // Waits at most p_timeout for the form's buttons to show whole inside p_window, in two grabs in a
  // row that find Trust at the same place, the form no longer moving.
  bool waitForButtons(unsigned long p_window, std::chrono::milliseconds p_timeout, std::string& p_problem,
                      int& p_trustX, int& p_trustY) {
    int lastX = -1;
    int lastY = -1;
    return waitUntil(
        [&] {
          p_problem = buttonsProblem(grabViewer(p_window), p_trustX, p_trustY);
          const bool settled = p_problem.empty() && p_trustX == lastX && p_trustY == lastY;
          lastX = p_problem.empty() ? p_trustX : -1;
          lastY = p_problem.empty() ? p_trustY : -1;
          return settled;
        },
        p_timeout, 200ms);
  }
};

TEST_P(ViewerTrustForm, ShowsItsButtonsInsideTheWindowAndTrustConnects) {
  const TrustFormCase& c = GetParam();
  // A Trust the server's handshake bound has outlasted (a busy machine) connects again by itself:
  // the server serves the viewer's next connection too.
  m_options.connections = 0;
  startServer();
  const unsigned long window = startViewerOnDevice(c.m_device, false);
  ASSERT_NE(window, 0u);
  if (c.m_width != 0) {
    ASSERT_TRUE(resizeTo(window, c.m_width, c.m_height)) << m_viewer.logText();
  }
  ASSERT_EQ(askForTheServer(window), "") << m_viewer.logText();
  ASSERT_EQ(deviceChoiceProblem(c.m_device, m_viewer.logMessages()), "") << m_viewer.logText();
  int firstWidth = 0;
  int firstHeight = 0;
  ASSERT_TRUE(windowSize(window, firstWidth, firstHeight));

  // The question's first look.
  std::string problem;
  int trustX = 0;
  int trustY = 0;
  ASSERT_TRUE(waitForButtons(window, 30s, problem, trustX, trustY)) << problem << "\n" << m_viewer.logText();

  // The details read beside their bar, whose slide stands at the top of its track; the wheel over
  // them scrolls to their last lines, the slide to the track's end.
  {
    Details first;
    ASSERT_TRUE(findDetails(grabViewer(window), first)) << "no details box";
    EXPECT_EQ(wrapProblem(first), "");
    Details settled;
    EXPECT_TRUE(waitUntil(
        [&] {
          return findDetails(grabViewer(window), settled) &&
                 slideShare(settled, trackRow(settled, false)) > 0.1 &&
                 unlikeRow(settled, trackRow(settled, true), trackRow(settled, false));
        },
        20s, 200ms))
        << "the details' scroll bar shows no slide at its top";
    const std::string over = "mousemove --window " + std::to_string(window) + " " +
                             std::to_string(settled.m_x + settled.m_box.width / 2) + " " +
                             std::to_string(settled.m_y + settled.m_box.height / 2);
    Details scrolled;
    Details last;
    const bool stopped = waitUntil(
        [&] {
          if (xdotool(over + " click --repeat 5 --delay 30 5") != 0 || !findDetails(grabViewer(window), scrolled)) {
            return false;
          }
          const bool same = !last.m_box.empty() && last.m_box.rgb == scrolled.m_box.rgb;
          last = scrolled;
          return same;
        },
        30s, 300ms);
    ASSERT_TRUE(stopped) << "the wheel never brings the details to rest";
    EXPECT_NE(scrolled.m_box.rgb, settled.m_box.rgb) << "the wheel does not scroll the details";
    EXPECT_TRUE(slideShare(scrolled, trackRow(scrolled, true)) > 0.1 &&
                unlikeRow(scrolled, trackRow(scrolled, false), trackRow(scrolled, true)))
        << "the slide does not stand at the track's end";
    EXPECT_EQ(wrapProblem(scrolled), "");
  }

  if (c.m_then == Then::MAXIMIZE) {
    maximize(window);
    int width = 0;
    int height = 0;
    ASSERT_TRUE(waitUntil(
        [&] { return windowSize(window, width, height) && width > firstWidth && height > firstHeight; }, 20s, 200ms))
        << "the window stays " << width << "x" << height;
  } else if (c.m_then == Then::SHRINK) {
    ASSERT_TRUE(resizeTo(window, kShrunkWidth, kShrunkHeight)) << m_viewer.logText();
  }
  if (c.m_then != Then::NOTHING) {
    EXPECT_TRUE(waitForButtons(window, 20s, problem, trustX, trustY)) << problem << "\n" << m_viewer.logText();
    // The details stay at their end in the box of the new height: the slide at the track's end and
    // their last line at the box's bottom, without blank rows under it once the box grew nor hidden
    // once it shrank.
    Details resized;
    EXPECT_TRUE(waitUntil(
        [&] {
          return findDetails(grabViewer(window), resized) && slideShare(resized, trackRow(resized, true)) > 0.1 &&
                 unlikeRow(resized, trackRow(resized, false), trackRow(resized, true)) &&
                 showsLastLineAtTheBottom(resized);
        },
        20s, 200ms))
        << "the details' scroll bar or last line does not follow the window's new size";
  }

  // Connected: the viewer asks the server for its monitor's screen. The window then fits itself to
  // the remote picture, which is larger than these screens, so the record tells it, not a grab.
  ASSERT_EQ(click(window, trustX, trustY), 0);
  auto screenStarted = [](const std::vector<std::string>& p_lines) {
    return std::any_of(p_lines.begin(), p_lines.end(), [](const std::string& p_line) {
      return p_line.rfind("ScreenStartDisplayRequestRemoteMessage ", 0) == 0;
    });
  };
  EXPECT_TRUE(screenStarted(waitForRecord(screenStarted, 60s))) << m_viewer.logText() << serverLog();
}

INSTANTIATE_TEST_SUITE_P(
    SmallScreens, ViewerTrustForm, testing::ValuesIn([] {
      const TrustFormCase shapes[] = {
          {"FirstWindowOf1366x768At1ThenMaximized", "1366x768x24", 96, 0, 0, Then::MAXIMIZE, {}},
          {"FirstWindowOf1366x768At2ThenMaximized", "1366x768x24", 0, 0, 0, Then::MAXIMIZE, {}},
          {"FirstWindowOf1024x768At1", "1024x768x24", 96, 0, 0, Then::NOTHING, {}},
          {"FirstWindowOf1024x768At2", "1024x768x24", 0, 0, 0, Then::NOTHING, {}},
          {"Window700x600At2", "1920x1200x24", 0, 700, 600, Then::NOTHING, {}},
          // The question in a large window, which is then made small.
          {"FirstWindowOf1920x1200At1ThenShrunk", "1920x1200x24", 96, 0, 0, Then::SHRINK, {}},
      };
      std::vector<TrustFormCase> cases;
      for (const WindowDevice& device : windowDevices()) {
        const std::string name = device.m_name;
        if (name != "OwnChoice" && name != "OpenGLOnLlvmpipe") {
          continue;
        }
        for (TrustFormCase shape : shapes) {
          shape.m_device = device;
          cases.push_back(shape);
        }
      }
      return cases;
    }()),
    [](const testing::TestParamInfo<TrustFormCase>& p_info) {
      return std::string(p_info.param.m_name) + "On" + p_info.param.m_device.m_name;
    });

}  // namespace
