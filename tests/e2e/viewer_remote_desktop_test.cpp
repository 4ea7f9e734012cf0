// The viewer connected to the loopback server, as a person sees and uses it: the question about
// the server's certificate, the credentials page, the remote desktop's picture in the window
// fitted to it, the caption's figures, keys and buttons reaching the probe on the server's
// desktop, the remote pointer's shape and acknowledgements, and a minimized window that still
// answers every frame and waits when idle.
// The test framework before Xlib, whose macros (None, Bool) would rename its declarations.
#include <gtest/gtest.h>
#include <X11/extensions/Xfixes.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <mutex>
#include <regex>

#include "apps/vyxviewer/resources/page_layout.h"
#include "e2e/desktop_activity.h"
#include "e2e/scaled_weston.h"
#include "e2e/viewer_road.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/support/required_tool.h"
#include "zor_common/wrappers/w_server_transport.h"

namespace {

using namespace viewer_road;

// The decoration's share of the window's outer size.
constexpr int kDecorationWidth = 2;
constexpr int kDecorationHeight = 34;
constexpr int kPageWidth = static_cast<int>(vyx_layout::kScreenWidth);
constexpr int kPageHeight = static_cast<int>(vyx_layout::kScreenHeight);

// Counts what the server sends that the viewer must answer, one line each in its file: a frame
// asking for its acknowledgement ("@301"), a cursor ("@303"), a pointer position ("@305").
class SentMessageCounter : public zor::WServerTransport {
 public:
  SentMessageCounter(zor::IServerTransport* p_inner, std::string p_path) : m_path(std::move(p_path)) {
    m_interfaceObject = p_inner;
  }
  zor::bool_t sendMessageObject(uint32_t p_stream, zor::IObject* p_object, uint64_t p_payloadSize,
                                const void* p_payload, zor::bool_t p_flush) override {
    if (p_object != nullptr) {
      const std::string name = p_object->getClassName().getData();
      auto* frame = dynamic_cast<zor::IFrameUpdateDisplayRemoteMessage*>(p_object);
      if ((frame != nullptr && frame->isAckRequested()) || name == "@303" || name == "@305") {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::ofstream(m_path, std::ios::app) << (frame != nullptr ? std::string("@301") : name) << "\n";
      }
    }
    return zor::WServerTransport::sendMessageObject(p_stream, p_object, p_payloadSize, p_payload, p_flush);
  }

 private:
  std::mutex m_mutex;
  std::string m_path;
};

class ViewerRemoteDesktop : public ViewerRoad {
 protected:
  void SetUp() override {
    ViewerRoad::SetUp();
    wrapRecorder<SentMessageCounter>(sentPath());
    m_serverConnection = XOpenDisplay(m_serverDesktop.display().c_str());
    ASSERT_NE(m_serverConnection, nullptr);
  }
  void TearDown() override {
    if (m_serverConnection != nullptr) {
      XCloseDisplay(m_serverConnection);
    }
    ViewerRoad::TearDown();
  }

  std::string sentPath() const { return m_directory + "/sent.txt"; }
  size_t sentCount(const std::string& p_name) const {
    size_t count = 0;
    for (const std::string& line : linesOf(readWholeFile(sentPath()))) {
      count += line == p_name ? 1 : 0;
    }
    return count;
  }
  // The record's lines of class p_name (their first word).
  size_t recordCount(const std::string& p_name) const {
    size_t count = 0;
    for (const std::string& line : recordLines()) {
      count += line.substr(0, line.find(' ')) == p_name ? 1 : 0;
    }
    return count;
  }

  // The server's pointer, as the server's X server has it.
  bool serverPointer(int& p_x, int& p_y) {
    Window root = 0;
    Window child = 0;
    int winX = 0;
    int winY = 0;
    unsigned int mask = 0;
    return XQueryPointer(m_serverConnection, DefaultRootWindow(m_serverConnection), &root, &child, &p_x, &p_y, &winX,
                         &winY, &mask) == True;
  }

  // The window point showing the server's point (p_x, p_y).
  static void windowPoint(const PictureLocation& p_location, int p_x, int p_y, int& p_windowX, int& p_windowY) {
    p_windowX = p_location.x + static_cast<int>(std::lround(p_x * p_location.scaleX));
    p_windowY = p_location.y + static_cast<int>(std::lround(p_y * p_location.scaleY));
  }

  // The viewer connected and showing the remote picture; its window and the picture's place.
  std::optional<PictureLocation> connectAndLocate(unsigned long& p_window,
                                                  const std::vector<std::string>& p_extra = {}) {
    startServer();
    p_window = startViewerConnected(p_extra);
    if (p_window == 0) {
      return std::nullopt;
    }
    return waitForRemotePicture(p_window, 30s);
  }

  // Resizes the viewer's window so its client area has the page design's size.
  void resizeToDesign(unsigned long p_window) {
    XResizeWindow(m_viewerDesktop.connection(), p_window, kPageWidth + kDecorationWidth,
                  kPageHeight + kDecorationHeight);
    XSync(m_viewerDesktop.connection(), False);
  }

  // The viewer asked about the server's certificate in a window of the design's size; its window,
  // 0 with the failure added. The form is placed in the middle of the window as it is when the
  // question comes, so the window is fitted first, on the host page, and the host typed and
  // committed after, as a person does: a window still being fitted when the question came would
  // put the form elsewhere.
  unsigned long startViewerAskedAtDesignSize() {
    const unsigned long window = startViewer(m_deviceArguments);
    if (window == 0) {
      return 0;
    }
    const RgbPicture host = readViewerPicture("connect_host_fresh.png");
    XWindowAttributes attributes{};
    double share = 1.0;
    const bool fitted = waitUntil(
        [&] {
          if (XGetWindowAttributes(m_viewerDesktop.connection(), window, &attributes) == 0) {
            return false;
          }
          if (attributes.width != kPageWidth + kDecorationWidth ||
              attributes.height != kPageHeight + kDecorationHeight) {
            resizeToDesign(window);
            return false;
          }
          return waitForDesignArea(window, host, vyx_layout::kHostTitle, 0ms, &share);
        },
        20s, 200ms);
    if (!fitted) {
      ADD_FAILURE() << "the host page did not show at the design's size: the window is " << attributes.width << "x"
                    << attributes.height << ", the title differs by " << share << "\n"
                    << m_viewer.logText();
      return 0;
    }
    const vyx_layout::Box& box = vyx_layout::kHostTextBox;
    const std::string problem =
        commitInTextBox(window, kClientLeft + static_cast<int>(box.m_x), kClientTop + static_cast<int>(box.m_y),
                        static_cast<int>(box.m_width), static_cast<int>(box.m_height), hostArgument());
    if (!problem.empty()) {
      ADD_FAILURE() << problem << "\n" << m_viewer.logText();
      return 0;
    }
    return window;
  }

  // Waits at most p_timeout for the design p_design's rectangle p_box (page coordinates) to show
  // where a connection page puts it in a client area of p_pageWidth x p_pageHeight, within 0.5 % of
  // pixels differing by more than 8.
  bool waitForDesignArea(unsigned long p_window, const RgbPicture& p_design, const vyx_layout::Box& p_box,
                         std::chrono::milliseconds p_timeout, double* p_share = nullptr, int p_pageWidth = kPageWidth,
                         int p_pageHeight = kPageHeight) {
    const int width = static_cast<int>(p_box.m_width);
    const int height = static_cast<int>(p_box.m_height);
    const RgbPicture expected = p_design.crop(static_cast<int>(p_box.m_x), static_cast<int>(p_box.m_y), width, height);
    const vyx_layout::Box shown = vyx_layout::placedOnPage(p_box, static_cast<float>(p_pageWidth),
                                                           static_cast<float>(p_pageHeight));
    const int x = kClientLeft + static_cast<int>(shown.m_x);
    const int y = kClientTop + static_cast<int>(shown.m_y);
    const auto deadline = std::chrono::steady_clock::now() + p_timeout;
    double share = 1.0;
    do {
      share = differingShare(grabViewer(p_window).crop(x, y, width, height), expected);
      if (share <= 0.005) {
        break;
      }
      std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    if (p_share != nullptr) {
      *p_share = share;
    }
    return share <= 0.005;
  }

  // A click at the page point (p_x, p_y) of the viewer's client area.
  // As a person clicks: the pointer comes to rest over the place before the press, so that the GUI
  // engine's hit test, made once a turn, has found what lies under it.
  int clickPage(unsigned long p_window, float p_x, float p_y) {
    return xdotool("mousemove --window " + std::to_string(p_window) + " " +
                   std::to_string(kClientLeft + static_cast<int>(p_x)) + " " +
                   std::to_string(kClientTop + static_cast<int>(p_y)) + " sleep 0.2 click 1");
  }

  // The PAM services whose "login" admits ann with p_password, for the server's SYSTEM method.
  void admitAnn(const std::string& p_password) {
    const std::string services = m_directory + "/pam/";
    ASSERT_EQ(mkdir(services.c_str(), 0700), 0);
    const std::string matrix = std::string(ZOR_PAM_WRAPPER_MODULES) + "/pam_matrix.so";
    const std::string passdb = services + "login.passdb";
    std::ofstream(passdb) << "ann:" << p_password << ":login\n";
    std::ofstream(services + "login") << "auth required " << matrix << " passdb=" << passdb << "\n"
                                      << "account required " << matrix << " passdb=" << passdb << "\n";
    m_options.authenticationServices = services;
  }

  Display* m_serverConnection = nullptr;
};

// ---- Certificate trust ----

// The form's box in page coordinates.
constexpr vyx_layout::Box kFormBox{vyx_layout::kFormLeft, vyx_layout::kFormTop, vyx_layout::kFormWidth,
                                   vyx_layout::kFormHeight};

// The certificate's details inside the form's text box, which no design can know: the box's
// inside in page coordinates with the scroll bar at its right, whose slide follows the details'
// length, its border kept on the other sides.
constexpr vyx_layout::Box kCertDetails{vyx_layout::kFormLeft + vyx_layout::kFormClientOrigin.m_x +
                                           vyx_layout::kCertTextBox.m_x + 2.0f,
                                       vyx_layout::kFormTop + vyx_layout::kFormClientOrigin.m_y +
                                           vyx_layout::kCertTextBox.m_y + 2.0f,
                                       vyx_layout::kCertTextBox.m_width - 2.0f, vyx_layout::kCertTextBox.m_height - 4.0f};

// Waits at most p_timeout for the trust form to show in its place in the viewer's window (p_grab)
// as the design draws it, its details aside, and for those details to be written in its text box.
bool waitForTrustForm(const std::function<RgbPicture()>& p_grab, std::chrono::milliseconds p_timeout,
                      double* p_share = nullptr) {
  static const RgbPicture design = readViewerPicture("trust_cert.png");
  const int x = static_cast<int>(kFormBox.m_x);
  const int y = static_cast<int>(kFormBox.m_y);
  const int width = static_cast<int>(kFormBox.m_width);
  const int height = static_cast<int>(kFormBox.m_height);
  const int holeX = static_cast<int>(kCertDetails.m_x) - x;
  const int holeY = static_cast<int>(kCertDetails.m_y) - y;
  const int holeWidth = static_cast<int>(kCertDetails.m_width);
  const int holeHeight = static_cast<int>(kCertDetails.m_height);
  const RgbPicture expected = design.crop(x, y, width, height);
  const auto deadline = std::chrono::steady_clock::now() + p_timeout;
  double share = 1.0;
  do {
    RgbPicture form = p_grab().crop(kClientLeft + x, kClientTop + y, width, height);
    size_t dark = 0;
    if (!form.empty() && !expected.empty()) {
      for (int row = holeY; row < holeY + holeHeight; ++row) {
        for (int column = holeX; column < holeX + holeWidth; ++column) {
          uint8_t* pixel = &form.rgb[(static_cast<size_t>(row) * width + column) * 3];
          dark += pixel[0] < 128 && pixel[1] < 128 && pixel[2] < 128 ? 1 : 0;
          std::copy_n(expected.at(column, row), 3, pixel);
        }
      }
    }
    // The share among the pixels outside the details.
    const double whole = static_cast<double>(width) * height;
    share = differingShare(form, expected) * whole / (whole - static_cast<double>(holeWidth) * holeHeight);
    // A line of text darkens a few hundred pixels.
    if (share <= 0.005 && dark >= 200) {
      break;
    }
    std::this_thread::sleep_for(100ms);
  } while (std::chrono::steady_clock::now() < deadline);
  if (p_share != nullptr) {
    *p_share = share;
  }
  return share <= 0.005;
}

// The page point of the middle of a form widget's box, in the form at its design size.
constexpr float formX(const vyx_layout::Box& p_box) {
  const vyx_layout::Box at = vyx_layout::placedInForm(p_box, vyx_layout::kFormClientWidth, vyx_layout::kFormClientHeight);
  return vyx_layout::kFormLeft + vyx_layout::kFormClientOrigin.m_x + at.m_x + at.m_width / 2.0f;
}
constexpr float formY(const vyx_layout::Box& p_box) {
  const vyx_layout::Box at = vyx_layout::placedInForm(p_box, vyx_layout::kFormClientWidth, vyx_layout::kFormClientHeight);
  return vyx_layout::kFormTop + vyx_layout::kFormClientOrigin.m_y + at.m_y + at.m_height / 2.0f;
}

TEST_F(ViewerRemoteDesktop, AnAlwaysTrustedCertificateIsStoredAndNotAskedAgain) {
  ASSERT_FALSE(readViewerPicture("trust_cert.png").empty());
  // The second run is the server's second viewer.
  m_options.connections = 2;
  startServer();
  unsigned long window = startViewerAskedAtDesignSize();
  ASSERT_NE(window, 0u);
  double share = 1.0;
  EXPECT_TRUE(waitForTrustForm([&] { return grabViewer(window); }, 20s, &share)) << share << "\n" << m_viewer.logText();
  ASSERT_EQ(clickPage(window, formX(vyx_layout::kAlwaysCheckBox), formY(vyx_layout::kAlwaysCheckBox)), 0);
  ASSERT_EQ(clickPage(window, formX(vyx_layout::kOkButton), formY(vyx_layout::kOkButton)), 0);
  EXPECT_TRUE(waitForRemotePicture(window, 30s).has_value()) << m_viewer.logText();

  // The fingerprint as openssl prints it, after its "sha256 Fingerprint=".
  std::string printed = runOnDisplay(m_viewerDesktop.display(),
                                     "openssl x509 -noout -fingerprint -sha256 -in '" + m_certificate + "'");
  ASSERT_NE(printed.find('='), std::string::npos) << printed;
  printed = printed.substr(printed.find('=') + 1);
  printed.erase(printed.find_last_not_of("\r\n") + 1);
  EXPECT_NE(readWholeFile(m_viewer.userDataDirectory() + "/state.xml").find(printed), std::string::npos) << printed;

  // The next run is not asked: the picture shows without a click.
  m_viewer.stop();
  window = startViewerConnected({}, false);
  ASSERT_NE(window, 0u);
  EXPECT_TRUE(waitForRemotePicture(window, 30s).has_value()) << m_viewer.logText();
}

TEST_F(ViewerRemoteDesktop, CancellingTheQuestionGivesTheHostPageWithInternalError) {
  // One viewer for each of the two ways out of the question.
  m_options.connections = 2;
  startServer();
  for (const vyx_layout::Box* button : {&vyx_layout::kCancelButton, &vyx_layout::kFormExitButton}) {
    SCOPED_TRACE(button == &vyx_layout::kCancelButton ? "CancelButton" : "the form's exit button");
    const unsigned long window = startViewerAskedAtDesignSize();
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(waitForTrustForm([&] { return grabViewer(window); }, 20s)) << m_viewer.logText();
    if (button == &vyx_layout::kCancelButton) {
      ASSERT_EQ(clickPage(window, formX(*button), formY(*button)), 0);
    } else {
      // The exit button sits in the form's title bar, from the form's own top left.
      ASSERT_EQ(clickPage(window, vyx_layout::kFormLeft + button->m_x + button->m_width / 2.0f,
                          vyx_layout::kFormTop + button->m_y + button->m_height / 2.0f),
                0);
    }
    // The host page with a message in its error label.
    const RgbPicture host = readViewerPicture("connect_host_fresh.png");
    EXPECT_TRUE(waitForDesignArea(window, host, vyx_layout::kHostTitle, 20s)) << m_viewer.logText();
    const RgbPicture freshLabel =
        host.crop(int(vyx_layout::kHostErrorLabel.m_x), int(vyx_layout::kHostErrorLabel.m_y),
                  int(vyx_layout::kHostErrorLabel.m_width), int(vyx_layout::kHostErrorLabel.m_height));
    EXPECT_TRUE(waitUntil(
        [&] {
          const RgbPicture label = grabViewer(window).crop(
              kClientLeft + int(vyx_layout::kHostErrorLabel.m_x), kClientTop + int(vyx_layout::kHostErrorLabel.m_y),
              int(vyx_layout::kHostErrorLabel.m_width), int(vyx_layout::kHostErrorLabel.m_height));
          return differingShare(label, freshLabel) > 0.01;
        },
        10s, 100ms))
        << m_viewer.logText();
    m_viewer.stop();
  }
}

TEST_F(ViewerRemoteDesktop, ClosingTheWindowWhileTheQuestionIsUpEndsTheViewer) {
  startServer();
  const unsigned long window = startViewerAskedAtDesignSize();
  ASSERT_NE(window, 0u);
  ASSERT_TRUE(waitForTrustForm([&] { return grabViewer(window); }, 20s)) << m_viewer.logText();
  closeAsWindowManager(window);
  EXPECT_EQ(m_viewer.waitForExit(30s), 0) << m_viewer.logText();
}

// ---- Credentials ----

TEST_F(ViewerRemoteDesktop, SystemCredentialsAreAskedForAndAWrongPasswordAsksAgain) {
  admitAnn("Pw-51a0-right");
  startServer();
  const unsigned long window = startViewerConnected();
  ASSERT_NE(window, 0u);
  resizeToDesign(window);
  const RgbPicture design = readViewerPicture("connect_usr_pwd.png");
  ASSERT_TRUE(waitForDesignArea(window, design, vyx_layout::kCredentialsTitle, 20s)) << m_viewer.logText();
  auto boxOf = [&](const vyx_layout::Box& p_box) {
    return grabViewer(window).crop(kClientLeft + int(p_box.m_x), kClientTop + int(p_box.m_y), int(p_box.m_width),
                                   int(p_box.m_height));
  };
  // A box as a grab showed it before, within 0.5 % of its pixels (a caret is fewer).
  auto waitForBox = [&](const vyx_layout::Box& p_box, const RgbPicture& p_shown, std::chrono::milliseconds p_timeout) {
    const auto deadline = std::chrono::steady_clock::now() + p_timeout;
    do {
      if (differingShare(boxOf(p_box), p_shown) <= 0.005) {
        return true;
      }
      std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  };
  // A click into a box: the pointer comes to rest over it, then the button goes down and up.
  auto clickInto = [&](const vyx_layout::Box& p_box) {
    const std::string at = std::to_string(kClientLeft + int(p_box.m_x + p_box.m_width / 2.0f)) + " " +
                           std::to_string(kClientTop + int(p_box.m_y + p_box.m_height / 2.0f));
    return xdotool("mousemove --sync --window " + std::to_string(window) + " " + at) == 0 && xdotool("click 1") == 0;
  };
  const RgbPicture emptyUser = boxOf(vyx_layout::kUserNameTextBox);
  const RgbPicture emptyPassword = boxOf(vyx_layout::kPasswordTextBox);

  // A wrong password: the page comes back, the user kept, the password empty. A person clicks
  // into each box before typing.
  ASSERT_EQ(xdotool("windowfocus --sync " + std::to_string(window)), 0);
  ASSERT_TRUE(clickInto(vyx_layout::kUserNameTextBox));
  ASSERT_EQ(xdotool("type --delay 20 ann"), 0);
  ASSERT_TRUE(clickInto(vyx_layout::kPasswordTextBox));
  // The user box as it stays once the click has taken the focus away from it (its caret gone): on
  // a busy machine the window may not have drawn that yet.
  RgbPicture typedUser = boxOf(vyx_layout::kUserNameTextBox);
  for (const auto settled = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < settled;) {
    std::this_thread::sleep_for(300ms);
    RgbPicture again = boxOf(vyx_layout::kUserNameTextBox);
    const bool same = differingShare(again, typedUser) == 0.0;
    typedUser = std::move(again);
    if (same) {
      break;
    }
  }
  EXPECT_GT(differingShare(typedUser, emptyUser), 0.005) << "the user name is not shown";
  ASSERT_EQ(xdotool("type --delay 20 Pw-9e2f-wrong"), 0);
  ASSERT_EQ(xdotool("key Return"), 0);
  (void)waitForRecord(
      [](const std::vector<std::string>& p_lines) {
        size_t count = 0;
        for (const std::string& line : p_lines) {
          count += line.find("AuthenticationControlRequestRemoteMessage requestID=0 username=ann ") == 0 ? 1 : 0;
        }
        return count >= 1;
      },
      20s);
  ASSERT_NE(recordText().find("username=ann "), std::string::npos) << recordText() << m_viewer.logText();
  EXPECT_TRUE(waitForDesignArea(window, design, vyx_layout::kCredentialsTitle, 20s)) << m_viewer.logText();
  EXPECT_TRUE(waitForBox(vyx_layout::kPasswordTextBox, emptyPassword, 20s)) << "the password is not empty";
  EXPECT_TRUE(waitForBox(vyx_layout::kUserNameTextBox, typedUser, 5s)) << "the user is not kept";

  // The user is still there: the password, then Return.
  ASSERT_TRUE(clickInto(vyx_layout::kPasswordTextBox));
  ASSERT_EQ(xdotool("type --delay 20 Pw-51a0-right"), 0);
  ASSERT_EQ(xdotool("key Return"), 0);
  EXPECT_TRUE(waitForRemotePicture(window, 30s).has_value()) << m_viewer.logText();
  EXPECT_EQ(recordText().find("Pw-"), std::string::npos);
}

// ---- The remote desktop ----

TEST_F(ViewerRemoteDesktop, ShowsTheServersDesktopInAWindowFittedToIt) {
  unsigned long window = 0;
  const std::optional<PictureLocation> location = connectAndLocate(window);
  ASSERT_TRUE(location.has_value()) << m_viewer.logText() << serverLog();

  // Fitted: the picture at its own size, as the window's inside has room for it.
  EXPECT_EQ(location->width, 1280);
  EXPECT_EQ(location->height, 720);
  // The window is fitted by a chain of tasks after the picture first shows.
  int width = 0;
  int height = 0;
  EXPECT_TRUE(waitUntil(
      [&] {
        return windowSize(window, width, height) && width >= 1280 + kDecorationWidth &&
               height >= 720 + kDecorationHeight && width <= 1280 + kDecorationWidth + 4;
      },
      10s, 100ms))
      << width << "x" << height;

  // The picture equals the server's root.
  const RgbPicture root = grabWindow(m_serverConnection, DefaultRootWindow(m_serverConnection));
  double share = 1.0;
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  do {
    share = differingShare(grabViewer(window).crop(location->x, location->y, 1280, 720), root);
  } while (share > 0.005 && std::chrono::steady_clock::now() < deadline);
  EXPECT_LE(share, 0.005);

  // A rectangle drawn on the server's desktop shows.
  GC gc = XCreateGC(m_serverConnection, m_serverDesktop.probe().window(), 0, nullptr);
  XSetForeground(m_serverConnection, gc, 0x20c040);
  XFillRectangle(m_serverConnection, m_serverDesktop.probe().window(), gc, 300, 200, 250, 130);
  XFreeGC(m_serverConnection, gc);
  XSync(m_serverConnection, False);
  const RgbPicture drawn = grabWindow(m_serverConnection, DefaultRootWindow(m_serverConnection)).crop(300, 200, 250, 130);
  const auto shown = std::chrono::steady_clock::now() + 20s;
  do {
    share = differingShare(grabViewer(window).crop(location->x + 300, location->y + 200, 250, 130), drawn);
  } while (share > 0.005 && std::chrono::steady_clock::now() < shown);
  EXPECT_LE(share, 0.005);

  // The caption's figures: a second's count is reported with a frame shown after it, so the
  // desktop keeps changing until they come (later on a busy machine).
  DesktopActivity activity;
  ASSERT_TRUE(activity.start(m_serverDesktop.display(), m_serverDesktop.probe().window()));
  const std::regex figures(R"re(WM_NAME\(\w+\) = "VYX Viewer 2026\.1 \(Framerate: \d+ fps, Network Latency : \d+ ms\)")re");
  const std::string name = waitForCaption(window, figures, 20s);
  activity.stop();
  EXPECT_TRUE(std::regex_search(name, figures)) << name;
}

// On every device the running page lies below the window's own title bar, which shows above it
// as above the host page: the bar with the caption and its figures, then the page's grey menu bar
// with "Display" at its left, then the remote picture.
class ViewerRemoteDesktopOnDevice : public ViewerRemoteDesktop, public testing::WithParamInterface<WindowDevice> {};

TEST_P(ViewerRemoteDesktopOnDevice, TheMenuBarAndThePictureLieBelowTheTitleBar) {
  const WindowDevice& device = GetParam();
  const unsigned long window = startViewerOnDevice(device);
  ASSERT_NE(window, 0u);
  const std::optional<PictureLocation> location = waitForRemotePicture(window, 60s);
  ASSERT_TRUE(location.has_value()) << m_viewer.logText() << serverLog();
  if (deviceRefused(device, m_viewer.logMessages())) {
    GTEST_SKIP() << "Vulkan on lavapipe does not start: the viewer's own choice refuses it";
  }
  EXPECT_EQ(deviceChoiceProblem(device, m_viewer.logMessages()), "") << m_viewer.logText();

  std::string problem;
  EXPECT_TRUE(waitUntil(
      [&] {
        const RgbPicture grab = grabViewer(window);
        // The caption with its figures reaches some 450 pixels in.
        problem = titleBarProblem(grab, 480);
        if (!problem.empty()) {
          return false;
        }
        const std::optional<PictureLocation> menuBar = middleColorBox(grab, kFormGrey, kClientTop);
        if (!menuBar.has_value() || menuBar->y < kClientTop || menuBar->y > kClientTop + 2 ||
            menuBar->height + 4 < vyx_layout::kMenuBarHeight) {
          problem = "no menu bar right below the title bar";
        } else if (inkIn(grab, kClientLeft + 4, menuBar->y, static_cast<int>(vyx_layout::kMenuBarItemWidth) - 8,
                         menuBar->height) < 20) {
          problem = "no menu's name in the menu bar";
        } else if (location->y < menuBar->y + menuBar->height) {
          problem = "the picture starts at row " + std::to_string(location->y) + ", inside the menu bar";
        }
        return problem.empty();
      },
      20s, 200ms))
      << problem << "\n"
      << m_viewer.logText();
}

INSTANTIATE_TEST_SUITE_P(Devices, ViewerRemoteDesktopOnDevice, testing::ValuesIn(windowDevices()),
                         [](const testing::TestParamInfo<WindowDevice>& p_info) { return p_info.param.m_name; });

// The host page in a window narrower and lower than the design's, as a small screen gives it
// (70 % of 1366 x 768 is 956 x 537), on every device the viewer may draw with and at a display
// scaling of 1 and a fractional one: its column keeps to the middle of the window, whole; drawn
// by the software device at a scaling of 1, each box shows where `placedOnPage` puts it, as the
// design draws it.
struct HostPageCase {
  WindowDevice m_device;
  // 96 dpi, a scaling of 1, or 120, a factor of 1.25 that the window's decoration rounds up to 2.
  int m_dpi;
};

inline void PrintTo(const HostPageCase& p_case, std::ostream* p_out) {
  *p_out << p_case.m_device.m_name << " at " << p_case.m_dpi << " dpi";
}

class ViewerHostPageOnDevice : public ViewerRemoteDesktop, public testing::WithParamInterface<HostPageCase> {
 protected:
  int viewerDpi() const override { return GetParam().m_dpi; }
};

TEST_P(ViewerHostPageOnDevice, KeepsItsColumnInTheMiddleOfASmallWindow) {
  const WindowDevice& device = GetParam().m_device;
  const unsigned long window = startViewerOnDevice(device, false);
  ASSERT_NE(window, 0u);
  // The client area, in pixels, narrower than where the column's right edge stands on the design
  // screen.
  constexpr int kWidth = 900;
  constexpr int kHeight = 540;
  static_assert(vyx_layout::kHostButton.m_x + vyx_layout::kHostButton.m_width > kWidth);
  const int clientTop = kClientLeft + (kClientTop - kClientLeft) * (GetParam().m_dpi > 96 ? 2 : 1);
  // The window manager may take a moment over the size: it is asked for again until it holds.
  auto fitted = [&] {
    int width = 0;
    int height = 0;
    if (windowSize(window, width, height) && width == kWidth + 2 * kClientLeft &&
        height == kHeight + clientTop + kClientLeft) {
      return true;
    }
    XResizeWindow(m_viewerDesktop.connection(), window, kWidth + 2 * kClientLeft, kHeight + clientTop + kClientLeft);
    XSync(m_viewerDesktop.connection(), False);
    return false;
  };
  // The columns of the client area that hold anything but the page's light background.
  int left = -1;
  int right = -1;
  auto columnCentred = [&] {
    const RgbPicture client = grabViewer(window).crop(kClientLeft, clientTop, kWidth, kHeight);
    if (client.empty()) {
      return false;
    }
    left = -1;
    right = -1;
    for (int x = 0; x < client.width; ++x) {
      for (int y = 0; y < client.height; ++y) {
        const uint8_t* pixel = client.at(x, y);
        if (std::abs(pixel[0] - 193) > 8 || std::abs(pixel[1] - 207) > 8 || std::abs(pixel[2] - 253) > 8) {
          left = left < 0 ? x : left;
          right = x;
          break;
        }
      }
    }
    const int width = right - left + 1;
    return left > 0 && right < kWidth - 1 && width >= static_cast<int>(vyx_layout::kColumnWidth) &&
           std::abs((left + right + 1) - kWidth) <= 4;
  };
  const bool centred = waitUntil([&] { return fitted() && columnCentred(); }, 20s, 200ms);
  if (deviceRefused(device, m_viewer.logMessages())) {
    GTEST_SKIP() << "Vulkan on lavapipe does not start: the viewer's own choice refuses it";
  }
  ASSERT_EQ(deviceChoiceProblem(device, m_viewer.logMessages()), "") << m_viewer.logText();
  EXPECT_TRUE(centred) << "the page's column spans " << left << " to " << right << " of " << kWidth << "\n"
                       << m_viewer.logText();
  // The design's pictures are the software device's at a scaling of 1.
  if (GetParam().m_dpi != 96 || std::string(device.m_name) != "OwnChoice") {
    return;
  }
  const RgbPicture host = readViewerPicture("connect_host_fresh.png");
  ASSERT_FALSE(host.empty());
  for (const vyx_layout::Box& box :
       {vyx_layout::kHostTitle, vyx_layout::kHostTextBox, vyx_layout::kHostButton, vyx_layout::kHostHint}) {
    double share = 1.0;
    EXPECT_TRUE(waitForDesignArea(window, host, box, 20s, &share, kWidth, kHeight))
        << "the box at (" << box.m_x << ", " << box.m_y << ") differs by " << share << "\n"
        << m_viewer.logText();
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, ViewerHostPageOnDevice,
                         testing::ValuesIn([] {
                           std::vector<HostPageCase> cases;
                           for (const int dpi : {96, 120}) {
                             for (const WindowDevice& device : windowDevices()) {
                               if (std::string(device.m_name) != "SoftwareRendering") {
                                 cases.push_back({device, dpi});
                               }
                             }
                           }
                           return cases;
                         }()),
                         [](const testing::TestParamInfo<HostPageCase>& p_info) {
                           return std::string(p_info.param.m_device.m_name) + "At" +
                                  std::to_string(p_info.param.m_dpi) + "dpi";
                         });

// What the viewer answers the server's layout, cursors and positions with, as the server's record
// has it: the screen of the layout's monitor, index 0, in blocks of 32 x 32; one cursor
// acknowledgement per cursor sent and one position acknowledgement per position.
TEST_F(ViewerRemoteDesktop, StartsTheMonitorsScreenAndAnswersCursorsAndPositions) {
  startServer();
  ASSERT_NE(startViewerConnected(), 0u);
  const std::regex screenStart(R"(ScreenStartDisplayRequestRemoteMessage .*screenIndex=0 monitorName=(\S+) )"
                               R"(diffmapBlockWidth=32 diffmapBlockHeight=32)");
  const std::vector<std::string> lines = waitForRecord(
      [&](const std::vector<std::string>& p_lines) {
        return std::any_of(p_lines.begin(), p_lines.end(),
                           [&](const std::string& p_line) { return std::regex_search(p_line, screenStart); });
      },
      30s);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [&](const std::string& p_line) { return std::regex_search(p_line, screenStart); }))
      << recordText() << m_viewer.logText();

  // The pointer moved on the server's desktop sends positions; the probe's window gives a cursor.
  for (int i = 0; i < 10; ++i) {
    XWarpPointer(m_serverConnection, None, DefaultRootWindow(m_serverConnection), 0, 0, 0, 0, 100 + 50 * i, 300);
    XSync(m_serverConnection, False);
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_TRUE(zor_road::pollFor(
      [&] {
        return sentCount("@303") > 0 && sentCount("@305") > 0 && recordCount("@304") == sentCount("@303") &&
               recordCount("@306") == sentCount("@305");
      },
      10.0))
      << "cursors sent " << sentCount("@303") << ", answered " << recordCount("@304") << "; positions sent "
      << sentCount("@305") << ", answered " << recordCount("@306") << "\n"
      << recordText();
}

TEST_F(ViewerRemoteDesktop, AnUnknownMonitorFallsBackToThePrimaryOne) {
  startServer();
  ASSERT_NE(startViewerConnected({"--monitor", "NOPE"}), 0u);
  EXPECT_TRUE(m_viewer.waitForLogMessage("WARN vyxviewer Monitor:NOPE not found. Fallback to primary monitor", 30s))
      << m_viewer.logText();
  // The primary monitor's screen is started all the same.
  EXPECT_TRUE(zor_road::pollFor(
      [&] { return recordText().find("ScreenStartDisplayRequestRemoteMessage") != std::string::npos; }, 10.0))
      << recordText();
}

// The about form, asked for from the Help menu of a window smaller than the form: it sits at the
// client area's top left at its own size, and its exit button takes it away.
TEST_F(ViewerRemoteDesktop, TheAboutFormSitsAtTheTopLeftOfASmallWindow) {
  unsigned long window = 0;
  ASSERT_TRUE(connectAndLocate(window).has_value()) << m_viewer.logText() << serverLog();
  XResizeWindow(m_viewerDesktop.connection(), window, 500 + kDecorationWidth, 500 + kDecorationHeight);
  XSync(m_viewerDesktop.connection(), False);
  int width = 0;
  int height = 0;
  ASSERT_TRUE(waitUntil(
      [&] {
        return windowSize(window, width, height) && width == 500 + kDecorationWidth &&
               height == 500 + kDecorationHeight;
      },
      10s, 100ms))
      << width << "x" << height;
  // "Help", then its first item, "About VYX Viewer".
  const vyx_layout::Point help = vyx_layout::menuBarItemCentre(3);
  ASSERT_EQ(clickPage(window, help.m_x, help.m_y), 0);
  ASSERT_EQ(clickPage(window, help.m_x, vyx_layout::kMenuBarHeight + vyx_layout::kMenuItemHeight / 2.0f), 0);

  // The design shows the form in the middle of its page; the window shows the same form at (0, 0).
  const RgbPicture design = readViewerPicture("about.png")
                                .crop(static_cast<int>(vyx_layout::kFormLeft), static_cast<int>(vyx_layout::kFormTop),
                                      500, 500);
  ASSERT_FALSE(design.empty());
  auto shownArea = [&] { return grabViewer(window).crop(kClientLeft, kClientTop, 500, 500); };
  EXPECT_TRUE(zor_road::pollFor([&] { return differingShare(shownArea(), design) <= 0.005; }, 10.0));

  ASSERT_EQ(clickPage(window, vyx_layout::kFormExitButton.m_x + vyx_layout::kFormExitButton.m_width / 2.0f,
                      vyx_layout::kFormExitButton.m_y + vyx_layout::kFormExitButton.m_height / 2.0f),
            0);
  EXPECT_TRUE(zor_road::pollFor([&] { return differingShare(shownArea(), design) > 0.5; }, 10.0));
}

// The remote desktop on a compositor that scales its output by 2 itself (1920 x 1200 logical
// units in 3840 x 2400 pixels): one remote pixel a logical unit, so 2 x 2 of the output's pixels,
// in a window fitted to it inside the output, below the shell's panel.
TEST_F(ViewerRemoteDesktop, OnACompositorScalingByTwoThePictureIsOneRemotePixelALogicalUnit) {
  ScaledWeston weston;
  const std::string problem = weston.start(1920, 1200, 2);
  if (problem == "weston") {
    ZOR_MISSING_TEST_TOOL("weston", "it did not open its socket within 20 s");
  }
  ASSERT_EQ(problem, "");
  startServer();
  ASSERT_EQ(m_viewer.start({"--software-rendering", "--host", hostArgument(), "--security-self-signed-certificates",
                            m_certificate},
                           std::string(), weston.socket()),
            "");
  std::optional<PictureLocation> location;
  EXPECT_TRUE(waitUntil(
      [&] {
        location = locateRemotePicture(weston.grabOutput(), 1280, 720);
        return location.has_value() && location->scaleX == 2.0 && location->scaleY == 2.0;
      },
      30s, 200ms))
      << (location ? std::to_string(location->scaleX) + " x " + std::to_string(location->scaleY)
                   : std::string("no picture"))
      << "\n"
      << m_viewer.logText();
  ASSERT_TRUE(location.has_value());
  EXPECT_GE(location->x, 0);
  EXPECT_GE(location->y, 2 * 32);
  EXPECT_LE(location->x + location->width, weston.width());
  EXPECT_LE(location->y + location->height, weston.height());
  m_viewer.stop();
}

// ---- Keyboard and mouse ----

// The probe's lines for a key pressed then released.
std::vector<std::string> tapped(const std::string& p_keysym) {
  return {"key press " + p_keysym, "key release " + p_keysym};
}

TEST_F(ViewerRemoteDesktop, KeysAndButtonsReachTheServersDesktop) {
  unsigned long window = 0;
  const std::optional<PictureLocation> location = connectAndLocate(window);
  ASSERT_TRUE(location.has_value()) << m_viewer.logText() << serverLog();
  DesktopProbe& probe = m_serverDesktop.probe();
  const std::string id = std::to_string(window);
  ASSERT_EQ(xdotool("windowfocus --sync " + id), 0);

  struct KeyCase {
    const char* command;
    std::vector<std::string> expected;
  };
  const std::vector<KeyCase> keys = {
      {"type --delay 30 hello",
       {"key press h", "key release h", "key press e", "key release e", "key press l", "key release l", "key press l",
        "key release l", "key press o", "key release o"}},
      {"key F5", tapped("F5")},
      // The modifier held around the key (xdotool's "shift+a" lets the modifier go first). The
      // capital travels as a character, which the server types with its own right Shift around it.
      {"keydown Shift_L keydown a keyup a keyup Shift_L",
       {"key press Shift_L", "key press Shift_R", "key press A", "key release Shift_R", "key press Shift_R",
        "key release A", "key release Shift_R", "key release Shift_L"}},
      {"keydown Alt_L keydown x keyup x keyup Alt_L",
       {"key press Alt_L", "key press x", "key release x", "key release Alt_L"}},
      // Caps Lock is not sent: only the F5 after it arrives.
      {"key Caps_Lock key F5", tapped("F5")},
  };
  for (const KeyCase& key : keys) {
    SCOPED_TRACE(key.command);
    const size_t from = probe.events().size();
    ASSERT_EQ(xdotool(key.command), 0);
    const std::vector<std::string> events = probe.waitForEvents(
        [&](const std::vector<std::string>& p_events) { return p_events.size() >= key.expected.size(); }, 20s, from);
    EXPECT_EQ(events, key.expected) << m_viewer.logText();
  }

  // A click on the picture: button 1 at the mapped point, within a pixel.
  {
    int x = 0;
    int y = 0;
    windowPoint(*location, 401, 303, x, y);
    const size_t from = probe.events().size();
    ASSERT_EQ(xdotool("mousemove --window " + id + " " + std::to_string(x) + " " + std::to_string(y) + " click 1"), 0);
    const std::vector<std::string> events = probe.waitForEvents(
        [](const std::vector<std::string>& p_events) { return p_events.size() >= 2; }, 20s, from);
    ASSERT_EQ(events.size(), 2u) << m_viewer.logText();
    int button = 0;
    int px = 0;
    int py = 0;
    ASSERT_EQ(sscanf(events[0].c_str(), "button press %d %d %d", &button, &px, &py), 3) << events[0];
    EXPECT_EQ(button, 1);
    EXPECT_NEAR(px, 401, 1);
    EXPECT_NEAR(py, 303, 1);
    EXPECT_EQ(events[1].rfind("button release 1 ", 0), 0u) << events[1];
  }

  // A press on the menu bar (right of its last menu, where it opens none) released over the
  // picture sends nothing; the wheel click after it is all that arrives.
  {
    int x = 0;
    int y = 0;
    windowPoint(*location, 640, 360, x, y);
    const size_t from = probe.events().size();
    const std::string menuBar = std::to_string(kClientLeft + 700) + " " + std::to_string(kClientTop + 11);
    ASSERT_EQ(xdotool("mousemove --window " + id + " " + menuBar + " mousedown 1 mousemove --window " + id + " " +
                      std::to_string(x) + " " + std::to_string(y) + " mouseup 1 click 4 click 5"),
              0);
    const std::vector<std::string> events = probe.waitForEvents(
        [](const std::vector<std::string>& p_events) { return p_events.size() >= 4; }, 20s, from);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].rfind("button press 4 ", 0), 0u) << events[0];
    EXPECT_EQ(events[1].rfind("button release 4 ", 0), 0u) << events[1];
    EXPECT_EQ(events[2].rfind("button press 5 ", 0), 0u) << events[2];
    EXPECT_EQ(events[3].rfind("button release 5 ", 0), 0u) << events[3];
  }

  // A drag that leaves the picture goes on, its moves held to the picture's edge.
  {
    int x = 0;
    int y = 0;
    windowPoint(*location, 100, 360, x, y);
    ASSERT_EQ(xdotool("mousemove --window " + id + " " + std::to_string(x) + " " + std::to_string(y) +
                      " mousedown 1 mousemove_relative -- -400 0"),
              0);
    int sx = -1;
    int sy = -1;
    EXPECT_TRUE(zor_road::pollFor([&] { return serverPointer(sx, sy) && sx == 0 && std::abs(sy - 360) <= 1; }, 20.0))
        << sx << "," << sy;
    ASSERT_EQ(xdotool("mouseup 1"), 0);
  }
}

// ---- The remote pointer ----

TEST_F(ViewerRemoteDesktop, TheRemotePointersShapeShowsOverThePicture) {
  unsigned long window = 0;
  const std::optional<PictureLocation> location = connectAndLocate(window);
  ASSERT_TRUE(location.has_value()) << m_viewer.logText() << serverLog();
  int x = 0;
  int y = 0;
  windowPoint(*location, 640, 360, x, y);
  ASSERT_EQ(xdotool("mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
                    std::to_string(y)),
            0);

  // The viewer's local cursor over the picture has the probe's shape.
  XWarpPointer(m_serverConnection, None, DefaultRootWindow(m_serverConnection), 0, 0, 0, 0, 640, 360);
  XSync(m_serverConnection, False);
  XFixesCursorImage* probeCursor = XFixesGetCursorImage(m_serverConnection);
  ASSERT_NE(probeCursor, nullptr);
  bool same = false;
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!same && std::chrono::steady_clock::now() < deadline) {
    XFixesCursorImage* local = XFixesGetCursorImage(m_viewerDesktop.connection());
    if (local != nullptr) {
      same = local->width == probeCursor->width && local->height == probeCursor->height &&
             local->xhot == probeCursor->xhot && local->yhot == probeCursor->yhot &&
             std::equal(local->pixels, local->pixels + size_t(local->width) * local->height, probeCursor->pixels);
      XFree(local);
    }
    std::this_thread::sleep_for(100ms);
  }
  XFree(probeCursor);
  EXPECT_TRUE(same) << m_viewer.logText();

  // Away from the picture, over the menu bar, the pointer's place shows on the picture after
  // half a second (later on a busy machine).
  const RgbPicture before = grabViewer(window).crop(location->x, location->y, location->width, location->height);
  ASSERT_EQ(xdotool("mousemove --window " + std::to_string(window) + " 300 " + std::to_string(kClientTop + 11)), 0);
  EXPECT_TRUE(waitUntil(
      [&] {
        const RgbPicture after =
            grabViewer(window).crop(location->x, location->y, location->width, location->height);
        return differingShare(after, before) > 0.0;
      },
      10s, 100ms))
      << m_viewer.logText();
}

// ---- A minimized window ----

// The turns per second of the viewer's main loop, counted by a breakpoint on its turn that gdb
// keeps (each hit timestamped, the program run on at once): the log has no line per turn. The
// count lasts p_seconds from the moment the breakpoint is in place, however long gdb took to
// attach and read the program's symbols on a busy machine. gdb itself is bounded by three minutes
// more, a bound against a gdb that hangs and not a judgement: reading a sanitized build's symbols
// took over a minute beside twice as many busy processes as cores. Negative when gdb did not count
// over at least two seconds.
double turnsPerSecond(pid_t p_pid, const std::string& p_directory, int p_seconds) {
  const std::string script = p_directory + "/turns.gdb";
  std::ofstream(script) << "set pagination off\n"
                           "python\n"
                           "import gdb, os, signal, threading, time\n"
                           "hits = []\n"
                           "class Turn(gdb.Breakpoint):\n"
                           "    def stop(self):\n"
                           "        hits.append(time.monotonic())\n"
                           "        return False\n"
                           "Turn('vyx::iterateMainLoop')\n"
                           "pid = gdb.selected_inferior().pid\n"
                           "def interrupt():\n"
                           "    time.sleep("
                        << p_seconds
                        << ")\n"
                           "    os.kill(pid, signal.SIGINT)\n"
                           "threading.Thread(target=interrupt, daemon=True).start()\n"
                           "end\n"
                           "continue\n"
                           "python\n"
                           "if len(hits) > 1: print('TURNS %d %.6f' % (len(hits) - 1, hits[-1] - hits[0]))\n"
                           "end\n"
                           "detach\n";
  const std::string output = runCommand("timeout -k 10 -s INT " + std::to_string(p_seconds + 180) + " gdb -p " +
                                        std::to_string(p_pid) + " -batch -x '" + script + "' 2>&1");
  const size_t at = output.find("TURNS ");
  long turns = 0;
  double elapsed = 0.0;
  if (at == std::string::npos || sscanf(output.c_str() + at, "TURNS %ld %lf", &turns, &elapsed) != 2 ||
      elapsed < 2.0) {
    return -1.0;
  }
  return double(turns) / elapsed;
}

TEST_F(ViewerRemoteDesktop, MinimizedAndIdleItTurnsAtMost31TimesASecond) {
  int status = -1;
  (void)runCommand("gdb --version >/dev/null 2>&1", &status);
  if (status != 0) {
    ZOR_MISSING_TEST_TOOL("gdb", "it counts the main loop's turns, and gdb --version did not run");
  }
  startServer();
  const unsigned long window = startViewerConnected();
  ASSERT_NE(window, 0u);
  ASSERT_EQ(xdotool("windowminimize --sync " + std::to_string(window)), 0);

  // Idle: nothing changes on the server's desktop.
  const double turns = turnsPerSecond(m_viewer.pid(), m_directory, 12);
  ASSERT_GE(turns, 0.0) << "gdb did not count the turns";
  RecordProperty("idle_turns_per_second", std::to_string(turns));
  EXPECT_LE(turns, 31.0);
  EXPECT_GT(turns, 0.0);
}

TEST_F(ViewerRemoteDesktop, MinimizedItAcknowledgesEveryFrame) {
  startServer();
  const unsigned long window = startViewerConnected();
  ASSERT_NE(window, 0u);
  ASSERT_TRUE(zor_road::pollFor([&] { return sentCount("@301") > 0; }, 30.0)) << m_viewer.logText() << serverLog();
  ASSERT_EQ(xdotool("windowminimize --sync " + std::to_string(window)), 0);
  // The server's desktop changes until ten more frames went out (a busy machine captures fewer
  // a second); every frame sent is answered.
  const size_t before = sentCount("@301");
  GC gc = XCreateGC(m_serverConnection, m_serverDesktop.probe().window(), 0, nullptr);
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  for (int i = 0; sentCount("@301") < before + 10 && std::chrono::steady_clock::now() < deadline; ++i) {
    XSetForeground(m_serverConnection, gc, 0x102030ul * static_cast<unsigned long>(i % 60 + 1));
    XFillRectangle(m_serverConnection, m_serverDesktop.probe().window(), gc, 20 * (i % 60), 100, 200, 200);
    XSync(m_serverConnection, False);
    std::this_thread::sleep_for(33ms);
  }
  XFreeGC(m_serverConnection, gc);
  ASSERT_GE(sentCount("@301"), before + 10) << "the changed desktop was not sent";
  EXPECT_TRUE(zor_road::pollFor([&] { return recordCount("@302") == sentCount("@301"); }, 20.0))
      << "sent " << sentCount("@301") << ", answered " << recordCount("@302");
}

}  // namespace
