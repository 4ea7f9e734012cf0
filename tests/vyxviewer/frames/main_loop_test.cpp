// The main loop's turns on a real device: frames taken whole, their changed rectangles uploaded
// and seen in the window, each completed frame acknowledged with its rate, the metrics once a
// second, and the turns that must not stop the loop (a hidden window, no device texture, a frame
// too large, a page without the relative-mouse item).
#include <functional>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "apps/vyxviewer/connection/connection_status.h"
#include "apps/vyxviewer/frames/main_loop.h"
#include "vyxviewer/support/viewer_screen_test.h"
#include "zor_common/support/temporary_directory.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/stream/i_output_stream_file.h"
#include "zor_common/wrappers/w_graphics_context.h"
#include "zor_core/core_test_support.h"

namespace vyx_frames_test {

using namespace zor;
using vyx_test::Picture;
using vyx_test::testClock;
using vyx_test::ViewerScreenTest;
using zor_core_test::captureStdout;

const ColorRGBA<float> kRed(1, 0, 0, 1);
const ColorRGBA<float> kGreen(0, 1, 0, 1);
const ColorRGBA<float> kBlue(0, 0, 1, 1);

size_t occurrences(const std::string& p_text, const std::string& p_part) {
  size_t count = 0;
  for (size_t at = p_text.find(p_part); at != std::string::npos; at = p_text.find(p_part, at + 1)) {
    ++count;
  }
  return count;
}

class MainLoopTest : public ViewerScreenTest {
 protected:
  void SetUp() override {
    ViewerScreenTest::SetUp();
    if (!HasFatalFailure()) {
      settle();
    }
  }
};

TEST_F(MainLoopTest, ATurnShowsTheNewestOfTheWaitingFramesAndAnswersEveryOneOfThem) {
  receiveNew(kScreenWidth, kScreenHeight, kRed, 1);
  receiveNew(kScreenWidth, kScreenHeight, kGreen, 2);
  receiveNew(kScreenWidth, kScreenHeight, kBlue, 3);

  ASSERT_TRUE(turn());
  // The older two were dropped undrawn, and answered all the same, in their order.
  EXPECT_EQ(screenAt(drawn(), 10, 10), "0,0,255");
  EXPECT_EQ(acks(), (std::vector<std::string>{"1/1/65535", "1/2/65535", "1/3/65535"}));
  EXPECT_EQ(queued(), 0u);
  // The turn waited and took the frame callbacks' signal.
  EXPECT_FALSE(m_viewer->m_mainLoopEvent.tryWait(0));
}

// Each case: the queued records (layer, last slice) and what one turn leaves queued and answers.
TEST_F(MainLoopTest, ATurnTakesEveryWholeFrameWithTheQualityUpdatesAmongAndBehindThem) {
  const FrameLayerTypeEnum Q = FrameLayerTypeEnum::QUALITY_UPDATE;
  const FrameLayerTypeEnum D = FrameLayerTypeEnum::SMALL_DYNAMIC;
  struct Record {
    FrameLayerTypeEnum m_layer;
    bool m_last;
  };
  const struct {
    const char* m_name;
    std::vector<Record> m_records;
    uint64_t m_leftQueued;
    std::vector<std::string> m_acks;
  } cases[] = {
      {"an incomplete frame stays", {{D, false}, {D, false}}, 2, {}},
      {"quality updates in front of an incomplete frame go", {{Q, false}, {Q, true}, {D, false}}, 1, {"1/2/65535"}},
      {"frames of two slices and of one go whole", {{D, false}, {D, true}, {D, true}}, 0, {"1/2/65535", "1/3/65535"}},
      {"quality updates between and right behind the frames go with them",
       {{D, true}, {Q, true}, {D, true}, {Q, true}},
       0,
       {"1/1/65535", "1/2/65535", "1/3/65535", "1/4/65535"}},
      {"the slices of the frame still incomplete stay, and the quality update behind them",
       {{D, true}, {D, true}, {D, false}, {Q, true}},
       2,
       {"1/1/65535", "1/2/65535"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    uint64_t id = 1;
    for (const Record& record : c.m_records) {
      IUnpackedFrameData* frame = makeFrame(kScreenWidth, kScreenHeight, kBlue);
      receive(frame, id++, record.m_last ? TRUE : FALSE, record.m_layer);
      frame->release();
    }
    ASSERT_TRUE(turn());
    EXPECT_EQ(queued(), c.m_leftQueued);
    EXPECT_EQ(acks(), c.m_acks);
    // The next case starts on an empty queue.
    LockGuard<RecursiveMutex> lock(m_viewer->m_receivedFramesMutex);
    for (vyx::ReceivedFrame& record : m_viewer->m_receivedFrames) {
      record.m_frame->release();
    }
    m_viewer->m_receivedFrames.clear();
    m_connection->clearSent();
  }
}

TEST_F(MainLoopTest, OnlyTheChangedBlocksOfAFrameReachTheScreenClippedToTheFrame) {
  receiveNew(kScreenWidth, kScreenHeight, kRed, 1);
  ASSERT_TRUE(turn());
  ASSERT_EQ(screenAt(drawn(), 40, 40), "255,0,0");

  // The frame is 64 x 48 in 32 x 32 blocks: block (1, 1) reaches past the bottom edge.
  const std::vector<Rect<int>> bottomRight = {Rect<int>(1, 1, 1, 1)};
  IUnpackedFrameData* frame = makeFrame(kScreenWidth, kScreenHeight, kGreen, &bottomRight);
  receive(frame, 2);
  frame->release();
  ASSERT_TRUE(turn());
  Picture picture = drawn();
  EXPECT_EQ(screenAt(picture, 40, 40), "0,255,0");
  EXPECT_EQ(screenAt(picture, 63, 47), "0,255,0");
  EXPECT_EQ(screenAt(picture, 10, 10), "255,0,0");
  EXPECT_EQ(screenAt(picture, 40, 10), "255,0,0");

  // A map drawn for a larger picture: its block (3, 2) lies wholly outside the frame and is
  // dropped, its block (0, 0) is uploaded.
  const std::vector<Rect<int>> insideAndOutside = {Rect<int>(0, 0, 1, 1), Rect<int>(3, 2, 1, 1)};
  frame = makeFrame(kScreenWidth, kScreenHeight, kBlue, &insideAndOutside, 32, 128, 96);
  receive(frame, 3);
  frame->release();
  ASSERT_TRUE(turn());
  picture = drawn();
  EXPECT_EQ(screenAt(picture, 10, 10), "0,0,255");
  EXPECT_EQ(screenAt(picture, 40, 40), "0,255,0");
  EXPECT_EQ(acks(), (std::vector<std::string>{"1/1/65535", "1/2/65535", "1/3/65535"}));
}

TEST_F(MainLoopTest, AFrameOfANewSizeResizesTheCompositionAndClearsItToBlackFirst) {
  receiveNew(kScreenWidth, kScreenHeight, kRed, 1);
  ASSERT_TRUE(turn());
  ASSERT_EQ(screenAt(drawn(), 40, 40), "255,0,0");

  // Only the top-left block of a 40 x 30 frame changed: the rest is the black of the clearing,
  // no longer the red of the old size.
  const std::vector<Rect<int>> topLeft = {Rect<int>(0, 0, 1, 1)};
  IUnpackedFrameData* frame = makeFrame(40, 30, kGreen, &topLeft, 16);
  receive(frame, 2);
  frame->release();
  ASSERT_TRUE(turn());
  EXPECT_EQ(m_texture->getWidth(), 40u);
  EXPECT_EQ(m_texture->getHeight(), 30u);
  ASSERT_NE(deviceTexture(), nullptr);
  EXPECT_EQ(deviceTexture()->getWidth(), 40u);
  EXPECT_EQ(deviceTexture()->getHeight(), 30u);
  const Picture picture = drawn();
  int green = 0;
  int black = 0;
  for (int y = 0; y < int(kScreenHeight); ++y) {
    for (int x = 0; x < int(kScreenWidth); ++x) {
      const std::string at = screenAt(picture, x, y);
      EXPECT_NE(at, "255,0,0") << x << "," << y;
      green += at == "0,255,0" ? 1 : 0;
      black += at == "0,0,0" ? 1 : 0;
    }
  }
  EXPECT_GT(green, 0);
  EXPECT_GT(black, 0);

  // The same size again keeps what is there outside the changed block.
  const std::vector<Rect<int>> bottomRight = {Rect<int>(2, 1, 1, 1)};
  frame = makeFrame(40, 30, kBlue, &bottomRight, 16);
  receive(frame, 3);
  frame->release();
  ASSERT_TRUE(turn());
  const Picture again = drawn();
  EXPECT_EQ(screenAt(again, 2, 2), "0,255,0");
}

TEST_F(MainLoopTest, EveryCompletedSliceRunIsAcknowledgedOnceWithItsStreamFrameAndRate) {
  const struct {
    FrameLayerTypeEnum m_layer;
    uint32_t m_stream;
    uint64_t m_frame;
    bool m_last;
    int64_t m_decodeTime;
  } records[] = {
      {FrameLayerTypeEnum::QUALITY_UPDATE, 4, 70, true, 16666667},
      {FrameLayerTypeEnum::LARGE_DYNAMIC, 5, 71, false, 1000},
      {FrameLayerTypeEnum::LARGE_DYNAMIC, 5, 71, true, 16666667},
      {FrameLayerTypeEnum::QUALITY_UPDATE, 4, 72, true, 0},
  };
  uint8_t slice = 0;
  for (const auto& record : records) {
    IUnpackedFrameData* frame = makeFrame(kScreenWidth, kScreenHeight, kBlue);
    receive(frame, record.m_frame, record.m_last ? TRUE : FALSE, record.m_layer, slice++, record.m_decodeTime,
            record.m_stream);
    frame->release();
  }
  ASSERT_TRUE(turn());
  ASSERT_TRUE(turn());
  EXPECT_EQ(acks(), (std::vector<std::string>{"4/70/59", "5/71/59", "4/72/65535"}));
  EXPECT_EQ(queued(), 0u);
}

// The first frame presented reports at once, as the loop starts and again when a connection
// reaches the running page less than a second after the last report (a desktop that does not
// change sends that one frame only); later frames report once more than a second has passed, with
// the frames and the latency samples since the last report.
TEST_F(MainLoopTest, TheFirstFrameAndThenEachSecondReportTheFramesAndTheLatencyInTheCaptionAndTheFramerateLog) {
  const zor_test::TemporaryDirectory directory;
  const std::string logPath = directory.path() + "/framerate.log";
  IOutputStreamFile* log = zor_createObject<IOutputStreamFile>();
  ASSERT_NE(log, nullptr);
  ASSERT_TRUE(log->open(String(logPath.c_str())));
  m_viewer->m_framerateLog = log;

  const struct {
    const char* m_name;
    bool m_byConnection;
    std::vector<uint32_t> m_latencies;
    const char* m_first;
  } cases[] = {
      {"the loop starts, two samples", false, {10, 21}, "VYX Viewer 2026.1 (Framerate: 1 fps, Network Latency : 15 ms)"},
      {"a connection reaches the running page, no sample", true, {}, "VYX Viewer 2026.1 (Framerate: 1 fps, Network Latency : 0 ms)"},
  };
  uint64_t id = 1;
  int updates = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    if (c.m_byConnection) {
      EXPECT_TRUE(vyx::connectionEventStatus(m_connection, 4));
      ASSERT_TRUE(turn());
    } else {
      vyx::startMainLoopTiming(*m_viewer);
    }
    for (uint32_t latency : c.m_latencies) {
      EXPECT_TRUE(vyx::connectionEventUpdateNetworkLatency(m_connection, latency));
    }
    receiveNew(kScreenWidth, kScreenHeight, kBlue, id++);
    ASSERT_TRUE(turn());
    EXPECT_EQ(m_scriptedWindow->m_captionUpdates, ++updates);
    EXPECT_EQ(std::string(m_scriptedWindow->m_caption.getData()), c.m_first);
    // Within the second the next frames are counted, not reported.
    for (int i = 0; i < 2; ++i) {
      receiveNew(kScreenWidth, kScreenHeight, kBlue, id++);
      ASSERT_TRUE(turn());
    }
    EXPECT_TRUE(vyx::connectionEventUpdateNetworkLatency(m_connection, 7));
    EXPECT_EQ(m_scriptedWindow->m_captionUpdates, updates);
    // One second and a nanosecond later the fourth frame brings the report of three.
    testClock().add(1000000001LL);
    receiveNew(kScreenWidth, kScreenHeight, kBlue, id++);
    ASSERT_TRUE(turn());
    EXPECT_EQ(m_scriptedWindow->m_captionUpdates, ++updates);
    EXPECT_EQ(std::string(m_scriptedWindow->m_caption.getData()),
              "VYX Viewer 2026.1 (Framerate: 3 fps, Network Latency : 7 ms)");
  }
  std::ifstream in(logPath);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(std::regex_match(
      written, std::regex("(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{6}, 1\\n"
                          "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{6}, 3\\n){2}")))
      << written;
}

// While the running page shows, a second reports whether a frame came or not: the mean of its
// round trips, 0 when it measured none. Off the running page nothing is reported, and a connection
// that reaches it again starts from nothing: the round trips measured since the last report belong
// to the connection before.
TEST_F(MainLoopTest, EachSecondOfTheRunningPageReportsItsRoundTripsAndANewConnectionStartsAfresh) {
  constexpr int64_t kSecond = 1000000001LL;
  const struct {
    const char* m_name;
    uint32_t m_status;  // a connection status the step starts with; 0 for none
    std::vector<uint32_t> m_latencies;
    int m_frames;
    int64_t m_advance;
    const char* m_figures;  // null: no report
  } steps[] = {
      {"round trips and no frame", 0, {3, 6}, 0, kSecond, "Framerate: 0 fps, Network Latency : 4 ms"},
      {"no round trip", 0, {}, 0, kSecond, "Framerate: 0 fps, Network Latency : 0 ms"},
      {"round trips again", 0, {5}, 0, kSecond, "Framerate: 0 fps, Network Latency : 5 ms"},
      {"within the second, round trips and no frame", 0, {9}, 0, kSecond / 2, nullptr},
      {"off the running page", 1, {50}, 0, kSecond, nullptr},
      {"a new connection's first frame", 4, {}, 1, 0, "Framerate: 1 fps, Network Latency : 0 ms"},
  };
  // The loop's first frame has had its report.
  receiveNew(kScreenWidth, kScreenHeight, kBlue, 1);
  ASSERT_TRUE(turn());
  ASSERT_EQ(m_scriptedWindow->m_captionUpdates, 1);
  uint64_t id = 2;
  int updates = 1;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.m_name);
    if (step.m_status != 0) {
      // The turn that takes the page, before which the chosen page is the running page already.
      EXPECT_TRUE(vyx::connectionEventStatus(m_connection, step.m_status));
      ASSERT_TRUE(turn());
    }
    for (uint32_t latency : step.m_latencies) {
      EXPECT_TRUE(vyx::connectionEventUpdateNetworkLatency(m_connection, latency));
    }
    for (int i = 0; i < step.m_frames; ++i) {
      receiveNew(kScreenWidth, kScreenHeight, kBlue, id++);
      ASSERT_TRUE(turn());
    }
    testClock().add(step.m_advance);
    ASSERT_TRUE(turn());
    if (step.m_figures != nullptr) {
      EXPECT_EQ(m_scriptedWindow->m_captionUpdates, ++updates);
      EXPECT_EQ(std::string(m_scriptedWindow->m_caption.getData()),
                std::string("VYX Viewer 2026.1 (") + step.m_figures + ")");
    } else {
      EXPECT_EQ(m_scriptedWindow->m_captionUpdates, updates);
    }
  }
}

TEST_F(MainLoopTest, AHiddenWindowSkipsOnlyTheDrawing) {
  const struct {
    const char* m_name;
    bool m_minimized;
    Rect<double> m_surface;
  } cases[] = {
      {"minimized", true, Rect<double>(0, 0, kWindowWidth, kWindowHeight)},
      {"empty surface", false, Rect<double>(0, 0, kWindowWidth, 0)},
  };
  uint64_t id = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    const Picture before = drawn();
    m_scriptedWindow->m_minimized = c.m_minimized ? TRUE : FALSE;
    m_scriptedWindow->m_surface = c.m_surface;
    static int s_ran = 0;
    s_ran = 0;
    m_viewer->m_taskQueue.pushBackNewTask([](AsyncData*, TaskQueue*) { ++s_ran; }, nullptr, FALSE, 0);
    receiveNew(kScreenWidth, kScreenHeight, id % 2 == 1 ? kGreen : kRed, id);
    ASSERT_TRUE(turn());
    EXPECT_EQ(acks().size(), size_t(id));
    EXPECT_EQ(queued(), 0u);
    EXPECT_EQ(s_ran, 1);
    // Nothing drawn, so the redraw stays asked for; the window shows the last drawing.
    EXPECT_EQ(m_viewer->m_redrawFlag.get(), 1u);
    EXPECT_EQ(drawn(), before);

    // Shown again, the next turn draws what was uploaded meanwhile.
    m_scriptedWindow->m_minimized = FALSE;
    m_scriptedWindow->m_surface = Rect<double>(0, 0, kWindowWidth, kWindowHeight);
    ASSERT_TRUE(turn());
    EXPECT_EQ(screenAt(drawn(), 10, 10), id % 2 == 1 ? "0,255,0" : "255,0,0");
    EXPECT_EQ(m_viewer->m_redrawFlag.get(), 0u);
    ++id;
  }
}

TEST_F(MainLoopTest, WithoutTheDeviceTextureFramesAreAcknowledgedAndDroppedWithOneWarning) {
  // An image texture the device never saw stands in for the composition.
  IImageTexture2D* stranger = zor_createObject<IImageTexture2D>();
  stranger->initImageData(kScreenWidth, kScreenHeight, PixelFormatEnum::RGBA_32, PixelFormatEnum::NONE, 0);
  m_viewer->m_compositionImageTexture = stranger;
  const std::string log = captureStdout([&] {
    for (uint64_t id = 1; id <= 3; ++id) {
      receiveNew(kScreenWidth, kScreenHeight, kRed, id);
      EXPECT_TRUE(turn());
    }
  });
  m_viewer->m_compositionImageTexture = m_texture;
  stranger->release();
  EXPECT_EQ(occurrences(log, "has no device texture"), 1u) << log;
  EXPECT_EQ(acks(), (std::vector<std::string>{"1/1/65535", "1/2/65535", "1/3/65535"}));
  EXPECT_EQ(queued(), 0u);
  EXPECT_EQ(screenAt(drawn(), 10, 10), "0,0,0");
}

TEST_F(MainLoopTest, AFrameLargerThanTheCapIsAcknowledgedAndDroppedWithOneWarningPerSize) {
  const std::string log = captureStdout([&] {
    receiveNew(vyx::kMaxCompositionSide + 1, 16, kRed, 1);
    EXPECT_TRUE(turn());
    receiveNew(vyx::kMaxCompositionSide + 1, 16, kRed, 2);
    EXPECT_TRUE(turn());
    receiveNew(16, vyx::kMaxCompositionSide + 1, kRed, 3);
    EXPECT_TRUE(turn());
  });
  EXPECT_EQ(occurrences(log, "exceeds the largest screen"), 2u) << log;
  EXPECT_EQ(acks(), (std::vector<std::string>{"1/1/65535", "1/2/65535", "1/3/65535"}));
  EXPECT_EQ(m_texture->getWidth(), kScreenWidth);
  ASSERT_NE(deviceTexture(), nullptr);
  EXPECT_EQ(deviceTexture()->getWidth(), kScreenWidth);
  EXPECT_EQ(screenAt(drawn(), 10, 10), "0,0,0");

  // A frame that fits is taken again at once.
  receiveNew(kScreenWidth, kScreenHeight, kGreen, 4);
  EXPECT_TRUE(turn());
  EXPECT_EQ(screenAt(drawn(), 10, 10), "0,255,0");
}

TEST_F(MainLoopTest, ControlShiftF8TogglesRelativeMouseOncePerPressAndSendsTheMotion) {
  IMenuBoxWidget<float>* bar = zor_createObject<IMenuBoxWidget<float>>();
  ASSERT_NE(bar, nullptr);
  bar->setName(String("MenuBar"));
  IMenuItem<float>* item = zor_createObject<IMenuItem<float>>();
  item->setName(String("RelativeMouse"));
  ASSERT_TRUE(bar->getMutableListItems(FALSE)->pushBack(item));
  item->release();
  {
    LockGuard<RecursiveMutex> lock(m_viewer->m_guiMutex);
    ASSERT_TRUE(m_page->getMutableRoot(FALSE)->pushBack(bar));
  }
  bar->release();

  m_scriptedDisplay->m_keysDown = {SystemKeyEnum::CONTROL, SystemKeyEnum::SHIFT, SystemKeyEnum::F_8};
  m_scriptedWindow->m_pointerDelta = Vector2<int>(5, -3);
  ASSERT_TRUE(turn());
  EXPECT_TRUE(m_viewer->m_relativeMouse);
  EXPECT_EQ(item->getStatus(), ListItemStatusEnum::CHECK);
  const std::vector<IMouseEventInputRemoteMessage*> moves = m_connection->sentOf<IMouseEventInputRemoteMessage>();
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0]->getPosition().x, 5.0);
  EXPECT_EQ(moves[0]->getPosition().y, -3.0);
  EXPECT_TRUE(moves[0]->isMovement());
  EXPECT_FALSE(moves[0]->isAbsolute());
  ASSERT_EQ(m_scriptedDisplay->m_pointerPositions.size(), 1u);
  EXPECT_EQ(m_scriptedDisplay->m_pointerPositions[0].x, kWindowWidth / 2);
  EXPECT_EQ(m_scriptedDisplay->m_pointerPositions[0].y, kWindowHeight / 2);
  EXPECT_FALSE(m_scriptedWindow->m_pointerShown);

  // Held down it does not toggle again; released and pressed again it does.
  ASSERT_TRUE(turn());
  EXPECT_TRUE(m_viewer->m_relativeMouse);
  m_scriptedDisplay->m_keysDown = {SystemKeyEnum::CONTROL, SystemKeyEnum::SHIFT};
  ASSERT_TRUE(turn());
  m_scriptedDisplay->m_keysDown = {SystemKeyEnum::CONTROL, SystemKeyEnum::SHIFT, SystemKeyEnum::F_8};
  ASSERT_TRUE(turn());
  EXPECT_FALSE(m_viewer->m_relativeMouse);
  EXPECT_EQ(item->getStatus(), ListItemStatusEnum::NORMAL);
  EXPECT_EQ(m_connection->sentOf<IMouseEventInputRemoteMessage>().size(), 1u);
}

TEST_F(MainLoopTest, WithoutTheRelativeMouseItemTheShortcutWarnsAndTheLoopGoesOn) {
  m_scriptedDisplay->m_keysDown = {SystemKeyEnum::CONTROL, SystemKeyEnum::SHIFT, SystemKeyEnum::F_8};
  m_scriptedWindow->m_pointerDelta = Vector2<int>(5, -3);
  static int s_ran = 0;
  s_ran = 0;
  m_viewer->m_taskQueue.pushBackNewTask([](AsyncData*, TaskQueue*) { ++s_ran; }, nullptr, FALSE, 0);
  std::string log = captureStdout([&] { EXPECT_TRUE(turn()); });
  EXPECT_NE(log.find("Unable to find menu bar widget"), std::string::npos) << log;
  EXPECT_FALSE(m_viewer->m_relativeMouse);
  EXPECT_EQ(s_ran, 1);
  EXPECT_TRUE(m_connection->sentOf<IMouseEventInputRemoteMessage>().empty());
  // Still held: no second warning.
  log = captureStdout([&] { EXPECT_TRUE(turn()); });
  EXPECT_EQ(log.find("Unable to find menu bar widget"), std::string::npos) << log;
}

TEST_F(MainLoopTest, AClosedWindowEndsTheLoopAfterAnsweringTheFramesTaken) {
  receiveNew(kScreenWidth, kScreenHeight, kRed, 1);
  m_scriptedWindow->m_running = FALSE;
  const std::string log = captureStdout([&] { EXPECT_FALSE(turn()); });
  EXPECT_NE(log.find("Application window has been closed"), std::string::npos) << log;
  EXPECT_EQ(acks(), (std::vector<std::string>{"1/1/65535"}));
}

TEST_F(MainLoopTest, TheWindowHandlersWakeTheLoopOnlyOnceItRuns) {
  const struct {
    const char* m_name;
    void (*m_handler)(IWindow*);
    bool m_running;
    bool m_wakes;
  } cases[] = {
      {"paint before the loop", &vyx::clientEventPaint, false, false},
      {"resize before the loop", &vyx::clientEventEarlyResize, false, false},
      {"paint in the loop", &vyx::clientEventPaint, true, true},
      {"resize in the loop", &vyx::clientEventEarlyResize, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    m_viewer->m_mainLoopRunning = c.m_running ? TRUE : FALSE;
    m_viewer->m_redrawFlag.exchange(0);
    (void)m_viewer->m_mainLoopEvent.tryWait(0);
    c.m_handler(nullptr);
    EXPECT_EQ(m_viewer->m_redrawFlag.get(), c.m_wakes ? 1u : 0u);
    EXPECT_EQ(m_viewer->m_mainLoopEvent.tryWait(0), c.m_wakes ? TRUE : FALSE);
  }
  m_viewer->m_mainLoopRunning = FALSE;
  m_viewer->m_redrawFlag.exchange(0);
  vyx::widgetEventRedraw();
  EXPECT_EQ(m_viewer->m_redrawFlag.get(), 1u);
  EXPECT_TRUE(m_viewer->m_mainLoopEvent.tryWait(0));
  vyx::clientEventExit(nullptr);
  EXPECT_EQ(m_viewer->m_quitFlag.get(), 1u);

  // The main-loop event turns the loop once it runs: a queued frame is answered.
  receiveNew(kScreenWidth, kScreenHeight, kRed, 9);
  vyx::clientEventMainLoop(nullptr);
  EXPECT_TRUE(acks().empty());
  m_viewer->m_mainLoopRunning = TRUE;
  vyx::clientEventMainLoop(nullptr);
  EXPECT_EQ(acks(), (std::vector<std::string>{"1/9/65535"}));
}

// Frames from two threads and latency samples from a third while the loop turns: every frame is
// answered once, each stream's in its order.
TEST_F(MainLoopTest, CallbacksFromThreeThreadsMeetTheTurningLoop) {
  constexpr uint64_t kFrames = 40;
  std::vector<std::thread> threads;
  for (uint32_t stream = 1; stream <= 2; ++stream) {
    threads.emplace_back([this, stream] {
      for (uint64_t id = 1; id <= kFrames; ++id) {
        IUnpackedFrameData* frame = makeFrame(8, 8, kBlue);
        receive(frame, id, TRUE, FrameLayerTypeEnum::SMALL_DYNAMIC, 0, 0, stream);
        frame->release();
      }
    });
  }
  threads.emplace_back([this] {
    for (int i = 0; i < 200; ++i) {
      EXPECT_TRUE(vyx::connectionEventUpdateNetworkLatency(m_connection, 7));
    }
  });
  size_t answered = 0;
  for (int turns = 0; turns < 2000 && answered < 2 * kFrames; ++turns) {
    ASSERT_TRUE(turn());
    answered = m_connection->sentOf<IFrameAckDisplayRemoteMessage>().size();
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  uint64_t next[3] = {0, 1, 1};
  for (IFrameAckDisplayRemoteMessage* ack : m_connection->sentOf<IFrameAckDisplayRemoteMessage>()) {
    ASSERT_GE(ack->getFrameStreamID(), 1u);
    ASSERT_LE(ack->getFrameStreamID(), 2u);
    EXPECT_EQ(ack->getFrameID(), next[ack->getFrameStreamID()]++);
  }
  EXPECT_EQ(next[1], kFrames + 1);
  EXPECT_EQ(next[2], kFrames + 1);
}

// The window's context with its present made slow on purpose: each presented frame takes
// m_presentDelay more. It counts the uploads into device textures and the presents.
class SlowPresentContext : public WGraphicsContext {
 public:
  SlowPresentContext(IGraphicsContext* p_inner, std::chrono::milliseconds p_delay) : m_presentDelay(p_delay) {
    p_inner->addRef();
    m_interfaceObject = p_inner;
  }
  void endFrameRendering(bool_t p_present) override {
    std::this_thread::sleep_for(m_presentDelay);
    WGraphicsContext::endFrameRendering(p_present);
    ++m_presents;
    if (m_duringPresent) {
      std::exchange(m_duringPresent, nullptr)();
    }
  }
  bool_t updateDeviceTexture2DSubImage(IDeviceImageTexture2D* p_texture, const Rect<int>& p_source,
                                       const Array<Rect<int>>* p_changed, int32_t p_x, int32_t p_y,
                                       IImage* p_image) override {
    ++m_uploads;
    return WGraphicsContext::updateDeviceTexture2DSubImage(p_texture, p_source, p_changed, p_x, p_y, p_image);
  }

  std::chrono::milliseconds m_presentDelay;
  std::atomic<int> m_presents{0};
  std::atomic<int> m_uploads{0};
  // Run once, by the next present.
  std::function<void()> m_duringPresent;
};

template <int kPresentMilliseconds>
class CountingContextTest : public MainLoopTest {
 protected:
  void SetUp() override {
    MainLoopTest::SetUp();
    if (HasFatalFailure()) {
      return;
    }
    m_slow = new SlowPresentContext(m_viewer->m_graphicsContext, std::chrono::milliseconds(kPresentMilliseconds));
    m_viewer->m_graphicsContext = m_slow;
  }
  void TearDown() override {
    if (m_slow != nullptr) {
      m_viewer->m_graphicsContext = m_cairoContext;
      m_slow->release();
    }
    MainLoopTest::TearDown();
  }

  SlowPresentContext* m_slow = nullptr;
};

using SlowPresentTest = CountingContextTest<20>;
using PresentCountTest = CountingContextTest<0>;

// The window's own title bar is drawn from its caption with the page: a report that changes the
// caption has the next turn draw the window, with no frame to ask for it (a still desktop, or the
// one after motion stops), and a report that reads the same draws nothing.
TEST_F(PresentCountTest, ACaptionThatChangesIsDrawnInTheNextTurnWithoutAFrame) {
  constexpr int64_t kSecond = 1000000001LL;
  const struct {
    const char* m_name;
    std::vector<uint32_t> m_latencies;
    int64_t m_advance;
    bool m_changes;
  } steps[] = {
      {"the first figures", {12}, kSecond, true},
      {"the same figures", {12}, kSecond, false},
      {"no round trip", {}, kSecond, true},
      {"within the second", {9}, kSecond / 2, false},
  };
  int updates = m_scriptedWindow->m_captionUpdates;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.m_name);
    for (uint32_t latency : step.m_latencies) {
      EXPECT_TRUE(vyx::connectionEventUpdateNetworkLatency(m_connection, latency));
    }
    testClock().add(step.m_advance);
    // The turn that reports draws before its tasks run, which set the caption.
    ASSERT_TRUE(turn());
    updates += step.m_changes ? 1 : 0;
    EXPECT_EQ(m_scriptedWindow->m_captionUpdates, updates);
    m_slow->m_presents = 0;
    ASSERT_TRUE(turn());
    EXPECT_EQ(m_slow->m_presents.load(), step.m_changes ? 1 : 0);
  }
  EXPECT_TRUE(acks().empty());
}

// A redraw asked for while the page is drawn (a look that the draw's own pass over the page
// changed, as a menu's rows take theirs) draws the page once more in the next turn, and then the
// window rests: a still desktop shows the page as it settled, not its first draw.
TEST_F(PresentCountTest, ARedrawAskedForWhileThePageIsDrawnDrawsItAgainOnce) {
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(turn());
  }
  m_slow->m_presents = 0;
  ASSERT_TRUE(turn());
  ASSERT_EQ(m_slow->m_presents.load(), 0) << "the window does not rest";
  m_viewer->m_redrawFlag.exchange(1);
  m_slow->m_duringPresent = [this] { m_viewer->m_redrawFlag.exchange(1); };
  ASSERT_TRUE(turn());
  EXPECT_EQ(m_slow->m_presents.load(), 1);
  ASSERT_TRUE(turn());
  EXPECT_EQ(m_slow->m_presents.load(), 2) << "the redraw asked for during the draw was lost";
  ASSERT_TRUE(turn());
  EXPECT_EQ(m_slow->m_presents.load(), 2);
}

// What a later frame of the same turn changes again is not uploaded from an earlier one: frames
// that each change the whole screen cost one upload a turn, however many wait.
TEST_F(SlowPresentTest, AnEarlierFrameUploadsOnlyWhatTheLaterOnesOfItsTurnLeaveVisible) {
  for (uint64_t id = 1; id <= 8; ++id) {
    receiveNew(kScreenWidth, kScreenHeight, id == 8 ? kBlue : (id % 2 == 1 ? kRed : kGreen), id);
  }
  m_slow->m_uploads = 0;
  ASSERT_TRUE(turn());
  EXPECT_EQ(m_slow->m_uploads.load(), 1);
  EXPECT_EQ(m_slow->m_presents.load(), 1);
  EXPECT_EQ(acks().size(), 8u);
  Picture picture = drawn();
  EXPECT_EQ(screenAt(picture, 10, 10), "0,0,255");
  EXPECT_EQ(screenAt(picture, 60, 44), "0,0,255");

  // A whole red frame, then a green top-left block: the red goes up but for that block.
  const std::vector<Rect<int>> topLeft = {Rect<int>(0, 0, 1, 1)};
  receiveNew(kScreenWidth, kScreenHeight, kRed, 9);
  IUnpackedFrameData* frame = makeFrame(kScreenWidth, kScreenHeight, kGreen, &topLeft);
  receive(frame, 10);
  frame->release();
  m_slow->m_uploads = 0;
  ASSERT_TRUE(turn());
  EXPECT_EQ(m_slow->m_uploads.load(), 2);
  picture = drawn();
  EXPECT_EQ(screenAt(picture, 10, 10), "0,255,0");
  EXPECT_EQ(screenAt(picture, 40, 40), "255,0,0");
  EXPECT_EQ(screenAt(picture, 40, 10), "255,0,0");

  // A blue bottom-right block, then a whole green frame: the block is covered and not uploaded.
  const std::vector<Rect<int>> bottomRight = {Rect<int>(1, 1, 1, 1)};
  frame = makeFrame(kScreenWidth, kScreenHeight, kBlue, &bottomRight);
  receive(frame, 11);
  frame->release();
  receiveNew(kScreenWidth, kScreenHeight, kGreen, 12);
  m_slow->m_uploads = 0;
  ASSERT_TRUE(turn());
  EXPECT_EQ(m_slow->m_uploads.load(), 1);
  EXPECT_EQ(screenAt(drawn(), 40, 40), "0,255,0");

  // Two blocks apart: both go up.
  frame = makeFrame(kScreenWidth, kScreenHeight, kBlue, &bottomRight);
  receive(frame, 13);
  frame->release();
  frame = makeFrame(kScreenWidth, kScreenHeight, kRed, &topLeft);
  receive(frame, 14);
  frame->release();
  m_slow->m_uploads = 0;
  ASSERT_TRUE(turn());
  EXPECT_EQ(m_slow->m_uploads.load(), 2);
  picture = drawn();
  EXPECT_EQ(screenAt(picture, 10, 10), "255,0,0");
  EXPECT_EQ(screenAt(picture, 40, 40), "0,0,255");
  EXPECT_EQ(screenAt(picture, 40, 10), "0,255,0");
  EXPECT_EQ(acks().size(), 14u);
}

// A connection thread hands over a whole-screen change every 2 ms while each present takes 20 ms:
// a turn takes every frame handed over before it began, shows the newest of them and answers them
// all. So nothing waits behind the slow present for more than the turn it arrives in, whatever
// the machine's load does to the timing: the bound is a count, not a time.
TEST_F(SlowPresentTest, FramesBehindASlowPresentAreDroppedAndAnsweredNotQueued) {
  constexpr uint64_t kFrames = 150;
  std::atomic<uint64_t> handedOver{0};
  const ColorRGBA<float> colours[3] = {kRed, kGreen, kBlue};
  const char* const shown[3] = {"255,0,0", "0,255,0", "0,0,255"};
  std::atomic<bool> stop{false};
  std::thread connection([&] {
    for (uint64_t id = 1; id <= kFrames && !stop.load(); ++id) {
      IUnpackedFrameData* frame = makeFrame(kScreenWidth, kScreenHeight, colours[id % 3]);
      receive(frame, id);
      frame->release();
      handedOver.store(id);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
  // A failed assertion leaves the case early: the connection thread ends first.
  struct Join {
    std::thread& m_thread;
    std::atomic<bool>& m_stop;
    ~Join() {
      m_stop.store(true);
      if (m_thread.joinable()) {
        m_thread.join();
      }
    }
  } join{connection, stop};
  size_t turns = 0;
  size_t answered = 0;
  size_t mostInOneTurn = 0;
  while (answered < kFrames && turns < 5000) {
    const uint64_t before = handedOver.load();
    ASSERT_TRUE(turn());
    ++turns;
    const std::vector<std::string> answers = acks();
    // Every frame handed over before the turn is answered by its end.
    ASSERT_GE(answers.size(), before) << "turn " << turns;
    mostInOneTurn = std::max(mostInOneTurn, answers.size() - answered);
    if (answers.size() > answered) {
      // The newest frame answered is the one on the screen.
      const uint64_t newest = answers.size();
      EXPECT_EQ(answers.back(), "1/" + std::to_string(newest) + "/65535");
      EXPECT_EQ(screenAt(drawn(), 10, 10), shown[newest % 3]) << "frame " << newest;
    }
    answered = answers.size();
  }
  EXPECT_EQ(answered, kFrames);
  // The frames came faster than the presents: several went in one turn, and far fewer presents
  // were made than frames came.
  EXPECT_GT(mostInOneTurn, 1u);
  EXPECT_LT(size_t(m_slow->m_presents.load()), kFrames);
  EXPECT_EQ(queued(), 0u);
}

}  // namespace vyx_frames_test
