// The Wayland window against a scripted compositor that reads its shared-memory buffers: the
// content buffer and what drawImage puts in it, the cursor buffers, the compositor's move and
// resize, pointer lock, the buffer mappings across configures, and the pointer events that the
// display raises on the window.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_window.h"
#include "zor_system/display_pumping.h"
#include "zor_system/system_test_support.h"
#include "zor_system/wayland/runtime_directory_fixture.h"
#include "zor_system/wayland/scripted_compositor.h"
#include "zor_system/wayland/wayland_system_display.h"
#include "zor_system/wayland/wayland_window.h"

namespace zor_wayland_window_test {

using namespace zor;
using zor_system_test::captureStdout;
using zor_system_test::contains;
using zor_wayland_test::CompositorScript;
using zor_wayland_test::ScriptedCompositor;

// Checks a Wayland window from both sides: through its own calls and flags, and through what a
// scripted compositor saw of its surfaces and requests. The fixture starts the compositor, the
// display and an unstarted window in that order and takes them down in reverse. Tests change the
// window or let the compositor send a configure, then pump the display until a request count, a
// commit or a size shows that the message has crossed. Relative motion and pointer events are
// passed straight to the static listeners, which makes their times and positions exact.
constexpr int64_t SHM_ARGB8888 = 0;
// The shared-memory protocol numbers these two formats 0 and 1. The tests take a negative format
// to mean that the surface has no buffer yet.
constexpr int64_t SHM_XRGB8888 = 1;

// m_window owns a reference to the window, while m_wayland is a second view of it and is not
// released. The window is not started here, because some tests need calls made before the start.
class WaylandWindowTest : public zor_wayland_test::OwnRuntimeDirectoryTest {
 protected:
  void SetUp() override {
    OwnRuntimeDirectoryTest::SetUp();
    unsetenv("VYX_VIRTUAL_WAYLAND");
    unsetenv("DISPLAY");
    m_compositor = std::make_unique<ScriptedCompositor>(m_script);
    ASSERT_FALSE(m_compositor->getSocket().empty());
    m_display = zor_createObjectAs<WaylandSystemDisplay>(String("WaylandSystemDisplay"), FALSE);
    ASSERT_NE(m_display, nullptr);
    bool_t started = FALSE;
    const std::string log =
        captureStdout([&] { started = m_display->start(String(m_compositor->getSocket().c_str()), FALSE); });
    ASSERT_TRUE(started) << log;
    // The pointer arrives with the seat's capabilities, and the cursor and locking tests send
    // requests on it. Waiting here keeps them from running before it exists.
    ASSERT_TRUE(pumpUntil([&] { return m_display->hasPointer() == TRUE; }));
    m_window = m_display->createWindow();
    ASSERT_NE(m_window, nullptr);
    // The relative motion listener takes the window's own class as its user data, so the test
    // needs more than the IWindow interface.
    m_wayland = WaylandWindow::fromWindow(m_window);
    ASSERT_NE(m_wayland, nullptr);
  }
  void TearDown() override {
    if (m_window != nullptr) {
      // The window lives on the display's connection and the display on the compositor's socket,
      // so they are let go in that order. The null checks cover a SetUp that stopped halfway.
      m_window->release();
    }
    if (m_display != nullptr) {
      m_display->release();
    }
    m_compositor.reset();
    OwnRuntimeDirectoryTest::TearDown();
  }

  bool pumpUntil(const std::function<bool()>& p_done) {
    return zor_system_test::pumpDisplayUntil(m_display, p_done, std::chrono::seconds(2), std::chrono::milliseconds(2));
  }

  // Pumps until the compositor has seen p_count requests of p_what.
  bool pumpUntilCount(const std::string& p_what, int p_count) {
    // At least p_count rather than exactly: one pump may carry several requests, and an exact
    // comparison could miss its moment.
    return pumpUntil([&] { return m_compositor->count(p_what) >= p_count; });
  }

  CompositorScript m_script;
  std::unique_ptr<ScriptedCompositor> m_compositor;
  WaylandSystemDisplay* m_display = nullptr;
  IWindow* m_window = nullptr;
  WaylandWindow* m_wayland = nullptr;
};

// The caller owns the image and ends it with release().
IImage* newImage(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format) {
  IImage* image = zor_createObject<IImage>();
  image->init(p_width, p_height, 0, p_format, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  return image;
}

// A BGRA picture whose every pixel tells its position.
IImage* patternImage(uint32_t p_width, uint32_t p_height) {
  IImage* image = newImage(p_width, p_height, PixelFormatEnum::BGRA_32);
  for (uint32_t y = 0; y < p_height; ++y) {
    // Rows are found by the image's own pitch, which may be larger than the width times 4.
    uint8_t* row = image->getData() + static_cast<size_t>(y) * image->getPitch();
    for (uint32_t x = 0; x < p_width; ++x) {
      // The cast keeps the low 8 bits, so the pattern repeats every 256 columns: column 300 gives
      // 44. The third byte mixes both coordinates, so swapped or shifted rows and columns show as
      // differences.
      row[x * 4 + 0] = static_cast<uint8_t>(x);
      row[x * 4 + 1] = static_cast<uint8_t>(y);
      row[x * 4 + 2] = static_cast<uint8_t>(x ^ y);
      row[x * 4 + 3] = 255;
    }
  }
  return image;
}

// Pixels of a 320 x 240 surface that differ from the image. XRGB8888 is little-endian B, G, R, X:
// the picture's bytes as they are.
size_t differingPixels(const zor_wayland_test::ScriptedSurfaceState& p_state, const IImage* p_image) {
  // A surface of another size, or with fewer than the 307200 bytes needed, answers SIZE_MAX. A
  // missing buffer can then not pass for zero differing pixels, and nothing is read past its end.
  if (p_state.m_width != 320 || p_state.m_height != 240 || p_state.m_pixels.size() < 320u * 240u * 4u) {
    return SIZE_MAX;
  }
  size_t different = 0;
  for (uint32_t y = 0; y < 240; ++y) {
    for (uint32_t x = 0; x < 320; ++x) {
      // The compositor's copy is read as packed, 320 x 4 bytes to a row, while the image is read
      // by its pitch.
      const uint8_t* seen = p_state.m_pixels.data() + (static_cast<size_t>(y) * 320 + x) * 4;
      const uint8_t* drawn = p_image->getData() + static_cast<size_t>(y) * p_image->getPitch() + x * 4;
      // The fourth byte is left out, as it carries no meaning in XRGB8888.
      different += seen[0] != drawn[0] || seen[1] != drawn[1] || seen[2] != drawn[2] ? 1 : 0;
    }
  }
  return different;
}

TEST_F(WaylandWindowTest, TheContentBufferShowsWhatDrawImageDrawsAndRefusesOtherSizes) {
  IImage* image = patternImage(320, 240);
  // The image has the right size, so the refusal comes from the window not being started and not
  // from the size check tested further down.
  std::string log = captureStdout([&] { EXPECT_FALSE(m_window->drawImage(image)); });
  EXPECT_TRUE(contains(log, "Window is not started yet")) << log;

  m_window->setCaption(String("zor window"));
  ASSERT_TRUE(m_window->start());
  EXPECT_TRUE(m_window->isRunning());
  EXPECT_NE(m_window->getOSWindow(), 0u);
  EXPECT_EQ(m_window->getOSDisplay(), m_display->getOSDisplay());
  // The first configure sized the window and its buffer.
  EXPECT_EQ(m_window->getSurfaceRect().width, 320);
  EXPECT_EQ(m_window->getSurfaceRect().height, 240);
  // Until the first buffer has arrived there is no format to compare.
  ASSERT_TRUE(pumpUntil([&] { return m_compositor->toplevelSurface().m_format >= 0; }));
  EXPECT_EQ(m_compositor->toplevelSurface().m_format, SHM_XRGB8888);
  EXPECT_EQ(m_compositor->lastArguments("xdg_surface.set_window_geometry"), (std::vector<int64_t>{0, 0, 320, 240}));

  // Taken before drawing: the start has already committed a buffer, so only a higher count shows
  // that the drawn one has arrived.
  const int commits = m_compositor->toplevelSurface().m_commits;
  ASSERT_TRUE(m_window->drawImage(image));
  ASSERT_TRUE(pumpUntil([&] { return m_compositor->toplevelSurface().m_commits > commits; }));
  // A copy, so the size and the pixels compared below belong to the same commit.
  const zor_wayland_test::ScriptedSurfaceState state = m_compositor->toplevelSurface();
  ASSERT_EQ(state.m_width, 320);
  ASSERT_EQ(state.m_height, 240);
  EXPECT_EQ(differingPixels(state, image), 0u);

  // A configure of the same size (here the activation the compositor gives once the window has
  // the focus) is acknowledged without blanking what was drawn.
  const int drawnCommits = m_compositor->toplevelSurface().m_commits;
  // State 4 is the protocol's "activated". The commit awaited next is the window's answer to this
  // configure.
  m_compositor->onServer([&] { m_compositor->sendConfigure(320, 240, {4}); });
  ASSERT_TRUE(pumpUntil([&] { return m_compositor->toplevelSurface().m_commits > drawnCommits; }));
  EXPECT_EQ(differingPixels(m_compositor->toplevelSurface(), image), 0u);
  image->release();

  // Nothing is read past the buffer: another size, or another pixel size, is refused.
  struct Refused {
    uint32_t m_width;
    uint32_t m_height;
    PixelFormatEnum m_format;
  };
  // Larger in both directions, one row short, and the right size with one byte per pixel instead
  // of four. A check of the byte count alone would not do: the rule is the same width, height and
  // pixel size.
  const Refused refused[] = {{640, 480, PixelFormatEnum::BGRA_32},
                             {320, 239, PixelFormatEnum::BGRA_32},
                             {320, 240, PixelFormatEnum::LUMINANCE_8}};
  // The logger folds a line repeated at once into a count: the warning is looked for once.
  log = captureStdout([&] {
    for (const Refused& item : refused) {
      IImage* other = newImage(item.m_width, item.m_height, item.m_format);
      EXPECT_FALSE(m_window->drawImage(other)) << item.m_width << "x" << item.m_height;
      other->release();
    }
  });
  EXPECT_TRUE(contains(log, "Unable to draw image")) << log;
  log = captureStdout([&] { EXPECT_FALSE(m_window->drawImage(nullptr)); });
  EXPECT_TRUE(contains(log, "Cannot draw NULL image")) << log;

  EXPECT_TRUE(m_window->stop());
  EXPECT_FALSE(m_window->isRunning());
  // Stopping twice is refused with a message but does no harm, as the start that follows succeeds.
  log = captureStdout([&] { EXPECT_FALSE(m_window->stop()); });
  EXPECT_TRUE(contains(log, "Window is not started")) << log;
  // A stopped window starts again.
  EXPECT_TRUE(m_window->start());
}

// The window buffers' deleted files that this process has mapped, counted by inode: the scripted
// compositor in the same process maps each pool too, and lets it go when the client's buffer goes.
size_t bufferMappings() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  // A set, because the same file appears once for the client's mapping and once for the
  // compositor's, and both have the same inode.
  std::set<std::string> inodes;
  while (std::getline(maps, line)) {
    // The backing files are unlinked, and the kernel then adds a note after the path, so the name
    // is searched for and not compared whole. If the window names its files differently, this text
    // must follow or the count is 0.
    if (line.find("/tmp/wayland-shm-") != std::string::npos) {
      std::istringstream fields(line);
      std::string address, permissions, offset, device, inode;
      fields >> address >> permissions >> offset >> device >> inode;
      inodes.insert(inode);
    }
  }
  return inodes.size();
}

TEST_F(WaylandWindowTest, ConfiguresOfChangingSizeLeaveOneBufferMapping) {
  ASSERT_TRUE(m_window->start());
  ASSERT_TRUE(pumpUntil([&] { return bufferMappings() == 1; }));
  // The last round has i at 199 and asks for 399 x 299, the size awaited below. The display is not
  // pumped in between, so many configures can be waiting when it next reads.
  for (int i = 0; i < 200; ++i) {
    m_compositor->onServer([&] { m_compositor->sendConfigure(200 + i, 100 + i, {}); });
  }
  ASSERT_TRUE(pumpUntil([&] { return m_window->getSurfaceRect().width == 399; }));
  EXPECT_EQ(m_window->getSurfaceRect().height, 299);
  // A wait, because the compositor drops its own mapping of an old buffer only once the client's
  // request to destroy it has arrived.
  EXPECT_TRUE(pumpUntil([&] { return bufferMappings() == 1; })) << bufferMappings();
  // A configure without a size keeps the size; its states set the window's flags.
  m_compositor->onServer([&] { m_compositor->sendConfigure(0, 0, {1}); });
  // State 1 is "maximized". In this protocol a size of 0 x 0 leaves the choice to the client.
  ASSERT_TRUE(pumpUntil([&] { return m_window->isMaximized() == TRUE; }));
  EXPECT_EQ(m_window->getSurfaceRect().width, 399);
  EXPECT_FALSE(m_window->isFullScreen());
}

TEST_F(WaylandWindowTest, ABackingFileThatCannotBeSizedGivesNoBufferAndDrawImageSaysSo) {
  ASSERT_TRUE(m_window->start());
  // Files of this process may not grow past 4 KiB while the next configure rebuilds the buffer:
  // its backing file cannot be sized.
  rlimit saved = {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Growing a file past the limit raises this signal, which by default ends the process. Ignored,
  // it lets the call fail with an error, the case this test is about.
  sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
  // again without privileges.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The new buffer needs 200 x 100 x 4 = 80000 bytes, far above the 4096 allowed.
  m_compositor->onServer([&] { m_compositor->sendConfigure(200, 100, {}); });
  // The result is kept and asserted after the limit and the signal handler are restored. An
  // assertion here would leave the function with both still changed for the tests that follow.
  const bool configured = pumpUntil([&] { return m_window->getSurfaceRect().width == 200; });
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);
  ASSERT_TRUE(configured);
  EXPECT_TRUE(pumpUntil([&] { return bufferMappings() == 0; }));
  // The image fits the window's new size, so a missing buffer is the one reason left for refusing
  // it.
  IImage* image = patternImage(200, 100);
  const std::string log = captureStdout([&] { EXPECT_FALSE(m_window->drawImage(image)); });
  EXPECT_TRUE(contains(log, "No buffer is attached to window surface")) << log;
  // The next configure, with room again, brings the buffer back.
  m_compositor->onServer([&] { m_compositor->sendConfigure(200, 100, {}); });
  // The size is the same as before. A configure that changes nothing keeps an existing buffer, but
  // it must build one where none is attached.
  ASSERT_TRUE(pumpUntil([&] { return bufferMappings() == 1; }));
  EXPECT_TRUE(m_window->drawImage(image));
  image->release();
}

TEST_F(WaylandWindowTest, DragActionsGoToTheCompositorWithTheirEdges) {
  ASSERT_TRUE(m_window->start());
  struct Case {
    DecorationZoneEnum m_zone;
    int64_t m_edge;
  };
  // The edges are bits: top 1, bottom 2, left 4, right 8. A corner is the sum of its two sides, so
  // top left is 5 and bottom right is 10.
  const Case cases[] = {{DecorationZoneEnum::LEFT, 4},         {DecorationZoneEnum::TOP, 1},
                        {DecorationZoneEnum::RIGHT, 8},        {DecorationZoneEnum::BOTTOM, 2},
                        {DecorationZoneEnum::TOP_LEFT, 5},     {DecorationZoneEnum::BOTTOM_LEFT, 6},
                        {DecorationZoneEnum::TOP_RIGHT, 9},    {DecorationZoneEnum::BOTTOM_RIGHT, 10}};
  int resizes = 0;
  for (const Case& testCase : cases) {
    // FALSE although the request does go out: from here the compositor carries out the resize, and
    // the caller has no drag of its own to follow.
    EXPECT_FALSE(m_window->beginDragAction(testCase.m_zone));
    ASSERT_TRUE(pumpUntilCount("xdg_toplevel.resize", ++resizes));
    EXPECT_EQ(m_compositor->lastArguments("xdg_toplevel.resize").at(1), testCase.m_edge)
        << static_cast<int>(testCase.m_zone);
  }
  EXPECT_FALSE(m_window->beginDragAction(DecorationZoneEnum::CAPTION));
  EXPECT_TRUE(pumpUntilCount("xdg_toplevel.move", 1));
  EXPECT_FALSE(m_window->beginDragAction(DecorationZoneEnum::NONE));
  m_display->handleEvents();
  // Unchanged after NONE: a zone without an action must not reach the compositor, where an edge of
  // 0 would still be a resize request.
  EXPECT_EQ(m_compositor->count("xdg_toplevel.resize"), resizes);
}

TEST_F(WaylandWindowTest, FullScreenAndMaximizeAskTheCompositorAndGiveTheSavedRectangleBack) {
  // Started full screen: the rectangle before is saved at start.
  m_window->setRect(Rect<double>(0, 0, 200, 100), FALSE);
  // Set before the start, so the window has to ask for full screen as part of starting and
  // remember 200 x 100 before the compositor gives it another size.
  m_window->setFullScreen(TRUE);
  ASSERT_TRUE(m_window->start());
  ASSERT_TRUE(pumpUntilCount("xdg_toplevel.set_fullscreen", 1));
  // The compositor's configure gives the output's size.
  m_compositor->onServer([&] { m_compositor->sendConfigure(640, 480, {2}); });
  // The configure carried state 2, "fullscreen". The flag checked next has to agree with what the
  // compositor says.
  ASSERT_TRUE(pumpUntil([&] { return m_window->getSurfaceRect().width == 640; }));
  EXPECT_TRUE(m_window->isFullScreen());
  m_window->setFullScreen(FALSE);
  ASSERT_TRUE(pumpUntilCount("xdg_toplevel.unset_fullscreen", 1));
  // The test sends no configure for this size: the window restores it from the rectangle it saved.
  EXPECT_EQ(m_window->getSurfaceRect().width, 200);
  EXPECT_EQ(m_window->getSurfaceRect().height, 100);
  // The buffer follows the restored size at once.
  ASSERT_TRUE(pumpUntil([&] { return m_compositor->toplevelSurface().m_width == 200; }));

  m_window->setMaximized(TRUE);
  ASSERT_TRUE(pumpUntilCount("xdg_toplevel.set_maximized", 1));
  m_compositor->onServer([&] { m_compositor->sendConfigure(800, 600, {1}); });
  ASSERT_TRUE(pumpUntil([&] { return m_window->getSurfaceRect().width == 800; }));
  m_window->setMaximized(FALSE);
  ASSERT_TRUE(pumpUntilCount("xdg_toplevel.unset_maximized", 1));
  // The rectangle was saved again on maximizing, after full screen had given 200 x 100 back. Had
  // the 640 x 480 of the full screen been saved, it would show here.
  EXPECT_EQ(m_window->getSurfaceRect().width, 200);
}

TEST_F(WaylandWindowTest, CursorImagesBecomeArgbBuffersWithTheUnscaledHotSpot) {
  ASSERT_TRUE(m_window->start());
  IImage* color = patternImage(16, 16);
  // The scale of 2.0 applies to the picture, 16 pixels becoming 32, but not to the hot spot, which
  // arrives below as 3, 4.
  ASSERT_TRUE(m_window->setPointerCursor(color, nullptr, nullptr, Vector2<int>(3, 4), PointerCursorTypeEnum::TYPE_COLOR,
                                         2.0, FALSE));
  ASSERT_TRUE(pumpUntilCount("wl_pointer.set_cursor", 1));
  EXPECT_EQ(m_compositor->cursorSurface().m_format, SHM_ARGB8888);
  EXPECT_EQ(m_compositor->cursorSurface().m_width, 32);
  // The arguments are the serial, whether a surface is given, and the hot spot.
  EXPECT_EQ(m_compositor->lastArguments("wl_pointer.set_cursor"), (std::vector<int64_t>{0, 1, 3, 4}));

  // A monochrome cursor of 2 x 2 changes nothing.
  IImage* mask = newImage(2, 2, PixelFormatEnum::LUMINANCE_8);
  // Accepted with TRUE yet without a request: a caller that sends this tiny shape must not be told
  // of a failure, and the cursor shown before stays.
  EXPECT_TRUE(m_window->setPointerCursor(nullptr, mask, mask, Vector2<int>(0, 0), PointerCursorTypeEnum::MONOCHROME,
                                         1.0, FALSE));
  std::string log = captureStdout([&] {
    EXPECT_FALSE(m_window->setPointerCursor(nullptr, nullptr, nullptr, Vector2<int>(0, 0),
                                            PointerCursorTypeEnum::TYPE_COLOR, 1.0, FALSE));
  });
  EXPECT_TRUE(contains(log, "Cannot set NULL color image with cursor type:Color")) << log;
  log = captureStdout([&] {
    // A monochrome cursor needs both masks. Here the first is given and the second is null, so the
    // message must name the XOR mask.
    EXPECT_FALSE(m_window->setPointerCursor(nullptr, mask, nullptr, Vector2<int>(0, 0),
                                            PointerCursorTypeEnum::MONOCHROME, 1.0, FALSE));
  });
  EXPECT_TRUE(contains(log, "Cannot set NULL XOR mask image with cursor type:Monochrome")) << log;
  m_display->handleEvents();
  // Still the one request of the color cursor: neither the tiny mask nor the two refused calls
  // sent another.
  EXPECT_EQ(m_compositor->count("wl_pointer.set_cursor"), 1);
  mask->release();

  IImage* shape = newImage(8, 8, PixelFormatEnum::LUMINANCE_8);
  // A filled mask gives the shape defined pixels. The compositor still receives ARGB, so the
  // window has to turn the two masks into color and alpha.
  shape->clearColor(ColorRGBA<float>(1, 1, 1, 1));
  EXPECT_TRUE(m_window->setPointerCursor(nullptr, shape, shape, Vector2<int>(1, 1), PointerCursorTypeEnum::MONOCHROME,
                                         1.0, FALSE));
  ASSERT_TRUE(pumpUntilCount("wl_pointer.set_cursor", 2));
  EXPECT_EQ(m_compositor->cursorSurface().m_format, SHM_ARGB8888);
  EXPECT_EQ(m_compositor->cursorSurface().m_width, 8);
  shape->release();
  color->release();
}

TEST_F(WaylandWindowTest, HidingThePointerLocksItAndRelativeMotionAddsUp) {
  ASSERT_TRUE(m_window->start());
  m_window->showPointerCursor(FALSE);
  ASSERT_TRUE(pumpUntilCount("zwp_pointer_constraints_v1.lock_pointer", 1));
  EXPECT_EQ(m_compositor->lastArguments("zwp_pointer_constraints_v1.lock_pointer").at(0), 2);
  // The hint is the surface's centre in fixed point.
  ASSERT_TRUE(pumpUntilCount("zwp_locked_pointer_v1.set_cursor_position_hint", 1));
  // Surface coordinates travel as fixed-point numbers with 8 fractional bits. The centre of 320 x
  // 240 is 160, 120, and each is multiplied by 256.
  EXPECT_EQ(m_compositor->lastArguments("zwp_locked_pointer_v1.set_cursor_position_hint"),
            (std::vector<int64_t>{160 * 256, 120 * 256}));
  EXPECT_EQ(m_compositor->count("zwp_relative_pointer_manager_v1.get_relative_pointer"), 1);
  // The hidden pointer is sent without a surface.
  EXPECT_EQ(m_compositor->lastArguments("wl_pointer.set_cursor").at(1), 0);

  // The accelerated motion is passed as 0 and the unaccelerated as the last two arguments, so the
  // sum below can come only from the latter. Across, 5.5 and 2 are read as the whole number 7;
  // down, -3 and 1 give -2.
  WaylandWindow::relativePointerMotion(m_wayland, nullptr, 0, 0, 0, 0, 5 * 256 + 128, -3 * 256);
  WaylandWindow::relativePointerMotion(m_wayland, nullptr, 0, 0, 0, 0, 2 * 256, 1 * 256);
  Vector2<int> delta;
  EXPECT_TRUE(m_window->consumePointerDelta(delta));
  EXPECT_EQ(delta.x, 7);
  EXPECT_EQ(delta.y, -2);
  // The first call emptied the sum. Calling again without new motion still succeeds and reports 0,
  // so no motion is counted twice.
  EXPECT_TRUE(m_window->consumePointerDelta(delta));
  EXPECT_EQ(delta.x, 0);

  m_window->showPointerCursor(TRUE);
  EXPECT_TRUE(pumpUntilCount("zwp_locked_pointer_v1.destroy", 1));
}

// A cursor file of one square image of p_size pixels whose every pixel is p_pixel (ARGB).
void writeCursorFile(const std::string& p_path, uint32_t p_size, uint32_t p_hotX, uint32_t p_hotY, uint32_t p_pixel) {
  // The header is 4 words and the table entry 3, together 28 bytes, which is the position the
  // entry states. The image chunk's own header is 9 words, the 36 bytes it begins with. 24 is the
  // nominal size by which a theme is searched, while p_size is the size the picture really has.
  std::vector<uint32_t> words = {0x72756358u, 16, 0x10000u, 1,          // header: one table entry
                                 0xFFFD0002u, 24, 28,                   // the image chunk at byte 28
                                 36, 0xFFFD0002u, 24, 1, p_size, p_size, p_hotX, p_hotY, 0};
  words.insert(words.end(), static_cast<size_t>(p_size) * p_size, p_pixel);
  std::ofstream file(p_path, std::ios::binary);
  // The words go out in the byte order of the machine. Cursor files are little-endian, so this
  // relies on a little-endian host.
  file.write(reinterpret_cast<const char*>(words.data()), static_cast<std::streamsize>(words.size() * 4));
}

// A theme of its own with a left pointer and a question arrow but no "help".
class WaylandWindowThemeTest : public WaylandWindowTest {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zor_cursor_theme_XXXXXX";
    // mkdtemp writes the chosen name over the X characters, which is why the pattern is an array
    // and not a string literal.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_themeRoot = pattern;
    std::filesystem::create_directories(m_themeRoot + "/default/cursors");
    // The two pictures differ in size, 16 and 20, so the width that reaches the compositor tells
    // which file was loaded.
    writeCursorFile(m_themeRoot + "/default/cursors/left_ptr", 16, 1, 1, 0xFF000000u);
    writeCursorFile(m_themeRoot + "/default/cursors/question_arrow", 20, 5, 6, 0xFFFFFFFFu);
    const char* path = getenv("XCURSOR_PATH");
    // Whether the variable was set is kept apart from its text, because an empty value and no
    // value are restored in different ways. The text is copied, as the setenv below may invalidate
    // the pointer from getenv.
    m_hadPath = path != nullptr;
    m_savedPath = path != nullptr ? path : "";
    setenv("XCURSOR_PATH", m_themeRoot.c_str(), 1);
    // Last, so that the theme and its path are in place before the display and the window exist
    // and can look for cursors.
    WaylandWindowTest::SetUp();
  }
  void TearDown() override {
    // First, so that the display and the window are gone before the path is restored and the
    // theme's files are removed.
    WaylandWindowTest::TearDown();
    if (m_hadPath) {
      setenv("XCURSOR_PATH", m_savedPath.c_str(), 1);
    } else {
      unsetenv("XCURSOR_PATH");
    }
    std::error_code ignored;
    // The overload with an error code does not throw, so a directory that cannot be removed does
    // not fail the test.
    std::filesystem::remove_all(m_themeRoot, ignored);
  }

  std::string m_themeRoot;
  bool m_hadPath = false;
  std::string m_savedPath;
};

TEST_F(WaylandWindowThemeTest, AShapeMissingFromTheThemeTakesItsSecondName) {
  ASSERT_TRUE(m_window->start());
  ASSERT_TRUE(m_window->setSystemPointerCursor(SystemPointerCursorEnum::HELP, FALSE));
  ASSERT_TRUE(pumpUntilCount("wl_pointer.set_cursor", 1));
  // 20 pixels, and the hot spot 5, 6 below, belong to question_arrow: the shape's first name was
  // not found and the second was tried.
  EXPECT_EQ(m_compositor->cursorSurface().m_width, 20);
  EXPECT_EQ(m_compositor->cursorSurface().m_format, SHM_ARGB8888);
  EXPECT_EQ(m_compositor->lastArguments("wl_pointer.set_cursor"), (std::vector<int64_t>{0, 1, 5, 6}));
  ASSERT_TRUE(m_window->setSystemPointerCursor(SystemPointerCursorEnum::ARROW, TRUE));
  ASSERT_TRUE(pumpUntilCount("wl_pointer.set_cursor", 2));
  EXPECT_EQ(m_compositor->cursorSurface().m_width, 16);
  // Neither name of the shape is in the theme.
  const std::string log =
      captureStdout([&] { EXPECT_FALSE(m_window->setSystemPointerCursor(SystemPointerCursorEnum::IBEAM, FALSE)); });
  EXPECT_TRUE(contains(log, "Unable to get cursor with name:text")) << log;
}

// The pointer events the display raised, in order.
std::vector<std::string> s_events;

// The three digits are the left, middle and right button, 1 for pressed. "down 100 30,40" is the
// left button at 30, 40.
void onMouseDown(IWindow*, int32_t p_l, int32_t p_m, int32_t p_r, int32_t p_x, int32_t p_y) {
  s_events.push_back("down " + std::to_string(p_l) + std::to_string(p_m) + std::to_string(p_r) + " " +
                     std::to_string(p_x) + "," + std::to_string(p_y));
}
void onMouseUp(IWindow*, int32_t p_l, int32_t p_m, int32_t p_r, int32_t, int32_t) {
  s_events.push_back("up " + std::to_string(p_l) + std::to_string(p_m) + std::to_string(p_r));
}
// Recorded without its values, as the test checks just where the timer event falls among the
// others.
void onTimer(IWindow*, int32_t, int32_t, int32_t, int32_t, int32_t) { s_events.push_back("timer"); }
void onMove(IWindow*, int32_t, int32_t, int32_t, int32_t p_x, int32_t p_y) {
  s_events.push_back("move " + std::to_string(p_x) + "," + std::to_string(p_y));
}
void onClick(IWindow*, int32_t p_button) { s_events.push_back("click " + std::to_string(p_button)); }
void onDblClick(IWindow*, int32_t p_button) { s_events.push_back("dblclick " + std::to_string(p_button)); }
void onWheel(IWindow*, int32_t p_step, int32_t, int32_t) { s_events.push_back("wheel " + std::to_string(p_step)); }

TEST_F(WaylandWindowTest, PointerEventsReachTheWindowUnderThePointer) {
  ASSERT_TRUE(m_window->start());
  m_window->setEventMouseDown(&onMouseDown);
  m_window->setEventMouseUp(&onMouseUp);
  m_window->setEventTimer(&onTimer);
  m_window->setEventMouseMove(&onMove);
  m_window->setEventClick(&onClick);
  m_window->setEventDblClick(&onDblClick);
  m_window->setEventMouseWheel(&onWheel);
  // The surface is the window's own handle, so the display can lead from it back to the window as
  // it would for a real enter event.
  wl_proxy* surface = reinterpret_cast<wl_proxy*>(m_window->getOSWindow());
  s_events.clear();

  // Nothing before the pointer enters; a release without a press raises nothing either.
  WaylandSystemDisplay::pointerButton(m_display, nullptr, 1, 1000, 0x110, 1);
  EXPECT_FALSE(m_window->isPointerOnWindow());
  WaylandSystemDisplay::pointerEnter(m_display, nullptr, 9, surface, 10 * 256, 20 * 256);
  EXPECT_TRUE(m_window->isPointerOnWindow());
  // The press at the top came before the pointer entered and was dropped. Its release must not
  // raise an up or a click for a press the window did not see.
  WaylandSystemDisplay::pointerButton(m_display, nullptr, 2, 1000, 0x110, 0);
  EXPECT_TRUE(s_events.empty());

  // The position is 30 and 200/256. The fraction is cut off, so the events report 30.
  WaylandSystemDisplay::pointerMotion(m_display, nullptr, 0, 30 * 256 + 200, 40 * 256);
  WaylandSystemDisplay::pointerButton(m_display, nullptr, 3, 1000, 0x110, 1);
  WaylandSystemDisplay::pointerButton(m_display, nullptr, 4, 1100, 0x110, 0);
  // The presses come at 1000, 1249 and 1499 ms. The gaps of 249 and 250 ms lie on either side of
  // the limit: a double click needs less than 250 ms from press to press, wherever the releases
  // fall.
  WaylandSystemDisplay::pointerButton(m_display, nullptr, 5, 1249, 0x110, 1);
  WaylandSystemDisplay::pointerButton(m_display, nullptr, 6, 1300, 0x110, 0);
  WaylandSystemDisplay::pointerButton(m_display, nullptr, 7, 1499, 0x110, 1);
  WaylandSystemDisplay::pointerButton(m_display, nullptr, 8, 1500, 0x110, 0);
  // Another button, 101 ms after the last press of the left one. No double click is expected, so
  // the time is held against presses of the same button.
  WaylandSystemDisplay::pointerButton(m_display, nullptr, 9, 1600, 0x111, 1);
  // A button outside left, middle and right raises nothing, not even the timer event, so the
  // expected list ends with the right button's press.
  WaylandSystemDisplay::pointerButton(m_display, nullptr, 10, 1601, 0x113, 1);
  const std::vector<std::string> expected = {
      "move 30,40", "timer",       "down 100 30,40", "up 100",   "click 1",
      // 249 ms after the last press: a double click before the second press's events.
      "dblclick 1", "timer",       "down 100 30,40", "up 100",   "click 1",
      // 250 ms: none.
      "timer",      "down 100 30,40", "up 100",      "click 1",
      "timer",      "down 001 30,40"};
  EXPECT_EQ(s_events, expected);

  s_events.clear();
  struct Wheel {
    uint32_t m_axis;
    double m_value;
    const char* m_event;
  };
  // The value is divided by 10, cut towards zero and turned in sign: 15 gives -1 and -30 gives 3.
  // A value of 5 still raises an event with 0 steps, while the horizontal axis 1 raises none.
  const Wheel wheels[] = {{0, 10, "wheel -1"}, {0, 15, "wheel -1"}, {0, -30, "wheel 3"}, {0, 5, "wheel 0"},
                          {1, 10, nullptr}};
  for (const Wheel& wheel : wheels) {
    s_events.clear();
    WaylandSystemDisplay::pointerAxis(m_display, nullptr, 0, wheel.m_axis, static_cast<int32_t>(wheel.m_value * 256));
    EXPECT_EQ(s_events, wheel.m_event != nullptr ? std::vector<std::string>{wheel.m_event} : std::vector<std::string>{})
        << wheel.m_value;
  }

  WaylandSystemDisplay::pointerLeave(m_display, nullptr, 11, surface);
  EXPECT_FALSE(m_window->isPointerOnWindow());
  EXPECT_FALSE(m_window->isPointerOnClient());
  s_events.clear();
  // After leaving, no window is under the pointer, so a late motion event must not reach the last
  // one.
  WaylandSystemDisplay::pointerMotion(m_display, nullptr, 0, 0, 0);
  EXPECT_TRUE(s_events.empty());
}

}  // namespace zor_wayland_window_test
