// The Wayland display and window on a real compositor: Weston's X11 back end inside an Xvfb of
// the test's own, with the kiosk shell, which makes the toplevel fill the output and gives it the
// keyboard. What drawImage draws is read back from the Xvfb; input comes from xdotool on the Xvfb,
// which Weston passes on as seat events. Both servers run in a private runtime directory and are
// ended by their process ids.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_window.h"
#include "zor_common/system/monitor_records.h"
#include "zor_system/display_pumping.h"
#include "zor_system/system_test_support.h"
#include "zor_system/wayland/runtime_directory_fixture.h"
#include "zor_system/wayland/wayland_system_display.h"
#include "zor_system/xvfb_server.h"

namespace zor_weston_x11_test {

using namespace zor;
using zor_system_test::captureStdout;
using zor_system_test::runXClient;
using zor_system_test::TestProcess;
using zor_system_test::XvfbServer;

// Weston gets this size as --width and --height, and the same constants size the test image, the
// area read back and the expected monitor rectangles. The area has to stay within the 640x480
// screen that SetUp asks for, because XGetImage fails on a root window area reaching past the
// screen.
constexpr int OUTPUT_WIDTH = 320;
constexpr int OUTPUT_HEIGHT = 240;

// The handlers below are plain functions that can't capture the fixture, so they record their
// calls here as text. The list outlives a test, so each input step clears it first and then
// compares only what that step brought.
std::vector<std::string> s_events;

void onKeyDown(IWindow*, uint32_t p_character, SystemKeyEnum p_key) {
  s_events.push_back("keydown " + std::to_string(p_character) + " " + std::to_string(static_cast<int>(p_key)));
}
// The three button values are joined without separators, then come the coordinates: a left press
// at (100, 60) gives "down 100 100,60", where the first 100 is 1, 0, 0 and the second is x.
void onMouseDown(IWindow*, int32_t p_l, int32_t p_m, int32_t p_r, int32_t p_x, int32_t p_y) {
  s_events.push_back("down " + std::to_string(p_l) + std::to_string(p_m) + std::to_string(p_r) + " " +
                     std::to_string(p_x) + "," + std::to_string(p_y));
}
void onClick(IWindow*, int32_t p_button) { s_events.push_back("click " + std::to_string(p_button)); }
void onWheel(IWindow*, int32_t p_step, int32_t, int32_t) { s_events.push_back("wheel " + std::to_string(p_step)); }

// Builds the chain that the tests use from the outside in: Xvfb, Weston as its X client, then the
// display as Weston's Wayland client. A separate X connection looks at the result from the Xvfb
// side, so drawing is checked at the far end of the chain and input enters there too.
class WestonX11 : public zor_wayland_test::OwnRuntimeDirectoryTest {
 protected:
  // A failed ASSERT leaves this method early; the test body is then skipped but TearDown still
  // runs, so every step here must leave members that TearDown can handle.
  void SetUp() override {
    OwnRuntimeDirectoryTest::SetUp();
    unsetenv("VYX_VIRTUAL_WAYLAND");
    XvfbServer::Options options;
    options.screen = "640x480x24";
    m_xvfb = std::make_unique<XvfbServer>(options);
    ASSERT_FALSE(m_xvfb->getDisplay().empty()) << "Xvfb did not start";
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/zor_weston_x11_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_runtimeDir = pattern;
    chmod(pattern, 0700);
    // Must come before the display starts: a Wayland client looks up a bare socket name such as
    // "zor-weston-x11" in this directory.
    setenv("XDG_RUNTIME_DIR", pattern, 1);
    // The display's own X11 side is not the subject: only Weston and xdotool see the Xvfb.
    unsetenv("DISPLAY");
    const std::vector<std::string> weston = {"weston", "--backend=x11-backend.so", "--use-pixman", "--no-config",
                                             "--shell=kiosk-shell.so", "--socket=zor-weston-x11",
                                             "--width=" + std::to_string(OUTPUT_WIDTH),
                                             "--height=" + std::to_string(OUTPUT_HEIGHT),
                                             "--output-count=" + std::to_string(m_outputCount),
                                             "--log=" + m_runtimeDir + "/weston.log"};
    // DISPLAY is unset by now, so Weston has to be told the Xvfb's display here.
    ASSERT_TRUE(m_weston.start(weston, m_xvfb->getDisplay()));
    // A started process is not yet a listening one. The socket's appearance is the sign to go on,
    // polled every 20 ms for up to 10 s.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(m_runtimeDir + "/zor-weston-x11") && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(std::filesystem::exists(m_runtimeDir + "/zor-weston-x11")) << "weston did not open its socket";
    m_display = zor_createObjectAs<WaylandSystemDisplay>(String("WaylandSystemDisplay"), FALSE);
    ASSERT_NE(m_display, nullptr);
    bool_t started = FALSE;
    const std::string log = captureStdout([&] { started = m_display->start(String("zor-weston-x11"), FALSE); });
    ASSERT_TRUE(started) << log;
    // A Wayland seat announces its pointer and keyboard through events, so they may be known only
    // after some pumping.
    ASSERT_TRUE(pumpUntil([&] { return m_display->hasPointer() && m_display->hasKeyboard(); }));
    m_bare = XOpenDisplay(m_xvfb->getDisplay().c_str());
    ASSERT_NE(m_bare, nullptr);
  }
  // Takes the chain down in reverse: window before display, Wayland client before Weston, and both
  // X clients before the Xvfb. The directory goes after the processes that use it. The null checks
  // cover a SetUp that stopped half way.
  void TearDown() override {
    if (m_window != nullptr) {
      m_window->release();
    }
    if (m_display != nullptr) {
      m_display->release();
    }
    if (m_bare != nullptr) {
      XCloseDisplay(m_bare);
    }
    m_weston.stop();
    m_xvfb.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_runtimeDir, ignored);
    OwnRuntimeDirectoryTest::TearDown();
  }

  bool pumpUntil(const std::function<bool()>& p_done, std::chrono::milliseconds p_limit = std::chrono::seconds(5)) {
    return zor_system_test::pumpDisplayUntil(m_display, p_done, p_limit, std::chrono::milliseconds(5));
  }

  // True means only that xdotool ran and exited with 0. The input still has to pass through
  // Weston, so callers pump until its effect shows.
  bool xdotool(const std::vector<std::string>& p_arguments) {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), p_arguments.begin(), p_arguments.end());
    return runXClient(argv, m_xvfb->getDisplay()) == 0;
  }

  // Pixels of the output's area of the Xvfb that differ from the image by more than 2 in a channel.
  size_t differingPixels(const IImage* p_image) {
    XImage* screen = XGetImage(m_bare, DefaultRootWindow(m_bare), 0, 0, OUTPUT_WIDTH, OUTPUT_HEIGHT, AllPlanes, ZPixmap);
    if (screen == nullptr) {
      // A failed read can't pass for a match, since callers wait for 0.
      return SIZE_MAX;
    }
    size_t count = 0;
    for (int y = 0; y < OUTPUT_HEIGHT; ++y) {
      // Rows are stepped by the pitch, which need not equal width * 4.
      const uint8_t* row = p_image->getData() + static_cast<size_t>(y) * p_image->getPitch();
      for (int x = 0; x < OUTPUT_WIDTH; ++x) {
        const unsigned long pixel = XGetPixel(screen, x, y);
        // Splits the pixel into blue, green, red, the byte order of the BGRA image. The test's
        // pixel at (100, 60) reads as 0x983C64, giving 100, 60, 152.
        const int seen[3] = {static_cast<int>(pixel & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
                             static_cast<int>((pixel >> 16) & 0xFF)};
        bool differs = false;
        for (int c = 0; c < 3; ++c) {
          // Alpha, at offset 3, is left out. A channel of 100 accepts 98 to 102, and a pixel
          // counts once however many channels differ.
          differs = differs || std::abs(seen[c] - row[x * 4 + c]) > 2;
        }
        count += differs ? 1 : 0;
      }
    }
    XDestroyImage(screen);
    return count;
  }

  // SetUp reads this when it builds Weston's arguments, so a derived fixture must set it before
  // calling WestonX11::SetUp.
  int m_outputCount = 1;
  std::unique_ptr<XvfbServer> m_xvfb;
  std::string m_runtimeDir;
  TestProcess m_weston;
  WaylandSystemDisplay* m_display = nullptr;
  // Assigned by the test but released in TearDown, so a failed ASSERT in the test body doesn't
  // leak it.
  IWindow* m_window = nullptr;
  Display* m_bare = nullptr;
};

TEST_F(WestonX11, TheDrawnImageReadsBackFromTheScreenAndInputReachesTheWindow) {
  m_window = m_display->createWindow();
  ASSERT_NE(m_window, nullptr);
  m_window->setEventKeyDown(&onKeyDown);
  m_window->setEventMouseDown(&onMouseDown);
  m_window->setEventClick(&onClick);
  m_window->setEventMouseWheel(&onWheel);
  ASSERT_TRUE(m_window->start());
  // The kiosk shell gives the toplevel the whole output.
  ASSERT_TRUE(pumpUntil([&] { return m_window->getSurfaceRect().width == OUTPUT_WIDTH; }))
      << m_window->getSurfaceRect().width;
  ASSERT_EQ(m_window->getSurfaceRect().height, OUTPUT_HEIGHT);

  IImage* image = zor_createObject<IImage>();
  image->init(OUTPUT_WIDTH, OUTPUT_HEIGHT, 0, PixelFormatEnum::BGRA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  for (int y = 0; y < OUTPUT_HEIGHT; ++y) {
    uint8_t* row = image->getData() + static_cast<size_t>(y) * image->getPitch();
    for (int x = 0; x < OUTPUT_WIDTH; ++x) {
      // Colour depends on position, so shifted rows or swapped channels show up as differences.
      // Blue wraps at 256 (x = 300 gives 44), green stays below 240, and red stays within 128 to
      // 191.
      row[x * 4 + 0] = static_cast<uint8_t>(x);
      row[x * 4 + 1] = static_cast<uint8_t>(y);
      row[x * 4 + 2] = static_cast<uint8_t>(0x80 + (x ^ y) % 64);
      row[x * 4 + 3] = 255;
    }
  }
  ASSERT_TRUE(m_window->drawImage(image));
  size_t differing = SIZE_MAX;
  // The image may reach the screen some time after drawImage returns, so the comparison is
  // repeated. The result is ignored because the last count stays in differing, and the check below
  // then reports how many pixels were wrong.
  pumpUntil([&] { return (differing = differingPixels(image)) == 0; });
  EXPECT_EQ(differing, 0u);
  image->release();

  s_events.clear();
  ASSERT_TRUE(xdotool({"mousemove", "100", "60"}));
  // The click is sent only once the window has the pointer, so that the move and the press can't
  // be confused.
  ASSERT_TRUE(pumpUntil([&] { return m_window->isPointerOnWindow() == TRUE; }));
  ASSERT_TRUE(xdotool({"click", "1"}));
  // One xdotool click is a press and a release, expected as two events in that order.
  ASSERT_TRUE(pumpUntil([&] { return s_events.size() >= 2; }));
  EXPECT_EQ(s_events, (std::vector<std::string>{"down 100 100,60", "click 1"}));

  s_events.clear();
  // X reports a wheel step down as button 5, which should arrive as a wheel event of -1 and not as
  // a button press.
  ASSERT_TRUE(xdotool({"click", "5"}));
  ASSERT_TRUE(pumpUntil([&] { return !s_events.empty(); }));
  // Let anything else the step brings arrive: one wheel step is one event.
  pumpUntil([] { return false; }, std::chrono::milliseconds(200));
  EXPECT_EQ(s_events, (std::vector<std::string>{"wheel -1"}));

  s_events.clear();
  ASSERT_TRUE(xdotool({"key", "a"}));
  ASSERT_TRUE(pumpUntil([&] { return !s_events.empty(); }));
  // 97 is the character code of "a", and 65 is the key's enum value as a number. Only the first
  // event is compared, so later ones don't matter.
  EXPECT_EQ(s_events.front(), "keydown 97 65");
  EXPECT_FALSE(m_window->isOutOfFocus());
}

class WestonX11TwoOutputs : public WestonX11 {
 protected:
  void SetUp() override {
    m_outputCount = 2;
    WestonX11::SetUp();
  }
};

TEST_F(WestonX11TwoOutputs, OutputsSideBySideAreListedWithThePrimaryAtTheOrigin) {
  HashMap<String, MonitorDisplay> monitors;
  String primary;
  ASSERT_TRUE(pumpUntil([&] {
    // Each attempt starts from an empty map, so the count of 2 comes from a single listing.
    monitors.clear();
    return m_display->getActiveMonitorDisplays(monitors, primary) && monitors.getSize() == 2;
  }));
  EXPECT_EQ(std::string(primary.getData()), "DISPLAY1");
  const MonitorDisplay& first = monitors.find(String("DISPLAY1"))->m_second;
  const MonitorDisplay& second = monitors.find(String("DISPLAY2"))->m_second;
  EXPECT_EQ(first.m_rect, Rect<int32_t>(0, 0, OUTPUT_WIDTH, OUTPUT_HEIGHT));
  // The second output begins where the first ends, at x = 320, with the same size.
  EXPECT_EQ(second.m_rect, Rect<int32_t>(OUTPUT_WIDTH, 0, OUTPUT_WIDTH, OUTPUT_HEIGHT));
  // The mode's refresh in millihertz, as a rational of hertz.
  EXPECT_GT(second.m_refreshRate.m_numerator, 0);
  // With this denominator, a 60 Hz mode would be 60000 / 1000.
  EXPECT_EQ(second.m_refreshRate.m_denominator, 1000);
}

}  // namespace zor_weston_x11_test
