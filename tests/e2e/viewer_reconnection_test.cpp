// The viewer's connection dropped and made again, round after round, while the server's desktop
// keeps changing (frames), its pointer keeps changing shape and place (cursors and positions to
// acknowledge) and modifier keys go down and up in the viewer's window: each round the host page
// comes back, Return in its host box connects again and the remote picture shows again; at the
// end the window's close ends the viewer with status 0 and nothing from the sanitizers.
// The test framework before Xlib, whose macros (None, Bool) would rename its declarations.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <map>
#include <regex>
#include <thread>

#include "apps/vyxviewer/resources/page_layout.h"
#include "e2e/desktop_activity.h"
#include "e2e/viewer_road.h"
#include "zor_common/transport/socket.h"
#include "zor_common/wrappers/w_server_transport.h"

namespace viewer_reconnection {

using namespace viewer_road;

constexpr int kRounds = 20;

// Stands in for a network that loses the line: once the trigger file appears, the connection
// that sees it first (the one being served; unlinking it is the claim) has its socket shut down,
// so that both ends see their connection end. Checked on every message either way, which a
// changing desktop keeps flowing.
class ConnectionDropper : public zor::WServerTransport {
 public:
  ConnectionDropper(zor::IServerTransport* p_inner, std::string p_trigger) : m_trigger(std::move(p_trigger)) {
    m_interfaceObject = p_inner;
  }
  zor::bool_t initializeSecure(zor::Socket* p_socket, const zor::String& p_certificateFile,
                               const zor::String& p_keyFile) override {
    m_socket.store(p_socket);
    return zor::WServerTransport::initializeSecure(p_socket, p_certificateFile, p_keyFile);
  }
  zor::bool_t sendMessageObject(uint32_t p_stream, zor::IObject* p_object, uint64_t p_payloadSize,
                                const void* p_payload, zor::bool_t p_flush) override {
    dropWhenAsked();
    return zor::WServerTransport::sendMessageObject(p_stream, p_object, p_payloadSize, p_payload, p_flush);
  }
  zor::IObject* receiveMessageObject(zor::DataMessage*& p_message, zor::bool_t& p_error,
                                     const zor::AllowedClasses& p_allowed) override {
    dropWhenAsked();
    return zor::WServerTransport::receiveMessageObject(p_message, p_error, p_allowed);
  }

 private:
  void dropWhenAsked() {
    zor::Socket* socket = m_socket.load();
    if (socket != nullptr && !m_dropped.load() && unlink(m_trigger.c_str()) == 0) {
      m_dropped.store(true);
      socket->shutdown();
    }
  }
  std::string m_trigger;
  std::atomic<zor::Socket*> m_socket{nullptr};
  std::atomic<bool> m_dropped{false};
};

class ViewerReconnection : public ViewerRoad {
 protected:
  void SetUp() override {
    ViewerRoad::SetUp();
    wrapRecorder<ConnectionDropper>(triggerPath());
    // One viewer after another, for as long as the case runs.
    m_options.connections = 0;
  }
  void TearDown() override {
    m_activity.stop();
    ViewerRoad::TearDown();
  }

  std::string triggerPath() const { return m_directory + "/drop-connection"; }
  std::string stderrPath() const { return m_directory + "/viewer-stderr.txt"; }

  // The viewer started as startViewerConnected starts it, its standard error (where the sanitizers
  // report) into a file of the case's.
  unsigned long startViewerKeepingItsErrors() {
    const int file = open(stderrPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_GE(file, 0);
    fflush(stderr);
    const int saved = dup(2);
    (void)dup2(file, 2);
    const std::string started = m_viewer.start(
        {"--software-rendering", "--host", hostArgument(), "--security-self-signed-certificates", m_certificate},
        m_viewerDesktop.display());
    (void)dup2(saved, 2);
    close(saved);
    close(file);
    EXPECT_EQ(started, "");
    const unsigned long window = m_viewer.findWindow(m_viewerDesktop.display());
    EXPECT_NE(window, 0u) << m_viewer.logText();
    return window;
  }

  // What the server received on one connection: the count of each message class, and the keys
  // in order, each as its name and "down" or "up".
  struct Received {
    std::map<std::string, size_t> counts;
    std::vector<std::string> keys;
  };
  // The record split at each connection's negotiation request, connection by connection.
  std::vector<Received> receivedPerConnection() const {
    static const std::regex key(R"re(^@101 @1="(\w+)" @10=(TRUE|FALSE))re");
    std::vector<Received> connections;
    for (const std::string& line : recordLines()) {
      const std::string name = line.substr(0, line.find(' '));
      if (name == "transportrequest") {
        connections.emplace_back();
        continue;
      }
      if (connections.empty()) {
        continue;
      }
      ++connections.back().counts[name];
      std::smatch match;
      if (std::regex_search(line, match, key)) {
        connections.back().keys.push_back(std::string(match[1]) + (match[2] == "TRUE" ? " down" : " up"));
      }
    }
    return connections;
  }
  // Waits at most p_timeout for connection p_index to have answered a frame.
  bool waitForFrameAnswer(size_t p_index, std::chrono::milliseconds p_timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + p_timeout;
    while (true) {
      const std::vector<Received> connections = receivedPerConnection();
      if (p_index < connections.size() && connections[p_index].counts.count("@302") != 0) {
        return true;
      }
      if (std::chrono::steady_clock::now() >= deadline) {
        return false;
      }
      std::this_thread::sleep_for(20ms);
    }
  }
  // Whether p_keys holds p_wanted in that order, other keys between them allowed.
  static bool holdsInOrder(const std::vector<std::string>& p_keys, const std::vector<std::string>& p_wanted) {
    auto at = p_keys.begin();
    for (const std::string& wanted : p_wanted) {
      at = std::find(at, p_keys.end(), wanted);
      if (at == p_keys.end()) {
        return false;
      }
      ++at;
    }
    return true;
  }
  // Waits at most p_timeout for connection p_index to have received p_wanted in that order; the
  // keys it received.
  std::vector<std::string> waitForKeys(size_t p_index, const std::vector<std::string>& p_wanted,
                                       std::chrono::milliseconds p_timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + p_timeout;
    std::vector<std::string> keys;
    while (true) {
      const std::vector<Received> connections = receivedPerConnection();
      keys = p_index < connections.size() ? connections[p_index].keys : std::vector<std::string>();
      if (holdsInOrder(keys, p_wanted) || std::chrono::steady_clock::now() >= deadline) {
        return keys;
      }
      std::this_thread::sleep_for(20ms);
    }
  }

  // What the viewer and the sanitizers said, for a failure's message.
  std::string viewerOutput() const {
    return "--- log\n" + m_viewer.logText() + "--- stderr\n" + zor_road::tailOf(stderrPath(), 80) + "--- server\n" +
           serverLog(30);
  }

  DesktopActivity m_activity;
};

TEST_F(ViewerReconnection, TwentyDroppedConnectionsAreMadeAgainWhileTheDesktopChanges) {
  startServer();
  ASSERT_TRUE(m_activity.start(m_serverDesktop.display(), m_serverDesktop.probe().window()));
  const unsigned long window = startViewerKeepingItsErrors();
  ASSERT_NE(window, 0u);
  const std::string id = std::to_string(window);
  ASSERT_EQ(xdotool("windowfocus --sync " + id), 0);

  // A bound for a hung soak, not a speed: each round waits for what it checks.
  const auto soakDeadline = std::chrono::steady_clock::now() + 240s;
  for (int round = 0; round <= kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // The running page shows the last connection's picture until a frame of this one comes: the
    // picture is looked for once this connection has answered a frame.
    ASSERT_TRUE(waitForFrameAnswer(static_cast<size_t>(round), round == 0 ? 30s : 15s)) << viewerOutput();
    ASSERT_TRUE(waitForRemotePicture(window, 10s).has_value()) << viewerOutput();
    ASSERT_EQ(receivedPerConnection().size(), static_cast<size_t>(round + 1)) << recordText();
    if (round == kRounds) {
      break;
    }
    ASSERT_LT(std::chrono::steady_clock::now(), soakDeadline) << "the rounds take too long";

    // The modifiers, each held long enough for the display to report it, reach this connection's
    // server in order.
    ASSERT_EQ(xdotool("keydown Shift_L sleep 0.05 keydown Control_L sleep 0.05 keyup Control_L keyup Shift_L "
                      "keydown Alt_L sleep 0.05 keyup Alt_L"),
              0);
    const std::vector<std::string> sequence = {"LShift down", "LControl down", "LControl up",
                                               "LShift up",   "LMenu down",    "LMenu up"};
    const std::vector<std::string> keys = waitForKeys(static_cast<size_t>(round), sequence, 5s);
    ASSERT_TRUE(holdsInOrder(keys, sequence)) << testing::PrintToString(keys) << "\n" << viewerOutput();

    // The line goes while modifiers are going down and up.
    std::thread heldAcrossTheDrop([this] {
      (void)xdotool(
          "keydown Control_L sleep 0.05 keydown Shift_L sleep 0.05 keyup Shift_L keyup Control_L "
          "keydown Alt_L sleep 0.05 keyup Alt_L");
    });
    std::this_thread::sleep_for(80ms);
    std::ofstream(triggerPath()) << "drop\n";
    const bool hostPage = waitForHostPage(window, 10s);
    heldAcrossTheDrop.join();
    ASSERT_TRUE(hostPage) << viewerOutput();
    ASSERT_EQ(access(triggerPath().c_str(), F_OK), -1) << "the server did not drop the connection";

    // The host box has the input on the host page: Return commits the host it still shows.
    ASSERT_EQ(xdotool("key Return"), 0);
  }

  // Every connection was answered: frames, cursors and positions acknowledged on each (the last
  // one's answers waited for, as it has only just shown the picture).
  const char* const answers[] = {"@302", "@304", "@306"};
  auto answered = [&](const Received& p_connection) {
    return std::all_of(std::begin(answers), std::end(answers),
                       [&](const char* p_answer) { return p_connection.counts.count(p_answer) != 0; });
  };
  std::vector<Received> connections = receivedPerConnection();
  const auto answersDeadline = std::chrono::steady_clock::now() + 10s;
  while (!connections.empty() && !answered(connections.back()) && std::chrono::steady_clock::now() < answersDeadline) {
    std::this_thread::sleep_for(50ms);
    connections = receivedPerConnection();
  }
  ASSERT_EQ(connections.size(), static_cast<size_t>(kRounds + 1));
  for (size_t i = 0; i < connections.size(); ++i) {
    EXPECT_TRUE(answered(connections[i]))
        << "connection " << i << " received " << testing::PrintToString(connections[i].counts);
  }
  m_activity.stop();

  closeAsWindowManager(window);
  EXPECT_EQ(m_viewer.waitForExit(20s), 0) << viewerOutput();

  const std::string errors = readWholeFile(stderrPath());
  const std::string output = readWholeFile(m_viewer.root() + "/stdout.txt");
  const std::string log = m_viewer.logText();
  for (const char* report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"}) {
    EXPECT_EQ(errors.find(report), std::string::npos) << errors;
    EXPECT_EQ(output.find(report), std::string::npos) << output;
    EXPECT_EQ(log.find(report), std::string::npos) << log;
  }
}

// A key typed into the remote picture as the line goes was meant for the remote desktop: the host
// page that comes holds the kept address alone, with the caret after it, so what is typed next
// (a path, which names no other server) follows the address and Return connects to it again.
TEST_F(ViewerReconnection, AKeyTypedAsTheLineDropsStaysOutOfTheHostBox) {
  startServer();
  ASSERT_TRUE(m_activity.start(m_serverDesktop.display(), m_serverDesktop.probe().window()));
  const unsigned long window = startViewerKeepingItsErrors();
  ASSERT_NE(window, 0u);
  ASSERT_EQ(xdotool("windowfocus --sync " + std::to_string(window)), 0);
  ASSERT_TRUE(waitForFrameAnswer(0, 30s)) << viewerOutput();
  ASSERT_TRUE(waitForRemotePicture(window, 10s).has_value()) << viewerOutput();

  // The key is in the X server's hands before the line goes, so it was typed into the remote
  // picture; the viewer may take it as the line drops. Typed alongside the drop, it could come
  // after the host page had the keys on a busy machine, and belong there.
  ASSERT_EQ(xdotool("key x"), 0);
  std::ofstream(triggerPath()) << "drop\n";
  // The page drawn whole, as a person sees it before typing: its widgets inside the window and
  // the picture settled, that is a grab that shows again what an earlier one showed. The host
  // box's caret blinks, and on a busy machine a grab can take as long as a blink, so that two
  // grabs in a row may always differ by the caret alone.
  std::vector<RgbPicture> earlier;
  std::string problem;
  ASSERT_TRUE(waitUntil(
      [&] {
        const RgbPicture grab = belowTitleBar(grabViewer(window));
        problem = widgetsInside(grab, kWidgetWhite, 420, 112);
        const bool settled =
            problem.empty() && std::any_of(earlier.begin(), earlier.end(),
                                           [&](const RgbPicture& p_seen) { return p_seen.rgb == grab.rgb; });
        earlier.push_back(grab);
        if (earlier.size() > 4) {
          earlier.erase(earlier.begin());
        }
        return settled;
      },
      30s, 100ms))
      << problem << "\n"
      << viewerOutput();
  // The box takes the keys as the frame that first shows the page ends, and then its caret
  // blinks: a person types once it shows.
  const RgbPicture settled = earlier.back();
  ASSERT_TRUE(waitUntil([&] { return belowTitleBar(grabViewer(window)).rgb != settled.rgb; }, 30s, 100ms))
      << "no caret blinks in the host box\n"
      << viewerOutput();

  ASSERT_EQ(xdotool("type /"), 0);
  ASSERT_EQ(xdotool("key Return"), 0);
  EXPECT_TRUE(waitForFrameAnswer(1, 30s)) << viewerOutput();
  const std::string attempt = "INFO vyxviewer Client is connecting to wss://" + hostArgument() + "/transport";
  const std::vector<std::string> messages = m_viewer.logMessages();
  EXPECT_EQ(std::count(messages.begin(), messages.end(), attempt), 2) << viewerOutput();
}

// The viewer on screens of other resolutions, Xvfb's default without -dpi among them, through one
// connection and its end: the trust form's widgets inside the window and answered at the scale
// they are drawn at; the remote desktop one remote pixel a pixel in a window fitted to it, inside
// the screen, with the figures in its caption; the about form over it inside the window and closed
// by its exit button, the picture 1:1 again after; and once the line drops, the host page with its
// widgets and its error inside the window, and the window's plain name as its caption.
class ViewerAtDpi : public ViewerReconnection, public testing::WithParamInterface<int> {
 protected:
  int viewerDpi() const override { return GetParam(); }

  // p_window's outer rectangle on the screen.
  bool screenRect(unsigned long p_window, int& p_x, int& p_y, int& p_width, int& p_height) {
    Display* display = m_viewerDesktop.connection();
    XWindowAttributes attributes;
    Window child = 0;
    return XGetWindowAttributes(display, p_window, &attributes) != 0 &&
           XTranslateCoordinates(display, p_window, DefaultRootWindow(display), 0, 0, &p_x, &p_y, &child) != 0 &&
           ((p_width = attributes.width), (p_height = attributes.height), true);
  }
};

TEST_P(ViewerAtDpi, TheTrustFormTheRemoteDesktopTheAboutFormAndTheHostPageFitTheWindow) {
  startServer();
  ASSERT_TRUE(m_activity.start(m_serverDesktop.display(), m_serverDesktop.probe().window()));
  const unsigned long window = startViewer({"--software-rendering", "--host", hostArgument()});
  ASSERT_NE(window, 0u);

  // The trust form, in the middle of the window: the white inside of its certificate box (within
  // the box's border of 2, left of its scroll bar of 16), which starts at the form's client area's
  // top left.
  const float formWhiteWidth = vyx_layout::kCertTextBox.m_width - 4.0f - 16.0f;
  const float formWhiteHeight = vyx_layout::kCertTextBox.m_height - 4.0f;
  std::string problem;
  std::optional<PictureLocation> white;
  ASSERT_TRUE(waitUntil(
      [&] {
        const RgbPicture grab = grabViewer(window);
        white = middleColorBox(grab, kWidgetWhite, titleBarBottom(grab));
        problem = boxInside(grab, white, formWhiteWidth, formWhiteHeight);
        return problem.empty();
      },
      30s, 200ms))
      << problem << "\n"
      << viewerOutput();
  // Its OK button at the scale the form is drawn at, from the form's client area's top left; the
  // scale is read from the box's height, which its scroll bar beside it leaves whole.
  const double scale = white->height / formWhiteHeight;
  const int okX = white->x + static_cast<int>(scale * (vyx_layout::kOkButton.m_x - 2.0f + vyx_layout::kOkButton.m_width / 2));
  const int okY =
      white->y + static_cast<int>(scale * (vyx_layout::kOkButton.m_y - 2.0f + vyx_layout::kOkButton.m_height / 2));
  ASSERT_LT(okX, white->x + white->width);
  ASSERT_EQ(xdotool("mousemove --window " + std::to_string(window) + " " + std::to_string(okX) + " " +
                    std::to_string(okY) + " sleep 0.2 click 1"),
            0);

  // The remote desktop, 1:1, in a window fitted to it and inside the screen. Until the window
  // manager has fitted the window to the picture's size the picture is scaled to the window as it
  // was, so its place is read once the window is fitted and the picture drawn 1:1 in it.
  std::optional<PictureLocation> location;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  ASSERT_TRUE(waitUntil(
      [&] {
        location = waitForRemotePicture(window, 1s);
        return location.has_value() && location->width == 1280 && location->height == 720 &&
               location->scaleX == 1.0 && location->scaleY == 1.0 && screenRect(window, x, y, width, height) &&
               width >= 1280 + 2 && width <= 1280 + 2 + 4 && height >= 720 + 34 &&
               height <= 720 + 2 * 34 + 2 * 22 + 4;
      },
      30s, 100ms))
      << (location ? std::to_string(location->width) + "x" + std::to_string(location->height) + " at (" +
                         std::to_string(location->x) + ", " + std::to_string(location->y) + ") scaled " +
                         std::to_string(location->scaleX) + " x " + std::to_string(location->scaleY)
                   : std::string("no picture"))
      << " in a window at (" << x << ", " << y << ") " << width << "x" << height << "\n"
      << viewerOutput();
  EXPECT_GE(x, 0);
  EXPECT_GE(y, 0);
  EXPECT_LE(x + width, 1920);
  EXPECT_LE(y + height, 1200);
  const std::regex figures(R"re(= "VYX Viewer 2026\.1 \(Framerate: \d+ fps, Network Latency : \d+ ms\)")re");
  std::string name = waitForCaption(window, figures, 20s);
  EXPECT_TRUE(std::regex_search(name, figures)) << name;

  // The about form from the Help menu over the remote desktop: wholly inside the window, and
  // answered at the scale it is drawn at; once its exit button took it away, the picture is 1:1
  // as before. The running page keeps the window's display scaling, the factor raised to a whole
  // number: 2 at every resolution here above 96 dpi, Xvfb's default (about 100) among them.
  const double page = viewerDpi() == 96 ? 1.0 : 2.0;
  const int clientTop = kClientLeft + static_cast<int>((kClientTop - kClientLeft) * page);
  const int helpX = kClientLeft + static_cast<int>(page * vyx_layout::menuBarItemCentre(3).m_x);
  auto click = [&](int p_x, int p_y) {
    return xdotool("mousemove --window " + std::to_string(window) + " " + std::to_string(p_x) + " " +
                   std::to_string(p_y) + " sleep 0.2 click 1");
  };
  ASSERT_EQ(click(helpX, clientTop + static_cast<int>(page * vyx_layout::kMenuBarHeight / 2)), 0);
  ASSERT_EQ(click(helpX, clientTop + static_cast<int>(page * (vyx_layout::kMenuBarHeight +
                                                              vyx_layout::kMenuItemHeight / 2))),
            0);
  // The form's grey client area, found from the window's middle, within the form's frame: 9 on
  // the sides, the title bar above and 4 below.
  const double bodyWidth = vyx_layout::kFormClientWidth;
  const double bodyHeight = vyx_layout::kFormClientHeight;
  std::optional<PictureLocation> body;
  double formScale = 0.0;
  int formX = 0;
  int formY = 0;
  ASSERT_TRUE(waitUntil(
      [&] {
        const RgbPicture grab = grabViewer(window);
        body = middleColorBox(grab, kFormGrey, grab.height / 2);
        problem = boxInside(grab, body, bodyWidth, bodyHeight);
        if (!problem.empty()) {
          return false;
        }
        formScale = body->width / bodyWidth;
        formX = body->x - static_cast<int>(formScale * vyx_layout::kFormClientOrigin.m_x);
        formY = body->y - static_cast<int>(formScale * vyx_layout::kFormClientOrigin.m_y);
        if (formX < kClientLeft || formY < clientTop) {
          problem = "the form's frame lies above or left of the client area: (" + std::to_string(formX) + ", " +
                    std::to_string(formY) + ")";
        }
        return problem.empty();
      },
      20s, 200ms))
      << problem << "\n"
      << viewerOutput();
  ASSERT_EQ(click(formX + static_cast<int>(formScale * (vyx_layout::kFormExitButton.m_x +
                                                        vyx_layout::kFormExitButton.m_width / 2)),
                  formY + static_cast<int>(formScale * (vyx_layout::kFormExitButton.m_y +
                                                        vyx_layout::kFormExitButton.m_height / 2))),
            0);
  std::optional<PictureLocation> again;
  EXPECT_TRUE(waitUntil(
      [&] {
        again = waitForRemotePicture(window, 1s);
        return again.has_value() && again->x == location->x && again->y == location->y &&
               again->scaleX == 1.0 && again->scaleY == 1.0;
      },
      20s, 200ms))
      << (again ? std::to_string(again->x) + ", " + std::to_string(again->y) + " at " +
                      std::to_string(again->scaleX) + " x " + std::to_string(again->scaleY)
                : std::string("no picture"))
      << "\n"
      << viewerOutput();

  // The line drops: the host page, its widgets and its error inside the window, the plain caption.
  std::ofstream(triggerPath()) << "drop\n";
  EXPECT_TRUE(waitUntil(
      [&] {
        const RgbPicture grab = belowTitleBar(grabViewer(window));
        problem = widgetsInside(grab, kWidgetWhite, 420, 112);
        if (problem.empty()) {
          problem = widgetsInside(grab, kErrorPink, 420, 28);
        }
        return problem.empty();
      },
      20s, 200ms))
      << problem << "\n"
      << viewerOutput();
  const std::regex plain(R"re(= "VYX Viewer 2026\.1"$)re");
  name = waitForCaption(window, plain, 20s);
  EXPECT_TRUE(std::regex_search(name, plain)) << name;
}

INSTANTIATE_TEST_SUITE_P(Resolutions, ViewerAtDpi, testing::ValuesIn(viewerDpis()),
                         [](const testing::TestParamInfo<int>& p_info) {
                           return p_info.param == 0 ? std::string("XvfbDefault") : std::to_string(p_info.param) + "dpi";
                         });

}  // namespace viewer_reconnection
