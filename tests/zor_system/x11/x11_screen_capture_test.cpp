// The Xlib screen capture against an X server of the test's own: whole opaque BGRA_32 frames whose
// pixels are the server's, a map of the 32 x 32 blocks that changed since the previous grab, and
// the monitor followed or given up as its CRTC moves, resizes or goes away (scripted XRandR).
#include <gtest/gtest.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/picture/i_diffmap.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_screen_data.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/support/memory_shortage.h"
#include "zor_system/system_test_support.h"
#include "zor_system/x11_test_display.h"
#include "zor_system/x11/scripted_randr.h"
#include "zor_system/x11/x11_screen_capture.h"

namespace zor_x11_screen_capture_test {

using namespace zor;
using zor_system_test::captureStdout;
using zor_system_test::contains;

// A second client that draws on the root window, as another program on the captured desktop would.
class Painter {
 public:
  explicit Painter(const std::string& p_display) : m_display(XOpenDisplay(p_display.c_str())) {}
  ~Painter() {
    if (m_display != nullptr) {
      XCloseDisplay(m_display);
    }
  }
  void fill(int p_x, int p_y, unsigned int p_width, unsigned int p_height, unsigned long p_rgb) {
    GC gc = XCreateGC(m_display, DefaultRootWindow(m_display), 0, nullptr);
    XSetForeground(m_display, gc, p_rgb);
    XFillRectangle(m_display, DefaultRootWindow(m_display), gc, p_x, p_y, p_width, p_height);
    XFreeGC(m_display, gc);
    XSync(m_display, False);
  }
  // The area as BGRA bytes, read by the server's own XGetImage and made opaque.
  std::vector<uint8_t> read(int p_x, int p_y, unsigned int p_width, unsigned int p_height) {
    XImage* image = XGetImage(m_display, DefaultRootWindow(m_display), p_x, p_y, p_width, p_height, AllPlanes, ZPixmap);
    std::vector<uint8_t> pixels;
    for (unsigned int y = 0; y < p_height; ++y) {
      for (unsigned int x = 0; x < p_width; ++x) {
        const unsigned long pixel = XGetPixel(image, static_cast<int>(x), static_cast<int>(y));
        pixels.push_back(static_cast<uint8_t>(pixel & 0xff));
        pixels.push_back(static_cast<uint8_t>((pixel >> 8) & 0xff));
        pixels.push_back(static_cast<uint8_t>((pixel >> 16) & 0xff));
        pixels.push_back(0xff);
      }
    }
    XDestroyImage(image);
    return pixels;
  }
  Display* get() const { return m_display; }

 private:
  Display* m_display;
};

std::vector<uint8_t> framePixels(IScreenData* p_frame) {
  IImage* image = p_frame->getSystemMemory(FALSE, FALSE);
  std::vector<uint8_t> pixels;
  for (uint32_t y = 0; y < image->getHeight(); ++y) {
    const uint8_t* row = image->getData() + static_cast<uint64_t>(y) * image->getPitch();
    pixels.insert(pixels.end(), row, row + image->getWidth() * 4);
  }
  return pixels;
}

std::vector<int> setBlocks(IScreenData* p_frame) {
  IDiffmap* diffmap = p_frame->getDiffmap(FALSE);
  std::vector<int> blocks;
  for (uint32_t i = 0; i < diffmap->getHBlocks() * diffmap->getVBlocks(); ++i) {
    if (diffmap->getData()[i] != 0) {
      blocks.push_back(static_cast<int>(i));
    }
  }
  return blocks;
}

class XlibCapture : public zor_system_test::InitializedSystem, protected zor_system_test::X11TestDisplay {
 protected:
  void startServer(const std::string& p_screen) {
    zor_system_test::XvfbServer::Options options;
    options.screen = p_screen;
    ASSERT_NO_FATAL_FAILURE(startX11(options));
    m_capture = dynamic_cast<XlibScreenCapture*>(zor_createObjectAs<IScreenCapture>(String("XlibScreenCapture")));
    ASSERT_NE(m_capture, nullptr);
    m_capture->setSystemDisplay(m_display);
  }
  void TearDown() override {
    if (m_capture != nullptr) {
      m_capture->release();
    }
    stopX11();
    InitializedSystem::TearDown();
  }

  XlibScreenCapture* m_capture = nullptr;
};

TEST_F(XlibCapture, FramesAreTheServersPixelsWithTheBlocksThatChanged) {
  startServer("640x480x24");
  m_capture->setMonitorName(String("CRTC1"));
  ASSERT_TRUE(m_capture->initialize());
  EXPECT_EQ(m_capture->getScreenWidth(), 640u);
  EXPECT_EQ(m_capture->getScreenHeight(), 480u);
  Painter painter(m_server->getDisplay());

  bool_t needsRefresh = TRUE;
  bool_t polled = FALSE;
  IScreenData* first = m_capture->captureScreenData(&needsRefresh, &polled);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(needsRefresh);
  EXPECT_TRUE(polled);
  EXPECT_EQ(first->getWidth(), 640u);
  EXPECT_EQ(first->getHeight(), 480u);
  IImage* image = first->getSystemMemory(FALSE, FALSE);
  EXPECT_EQ(image->getFormat(), PixelFormatEnum::BGRA_32);
  EXPECT_EQ(first->getDiffmap(FALSE)->getHBlocks(), 20u);
  EXPECT_EQ(first->getDiffmap(FALSE)->getVBlocks(), 15u);
  EXPECT_EQ(setBlocks(first).size(), 300u);
  // The server's padding byte is whatever it is; every captured pixel is opaque.
  const std::vector<uint8_t> firstPixels = framePixels(first);
  size_t transparent = 0;
  for (size_t i = 3; i < firstPixels.size(); i += 4) {
    transparent += firstPixels[i] != 0xff ? 1 : 0;
  }
  EXPECT_EQ(transparent, 0u);
  EXPECT_EQ(firstPixels, painter.read(0, 0, 640, 480));
  first->release();

  IScreenData* unchanged = m_capture->captureScreenData(&needsRefresh, &polled);
  ASSERT_NE(unchanged, nullptr);
  EXPECT_TRUE(unchanged->getDiffmap(FALSE)->isEmpty());
  unchanged->release();

  painter.fill(40, 40, 10, 10, 0xff2010);
  IScreenData* drawn = m_capture->captureScreenData(nullptr, nullptr);
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(setBlocks(drawn), std::vector<int>{1 * 20 + 1});
  const std::vector<uint8_t> drawnPixels = framePixels(drawn);
  EXPECT_EQ(drawnPixels, painter.read(0, 0, 640, 480));
  const size_t inside = (45 * 640 + 45) * 4;
  EXPECT_EQ(std::vector<uint8_t>(drawnPixels.begin() + inside, drawnPixels.begin() + inside + 4),
            (std::vector<uint8_t>{0x10, 0x20, 0xff, 0xff}));
  drawn->release();

  // A refresh forgets the previous frame: the next one is whole again.
  ASSERT_TRUE(m_capture->refresh());
  IScreenData* afterRefresh = m_capture->captureScreenData(nullptr, nullptr);
  ASSERT_NE(afterRefresh, nullptr);
  EXPECT_EQ(setBlocks(afterRefresh).size(), 300u);
  afterRefresh->release();
}

TEST_F(XlibCapture, AFrameStillHeldKeepsItsPixelsWhileLaterFramesAreGrabbed) {
  startServer("320x240x24");
  m_capture->setMonitorName(String("CRTC1"));
  ASSERT_TRUE(m_capture->initialize());
  Painter painter(m_server->getDisplay());
  IScreenData* held = m_capture->captureScreenData(nullptr, nullptr);
  ASSERT_NE(held, nullptr);
  const std::vector<uint8_t> before = framePixels(held);
  for (unsigned long colour : {0xff0000ul, 0x00ff00ul, 0x0000fful}) {
    painter.fill(0, 0, 320, 240, colour);
    IScreenData* frame = m_capture->captureScreenData(nullptr, nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(framePixels(frame), painter.read(0, 0, 320, 240));
    EXPECT_EQ(setBlocks(frame).size(), 10u * 8u);
    frame->release();
  }
  EXPECT_EQ(framePixels(held), before);
  held->release();
}

// A grab that finds no memory for its frame's pixels is given up with a WARN and asks for no
// refresh; the next grab, with memory back, delivers the frame. The frame before is still held, so
// the grab cannot take its pixels back. Half a frame more of address space is too little for the
// frame, and the grab asks for it before it has the server send the screen, whose copy takes two
// frames more (Xlib's reply buffer beside the copy it makes of it): the bound holds whatever the
// allocator does with freed blocks.
TEST_F(XlibCapture, AGrabWithoutMemoryForItsFrameIsGivenUpAndTheNextOneDelivers) {
  ZOR_SKIP_MEMORY_SHORTAGE_UNDER_TSAN();
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  constexpr uint64_t kFrameBytes = uint64_t{4096} * 2048 * 4;
  zor_test::NullOnExhaustion nullOnExhaustion;
  startServer("4096x2048x24");
  const auto grabWithoutMemory = [&]() -> int {
    m_capture->setMonitorName(String("CRTC1"));
    if (!m_capture->initialize()) {
      return 1;
    }
    IScreenData* held = m_capture->captureScreenData(nullptr, nullptr);
    if (held == nullptr) {
      return 2;
    }
    rlimit saved{};
    if (!zor_test::limitAddressSpace(kFrameBytes / 2, &saved)) {
      return 3;
    }
    bool_t needsRefresh = TRUE;
    bool_t polled = TRUE;
    IScreenData* frame = nullptr;
    const std::string log = captureStdout([&] { frame = m_capture->captureScreenData(&needsRefresh, &polled); });
    if (frame != nullptr || needsRefresh || polled) {
      return 4;
    }
    if (!contains(log, "WARN") || !contains(log, "Unable to capture screen. No memory for a 4096x2048 frame")) {
      fprintf(stderr, "%s", log.c_str());
      return 5;
    }
    if (!zor_test::restoreAddressSpace(saved)) {
      return 6;
    }
    frame = m_capture->captureScreenData(nullptr, nullptr);
    if (frame == nullptr || frame->getWidth() != 4096 || frame->getHeight() != 2048) {
      return 7;
    }
    frame->release();
    held->release();
    return 0;
  };
  EXPECT_EXIT(_exit(grabWithoutMemory()), testing::ExitedWithCode(0), "");
}

TEST_F(XlibCapture, ASixteenBitServerIsDeliveredAsBGRA32) {
  startServer("320x240x16");
  m_capture->setMonitorName(String("CRTC1"));
  ASSERT_TRUE(m_capture->initialize());
  Painter painter(m_server->getDisplay());
  painter.fill(0, 0, 8, 8, 0xf800);  // full red in 5-6-5
  IScreenData* frame = m_capture->captureScreenData(nullptr, nullptr);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->getSystemMemory(FALSE, FALSE)->getFormat(), PixelFormatEnum::BGRA_32);
  const std::vector<uint8_t> pixels = framePixels(frame);
  EXPECT_EQ(std::vector<uint8_t>(pixels.begin(), pixels.begin() + 4), (std::vector<uint8_t>{0, 0, 0xff, 0xff}));
  frame->release();
}

TEST_F(XlibCapture, RefusalsAreLoggedAndFlagged) {
  startServer("320x240x24");
  bool_t needsRefresh = FALSE;
  bool_t polled = TRUE;
  std::string log = captureStdout([&] { EXPECT_EQ(m_capture->captureScreenData(&needsRefresh, &polled), nullptr); });
  EXPECT_TRUE(needsRefresh);
  EXPECT_FALSE(polled);
  EXPECT_TRUE(contains(log, "WARN  system") && contains(log, "Unable to capture screen. Screen capture is not initialized"))
      << log;

  // The name is compared exactly; Xvfb has one CRTC.
  for (const char* name : {"CRTC2", "crtc1", "CRTC01", ""}) {
    SCOPED_TRACE(name);
    m_capture->setMonitorName(String(name));
    log = captureStdout([&] { EXPECT_FALSE(m_capture->initialize()); });
    EXPECT_TRUE(contains(log, std::string("Unable to select a valid crtc id from monitor name: ") + name)) << log;
  }

  m_capture->setMonitorName(String("CRTC1"));
  ASSERT_TRUE(m_capture->initialize());
  log = captureStdout([&] { EXPECT_FALSE(m_capture->initialize()); });
  EXPECT_TRUE(contains(log, "Screen capture is already initialized")) << log;
  EXPECT_TRUE(m_capture->deinitialize());
  EXPECT_EQ(m_capture->captureScreenData(nullptr, nullptr), nullptr);
  // Once deinitialised it initialises again.
  EXPECT_TRUE(m_capture->initialize());
  IScreenData* frame = m_capture->captureScreenData(nullptr, nullptr);
  EXPECT_NE(frame, nullptr);
  if (frame != nullptr) {
    frame->release();
  }
  MonitorAdapter adapter;
  m_capture->getAdapter(adapter);
  EXPECT_EQ(adapter.m_name, String("Unspecified"));
  EXPECT_EQ(adapter.m_id, 0u);
  EXPECT_EQ(m_capture->getLibName(), String("xlib"));
}

TEST_F(XlibCapture, TheNamedCrtcIsFollowedAsItMovesAndGivenUpWhenItResizesOrGoes) {
  startServer("800x600x24");
  zor_system_test::ScriptedRandr randr;
  randr.m_modes = {{71, 200, 100, 0, 0, 0}};
  // The first CRTC cannot be read and takes no number; the second drives nothing and is CRTC1.
  randr.m_crtcs = {zor_system_test::makeUnreadableCrtc(61), zor_system_test::makeCrtc(62, 0, 0, 0, 0, 0, {}),
                   zor_system_test::makeCrtc(63, 100, 50, 200, 100, 71, {81})};
  m_capture->setRandrCalls(&randr);
  m_capture->setMonitorName(String("CRTC2"));
  ASSERT_TRUE(m_capture->initialize());
  EXPECT_EQ(m_capture->getScreenWidth(), 200u);
  Painter painter(m_server->getDisplay());
  painter.fill(100, 50, 200, 100, 0x0000ff);
  painter.fill(300, 50, 200, 100, 0x00ff00);

  IScreenData* frame = m_capture->captureScreenData(nullptr, nullptr);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(framePixels(frame), painter.read(100, 50, 200, 100));
  frame->release();

  randr.m_crtcs[2].x = 300;
  frame = m_capture->captureScreenData(nullptr, nullptr);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(framePixels(frame), painter.read(300, 50, 200, 100));
  EXPECT_EQ(setBlocks(frame).size(), 7u * 4u);
  frame->release();
  // The last column and row of blocks are narrower than 32 pixels and compared as far as they reach.
  painter.fill(300 + 198, 50 + 98, 2, 2, 0xffffff);
  frame = m_capture->captureScreenData(nullptr, nullptr);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(setBlocks(frame), std::vector<int>{3 * 7 + 6});
  frame->release();

  m_appData->setLogLevel(LogLevelEnum::DEBUG);
  bool_t needsRefresh = FALSE;
  bool_t polled = TRUE;
  randr.m_crtcs[2].width = 220;
  std::string log = captureStdout([&] { EXPECT_EQ(m_capture->captureScreenData(&needsRefresh, &polled), nullptr); });
  EXPECT_TRUE(needsRefresh);
  EXPECT_FALSE(polled);
  EXPECT_TRUE(contains(log, "Monitor resolution changed. Try to refresh in order to get a valid one")) << log;
  randr.m_modes[0].width = 220;
  ASSERT_TRUE(m_capture->refresh());
  frame = m_capture->captureScreenData(nullptr, nullptr);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->getWidth(), 220u);
  frame->release();

  randr.m_crtcs[2].readable = false;
  log = captureStdout([&] { EXPECT_EQ(m_capture->captureScreenData(&needsRefresh, &polled), nullptr); });
  EXPECT_TRUE(needsRefresh);
  EXPECT_TRUE(contains(log, "Unable to get crtc info. Try to refresh in order to get a valid one")) << log;
}

}  // namespace zor_x11_screen_capture_test
