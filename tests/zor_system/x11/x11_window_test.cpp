// X11 windows and the display connection on an X server of the test's own: the hints other
// clients read, the events the window asks for, the window manager's close request, keys typed
// by another client, clicks and the wheel, a window stopped while another thread pumps the
// display, a dispatch step on another thread than the window's, the pointer found on a window of
// a second server, and the monitor list with its cache.
#include <gtest/gtest.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xrandr.h>
#include <X11/keysym.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/i_window.h"
#include "zor_system/system_test_support.h"
#include "zor_system/x11_test_display.h"
#include "zor_system/x11/x11_error_trap.h"
#include "zor_system/x11/x11_system_display.h"
#include "zor_system/x11/x11_window.h"

namespace zor_x11_window_test {

using namespace zor;
using zor_system_test::captureStdout;
using zor_system_test::contains;

struct Recorded {
  std::vector<std::pair<uint32_t, int32_t>> m_keys;
  std::vector<int32_t> m_doubleClicks;
  std::vector<int32_t> m_wheel;
  int m_mouseDowns = 0;
  int m_mouseUps = 0;
  int m_clicks = 0;
  int m_exits = 0;
  int m_paints = 0;
};
Recorded s_recorded;

void onKeyDown(IWindow*, uint32_t p_character, SystemKeyEnum p_key) {
  s_recorded.m_keys.emplace_back(p_character, static_cast<int32_t>(p_key));
}
void onDblClick(IWindow*, int32_t p_button) { s_recorded.m_doubleClicks.push_back(p_button); }
void onWheel(IWindow*, int32_t p_step, int32_t, int32_t) { s_recorded.m_wheel.push_back(p_step); }
void onMouseDown(IWindow*, int32_t, int32_t, int32_t, int32_t, int32_t) { ++s_recorded.m_mouseDowns; }
void onMouseUp(IWindow*, int32_t, int32_t, int32_t, int32_t, int32_t) { ++s_recorded.m_mouseUps; }
void onClick(IWindow*, int32_t) { ++s_recorded.m_clicks; }
void onExit(IWindow*) { ++s_recorded.m_exits; }
void onPaint(IWindow*) { ++s_recorded.m_paints; }

std::string hex(unsigned long p_value) {
  char text[32];
  std::snprintf(text, sizeof(text), "0x%lx", p_value);
  return text;
}

class X11Display : public zor_system_test::InitializedSystem, protected zor_system_test::X11TestDisplay {
 protected:
  // 96 dots per inch: windows are not oversized.
  virtual zor_system_test::XvfbServer::Options serverOptions() const {
    zor_system_test::XvfbServer::Options options;
    options.dpi = 96;
    return options;
  }

  void SetUp() override {
    InitializedSystem::SetUp();
    s_recorded = Recorded();
    ASSERT_NO_FATAL_FAILURE(startX11(serverOptions()));
  }
  void TearDown() override {
    stopX11();
    InitializedSystem::TearDown();
  }

  IWindow* startWindow(bool_t p_decoration = TRUE, bool_t p_custom = FALSE) {
    IWindow* window = m_display->createWindow();
    window->setDecoration(p_decoration);
    window->setCustomDecoration(p_custom);
    window->setRect(Rect<double>(0, 0, 300, 200), FALSE);
    window->setEventKeyDown(&onKeyDown);
    window->setEventDblClick(&onDblClick);
    window->setEventMouseWheel(&onWheel);
    window->setEventMouseDown(&onMouseDown);
    window->setEventMouseUp(&onMouseUp);
    window->setEventClick(&onClick);
    window->setEventExit(&onExit);
    window->setEventPaint(&onPaint);
    EXPECT_TRUE(window->start());
    return window;
  }

  std::string drawImagesIntoTheWindow(IWindow* p_window);
};

TEST_F(X11Display, TheMotifHintsAskForTheServersDecorationOnlyWhenTheProgramDrawsNone) {
  const struct {
    bool_t m_decoration;
    bool_t m_custom;
    const char* m_hints;
  } cases[] = {{TRUE, FALSE, "0x2, 0x0, 0x1, 0x0, 0x0"},
               {TRUE, TRUE, "0x2, 0x0, 0x0, 0x0, 0x0"},
               {FALSE, FALSE, "0x2, 0x0, 0x0, 0x0, 0x0"}};
  for (const auto& c : cases) {
    IWindow* window = startWindow(c.m_decoration, c.m_custom);
    const std::string id = hex(window->getOSWindow());
    const std::string output =
        zor_system_test::readXClientOutput({"xprop", "-id", id, "_MOTIF_WM_HINTS"}, m_server->getDisplay());
    EXPECT_EQ("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = " + std::string(c.m_hints) + "\n", output);
    XWindowAttributes attributes;
    ASSERT_TRUE(XGetWindowAttributes(reinterpret_cast<Display*>(m_display->getOSDisplay()), window->getOSWindow(),
                                     &attributes));
    EXPECT_EQ(0x62807F, attributes.your_event_mask);
    window->release();
  }
}

// The window manager's own property on a window: it manages the window from then on.
bool hasProperty(Display* p_display, ::Window p_window, const char* p_name) {
  const Atom atom = XInternAtom(p_display, p_name, False);
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const bool found = XGetWindowProperty(p_display, p_window, atom, 0, 0, False, AnyPropertyType, &type, &format,
                                        &items, &after, &data) == Success &&
                     type != None;
  if (data != nullptr) {
    XFree(data);
  }
  return found;
}

TEST_F(X11Display, TheWindowManagersCloseRequestRaisesExitAndLeavesTheWindow) {
  zor_system_test::TestProcess openbox({"openbox"}, m_server->getDisplay());
  const ::Window root = DefaultRootWindow(m_other);
  ASSERT_TRUE(pumpUntil([&] { return hasProperty(m_other, root, "_NET_SUPPORTING_WM_CHECK"); }))
      << "openbox did not start";
  IWindow* window = startWindow();
  if (!pumpUntil([&] { return hasProperty(m_other, window->getOSWindow(), "WM_STATE"); })) {
    window->release();
    FAIL() << "openbox did not manage the window";
  }
  // Asks the window manager to close the window, as its close button or key does; the manager
  // then sends the window its delete request. A message to the manager, not a key press, so
  // that no focus race on a loaded machine decides where the request goes.
  XEvent close = {};
  close.xclient.type = ClientMessage;
  close.xclient.window = window->getOSWindow();
  close.xclient.message_type = XInternAtom(m_other, "_NET_CLOSE_WINDOW", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = CurrentTime;
  close.xclient.data.l[1] = 2;  // sent by a pager or tool, on the user's behalf
  XSendEvent(m_other, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &close);
  XFlush(m_other);
  EXPECT_TRUE(pumpUntil([] { return s_recorded.m_exits == 1; }));
  EXPECT_TRUE(window->isRunning());
  XWindowAttributes attributes;
  EXPECT_TRUE(XGetWindowAttributes(m_other, window->getOSWindow(), &attributes));
  window->release();
}

TEST_F(X11Display, KeysTypedByAnotherClientArriveWithTheirCharacterAndKey) {
  IWindow* window = startWindow();
  ASSERT_TRUE(pumpUntil([] { return s_recorded.m_paints > 0; })) << "the window was never exposed";
  XSetInputFocus(m_other, window->getOSWindow(), RevertToParent, CurrentTime);
  XSync(m_other, False);
  for (const char* key : {"a", "shift+a", "Delete", "F1"}) {
    EXPECT_EQ(0, zor_system_test::runXClient({"xdotool", "key", key}, m_server->getDisplay())) << key;
  }
  const std::vector<std::pair<uint32_t, int32_t>> expected = {{0x61, 65}, {0, 16}, {0x41, 65}, {0, 46}, {0, 112}};
  EXPECT_TRUE(pumpUntil([&] { return s_recorded.m_keys.size() >= expected.size(); }));
  EXPECT_EQ(expected, s_recorded.m_keys);
  window->release();
}

TEST_F(X11Display, TwoPressesWithin249MillisecondsAreADoubleClickAndTheWheelIsNoClick) {
  IWindow* window = startWindow();
  X11Window* x11 = X11Window::fromWindow(window);
  auto button = [&](int p_type, unsigned int p_button, Time p_time) {
    XEvent event = {};
    event.xbutton.type = p_type;
    event.xbutton.window = window->getOSWindow();
    event.xbutton.button = p_button;
    event.xbutton.time = p_time;
    event.xbutton.x = 10;
    event.xbutton.y = 10;
    EXPECT_TRUE(X11Window::handleEvent(x11, &event));
  };
  const struct {
    Time m_first;
    Time m_second;
    size_t m_doubleClicks;
  } cases[] = {{1000, 1249, 1}, {5000, 5250, 1}};
  for (const auto& c : cases) {
    button(ButtonPress, 1, c.m_first);
    button(ButtonRelease, 1, c.m_first + 10);
    button(ButtonPress, 1, c.m_second);
    button(ButtonRelease, 1, c.m_second + 10);
    EXPECT_EQ(c.m_doubleClicks, s_recorded.m_doubleClicks.size()) << c.m_second - c.m_first;
  }
  EXPECT_EQ(std::vector<int32_t>{1}, s_recorded.m_doubleClicks);
  EXPECT_EQ(4, s_recorded.m_mouseDowns);
  EXPECT_EQ(4, s_recorded.m_clicks);

  button(ButtonPress, 5, 9000);
  button(ButtonRelease, 5, 9010);
  button(ButtonPress, 4, 9100);
  EXPECT_EQ((std::vector<int32_t>{-1, 1}), s_recorded.m_wheel);
  EXPECT_EQ(4, s_recorded.m_mouseDowns);
  EXPECT_EQ(4, s_recorded.m_mouseUps);
  window->release();
}

TEST_F(X11Display, AWindowStoppedWhileAnotherThreadPumpsIsNeverReachedAgain) {
  std::atomic<bool> pumping(true);
  std::atomic<bool> ready(false);
  std::thread pump([&] {
    IWindow* own = m_display->createWindow();
    EXPECT_TRUE(own->start());
    ready = true;
    while (pumping) {
      (void)m_display->handleEvents();
    }
    own->release();
  });
  while (!ready) {
    usleep(1000);
  }
  for (int round = 0; round < 5; ++round) {
    IWindow* window = startWindow();
    const ::Window id = window->getOSWindow();
    for (int i = 0; i < 200; ++i) {
      XEvent event = {};
      event.xexpose.type = Expose;
      event.xexpose.window = id;
      XSendEvent(m_other, id, False, ExposureMask, &event);
    }
    XFlush(m_other);
    // Both threads drain the X queue into the window queues while this one takes its own out.
    for (int i = 0; i < 20; ++i) {
      (void)m_display->handleEvents();
      usleep(100);
    }
    EXPECT_TRUE(window->stop());
    window->release();
    XSync(m_other, False);
  }
  pumping = false;
  pump.join();
}

void stopOnPaint(IWindow* p_window) {
  ++s_recorded.m_paints;
  (void)p_window->stop();
}

TEST_F(X11Display, AWindowStoppedByItsCallbackGetsNoFurtherEventsOfItsQueue) {
  IWindow* window = startWindow();
  window->setVisible(FALSE);
  XSync(reinterpret_cast<Display*>(m_display->getOSDisplay()), False);
  (void)m_display->handleEvents();
  window->setEventPaint(&stopOnPaint);
  s_recorded.m_paints = 0;
  for (int i = 0; i < 3; ++i) {
    XEvent event = {};
    event.xexpose.type = Expose;
    event.xexpose.window = window->getOSWindow();
    XSendEvent(m_other, window->getOSWindow(), False, ExposureMask, &event);
  }
  XSync(m_other, False);
  EXPECT_TRUE(pumpUntil([] { return s_recorded.m_paints > 0; }));
  for (int i = 0; i < 5; ++i) {
    (void)m_display->handleEvents();
  }
  EXPECT_EQ(1, s_recorded.m_paints);
  EXPECT_FALSE(window->isRunning());
  window->release();
}

#ifndef NDEBUG

// A window's dispatch belongs to the thread that started it: each step run on another thread ends
// the process. Stopped and started again by another thread, the window is that thread's.
TEST_F(X11Display, ADispatchStepOnAnotherThreadThanTheWindowsEndsTheProcess) {
  IWindow* window = startWindow();
  X11Window* x11 = X11Window::fromWindow(window);
  XEvent expose = {};
  expose.xexpose.type = Expose;
  expose.xexpose.window = window->getOSWindow();
  const struct {
    const char* m_name;
    std::function<void()> m_step;
  } cases[] = {
      {"event", [&] { (void)X11Window::handleEvent(x11, &expose); }},
      {"timer", [&] { X11Window::handleTimerEvent(x11); }},
      {"clipboard monitor", [&] { X11Window::handleClipboardMonitor(x11); }},
      {"display scaling", [&] { X11Window::handleDisplayScalingEvent(x11); }},
  };
  for (const auto& c : cases) {
    EXPECT_EXIT(
        {
          dup2(STDERR_FILENO, STDOUT_FILENO);
          std::thread other(c.m_step);
          other.join();
        },
        testing::KilledBySignal(SIGABRT), "assert\\(\\(level\\.m_dispatchSequence\\)\\.isCalledOnValidSequence\\(\\)\\)")
        << c.m_name;
  }
  EXPECT_TRUE(window->stop());
  std::thread restarted([&] {
    EXPECT_TRUE(window->start());
    expose.xexpose.window = window->getOSWindow();
    for (const auto& c : cases) {
      c.m_step();
    }
    EXPECT_TRUE(window->stop());
  });
  restarted.join();
  window->release();
}

#endif

int s_resizes = 0;
void onResize(IWindow*) { ++s_resizes; }

TEST_F(X11Display, AResizeByAnotherClientReachesTheRectanglesAndThePointerIsFoundOnTheWindow) {
  IWindow* window = startWindow(TRUE, TRUE);
  s_resizes = 0;
  window->setEventResize(&onResize);
  ASSERT_TRUE(pumpUntil([] { return s_recorded.m_paints > 0; }));
  XResizeWindow(m_other, window->getOSWindow(), 500, 400);
  XSync(m_other, False);
  EXPECT_TRUE(pumpUntil([&] { return window->getSurfaceRect().width == 500; }));
  // Without a window manager the client area starts inside the window's one-pixel X border.
  EXPECT_EQ(Rect<double>(1, 1, 500, 400), window->getSurfaceRect());
  EXPECT_EQ(Rect<double>(1, 33, 498, 366), window->getClientRect());
  EXPECT_GT(s_resizes, 0);
  EXPECT_FALSE(window->isResizing()) << "no button is down";

  XWarpPointer(m_other, None, DefaultRootWindow(m_other), 0, 0, 0, 0, 100, 100);
  XSync(m_other, False);
  EXPECT_TRUE(window->isPointerOnWindow());
  XWarpPointer(m_other, None, DefaultRootWindow(m_other), 0, 0, 0, 0, 600, 450);
  XSync(m_other, False);
  EXPECT_FALSE(window->isPointerOnWindow());
  window->release();
}

// An X server forgets its atoms when it ends: a process that works on a second server must ask
// that one for the atoms it uses. The first server gives many atoms before the window's, so that
// its numbers are ones a fresh server never gave.
TEST_F(X11Display, ThePointerIsFoundOnAWindowOfALaterServerWithoutAnErrorForTheFormerServersAtoms) {
  for (int i = 0; i < 500; ++i) {
    XInternAtom(m_other, ("ZOR_TEST_ATOM_" + std::to_string(i)).c_str(), False);
  }
  XSync(m_other, False);
  for (int server = 0; server < 2; ++server) {
    SCOPED_TRACE(server == 0 ? "first server" : "second server");
    if (server == 1) {
      stopX11();
      ASSERT_NO_FATAL_FAILURE(startX11(serverOptions()));
    }
    s_recorded = Recorded();
    IWindow* window = startWindow(TRUE, TRUE);
    ASSERT_TRUE(pumpUntil([] { return s_recorded.m_paints > 0; }));
    XWarpPointer(m_other, None, DefaultRootWindow(m_other), 0, 0, 0, 0, 100, 100);
    XSync(m_other, False);
    X11ErrorTrap trap;
    EXPECT_TRUE(window->isPointerOnWindow());
    EXPECT_FALSE(trap.check(nullptr)) << "X error code " << static_cast<int>(trap.getErrorCode());
    window->release();
  }
}

TEST_F(X11Display, AStartOnAMissingServerFailsWithItsName) {
  IObject* object = zor_createObjectFromName(String("X11SystemDisplay"));
  ISystemDisplay* display = dynamic_cast<ISystemDisplay*>(object);
  ASSERT_NE(nullptr, display);
  const std::string log = captureStdout([&] { EXPECT_FALSE(display->start(String(":65000"), FALSE)); });
  EXPECT_TRUE(contains(log, "Unable to open XServer display :65000")) << log;
  const std::string notStarted = captureStdout([&] { EXPECT_FALSE(display->showPointerCursor(TRUE)); });
  EXPECT_TRUE(contains(notStarted, "Display is not started yet")) << notStarted;
  display->release();
}

IImage* makeImage(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format, const uint8_t* p_pixel,
                  uint32_t p_bytes, uint32_t p_pitch = 0) {
  IImage* image = zor_createObject<IImage>();
  image->init(p_width, p_height, p_pitch, p_format, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  for (uint32_t y = 0; y < p_height; ++y) {
    for (uint32_t x = 0; x < p_width; ++x) {
      for (uint32_t b = 0; b < p_bytes; ++b) {
        image->getData()[y * image->getPitch() + x * p_bytes + b] = p_pixel[b];
      }
    }
  }
  return image;
}

// Draws a one-colour picture, a patterned whole-window one (the pixels of every row at their place
// whatever the picture's and the server's row pitches), the small one again (each size change
// makes the shared segment anew), then one larger than the window, which is refused. The log of
// the draws, for the caller's look at the road they took.
std::string X11Display::drawImagesIntoTheWindow(IWindow* p_window) {
  std::string log;
  const uint8_t rgb[3] = {0xC0, 0x20, 0x10};
  IImage* image = makeImage(40, 30, PixelFormatEnum::RGB_24, rgb, 3);
  // Rows longer than the pixels, as a device's back buffer may have them.
  IImage* pattern = makeImage(300, 200, PixelFormatEnum::BGRA_32, rgb, 3, 300 * 4 + 64);
  EXPECT_EQ(300u * 4 + 64, pattern->getPitch());
  for (uint32_t y = 0; y < 200; ++y) {
    for (uint32_t x = 0; x < 300; ++x) {
      uint8_t* pixel = pattern->getData() + y * pattern->getPitch() + 4 * x;
      pixel[0] = static_cast<uint8_t>(x);
      pixel[1] = static_cast<uint8_t>(y);
      pixel[2] = static_cast<uint8_t>(x / 2 + y);
      pixel[3] = 0xFF;
    }
  }
  for (IImage* drawn : {image, pattern, image}) {
    log += captureStdout([&] { EXPECT_TRUE(p_window->drawImage(drawn)); });
    if (drawn == image) {
      unsigned long pixel = 0;
      EXPECT_TRUE(readWindowUntil(p_window->getOSWindow(), 40, 30, [&](XImage* p_drawn) {
        pixel = XGetPixel(p_drawn, 39, 29) & 0xFFFFFF;
        return pixel == 0xC02010ul;
      }));
      EXPECT_EQ(0xC02010ul, pixel);
      continue;
    }
    int wrong = -1;
    EXPECT_TRUE(readWindowUntil(p_window->getOSWindow(), 300, 200, [&](XImage* p_drawn) {
      wrong = 0;
      for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 300; ++x) {
          const unsigned long expected = (static_cast<unsigned long>(static_cast<uint8_t>(x / 2 + y)) << 16) |
                                         (static_cast<unsigned long>(static_cast<uint8_t>(y)) << 8) |
                                         static_cast<uint8_t>(x);
          wrong += (XGetPixel(p_drawn, x, y) & 0xFFFFFF) != expected ? 1 : 0;
        }
      }
      return wrong == 0;
    }));
    EXPECT_EQ(0, wrong) << "pixels of the patterned picture not at their place";
  }
  image->release();
  pattern->release();

  const uint8_t bgra[4] = {1, 2, 3, 255};
  IImage* large = makeImage(301, 10, PixelFormatEnum::BGRA_32, bgra, 4);
  const std::string refused = captureStdout([&] { EXPECT_FALSE(p_window->drawImage(large)); });
  EXPECT_TRUE(contains(refused, "Cannot draw an image of 301x10 into a window of 300x200")) << refused;
  large->release();
  return log;
}

TEST_F(X11Display, AnImageIsDrawnInTheServersLayoutAndOneLargerThanTheWindowIsRefused) {
  IWindow* window = startWindow();
  ASSERT_TRUE(pumpUntil([] { return s_recorded.m_paints > 0; }));
  const std::string log = drawImagesIntoTheWindow(window);
  // The server shares memory with this process: the pictures went through a segment.
  EXPECT_FALSE(contains(log, "go through the connection")) << log;
  window->release();
}

// A server where the window's pictures cannot go through shared memory, and the line that says so.
struct ConnectionPutCase {
  const char* m_name;
  bool m_sharedMemory;
  bool m_tcp;
  const char* m_logged;
};

const ConnectionPutCase kConnectionPutCases[] = {
    {"WithoutSharedMemory", false, false,
     "The X server has no shared-memory images; window pictures go through the connection"},
    // A server reached over TCP is taken as one on another machine: its memory is not this one's.
    {"OverTcp", true, true, "The X server is not reached through a local socket; window pictures go through the connection"},
};

class X11DisplayPuttingThroughTheConnection : public X11Display,
                                              public testing::WithParamInterface<ConnectionPutCase> {
 protected:
  zor_system_test::XvfbServer::Options serverOptions() const override {
    zor_system_test::XvfbServer::Options options = X11Display::serverOptions();
    options.sharedMemory = GetParam().m_sharedMemory;
    options.tcp = GetParam().m_tcp;
    return options;
  }
};

TEST_P(X11DisplayPuttingThroughTheConnection, ImagesGoThroughTheConnectionAndAreDrawnTheSame) {
  IWindow* window = startWindow();
  ASSERT_TRUE(pumpUntil([] { return s_recorded.m_paints > 0; }));
  const std::string log = drawImagesIntoTheWindow(window);
  EXPECT_TRUE(contains(log, GetParam().m_logged)) << log;
  window->release();
}

INSTANTIATE_TEST_SUITE_P(Servers, X11DisplayPuttingThroughTheConnection, testing::ValuesIn(kConnectionPutCases),
                         [](const testing::TestParamInfo<ConnectionPutCase>& p_info) { return p_info.param.m_name; });

TEST_F(X11Display, AColourCursorSetOnTheWindowIsCapturedBackWithItsHotSpot) {
  IWindow* window = startWindow();
  ASSERT_TRUE(pumpUntil([] { return s_recorded.m_paints > 0; }));
  XWarpPointer(m_other, None, window->getOSWindow(), 0, 0, 0, 0, 50, 50);
  XSync(m_other, False);
  const uint8_t bgra[4] = {0x10, 0x20, 0x30, 0xFF};
  IImage* image = makeImage(4, 4, PixelFormatEnum::BGRA_32, bgra, 4);
  EXPECT_TRUE(window->setPointerCursor(image, nullptr, nullptr, Vector2<int>(1, 2), PointerCursorTypeEnum::TYPE_COLOR,
                                       1.0, FALSE));
  image->release();
  IPointerCursorData* cursor = m_display->capturePointerCursor();
  ASSERT_NE(nullptr, cursor);
  EXPECT_EQ(PointerCursorTypeEnum::TYPE_COLOR, cursor->getType());
  EXPECT_EQ(Vector2<int>(1, 2), cursor->getHotSpot());
  IImage* captured = cursor->getColorImage(FALSE);
  ASSERT_NE(nullptr, captured);
  ASSERT_EQ(4u, captured->getWidth());
  EXPECT_EQ(PixelFormatEnum::BGRA_32, captured->getFormat());
  const uint8_t* pixel = captured->getData() + 3 * captured->getPitch() + 3 * 4;
  EXPECT_EQ(std::vector<uint8_t>(bgra, bgra + 4), std::vector<uint8_t>(pixel, pixel + 4));
  cursor->release();
  window->release();
}

TEST_F(X11Display, ModifierKeysAnswerThroughTheOtherHandsKeysym) {
  // Through XTest, which presses exactly the one key (xdotool adds the left Shift to it).
  const KeyCode rightShift = XKeysymToKeycode(m_other, XK_Shift_R);
  XTestFakeKeyEvent(m_other, rightShift, True, CurrentTime);
  XSync(m_other, False);
  const struct {
    int32_t m_key;
    bool m_down;
  } cases[] = {{16, true}, {161, true}, {160, false}, {17, false}, {0, false}, {223, false}, {254, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.m_down, m_display->isKeyDown(static_cast<SystemKeyEnum>(c.m_key)) == TRUE) << c.m_key;
  }
  XTestFakeKeyEvent(m_other, rightShift, False, CurrentTime);
  XSync(m_other, False);
  EXPECT_FALSE(m_display->isKeyDown(static_cast<SystemKeyEnum>(16)));
}

class X11Monitors : public X11Display {
 protected:
  zor_system_test::XvfbServer::Options serverOptions() const override {
    zor_system_test::XvfbServer::Options options;
    options.screen = "1440x900x24";
    options.dpi = 144;
    return options;
  }
};

TEST_F(X11Monitors, TheMonitorListIsReadOnceUntilXRandRReportsAChange) {
  HashMap<String, MonitorDisplay> monitors;
  String primary;
  ASSERT_TRUE(m_display->getActiveMonitorDisplays(monitors, primary));
  ASSERT_EQ(1u, monitors.getSize());
  const MonitorDisplay& monitor = monitors.find(String("CRTC1"))->m_second;
  EXPECT_EQ(Rect<int32_t>(0, 0, 1440, 900), monitor.m_rect);
  EXPECT_DOUBLE_EQ(1.5, monitor.m_scaleFactor);
  EXPECT_TRUE(monitor.m_oversized);
  EXPECT_TRUE(monitor.m_active);
  ASSERT_EQ(1u, monitor.m_modes.getSize());
  EXPECT_EQ(1440u, monitor.m_modes[0].m_width);
  ASSERT_EQ(1u, monitor.m_modes[0].m_refreshRates.getSize());
  EXPECT_EQ(1000, monitor.m_modes[0].m_refreshRates[0].m_denominator);

  // Another client adds a 1024 x 768 mode at 60 Hz and a 640 x 480 one, and switches to the first.
  ::Window root = DefaultRootWindow(m_other);
  XRRScreenResources* resources = XRRGetScreenResourcesCurrent(m_other, root);
  ASSERT_NE(nullptr, resources);
  XRRModeInfo large = {};
  char largeName[] = "large";
  large.width = 1024;
  large.height = 768;
  large.dotClock = 65000000;
  large.hTotal = 1344;
  large.vTotal = 806;
  large.name = largeName;
  large.nameLength = 5;
  XRRModeInfo small = large;
  char smallName[] = "small";
  small.width = 640;
  small.height = 480;
  small.name = smallName;
  const RRMode largeMode = XRRCreateMode(m_other, root, &large);
  const RRMode smallMode = XRRCreateMode(m_other, root, &small);
  XRRAddOutputMode(m_other, resources->outputs[0], largeMode);
  XRRAddOutputMode(m_other, resources->outputs[0], smallMode);
  XSync(m_other, False);
  EXPECT_EQ(Success, XRRSetCrtcConfig(m_other, resources, resources->crtcs[0], CurrentTime, 0, 0, largeMode,
                                      RR_Rotate_0, resources->outputs, 1));
  XRRSetScreenSize(m_other, root, 1024, 768, 180, 135);
  XSync(m_other, False);
  XRRFreeScreenResources(resources);

  ASSERT_TRUE(m_display->getActiveMonitorDisplays(monitors, primary));
  EXPECT_EQ(Rect<int32_t>(0, 0, 1440, 900), monitors.find(String("CRTC1"))->m_second.m_rect)
      << "no XRandR event was drained: the cached list is answered";

  EXPECT_TRUE(pumpUntil([&] {
    HashMap<String, MonitorDisplay> fresh;
    String name;
    return m_display->getActiveMonitorDisplays(fresh, name) &&
           fresh.find(String("CRTC1"))->m_second.m_rect == Rect<int32_t>(0, 0, 1024, 768);
  }));
  HashMap<String, MonitorDisplay> fresh;
  ASSERT_TRUE(m_display->getActiveMonitorDisplays(fresh, primary));
  const MonitorDisplay& changed = fresh.find(String("CRTC1"))->m_second;
  // 640 x 480 is below the smallest mode listed.
  ASSERT_EQ(2u, changed.m_modes.getSize());
  EXPECT_EQ(1024u, changed.m_modes[1].m_width);
  ASSERT_EQ(1u, changed.m_modes[1].m_refreshRates.getSize());
  EXPECT_EQ(Rational<int32_t>(60003, 1000), changed.m_modes[1].m_refreshRates[0]);
}

// Nothing scales an X window down, so at 150 % it keeps the size asked for, in the screen's
// pixels; its contents are drawn at the factor's ceiling.
TEST_F(X11Monitors, AWindowOnAMonitorAt150PercentKeepsItsSizeInPixels) {
  IWindow* window = startWindow();
  EXPECT_DOUBLE_EQ(1.5, window->getDPIScaleFactor());
  EXPECT_DOUBLE_EQ(2.0, window->getDisplayScaling());
  EXPECT_DOUBLE_EQ(1.0, window->getPixelToOversizedScaling());
  XWindowAttributes attributes;
  ASSERT_TRUE(XGetWindowAttributes(m_other, window->getOSWindow(), &attributes));
  EXPECT_EQ(300, attributes.width);
  EXPECT_EQ(200, attributes.height);
  EXPECT_EQ(300, window->getSurfaceRect().width);
  window->release();
}

int s_scalingChanges = 0;
void onScalingChange(IWindow*) { ++s_scalingChanges; }

// The factor is kept between calls and worked out again when the window moves, and when another
// client changes the screen's size in millimetres (its dots per inch), once that XRandR event is
// drained; the window then reports the new scalings once.
TEST_F(X11Monitors, TheScaleFactorFollowsTheWindowsPlaceAndTheScreensDotsPerInch) {
  s_scalingChanges = 0;
  IWindow* window = startWindow();
  window->setEventDisplayScalingChange(&onScalingChange);
  for (int i = 0; i < 3; ++i) {
    (void)m_display->handleEvents();
  }
  EXPECT_EQ(1, s_scalingChanges) << "the first pass reports the scalings";
  EXPECT_DOUBLE_EQ(1.5, window->getDPIScaleFactor());

  // Off every monitor the window has no monitor's factor; back on one it has it again.
  window->setRect(Rect<double>(3000, 3000, 300, 200), FALSE);
  window->updateRect();
  EXPECT_DOUBLE_EQ(1.0, window->getDPIScaleFactor());
  window->setRect(Rect<double>(0, 0, 300, 200), FALSE);
  window->updateRect();
  EXPECT_DOUBLE_EQ(1.5, window->getDPIScaleFactor());

  // 1440 pixels over 381 mm: 96 dots per inch.
  XRRSetScreenSize(m_other, DefaultRootWindow(m_other), 1440, 900, 381, 238);
  XSync(m_other, False);
  EXPECT_DOUBLE_EQ(1.5, window->getDPIScaleFactor()) << "no XRandR event was drained: the kept factor is answered";
  s_scalingChanges = 0;
  EXPECT_TRUE(pumpUntil([&] { return window->getDPIScaleFactor() == 1.0; }));
  EXPECT_DOUBLE_EQ(1.0, window->getPixelToOversizedScaling());
  EXPECT_DOUBLE_EQ(1.0, window->getDisplayScaling());
  for (int i = 0; i < 3; ++i) {
    (void)m_display->handleEvents();
  }
  EXPECT_EQ(1, s_scalingChanges);
  window->release();
}

TEST(X11ScreenScale, DotsPerInchOver96TruncatedToHundredths) {
  const struct {
    int32_t m_pixels;
    int32_t m_millimetres;
    double m_scale;
  } cases[] = {{1440, 381, 1.0}, {1440, 254, 1.5}, {1500, 317, 1.25}, {1920, 339, 1.49}, {1920, 0, 1.0}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(c.m_scale, zor_getX11ScreenScaleFactor(c.m_pixels, c.m_millimetres))
        << c.m_pixels << "/" << c.m_millimetres;
  }
}

}  // namespace zor_x11_window_test
